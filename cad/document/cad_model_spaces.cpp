// Model spaces and their table.

#include "cad/document/cad_model_spaces.h"

#include <utility>

#include "cad/document/cad_document.h"

namespace cad {

// ---- TCAD_ModelSpace ----

TCAD_ModelSpace::TCAD_ModelSpace(TCAD_Document* /*ADocument*/) {}

void TCAD_ModelSpace::assign(const TCAD_ModelSpace& Source) {
  assign_record(Source);
  // Reported even when Source holds the same values, unlike SetModelSpaceHandle, which compares
  // first.
  DoChange();
}

// ---- TCAD_ModelSpaceList ----

TCAD_ModelSpaceList::TCAD_ModelSpaceList(TCAD_Document* ADocument) : SpaceTable(ADocument) {
  CreateStandardModelSpace();
}

void TCAD_ModelSpaceList::Put(int32_t Index, std::unique_ptr<TCAD_ModelSpace> Value) {
  if (!is_index(Index) || Value == nullptr) return;
  auto& slot = FEntries[static_cast<size_t>(Index)];
  // Both objects must still exist here: the next line frees the old one, while moving the
  // unique_ptr leaves the address just given to the document valid.
  hand_over_current_space(slot.get(), Value.get());
  slot = std::move(Value);
  wire(*slot);
  DoChange(this);
}

TCAD_ModelSpace* TCAD_ModelSpaceList::NewModelSpace(const std::string& Name) {
  TCAD_ModelSpace* result = nullptr;
  // Name counts only for an empty table. Otherwise the space already there comes back under its
  // old name.
  if (!FEntries.empty()) {
    // There is only ever the one model space.
    result = FEntries.back().get();
  } else {
    result = new_named(Name);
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
  // The swap empties the table without freeing anything, so CreateStandardModelSpace makes a new
  // object instead of finding the old one, and the old one outlives the hand-over below.
  freed.swap(FEntries);
  CreateStandardModelSpace();
  for (const auto& model_space : freed) hand_over_current_space(model_space.get(), Get(0));
  freed.clear();
  DoChange(this);
}

void TCAD_ModelSpaceList::Assign(const TCAD_ModelSpaceList& Source) {
  if (&Source == this) return;
  Clear();
  // Each pass fills the same object, because NewModelSpace finds the one Clear made. With spaces A
  // and B in Source, the table ends with a single space holding B's values.
  for (const auto& original : Source.FEntries) {
    if (TCAD_ModelSpace* model_space = NewModelSpace(original->GetName())) {
      model_space->assign(*original);
    }
  }
  // Replaced after Clear, which still has to move the current space of the document this table had
  // before.
  FDocument = Source.FDocument;
  FUniObjectID = Source.FUniObjectID;
  FStatusDef = Source.FStatusDef;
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
void TCAD_ModelSpaceList::hand_over_current_space(const TCAD_ModelSpace* Freed,
                                                  TCAD_ModelSpace* Successor) const {
  // A document whose current space is a different one keeps it.
  if (FDocument == nullptr || FDocument->GetCurrentSpace() != Freed) return;
  FDocument->SetCurrentSpace(Successor);
}

}  // namespace cad
