// The resource and control numbers by name, for what takes them as data: the page's scripts get
// them from the module, so that no script writes a number of its own.
#pragma once

#include <string_view>

#include "res/resource.h"

namespace tolmira::res {

struct ResourceName {
  std::string_view name;
  int value;
};

inline constexpr ResourceName kResourceNames[] = {
    {"IDD_ABOUTBOX", IDD_ABOUTBOX},
    {"IDD_CALCULATOR_DIALOG", IDD_CALCULATOR_DIALOG},
    {"IDD_BAUD_TABLE", IDD_BAUD_TABLE},
    {"IDD_CRYSTAL_PLANNER", IDD_CRYSTAL_PLANNER},
    {"IDD_FRAME_TIMING", IDD_FRAME_TIMING},
    {"IDOK", IDOK},
    {"IDCANCEL", IDCANCEL},
    {"IDC_CRYSTAL", IDC_CRYSTAL},
    {"IDC_BAUD", IDC_BAUD},
    {"IDC_SOLVE_BRG", IDC_SOLVE_BRG},
    {"IDC_BRG", IDC_BRG},
    {"IDC_CLKDIV", IDC_CLKDIV},
    {"IDC_SOLVE_BAUD", IDC_SOLVE_BAUD},
    {"IDC_SOLVE_CRYSTAL", IDC_SOLVE_CRYSTAL},
    {"IDC_CODE", IDC_CODE},
    {"IDC_GENERATE", IDC_GENERATE},
    {"IDC_TABLE_CRYSTAL", IDC_TABLE_CRYSTAL},
    {"IDC_TABLE_LIST", IDC_TABLE_LIST},
    {"IDC_TABLE_COPY", IDC_TABLE_COPY},
    {"IDC_TABLE_FRAME", IDC_TABLE_FRAME},
    {"IDC_TABLE_PPM", IDC_TABLE_PPM},
    {"IDC_TABLE_PEER", IDC_TABLE_PEER},
    {"IDC_TABLE_NOTE", IDC_TABLE_NOTE},
    {"IDC_TABLE_TIMING", IDC_TABLE_TIMING},
    {"IDC_PLAN_RATES", IDC_PLAN_RATES},
    {"IDC_PLAN_FRAME", IDC_PLAN_FRAME},
    {"IDC_PLAN_PPM", IDC_PLAN_PPM},
    {"IDC_PLAN_PEER", IDC_PLAN_PEER},
    {"IDC_PLAN_FROM", IDC_PLAN_FROM},
    {"IDC_PLAN_TO", IDC_PLAN_TO},
    {"IDC_PLAN_NOTE", IDC_PLAN_NOTE},
    {"IDC_PLAN_LIST", IDC_PLAN_LIST},
    {"IDC_PLAN_EXACT", IDC_PLAN_EXACT},
    {"IDC_PLAN_COPY", IDC_PLAN_COPY},
    {"IDC_FRAME_SETTING", IDC_FRAME_SETTING},
    {"IDC_FRAME_FRAME", IDC_FRAME_FRAME},
    {"IDC_FRAME_PPM", IDC_FRAME_PPM},
    {"IDC_FRAME_PEER", IDC_FRAME_PEER},
    {"IDC_FRAME_NOTE", IDC_FRAME_NOTE},
    {"IDC_FRAME_PICTURE", IDC_FRAME_PICTURE},
};

}  // namespace tolmira::res
