#pragma once
// Blocks: named, reusable sets of entities. The document owns one block table; each block owns
// an entity list of type eltBlock. Inserts draw blocks at their insertion point, dimensions
// keep their graphics in blocks named "D1", "D2", ..., and the drawing tables ask the block
// table whether a layer or a style is still used before deleting it.
//
// The table marks itself Changed on every change of its own, of a block's properties and of a
// block's entity list; nothing here clears that mark. Blocks handed back by Remove, Delete,
// ClearListOnly or a SetItem belong to the caller from then on and no longer report to the
// table.

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "cad/entities/entity_list.h"
#include "cad/geometry/cad_types.h"
#include "cad/geometry/matrix4.h"
#include "cad/xml/xml_node.h"
#include "objectlist/core/unilist_types.h"

namespace cad {

class TCAD_BlockList;

class TCAD_Block {
 public:
  // An empty block whose entity list lives on the table's document; ParentBlockList_ may be
  // null (the block then reports its changes to nobody).
  explicit TCAD_Block(TCAD_BlockList* ParentBlockList_);
  // Frees the entity list and with it the entities.
  ~TCAD_Block();
  TCAD_Block(const TCAD_Block&) = delete;
  TCAD_Block& operator=(const TCAD_Block&) = delete;

  // The entity list draws itself with its own draw style and a copy of the render context.
  void Render(const TRenderContextInfo& rci, const TParentDrawStates& ParentDrawStates);

  [[nodiscard]] TCAD_BlockList* GetParentBlockList() const { return FParentBlockList; }
  [[nodiscard]] const std::string& GetHandle() const { return FHandle; }
  void SetHandle(const std::string& v);
  [[nodiscard]] uint8_t GetBlockFlag() const { return FBlockFlag; }
  void SetBlockFlag(uint8_t v);
  [[nodiscard]] const std::string& GetDescription() const { return FDescription; }
  void SetDescription(const std::string& v);
  [[nodiscard]] const std::string& GetBlockName() const { return FBlockName; }
  void SetBlockName(const std::string& v);
  [[nodiscard]] const std::string& GetLayerName() const { return FLayerName; }
  void SetLayerName(const std::string& v);
  [[nodiscard]] const TPoint3D& GetBasePoint() const { return FBasePoint; }
  // Also moves TranslationMatrix to minus the base point.
  void SetBasePoint(const TPoint3D& v);
  [[nodiscard]] TCAD_EntityList* GetEntityList() const { return FEntityList.get(); }
  // Makes the block's own list a copy of Value (the list object stays the same).
  // EEntityCopyError, nothing changed, when Value holds a kind that cannot be copied.
  void SetEntityList(const TCAD_EntityList* Value);
  [[nodiscard]] const std::string& GetXRefPath() const { return FXRefPath; }
  void SetXRefPath(const std::string& v);
  [[nodiscard]] const Matrix& GetTranslationMatrix() const { return FTransMatrix; }

  // ---- XML form (cad_utilities_xml.h) ----
  // Appends a "block" element (named aName when given): str "FBlockName", the handle, flag,
  // description, layer name, external reference path and base point where they are set, then
  // the entity list as the "entitylist" "FEntityList". False, nothing appended, when
  // aParentNode is missing or something cannot be written.
  bool SaveToXML(xmlNode* aParentNode, const std::string& aName,
                 std::string* aError = nullptr) const;
  // Reads a "block" element: the fields it holds go through the setters (so the translation
  // follows the base point), its "FEntityList" replaces the entities. False, the block
  // unchanged, when the node is missing or not a "block", or anything in it is refused.
  bool LoadFromXML(xmlNode* aBlockNode, std::string* aError = nullptr);

 private:
  friend class TCAD_BlockList;
  friend class BlockWalk;
  // Marks the owning table Changed.
  void MarkChanged();

