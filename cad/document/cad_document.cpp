// The document's life cycle, New, node ids, current objects and what the entity lists ask of
// it.

#include "cad/document/cad_document.h"

namespace cad {

namespace {

// The child at Index of node's child list; null when there is none.
TUniversalCADObject* child_at(const TUniversalCADObject* node, int32_t Index) {
  // Null in gives null out, so lookups can be chained from floor to construction and only the last
  // result needs a test.
  if (node == nullptr || node->GetChildList() == nullptr) return nullptr;
  const TUniversalCADList& children = *node->GetChildList();
  return Index >= 0 && Index < children.Count() ? children.Get(Index) : nullptr;
}

TUniversalCADObject* node_at(const TUniversalCADList& list, int32_t Index) {
  return Index >= 0 && Index < list.Count() ? list.Get(Index) : nullptr;
}

}  // namespace

TCAD_Document::TCAD_Document() {
  // Texts keep their glyphs across frames and value changes while the view's context lives.
  FGLFontManager = std::make_unique<TFontManager>(true);
  FDrawingLimits = std::make_unique<TCAD_ViewDimensions>();
  Choose = std::make_unique<TCAD_Choose>(this);
  Zoom = std::make_unique<TCAD_Zoom>(this);
  Fang = std::make_unique<TCAD_Fang>(this);
  Point3DList_Speicher = std::make_unique<TPoint3DList>();
  Globals = std::make_unique<TCAD_Globals>(this);
  // Runs while Floors and the tables below are still null, so the initialisation of the variables
  // cannot rely on them.
  Globals->Initialize();
  Floors = std::make_unique<TUniversalCADList>(nullptr, this);
  Layers = std::make_unique<TCAD_LayerList>(this);
  Styles = std::make_unique<TCAD_StyleList>(this);
  DimStyles = std::make_unique<TCAD_DimStyleList>(this);
  LTypes = std::make_unique<TCAD_LTypeList>(this);
  Blockliste = std::make_unique<TCAD_BlockList>(this);
  FPaperSpaces = std::make_unique<TCAD_PaperSpaceList>(this);
  FModelSpaces = std::make_unique<TCAD_ModelSpaceList>(this);
  FLayouts = std::make_unique<TCAD_LayoutList>(this);
  FFangStack = std::make_unique<TFangStack>();
  FMaterialLibrary = std::make_unique<TGLMaterialLibrary>();
  FCADColors = std::make_unique<TQVZCADColors>();
}

TCAD_Document::~TCAD_Document() {
  // Everything that holds entities goes before the colour table and the material library:
  // an entity gives its colour back to the table while it is freed.
  FCurrentSpace = nullptr;
  // These are plain pointers into the tree freed below; cleared first, they cannot lead to a freed
  // node meanwhile.
  FCurrentFloor = FCurrentGroup = FCurrentConstruction = nullptr;
  FCurrentLayer = nullptr;
  FCurrentStyle = nullptr;
  FCurrentDimStyle = nullptr;
  FCurrentLType = nullptr;
  // Its list writes the chosen flag back into the entities when it is freed, so the entities must
  // still exist here.
  Choose.reset();  // refers to entities of the tree
  Floors.reset();
  Blockliste.reset();
  FPaperSpaces.reset();
  LTypes.reset();
  Styles.reset();
  DimStyles.reset();
  Layers.reset();
  FLayouts.reset();
  Point3DList_Speicher.reset();
  Fang.reset();
  FModelSpaces.reset();
  Zoom.reset();
  Globals.reset();
  FFangStack.reset();
  FDrawingLimits.reset();
  FGLFontManager.reset();
  FMaterialLibrary.reset();
  FCADColors.reset();
  // Up to this line RemoveLightSource, ViewMapping and the like can still reach the view while the
  // other objects are freed.
  FCADView.reset();
}

void TCAD_Document::New(bool StandardFloor_anlegen) {
  FCurrentSpace = nullptr;
  Fang->SelectedConstr->Clear();
  // The chosen entities are let go before the tree that holds them is freed.
  Choose->GetChooseSelection().Clear();
  Floors->Clear();
  FCurrentFloor = FCurrentGroup = FCurrentConstruction = nullptr;
  // The tree is empty again, so FindNextFreeID may start from the top once more.
  FInitialID = -100;
  if (FCADView != nullptr) {
    FCADView->SetViewStatus(vsNothing);
    FCADView->ClearViewMemory();
  }
  if (StandardFloor_anlegen) Globals->Initialize();

  Blockliste->Clear();
  Layers->Clear(StandardFloor_anlegen);
  LTypes->Clear(StandardFloor_anlegen);
  Styles->Clear(StandardFloor_anlegen);
  DimStyles->Clear(StandardFloor_anlegen);
  FPaperSpaces->Clear();
  FModelSpaces->Clear();

  FCurrentSpace = nullptr;
  // The spaces were emptied above, so the standard model space is the entry at 0 that becomes
  // current.
  FModelSpaces->CreateStandardModelSpace();
  FCurrentSpace = FModelSpaces->Get(0);
  FLayouts->Clear();

  FCurrentColIndex = 256;
  FDrawingLimits->Init(200, 200, 200, -200, -200, -200);
  Point3DList_Speicher->Clear();
  Choose->GetChooseSelection().Clear();

  if (StandardFloor_anlegen) {
    Floors->Initialize_Standard(tree_node_type::kFloor);
    // The first node of each level becomes current; child_at gives null for a level that has no
    // node.
    FCurrentFloor = Floors->Get(0);
    FCurrentGroup = child_at(FCurrentFloor, 0);
    FCurrentConstruction = child_at(FCurrentGroup, 0);
    if (Layers->Count() > 0) FCurrentLayer = Layers->GetLayer(0);
    if (LTypes->Count() > 0) FCurrentLType = LTypes->GetItem(0);
  } else {
    FCurrentLayer = nullptr;
    FCurrentStyle = nullptr;
    FCurrentDimStyle = nullptr;
    FCurrentLType = nullptr;
  }
  Draw();
}

// Steps down from FInitialID past the ids in use. With FInitialID at -100, a node -100 and a table
// id of -101, the first pass finds the node and moves to -101, the second meets the table id and
// moves to -102, and the third moves no further: -102 is returned and FInitialID becomes -103.
int32_t TCAD_Document::FindNextFreeID() {
  // Repeated until one pass moves the candidate no further, so that stepping past one id
  // never lands on another already passed.
  int32_t a = FInitialID;
  for (bool moved = true; moved;) {
    moved = false;
    for (int32_t reserved : {FUniobjectID, Layers->GetUniObjectID(), LTypes->GetUniObjectID(),
                             Blockliste->GetUniObjectID()}) {
      if (a == reserved) {
        --a;
        moved = true;
      }
    }
    if (Floors->SearchObjectByID(a, false) != nullptr) {
      --a;
      moved = true;
    }
  }
  // The next search begins below this id, so two calls differ even if the first id has not reached
  // the tree yet.
  FInitialID = a - 1;
  return a;
}

void TCAD_Document::SetCurPosition(int32_t Floorinx, int32_t Groupinx, int32_t Coinx) {
  TUniversalCADObject* floor = node_at(*Floors, Floorinx);
  TUniversalCADObject* group = child_at(floor, Groupinx);
  TUniversalCADObject* construction = child_at(group, Coinx);
  // A missing floor or group makes the construction null too, so this one test covers all three
  // levels. The fallback neither clears the selection nor repaints.
  if (construction == nullptr) {
    FCurrentFloor = node_at(*Floors, 0);
    FCurrentGroup = child_at(FCurrentFloor, 0);
    FCurrentConstruction = child_at(FCurrentGroup, 0);
    return;
  }
  FCurrentFloor = floor;
  FCurrentGroup = group;
  FCurrentConstruction = construction;
  Fang->SelectedConstr->Clear();
  Draw();
}

// An Index outside the list, such as -1, hides every floor.
void TCAD_Document::OnlyIndexedFloorVisible(int32_t Index) {
  for (int32_t i = 0; i < Floors->Count(); ++i) {
    TUniversalCADObject* floor = Floors->Get(i);
    if (i != Index) {
      // The groups and constructions below a hidden floor keep their own flags.
      floor->SetVisible(false);
      continue;
    }
    floor->SetVisible(true);
    // The loop ends at the first null child, which child_at gives past the last index and for a
    // node without a child list.
    for (int32_t g = 0; TUniversalCADObject* group = child_at(floor, g); ++g) {
      group->SetVisible(true);
      for (int32_t c = 0; TUniversalCADObject* construction = child_at(group, c); ++c) {
        construction->SetVisible(true);
      }
    }
  }
}

bool TCAD_Document::IsThereAVisibleLayer(const TUniversalCADObject* Construction_) const {
  if (Construction_ == nullptr || Construction_->GetEntities() == nullptr) return false;
  const TCAD_EntityList& entities = *Construction_->GetEntities();
  for (int32_t i = 0; i < entities.Count(); ++i) {
    // Only membership in the layer table counts: an entity on a hidden layer that the table holds
    // still gives true.
    if (Layers->IndexOfID(entities.GetItem(i)->GetLayerID()) >= 0) return true;
  }
  return false;
}

int32_t TCAD_Document::GetCurrentLayerIndex() const {
  // The position is not stored but looked up by id at each call, so it follows insertions and
  // removals in the table.
  return FCurrentLayer != nullptr ? Layers->IndexOfID(FCurrentLayer->GetID()) : -1;
}

int32_t TCAD_Document::GetCurrentLTypeIndex() const {
  return FCurrentLType != nullptr ? LTypes->IndexOfID(FCurrentLType->GetID()) : -1;
}

bool TCAD_Document::IsLayerInUse(int32_t LayerID) const {
  // A layer used only inside a block counts as used, since the block list is asked when the tree
  // has no use of it.
  return Floors->IsLayerUsed(LayerID) || Blockliste->IsLayerUsed(LayerID);
}

bool TCAD_Document::IsLTypeInUse(int32_t LTypeID) const {
  return Floors->IsLTypeUsed(LTypeID);
}

bool TCAD_Document::IsStyleUsed(const std::string& StyleName) const {
  return Floors->IsStyleUsed(StyleName) || Blockliste->IsStyleUsed(StyleName);
}

bool TCAD_Document::IsDimStyleUsed(const std::string& DimStyleHandle) const {
  return Floors->IsDimStyleUsed(DimStyleHandle) || Blockliste->IsDimStyleUsed(DimStyleHandle);
}

void TCAD_Document::SetMaterialLibrary(const TGLMaterialLibrary* Value) {
  // The materials go into the existing library object, so pointers handed out by MaterialLibrary
  // stay valid.
  if (Value != nullptr) FMaterialLibrary->AssignMaterials(*Value);
}

// ---- what the entity lists ask ----

bool TCAD_Document::IsLayerVisible(int32_t LayerID) const {
  const TCAD_Layer* layer = Layers->GetLayer_ByID(LayerID);
  // An id the table does not hold counts as invisible.
  return layer != nullptr && layer->GetVisible();
}

std::optional<int32_t> TCAD_Document::CurrentLayerID() const {
  // The empty optional keeps the lack of a current layer apart from any id value.
  if (FCurrentLayer == nullptr) return std::nullopt;
  return FCurrentLayer->GetID();
}

std::optional<int32_t> TCAD_Document::FirstLayerID() const {
  if (Layers->Count() == 0) return std::nullopt;
  return Layers->GetLayer(0)->GetID();
}

void TCAD_Document::SetCurrentLayerID(int32_t LayerID) {
  FCurrentLayer = Layers->GetLayer_ByID(LayerID);
}

std::optional<int32_t> TCAD_Document::CurrentLTypeID() const {
  if (FCurrentLType == nullptr) return std::nullopt;
  return FCurrentLType->GetID();
}

std::optional<int32_t> TCAD_Document::FirstLTypeID() const {
  if (LTypes->Count() == 0) return std::nullopt;
  return LTypes->GetItem(0)->GetID();
}

void TCAD_Document::SetCurrentLTypeID(int32_t LTypeID) {
  const int32_t index = LTypes->IndexOfID(LTypeID);
  // An id the table does not hold leaves no line type current; the previous one is not kept.
  FCurrentLType = index >= 0 ? LTypes->GetItem(index) : nullptr;
}

}  // namespace cad
