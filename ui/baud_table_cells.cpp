#include "ui/baud_table_cells.h"

#include "core/number_writing.h"
#include "res/table_texts.h"

namespace tolmira::ui {
namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }
QString U(const char* utf8) { return QString::fromUtf8(utf8); }

constexpr QChar kDash = u'—';

QColor Background(const BaudQuality& q) {
  switch (RateError(q)) {
    case Rating::kGood: return {0xD7, 0xF0, 0xD2};
    case Rating::kMarginal: return {0xFF, 0xE4, 0x9C};
    case Rating::kBad: return {0xF6, 0xB0, 0xB0};
  }
  return {};
}

QString Sign(const BaudTableRow& row) {
  if (row.best) return U(res::kTableBestSign);
  switch (RateError(row.quality)) {
    case Rating::kGood: return U(res::kTableGoodSign);
    case Rating::kMarginal: return U(res::kTableMarginalSign);
    case Rating::kBad: return U(res::kTableBadSign);
  }
  return {};
}

QString RatingName(const BaudQuality& q) {
  switch (RateError(q)) {
    case Rating::kGood: return U(res::kTableGood);
    case Rating::kMarginal: return U(res::kTableMarginal);
    case Rating::kBad: return U(res::kTableBad);
  }
  return {};
}

QString ReachName(Reach reach) {
  switch (reach) {
    case Reach::kReachable: return {};
    case Reach::kTooFast: return U(res::kTableTooFast);
    case Reach::kTooSlow: return U(res::kTableTooSlow);
    case Reach::kNotABitRate: return U(res::kTableNotABitRate);
    case Reach::kNotAFrequency: return U(res::kTableNotAFrequency);
  }
  return {};
}

bool Reached(const BaudTableRow& row) { return row.quality.reach == Reach::kReachable; }

QString Actual(const BaudQuality& q) { return Q(FormatFixed(q.actualBaud, 2)); }

}  // namespace

RatedCell CountCell(const BaudTableRow& row) {
  return {Reached(row) ? QString::number(row.quality.count) : QString(kDash),
          Background(row.quality), {}};
}

RatedCell RegisterCell(const BaudTableRow& row) {
  return {Reached(row) ? Q(FormatHex(row.quality.registerValue)) : QString(kDash),
          Background(row.quality), {}};
}

RatedCell ErrorCell(const BaudTableRow& row) {
  const BaudQuality& q = row.quality;
  if (!Reached(row)) return {ReachName(q.reach) + u' ' + Sign(row), Background(q), {}};
  return {Q(FormatSignedPercent(q.errorPercent)) + QStringLiteral(" % ") + Sign(row), Background(q),
          U(res::kTableActualTip).arg(Actual(q))};
}

QString BestCell(std::span<const BaudTableRow> rowsOfOneRate) {
  const BaudTableRow* best = BestRow(rowsOfOneRate);
  if (best == nullptr) return U(res::kTableNoUsableDivider);
  return U(res::kTableBestDivider).arg(best->quality.clockDivider);
}

QString CopyHeader() {
  QStringList header;
  for (const char* text : res::kTableCopyHeaders) header << U(text);
  return header.join(u'\t');
}

QString CopyLine(const BaudTableRow& row) {
  const BaudQuality& q = row.quality;
  const bool reached = Reached(row);
  const QStringList cells = {
      Q(FormatFixed(q.wantedBaud, 0)),  // the window lists whole bit rates only
      QString::number(q.clockDivider),
      reached ? QString::number(q.count) : QString(kDash),
      reached ? QString::number(q.registerValue) : QString(kDash),
      reached ? Q(FormatHex(q.registerValue)) : QString(kDash),
      reached ? Actual(q) : ReachName(q.reach),
      reached ? Q(FormatSignedPercent(q.errorPercent)) + QStringLiteral(" %") : QString(kDash),
      RatingName(q),
      U(row.best ? res::kTableYes : res::kTableNo),
  };
  return cells.join(u'\t');
}

}  // namespace tolmira::ui
