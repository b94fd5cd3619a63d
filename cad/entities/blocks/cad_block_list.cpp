// Blocks and the block table.

#include "cad/entities/blocks/cad_block_list.h"

#include <algorithm>
#include <exception>

#include "cad/entities/entity_factory.h"
#include "cad/entities/style_users.h"
#include "objectlist/core/unilist_helpers.h"
#include "platform/text_compare.h"

namespace cad {

namespace {

// Bit numbers, not masks: 3 stands for the value 8 and 4 for 16. The changed bit is used in two
// separate fields, FStatusDef for Status_Changed and FCustomStatus for Changed, and setting one
// does not set the other.
constexpr int kChangedBit = 3;
constexpr int kDeletedBit = 4;

}  // namespace

// ---- block ----

TCAD_Block::TCAD_Block(TCAD_BlockList* ParentBlockList_)
    : FParentBlockList(ParentBlockList_),
      FEntityList(std::make_unique<TCAD_EntityList>(
          ParentBlockList_ != nullptr ? ParentBlockList_->GetDocument() : nullptr, eltBlock)) {
  // The handler keeps a raw pointer to this block. That holds because the block owns the list, but
  // it ties the list to this object's address.
  FEntityList->SetOnDataChange([this](TObject*) { MarkChanged(); });
}

TCAD_Block::~TCAD_Block() = default;

// Passes the mark on to the table; a block outside a table has nowhere to record a change.
void TCAD_Block::MarkChanged() {
  if (FParentBlockList != nullptr) FParentBlockList->SetChanged(true);
}

void TCAD_Block::Render(const TRenderContextInfo& rci, const TParentDrawStates& ParentDrawStates) {
  // Drawing gets a copy of the context, so what it assigns there does not reach the caller's const
  // one.
  TRenderContextInfo own_context = rci;
  FEntityList->Render_Primitives(own_context, FEntityList->GetDrawStyle(), ParentDrawStates);
}

void TCAD_Block::SetHandle(const std::string& v) {
  FHandle = v;
  MarkChanged();
}

void TCAD_Block::SetBlockFlag(uint8_t v) {
  FBlockFlag = v;
  MarkChanged();
}

void TCAD_Block::SetDescription(const std::string& v) {
  FDescription = v;
  MarkChanged();
}

void TCAD_Block::SetBlockName(const std::string& v) {
  FBlockName = v;
  // The name is what lookups go by, so a rename renews the table's stamp just as adding or
  // removing a block does. The other setters leave the stamp alone.
  if (FParentBlockList != nullptr) FParentBlockList->renew_lookup_stamp();
  MarkChanged();
}

void TCAD_Block::SetLayerName(const std::string& v) {
  FLayerName = v;
  MarkChanged();
}

void TCAD_Block::SetBasePoint(const TPoint3D& v) {
  FBasePoint = v;
  // Kept in step with FBasePoint, so the point must be changed only through this setter. A base
  // point of (10, 5, 0) gives a translation by (-10, -5, 0), which moves it to the origin.
  FTransMatrix = TMatrixUtils::TranslateMatrix({-v.x, -v.y, -v.z});
  MarkChanged();
}

void TCAD_Block::SetEntityList(const TCAD_EntityList* Value) {
  // The block keeps its own list object and fills it from Value, so pointers from GetEntityList()
  // stay good.
  FEntityList->assign(Value);
  MarkChanged();
}

void TCAD_Block::SetXRefPath(const std::string& v) {
  FXRefPath = v;
  MarkChanged();
}

// ---- block walk ----

BlockWalk::BlockWalk(TCAD_Block* Block) {
  if (Block == nullptr) return;
  // The flag sits on the block, so it is seen by every walk on it. If A leads to B and B back to
  // A, the second walk on A finds the flag set, reports re-entry and yields no entities, which
  // ends the recursion.
  if (Block->FWalked) {
    FReentered = true;
    return;
  }
  Block->FWalked = true;
  FBlock = Block;
}

BlockWalk::~BlockWalk() {
  // FBlock is set only in the walk that raised the flag. A re-entered walk therefore leaves it up
  // for the outer one, which still needs it.
  if (FBlock != nullptr) FBlock->FWalked = false;
}

TCAD_EntityList* BlockWalk::Entities() const {
  return FBlock != nullptr ? FBlock->GetEntityList() : nullptr;
}

// ---- block table ----

std::atomic<uint64_t> TCAD_BlockList::FLastLookupStamp{0};

TCAD_BlockList::TCAD_BlockList(EntityListDocument* Document_) : FDocument(Document_) {
  renew_lookup_stamp();
}

void TCAD_BlockList::renew_lookup_stamp() {
  // The counter is shared by all tables, so no two of them get the same stamp: two new tables may
  // hold 1 and 2, and a rename in the first then gives it 3. The atomic increment keeps this true
  // across threads.
  FLookupStamp = ++FLastLookupStamp;
}

TCAD_BlockList::~TCAD_BlockList() {
  // The table owns its blocks, and Clear() deletes them.
  Clear();
}

TCAD_Block* TCAD_BlockList::GetItem(int32_t Index) const {
  if (Index < 0 || Index >= Count()) return nullptr;
  return FBlocks[static_cast<size_t>(Index)];
}

void TCAD_BlockList::SetItem(int32_t Index, TCAD_Block* Block) {
  if (Index < 0 || Index >= Count() || Block == nullptr) return;
  TCAD_Block*& slot = FBlocks[static_cast<size_t>(Index)];
  // Putting a block in its own place changes nothing, so the stamp stays as it is.
  if (slot == Block) return;
  // The replaced block is the caller's now: it must not mark a table it left.
  slot->FParentBlockList = nullptr;
  Block->FParentBlockList = this;
  slot = Block;
  renew_lookup_stamp();
}

TCAD_Block* TCAD_BlockList::NewItem() {
  try {
    auto block = std::make_unique<TCAD_Block>(this);
    // The unique_ptr keeps ownership until the pointer is listed; if push_back throws, the block
    // is freed and the caller gets null.
    FBlocks.push_back(block.get());
    renew_lookup_stamp();
    SetChanged(true);
    return block.release();
  } catch (const std::exception&) {
    return nullptr;
  }
}

// Takes over ownership. The block must not be listed already, since duplicates are not looked for
// and Clear() would delete it twice.
void TCAD_BlockList::AddBlock(TCAD_Block* NewBlock) {
  if (NewBlock == nullptr) return;
  FBlocks.push_back(NewBlock);
  NewBlock->FParentBlockList = this;
  renew_lookup_stamp();
  SetChanged(true);
}

// Unlinks a block without freeing it; it no longer has a table to mark. The index is not checked
// here, so callers must pass a valid one.
TCAD_Block* TCAD_BlockList::take_out(size_t Index) {
  TCAD_Block* block = FBlocks[Index];
  FBlocks.erase(FBlocks.begin() + static_cast<std::ptrdiff_t>(Index));
  block->FParentBlockList = nullptr;
  renew_lookup_stamp();
  SetChanged(true);
  SetStatus_Changed(true);
  return block;
}

bool TCAD_BlockList::Remove(TCAD_Block* aBlock) {
  // Compares pointers, not names or handles.
  auto it = std::find(FBlocks.begin(), FBlocks.end(), aBlock);
  if (it == FBlocks.end()) return false;
  take_out(static_cast<size_t>(it - FBlocks.begin()));
  return true;
}

bool TCAD_BlockList::Delete(int32_t Index) {
  if (Index < 0 || Index >= Count()) return false;
  take_out(static_cast<size_t>(Index));
  return true;
}

void TCAD_BlockList::Clear() {
  std::vector<TCAD_Block*> blocks;
  // The blocks are moved to a local vector and cut off from the table before they are deleted, so
  // nothing that runs during a delete can reach a half-cleared list or mark the table.
  blocks.swap(FBlocks);
  for (TCAD_Block* block : blocks) {
    block->FParentBlockList = nullptr;
    delete block;
  }
  renew_lookup_stamp();
  SetChanged(true);
}

// Forgets the blocks but leaves them alive, for when something else owns them.
void TCAD_BlockList::ClearListOnly() {
  for (TCAD_Block* block : FBlocks) block->FParentBlockList = nullptr;
  FBlocks.clear();
  renew_lookup_stamp();
  SetChanged(true);
}

// ---- lookups ----

TCAD_Block* TCAD_BlockList::GetBlockByName(const std::string& Block_Name) const {
  // The comparison is exact, including case, and of several blocks with the same name the first in
  // table order wins.
  for (TCAD_Block* block : FBlocks) {
    if (block->GetBlockName() == Block_Name) return block;
  }
  return nullptr;
}

TCAD_Block* TCAD_BlockList::GetBlockByHandle(const std::string& BlockHandle) const {
  // Both sides are put in upper case, so "2f" finds a block whose handle is "2F".
  const std::string wanted = platform::AnsiUpperCase(BlockHandle);
  for (TCAD_Block* block : FBlocks) {
    if (platform::AnsiUpperCase(block->GetHandle()) == wanted) return block;
  }
  return nullptr;
}

std::string TCAD_BlockList::GetBlockNameByHandle(const std::string& ABlockHandle) const {
  for (TCAD_Block* block : FBlocks) {
    // Compares exactly, unlike GetBlockByHandle: "2f" does not match "2F" here and gives an empty
    // string.
    if (block->GetHandle() == ABlockHandle) return block->GetBlockName();
  }
  return {};
}

std::string TCAD_BlockList::GetUniqueName() const {
  // Takes the lowest free number: with D1 and D3 present the result is D2. The name is not
  // reserved, so a second call returns the same one until a block carries it.
  for (int64_t n = 1;; ++n) {
    std::string candidate = "D" + std::to_string(n);
    if (GetBlockByName(candidate) == nullptr) return candidate;
  }
}

// ---- usage queries ----

template <typename Match>
bool TCAD_BlockList::any_entity(const Match& match) const {
  // Stops at the first match. Only entities held directly in a block's list are tested; the walk
  // does not follow references to other blocks.
  for (const TCAD_Block* block : FBlocks) {
    const TCAD_EntityList& entities = *block->GetEntityList();
    for (int32_t i = 0; i < entities.Count(); ++i) {
      if (match(*entities.GetItem(i))) return true;
    }
  }
  return false;
}

bool TCAD_BlockList::IsLayerUsed(int32_t LayerID_) const {
  return any_entity([LayerID_](const TCAD_Entity& e) { return e.GetLayerID() == LayerID_; });
}

bool TCAD_BlockList::IsStyleUsed(const std::string& Stylename_) const {
  return any_entity([&Stylename_](const TCAD_Entity& e) {
    // Entities that use no text style fail the cast and count as no match, so any kind of entity
    // can be passed.
    const auto* text = dynamic_cast<const TextStyleUser*>(&e);
    return text != nullptr && text->GetTextStyleName() == Stylename_;
  });
}

bool TCAD_BlockList::IsDimStyleUsed(const std::string& StyleHandle_) const {
  return any_entity([&StyleHandle_](const TCAD_Entity& e) {
    const auto* dimension = dynamic_cast<const DimStyleUser*>(&e);
    return dimension != nullptr && dimension->GetStylehandle() == StyleHandle_;
  });
}

// ---- copies ----

void TCAD_BlockList::AddRange(const TCAD_BlockList* aSource) {
  if (aSource == nullptr) return;
  // Checked before anything is appended, so that a refused copy leaves the table as it was.
  if (aSource->any_entity(
          [](const TCAD_Entity& e) { return copy_maker_of_kind(e.GetEntityKind()) == nullptr; })) {
    throw EEntityCopyError("A block holds an entity that cannot be copied");
  }
  // Copying a table into itself must not walk the blocks it appends.
  const std::vector<TCAD_Block*> sources = aSource->FBlocks;
  for (const TCAD_Block* source : sources) {
    TCAD_Block* block = NewItem();
    // NewItem() reports failure as null; that source block is skipped and the copy goes on with
    // the next.
    if (block == nullptr) continue;
    // Names are not made unique, so on a clash GetBlockByName still returns the earlier block.
    block->SetBlockName(source->GetBlockName());
    const TCAD_EntityList& from = *source->GetEntityList();
    const int32_t count = from.Count();
    for (int32_t i = 0; i < count; ++i) {
      block->GetEntityList()->CopyItem(from.GetItem(i));
    }
  }
}

// ---- status fields ----

void TCAD_BlockList::SetCapacity(size_t v) {
  // Only ever grows the storage; a smaller value is ignored and no block is dropped.
  if (v > FBlocks.capacity()) FBlocks.reserve(v);
}

bool TCAD_BlockList::GetStatus_Changed() const {
  return objectlist::GetBitOfByte(FStatusDef, kChangedBit);
}

void TCAD_BlockList::SetStatus_Changed(bool v) {
  objectlist::SetBitOfByte(FStatusDef, kChangedBit, v);
}

bool TCAD_BlockList::GetStatus_Deleted() const {
  return objectlist::GetBitOfByte(FStatusDef, kDeletedBit);
}

void TCAD_BlockList::SetStatus_Deleted(bool v) {
  objectlist::SetBitOfByte(FStatusDef, kDeletedBit, v);
}

bool TCAD_BlockList::GetChanged() const {
  return objectlist::GetBitOfInteger(FCustomStatus, kChangedBit);
}

void TCAD_BlockList::SetChanged(bool v) {
  // Works on bit 3 of FCustomStatus: from 0, true gives 8 and false brings it back to 0, with the
  // other bits untouched.
  objectlist::SetBitOfInteger(FCustomStatus, kChangedBit, v);
}

}  // namespace cad
