/*
 * Checks how a TCAD_Document builds, resets and frees its content, and how it passes its view's
 * events on to its interaction objects. DocumentTest hands a CountingView to Initialize and then
 * calls New (True), so its tests start with one floor, group and construction, ids -100 to -102.
 * DocumentEventTest adds doubles for Choose, Fang and Zoom that write into one shared log. Its
 * tests fire the view's own events and compare the log, which take() empties between steps. The
 * remaining tests build a document without a view, destroy one, or use TCAD_Globals alone.
 */
#include "cad/document/cad_document.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "cad/document/tests/document_doubles.h"

namespace cad {
namespace {

using test_support::add_entity;
using test_support::CountingView;
using test_support::DrawRecord;
using test_support::EventLog;
using test_support::LoggingChoose;
using test_support::LoggingFang;
using test_support::LoggingZoom;
using test_support::RecordingEntity;

// Puts a box into one vector, the three minima in x, y, z order and then the three maxima, so that
// a single comparison covers it.
std::vector<double> limits_of(const TCAD_ViewDimensions& d) {
  return {static_cast<double>(d.GetX().GetMin()), static_cast<double>(d.GetY().GetMin()),
          static_cast<double>(d.GetZ().GetMin()), static_cast<double>(d.GetX().GetMax()),
          static_cast<double>(d.GetY().GetMax()), static_cast<double>(d.GetZ().GetMax())};
}

TEST(TCAD_DocumentCreate, StartsEmptyWithItsDefaults) {
  // Neither Initialize nor New has run, so there is no view, no node and no current space,
  // although one model space already exists. The document and three of its tables hold the ids -1
  // to -4, clear of the nodes New creates from -100 downwards.
  TCAD_Document document;
  EXPECT_EQ(document.GetUniObjectID(), -1);
  EXPECT_EQ(document.GetCurrentView(), nullptr);
  EXPECT_FALSE(document.HasCurrentView());
  EXPECT_EQ(document.Floors->Count(), 0);
  EXPECT_EQ(document.Floors->GetParentObject(), nullptr);
  EXPECT_EQ(document.GetCurrentFloor(), nullptr);
  EXPECT_EQ(document.GetCurrentLayer(), nullptr);
  EXPECT_EQ(document.GetCurrentSpace(), nullptr);
  EXPECT_EQ(document.GetMoveStatus(), msNone);
  EXPECT_EQ(document.GetMoveStyle(), msAll);
  EXPECT_FALSE(document.GetVisibleMoving());
  EXPECT_EQ(document.GetMovingRaster(), 1.0);
  EXPECT_EQ(document.Globals->GetHandseed(), "2");
  EXPECT_EQ(document.Fillmode(), 1);
  EXPECT_NE(document.ColorLibrary(), nullptr);
  EXPECT_NE(document.MaterialLibrary(), nullptr);
  EXPECT_EQ(document.GetModelSpaces().Count(), 1);
  EXPECT_EQ(document.Layers->GetUniObjectID(), -2);
  EXPECT_EQ(document.LTypes->GetUniObjectID(), -3);
  EXPECT_EQ(document.Blockliste->GetUniObjectID(), -4);
}

// Entities reach the dimension styles and the globals' style through their list's document.
TEST(TCAD_DocumentCreate, OffersItsDimensionStylesToTheEntities) {
  TCAD_Document document;
  // The calls go through the base class, the side from which an entity list sees its document.
  const EntityListDocument& as_entities_see_it = document;
  EXPECT_EQ(as_entities_see_it.DimStyleList(), document.DimStyles.get());
  EXPECT_EQ(as_entities_see_it.GlobalDimStyle(), &document.Globals->GetDimstyle());
}

// A document shown in a counting view, with the standard tree.
class DocumentTest : public ::testing::Test {
 protected:
  DocumentTest() {
    // The raw pointer is taken before the move, because the document owns the view afterwards.
    // Initialize comes before New so that New already finds a view to reset.
    auto owned = std::make_unique<CountingView>();
    view = owned.get();
    document.Initialize(std::move(owned));
    document.New(true);
  }
  // Valid while a construction is current; after New (False) there is none to dereference.
  TUniversalCADObject& construction() { return *document.GetCurrentConstruction(); }

