// The core's texts are UTF-8, Qt's are UTF-16: every text crosses here.
#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace tolmira::ui {

inline QString FromCore(std::string_view utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// A lone surrogate (which no typed text holds, but a pasted one may) becomes what Qt puts for it.
inline std::string ToCore(const QString& text) { return text.toStdString(); }

}  // namespace tolmira::ui
