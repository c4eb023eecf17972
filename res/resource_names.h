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

#define TOLMIRA_NAME_ID(name, value) {#name, name},
inline constexpr ResourceName kResourceNames[] = {
    TOLMIRA_TEMPLATE_IDS(TOLMIRA_NAME_ID)
    {"IDOK", IDOK},
    {"IDCANCEL", IDCANCEL},
    TOLMIRA_CONTROL_IDS(TOLMIRA_NAME_ID)
};
#undef TOLMIRA_NAME_ID

}  // namespace tolmira::res
