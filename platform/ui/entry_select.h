#pragma once
// A box entered for typing: the focus arriving selects its whole text,
// however it came (Tab, Enter moving on, the screen's own steering, a
// click), so what is typed replaces the value it held. Once inside, a
// click places the caret and the text is edited as usual.
class QComboBox;
class QLineEdit;

namespace entry_select {

void 入ると全選択(QLineEdit* 箱);
// An editable combo box: its edit line.
void 入ると全選択(QComboBox* 箱);

}  // namespace entry_select
