// The snap object on a real document: the pick's group priorities, the pick by id, what the
// id lists tell the tree and the view, the snap timer and the intersection snap.

#include "cad/document/cad_fang.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "cad/document/cad_document.h"
#include "cad/document/tests/document_doubles.h"
#include "cad/document/tests/view_host_double.h"

namespace cad {
namespace {

using test_support::add_entity;
using test_support::CountingView;
using test_support::PickEntity;
using test_support::RecordingEntity;

// Keeps the list's order, so the comparisons below also check the order in which ids were entered.
std::vector<int32_t> ids(const objectlist::TIntegerList& list) {
  std::vector<int32_t> out;
  for (int32_t i = 0; i < list.GetCount(); ++i) out.push_back(list.Get(i));
  return out;
}

// Counts its starts and checks the interval, but never fires. The tests call FangTimerTick
// themselves and so do not depend on real time.
class ManualTimer : public TViewTimer {
 public:
  explicit ManualTimer(int& starts) : starts_(starts) {}
  void Start(int32_t IntervalMs) override {
    ++starts_;
    EXPECT_EQ(IntervalMs, TCAD_Fang::FangTimerInterval);
  }
  void Stop() override {}

 private:
  int& starts_;
};

// The window: counts beeps and timer starts.
class SnapHost : public test_support::RecordingViewHost {
 public:
  // The callback is dropped on purpose, so no tick can come from the timer itself.
  std::unique_ptr<TViewTimer> MakeSingleShotTimer(std::function<void()>) override {
    return std::make_unique<ManualTimer>(timer_starts);
  }
  void Beep() override { ++beeps; }

  int beeps = 0;
  int timer_starts = 0;
};

// A candidate of the snap that offers no point of its own but, when asked, a crossing with
// any later candidate, at `crossing`. Each question goes into `asked` as "name index".
class CrossingEntity : public RecordingEntity {
 public:
  CrossingEntity(TCAD_EntityList& list, std::string name, int32_t rank, TPoint3D crossing,
                 std::vector<std::string>& asked)
      : RecordingEntity(list, std::move(name)), crossing_(crossing), asked_(asked) {
    // The rank decides the order of the questions: the lower one is asked first.
    sort_order = rank;
  }
  // Enters itself as a candidate without offering a point, so a snap can come from the crossing
  // alone.
  void ClosestVertex(const TPoint&, const TFangContextInfo&, TFangResult& result) override {
    result.EntityList.push_back(this);
  }
  bool IsIntersection(const TPoint& P, int32_t inx, const TFangContextInfo&,
                      TFangResult& result) override {
    asked_.push_back(name + " " + std::to_string(inx));
    // The search starts at the given index, which may be the entity's own, so it has to skip
    // itself. The first other candidate offers the crossing, and if it is accepted this entity
    // becomes the result.
    for (size_t i = static_cast<size_t>(inx); i < result.EntityList.size(); ++i) {
      if (result.EntityList[i] == this) continue;
      if (Check_closest_vertex(P, P, result, kSnapIntersection, crossing_)) {
        result.Entity = this;
        return true;
      }
    }
    return false;
  }

 private:
  TPoint3D crossing_;
  std::vector<std::string>& asked_;
};

class FangTest : public ::testing::Test {
 protected:
  FangTest() {
    auto owned = std::make_unique<CountingView>();
    view = owned.get();
    view->SetHost(&host);
    document.Initialize(std::move(owned));
    document.New(true);
    first = document.GetCurrentConstruction();
    group_b = document.Floors->Get(0)->GetChildList()->NewGroup("B");
    // The new group's own construction has become current, which is how it is found here. The two
    // constructions thus lie in different groups.
    second = document.GetCurrentConstruction();
    // Both entities report a touch, so one click hits both groups and the priorities have
    // something to decide.
    for (TUniversalCADObject* c : {first, second})
      add_entity<PickEntity>(*c, "hit")->touches = true;
    fang().SetSearchType(ftObject);
    fang().SetOnConstructionsSelected([this](TObject* sender) {
      EXPECT_EQ(sender, &fang());
      ++selections;
    });
  }
  TCAD_Fang& fang() { return *document.Fang; }

