// Layers and the layer table.

#include "cad/tables/cad_layer.h"

#include <algorithm>

#include "cad/tables/drawing_table_owner.h"
#include "objectlist/core/unilist_errors.h"
#include "platform/format.h"

namespace cad {

namespace {

// Keeps the layers of a drawing in an owning, ordered list and keeps the document's current-layer
// pointer in step with it. NewLayer picks a free id, while Add and SetLayer take over a finished
// object; all three tie the layer to this table, and through that link a layer asks the document
// whether it is in use. The document holds a bare pointer, so code that frees layers must clear,
// refuse or replace the current one.
constexpr const char* kStandardLayerName = "0";

void warn_cannot_delete() {
  objectlist::UniList_MessageDlg("Can not delete layer", objectlist::mtWarning, objectlist::mbOK,
                                 0);
}

// Only an explicit Yes lets the layer go; any other result of the dialog keeps it.
bool user_confirms_deletion(const std::string& LayerName) {
  const std::string question =
      platform::Format("Soll der Layer %s wirklich gelöscht werden ?", {LayerName});
  return objectlist::UniList_MessageDlg(question, objectlist::mtConfirmation,
                                        objectlist::mbYes | objectlist::mbNo,
                                        0) == objectlist::mrYes;
}

}  // namespace

// ---- layer ----

void TCAD_Layer::assign(const TCAD_Layer& source) {
  FName = source.FName;
  FID = source.FID;
  FVisible = source.FVisible;
  FColIndex = source.FColIndex;
  FLinetypeIndex = source.FLinetypeIndex;
  FFlag70 = source.FFlag70;
}

// The layer knows no entities, so the question goes through the table to the document. Without a
// document the answer is false, and Remove_Empty_Layers would offer the layer for deletion.
bool TCAD_Layer::IsLayerUsed() const {
  if (FParentLayerList == nullptr) return false;
  const DrawingTableOwner* document = FParentLayerList->GetDocument();
  if (document == nullptr) return false;
  return document->IsLayerInUse(FID);
}

int32_t TCAD_LayerComparer::Compare(const TCAD_Layer& Left, const TCAD_Layer& Right) const {
  if (Left.GetID() < Right.GetID()) return -1;
  return Left.GetID() > Right.GetID() ? 1 : 0;
}

// ---- layer table ----

TCAD_Layer* TCAD_LayerList::layer_at(int32_t Index) const {
  // No bounds check here: callers must have tested Index with is_index or check_index.
  return FEntries[static_cast<size_t>(Index)].get();
}

// Compares addresses, not ids, so another layer with the same id does not count as current. True
// implies a document, which SetLayer relies on.
bool TCAD_LayerList::is_current(const TCAD_Layer* Layer) const {
  return FDocument != nullptr && FDocument->GetCurrentLayer() == Layer;
}

void TCAD_LayerList::Clear(bool CreateStandardLayer) {
  // Must come before the entries are freed, or the document would point at a dead layer.
  if (FDocument != nullptr) FDocument->SetCurrentLayer(nullptr);
  FEntries.clear();
  if (!CreateStandardLayer) return;
  // The table is empty here, so the free id handed out is 0.
  TCAD_Layer* standard = NewLayer(kStandardLayerName);
  if (FDocument != nullptr) FDocument->SetCurrentLayer(standard);
}

int32_t TCAD_LayerList::Add(std::unique_ptr<TCAD_Layer> Layer) {
  if (Layer == nullptr) return -1;
  Layer->FParentLayerList = this;
  FEntries.push_back(std::move(Layer));
  return Count() - 1;
}

TCAD_Layer* TCAD_LayerList::NewLayer(const std::string& Layer_Name) {
  auto layer = std::make_unique<TCAD_Layer>(Layer_Name, this);
  // Ids 0, 1 and 3 in use give 2: a gap is filled before the numbering grows.
  layer->SetID(GetLocalFree_LayerID());
  FEntries.push_back(std::move(layer));
  return FEntries.back().get();
}

bool TCAD_LayerList::Delete(int32_t Index) {
  const bool protected_index = Index == IndexOfName(kStandardLayerName) ||
                               (FDocument != nullptr && Index == FDocument->GetCurrentLayerIndex());
  // The current layer is found by id; with two layers of one id the index above may be the
  // other one, and the document must never keep a freed layer.
  if (protected_index || (is_index(Index) && is_current(layer_at(Index)))) {
    warn_cannot_delete();
    return false;
  }
  // An Index outside the table passes the refusal above and has to throw here, before the erase.
  check_index(Index);
  FEntries.erase(FEntries.begin() + Index);
  return true;
}

int32_t TCAD_LayerList::Remove(const std::string& Layer_Name) {
  const int32_t index = IndexOfName(Layer_Name);
  if (index != -1) Delete(index);
  return index;
}

int32_t TCAD_LayerList::Remove_Empty_Layers() {
  // A snapshot: the question is asked once per layer in table order, whatever went before.
  std::vector<TCAD_Layer*> candidates;
  // Protected layers are left out now because the erase below bypasses Delete and its refusal.
  for (const auto& layer : FEntries) {
    if (layer->GetName() == kStandardLayerName || is_current(layer.get())) continue;
    candidates.push_back(layer.get());
  }
  // The raw pointers survive each erase: the vector moves its unique_ptrs, not the layers they
  // own.
  for (TCAD_Layer* layer : candidates) {
    if (layer->IsLayerUsed() || !user_confirms_deletion(layer->GetName())) continue;
    // The layer asked about goes, not an earlier one that shares its id.
    auto it = std::find_if(FEntries.begin(), FEntries.end(),
                           [layer](const auto& held) { return held.get() == layer; });
    if (it != FEntries.end()) FEntries.erase(it);
  }
  return 0;
}

void TCAD_LayerList::Assign(const TCAD_LayerList* aCadLayerList) {
  // Otherwise Clear would destroy the very layers to be copied.
  if (aCadLayerList == this) return;
  if (aCadLayerList == nullptr) {
    Clear(false);
    return;
  }
  Clear(true);
  for (const auto& source : aCadLayerList->FEntries) {
    // The id from NewLayer is provisional; assign replaces it with the source's. The handle stays
    // empty.
    NewLayer(source->GetName())->assign(*source);
  }
}

TCAD_Layer* TCAD_LayerList::GetLayer(int32_t Index) const {
  check_index(Index);
  return layer_at(Index);
}

void TCAD_LayerList::SetLayer(int32_t Index, std::unique_ptr<TCAD_Layer> Item) {
  check_index(Index);
  if (Item == nullptr) return;
  Item->FParentLayerList = this;
  // Has to be asked before the next line frees the old layer.
  const bool was_current = is_current(layer_at(Index));
  FEntries[static_cast<size_t>(Index)] = std::move(Item);
  if (was_current) FDocument->SetCurrentLayer(layer_at(Index));
}

int32_t TCAD_LayerList::IndexOfName(const std::string& LayerName) const {
  return last_index_of([&LayerName](const TCAD_Layer& l) { return l.GetName() == LayerName; });
}

int32_t TCAD_LayerList::IndexOfHandle(const std::string& Layer_Handle) const {
  return last_index_of(
      [&Layer_Handle](const TCAD_Layer& l) { return l.GetHandle() == Layer_Handle; });
}

int32_t TCAD_LayerList::IndexOfID(int32_t LayerID) const {
  return last_index_of([LayerID](const TCAD_Layer& l) { return l.GetID() == LayerID; });
}

TCAD_Layer* TCAD_LayerList::GetLayer_ByName(const std::string& Name) const {
  return entry_or_null(IndexOfName(Name));
}

TCAD_Layer* TCAD_LayerList::GetLayer_ByHandle(const std::string& Handle) const {
  return entry_or_null(IndexOfHandle(Handle));
}

TCAD_Layer* TCAD_LayerList::GetLayer_ByID(int32_t ID) const {
  return entry_or_null(IndexOfID(ID));
}

int32_t TCAD_LayerList::GetLocalFree_LayerID() const {
  return smallest_free_id();
}

}  // namespace cad
