// Text styles and the text-style table.

#include <algorithm>

#include "cad/tables/cad_styles.h"
#include "cad/tables/drawing_table_owner.h"
#include "objectlist/core/unilist_errors.h"

namespace cad {

namespace {
constexpr const char* kStandardStyleName = "Standard";
}  // namespace

// ---- text style ----

TCAD_Style::TCAD_Style(const std::string& StyleName, TCAD_StyleList* Stylelist_)
    : FName(StyleName),
      FID(Stylelist_ != nullptr ? Stylelist_->GetLocalFree_StyleID() : 0),
      FParentStyleList(Stylelist_) {}

// The id and the handle are copied along with the rest. If both styles sit in one table, they then
// answer the same lookups, and the one later in the table is found.
void TCAD_Style::assign(const TCAD_Style& source) {
  FName = source.FName;
  FHandle = source.FHandle;
  FID = source.FID;
  FStyleflag = source.FStyleflag;
  FHeight = source.FHeight;
  FWidthFactor = source.FWidthFactor;
  FObliqueAngle = source.FObliqueAngle;
  FTextGenerationFlag = source.FTextGenerationFlag;
  FLastHeight = source.FLastHeight;
  FPrimaryFontFileName = source.FPrimaryFontFileName;
  FBigFontFileName = source.FBigFontFileName;
}

// The document searches by name, so styles of equal name count as used together. A style without a
// table, or whose table has no document, counts as unused.
bool TCAD_Style::IsStyleUsed() const {
  if (FParentStyleList == nullptr) return false;
  const DrawingTableOwner* document = FParentStyleList->GetDocument();
  return document != nullptr && document->IsStyleUsed(FName);
}

// Nothing is subtracted, so ids far apart cannot overflow.
int32_t TCAD_StyleComparer::Compare(const TCAD_Style& Left, const TCAD_Style& Right) const {
  if (Left.GetID() < Right.GetID()) return -1;
  return Left.GetID() > Right.GetID() ? 1 : 0;
}

// ---- text-style table ----

void TCAD_StyleList::Clear(bool CreateStandardStyle) {
  // The document never points at a freed style, not even for a moment.
  if (FDocument != nullptr) FDocument->SetCurrentStyle(nullptr);
  FEntries.clear();
  if (!CreateStandardStyle) return;
  // The table is empty at this point, so "Standard" gets index 0 and id 0.
  TCAD_Style* standard = NewStyle(kStandardStyleName);
  if (FDocument != nullptr) FDocument->SetCurrentStyle(standard);
}

// Style must not be null, because the lookups dereference every entry they visit.
int32_t TCAD_StyleList::Add(std::unique_ptr<TCAD_Style> Style) {
  FEntries.push_back(std::move(Style));
  return Count() - 1;
}

TCAD_Style* TCAD_StyleList::NewStyle(const std::string& Style_Name) {
  auto style = std::make_unique<TCAD_Style>(Style_Name, this);
  // The style is not in the table yet, so its own id does not count as taken. With ids 0, 1 and 3
  // present it gets 2.
  style->SetID(GetLocalFree_StyleID());
  FEntries.push_back(std::move(style));
  // The table holds pointers, so this one stays valid when later additions make the vector grow.
  return FEntries.back().get();
}

bool TCAD_StyleList::Delete(int32_t Index) {
  if (!is_index(Index)) return false;
  // If the current style has id 4 at index 1 and another style has id 4 at index 3, both indexes
  // are refused.
  const TCAD_Style* current = FDocument != nullptr ? FDocument->GetCurrentStyle() : nullptr;
  // The style object itself is checked too: a style added with a repeated id could be the
  // current one without being the last of its id.
  if (Index == IndexOfName(kStandardStyleName) ||
      (current != nullptr && (Index == IndexOfID(current->GetID()) ||
                              FEntries[static_cast<size_t>(Index)].get() == current))) {
    objectlist::UniList_MessageDlg("Can not delete style", objectlist::mtWarning, objectlist::mbOK,
                                   0);
    return false;
  }
  // Frees the style and moves later ones down one index. Their ids stay, and the freed id can be
  // handed out again.
  FEntries.erase(FEntries.begin() + Index);
  return true;
}

int32_t TCAD_StyleList::IndexOfName(const std::string& StyleName) const {
  return last_index_of([&](const TCAD_Style& s) { return s.GetName() == StyleName; });
}

int32_t TCAD_StyleList::IndexOfHandle(const std::string& Style_Handle) const {
  return last_index_of([&](const TCAD_Style& s) { return s.GetHandle() == Style_Handle; });
}

int32_t TCAD_StyleList::IndexOfID(int32_t StyleID) const {
  return last_index_of([&](const TCAD_Style& s) { return s.GetID() == StyleID; });
}

// When no handle matches, the index is -1, which entry_or_null turns into null.
TCAD_Style* TCAD_StyleList::GetStyle_ByHandle(const std::string& Style_Handle) const {
  return entry_or_null(IndexOfHandle(Style_Handle));
}

int32_t TCAD_StyleList::GetLocalFree_StyleID() const {
  return smallest_free_id();
}

TCAD_Style* TCAD_StyleList::Get(int32_t Index) const {
  return entry_at(Index);
}

void TCAD_StyleList::Put(int32_t Index, std::unique_ptr<TCAD_Style> Item) {
  check_index(Index);
  // The document's current style must not outlive the style it points at.
  if (FDocument != nullptr &&
      FDocument->GetCurrentStyle() == FEntries[static_cast<size_t>(Index)].get())
    FDocument->SetCurrentStyle(Item.get());
  // This comes last because the move empties Item, whose pointer the document may have just
  // received, and frees the old style.
  FEntries[static_cast<size_t>(Index)] = std::move(Item);
}

}  // namespace cad
