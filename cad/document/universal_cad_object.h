#pragma once
// TUniversalCADObject: a node of the document's object tree. Floors (type id 100) and groups
// (101) carry a child list, constructions (102) an entity list; a construction is the unit
// the user picks, highlights, shows, hides and drags.
//
// A node is made by a node list and holds that list in ParentList; it owns its entity list
// and its child list. Changes to a node mark it and every ancestor changed (Status_Changed).

#include <cstdint>
#include <memory>
#include <string>

#include "cad/document/cad_choose_list.h"
#include "cad/entities/entity_list.h"
#include "cad/entities/entity_list_document.h"
#include "platform/screen_point.h"

namespace cad {

class TCAD_Document;
class TUniversalCADList;

// Bits of the status byte.
namespace node_status {
inline constexpr int kChanged = 3;
inline constexpr int kDeleted = 4;
inline constexpr int kStandardObject = 7;
}  // namespace node_status

class TUniversalCADObject : public CADTreeNode {
 public:
  TUniversalCADObject(int32_t ID_, uint8_t TypID_, int32_t ParentID_, const std::string& Name_,
                      TUniversalCADList* ParentList_);
  // Empties and frees the entity list, then frees the child list with all descendants.
  ~TUniversalCADObject() override;
  TUniversalCADObject(const TUniversalCADObject&) = delete;
  TUniversalCADObject& operator=(const TUniversalCADObject&) = delete;

  // Copies name, ids, type id, CanMove, Visible, the status byte and CustomStatus; with
  // AssignEntities a copy of Source's entities, with AssignChildList a copy of its whole
  // subtree replaces the node's own. EEntityCopyError when an entity cannot be copied.
  void Assign(const TUniversalCADObject* Source, bool AssignEntities, bool AssignChildList);
  // Status_Changed and Status_Deleted to False.
  void ResetStatus();

  // A child list with at least one node.
  [[nodiscard]] bool HasObjectChilds() const;
  // Entities in the node's own list, or unless onlyOneLevel in any descendant's.
  [[nodiscard]] bool HasObjectEntities(bool onlyOneLevel) const;
  // The top-level ancestor, the node itself at the top.
  [[nodiscard]] TUniversalCADObject* TopObject();
  // Creates the missing child list on the document of the node's list.
  void PrepareChildList();
  // Creates the missing standard entity list on the node's document, with the node as parent.
  void PrepareEntityList();
  [[nodiscard]] TCAD_Document* GetCADDocument() const;
  // Floors and groups get their child list, constructions their entity list.
  void Initialize_Standard();
  // The node and every ancestor are visible.
  [[nodiscard]] bool Parentsvisible() const;
  // The names from the top down to the node, joined by DelimiterStr.
  [[nodiscard]] std::string NameWithParent(const std::string& DelimiterStr) const;
  // The node's own entity list and those of all descendants rebuild their drawing.
  void NotifyEntitiesChanged();

  // Widens emax / emin by the node's own extents and its subtree's; nothing for a deleted
  // node or, with OnlyVisibleConstructions, a hidden one.
  void UpdateLimits(TPoint3D& emax, TPoint3D& emin, bool OnlyVisibleConstructions);
  // Draws the node's own entities (with the draw style its selection state gives), or else
  // its children. Nothing for a hidden or deleted node.
  void Render(TRenderContextInfo& rci, const TParentDrawStates& ParentDrawStates);
  // Adds every entity on a visible layer that lies inside (touches) the window rectangle,
  // the node's own and its subtree's. Nothing for a hidden node.
  void FindEntities_InsideRect(const TFangContextInfo& FangContext, const platform::TPoint& Pmin,
                               const platform::TPoint& Pmax, TCAD_ChooseList& Selection);
  void FindEntities_TouchedRect(const TFangContextInfo& FangContext, const platform::TPoint& Pmin,
                                const platform::TPoint& Pmax, TCAD_ChooseList& Selection);
  // Whether a visible node has such an entity, in its own list or its subtree.
  [[nodiscard]] bool Entities_InsideRect(const TFangContextInfo& FangContext,
                                         const platform::TPoint& Pmin,
                                         const platform::TPoint& Pmax);
  [[nodiscard]] bool Entities_TouchedRect(const TFangContextInfo& FangContext,
                                          const platform::TPoint& Pmin,
                                          const platform::TPoint& Pmax);

