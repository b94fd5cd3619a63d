// Layouts and their table.

#include "cad/document/cad_layouts.h"

#include <utility>

#include "cad/document/cad_document.h"
#include "platform/encoding.h"
#include "platform/text_compare.h"

namespace cad {

namespace {

// One double, three 16-bit values, two 2D points and six 3D points of doubles.
constexpr int32_t kLayoutNumericBytes = 8 + 3 * 2 + 2 * 16 + 6 * 24;
// 8 + 6 + 32 + 144 = 190; a numeric field added to the layout has to be added to the sum and to
// this check.
static_assert(kLayoutNumericBytes == 190);

}  // namespace

// ---- TCAD_Layout ----

void TCAD_Layout::assign(const TCAD_Layout& Source) {
  // The fields are written directly instead of through the setters, so OnChange fires once at the
  // end, when all values are in place, and not once per field.
  FElev = Source.FElev;
  FFlag = Source.FFlag;
  FUCSOrthoViewType = Source.FUCSOrthoViewType;
  FTabOrder = Source.FTabOrder;
  FName = Source.FName;
  FLimMin = Source.FLimMin;
  FLimMax = Source.FLimMax;
  FExtMin = Source.FExtMin;
  FInsPt = Source.FInsPt;
  FExtMax = Source.FExtMax;
  FUCSOrg = Source.FUCSOrg;
  FUCSXDir = Source.FUCSXDir;
  FUCSYDir = Source.FUCSYDir;
  FUCSObjHandle = Source.FUCSObjHandle;
  FPaperSpaceBlockHandle = Source.FPaperSpaceBlockHandle;
  FBaseUCSObjHandle = Source.FBaseUCSObjHandle;
  FLastActiveVPort = Source.FLastActiveVPort;
  FHandle = Source.FHandle;
  DoChange();
}

// Adds characters, not bytes, to the fixed numeric part: a layout named "Plan" with the handle
// "1F" and no other texts gives 190 + 4 + 2 = 196.
int32_t TCAD_Layout::GetSaveSize() const {
  size_t characters = 0;
  for (const std::string* text : {&FName, &FUCSObjHandle, &FPaperSpaceBlockHandle,
                                  &FBaseUCSObjHandle, &FLastActiveVPort, &FHandle}) {
    characters += platform::Utf16Length(*text);
  }
  return kLayoutNumericBytes + static_cast<int32_t>(characters);
}

bool TCAD_Layout::IsLayoutUsed() const {
  // A paper space without a layout handle uses no layout, so an empty handle matches none.
  if (FDocument == nullptr || FHandle.empty()) return false;
  const TCAD_PaperSpaceList& paper_spaces = FDocument->GetPaperSpaces();
  for (int32_t i = 0; i < paper_spaces.Count(); ++i) {
    // Ignores letter case, unlike IndexOfHandle, which would not match "1f" with "1F".
    if (platform::AnsiSameText(paper_spaces.Get(i)->GetLayoutObjHandle(), FHandle)) return true;
  }
  return false;
}

void TCAD_Layout::DoChange() {
  if (FOnChange) FOnChange(this);
}

void TCAD_Layout::SetElev(double Value) {
  store(FElev, Value);
}
void TCAD_Layout::SetFlag(int16_t Value) {
  store(FFlag, Value);
}
void TCAD_Layout::SetUCSOrthoViewType(int16_t Value) {
  store(FUCSOrthoViewType, Value);
}
void TCAD_Layout::SetTabOrder(int16_t Value) {
  store(FTabOrder, Value);
}
void TCAD_Layout::SetName(const std::string& Value) {
  store(FName, Value);
}
void TCAD_Layout::SetLimMin(const TPoint2D& Value) {
  store(FLimMin, Value);
}
void TCAD_Layout::SetLimMax(const TPoint2D& Value) {
  store(FLimMax, Value);
}
void TCAD_Layout::SetExtMin(const TPoint3D& Value) {
  store(FExtMin, Value);
}
void TCAD_Layout::SetInsPt(const TPoint3D& Value) {
  store(FInsPt, Value);
}
void TCAD_Layout::SetExtMax(const TPoint3D& Value) {
  store(FExtMax, Value);
}
void TCAD_Layout::SetUCSOrg(const TPoint3D& Value) {
  store(FUCSOrg, Value);
}
void TCAD_Layout::SetUCSXDir(const TPoint3D& Value) {
  store(FUCSXDir, Value);
}
void TCAD_Layout::SetUCSYDir(const TPoint3D& Value) {
  store(FUCSYDir, Value);
}
void TCAD_Layout::SetUCSObjHandle(const std::string& Value) {
  store(FUCSObjHandle, Value);
}
void TCAD_Layout::SetPaperSpaceBlockHandle(const std::string& Value) {
  store(FPaperSpaceBlockHandle, Value);
}
void TCAD_Layout::SetBaseUCSObjHandle(const std::string& Value) {
  store(FBaseUCSObjHandle, Value);
}
void TCAD_Layout::SetLastActiveVPort(const std::string& Value) {
  store(FLastActiveVPort, Value);
}
// Paper spaces refer to the layout by this text and are not updated here, so after a change
// IsLayoutUsed looks for the new handle only.
void TCAD_Layout::SetLayoutHandle(const std::string& Value) {
  store(FHandle, Value);
}

// ---- TCAD_LayoutList ----

void TCAD_LayoutList::Put(int32_t Index, std::unique_ptr<TCAD_Layout> Value) {
  // Value is owned by this call, so a layout refused here is freed on return.
  if (!is_index(Index) || Value == nullptr) return;
  auto& slot = FEntries[static_cast<size_t>(Index)];
  // The move frees the layout held before, so pointers to it end here; the other layouts keep
  // their indexes.
  slot = std::move(Value);
  // Like every other layout held, the new one reports its changes through the list.
  wire(*slot);
  DoChange(this);
}

int32_t TCAD_LayoutList::Add(std::unique_ptr<TCAD_Layout> Layout) {
  if (Layout == nullptr) return -1;
  // Wired before it is stored, so changes made to the layout from now on are reported through the
  // list.
  wire(*Layout);
  FEntries.push_back(std::move(Layout));
  return Count() - 1;
}

TCAD_Layout* TCAD_LayoutList::NewItem(const std::string& LayoutName) {
  return new_named(LayoutName);
}

int32_t TCAD_LayoutList::Create_Or_Find_Layout(const std::string& LayoutName) {
  const int32_t found = IndexOfName(LayoutName);
  if (found >= 0) return found;
  auto layout = std::make_unique<TCAD_Layout>(FDocument);
  // Named before Add wires it, so giving the name does not fire a change through the list.
  layout->SetName(LayoutName);
  return Add(std::move(layout));
}

int32_t TCAD_LayoutList::IndexOfHandle(const std::string& LayoutHandle) const {
  return first_index_of([&](const auto& e) { return e.GetLayoutHandle() == LayoutHandle; });
}

TCAD_Layout* TCAD_LayoutList::GetLayout(const std::string& LayoutName) const {
  // For an unknown name the index passed to Get is -1.
  return Get(IndexOfName(LayoutName));
}

TCAD_Layout* TCAD_LayoutList::GetLayout_ByHandle(const std::string& LayoutHandle) const {
  return Get(IndexOfHandle(LayoutHandle));
}

// Later layouts move down by one index, so a loop that deletes should run from the end. Unlike Put
// and Clear, this does not fire the list's change.
bool TCAD_LayoutList::Delete(int32_t Index) {
  if (is_index(Index)) FEntries.erase(FEntries.begin() + Index);
  return false;
}

int32_t TCAD_LayoutList::Remove(const std::string& LayoutName) {
  const int32_t index = IndexOfName(LayoutName);
  if (index >= 0) Delete(index);
  // The index was taken before the deletion; afterwards it belongs to the layout that followed, if
  // there was one.
  return index;
}

void TCAD_LayoutList::Clear() {
  // Emptied before the event, so a handler that asks for the count gets 0.
  FEntries.clear();
  DoChange(this);
}

void TCAD_LayoutList::Assign(const TCAD_LayoutList& Source) {
  // Without this test Clear would free the very layouts that are about to be copied.
  if (&Source == this) return;
  Clear();
  // The copies belong to the document the list takes over, so their usage is asked there.
  FDocument = Source.FDocument;
  for (const auto& original : Source.FEntries) {
    // NewItem already sets the name; assign then copies the remaining values and the handles.
    // Handles are copied unchanged, so a copy has the same handle as its original.
    if (TCAD_Layout* copy = NewItem(original->GetName())) copy->assign(*original);
  }
  // Taken over last, so handlers called during the copying still see the list's former object id
  // and status.
  FUniObjectID = Source.FUniObjectID;
  FStatusDef = Source.FStatusDef;
}
}  // namespace cad
