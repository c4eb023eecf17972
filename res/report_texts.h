// The words of tolmira-cli's reports (ASCII English, for scripts and terminals of any code
// page): what a setting's cells say where the windows say it in Chinese.
#pragma once

namespace tolmira::res {

inline constexpr char kReportDash[] = "-";  // a figure a setting does not have
inline constexpr char kReportReachable[] = "reachable";
inline constexpr char kReportTooFast[] = "too fast";
inline constexpr char kReportTooSlow[] = "too slow";
inline constexpr char kReportNotABitRate[] = "not a bit rate";
inline constexpr char kReportNotAFrequency[] = "not a frequency";
inline constexpr char kReportNoSuchDivider[] = "no such divider";
inline constexpr char kReportGood[] = "good";
inline constexpr char kReportMarginal[] = "marginal";
inline constexpr char kReportBad[] = "bad";
inline constexpr char kReportWorks[] = "works";
inline constexpr char kReportFails[] = "fails";
inline constexpr char kReportYes[] = "yes";
inline constexpr char kReportNo[] = "no";
inline constexpr char kReportListComma[] = ", ";
inline constexpr char kReportFailsBefore[] = "fails: ";  // before the rates a crystal fails

}  // namespace tolmira::res
