// tolmira-cli: the calculator's solvers, code generator and bit-rate table for scripts and build
// systems, reading every text exactly as the calculator's boxes do.
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "cli/atomic_write.h"
#include "cli/cli_host.h"
#include "cli/options.h"
#include "cli/table_formats.h"
#include "cli/text_encoding.h"
#include "core/baud_table.h"
#include "core/field_exchange.h"
#include "core/uart_init_code.h"
#include "res/resource.h"
#include "res/version.h"

namespace {

using namespace tolmira;

constexpr int kUsageError = 2;
constexpr int kWriteError = 1;

const char* OptionOfBox(int box) {
  switch (box) {
    case res::IDC_CRYSTAL: return "--crystal";
    case res::IDC_CLKDIV: return "--divider";
    case res::IDC_BRG: return "--brg";
    case res::IDC_BAUD: return "--baud";
    default: return "";
  }
}

std::string ToUtf8(std::string_view gbk) { return cli::Gb18030ToUtf8(gbk).value_or(std::string(gbk)); }

int Reject(const std::string& message, const char* option) {
  std::cerr << "tolmira-cli: " << option << ": " << ToUtf8(message) << "\n";
  return kUsageError;
}

// Fills the host's boxes from the texts; false (with a message) for a text that is not UTF-8.
bool FillBoxes(cli::CliHost& host, const cli::Arguments& args) {
  const std::pair<int, const std::string*> texts[] = {{res::IDC_CRYSTAL, &args.crystal},
                                                     {res::IDC_CLKDIV, &args.divider},
                                                     {res::IDC_BRG, &args.brg},
                                                     {res::IDC_BAUD, &args.baud}};
  for (const auto& [box, text] : texts) {
    const auto converted = cli::Utf8ToGb18030(*text);
    if (!converted) {
      std::cerr << "tolmira-cli: " << OptionOfBox(box) << ": not valid UTF-8\n";
      return false;
    }
    host.boxes[box] = *converted;
  }
  host.boxes[res::IDC_CODE] = "";
  return true;
}

// Puts the texts into the boxes and reads them as the calculator does; 0, or the exit status of
// a rejected text.
int ReadTexts(const cli::Arguments& args, cli::CliHost& host, UartSettings& settings,
              std::string& codeText) {
  if (!FillBoxes(host, args)) return kUsageError;
  if (FieldExchange::ReadFields(host, settings, codeText)) return 0;
  return Reject(host.message, OptionOfBox(host.rejectedBox));
}

int Solve(const cli::Arguments& args) {
  cli::CliHost host;
  UartSettings settings;
  std::string codeText;
  if (const int status = ReadTexts(args, host, settings, codeText)) return status;
  switch (args.target) {
    case cli::SolveTarget::kCrystal: SolveCrystalHz(settings); break;
    case cli::SolveTarget::kBaud: SolveBaudRate(settings); break;
    case cli::SolveTarget::kBrg: SolveBrgCount(settings); break;
  }
  FieldExchange::WriteFields(host, settings, codeText);
  std::cout << "crystal=" << ToUtf8(host.boxes[res::IDC_CRYSTAL]) << "\n"
            << "divider=" << ToUtf8(host.boxes[res::IDC_CLKDIV]) << "\n"
            << "brg=" << ToUtf8(host.boxes[res::IDC_BRG]) << "\n"
            << "baud=" << ToUtf8(host.boxes[res::IDC_BAUD]) << "\n"
            << "code=" << ToUtf8(host.boxes[res::IDC_CODE]) << "\n";
  return 0;
}

int Code(const cli::Arguments& args) {
  cli::CliHost host;
  UartSettings settings;
  std::string codeText;
  if (const int status = ReadTexts(args, host, settings, codeText)) return status;
  const std::string gbk = GenerateUartInitCode(settings);
  const std::string text = args.gbk ? gbk : ToUtf8(gbk);
  if (args.outputFile) {
    const std::string error = cli::WriteFileAtomically(*args.outputFile, text);
    if (!error.empty()) {
      std::cerr << "tolmira-cli: " << error << "\n";
      return kWriteError;
    }
    return 0;
  }
  std::fwrite(text.data(), 1, text.size(), stdout);
  return std::fflush(stdout) == 0 ? 0 : kWriteError;
}

// Every text goes through the calculator's own reading: the crystal box once, then the bit-rate
// box once for each rate asked for.
int Table(const cli::Arguments& args) {
  cli::Arguments texts = args;
  std::vector<double> bauds;
  std::vector<std::string> baudTexts = args.tableBauds;
  if (baudTexts.empty()) baudTexts.push_back(texts.baud);
  UartSettings settings;
  std::string codeText;
  for (const std::string& baud : baudTexts) {
    texts.baud = baud;
    cli::CliHost host;
    if (const int status = ReadTexts(texts, host, settings, codeText)) return status;
    bauds.push_back(static_cast<double>(settings.baudRate));
  }
  if (args.tableBauds.empty()) bauds.assign(std::begin(kCommonBaudRates), std::end(kCommonBaudRates));
  std::cout << cli::FormatTable(settings.crystalHz, BaudTable(settings.crystalHz, bauds), args.format);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
  const cli::ParseOutcome outcome = cli::ParseArguments(args);
  if (!outcome.arguments) {
    std::cerr << "tolmira-cli: " << outcome.error << "\n" << cli::UsageText("");
    return kUsageError;
  }
  const cli::Arguments& parsed = *outcome.arguments;
  switch (parsed.command) {
    case cli::Command::kHelp: std::cout << cli::UsageText(parsed.helpTopic); return 0;
    case cli::Command::kVersion: std::cout << "tolmira-cli " << res::kVersion << "\n"; return 0;
    case cli::Command::kSolve: return Solve(parsed);
    case cli::Command::kCode: return Code(parsed);
    case cli::Command::kTable: return Table(parsed);
  }
  return kUsageError;
}
