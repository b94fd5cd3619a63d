// Paper spaces and their table.

#include "cad/document/cad_paper_spaces.h"

#include <exception>
#include <utility>

#include "cad/document/cad_document.h"
#include "objectlist/core/unilist_helpers.h"
#include "platform/text_compare.h"

namespace cad {

namespace {

constexpr int kStatusChangedBit = 3;
constexpr int kStatusDeletedBit = 4;

}  // namespace

// ---- TCAD_PaperSpace ----

TCAD_PaperSpace::TCAD_PaperSpace(TCAD_Document* ADocument)
    : FEntityList(std::make_unique<TCAD_EntityList>(ADocument, eltStandard)),
      FMatrix(std::make_unique<Matrix>(IdentityMatrix)) {
  FMatrix->val[1][1] = -1;
  FMatrix->val[2][2] = -1;
}

TCAD_PaperSpace::~TCAD_PaperSpace() {
  FOnChange = nullptr;
  OnAfterSaveToStream = OnAfterLoadFromStream = nullptr;
  OnBeforeSaveToStream = OnBeforeLoadFromStream = nullptr;
}

void TCAD_PaperSpace::assign(const TCAD_PaperSpace& Source) {
  // The entities first: a copy that fails leaves everything as it was.
  FEntityList->assign(Source.FEntityList.get());
  FName = Source.FName;
  FHandle = Source.FHandle;
  FFlag = Source.FFlag;
  FXRefPath = Source.FXRefPath;
  FBasePoint = Source.FBasePoint;
  FDescription = Source.FDescription;
  FLayoutObjHandle = Source.FLayoutObjHandle;
  DoChange();
}

TCAD_Entity* TCAD_PaperSpace::GetEntityByHandle(const std::string& Handle) const {
  return FEntityList->GetEntityByHandle(Handle);
}

bool TCAD_PaperSpace::max_min_extents(TPoint3D& emax, TPoint3D& emin) {
  return FEntityList->max_min_extents(emax, emin);
}

void TCAD_PaperSpace::DoChange() {
  if (FOnChange) FOnChange(this);
}

void TCAD_PaperSpace::SetName(const std::string& Value) {
  if (FName == Value) return;
  FName = Value;
  DoChange();
}

void TCAD_PaperSpace::SetPaperSpaceHandle(const std::string& Value) {
  if (FHandle == Value) return;
  FHandle = Value;
  DoChange();
}

void TCAD_PaperSpace::SetFlag(uint8_t Value) {
  if (FFlag == Value) return;
  FFlag = Value;
  DoChange();
}

void TCAD_PaperSpace::SetBasePoint(const TPoint3D& Value) {
  const bool changed = !FBasePoint.Equals(Value, 0);
  FBasePoint = Value;
  if (changed) DoChange();
}

void TCAD_PaperSpace::SetDescription(const std::string& Value) {
  // A change of letter case alone is kept, but is no change worth reporting.
  const bool changed = !platform::AnsiSameText(FDescription, Value);
  FDescription = Value;
  if (changed) DoChange();
}

void TCAD_PaperSpace::SetLayoutObjHandle(const std::string& Value) {
  FLayoutObjHandle = Value;
  DoChange();
}

void TCAD_PaperSpace::SetEntityList(const TCAD_EntityList* Value) {
  if (Value != nullptr) FEntityList->assign(Value);
}

// ---- TCAD_PaperSpaceList ----

TCAD_PaperSpaceList::TCAD_PaperSpaceList(TCAD_Document* ADocument) : DrawingTable(ADocument) {}

TCAD_PaperSpaceList::~TCAD_PaperSpaceList() {
  FOnChange = nullptr;
  OnAfterSaveToStream = OnAfterLoadFromStream = nullptr;
  OnBeforeSaveToStream = OnBeforeLoadFromStream = nullptr;
  FEntries.clear();
  FDocument = nullptr;
}

TCAD_PaperSpace* TCAD_PaperSpaceList::Get(int32_t Index) const {
  return entry_or_null(Index);
}

void TCAD_PaperSpaceList::Put(int32_t Index, std::unique_ptr<TCAD_PaperSpace> Value) {
  if (!is_index(Index) || Value == nullptr) return;
  auto& slot = FEntries[static_cast<size_t>(Index)];
  release_current_space(slot.get());
  slot = std::move(Value);
  wire(*slot);
  DoChange(this);
}

int32_t TCAD_PaperSpaceList::Add(std::unique_ptr<TCAD_PaperSpace> PaperSpace) {
  if (PaperSpace == nullptr) return -1;
  wire(*PaperSpace);
  FEntries.push_back(std::move(PaperSpace));
  DoChange(this);
  return Count() - 1;
}

TCAD_PaperSpace* TCAD_PaperSpaceList::NewPaperSpace(const std::string& PaperSpaceName) {
  try {
    auto paper_space = std::make_unique<TCAD_PaperSpace>(FDocument);
    paper_space->SetName(PaperSpaceName);
    wire(*paper_space);
    FEntries.push_back(std::move(paper_space));
    return FEntries.back().get();
  } catch (const std::exception&) {
    return nullptr;
  }
}

int32_t TCAD_PaperSpaceList::Create_Or_Find_PaperSpace(const std::string& PaperSpaceName) {
  const int32_t found = IndexOfName(PaperSpaceName);
  if (found >= 0) return found;
  auto paper_space = std::make_unique<TCAD_PaperSpace>(FDocument);
  paper_space->SetName(PaperSpaceName);
  return Add(std::move(paper_space));
}

int32_t TCAD_PaperSpaceList::IndexOfName(const std::string& PaperSpaceName) const {
  return first_index_of(
      [&](const auto& e) { return platform::AnsiSameText(e.GetName(), PaperSpaceName); });
}

int32_t TCAD_PaperSpaceList::IndexOfHandle(const std::string& PaperSpaceHandle) const {
  return first_index_of([&](const auto& e) { return e.GetPaperSpaceHandle() == PaperSpaceHandle; });
}

TCAD_PaperSpace* TCAD_PaperSpaceList::GetPaperSpace(const std::string& PaperSpaceName) const {
  return Get(IndexOfName(PaperSpaceName));
}

TCAD_PaperSpace* TCAD_PaperSpaceList::GetPaperSpace_ByHandle(
    const std::string& PaperSpaceHandle) const {
  return Get(IndexOfHandle(PaperSpaceHandle));
}

TCAD_Entity* TCAD_PaperSpaceList::GetEntityByHandle(const std::string& Handle) const {
  for (const auto& paper_space : FEntries) {
    if (TCAD_Entity* entity = paper_space->GetEntityByHandle(Handle)) return entity;
  }
  return nullptr;
}

bool TCAD_PaperSpaceList::Delete(int32_t Index) {
  if (is_index(Index)) {
    release_current_space(FEntries[static_cast<size_t>(Index)].get());
    FEntries.erase(FEntries.begin() + Index);
  }
  return false;
}

int32_t TCAD_PaperSpaceList::Remove(const std::string& PaperSpaceName) {
  const int32_t index = IndexOfName(PaperSpaceName);
  if (index >= 0) Delete(index);
  return index;
}

void TCAD_PaperSpaceList::Clear() {
  for (const auto& paper_space : FEntries) release_current_space(paper_space.get());
  FEntries.clear();
  DoChange(this);
}

void TCAD_PaperSpaceList::Assign(const TCAD_PaperSpaceList& Source) {
  if (&Source == this) return;
  // The copies are made before anything is let go, so that a copy that fails loses nothing.
  std::vector<std::unique_ptr<TCAD_PaperSpace>> copies;
  copies.reserve(Source.FEntries.size());
  for (const auto& original : Source.FEntries) {
    auto copy = std::make_unique<TCAD_PaperSpace>(Source.FDocument);
    copy->SetName(original->GetName());
    copy->assign(*original);
    copies.push_back(std::move(copy));
  }

  Clear();
  FEntries = std::move(copies);
  FDocument = Source.FDocument;
  FUniObjectID = Source.FUniObjectID;
  FLastUpdate = Source.FLastUpdate;
  FUpdateNr = Source.FUpdateNr;
  FServerinfo = Source.FServerinfo;
  FSecurityValue = Source.FSecurityValue;
  FSortorder = Source.FSortorder;
  FStatusDef = Source.FStatusDef;
  // Each copy reports itself, as if it had just been filled in the table.
  for (const auto& paper_space : FEntries) {
    wire(*paper_space);
    paper_space->DoChange();
  }
}

void TCAD_PaperSpaceList::DoChange(TObject* Sender) {
  if (FOnChange) FOnChange(Sender);
}

bool TCAD_PaperSpaceList::GetStatus_Changed() const {
  return objectlist::GetBitOfByte(FStatusDef, kStatusChangedBit);
}

void TCAD_PaperSpaceList::SetStatus_Changed(bool Value) {
  objectlist::SetBitOfByte(FStatusDef, kStatusChangedBit, Value);
}

bool TCAD_PaperSpaceList::GetStatus_Deleted() const {
  return objectlist::GetBitOfByte(FStatusDef, kStatusDeletedBit);
}

void TCAD_PaperSpaceList::SetStatus_Deleted(bool Value) {
  objectlist::SetBitOfByte(FStatusDef, kStatusDeletedBit, Value);
}

void TCAD_PaperSpaceList::wire(TCAD_PaperSpace& PaperSpace) {
  PaperSpace.SetOnChange([this](TObject* Sender) { DoChange(Sender); });
}

void TCAD_PaperSpaceList::release_current_space(const TCAD_PaperSpace* PaperSpace) const {
  if (FDocument == nullptr || FDocument->GetCurrentSpace() != PaperSpace) return;
  FDocument->SetCurrentSpace(FDocument->GetModelSpaces().Get(0));
}

}  // namespace cad
