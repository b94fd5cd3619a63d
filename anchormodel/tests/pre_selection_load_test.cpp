#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "anchormodel/datenformat.h"
#include "anchormodel/pre_selection.h"
#include "anchormodel/product_range_entries.h"
#include "anchormodel/product_record.h"
#include "anchormodel/tests/product_fixtures.h"
#include "objectlist/core/universal_list.h"
#include "objectlist/core/universal_object.h"
#include "objectlist/properties/property_list_short.h"
#include "objectlist/properties/property_object.h"
#include "platform/tests/test_support.h"
#include "program_base/message_dialog.h"

namespace anchormodel {
namespace {

using anchormodel_test::add_record;
using objectlist::TUniversalList;
using objectlist::TUniversalObject;
using platform::DataFile;

// Counts the program's message dialogs while it lives.
class DialogRecorder {
 public:
  DialogRecorder() { previous_ = program_base::SetMessageDlgProc(&record); }
  ~DialogRecorder() { program_base::SetMessageDlgProc(previous_); }
  static inline std::vector<std::string> messages;

 private:
  static int32_t record(const program_base::TMsgDlgRequest& Request) {
    messages.push_back(Request.Msg);
    return 1;
  }
  program_base::TMessageDlgProc previous_ = nullptr;
};

// A record offered or not by its Boolean 137 and 149; Released absent when Absent.
TUniversalObject* add_anchor(TUniversalList& List, int32_t ID, const std::string& Name,
                             bool Blocked, bool Released, bool WithChild) {
  TUniversalObject* record = add_record(List, ID, 0, Name, ID * 10);
  record->SetShortPropValue_Text(Name, 136);
  record->SetShortPropValue_Boolean(Blocked, 137);
  if (Released) record->SetShortPropValue_Boolean(true, 149);
  if (WithChild) anchormodel_test::add_child(record, 9, "Bereich", {{1, "x"}});
  return record;
}

struct Offered {
  int32_t id;
  int32_t typ_id;
  std::string name;
  int32_t children;
  bool operator==(const Offered&) const = default;
};

std::vector<Offered> offered(const TUniversalList& List) {
  std::vector<Offered> rows;
  for (int32_t i = 0; i < List.GetCount(); ++i) {
    TUniversalObject* o = List.Get(i);
    rows.push_back({o->GetID(), o->GetTypID(), o->GetName(),
                    o->GetChildList() ? o->GetChildList()->GetCount() : 0});
  }
  return rows;
}

TEST(PreSelectionLoad, GlobalListCopiesFiltersAndLoadsProfiles) {
  anchormodel_test::SharedFolder shared;
  {
    TUniversalList duebel;
    add_anchor(duebel, 5, "EU offered", false, true, true);
    add_anchor(duebel, 6, "EU blocked", true, true, false);
    add_anchor(duebel, 7, "EU not released", false, false, false);
    add_anchor(duebel, 8, "EU blocked, not released", true, false, false);
    shared.save(duebel, DataFile::kAnchors);
    TUniversalList tr029;
    add_anchor(tr029, 50, "TR first", false, true, true);
    add_anchor(tr029, 51, "TR blocked", true, true, true);
    add_anchor(tr029, 52, "TR last", false, true, false);
    shared.save(tr029, DataFile::kTR029Anchors);
    TUniversalList own;
    add_anchor(own, 3, "Own", false, true, true);
    shared.save(own, DataFile::kCustomAnchors);
    TUniversalList profiles;
    profiles.NewItem(1, 0, 0, "HEB 100");
    profiles.NewItem(2, 0, 0, "HEB 120");
    shared.save(profiles, DataFile::kSteelProfiles);
  }
  DialogRecorder dialogs;
  DialogRecorder::messages.clear();

  TExNav nav;
  // The copies of Duebel.db keep their ids, the others are numbered from -2 in file order, a
  // dropped one included; all keep their children.
  const std::vector<Offered> expected = {{5, kTypIdDuebel, "EU offered", 1},
                                         {-2, kTypIdDuebelTR029, "TR first", 1},
                                         {-4, kTypIdDuebelTR029, "TR last", 0},
                                         {-5, kTypIdCustomDuebel, "Own", 1}};
  EXPECT_EQ(offered(*nav.GetGlobalDuebelList()), expected);
  ASSERT_EQ(nav.GetProfilList()->GetCount(), 2);
  EXPECT_EQ(nav.GetProfilList()->Get(1)->GetName(), "HEB 120");
  EXPECT_EQ(nav.GetDatenbank()->GetDuebelList()->GetCount(), 4);
  EXPECT_TRUE(DialogRecorder::messages.empty());
}

// The sample installation's pre-selection and a default project to check its anchors against.
class SampleProjectChecks : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(geometrie.CreateGeometrie());
    ASSERT_TRUE(material.CreateMaterial());
    ASSERT_TRUE(belastung.CreateBelastung());
  }
  // The pre-selection's verdict on Duebel by the rules of its method, its reasons into Errors.
  bool check(TUniversalObject* Duebel, TUniversalList& Errors) {
    return Duebel->GetTypID() == kTypIdDuebelTR029
               ? nav.Ist_Duebel_OK_TR029(&duebellist, geometrie, material, belastung, Duebel,
                                         &Errors)
               : nav.Ist_Duebel_OK_CC(&duebellist, geometrie, material, belastung, Duebel, &Errors);
  }

