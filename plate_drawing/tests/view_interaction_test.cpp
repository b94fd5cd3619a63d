// Pointing at and clicking the plate drawing: hover hints, what a pick opens or reverses, the
// end of pan and rotate mode on Escape, and the zoom to the plate. Picks are put into the
// catcher's selection the way the pick by click fills it; the mouse points at drawn pixels.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "anchormodel/datenformat.h"
#include "cad/document/cad_fang.h"
#include "cad/entities/texts/text_entity.h"
#include "plate_drawing/drawing_groups.h"
#include "plate_drawing/drawing_vocabulary.h"
#include "plate_drawing/load_reversal.h"
#include "plate_drawing/tests/plate_drawing_fixture.h"

namespace plate_drawing {
namespace {

// Records what the drawing reports through its callbacks, so a test can compare the exact order of
// calls. Picks go in through Pick, and answers are read from shown_, events_, changes_ or, where
// the drawing rewrites the selection, from Selected.
class ViewInteractionTest : public test_support::PlateDrawingTest {
 protected:
  ViewInteractionTest() {
    drawing_->SetOnShowValEdit([this](int32_t Index) { shown_.push_back(Index); });
    drawing_->SetOnGetDuebelOptions([this](cad::TObject*) { events_.push_back("anchors"); });
    drawing_->SetOnGetAnschlussProfil([this](cad::TObject*) { events_.push_back("profile"); });
    drawing_->SetOnEndPan([this](cad::TObject*) { events_.push_back("end pan"); });
    drawing_->SetOnEndRotate([this](cad::TObject*) { events_.push_back("end rotate"); });
    params_.SetOnDataChanged([this](anchormodel::TParameters*) { ++changes_; });
    // Builds the groups and constructions that the tests look up by name, so Node finds them
    // without any further setup.
    drawing_->Init();
  }
  // A construction of its own in a group of that name, standing for what other sub-drawings
  // add (dimension chains).
  cad::TUniversalCADObject& Add(const std::string& Group, const std::string& Name,
                                int32_t SortOrder) {
    // Reuses a group that Init has already built and creates one only if the name is not found, so
    // an added construction joins the existing children.
    cad::TUniversalCADObject* group = FindNode(document(), Group);
    if (group == nullptr) group = &NewGroup(document(), Group);
    return NewConstruction(*group, Name, SortOrder, true);
  }
  // Replaces the selection rather than adding to it, keeping the order of the names. The report
  // runs the drawing's handler before Pick returns, so results can be checked on the next line.
  void Pick(const std::vector<std::string>& Names) {
    objectlist::TIntegerList& selected = *document().Fang->SelectedConstr;
    selected.Clear();
    for (const std::string& name : Names) selected.NewItem(Node(name).GetID());
    document().Fang->DoConstructionsSelected();  // as the catcher reports a pick
  }
  // Reads the selection back in its stored order. After a pick it can differ from what Pick put
  // in, because the drawing may drop or add constructions.
  std::vector<int32_t> Selected() {
    std::vector<int32_t> ids;
    const objectlist::TIntegerList& s = *document().Fang->SelectedConstr;
    for (int32_t i = 0; i < s.GetCount(); ++i) ids.push_back(s.Get(i));
    return ids;
  }

