#include "cad/render/cad_colors.h"

#include <gtest/gtest.h>

namespace cad {
namespace {

TEST(ColorIndexPalette, EntriesAreWindowsColoursOfTheRgbTable) {
  struct Row {
    int index;
    TColor expected;  // the table's RRGGBB with red and blue exchanged: 0x00BBGGRR
  };
  const Row rows[] = {
      {0, 0xFFFFFF},    // white
      {1, 0x0000FF},    // FF0000 red
      {2, 0x00FFFF},    // FFFF00 yellow
      {5, 0xFF0000},    // 0000FF blue
      {7, 0x000000},    // black
      {24, 0x003399},   // 993300, one of the four irregular entries
      {82, 0x00A61E},   // 1EA600
      {94, 0x009000},   // 009000
      {171, 0xFF8080},  // 8080FF
      {242, 0x29009F},  // 9F0029
      {250, 0x545454},  // first grey
      {256, 0xFFFFFF},  // by layer: white
  };
  for (const Row& r : rows) {
    EXPECT_EQ(ColorIndexPalette[static_cast<size_t>(r.index)], r.expected) << "index " << r.index;
  }
}

TEST(TQVZCADColors, ListPositionIsTheColourIndex) {
  TQVZCADColors colors;
  ASSERT_EQ(colors.Count(), 257);
  for (int i : {0, 1, 7, 94, 256}) {
    EXPECT_EQ(colors.GetItem(i)->GetFrontProperties().GetEmission().GetAsWinColor(),
              ColorIndexPalette[static_cast<size_t>(i)]);
    EXPECT_EQ(colors.GetItem(i)->GetBackProperties().GetEmission().GetAsWinColor(),
              ColorIndexPalette[static_cast<size_t>(i)]);
  }
  // The standard colour keeps the default black emission.
  EXPECT_EQ(colors.GetStdColor()->GetFrontProperties().GetEmission().GetAsWinColor(), 0u);
}

TEST(TQVZCADColors, BeginUseOutsideTheTableTakesTheStandardColour) {
  TQVZCADColors colors;
  for (int index : {-1, 257, -5}) EXPECT_EQ(colors.BeginUse(index), colors.GetStdColor());
  EXPECT_EQ(colors.GetStdColor()->RefCount(), 3);
  colors.EndUse(-1);
  EXPECT_EQ(colors.GetStdColor()->RefCount(), 2);
  colors.EndUse(-5);  // out of range: nothing
  colors.EndUse(300);
  EXPECT_EQ(colors.GetStdColor()->RefCount(), 2);
}

TEST(TQVZCADColors, UseCountNeverGoesBelowZero) {
  TQVZCADColors colors;
  colors.EndUse(3);
  EXPECT_EQ(colors.GetItem(3)->RefCount(), 0);
  colors.BeginUse(3);
  colors.EndUse(3);
  colors.EndUse(3);
  EXPECT_EQ(colors.GetItem(3)->RefCount(), 0);
  EXPECT_EQ(colors.Count(), 257);  // palette entries are never removed
}

TEST(TQVZCADColors, AddOrGetColorFindsTheFirstOrAppends) {
  TQVZCADColors colors;
  EXPECT_EQ(colors.AddOrGetColor(0x00FFFFFF, false), 0);  // before 255 and 256
  EXPECT_EQ(colors.AddOrGetColor(0x000000FF, false), 1);  // red: 1 before 10
  EXPECT_EQ(colors.AddOrGetColor(0x00123456, false), 257);
  EXPECT_EQ(colors.AddOrGetColor(0x00123456, false), 257);
  EXPECT_EQ(colors.Count(), 258);
}

// Palette entries are made when first asked for: a table whose entries were never asked for
// must find each palette colour at the same index as one whose entries all exist, and an
// entry asked for twice is the same entry, keeping its use count.
TEST(TQVZCADColors, PaletteEntriesMadeLateAnswerAsMadeOnes) {
  TQVZCADColors made;
  for (int32_t i = 0; i < made.Count(); ++i) ASSERT_NE(made.GetItem(i), nullptr);
  for (TColor colour : ColorIndexPalette) {
    TQVZCADColors fresh;
    EXPECT_EQ(fresh.AddOrGetColor(colour, false), made.AddOrGetColor(colour, false)) << colour;
    EXPECT_EQ(fresh.Count(), 257);
  }
  TQVZCADColors colors;
  TQVZCADColor* entry = colors.BeginUse(94);
  EXPECT_EQ(colors.GetItem(94), entry);
  EXPECT_EQ(colors.BeginUse(94), entry);
  EXPECT_EQ(entry->RefCount(), 2);
  colors.EndUse(200);  // never made, not in use: nothing
  EXPECT_EQ(colors.GetItem(200)->RefCount(), 0);
}

TEST(TQVZCADColors, RefCountDeletionRemovesTheEntryAtZeroUses) {
  TQVZCADColors colors;
  const int32_t first = colors.AddColor(0x00010203, true);
  const int32_t second = colors.AddColor(0x00040506, false);
  ASSERT_EQ(first, 257);
  TQVZCADColor* entry = colors.BeginUse(first);
  colors.BeginUse(first);
  colors.EndUse(entry);
  EXPECT_EQ(colors.Count(), 259);  // one use left
  colors.EndUse(entry);
  ASSERT_EQ(colors.Count(), 258);
  // The later entry moved down one index.
  EXPECT_EQ(colors.GetItem(second - 1)->GetFrontProperties().GetEmission().GetAsWinColor(),
            0x00040506u);
}

TEST(TQVZCADColors, BlendColors) {
  struct Row {
    TColor c1, c2;
    uint8_t intensity;
    TColor expected;
  };
  const Row rows[] = {
      // red 255 -> 255 + (0 - 255) * 128 / 255 = 127; blue 0 -> 255 * 128 / 255 = 128
      {0x000000FF, 0x00FF0000, 128, 0x0080007F},
      // red 3 * 128 / 255 = 1.506 -> 2
      {0x00000000, 0x00000003, 128, 0x00000002},
      // intensity 0 gives the first colour, 255 the second; top bytes cleared
      {0x01102030, 0x00405060, 0, 0x00102030},
      {0x01102030, 0xFF405060, 255, 0x00405060},
      // green 0x10 + (0x30 - 0x10) * 51 / 255 = 16 + 6.4 = 22.4 -> 22 = 0x16
      {0x00001000, 0x00003000, 51, 0x00001600},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(TQVZCADColors::BlendColors(r.c1, r.c2, r.intensity), r.expected)
        << std::hex << r.c1 << " " << r.c2 << " " << int{r.intensity};
  }
}

// ---- colour and face-property notifications ----

struct NotifyCounter {
  int count = 0;
  TNotifyEvent event() {
    return [this](TObject*) { ++count; };
  }
};

TEST(TGLQVZColor, WhichSettersNotify) {
  TObject owner;
  NotifyCounter n;
  TGLQVZColor color(&owner, {0, 0, 0, 1}, n.event());
  color.SetZelbColor(0x00FF0000);
  EXPECT_EQ(n.count, 0);
  EXPECT_FLOAT_EQ(color.GetBlue(), 1);
  color.SetAsWinColor(0x000000FF);
  EXPECT_EQ(n.count, 1);
  color.SetRed(1);  // unchanged
  EXPECT_EQ(n.count, 1);
  color.SetRed(0.5f);
  EXPECT_EQ(n.count, 2);
  color.SetColor(color.GetColor());  // always notifies
  EXPECT_EQ(n.count, 3);
}

TEST(TGLQVZColor, WithoutOwnerNothingIsNotified) {
  NotifyCounter n;
  TGLQVZColor color(nullptr, {0, 0, 0, 1}, n.event());
  color.SetAsWinColor(0x00FFFFFF);
  EXPECT_EQ(n.count, 0);
}

TEST(TGLQVZColor, WindowsColourRoundTrip) {
  TGLQVZColor color(nullptr);
  for (TColor c : {0x00000000u, 0x00804020u, 0x00FFFFFFu, 0x00010203u}) {
    color.SetAsWinColor(c);
    EXPECT_EQ(color.GetAsWinColor(), c);
    EXPECT_FLOAT_EQ(color.GetAlpha(), 1);
  }
  color.SetAsWinColor(0x00804020);
  EXPECT_FLOAT_EQ(color.GetRed(), 0x20 / 255.0f);
  EXPECT_FLOAT_EQ(color.GetBlue(), 0x80 / 255.0f);
}

TEST(TGLQVZFaceProperties, DefaultsAssignAndNotification) {
  TGLQVZFaceProperties source(nullptr);
  EXPECT_FLOAT_EQ(source.GetAmbient().GetRed(), 0.2f);
  EXPECT_FLOAT_EQ(source.GetDiffuse().GetGreen(), 0.8f);
  EXPECT_EQ(source.GetSpecular().GetAsWinColor(), 0u);
  EXPECT_EQ(source.GetPolygonMode(), pmFill);
  source.ZelbSetColor(0x00336699);
  source.SetShininess(64);

  TGLQVZFaceProperties target(nullptr);
  NotifyCounter n;
  target.SetOnNotifyChange(n.event());
  target.Assign(&source);
  EXPECT_EQ(n.count, 1);
  EXPECT_EQ(target.GetEmission().GetAsWinColor(), 0x00336699u);
  EXPECT_EQ(target.GetShininess(), 64);

  // A change of an owned colour reaches the face properties' event.
  target.GetDiffuse().SetAlpha(0.5f);
  EXPECT_EQ(n.count, 2);
  // An unrelated source is ignored.
  TGLQVZColor other(nullptr);
  target.Assign(&other);
  EXPECT_EQ(n.count, 2);
}

}  // namespace
}  // namespace cad
