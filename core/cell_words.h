// The words a setting's cells are written in: the windows' Chinese or tolmira-cli's English.
// The figures beside them are the same in both, so a view writes its cells once for both.
#pragma once

#include <string_view>

#include "core/baud_table.h"
#include "res/report_texts.h"
#include "res/table_texts.h"

namespace tolmira {

struct CellWords {
  std::string_view dash;  // for a figure the setting does not have
  std::string_view reachable, tooFast, tooSlow, notABitRate, notAFrequency, noSuchDivider;
  std::string_view good, marginal, bad;
  std::string_view works, fails;  // the link's verdict
  std::string_view yes, no;
  std::string_view listComma;    // between the rates a crystal fails
  std::string_view failsBefore;  // before them

  constexpr std::string_view ReachWord(Reach reach) const {
    switch (reach) {
      case Reach::kReachable: return reachable;
      case Reach::kTooFast: return tooFast;
      case Reach::kTooSlow: return tooSlow;
      case Reach::kNotABitRate: return notABitRate;
      case Reach::kNotAFrequency: return notAFrequency;
      case Reach::kNoSuchDivider: return noSuchDivider;
    }
    return {};
  }
  constexpr std::string_view RatingWord(Rating rating) const {
    switch (rating) {
      case Rating::kGood: return good;
      case Rating::kMarginal: return marginal;
      case Rating::kBad: return bad;
    }
    return bad;
  }
};

inline constexpr CellWords kWindowWords = {
    res::kTableDash, "", res::kTableTooFast, res::kTableTooSlow, res::kTableNotABitRate, res::kTableNotAFrequency,
    res::kTableNoSuchDivider,
    res::kTableGood, res::kTableMarginal, res::kTableBad, res::kTableLinkFeasible, res::kTableLinkInfeasible,
    res::kTableYes, res::kTableNo, res::kTableListComma, "",
};

inline constexpr CellWords kReportWords = {
    res::kReportDash, res::kReportReachable, res::kReportTooFast, res::kReportTooSlow, res::kReportNotABitRate,
    res::kReportNotAFrequency, res::kReportNoSuchDivider, res::kReportGood, res::kReportMarginal, res::kReportBad, res::kReportWorks,
    res::kReportFails, res::kReportYes, res::kReportNo, res::kReportListComma, res::kReportFailsBefore,
};

}  // namespace tolmira
