#pragma once
// TUniversalCADList: the owning list of object-tree nodes. The document's Floors list holds
// the floors, a floor's child list its groups, a group's child list its constructions. The
// list makes the standard nodes with ids from the document, searches the tree, hands its
// constructions' entity lists to rendering, measuring, snapping and picking, answers whether
// a table entry is still used, and cleans up empty constructions.
//
// Nodes are compared by id (TUniversalCADComparer): IndexOfObject and Remove find the first
// node with the given node's id, not only the node itself.

#include <cstdint>
#include <string>
#include <vector>

#include "cad/document/cad_choose_list.h"
#include "cad/document/universal_cad_object.h"
#include "cad/entities/style_users.h"
#include "objectlist/numbers/number_lists.h"
#include "platform/exception.h"

namespace cad {

// A standard node was asked of a list that has no document to take ids from.
BRIMLOW_DECLARE_EXCEPTION(ECADObjectTreeError, platform::Exception);

class TUniversalCADComparer {
 public:
  // -1, 0 or 1 as Left's ID is smaller than, equal to or greater than Right's.
  [[nodiscard]] int32_t Compare(const TUniversalCADObject* Left,
                                const TUniversalCADObject* Right) const;
};

class TUniversalCADList {
 public:
  TUniversalCADList(TUniversalCADObject* ParentObject_, TCAD_Document* CADDocument_);
  // Frees the nodes.
  ~TUniversalCADList();
  TUniversalCADList(const TUniversalCADList&) = delete;
  TUniversalCADList& operator=(const TUniversalCADList&) = delete;

  // ---- content ----
  // Removes and frees every node.
  void Clear();
  // Forgets every node without freeing it (the caller has taken them over).
  void ClearListOnly();
  [[nodiscard]] int32_t Count() const { return static_cast<int32_t>(FItems.size()); }
  // platform::EArgumentOutOfRangeException outside 0 .. Count - 1 (also Put, Delete,
  // Exchange and Move).
  [[nodiscard]] TUniversalCADObject* Get(int32_t Index) const;
  // Stores Item (the list takes it over) and frees the node it replaces.
  void Put(int32_t Index, TUniversalCADObject* Item);
  // Appends Item (the list takes it over); its parent fields stay as they are.
  int32_t Add(TUniversalCADObject* Item);
  // Appends Item, then makes this list its parent list and GetParentID its parent id.
  int32_t AddWithParent(TUniversalCADObject* Item);
  // Takes Item over at 0 .. Count; false, Item staying the caller's, for another index.
  bool Insert(int32_t Index, TUniversalCADObject* Item);
  // Removes the node at Index (freed when DoFree); unless onlyonelevel, then the node at the
  // same Index of every remaining node's child list, recursively.
  void Delete(int32_t Index, bool DoFree, bool onlyonelevel);
  // Removes the first node with Item's id (freed when DoFree); unless onlyonelevel, then the
  // same in the child list of every remaining node, recursively.
  void Remove(TUniversalCADObject* Item, bool DoFree, bool onlyonelevel);
  void Exchange(int32_t Index1, int32_t Index2);
  void Move(int32_t CurIndex, int32_t NewIndex);

  // ---- lookups on this level ----
  // Exact, case-sensitive name; -1 when none.
  [[nodiscard]] int32_t IndexOfName(const std::string& Item_Name) const;
  [[nodiscard]] int32_t IndexOfID(int32_t ID_) const;
  [[nodiscard]] int32_t IndexOfObject(const TUniversalCADObject* UniObject) const;

  // ---- searches, depth first in pre-order; null when nothing matches ----
  [[nodiscard]] TUniversalCADObject* SearchObjectByID(int32_t ID_, bool OnlyOneLevel) const;
  [[nodiscard]] TUniversalCADObject* SearchObjectBySortOrder(int32_t SortOrder_,
                                                             bool OnlyOneLevel) const;
  [[nodiscard]] TUniversalCADObject* SearchObjectByEntityList(const TCAD_EntityList* EntityList,
                                                              bool OnlyOneLevel) const;
  // CheckUppercase compares without regard to case.
  [[nodiscard]] TUniversalCADObject* SearchObjectByName(const std::string& Item_Name,
                                                        bool OnlyOneLevel,
                                                        bool CheckUppercase) const;
  // Gives every node whose parent id is OldParentID_ the new one; see the .cpp for the result.
  bool FindAndReplace_ParentID(int32_t OldParentID_, int32_t NewParentID_, bool SetStatus_Changed,
                               bool StopAfterFirstObject);
  // CurName when no node of the subtree has it, else CurName with the smallest number 1, 2,
  // ... that makes it so; empty for an empty name.
  [[nodiscard]] std::string FindName_AlsEindeutig(const std::string& CurName) const;

  // ---- position in the tree ----
  // The parent node's id, 0 without one.
  [[nodiscard]] int32_t GetParentID() const;
  [[nodiscard]] TUniversalCADList* TopList();
  // 1 for a list without a parent node, else the parent node's type id minus 98.
  [[nodiscard]] int32_t Level() const;
  [[nodiscard]] int32_t CountOfAllObjects() const;

