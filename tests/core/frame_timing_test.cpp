// The frame's bands and samples, worked by hand from the receiver of core/link_budget.h: sample j
// of bit k taken at tick 16 k + j - 1 + d of the receiver's own bits, d = 0 where the incoming
// rate is the slower and 1 where it is the faster.
#include "core/frame_timing.h"
#include "core/list_layout.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/frame_timing_view.h"
#include "core/number_writing.h"
#include "core/uart_settings.h"
#include "tests/support/frame_view_cases.h"

namespace tolmira {
namespace {

// Count 11 for 115200 on a crystal set to give our rate `errorPercent` off it.
BaudQuality Reached(double errorPercent) {
  BaudQuality q;
  q.crystalHz = 16.0 * 11 * 115200 * (1 + errorPercent / 100);
  q.clockDivider = 1;
  q.wantedBaud = 115200;
  q.count = 11;
  q.actualBaud = 115200 * (1 + errorPercent / 100);
  q.errorPercent = errorPercent;
  return q;
}

// At 0 % against an exact other end every band is at a ratio of 1, and every sample at its
// nominal place: sample j of every bit at (j - 1) / 16, or a sixteenth later where found late.
TEST(FrameTiming, ExactRatesPutTheSamplesAtTheirNominalPlaces) {
  const std::optional<FrameTiming> timing = TimeFrame(Reached(0), LinkBudget{});
  ASSERT_TRUE(timing.has_value());
  ASSERT_EQ(timing->bands.size(), 4U);
  EXPECT_EQ(timing->bitNames, (std::vector<std::string>{"起始位", "D0", "D1", "D2", "D3", "D4", "D5", "D6", "D7", "停止位"}));
  for (const FrameBand& band : timing->bands) {
    EXPECT_EQ(band.ratio, 1.0);
    ASSERT_EQ(band.samples.size(), 10U * 3U);  // the start bit to the stop bit, three each
    for (const FrameSample& s : band.samples) {
      EXPECT_DOUBLE_EQ(s.at, s.bit + (s.index - 1 + (band.late ? 1 : 0)) / 16.0) << s.bit << " " << s.index;
    }
    EXPECT_FALSE(band.firstOutside.has_value());
  }
  // 8N1 at 0 %: Rfast - 1 = 4.58 %, 1 - Rslow = 4.64 %; the link's margin the lesser.
  EXPECT_NEAR(timing->bands[0].marginPercent, 100 * (160.0 / 153.0 - 1), 1e-9);
  EXPECT_NEAR(timing->bands[1].marginPercent, 100 * (1 - 144.0 / 151.0), 1e-9);
  EXPECT_EQ(timing->marginPercent, JudgeLink(Reached(0), LinkBudget{}).marginPercent);
}

// Our rate at exactly Rfast and at exactly Rslow for 8N1: the band's margin 0, its deciding
// sample of the stop bit on the stop bit's edge.
TEST(FrameTiming, AtTheLimitsTheLastSampleSitsOnTheEdge) {
  const double fast = FastestRatio(8);  // 160 / 153
  const std::optional<FrameTiming> atFast = TimeFrame(Reached((fast - 1) * 100), LinkBudget{});
  const FrameBand& weFast = atFast->bands[0];
  EXPECT_NEAR(weFast.ratio, 160.0 / 153.0, 1e-12);
  EXPECT_NEAR(weFast.marginPercent, 0, 1e-9);
  const FrameSample& lastFast = weFast.samples[9 * 3 + 1];  // the stop bit's sample 9
  EXPECT_EQ(lastFast.bit, 9);
  EXPECT_TRUE(lastFast.deciding);
  EXPECT_NEAR(lastFast.at, 10.0, 1e-9);  // the end of the stop bit
  const double slow = SlowestRatio(8);  // 144 / 151
  const std::optional<FrameTiming> atSlow = TimeFrame(Reached((slow - 1) * 100), LinkBudget{});
  const FrameBand& weSlow = atSlow->bands[1];
  EXPECT_NEAR(weSlow.marginPercent, 0, 1e-9);
  const FrameSample& lastSlow = weSlow.samples[9 * 3];  // the stop bit's sample 8
  EXPECT_TRUE(lastSlow.deciding);
  EXPECT_NEAR(lastSlow.at, 9.0, 1e-9);  // the start of the stop bit
}

// 9E1 has two bits more before its stop bit (D = 10): 12 bits sampled.
TEST(FrameTiming, NineDataBitsAndParityComeBeforeTheStopBit) {
  const std::optional<FrameTiming> timing = TimeFrame(Reached(0), LinkBudget{*ParseFrame("9E1"), 0, 0});
  EXPECT_EQ(timing->bitNames.size(), 12U);
  EXPECT_EQ(timing->bitNames[10], "校验位");
  EXPECT_EQ(timing->bands[0].samples.size(), 12U * 3U);
  EXPECT_EQ(timing->bands[0].samples.back().bit, 11);
  const std::optional<FrameTiming> twoStops = TimeFrame(Reached(0), LinkBudget{*ParseFrame("8N2"), 0, 0});
  EXPECT_EQ(twoStops->bitNames.size(), 11U);  // both stop bits drawn, the first sampled
  EXPECT_EQ(twoStops->bands[0].samples.back().bit, 9);
}

// 20 MHz at 115200 (count 11, -1.36 %) as 9E1 against ±3 %: the other end sending fast,
// 1.03 / 0.98643 = 104.42 % against 103.78 %, fails by 0.63 %; its middle samples run late, and
// the first one past its bit is the parity bit's (k = 10: 176 / 169 = 104.14 % < 104.42 %,
// while k = 9: 160 / 153 = 104.58 % holds), 0.28 % late. Our sending slow fails as well, at the
// parity bit's first sample: 0.98643 / 1.03 = 95.77 % against 160 / 167 = 95.81 %.
TEST(FrameTiming, AFailingBandNamesTheFirstSampleOutside) {
  const BaudQuality q = RateQuality(20000000, 1, 115200);
  const LinkBudget budget{*ParseFrame("9E1"), 0, 3};
  const std::optional<FrameTiming> timing = TimeFrame(q, budget);
  ASSERT_TRUE(timing.has_value());
  EXPECT_FALSE(timing->works);
  EXPECT_EQ(timing->marginPercent, JudgeLink(q, budget).marginPercent);
  const FrameBand& theyFast = timing->bands[2];
  EXPECT_FALSE(theyFast.works);
  ASSERT_TRUE(theyFast.firstOutside.has_value());
  EXPECT_EQ(theyFast.samples[*theyFast.firstOutside].bit, 10);
  EXPECT_EQ(theyFast.samples[*theyFast.firstOutside].index, 9);
  EXPECT_EQ(BandText(*timing, theyFast), "对方发送，对方偏快：不可行，超出 0.63 %，校验位的第 9 个采样晚 0.28 %");
  const FrameBand& weSlow = timing->bands[1];
  ASSERT_TRUE(weSlow.firstOutside.has_value());
  EXPECT_EQ(weSlow.samples[*weSlow.firstOutside].bit, 10);
  EXPECT_EQ(weSlow.samples[*weSlow.firstOutside].index, 8);
  EXPECT_TRUE(BandText(*timing, weSlow).starts_with("本方发送，本方偏慢：不可行，超出 0.41 %，校验位的第 8 个采样早 "));
  EXPECT_TRUE(timing->bands[0].works);
  EXPECT_EQ(BandText(*timing, timing->bands[0]), "本方发送，本方偏快：余量 +" +
                                                   FormatSignedPercent(timing->bands[0].marginPercent).substr(1) + " %");
  // Nothing to draw for a setting that does not reach its rate.
  EXPECT_FALSE(TimeFrame(RateQuality(20000000, 32, 115200), budget).has_value());
}

// Off its rate against an exact other end, both of one end's cases are at one ratio, and their
// samples drift the way that ratio makes them, whichever case it is. 20 MHz, count 11 for 115200
// (-1.36 %), 8N1: we send at 113636.36 / 115200 = 98.64 %, early, 98.64 - 144 / 151 = +3.28 %;
// they send at 101.38 %, late, 160 / 153 - 101.38 = +3.20 %, the link's. And count 1 for 9600
// (1250000 bit/s): every band fails, ours late at the start bit, theirs early at D0.
TEST(FrameTiming, EachBandDriftsTheWayItsRatioMakesIt) {
  const BaudQuality q = RateQuality(20000000, 1, 115200);
  const std::optional<FrameTiming> off = TimeFrame(q, LinkBudget{});
  std::vector<std::string> texts;
  for (const FrameBand& band : off->bands) {
    EXPECT_EQ(band.late, band.direction == FrameDirection::kTheySend);
    texts.push_back(BandText(*off, band));
  }
  EXPECT_EQ(texts, (std::vector<std::string>{"本方发送，本方偏快：余量 +3.28 %", "本方发送，本方偏慢：余量 +3.28 %",
                                             "对方发送，对方偏快：余量 +3.20 %", "对方发送，对方偏慢：余量 +3.20 %"}));
  EXPECT_EQ(off->marginPercent, JudgeLink(q, LinkBudget{}).marginPercent);

  BaudQuality far = Reached(0);
  far.crystalHz = 20000000;
  far.wantedBaud = 9600;
  far.count = 1;
  far.actualBaud = 1250000;
  far.errorPercent = (1250000.0 - 9600) / 9600 * 100;
  const std::optional<FrameTiming> wild = TimeFrame(far, LinkBudget{});
  texts.clear();
  for (const FrameBand& band : wild->bands) {
    EXPECT_FALSE(band.works);
    texts.push_back(BandText(*wild, band));
  }
  EXPECT_EQ(texts, (std::vector<std::string>{"本方发送，本方偏快：不可行，超出 12916.26 %，起始位的第 9 个采样晚 12843.06 %",
                                             "本方发送，本方偏慢：不可行，超出 12916.26 %，起始位的第 9 个采样晚 12843.06 %",
                                             "对方发送，对方偏快：不可行，超出 94.60 %，D0的第 8 个采样早 68.80 %",
                                             "对方发送，对方偏慢：不可行，超出 94.60 %，D0的第 8 个采样早 68.80 %"}));
  EXPECT_EQ(wild->marginPercent, JudgeLink(far, LinkBudget{}).marginPercent);
}

// The calculator's setting with a divider the count source cannot take draws no frame and says
// why, instead of a link that works; one that does not reach its rate says that.
TEST(FrameTiming, NoFrameForASettingThatCannotBeMade) {
  const UartSettings two{20000000, 2, 65.1041F, 9600};
  const FrameTimingView divider(RecordQuality(two));
  EXPECT_FALSE(divider.timing().has_value());
  ASSERT_EQ(divider.labels().size(), 2U);
  EXPECT_EQ(divider.labels()[0].text, "计数源不能设为分频 2（只能是 1、8 或 32），生成的程序不改它，没有帧可画。");
  EXPECT_EQ(divider.labels()[1].text, "");  // no times either
  const FrameTimingView slow(RateQuality(20000000, 1, 300));
  EXPECT_EQ(slow.labels()[0].text, "这个设置达不到它的波特率，没有帧可画。");
}

// Under the picture, in the window's copy and in the SVG: a character's time and the Modbus
// silences from the real rate (count 11, 8.8 µs a bit; above 19200 bit/s, so 750 and 1750 µs),
// following the frame typed (9E1: 12 bits).
TEST(FrameTiming, TheTimesUnderThePictureInItsCopyAndItsSvg) {
  FrameTimingView view(RateQuality(20000000, 1, 115200));
  const std::string times = "字符时间 88.00 µs（10 位）；Modbus RTU 字符间隔 t1.5 750.00 µs，帧间隔 t3.5 1750.00 µs";
  ASSERT_EQ(view.labels().size(), 2U);
  EXPECT_EQ(view.labels()[1].control, res::IDC_FRAME_TIMES);
  EXPECT_EQ(view.labels()[1].text, times);
  EXPECT_EQ(view.CopyText().rfind(view.labels()[0].text + "\n" + times + "\n帧格式\t8N1\n", 0), 0U) << view.CopyText();
  ASSERT_NE(view.drawing(), nullptr);
  EXPECT_NE(DrawingSvg(*view.drawing()).find(times), std::string::npos);
  view.SetInputText(0, "9E1");
  EXPECT_EQ(view.labels()[1].text.rfind("字符时间 105.60 µs（12 位）", 0), 0U) << view.labels()[1].text;
}

// The shared cases, worked by hand: the view after the calculator's texts and the budget typed
// draws each band's text and this many samples in the bad rating's colour.
TEST(FrameTiming, TheSharedCasesAsWorkedByHand) {
  for (const support::FrameCase& c : support::ReadFrameCases()) {
    SCOPED_TRACE(c.name);
    SharedLink budget;
    const FrameTimingView view = support::TypedFrameView(c, &budget);
    EXPECT_FALSE(view.stale());
    ASSERT_TRUE(view.timing().has_value());
    EXPECT_EQ(view.timing()->works, c.works);
    ASSERT_NE(view.drawing(), nullptr);
    EXPECT_EQ(view.drawing()->parts, c.bands);
    std::vector<std::size_t> outside(4, 0);
    for (const support::SampleMark& mark : support::SampleMarks(*view.timing(), *view.drawing())) {
      if (mark.role == PaintRole::kBad) ++outside[mark.band];
    }
    EXPECT_EQ(outside, c.outside);
    // The budget typed is the program's, for the table and the planner.
    EXPECT_EQ(budget.texts()[0], c.typed[0].text);
  }
}

void ExpectLabelsApart(const Drawing& drawing) {
  std::vector<const DrawShape*> texts;
  for (const DrawShape& shape : drawing.shapes) {
    if (shape.kind == DrawShape::Kind::kText) texts.push_back(&shape);
  }
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const DrawBox a = TextBox(*texts[i]);
    EXPECT_GE(a.left, 0) << texts[i]->text;
    EXPECT_LE(a.right, drawing.width) << texts[i]->text;
    EXPECT_GE(a.top, 0) << texts[i]->text;
    EXPECT_LE(a.bottom, drawing.height) << texts[i]->text;
    for (std::size_t j = i + 1; j < texts.size(); ++j) {
      const DrawBox b = TextBox(*texts[j]);
      const bool apart = a.right <= b.left || b.right <= a.left || a.bottom <= b.top || b.bottom <= a.top;
      EXPECT_TRUE(apart) << texts[i]->text << " / " << texts[j]->text;
    }
  }
}

// The shared cases, and the window at the calculator's start values (count 1 for 9600 bit/s),
// where every band fails at the start bit, whose mark's name stands by the detection's.
TEST(FrameTiming, NoTwoLabelsOverlap) {
  for (const support::FrameCase& c : support::ReadFrameCases()) {
    SCOPED_TRACE(c.name);
    SharedLink budget;
    const FrameTimingView view = support::TypedFrameView(c, &budget);
    ASSERT_NE(view.drawing(), nullptr);
    ExpectLabelsApart(*view.drawing());
    ExpectLabelsApart(DrawFrameSheet(*view.timing()));
  }
  const std::optional<FrameTiming> start = TimeFrame(RecordQuality(UartSettings{20000000, 1, 1.0F, 9600}), LinkBudget{});
  ASSERT_TRUE(start.has_value());
  {
    SCOPED_TRACE("the start values");
    ExpectLabelsApart(DrawFrameTiming(*start));
  }
  // A bridge's line under the times, and a far end sampling once at 8 clocks a bit.
  LinkBudget bridge(Frame{9, Parity::kEven, 2});
  bridge.peer.chip = PeerChip::kCp2102;
  bridge.peer.sampling = Sampling::k8x1;
  const std::optional<FrameTiming> far = TimeFrame(RecordQuality(UartSettings{20000000, 1, 40, 31250}), bridge);
  ASSERT_TRUE(far.has_value());
  SCOPED_TRACE("a CP2102 sampling once");
  ExpectLabelsApart(DrawFrameTiming(*far));
  ExpectLabelsApart(DrawFrameSheet(*far));
}

// Every text of the picture is at least the dialog's own size where the picture is drawn at its
// readable size: its smallest text scaled to the font's height.
TEST(FrameTiming, ItsReadableSizeMakesEveryTextTheDialogsSize) {
  const std::optional<FrameTiming> start = TimeFrame(RecordQuality(UartSettings{20000000, 1, 1.0F, 9600}), LinkBudget{});
  ASSERT_TRUE(start.has_value());
  const Drawing drawing = DrawFrameTiming(*start);
  for (const int font : {12, 15, 18, 24}) {
    const std::optional<LayoutSize> size = ReadableSize(drawing, font);
    ASSERT_TRUE(size.has_value());
    const double scale = std::min(size->width / drawing.width, size->height / drawing.height);
    for (const DrawShape& shape : drawing.shapes) {
      if (shape.kind == DrawShape::Kind::kText) {
        EXPECT_GE(shape.size * scale, font) << shape.text;
      }
    }
  }
  EXPECT_EQ(ReadableSize(Drawing{}, 12), std::nullopt);  // nothing to read
}

// Each band's margin is the link budget's for the same case, to the digit the table shows, over
// a grid of errors, frames and budgets; the picture's least is the link's.
TEST(FrameTiming, EveryMarginIsTheLinkBudgets) {
  for (const char* frame : {"7N1", "8N1", "8E2", "9O2"}) {
    for (const double peer : {0.0, 1.0, 2.5}) {
      for (const double ppm : {0.0, 100.0}) {
        const LinkBudget budget{*ParseFrame(frame), ppm, peer};
        for (int step = -24; step <= 24; ++step) {
          const double error = step * 0.25;
          const std::optional<FrameTiming> timing = TimeFrame(Reached(error), budget);
          ASSERT_TRUE(timing.has_value());
          const LinkVerdict verdict = JudgeLink(Reached(error), budget);
          EXPECT_EQ(FormatSignedPercent(timing->marginPercent), FormatSignedPercent(verdict.marginPercent))
              << frame << " " << peer << " " << ppm << " " << error;
          EXPECT_EQ(timing->works, verdict.works);
          // A band fails exactly where it names a sample outside.
          for (const FrameBand& band : timing->bands) EXPECT_EQ(band.works, !band.firstOutside.has_value());
        }
      }
    }
  }
}

// The SVG names its size, escapes its texts and holds every shape.
TEST(FrameTiming, TheSvgNamesItsSizeAndEscapesItsTexts) {
  Drawing d;
  d.width = 640;
  d.height = 480.5;
  d.title = "a < b & \"c\"";
  d.parts = {"one", "two"};
  d.Rect(0, 0, 10, 10, PaintRole::kGood);
  d.Line(0, 0, 5, 5, PaintRole::kBad, 2.5);
  d.Text(1, 2, "x > y", PaintRole::kText, 9, DrawShape::Anchor::kMiddle);
  const std::string svg = DrawingSvg(d);
  EXPECT_TRUE(svg.starts_with("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" "
                              "width=\"640\" height=\"480.5\" viewBox=\"0 0 640 480.5\""));
  EXPECT_NE(svg.find("<title>a &lt; b &amp; &quot;c&quot;</title>"), std::string::npos);
  EXPECT_NE(svg.find("<desc>one\ntwo</desc>"), std::string::npos);
  EXPECT_NE(svg.find(">x &gt; y</text>"), std::string::npos);
  EXPECT_NE(svg.find("stroke-width=\"2.5\""), std::string::npos);
  EXPECT_TRUE(svg.ends_with("</svg>\n"));
}

}  // namespace
}  // namespace tolmira
