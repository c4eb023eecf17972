// The frame-timing window's shared cases (frame_cases.json), which the core's tests, the Qt
// suite, the Wine driver and the browser suite each run: the calculator's texts and the budget
// typed, what the picture must show worked out by hand, the core's view after the same keys, and
// how a front end's pixels under a sample's mark are told apart by rating.
#pragma once

#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "core/calculator.h"
#include "core/frame_timing_view.h"
#include "core/memory_host.h"
#include "tests/support/frame_cases.h"
#include "tests/support/json_reader.h"
#include "tests/support/window_view_cases.h"

namespace tolmira::support {

struct FrameCase {
  std::string name;
  std::string crystal, divider, brg, baud;  // typed into the calculator's boxes
  std::vector<TypedText> typed;             // then over the window's budget inputs
  // Worked out by hand: whether the link works, each band's text, how many samples lie outside.
  bool works = false;
  std::vector<std::string> bands;
  std::vector<std::size_t> outside;
};

inline std::vector<FrameCase> ReadFrameCases() {
  const JsonValue json = JsonReader::Read(kFrameCasesJson).value();
  std::vector<FrameCase> cases;
  for (const JsonValue& c : json["cases"].array) {
    FrameCase one;
    one.name = c["name"].string;
    const JsonValue& boxes = c["calculator"];
    one.crystal = boxes["crystal"].string;
    one.divider = boxes["divider"].string;
    one.brg = boxes["brg"].string;
    one.baud = boxes["baud"].string;
    for (const JsonValue& typed : c["typed"].array) one.typed.push_back({typed.array[0].string, typed.array[1].string});
    const JsonValue& expect = c["expect"];
    one.works = expect["works"].boolean;
    for (const JsonValue& band : expect["bands"].array) one.bands.push_back(band.string);
    for (const JsonValue& n : expect["outside"].array) one.outside.push_back(static_cast<std::size_t>(n.number));
    cases.push_back(std::move(one));
  }
  return cases;
}

// The setting the calculator reads from the case's texts, as the window menu's 帧时序 takes it.
inline std::optional<BaudQuality> FrameSetting(const FrameCase& c) {
  MemoryHost host;
  host.boxes[res::IDC_CRYSTAL] = c.crystal;
  host.boxes[res::IDC_CLKDIV] = c.divider;
  host.boxes[res::IDC_BRG] = c.brg;
  host.boxes[res::IDC_BAUD] = c.baud;
  Calculator calculator(host);
  return calculator.ReadFrameSetting();
}

// The core's view after the case's typing, a key at a time, for a fresh program's budget.
inline FrameTimingView TypedFrameView(const FrameCase& c, SharedLink* link) {
  FrameTimingView view(FrameSetting(c).value(), {link});
  for (const TypedText& typed : c.typed) {
    const std::size_t which = InputNamed(view, typed.input);
    view.SetInputText(which, "");
    for (std::size_t n = 1; n <= typed.text.size(); ++n) view.SetInputText(which, typed.text.substr(0, n));
  }
  return view;
}

// A sample's mark in the drawing: the middle of its line, its rating's role and its band.
struct SampleMark {
  DrawPoint middle;
  PaintRole role;
  std::size_t band;
};

// The marks in drawing order: the lines drawn in a rating's role are the samples', each band's
// in turn.
inline std::vector<SampleMark> SampleMarks(const FrameTiming& timing, const Drawing& drawing) {
  std::vector<SampleMark> marks;
  std::size_t band = 0;
  std::size_t left = timing.bands.empty() ? 0 : timing.bands[0].samples.size();
  for (const DrawShape& shape : drawing.shapes) {
    if (shape.kind != DrawShape::Kind::kLine) continue;
    if (shape.role != PaintRole::kGood && shape.role != PaintRole::kMarginal && shape.role != PaintRole::kBad) continue;
    while (left == 0 && band + 1 < timing.bands.size()) left = timing.bands[++band].samples.size();
    const DrawPoint& a = shape.points[0];
    const DrawPoint& b = shape.points[1];
    marks.push_back({{(a.x + b.x) / 2, (a.y + b.y) / 2}, shape.role, band});
    --left;
  }
  return marks;
}

struct Rgb {
  int red, green, blue;
};

// The rating a mark's pixels were drawn in. Smoothing blends a line with the background, which
// keeps its direction away from white: of the pixels given, the one furthest from white is
// told by that direction, nearest the three ratings' stroke colours. Nothing where all are white.
inline std::optional<PaintRole> RatingOfPixels(const std::vector<Rgb>& pixels) {
  const Rgb* inked = nullptr;
  int most = 0;
  for (const Rgb& p : pixels) {
    const int away = (255 - p.red) + (255 - p.green) + (255 - p.blue);
    if (away > most) {
      most = away;
      inked = &p;
    }
  }
  if (inked == nullptr || most < 60) return std::nullopt;
  const auto direction = [](int r, int g, int b) {
    const double x = 255 - r, y = 255 - g, z = 255 - b;
    const double length = std::sqrt(x * x + y * y + z * z);
    return std::array<double, 3>{x / length, y / length, z / length};
  };
  const std::array<double, 3> seen = direction(inked->red, inked->green, inked->blue);
  std::optional<PaintRole> best;
  double closest = -2;
  for (const PaintRole role : {PaintRole::kGood, PaintRole::kMarginal, PaintRole::kBad}) {
    const PaintColour c = StrokeColour(role);
    const std::array<double, 3> d = direction(c.red, c.green, c.blue);
    const double cosine = seen[0] * d[0] + seen[1] * d[1] + seen[2] * d[2];
    if (cosine > closest) {
      closest = cosine;
      best = role;
    }
  }
  return best;
}

}  // namespace tolmira::support