  TCAD_Document document;
  CountingView* view;
};

TEST_F(DocumentTest, NewTrueMakesTheStandardContentCurrent) {
  ASSERT_NE(document.GetCurrentFloor(), nullptr);
  EXPECT_EQ(document.GetCurrentFloor()->GetID(), -100);
  EXPECT_EQ(document.GetCurrentGroup()->GetID(), -101);
  EXPECT_EQ(document.GetCurrentConstruction()->GetID(), -102);
  ASSERT_NE(document.GetCurrentLayer(), nullptr);
  EXPECT_EQ(document.GetCurrentLayer()->GetName(), "0");
  EXPECT_EQ(document.GetCurrentLayerIndex(), 0);
  ASSERT_NE(document.GetCurrentStyle(), nullptr);
  EXPECT_EQ(document.GetCurrentStyle()->GetName(), "Standard");
  ASSERT_NE(document.GetCurrentDimStyle(), nullptr);
  EXPECT_EQ(document.GetCurrentDimStyle()->GetDimStyle_Name(), "Standard");
  EXPECT_EQ(document.GetCurrentColIndex(), 256);
  auto* space = dynamic_cast<TCAD_ModelSpace*>(document.GetCurrentSpace());
  ASSERT_NE(space, nullptr);
  EXPECT_EQ(space->GetName(), "Modellbereich");
  // Nothing is drawn yet, so the limits are the fallback box.
  EXPECT_EQ(limits_of(document.GetDrawingLimits()),
            (std::vector<double>{-200, -200, -200, 200, 200, 200}));
  // The count runs from the view's creation, so Initialize and New together clear the view memory
  // once.
  EXPECT_EQ(view->view_memory_clears, 1);
  EXPECT_EQ(view->GetViewStatus(), vsNothing);
  EXPECT_GE(view->invalidations, 1);
}

TEST_F(DocumentTest, NewResetsEverythingTheDocumentHeld) {
  RecordingEntity* entity = add_entity(construction(), "line");
  // "01" is the default dimension style's, "2" to "6" are the standard line types', "7" is
  // the standard dimension style's.
  EXPECT_EQ(entity->GetEntityhandle(), "8") << "the first handle after the standard content";
  // From here each kind of state is made dirty: selection, snap ids, tree, colour, point store,
  // paper spaces and view status. Something New forgot would then show below.
  document.Choose->GetChooseSelection().Add(entity);
  document.Fang->SelectedConstr->NewItem(construction().GetID());
  document.Floors->Get(0)->GetChildList()->NewGroup("B");
  document.SetCurrentColIndex(3);
  document.GetPoint3DList_Speicher().Add(1, 2, 3);
  document.GetPaperSpaces().NewPaperSpace("Blatt");
  view->SetViewStatus(vsPan);

  // With False the standard content is not built again, so the tables stay empty and the current
  // entries null. A current space is there all the same.
  document.New(false);
  EXPECT_EQ(document.Floors->Count(), 0);
  EXPECT_EQ(document.GetCurrentFloor(), nullptr);
  EXPECT_EQ(document.GetCurrentGroup(), nullptr);
  EXPECT_EQ(document.GetCurrentConstruction(), nullptr);
  EXPECT_EQ(document.GetCurrentLayer(), nullptr);
  EXPECT_EQ(document.GetCurrentStyle(), nullptr);
  EXPECT_EQ(document.GetCurrentDimStyle(), nullptr);
  EXPECT_EQ(document.GetCurrentLType(), nullptr);
  EXPECT_EQ(document.Layers->Count(), 0);
  EXPECT_EQ(document.Styles->Count(), 0);
  EXPECT_EQ(document.DimStyles->Count(), 0);
  EXPECT_EQ(document.Fang->SelectedConstr->GetCount(), 0);
  EXPECT_EQ(document.Choose->GetChooseSelection().Count(), 0);
  EXPECT_EQ(document.GetPaperSpaces().Count(), 0);
  EXPECT_EQ(document.GetPoint3DList_Speicher().Count(), 0);
  EXPECT_EQ(document.GetCurrentColIndex(), 256);
  EXPECT_EQ(view->GetViewStatus(), vsNothing);
  EXPECT_NE(document.GetCurrentSpace(), nullptr);

  // New (True) starts the ids and the handles afresh.
  document.New(true);
  EXPECT_EQ(document.GetCurrentConstruction()->GetID(), -102);
  EXPECT_EQ(add_entity(construction(), "again")->GetEntityhandle(), "8");
}

TEST_F(DocumentTest, NodeIdsSkipTheTablesAndTheUsedIds) {
  // Each call uses up the id it returns. New has taken -100 to -102, so the next two are -103 and
  // -104.
  EXPECT_EQ(document.FindNextFreeID(), -103);
  EXPECT_EQ(document.FindNextFreeID(), -104);
  // Puts the id counter back, so that the search below starts at -103 again.
  document.New(true);
  // The tables' ids lie in the way of the next ids; stepping past the layer table's id must
  // not land on the document's own.
  document.Layers->SetUniObjectID(-103);
  // Together with the layer table at -103 and the construction at -105 this blocks -103 to -106
  // without a gap. The search has to pass table, document, node and block list in turn and gives
  // -107.
  document.SetUniObjectID(-104);
  document.Blockliste->SetUniObjectID(-106);
  document.Floors->Get(0)->GetChildList()->Get(0)->GetChildList()->NewItem(-105, 102, "x");
  EXPECT_EQ(document.FindNextFreeID(), -107);
  EXPECT_EQ(document.FindNextFreeID(), -108);
}

TEST_F(DocumentTest, DrawingLimitsComeFromTheVisibleConstructions) {
  // UpdateTLimit takes the pointer by reference and may redirect it: a null pointer comes back as
  // the document's own limits when no transformation is asked for. The lambda works on a copy of
  // the pointer and returns what became of it.
  auto update = [&](bool transformed, TCAD_ViewDimensions* limits) {
    document.UpdateTLimit(transformed, limits);
    return limits;
  };
  TCAD_ViewDimensions mine;
  // Nothing drawn: the fallback box.
  update(false, &mine);
  EXPECT_EQ(limits_of(mine), (std::vector<double>{-200, -200, -200, 200, 200, 200}));

  // The entity's box is one unit wide from its offset, so (1, 2, 3) gives 1 to 2 in x, 2 to 3 in y
  // and 3 to 4 in z.
  add_entity(construction(), "box")->offset = {1, 2, 3};
  EXPECT_EQ(update(false, nullptr), &document.GetDrawingLimits()) << "the document's own";
  EXPECT_EQ(limits_of(document.GetDrawingLimits()), (std::vector<double>{1, 2, 3, 2, 3, 4}));
  update(false, &mine);
  EXPECT_EQ(limits_of(mine), (std::vector<double>{1, 2, 3, 2, 3, 4}));

  // Mapped by the view's matrix: a scale by 2 and a shift by 10 in x.
  view->ocs.val[0][0] = view->ocs.val[1][1] = view->ocs.val[2][2] = 2;
  view->ocs.val[3][0] = 10;
  update(true, &mine);
  EXPECT_EQ(limits_of(mine), (std::vector<double>{12, 4, 6, 14, 6, 8}));
  // Transformed limits are not put into the document's own box, so the null pointer stays null.
  EXPECT_EQ(update(true, nullptr), nullptr) << "nothing to write into";

  // A hidden construction does not count, and with nothing else drawn the fallback box returns.
  construction().SetVisible(false);
  update(false, &mine);
  EXPECT_EQ(limits_of(mine), (std::vector<double>{-200, -200, -200, 200, 200, 200}));
}

TEST_F(DocumentTest, DrawingLimitsOfAPaperSpaceUseItsEntitiesAndMatrix) {
  TCAD_PaperSpace* paper = document.GetPaperSpaces().NewPaperSpace("Blatt");
  document.SetCurrentSpace(paper);
  TCAD_ViewDimensions mine;
  // A box unlike the fallback, so that it shows whether an empty paper space leaves the caller's
  // limits as they are. The model space would have put -200 to 200 here.
  mine.Init(1, 1, 1, 0, 0, 0);
  // UpdateTLimit needs a pointer variable it can bind a reference to; the address of mine would
  // not do.
  TCAD_ViewDimensions* target = &mine;
  document.UpdateTLimit(false, target);
  EXPECT_EQ(limits_of(mine), (std::vector<double>{0, 0, 0, 1, 1, 1})) << "empty: untouched";

  auto* entity = new RecordingEntity(paper->GetEntityList(), "sheet");
  entity->offset = {1, 2, 3};
  paper->GetEntityList().AddEntity(entity);
  // y from 2 to 3 becomes -3 to -2 and z from 3 to 4 becomes -4 to -3, so minimum and maximum
  // change places; x keeps 1 to 2.
  document.UpdateTLimit(true, target);
  // The half turn about x mirrors y and z.
  EXPECT_EQ(limits_of(mine), (std::vector<double>{1, -3, -4, 2, -2, -3}));
}

TEST(TCAD_DocumentWithoutView, LeavesTheLimitsAlone) {
  TCAD_Document document;
  document.New(true);
  // With a view this call would have pointed limits at the document's own box, as the test of the
  // visible constructions shows.
  TCAD_ViewDimensions* limits = nullptr;
  document.UpdateTLimit(false, limits);
  EXPECT_EQ(limits, nullptr);
}

TEST_F(DocumentTest, CurrentPositionFallsBackToTheFirstNodes) {
  // A new group brings a construction of its own at index 0, so "B2" gets index 1.
  TUniversalCADObject* second = document.Floors->Get(0)->GetChildList()->NewGroup("B");
  TUniversalCADObject* construction_b = second->GetChildList()->NewConstruction("B2");
  document.Fang->SelectedConstr->NewItem(-102);
  const int before = view->invalidations;

  // The indexes are floor, group and construction. A position that exists becomes current, empties
  // the snap selection and repaints once.
  document.SetCurPosition(0, 1, 1);
  EXPECT_EQ(document.GetCurrentGroup(), second);
  EXPECT_EQ(document.GetCurrentConstruction(), construction_b);
  EXPECT_EQ(document.Fang->SelectedConstr->GetCount(), 0);
  EXPECT_EQ(view->invalidations, before + 1);

  document.Fang->SelectedConstr->NewItem(-102);
  // Group 1 has no construction 5. The fallback drops the valid group index too and goes to the
  // first group and its first construction.
  document.SetCurPosition(0, 1, 5);
  EXPECT_EQ(document.GetCurrentGroup()->GetID(), -101);
  EXPECT_EQ(document.GetCurrentConstruction()->GetID(), -102);
  EXPECT_EQ(document.Fang->SelectedConstr->GetCount(), 1) << "the selection stays";

  // Without a floor there is nothing to fall back to, and the current floor stays null.
  document.New(false);
  document.SetCurPosition(0, 0, 0);
  EXPECT_EQ(document.GetCurrentFloor(), nullptr);
}

TEST_F(DocumentTest, OnlyTheIndexedFloorShows) {
  TUniversalCADObject* first = document.Floors->Get(0);
  TUniversalCADObject* second = document.Floors->NewFloor("OG");
  TUniversalCADObject* group = second->GetChildList()->Get(0);
  // Group and construction are hidden first, to show that the call makes the floor's whole branch
  // visible and not just the floor node.
  group->SetVisible(false);
  group->GetChildList()->Get(0)->SetVisible(false);

  document.OnlyIndexedFloorVisible(1);
  EXPECT_FALSE(first->GetVisible());
  EXPECT_TRUE(second->GetVisible());
  EXPECT_TRUE(group->GetVisible());
  EXPECT_TRUE(group->GetChildList()->Get(0)->GetVisible());
}

TEST_F(DocumentTest, VisibleLayerOfAConstruction) {
  EXPECT_FALSE(document.IsThereAVisibleLayer(&construction())) << "no entities";
  // The last argument is the layer index. The document has layer 0 alone, so 9 names no layer and
  // the entity does not count as visible.
  add_entity(construction(), "missing layer", 3, 9);
  EXPECT_FALSE(document.IsThereAVisibleLayer(&construction()));
  add_entity(construction(), "layer 0", 3, 0);
  EXPECT_TRUE(document.IsThereAVisibleLayer(&construction()));
  // No construction is a valid question and the answer is no.
  EXPECT_FALSE(document.IsThereAVisibleLayer(nullptr));
}

// The document with logging interaction objects in place of its own.
class DocumentEventTest : public DocumentTest {
 protected:
  DocumentEventTest() {
    choose = new LoggingChoose(&document, "choose", log);
    fang = new LoggingFang(&document, "fang", log);
    zoom = new LoggingZoom(&document, "zoom", log);
    // The document takes ownership of the doubles and frees those it had; the raw pointers are for
    // setting them up. This runs after the base constructor, so the standard content already
    // exists.
    document.Choose.reset(choose);
    document.Fang.reset(fang);
    document.Zoom.reset(zoom);
    document.SetOnMouseDown([this](TObject*, TMouseButton, TShiftState, int32_t, int32_t) {
      log.push_back("application down");
    });
    document.SetOnMouseUp([this](TObject*, TMouseButton, TShiftState, int32_t, int32_t) {
      log.push_back("application up");
    });
    document.SetOnMouseMoving(
        [this](TObject*, TShiftState, int32_t, int32_t) { log.push_back("application move"); });
  }
  // Returns the log and leaves it empty, so that each expectation covers just the events since the
  // last call.
  EventLog take() { return std::exchange(log, {}); }