  TCAD_BlockList* FParentBlockList;
  std::string FHandle;
  uint8_t FBlockFlag = 0;
  std::string FDescription;
  std::string FBlockName;
  std::string FLayerName;
  TPoint3D FBasePoint;
  std::unique_ptr<TCAD_EntityList> FEntityList;
  std::string FXRefPath;
  Matrix FTransMatrix = IdentityMatrix;
  bool FWalked = false;  // inside a BlockWalk
};

// Marks a block as walked (drawn, measured, asked for snaps) while the scope lives. A block
// that holds an insert of itself, directly or through other blocks, is reached again inside
// its own walk: that second walk is not entered, so a cycle of blocks shows each block once
// instead of recursing without end.
class BlockWalk {
 public:
  // Block may be null (nothing to walk).
  explicit BlockWalk(TCAD_Block* Block);
  ~BlockWalk();
  BlockWalk(const BlockWalk&) = delete;
  BlockWalk& operator=(const BlockWalk&) = delete;

  // The block and its entities; null without a block or when the block is walked already.
  [[nodiscard]] TCAD_Block* Block() const { return FBlock; }
  [[nodiscard]] TCAD_EntityList* Entities() const;
  // The block was given but is walked already.
  [[nodiscard]] bool Reentered() const { return FReentered; }

 private:
  TCAD_Block* FBlock = nullptr;  // set only when this scope entered it
  bool FReentered = false;
};

class TCAD_BlockList {
 public:
  // An empty table; its blocks' entity lists live on Document_ (may be null).
  explicit TCAD_BlockList(EntityListDocument* Document_);
  ~TCAD_BlockList();
  TCAD_BlockList(const TCAD_BlockList&) = delete;
  TCAD_BlockList& operator=(const TCAD_BlockList&) = delete;

  [[nodiscard]] int32_t Count() const { return static_cast<int32_t>(FBlocks.size()); }
  // Null outside 0 .. Count - 1.
  [[nodiscard]] TCAD_Block* GetItem(int32_t Index) const;
  // Puts Block at a valid index without freeing the one it replaces (the caller owns that one
  // now) and without marking anything; an invalid index or a null block does nothing.
  void SetItem(int32_t Index, TCAD_Block* Block);

  // A new empty block owned by the table, appended; null when it cannot be made.
  TCAD_Block* NewItem();
  // Takes over NewBlock (it reports to this table from now on) and appends it; null is
  // ignored.
  void AddBlock(TCAD_Block* NewBlock);
  // Takes the first occurrence out without freeing it; false, nothing marked, when absent.
  bool Remove(TCAD_Block* aBlock);
  // Takes the block at Index out without freeing it; false for an invalid index.
  bool Delete(int32_t Index);
  // Frees every block.
  void Clear();
  // Forgets every block without freeing it (the caller has taken them over).
  void ClearListOnly();

  // Names compare exactly; handles ignore letter case here only.
  [[nodiscard]] TCAD_Block* GetBlockByName(const std::string& Block_Name) const;
  [[nodiscard]] TCAD_Block* GetBlockByHandle(const std::string& BlockHandle) const;
  // Exact comparison; empty text when no block has the handle.
  [[nodiscard]] std::string GetBlockNameByHandle(const std::string& ABlockHandle) const;
  // "D" and the smallest n >= 1 that no block has as name.
  [[nodiscard]] std::string GetUniqueName() const;
  // Renewed whenever a block joins or leaves the table or a block of it is renamed, and unique
  // over every table: a block found by name under another stamp may since have been freed and
  // must be looked up again.
  [[nodiscard]] uint64_t GetLookupStamp() const { return FLookupStamp; }

  // Usage queries over the entities of every block.
  [[nodiscard]] bool IsLayerUsed(int32_t LayerID_) const;
  [[nodiscard]] bool IsStyleUsed(const std::string& Stylename_) const;
  [[nodiscard]] bool IsDimStyleUsed(const std::string& StyleHandle_) const;

