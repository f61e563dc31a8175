#pragma once
// The label of the labels tests, shared with the test of a label's road
// through the counter's slip.
#include "stock/label_records.h"

namespace stock_test {

inline ラベル内容 りんご() {
  ラベル内容 v;
  v.商品ID = "1001";
  v.型式 = "りんご";
  v.仕入単価 = 80;
  v.売単価 = 100;
  v.税込単価 = 108;
  v.摘要1 = "青森";
  return v;
}

}  // namespace stock_test
