// What both calculator windows show for the same steps of a user, as one table that the Qt
// window's tests and the Windows window's tests both run. Texts are UTF-8; each test turns them
// into its window's own strings.
#pragma once

#include "res/resource.h"

namespace tolmira::support::scenarios {

struct BoxText {
  int box;
  const char* text;
};

// The window just opened: every box's text, and the focus on 退出 (the dialog's cancel button,
// number 2).
inline constexpr BoxText kStartTexts[] = {{res::IDC_CRYSTAL, "20000000"},
                                          {res::IDC_CLKDIV, "1"},
                                          {res::IDC_BRG, "1"},
                                          {res::IDC_BAUD, "9600"},
                                          {res::IDC_CODE, ""}};
inline constexpr int kStartFocus = 2;

// A caption button pressed on the start values: the box it solves and what that box shows.
//   20000000 / (1 x 9600 x 16) = 130.2083...   20000000 / (1 x 1 x 16) = 1250000
//   1 x 9600 x 1 x 16 = 153600
struct ButtonPress {
  const char* name;
  int button;
  int box;
  const char* shown;
};
inline constexpr ButtonPress kButtonsOnStartValues[] = {
    {"U0BRG", res::IDC_SOLVE_BRG, res::IDC_BRG, "130.208"},
    {"BitRate", res::IDC_SOLVE_BAUD, res::IDC_BAUD, "1.25e+006"},
    {"Crystal", res::IDC_SOLVE_CRYSTAL, res::IDC_CRYSTAL, "153600"},
};

// A text typed into one box, then Enter: the message, after which the calculator stays open
// with the focus on that box and its whole text selected, the text as typed.
struct RejectedText {
  const char* name;
  int box;
  const char* typed;
  const char* message;
};
inline constexpr RejectedText kRejectedTexts[] = {
    {"BitRateNotANumber", res::IDC_BAUD, "abc", "请键入一个数。"},
    {"CrystalNotANumber", res::IDC_CRYSTAL, "20 MHz", "请键入一个数。"},
    {"DividerNotAnInteger", res::IDC_CLKDIV, "8.5", "请键入一个整数。"},
};

}  // namespace tolmira::support::scenarios
