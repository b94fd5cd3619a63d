/*
 * Runs the two anchor checks of TExNav, the European method and TR 029, and the building of their
 * error texts. A fixture holds one project and one anchor record that pass both checks. A test
 * changes some values, runs check_cc or check_tr029 and compares the entries read back from the
 * error list with the expected ones, often together with the returned verdict. Both checks share
 * the record, whose type id is switched before each run. The German texts and number format must
 * be in place first, because the expected messages are German and their numbers use a decimal
 * comma.
 */
#include "anchormodel/pre_selection.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "anchormodel/datenformat.h"
#include "anchormodel/tests/product_fixtures.h"
#include "objectlist/core/universal_list.h"
#include "objectlist/core/universal_object.h"
#include "objectlist/properties/property_list_short.h"
#include "objectlist/properties/property_object.h"
#include "platform/format_settings.h"
#include "platform/tests/test_support.h"
#include "program_base/language_manager.h"

namespace anchormodel {
namespace {

using objectlist::TUniversalList;
using objectlist::TUniversalObject;
using platform::DataFile;
using Entries = std::vector<std::pair<int32_t, std::string>>;

// The German language library the build writes into the shared folder.
class GermanTexts {
 public:
  // The old format settings are copied in the initialiser list, before the body replaces them.
  // temp_ is declared before saved_, so its folder exists when its path is handed to the language
  // manager.
  GermanTexts() : saved_(platform::ProcessFormatSettings()) {
    const std::string dll = std::string(BRIMLOW_SAMPLE_SHARED_DATA_DIR) + "/../dll";
    program_base::CreateLanguageManager(program_base::lng_deu, {dll, dll, temp_.str()});
    platform::ProcessFormatSettings() = platform::TFormatSettings::German();
  }
  // The body runs before the members are destroyed, so the language manager is freed while the
  // temporary folder still exists. The format settings are process-wide and would otherwise stay
  // German for later tests.
  ~GermanTexts() {
    program_base::FreeLanguageManager();
    platform::ProcessFormatSettings() = saved_;
  }

 private:
  platform_test::TempFolder temp_;
  platform::TFormatSettings saved_;
};

// The entries of the anchor Name in an error list, as (message id, parameter) in entry order.
Entries entries_of(TUniversalList& ErrorList, const std::string& Name) {
  Entries entries;
  TUniversalObject* error_object = ErrorList.SearchObjectByTypID(3, true);
  // A missing error object and a missing anchor entry both give an empty result. An empty vector
  // therefore only says that no message was written, which is why several tests also look at
  // passed_.
  if (error_object == nullptr || error_object->GetChildList() == nullptr) return entries;
  TUniversalObject* anchor = error_object->GetChildList()->SearchObjectByName(Name, true, false);
  if (anchor == nullptr || anchor->GetShortProps() == nullptr) return entries;
  // The property id serves as the message id. Two failures with the same message id therefore show
  // up as one entry with the later text.
  for (int32_t i = 0; i < anchor->GetShortProps()->GetCount(); ++i) {
    const int32_t id = anchor->GetShortProps()->Get(i)->GetID();
    std::string text;
    anchor->GetShortPropValue_Text(id, text);
    entries.emplace_back(id, text);
  }
  return entries;
}

// One project: the three views over one list, at the values every row starts from.
struct Project {
  // Declared first because the members below take its address: it is built before them and
  // destroyed after them.
  TUniversalList list;
  TGeometrie geometrie{&list};
  TMaterial material{&list};
  TBelastung belastung{&list};
  TDuebelList duebellist{&list};

  Project() {
    geometrie.CreateGeometrie();
    material.CreateMaterial();
    belastung.CreateBelastung();
    // Well above the 140 mm the European check asks of this record, so the thickness rule stays
    // quiet until a test lowers the value.
    geometrie.SetDicke(200);
    geometrie.SetTyp(6);  // four anchors: sy1 and sz1 are inputs, sy4 and sz4 are not
    // Type 6 does not check these two as inputs, but the edge rule takes the smallest spacing from
    // b4 too. 100 lies above the record's 60, so neither value disturbs the starting project.
    geometrie.Setb4(100);
    geometrie.Setd4(100);
  }

