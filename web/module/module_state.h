// What the module's interface keeps between the script's calls: one session over the page's
// boxes (the calculator, the link the windows share, each window's own inputs), and the rooms through which texts cross between the script and the module's memory.
#pragma once

#include <cstddef>
#include <string>

#include "core/window_session.h"
#include "web/module/web_host.h"

#define TOLMIRA_EXPORT(name) extern "C" __attribute__((export_name(#name)))

namespace tolmira::web {

WebHost& Host();
WindowSession& TheSession();
Calculator& TheCalculator();

std::u16string& Input();     // a text coming in from the script
std::string& InputBytes();   // likewise, as UTF-8

// Keep a text going out, and give the script where it lies; tolmira_output_length() and
// tolmira_output_bytes() tell how long it is.
const char16_t* Out(std::u16string text);
const char* OutBytes(std::string text);

}  // namespace tolmira::web
