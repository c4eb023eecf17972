// One run of tolmira-cli as a row of a table: its command line, and the standard output,
// standard error and exit status it must give.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/support/process.h"

namespace tolmira::support {

enum Match { kExact, kContains, kEmpty };

struct RunCase {
  std::string name;
  std::vector<std::string> args;
  int status;
  Match match;      // how `out` meets standard output
  std::string out;
  std::string err;  // a part of standard error; empty: none at all
};

inline void PrintTo(const RunCase& c, std::ostream* os) { *os << c.name; }

inline void ExpectRun(const RunCase& c) {
  const ProcessRun run = RunCli(c.args);
  EXPECT_EQ(run.status, c.status);
  switch (c.match) {
    case kExact: EXPECT_EQ(run.out, c.out); break;
    case kContains: EXPECT_NE(run.out.find(c.out), std::string::npos) << run.out; break;
    case kEmpty: EXPECT_EQ(run.out, ""); break;
  }
  if (c.err.empty()) {
    EXPECT_EQ(run.err, "");
  } else {
    EXPECT_NE(run.err.find(c.err), std::string::npos) << run.err;
  }
}

// A test's name from its row's: letters and digits, the rest as underscores, numbered so that
// two rows never share one.
inline std::string NameOf(const ::testing::TestParamInfo<RunCase>& row) {
  std::string name;
  for (const char c : row.param.name) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    name += plain ? c : '_';
  }
  return std::to_string(row.index) + "_" + name;
}

}  // namespace tolmira::support