  // The edge flag stays set afterwards, so further calls on the same project only move the edge.
  void set_edge_left(int32_t c1) {
    geometrie.SetisRandLinks(true);
    geometrie.Setc1(c1);
  }
  void set_shear() { belastung.SetVy(1000); }
};

// Used as the record's name, as its Text 136 and as the search key in the error list. These must
// agree, or entries_of finds nothing and a failed check looks like one without messages.
constexpr const char* kName = "TEST-A M12";

// A record that passes every rule of both methods in the starting project.
void fill_record(TUniversalObject& r) {
  // These setters take the value first and the property id second; swapped numbers would still
  // compile.
  r.SetShortPropValue_Text(kName, 136);
  r.SetShortPropValue_Double(12, 3);
  r.SetShortPropValue_Double(14, 18);
  // The European raise of the edge distance starts from this depth, 10 x 110 = 1100. TR 029 takes
  // 9 d = 9 x 12 = 108 by default instead, so the two methods have different limits for the same
  // record.
  r.SetShortPropValue_Double(110, 20);
  r.SetShortPropValue_Double(10, 22);
  r.SetShortPropValue_LongInt(140, 24);
  // Doubles 26 and 27 hold edge distances for cracked concrete, 29 to 32 the two spacing and edge
  // pairs for uncracked. With every value at 60 the pairs coincide, so there is no slope and the
  // required edge distance is 60 at any spacing.
  for (int32_t id = 25; id <= 32; ++id) r.SetShortPropValue_Double(60, id);
  // Approval flags: 6 cracked concrete, 23 clamped stand-off, 193 flooded hole, 108 to 111 the
  // fire classes R30 to R120. The rule rows clear one of them and expect the matching message.
  for (int32_t id : {6, 23, 193, 108, 109, 110, 111}) r.SetShortPropValue_Boolean(true, id);
  // NRk,p cracked and uncracked, 40/24 .. 120/72.
  for (int32_t id : {185, 45, 46, 186, 47, 48}) r.SetShortPropValue_Double(20, id);
  for (int32_t id = 117; id <= 120; ++id) r.SetShortPropValue_Double(5, id);  // R30 .. R120
  // τRk in every set and range.
  for (int32_t id = 159; id <= 162; ++id) r.SetShortPropValue_Double(10, id);
  for (int32_t id = 170; id <= 181; ++id) r.SetShortPropValue_Double(10, id);
  for (int32_t id = 202; id <= 205; ++id) r.SetShortPropValue_Double(10, id);
  // Double 156, the approval's own largest depth, stays unset here, so a chosen TR 029 depth is
  // limited by twenty diameters, 20 x 12 = 240.
  r.SetShortPropValue_Double(60, 155);
  // With HEF = 110 and DO = 14 this gives max(140, 100, 138) = 140, the same as LongInt 24. With
  // the TR 029 default depth of 108 it gives 138, which lets a test tell which depth was used.
  r.SetShortPropValue_Text("MAX(HEF+30;100;HEF+2*DO)", 197);
}

// Keeps what both methods need for a run: the texts, a shared folder, the TExNav, a project, a
// record and the error list. Tests change project_ and record_ directly and call reset() when a
// row must not inherit the changes of the row before.
class PreSelectionRules : public ::testing::Test {
 protected:
  PreSelectionRules() {
    TUniversalList profiles;
    // Saved before the TExNav is made, so an empty but readable profile file is already in the
    // shared folder at that point.
    shared_.save(profiles, DataFile::kSteelProfiles);
    nav_ = std::make_unique<TExNav>();
    reset();
  }

  // The starting project and record again.
  void reset() {
    project_ = std::make_unique<Project>();
    // Clearing the list invalidates record_, so the pointer has to be fetched again from NewItem
    // and the new record filled from scratch.
    records_.Clear();
    record_ = records_.NewItem(1, 0, kTypIdDuebel, kName);
    fill_record(*record_);
  }

