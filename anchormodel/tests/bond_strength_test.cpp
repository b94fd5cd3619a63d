/*
 * Checks how bond resistances, concrete values and the lever arm are chosen from an anchor record
 * and the design conditions. Table-driven tests build a record from property ids and call the pure
 * functions nrkp_for, taurk_for, concrete_values_for and lever_arm_for; the first two run on the
 * record and on the copy made by bond_values_of, which must agree. The last tests go through the
 * project views, where the conditions are read from loads, geometry and material and the concrete
 * values and lever arm are written back.
 */
#include "anchormodel/bond_strength.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <set>

#include "anchormodel/geometry_view.h"
#include "anchormodel/loads_view.h"
#include "anchormodel/material_view.h"
#include "objectlist/core/universal_list.h"
#include "objectlist/core/universal_object.h"
#include "objectlist/properties/property_list_short.h"

namespace anchormodel {
namespace {

using objectlist::TUniversalObject;

// Describes an anchor record by short property id: values become doubles, flags become booleans
// set to true, and grenzdicke is the thickness limit that separates thin from thick members.
struct Record {
  Record(std::map<int32_t, double> values_ = {}) : values(std::move(values_)) {}
  std::map<int32_t, double> values;
  std::set<int32_t> flags;
  int32_t grenzdicke = 100;
};

// The setters take the value first and the id second. Property 34 is written even for an empty
// Record, so the "no values" cases still have a thickness limit of 100.
std::unique_ptr<TUniversalObject> make_record(const Record& r) {
  auto record = std::make_unique<TUniversalObject>(1, 0, 1002, 0, 0, "Anker", nullptr);
  for (const auto& [id, value] : r.values) record->SetShortPropValue_Double(value, id);
  for (int32_t id : r.flags) record->SetShortPropValue_Boolean(true, id);
  record->SetShortPropValue_LongInt(r.grenzdicke, 34);
  return record;
}

// Conditions of a thick member (200 mm against the limit of 100 mm), uncracked, 40/24.
NRkpConditions thick(int32_t temperatur_short = 40, int32_t temperatur_long = 24) {
  return {.TemperaturShort = temperatur_short, .TemperaturLong = temperatur_long, .Dicke = 200};
}

TEST(BondStrengthTest, PullOutResistanceOfTheEuropeanMethod) {
  // Every value of the NRk,p table stands apart: thick cracked 185/45/46, uncracked 186/47/48,
  // maximum 50/51; thin cracked 53/54, uncracked 55/56, maximum 58/59.
  const Record all = {{{185, 1},
                       {45, 2},
                       {46, 3},
                       {186, 4},
                       {47, 5},
                       {48, 6},
                       {50, 7},
                       {51, 8},
                       {53, 9},
                       {54, 10},
                       {55, 11},
                       {56, 12},
                       {58, 13},
                       {59, 14},
                       {119, 90},
                       {117, 30}}};
  Record max_anchor = all;
  // The maximum values need both this flag in the record and the option in the conditions: with
  // both, 40/24 gives 7 from property 50; with the option alone it stays at 4 from property 186.
  max_anchor.flags = {49};
  NRkpConditions cracked = thick();
  cracked.Gerissen = true;
  NRkpConditions thin = thick(80, 50);
  // One below the limit of 100, so the thin table applies: 80/50 uncracked then reads property 55
  // and gives 11 instead of 5.
  thin.Dicke = 99;
  NRkpConditions thin_cracked = thin;
  thin_cracked.Gerissen = true;
  NRkpConditions with_option = thick();
  with_option.Option_MaxTragfaehigkeit = true;
  NRkpConditions thin_option = thin;
  thin_option.Option_MaxTragfaehigkeit = true;
  // 150/100 lies outside the three temperature ranges, so a result of 90 shows that the fire value
  // from property 119 is taken without choosing a range.
  NRkpConditions fire90 = thick(150, 100);
  fire90.Feuer = 90;
  NRkpConditions fire45 = thick();
  fire45.Feuer = 45;
  NRkpConditions thin40 = thick();
  thin40.Dicke = 99;
  NRkpConditions fire30_thin = thin;
  fire30_thin.Feuer = 30;

  // nrkp and text are decided separately. An empty range falls forward to the next hotter one, not
  // back to a cooler one: with 47 = 12 and 48 = 1, 40/24 gives 12, but with just 186 filled, 80/50
  // gives 0. The text names the hottest range that has a value, here 120°/72° and 40°/24°,
  // whichever range supplied the result.
  struct Case {
    const char* what;
    Record record;
    NRkpConditions conditions;
    double nrkp;
    const char* text;
  } cases[] = {
      {"40/24 thick uncracked", all, thick(), 4, "120°/72°"},
      {"80/50", all, thick(80, 50), 5, "120°/72°"},
      {"120/72", all, thick(81, 50), 6, "120°/72°"},
      {"long above 72", all, thick(100, 73), 0, "120°/72°"},
      {"negative short", all, thick(-5, 20), 0, "120°/72°"},
      {"negative long", all, thick(20, -1), 0, "120°/72°"},
      {"0/0 is 40/24", all, thick(0, 0), 4, "120°/72°"},
      {"cracked", all, cracked, 1, "120°/72°"},
      {"maximum without the record's flag", all, with_option, 4, "120°/72°"},
      {"maximum: no 40/24 value", max_anchor, with_option, 7, "120°/72°"},
      {"thin uncracked", all, thin, 11, "120°/72°"},
      {"thin cracked", all, thin_cracked, 9, "120°/72°"},
      {"thin maximum", max_anchor, thin_option, 13, "120°/72°"},
      {"fire 90 where no range fits", all, fire90, 90, "120°/72°"},
      {"fire 45", all, fire45, 0, "120°/72°"},
      {"fire 30, thin", all, fire30_thin, 30, "120°/72°"},
      {"40/24 empty: 80/50", {{{47, 12}}}, thick(), 12, "80°/50°"},
      {"40/24 empty: 80/50, 120/72 named", {{{47, 12}, {48, 1}}}, thick(), 12, "120°/72°"},
      {"40/24 and 80/50 empty: 120/72", {{{48, 6}}}, thick(), 6, "120°/72°"},
      {"80/50 empty: 120/72", {{{186, 4}, {48, 6}}}, thick(80, 50), 6, "120°/72°"},
      {"only 40/24 has data", {{{186, 4}}}, thick(80, 50), 0, "40°/24°"},
      {"negative value returned", {{{186, -3}, {47, 5}}}, thick(), -3, "80°/50°"},
      {"negative value names its range", {{{186, -3}}}, thick(), -3, "40°/24°"},
      {"no values", {}, thick(), 0, ""},
      {"thin 40/24 starts at 80/50", {{{186, 4}, {55, 11}}}, thin40, 11, "80°/50°"},
  };
  for (const Case& c : cases) {
    auto record = make_record(c.record);
    // The preset "old" exposes a call that leaves the text untouched; a record without values must
    // overwrite it with an empty string.
    std::string text = "old";
    EXPECT_EQ(nrkp_for(record.get(), c.conditions, &text), c.nrkp) << c.what;
    EXPECT_EQ(text, c.text) << c.what;
    EXPECT_EQ(nrkp_for(record.get(), c.conditions, nullptr), c.nrkp) << c.what;
    // The copy the pre-selection keeps answers the same, text included.
    text = "old";
    EXPECT_EQ(nrkp_for(bond_values_of(record.get()), c.conditions, &text), c.nrkp) << c.what;
    EXPECT_EQ(text, c.text) << c.what;
  }
}

// TR 029 has five ranges, and both temperatures must fit: 70/43 takes 72/43 and gives 3, but 80/44
// exceeds 43 in the long term and moves on to 80/50, giving 4. Unlike nrkp_for, which returns a
// stored -3, a stored -1 is skipped as a result, though it still counts when the range is named.
TEST(BondStrengthTest, BondStrengthOfTR029) {
  // Uncracked dry 159/170/171/160/202, flooded 161/172/173/162/203; cracked dry
  // 174/175/176/177/204, flooded 178/179/180/181/205.
  const Record all = {{{159, 1},  {170, 2},  {171, 3},  {160, 4},  {202, 5},  {161, 6},  {172, 7},
                       {173, 8},  {162, 9},  {203, 10}, {174, 11}, {175, 12}, {176, 13}, {177, 14},
                       {204, 15}, {178, 16}, {179, 17}, {180, 18}, {181, 19}, {205, 20}}};
  struct Case {
    const char* what;
    Record record;
    TauRkConditions conditions;
    double tau;
    const char* text;
  } cases[] = {
      {"40/24", all, {40, 24}, 1, "120°/72°"},
      {"60/43", all, {60, 43}, 2, "120°/72°"},
      {"70/43 is 72/43", all, {70, 43}, 3, "120°/72°"},
      {"80/50", all, {80, 44}, 4, "120°/72°"},
      {"120/72", all, {81, 72}, 5, "120°/72°"},
      {"none", all, {121, 0}, 0, "120°/72°"},
      {"negative temperatures are 40/24", all, {-5, -30}, 1, "120°/72°"},
      {"flooded", all, {70, 43, false, true}, 8, "120°/72°"},
      {"cracked", all, {70, 43, true, false}, 13, "120°/72°"},
      {"cracked and flooded", all, {70, 43, true, true}, 18, "120°/72°"},
      {"-1 skipped", {{{159, -1}, {160, 4}}}, {40, 24}, 4, "80°/50°"},
      {"-1 alone", {{{159, -1}}}, {40, 24}, 0, "40°/24°"},
      {"60/43 named", {{{159, 1}, {170, 2}}}, {100, 60}, 0, "60°/43°"},
      {"72/43 named", {{{171, 3}, {170, 2}}}, {40, 24}, 2, "72°/43°"},
      {"no values", {}, {40, 24}, 0, ""},
  };
  for (const Case& c : cases) {
    auto record = make_record(c.record);
    std::string text = "old";
    EXPECT_EQ(taurk_for(record.get(), c.conditions, &text), c.tau) << c.what;
    EXPECT_EQ(text, c.text) << c.what;
    EXPECT_EQ(taurk_for(record.get(), c.conditions, nullptr), c.tau) << c.what;
    text = "old";
    EXPECT_EQ(taurk_for(bond_values_of(record.get()), c.conditions, &text), c.tau) << c.what;
    EXPECT_EQ(text, c.text) << c.what;
  }
  // With a negative short temperature the European method finds no range, TR 029 the first.
  auto record = make_record({{{186, 4}, {159, 1}}});
  EXPECT_EQ(nrkp_for(record.get(), thick(-5, 20), nullptr), 0);
  EXPECT_EQ(taurk_for(record.get(), {-5, 20}, nullptr), 1);
}

// A factor counts just when it is a number of at least 1; 0.9, a missing property 89 and NaN all
// give 1. C20/25 has no factor among 87..92 and stays at 1.
TEST(BondStrengthTest, ConcreteValuesOfTheClasses) {
  // Factors 87..92: 1.1, 0.9 (below 1), absent, 1.4, not a number, 1.6.
  auto record = make_record({{{87, 1.1}, {88, 0.9}, {90, 1.4}, {91, NAN}, {92, 1.6}}});
  struct Case {
    const char* name;
    double psi;
    int32_t eb;
    double fck_cube;
  } cases[] = {
      {"C20/25", 1, 30000, 25},   {"C25/30", 1.1, 31000, 30}, {"C30/37", 1, 33000, 37},
      {"C35/45", 1, 34000, 45},   {"C40/50", 1.4, 35000, 50}, {"C45/55", 1, 36000, 55},
      {"C50/60", 1.6, 37000, 60},
  };
  for (const Case& c : cases) {
    const std::optional<ConcreteValues> values = concrete_values_for(c.name, record.get());
    ASSERT_TRUE(values) << c.name;
    EXPECT_EQ(values->PsiBeton, c.psi) << c.name;
    EXPECT_EQ(values->Eb, c.eb) << c.name;
    EXPECT_EQ(values->Fck_cube, c.fck_cube) << c.name;
  }
  // Names must match exactly: a lower-case letter, a trailing blank, an empty name or an unlisted
  // class gives no values.
  for (const char* other : {"c25/30", "C25/30 ", "", "C55/67"})
    EXPECT_FALSE(concrete_values_for(other, record.get())) << other;
}

// With bending, the arm is half the plate thickness rounded up plus the layer: 15.2 gives 8, and 8
// + 20 = 28. Without bending it is 0. NaN counts as no plate, and sizes beyond int32 are clamped
// instead of wrapping, so 1e300 with a layer of kMax ends at kMax.
TEST(BondStrengthTest, LeverArm) {
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
  constexpr double kInf = std::numeric_limits<double>::infinity();
  struct Case {
    bool bending;
    double h;
    int32_t layer;
    int32_t e;
  } cases[] = {
      // An odd thickness's half is rounded up, never below the plate's middle.
      {true, 15, 20, 28},        {true, 15.2, 20, 28},
      {true, 14.5, 0, 8},        {false, 15, 20, 0},
      {false, NAN, 20, 0},       {true, 16, 0, 8},
      {true, NAN, 5, 5},         {true, kInf, 0, kMax / 2 + 1},
      {true, 1e300, kMax, kMax}, {true, -kInf, -kMax, -kMax - 1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(lever_arm_for(c.bending, c.h, c.layer), c.e) << c.h << " " << c.layer;
}

// Codes 4 and 5 are the two extra TR 029 ranges, so codes do not rise with temperature. Anything
// outside 1..5 gives an empty text.
TEST(BondStrengthTest, RangeTexts) {
  const char* texts[] = {"", "40°/24°", "80°/50°", "120°/72°", "60°/43°", "72°/43°", ""};
  for (int32_t code = 0; code <= 6; ++code) EXPECT_EQ(temperature_range_text(code), texts[code]);
  EXPECT_EQ(temperature_range_text(-1), "");
}

// A new project's loads, geometry and material views.
struct Project {
  Project() {
    EXPECT_TRUE(loads.CreateBelastung());
    EXPECT_TRUE(geometry.CreateGeometrie());
    EXPECT_TRUE(material.CreateMaterial());
  }
  // Must stay ahead of the views: members are initialised in declaration order and destroyed in
  // reverse, so the list exists before the views receive its address and outlives them.
  objectlist::TUniversalList list;
  TCustomBelastung loads{&list};
  TCustomGeometrie geometry{&list};
  TCustomMaterial material{&list};
};

TEST(BondStrengthTest, ChoicesReadTheProjectViews) {
  Project p;
  // Sparse on purpose: each expected result below can come from a single property, such as 47 for
  // 80/50 uncracked and 177 for 80/50 cracked and dry.
  auto record = make_record({{{185, 1}, {186, 4}, {47, 5}, {177, 14}, {181, 19}, {119, 90}}});
  p.geometry.SetDicke(200);
  p.loads.SetTemperaturShort(80);
  p.loads.SetTemperaturLong(50);
  std::string text;
  EXPECT_EQ(BestimmeNRkp(p.loads, p.material, record.get(), &text, p.geometry), 5);
  EXPECT_EQ(text, "80°/50°");
  p.material.SetGerissen(true);
  p.geometry.SetDicke(99);  // thin: no thin values
  EXPECT_EQ(BestimmeNRkp(p.loads, p.material, record.get(), nullptr, p.geometry), 0);

  // BestimmeTauRk takes the cracked state as an argument, not from the material view. The geometry
  // supplies the flooded bore hole, which moves the choice from property 177 to 181.
  EXPECT_EQ(BestimmeTauRk(p.loads, p.geometry, true, &text, record.get()), 14);
  EXPECT_EQ(text, "80°/50°");
  p.geometry.SetFloodedBoreHole(true);
  EXPECT_EQ(BestimmeTauRk(p.loads, p.geometry, true, nullptr, record.get()), 19);
  EXPECT_EQ(BestimmeTauRk(p.loads, p.geometry, false, &text, record.get()), 0);
  EXPECT_EQ(text, "");

  // With a fire duration the temperatures are not read, so absent ones are not stored.
  objectlist::TPropertyList_Short* props = p.loads.GetUniObject()->GetShortProps();
  props->Remove_ByID(26);
  p.loads.SetFeuer(90);
  // The member is still thin and cracked from the steps above, a combination that gave 0, yet the
  // fire value is returned.
  EXPECT_EQ(BestimmeNRkp(p.loads, p.material, record.get(), nullptr, p.geometry), 90);
  EXPECT_EQ(props->SearchProperty(26), nullptr);
}

TEST(BondStrengthTest, ConcreteValuesAndLeverArmAreWrittenToTheViews) {
  Project p;
  auto record = make_record({{{88, 1.2}}});
  p.material.SetBaustoffguete("C30/37");
  SetzeBetonkennwerte(p.material, record.get());
  EXPECT_EQ(p.material.GetPsiBeton(), 1.2);
  EXPECT_EQ(p.material.GetEb(), 33000);
  EXPECT_EQ(p.material.GetFck_cube(), 37);
  // An unknown class leaves the view as it was, so Eb keeps the 33000 written for C30/37.
  p.material.SetBaustoffguete("c25/30");
  SetzeBetonkennwerte(p.material, record.get());
  EXPECT_EQ(p.material.GetEb(), 33000);

  p.geometry.SetbiegungNotwendig(true);
  p.geometry.Seth(15.2);
  p.geometry.SetDicke_NichttragendeSchicht(20);
  SetzeHebelarm(p.geometry);
  EXPECT_EQ(p.geometry.Gete(), 28);
  // Without a plate bending reads false.
  p.geometry.SetTyp(1);
  // The bending flag set above is not reset, so the second call has to overwrite the earlier 28
  // with 0 instead of leaving it in place.
  p.geometry.SetAnkerplatteVorhanden(false);
  SetzeHebelarm(p.geometry);
  EXPECT_EQ(p.geometry.Gete(), 0);
}

}  // namespace
}  // namespace anchormodel
