#include "anchormodel/project_views.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "anchormodel/geometry_view.h"
#include "anchormodel/loads_view.h"
#include "anchormodel/material_view.h"
#include "objectlist/core/universal_list.h"
#include "objectlist/core/universal_object.h"
#include "project_test_support.h"

namespace anchormodel {
namespace {

using objectlist::TUniversalList;
using objectlist::TUniversalObject;
using test_support::stored;
using test_support::stored_count;

// One view behind a uniform face, so that the binding rules run over every view.
class AnyView {
 public:
  virtual ~AnyView() = default;
  virtual bool Create() = 0;
  virtual bool Load(TUniversalList* List) = 0;
  virtual TUniversalList* List() const = 0;
  virtual TUniversalObject* Object() const = 0;
  // Reads every property the view has that does not write (the temperatures do).
  virtual void ReadAll() const = 0;
};

template <typename View, bool (View::*CreateOp)(), bool (View::*LoadOp)(TUniversalList*)>
class ViewOf : public AnyView {
 public:
  ViewOf(TUniversalList* List, std::function<void(const View&)> Reads)
      : view_(List), reads_(std::move(Reads)) {}
  bool Create() override { return (view_.*CreateOp)(); }
  bool Load(TUniversalList* List) override { return (view_.*LoadOp)(List); }
  TUniversalList* List() const override { return view_.GetUniList(); }
  TUniversalObject* Object() const override { return view_.GetUniObject(); }
  void ReadAll() const override { reads_(view_); }

