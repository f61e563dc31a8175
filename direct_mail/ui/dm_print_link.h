#pragma once
// What the layout screens need of the open DM printing screen (顧客_DM印刷),
// which implements it: the name of the layout it shows, and clearing it.
#include <QString>

class DmPrintLink {
 public:
  virtual ~DmPrintLink() = default;
  virtual QString 表示中文面名() const = 0;
  // Empties the layout name box and the page pictures.
  virtual void 文面表示クリアー() = 0;
};
using DM印刷連携 = DmPrintLink;
