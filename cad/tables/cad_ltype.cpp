// Line types, their patterns and the line-type table.

#include "cad/tables/cad_ltype.h"

#include <cmath>
#include <initializer_list>

#include "cad/tables/drawing_table_owner.h"
#include "objectlist/core/unilist_errors.h"

namespace cad {

namespace {

// Holds line types, their dash patterns and the table that owns them. The table hands out ids,
// builds the standard types and keeps the document's current line type in step when entries are
// cleared or replaced; it refuses to delete that one. Each line type owns a pattern with a list of
// dash lengths and a list of pattern elements, which the standard types fill pairwise. Copying
// follows the same path downwards, from the line type to its pattern and on to both lists.
constexpr const char* kContinuous = "Continuous";

struct StandardLType {
  const char* name;
  const char* description;
  // In the rows below this is the sum of the absolute dash values: {5, -5, 0, -5} gives 15.
  double pattern_length;
  std::initializer_list<double> dashes;
};

// The descriptions keep their trailing blanks.
const StandardLType kStandardLTypes[] = {
    {kContinuous, "Solid __________", 0, {}},
    {"Dashed line", "Dashed line - - - - - ", 10, {5, -5}},
    {"Dotted line", "Dotted line . . . . . . .", 5, {-5, 0}},
    {"Dash-dotted line", "Dash-dotted line - . - . - . - ", 15, {5, -5, 0, -5}},
    {"Dash-dot-dotted line", "Dash-dot-dotted line - . . - . .", 20, {5, -5, 0, -5, 0, -5}},
};

// Euclidean length of the two values: 3 and 4 give 5. Elements are compared by this alone, so (3,
// 4) and (5, 0) count as equal.
long double offset_length(const TComplexLineType& element) {
  const long double x = element.GetFlag44();
  const long double y = element.GetFlag45();
  return std::sqrt(x * x + y * y);
}

}  // namespace

// ---- pattern elements ----

int32_t TComplexLineTypeComparer::Compare(const TComplexLineType& Left,
                                          const TComplexLineType& Right) const {
  const long double left = offset_length(Left);
  const long double right = offset_length(Right);
  if (left < right) return -1;
  return left > right ? 1 : 0;
}

int32_t TComplexLineTypeList::Add(std::unique_ptr<TComplexLineType> ComplexLineType) {
  if (ComplexLineType == nullptr) return -1;
  FList.push_back(std::move(ComplexLineType));
  return Count() - 1;
}

TComplexLineType* TComplexLineTypeList::NewItem() {
  FList.push_back(std::make_unique<TComplexLineType>());
  return FList.back().get();
}

void TComplexLineTypeList::Delete(int32_t Index) {
  drawing_tables::check_index(FList, Index);
  FList.erase(FList.begin() + Index);
}

// Takes out the first element whose offset length equals that of Value, which need not be Value
// itself; later equal ones stay.
int32_t TComplexLineTypeList::Remove(const TComplexLineType& Value) {
  const int32_t index = IndexOf(Value);
  if (index >= 0) FList.erase(FList.begin() + index);
  return index;
}

// Stops at the first match, unlike the name, handle and id lookups of the line-type table, which
// answer the last.
int32_t TComplexLineTypeList::IndexOf(const TComplexLineType& ComplexLineType) const {
  const TComplexLineTypeComparer comparer;
  for (size_t i = 0; i < FList.size(); ++i) {
    if (comparer.Compare(*FList[i], ComplexLineType) == 0) return static_cast<int32_t>(i);
  }
  return -1;
}

TComplexLineType* TComplexLineTypeList::GetItem(int32_t Index) const {
  drawing_tables::check_index(FList, Index);
  return FList[static_cast<size_t>(Index)].get();
}

void TComplexLineTypeList::SetItem(int32_t Index, std::unique_ptr<TComplexLineType> Value) {
  drawing_tables::check_index(FList, Index);
  if (Value == nullptr) return;
  FList[static_cast<size_t>(Index)] = std::move(Value);
}

void TComplexLineTypeList::Assign(const TComplexLineTypeList& Source) {
  // Clear would otherwise empty the source before it is copied.
  if (&Source == this) return;
  Clear();
  for (const auto& element : Source.FList) NewItem()->Assign(*element);
}

// ---- pattern ----

TLinestyle::TLinestyle() : FDashLength(std::make_unique<objectlist::TDoubleList>()) {}

void TLinestyle::Assign(const TLinestyle& Source) {
  FComplexElement.Assign(Source.FComplexElement);
  FFlag73 = Source.FFlag73;
  FGlobalScale = Source.FGlobalScale;
  FPatternLength = Source.FPatternLength;
  FColor = Source.FColor;
  // The element list checks for self-assignment itself; the dash list is guarded here. Each
  // pattern goes on owning its own list object.
  if (&Source != this) FDashLength->Assign(Source.FDashLength.get());
}

// ---- line type ----

TCAD_LType::TCAD_LType(const std::string& LTypeName, TCAD_LTypeList* Parent_)
    : FParentlist(Parent_), FName(LTypeName), FLinestyle(std::make_unique<TLinestyle>()) {}

void TCAD_LType::Assign(const TCAD_LType& source) {
  FName = source.FName;
  FID = source.FID;
  FFlag70 = source.FFlag70;
  FDescription = source.FDescription;
  FFlag72 = source.FFlag72;
  // Unlike TCAD_Layer::assign, this copies the handle too. The parent table is left alone, so the
  // target stays where it is.
  FHandle = source.FHandle;
  FLinestyle->Assign(*source.FLinestyle);
}

// The five standard types get ids 0 to 4 in an empty table, and no handle if the table has no
// document; those count as used without asking anyone. For a type with a handle, or with an id
// from 5 up, the document decides, and without one the answer is false.
bool TCAD_LType::IsLTypeUsed() const {
  // Line types made without a handle in the standard id range stay protected.
  if (FHandle.empty() && FID < 5) return true;
  if (FParentlist == nullptr || FParentlist->GetDocument() == nullptr) return false;
  return FParentlist->GetDocument()->IsLTypeInUse(FID);
}

int32_t TCAD_LTypeComparer::Compare(const TCAD_LType& Left, const TCAD_LType& Right) const {
  if (Left.GetID() < Right.GetID()) return -1;
  return Left.GetID() > Right.GetID() ? 1 : 0;
}

// ---- line-type table ----

bool TCAD_LTypeList::is_current(const TCAD_LType* LType) const {
  return FDocument != nullptr && FDocument->GetCurrentLType() == LType;
}

void TCAD_LTypeList::Clear(bool CreateStandard) {
  // Done first so that the document does not keep a pointer to a freed line type.
  if (FDocument != nullptr) FDocument->SetCurrentLType(nullptr);
  FEntries.clear();
  if (!CreateStandard) return;
  CreateStandardLTypes();
  // The front entry is Continuous, because the standard types were just appended in order to an
  // empty table.
  if (FDocument != nullptr) FDocument->SetCurrentLType(FEntries.front().get());
}

void TCAD_LTypeList::CreateStandardLTypes() {
  for (const StandardLType& standard : kStandardLTypes) {
    TCAD_LType* ltype = NewLType(standard.name);
    ltype->SetFlag70(0);
    ltype->SetDescription(standard.description);
    // Without a document there is no source of handles; the handle stays empty and IsLTypeUsed
    // protects the type by its id.
    if (FDocument != nullptr) ltype->SetHandle(FDocument->IncHandseed());
    TLinestyle& pattern = ltype->GetLinestyle();
    pattern.SetPatternLength(standard.pattern_length);
    // The number of dashes, 0 for Continuous and 4 for {5, -5, 0, -5}; it has to match the lists
    // filled below.
    pattern.SetFlag73(static_cast<uint8_t>(standard.dashes.size()));
    for (double dash : standard.dashes) {
      pattern.Getdashlength().NewItem(dash);
      // One new element for each dash, so that both lists grow together.
      pattern.Getcomplexelement().NewItem();
    }
  }
}

int32_t TCAD_LTypeList::Add(std::unique_ptr<TCAD_LType> LType) {
  if (LType == nullptr) return -1;
  // Lets the line type reach the document in IsLTypeUsed. Its id is kept as it comes, even if
  // already taken.
  LType->FParentlist = this;
  FEntries.push_back(std::move(LType));
  return Count() - 1;
}

TCAD_LType* TCAD_LTypeList::NewLType(const std::string& LType_Name) {
  auto ltype = std::make_unique<TCAD_LType>(LType_Name, this);
  ltype->SetID(GetLocalFree_LTypeID());
  FEntries.push_back(std::move(ltype));
  return FEntries.back().get();
}

bool TCAD_LTypeList::Delete(int32_t Index) {
  const bool protected_index = Index == IndexOfName(kContinuous) ||
                               (FDocument != nullptr && Index == FDocument->GetCurrentLTypeIndex());
  // The current line type is found by id; with two line types of one id the index above may
  // be the other one, and the document must never keep a freed line type.
  if (protected_index ||
      (is_index(Index) && is_current(FEntries[static_cast<size_t>(Index)].get()))) {
    objectlist::UniList_MessageDlg("Can not delete LType", objectlist::mtWarning, objectlist::mbOK,
                                   0);
    return false;
  }
  check_index(Index);
  FEntries.erase(FEntries.begin() + Index);
  return true;
}

TCAD_LType* TCAD_LTypeList::GetItem(int32_t Index) const {
  return entry_at(Index);
}

void TCAD_LTypeList::SetItem(int32_t Index, std::unique_ptr<TCAD_LType> Value) {
  check_index(Index);
  if (Value == nullptr) return;
  Value->FParentlist = this;
  // Asked while the old entry still exists; true also guarantees that FDocument is not null below.
  const bool was_current = is_current(FEntries[static_cast<size_t>(Index)].get());
  FEntries[static_cast<size_t>(Index)] = std::move(Value);
  if (was_current) FDocument->SetCurrentLType(FEntries[static_cast<size_t>(Index)].get());
}

int32_t TCAD_LTypeList::IndexOfName(const std::string& LTypeName) const {
  return last_index_of([&LTypeName](const TCAD_LType& l) { return l.GetName() == LTypeName; });
}

int32_t TCAD_LTypeList::IndexOfHandle(const std::string& LTypeHandle) const {
  return last_index_of(
      [&LTypeHandle](const TCAD_LType& l) { return l.GetHandle() == LTypeHandle; });
}

int32_t TCAD_LTypeList::IndexOfID(int32_t LTypeID) const {
  return last_index_of([LTypeID](const TCAD_LType& l) { return l.GetID() == LTypeID; });
}

TCAD_LType* TCAD_LTypeList::GetLType_ByHandle(const std::string& LType_Handle_) const {
  return entry_or_null(IndexOfHandle(LType_Handle_));
}

// The table keeps ownership: the pointer is good until the entry is deleted, replaced or cleared.
TCAD_LType* TCAD_LTypeList::GetLType_ByID(int32_t LType_ID_) const {
  return entry_or_null(IndexOfID(LType_ID_));
}

int32_t TCAD_LTypeList::GetLocalFree_LTypeID() const {
  return smallest_free_id();
}

}  // namespace cad
