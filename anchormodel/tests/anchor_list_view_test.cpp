#include "anchormodel/anchor_list_view.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "objectlist/core/unilist_errors.h"
#include "objectlist/core/universal_list.h"
#include "objectlist/core/universal_object.h"
#include "objectlist/tests/unilist_test_support.h"
#include "project_test_support.h"

namespace anchormodel {
namespace {

using objectlist::TUniversalList;
using objectlist::TUniversalObject;
using objectlist::test_support::MessageLog;
using test_support::stored;
using test_support::stored_ids;

// A project list holding object 105, and the list view bound to it.
struct Anchors {
  Anchors() {
    list.NewItem(102, 0, 102, "Geometrie");
    EXPECT_TRUE(view.CreateDuebelList());
  }
  TUniversalList* children() { return view.GetUniObject()->GetChildList(); }

  TUniversalList list;
  TCustomDuebelList view{&list};
};

// The ids an anchor's creation writes, in order.
std::vector<int32_t> anchor_ids() {
  std::vector<int32_t> ids = {403, 404};
  for (int32_t lf = 0; lf < 3; ++lf)
    for (int32_t first : {405, 429, 408, 400, 417, 420, 423, 426, 411, 414})
      ids.push_back(first + lf);
  return ids;
}

TEST(AnchorListView, CreateGivesAnEmptyListObject) {
  Anchors a;
  TUniversalObject* holder = a.view.GetUniObject();
  EXPECT_EQ(a.list.Get(1), holder);
  EXPECT_EQ(holder->GetName(), "DuebelList");
  EXPECT_EQ(holder->GetShortProps()->GetCount(), 0);
  ASSERT_NE(a.children(), nullptr);
  EXPECT_EQ(a.view.GetCount(), 0);
  EXPECT_EQ(a.view.GetSummeZ(0), 0.0);
}

TEST(AnchorListView, NewItemsAfterNewChildList) {
  Anchors a;
  a.view.NewItem({1, 1});
  a.view.NewChildList();  // frees the first anchor and its view
  const TDuebelpoint2d points[] = {{-50, 40}, {50, 40}, {0, -40}};
  for (const TDuebelpoint2d& p : points) a.view.NewItem(p);

  ASSERT_EQ(a.view.GetCount(), 3);
  for (int32_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    TUniversalObject* anchor = a.children()->Get(i);
    EXPECT_EQ(anchor->GetID(), i + 1);
    EXPECT_EQ(anchor->GetID2(), 0);
    EXPECT_EQ(anchor->GetTypID(), 106);
    EXPECT_EQ(anchor->GetName(), "Duebel" + std::to_string(i + 1));
    EXPECT_EQ(stored_ids(*anchor), anchor_ids());
    std::vector<std::string> lines = stored(*anchor);
    EXPECT_EQ(lines[0], "403 double " + std::to_string(int(points[i].x)));
    EXPECT_EQ(lines[1], "404 double " + std::to_string(int(points[i].y)));
    for (size_t k = 2; k < lines.size(); ++k) EXPECT_EQ(lines[k].substr(4), "double 0");

    TCustomPrivateDuebel* view = a.view.GeTCustomPrivateDuebel(i);
    EXPECT_EQ(view->GetUniObject(), anchor);
    EXPECT_EQ(view->GetUniList(), a.children());
    EXPECT_EQ(view->GetObjectID(), i + 1);
    EXPECT_EQ(view->GetDPoint().x, points[i].x);
    EXPECT_EQ(view->GetDPoint().y, points[i].y);
  }
}

TEST(AnchorListView, PerLoadCaseValuesAndTheirIds) {
  using Read = double (TCustomPrivateDuebel::*)(uint8_t) const;
  using Write = void (TCustomPrivateDuebel::*)(uint8_t, double);
  struct Case {
    const char* name;
    int32_t first_id;
    Read read;
    Write write;
  } cases[] = {
      {"Abstand_NL", 400, &TCustomPrivateDuebel::GetAbstandNL, &TCustomPrivateDuebel::SetAbstandNL},
      {"Kraft", 405, &TCustomPrivateDuebel::GetKraft, &TCustomPrivateDuebel::SetKraft},
      {"Moment", 408, &TCustomPrivateDuebel::GetMoment, &TCustomPrivateDuebel::SetMoment},
      {"Myi", 411, &TCustomPrivateDuebel::GetMyi, &TCustomPrivateDuebel::SetMyi},
      {"Mzi", 414, &TCustomPrivateDuebel::GetMzi, &TCustomPrivateDuebel::SetMzi},
      {"ViVy", 417, &TCustomPrivateDuebel::GetQiQy, &TCustomPrivateDuebel::SetQiQy},
      {"ViVz", 420, &TCustomPrivateDuebel::GetQiQz, &TCustomPrivateDuebel::SetQiQz},
      {"ViyMx", 423, &TCustomPrivateDuebel::GetQiyMx, &TCustomPrivateDuebel::SetQiyMx},
      {"VizMx", 426, &TCustomPrivateDuebel::GetQizMx, &TCustomPrivateDuebel::SetQizMx},
      {"Querkraft", 429, &TCustomPrivateDuebel::GetQuerkraft, &TCustomPrivateDuebel::SetQuerkraft},
  };
  Anchors a;
  a.view.NewItem({0, 0});
  TCustomPrivateDuebel& anchor = *a.view.GeTCustomPrivateDuebel(0);
  TUniversalObject& object = *anchor.GetUniObject();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (uint8_t lf = 0; lf < 3; ++lf) (anchor.*c.write)(lf, c.first_id * 10.0 + lf);
    const std::vector<std::string> before = stored(object);
    (anchor.*c.write)(3, 99.0);
    EXPECT_EQ(stored(object), before);
    EXPECT_EQ((anchor.*c.read)(3), 0.0);
    for (uint8_t lf = 0; lf < 3; ++lf) {
      double value = 0;
      object.GetShortPropValue_Double(c.first_id + lf, value);
      EXPECT_EQ(value, c.first_id * 10.0 + lf);
      EXPECT_EQ((anchor.*c.read)(lf), c.first_id * 10.0 + lf);
    }
  }
  // Clearing the loads keeps the position.
  anchor.SetDPoint({7, 8});
  a.view.Clear_Belastung();
  std::vector<std::string> lines = stored(object);
  EXPECT_EQ(lines[0], "403 double 7");
  EXPECT_EQ(lines[1], "404 double 8");
  for (size_t k = 2; k < lines.size(); ++k) EXPECT_EQ(lines[k].substr(4), "double 0");
}

TEST(AnchorListView, MaximaCompareWithSigns) {
  struct Case {
    double values[3];
    double expected;
  } cases[] = {
      {{-5, -2, -7}, -2},
      {{3, 1, 2}, 3},
      {{0, 0, 4}, 4},
      {{-1, -1, -1}, -1},
  };
  Anchors a;
  a.view.NewItem({0, 0});
  TCustomPrivateDuebel& anchor = *a.view.GeTCustomPrivateDuebel(0);
  for (const Case& c : cases) {
    for (uint8_t lf = 0; lf < 3; ++lf) {
      anchor.SetKraft(lf, c.values[lf]);
      anchor.SetMoment(lf, c.values[lf] * 10);
      anchor.SetQuerkraft(lf, c.values[lf] * 100);
    }
    EXPECT_EQ(anchor.MaxKraft(), c.expected);
    EXPECT_EQ(anchor.MaxMoment(), c.expected * 10);
    EXPECT_EQ(anchor.MaxQuerKraft(), c.expected * 100);
  }
}

TEST(AnchorListView, SumOfTensionForcesWalksTheViews) {
  Anchors a;
  for (int i = 0; i < 3; ++i) a.view.NewItem({0, 0});
  for (int32_t i = 0; i < 3; ++i) {
    a.view.GeTCustomPrivateDuebel(i)->SetKraft(0, 1000.0 * (i + 1));
    a.view.GeTCustomPrivateDuebel(i)->SetKraft(2, -1.5);
  }
  EXPECT_EQ(a.view.GetSummeZ(0), 6000.0);
  EXPECT_EQ(a.view.GetSummeZ(2), -4.5);
  EXPECT_EQ(a.view.GetSummeZ(3), 0.0);

  // An object added to the child list behind the views' back counts, but has no view: the
  // sums and the clearing walk only the views there are.
  TUniversalObject* extra = a.children()->NewItem(4, 0, 106, "Duebel4");
  extra->SetShortPropValue_Double(500.0, 405);
  EXPECT_EQ(a.view.GetCount(), 4);
  EXPECT_EQ(a.view.GetSummeZ(0), 6000.0);
  a.view.Clear_Belastung();
  EXPECT_EQ(a.view.GetSummeZ(0), 0.0);
  double untouched = 0;
  extra->GetShortPropValue_Double(405, untouched);
  EXPECT_EQ(untouched, 500.0);

  // New anchors are numbered after the views, not after the child list.
  a.view.NewItem({0, 0});
  EXPECT_EQ(a.children()->Get(4)->GetID(), 4);
  EXPECT_EQ(a.view.GetCount(), 5);
}

TEST(AnchorListView, IndexOutsideTheViewsGoesThroughTheIndexSwitch) {
  Anchors a;
  a.view.NewItem({0, 0});
  a.children()->NewItem(2, 0, 106, "Duebel2");
  {
    MessageLog log;
    EXPECT_EQ(a.view.GeTCustomPrivateDuebel(1), nullptr);
    EXPECT_EQ(a.view.GeTCustomPrivateDuebel(-1), nullptr);
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log.entries()[0].text, objectlist::test_support::index_message(1, 0));
    auto given = std::make_unique<TCustomPrivateDuebel>(&a.list);
    TCustomPrivateDuebel* given_view = given.get();
    EXPECT_EQ(a.view.SeTCustomPrivateDuebel(5, std::move(given)).get(), given_view);
  }
  {
    MessageLog log;
    objectlist::UniList_ShowIndexErrors = false;
    EXPECT_THROW(a.view.GeTCustomPrivateDuebel(1), objectlist::EUniListIndexError);
    EXPECT_EQ(log.size(), 0u);
  }
}

