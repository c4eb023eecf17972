/*
 * Carries out the tool's commands, each taking parsed arguments and returning an Outcome instead
 * of printing. Solve, code, table, frame and timing load their texts into an in-memory calculator
 * through ReadBoxes and go on with the settings it accepted; crystals and peer start from values
 * already parsed in the arguments. Control runs from reading, through refusals of unusable values
 * and the limits asked for, to formatting, and it returns at the first refusal, so a refused
 * command has no output. Input that cannot be used gives kUsageError, while a sound request whose
 * result misses a limit or cannot be reached gives kCheckFailed.
 */
#include "cli/commands.h"

#include <iterator>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "cli/checks.h"
#include "cli/crystal_formats.h"
#include "cli/frame_formats.h"
#include "cli/peer_formats.h"
#include "cli/json.h"
#include "cli/report_words.h"
#include "cli/table_formats.h"
#include "cli/timing_formats.h"
#include "core/baud_table.h"
#include "core/baud_table_view.h"
#include "core/calculator.h"
#include "core/crystal_plan.h"
#include "core/memory_host.h"
#include "core/number_writing.h"
#include "core/quoted_text.h"
#include "core/frame_timing.h"
#include "core/protocol_times.h"
#include "core/self_check_code.h"
#include "core/uart_init_code.h"
#include "core/utf8.h"
#include "platform/text_encoding.h"
#include "res/resource.h"