  // ---- what the entity list asks of its node ----
  uint8_t GetTypID() const override { return FTypID; }
  bool GetVisible() const override { return FVisible; }
  CADTreeNode* ParentNode() const override;
  void MarkChanged() override { SetStatus_Changed(true); }
  void RenderContents(TRenderContextInfo& rci, const TParentDrawStates& ParentDrawStates) override;

  // ---- properties ----
  [[nodiscard]] const std::string& GetName() const { return FName; }
  void SetName(const std::string& v);
  [[nodiscard]] const std::string& GetCustomName() const { return FCustomName; }
  void SetCustomName(const std::string& v);
  [[nodiscard]] int32_t GetID() const { return FID; }
  void SetID(int32_t v);
  [[nodiscard]] int32_t GetParentID() const { return FParentID; }
  void SetParentID(int32_t v);
  void SetTypID(uint8_t v);
  // Only a different value is stored and marks the node changed.
  void SetVisible(bool v);
  [[nodiscard]] int32_t GetSortOrder() const { return FSortOrder; }
  void SetSortOrder(int32_t v) { FSortOrder = v; }
  [[nodiscard]] TCAD_EntityList* GetEntities() const { return FEntities.get(); }
  // Takes over the list, freeing the one held.
  void SetEntities(std::unique_ptr<TCAD_EntityList> v) { FEntities = std::move(v); }
  [[nodiscard]] TUniversalCADList* GetChildList() const { return FChildList.get(); }
  // Takes over the list, freeing the one held.
  void SetChildList(std::unique_ptr<TUniversalCADList> v);
  [[nodiscard]] TUniversalCADList* GetParentList() const { return FParentList; }
  void SetParentList(TUniversalCADList* v) { FParentList = v; }
  [[nodiscard]] bool GetShellFang() const { return FShellFang; }
  void SetShellFang(bool v) { FShellFang = v; }
  // The node and every ancestor take part in construction picking.
  [[nodiscard]] bool GetShellFangWithParents() const;
  [[nodiscard]] bool GetCanMove() const { return FCanMove; }
  void SetCanMove(bool v) { FCanMove = v; }
  [[nodiscard]] void* GetData() const { return FData; }
  void SetData(void* v) { FData = v; }
  [[nodiscard]] int32_t GetCustomStatus() const { return FCustomStatus; }
  void SetCustomStatus(int32_t v) { FCustomStatus = v; }
  [[nodiscard]] uint8_t GetStatusDef() const { return FStatusDef; }

  [[nodiscard]] bool GetStatus_Changed() const;
  // True also marks every ancestor changed.
  void SetStatus_Changed(bool v);
  [[nodiscard]] bool GetStatus_Deleted() const;
  void SetStatus_Deleted(bool v);
  [[nodiscard]] bool GetStatus_StandardObject() const;
  // Also marks the node changed.
  void SetStatus_StandardObject(bool v);
  // Bit 3 of CustomStatus, so true for a new node.
  [[nodiscard]] bool GetChanged() const;
  void SetChanged(bool v);

 private:
  friend class TUniversalCADList;

  // The node's own entity list when it holds at least one entity, else null.
  [[nodiscard]] TCAD_EntityList* own_entities() const;
  // The draw style the snap object's selection gives the node.
  [[nodiscard]] TSelectDrawStyle selection_draw_style() const;
  // Sets the standard-object bit without marking anything changed.
  void mark_standard_object() { FStatusDef |= uint8_t{1} << node_status::kStandardObject; }

  std::string FName;
  int32_t FID;
  int32_t FParentID;
  uint8_t FTypID;
  uint8_t FStatusDef = 0;
  int32_t FSortOrder = 0;
  std::unique_ptr<TCAD_EntityList> FEntities;
  bool FVisible = true;
  TUniversalCADList* FParentList;
  std::unique_ptr<TUniversalCADList> FChildList;
  bool FShellFang = true;
  bool FCanMove = true;
  void* FData = nullptr;  // the application's, not owned
  int32_t FCustomStatus = 8;
  std::string FCustomName;
};

}  // namespace cad
