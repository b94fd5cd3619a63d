#include "anchormodel/anchor_layout.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "anchormodel/anchor_list_view.h"
#include "anchormodel/geometry_view.h"
#include "objectlist/core/universal_list.h"

namespace anchormodel {
namespace {

std::string positions_text(const std::vector<TDuebelpoint2d>& positions) {
  std::string text;
  for (const TDuebelpoint2d& p : positions) {
    if (!text.empty()) text += " ";
    text += "(" + std::to_string(p.x) + "," + std::to_string(p.y) + ")";
  }
  return text;
}

// Columns and rows as letters, for a geometry whose sums match and where every column and row
// lies elsewhere: xL -110, xM -10, xR 90, xH -60; yT 150, yM 0, yB -120.
TEST(AnchorLayoutTest, EveryTypeGivesItsAnchorsInCreationOrder) {
  const AnchorLayoutInputs base{.b = 300,
                                .d = 400,
                                .b1 = 100,
                                .b2 = 40,
                                .b3 = 60,
                                .b4 = 100,
                                .d1 = 120,
                                .d2 = 50,
                                .d3 = 80,
                                .d4 = 150};
  const std::map<char, double> column = {{'L', -110}, {'M', -10}, {'R', 90}, {'H', -60}};
  const std::map<char, double> row = {{'T', 150}, {'M', 0}, {'B', -120}};
  const std::string eight = "LT MT RT LM RM LB MB RB";
  const std::map<int, std::string> layouts = {
      {1, "LB"},
      {2, "LB RB"},
      {11, "LB RB"},
      {21, "LB RB"},
      {3, "LT LB"},
      {12, "LT LB"},
      {22, "LT LB"},
      {4, "LB MB RB"},
      {5, "LT LM LB"},
      {6, "LT RT LB RB"},
      {13, "LT RT LB RB"},
      {23, "LT RT LB RB"},
      {7, "LT RT LM RM LB RB"},
      {16, "LT RT LM RM LB RB"},
      {8, "LT MT RT LB MB RB"},
      {17, "LT MT RT LB MB RB"},
      {9, eight},
      {110, eight},
      {120, eight},
      {130, eight},
      {140, eight},
      {150, eight},
      {160, eight},
      {170, eight},
      {14, "HT LB RB"},
      {24, "HT LB RB"},
      {15, "LT RT HB"},
      {25, "LT RT HB"},
  };
  for (int typ = 0; typ <= 255; ++typ) {
    AnchorLayoutInputs inputs = base;
    inputs.Typ = static_cast<uint8_t>(typ);
    std::vector<TDuebelpoint2d> expected;
    if (auto it = layouts.find(typ); it != layouts.end()) {
      for (size_t i = 0; i < it->second.size(); i += 3)
        expected.push_back({column.at(it->second[i]), row.at(it->second[i + 1])});
    }
    EXPECT_EQ(positions_text(anchor_layout_positions(inputs)), positions_text(expected)) << typ;
  }
}

TEST(AnchorLayoutTest, CentringWhenTheSpacingsDoNotAddUp) {
  struct Case {
    const char* what;
    AnchorLayoutInputs inputs;
    std::vector<TDuebelpoint2d> positions;
  } cases[] = {
      {"default geometry",
       {.b = 250, .d = 250, .b1 = 100, .b2 = 75, .b3 = 75, .d1 = 100, .d2 = 75, .d3 = 75, .Typ = 6},
       {{-50, 50}, {50, 50}, {-50, -50}, {50, -50}}},
      {"single anchor centred",
       {.b = 250, .d = 250, .b2 = 75, .b3 = 75, .d2 = 75, .d3 = 75, .Typ = 1},
       {{0, 0}}},
      {"single anchor where the spacings say",
       {.b = 250, .d = 250, .b2 = 40, .b3 = 210, .d2 = 100, .d3 = 150, .Typ = 1},
       {{-85, 25}}},
      {"pair centred",
       {.b = 300, .d = 250, .b1 = 100, .b2 = 75, .b3 = 75, .d2 = 75, .d3 = 75, .Typ = 2},
       {{-50, 0}, {50, 0}}},
      {"half millimetres",
       {.b = 250, .d = 250, .b1 = 101, .b2 = 75, .b3 = 75, .d2 = 125, .d3 = 125, .Typ = 4},
       {{-50.5, 0}, {50.5, 0}, {50.5, 0}}},
      {"odd plate width",
       {.b = 251, .d = 250, .b1 = 100, .b2 = 75, .b3 = 75, .d2 = 125, .d3 = 125, .Typ = 2},
       {{-50, 0}, {50, 0}}},
      {"b4 and d4 only through the centring",
       {.b = 300, .d = 300, .b1 = 100, .b2 = 0, .b3 = 0, .b4 = 100, .d1 = 50, .d4 = 50, .Typ = 9},
       {{-100, 50}, {0, 50}, {100, 50}, {-100, 0}, {100, 0}, {-100, -50}, {0, -50}, {100, -50}}},
      {"no plate: b and d read 0",
       {.b1 = 0, .b2 = 75, .b3 = 75, .d2 = 75, .d3 = 75, .Typ = 1},
       {{0, 0}}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(positions_text(anchor_layout_positions(c.inputs)), positions_text(c.positions))
        << c.what;
}

std::vector<TDuebelpoint2d> anchors_of(const TCustomDuebelList& list) {
  std::vector<TDuebelpoint2d> points;
  for (int32_t i = 0; i < list.GetCount(); ++i)
    points.push_back(list.GeTCustomPrivateDuebel(i)->GetDPoint());
  return points;
}

TEST(AnchorLayoutTest, GenerationReplacesTheAnchorsOfTheProject) {
  objectlist::TUniversalList list;
  TCustomGeometrie geometry(&list);
  TCustomDuebelList anchors(&list);
  ASSERT_TRUE(geometry.CreateGeometrie());
  ASSERT_TRUE(anchors.CreateDuebelList());
  anchors.NewItem({1, 1});
  anchors.GeTCustomPrivateDuebel(0)->SetKraft(0, 5000);

  ErzeugeDuebelpositionen(geometry, anchors);
  const std::string expected =
      "(-50.000000,50.000000) (50.000000,50.000000) "
      "(-50.000000,-50.000000) (50.000000,-50.000000)";
  EXPECT_EQ(positions_text(anchors_of(anchors)), expected);
  EXPECT_EQ(anchors.GeTCustomPrivateDuebel(0)->GetKraft(0), 0);  // the hand anchor's load is gone
  ErzeugeDuebelpositionen(geometry, anchors);
  EXPECT_EQ(positions_text(anchors_of(anchors)), expected);

  // Centring stays local: the stored spacings are kept.
  geometry.Setb(300);
  geometry.SetTyp(2);
  ErzeugeDuebelpositionen(geometry, anchors);
  EXPECT_EQ(positions_text(anchors_of(anchors)), "(-50.000000,-50.000000) (50.000000,-50.000000)");
  EXPECT_EQ(geometry.Getb2(), 75);
  EXPECT_EQ(geometry.Getb3(), 75);

  geometry.SetTyp(20);
  ErzeugeDuebelpositionen(geometry, anchors);
  EXPECT_EQ(anchors.GetCount(), 0);
}

}  // namespace
}  // namespace anchormodel