namespace tolmira::cli {
namespace {

// Ties a box back to the option that fills it, so that a refusal names what the user typed. Other
// ids give an empty name, so a new input box needs its case here as well as its entry in
// ReadBoxes.
const char* OptionOfBox(int box) {
  switch (box) {
    case res::IDC_CRYSTAL: return "--crystal";
    case res::IDC_CLKDIV: return "--divider";
    case res::IDC_BRG: return "--brg";
    case res::IDC_BAUD: return "--baud";
    default: return "";
  }
}

// Adds the program's prefix and the closing newline, so messages are passed without either.
// RunTable and RunCrystals build some error texts themselves and must add both there.
Outcome Refused(int status, const std::string& message) {
  return {status, {}, "tolmira-cli: " + message + "\n"};
}

// The calculator over boxes in memory, the texts put into them and read as its boxes read them.
struct Boxes {
  // Must stay declared before calculator: members are constructed in the order of declaration, and
  // the calculator is built on this host.
  MemoryHost host;
  Calculator calculator{host};
  // The refusal of a text that is not UTF-8 or that a box rejects (its message and the option's
  // name); nothing where every one was read.
  std::optional<Outcome> refused;
};

// The result is never null, but its settings may be used only after refused has been found empty.
// It lives on the heap because the calculator is tied to the host beside it: texts put into the
// host after construction still reach it, and moving the pair would break that tie.
std::unique_ptr<Boxes> ReadBoxes(const Arguments& args) {
  auto boxes = std::make_unique<Boxes>();
  const std::pair<int, const std::string*> texts[] = {{res::IDC_CRYSTAL, &args.crystal},
                                                     {res::IDC_CLKDIV, &args.divider},
                                                     {res::IDC_BRG, &args.brg},
                                                     {res::IDC_BAUD, &args.baud}};
  for (const auto& [box, text] : texts) {
    // Tested before the text enters its box. The first bad text in the order crystal, divider,
    // brg, baud ends the reading, so only one option is named.
    if (!IsUtf8(*text)) {
      boxes->refused = Refused(kUsageError, std::string(OptionOfBox(box)) + ": not valid UTF-8");
      return boxes;
    }
    boxes->host.boxes[box] = *text;
  }
  boxes->host.boxes[res::IDC_CODE] = "";
  // On failure the host tells which box was at fault through selectedBox and why through message;
  // both are read at once, while they still belong to this Accept.
  if (!boxes->calculator.Accept()) {
    boxes->refused = Refused(kUsageError, std::string(OptionOfBox(boxes->host.selectedBox)) + ": " +
                                              boxes->host.message);
  }
  return boxes;
}

// A refusal where a setting's crystal or bit rate is no value a command can use (zero, negative),
// whatever the checks: such a setting has no table row, frame or divider to give.
std::optional<Outcome> Unusable(const BaudQuality& quality) {
  // Only these two cases are refused here. A rate that no divider reaches passes through, since
  // that is a matter for the checks or the table and not a wrong option.
  if (quality.reach == Reach::kNotAFrequency) {
    return Refused(kUsageError, "--crystal takes a frequency above 0 Hz, not " + QuantityText(quality.crystalHz));
  }
  if (quality.reach == Reach::kNotABitRate) {
    return Refused(kUsageError, "--baud takes a bit rate above 0, not " + QuantityText(quality.wantedBaud));
  }
  return std::nullopt;
}

// Why a setting fails --max-error or --min-margin; nullopt where it passes or none is asked for.
std::optional<std::string> CheckFailure(const Arguments& args, const BaudQuality& quality) {
  std::optional<std::string> failure;
  // The error limit is tried first and its message wins. With both limits missed, only the error
  // is reported; the margin is judged when the error passed or had no limit.
  if (args.maxErrorPercent) failure = CheckError(quality, *args.maxErrorPercent);
  if (!failure && args.minMarginPercent) failure = CheckMargin(quality, args.budget, *args.minMarginPercent);
  return failure;
}

// The checks on the record; an empty outcome where they pass or are not asked for.
std::optional<Outcome> Check(const Arguments& args, const UartSettings& settings) {
  const auto failure = CheckFailure(args, RecordQuality(settings));
  if (!failure) return std::nullopt;
  return Refused(kCheckFailed, "check failed: " + *failure);
}

// The link's lines of solve: the frame, the margin and whether the link works.
std::string LinkLines(const Arguments& args, const UartSettings& settings) {
  const BaudQuality quality = RecordQuality(settings);
  // The link is judged even where the rate is out of reach, so the link line always appears. The
  // figures depend on reached: without it the peer line is dropped and the margin is written as a
  // dash.
  const LinkVerdict verdict = JudgeLink(quality, args.budget);
  const bool reached = quality.reach == Reach::kReachable;
  const std::string farEnd = reached ? FarEndRateWords(verdict.farEndRate, args.budget, quality.wantedBaud) : "";
  return "frame=" + FrameName(args.budget.frame) + (farEnd.empty() ? "" : "\npeer=" + farEnd) +
         "\nmargin=" + (reached && verdict.ratios ? FormatMarginPercent(verdict.marginPercent) + " %" : std::string("-")) +
         "\nlink=" + (verdict.works ? "works" : "fails") + "\n";
}

// Gives each setting twice: first the box texts as strings, just as the calculator shows them,
// then the record's values as numbers. It must run after the solving command, or the texts would
// be those typed in.
std::string SolveJson(const Arguments& args, MemoryHost& host, const UartSettings& s) {
  const BaudQuality quality = RecordQuality(s);
  // Any target other than crystal or baud counts as brg. RunSolve picks its button by the same
  // rule, and the two must stay in step or the JSON would name the wrong box.
  const char* solved = args.target == SolveTarget::kCrystal ? "crystal"
                       : args.target == SolveTarget::kBaud  ? "baud"
                                                            : "brg";
  const auto shown = [&](int box) { return JsonString(host.boxes[box]); };
  return JsonHead() + ", \"solved\": " + JsonString(solved) +
         ", \"crystal\": " + shown(res::IDC_CRYSTAL) + ", \"divider\": " + shown(res::IDC_CLKDIV) +
         ", \"brg\": " + shown(res::IDC_BRG) + ", \"baud\": " + shown(res::IDC_BAUD) +
         ", \"code\": " + shown(res::IDC_CODE) + ",\n \"crystalHz\": " + JsonNumber(s.crystalHz) +
         ", \"clockDivider\": " + std::to_string(s.clockDivider) + ", \"brgCount\": " +
         JsonNumber(static_cast<double>(s.brgCount)) + ", \"baudRate\": " +
         JsonNumber(static_cast<double>(s.baudRate)) + ",\n " + JsonBudget(args.budget) + ", " +
         JsonVerdict(JudgeLink(quality, args.budget), quality.reach == Reach::kReachable) + "}\n";
}

}  // namespace

// Solves one box from the others. The limits are checked on the solved record, and only then are
// the box texts read for output, in either format.
Outcome RunSolve(const Arguments& args) {
  const auto boxes = ReadBoxes(args);
  if (boxes->refused) return *boxes->refused;
  MemoryHost& host = boxes->host;
  Calculator& calculator = boxes->calculator;
  // The caption button that solves the box asked for, on the texts just accepted.
  calculator.RunCommand(args.target == SolveTarget::kCrystal ? res::IDC_SOLVE_CRYSTAL
                        : args.target == SolveTarget::kBaud  ? res::IDC_SOLVE_BAUD
                                                             : res::IDC_SOLVE_BRG);
  const UartSettings& settings = calculator.settings();
  if (auto failed = Check(args, settings)) return *failed;
  if (args.format == OutputFormat::kJson) return {kDone, SolveJson(args, host, settings), {}};
  return {kDone,
          "crystal=" + host.boxes[res::IDC_CRYSTAL] + "\n" + "divider=" + host.boxes[res::IDC_CLKDIV] + "\n" +
              "brg=" + host.boxes[res::IDC_BRG] + "\n" + "baud=" + host.boxes[res::IDC_BAUD] + "\n" +
              "code=" + host.boxes[res::IDC_CODE] + "\n" + LinkLines(args, settings),
          {}};
}

// Fills settings in steps, so after a refusal they may hold a half-finished record that the caller
// must not use. The warning is written only for a badly rated pick and is otherwise left alone, so
// it should come in empty.
std::optional<Outcome> CodeSetting(const Arguments& args, UartSettings& settings, std::string& warning) {
  const auto boxes = ReadBoxes(args);
  if (boxes->refused) return *boxes->refused;
  settings = boxes->calculator.settings();
  if (args.autoDivider) {
    // The table's best setting, whatever its rating: the checks, where asked for, decide.
    if (auto refused = Unusable(RateQuality(settings.crystalHz, kClockDividers[0], settings.baudRate))) return *refused;
    const double wanted[] = {static_cast<double>(settings.baudRate)};
    const std::vector<BaudTableRow> rows = BaudTable(settings.crystalHz, wanted, kClockDividers, args.budget);
    // Null means that no row reaches the rate. That is a failed check and not a usage error, since
    // crystal and rate are valid by themselves.
    const BaudTableRow* best = BestRow(rows);
    const std::string rate = QuantityText(wanted[0]) + " bit/s at " + QuantityText(settings.crystalHz) + " Hz";
    if (best == nullptr) return Refused(kCheckFailed, "no divider reaches " + rate);
    // Only the divider is taken over from the row; the count still has to be solved for it below.
    settings.clockDivider = best->quality.clockDivider;
    // A bad rating does not stop the command: the code is still produced with kDone, and the
    // warning goes to the error text beside it.
    if (best->rating == Rating::kBad) warning = BadPickWarning(*best, rate, args.budget);
  }
  // Has to follow the choice of divider, because the count depends on it: at 11059200 Hz and 9600
  // bit/s, divider 1 needs 11059200 / (16 x 1 x 9600) = 72, divider 8 needs 9. Without --baud the
  // count from the brg box stands.
  if (args.baudGiven) SolveBrgCount(settings);  // as the U0BRG button solves it
  return std::nullopt;
}

// Settles the record and its limits before any code is generated. The warning from CodeSetting is
// returned only with finished code; a refusal carries its own message instead.
Outcome RunCode(const Arguments& args) {
  UartSettings settings;
  std::string warning;
  if (auto refused = CodeSetting(args, settings, warning)) return *refused;
  if (auto failed = Check(args, settings)) return *failed;
  std::string code;
  // Either option alone asks for self-checking code; selfCheckLink further decides which form of
  // the check and of the generator is used below.
  if (args.selfCheckBp || args.selfCheckLink) {
    // The wanted bit rate is what the block checks.
    if (!args.baudGiven) return Refused(kUsageError, "--self-check checks the bit rate of --baud, which is not given");
    const BaudQuality quality = RecordQuality(settings);
    // Caught before SelfCheckFor, so that an unreachable rate gets its own reason as a failed
    // check and not the usage message below. The dereference relies on WhyUnreached having a
    // reason for this case.
    if (quality.reach == Reach::kNoSuchDivider) return Refused(kCheckFailed, "check failed: " + *WhyUnreached(quality));
    // Comes back empty for a crystal, rate or divider the block cannot work with, and the refusal
    // lists the accepted ranges. Where only the link check was asked for, 0 is passed as the
    // limit.
    const std::optional<SelfCheckSetting> checked =
        SelfCheckFor(settings.crystalHz, static_cast<double>(settings.baudRate), settings.clockDivider,
                     args.selfCheckBp.value_or(0));
    if (!checked) {
      return Refused(kUsageError, "--self-check needs a crystal of whole hertz from 1 to " +
                                      QuantityText(kMostSelfCheckHz) +
                                      " Hz, a whole bit rate and a divider of 1, 8 or 32");
    }
    // Without --min-margin the link check works with a least margin of 0.
    const SelfCheckLink link{args.budget, args.minMarginPercent.value_or(0)};
    // Code that would stop its own build is no code to hand over.
    if (auto stops = args.selfCheckLink ? CheckSelfCheck(*checked, link) : CheckSelfCheck(*checked)) {
      return Refused(kCheckFailed, "check failed: the self-checking code would stop its build: " + *stops);
    }
    code = args.selfCheckLink ? SelfCheckingCode(*checked, link) : SelfCheckingCode(*checked);
  } else {
    code = GenerateUartInitCode(settings);
  }
  // The conversion comes last, on the finished text from either branch. If it fails, nothing is
  // handed over, so the caller never receives unconverted code under --gbk.
  if (!args.gbk) return {kDone, code, warning};
  std::optional<std::string> gbk = platform::Utf8ToGbk(code);
  if (!gbk) return Refused(kWriteFailed, "cannot convert the code to GBK on this system");
  return {kDone, *std::move(gbk), warning};
}

// Gathers crystals, rates and dividers, has BaudTableView make the rows, then applies the limits
// to them. Options left out fall back to the common lists.
Outcome RunTable(const Arguments& args) {
  // Every text goes through the calculator's own reading: the crystal box, then the bit-rate box
  // once for each rate asked for.
  if (args.tableBauds.size() > kMostTableRates) {
    return Refused(kUsageError, "table takes at most " + std::to_string(kMostTableRates) + " rates, not " +
                                    std::to_string(args.tableBauds.size()));
  }
  // A copy, because each pass of the loop puts another rate into baud while the other texts stay
  // as given.
  Arguments texts = args;
  std::vector<double> bauds;
  double crystalHz = 0;
  // With no rates listed, the single baud text is read instead, so at least one pass runs. The
  // crystal is therefore always read and set before it is used below.
  for (const std::string& baud : args.tableBauds.empty() ? std::vector<std::string>{args.baud}
                                                         : args.tableBauds) {
    texts.baud = baud;
    const auto boxes = ReadBoxes(texts);
    if (boxes->refused) return *boxes->refused;
    crystalHz = boxes->calculator.settings().crystalHz;
    bauds.push_back(static_cast<double>(boxes->calculator.settings().baudRate));
    // With --crystals the table does not use the crystal box's value, so the first common crystal
    // stands in for it here and a zero in that box cannot cause a refusal.
    if (auto refused = Unusable(RateQuality(args.crystals ? kCommonCrystals[0] : crystalHz, kClockDividers[0],
                                            bauds.back()))) {
      return *refused;
    }
  }
  // Without --baud, the common rates for one crystal, and 9600 for the common crystals.
  if (args.tableBauds.empty() && !args.crystals) {
    // Replaces the one rate the loop read, which served only to have the boxes read and tested.
    bauds.assign(std::begin(kCommonBaudRates), std::end(kCommonBaudRates));
  }
  const std::vector<std::int32_t> dividers =
      args.tableDividers.empty() ? std::vector<std::int32_t>(std::begin(kClockDividers),
                                                             std::end(kClockDividers))
                                 : args.tableDividers;
  TableReport report;
  report.manyCrystals = args.crystals;
  report.budget = args.budget;
  const std::vector<double> crystals =
      args.crystals ? std::vector<double>(std::begin(kCommonCrystals), std::end(kCommonCrystals))
                    : std::vector<double>{crystalHz};
  report.rows = BaudTableView::Settings(crystals, bauds, dividers, args.budget);
  if (args.maxErrorPercent || args.minMarginPercent) {
    // Each rate needs one row within the limits; the messages name those that have none.
    std::string failures;
    for (double baud : bauds) {
      std::optional<std::string> closest;
      bool met = false;
      for (const BaudTableRow& row : report.rows) {
        // Compares doubles for exact equality, so a row must carry the very value from bauds;
        // rounding it on the way would leave a rate without rows.
        if (row.quality.wantedBaud != baud) continue;
        const auto failure = CheckFailure(args, row.quality);
        met = met || !failure;
        // Keeps the first failure until a row marked best replaces it. If rows A, B and C fail and
        // B is best, A is noted, B takes its place and C changes nothing.
        if (failure && (!closest || row.best)) closest = failure;
      }
      // Failures are collected over the rates instead of stopping at the first, so one run names
      // each rate that misses. A rate without any row is reported as having no setting.
      if (!met) failures += "tolmira-cli: check failed for " + QuantityText(baud) + " bit/s: " +
                            closest.value_or("no setting") + "\n";
    }
    if (!failures.empty()) return {kCheckFailed, {}, failures};
  }
  return {kDone, FormatTable(report, args.format), {}};
}

// Plans from the parsed rates and range without going through the calculator's boxes, so
// CheckPlanRequest takes over the vetting and must pass before PlanCrystals runs. A bound that was
// not given keeps the default in PlanRequest.
Outcome RunCrystals(const Arguments& args) {
  PlanRequest request;
  request.bauds = args.planBauds;
  request.budget = args.budget;
  if (args.fromHz) request.fromHz = *args.fromHz;
  if (args.toHz) request.toHz = *args.toHz;
  request.minMarginPercent = args.minMarginPercent;
  const PlanCheck check = CheckPlanRequest(request);
  const std::string range = "from 1 to " + QuantityText(kHighestPlannedHz) + " Hz";
  // Only kNone leaves the switch and goes on to planning; each other problem returns its own usage
  // message.
  switch (check.problem) {
    case PlanProblem::kNone: break;
    case PlanProblem::kNoRate: return Refused(kUsageError, "crystals needs a --baud for each rate the board needs");
    case PlanProblem::kTooManyRates:
      return Refused(kUsageError, "crystals takes at most " + std::to_string(kMostPlannedRates) + " rates, not " +
                                      std::to_string(request.bauds.size()));
    case PlanProblem::kNotARate:
      // Cuts the three characters of " Hz" off the range, since the same bounds serve for bit
      // rates: "from 1 to 500 Hz" would become "from 1 to 500". The rejected rate is quoted as
      // typed, so planBaudTexts must keep the same order as planBauds.
      return Refused(kUsageError, "--baud takes a whole bit rate " + range.substr(0, range.size() - 3) + ", not " +
                                      Quoted(args.planBaudTexts[check.rate]));
    case PlanProblem::kRangeOutside:
      return Refused(kUsageError, "--from and --to take a frequency " + range);
    case PlanProblem::kRangeEmpty:
      return Refused(kUsageError, "--from " + QuantityText(request.fromHz) + " Hz lies above --to " +
                                      QuantityText(request.toHz) + " Hz");
  }
  const CrystalPlan plan = PlanCrystals(request);
  // Looks at the first crystal alone, which relies on the plan ranking those that serve every rate
  // ahead of the rest. Without --min-margin this is skipped, and even an empty plan is formatted
  // and returned as done.
  if (request.minMarginPercent && (plan.crystals.empty() || !plan.crystals.front().allWork)) {
    std::string closest;
    if (!plan.crystals.empty()) {
      // Here worst is an index into the request's rates, naming the rate that leaves this crystal
      // its smallest margin.
      const PlannedCrystal& best = plan.crystals.front();
      closest = "; the closest, " + QuantityText(best.hz) + " Hz, leaves " +
                FormatFixed(best.worstMarginPercent(), 2) + " % for " +
                QuantityText(request.bauds[best.worst]) + " bit/s";
    }
    return {kCheckFailed, {},
            "tolmira-cli: check failed: no standard crystal from " + QuantityText(request.fromHz) + " to " +
                QuantityText(request.toHz) + " Hz gives every rate a margin of " +
                QuantityText(*request.minMarginPercent) + " % (" + BudgetText(request.budget) + ")" + closest + "\n"};
  }
  return {kDone, FormatCrystalPlan(request, plan, args.format), {}};
}

// The setting the record stands for, as frame and timing take it: the count --baud solves as
// the U0BRG button does, or --brg's; without --baud, the rate the count gives, from nothing else.
// A refusal where it gives no bit rate to work from.
std::optional<Outcome> RecordSetting(const Arguments& args, BaudQuality& quality, const char* what) {
  const auto boxes = ReadBoxes(args);
  if (boxes->refused) return *boxes->refused;
  UartSettings settings = boxes->calculator.settings();
  if (args.baudGiven) SolveBrgCount(settings);
  quality = RecordQuality(settings);
  // Without --baud there is no rate to compare with, so the rate the count really gives becomes
  // the wanted one and the error is zero by definition.
  if (!args.baudGiven) {
    quality.wantedBaud = quality.actualBaud;
    quality.errorPercent = 0;
  }
  // Names the setting by what the user chose, the rate with --baud and otherwise the count. Both
  // refusals below put it after what, which must therefore end in a space.
  const std::string setting = QuantityText(quality.crystalHz) + " Hz, divider " + std::to_string(quality.clockDivider) +
                              (args.baudGiven ? ", " + QuantityText(quality.wantedBaud) + " bit/s" : ", count " +
                                                    std::to_string(quality.count));
  if (auto why = WhyUnreached(quality)) return Refused(kUsageError, std::string(what) + setting + ": " + *why);
  // The rate is crystal / (16 x divider x count), so it lies below 1 when the product exceeds the
  // crystal. With 1000 Hz, divider 32 and count 2, 1024 is more than 1000 and the setting is
  // refused. Starting from 16.0 keeps the product in floating point, clear of integer overflow.
  if (quality.crystalHz < 16.0 * quality.clockDivider * quality.count) {
    // Below 1 bit/s, compared in whole numbers: no line runs that slow, and no figure would show it.
    return Refused(kUsageError, std::string(what) + setting + ": its bit rate lies below 1 bit/s");
  }
  return std::nullopt;
}

Outcome RunFrame(const Arguments& args) {
  BaudQuality quality;
  if (auto refused = RecordSetting(args, quality, "no frame to draw at ")) return *refused;
  const std::optional<FrameTiming> timing = TimeFrame(quality, args.budget);
  // An empty timing with a reachable setting can only be blamed on the far end, so it is a failed
  // check; the line below takes what is left as a usage error and keeps the later dereference from
  // meeting an empty value.
  if (!timing && quality.reach == Reach::kReachable) {
    // The far end's bridge makes no rate for it: nothing to draw, and no link.
    return Refused(kCheckFailed, "check failed: " + FarEndRateWords(std::nullopt, args.budget, quality.wantedBaud));
  }
  if (!timing) return Refused(kUsageError, "no frame to draw at " + QuantityText(quality.crystalHz) + " Hz");
  // A failed check is only one asked for.
  if (auto failure = CheckFailure(args, quality)) return Refused(kCheckFailed, "check failed: " + *failure);
  return {kDone, FormatFrame(*timing, args.format), {}};
}

Outcome RunTiming(const Arguments& args) {
  TimingReport report;
  // Fills report.setting in place, and the times and the break are worked out from it, so it has
  // to come first.
  if (auto refused = RecordSetting(args, report.setting, "no timing at ")) return *refused;
  report.frame = args.budget.frame;
  const std::optional<ProtocolTimes> times = TimesOf(report.setting, report.frame);
  if (!times) return Refused(kUsageError, "no timing at " + QuantityText(report.setting.crystalHz) + " Hz");
  report.times = *times;
  if (args.breakLength) {
    // Sought from the crystal alone and not from the record's divider and count, so the break gets
    // a setting of its own. If none fits, the whole command is refused, even though the times are
    // known.
    report.breakSetting = BreakFor(report.setting.crystalHz, report.frame, *args.breakLength);
    if (!report.breakSetting) {
      return Refused(kCheckFailed, "check failed: no divider and count at " + QuantityText(report.setting.crystalHz) +
                                       " Hz hold the line low " + QuantityText(args.breakLength->value()) +
                                       " µs with a mark of " + std::to_string(kLeastMarkMicroseconds) + " µs after it");
    }
  }
  return {kDone, FormatTiming(report, args.format), {}};
}

Outcome RunPeer(const Arguments& args) {
  // Both values are optional in the arguments, and this test is what allows the dereferences
  // below.
  if (!args.chip || !args.peerBaud) return Refused(kUsageError, "peer needs --chip and --baud");
  const std::optional<ChipRate> made = ChipRateFor(*args.chip, *args.peerBaud);
  // A chip that cannot make the rate is a failed check, since both options were valid in
  // themselves.
  if (!made) {
    return Refused(kCheckFailed, "check failed: " + std::string(InfoOf(*args.chip).name) + " makes no rate for " +
                                     std::to_string(*args.peerBaud) + " bit/s");
  }
  return {kDone, FormatPeer({*args.chip, *args.peerBaud, *made}, args.format), {}};
}

}  // namespace tolmira::cli
