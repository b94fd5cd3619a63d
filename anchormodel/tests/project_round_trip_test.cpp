// A whole new project written through the views, saved as a project file (packed, version 17)
// and as a calculation payload (a memory stream of version 15), read back, and read through
// fresh views bound by their load operations.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "anchormodel/datenformat_container.h"
#include "objectlist/core/universal_list.h"
#include "objectlist/core/universal_object.h"
#include "objectlist/tests/unilist_test_support.h"
#include "platform/date_time.h"
#include "platform/stream.h"
#include "platform/tests/test_support.h"
#include "project_test_support.h"

namespace anchormodel {
namespace {

using objectlist::TUniversalList;
using objectlist::test_support::MessageLog;
using test_support::stored;

// The seven views of one project list.
struct Project {
  // Binds all seven views to one list, which must outlive them. With nullptr they start unbound
  // and get their objects from the load operations.
  explicit Project(TUniversalList* list)
      : geometrie(list),
        material(list),
        belastung(list),
        duebel(list),
        ergebnis(list),
        profil(list),
        parameter(list) {}

  TGeometrie geometrie;
  TMaterial material;
  TBelastung belastung;
  TDuebelList duebel;
  TErgebnis ergebnis;
  TAnschlussprofil profil;
  TProjektParameter parameter;
};

// The project as a new one is built: every create operation in the container's order, three
// anchors, and some values changed from their defaults.
void build_new_project(Project& p) {
  // Each create operation appends its object to the list, so this sequence fixes the id order the
  // test expects: 102, 103, 101, 105, 107, 104, 108. The helper returns void because the ASSERT
  // macros require it.
  ASSERT_TRUE(p.geometrie.CreateGeometrie());
  ASSERT_TRUE(p.material.CreateMaterial());
  ASSERT_TRUE(p.belastung.CreateBelastung());
  ASSERT_TRUE(p.duebel.CreateDuebelList());
  ASSERT_TRUE(p.ergebnis.CreateErgebnis());
  ASSERT_TRUE(p.profil.CreateAnschlussprofil());
  ASSERT_TRUE(p.parameter.CreateProjektParamter());
  // The anchors live in a child list, so it is set up before the first anchor is added.
  p.duebel.NewChildList();
  for (double x : {-75.0, 0.0, 75.0}) p.duebel.NewItem({x, 50.0});

  p.geometrie.Setb(300);
  p.geometrie.SetisRandLinks(true);
  p.geometrie.Setc1(120);
  p.geometrie.Seth(12.5);
  // With design values switched off, the design load is derived from the characteristic one. Ng =
  // 10000 is later expected as Nd(0) = 13500, a factor of 1.35.
  p.belastung.SetBemessungswerte(false);
  p.belastung.SetNg(10000);
  p.belastung.SetFeuer(90);
  p.material.SetBaustoffguete("C30/37");
  p.material.SetGerissen(true);
  p.ergebnis.SetPsihv3(0.75);
  p.ergebnis.SetSchwerpunktZ(1, {10, 20});
  // Text outside ASCII, here and in the remarks, shows whether strings keep their characters
  // through both carriers.
  p.profil.SetTypname("Rohr 60 × 4");
  p.parameter.SetBemerkungen("Größe prüfen");
  p.parameter.SetCurRegion(3);
  // Only the last of the three anchors gets a force, so the sum over all of them for the same
  // index, 1, must be exactly 2500.
  p.duebel.GeTCustomPrivateDuebel(2)->SetKraft(1, 2500.0);
}

// How a project leaves and comes back: as the container's file, or as the driver's payload.
enum class Carrier { File, Payload };

// Runs the same test once per carrier. The fixed clock and login name give the author and date
// known values, which the test finds again after loading.
class ProjectRoundTrip : public ::testing::TestWithParam<Carrier> {
 protected:
  ProjectRoundTrip() {
    platform::SetClock([] { return 45123.5; });
    SetLoginNameSource([] { return std::string("mmuster"); });
  }
  ~ProjectRoundTrip() override {
    platform::SetClock(nullptr);
    SetLoginNameSource(nullptr);
  }

  // Saves List the carrier's way and loads it into Loaded; answers the version read.
  int32_t carry(TUniversalList& List, TUniversalList& Loaded) {
    // The file load reports its version through this variable. The payload load has no such
    // output, so that branch reads the number from the stream itself.
    int32_t version = 0;
    if (GetParam() == Carrier::File) {
      const std::string path = (folder_.path() / "Projekt.prx").string();
      // The last argument is 0 here and 15 for the payload; the versions expected back are 17 and
      // 15.
      EXPECT_TRUE(List.SaveTo_File(path, true, "", false, 0));
      EXPECT_TRUE(Loaded.LoadFrom_FileEx(path, "", version, false));
    } else {
      platform::TMemoryStream payload;
      EXPECT_TRUE(List.SaveTo_ExternMemoryStream(payload, false, "", 15));
      EXPECT_TRUE(Loaded.LoadFrom_ExternMemoryStream(payload, "", false));
      // Loading has moved the position, so it is set explicitly to byte 10, where the payload
      // holds its version as a 16-bit number.
      payload.SetPosition(10);
      version = payload.ReadValue<int16_t>();
    }
    return version;
  }

