// What the plate drawing does when the user points at it, clicks it, presses Escape or asks
// for the zoom to the plate.

#include <algorithm>
#include <limits>
#include <vector>

#include "anchormodel/input_value_ids.h"
#include "anchormodel/project_container.h"
#include "cad/document/cad_fang.h"
#include "cad/document/cad_zoom.h"
#include "cad/document/universal_cad_list.h"
#include "language/text_ids.h"
#include "plate_drawing/connection_drawing.h"
#include "plate_drawing/drawing_vocabulary.h"
#include "plate_drawing/load_reversal.h"

namespace plate_drawing {
namespace {

namespace row = anchormodel::input_row;
namespace edge = anchormodel::edge_dimension;
namespace plate_dim = anchormodel::plate_dimension;

constexpr char kMillimetres[] = " [mm]";
constexpr int32_t kEscape = 27;

// A hover hint: a text of the language library (with the unit where it names a length), or
// a fixed word.
struct HintRow {
  // HintText takes the first row whose sort order matches, so a second row for the same sort order
  // would not be reached.
  int32_t SortOrder;
  int32_t Text;
  bool Millimetres;
  // When set, it is the whole hint: Text and Millimetres are not looked at, which is why the load
  // rows carry 0 and false there.
  const char* Fixed;
};

// clang-format off
const HintRow kHints[] = {
    {row::RandLinks,       text_id::kEdgeLeft,           false, nullptr},
    {row::RandRechts,      text_id::kEdgeRight,          false, nullptr},
    {row::RandUnten,       text_id::kEdgeBottom,         false, nullptr},
    {row::RandOben,        text_id::kEdgeTop,            false, nullptr},
    {row::Duebel,          text_id::kAnchor,             false, nullptr},
    {row::Ankerplatte,     text_id::kAnchorGroup,        false, nullptr},
    {row::PlatteBreite,    text_id::kAnchorPlateWidthY,  true,  nullptr},
    {row::PlatteLaenge,    text_id::kAnchorPlateLengthZ, true,  nullptr},
    {row::Anschlussprofil, text_id::kConnectionProfile,  false, nullptr},
    {10034, 0, false, "Nd"},  {10084, 0, false, "Nd"},
    {10035, 0, false, "Vyd"}, {10085, 0, false, "Vyd"},
    {10036, 0, false, "Vzd"}, {10086, 0, false, "Vzd"},
    {10037, 0, false, "Mxd"}, {10087, 0, false, "Mxd"},
    {10038, 0, false, "Myd"}, {10088, 0, false, "Myd"},
    {10039, 0, false, "Mzd"}, {10089, 0, false, "Mzd"},
    {row::Dicke,              text_id::kMemberThickness,   true,  nullptr},
    {row::AbstandSy1,         text_id::kAnchorSpacingSy1,  true,  nullptr},
    {plate_dim::AbstandSyr1,  text_id::kAnchorSpacingSyr1, true,  nullptr},
    {plate_dim::AbstandSyr2,  text_id::kAnchorSpacingSyr2, true,  nullptr},
    {row::AbstandSy2,         text_id::kAnchorSpacingSy2,  true,  nullptr},
    {row::AbstandSz1,         text_id::kAnchorSpacingSz1,  true,  nullptr},
    {plate_dim::AbstandSzr1,  text_id::kAnchorSpacingSzr1, true,  nullptr},
    {plate_dim::AbstandSzr2,  text_id::kAnchorSpacingSzr2, true,  nullptr},
    {row::AbstandSz2,         text_id::kAnchorSpacingSz2,  true,  nullptr},
    // The partial factors named here are fixed words, whatever the project's factors are.
    {10065, 0, false, "Ng, gamma = 1.35"},  {10090, 0, false, "Ng, gamma = 1.35"},
    {10066, 0, false, "Vyg, gamma = 1.35"}, {10091, 0, false, "Vyg, gamma = 1.35"},
    {10067, 0, false, "Vzg, gamma = 1.35"}, {10092, 0, false, "Vzg, gamma = 1.35"},
    {10068, 0, false, "Mxg, gamma = 1.35"}, {10093, 0, false, "Mxg, gamma = 1.35"},
    {10069, 0, false, "Myg, gamma = 1.35"}, {10094, 0, false, "Myg, gamma = 1.35"},
    {10070, 0, false, "Mzg, gamma = 1.35"}, {10095, 0, false, "Mzg, gamma = 1.35"},
    {10072, 0, false, "Nq, gamma = 1.50"},  {10096, 0, false, "Nq, gamma = 1.50"},
    {10073, 0, false, "Vyq, gamma = 1.50"}, {10097, 0, false, "Vyq, gamma = 1.50"},
    {10074, 0, false, "Vzq, gamma = 1.50"}, {10098, 0, false, "Vzq, gamma = 1.50"},
    {10075, 0, false, "Mxq, gamma = 1.50"}, {10099, 0, false, "Mxq, gamma = 1.50"},
    {10076, 0, false, "Myq, gamma = 1.50"}, {10100, 0, false, "Myq, gamma = 1.50"},
    {10077, 0, false, "Mzq, gamma = 1.50"}, {10101, 0, false, "Mzq, gamma = 1.50"},
    {edge::Links,  text_id::kEdgeDistanceLeft,   false, nullptr},
    {edge::Rechts, text_id::kEdgeDistanceRight,  false, nullptr},
    {edge::Unten,  text_id::kEdgeDistanceBottom, false, nullptr},
    {edge::Oben,   text_id::kEdgeDistanceTop,    false, nullptr},
};
// clang-format on

// The sort orders whose click opens the main window's editor of that value.
bool OpensValueEditor(int32_t S) {
  // The ranges include both ends and rest on the numeric order of the constants, so a sort order
  // newly numbered between two ends opens the editor as well.
  return (S >= row::RandLinks && S <= row::RandOben) || S == row::PlatteBreite ||
         S == row::PlatteLaenge || (S >= row::Dicke && S <= row::AbstandSz2) ||
         (S >= edge::Links && S <= edge::Oben);
}

// Climbs two levels, from the construction to the list that holds it and on to the object that
// owns the list. The name is empty when either is missing.
std::string GroupName(const cad::TUniversalCADObject& Construction) {
  const cad::TUniversalCADList* list = Construction.GetParentList();
  const cad::TUniversalCADObject* group = list != nullptr ? list->GetParentObject() : nullptr;
  return group != nullptr ? group->GetName() : std::string();
}

// Null is simply no dimension, so the result of a search by id can be passed in unchecked.
bool IsDimension(const cad::TUniversalCADObject* Construction) {
  return Construction != nullptr && GroupName(*Construction) == kGroupMassketten;
}

// The sort orders the zoom to the plate fits: profile, plate, its dimensions and the spacings.
constexpr int32_t kPlateZoomSortOrders[] = {
    row::Anschlussprofil, row::Ankerplatte,       row::PlatteBreite,      row::PlatteLaenge,
    row::AbstandSy1,      plate_dim::AbstandSyr1, plate_dim::AbstandSyr2, row::AbstandSy2,
    row::AbstandSz1,      plate_dim::AbstandSzr1, plate_dim::AbstandSzr2, row::AbstandSz2};

// The ids of the catchable constructions under a point of the view, as the catcher finds them.
std::vector<int32_t> ConstructionsAtPoint(cad::TCAD_Fang& Fang, int32_t X, int32_t Y) {
  // The ids keep the catcher's order, which matters to HoveredConstruction: its fallback is the
  // first hit.
  objectlist::TIntegerList found;
  Fang.IsConstructionAtPoint(X, Y, &found);
  std::vector<int32_t> ids;
  for (int32_t i = 0; i < found.GetCount(); ++i) ids.push_back(found.Get(i));
  return ids;
}

}  // namespace

// Looks the sort order up in kHints and falls back to the construction's own name. The text is
// fetched from the language library on each call, not kept in the table.
std::string TGrafikanzeige::HintText(const cad::TUniversalCADObject& Construction) const {
  for (const HintRow& row : kHints) {
    if (row.SortOrder != Construction.GetSortOrder()) continue;
    if (row.Fixed != nullptr) return row.Fixed;
    return text(row.Text) + (row.Millimetres ? kMillimetres : "");
  }
  // Dimensions without a row show their name as a length: one named 250 gives "250 [mm]".
  return Construction.GetName() + (IsDimension(&Construction) ? kMillimetres : "");
}

// A dimension anywhere among the hits beats whatever was hit before it, the same preference a
// click has in OnConstructionsSelected. Null means there is nothing to hint at.
const cad::TUniversalCADObject* TGrafikanzeige::HoveredConstruction(
    const std::vector<int32_t>& HitIds) const {
  if (FDocument == nullptr || HitIds.empty()) return nullptr;
  const cad::TUniversalCADObject* first = nullptr;
  for (int32_t id : HitIds) {
    const cad::TUniversalCADObject* c = FDocument->Floors->SearchObjectByID(id, false);
    if (IsDimension(c)) return c;
    // An id the document does not find leaves this null, so the next one found becomes the
    // fallback.
    if (first == nullptr) first = c;
  }
  return first;
}

// Cuts the selection down to one pick, plus its partner where it has one, then acts on the pick's
// sort order: open a value editor, call the anchor or profile callback, or reverse a load.
void TGrafikanzeige::OnConstructionsSelected() {
  if (FPanelFocus) FPanelFocus();
  // Stands before the early returns, so even a click that selects nothing passes -1 first; a
  // branch below may follow with the picked sort order.
  ShowMainValEdit(-1);
  if (FDocument == nullptr || FParams == nullptr) return;
  // A reference to the catcher's own list, not a copy: Clear and NewItem below change the real
  // selection.
  objectlist::TIntegerList& selected = *FDocument->Fang->SelectedConstr;
  if (FPanModeOn || FRotateModeOn || selected.GetCount() == 0) return;
  const cad::TUniversalCADList& floors = *FDocument->Floors;

  // A dimension wins, with its other half; else only the first pick counts.
  cad::TUniversalCADObject* picked = nullptr;
  for (int32_t i = 0; i < selected.GetCount() && picked == nullptr; ++i) {
    cad::TUniversalCADObject* c = floors.SearchObjectByID(selected.Get(i), false);
    if (IsDimension(c)) picked = c;
  }
  if (picked != nullptr) {
    selected.Clear();
    selected.NewItem(picked->GetID());
    // The two halves share a list and differ by a trailing underscore: the partner of "A" is "A_".
    const cad::TUniversalCADObject* other =
        picked->GetParentList()->SearchObjectByName(picked->GetName() + "_", true, false);
    if (other != nullptr) selected.NewItem(other->GetID());
  } else {
    // Read before Clear, which empties the list it comes from.
    const int32_t first = selected.Get(0);
    selected.Clear();
    selected.NewItem(first);
    picked = floors.SearchObjectByID(first, false);
  }
  if (picked == nullptr) return;

  const int32_t sort_order = picked->GetSortOrder();
  bool reversed = false;
  if (OpensValueEditor(sort_order)) {
    ShowMainValEdit(sort_order);
  } else if (sort_order == row::Duebel || sort_order == row::Ankerplatte) {
    if (FOngetDuebelOptions) FOngetDuebelOptions(nullptr);
  } else if (sort_order == row::Anschlussprofil) {
    if (FOnGetAnschlussProfil) FOnGetAnschlussProfil(nullptr);
  } else if (const int32_t arrow = ArrowOfLoadLabel(sort_order); arrow != 0) {
    // The editor is opened for the label's sort order; the arrow's serves only to find the
    // construction that is selected with it.
    ShowMainValEdit(sort_order);
    // Label and arrow light up together.
    if (const cad::TUniversalCADObject* a = floors.SearchObjectBySortOrder(arrow, false)) {
      selected.NewItem(a->GetID());
    }
  } else {
    // Whatever no branch above has claimed is offered to ReverseLoad, and its result decides
    // whether the project counts as changed. Opening an editor does not mark a change here.
    reversed = ReverseLoad(*FParams, sort_order);
  }
  if (cad::TCAD_View* v = view()) v->Invalidate();
  if (reversed) {
    // Set before SetChanged, so the item is already in place when the change is flagged.
    FParams->SetLastChangedItem(sort_order);
    FParams->SetChanged(true);
  }
}

// Three cases in order of precedence: pan or rotate mode, a drag with the middle button, plain
// hovering. The first two return early, so they run no hit test and leave FAktMousePoint alone.
void TGrafikanzeige::OnMouseMoving(cad::TShiftState Shift, int32_t X, int32_t Y) {
  cad::TCAD_View* v = view();
  if (v == nullptr) return;
  auto hint = [this](const std::string& Text) {
    if (FPanelHint) FPanelHint(Text);
  };
  if (FPanModeOn || FRotateModeOn) {
    hint("");
    if (FViewFocus) FViewFocus();
    const bool left = Shift.Contains(cad::ssLeft);
    if (FPanModeOn) {
      if (!left) {
        // The mode stays on while the button is up; only the view comes to rest, and the next move
        // with the left button down starts another pan.
        v->SetViewStatus(cad::vsNothing);
      } else if (v->GetViewStatus() != cad::vsPan) {
        v->SetViewStatus(cad::vsPan);
      }
    } else if (left && !v->GetRotateButtonDown()) {
      // The check above keeps further moves from repeating the click while the view reports its
      // rotate button as down.
      v->SetRotateButtonDown(true);
      v->RotateSBtnClick(v);
    }
    return;
  }
  if (Shift.Contains(cad::ssMiddle)) {
    // The middle button pans without FPanModeOn. Status and cursor are set once, on the first move
    // of the drag, and OnMouseUp resets both.
    if (v->GetViewStatus() != cad::vsPan) {
      v->SetViewStatus(cad::vsPan);
      v->SetViewerCursor(cad::crHandPoint);
    }
    return;
  }
  // While a zoom is under way, hint and cursor stay as they are.
  if (FDocument->Zoom->GetZoomStatus() != cad::zsNothing) return;
  const std::vector<int32_t> hits = ConstructionsAtPoint(*FDocument->Fang, X, Y);
  if (const cad::TUniversalCADObject* c = HoveredConstruction(hits)) {
    hint(HintText(*c));
    v->SetViewerCursor(cad::crHandPoint);
  } else {
    hint("");
    v->SetViewerCursor(cad::crDefault);
  }
  FAktMousePoint = {X, Y};
}

// Goes by the view's status rather than FPanModeOn, so it ends a middle-button drag as well as a
// pan in pan mode.
void TGrafikanzeige::OnMouseUp(cad::TMouseButton Button) {
  cad::TCAD_View* v = view();
  if (v == nullptr) return;
  if (v->GetViewStatus() == cad::vsPan) {
    v->SetViewStatus(cad::vsNothing);
    if (Button == cad::mbMiddle) {
      v->SetViewerCursor(cad::crDefault);
      // Releasing the middle button also leaves pan mode; after the left button the mode stays on
      // for another drag.
      FPanModeOn = false;
    }
  } else if (FRotateModeOn) {
    v->SetRotateButtonDown(true);
    v->RotateSBtnClick(v);
  }
}

// Leaves the mode flags to the callbacks: where none is set, Escape changes nothing here. Key is
// not altered.
void TGrafikanzeige::ViewKeyDown(uint16_t& Key) {
  if (Key != kEscape) return;
  if (FPanModeOn && FOnEndPan) FOnEndPan(nullptr);
  if (FRotateModeOn && FOnEndRotate) FOnEndRotate(nullptr);
}

void TGrafikanzeige::OnCADViewZoomSpecialClick(cad::TObject* /*Sender*/) {
  cad::TCAD_View* v = view();
  if (v == nullptr) return;
  constexpr double kEmpty = std::numeric_limits<int32_t>::max();
  // The box starts inside out, with its maximum at -2147483647 and its minimum at +2147483647, so
  // that the first real limits replace both. Starting from zeros would pull the origin into the
  // fit.
  cad::TPoint3D emax{-kEmpty, -kEmpty, -kEmpty};
  cad::TPoint3D emin{kEmpty, kEmpty, kEmpty};
  for (int32_t sort_order : kPlateZoomSortOrders) {
    cad::TUniversalCADObject* c = FDocument->Floors->SearchObjectBySortOrder(sort_order, false);
    // Sort orders absent from the drawing are passed over, so a plate with fewer spacings is still
    // fitted to what it has.
    if (c != nullptr) c->UpdateLimits(emax, emin, true);
  }
  // With nothing of the plate to be seen there is nothing to fit: the view stays as it was
  // rather than flying to the far corner of an empty box.
  if (emin.x > emax.x || emin.y > emax.y || emin.z > emax.z) return;
  v->Zoom_Selected(FDocument->GetCurrentSpace(), emin, emax);
}

}  // namespace plate_drawing