  // Value indices in the order the drawing asked for them. A pick first sends -1, which ends the
  // current editing; an index after it opens another value, so {-1, 10024} means close, then edit
  // 10024.
  std::vector<int32_t> shown_;
  std::vector<std::string> events_;
  // Counts data change events. Setting a load directly on the parameters does not raise one, so
  // the count reflects what picks did.
  int changes_ = 0;
};

// Sort order 10999 has no text of its own, so the hint falls back to the name. The group then
// decides the unit: "75" among the Massketten gives "75 [mm]", while "somewhere" in Ankerplatte
// stays bare. A load label and its arrow share one hint, the name without its prefix and without
// "_Pfeil".
TEST_F(ViewInteractionTest, HintsNameTheValueOrTheLoad) {
  Add("Massketten", "250", 10024);
  Add("Massketten", "75", 10999);
  Add("Ankerplatte", "somewhere", 10999);
  struct Case {
    const char* construction;
    std::string hint;
  };
  const Case cases[] = {
      {"250", "text 30046 [mm]"},
      {"AP", "text 50039"},
      {"katDuebel 1", "text 50031"},
      {"katAnschlussprofil", "text 20030"},
      {"katBemessungslastenNd", "Nd"},
      {"katBemessungslastenNd_Pfeil", "Nd"},
      {"75", "75 [mm]"},
      {"somewhere", "somewhere"},
  };
  for (const Case& c : cases) EXPECT_EQ(drawing_->HintText(Node(c.construction)), c.hint);
}

// The concrete side is still found when it is the only candidate, which shows that the dimension
// wins by priority and not because sides are ignored. No candidates give null.
TEST_F(ViewInteractionTest, ADimensionOverAConcreteSideWinsWhateverTheOrder) {
  const cad::TUniversalCADObject& dimension = Add("Massketten", "250", 10024);
  const int32_t side = Node("text 190001").GetID();
  EXPECT_EQ(drawing_->HoveredConstruction({side, dimension.GetID()}), &dimension);
  EXPECT_EQ(drawing_->HoveredConstruction({dimension.GetID(), side}), &dimension);
  EXPECT_EQ(drawing_->HoveredConstruction({side})->GetSortOrder(), 10007);
  EXPECT_EQ(drawing_->HoveredConstruction({}), nullptr);
}

TEST_F(ViewInteractionTest, APickOpensTheEditorOrTheDialogOfWhatWasPicked) {
  Add("Massketten", "250", 10024);
  Add("Massketten", "250_", 10024);
  struct Case {
    std::vector<std::string> picks;
    std::vector<int32_t> shown;
    std::vector<std::string> events;
  };
  // The first case puts a concrete side ahead of the dimension, yet 10024 is opened. Plate, anchor
  // and profile raise their dialog event instead of a value index, and Beton_decke does nothing
  // beyond the -1.
  const Case cases[] = {
      {{"text 190001", "250"}, {-1, 10024}, {}},    {{"AP"}, {-1}, {"anchors"}},
      {{"katDuebel 2"}, {-1}, {"anchors"}},         {{"katAnschlussprofil"}, {-1}, {"profile"}},
      {{"katBemessungslastenNd"}, {-1, 10034}, {}}, {{"Beton_decke"}, {-1}, {}},
  };
  for (const Case& c : cases) {
    shown_.clear();
    events_.clear();
    Pick(c.picks);
    EXPECT_EQ(shown_, c.shown) << c.picks.front();
    EXPECT_EQ(events_, c.events) << c.picks.front();
  }
  // None of these picks is an arrow, so the data must stay untouched.
  EXPECT_EQ(changes_, 0);
}

// A dimension consists of two constructions, the second named like the first with a trailing
// underscore. Picking one half selects both and drops the plate picked with it; a load label
// likewise brings in its arrow and drops the plate.
TEST_F(ViewInteractionTest, ADimensionPickSelectsBothHalvesALabelPickItsArrow) {
  const int32_t first = Add("Massketten", "250", 10024).GetID();
  const int32_t second = Add("Massketten", "250_", 10024).GetID();
  Pick({"AP", "250"});
  EXPECT_EQ(Selected(), (std::vector<int32_t>{first, second}));
  Pick({"katBemessungslastenNd", "AP"});
  EXPECT_EQ(Selected(), (std::vector<int32_t>{Node("katBemessungslastenNd").GetID(),
                                              Node("katBemessungslastenNd_Pfeil").GetID()}));
}

// The load value and the sign kept for its drawn position flip together: N goes from -25000 to
// 25000 and Nd from -1 to 1. Each click raises exactly one change event, and the item recorded as
// changed is 10084, the arrow that belongs to label 10034.
TEST_F(ViewInteractionTest, AClickOnAnArrowReversesTheLoadAndASecondRestoresIt) {
  params_.GetBelastung()->SetN(-25000);
  params_.GetPosLasten()->SetNd(-1);
  Pick({"katBemessungslastenNd_Pfeil"});
  EXPECT_EQ(params_.GetBelastung()->GetN(), 25000);
  EXPECT_EQ(params_.GetPosLasten()->GetNd(), 1);
  EXPECT_EQ(params_.GetLastChangedItem(), 10084);
  EXPECT_EQ(changes_, 1);
  Pick({"katBemessungslastenNd_Pfeil"});
  EXPECT_EQ(params_.GetBelastung()->GetN(), -25000);
  EXPECT_EQ(params_.GetPosLasten()->GetNd(), -1);
  EXPECT_EQ(changes_, 2);
}

TEST_F(ViewInteractionTest, ThePickOfTheSnapObjectReachesTheDrawing) {
  // The same answer as above, but raised by the snap object's own pick, as a click raises it.
  params_.GetBelastung()->SetN(-25000);
  params_.GetPosLasten()->SetNd(-1);
  // Unlike Pick, nothing here calls DoConstructionsSelected, so the reversal happens only if the
  // search itself reports the selection.
  ASSERT_TRUE(document().Fang->SearchForConstr_FromID(Node("katBemessungslastenNd_Pfeil").GetID(),
                                                      true, true, false));
  EXPECT_EQ(params_.GetBelastung()->GetN(), 25000);
  EXPECT_EQ(params_.GetPosLasten()->GetNd(), 1);
  EXPECT_EQ(changes_, 1);
}

// The arrow is picked because outside these modes it would reverse the load; an unchanged count
// proves that the mode blocks it. Each of the two rounds gives the panel the focus once.
TEST_F(ViewInteractionTest, InPanOrRotateModeAPickOnlyEndsTheValueEditing) {
  int focused = 0;
  drawing_->SetPanelFocus([&] { ++focused; });
  for (bool pan : {true, false}) {
    drawing_->SetPanModeOn(pan);
    drawing_->SetRotateModeOn(!pan);
    shown_.clear();
    Pick({"katBemessungslastenNd_Pfeil"});
    EXPECT_EQ(shown_, (std::vector<int32_t>{-1}));
    EXPECT_EQ(changes_, 0);
  }
  EXPECT_EQ(focused, 2);
  // The last round left pan mode off and rotate mode on, so only the latter needs switching off.
  // With no mode on, an empty selection still ends the value editing.
  shown_.clear();
  document().Fang->SelectedConstr->Clear();
  drawing_->SetRotateModeOn(false);
  document().Fang->DoConstructionsSelected();
  EXPECT_EQ(shown_, (std::vector<int32_t>{-1}));
}

TEST_F(ViewInteractionTest, EscapeEndsTheModesThatAreOn) {
  struct Case {
    bool pan, rotate;
    uint16_t key;
    std::vector<std::string> events;
  };
  const Case cases[] = {
      {false, false, 27, {}},
      {true, false, 27, {"end pan"}},
      {true, true, 27, {"end pan", "end rotate"}},
      {true, true, 13, {}},
  };
  // Both modes are set afresh for every case, so no case depends on what the key did in the one
  // before. Key 13 with both modes on shows that only Escape ends them.
  for (Case c : cases) {
    events_.clear();
    drawing_->SetPanModeOn(c.pan);
    drawing_->SetRotateModeOn(c.rotate);
    view().Key_Down(&view(), c.key, {});
    EXPECT_EQ(events_, c.events);
  }
}

TEST_F(ViewInteractionTest, TheMouseOverAConstructionShowsItsHintAtOnceAndNothingClearsIt) {
  std::vector<std::string> hints;
  drawing_->SetPanelHint([&](const std::string& Hint) { hints.push_back(Hint); });
  drawing_->SetPanelSizeSource([] { return platform::TPoint{400, 300}; });
  drawing_->Init();
  view().RenderFrame();  // the mapping follows the frame
  // The document's mouse-move event reaches the drawing.
  auto move = [&](cad::TShiftState Shift, platform::TPoint P) {
    document().GetOnMouseMoving()(&view(), Shift, P.X, P.Y);
  };
  // The middle of the plate outline's right edge, and the plate width's value label.
  cad::TPoint3D emax{-1e9, -1e9, -1e9}, emin{1e9, 1e9, 1e9};
  // UpdateLimits widens the limits it is given, maximum first, so they start inverted at -1e9 and
  // 1e9 and the first point replaces both.
  Node("AP").UpdateLimits(emax, emin, true);
  const platform::TPoint plate_edge =
      view().CAD_to_Screen({emax.x, (emin.y + emax.y) / 2, emax.z}, nullptr);
  // Searches by sort order, since the name of a dimension follows its value and would change with
  // the plate width.
  const cad::TUniversalCADObject& width =
      *Node(kGroupMassketten).GetChildList()->SearchObjectBySortOrder(10024, false);
  const auto* label = dynamic_cast<const cad::TText_*>(width.GetEntities()->GetItem(0));
  ASSERT_NE(label, nullptr);
  const platform::TPoint label_edge = view().CAD_to_Screen(label->ExtentPoints[0], nullptr);

  move({}, plate_edge);
  move({}, label_edge);
  // Pointing at nothing sends an empty hint, so the three moves give three entries.
  move({}, {200, 1});  // above the far side of the concrete
  EXPECT_EQ(hints, (std::vector<std::string>{"text 50039", "text 30046 [mm]", ""}));
  EXPECT_EQ(drawing_->GetAktMousePoint().X, 200);
  EXPECT_EQ(document().Fang->SelectedConstr->GetCount(), 0) << "pointing selects nothing";

  // Panning or rotating shows no hint; a middle button pans.
  hints.clear();
  drawing_->SetPanModeOn(true);
  move(cad::TShiftState{cad::ssLeft}, plate_edge);
  EXPECT_EQ(view().GetViewStatus(), cad::vsPan);
  move({}, plate_edge);
  EXPECT_EQ(view().GetViewStatus(), cad::vsNothing);
  drawing_->SetPanModeOn(false);
  move(cad::TShiftState{cad::ssMiddle}, plate_edge);
  EXPECT_EQ(view().GetViewStatus(), cad::vsPan);
  // The same point gave "text 50039" above; here the three moves yield two hints, both empty.
  EXPECT_EQ(hints, (std::vector<std::string>{"", ""}));
  // Releasing the middle button ends the pan and pan mode.
  drawing_->SetPanModeOn(true);
  document().GetOnMouseUp()(&view(), cad::mbMiddle, {}, 15, 25);
  EXPECT_EQ(view().GetViewStatus(), cad::vsNothing);
  EXPECT_FALSE(drawing_->GetPanModeOn());
}

TEST_F(ViewInteractionTest, TheOriginButtonTurnsTheViewBackToItsStart) {
  // Taken before the rotation as the reference. The later check that the first matrix element has
  // changed keeps the comparison from passing on a view that never turned.
  const cad::Matrix start = view().GetCurrentOCS();
  view().RotateAxis(cad::rotZ, 40);
  document().Zoom->SetRotateNewCurrentAngle1(12);
  ASSERT_NE(view().GetCurrentOCS().val[0][0], start.val[0][0]);
  view().OriginSBtnClick(nullptr);
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 4; ++c)
      EXPECT_NEAR(view().GetCurrentOCS().val[r][c], start.val[r][c], 1e-6);
  }
  // The zoom object keeps its own rotation angle, which has to return to zero along with the
  // matrix.
  EXPECT_EQ(document().Zoom->GetRotateNewCurrentAngle1(), 0);
}

