// Which shear and torsion loads an anchor layout takes: every layout type with the slotted-hole
// arrangements the slotted-hole input offers, the edge cases of the centre tests, and the
// reading of the open project.

#include "plate_drawing/load_taking_rules.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>

#include "anchormodel/geometry_view.h"
#include "anchormodel/project_container.h"
#include "anchormodel/project_parameter_view.h"
#include "platform/tests/test_support.h"

namespace plate_drawing {
namespace {

// The slotted-hole bit of anchor Nr slotted along y, along z; any bit by number.
constexpr int32_t Y(int Nr) {
  return int32_t{1} << (Nr - 1);
}
constexpr int32_t Z(int Nr) {
  return int32_t{1} << (Nr + 5);
}
constexpr int32_t Bit(int N) {
  return static_cast<int32_t>(uint32_t{1} << N);
}

// The three answers, in the order Vy, Vz, Mx.
struct Answers {
  bool Vy, Vz, Mx;
  friend bool operator==(const Answers&, const Answers&) = default;
  friend std::ostream& operator<<(std::ostream& os, const Answers& a) {
    return os << "{Vy " << a.Vy << ", Vz " << a.Vz << ", Mx " << a.Mx << "}";
  }
};
constexpr bool T = true, F = false;

Answers AnswersFor(const LoadTakingInputs& In) {
  return {Zentr_V_y(In), Zentr_V_z(In), canTorsion(In)};
}

// A layout of the type centred on its plate: 75 mm from the plate edges to the outer anchors
// and 100 mm spacings between columns and between rows, so every centre line is 0.
LoadTakingInputs CentredLayout(uint8_t Typ) {
  const bool two_columns = Typ == 2 || Typ == 6 || Typ == 7;
  const bool three_columns = Typ == 4 || Typ == 8 || Typ == 9;
  const bool two_rows = Typ == 3 || Typ == 6 || Typ == 8;
  const bool three_rows = Typ == 5 || Typ == 7 || Typ == 9;
  LoadTakingInputs in;
  auto& l = in.Layout;
  l.Typ = Typ;
  l.b2 = l.b3 = l.d2 = l.d3 = 75;
  l.b1 = two_columns || three_columns ? 100 : 0;
  l.b4 = three_columns ? 100 : 0;
  l.d1 = two_rows || three_rows ? 100 : 0;
  l.d4 = three_rows ? 100 : 0;
  l.b = l.b1 + l.b2 + l.b3 + l.b4;
  l.d = l.d1 + l.d2 + l.d3 + l.d4;
  return in;
}

TEST(LoadTakingRulesTest, AnswersPerLayoutAndSlottedHoles) {
  // The load acts at (ey, ez) from the plate centre; centred layouts as above. Anchors count
  // row by row from the upper left.
  struct Case {
    uint8_t Typ;
    int32_t Langloch;
    int32_t ey, ez;
    Answers expected;
  } cases[] = {
      // One anchor: shear only through the anchor, never torsion.
      {1, 0, 0, 0, {T, T, F}},
      {1, 0, 0, 1, {F, T, F}},
      {1, 0, 1, 0, {T, F, F}},
      // Two side by side, at y = -50 and 50.
      {2, 0, 30, 30, {T, T, T}},
      {2, Y(1), 30, 30, {T, T, T}},
      {2, Y(2), 30, 30, {T, T, T}},
      {2, Y(2) | Z(1), 0, 0, {T, F, F}},
      {2, Y(2) | Z(1), 50, 0, {T, T, F}},
      {2, Y(2) | Z(1), 50, 10, {F, T, F}},
      {2, Y(1) | Z(2), -50, 0, {T, T, F}},
      {2, Y(1) | Z(2), 50, 0, {T, F, F}},
      // Two one above the other, at z = 50 and -50.
      {3, 0, 0, 0, {T, T, T}},
      {3, Z(2), 20, 20, {T, T, T}},
      {3, Z(1), 20, 20, {T, T, T}},
      {3, Y(1) | Z(2), 0, 0, {F, T, F}},
      {3, Y(1) | Z(2), 0, -50, {T, T, F}},
      {3, Y(2) | Z(1), 0, 50, {T, T, F}},
      {3, Y(2) | Z(1), 10, -50, {F, F, F}},
      // Three in a row or a column take everything.
      {4, Y(2) | Y(3), 40, 40, {T, T, T}},
      {4, Y(1) | Y(2), 0, 0, {T, T, T}},
      {5, Z(2) | Z(3), 40, 40, {T, T, T}},
      // Four anchors.
      {6, 0, 30, 30, {T, T, T}},
      {6, Y(2) | Y(4), 0, 0, {T, T, F}},
      {6, Y(2) | Y(4), 0, 30, {F, T, F}},
      {6, Y(1) | Y(3), 30, 0, {T, F, F}},
      {6, Z(1) | Z(2), 0, 0, {T, T, F}},
      {6, Z(3) | Z(4), 0, 10, {F, T, F}},
      {6, Y(1) | Y(2) | Z(3) | Z(4), 0, 0, {F, T, F}},
      {6, Y(3) | Y(4) | Z(1) | Z(2), 0, 0, {F, T, F}},
      {6, Y(3) | Y(4) | Z(1) | Z(2), 20, 0, {F, F, F}},
      {6, Y(5), 30, 30, {F, T, F}},  // bits 4 and 5 count for Vy only
      // Two columns of three.
      {7, 0, 30, 30, {T, T, T}},
      {7, Z(5) | Z(6), 0, 0, {T, T, F}},
      {7, Y(2) | Y(4) | Y(6), 0, 30, {F, T, F}},
      {7, Y(1) | Y(3) | Y(5), 30, 0, {T, F, F}},
      {7, Bit(12), 30, 30, {T, T, F}},
      // Three columns of two.
      {8, 0, 30, 30, {T, T, T}},
      {8, Y(3) | Y(6), 0, 0, {T, T, F}},
      {8, Z(1) | Z(2) | Z(3), 0, 30, {F, T, F}},
      {8, Y(1) | Y(2) | Y(4) | Y(5), 30, 0, {T, F, F}},
      {8, Bit(12), 30, 30, {T, T, F}},
      // Eight anchors: bits up to 15 count for the shear.
      {9, 0, 30, 30, {T, T, T}},
      {9, Bit(15), 0, 0, {T, T, F}},
      {9, Bit(15), 0, 10, {F, T, F}},
      {9, Bit(15), 10, 0, {T, F, F}},
      {9, Bit(16), 30, 30, {T, T, F}},
      // Every other type takes everything.
      {0, Y(1) | Y(2) | Z(3) | Z(4), 30, 30, {T, T, T}},
      {10, Y(1), 30, 30, {T, T, T}},
      {11, Y(1) | Z(2), 30, 30, {T, T, T}},
      {13, Y(1) | Y(2) | Z(3) | Z(4), 30, 30, {T, T, T}},
      {110, Y(1), 30, 30, {T, T, T}},
      {255, Y(1) | Z(2), 30, 30, {T, T, T}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("Typ " + std::to_string(c.Typ) + ", Langlochvalue " + std::to_string(c.Langloch) +
                 ", ey " + std::to_string(c.ey) + ", ez " + std::to_string(c.ez));
    LoadTakingInputs in = CentredLayout(c.Typ);
    in.Langlochvalue = c.Langloch;
    in.ey = c.ey;
    in.ez = c.ez;
    EXPECT_EQ(AnswersFor(in), c.expected);
  }
}

TEST(LoadTakingRulesTest, EdgeCasesOfTheCentreTests) {
  struct Case {
    const char* what;
    uint8_t Typ;
    std::function<void(LoadTakingInputs&)> change;
    Answers expected;
  } cases[] = {
      // A single anchor on an odd plate sits on the centre, half a millimetre off its edge
      // distances.
      {"odd length",
       1,
       [](auto& in) { in.Layout.d = 251, in.Layout.d2 = in.Layout.d3 = 125; },
       {T, T, F}},
      {"odd length, off by 1",
       1,
       [](auto& in) { in.Layout.d = 251, in.Layout.d2 = in.Layout.d3 = 125, in.ez = 1; },
       {F, T, F}},
      {"even length",
       1,
       [](auto& in) { in.Layout.d = 250, in.Layout.d2 = in.Layout.d3 = 125; },
       {T, T, F}},
      {"even length, off by 1",
       1,
       [](auto& in) { in.Layout.d = 250, in.Layout.d2 = in.Layout.d3 = 125, in.ez = 1; },
       {F, T, F}},
      {"odd width",
       1,
       [](auto& in) { in.Layout.b = 251, in.Layout.b2 = in.Layout.b3 = 125; },
       {T, T, F}},
      {"odd width, off by 1",
       1,
       [](auto& in) { in.Layout.b = 251, in.Layout.b2 = in.Layout.b3 = 125, in.ey = 1; },
       {T, F, F}},
      // A centre line on a half millimetre is never met by a whole-millimetre load position...
      {"odd d1, ez 0",
       6,
       [](auto& in) {
         in.Layout.d1 = 101, in.Layout.d3 = 74;  // centre line at z = -0.5
         in.Langlochvalue = Y(2) | Y(4);
       },
       {F, T, F}},
      {"odd d1, ez -1",
       6,
       [](auto& in) {
         in.Layout.d1 = 101, in.Layout.d3 = 74, in.ez = -1;
         in.Langlochvalue = Y(2) | Y(4);
       },
       {F, T, F}},
      {"odd plate length, ez 0",
       8,
       [](auto& in) {
         in.Layout.d = 251, in.Layout.d2 = 76;  // centre line at z = -0.5
         in.Langlochvalue = Y(3) | Y(6);
       },
       {F, T, F}},
      // ... except through a symmetric layout with a load without eccentricity.
      {"odd d1, symmetric, ez 0",
       6,
       [](auto& in) {
         in.Layout.d1 = 101, in.Layout.d3 = 74, in.SymDuebelanordnung = true;
         in.Langlochvalue = Y(2) | Y(4);
       },
       {T, T, F}},
      // A symmetric layout counts a load at the plate centre as centred, and only that one.
      {"group below centre, ez 0",
       8,
       [](auto& in) {
         in.Layout.d3 = 50, in.Layout.d2 = 100;  // centre line at z = -25
         in.Langlochvalue = Y(3) | Y(6);
       },
       {F, T, F}},
      {"group below centre, symmetric, ez 0",
       8,
       [](auto& in) {
         in.Layout.d3 = 50, in.Layout.d2 = 100, in.SymDuebelanordnung = true;
         in.Langlochvalue = Y(3) | Y(6);
       },
       {T, T, F}},
      {"group below centre, ez on it",
       8,
       [](auto& in) {
         in.Layout.d3 = 50, in.Layout.d2 = 100, in.ez = -25;
         in.Langlochvalue = Y(3) | Y(6);
       },
       {T, T, F}},
      {"group below centre, symmetric, ez 1",
       8,
       [](auto& in) {
         in.Layout.d3 = 50, in.Layout.d2 = 100, in.ez = 1, in.SymDuebelanordnung = true;
         in.Langlochvalue = Y(3) | Y(6);
       },
       {F, T, F}},
      {"single anchor has no symmetric exception",
       1,
       [](auto& in) { in.ez = 1, in.ey = 1, in.SymDuebelanordnung = true; },
       {F, F, F}},
      {"two anchors have no symmetric exception",
       2,
       [](auto& in) { in.Langlochvalue = Y(2) | Z(1), in.SymDuebelanordnung = true; },
       {T, F, F}},
      // Four anchors whose rows slide in different directions never take Vy; Vz only asks for
      // the centre.
      {"rows slide apart, centred",
       6,
       [](auto& in) { in.Langlochvalue = Y(3) | Y(4) | Z(1) | Z(2); },
       {F, T, F}},
      {"rows slide apart, ey off",
       6,
       [](auto& in) { in.Langlochvalue = Y(3) | Y(4) | Z(1) | Z(2), in.ey = 10; },
       {F, F, F}},
      // The middle row (column) of three is the centre line only half-way between the others.
      {"d1 != d4, ez on the middle row",
       7,
       [](auto& in) {
         in.Layout.d4 = 120, in.Layout.d = 370, in.ez = -10;  // middle row at z = -10
         in.Langlochvalue = Y(1) | Y(3) | Y(5);
       },
       {F, T, F}},
      {"d1 != d4, symmetric, ez on the middle row",
       7,
       [](auto& in) {
         in.Layout.d4 = 120, in.Layout.d = 370, in.ez = -10, in.SymDuebelanordnung = true;
         in.Langlochvalue = Y(1) | Y(3) | Y(5);
       },
       {F, T, F}},
      {"d1 != d4, symmetric, ez 0",
       7,
       [](auto& in) {
         in.Layout.d4 = 120, in.Layout.d = 370, in.SymDuebelanordnung = true;
         in.Langlochvalue = Y(1) | Y(3) | Y(5);
       },
       {T, T, F}},
      {"d1 != d4, ez 0",
       7,
       [](auto& in) {
         in.Layout.d4 = 120, in.Layout.d = 370;
         in.Langlochvalue = Y(1) | Y(3) | Y(5);
       },
       {F, T, F}},
      {"b1 != b4, ey on the middle column",
       9,
       [](auto& in) {
         in.Layout.b4 = 120, in.Layout.b = 370, in.ey = -10;  // middle column at y = -10
         in.Langlochvalue = Y(1);
       },
       {T, F, F}},
      {"b1 != b4, symmetric, ey 0",
       9,
       [](auto& in) {
         in.Layout.b4 = 120, in.Layout.b = 370, in.SymDuebelanordnung = true;
         in.Langlochvalue = Y(1);
       },
       {T, T, F}},
      // Torsion: one round hole of two suffices; four or more anchors need all round.
      {"two, one slotted", 2, [](auto& in) { in.Langlochvalue = Z(2); }, {T, F, T}},
      {"two above, one slotted", 3, [](auto& in) { in.Langlochvalue = Y(1); }, {F, T, T}},
      {"four, one slotted", 6, [](auto& in) { in.Langlochvalue = Z(4); }, {T, T, F}},
      {"eight, top bit only", 9, [](auto& in) { in.Langlochvalue = Bit(31); }, {T, T, F}},
      // Circular plates take everything.
      {"circle 20",
       20,
       [](auto& in) { in.Langlochvalue = Y(1) | Y(2), in.ey = in.ez = 37; },
       {T, T, T}},
      {"circle 29",
       29,
       [](auto& in) { in.Langlochvalue = Z(1) | Z(2), in.ey = in.ez = 37; },
       {T, T, T}},
      {"circle 120",
       120,
       [](auto& in) { in.Langlochvalue = Bit(15), in.ey = in.ez = 37; },
       {T, T, T}},
      // Values at the ends of the integer range give an answer, not an overflow.
      {"extreme lengths",
       1,
       [](auto& in) {
         in.Layout.d = in.Layout.d2 = in.Layout.d3 = INT32_MAX;
         in.Layout.b = in.Layout.b2 = in.Layout.b3 = INT32_MIN;
         in.ey = INT32_MIN, in.ez = INT32_MAX;
       },
       {F, F, F}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LoadTakingInputs in = CentredLayout(c.Typ);
    c.change(in);
    EXPECT_EQ(AnswersFor(in), c.expected);
  }
}

// A symmetric layout makes a load without eccentricity count as centred; it does not let a
// layout whose rows slide in different directions take Vy.
TEST(LoadTakingRulesTest, SymmetricLayoutKeepsTheSlidingRowsRule) {
  for (int32_t langloch : {Y(1) | Y(2) | Z(3) | Z(4), Y(3) | Y(4) | Z(1) | Z(2)}) {
    SCOPED_TRACE(langloch);
    LoadTakingInputs in = CentredLayout(6);
    in.Layout.d3 = 50, in.Layout.d2 = 100;  // centre line at z = -25
    in.SymDuebelanordnung = true;
    in.Langlochvalue = langloch;
    EXPECT_FALSE(Zentr_V_y(in));
    in.Langlochvalue = Y(2) | Y(4);
    EXPECT_TRUE(Zentr_V_y(in));
  }
}

class LoadTakingProjectTest : public ::testing::Test {
 protected:
  platform_test::TempFolder folder_;
  platform_test::ScopedEnv registry_{"BRIMLOW_REGISTRY_FILE", folder_.str() + "/registry.json"};
  platform_test::ScopedEnv config_{"XDG_CONFIG_HOME", folder_.str() + "/config"};
  anchormodel::TParameters params_;
  anchormodel::TCustomGeometrie& geometrie_ = *params_.GetGeometrie();
};

TEST_F(LoadTakingProjectTest, ReadsGeometryAndLayoutOption) {
  auto& g = geometrie_;
  g.SetTyp(8);
  g.Setb(351), g.Setd(252);
  g.Setb1(101), g.Setb2(74), g.Setb3(73), g.Setb4(103);
  g.Setd1(102), g.Setd2(76), g.Setd3(74), g.Setd4(0);
  g.SetLanglochvalue(Y(3) | Y(6));
  g.Setey(-7), g.Setez(9);
  params_.GetProjektParameter()->SetSymDuebelanordnung(false);

  const LoadTakingInputs in = ReadLoadTakingInputs(params_);
  const auto& l = in.Layout;
  EXPECT_EQ(l.Typ, 8);
  EXPECT_EQ((std::vector<int32_t>{l.b, l.d, l.b1, l.b2, l.b3, l.b4, l.d1, l.d2, l.d3, l.d4}),
            (std::vector<int32_t>{351, 252, 101, 74, 73, 103, 102, 76, 74, 0}));
  EXPECT_EQ(in.Langlochvalue, Y(3) | Y(6));
  EXPECT_EQ(in.ey, -7);
  EXPECT_EQ(in.ez, 9);
  EXPECT_FALSE(in.SymDuebelanordnung);
  params_.GetProjektParameter()->SetSymDuebelanordnung(true);
  EXPECT_TRUE(ReadLoadTakingInputs(params_).SymDuebelanordnung);
}

TEST_F(LoadTakingProjectTest, AnswersForTheOpenProject) {
  // The default project: four anchors centred on the plate, no slotted hole.
  EXPECT_EQ((Answers{Zentr_V_y(params_), Zentr_V_z(params_), canTorsion(params_)}),
            (Answers{T, T, T}));
  geometrie_.SetLanglochvalue(Y(2) | Y(4));
  geometrie_.Setez(30);
  EXPECT_EQ((Answers{Zentr_V_y(params_), Zentr_V_z(params_), canTorsion(params_)}),
            (Answers{F, T, F}));
}

TEST_F(LoadTakingProjectTest, SingleAnchorWithoutPlateTakesShear) {
  // Switching the plate off puts the anchor on the centre lines and the load on the anchor.
  geometrie_.SetTyp(1);
  geometrie_.SetAnkerplatteVorhanden(false);
  geometrie_.Setb2(0), geometrie_.Setb3(0), geometrie_.Setd2(0), geometrie_.Setd3(0);
  EXPECT_EQ((Answers{Zentr_V_y(params_), Zentr_V_z(params_), canTorsion(params_)}),
            (Answers{T, T, F}));
}

}  // namespace
}  // namespace plate_drawing
