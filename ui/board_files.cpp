/*
 * Joins the file dialogs to the session's board and review-sheet texts. For saving and exporting,
 * the session supplies the text before a file is asked for, and afterwards hears how the write
 * went. For opening, it must first agree to replace its board, and then gets either the bytes read
 * or the error. A cancelled dialog ends the command with nothing written, read or reported.
 */
#include "ui/board_files.h"

#include <QFile>
#include <QFileDialog>
#include <QStringList>

#include <optional>
#include <string>

#include "core/board_file.h"
#include "platform/file_input.h"
#include "platform/file_output.h"
#include "res/board_texts.h"
#include "ui/core_text.h"

namespace tolmira::ui {
namespace {

// The file the user chose in a dialog of the kind, or an empty text where it was cancelled.
// A name without its kind's suffix gets it, as a Windows dialog gives it.
QString ChosenFile(QWidget* owner, QFileDialog::AcceptMode mode, const char* title, const char* filter,
                   const char* suffix, const char* firstName) {
  QFileDialog dialog(owner, FromCore(title));
  dialog.setAcceptMode(mode);
  // Saving may name a file that does not exist yet; opening accepts only one that does.
  dialog.setFileMode(mode == QFileDialog::AcceptSave ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  dialog.setNameFilters({FromCore(filter), FromCore(res::kAllFilesFilter)});
  dialog.setDefaultSuffix(FromCore(suffix));
  if (mode == QFileDialog::AcceptSave) dialog.selectFile(FromCore(firstName));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().constFirst();
}

// The path as the system takes it.
std::string SystemPath(const QString& file) { return QFile::encodeName(file).toStdString(); }

}  // namespace

void SaveBoard(QWidget* owner, WindowSession& session) {
  const std::optional<std::string> record = session.BoardRecord();
  if (!record) return;
  const QString file = ChosenFile(owner, QFileDialog::AcceptSave, res::kBoardSaveTitle, res::kBoardFilter,
                                  res::kBoardSuffix, res::kBoardFirstName);
  if (file.isEmpty()) return;
  // The write is an argument of the call, so it has finished before the session is told, and the
  // session gets the very text that was written.
  session.BoardWritten(ToCore(file), *record, platform::WriteFileSafely(SystemPath(file), *record));
}

void OpenBoard(QWidget* owner, WindowSession& session) {
  // Asked ahead of the dialog, so that nobody picks a file only to have the opening refused.
  if (!session.MayReplaceBoard()) return;
  const QString file = ChosenFile(owner, QFileDialog::AcceptOpen, res::kBoardOpenTitle, res::kBoardFilter,
                                  res::kBoardSuffix, res::kBoardFirstName);
  if (file.isEmpty()) return;
  const platform::FileReading read = platform::ReadPlainFile(SystemPath(file), kMostBoardBytes);
  if (!read.bytes) {
    session.BoardNotRead(ToCore(file), read.error, read.tooLarge);
    return;
  }
  session.OpenBoard(ToCore(file), *read.bytes);
}

void ExportReviewSheet(QWidget* owner, WindowSession& session) {
  const std::optional<std::string> sheet = session.ReviewSheetPage();
  if (!sheet) return;
  const QString file = ChosenFile(owner, QFileDialog::AcceptSave, res::kReviewSaveTitle, res::kReviewFilter,
                                  res::kReviewSuffix, res::kReviewFirstName);
  if (file.isEmpty()) return;
  // Only the path and the result go back here; unlike a board's record, the sheet's text does not.
  session.SheetWritten(ToCore(file), platform::WriteFileSafely(SystemPath(file), *sheet));
}

}  // namespace tolmira::ui
