#pragma once
// The box that names a staff member or a department, read the same way by
// every screen that has one: its Enter and the save's check.
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

class QLineEdit;

enum class 名指し区分 { 担当者, 部門 };

// The one the box names, as 担当者の名指し / 部門の名指し read it: the box
// then shows the name, and the ID is given. A box that names nobody is
// refused: the refusal said, the box's text selected and the focus on it,
// and nothing given. An empty box with 参照 is first filled from the pick
// list; still naming nobody, it is refused as not set.
std::optional<int16_t> 名指し欄を読む(QLineEdit* 欄, 名指し区分 区分, const std::function<void()>& 参照 = {});
