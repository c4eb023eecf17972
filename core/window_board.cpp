// The board the windows hold as a record: saved from the calculator, the link and the planner,
// opened into them, and the review sheet of it. The decisions (what is saved, what is asked,
// what a file that does not read is told) are made here, once; the front ends show the file
// dialogs and read and write the bytes.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "core/baud_table.h"
#include "core/board_review.h"
#include "core/crystal_plan_view.h"
#include "core/field_exchange.h"
#include "core/memory_host.h"
#include "core/number_reading.h"
#include "core/number_writing.h"
#include "core/text_arguments.h"
#include "core/unit_text.h"
#include "core/window_session.h"
#include "res/board_texts.h"
#include "res/planner_texts.h"
#include "res/resource.h"
#include "res/string_table.h"

namespace tolmira {
namespace {

// A box's text beyond this is no record's: what is compared and saved is cut there, and a box
// holding more does not read as a number anyway.
constexpr std::size_t kHeldTextLimit = 4096;
constexpr double kMostMinMarginPercent = 100;
constexpr char kLink[] = "link";
constexpr char kAuto[] = "auto";

// The record's members that the link's inputs hold, in the order of BudgetInput.
constexpr std::string BoardTexts::*kLinkMembers[kBudgetInputCount] = {
    &BoardTexts::frame, &BoardTexts::crystalPpm, &BoardTexts::peerError, &BoardTexts::peerChip,
    &BoardTexts::peerSampling};
constexpr const char* kLinkMemberNames[kBudgetInputCount] = {"frame", "crystalPpm", "peerError", "peerChip",
                                                             "peerSampling"};

// A percentage from 0 to `most`, a '%' after it allowed.
std::optional<double> Percent(std::string_view text, double most) {
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  if (!text.empty() && text.back() == '%') text.remove_suffix(1);
  const ParseResult<double> read = ParseReal(text);
  if (!read.accepted || !(read.value >= 0.0) || read.value > most) return std::nullopt;
  return read.value;
}

// The self-check's error allowed, where `text` is a tolerance rather than the link's.
std::optional<std::uint32_t> ToleranceText(std::string_view text) {
  const std::optional<double> percent = Percent(text, kMostSelfCheckBp / 100.0);
  return percent ? ToleranceBp(*percent) : std::nullopt;
}

std::string BoxText(std::string_view typed) {
  const UnitReading reading = WithUnit(typed);
  return reading.boxText ? *reading.boxText : std::string(typed);
}

// What a record that does not read is or lacks, in the windows' words.
std::string ProblemText(const BoardProblem& p) {
  switch (p.fault) {
    case BoardFault::kTooLarge: return WithArgument(res::kBoardTooLarge, std::to_string(kMostBoardBytes));
    case BoardFault::kNotJson: return res::kBoardNotJson;
    case BoardFault::kNotObject: return res::kBoardNotObject;
    case BoardFault::kUnknownMember: return WithArgument(res::kBoardUnknownMember, p.member);
    case BoardFault::kNoVersion: return res::kBoardNoVersion;
    case BoardFault::kNewerVersion:
      return WithArgument(res::kBoardNewerVersion, std::to_string(p.number), std::to_string(kBoardFormatVersion));
    case BoardFault::kNotText: return WithArgument(res::kBoardNotText, p.member);
    case BoardFault::kNoRates: return WithArgument(res::kBoardNoRates, std::to_string(kMostBoardRates));
    case BoardFault::kTooManyRates:
      return WithArgument(res::kBoardTooManyRates, std::to_string(p.number), std::to_string(kMostBoardRates));
    case BoardFault::kNone: break;
  }
  return p.where + ": " + p.expected;
}

std::string_view BoardMessage(int id) {
  switch (id) {
    case res::IDS_BOARD_NOT_OPENED: return res::kBoardNotOpened;
    case res::IDS_BOARD_UNSAVED: return res::kBoardUnsaved;
    case res::IDS_BOARD_NOT_SAVED: return res::kBoardNotSaved;
    case res::IDS_FILE_NOT_WRITTEN: return res::kFileNotWritten;
    default: return res::kToleranceRange;
  }
}

std::string Unread(std::string_view member, std::string_view text, std::string_view why) {
  return WithArguments(res::kBoardTextUnread, {member, text, why});
}

// The budget a record's texts make, with the bridge's own tolerance; or why a text does not read.
struct BoardBudget {
  std::optional<LinkBudget> budget;
  double minMarginPercent = 0;
  std::string why;
};
BoardBudget ReadBoardBudget(const BoardTexts& b) {
  BudgetTexts texts;
  for (std::size_t i = 0; i < kBudgetInputCount; ++i) texts[i] = b.*kLinkMembers[i];
  BudgetReading reading = ReadBudget(texts);
  if (!reading.budget) {
    const auto i = static_cast<std::size_t>(reading.refused);
    return {std::nullopt, 0, Unread(kLinkMemberNames[i], texts[i], reading.message)};
  }
  if (reading.budget->peer.chip) {
    const std::optional<TypedDecimal> ppm = ReadCrystalPpm(b.peerPpm);
    if (!ppm) return {std::nullopt, 0, Unread("peerPpm", b.peerPpm, WithArgument(res::kBoardPeerPpmWords, FormatReal(kMaxCrystalPpm, 15)))};
    reading.budget->peer.chipPpm = ppm->value;
    reading.budget->peer.typedChipPpm = *ppm;
  }
  const std::optional<double> margin = Percent(b.minMargin, kMostMinMarginPercent);
  if (!margin) return {std::nullopt, 0, Unread("minMargin", b.minMargin, res::kBoardMarginWords)};
  return {reading.budget, *margin, {}};
}

// The divider of the table's best setting for a rate, whatever its rating, as code's auto takes
// it; nothing where no divider reaches the rate.
std::optional<std::int32_t> BestDivider(double crystalHz, double baud, const LinkBudget& budget) {
  BaudTableRow rows[std::size(kClockDividers)];
  RateRows(crystalHz, baud, kClockDividers, budget, rows);
  const BaudTableRow* best = BestRow(rows);
  if (best == nullptr) return std::nullopt;
  return best->quality.clockDivider;
}

// Why a record's crystal, divider or a rate does not read as the calculator's boxes read them;
// "" where all do.
std::string UnreadSetting(const BoardTexts& b) {
  const bool automatic = b.divider == kAuto;
  if (!automatic && b.divider != "1" && b.divider != "8" && b.divider != "32") {
    return Unread("divider", b.divider, res::kBoardDividerWords);
  }
  for (std::size_t i = 0; i < b.rates.size(); ++i) {
    MemoryHost host;
    host.boxes[res::IDC_CRYSTAL] = BoxText(b.crystal);
    host.boxes[res::IDC_CLKDIV] = automatic ? "1" : b.divider;
    host.boxes[res::IDC_BRG] = "1";
    host.boxes[res::IDC_BAUD] = BoxText(b.rates[i]);
    UartSettings settings;
    std::string code;
    const bool read = FieldExchange::ReadFields(host, settings, code);
    // What the box reads is what the record's number is, here and wherever it is read again.
    if (host.selectedBox == res::IDC_CRYSTAL || (read && !ReadQuantity(b.crystal))) {
      return Unread("crystal", b.crystal, read ? res::StringResource(res::AFX_IDP_PARSE_REAL) : host.message);
    }
    if (!read || !ReadQuantity(b.rates[i])) {
      return Unread("rates[" + std::to_string(i) + "]", b.rates[i],
                    read ? res::StringResource(res::AFX_IDP_PARSE_REAL) : host.message);
    }
  }
  if (!ToleranceText(b.selfCheck) && b.selfCheck != kLink) return Unread("selfCheck", b.selfCheck, res::kBoardSelfCheckWords);
  return {};
}

// The message of `id`, its arguments in place.
void Say(FieldHost& host, int id, std::string_view first, std::string_view second = {}) {
  const std::string text = WithArgument(BoardMessage(id), first, second);
  host.ShowMessage({id, text});
}

}  // namespace

// The record last opened or saved, and the texts it put into the windows: while a box still
// shows one, the record's text stands for it.
struct BoardShown {
  BoardTexts record;
  std::string crystalBox, dividerBox, baudBox, plannerRates;
};

struct WindowSession::BoardKeeping {
  std::optional<BoardShown> shown;
  std::string savedRecord;  // the record of the board as last saved, opened or begun
  std::string file;         // where it was opened from or saved to
  std::string tolerance = "2";  // the self-check's error allowed without the link's, in percent
};

WindowSession::BoardKeeping& WindowSession::Board() {
  if (!board_) board_ = {new BoardKeeping(), [](BoardKeeping* kept) { delete kept; }};
  return *board_;
}

const std::string& WindowSession::tolerance() { return Board().tolerance; }

void WindowSession::Shown(const BoardTexts& record, const std::string& plannerRates) {
  Board().shown = BoardShown{record, host_.GetFieldText(res::IDC_CRYSTAL, kHeldTextLimit),
                             host_.GetFieldText(res::IDC_CLKDIV, kHeldTextLimit),
                             host_.GetFieldText(res::IDC_BAUD, kHeldTextLimit), plannerRates};
  Board().savedRecord = WriteBoard(HeldBoard());
}

KeptInputs& WindowSession::KeptFor(int templateId) {
  for (std::size_t i = 0; i < std::size(res::kWindows); ++i) {
    if (res::kWindows[i].templateId == templateId) return kept_[i];
  }
  return kept_[0];
}

void WindowSession::Begin() {
  calculator_.Open();
  Board().savedRecord = WriteBoard(HeldBoard());
}

BoardTexts WindowSession::HeldBoard() {
  const std::optional<BoardShown>& shown = Board().shown;
  const BoardTexts opened = shown ? shown->record : BoardTexts{};
  // A box's text, or the record's where the box still shows what the record put there.
  const auto held = [&](int box, std::string BoardShown::*shownText, const std::string& typed) {
    std::string text = host_.CanHoldFieldText(box) ? host_.GetFieldText(box, kHeldTextLimit) : std::string();
    return shown && text == (*shown).*shownText ? typed : text;
  };
  BoardTexts b = opened;
  b.crystal = held(res::IDC_CRYSTAL, &BoardShown::crystalBox, opened.crystal);
  b.divider = held(res::IDC_CLKDIV, &BoardShown::dividerBox, opened.divider);
  b.rates.clear();
  b.rates.push_back(held(res::IDC_BAUD, &BoardShown::baudBox, shown ? opened.rates.front() : ""));
  const KeptInputs& plan = KeptFor(res::IDD_CRYSTAL_PLANNER);
  if (!plan.empty()) {
    const std::vector<std::string> listed =
        shown && plan.front() == shown->plannerRates ? opened.rates : RateWords(plan.front());
    for (const std::string& rate : listed) {
      // A rate once, however it was typed: "115.2k" is 115200.
      const std::optional<double> value = ReadQuantity(rate);
      const bool twice = std::any_of(b.rates.begin(), b.rates.end(), [&](const std::string& kept) {
        const std::optional<double> keptValue = ReadQuantity(kept);
        return kept == rate || (value && keptValue && *value == *keptValue);
      });
      if (!twice) b.rates.push_back(rate);
    }
  }
  for (std::size_t i = 0; i < kBudgetInputCount; ++i) b.*kLinkMembers[i] = link_.texts()[i];
  b.selfCheck = opened.selfCheck == kLink ? opened.selfCheck : Board().tolerance;
  return b;
}

std::optional<BoardTexts> WindowSession::SavableBoard() {
  if (!calculator_.Accept()) return std::nullopt;
  const KeptInputs& plan = KeptFor(res::IDD_CRYSTAL_PLANNER);
  if (!plan.empty()) {
    for (const std::string& rate : RateWords(plan.front())) {
      if (!ReadQuantity(rate)) {
        Say(host_, res::IDS_BOARD_NOT_SAVED, Unread(res::kPlannerCaption, plan.front(),
                                                    WithArgument(res::kPlannerRatesRange, std::to_string(kMostPlannedRates),
                                                                 FormatReal(kHighestPlannedHz, 15))));
        return std::nullopt;
      }
    }
  }
  BoardTexts board = HeldBoard();
  if (board.rates.size() > kMostBoardRates) {
    Say(host_, res::IDS_BOARD_NOT_SAVED,
        WithArgument(res::kBoardRatesBeyond, std::to_string(kMostBoardRates), std::to_string(board.rates.size())));
    return std::nullopt;
  }
  std::string why = ReadBoardBudget(board).why;
  if (why.empty()) why = UnreadSetting(board);
  if (!why.empty()) {
    Say(host_, res::IDS_BOARD_NOT_SAVED, why);
    return std::nullopt;
  }
  return board;
}

std::optional<std::string> WindowSession::BoardRecord() {
  const std::optional<BoardTexts> board = SavableBoard();
  if (!board) return std::nullopt;
  return WriteBoard(*board);
}

bool WindowSession::SheetWritten(std::string_view file, std::string_view error) {
  if (error.empty()) return true;
  Say(host_, res::IDS_FILE_NOT_WRITTEN, file, error);
  return false;
}

bool WindowSession::BoardWritten(std::string_view file, std::string_view record, std::string_view error) {
  if (!SheetWritten(file, error)) return false;
  Board().file = std::string(file);
  // What the windows show now is what the record says.
  const BoardReading read = ReadBoard(record);
  const KeptInputs& plan = KeptFor(res::IDD_CRYSTAL_PLANNER);
  if (read.board) Shown(*read.board, plan.empty() ? std::string() : plan.front());
  return true;
}

bool WindowSession::MayReplaceBoard() {
  if (WriteBoard(HeldBoard()) == Board().savedRecord) return true;
  return host_.AskYesNo({res::IDS_BOARD_UNSAVED, res::kBoardUnsaved});
}

void WindowSession::BoardNotRead(std::string_view file, std::string_view why, bool tooLarge) {
  if (tooLarge) {
    Say(host_, res::IDS_BOARD_NOT_OPENED, file, ProblemText({{}, {}, BoardFault::kTooLarge, {}, 0}));
    return;
  }
  Say(host_, res::IDS_BOARD_NOT_OPENED, file, why);
}

bool WindowSession::OpenBoard(std::string_view file, std::string_view document) {
  const BoardReading read = ReadBoard(document);
  if (!read.board) {
    BoardNotRead(file, ProblemText(read.problem));
    return false;
  }
  const BoardTexts& board = *read.board;
  const BoardBudget budget = ReadBoardBudget(board);
  std::string why = budget.budget ? UnreadSetting(board) : budget.why;
  std::optional<std::int32_t> divider;
  if (why.empty() && board.divider == kAuto) {
    divider = BestDivider(*ReadQuantity(board.crystal), *ReadQuantity(board.rates.front()), *budget.budget);
    if (!divider) why = Unread("divider", board.divider, res::kBoardNoDivider);
  }
  if (!why.empty()) {
    BoardNotRead(file, why);
    return false;
  }
  ShowBoard(board);
  if (divider) host_.SetFieldText(res::IDC_CLKDIV, std::to_string(*divider));
  calculator_.RunCommand(res::IDC_SOLVE_BRG);
  std::string planned;
  for (const std::string& rate : board.rates) planned += (planned.empty() ? "" : ", ") + rate;
  KeptInputs& plan = KeptFor(res::IDD_CRYSTAL_PLANNER);
  if (plan.empty()) {
    CrystalPlanView(KeepingFor(res::IDD_CRYSTAL_PLANNER)).SetInputText(PlanInput::kRates, planned);
  } else {
    plan.front() = planned;
  }
  Board().file = std::string(file);
  Shown(board, planned);
  return true;
}

// The record's texts into the boxes and the link, as the boxes read them.
void WindowSession::ShowBoard(const BoardTexts& board) {
  BudgetTexts texts;
  for (std::size_t i = 0; i < kBudgetInputCount; ++i) texts[i] = board.*kLinkMembers[i];
  link_.Set(texts);
  host_.SetFieldText(res::IDC_CRYSTAL, BoxText(board.crystal));
  host_.SetFieldText(res::IDC_CLKDIV, board.divider);
  host_.SetFieldText(res::IDC_BAUD, BoxText(board.rates.front()));
  host_.SetFieldText(res::IDC_BRG, "1");  // solved below, whatever the box held
  if (board.selfCheck != kLink) Board().tolerance = board.selfCheck;
}

std::optional<std::string> WindowSession::ReviewSheetPage() {
  const std::optional<BoardTexts> board = SavableBoard();
  if (!board) return std::nullopt;
  const BoardBudget budget = ReadBoardBudget(*board);
  ReviewSheetInput sheet;
  sheet.board = Board().file.empty() ? std::string(res::kUnsavedBoard) : Board().file;
  sheet.settings = BoardSettingList(*board);
  sheet.budget = *budget.budget;
  BoardSelfCheck check;
  if (board->selfCheck == kLink) {
    check.link = SelfCheckLink{*budget.budget, budget.minMarginPercent};
  } else {
    check.maxErrorBp = *ToleranceText(board->selfCheck);
  }
  for (const std::string& rate : board->rates) {
    UartSettings settings = calculator_.settings();
    settings.baudRate = static_cast<float>(*ReadQuantity(rate));
    if (board->divider == kAuto) {
      settings.clockDivider = BestDivider(settings.crystalHz, static_cast<double>(settings.baudRate), *budget.budget)
                                  .value_or(settings.clockDivider);
    }
    SolveBrgCount(settings);
    sheet.rates.push_back(ReviewOfRate(settings, *budget.budget, check));
  }
  return ReviewSheet(sheet);
}

// The link the windows share as the record's, where 复制自检代码 is to check it.
std::optional<SelfCheckLink> WindowSession::CheckedLink() {
  const BoardTexts opened = Board().shown ? Board().shown->record : BoardTexts{};
  if (opened.selfCheck != kLink) return std::nullopt;
  BoardTexts board = opened;
  for (std::size_t i = 0; i < kBudgetInputCount; ++i) board.*kLinkMembers[i] = link_.texts()[i];
  // A budget a window cannot read is that window's to say; the calculator's code then checks
  // the error, as without one.
  const BoardBudget budget = ReadBoardBudget(board);
  if (!budget.budget || !BudgetGiven(*budget.budget)) return std::nullopt;
  return SelfCheckLink{*budget.budget, budget.minMarginPercent};
}

bool WindowSession::SelfCheckTakesTolerance() { return !CheckedLink(); }

std::optional<std::string> WindowSession::SetTolerance(std::string_view text) {
  if (!ToleranceText(text)) {
    return WithArgument(res::kToleranceRange, FormatReal(kMostSelfCheckBp / 100.0, 15));
  }
  Board().tolerance = std::string(text);
  return std::nullopt;
}

std::optional<std::string> WindowSession::SelfCheckCode() {
  if (const std::optional<SelfCheckLink> link = CheckedLink()) return calculator_.SelfCheckCode(*link);
  return calculator_.SelfCheckCode(ToleranceText(Board().tolerance).value_or(*ToleranceBp(kSelfCheckCopyPercent)));
}

}  // namespace tolmira