 private:
  View view_;
  std::function<void(const View&)> reads_;
};

void read_geometry(const TCustomGeometrie& g) {
  g.GetAnkerplatteVorhanden(), g.Getb(), g.Getd(), g.Getey(), g.Getez(), g.Geth();
  g.GetbiegungNotwendig(), g.GetDurchgangslochOk(), g.Getb1(), g.Getb2(), g.Getb3(), g.Getb4();
  g.Getd1(), g.Getd2(), g.Getd3(), g.Getd4(), g.GetisRandLinks(), g.GetisRandRechts();
  g.GetisRandOben(), g.GetisRandUnten(), g.Getc1(), g.Getc2(), g.Getc3(), g.Getc4();
  g.GetAlpham(), g.GetDicke(), g.Gete(), g.GetKlemmung(), g.GetLanglochvalue();
  g.GetDicke_NichttragendeSchicht(), g.GetTyp(), g.GetAnnexC(), g.GetDefaulthef();
  g.GetCustomHef(), g.GetFloodedBoreHole(), g.GetLochMitMoertelGefuellt();
}

void read_loads(const TCustomBelastung& l) {
  l.GetBemessungswerte(), l.GetGammag(), l.GetGammaq(), l.GetMx(), l.GetMxg(), l.GetMxq();
  l.GetMy(), l.GetMyg(), l.GetMyq(), l.GetMz(), l.GetMzg(), l.GetMzq(), l.GetN(), l.GetNg();
  l.GetNq(), l.GetVy(), l.GetVyg(), l.GetVyq(), l.GetVz(), l.GetVzg(), l.GetVzq();
  l.GetOption_MaxTragfaehigkeit(), l.GetFeuer(), l.IsReineZugkraft();
  for (uint8_t lf = 0; lf < 4; ++lf)
    l.GetNd(lf), l.GetVyd(lf), l.GetVzd(lf), l.GetMxd(lf), l.GetMyd(lf), l.GetMzd(lf);
}

void read_material(const TCustomMaterial& m) {
  m.GetEb(), m.GetFck_cube(), m.GetGerissen(), m.GetDicht(), m.GetBaustoffguete();
  m.GetPsiBeton(), m.GetAPMaterialID(), m.GetRandbewehrung(), m.GetBewehrungRBO3vorh();
  m.GetMitBemessungAP(), m.GetEs();
}

struct ViewCase {
  const char* name;
  int32_t id;
  std::function<std::unique_ptr<AnyView>(TUniversalList*)> make;
};

const std::vector<ViewCase>& view_cases() {
  static const std::vector<ViewCase> cases = {
      {"Geometrie", 102,
       [](TUniversalList* list) {
         return std::make_unique<ViewOf<TCustomGeometrie, &TCustomGeometrie::CreateGeometrie,
                                        &TCustomGeometrie::LoadGeometrieFromUniList>>(
             list, read_geometry);
       }},
      {"Belastung", 101,
       [](TUniversalList* list) {
         return std::make_unique<ViewOf<TCustomBelastung, &TCustomBelastung::CreateBelastung,
                                        &TCustomBelastung::LoadBelastungFromUniList>>(list,
                                                                                      read_loads);
       }},
      {"Material", 103,
       [](TUniversalList* list) {
         return std::make_unique<ViewOf<TCustomMaterial, &TCustomMaterial::CreateMaterial,
                                        &TCustomMaterial::LoadMaterialFromUniList>>(list,
                                                                                    read_material);
       }},
  };
  return cases;
}

TEST(ProjectViews, CreateAppendsTheObjectWithItsIdentity) {
  for (const ViewCase& c : view_cases()) {
    SCOPED_TRACE(c.name);
    TUniversalList list;
    list.NewItem(1, 0, 1, "Anderes");
    auto view = c.make(&list);
    EXPECT_EQ(view->Object(), nullptr);
    ASSERT_TRUE(view->Create());
    ASSERT_EQ(list.GetCount(), 2);
    TUniversalObject* created = list.Get(1);
    EXPECT_EQ(view->Object(), created);
    EXPECT_EQ(view->List(), &list);
    EXPECT_EQ(created->GetID(), c.id);
    EXPECT_EQ(created->GetID2(), 0);
    EXPECT_EQ(created->GetTypID(), c.id);
    EXPECT_EQ(created->GetName(), c.name);
  }
}

TEST(ProjectViews, CreateTwiceFreesTheFirstObjectAndAppendsANewOne) {
  for (const ViewCase& c : view_cases()) {
    SCOPED_TRACE(c.name);
    TUniversalList list;
    auto view = c.make(&list);
    ASSERT_TRUE(view->Create());
    list.NewItem(1, 0, 1, "Anderes");
    ASSERT_TRUE(view->Create());
    // The first object is gone (freed: the sanitizer sees any later use), the other stays.
    ASSERT_EQ(list.GetCount(), 2);
    EXPECT_EQ(list.Get(0)->GetName(), "Anderes");
    EXPECT_EQ(list.Get(1), view->Object());
    EXPECT_EQ(list.Get(1)->GetID(), c.id);
  }
}

TEST(ProjectViews, CreateAfterTheListWasClearedRemovesNothing) {
  for (const ViewCase& c : view_cases()) {
    SCOPED_TRACE(c.name);
    TUniversalList list;
    auto view = c.make(&list);
    ASSERT_TRUE(view->Create());
    list.Clear();
    // The freed object's memory may well hold this one now.
    list.NewItem(c.id, 0, c.id, "Fremd");
    ASSERT_TRUE(view->Create());
    ASSERT_EQ(list.GetCount(), 2);
    EXPECT_EQ(list.Get(0)->GetName(), "Fremd");
    EXPECT_EQ(list.Get(1), view->Object());
  }
}

// The case above, with the address reuse forced: another object is built in the very memory of
// the view's freed object and put into the list. Matching by address alone would free it.
TEST(ProjectViews, CreateLeavesAnotherObjectAtTheSameAddressAlone) {
  for (const ViewCase& c : view_cases()) {
    SCOPED_TRACE(c.name);
    TUniversalList list;
    auto view = c.make(&list);
    ASSERT_TRUE(view->Create());
    TUniversalObject* place = view->Object();
    ASSERT_TRUE(list.Delete(0, false));
    place->~TUniversalObject();
    TUniversalObject* other = new (place) TUniversalObject(c.id, 0, c.id, 0, 0, "Fremd", &list);
    list.Add(other, true);

    ASSERT_TRUE(view->Create());
    ASSERT_EQ(list.GetCount(), 2);
    EXPECT_EQ(list.Get(0), other);
    EXPECT_EQ(list.Get(0)->GetName(), "Fremd");
    EXPECT_EQ(list.Get(1), view->Object());
  }
}

TEST(ProjectViews, CreateLeavesAnObjectThatIsNoLongerInTheList) {
  for (const ViewCase& c : view_cases()) {
    SCOPED_TRACE(c.name);
    TUniversalList list;
    auto view = c.make(&list);
    ASSERT_TRUE(view->Create());
    std::unique_ptr<TUniversalObject> taken_out(view->Object());
    ASSERT_TRUE(list.Delete(0, false));
    ASSERT_TRUE(view->Create());
    EXPECT_EQ(list.GetCount(), 1);
    EXPECT_EQ(taken_out->GetName(), c.name);
  }
}

TEST(ProjectViews, CreateNeverSearchesForAnObjectWithTheSameId) {
  for (const ViewCase& c : view_cases()) {
    SCOPED_TRACE(c.name);
    TUniversalList list;
    list.NewItem(c.id, 0, c.id, c.name);
    auto view = c.make(&list);
    ASSERT_TRUE(view->Create());
    ASSERT_EQ(list.GetCount(), 2);
    EXPECT_EQ(list.Get(1), view->Object());
  }
}

TEST(ProjectViews, LoadBindsOrKeepsTheBinding) {
  for (const ViewCase& c : view_cases()) {
    SCOPED_TRACE(c.name);
    TUniversalList own;
    auto view = c.make(&own);
    ASSERT_TRUE(view->Create());
    TUniversalObject* created = view->Object();

    // Missing object, and no list at all: false, and the view stays as it was.
    TUniversalList without;
    without.NewItem(c.id, 1, c.id, "andere Seite");
    without.NewItem(c.id + 1000, 0, c.id, c.name);
    EXPECT_FALSE(view->Load(&without));
    EXPECT_FALSE(view->Load(nullptr));
    EXPECT_EQ(view->Object(), created);
    EXPECT_EQ(view->List(), &own);

    // An object in a child list is found, and the view then works in the list it was given.
    TUniversalList nested;
    TUniversalObject* holder = nested.NewItem(1, 0, 1, "Ordner");
    holder->PrepareChildList()->NewItem(7, 0, 7, "davor");
    TUniversalObject* deep = holder->GetChildList()->NewItem(c.id, 0, c.id, c.name);
    EXPECT_TRUE(view->Load(&nested));
    EXPECT_EQ(view->Object(), deep);
    EXPECT_EQ(view->List(), &nested);

    // Loading back and creating again replaces the own object, not the nested one.
    EXPECT_TRUE(view->Load(&own));
    EXPECT_EQ(view->Object(), created);
    ASSERT_TRUE(view->Create());
    EXPECT_EQ(own.GetCount(), 1);
    EXPECT_EQ(holder->GetChildList()->GetCount(), 2);
  }
}

TEST(ProjectViews, ReadsCreateNothingAndAnUnboundViewIsInert) {
  for (const ViewCase& c : view_cases()) {
    SCOPED_TRACE(c.name);
    TUniversalList list;
    auto view = c.make(&list);
    ASSERT_TRUE(view->Create());
    view->Object()->GetShortProps()->Clear();
    view->ReadAll();
    EXPECT_EQ(stored_count(*view->Object()), 0);

    auto unbound = c.make(nullptr);
    EXPECT_FALSE(unbound->Create());
    EXPECT_FALSE(unbound->Load(nullptr));
    unbound->ReadAll();
    EXPECT_EQ(unbound->Object(), nullptr);
  }
}

TEST(ProjectViews, UnboundViewsReadFallbacksAndIgnoreWrites) {
  TCustomGeometrie g(nullptr);
  g.Setb(5);
  g.SetisRandLinks(true);
  EXPECT_EQ(g.Getb(), 0);
  EXPECT_EQ(g.Getc1(), 10000);
  EXPECT_EQ(g.Geth(), 1.0);
  EXPECT_EQ(g.GetCustomHef(), 100);
  TCustomBelastung l(nullptr);
  EXPECT_EQ(l.GetTemperaturShort(), 0);
  EXPECT_TRUE(l.IsReineZugkraft());
  TCustomMaterial m(nullptr);
  EXPECT_EQ(m.GetBaustoffguete(), "C20/25");
}

// A value stored under a view's id with another kind reads as the fallback, and a write through
// the view leaves it as it is.
TEST(ProjectViews, AnotherKindUnderAnIdReadsTheFallbackAndIsNotOverwritten) {
  TUniversalList list;
  TCustomGeometrie g(&list);
  TCustomBelastung l(&list);
  TCustomMaterial m(&list);
  ASSERT_TRUE(g.CreateGeometrie() && l.CreateBelastung() && m.CreateMaterial());
  for (auto* object : {g.GetUniObject(), l.GetUniObject(), m.GetUniObject()})
    object->GetShortProps()->Clear();
  g.GetUniObject()->SetShortPropValue_Text("x", 100);      // Alpham, a Double
  g.GetUniObject()->SetShortPropValue_Double(7, 129);      // CustomHef, a LongInt
  l.GetUniObject()->SetShortPropValue_LongInt(2, 1);       // Bemessungswerte, a Boolean
  m.GetUniObject()->SetShortPropValue_LongInt(3, 204);     // Baustoffguete, a text
  m.GetUniObject()->SetShortPropValue_Boolean(true, 207);  // Randbewehrung, a Byte

  EXPECT_EQ(g.GetAlpham(), 0.0);
  EXPECT_EQ(g.GetCustomHef(), 100);
  EXPECT_TRUE(l.GetBemessungswerte());
  EXPECT_EQ(m.GetBaustoffguete(), "C20/25");
  EXPECT_EQ(m.GetRandbewehrung(), 1);

  g.SetAlpham(1.5);
  g.SetCustomHef(80);
  l.SetBemessungswerte(false);
  m.SetBaustoffguete("C30/37");
  m.SetRandbewehrung(3);
  EXPECT_EQ(stored(*g.GetUniObject()),
            (std::vector<std::string>{"100 text \"x\"", "129 double 7"}));
  EXPECT_EQ(stored(*l.GetUniObject()), (std::vector<std::string>{"1 long 2"}));
  EXPECT_EQ(stored(*m.GetUniObject()), (std::vector<std::string>{"204 long 3", "207 bool true"}));
}

// A view whose create operation runs a given sequence of writes, to hold the fill of a new
// object's defaults against the same writes made through the object-list layer alone.
class ScriptedView : public ProjectView {
 public:
  using Step = std::function<void(ScriptedView&)>;
  explicit ScriptedView(TUniversalList* List) : ProjectView(List) {}
  bool Create(const std::vector<Step>& Steps) {
    const DefaultsFill defaults = create_object(300, 300, "Scripted");
    if (!defaults) return false;
    for (const Step& step : Steps) step(*this);
    return true;
  }
  using ProjectView::write_boolean;
  using ProjectView::write_double;
  using ProjectView::write_longint;
  using ProjectView::write_text;
};

// The defaults are appended without look-ups while they are written; what lands in the object
// is what the layer's own setters make of the same writes: an id written twice holds one value
// with the last content, another kind under an id written before stores nothing, and a value
// written past the view is found, not written a second time. Enough values for the layer's
// id index to take part.
TEST(ProjectViews, WritingTheDefaultsStoresWhatTheLayersSettersStore) {
  using Step = ScriptedView::Step;
  const auto dbl = [](int32_t id, double v) {
    return std::pair<Step, Step>{
        [=](ScriptedView& w) { w.write_double(id, v); },
        [=](ScriptedView& w) { w.GetUniObject()->SetShortPropValue_Double(v, id); }};
  };
  const auto text = [](int32_t id, const std::string& v) {
    return std::pair<Step, Step>{
        [=](ScriptedView& w) { w.write_text(id, v); },
        [=](ScriptedView& w) { w.GetUniObject()->SetShortPropValue_Text(v, id); }};
  };
  const auto flag = [](int32_t id, bool v) {
    return std::pair<Step, Step>{
        [=](ScriptedView& w) { w.write_boolean(id, v); },
        [=](ScriptedView& w) { w.GetUniObject()->SetShortPropValue_Boolean(v, id); }};
  };
  // Written past the view in both runs.
  const auto past = [](int32_t id, int32_t v) {
    const Step step = [=](ScriptedView& w) { w.GetUniObject()->SetShortPropValue_LongInt(v, id); };
    return std::pair<Step, Step>{step, step};
  };
  const auto many = [&](int32_t from, int32_t count) {
    std::vector<std::pair<Step, Step>> steps;
    for (int32_t id = from; id < from + count; ++id) steps.push_back(dbl(id, id * 0.5));
    return steps;
  };
  struct Case {
    const char* name;
    std::vector<std::pair<Step, Step>> steps;
  };
  std::vector<Case> cases = {
      {"distinct ids", many(1, 40)},
      {"an id twice", many(1, 30)},
      {"another kind under an id", many(1, 30)},
      {"a value past the view", many(1, 30)},
      {"descending ids", {}},
  };
  cases[1].steps.push_back(dbl(7, 99));
  cases[1].steps.push_back(text(200, "a"));
  cases[1].steps.push_back(text(200, "b"));
  cases[2].steps.push_back(flag(12, true));
  cases[2].steps.push_back(text(31, "t"));
  cases[2].steps.push_back(dbl(31, 1.0));
  cases[3].steps.push_back(past(31, 4));
  cases[3].steps.push_back(dbl(31, 2.0));
  cases[3].steps.push_back(dbl(32, 3.0));
  cases[3].steps.push_back(flag(5, false));
  for (int32_t id = 60; id > 20; --id) cases[4].steps.push_back(flag(id, id % 2 == 0));
  for (const Case& c : cases) {
    std::vector<Step> through_view, through_layer;
    for (const auto& [view_step, layer_step] : c.steps) {
      through_view.push_back(view_step);
      through_layer.push_back(layer_step);
    }
    TUniversalList list;
    ScriptedView view(&list), layer(&list);
    ASSERT_TRUE(view.Create(through_view)) << c.name;
    ASSERT_TRUE(layer.Create({})) << c.name;
    for (const Step& step : through_layer) step(layer);
    EXPECT_EQ(stored(*view.GetUniObject()), stored(*layer.GetUniObject())) << c.name;
    // After the create operation the view writes as before.
    view.write_double(7, -1.0);
    view.write_double(500, 1.0);
    layer.GetUniObject()->SetShortPropValue_Double(-1.0, 7);
    layer.GetUniObject()->SetShortPropValue_Double(1.0, 500);
    EXPECT_EQ(stored(*view.GetUniObject()), stored(*layer.GetUniObject())) << c.name;
  }
}

}  // namespace
}  // namespace anchormodel