  EventLog log;
  LoggingChoose* choose;
  LoggingFang* fang;
  LoggingZoom* zoom;
};

TEST_F(DocumentEventTest, MouseEventsReachTheInteractionsInTheirOrder) {
  // These are the view's own event slots, which the document has filled. Calling them takes the
  // same path as real mouse input.
  const TMouseEvent& down = view->GetOnMouseDown();
  const TMouseMoveEvent& move = view->GetOnMouseMove();
  const TMouseEvent& up = view->GetOnMouseUp();

  down(view, mbLeft, {}, 1, 2);
  EXPECT_EQ(take(), (EventLog{"application down", "choose down", "fang down", "zoom down"}));
  // An interaction that handles the press ends the chain: the zoom no longer hears of it. The
  // application is told first and so is not affected.
  fang->handles = true;
  down(view, mbLeft, {}, 1, 2);
  EXPECT_EQ(take(), (EventLog{"application down", "choose down", "fang down"}));
  move(view, {}, 1, 2);
  EXPECT_EQ(take(), (EventLog{"choose move", "fang move", "application move"}));
  fang->handles = false;
  // For moves the application comes last, and it is told even when the selection has handled the
  // move and the snap was skipped.
  choose->handles = true;
  move(view, {}, 1, 2);
  EXPECT_EQ(take(), (EventLog{"choose move", "application move"}));
  // The selection still claims to handle events, yet a release reaches all three interactions, the
  // zoom first.
  up(view, mbLeft, {}, 1, 2);
  EXPECT_EQ(take(), (EventLog{"zoom up", "choose up", "fang up", "application up"}));

  view->SetInitialized(false);
  move(view, {}, 1, 2);
  EXPECT_TRUE(take().empty()) << "a view still being built reports no moves";
}

TEST_F(DocumentEventTest, ViewButtonsCallTheZoom) {
  struct Row {
    const TNotifyEvent& event;
    EventLog expected;
  };
  const Row rows[] = {
      {view->GetOnZoomFensterClick(), {"ZoomFenster_Start"}},
      {view->GetOnPanClick(), {"Pan_Start"}},
      {view->GetOnZoomAllesBtnClick(), {"Zoom_Alles"}},
      {view->GetOnZoomVorherBtnClick(), {"Zoom_Vorher"}},
      {view->GetOnZoomGroesserBtnClick(), {"Zoom_Groesser"}},
      {view->GetOnZoomKleinerBtnClick(), {"Zoom_Kleiner"}},
      {view->GetOnCancelZoom(), {"Zoom_Cancel"}},
      {view->GetOnRotateClick(), {"Rotate_Stop", "Zoom_Cancel"}},
      {view->GetOnZoomOriginBtnClick(), {"Zoom_Alles"}},
  };
  for (const Row& r : rows) {
    // An event nobody has hooked stops the test here instead of being called.
    ASSERT_TRUE(r.event);
    r.event(view);
    EXPECT_EQ(take(), r.expected) << r.expected.front();
  }
  // The count covers the whole table: its nine clicks together reset the view's matrix once.
  EXPECT_EQ(view->matrix_resets, 1);
  // The rotate click depends on the button's state. In the table it was up, which stopped the
  // rotation and cancelled the zoom; held down, it starts one.
  view->SetRotateButtonDown(true);
  view->GetOnRotateClick()(view);
  EXPECT_EQ(take(), (EventLog{"Rotate_Start"}));
  const int before = view->invalidations;
  view->GetOnPaint()(view);
  EXPECT_EQ(view->invalidations, before + 1);
  document.DrawAndReNewOldZoom();
  EXPECT_EQ(take(), (EventLog{"Zoom_Alles"}));
}

TEST_F(DocumentEventTest, RenderPassDrawsContentThenOverlays) {
  std::vector<DrawRecord> drawn;
  // The transparent entity is added first on purpose. It has to be drawn after the solid one, so
  // the order must come from the pass and not from the list.
  RecordingEntity* glass = add_entity(construction(), "glass");
  glass->blended = true;
  glass->log = &drawn;
  add_entity(construction(), "steel")->log = &drawn;
  document.SetOnBeforeRender([&](TRenderContextInfo&, bool, bool) {
    log.push_back("application before");
    // The two hooks check their place in the pass: nothing is drawn before the first, and both
    // entities are drawn before the second.
    EXPECT_TRUE(drawn.empty());
  });
  document.SetOnAfterRender([&](TRenderContextInfo&, bool, bool) {
    log.push_back("application after");
    EXPECT_EQ(drawn.size(), 2u);
  });

  struct Row {
    TCADZoom_Status zoom;
    TCADChoose_Status choose;
    TCADFang_Status fang;
    bool caught;
    EventLog overlays;
  };
  // At rest there is no overlay. Waiting for the second corner shows a band for each interaction,
  // zoom, choose, fang, and then the marker of the caught point. Waiting for the first corner
  // shows no band, as there is no rectangle yet.
  const Row rows[] = {
      {zsNothing, csNothing, fsNothing, false, {}},
      {zsWindow_TO,
       csWindow_TO,
       fsWindow_TO,
       true,
       {"zoom rubber band", "choose rubber band", "fang rubber band", "Fang marker"}},
      {zsWindow_FROM, csWindow_FROM, fsWindow_FROM, false, {}},
  };
  for (const Row& r : rows) {
    zoom->set_status(r.zoom);
    choose->set_status(r.choose);
    fang->set_state(r.fang, r.caught);
    // The hook before the render expects an empty record, so each row has to start with one.
    drawn.clear();
    TRenderContextInfo rci;
    view->RootObjectRender(rci, true, true);
    EventLog expected{"application before"};
    expected.insert(expected.end(), r.overlays.begin(), r.overlays.end());
    expected.push_back("application after");
    EXPECT_EQ(take(), expected);
    EXPECT_EQ(drawn,
              (std::vector<DrawRecord>{{"steel", rmSolidOnly}, {"glass", rmTransparentOnly}}));
  }
}

TEST_F(DocumentEventTest, SnapOptionsArePushedAndPopped) {
  document.SetShowAttribs(true);
  zoom->SetZoomDetailAvailable(true);
  zoom->SetBrennweite(50);
  fang->SetSearchType(ftObject);
  // The saved set spans three objects: the attribute display of the document, detail and
  // Brennweite of the zoom, and the search type of the snap. Each is changed afterwards so that
  // the restore has something to undo.
  document.SaveFangOptions();
  document.SetShowAttribs(false);
  zoom->SetZoomDetailAvailable(false);
  zoom->SetBrennweite(80);
  fang->SetSearchType(ftNone);

  document.RestoreFangOptions();
  EXPECT_TRUE(document.GetShowAttribs());
  EXPECT_TRUE(zoom->GetZoomDetailAvailable());
  EXPECT_EQ(zoom->GetBrennweite(), 50);
  EXPECT_EQ(fang->GetSearchType(), ftObject);

  zoom->SetBrennweite(70);
  // The one saved set is used up, so this call must leave the 70 set just before.
  document.RestoreFangOptions();  // empty stack
  EXPECT_EQ(zoom->GetBrennweite(), 70);
  EXPECT_EQ(fang->GetSearchType(), ftObject);
}

TEST_F(DocumentEventTest, ContinueEventsRestartsOnlyAWaitingSelection) {
  // With the selection at rest nothing is restarted; waiting for its first corner, it starts its
  // window again.
  document.ContinueEvents();
  EXPECT_TRUE(take().empty());
  choose->set_status(csWindow_FROM);
  document.ContinueEvents();
  EXPECT_EQ(take(), (EventLog{"ChooseFenster_Start"}));
}

TEST_F(DocumentEventTest, DraggingMovesTheSelectedConstructionByRasterSteps) {
  RecordingEntity* entity = add_entity(construction(), "plate");
  // Dragging has to be allowed by the document, and the ids in SelectedConstr say which
  // constructions move.
  document.SetVisibleMoving(true);
  document.Fang->SelectedConstr->NewItem(construction().GetID());
  int started = 0, stopped = 0;
  document.SetOnMovingStarted([&](TObject*) { ++started; });
  document.SetOnMovingStopped([&](TObject* sender) {
    ++stopped;
    EXPECT_EQ(sender, &document);
  });

  document.StartMovingSelection(fang, {10, 20});
  EXPECT_EQ(document.GetMoveStatus(), msMoving);
  EXPECT_EQ(started, 1);
  // From the start at (10, 20) to (13, 21) is 3 and 1, and the default raster of 1 keeps those
  // steps whole.
  view->GetOnMouseMove()(view, {}, 13, 21);
  EXPECT_EQ(entity->offset.x, 3);
  EXPECT_EQ(entity->offset.y, 1);
  EXPECT_EQ(document.GetHorzDiff(), 3);
  // This would be 490 to the right of the start. The move is refused as a whole, not cut off at
  // the limit.
  view->GetOnMouseMove()(view, {}, 500, 21);  // beyond the drawing limits
  EXPECT_EQ(entity->offset.x, 3);
  // Now x follows from 10 to 15, which makes 5, while the 20 in y are ignored and the earlier 1
  // remains.
  document.SetMoveStyle(msHorz);
  view->GetOnMouseMove()(view, {}, 15, 40);
  EXPECT_EQ(entity->offset.x, 5);
  EXPECT_EQ(entity->offset.y, 1) << "horizontal drags keep y";

  // A raster too fine to divide by gives no step instead of a fault.
  document.SetMovingRaster(0);
  view->GetOnMouseMove()(view, {}, 30, 40);
  EXPECT_EQ(entity->offset.x, 5);

  // Releasing the button ends the drag and reports it once, with the document as sender.
  view->GetOnMouseUp()(view, mbLeft, {}, 30, 40);
  EXPECT_EQ(document.GetMoveStatus(), msNone);
  EXPECT_EQ(stopped, 1);
}

TEST_F(DocumentTest, MaterialsAreCopiedIntoTheDocumentsOwnLibrary) {
  TGLMaterialLibrary source;
  TGLLibMaterial* glass = source.Add(std::make_unique<TGLLibMaterial>("Glas"));
  glass->SetBlendingMode(bmTransparency);
  // The document already has a material of this name. It must keep its object and take over just
  // the properties, so that pointers to it stay valid; a second entry would raise the count to 2.
  TGLLibMaterial* own = document.MaterialLibrary()->Add(std::make_unique<TGLLibMaterial>("Glas"));
  document.SetMaterialLibrary(&source);
  // A null library is ignored and does not empty the document's own.
  document.SetMaterialLibrary(nullptr);
  EXPECT_EQ(document.MaterialLibrary()->Count(), 1);
  EXPECT_EQ(document.MaterialLibrary()->LibMaterialByName("Glas"), own) << "updated in place";
  EXPECT_EQ(own->GetBlendingMode(), bmTransparency);
}

// Notes, while it is freed, whether the colour table is still there and still counts the use
// of its colour.
class ColourCheckingEntity : public RecordingEntity {
 public:
  ColourCheckingEntity(TCAD_EntityList& list, std::vector<bool>& table_alive)
      : RecordingEntity(list, "coloured"), table_alive_(table_alive) {}
  // Runs before the base class destructor, while the entity still holds its colour. The table must
  // still hand out the same colour object for this index, and its use count must be above 0.
  ~ColourCheckingEntity() override {
    TQVZCADColors* colors = GetParentEntityList()->ColorLibrary();
    table_alive_.push_back(colors != nullptr &&
                           colors->GetItem(GetColIndex()) == GetEntityGLColor() &&
                           GetEntityGLColor()->RefCount() > 0);
  }

