#include "res/dialog_templates.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "res/board_texts.h"
#include "res/frame_texts.h"
#include "res/planner_texts.h"
#include "res/resource.h"
#include "res/table_texts.h"
#include "res/version.h"

namespace tolmira::res {
namespace {

constexpr unsigned kNumberEdit = kBorder | kTabStop | kEditRight | kEditAutoHScroll;

// The link budget's rows, the same in every window that shows them: the frame and our crystal,
// then the far end (its ± error beside it, for any device) and its receiver. Each label's letter
// reaches the control after it. `y` is the first row's boxes' top; `frameStyles` what the
// frame's box adds (a new group).
constexpr std::array<ControlTemplate, 10> LinkBudgetRows(int frame, int ppm, int peer, int chip, int sampling, int y,
                                                         unsigned frameStyles) {
  const int second = y + 16;
  return {{
      {ControlKind::kStatic, IDC_STATIC, kTableFrameLabel, 7, y + 2, 46, 8, 0},
      {ControlKind::kEdit, frame, "", 54, y, 28, 12, kBorder | kTabStop | kEditAutoHScroll | frameStyles},
      {ControlKind::kStatic, IDC_STATIC, kTablePpmLabel, 88, y + 2, 76, 8, 0},
      {ControlKind::kEdit, ppm, "", 166, y, 40, 12, kNumberEdit},
      {ControlKind::kStatic, IDC_STATIC, kTableChipLabel, 7, second + 2, 46, 8, 0},
      {ControlKind::kDropDown, chip, "", 54, second, 52, 12, kTabStop},
      {ControlKind::kStatic, IDC_STATIC, kTablePeerLabel, 112, second + 2, 68, 8, 0},
      {ControlKind::kEdit, peer, "", 182, second, 34, 12, kNumberEdit},
      {ControlKind::kStatic, IDC_STATIC, kTableSamplingLabel, 222, second + 2, 56, 8, 0},
      {ControlKind::kDropDown, sampling, "", 280, second, 70, 12, kTabStop},
  }};
}

// A template's controls from its parts, in order.
template <std::size_t... N>
constexpr auto Controls(const std::array<ControlTemplate, N>&... parts) {
  std::array<ControlTemplate, (N + ...)> all{};
  std::size_t at = 0;
  ((std::copy(parts.begin(), parts.end(), all.begin() + static_cast<std::ptrdiff_t>(at)), at += N), ...);
  return all;
}

constexpr ControlTemplate kAboutControls[] = {
    {ControlKind::kStatic, IDC_STATIC, "", 11, 17, 20, 20, kStaticIcon, IDR_MAINFRAME},
    {ControlKind::kStatic, IDC_STATIC, "Tolmira " TOLMIRA_VERSION_SHORT " 版", 40, 10, 119, 8,
     kStaticNoPrefix | kGroup},
    {ControlKind::kStatic, IDC_STATIC, "Nuvet制作 2013-02-22", 40, 25, 119, 8, kGroup},
    {ControlKind::kPushButton, IDOK, "确定", 178, 7, 50, 14, kDefPushButton | kGroup | kTabStop},
};

constexpr ControlTemplate kCalculatorControls[] = {
    {ControlKind::kPushButton, IDCANCEL, "退出", 18, 149, 60, 25, kTabStop},
    {ControlKind::kEdit, IDC_CRYSTAL, "", 79, 17, 81, 18, kNumberEdit},
    {ControlKind::kEdit, IDC_BAUD, "", 79, 49, 81, 18, kNumberEdit},
    {ControlKind::kEdit, IDC_BRG, "", 79, 79, 81, 18, kNumberEdit},
    {ControlKind::kEdit, IDC_CLKDIV, "", 79, 111, 81, 18, kNumberEdit},
    {ControlKind::kPushButton, IDC_SOLVE_BRG, "U0BRG", 18, 77, 49, 20, kTabStop},
    {ControlKind::kPushButton, IDC_SOLVE_BAUD, "波特率", 18, 47, 49, 20, kTabStop},
    {ControlKind::kPushButton, IDC_SOLVE_CRYSTAL, "晶振频率", 18, 15, 49, 20, kTabStop},
    {ControlKind::kStatic, IDC_STATIC, "U0C0_CLK", 18, 109, 49, 20,
     kGroup | kStaticCenter | kStaticCenterImage | kStaticSunken},
    {ControlKind::kEdit, IDC_CODE, "", 178, 6, 147, 186,
     kEditMultiLine | kEditAutoVScroll | kVScroll | kBorder | kTabStop},
    {ControlKind::kPushButton, IDC_GENERATE, "输出C程序", 97, 149, 60, 25, kTabStop},
};

// The bit-rate error table. The window sizes the list and itself to the list's contents when it
// opens, so that every row and column shows at any DPI; these are the sizes to start from. The
// note has room for three lines: each input it cannot read, and what the list still stands for.
constexpr auto kTableControls = Controls(
    std::array<ControlTemplate, 1>{{{ControlKind::kStatic, IDC_TABLE_CRYSTAL, "", 7, 7, 300, 8, kStaticNoPrefix}}},
    LinkBudgetRows(IDC_TABLE_FRAME, IDC_TABLE_PPM, IDC_TABLE_PEER, IDC_TABLE_CHIP, IDC_TABLE_SAMPLING, 20, kGroup),
    std::array<ControlTemplate, 5>{{
        {ControlKind::kStatic, IDC_TABLE_NOTE, "", 7, 52, 420, 24, kStaticNoPrefix},
        {ControlKind::kListView, IDC_TABLE_LIST, "", 7, 80, 420, 230, kBorder | kTabStop | kGroup},
        {ControlKind::kPushButton, IDC_TABLE_TIMING, kFrameShowButton, 263, 317, 50, 14, kTabStop | kGroup},
        {ControlKind::kPushButton, IDC_TABLE_COPY, kTableCopy, 320, 317, 50, 14, kTabStop},
        {ControlKind::kPushButton, IDCANCEL, kTableClose, 377, 317, 50, 14, kDefPushButton | kTabStop},
    }});

// The crystal planner. Like the table, the window sizes the lists and itself to their contents;
// these are the sizes to start from. The note has room for four lines.
constexpr auto kPlannerControls = Controls(
    std::array<ControlTemplate, 2>{{
        {ControlKind::kStatic, IDC_STATIC, kPlannerRatesLabel, 7, 9, 46, 8, 0},
        {ControlKind::kEdit, IDC_PLAN_RATES, "", 54, 7, 200, 12, kBorder | kTabStop | kEditAutoHScroll | kGroup},
    }},
    LinkBudgetRows(IDC_PLAN_FRAME, IDC_PLAN_PPM, IDC_PLAN_PEER, IDC_PLAN_CHIP, IDC_PLAN_SAMPLING, 23, 0),
    std::array<ControlTemplate, 10>{{
        {ControlKind::kStatic, IDC_STATIC, kPlannerFromLabel, 7, 57, 46, 8, 0},
        {ControlKind::kEdit, IDC_PLAN_FROM, "", 54, 55, 50, 12, kNumberEdit},
        {ControlKind::kStatic, IDC_STATIC, kPlannerToLabel, 110, 57, 32, 8, 0},
        {ControlKind::kEdit, IDC_PLAN_TO, "", 144, 55, 50, 12, kNumberEdit},
        {ControlKind::kStatic, IDC_PLAN_NOTE, "", 7, 71, 420, 32, kStaticNoPrefix},
        {ControlKind::kListView, IDC_PLAN_LIST, "", 7, 107, 420, 180, kBorder | kTabStop | kGroup},
        // The exact frequencies, which 使用 takes as it takes a crystal.
        {ControlKind::kListView, IDC_PLAN_EXACT, "", 7, 293, 420, 66, kBorder | kTabStop | kGroup},
        {ControlKind::kPushButton, IDC_PLAN_COPY, kPlannerCopy, 263, 366, 50, 14, kTabStop | kGroup},
        {ControlKind::kPushButton, IDOK, kPlannerUse, 320, 366, 50, 14, kDefPushButton | kTabStop},
        {ControlKind::kPushButton, IDCANCEL, kPlannerClose, 377, 366, 50, 14, kTabStop},
    }});

// The frame's timing: the setting, the link budget's inputs as in the table, the note, and the
// picture of the four worst cases, scaled to its control. The window grows to the picture as the
// table's grows to its list, until the picture's texts are the dialog's own size.
constexpr auto kFrameControls = Controls(
    std::array<ControlTemplate, 1>{{{ControlKind::kStatic, IDC_FRAME_SETTING, "", 7, 7, 420, 8, kStaticNoPrefix}}},
    LinkBudgetRows(IDC_FRAME_FRAME, IDC_FRAME_PPM, IDC_FRAME_PEER, IDC_FRAME_CHIP, IDC_FRAME_SAMPLING, 20, kGroup),
    std::array<ControlTemplate, 4>{{
        {ControlKind::kStatic, IDC_FRAME_NOTE, "", 7, 52, 420, 24, kStaticNoPrefix},
        {ControlKind::kPicture, IDC_FRAME_PICTURE, "", 7, 80, 420, 232, kBorder | kTabStop | kGroup},
        {ControlKind::kStatic, IDC_FRAME_TIMES, "", 7, 320, 364, 8, kStaticNoPrefix},
        {ControlKind::kPushButton, IDCANCEL, kFrameClose, 377, 317, 50, 14, kDefPushButton | kTabStop | kGroup},
    }});

// 复制自检代码's tolerance where no link is checked: the error allowed, kept while the program runs.
constexpr ControlTemplate kToleranceControls[] = {
    {ControlKind::kStatic, IDC_STATIC, kToleranceLabel, 7, 9, 150, 8, 0},
    {ControlKind::kEdit, IDC_TOLERANCE, "", 160, 7, 40, 14, kBorder | kTabStop | kEditRight | kEditAutoHScroll},
    {ControlKind::kStatic, IDC_STATIC, "%", 203, 9, 10, 8, 0},
    {ControlKind::kStatic, IDC_STATIC, kToleranceNote, 7, 26, 206, 8, kStaticNoPrefix},
    {ControlKind::kPushButton, IDOK, kToleranceOk, 106, 43, 50, 14, kDefPushButton | kTabStop | kGroup},
    {ControlKind::kPushButton, IDCANCEL, kToleranceCancel, 163, 43, 50, 14, kTabStop},
};

constexpr DialogTemplate kTemplates[] = {
    {IDD_ABOUTBOX, "关于 Tolmira", "宋体", 9, 235, 55, kAboutControls},
    {IDD_CALCULATOR_DIALOG, "Tolmira", "宋体", 9, 332, 199, kCalculatorControls,
     kDialogVisible | kDialogAppWindow},
    {IDD_BAUD_TABLE, kTableCaption, "宋体", 9, 434, 338, kTableControls, kDialogResizable},
    {IDD_CRYSTAL_PLANNER, kPlannerCaption, "宋体", 9, 434, 387, kPlannerControls, kDialogResizable},
    {IDD_FRAME_TIMING, kFrameCaption, "宋体", 9, 434, 338, kFrameControls, kDialogResizable},
    {IDD_SELF_CHECK_TOLERANCE, kToleranceCaption, "宋体", 9, 220, 64, kToleranceControls},
};

}  // namespace

const DialogTemplate* FindDialogTemplate(int id) {
  for (const DialogTemplate& dialog : kTemplates) {
    if (dialog.id == id) return &dialog;
  }
  return nullptr;
}

}  // namespace tolmira::res
