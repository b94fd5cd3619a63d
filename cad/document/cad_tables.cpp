// The text and dimension style tables as far as the document uses them.

#include "cad/document/cad_document.h"
#include "cad/document/cad_styles.h"
#include "cad/document/drawing_table_helpers.h"

namespace cad {

using drawing_tables::check_index;
using drawing_tables::smallest_free_id;

// ---- text styles ----

void TCAD_StyleList::Clear(bool CreateStandardStyle) {
  // The document lets go of its current style first, as the next line frees the object it may
  // point to.
  if (FDocument != nullptr) FDocument->SetCurrentStyle(nullptr);
  FStyles.clear();
  if (!CreateStandardStyle) return;
  // The id is worked out on the emptied list, before the new style is in it, so ids of the freed
  // styles do not count.
  FStyles.push_back(std::make_unique<TCAD_Style>("Standard", smallest_free_id(FStyles)));
  if (FDocument != nullptr) FDocument->SetCurrentStyle(FStyles.back().get());
}

TCAD_Style* TCAD_StyleList::Get(int32_t Index) const {
  // The check throws for a bad index, so callers get no null to test for.
  check_index(FStyles, Index);
  return FStyles[static_cast<size_t>(Index)].get();
}

// ---- dimension styles ----

void TCAD_DimStyleList::Clear(bool CreateStandardStyle) {
  // Same order as for text styles: detach the document, free, then set the new one.
  if (FDocument != nullptr) FDocument->SetCurrentDimStyle(nullptr);
  FDimStyles.clear();
  if (!CreateStandardStyle) return;
  FDimStyles.push_back(std::make_unique<TCAD_DimStyle>("Standard"));
  // The pointer stays good when the vector grows, since the vector moves only the unique_ptr.
  if (FDocument != nullptr) FDocument->SetCurrentDimStyle(FDimStyles.back().get());
}

TCAD_DimStyle* TCAD_DimStyleList::Get(int32_t Index) const {
  check_index(FDimStyles, Index);
  return FDimStyles[static_cast<size_t>(Index)].get();
}

}  // namespace cad
