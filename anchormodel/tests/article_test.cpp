#include "anchormodel/article.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "anchormodel/geometry_view.h"
#include "anchormodel/tests/product_fixtures.h"
#include "objectlist/core/universal_list.h"
#include "objectlist/core/universal_object.h"

namespace anchormodel {
namespace {

using anchormodel_test::add_child;
using anchormodel_test::add_record;
using objectlist::TUniversalList;
using objectlist::TUniversalObject;

std::string text_of(const TUniversalObject* record, int32_t id) {
  std::string value;
  record->GetShortPropValue_Text(id, value);
  return value;
}

int32_t long_of(const TUniversalObject* record, int32_t id) {
  int32_t value = 0;
  record->GetShortPropValue_LongInt(id, value);
  return value;
}

// An article record with two accessories, as in Artikel.db.
TUniversalObject* add_article(TUniversalList& list) {
  TUniversalObject* record = add_record(list, 1, 0, "Artikel", 501);
  record->SetShortPropValue_Text("S-EU-M8", 250);
  record->SetShortPropValue_LongInt(105, 252);
  add_child(record, 11, "Zubehör", {{300, "S-ACC-1"}, {301, "Cartridge"}});
  add_child(record, 12, "Zubehör", {{300, "S-ACC-2"}, {305, "brush.bmp"}});
  return record;
}

// Each property of the two views: its short property id, whether it is a text, and the view's
// setter and getter (texts and numbers both as text here).
template <typename View>
struct PropertyCase {
  const char* name;
  int32_t id;
  bool is_text;
  std::function<void(View&, const std::string&)> set;
  std::function<std::string(const View&)> get;
};

template <typename View>
PropertyCase<View> text_property(const char* name, int32_t id,
                                 void (View::*set)(const std::string&),
                                 std::string (View::*get)() const) {
  return {name, id, true, [=](View& v, const std::string& s) { (v.*set)(s); },
          [=](const View& v) { return (v.*get)(); }};
}

template <typename View>
PropertyCase<View> long_property(const char* name, int32_t id, void (View::*set)(int32_t),
                                 int32_t (View::*get)() const) {
  return {name, id, false, [=](View& v, const std::string& s) { (v.*set)(std::stoi(s)); },
          [=](const View& v) { return std::to_string((v.*get)()); }};
}

using A = TArtikel;
using Z = TZubehoer;
const PropertyCase<TArtikel> kArticleProperties[] = {
    text_property<A>("Artikelnummer", 250, &A::SetArtikelnummer, &A::GetArtikelnummer),
    text_property<A>("Bezeichnung", 251, &A::SetBezeichnung, &A::GetBezeichnung),
    long_property<A>("Laenge", 252, &A::SetLaenge, &A::GetLaenge),
    long_property<A>("Tfix", 253, &A::SetTfix, &A::GetTfix),
    long_property<A>("VE", 254, &A::SetVE, &A::GetVE),
    text_property<A>("GUID", 255, &A::SetGUID, &A::GetGUID),
    text_property<A>("Bild", 256, &A::SetBild, &A::GetBild),
    text_property<A>("Content", 257, &A::SetContent, &A::GetContent),
};

const PropertyCase<TZubehoer> kAccessoryProperties[] = {
    text_property<Z>("Nummer", 300, &Z::SetNummer, &Z::GetNummer),
    text_property<Z>("Bezeichnung", 301, &Z::SetBezeichnung, &Z::GetBezeichnung),
    long_property<Z>("Laenge", 302, &Z::SetLaenge, &Z::GetLaenge),
    long_property<Z>("VE", 303, &Z::SetVE, &Z::GetVE),
    text_property<Z>("GUID", 304, &Z::SetGUID, &Z::GetGUID),
    text_property<Z>("Bild", 305, &Z::SetBild, &Z::GetBild),
    text_property<Z>("Content", 306, &Z::SetContent, &Z::GetContent),
};

template <typename View, size_t N>
void check_properties(const PropertyCase<View> (&cases)[N], const char* record_name) {
  View view;
  EXPECT_EQ(view.GetRecord()->GetName(), record_name);
  // Absent properties read "" and 0.
  for (const auto& c : cases) EXPECT_EQ(c.get(view), c.is_text ? "" : "0") << c.name;
  // Each setter writes its short property of the record, of the right kind.
  for (const auto& c : cases) {
    const std::string value = c.is_text ? std::string("Wert ") + c.name : "4711";
    c.set(view, value);
    EXPECT_EQ(c.get(view), value) << c.name;
    if (c.is_text) {
      EXPECT_EQ(text_of(view.GetRecord(), c.id), value) << c.name;
    } else {
      EXPECT_EQ(long_of(view.GetRecord(), c.id), 4711) << c.name;
    }
  }
}

TEST(ArticleTest, PropertiesAreShortPropertiesOfTheRecord) {
  check_properties(kArticleProperties, "Artikel");
  check_properties(kAccessoryProperties, "Zubehör");

  TArtikel article;
  article.SetZuordnungsNr(777);
  EXPECT_EQ(article.GetZuordnungsNr(), 777);
  EXPECT_EQ(article.GetRecord()->GetZuordnungNr(), 777);
  EXPECT_EQ(article.GetZubehoer()->GetCount(), 0);
}

TEST(ArticleTest, AccessoryNumberAndNameDoNotDependOnTheDiameter) {
  TZubehoer accessory;
  accessory.SetNummer("S-ACC-1");
  accessory.SetBezeichnung("Cartridge");
  for (double diameter : {0.0, 8.0, 24.5, -1.0}) {
    EXPECT_EQ(accessory.GetNummerAuto(diameter), "S-ACC-1");
    EXPECT_EQ(accessory.GetBezeichnungAuto(diameter), "Cartridge");
  }
}

TEST(ArticleTest, InitializeBorrowsTheRecordAndItsAccessories) {
  TUniversalList list;
  TUniversalObject* record = add_article(list);
  {
    TArtikel article;
    article.Initialize(record);
    EXPECT_EQ(article.GetRecord(), record);
    EXPECT_EQ(article.GetArtikelnummer(), "S-EU-M8");
    EXPECT_EQ(article.GetLaenge(), 105);
    EXPECT_EQ(article.GetZuordnungsNr(), 501);
    ASSERT_EQ(article.GetZubehoer()->GetCount(), 2);
    EXPECT_EQ(article.GetZubehoer()->Get(0)->GetRecord(), record->GetChildList()->Get(0));
    EXPECT_EQ(article.GetZubehoer()->Get(1)->GetNummer(), "S-ACC-2");
    EXPECT_EQ(article.GetZubehoer()->Get(1)->GetBild(), "brush.bmp");
    EXPECT_EQ(article.GetZubehoer()->Get(0)->GetBild(), "");

    // Writing goes into the borrowed records.
    article.SetBezeichnung("Rod");
    article.GetZubehoer()->Get(0)->SetVE(12);
    // A second call appends the accessories again.
    article.Initialize(record);
    EXPECT_EQ(article.GetZubehoer()->GetCount(), 4);
  }
  // Freeing the view left the records (the sanitizer sees any double free).
  ASSERT_EQ(list.GetCount(), 1);
  EXPECT_EQ(text_of(record, 251), "Rod");
  EXPECT_EQ(long_of(record->GetChildList()->Get(0), 303), 12);

  TZubehoer accessory;
  accessory.Initialize(record->GetChildList()->Get(1));
  EXPECT_EQ(accessory.GetNummer(), "S-ACC-2");
}

TEST(ArticleTest, AssignCopiesTheRecordAndItsAccessories) {
  TUniversalList list;
  TUniversalObject* record = add_article(list);
  TArtikel copy;
  {
    TArtikel source;
    source.Initialize(record);
    copy.Assign(source);
  }
  EXPECT_NE(copy.GetRecord(), record);
  EXPECT_EQ(copy.GetArtikelnummer(), "S-EU-M8");
  EXPECT_EQ(copy.GetZuordnungsNr(), 501);
  ASSERT_EQ(copy.GetZubehoer()->GetCount(), 2);
  // The accessory views read the copy's children: they outlive the source view and change
  // nothing in the database record.
  EXPECT_EQ(copy.GetZubehoer()->Get(1)->GetRecord(), copy.GetRecord()->GetChildList()->Get(1));
  copy.SetArtikelnummer("changed");
  copy.GetZubehoer()->Get(0)->SetNummer("changed");
  EXPECT_EQ(text_of(record, 250), "S-EU-M8");
  EXPECT_EQ(text_of(record->GetChildList()->Get(0), 300), "S-ACC-1");

  // A second Assign replaces the copied children: their old views go, the new ones are added.
  TArtikel other;
  other.Initialize(record);
  copy.Assign(other);
  ASSERT_EQ(copy.GetZubehoer()->GetCount(), 2);
  EXPECT_EQ(copy.GetZubehoer()->Get(0)->GetNummer(), "S-ACC-1");
}

TEST(ArticleTest, RecordsCopyInAndOutWithTheirChildren) {
  TUniversalList list;
  TUniversalObject* record = add_article(list);
  TArtikel article;
  article.LoadFromUniObject(record);
  EXPECT_NE(article.GetRecord(), record);
  EXPECT_EQ(article.GetArtikelnummer(), "S-EU-M8");
  ASSERT_NE(article.GetRecord()->GetChildList(), nullptr);
  EXPECT_EQ(article.GetRecord()->GetChildList()->GetCount(), 2);
  EXPECT_EQ(article.GetZubehoer()->GetCount(), 0);

  article.SetTfix(15);
  TUniversalObject* target = add_record(list, 2, 0, "leer", 0);
  article.SaveToUniObject(target);
  EXPECT_EQ(long_of(target, 253), 15);
  EXPECT_EQ(text_of(target, 250), "S-EU-M8");
  EXPECT_EQ(target->GetChildList()->GetCount(), 2);

  // An accessory copies the properties of another one, never its children.
  TZubehoer source;
  source.Initialize(record);  // a record with children stands in for an accessory
  TZubehoer accessory;
  accessory.Assign(source);
  EXPECT_EQ(text_of(accessory.GetRecord(), 250), "S-EU-M8");
  EXPECT_EQ(accessory.GetRecord()->GetChildList(), nullptr);
  TUniversalObject* saved = add_record(list, 3, 0, "leer", 0);
  source.SaveToUniObject(saved);
  EXPECT_EQ(saved->GetChildList()->GetCount(), 2);
}

// The proposed article clamps the plate and the layer under it: the first whose tfix reaches the
// thickness, else the first (too short, which the report then says).
TEST(ProposedArticle, TheFirstLongEnoughElseTheFirst) {
  const struct {
    std::vector<int32_t> Tfix;
    double Thickness;
    int32_t Index;
    bool LongEnough;
  } cases[] = {
      {{10, 20, 30}, 15, 1, true},    {{10, 20, 30}, 10, 0, true}, {{10, 20, 30}, 20, 1, true},
      {{10, 20, 30}, 30.5, 0, false}, {{30, 10, 20}, 15, 0, true}, {{}, 15, -1, false},
      {{5, 20}, 14.2, 1, true},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(testing::PrintToString(k.Tfix) + " for " + std::to_string(k.Thickness));
    TUniversalList list;
    for (size_t i = 0; i < k.Tfix.size(); ++i) {
      TArtikel artikel;
      artikel.Initialize(add_record(list, static_cast<int32_t>(i) + 1, 0, "Artikel", 0));
      artikel.SetTfix(k.Tfix[i]);
    }
    const TProposedArticle proposed = ProposeArticle(&list, k.Thickness);
    EXPECT_EQ(proposed.Index, k.Index);
    EXPECT_EQ(proposed.LongEnough, k.LongEnough);
  }
  EXPECT_EQ(ProposeArticle(nullptr, 1).Index, -1);
}

// The thickness to clamp: the plate (as entered, 14.2 mm) and the layer under it; without a
// plate the layer alone.
TEST(ProposedArticle, ClampThicknessIsThePlateAndTheLayer) {
  TUniversalList list;
  TCustomGeometrie geometry(&list);
  ASSERT_TRUE(geometry.CreateGeometrie());
  geometry.SetTyp(1);  // the one layout that may go without a plate
  geometry.SetAnkerplatteVorhanden(true);
  geometry.Seth(14.2);
  geometry.SetDicke_NichttragendeSchicht(0);
  EXPECT_DOUBLE_EQ(ClampThickness(geometry), 14.2);
  geometry.SetDicke_NichttragendeSchicht(20);
  EXPECT_DOUBLE_EQ(ClampThickness(geometry), 34.2);
  geometry.SetAnkerplatteVorhanden(false);
  EXPECT_DOUBLE_EQ(ClampThickness(geometry), 20);
}

}  // namespace
}  // namespace anchormodel
