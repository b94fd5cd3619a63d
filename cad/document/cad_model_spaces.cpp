// Model spaces and their table.

#include "cad/document/cad_model_spaces.h"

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

// ---- TCAD_ModelSpace ----

TCAD_ModelSpace::TCAD_ModelSpace(TCAD_Document* /*ADocument*/) {}

TCAD_ModelSpace::~TCAD_ModelSpace() {
  FOnChange = nullptr;
}

void TCAD_ModelSpace::assign(const TCAD_ModelSpace& Source) {
  FName = Source.FName;
  FHandle = Source.FHandle;
  FFlag = Source.FFlag;
  FXRefPath = Source.FXRefPath;
  FBasePoint = Source.FBasePoint;
  FDescription = Source.FDescription;
  FLayoutObjHandle = Source.FLayoutObjHandle;
  DoChange();
}

void TCAD_ModelSpace::DoChange() {
  if (FOnChange) FOnChange(this);
}

void TCAD_ModelSpace::SetName(const std::string& Value) {
  if (FName == Value) return;
  FName = Value;
  DoChange();
}

void TCAD_ModelSpace::SetModelSpaceHandle(const std::string& Value) {
  if (FHandle == Value) return;
  FHandle = Value;
  DoChange();
}

void TCAD_ModelSpace::SetFlag(uint8_t Value) {
  if (FFlag == Value) return;
  FFlag = Value;
  DoChange();
}

void TCAD_ModelSpace::SetBasePoint(const TPoint3D& Value) {
  const bool changed = !FBasePoint.Equals(Value, 0);
  FBasePoint = Value;
  if (changed) DoChange();
}

void TCAD_ModelSpace::SetDescription(const std::string& Value) {
  // A change of letter case alone is kept, but is no change worth reporting.
  const bool changed = !platform::AnsiSameText(FDescription, Value);
  FDescription = Value;
  if (changed) DoChange();
}

void TCAD_ModelSpace::SetLayoutObjHandle(const std::string& Value) {
  FLayoutObjHandle = Value;
  DoChange();
}

// ---- TCAD_ModelSpaceList ----

TCAD_ModelSpaceList::TCAD_ModelSpaceList(TCAD_Document* ADocument) : DrawingTable(ADocument) {
  CreateStandardModelSpace();
}

TCAD_ModelSpace* TCAD_ModelSpaceList::Get(int32_t Index) const {
  return entry_or_null(Index);
}

void TCAD_ModelSpaceList::Put(int32_t Index, std::unique_ptr<TCAD_ModelSpace> Value) {
  if (!is_index(Index) || Value == nullptr) return;
  auto& slot = FEntries[static_cast<size_t>(Index)];
  hand_over_current_space(slot.get(), Value.get());
  slot = std::move(Value);
  wire(*slot);
  DoChange(this);
}

TCAD_ModelSpace* TCAD_ModelSpaceList::NewModelSpace(const std::string& Name) {
  TCAD_ModelSpace* result = nullptr;
  if (!FEntries.empty()) {
    // There is only ever the one model space.
    result = FEntries.back().get();
  } else {
    try {
      auto model_space = std::make_unique<TCAD_ModelSpace>(FDocument);
      model_space->SetName(Name);
      wire(*model_space);
      FEntries.push_back(std::move(model_space));
      result = FEntries.back().get();
    } catch (const std::exception&) {
      result = nullptr;
    }
  }
  DoChange(this);
  return result;
}

void TCAD_ModelSpaceList::CreateStandardModelSpace() {
  if (TCAD_ModelSpace* standard = NewModelSpace(kStandardModelSpaceName)) {
    standard->SetModelSpaceHandle(kStandardModelSpaceName);
  }
  DoChange(this);
}

void TCAD_ModelSpaceList::Clear() {
  std::vector<std::unique_ptr<TCAD_ModelSpace>> freed;
  freed.swap(FEntries);
  CreateStandardModelSpace();
  for (const auto& model_space : freed) hand_over_current_space(model_space.get(), Get(0));
  freed.clear();
  DoChange(this);
}

void TCAD_ModelSpaceList::Assign(const TCAD_ModelSpaceList& Source) {
  if (&Source == this) return;
  Clear();
  for (const auto& original : Source.FEntries) {
    if (TCAD_ModelSpace* model_space = NewModelSpace(original->GetName())) {
      model_space->assign(*original);
    }
  }
  FDocument = Source.FDocument;
  FUniObjectID = Source.FUniObjectID;
  FStatusDef = Source.FStatusDef;
}

int32_t TCAD_ModelSpaceList::IndexOfName(const std::string& ModelSpaceName) const {
  return first_index_of(
      [&](const auto& e) { return platform::AnsiSameText(e.GetName(), ModelSpaceName); });
}

int32_t TCAD_ModelSpaceList::IndexOfHandle(const std::string& ModelSpaceHandle) const {
  return first_index_of([&](const auto& e) { return e.GetModelSpaceHandle() == ModelSpaceHandle; });
}

TCAD_ModelSpace* TCAD_ModelSpaceList::GetModelSpace(const std::string& ModelSpaceName) const {
  return Get(IndexOfName(ModelSpaceName));
}

TCAD_ModelSpace* TCAD_ModelSpaceList::GetModelSpace_ByHandle(
    const std::string& ModelSpaceHandle) const {
  return Get(IndexOfHandle(ModelSpaceHandle));
}

void TCAD_ModelSpaceList::DoChange(TObject* Sender) {
  if (FOnChange) FOnChange(Sender);
}

bool TCAD_ModelSpaceList::GetStatus_Changed() const {
  return objectlist::GetBitOfByte(FStatusDef, kStatusChangedBit);
}

void TCAD_ModelSpaceList::SetStatus_Changed(bool Value) {
  objectlist::SetBitOfByte(FStatusDef, kStatusChangedBit, Value);
}

bool TCAD_ModelSpaceList::GetStatus_Deleted() const {
  return objectlist::GetBitOfByte(FStatusDef, kStatusDeletedBit);
}

void TCAD_ModelSpaceList::SetStatus_Deleted(bool Value) {
  objectlist::SetBitOfByte(FStatusDef, kStatusDeletedBit, Value);
}

void TCAD_ModelSpaceList::wire(TCAD_ModelSpace& ModelSpace) {
  ModelSpace.SetOnChange([this](TObject* Sender) { DoChange(Sender); });
}

void TCAD_ModelSpaceList::hand_over_current_space(const TCAD_ModelSpace* Freed,
                                                  TCAD_ModelSpace* Successor) const {
  if (FDocument == nullptr || FDocument->GetCurrentSpace() != Freed) return;
  FDocument->SetCurrentSpace(Successor);
}

}  // namespace cad
