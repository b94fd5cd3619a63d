// The line-type table.

#include "cad/document/cad_ltype.h"

#include "cad/document/cad_document.h"
#include "cad/document/drawing_table_helpers.h"

namespace cad {

void TCAD_LTypeList::Clear(bool /*CreateStandard*/) {
  // Done before the layers of ownership below are released, so the document does not keep a
  // pointer to a freed line type. A table without a document skips it.
  if (FDocument != nullptr) FDocument->SetCurrentLType(nullptr);
  FLTypes.clear();
}

int32_t TCAD_LTypeList::Add(std::unique_ptr<TCAD_LType> LType) {
  FLTypes.push_back(std::move(LType));
  return Count() - 1;
}

TCAD_LType* TCAD_LTypeList::GetItem(int32_t Index) const {
  // Throws for an invalid index, so the cast below never sees a negative one.
  drawing_tables::check_index(FLTypes, Index);
  return FLTypes[static_cast<size_t>(Index)].get();
}

int32_t TCAD_LTypeList::IndexOfID(int32_t LTypeID) const {
  return drawing_tables::last_index_of(
      FLTypes, [LTypeID](const TCAD_LType& l) { return l.GetID() == LTypeID; });
}

}  // namespace cad
