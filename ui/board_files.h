// The window menu's board commands in the Qt window: the file dialogs around the session's
// 保存板卡记录, 打开板卡记录 and 导出审查单, and the bytes read and written. What is saved, asked
// and said is the session's.
#pragma once

#include "core/window_session.h"

class QWidget;

namespace tolmira::ui {

void SaveBoard(QWidget* owner, WindowSession& session);
void OpenBoard(QWidget* owner, WindowSession& session);
void ExportReviewSheet(QWidget* owner, WindowSession& session);

}  // namespace tolmira::ui
