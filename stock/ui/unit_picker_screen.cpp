#include "stock/ui/unit_picker_screen.h"

#include <QKeyEvent>
#include <QListWidget>
#include <QVBoxLayout>

#include "common/globals.h"
#include "common/ui/screen_registry.h"
#include "platform/db.h"

UnitPicker::UnitPicker(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("選択_バーコード単位"));
  setWindowTitle(QStringLiteral("単位"));
  setModal(true);
  auto* l = new QVBoxLayout(this);
  l->setContentsMargins(2, 2, 2, 2);
  List単位 = new QListWidget(this);
  List単位->setObjectName(QStringLiteral("List単位"));
  l->addWidget(List単位);
  resize(160, 240);
  connect(List単位, &QListWidget::itemClicked, this, [this](QListWidgetItem* it) {
    選択結果 = it->text();
    accept();
  });
  connect(List単位, &QListWidget::itemActivated, this, [this](QListWidgetItem* it) {
    選択結果 = it->text();
    accept();
  });
}

QString UnitPicker::Fun単位名() {
  List単位->clear();
  db::Query q(共通接続, "SELECT 単位名 FROM 単位TBL ORDER BY 並順, 単位ID");
  while (q.next()) List単位->addItem(" " + q.text(0).trimmed());
  選択結果.clear();
  exec();
  return 選択結果.isEmpty() ? QStringLiteral("キャンセル") : 選択結果;
}

void UnitPicker::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape) {
    選択結果.clear();
    reject();
    return;
  }
  QDialog::keyPressEvent(e);
}

void 単位選択登録() {
  screen_registry::型登録<UnitPicker>(QStringLiteral("選択_バーコード単位"), false);
  screen_registry::型手続き登録<UnitPicker>(QStringLiteral("選択_バーコード単位"), "Fun単位名",
                                            [](UnitPicker& s, const QStringList&) { return s.Fun単位名(); });
}
