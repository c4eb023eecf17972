// Texts of the help book that the programs show themselves (UTF-8).
#pragma once

namespace tolmira::res {

// The book's title: make_book writes it into the help project file (help/tolmira.hhp), and the
// help viewer's window shows it on every Windows, whatever the system's code page.
inline constexpr char kHelpBookTitle[] = "Tolmira 帮助";

}  // namespace tolmira::res
