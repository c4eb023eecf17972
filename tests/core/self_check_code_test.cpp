// The self-checking code's block read as a preprocessor of 32-bit unsigned long reads it: each
// #if of the block, its macros expanded, evaluated here twice at once, in 64 bits and in 32-bit
// wrap-around, over a grid of settings; up to the first that stops the build, every operation the
// evaluation reaches must stay below 2^32, so that the two agree. And the code after the block:
// the window's own lines, but for the count source and u0brg, which come from the macros.
#include "core/self_check_code.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/link_budget_input.h"
#include "core/uart_init_code.h"
#include "core/uart_settings.h"

namespace tolmira {
namespace {

// The block's logical lines: a line ending in a backslash goes on with the next.
std::vector<std::string> LogicalLines(const std::string& text) {
  std::vector<std::string> lines;
  std::string line;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t end = text.find("\r\n", at);
    std::string piece = text.substr(at, end - at);
    at = end + 2;
    if (!piece.empty() && piece.back() == '\\') {
      line += piece.substr(0, piece.size() - 1);
      continue;
    }
    lines.push_back(line + piece);
    line.clear();
  }
  return lines;
}

// A value as both a 64-bit and a 32-bit preprocessor would hold it, and whether an operation on
// the way went beyond 32 bits.
struct Both {
  std::uint64_t wide = 0;
  std::uint32_t narrow = 0;
  bool beyond = false;
};

class Evaluator {
 public:
  explicit Evaluator(std::vector<std::string> tokens) : tokens_(std::move(tokens)) {}
  Both Run() {
    const Both value = Conditional(true);
    EXPECT_EQ(at_, tokens_.size()) << "tokens left";
    return value;
  }

 private:
  const std::string& Peek() const {
    static const std::string kEnd;
    return at_ < tokens_.size() ? tokens_[at_] : kEnd;
  }
  bool Take(const std::string& token) {
    if (Peek() != token) return false;
    ++at_;
    return true;
  }
  // Each level gets whether its value is evaluated (short-circuiting) or only parsed.
  Both Conditional(bool live) {
    Both condition = Or(live);
    if (!Take("?")) return condition;
    const bool yes = condition.wide != 0;
    Both a = Conditional(live && yes);
    EXPECT_TRUE(Take(":"));
    Both b = Conditional(live && !yes);
    return yes ? a : b;
  }
  Both Or(bool live) {
    Both left = And(live);
    while (Take("||")) {
      const bool done = left.wide != 0;
      const Both right = And(live && !done);
      left = Flag(done || right.wide != 0, left.beyond || (!done && right.beyond));
    }
    return left;
  }
  Both And(bool live) {
    Both left = Compare(live);
    while (Take("&&")) {
      const bool done = left.wide == 0;
      const Both right = Compare(live && !done);
      left = Flag(!done && right.wide != 0, left.beyond || (!done && right.beyond));
    }
    return left;
  }
  static Both Flag(bool value, bool beyond) { return {value ? 1U : 0U, value ? 1U : 0U, beyond}; }
  Both Compare(bool live) {
    Both left = Sum(live);
    for (;;) {
      const std::string op = Peek();
      if (op != "==" && op != "!=" && op != "<" && op != ">" && op != "<=" && op != ">=") return left;
      ++at_;
      const Both right = Sum(live);
      const auto test = [&](auto a, auto b) {
        return op == "==" ? a == b : op == "!=" ? a != b : op == "<" ? a < b : op == ">" ? a > b : op == "<=" ? a <= b : a >= b;
      };
      Both result = Flag(test(left.wide, right.wide), left.beyond || right.beyond);
      if (live) {
        EXPECT_EQ(test(left.narrow, right.narrow), result.wide != 0) << "a comparison 32 bits decide otherwise";
      }
      left = result;
    }
  }
  Both Sum(bool live) {
    Both left = Product(live);
    for (;;) {
      if (Take("+")) {
        left = Apply(left, Product(live), live, '+');
      } else if (Take("-")) {
        left = Apply(left, Product(live), live, '-');
      } else {
        return left;
      }
    }
  }
  Both Product(bool live) {
    Both left = Primary(live);
    for (;;) {
      const std::string op = Peek();
      if (op != "*" && op != "/" && op != "%") return left;
      ++at_;
      left = Apply(left, Primary(live), live, op[0]);
    }
  }
  Both Apply(const Both& a, const Both& b, bool live, char op) {
    Both r;
    r.beyond = a.beyond || b.beyond;
    if (!live) return r;
    switch (op) {
      case '+': r.wide = a.wide + b.wide; r.narrow = a.narrow + b.narrow; break;
      case '-':
        r.beyond = r.beyond || b.wide > a.wide;  // below zero wraps
        r.wide = a.wide - b.wide;
        r.narrow = a.narrow - b.narrow;
        break;
      case '*': r.wide = a.wide * b.wide; r.narrow = a.narrow * b.narrow; break;
      default:
        if (b.wide == 0) {
          ADD_FAILURE() << "a division by zero";
          return r;
        }
        r.wide = op == '/' ? a.wide / b.wide : a.wide % b.wide;
        r.narrow = op == '/' ? a.narrow / b.narrow : a.narrow % b.narrow;
        break;
    }
    r.beyond = r.beyond || r.wide > 0xFFFFFFFFU;
    return r;
  }
  Both Primary(bool live) {
    if (Take("(")) {
      const Both value = Conditional(live);
      EXPECT_TRUE(Take(")"));
      return value;
    }
    const std::string token = tokens_[at_++];
    EXPECT_TRUE(token.ends_with("UL")) << "a constant without its suffix: " << token;
    const std::uint64_t value = std::stoull(token.substr(0, token.size() - 2), nullptr, 0);
    EXPECT_LE(value, 0xFFFFFFFFU);
    return {value, static_cast<std::uint32_t>(value), false};
  }

