/*
 * Opens and closes the windows over the calculator. Open takes what a view needs from the
 * calculator's boxes, OpenFor takes it from a row chosen in another view, and both build the view
 * through OpenView. KeepingFor ties each view to the shared link and to its own kept inputs, and
 * Close passes a result back to the calculator.
 */
#include "core/window_session.h"

#include <algorithm>

#include "core/baud_table_view.h"
#include "core/crystal_plan_view.h"
#include "core/frame_timing_view.h"
#include "res/resource.h"

namespace tolmira {

// An entry's position in kWindows is also its index in kept_, so the two must stay in step. The
// result points into this session and is valid only while the session lives. A template outside
// the list still gets the link, but null inputs.
ViewKeeping WindowSession::KeepingFor(int templateId) {
  for (std::size_t i = 0; i < std::size(res::kWindows); ++i) {
    if (res::kWindows[i].templateId == templateId) return {&link_, &kept_[i]};
  }
  return {&link_, nullptr};
}

std::unique_ptr<WindowView> WindowSession::OpenView(int templateId, const BaudQuality* setting, double crystalHz) {
  switch (templateId) {
    case res::IDD_BAUD_TABLE: return std::make_unique<BaudTableView>(crystalHz, KeepingFor(templateId));
    case res::IDD_CRYSTAL_PLANNER: return std::make_unique<CrystalPlanView>(KeepingFor(templateId));
    case res::IDD_FRAME_TIMING:
      // The frame view is built from a setting, so without one there is no view, whereas the
      // planner needs neither argument.
      if (setting == nullptr) return nullptr;
      return std::make_unique<FrameTimingView>(*setting, KeepingFor(templateId));
    default: return nullptr;
  }
}

std::unique_ptr<WindowView> WindowSession::Open(int templateId) {
  switch (templateId) {
    case res::IDD_BAUD_TABLE: {
      const std::optional<double> crystal = calculator_.ReadTableCrystal();
      return crystal ? OpenView(templateId, nullptr, *crystal) : nullptr;
    }
    case res::IDD_FRAME_TIMING: {
      const std::optional<BaudQuality> setting = calculator_.ReadFrameSetting();
      return setting ? OpenView(templateId, &*setting, 0) : nullptr;
    }
    // Nothing is read from the boxes here, so the planner opens even when they do not parse; a
    // template OpenView does not know gives null.
    default: return OpenView(templateId, nullptr, 0);
  }
}

std::unique_ptr<WindowView> WindowSession::OpenFor(const WindowView& from, int control) {
  const std::vector<ViewButton> buttons = from.buttons();
  const auto button = std::find_if(buttons.begin(), buttons.end(), [control](const ViewButton& b) {
    return b.control == control && b.action == ButtonAction::kOpen;
  });
  // A control that exists but does something other than open counts as not found. After that a
  // disabled button, no chosen row or a row without a setting each give null.
  if (button == buttons.end() || !button->enabled) return nullptr;
  const std::optional<std::size_t> row = from.chosenRow(from.chosenList());
  if (!row) return nullptr;
  const std::optional<BaudQuality> setting = from.RowSetting(from.chosenList(), *row);
  return setting ? OpenView(button->opens, &*setting, 0) : nullptr;
}

void WindowSession::Close(const WindowView& view, bool used) {
  // Leaving without use skips only the hand-back; nothing in link_ or kept_ is rolled back here.
  if (!used) return;
  if (const std::optional<double> crystal = view.Handed()) calculator_.UseCrystal(*crystal);
}

}  // namespace tolmira
