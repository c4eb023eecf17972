// The boxes hold Unicode text; the core works in code-page-936 bytes. GB18030 encodes every
// code-page-936 character with the same bytes and every other character as well, so nothing a
// user types is lost on the way through the core and back.
#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace tolmira::ui {

std::string QStringToGbk(const QString& text);
QString GbkToQString(std::string_view bytes);

}  // namespace tolmira::ui
