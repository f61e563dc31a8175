#pragma once
// 抽出済みリスト設定: a list or combo box filled with the saved lists' names,
// newest first (全顧客, dated back, last).
class QComboBox;
class QListWidget;

void 抽出済みリスト設定(QComboBox* 箱);
void 抽出済みリスト設定(QListWidget* 箱);
