// Names that screen readers announce for controls without a caption of their own (UTF-8).
#pragma once

namespace tolmira::res {

// The code box: it shows what "输出C程序" writes.
inline constexpr char kCodeBoxName[] = "C 程序";

}  // namespace tolmira::res
