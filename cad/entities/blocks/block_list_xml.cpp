// Blocks and the block table in the XML form.

#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "cad/entities/blocks/cad_block_list.h"
#include "cad/entities/entity_list_xml.h"
#include "cad/xml/cad_utilities_xml.h"
#include "objectlist/core/unilist_types.h"

namespace cad {

namespace {

// A "block" element read for one block, not yet stored.
struct StagedBlock {
  // Each member is optional so that store_block can tell a field that was not read from one read
  // as empty or zero; the former leaves the target's value alone.
  std::optional<std::string> Handle;
  std::optional<int32_t> BlockFlag;
  std::optional<std::string> Description;
  std::optional<std::string> BlockName;
  std::optional<std::string> LayerName;
  std::optional<std::string> XRefPath;
  std::optional<TPoint3D> BasePoint;
  std::optional<StagedEntityList> Entities;
};

// A block made for a table but not yet in it, with what was read for it. The staged entities
// are declared last, so they go before the block whose list is their parent.
struct NewBlock {
  std::unique_ptr<TCAD_Block> Block;
  StagedBlock Staged;
};

// Builds the element inside a draft and calls Keep() as the last step, so an exception from one of
// the writes leaves the draft unkept. The block name is written even when empty, unlike the
// optional fields after it.
xmlNode* write_block(const TCAD_Block& Block, xmlNode* Parent, const std::string& Name) {
  XMLElementDraft draft(xml_add_element(Parent, "block", Name));
  xmlNode* e = draft.Get();
  XMLAddStr(Block.GetBlockName(), e, "FBlockName");
  // Written where set, so that a plain block keeps its short form and nothing the reader
  // takes is lost on the way.
  if (!Block.GetHandle().empty()) XMLAddStr(Block.GetHandle(), e, "FHandle");
  if (Block.GetBlockFlag() != 0) XMLAddInt(Block.GetBlockFlag(), e, "FBlockFlag");
  if (!Block.GetDescription().empty()) XMLAddStr(Block.GetDescription(), e, "FDescription");
  if (!Block.GetLayerName().empty()) XMLAddStr(Block.GetLayerName(), e, "FLayerName");
  if (!Block.GetXRefPath().empty()) XMLAddStr(Block.GetXRefPath(), e, "FXRefPath");
  const TPoint3D& base = Block.GetBasePoint();
  // Only a base point of exactly (0, 0, 0) is left out; (0, 0, 5) is written because one
  // coordinate differs from zero.
  if (base.x != 0 || base.y != 0 || base.z != 0) XMLAddPoint3D(base, e, "FBasePoint");
  write_entity_list_xml(*Block.GetEntityList(), e, "FEntityList");
  return draft.Keep();
}

// Reads without storing: Target only lends its entity list, which the staged entities take as
// their parent. Target must therefore outlive the result, and the result must be stored into that
// same block.
StagedBlock read_block(TCAD_Block& Target, xmlNode* Node, XMLReadContext& Context) {
  xml_require_element(Node, "block");
  XMLFields fields(Node, Context);
  StagedBlock staged;
  staged.Handle = fields.Str("FHandle");
  // The range is that of the uint8_t to which store_block narrows the value.
  staged.BlockFlag = fields.Int("FBlockFlag", 0, 255);
  staged.Description = fields.Str("FDescription");
  staged.BlockName = fields.Str("FBlockName");
  staged.LayerName = fields.Str("FLayerName");
  staged.XRefPath = fields.Str("FXRefPath");
  staged.BasePoint = fields.Point3D("FBasePoint");
  if (xmlNode* list = fields.Object("FEntityList", "entitylist")) {
    staged.Entities = read_entity_list_xml(*Target.GetEntityList(), list, Context);
  }
  fields.CheckAllUsed();
  return staged;
}

// Goes through the setters, so the base point's matrix, the table's lookup stamp and its changed
// mark follow along. Staged is taken by value because its entities are moved into the target's
// list.
void store_block(TCAD_Block& Target, StagedBlock Staged) {
  if (Staged.Handle) Target.SetHandle(*Staged.Handle);
  if (Staged.BlockFlag) Target.SetBlockFlag(static_cast<uint8_t>(*Staged.BlockFlag));
  if (Staged.Description) Target.SetDescription(*Staged.Description);
  if (Staged.BlockName) Target.SetBlockName(*Staged.BlockName);
  if (Staged.LayerName) Target.SetLayerName(*Staged.LayerName);
  if (Staged.XRefPath) Target.SetXRefPath(*Staged.XRefPath);
  if (Staged.BasePoint) Target.SetBasePoint(*Staged.BasePoint);
  if (Staged.Entities) store_entity_list_xml(*Target.GetEntityList(), std::move(*Staged.Entities));
}

}  // namespace

// ---- block ----

bool TCAD_Block::SaveToXML(xmlNode* aParentNode, const std::string& aName,
                           std::string* aError) const {
  return xml_attempt(aError, [&] { write_block(*this, aParentNode, aName); });
}

bool TCAD_Block::LoadFromXML(xmlNode* aBlockNode, std::string* aError) {
  return xml_attempt(aError, [&] {
    XMLReadContext context;
    // read_block has to return before store_block starts, so an element that fails to read leaves
    // this block's fields as they were.
    store_block(*this, read_block(*this, aBlockNode, context));
  });
}

// ---- block table ----

bool TCAD_BlockList::SaveToXML(xmlNode* aParentNode, const std::string& aName,
                               std::string* aError) const {
  return xml_attempt(aError, [&] {
    XMLElementDraft draft(xml_add_element(aParentNode, "blocklist", aName));
    xmlNode* e = draft.Get();
    XMLAddInt(FUpdateNr, e, "FUpdateNr");
    XMLAddInt(FSecurityValue, e, "FSecurityValue");
    XMLAddInt(FSortOrder, e, "FSortOrder");
    XMLAddInt(FStatusDef, e, "FStatusDef");
    XMLAddInt(FUniObjectID, e, "FUniObjectID");
    XMLAddInt(FCustomStatus, e, "FCustomStatus");
    XMLAddInt(FServerinfo, e, "FServerinfo");
    // Blocks are written in table order and without a name of their own; LoadFromXML appends them
    // in the order read, which keeps their indices.
    for (const TCAD_Block* block : FBlocks) write_block(*block, e, "");
    draft.Keep();
  });
}

bool TCAD_BlockList::LoadFromXML(xmlNode* aBlockListNode, std::string* aError) {
  return xml_attempt(aError, [&] {
    xml_require_element(aBlockListNode, "blocklist");
    // One context serves the whole table, so whatever it tracks runs across all blocks and does
    // not start again with each.
    XMLReadContext context;
    // Naming "block" as the item element sets the repeated children apart as Items(), while the
    // rest are read as single fields.
    XMLFields fields(aBlockListNode, context, "block");
    // The limits match the int16_t member, so the cast further down cannot change the value.
    const auto update_nr = fields.Int("FUpdateNr", std::numeric_limits<int16_t>::min(),
                                      std::numeric_limits<int16_t>::max());
    const auto security_value = fields.Int("FSecurityValue");
    const auto sort_order = fields.Int("FSortOrder");
    const auto status_def = fields.Int("FStatusDef", 0, 255);
    const auto object_id = fields.Int("FUniObjectID");
    const auto custom_status = fields.Int("FCustomStatus");
    const auto server_info =
        fields.Int("FServerinfo", objectlist::siNone, objectlist::siLocalAlreadyExisting);
    fields.CheckAllUsed();

    context.CountBlocks(static_cast<int64_t>(fields.Items().size()), aBlockListNode);
    std::vector<NewBlock> blocks;
    blocks.reserve(fields.Items().size());
    for (xmlNode* item : fields.Items()) {
      NewBlock& made = blocks.emplace_back();
      // The new block knows this table as its parent, and through it the document, but is not
      // listed in it yet. If a later element fails, the local vector frees the blocks made so far.
      made.Block = std::make_unique<TCAD_Block>(this);
      made.Staged = read_block(*made.Block, item, context);
    }

    // Everything is read: the table changes only from here on.
    Clear();
    // Clear() empties the block list but does not reset these fields, so one absent from the XML
    // keeps the table's present value.
    if (update_nr) FUpdateNr = static_cast<int16_t>(*update_nr);
    if (security_value) FSecurityValue = *security_value;
    if (sort_order) FSortOrder = *sort_order;
    if (status_def) FStatusDef = static_cast<uint8_t>(*status_def);
    if (object_id) FUniObjectID = *object_id;
    // Assigned after Clear(), which sets the changed bit in this same field. Adding a block sets
    // that bit again: a stored 0 ends as 8 once a block is added and stays 0 for an empty table.
    if (custom_status) FCustomStatus = *custom_status;
    if (server_info) FServerinfo = static_cast<objectlist::TServerInfo>(*server_info);
    // With the room reserved, the push_back in AddBlock cannot fail after release() has given up
    // the pointer, which would leak the block.
    FBlocks.reserve(blocks.size());
    for (NewBlock& made : blocks) {
      // The block is filled before it is listed, so the table does not show it half loaded.
      store_block(*made.Block, std::move(made.Staged));
      AddBlock(made.Block.release());
    }
  });
}

// Appends one block to the table, which then owns it, and returns it. On failure the result is
// null and no block has been added, since the steps that can throw come before the release.
TCAD_Block* TCAD_BlockList::NewItemFromXML(xmlNode* aBlockNode, std::string* aError) {
  TCAD_Block* result = nullptr;
  xml_attempt(aError, [&] {
    XMLReadContext context;
    NewBlock made;
    made.Block = std::make_unique<TCAD_Block>(this);
    made.Staged = read_block(*made.Block, aBlockNode, context);
    store_block(*made.Block, std::move(made.Staged));
    // Reserved while the unique_ptr still owns the block, so that the append after release() needs
    // no allocation.
    FBlocks.reserve(FBlocks.size() + 1);
    result = made.Block.release();
    AddBlock(result);
  });
  return result;
}

TCAD_Block* TCAD_BlockList::NewItemFromXMLFile(const std::string& aFileName, std::string* aError) {
  // Declared outside the lambda because element points into this document and is still read by
  // NewItemFromXML below.
  TXMLDocument document;
  xmlNode* element = nullptr;
  bool exists = false;
  if (!xml_attempt(aError,
                   [&] { exists = XMLLoadDocumentElement(aFileName, document, element); })) {
    return nullptr;
  }
  // A missing file is no exception for the loader but comes back through exists, so its message is
  // made here.
  if (!exists) {
    if (aError != nullptr) *aError = aFileName + ": the file does not exist";
    return nullptr;
  }
  TCAD_Block* block = NewItemFromXML(element, aError);
  // Puts the file name before the reader's message, which knows only the element.
  if (block == nullptr && aError != nullptr) *aError = aFileName + ": " + *aError;
  return block;
}

}  // namespace cad
