#include "ui/baud_table_cells.h"

#include "core/number_writing.h"
#include "res/table_texts.h"

namespace tolmira::ui {
namespace {

QString QStringOf(const std::string& text) { return QString::fromStdString(text); }
QString QStringOfUtf8(const char* utf8) { return QString::fromUtf8(utf8); }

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
  if (row.best) return QStringOfUtf8(res::kTableBestSign);
  switch (RateError(row.quality)) {
    case Rating::kGood: return QStringOfUtf8(res::kTableGoodSign);
    case Rating::kMarginal: return QStringOfUtf8(res::kTableMarginalSign);
    case Rating::kBad: return QStringOfUtf8(res::kTableBadSign);
  }
  return {};
}

QString RatingName(const BaudQuality& q) {
  switch (RateError(q)) {
    case Rating::kGood: return QStringOfUtf8(res::kTableGood);
    case Rating::kMarginal: return QStringOfUtf8(res::kTableMarginal);
    case Rating::kBad: return QStringOfUtf8(res::kTableBad);
  }
  return {};
}

QString ReachName(Reach reach) {
  switch (reach) {
    case Reach::kReachable: return {};
    case Reach::kTooFast: return QStringOfUtf8(res::kTableTooFast);
    case Reach::kTooSlow: return QStringOfUtf8(res::kTableTooSlow);
    case Reach::kNotABitRate: return QStringOfUtf8(res::kTableNotABitRate);
    case Reach::kNotAFrequency: return QStringOfUtf8(res::kTableNotAFrequency);
  }
  return {};
}

bool Reached(const BaudTableRow& row) { return row.quality.reach == Reach::kReachable; }

QString Actual(const BaudQuality& q) { return QStringOf(FormatFixed(q.actualBaud, 2)); }

}  // namespace

RatedCell CountCell(const BaudTableRow& row) {
  return {Reached(row) ? QString::number(row.quality.count) : QString(kDash),
          Background(row.quality), {}};
}

RatedCell RegisterCell(const BaudTableRow& row) {
  return {Reached(row) ? QStringOf(FormatHex(row.quality.registerValue)) : QString(kDash),
          Background(row.quality), {}};
}

RatedCell ErrorCell(const BaudTableRow& row) {
  const BaudQuality& q = row.quality;
  if (!Reached(row)) return {ReachName(q.reach) + u' ' + Sign(row), Background(q), {}};
  return {QStringOf(FormatSignedPercent(q.errorPercent)) + QStringLiteral(" % ") + Sign(row), Background(q),
          QStringOfUtf8(res::kTableActualTip).arg(Actual(q))};
}

QString BestCell(std::span<const BaudTableRow> rowsOfOneRate) {
  const BaudTableRow* best = BestRow(rowsOfOneRate);
  if (best == nullptr) return QStringOfUtf8(res::kTableNoUsableDivider);
  return QStringOfUtf8(res::kTableBestDivider).arg(best->quality.clockDivider);
}

QString CopyHeader() {
  QStringList header;
  for (const char* text : res::kTableCopyHeaders) header << QStringOfUtf8(text);
  return header.join(u'\t');
}

QString CopyLine(const BaudTableRow& row) {
  const BaudQuality& q = row.quality;
  const bool reached = Reached(row);
  const QStringList cells = {
      QStringOf(FormatFixed(q.wantedBaud, 0)),  // the window lists whole bit rates only
      QString::number(q.clockDivider),
      reached ? QString::number(q.count) : QString(kDash),
      reached ? QString::number(q.registerValue) : QString(kDash),
      reached ? QStringOf(FormatHex(q.registerValue)) : QString(kDash),
      reached ? Actual(q) : ReachName(q.reach),
      reached ? QStringOf(FormatSignedPercent(q.errorPercent)) + QStringLiteral(" %") : QString(kDash),
      RatingName(q),
      QStringOfUtf8(row.best ? res::kTableYes : res::kTableNo),
  };
  return cells.join(u'\t');
}

}  // namespace tolmira::ui