  std::vector<std::string> tokens_;
  std::size_t at_ = 0;
};

// The tokens of an expression, each macro replaced by its definition until none is left.
std::vector<std::string> Expanded(const std::string& text, const std::map<std::string, std::string>& macros, int depth = 0) {
  std::vector<std::string> tokens;
  for (std::size_t i = 0; i < text.size();) {
    const char c = text[i];
    if (std::isspace(static_cast<unsigned char>(c))) {
      ++i;
    } else if (std::isalnum(static_cast<unsigned char>(c)) || c == '_') {
      std::size_t end = i;
      while (end < text.size() && (std::isalnum(static_cast<unsigned char>(text[end])) || text[end] == '_')) ++end;
      const std::string word = text.substr(i, end - i);
      i = end;
      const auto macro = macros.find(word);
      if (macro == macros.end()) {
        tokens.push_back(word);
      } else {
        EXPECT_LT(depth, 10);
        tokens.push_back("(");
        for (const std::string& token : Expanded(macro->second, macros, depth + 1)) tokens.push_back(token);
        tokens.push_back(")");
      }
    } else {
      const std::string two = text.substr(i, 2);
      if (two == "||" || two == "&&" || two == "==" || two == "!=" || two == "<=" || two == ">=") {
        tokens.push_back(two);
        i += 2;
      } else {
        tokens.push_back(std::string(1, c));
        ++i;
      }
    }
  }
  return tokens;
}

// Each #if of a block, up to the first that stops the build, in 64 and in 32 bits alike.
void ExpectEveryIfIn32Bits(const std::string& block, const std::string& name) {
  std::map<std::string, std::string> macros;
  for (const std::string& line : LogicalLines(block)) {
    if (line.starts_with("#define ")) {
      const std::size_t at = line.find(' ', 8);
      std::string body = line.substr(at + 1);
      body = body.substr(0, body.find("/*"));
      macros[line.substr(8, at - 8)] = body;
    } else if (line.starts_with("#if ")) {
      SCOPED_TRACE(name + ": " + line);
      const Both result = Evaluator(Expanded(line.substr(4), macros)).Run();
      EXPECT_FALSE(result.beyond) << "beyond 32 bits on the way";
      if (result.wide != 0) return;  // the build stops here
    }
  }
}

TEST(SelfCheckCode, EveryIfOfTheBlockHoldsIn32Bits) {
  int cases = 0;
  for (const std::uint32_t crystal : {32768U, 1843200U, 11059200U, 20000000U, 50000000U, 2147483648U, 1U}) {
    for (const std::uint32_t baud : {300U, 9600U, 115200U, 1000000U, 2147483648U, 1U}) {
      for (const std::int32_t divider : {1, 8, 32}) {
        for (const std::uint32_t bp : {0U, 200U, 5000U}) {
          ExpectEveryIfIn32Bits(SelfCheckBlock({crystal, baud, divider, bp}),
                                std::to_string(crystal) + " Hz, " + std::to_string(baud) + " bit/s, divider " +
                                    std::to_string(divider) + ", " + std::to_string(bp) + " bp");
          ++cases;
        }
      }
    }
  }
  EXPECT_EQ(cases, 7 * 6 * 3 * 3);
}

// The block that checks the link, over the same crystals and rates, a device's error and a
// bridge's rate, with and without a margin.
TEST(SelfCheckCode, EveryIfOfTheLinkBlockHoldsIn32Bits) {
  const SelfCheckLink links[] = {
      {*ReadBudget("8N1", "100", "1.5").budget, 0},
      {*ReadBudget("9E2", "0", "0", "ch340", "8x1").budget, 0.75},
  };
  for (const SelfCheckLink& link : links) {
    for (const std::uint32_t crystal : {32768U, 1843200U, 11059200U, 20000000U, 50000000U, 2147483648U, 1U}) {
      for (const std::uint32_t baud : {300U, 9600U, 115200U, 1000000U, 2147483648U, 1U}) {
        for (const std::int32_t divider : {1, 8, 32}) {
          ExpectEveryIfIn32Bits(SelfCheckBlock({crystal, baud, divider, 0}, link),
                                FrameName(link.budget.frame) + " " + std::to_string(crystal) + " Hz, " +
                                    std::to_string(baud) + " bit/s, divider " + std::to_string(divider));
        }
      }
    }
  }
}

// Without a check, the code is the window's; with one, every line but the count source's and
// u0brg's stays the window's, the block before them.
TEST(SelfCheckCode, TheWindowsCodeAfterTheBlock) {
  const SelfCheckSetting setting{18432000, 115200, 8, 200};
  UartSettings settings{18432000, 8, 0.0F, 115200.0F};
  SolveBrgCount(settings);
  const std::string window = GenerateUartInitCode(settings);
  const std::string checked = SelfCheckingCode(setting);
  const std::string block = SelfCheckBlock(setting);
  ASSERT_TRUE(checked.starts_with(block));
  std::vector<std::string> expected = LogicalLines(window);
  std::vector<std::string> got = LogicalLines(checked.substr(block.size()));
  ASSERT_EQ(got.size(), expected.size() + 6);  // line 6 as seven lines of #if
  EXPECT_EQ(std::vector(got.begin(), got.begin() + 5), std::vector(expected.begin(), expected.begin() + 5));
  EXPECT_EQ(got[5], "#if UART0_CLOCK_DIVIDER == 1UL");
  EXPECT_EQ(got[16], "   u0brg = (unsigned char)(UART0_COUNT - 1UL); //分频器");
  EXPECT_EQ(std::vector(got.begin() + 17, got.end()), std::vector(expected.begin() + 11, expected.end()));
  // The tolerance's hundredths from a percentage of at most two decimals.
  EXPECT_EQ(ToleranceBp(2), std::optional<std::uint32_t>(200));
  EXPECT_EQ(ToleranceBp(1.25), std::optional<std::uint32_t>(125));
  EXPECT_EQ(ToleranceBp(0.07), std::optional<std::uint32_t>(7));
  EXPECT_EQ(ToleranceBp(1.255), std::nullopt);
  EXPECT_EQ(ToleranceBp(50.01), std::nullopt);
  EXPECT_EQ(ToleranceBp(-1), std::nullopt);
  EXPECT_EQ(SelfCheckFor(20000000.5, 9600, 1, 200), std::nullopt);
  EXPECT_EQ(SelfCheckFor(20000000, 9600.5, 1, 200), std::nullopt);
  EXPECT_EQ(SelfCheckFor(20000000, 9600, 16, 200), std::nullopt);
  EXPECT_EQ(SelfCheckFor(4294967296.0, 9600, 1, 200), std::nullopt);
  EXPECT_TRUE(SelfCheckFor(2147483648.0, 9600, 32, 5000).has_value());
}

}  // namespace
}  // namespace tolmira
