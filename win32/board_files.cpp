/*
 * Each command has the same course: the session is asked first and can end it before any dialog
 * appears, then the user picks a file, then the bytes are read or written and the outcome goes
 * back to the session. Cancelling the dialog ends the command without telling the session
 * anything. The dialog itself is shared, with texts and suffix passed in by each command.
 */
#include "win32/board_files.h"

#include <commdlg.h>

#include <optional>
#include <string>
#include <string_view>

#include "core/board_file.h"
#include "platform/file_input.h"
#include "platform/file_output.h"
#include "platform/windows/wide_text.h"
#include "res/board_texts.h"

namespace tolmira::win32 {
namespace {

// A filter's text and its pattern, as the dialog takes them: "板卡记录 (*.json)" and "*.json".
void AddFilter(std::wstring& filters, std::string_view text) {
  // The last brackets are taken, so earlier ones in the label do no harm; the text must end in a
  // bracketed pattern.
  const std::size_t open = text.rfind('(');
  const std::size_t close = text.rfind(')');
  const std::string_view pattern = text.substr(open + 1, close - open - 1);
  filters += platform::CoreToWide(text);
  filters += L'\0';
  // A bare "*" is shown as it stands but handed to the dialog as "*.*".
  filters += platform::CoreToWide(pattern == "*" ? std::string_view("*.*") : pattern);
  filters += L'\0';
}

// The file the user chose, as UTF-8, or nothing where the dialog was cancelled. A name typed
// without a suffix gets the kind's; saving over a file asks first.
std::optional<std::string> ChosenFile(HWND owner, bool save, const char* title, const char* filter, const char* suffix,
                                      const char* firstName) {
  std::wstring filters;
  AddFilter(filters, filter);
  AddFilter(filters, res::kAllFilesFilter);
  // Each text and pattern ends in its own null, and this extra one ends the whole list.
  filters += L'\0';
  const std::wstring caption = platform::CoreToWide(title);
  const std::wstring extension = platform::CoreToWide(suffix);
  std::wstring file(32768, L'\0');  // the longest path the system takes
  if (save) {
    const std::wstring first = platform::CoreToWide(firstName);
    // Replaces as many characters as it puts in, so the buffer keeps its full size for nMaxFile
    // and the zeros after the name end it. An open dialog starts with an empty name.
    file.replace(0, first.size(), first);
  }
  OPENFILENAMEW dialog{};
  dialog.lStructSize = sizeof dialog;
  dialog.hwndOwner = owner;
  dialog.lpstrFilter = filters.c_str();
  dialog.nFilterIndex = 1;
  dialog.lpstrFile = file.data();
  dialog.nMaxFile = static_cast<DWORD>(file.size());
  dialog.lpstrTitle = caption.c_str();
  dialog.lpstrDefExt = extension.c_str();
  // OFN_NOCHANGEDIR keeps browsing from changing the process's current directory.
  dialog.Flags = OFN_EXPLORER | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_NOCHANGEDIR |
                 (save ? OFN_OVERWRITEPROMPT : OFN_FILEMUSTEXIST);
  const BOOL chosen = save ? GetSaveFileNameW(&dialog) : GetOpenFileNameW(&dialog);
  if (!chosen) return std::nullopt;
  // The path comes back null-terminated in the large buffer; this cuts off the rest.
  file.resize(file.find(L'\0'));
  return platform::WideToUtf8(file);
}

}  // namespace

void SaveBoard(HWND owner, WindowSession& session) {
  const std::optional<std::string> record = session.BoardRecord();
  if (!record) return;
  const std::optional<std::string> file =
      ChosenFile(owner, true, res::kBoardSaveTitle, res::kBoardFilter, res::kBoardSuffix, res::kBoardFirstName);
  if (!file) return;
  // The write runs before BoardWritten is entered, which receives its result with the name and the
  // record.
  session.BoardWritten(*file, *record, platform::WriteFileSafely(*file, *record));
}

void OpenBoard(HWND owner, WindowSession& session) {
  // Asked before the file dialog, so a refusal costs the user no choice of file.
  if (!session.MayReplaceBoard()) return;
  const std::optional<std::string> file =
      ChosenFile(owner, false, res::kBoardOpenTitle, res::kBoardFilter, res::kBoardSuffix, res::kBoardFirstName);
  if (!file) return;
  // Takes at most kMostBoardBytes; a file that gives no bytes goes to BoardNotRead with the
  // reason, and the session's OpenBoard is not reached.
  const platform::FileReading read = platform::ReadPlainFile(*file, kMostBoardBytes);
  if (!read.bytes) {
    session.BoardNotRead(*file, read.error, read.tooLarge);
    return;
  }
  session.OpenBoard(*file, *read.bytes);
}

void ExportReviewSheet(HWND owner, WindowSession& session) {
  // The page is made before a name is asked for, so what is written is the state at the time of
  // the command.
  const std::optional<std::string> sheet = session.ReviewSheetPage();
  if (!sheet) return;
  const std::optional<std::string> file =
      ChosenFile(owner, true, res::kReviewSaveTitle, res::kReviewFilter, res::kReviewSuffix, res::kReviewFirstName);
  if (!file) return;
  session.SheetWritten(*file, platform::WriteFileSafely(*file, *sheet));
}

}  // namespace tolmira::win32