 private:
  std::vector<bool>& table_alive_;
};

TEST(TCAD_DocumentDestroy, FreesEntitiesBeforeTheColourTable) {
  // An entity that holds a colour gives it back to the table while it is freed; with a view
  // present it does so during the document's destruction.
  std::vector<bool> table_alive;
  auto document = std::make_unique<TCAD_Document>();
  document->Initialize(std::make_unique<CountingView>());
  document->New(true);
  TUniversalCADObject& construction = *document->GetCurrentConstruction();
  for (int16_t colour : {1, 5, 256}) {
    add_entity<ColourCheckingEntity>(construction, table_alive)->SetColIndex(colour);
  }
  // The selection also points to an entity, so the destruction is tried with an interaction object
  // that refers to something being freed.
  document->Choose->GetChooseSelection().Add(construction.GetEntities()->GetItem(0));
  document.reset();  // the sanitizer reports any use of a freed object
  // Three entries also prove that each of the three entities was really freed.
  EXPECT_EQ(table_alive, (std::vector<bool>{true, true, true}));
}

TEST(TCAD_Globals, HandleSeedCountsInHexadecimal) {
  struct Row {
    const char* seed;
    const char* next;
  };
  // IncHandseed returns the old seed and stores the next. "FF" is 255, so 256 follows, written
  // "100". A leading zero is lost ("01" gives "2") and letters become capitals ("ab" gives "AC").
  // An empty seed or one that is not hexadecimal, such as "1G", stays as it is.
  const Row rows[] = {{"01", "2"},  {"9", "A"}, {"F", "10"}, {"FF", "100"},
                      {"ab", "AC"}, {"", ""},   {"1G", "1G"}};
  TCAD_Globals globals(nullptr);
  for (const Row& r : rows) {
    globals.SetHandseed(r.seed);
    EXPECT_EQ(globals.IncHandseed(), r.seed);
    EXPECT_EQ(globals.GetHandseed(), r.next) << r.seed;
  }
  // The last seed was "1G"; Initialize must replace even one that cannot be counted up.
  globals.Initialize();
  EXPECT_EQ(globals.GetHandseed(), "2");
  EXPECT_EQ(globals.GetOSMode(), 0);
  EXPECT_EQ(globals.GetLTScale(), 1.0);
  EXPECT_EQ(globals.GetTextSize(), 3.5);
}

}  // namespace
}  // namespace cad
