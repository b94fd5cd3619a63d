// The construction pick: by click with group priorities, by window, by id, and the question
// which constructions lie under the mouse.

#include <exception>
#include <memory>

#include "cad/document/cad_document.h"
#include "cad/document/cad_fang.h"

namespace cad {

namespace {

// Turns a click, a window or an id into a list of selected construction ids and reports the
// change. A click searches a small square around the mouse, merges the hits with the earlier
// selection and lets the group priorities narrow them; a window searches between its corners, and
// an id is looked up in the tree of floors, groups and constructions. The searches by click and
// window write straight into SelectedConstr, whose hooks refresh the drawing, while
// IsConstructionAtPoint uses a list of its own. Apart from that query, the paths end in
// OnConstructionsSelected when the report is due.
TUniversalCADObject* parent_node(const TUniversalCADObject& Node) {
  const TUniversalCADList* list = Node.GetParentList();
  return list != nullptr ? list->GetParentObject() : nullptr;
}

// The group a construction lies in answers for it in the priorities; an id that names no
// node, or a node without a group, matches no priority.
bool in_group(const TUniversalCADList& Floors, int32_t ConstructionID, int32_t GroupID) {
  const TUniversalCADObject* node = Floors.SearchObjectByID(ConstructionID, false);
  const TUniversalCADObject* group = node != nullptr ? parent_node(*node) : nullptr;
  return group != nullptr && group->GetID() == GroupID;
}

// The first child node; a node without children is an error of the caller's tree.
TUniversalCADObject& first_child(const TUniversalCADObject& Node) {
  const TUniversalCADList* children = Node.GetChildList();
  if (children == nullptr) {
    // SearchForConstr_FromID catches this and answers with a beep and false.
    throw platform::EArgumentOutOfRangeException("the node " + Node.GetName() + " has no children");
  }
  return *children->Get(0);
}

bool is_floor(uint8_t Type) {
  return Type == 1 || Type == tree_node_type::kFloor;
}
bool is_group(uint8_t Type) {
  return Type == tree_node_type::kOldGroup || Type == tree_node_type::kGroup;
}
bool is_construction(uint8_t Type) {
  return Type == tree_node_type::kOldConstruction || Type == tree_node_type::kConstruction;
}

}  // namespace

TFangContextInfo TCAD_Fang::view_context(TCAD_View& View, Matrix& Ocs) {
  Ocs = View.GetCurrentOCS();
  TFangContextInfo context;
  context.Fangrectwidth = FFangRectWidth;
  context.map_fn = View.CoordConvert();
  // The context only points to the matrix, so the caller's Ocs must live as long as the context is
  // used.
  context.OCS = &Ocs;
  return context;
}

void TCAD_Fang::constructions_around(const platform::TPoint& P, const TFangContextInfo& FCI,
                                     objectlist::TIntegerList& Found) {
  // The halving drops a remainder: a width of 15 gives h = 7, so the square reaches from P.X - 7
  // to P.X + 7.
  const int32_t h = FFangRectWidth / 2;
  FDocument->Floors->SearchConstruction_FromCAD3D(P, FCI, {P.X - h, P.Y - h}, {P.X + h, P.Y + h},
                                                  Found);
}

bool TCAD_Fang::IsConstructionAtPoint(int32_t x, int32_t y, objectlist::TIntegerList* AList) {
  TCAD_View* v = view();
  if (v == nullptr) return false;
  Matrix ocs;
  const TFangContextInfo context = view_context(*v, ocs);
  // A local list has no hooks, so asking what lies under the mouse neither repaints nor touches
  // the selection.
  objectlist::TIntegerList found;
  constructions_around({x, y}, context, found);
  if (AList != nullptr) AList->Assign(&found);
  return found.GetCount() > 0;
}

void TCAD_Fang::DoConstructionsSelected() {
  if (FOnConstructionsSelected) FOnConstructionsSelected(this);
}

void TCAD_Fang::MakeGrayAndHighlight(bool DatabaseSearch, bool dozoom) {
  if (SelectedConstr->GetCount() > 0) {
    if (dozoom) {
      if (FDocument->Zoom->GetZoomDetailAvailable()) {
        FDocument->Zoom->Zoom_Selected(*SelectedConstr, true);
      } else {
        invalidate_view();
      }
    }
    // A selection that is not empty is reported only for a DatabaseSearch; an empty one skips this
    // whole block and is reported in either case.
    if (!DatabaseSearch) return;
  }
  DoConstructionsSelected();
}

objectlist::TIntegerList* TCAD_Fang::SearchForConstr_FromCAD(bool DeleteOldSelection,
                                                             const coord_convert& mapfn,
                                                             const Matrix& Mat,
                                                             const platform::TPoint& P_) {
  // The earlier ids are copied out first, because the search below fills the same list that is
  // cleared here.
  objectlist::TIntegerList old;
  old.Assign(SelectedConstr.get());
  SelectedConstr->Clear();
  Matrix ocs = Mat;
  TFangContextInfo context;
  context.Fangrectwidth = FFangRectWidth;
  context.map_fn = mapfn;
  context.OCS = &ocs;
  constructions_around(P_, context, *SelectedConstr);

  if (!DeleteOldSelection) {
    // Ctrl toggles: what was selected stays, unless it was clicked again.
    for (int32_t i = 0; i < old.GetCount(); ++i) {
      const int32_t id = old.Get(i);
      // With 4 and 7 selected and a Ctrl click that hits 7 and 9, the list starts as 7 and 9; then
      // 4 is added and 7 removed, which leaves 9 and 4.
      if (SelectedConstr->IndexOfNumber(id) < 0) {
        SelectedConstr->NewItem(id);
      } else {
        SelectedConstr->Remove(id);
      }
    }
  }

  objectlist::TIntegerList* result = nullptr;
  if (SelectionPrioryList->GetCount() == 0) {
    if (FDrawAfterSearchForConstruction) {
      MakeGrayAndHighlight(true, true);
    } else {
      DoConstructionsSelected();
    }
    result = SelectedConstr.get();
  } else {
    result = apply_priorities(DeleteOldSelection, P_);
  }
  // MakeGrayAndHighlight does not repaint for an empty selection, so a click that took away the
  // last selected construction asks for it here.
  if (old.GetCount() > 0 && SelectedConstr->GetCount() == 0) FDocument->Draw();
  return result;
}

objectlist::TIntegerList* TCAD_Fang::apply_priorities(bool DeleteOldSelection,
                                                      const platform::TPoint& Click) {
  const TUniversalCADList& floors = *FDocument->Floors;
  TUniversalCADObject* examined = nullptr;
  bool matched = false;
  // The priorities form the outer loop, so their order counts before the order of the hits. With
  // hits 10 (group 1), 20 (group 2) and 30 (group 1) and priorities 2, 1, construction 20 wins
  // although 30 is looked at first.
  for (int32_t p = 0; p < SelectionPrioryList->GetCount() && !matched; ++p) {
    const int32_t priority = SelectionPrioryList->Get(p);
    for (int32_t i = SelectedConstr->GetCount() - 1; i >= 0 && !matched; --i) {
      const int32_t id = SelectedConstr->Get(i);
      examined = floors.SearchObjectByID(id, false);
      if (!in_group(floors, id, priority)) continue;
      // Both loops stop after this pass, so changing the list below does not disturb them, and
      // examined still names the winner when the move is considered.
      matched = true;
      if (DeleteOldSelection) {
        SelectedConstr->Clear();
        SelectedConstr->NewItem(id);
      } else {
        // Ids after the winner stay; those before it stay only when of the same group.
        for (int32_t j = i - 1; j >= 0; --j) {
          if (!in_group(floors, SelectedConstr->Get(j), priority)) SelectedConstr->Delete(j);
        }
      }
    }
  }
  // Without a match the hits stay selected and are reported; only the null result tells the caller
  // that no priority applied.
  if (!matched) {
    MakeGrayAndHighlight(true, true);
    return nullptr;
  }
  DoConstructionsSelected();
  // A drag starts only when moving is switched on, the winner can be moved and no other move is
  // running.
  if (FDocument->GetVisibleMoving() && examined != nullptr && examined->GetCanMove() &&
      FDocument->GetMoveStatus() == msNone) {
    TCAD_View* v = view();
    const std::optional<platform::TPoint> cursor =
        v != nullptr ? v->ViewerCursorPos() : std::nullopt;
    FDocument->StartMovingSelection(this, cursor.value_or(Click));
  }
  return SelectedConstr.get();
}

bool TCAD_Fang::SearchForConstr_FromID(int32_t ID, bool DeleteOldSelection, bool DatabaseSearch,
                                       bool dozoom) {
  try {
    // Emptying comes before the lookup, so an unknown id or a failure further down still loses the
    // earlier selection.
    if (DeleteOldSelection) SelectedConstr->Clear();
    TUniversalCADList& floors = *FDocument->Floors;
    if (ID != 0) {
      if (TUniversalCADObject* node = floors.SearchObjectByID(ID, false)) {
        const uint8_t type = node->GetTypID();
        if (is_floor(type)) {
          // Both children are fetched before anything is made current: if one is missing, the
          // exception leaves the current floor, group and construction unchanged.
          TUniversalCADObject& group = first_child(*node);
          TUniversalCADObject& construction = first_child(group);
          FDocument->SetCurrentFloor(node);
          FDocument->SetCurrentGroup(&group);
          FDocument->SetCurrentConstruction(&construction);
        } else if (is_group(type)) {
          TUniversalCADObject& construction = first_child(*node);
          FDocument->SetCurrentGroup(node);
          FDocument->SetCurrentFloor(parent_node(*node));
          FDocument->SetCurrentConstruction(&construction);
        } else if (is_construction(type)) {
          TUniversalCADObject* group = parent_node(*node);
          FDocument->SetCurrentConstruction(node);
          FDocument->SetCurrentGroup(group);
          // A construction outside a group makes the current group and floor null.
          FDocument->SetCurrentFloor(group != nullptr ? parent_node(*group) : nullptr);
        }
        if (is_floor(type) || is_group(type) || is_construction(type)) {
          // The id of the node itself is entered, so for a floor or group the list holds that one
          // id and not the constructions below it.
          SelectedConstr->NewItem(node->GetID());
        }
      }
    } else {
      for (int32_t f = 0; f < floors.Count(); ++f) {
        const TUniversalCADList* groups = floors.Get(f)->GetChildList();
        // Here a floor or group without children is simply skipped, whereas first_child treats it
        // as an error.
        for (int32_t g = 0; groups != nullptr && g < groups->Count(); ++g) {
          const TUniversalCADList* constructions = groups->Get(g)->GetChildList();
          for (int32_t c = 0; constructions != nullptr && c < constructions->Count(); ++c) {
            SelectedConstr->NewItem(constructions->Get(c)->GetID());
          }
        }
      }
    }
    MakeGrayAndHighlight(DatabaseSearch, dozoom);
    // The answer covers the whole list: with DeleteOldSelection false, an unknown id still gives
    // true when something was selected before.
    return SelectedConstr->GetCount() > 0;
  } catch (const std::exception&) {
    if (TCAD_View* v = view()) v->Beep();
    return false;
  }
}

// ---- construction window ----

void TCAD_Fang::FangFenster_Point(const TPoint3D& P1, TShiftState Shiftstate) {
  if (FFangState == fsWindow_FROM) {
    start_window(P1);
    FFangState = fsWindow_TO;
  } else if (FFangState == fsWindow_TO) {
    if (P1.x != FP1.x && P1.y != FP1.y) {
      FangFenster({round_pixel(FP1.x), round_pixel(FP1.y)}, {round_pixel(P1.x), round_pixel(P1.y)},
                  Shiftstate);
    }
    // The window also closes when the second corner selects nothing, as with corners (10, 10) and
    // (10, 80).
    FangFenster_Stop();
  }
}

void TCAD_Fang::FangFenster(const platform::TPoint& P1, const platform::TPoint& P2,
                            TShiftState Shiftstate) {
  TCAD_View* v = view();
  if (v == nullptr) return;
  Matrix ocs;
  const TFangContextInfo context = view_context(*v, ocs);
  if (!Shiftstate.Contains(ssCtrl)) SelectedConstr->Clear();
  // The corners are passed in the order they were clicked, so P1.X is the greater one after a drag
  // to the left.
  FDocument->Floors->SearchConstruction_FromCAD3D(P1, context, P1, P2, *SelectedConstr);
  // The group priorities are not applied to a window; what it touches is reported as found.
  DoConstructionsSelected();
}

}  // namespace cad
