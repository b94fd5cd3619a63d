// The model-space and paper-space tables.

#include "cad/document/cad_spaces.h"

#include "cad/document/cad_document.h"

namespace cad {

// Owns the model spaces and paper spaces in two lists and hands out plain pointers that stay the
// tables' property. The model-space table fills itself on construction, while sheets are appended
// by NewPaperSpace, whose index is the one Get takes.
TCAD_ModelSpaceList::TCAD_ModelSpaceList(TCAD_Document* Document) : FDocument(Document) {
  CreateStandardModelSpace();
}

void TCAD_ModelSpaceList::CreateStandardModelSpace() {
  // A filled table is left alone, so a repeated call adds no second space.
  if (!FList.empty()) return;
  FList.push_back(std::make_unique<TCAD_ModelSpace>());
  FList.back()->SetName("Modellbereich");
}

TCAD_ModelSpace* TCAD_ModelSpaceList::Get(int32_t Index) const {
  // Checked before the cast, which would turn -1 into a huge index.
  if (Index < 0 || Index >= Count()) return nullptr;
  return FList[static_cast<size_t>(Index)].get();
}

TCAD_PaperSpace::TCAD_PaperSpace(TCAD_Document* ADocument)
    : FEntityList(std::make_unique<TCAD_EntityList>(ADocument, eltStandard)),
      FMatrix(IdentityMatrix) {
  FMatrix.val[1][1] = -1;
  FMatrix.val[2][2] = -1;
}

int32_t TCAD_PaperSpaceList::NewPaperSpace(const std::string& PaperSpaceName) {
  // Existing names are not searched, so equal names give separate sheets.
  FList.push_back(std::make_unique<TCAD_PaperSpace>(FDocument));
  FList.back()->SetName(PaperSpaceName);
  return Count() - 1;
}

TCAD_PaperSpace* TCAD_PaperSpaceList::Get(int32_t Index) const {
  if (Index < 0 || Index >= Count()) return nullptr;
  return FList[static_cast<size_t>(Index)].get();
}

}  // namespace cad