  Entries check_cc() {
    // The same record may have gone through the TR 029 check before, so the type id is set on
    // every call. Clearing errors_ keeps entries of an earlier run out of the result; the verdict
    // is left in passed_.
    record_->SetTypID(kTypIdDuebel);
    errors_.Clear();
    Project& p = *project_;
    passed_ = nav_->Ist_Duebel_OK_CC(&p.duebellist, p.geometrie, p.material, p.belastung, record_,
                                     &errors_);
    return entries_of(errors_, kName);
  }
  Entries check_tr029() {
    // Counterpart of check_cc: it changes the record's type id but none of its values, so both
    // methods can judge the same data one after the other.
    record_->SetTypID(kTypIdDuebelTR029);
    errors_.Clear();
    Project& p = *project_;
    passed_ = nav_->Ist_Duebel_OK_TR029(&p.duebellist, p.geometrie, p.material, p.belastung,
                                        record_, &errors_);
    return entries_of(errors_, kName);
  }

  // Member order matters: texts and shared folder are built before nav_ and destroyed after it.
  GermanTexts texts_;
  anchormodel_test::SharedFolder shared_;  // the checks need no product files
  std::unique_ptr<TExNav> nav_;
  std::unique_ptr<Project> project_;
  TUniversalList records_;
  // Points into records_ and is valid only until the next reset().
  TUniversalObject* record_ = nullptr;
  TUniversalList errors_;
  // Verdict of the latest check_cc or check_tr029 call; a further call overwrites it.
  bool passed_ = false;
};

// One row: change is applied to a fresh project and record, and expected lists the entries in the
// order the rules write them. An empty list also means that the check must return true.
struct RuleCase {
  const char* what;
  std::function<void(Project&, TUniversalObject&)> change;
  Entries expected;
};

TEST_F(PreSelectionRules, EuropeanMethodOneChangeAtATime) {
  const RuleCase cases[] = {
      {"starting project", [](Project&, TUniversalObject&) {}, {}},
      {"flooded hole, temperature would fail too",
       [](Project& p, TUniversalObject& r) {
         p.geometrie.SetFloodedBoreHole(true);
         r.SetShortPropValue_Boolean(false, 193);
         p.belastung.SetTemperaturShort(80);
         p.belastung.SetTemperaturLong(50);
         // With 45 to 48 at zero, 80°/50° alone gives message 60055, as the temperature row below
         // shows. Here only 60018 is expected, so the flooded hole failure keeps the temperature
         // failure from being reported.
         r.SetShortPropValue_Double(0, 45);
         r.SetShortPropValue_Double(0, 46);
         r.SetShortPropValue_Double(0, 47);
         r.SetShortPropValue_Double(0, 48);
       },
       {{60018, ""}}},
      {"flooded hole allowed",
       [](Project& p, TUniversalObject&) { p.geometrie.SetFloodedBoreHole(true); },
       {}},
      {"temperature range",
       [](Project& p, TUniversalObject& r) {
         p.belastung.SetTemperaturShort(80);
         p.belastung.SetTemperaturLong(50);
         // Clears the values for 80°/50° and 120°/72°, cracked and uncracked. Doubles 185 and 186
         // remain, so 40°/24° is the highest range left, and the message names it as the limit.
         for (int32_t id : {45, 46, 47, 48}) r.SetShortPropValue_Double(0, id);
       },
       {{60055, " 80°/50° (> 40°/24°)"}}},
      {"fire R30",
       [](Project& p, TUniversalObject& r) {
         p.belastung.SetFeuer(30);
         r.SetShortPropValue_Boolean(false, 108);
       },
       {{60052, "R30"}}},
      {"fire R60",
       [](Project& p, TUniversalObject& r) {
         p.belastung.SetFeuer(60);
         r.SetShortPropValue_Boolean(false, 109);
       },
       {{60052, "R60"}}},
      {"fire R90",
       [](Project& p, TUniversalObject& r) {
         p.belastung.SetFeuer(90);
         r.SetShortPropValue_Boolean(false, 110);
       },
       {{60052, "R90"}}},
      {"fire R120",
       [](Project& p, TUniversalObject& r) {
         p.belastung.SetFeuer(120);
         r.SetShortPropValue_Boolean(false, 111);
       },
       {{60052, "R120"}}},
      {"fire R60 not asked",
       [](Project& p, TUniversalObject& r) {
         // The asked duration picks the flag: R30 reads 108, so the missing R60 approval in 109
         // does no harm.
         p.belastung.SetFeuer(30);
         r.SetShortPropValue_Boolean(false, 109);
       },
       {}},
      {"cracked concrete",
       [](Project& p, TUniversalObject& r) {
         p.material.SetGerissen(true);
         r.SetShortPropValue_Boolean(false, 6);
       },
       {{60019, ""}}},
      {"screw distance: 1.2 x 10 = 12 > 11",
       [](Project& p, TUniversalObject&) { p.geometrie.Setd3(11); },
       {{20009, "12"}}},
      {"screw distance 12 is enough",
       [](Project& p, TUniversalObject&) { p.geometrie.Setd3(12); },
       {}},
      {"sy1 and sz1: one entry, the later text",
       [](Project& p, TUniversalObject&) {
         // Both 40 and 39 are below 60 and both use message 220005, so the text for sz1 replaces
         // the one for sy1.
         p.geometrie.Setb1(40);
         p.geometrie.Setd1(39);
       },
       {{220005, "; sz1 < 60 mm"}}},
      {"sy4 is no input of the layout",
       [](Project& p, TUniversalObject& r) {
         p.geometrie.Setb4(20);
         r.SetShortPropValue_Double(20, 29);  // sA = s at c_min: no slope
         r.SetShortPropValue_Double(20, 32);
       },
       {}},
      {"edge distance",
       [](Project& p, TUniversalObject&) { p.set_edge_left(59); },
       {{220008, "; c < 60 mm"}, {220006, ""}}},
      {"smallest of the edges",
       [](Project& p, TUniversalObject&) {
         // The left edge at 200 would pass. The upper edge at 50 is the smaller one and decides,
         // with the same two entries as a single close edge.
         p.set_edge_left(200);
         p.geometrie.SetisRandOben(true);
         p.geometrie.Setc4(50);
       },
       {{220008, "; c < 60 mm"}, {220006, ""}}},
      {"c_min from Double 30 when 31 is 0",
       [](Project& p, TUniversalObject& r) {
         p.set_edge_left(70);
         r.SetShortPropValue_Double(0, 31);
         r.SetShortPropValue_Double(80, 30);
       },
       {{220008, "; c < 80 mm"}, {220006, ""}}},
      {"c_min cracked from Double 26 when 27 is 0",
       [](Project& p, TUniversalObject& r) {
         // Flag 6 stays true, so cracked concrete itself is accepted and only the source of c_min
         // changes: 70 passes the stored 60 but not the 80 in Double 26.
         p.material.SetGerissen(true);
         p.set_edge_left(70);
         r.SetShortPropValue_Double(0, 27);
         r.SetShortPropValue_Double(80, 26);
       },
       {{220008, "; c < 80 mm"}, {220006, ""}}},
      {"zero cB as stored in the slope",
       [](Project& p, TUniversalObject& r) {
         // 120 meets c_min = 100, taken from Double 30 because 31 is 0, so 220008 is absent. Only
         // the distance required at spacing 20 is missed.
         p.set_edge_left(120);
         p.geometrie.Setb4(20);  // no input of the layout, but the smallest spacing
         r.SetShortPropValue_Double(100, 30);
         r.SetShortPropValue_Double(0, 31);
         r.SetShortPropValue_Double(200, 32);
       },
       {{220006, ""}}},  // c_req = 100 + 100 / (60 - 200) * (20 - 60) = 128.6
      {"member thickness",
       [](Project& p, TUniversalObject&) { p.geometrie.SetDicke(139); },
       {{220007, "; h < 140 mm"}}},
      {"stand-off with clamping",
       [](Project& p, TUniversalObject& r) {
         p.geometrie.SetbiegungNotwendig(true);
         p.geometrie.SetDicke_NichttragendeSchicht(5);
         p.geometrie.SetKlemmung(true);
         r.SetShortPropValue_Boolean(false, 23);
       },
       {{60017, ""}}},
      {"stand-off without clamping",
       [](Project& p, TUniversalObject& r) {
         // Same stand-off and same cleared flag as the row before. Without clamping flag 23 is not
         // asked for, so the anchor passes.
         p.geometrie.SetbiegungNotwendig(true);
         p.geometrie.SetDicke_NichttragendeSchicht(5);
         r.SetShortPropValue_Boolean(false, 23);
       },
       {}},
      {"every failure at once, in rule order",
       [](Project& p, TUniversalObject& r) {
         // The changes are made in another order than the expected entries, so the order comes
         // from the check: fire, cracked concrete, edge distances, thickness. None of these
         // failures stops the later rules.
         p.geometrie.SetDicke(100);
         p.set_edge_left(10);
         p.belastung.SetFeuer(90);
         r.SetShortPropValue_Boolean(false, 110);
         p.material.SetGerissen(true);
         r.SetShortPropValue_Boolean(false, 6);
       },
       {{60052, "R90"},
        {60019, ""},
        {220008, "; c < 60 mm"},
        {220006, ""},
        {220007, "; h < 140 mm"}}},
  };
  for (const RuleCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Rows change both project and record, so each needs a fresh pair.
    reset();
    c.change(*project_, *record_);
    EXPECT_EQ(check_cc(), c.expected);
    EXPECT_EQ(passed_, c.expected.empty());
  }
}

TEST_F(PreSelectionRules, ShearWithOpenGapRaisesMinimumEdgeDistanceForCornerLayouts) {
  // c_min = max(60, 10 hef = 1100, 60 d = 720); rule 9 keeps the stored values.
  struct Case {
    int typ;
    bool shear;
    bool filled;
    bool raised;
  };
  // Types 4, 5, 7, 8 and 9 raise the limit when there is shear and the holes are unfilled. Type 6
  // does not, and type 9 does not once shear is missing or the holes are filled.
  const Case cases[] = {{4, true, false, true},   {5, true, false, true}, {7, true, false, true},
                        {8, true, false, true},   {9, true, false, true}, {6, true, false, false},
                        {9, false, false, false}, {9, true, true, false}};
  // No reset is needed: each row writes every field in which the rows differ.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typ);
    project_->geometrie.SetTyp(static_cast<uint8_t>(c.typ));
    project_->belastung.SetVy(c.shear ? 1000 : 0);
    project_->geometrie.SetLochMitMoertelGefuellt(c.filled);
    // One millimetre below 10 x 110 = 1100. Rows without the raise pass here because 1099 is far
    // above the stored 60.
    project_->set_edge_left(1099);
    const Entries raised = {{220008, "; c < 1100 mm"}};
    EXPECT_EQ(check_cc(), c.raised ? raised : Entries{});
    project_->set_edge_left(1100);
    EXPECT_EQ(check_cc(), Entries{});
  }
}

TEST_F(PreSelectionRules, TR029Differences) {
  // 9 d = 108: h_min = ceil(max(138, 100, 136)) = 138.
  project_->geometrie.SetDicke(137);
  // 137 misses the limit by one. The record's own depth of 110 would give 140, so passing at 138
  // below proves that the default depth 9 d was used.
  EXPECT_EQ(check_tr029(), (Entries{{220007, "; h < 138 mm"}}));
  project_->geometrie.SetDicke(138);
  EXPECT_EQ(check_tr029(), Entries{});
  EXPECT_TRUE(passed_);

  // A zero cB is replaced by cA: no slope, c_req = cA = 100, which c = 120 meets.
  project_->geometrie.SetDicke(200);
  // With cB taken as stored, the European check of the same data needs 100 + 100 / (60 - 200) *
  // (20 - 60) = 128.6, so an edge at 120 passes TR 029 and fails there.
  project_->set_edge_left(120);
  project_->geometrie.Setb4(20);
  record_->SetShortPropValue_Double(100, 30);
  record_->SetShortPropValue_Double(0, 31);
  record_->SetShortPropValue_Double(200, 32);
  EXPECT_EQ(check_tr029(), Entries{});
  EXPECT_EQ(check_cc(), (Entries{{220006, ""}}));
}

// The raise for shear with unfilled holes takes the depth the checks take: d = 12 and the
// record's hef 110, so by default 10 x 9 d = 1080 (the record's depth gave 1100); a chosen depth
// of 80 gives max(60, 800, 60 d = 720) = 800.
TEST_F(PreSelectionRules, TR029RaiseUsesTheDepthTheChecksTake) {
  const struct {
    const char* what;
    int32_t custom_hef;  // 0: the default depth
    int32_t c_min;
  } kCases[] = {{"default depth 9 d", 0, 1080}, {"chosen depth", 80, 800}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    reset();
    project_->geometrie.SetTyp(9);
    project_->set_shear();
    project_->geometrie.SetDicke(400);
    project_->geometrie.SetDefaulthef(c.custom_hef == 0);
    project_->geometrie.SetCustomHef(c.custom_hef);
    // One millimetre below the raised limit must fail and the limit itself must pass, which pins
    // down the exact value: 1079 and 1080, or 799 and 800.
    project_->set_edge_left(c.c_min - 1);
    EXPECT_EQ(check_tr029(), (Entries{{220008, "; c < " + std::to_string(c.c_min) + " mm"}}));
    project_->set_edge_left(c.c_min);
    EXPECT_EQ(check_tr029(), Entries{});
  }
}

// TR 029 has no fire rules: with any fire duration a TR 029 anchor is rejected, whatever its
// R flags say (the record sets all four); the European method still passes on the flags.
TEST_F(PreSelectionRules, TR029AnchorsSuitNoFireDuration) {
  const struct {
    int32_t feuer;
    Entries tr029;
  } kCases[] = {
      {0, {}},
      {30, {{60052, "R30"}}},
      {60, {{60052, "R60"}}},
      {90, {{60052, "R90"}}},
      {120, {{60052, "R120"}}},
      {45, {{60052, "R45"}}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.feuer);
    reset();
    project_->belastung.SetFeuer(c.feuer);
    EXPECT_EQ(check_tr029(), c.tr029);
    EXPECT_EQ(passed_, c.tr029.empty());
    // A duration without a class of its own has no European pull-out value to pass on.
    if (!TCustomBelastung::IsFireDuration(c.feuer)) continue;
    // Same project and record, only the type id differs, so the rejection above comes from the
    // method and not from the data.
    EXPECT_EQ(check_cc(), Entries{});
    EXPECT_TRUE(passed_);
  }
}

TEST_F(PreSelectionRules, TR029EmbedmentDepthBetweenMinimumAndTwentyDiameters) {
  project_->geometrie.SetDefaulthef(false);
  // Thick enough to keep the thickness rule out: at depth 240 the record's formula asks for 240 +
  // 30 = 270, more than the starting 200.
  project_->geometrie.SetDicke(1000);
  // 60 and 240 are the limits themselves, so both ends of the range are allowed.
  for (int32_t hef : {60, 100, 240}) {
    SCOPED_TRACE(hef);
    project_->geometrie.SetCustomHef(hef);
    EXPECT_EQ(check_tr029(), Entries{});
  }
  const std::string range =
      "laut Zulassung muss die effektive Verankerungstiefe zwischen 60 mm und 240 mm liegen";
  project_->geometrie.SetCustomHef(241);
  EXPECT_EQ(check_tr029(), (Entries{{220011, " hef = 241 mm; " + range}}));
  project_->geometrie.SetCustomHef(59);
  EXPECT_EQ(check_tr029(), (Entries{{220011, " hef = 59 mm; " + range}}));

  // The approval's own largest depth (Double 156) limits below twenty diameters; above them
  // the twenty diameters still hold.
  record_->SetShortPropValue_Double(150, 156);
  project_->geometrie.SetCustomHef(150);
  EXPECT_EQ(check_tr029(), Entries{});
  project_->geometrie.SetCustomHef(200);
  EXPECT_EQ(check_tr029(), (Entries{{220011,
                                     " hef = 200 mm; laut Zulassung muss die effektive "
                                     "Verankerungstiefe zwischen 60 mm und 150 mm liegen"}}));
  // 300 lies above twenty diameters, so the smaller limit of 240 decides and 241 fails again.
  record_->SetShortPropValue_Double(300, 156);
  project_->geometrie.SetCustomHef(241);
  EXPECT_EQ(check_tr029(), (Entries{{220011, " hef = 241 mm; " + range}}));
}

TEST_F(PreSelectionRules, TR029TemperatureFromBondStrength) {
  project_->belastung.SetTemperaturShort(130);
  project_->belastung.SetTemperaturLong(80);
  // The record has bond strengths for every range, but 130°/80° lies beyond the highest one,
  // 120°/72°, which the message names.
  EXPECT_EQ(check_tr029(), (Entries{{60055, " 130°/80° (> 120°/72°)"}}));
  EXPECT_FALSE(passed_);
}

TEST_F(PreSelectionRules, ErrorTexts) {
  struct Case {
    const char* error;
    int32_t id;
    std::string expected;
  };
  // A parameter goes into the placeholder if it fits, and is appended if the text has none. An
  // empty parameter, a non-number for %d, or one value for two placeholders leaves the text as it
  // is.
  const Case cases[] = {
      {"", 60052, "Der Dübel ist für die gewählte Feuerwiderstandsklasse %s nicht geeignet."},
      {"R90", 60052, "Der Dübel ist für die gewählte Feuerwiderstandsklasse R90 nicht geeignet."},
      {" 80°/50° (> 40°/24°)", 60055,
       "Der Dübel ist für den gewählten Temperaturbereich nicht geeignet. 80°/50° (> 40°/24°)"},
      {"8", 20009, "Abstand der Schrauben zum Plattenrand < 8 mm"},
      {"x", 20009, "Abstand der Schrauben zum Plattenrand < %d mm"},
      {"; h < 140 mm", 220007, "ungültige Bauteildicke; h < 140 mm"},
      // A parameter that needs two placeholders where the text has one.
      {"12", 60056,
       "laut Zulassung muss die effektive Verankerungstiefe zwischen %d mm und %d mm liegen"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.error);
    EXPECT_EQ(nav_->getErrorText(c.error, c.id), c.expected);
  }
}

TEST_F(PreSelectionRules, ErrorTextNumbersInTheUsersFormat) {
  struct Case {
    const char* text;
    const char* error;
    const char* expected;
  };
  // A plain %f gives two decimals, and 1,256 is rounded to 1,26. The decimal comma comes from the
  // settings GermanTexts installs, so 2.5 is refused and its placeholder stays, as does %d for
  // 1,5.
  const Case cases[] = {
      {"s = %f mm", "2,5", "s = 2,50 mm"},
      {"s = %.2f mm", "1,256", "s = 1,26 mm"},
      {"s = %.2f mm", "2.5", "s = %.2f mm"},  // no number in the German format
      {"n = %d", "12", "n = 12"},
      {"n = %d", "1,5", "n = %d"},
      {"%s / %s", "a", "%s / %s"},  // one argument for two placeholders
      {"%d und %d", "3", "%d und %d"},
      {"Text", "; x", "Text; x"},
      {"Text %s", "", "Text %s"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(CompleteErrorText(c.text, c.error), c.expected);
  }
}

}  // namespace
}  // namespace anchormodel
