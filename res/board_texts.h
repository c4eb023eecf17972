// Texts of a board's record in the windows (UTF-8): the file dialogs, the window menu's messages
// and what a record that does not read lacks.
#pragma once

namespace tolmira::res {

// The windows' messages of a board and of the self-check's tolerance, each with its number
// (res/resource.h) for the help it opens: the page has none of them, so they stay out of the
// string table the page carries.
// %1 the file, %2 what it is or lacks
inline constexpr char kBoardNotOpened[] = "板卡记录 %1 打不开：%2。现有的设置没有改动。";
inline constexpr char kBoardUnsaved[] = "现有的板卡设置还没有保存，打开另一个板卡记录会替换它们。仍要打开吗？";
// %1 why
inline constexpr char kBoardNotSaved[] = "板卡记录没有保存：%1。";
// %1 the file, %2 why
inline constexpr char kFileNotWritten[] = "%1 没有写入：%2。原有的文件没有改动。";
// %1 the most
inline constexpr char kToleranceRange[] = "允许的误差为 0 到 %1 的百分数，至多两位小数。";

// The file dialogs: their titles, the kinds of file they list and the name a new file starts as.
inline constexpr char kBoardSaveTitle[] = "保存板卡记录";
inline constexpr char kBoardOpenTitle[] = "打开板卡记录";
inline constexpr char kBoardFilter[] = "板卡记录 (*.json)";
inline constexpr char kBoardSuffix[] = "json";
inline constexpr char kBoardFirstName[] = "board.json";
inline constexpr char kReviewSaveTitle[] = "导出审查单";
inline constexpr char kReviewFilter[] = "审查单 (*.html)";
inline constexpr char kReviewSuffix[] = "html";
inline constexpr char kReviewFirstName[] = "review.html";
inline constexpr char kAllFilesFilter[] = "所有文件 (*)";
// The review sheet's name for a board never saved nor opened.
inline constexpr char kUnsavedBoard[] = "（未保存的板卡）";
// The question's buttons.
inline constexpr char kYesButton[] = "是(&Y)";
inline constexpr char kNoButton[] = "否(&N)";

// What a record that does not read is or lacks: %1 a member's name or a number, %2 a limit.
inline constexpr char kBoardTooLarge[] = "文件超过 %1 字节，不是板卡记录";
inline constexpr char kBoardNotJson[] = "文件不是 JSON 文档";
inline constexpr char kBoardNotObject[] = "文件不是 JSON 对象（{ ... }）";
inline constexpr char kBoardUnknownMember[] = "板卡记录没有名为“%1”的项";
inline constexpr char kBoardNoVersion[] = "formatVersion 应为从 1 起的整数";
inline constexpr char kBoardNewerVersion[] = "formatVersion 为 %1，是较新的 Tolmira 写的，本版本只读到 %2";
inline constexpr char kBoardNotText[] = "%1 应为双引号中的文本";
inline constexpr char kBoardNoRates[] = "rates 应为 1 到 %1 个波特率的列表";
inline constexpr char kBoardTooManyRates[] = "rates 最多 %2 个波特率，这里有 %1 个";
// A member whose text does not read as its box reads it: %1 the member, %2 its text, %3 why.
inline constexpr char kBoardTextUnread[] = "%1 的“%2”读不出：%3";
// The divider's own, where it is neither a box's divider nor auto.
inline constexpr char kBoardDividerWords[] = "分频为 1、8、32 或 auto";
// The self-check's, where it is neither link nor a tolerance.
inline constexpr char kBoardSelfCheckWords[] = "自检为 link 或 0 到 50 的百分数，至多两位小数";
// The bridge's own tolerance: %1 the most.
inline constexpr char kBoardPeerPpmWords[] = "对端的晶振容差为 0 到 %1 ppm";
// A divider of auto for a rate that no divider reaches.
inline constexpr char kBoardNoDivider[] = "没有一种分频能得到第一个波特率";
// The minimum margin's.
inline constexpr char kBoardMarginWords[] = "最小余量为 0 到 100 的百分数";
// The rates the windows hold, where they make more than a record keeps: %1 the most, %2 how many.
inline constexpr char kBoardRatesBeyond[] = "计算器的波特率加上晶振选择列出的共 %2 个，板卡记录最多存 %1 个";

// 复制自检代码's tolerance, asked for where no link is checked.
inline constexpr char kToleranceCaption[] = "复制自检代码";
inline constexpr char kToleranceLabel[] = "不检查链路时，允许的波特率误差(&E)：";
inline constexpr char kToleranceNote[] = "0 到 50，至多两位小数；程序运行期间保留。";
inline constexpr char kToleranceOk[] = "确定";
inline constexpr char kToleranceCancel[] = "取消";

}  // namespace tolmira::res