TEST(AnchorListView, WritingAnItemHandsTheReplacedViewBack) {
  Anchors a;
  a.view.NewItem({0, 0});
  a.view.NewItem({0, 0});
  TCustomPrivateDuebel* first = a.view.GeTCustomPrivateDuebel(0);
  const std::vector<int32_t> before = test_support::stored_ids(*a.children()->Get(0));

  auto replacement = std::make_unique<TCustomPrivateDuebel>(&a.list);
  replacement->LoadDuebelfromUniList(a.children(), 2);
  TCustomPrivateDuebel* replacement_view = replacement.get();
  std::unique_ptr<TCustomPrivateDuebel> replaced =
      a.view.SeTCustomPrivateDuebel(0, std::move(replacement));
  EXPECT_EQ(replaced.get(), first);
  EXPECT_EQ(a.view.GeTCustomPrivateDuebel(0), replacement_view);
  // The replaced view still works, and the object list is as it was.
  EXPECT_EQ(replaced->GetObjectID(), 1);
  EXPECT_EQ(a.view.GetCount(), 2);
  EXPECT_EQ(test_support::stored_ids(*a.children()->Get(0)), before);
}

TEST(AnchorListView, LoadRebuildsOneViewPerAnchorById) {
  TUniversalList project;
  TUniversalObject* holder = project.NewItem(105, 0, 105, "DuebelList");
  TUniversalList* children = holder->PrepareChildList();
  for (int32_t id : {2, 1, 4}) children->NewItem(id, 0, 106, "Duebel" + std::to_string(id));

  TCustomDuebelList view(&project);
  ASSERT_TRUE(view.LoadDuebelListFromUniList(&project));
  EXPECT_EQ(view.GetUniObject(), holder);
  ASSERT_NE(holder->GetShortProps(), nullptr);
  ASSERT_EQ(view.GetCount(), 3);
  EXPECT_EQ(view.GeTCustomPrivateDuebel(0)->GetUniObject(), children->Get(1));
  EXPECT_EQ(view.GeTCustomPrivateDuebel(1)->GetUniObject(), children->Get(0));
  // No anchor 3: that view stays unbound, reads 0 and writes nothing.
  TCustomPrivateDuebel* missing = view.GeTCustomPrivateDuebel(2);
  EXPECT_EQ(missing->GetUniObject(), nullptr);
  EXPECT_EQ(missing->GetUniList(), children);
  missing->SetKraft(0, 5);
  EXPECT_EQ(missing->GetKraft(0), 0.0);
  EXPECT_EQ(missing->GetObjectID(), 0);
}

