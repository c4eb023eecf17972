// The system menu's board commands in Tolmira.exe: the common file dialogs around the session's
// 保存板卡记录, 打开板卡记录 and 导出审查单, and the bytes read and written. What is saved, asked
// and said is the session's.
#pragma once

#include <windows.h>

#include "core/window_session.h"

namespace tolmira::win32 {

void SaveBoard(HWND owner, WindowSession& session);
void OpenBoard(HWND owner, WindowSession& session);
void ExportReviewSheet(HWND owner, WindowSession& session);

}  // namespace tolmira::win32