  // Appends, for every block of aSource, a block of the same name holding copies of its
  // entities (with new handles). The other block properties are not copied.
  // EEntityCopyError, the table unchanged, when a source entity has a kind that cannot be
  // copied.
  void AddRange(const TCAD_BlockList* aSource);

  // ---- XML form (cad_utilities_xml.h) ----
  // Appends a "blocklist" element (named aName when given): the status fields, then one
  // unnamed "block" per block. False, nothing appended, when aParentNode is missing or a block
  // cannot be written.
  bool SaveToXML(xmlNode* aParentNode, const std::string& aName,
                 std::string* aError = nullptr) const;
  // Replaces the blocks by those of a "blocklist" element and takes its status fields. False,
  // the table unchanged, when the node is missing or not a "blocklist", or anything in it is
  // refused; aError then says why.
  bool LoadFromXML(xmlNode* aBlockListNode, std::string* aError = nullptr);
  // A new block read from a "block" element, appended; null, nothing appended, when the
  // element is refused.
  TCAD_Block* NewItemFromXML(xmlNode* aBlockNode, std::string* aError = nullptr);
  // NewItemFromXML with the document element of an XML file; null when the file does not
  // exist, cannot be parsed or is refused.
  TCAD_Block* NewItemFromXMLFile(const std::string& aFileName, std::string* aError = nullptr);

  // ---- status fields ----
  [[nodiscard]] EntityListDocument* GetDocument() const { return FDocument; }
  [[nodiscard]] size_t GetCapacity() const { return FBlocks.capacity(); }
  // Only ever grows the room.
  void SetCapacity(size_t v);
  [[nodiscard]] double GetLastUpdate() const { return FLastUpdate; }
  void SetLastUpdate(double v) { FLastUpdate = v; }
  [[nodiscard]] int16_t GetUpdateNr() const { return FUpdateNr; }
  void SetUpdateNr(int16_t v) { FUpdateNr = v; }
  [[nodiscard]] objectlist::TServerInfo GetServerinfo() const { return FServerinfo; }
  void SetServerinfo(objectlist::TServerInfo v) { FServerinfo = v; }
  [[nodiscard]] int32_t GetSecurityValue() const { return FSecurityValue; }
  void SetSecurityValue(int32_t v) { FSecurityValue = v; }
  [[nodiscard]] int32_t GetSortOrder() const { return FSortOrder; }
  void SetSortOrder(int32_t v) { FSortOrder = v; }
  [[nodiscard]] bool GetStatus_Changed() const;
  void SetStatus_Changed(bool v);
  [[nodiscard]] bool GetStatus_Deleted() const;
  void SetStatus_Deleted(bool v);
  [[nodiscard]] int32_t GetUniObjectID() const { return FUniObjectID; }
  void SetUniObjectID(int32_t v) { FUniObjectID = v; }
  [[nodiscard]] int32_t GetCustomStatus() const { return FCustomStatus; }
  void SetCustomStatus(int32_t v) { FCustomStatus = v; }
  [[nodiscard]] bool GetChanged() const;
  void SetChanged(bool v);

 private:
  friend class TCAD_Block;
  // Detaches the block at Index from the table without freeing it.
  TCAD_Block* take_out(size_t Index);
  void renew_lookup_stamp();
  template <typename Match>
  bool any_entity(const Match& match) const;

  std::vector<TCAD_Block*> FBlocks;  // owned
  EntityListDocument* FDocument;
  double FLastUpdate = 0;
  int16_t FUpdateNr = 0;
  objectlist::TServerInfo FServerinfo = objectlist::siNone;
  int32_t FSecurityValue = 0;
  int32_t FSortOrder = 0;
  uint8_t FStatusDef = 0;
  int32_t FUniObjectID = -4;
  // Bit 3 is Changed: a new table counts as changed.
  int32_t FCustomStatus = 8;
  uint64_t FLookupStamp = 0;
  static std::atomic<uint64_t> FLastLookupStamp;
};

}  // namespace cad