  SnapHost host;  // outlives the view
  TCAD_Document document;
  CountingView* view;
  TUniversalCADObject* first;
  TUniversalCADObject* group_b;
  TUniversalCADObject* second;
  int selections = 0;
};

TEST_F(FangTest, AClickHittingTwoGroupsIsNarrowedByTheGroupPriorities) {
  struct Case {
    const char* name;
    std::vector<int32_t> priorities;
    bool narrowed;  // a priority matched: the result is the selection
    std::vector<int32_t> selected;
  };
  // The result is null when priorities exist but none matches; the selection then keeps both hits.
  // An empty priority list filters nothing and still returns the selection. With group B
  // preferred, just its construction is left.
  const std::vector<Case> cases = {
      {"the preferred group's construction stays", {group_b->GetID()}, true, {second->GetID()}},
      {"no group matches: all stay", {0}, false, {first->GetID(), second->GetID()}},
      {"no priorities", {}, true, {first->GetID(), second->GetID()}},
  };
  fang().SetDrawAfterSearchForConstruction(false);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fang().SelectionPrioryList->Clear();
    for (int32_t p : c.priorities) fang().SelectionPrioryList->NewItem(p);
    // Whatever the priorities leave over, each search reports the selection exactly once.
    selections = 0;
    const objectlist::TIntegerList* result =
        fang().SearchForConstr_FromCAD(true, view->CoordConvert(), IdentityMatrix, {5, 5});
    EXPECT_EQ(result != nullptr, c.narrowed);
    EXPECT_EQ(ids(*fang().SelectedConstr), c.selected);
    EXPECT_EQ(selections, 1);
  }
}

TEST_F(FangTest, AnIdOfNoNodeMatchesNoGroupPriority) {
  // An id without a node has no group, and the priority 0 must not be taken for a match with it.
  fang().SelectedConstr->NewItem(-4711);  // left from an earlier drawing
  fang().SelectionPrioryList->NewItem(0);
  EXPECT_EQ(fang().SearchForConstr_FromCAD(false, view->CoordConvert(), IdentityMatrix, {5, 5}),
            nullptr);
  // With false as the first argument the earlier selection is kept, and the new hits stand in
  // front of it.
  EXPECT_EQ(ids(*fang().SelectedConstr),
            (std::vector<int32_t>{first->GetID(), second->GetID(), -4711}));
}

TEST_F(FangTest, TheMouseClickPicksThroughTheDocumentsRouting) {
  // The click enters at the document's handler, so this also covers the way through the other
  // interactions to the snap.
  document.DoCADViewMouseDown(view, mbLeft, {}, 5, 5);
  EXPECT_EQ(ids(*fang().SelectedConstr), (std::vector<int32_t>{first->GetID(), second->GetID()}));
  EXPECT_EQ(selections, 1);
  // Other buttons and other search types pick nothing.
  fang().SelectedConstr->Clear();
  document.DoCADViewMouseDown(view, mbRight, {}, 5, 5);
  fang().SetSearchType(ftNone);
  document.DoCADViewMouseDown(view, mbLeft, {}, 5, 5);
  EXPECT_EQ(fang().SelectedConstr->GetCount(), 0);
}

TEST_F(FangTest, APriorityPickStartsTheDragOfAMovableConstruction) {
  // The priority makes the pick narrow to group B's construction, which is what a drag can start
  // from.
  fang().SelectionPrioryList->NewItem(group_b->GetID());
  int started = 0;
  document.SetOnMovingStarted([&](TObject* sender) {
    EXPECT_EQ(sender, &fang());
    ++started;
  });
  document.DoCADViewMouseDown(view, mbLeft, {}, 5, 5);
  EXPECT_EQ(document.GetMoveStatus(), msNone) << "the document does not allow dragging";
  // The same click now starts the drag, as the document allows it; the count of 1 shows that the
  // first click started none.
  document.SetVisibleMoving(true);
  document.DoCADViewMouseDown(view, mbLeft, {}, 5, 5);
  EXPECT_EQ(document.GetMoveStatus(), msMoving);
  EXPECT_EQ(started, 1);
}

TEST_F(FangTest, AWindowOfTwoCornersSelectsWhatItTouches) {
  // An old id that the window must replace, as it is missing from the result below.
  fang().SelectedConstr->NewItem(-4711);
  fang().FangFenster_Start();
  // The first click sets one corner and leaves the snap waiting for the other. The move pulls the
  // rectangle open, and the second click closes it, selects and returns to rest.
  document.DoCADViewMouseDown(view, mbLeft, {}, 5, 5);
  EXPECT_EQ(fang().GetFangstatus(), fsWindow_TO);
  document.DoCADViewMouseMove(view, {}, 20, 30);
  EXPECT_TRUE(fang().GetZoomRect().GetDragging());
  document.DoCADViewMouseDown(view, mbLeft, {}, 20, 30);
  EXPECT_EQ(fang().GetFangstatus(), fsNothing);
  EXPECT_EQ(ids(*fang().SelectedConstr), (std::vector<int32_t>{first->GetID(), second->GetID()}));
  EXPECT_EQ(selections, 1);
}

TEST_F(FangTest, ThePointQuestionAnswersTheIdsAndLeavesTheSelection) {
  fang().SelectedConstr->NewItem(second->GetID());
  objectlist::TIntegerList found;
  // The hits go into the caller's list; the snap's selection keeps its one id and no event is
  // fired.
  EXPECT_TRUE(fang().IsConstructionAtPoint(5, 5, &found));
  EXPECT_EQ(ids(found), (std::vector<int32_t>{first->GetID(), second->GetID()}));
  EXPECT_EQ(ids(*fang().SelectedConstr), (std::vector<int32_t>{second->GetID()}));
  EXPECT_EQ(selections, 0);
}

TEST_F(FangTest, ThePickByIdSelectsEveryConstructionOrMakesTheNodeCurrent) {
  // The id 0 stands for no single node: it selects the constructions of both groups.
  EXPECT_TRUE(fang().SearchForConstr_FromID(0, true, false, false));
  EXPECT_EQ(ids(*fang().SelectedConstr), (std::vector<int32_t>{first->GetID(), second->GetID()}));
  EXPECT_EQ(selections, 0) << "a non-database search of a selection reports nothing";

  // Cleared so that the search has to set the current group itself. It also makes the group's
  // floor and construction current, and selects the group's own id instead of its constructions.
  document.SetCurrentGroup(nullptr);
  EXPECT_TRUE(fang().SearchForConstr_FromID(group_b->GetID(), true, true, false));
  EXPECT_EQ(document.GetCurrentGroup(), group_b);
  EXPECT_EQ(document.GetCurrentConstruction(), second);
  EXPECT_EQ(document.GetCurrentFloor(), document.Floors->Get(0));
  EXPECT_EQ(ids(*fang().SelectedConstr), (std::vector<int32_t>{group_b->GetID()}));
  EXPECT_EQ(selections, 1);
  EXPECT_EQ(host.beeps, 0);
}

TEST_F(FangTest, AFloorWithoutGroupsFailsTheIdPickWithABeep) {
  // NewItem adds the bare node, without the group and construction that NewFloor would bring
  // along.
  TUniversalCADObject* bare = document.Floors->NewItem(-500, tree_node_type::kFloor, "leer");
  EXPECT_FALSE(fang().SearchForConstr_FromID(bare->GetID(), true, false, false));
  EXPECT_EQ(host.beeps, 1);
}

TEST_F(FangTest, ChangesOfTheIdListsRepaintAndRebuildTheConstructionsDrawing) {
  TCAD_EntityList& entities = *second->GetEntities();
  int rebuilds = 0;
  // The handler already there is called on, so the list's change still reaches whoever listened
  // before the test.
  const TNotifyEvent before = entities.GetOnChange();
  entities.SetOnChange([&](TObject* sender) {
    ++rebuilds;
    if (before) before(sender);
  });
  const int invalidations = view->invalidations;
  fang().SelectedConstr->NewItem(second->GetID());
  EXPECT_EQ(rebuilds, 1);
  EXPECT_GT(view->invalidations, invalidations);
  // Entering and removing a highlighted id each cause a rebuild, which together with the selection
  // makes 3.
  fang().HighlightedConstr->NewItem(second->GetID());
  fang().HighlightedConstr->Delete(0);
  EXPECT_EQ(rebuilds, 3);
  fang().SelectedConstr->NewItem(first->GetID());
  EXPECT_EQ(rebuilds, 3) << "another construction";
}

TEST_F(FangTest, MouseMovesRestartTheSnapTimerOnlyWithSnapKindsSwitchedOn) {
  for (int16_t os_mode : {0, 1}) {
    SCOPED_TRACE(os_mode);
    document.Globals->SetOSMode(os_mode);
    fang().DrawStart();
    EXPECT_EQ(fang().GetFangstatus(), fsExpectPoint);
    EXPECT_TRUE(fang().GetFangTimerEnabled());
    // Stands in for the timer running out, after which it counts as off until something starts it
    // again.
    fang().FangTimerTick();
    EXPECT_FALSE(fang().GetFangTimerEnabled());
    document.DoCADViewMouseMove(view, {}, 3, 4);
    // DrawStart switches the timer on in both modes, but a move does so only when the snap mode is
    // not 0. The mouse position is noted either way.
    EXPECT_EQ(fang().GetFangTimerEnabled(), os_mode != 0);
    EXPECT_EQ(fang().GetMausX(), 3);
    fang().DrawStop();
    EXPECT_FALSE(fang().GetFangTimerEnabled());
  }
}

TEST_F(FangTest, TheIntersectionBitAsksTheCandidatesForTheirCrossingsByRank) {
  // The entities from the fixture would be candidates too, so the lists are emptied first.
  for (TUniversalCADObject* c : {first, second}) c->GetEntities()->Clear();
  std::vector<std::string> asked;
  add_entity<CrossingEntity>(*first, "a", 30, TPoint3D(1, 2, 0), asked);
  add_entity<CrossingEntity>(*second, "b", 20, TPoint3D(7, 8, 0), asked);
  std::vector<TOnFangState> reports;
  fang().SetOnFangPoint([&](const TPoint3D&, TOnFangState state) { reports.push_back(state); });
  // 33 is 32 + 1, so the two passes differ in the bit 32 alone. Without it no candidate is asked
  // for a crossing and no point is caught.
  for (int16_t os_mode : {1, 33}) {
    SCOPED_TRACE(os_mode);
    document.Globals->SetOSMode(os_mode);
    fang().DrawStart();
    fang().FangMouseMove(10, 10);
    fang().FangTimerTick();
    EXPECT_EQ(fang().GetPunktGefangen(), os_mode == 33);
  }
  // b ranks before a, so it is asked first, with its own index, and finds the crossing.
  EXPECT_EQ(asked, (std::vector<std::string>{"b 0"}));
  EXPECT_EQ(fang().GetFangTag(), kSnapIntersection);
  EXPECT_EQ(fang().GetFangPunkt(), TPoint3D(7, 8, 0));
  // The single report comes from the second pass; the first caught nothing and reported nothing.
  EXPECT_EQ(reports, (std::vector<TOnFangState>{ofsMove}));
}

}  // namespace
}  // namespace cad