TEST(AnchorListView, LoadWithoutChildListGivesAnEmptyOne) {
  TUniversalList project;
  TUniversalObject* holder = project.NewItem(105, 0, 105, "DuebelList");
  TCustomDuebelList view(nullptr);
  ASSERT_TRUE(view.LoadDuebelListFromUniList(&project));
  EXPECT_EQ(view.GetCount(), 0);
  EXPECT_NE(holder->GetChildList(), nullptr);
  EXPECT_NE(holder->GetShortProps(), nullptr);
  EXPECT_EQ(view.GetUniList(), &project);
  EXPECT_EQ(view.GetSummeZ(0), 0.0);
}

TEST(AnchorListView, FailedLoadsDropTheViews) {
  Anchors a;
  a.view.NewItem({0, 0});
  TUniversalList without;
  without.NewItem(101, 0, 101, "Belastung");
  EXPECT_FALSE(a.view.LoadDuebelListFromUniList(&without));
  EXPECT_EQ(a.view.GetUniObject(), nullptr);
  EXPECT_EQ(a.view.GetUniList(), &a.list);
  EXPECT_EQ(a.view.GetCount(), 0);
  // The anchors themselves stay in the list.
  EXPECT_EQ(a.list.Get(1)->GetChildList()->GetCount(), 1);
  {
    MessageLog log;
    EXPECT_EQ(a.view.GeTCustomPrivateDuebel(0), nullptr);
  }

  ASSERT_TRUE(a.view.LoadDuebelListFromUniList(&a.list));
  EXPECT_EQ(a.view.GetCount(), 1);
  EXPECT_FALSE(a.view.LoadDuebelListFromUniList(nullptr));
  EXPECT_EQ(a.view.GetUniList(), nullptr);
  EXPECT_EQ(a.view.GetUniObject(), nullptr);
  // Without a list, creating does nothing; new anchors get views but no objects.
  EXPECT_FALSE(a.view.CreateDuebelList());
  a.view.NewItem({0, 0});
  EXPECT_EQ(a.view.GetCount(), 0);
  EXPECT_EQ(a.list.Get(1)->GetChildList()->GetCount(), 1);
}

TEST(AnchorListView, AnchorViewNeedsObject105OnTheTopLevel) {
  TUniversalList project;
  TUniversalObject* folder = project.NewItem(1, 0, 1, "Ordner");
  folder->PrepareChildList()->NewItem(105, 0, 105, "DuebelList")->PrepareChildList();
  TCustomPrivateDuebel anchor(&project);
  EXPECT_EQ(anchor.GetUniList(), nullptr);
  EXPECT_FALSE(anchor.CreatePrivateDuebel(1));
  TCustomPrivateDuebel none(nullptr);
  EXPECT_EQ(none.GetUniList(), nullptr);
}

TEST(AnchorListView, CreateAgainFreesTheAnchorsWithTheirViews) {
  Anchors a;
  for (int i = 0; i < 3; ++i) a.view.NewItem({0, 0});
  ASSERT_TRUE(a.view.CreateDuebelList());
  EXPECT_EQ(a.list.GetCount(), 2);
  EXPECT_EQ(a.view.GetCount(), 0);
  a.view.NewItem({0, 0});
  EXPECT_EQ(a.children()->Get(0)->GetID(), 1);
}

}  // namespace
}  // namespace anchormodel