 private:
  // A member, so the folder lasts as long as the fixture and the file is still there when it is
  // loaded.
  platform_test::TempFolder folder_;
};

// Compares the project before and after the trip in two ways: the raw stored properties, which
// catch lost, reordered or retyped values, and then chosen getters, which show that the fresh
// views are bound to the right objects.
TEST_P(ProjectRoundTrip, FreshViewsReadEveryValueBack) {
  TUniversalList list;
  Project written(&list);
  build_new_project(written);
  std::vector<int32_t> order;
  for (int32_t i = 0; i < list.GetCount(); ++i) order.push_back(list.Get(i)->GetID());
  EXPECT_EQ(order, (std::vector<int32_t>{102, 103, 101, 105, 107, 104, 108}));

  // Created before the trip so that messages raised while saving or loading are caught; a clean
  // trip raises none.
  MessageLog log;
  TUniversalList loaded;
  EXPECT_EQ(carry(list, loaded), GetParam() == Carrier::File ? 17 : 15);
  EXPECT_EQ(log.size(), 0u);

  // Starting without a list means that every value read below must come from the loaded one.
  Project read(nullptr);
  ASSERT_TRUE(read.geometrie.LoadGeometrieFromUniList(&loaded));
  ASSERT_TRUE(read.material.LoadMaterialFromUniList(&loaded));
  ASSERT_TRUE(read.belastung.LoadBelastungFromUniList(&loaded));
  ASSERT_TRUE(read.duebel.LoadDuebelListFromUniList(&loaded));
  ASSERT_TRUE(read.ergebnis.LoadErgebnisFromUniList(&loaded));
  ASSERT_TRUE(read.profil.LoadAnschlussprofilFromUniList(&loaded));
  ASSERT_TRUE(read.parameter.LoadProjektParameterFromUniList(&loaded));

  // Every stored value of every object, in order.
  struct Pair {
    // References suffice, as both projects outlive the array, and the base type lets one loop
    // handle all seven views.
    const ProjectView& before;
    const ProjectView& after;
  } pairs[] = {{written.geometrie, read.geometrie}, {written.material, read.material},
               {written.belastung, read.belastung}, {written.duebel, read.duebel},
               {written.ergebnis, read.ergebnis},   {written.profil, read.profil},
               {written.parameter, read.parameter}};
  for (const Pair& pair : pairs) {
    SCOPED_TRACE(pair.before.GetUniObject()->GetName());
    EXPECT_EQ(pair.after.GetUniObject()->GetName(), pair.before.GetUniObject()->GetName());
    EXPECT_EQ(stored(*pair.after.GetUniObject()), stored(*pair.before.GetUniObject()));
  }
  // The stored lines cover an object's own short properties but not its child list, so the anchors
  // are compared separately. The count is fatal because the loop indexes up to 2.
  ASSERT_EQ(read.duebel.GetCount(), 3);
  for (int32_t i = 0; i < 3; ++i) {
    const TCustomPrivateDuebel& before = *written.duebel.GeTCustomPrivateDuebel(i);
    const TCustomPrivateDuebel& after = *read.duebel.GeTCustomPrivateDuebel(i);
    EXPECT_EQ(after.GetUniObject()->GetName(), before.GetUniObject()->GetName());
    EXPECT_EQ(stored(*after.GetUniObject()), stored(*before.GetUniObject()));
  }

  // And through the views.
  EXPECT_EQ(read.geometrie.Getb(), 300);
  EXPECT_EQ(read.geometrie.Getc1(), 120);
  // This edge distance was never set, so the default of 10000 has to survive next to the changed
  // c1.
  EXPECT_EQ(read.geometrie.Getc2(), 10000);
  EXPECT_EQ(read.geometrie.Geth(), 12.5);
  // 10000 × 1.35 is a floating-point product, hence the comparison with a small tolerance.
  EXPECT_DOUBLE_EQ(read.belastung.GetNd(0), 13500.0);
  EXPECT_EQ(read.belastung.GetFeuer(), 90);
  // Reading a temperature can write to the object, so this belongs after the comparison of stored
  // values.
  EXPECT_EQ(read.belastung.GetTemperaturShort(), 0);
  EXPECT_EQ(read.material.GetBaustoffguete(), "C30/37");
  EXPECT_TRUE(read.material.GetGerissen());
  EXPECT_EQ(read.ergebnis.GetPsihv3(), 0.75);
  EXPECT_EQ(read.ergebnis.GetSchwerpunktZ(1).y, 20.0);
  EXPECT_EQ(read.ergebnis.GetAcn0sp(), 1.0);
  EXPECT_EQ(read.profil.GetTypname(), "Rohr 60 × 4");
  EXPECT_EQ(read.parameter.GetBemerkungen(), "Größe prüfen");
  EXPECT_EQ(read.parameter.GetAufstellerBearbeiter(), "mmuster");
  // The clock value from the moment the project was created, carried as a stored property.
  EXPECT_EQ(read.parameter.GetAufstellerDatum(), 45123.5);
  EXPECT_EQ(read.parameter.GetCurRegion(), 3);
  EXPECT_EQ(read.parameter.GetShowDuebelWithDM()->GetSize(), 13);
  EXPECT_EQ(read.duebel.GeTCustomPrivateDuebel(0)->GetDPoint().x, -75.0);
  // 0 + 0 + 2500: the sum is taken over the anchors in the loaded child list.
  EXPECT_EQ(read.duebel.GetSummeZ(1), 2500.0);
}

// Values run in this order, and a new Carrier needs its own branch in carry, whose else treats
// everything but File as a payload.
INSTANTIATE_TEST_SUITE_P(Carriers, ProjectRoundTrip,
                         ::testing::Values(Carrier::File, Carrier::Payload));

}  // namespace
}  // namespace anchormodel
