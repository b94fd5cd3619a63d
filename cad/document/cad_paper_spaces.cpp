// Paper spaces and their table.

#include "cad/document/cad_paper_spaces.h"

#include <utility>

#include "cad/document/cad_document.h"

namespace cad {

// ---- TCAD_PaperSpace ----

TCAD_PaperSpace::TCAD_PaperSpace(TCAD_Document* ADocument)
    : FEntityList(std::make_unique<TCAD_EntityList>(ADocument, eltStandard)),
      FMatrix(std::make_unique<Matrix>(IdentityMatrix)) {
  // Two sign changes keep the determinant at +1, so this is a rotation and not a mirroring: (2, 3,
  // 4) becomes (2, -3, -4).
  FMatrix->val[1][1] = -1;
  FMatrix->val[2][2] = -1;
}

TCAD_PaperSpace::~TCAD_PaperSpace() {
  OnAfterSaveToStream = OnAfterLoadFromStream = nullptr;
  OnBeforeSaveToStream = OnBeforeLoadFromStream = nullptr;
}

void TCAD_PaperSpace::assign(const TCAD_PaperSpace& Source) {
  // The entities first: a copy that fails leaves everything as it was.
  FEntityList->assign(Source.FEntityList.get());
  // assign_record cannot run before the entity copy: if that copy throws, the name and handle
  // would already be Source's.
  assign_record(Source);
  DoChange();
}

TCAD_Entity* TCAD_PaperSpace::GetEntityByHandle(const std::string& Handle) const {
  return FEntityList->GetEntityByHandle(Handle);
}

bool TCAD_PaperSpace::max_min_extents(TPoint3D& emax, TPoint3D& emin) {
  return FEntityList->max_min_extents(emax, emin);
}

void TCAD_PaperSpace::SetEntityList(const TCAD_EntityList* Value) {
  // Copying into the existing list keeps references from GetEntityList valid.
  if (Value != nullptr) FEntityList->assign(Value);
}

// ---- TCAD_PaperSpaceList ----

TCAD_PaperSpaceList::TCAD_PaperSpaceList(TCAD_Document* ADocument) : SpaceTable(ADocument) {}

TCAD_PaperSpaceList::~TCAD_PaperSpaceList() {
  // The change handler goes before the entries, so that freeing them cannot call into it.
  FOnChange = nullptr;
  OnAfterSaveToStream = OnAfterLoadFromStream = nullptr;
  OnBeforeSaveToStream = OnBeforeLoadFromStream = nullptr;
  FEntries.clear();
  FDocument = nullptr;
}

void TCAD_PaperSpaceList::Put(int32_t Index, std::unique_ptr<TCAD_PaperSpace> Value) {
  if (!is_index(Index) || Value == nullptr) return;
  auto& slot = FEntries[static_cast<size_t>(Index)];
  // The document has to leave the old sheet before the move assignment below frees it.
  release_current_space(slot.get());
  slot = std::move(Value);
  wire(*slot);
  DoChange(this);
}

int32_t TCAD_PaperSpaceList::Add(std::unique_ptr<TCAD_PaperSpace> PaperSpace) {
  if (PaperSpace == nullptr) return -1;
  // Wired before it is appended, so the sheet already reports through the table when DoChange
  // tells listeners about it.
  wire(*PaperSpace);
  FEntries.push_back(std::move(PaperSpace));
  DoChange(this);
  return Count() - 1;
}

TCAD_PaperSpace* TCAD_PaperSpaceList::NewPaperSpace(const std::string& PaperSpaceName) {
  return new_named(PaperSpaceName);
}

int32_t TCAD_PaperSpaceList::Create_Or_Find_PaperSpace(const std::string& PaperSpaceName) {
  // With several sheets of the same name, the index IndexOfName gives decides; no further one is
  // made.
  const int32_t found = IndexOfName(PaperSpaceName);
  if (found >= 0) return found;
  auto paper_space = std::make_unique<TCAD_PaperSpace>(FDocument);
  // Named before Add wires it, so listeners get the table's change for a sheet that already has
  // its name. Unlike NewPaperSpace, this path does fire that change.
  paper_space->SetName(PaperSpaceName);
  return Add(std::move(paper_space));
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
  // Table order decides when two sheets hold an entity with the same handle: the earlier sheet
  // wins.
  for (const auto& paper_space : FEntries) {
    if (TCAD_Entity* entity = paper_space->GetEntityByHandle(Handle)) return entity;
  }
  return nullptr;
}

bool TCAD_PaperSpaceList::Delete(int32_t Index) {
  if (is_index(Index)) {
    // The current space is compared by address, so this comes before the erase. Afterwards the
    // sheets behind Index move down by one: deleting 1 of 0, 1, 2 leaves the former 2 at 1.
    release_current_space(FEntries[static_cast<size_t>(Index)].get());
    FEntries.erase(FEntries.begin() + Index);
  }
  return false;
}

int32_t TCAD_PaperSpaceList::Remove(const std::string& PaperSpaceName) {
  const int32_t index = IndexOfName(PaperSpaceName);
  // The index returned names the place the sheet had; after Delete another sheet may stand there.
  if (index >= 0) Delete(index);
  return index;
}

void TCAD_PaperSpaceList::Clear() {
  // All sheets are still alive during this loop. At most one is the current space, and once the
  // document has moved to its model space the other calls do nothing.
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
    // Built on Source's document because this table takes over that document below.
    auto copy = std::make_unique<TCAD_PaperSpace>(Source.FDocument);
    copy->SetName(original->GetName());
    copy->assign(*original);
    copies.push_back(std::move(copy));
  }

  // Clear needs the old FDocument to move that document off a sheet about to be freed, so
  // FDocument is replaced only afterwards. Listeners see an empty table at this point.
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
    // Wiring waits until the copies are in the table and the bookkeeping is taken over, so a
    // listener called by DoChange finds the full number of sheets and Source's values.
    wire(*paper_space);
    paper_space->DoChange();
  }
}
void TCAD_PaperSpaceList::release_current_space(const TCAD_PaperSpace* PaperSpace) const {
  // Without a document, or with another space current, there is nothing to move.
  if (FDocument == nullptr || FDocument->GetCurrentSpace() != PaperSpace) return;
  // The first model space is the substitute, so the document's model-space table must still exist
  // whenever a sheet is freed through Put, Delete or Clear.
  FDocument->SetCurrentSpace(FDocument->GetModelSpaces().Get(0));
}

}  // namespace cad