// The pairs sit at the ends of the label ranges, where the distance to the arrow differs: 10034 to
// 10084 is 50, 10065 to 10090 is 25, 10072 to 10096 is 24. Between the last two ranges 10071 has
// no arrow and gives 0, as does 10084, itself an arrow.
TEST_F(ViewInteractionTest, TheArrowOfEveryLoadLabel) {
  const int32_t cases[][2] = {{10034, 10084}, {10039, 10089}, {10065, 10090}, {10070, 10095},
                              {10072, 10096}, {10077, 10101}, {10071, 0},     {10084, 0}};
  for (const auto& c : cases) EXPECT_EQ(ArrowOfLoadLabel(c[0]), c[1]) << c[0];
}

TEST_F(ViewInteractionTest, ZoomToThePlateFitsPlateAndProfileOrLeavesAnEmptyViewAlone) {
  view().Resize(400, 300);
  view().Zoom_Alles(document().GetCurrentSpace());
  const float whole = view().GetCamera().GetSceneScale();
  view().SpecialSBtnClick(nullptr);
  EXPECT_GT(view().GetCamera().GetSceneScale(), whole);

  // Goes back to the whole drawing first. Otherwise the camera would already stand at the plate
  // zoom, and an unchanged scale would prove nothing.
  view().Zoom_Alles(document().GetCurrentSpace());
  Node("AP").SetVisible(false);
  Node("katAnschlussprofil").SetVisible(false);
  // The dimensions are hidden as well as plate and profile, so that nothing is left to fit.
  const cad::TUniversalCADList& dimensions = *Node("Massketten").GetChildList();
  for (int32_t i = 0; i < dimensions.Count(); ++i) dimensions.Get(i)->SetVisible(false);
  const float before = view().GetCamera().GetSceneScale();
  const auto position = view().GetCamera().GetPosition();
  drawing_->OnCADViewZoomSpecialClick(nullptr);
  EXPECT_EQ(view().GetCamera().GetSceneScale(), before);
  EXPECT_EQ(view().GetCamera().GetPosition()[0], position[0]);
  EXPECT_EQ(view().GetCamera().GetPosition()[1], position[1]);
}

}  // namespace
}  // namespace plate_drawing
