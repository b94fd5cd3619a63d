// The project container: a new container, the default project, the rules on the project
// values, the result lookup and the current article.

#include "anchormodel/project_container.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "anchormodel/product_record.h"
#include "objectlist/core/universal_list.h"
#include "objectlist/core/universal_object.h"
#include "objectlist/tests/unilist_test_support.h"
#include "project_container_fixture.h"

namespace anchormodel {
namespace {

using objectlist::TUniversalList;
using objectlist::TUniversalObject;
using test_support::ContainerTest;

using ProjectContainerTest = ContainerTest;

TEST_F(ProjectContainerTest, NewContainerHoldsTheDefaultProject) {
  // The case without a registered language has to come first, because the registry file written
  // for the second one stays in place for the rest of the test.
  struct Case {
    int32_t setup_language;  // 0: none registered
    int32_t expected_language;
  } cases[] = {{0, -1}, {3, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.setup_language);
    if (c.setup_language != 0) SetSetupLanguage(c.setup_language);
    TParameters p;
    EXPECT_EQ(p.GetCurrentLanguage(), c.expected_language);
    EXPECT_EQ(p.GetCurrentRegion(), 0);

    // The vectors are compared in order, so the position of each object in the list is fixed here
    // as well as its id.
    EXPECT_EQ(objectlist::test_support::ids(*p.GetParameterList()),
              (std::vector<int32_t>{102, 103, 101, 105, 107, 104, 108}));
    const TGeometrie& g = *p.GetGeometrie();
    EXPECT_EQ(g.GetTyp(), 6);
    EXPECT_EQ(g.GetDicke(), 0);
    EXPECT_EQ((std::vector<int32_t>{g.Getc1(), g.Getc2(), g.Getc3(), g.Getc4()}),
              (std::vector<int32_t>(4, 10000)));
    EXPECT_FALSE(g.GetisRandLinks() || g.GetisRandRechts() || g.GetisRandUnten() ||
                 g.GetisRandOben());
    EXPECT_EQ(g.Getb1(), 100);
    EXPECT_EQ(g.Getd1(), 100);
    EXPECT_FALSE(p.GetMaterial()->GetGerissen());
    EXPECT_EQ(p.GetBelastung()->GetTemperaturShort(), 0);
    EXPECT_EQ(p.GetBelastung()->GetTemperaturLong(), 0);
    EXPECT_TRUE(p.GetBelastung()->GetBemessungswerte());
    EXPECT_EQ(p.GetProjektParameter()->GetCurRegion(), 0);
    EXPECT_TRUE(p.IsDurchmesserEnabled(0));

    EXPECT_FALSE(p.GetChanged());
    EXPECT_EQ(p.GetFileName(), "");
    EXPECT_EQ(p.GetLastChangedItem(), -1);
    EXPECT_EQ(p.GetCurDuebel(), nullptr);
    EXPECT_EQ(p.GetCurrentArtikel(), nullptr);
    EXPECT_EQ(p.GetErgebnisList()->GetCount(), 0);
    EXPECT_EQ(p.GetMaxValues()->Getb(), 1500);
    EXPECT_EQ(p.GetPosLasten()->GetNd(), 1);
    EXPECT_EQ(p.GetPosLasten()->GetVzq(), 1);
    EXPECT_TRUE(p.GetLastOpenFiles().empty());
  }
}

TEST_F(ProjectContainerTest, NewProjectIsUntitledAndAnnouncedOnce) {
  LoadGermanTexts();
  TParameters p;
  std::vector<TParameters*> senders;
  // Set after construction, so the default project made by the constructor is not counted.
  p.SetOnNewProject([&](TParameters* sender) { senders.push_back(sender); });
  p.GetGeometrie()->Setb1(40);
  p.GetMaterial()->SetGerissen(true);
  p.SetChanged(true);
  p.SetCurrentRegion(5);

  EXPECT_TRUE(p.NewProject());
  // The name comes from the German texts loaded above. A container that has only been constructed
  // has an empty name.
  EXPECT_EQ(p.GetFileName(), "unbenannt");
  EXPECT_EQ(senders, std::vector<TParameters*>{&p});
  EXPECT_EQ(p.GetGeometrie()->Getb1(), 100);
  EXPECT_FALSE(p.GetMaterial()->GetGerissen());
  EXPECT_FALSE(p.GetChanged());
  EXPECT_EQ(p.GetCurrentRegion(), 0);
  // The old objects have been replaced, not kept beside the new ones.
  EXPECT_EQ(p.GetParameterList()->GetCount(), 7);
}

// Both cases start from an unchanged container. Clearing the flag has to stay silent, so that a
// handler is called only when there is new data.
TEST_F(ProjectContainerTest, OnlyChangedTrueRaisesOnDataChanged) {
  struct Case {
    bool value;
    size_t raised;
  } cases[] = {{true, 1}, {false, 0}};
  for (const Case& c : cases) {
    TParameters p;
    std::vector<TParameters*> senders;
    p.SetOnDataChanged([&](TParameters* sender) { senders.push_back(sender); });
    p.SetChanged(c.value);
    EXPECT_EQ(p.GetChanged(), c.value);
    EXPECT_EQ(senders.size(), c.raised) << c.value;
    if (c.raised) {
      EXPECT_EQ(senders[0], &p);
    }
  }
}

// The maximum for b2 and b3 is b less 8, and less another 16 for each of b1 and b4 that is not 0.
// A value above it is cut to the maximum, and the opposite one gets what is left of b.
TEST_F(ProjectContainerTest, OuterScrewsKeepTheirDistanceFromThePlateEdges) {
  struct Case {
    const char* what;
    uint8_t typ;   // 1 without plate when the plate flag is off
    int32_t size;  // b and d
    // The dimensions 1, 4, 2 and 3 in the order they are set. For b2 = 245 and b = 250 the maximum
    // is 242, so b2 becomes 242 and b3 becomes 250 - 242 = 8.
    int32_t s1, s4, s2, s3;
    // The first row shows that values within the maximum stay as they are, even though 200 + 75 is
    // more than b.
    int32_t max, s2_after, s3_after;
  } cases[] = {
      {"fits, b1 only: 250 - 8 - 16", 6, 250, 100, 0, 200, 75, 226, 200, 75},
      {"no spacings: 250 - 8", 6, 250, 0, 0, 200, 50, 242, 200, 50},
      {"both spacings: 250 - 8 - 32", 6, 250, 100, 50, 50, 50, 210, 50, 50},
      {"too large b2 gives the rest to b3", 6, 250, 0, 0, 245, 5, 242, 242, 8},
      {"too large b3 gives the rest to b2", 6, 250, 0, 0, 5, 245, 242, 8, 242},
      {"without plate m is 0 and b reads 0", 1, 250, 100, 50, 0, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TParameters p;
    TGeometrie& g = *p.GetGeometrie();
    g.SetTyp(c.typ);
    // Type and flag go together here: type 1 with the flag off is the case without a plate, in
    // which the sizes set below count as 0.
    g.SetAnkerplatteVorhanden(c.typ != 1);
    g.Setb(c.size);
    g.Setb1(c.s1);
    g.Setb4(c.s4);
    g.Setb2(c.s2);
    g.Setb3(c.s3);
    // The height gets the same case with the roles of its dimensions.
    g.Setd(c.size);
    g.Setd1(c.s1);
    g.Setd4(c.s4);
    g.Setd2(c.s2);
    g.Setd3(c.s3);
    // One call has to deal with both directions, each from its own dimensions.
    p.SetMaxAbstandSchraubePlatte();
    const TMaxValues& max = *p.GetMaxValues();
    EXPECT_EQ((std::vector<int32_t>{max.Getb2(), max.Getb3(), g.Getb2(), g.Getb3()}),
              (std::vector<int32_t>{c.max, c.max, c.s2_after, c.s3_after}));
    EXPECT_EQ((std::vector<int32_t>{max.Getd2(), max.Getd3(), g.Getd2(), g.Getd3()}),
              (std::vector<int32_t>{c.max, c.max, c.s2_after, c.s3_after}));
  }
}

// One load component's accessors, for the table below.
struct Component {
  const char* name;
  // Pointers to members of the base classes, so that one loop can run the same checks on all six
  // components of the project's objects.
  void (TCustomBelastung::*set)(double);
  double (TCustomBelastung::*get)() const;
  double (TCustomBelastung::*g)() const;
  double (TCustomBelastung::*q)() const;
  int32_t (TCustomLastenPositions::*sign_d)() const;
  int32_t (TCustomLastenPositions::*sign_g)() const;
  int32_t (TCustomLastenPositions::*sign_q)() const;
  double design;
};
using B = TCustomBelastung;
using S = TCustomLastenPositions;
// The values cover negative, positive and zero. Zero counts as positive, so Mx is expected to get
// the sign 1.
const Component kComponents[] = {
    {"N", &B::SetN, &B::GetN, &B::GetNg, &B::GetNq, &S::GetNd, &S::GetNg, &S::GetNq, -13.5},
    {"Vy", &B::SetVy, &B::GetVy, &B::GetVyg, &B::GetVyq, &S::GetVyd, &S::GetVyg, &S::GetVyq, 27},
    {"Vz", &B::SetVz, &B::GetVz, &B::GetVzg, &B::GetVzq, &S::GetVzd, &S::GetVzg, &S::GetVzq, -2.7},
    {"Mx", &B::SetMx, &B::GetMx, &B::GetMxg, &B::GetMxq, &S::GetMxd, &S::GetMxg, &S::GetMxq, 0},
    {"My", &B::SetMy, &B::GetMy, &B::GetMyg, &B::GetMyq, &S::GetMyd, &S::GetMyg, &S::GetMyq, 4050},
    {"Mz", &B::SetMz, &B::GetMz, &B::GetMzg, &B::GetMzq, &S::GetMzd, &S::GetMzg, &S::GetMzq, -1.35},
};

TEST_F(ProjectContainerTest, DesignValuesSwitchToPartsWithTheConstantFactorAndBack) {
  TParameters p;
  TBelastung& loads = *p.GetBelastung();
  TLastenPositions& signs = *p.GetPosLasten();
  // The project's own partial factors play no part in the switch to parts.
  loads.SetGammag(1.5);
  loads.SetGammaq(1.5);
  for (const Component& c : kComponents) (loads.*c.set)(c.design);
  // The project already holds design values, so this call keeps the numbers exactly and only
  // brings the signs into line with them.
  p.SwitchBemessungswerte(true);
  for (const Component& c : kComponents) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ((loads.*c.get)(), c.design);
    EXPECT_EQ((signs.*c.sign_d)(), c.design < 0 ? -1 : 1);
  }

  p.SwitchBemessungswerte(false);
  EXPECT_FALSE(loads.GetBemessungswerte());
  for (const Component& c : kComponents) {
    SCOPED_TRACE(c.name);
    // The whole design value goes into the g part and the q part becomes 0, whose sign is 1.
    EXPECT_DOUBLE_EQ((loads.*c.g)(), c.design / 1.35);
    EXPECT_EQ((loads.*c.q)(), 0.0);
    EXPECT_EQ((signs.*c.sign_g)(), c.design < 0 ? -1 : 1);
    EXPECT_EQ((signs.*c.sign_q)(), 1);
  }
  EXPECT_DOUBLE_EQ(loads.GetNg(), -10.0);

  // Back: the design value of load case 0, now with the project's factor.
  loads.SetGammag(1.35);
  p.SwitchBemessungswerte(true);
  EXPECT_TRUE(loads.GetBemessungswerte());
  for (const Component& c : kComponents) {
    SCOPED_TRACE(c.name);
    // Compared with a tolerance because dividing by 1.35 and multiplying again may round. The
    // untouched values above could be compared exactly.
    EXPECT_DOUBLE_EQ((loads.*c.get)(), c.design);
    EXPECT_EQ((signs.*c.sign_d)(), c.design < 0 ? -1 : 1);
  }
}

TEST_F(ProjectContainerTest, ClearErgebnisZeroesUtilisationsAndCentroids) {
  TParameters p;
  TErgebnis& e = *p.GetErgebnis();
  using R = TCustomErgebnis;
  // Setter and getter of one value side by side. A new utilisation that ClearErgebnis has to reset
  // needs a row here to be covered.
  struct Value {
    void (R::*set)(double);
    double (R::*get)() const;
  } values[] = {
      {&R::SetMaxAuslastung_Stahlversagen, &R::GetMaxAuslastung_Stahlversagen},
      {&R::SetMaxAuslastung_Herausziehen, &R::GetMaxAuslastung_Herausziehen},
      {&R::SetMaxAuslastung_Betonausbruch, &R::GetMaxAuslastung_Betonausbruch},
      {&R::SetMaxAuslastung_Spalten, &R::GetMaxAuslastung_Spalten},
      {&R::SetMaxAuslastung_StahlversagenQ, &R::GetMaxAuslastung_StahlversagenQ},
      {&R::SetMaxAuslastung_StahlversagenQH, &R::GetMaxAuslastung_StahlversagenQH},
      {&R::SetMaxAuslastung_BetonausbruchQ, &R::GetMaxAuslastung_BetonausbruchQ},
      {&R::SetMaxAuslastung_BetonausbruchQDuebel, &R::GetMaxAuslastung_BetonausbruchQDuebel},
      {&R::SetMaxAuslastung_BetonkantenbruchQ, &R::GetMaxAuslastung_BetonkantenbruchQ},
      {&R::SetMaxAuslastung, &R::GetMaxAuslastung},
      {&R::SetWinkel_NL, &R::GetWinkel_NL},
  };
  // Each value is made nonzero first, since a default result could already hold the expected 0.
  for (const Value& v : values) (e.*v.set)(42.5);
  e.SetSchwerpunktD({1, 2});
  // The tension centroids are kept by index, and 0, 1 and 2 all have to be cleared.
  for (uint8_t lf = 0; lf <= 2; ++lf) {
    e.SetSchwerpunktZ(lf, {3, 4});
    e.SetSchwerpunktZugD(lf, {5, 6});
  }
  e.SetPsihv3(0.75);  // not a utilisation: stays

  p.ClearErgebnis();
  for (const Value& v : values) EXPECT_EQ((e.*v.get)(), 0.0);
  EXPECT_EQ(e.GetSchwerpunktD().x + e.GetSchwerpunktD().y, 0.0);
  for (uint8_t lf = 0; lf <= 2; ++lf) {
    EXPECT_EQ(e.GetSchwerpunktZ(lf).x + e.GetSchwerpunktZ(lf).y, 0.0) << int{lf};
    EXPECT_EQ(e.GetSchwerpunktZugD(lf).x + e.GetSchwerpunktZugD(lf).y, 0.0) << int{lf};
  }
  EXPECT_EQ(e.GetPsihv3(), 0.75);
}

TEST_F(ProjectContainerTest, ProfileTypeOnlyWithAnchorPlate) {
  TParameters p;
  // The default geometry has a plate, so the stored type is passed on. Once the plate is gone the
  // container answers 0, although the test does not touch the profile's own value again.
  p.GetAnschlussProfil()->SetTypAnschlussprofil(7);
  EXPECT_EQ(p.TypAnschlussprofil(), 7);
  p.GetGeometrie()->SetTyp(1);
  p.GetGeometrie()->SetAnkerplatteVorhanden(false);
  EXPECT_EQ(p.TypAnschlussprofil(), 0);
}

// A result item as the calculation driver leaves it: a node of type id 1 whose first child is
// the copy of the anchor record (name in text 136). Empty names build a malformed item.
TUniversalObject* AddResultItem(TUniversalList& results, const std::string& item,
                                const std::string& anchor_name, bool with_copy = true) {
  TUniversalObject* entry = results.NewItem(&results, 1002, item);
  TUniversalList* payload = entry->PrepareChildList();
  // Placed before the node, so a lookup that simply took the first entry of the payload would meet
  // the wrong object. The node has to be picked by its type id.
  payload->NewItem(&results, 3, "Fehlerobject");
  TUniversalObject* node = payload->NewItem(&results, 1, "Duebel");
  // Without the copy the node gets no children at all, which the lookup has to step over.
  if (with_copy) {
    TUniversalObject* copy = node->PrepareChildList()->NewItem(&results, 1002, "Kopie");
    copy->SetShortPropValue_Text(anchor_name, 136);
    node->GetChildList()->NewItem(&results, 1002, "Zweiter");  // not the anchor copy
  }
  return entry;
}

TEST_F(ProjectContainerTest, ResultItemIsFoundByTheExactAnchorName) {
  TParameters p;
  TUniversalList& results = *p.GetErgebnisList();
  // This item and the next come before the matching ones, so an item without children or without a
  // copy must not end the search.
  results.NewItem(&results, 1002, "ohne Kinder");
  AddResultItem(results, "ohne Kopie", "", false);
  TUniversalObject* upper = AddResultItem(results, "gross", "FIS V M12");
  TUniversalObject* lower = AddResultItem(results, "klein", "fis v m12");
  // Carries the same name as the item called "gross". The lookup is expected to return the earlier
  // of the two.
  AddResultItem(results, "zweimal", "FIS V M12");

  // The anchors looked up live in a list of their own, so a match can rest only on the name in
  // text 136 and not on the object itself.
  TUniversalList records;
  struct Case {
    const char* name;  // nullptr: no anchor
    TUniversalObject* expected;
  } cases[] = {
      {"FIS V M12", upper}, {"fis v m12", lower}, {"FIS V M16", nullptr}, {nullptr, nullptr}};
  for (const Case& c : cases) {
    TUniversalObject* duebel = nullptr;
    if (c.name) {
      duebel = records.NewItem(&records, 1002, "Anker");
      duebel->SetShortPropValue_Text(c.name, 136);
    }
    // The result is the outer item of the list, not the node or the copy inside it. Upper and
    // lower case count as different names, and no anchor gives no item.
    EXPECT_EQ(p.GetErgebnisObjForDuebel(duebel), c.expected) << (c.name ? c.name : "nil");
  }
}

TEST_F(ProjectContainerTest, CurrentArticleIsTheContainersOwnCopy) {
  TParameters p;
  {
    // Owned by the inner block, so the article and its child are destroyed before the container's
    // copy is read.
    auto results = std::make_unique<TUniversalList>();
    TUniversalObject* article = results->NewItem(1, 0, 2000, "Artikel 1");
    article->SetShortPropValue_Text("Ankerstange M12", 1);
    // The child shows that the copy reaches below the article itself.
    article->PrepareChildList()->NewItem(2, 0, 2001, "Zubehör");
    p.SetCurrentArtikel(article);
    ASSERT_NE(p.GetCurrentArtikel(), article);
  }  // the short results free their article
  TUniversalObject* kept = p.GetCurrentArtikel();
  ASSERT_NE(kept, nullptr);
  EXPECT_EQ(kept->GetName(), "Artikel 1");
  // The designation is read from text 1, which the copy has to carry along.
  EXPECT_EQ(GetDuebelBezeichnung(kept), "Ankerstange M12");
  EXPECT_EQ(kept->GetChildList()->Get(0)->GetName(), "Zubehör");

  // Here the source is the container's own object. Freeing the old article before copying would
  // destroy what is to be copied.
  p.SetCurrentArtikel(kept);  // itself: kept as it is
  EXPECT_EQ(p.GetCurrentArtikel(), kept);
  p.SetCurrentArtikel(nullptr);
  EXPECT_EQ(p.GetCurrentArtikel(), nullptr);
}

}  // namespace
}  // namespace anchormodel
