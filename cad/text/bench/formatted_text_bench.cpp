// 200 parsed labels prepared through a font manager that keeps its entries across frames, as
// the document's does, and drawn off screen: the first frame (every glyph list made) beside
// later frames (the labels keep their entries) and frames whose labels are made again with
// new values (their glyphs found in the kept entries).

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "cad/render/testing/offscreen_gl_context.h"
#include "cad/text/formatted_text_parser.h"
#include "platform/bench/bench_goals.h"

namespace {

constexpr int kLabels = 200;
// As the document makes its manager.
constexpr bool kKeepUnusedEntries = true;

// The labels' values are Value, Value + 2.5, ...
std::vector<std::unique_ptr<cad::TGLTextLines>> parse_labels(cad::TFontManager& manager,
                                                             double Value = 0) {
  std::vector<std::unique_ptr<cad::TGLTextLines>> labels;
  for (int i = 0; i < kLabels; ++i) {
    auto lines = std::make_unique<cad::TGLTextLines>(&manager);
    const std::string text =
        "{\\H1.2x;" + std::to_string(i) + "} " + std::to_string(Value + i * 2.5) + " kN\\Pz";
    cad::TGLTextACTextParser(&manager).Parse(text, 2.5, lines.get());
    labels.push_back(std::move(lines));
  }
  return labels;
}

void draw(const std::vector<std::unique_ptr<cad::TGLTextLines>>& labels) {
  for (const auto& lines : labels) {
    lines->PrepareAll();
    for (int32_t l = 0; l < lines->Count(); ++l) {
      const cad::TGLTextItemList& line = *lines->GetItem(l);
      for (int32_t i = 0; i < line.Count(); ++i) line.GetItem(i)->BuildList();
    }
  }
  glFinish();
}

void BM_FirstFrame(benchmark::State& state) {
  cad::test_support::OffscreenGLContext gl(64, 64);
  if (!gl.Ok()) {
    state.SkipWithError(gl.Reason().c_str());
    return;
  }
  for (auto _ : state) {
    cad::TFontManager manager(kKeepUnusedEntries);
    auto labels = parse_labels(manager);
    draw(labels);
    labels.clear();
  }
}
BENCHMARK(BM_FirstFrame);

void BM_LaterFrame(benchmark::State& state) {
  cad::test_support::OffscreenGLContext gl(64, 64);
  if (!gl.Ok()) {
    state.SkipWithError(gl.Reason().c_str());
    return;
  }
  cad::TFontManager manager(kKeepUnusedEntries);
  auto labels = parse_labels(manager);
  draw(labels);
  for (auto _ : state) draw(labels);
  labels.clear();
}
BENCHMARK(BM_LaterFrame);

// A changed value: every label parsed again and drawn, its old text freed.
void BM_ChangedLabelsFrame(benchmark::State& state) {
  cad::test_support::OffscreenGLContext gl(64, 64);
  if (!gl.Ok()) {
    state.SkipWithError(gl.Reason().c_str());
    return;
  }
  cad::TFontManager manager(kKeepUnusedEntries);
  auto labels = parse_labels(manager);
  draw(labels);
  double value = 0;
  for (auto _ : state) {
    value += 0.5;
    labels = parse_labels(manager, value);
    draw(labels);
  }
  labels.clear();
}
BENCHMARK(BM_ChangedLabelsFrame);

}  // namespace

// No goal of its own: it shows the costs of the text rendering beside the others.
BRIMLOW_BENCH_MAIN()