  // ---- standard nodes ----
  // 100 a floor, 101 a group, 102 a construction, each named "Standard" and marked as a
  // standard object; any other value makes nothing. Null then.
  TUniversalCADObject* Initialize_Standard(uint8_t TypID);
  // A node with this list's parent id, appended.
  TUniversalCADObject* NewItem(int32_t ID_, uint8_t TypID_, const std::string& Name_);
  // New nodes with the document's next free id; a floor comes with its standard group, a
  // group with its standard construction, and each becomes the document's current one.
  // ECADObjectTreeError for a list without a document.
  TUniversalCADObject* NewFloor(const std::string& Name_);
  TUniversalCADObject* NewGroup(const std::string& Name_);
  TUniversalCADObject* NewConstruction(const std::string& Name_);
  // A copy of ItemToCopy appended (CopyBlocks has no effect).
  TUniversalCADObject* CopyItem(const TUniversalCADObject* ItemToCopy, bool CopyEntities,
                                bool CopyBlocks, bool CopyChildLists);

  // ---- drawing, measuring, snapping, picking ----
  void UpdateLimits(TPoint3D& emax, TPoint3D& emin, bool OnlyVisibleConstructions);
  void Render(TRenderContextInfo& rci, const TParentDrawStates& ParentDrawStates);
  // Every visible entity offers its snap points; Fangresult keeps the nearest.
  void PunktFang(const platform::TPoint& P_, const TFangContextInfo& FCI, TFangResult& Fangresult,
                 bool StopAfterFirstSuccess);
  // Appends the id of every visible, pickable construction that the window Pmin .. Pmax
  // touches or the point P lies in, each once, in tree order.
  void SearchConstruction_FromCAD3D(const platform::TPoint& P, const TFangContextInfo& FangContext,
                                    const platform::TPoint& Pmin, const platform::TPoint& Pmax,
                                    objectlist::TIntegerList& SelectionList);
  void FindEntities_TouchedRect(const TFangContextInfo& FangContext, const platform::TPoint& Pmin,
                                const platform::TPoint& Pmax, TCAD_ChooseList& Selection);
  void FindEntities_InsideRect(const TFangContextInfo& FangContext, const platform::TPoint& Pmin,
                               const platform::TPoint& Pmax, TCAD_ChooseList& Selection);
  [[nodiscard]] bool Entities_InsideRect(const TFangContextInfo& FangContext,
                                         const platform::TPoint& Pmin,
                                         const platform::TPoint& Pmax);
  [[nodiscard]] bool Entities_TouchedRect(const TFangContextInfo& FangContext,
                                          const platform::TPoint& Pmin,
                                          const platform::TPoint& Pmax);

  // ---- usage queries over the subtree ----
  [[nodiscard]] bool IsLayerUsed(int32_t LayerID_) const;
  [[nodiscard]] bool IsLTypeUsed(int32_t LTypeID_) const;
  [[nodiscard]] bool IsStyleUsed(const std::string& Stylename_) const;
  [[nodiscard]] bool IsDimStyleUsed(const std::string& DimStyleHandle_) const;
  // The first entity of the tree with exactly that handle; null when none.
  [[nodiscard]] TCAD_Entity* GetEntityByHandle(const std::string& ahandle, bool onlyonelevel) const;

  // ---- upkeep ----
  // Every entity list of the subtree rebuilds its drawing.
  void NotifyEntityLists();
  // Frees every entity whose handle is not in Entityhandlelist.
  void DeleteNotUsedEntities(const std::vector<std::string>& Entityhandlelist);
  // Removes the empty constructions (no entities at any depth) other than "Standard": those
  // with a negative id are freed, the others only marked deleted.
  void DeleteEmptyObjects();

  // ---- properties ----
  [[nodiscard]] TCAD_Document* GetCADDocument() const { return FCADDocument; }
  [[nodiscard]] TUniversalCADObject* GetParentObject() const { return FParentObject; }
  [[nodiscard]] double GetLastUpdate() const { return FLastUpdate; }
  void SetLastUpdate(double v) { FLastUpdate = v; }

 private:
  void check_index(int32_t Index) const;
  // The document, or ECADObjectTreeError.
  TCAD_Document& document_for_new_nodes() const;
  // Removes the node at Index from the list, freeing it when DoFree.
  void take_out(int32_t Index, bool DoFree);
  void remove_id(int32_t ID_, bool DoFree, bool onlyonelevel);
  // The first node of the subtree, in pre-order, that Match accepts.
  template <typename Match>
  TUniversalCADObject* find_first(const Match& match, bool OnlyOneLevel) const;
  // True when Match accepts an entity of the subtree.
  template <typename Match>
  bool any_entity(const Match& match) const;
  template <typename Test>
  bool entities_in_rect(const Test& test);
  [[nodiscard]] bool subtree_has_name(const std::string& Name) const;

  TCAD_Document* FCADDocument;
  std::vector<TUniversalCADObject*> FItems;  // owned
  TUniversalCADObject* FParentObject;
  double FLastUpdate = 0;
};

}  // namespace cad
