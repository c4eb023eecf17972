/*
 * Finds a box's spoken name by position: of the controls with text that end left of it and overlap
 * its row, the one that starts furthest right supplies the label.
 */
#include "core/accessible_name.h"

#include "res/accessible_texts.h"

namespace tolmira {
namespace {

// "帧格式(&F)：" -> "帧格式(F)：", "A&&B" -> "A&B".
std::string WithoutMnemonic(std::string_view text) {
  std::string shown;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Skipping one '&' and copying what follows keeps the second of a pair; a lone '&' at the very
    // end stays.
    if (text[i] == '&' && i + 1 < text.size()) ++i;
    shown += text[i];
  }
  return shown;
}

}  // namespace

std::string AccessibleName(const res::DialogTemplate& dialog, const res::ControlTemplate& edit) {
  if (edit.kind != res::ControlKind::kEdit && edit.kind != res::ControlKind::kDropDown) return {};
  if ((edit.styles & res::kEditMultiLine) != 0) return res::kCodeBoxName;
  const res::ControlTemplate* nearest = nullptr;
  for (const res::ControlTemplate& other : dialog.controls) {
    const bool left = other.x + other.cx <= edit.x;
    const bool sameRow = other.y < edit.y + edit.cy && edit.y < other.y + other.cy;
    if (!left || !sameRow || other.text.empty()) continue;
    // The strict comparison keeps the earlier control in the template when two start at the same
    // x.
    if (nearest == nullptr || other.x > nearest->x) nearest = &other;
  }
  if (nearest == nullptr) return {};
  return (nearest->styles & res::kStaticNoPrefix) != 0 ? std::string(nearest->text) : WithoutMnemonic(nearest->text);
}

}  // namespace tolmira