  platform_test::ScopedEnv shared{"BRIMLOW_SHARED_DIR",
                                  std::string(BRIMLOW_SAMPLE_SHARED_DATA_DIR) + "/.."};
  TExNav nav;
  TUniversalList project;
  TGeometrie geometrie{&project};
  TMaterial material{&project};
  TBelastung belastung{&project};
  TDuebelList duebellist{&project};
};

// The sample installation: with the default project and a 200 mm member, anchors of both
// methods pass the pre-selection.
TEST_F(SampleProjectChecks, SampleAnchorsPassWithTheDefaultProject) {
  geometrie.SetDicke(200);

  int32_t european = 0;
  int32_t tr029 = 0;
  TUniversalList& global = *nav.GetGlobalDuebelList();
  ASSERT_GT(global.GetCount(), 0);
  for (int32_t i = 0; i < global.GetCount(); ++i) {
    TUniversalObject* duebel = global.Get(i);
    EXPECT_FALSE(IsDuebelGesperrt(duebel)) << duebel->GetName();
    EXPECT_TRUE(IsDuebelFreigegeben(duebel)) << duebel->GetName();
    TUniversalList errors;
    if (duebel->GetTypID() == kTypIdDuebelTR029) {
      if (check(duebel, errors)) ++tr029;
    } else if (duebel->GetTypID() == kTypIdDuebel) {
      if (check(duebel, errors)) ++european;
    }
  }
  EXPECT_GE(european, 1);
  EXPECT_GE(tr029, 1);
  EXPECT_GT(nav.GetProfilList()->GetCount(), 0);
}

// The error list as text: every object's name and its values, nested objects indented.
std::string error_dump(const TUniversalList& List, const std::string& Indent = {}) {
  std::string dump;
  for (int32_t i = 0; i < List.GetCount(); ++i) {
    const TUniversalObject& o = *List.Get(i);
    dump += Indent + o.GetName() + ":";
    for (int32_t v = 0; o.GetShortProps() != nullptr && v < o.GetShortProps()->GetCount(); ++v) {
      const int32_t id = o.GetShortProps()->Get(v)->GetID();
      std::string text;
      o.GetShortPropValue_Text(id, text);
      dump += " " + std::to_string(id) + "=" + text;
    }
    dump += "\n";
    if (o.GetChildList() != nullptr) dump += error_dump(*o.GetChildList(), Indent + "  ");
  }
  return dump;
}

// The checks of the global anchors keep a copy of the values they read; in situation after
// situation (the copy made at the first) they answer what the same record answers outside
// the global list, read afresh each time: the verdict and every error entry.
TEST_F(SampleProjectChecks, GlobalAnchorsAnswerAsTheirRecordsReadAfresh) {
  TUniversalList& global = *nav.GetGlobalDuebelList();
  TUniversalList outside;
  for (int32_t i = 0; i < global.GetCount(); ++i)
    ASSERT_NE(outside.CopyItem(global.Get(i), true, false, 0), nullptr);

  const std::function<void()> situations[] = {
      [&] { geometrie.SetDicke(200); },
      [&] { geometrie.SetDicke(60); },
      [&] { material.SetGerissen(true); },
      [&] { geometrie.SetFloodedBoreHole(true); },
      [&] {
        belastung.SetTemperaturShort(80);
        belastung.SetTemperaturLong(50);
      },
      [&] { belastung.SetFeuer(90); },
      [&] { geometrie.SetDefaulthef(false); },
  };
  int32_t failed = 0;
  for (const auto& change : situations) {
    change();
    for (int32_t i = 0; i < global.GetCount(); ++i) {
      TUniversalList kept_errors;
      TUniversalList fresh_errors;
      const bool kept = check(global.Get(i), kept_errors);
      EXPECT_EQ(kept, check(outside.Get(i), fresh_errors)) << global.Get(i)->GetName();
      EXPECT_EQ(error_dump(kept_errors), error_dump(fresh_errors)) << global.Get(i)->GetName();
      failed += kept ? 0 : 1;
    }
  }
  EXPECT_GT(failed, 0);  // the situations reach the rules' entries
}

// The offered anchors of every file, the main file's included, are in the product ranges their
// records name.
TEST(PreSelectionLoad, SampleAnchorsAreInTheirProductRanges) {
  platform_test::ScopedEnv shared("BRIMLOW_SHARED_DIR",
                                  std::string(BRIMLOW_SAMPLE_SHARED_DATA_DIR) + "/..");
  TExNav nav;
  const TUniversalList& global = *nav.GetGlobalDuebelList();
  std::map<int32_t, int32_t> in_range_by_type;
  for (int32_t i = 0; i < global.GetCount(); ++i) {
    TUniversalObject* anchor = global.Get(i);
    TUniversalObject* entries = GetDuebelProduktpalettenListe(anchor);
    ASSERT_NE(entries, nullptr) << anchor->GetName();
    ASSERT_NE(entries->GetChildList(), nullptr) << anchor->GetName();
    for (int32_t e = 0; e < entries->GetChildList()->GetCount(); ++e) {
      const int32_t range = entries->GetChildList()->Get(e)->GetZuordnungNr();
      EXPECT_TRUE(IsDuebelInProduktpalette(anchor, range)) << anchor->GetName() << " " << range;
      ++in_range_by_type[anchor->GetTypID()];
    }
  }
  EXPECT_GT(in_range_by_type[kTypIdDuebel], 0);
  EXPECT_GT(in_range_by_type[kTypIdDuebelTR029], 0);
}

}  // namespace
}  // namespace anchormodel
