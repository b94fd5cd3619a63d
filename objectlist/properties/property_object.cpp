/*
 * Implements the base shared by property definitions and their short values, then the two classes
 * built on it. The base holds the ID, the status bits, the server answer and a small integer table
 * whose rows are keyed by DataDef. The typed source accessors of both classes go through
 * GetPropSourceValue and SetPropSourceValue with a column number. Most setters of stored data also
 * mark the object changed, and HasPropertyChanges later reads those marks. Table kinds extend the
 * status, change and server queries to their columns or rows. Copies are made through a
 * destination list, and Delete hands removal to the parent's list where there is one.
 */
#include "objectlist/properties/property_object.h"

#include "objectlist/core/unilist_helpers.h"
#include "objectlist/core/universal_object.h"
#include "objectlist/properties/pr_number.h"
#include "objectlist/properties/property_list.h"
#include "objectlist/properties/property_list_short.h"
#include "objectlist/properties/row_property_list.h"
#include "platform/encoding.h"

namespace objectlist {

namespace {

// Columns of the property-source rows: the DataDef key is column 0.
constexpr int32_t kFullSourceCols = 5;
// Together with the key in column 0 these positions fill the five columns of kFullSourceCols, so a
// new column needs both a new position and a larger count.
constexpr int32_t kColPropSourceID = 1;
constexpr int32_t kColPropSourceID2 = 2;
constexpr int32_t kColPropSourceObjectArt = 3;
constexpr int32_t kColQueryCommand = 4;
// A value's row holds just the key and one result. Column 1 means something else here than in a
// definition's row, so the accessors of the two classes must not be used on the same table.
constexpr int32_t kShortSourceCols = 2;
constexpr int32_t kColQueryResult = 1;

// The search types that test each status bit, for definitions and for values.
bool tests_new(TSearchTyp t, bool Short) {
  // The two overall searches match definitions and values alike. Beyond them Short picks the
  // family, so stPropertyNew finds a definition but not a value, and the stRef searches match
  // values only.
  if (t == stAllChanging || t == stObjectAllChanging) return true;
  if (!Short) return t == stPropertyNew || t == stPropertyAllChanging;
  return t == stProperty_ShortNew || t == stProperty_ShortAllChanging || t == stRefNew ||
         t == stRefAllChanging;
}

bool tests_changed(TSearchTyp t, bool Short) {
  if (t == stAllChanging || t == stObjectAllChanging) return true;
  if (!Short) return t == stPropertyChanged || t == stPropertyAllChanging;
  return t == stProperty_ShortChanged || t == stProperty_ShortAllChanging || t == stRefChanged ||
         t == stRefAllChanging;
}

bool tests_deleted(TSearchTyp t, bool Short) {
  if (t == stAllChanging || t == stObjectAllChanging) return true;
  if (!Short) return t == stPropertyToDelete || t == stPropertyAllChanging;
  return t == stProperty_ShortToDelete || t == stProperty_ShortAllChanging || t == stRefToDelete ||
         t == stRefAllChanging;
}

}  // namespace

// --- TCustomPropertyObject ---

TCustomPropertyObject::TCustomPropertyObject(TCustomPropertyObject* SourceProperty_,
                                             TUniversalObject* ParentObject_,
                                             TPropertyKind PropertyKind_)
    : FParentObject(ParentObject_),
      FSourceProperty(SourceProperty_),
      FPropertyKind(PropertyKind_) {}

TCustomPropertyObject::~TCustomPropertyObject() = default;

// Creates the rarely needed parts on first use. Code that only reads should test FRare first, as
// GetOnGetValueAsString does, or each query would allocate them.
TCustomPropertyObject::TRareParts& TCustomPropertyObject::rare_parts() {
  if (!FRare) FRare = std::make_unique<TRareParts>();
  return *FRare;
}

const TGetValueAsStringEvent& TCustomPropertyObject::GetOnGetValueAsString() const {
  // The result is a reference, so the case without rare parts needs an empty handler that outlives
  // the call.
  static const TGetValueAsStringEvent kNone;
  return FRare ? FRare->OnGetValueAsString : kNone;
}

void TCustomPropertyObject::SetOnGetValueAsString(TGetValueAsStringEvent Value) {
  // Clearing a handler that was never set must not allocate the rare parts.
  if (!Value && !FRare) return;
  rare_parts().OnGetValueAsString = std::move(Value);
}

void TCustomPropertyObject::SetID(int32_t Value) {
  FID = Value;
  mark_changed();
}

bool TCustomPropertyObject::GetStatus_Changed() const {
  return FStatusDef.changed();
}
// Writes the bit directly and can therefore also clear it, which mark_changed is not used for.
// replace_keeping_mark relies on this to put back an unset mark after a setter has set it.
void TCustomPropertyObject::SetStatus_Changed(bool Value) {
  FStatusDef.set_changed(Value);
}
bool TCustomPropertyObject::GetStatus_Deleted() const {
  return FStatusDef.deleted();
}
void TCustomPropertyObject::SetStatus_Deleted(bool Value) {
  FStatusDef.set_deleted(Value);
}
bool TCustomPropertyObject::GetStatus_New() const {
  return FStatusDef.is_new();
}
void TCustomPropertyObject::SetStatus_New(bool Value) {
  FStatusDef.set_new(Value);
}
bool TCustomPropertyObject::GetEmpty() const {
  return FStatusDef.empty();
}
void TCustomPropertyObject::SetEmpty(bool Value) {
  FStatusDef.set_empty(Value);
}

bool TCustomPropertyObject::GetPropStatusBit(int32_t Index) const {
  return GetBitOfInteger(FPropStatus, Index);
}

// Works on FPropStatus and marks the object changed. The similarly named SetPropertyStatus of
// TPropertyObject works on the separate field FPropertyStatus and leaves the changed mark as it
// is.
void TCustomPropertyObject::SetPropStatusBit(int32_t Index, bool Value) {
  SetBitOfInteger(FPropStatus, Index, Value);
  mark_changed();
}

// The derived classes add their own share to this sum. Without a source table a short value comes
// to 30 + 1 = 31, and a definition to 30 + 23 = 53 plus the length of its name.
int32_t TCustomPropertyObject::GetSaveSize() const {
  const TIntegerList2D* table = GetInternPSList();
  return 30 + (table ? table->GetSaveSize() : 0);
}

// The base has no value to compare, so the answer is -2 whatever is passed.
int32_t TCustomPropertyObject::CompareValue(TCustomPropertyObject* /*ValueToCompare*/) {
  return -2;
}

bool TCustomPropertyObject::AssignValue(TCustomPropertyObject* /*Source*/) {
  return false;
}

void TCustomPropertyObject::write_value_block(platform::TStream& /*mStream*/,
                                              int32_t /*Version*/) const {}

// Reads nothing, matching the empty write_value_block. A kind that writes bytes there must consume
// exactly as many here, otherwise whatever follows in the stream is read from the wrong position.
void TCustomPropertyObject::read_value_block(platform::TStream& /*mStream*/, int32_t /*Version*/) {}

// The first flag is negative: false includes the columns or rows of a table, true leaves them
// alone. Multilist values are reset only on request, and each extension applies only to its own
// kind.
void TCustomPropertyObject::ResetStatus(bool Reset_Without_TableValues,
                                        bool ResetMultiListPropValues) {
  FStatusDef.reset();
  if (!Reset_Without_TableValues && FPropertyKind == pkTable) ResetStatusTableValues();
  if (ResetMultiListPropValues && FPropertyKind == pkMultilist) MultiListPropValuesResetStatus();
}

bool TCustomPropertyObject::HasPropertyServerInfo(TServerInfos ServerInfos_) const {
  return server_info_in(ServerInfos_, FPropServerInfo);
}

// A missing table and a missing row both read as 0, so callers cannot tell an absent entry from a
// stored zero. SetPropSourceValue uses this to avoid storing needless zeros.
int32_t TCustomPropertyObject::GetPropSourceValue(int32_t DataDef, int32_t Index) const {
  const TIntegerList2D* table = GetInternPSList();
  if (!table) return 0;
  const int32_t row = table->IndexOfNumber(DataDef, 0);
  return row < 0 ? 0 : table->Get(row, Index);
}

// Stores one cell and creates table and row on demand. On an object without a table,
// SetPropSourceIDex(7, 0) does nothing and sets no mark, while SetPropSourceIDex(7, 42) creates a
// five-column table, adds a row with key 7 and puts 42 in column 1. CountOfCol matters only when
// the table is created.
void TCustomPropertyObject::SetPropSourceValue(int32_t DataDef, int32_t Index, int32_t CountOfCol,
                                               int32_t Value) {
  if (Value == 0 && !GetInternPSList()) return;
  if (!GetInternPSList()) PrepareInternPSList(CountOfCol)->ReserveCapacity(2);
  TIntegerList2D& table = *GetInternPSList();
  int32_t row = table.IndexOfNumber(DataDef, 0);
  if (row < 0) {
    // The getter already answers 0 for a missing row, so adding one would change nothing. An
    // existing row does take the 0 and stays in the table.
    if (Value == 0) return;
    table.NewItem();
    // The new row is looked up as the last one, and its key must be written before IndexOfNumber
    // can find it by DataDef.
    row = table.GetRowCount() - 1;
    table.Put(row, 0, DataDef);
  }
  table.Put(row, Index, Value);
  mark_changed();
}

void TCustomPropertyObject::DeletePropSourceValues(int32_t DataDef) {
  TIntegerList2D* table = GetInternPSList();
  if (!table) return;
  const int32_t row = table->IndexOfNumber(DataDef, 0);
  if (row >= 0) table->Delete(row);
}

// An existing table is returned with the columns it has; CountOfCol is then ignored. The object
// keeps ownership of the returned pointer.
TIntegerList2D* TCustomPropertyObject::PrepareInternPSList(int32_t CountOfCol) {
  std::unique_ptr<TIntegerList2D>& table = rare_parts().InternPSList;
  if (!table) table = std::make_unique<TIntegerList2D>(CountOfCol);
  return table.get();
}

// Writes the fields directly instead of through the setters, so the target ends up with the status
// bits of Source and not with a fresh changed mark. Parent, source property, kind and string
// handler are not copied.
void TCustomPropertyObject::AssignCustomFields(const TCustomPropertyObject& Source) {
  FID = Source.FID;
  FPropServerInfo = Source.FPropServerInfo;
  FUpdateNr = Source.FUpdateNr;
  FLastUpdate = Source.FLastUpdate;
  FPropStatus = Source.FPropStatus;
  FStatusDef = Source.FStatusDef;
  TIntegerList2D* source_table = Source.GetInternPSList();
  // A source without a table must also remove the target's own, or stale rows would survive the
  // assignment.
  if (!source_table) {
    FreeInternPSList();
    return;
  }
  PrepareInternPSList(source_table->GetColCount())->Assign(source_table);
}

void TCustomPropertyObject::DoGetValueAsString(std::string& Value) {
  if (FRare && FRare->OnGetValueAsString) FRare->OnGetValueAsString(this, Value);
}

// --- TPropertyObject ---

TPropertyObject::TPropertyObject(int32_t ID_, const std::string& Name_,
                                 TUniversalObject* ParentObject_, TPropertyKind PropertyKind_)
    : TCustomPropertyObject(nullptr, ParentObject_, PropertyKind_), FName(Name_) {
  FID = ID_;
}

void TPropertyObject::SetName(const std::string& Value) {
  FName = Value;
  mark_changed();
}

void TPropertyObject::SetExternFormatID(int32_t Value) {
  FExternFormatID = Value;
  mark_changed();
}

void TPropertyObject::SetPropSecurityValue(int32_t Value) {
  FPropSecurityValue = Value;
  mark_changed();
}

void TPropertyObject::SetPropSortOrder(int16_t Value) {
  // An equal value returns early, so renumbering a list marks only the entries whose position
  // really differs. The other setters here mark the property even when the value stays the same.
  if (Value == FPropSortOrder) return;
  FPropSortOrder = Value;
  mark_changed();
}

void TPropertyObject::SetSourceConditionPropID(int32_t Value) {
  FSourceConditionPropID = Value;
  mark_changed();
}

bool TPropertyObject::GetPropertyStatus(uint8_t Index) const {
  return GetBitOfInteger(FPropertyStatus, Index);
}

void TPropertyObject::SetPropertyStatus(uint8_t Index, bool Value) {
  SetBitOfInteger(FPropertyStatus, Index, Value);
}

int32_t TPropertyObject::GetPropSourceIDex(int32_t DataDef) const {
  return GetPropSourceValue(DataDef, kColPropSourceID);
}
void TPropertyObject::SetPropSourceIDex(int32_t DataDef, int32_t Value) {
  SetPropSourceValue(DataDef, kColPropSourceID, kFullSourceCols, Value);
}
uint8_t TPropertyObject::GetPropSourceID2ex(int32_t DataDef) const {
  // The table stores 32-bit integers and the cast keeps the low 8 bits. Anything written through
  // the matching setter fits; a cell holding 300 would read as 44.
  return static_cast<uint8_t>(GetPropSourceValue(DataDef, kColPropSourceID2));
}
void TPropertyObject::SetPropSourceID2ex(int32_t DataDef, uint8_t Value) {
  SetPropSourceValue(DataDef, kColPropSourceID2, kFullSourceCols, Value);
}
uint8_t TPropertyObject::GetPropSourceObjectArtex(int32_t DataDef) const {
  return static_cast<uint8_t>(GetPropSourceValue(DataDef, kColPropSourceObjectArt));
}
void TPropertyObject::SetPropSourceObjectArtex(int32_t DataDef, uint8_t Value) {
  SetPropSourceValue(DataDef, kColPropSourceObjectArt, kFullSourceCols, Value);
}
int32_t TPropertyObject::GetQueryCommandex(int32_t DataDef) const {
  return GetPropSourceValue(DataDef, kColQueryCommand);
}
void TPropertyObject::SetQueryCommandex(int32_t DataDef, int32_t Value) {
  SetPropSourceValue(DataDef, kColQueryCommand, kFullSourceCols, Value);
}

int32_t TPropertyObject::GetSaveSize() const {
  return TCustomPropertyObject::GetSaveSize() + static_cast<int32_t>(platform::Utf16Length(FName)) +
         23;
}

std::string TPropertyObject::GetValueAsString() {
  std::string text;
  DoGetValueAsString(text);
  return text;
}

void TPropertyObject::Assign(const TPropertyObject& Source) {
  AssignCustomFields(Source);
  FName = Source.FName;
  FExternFormatID = Source.FExternFormatID;
  FPropSecurityValue = Source.FPropSecurityValue;
  FPropSortOrder = Source.FPropSortOrder;
  FSourceConditionPropID = Source.FSourceConditionPropID;
  FPropertyStatus = Source.FPropertyStatus;
}

// Checks the property's own status bits first, each against the searches that ask for it. After
// that a table can still match through its columns: an unmarked table answers true for
// stPropertyNew when its column list reports a new entry.
bool TPropertyObject::HasPropertyChanges(TSearchTyp SearchTyp) const {
  if (SearchTyp == stAll) return true;
  if (GetStatus_New() && tests_new(SearchTyp, false)) return true;
  if (GetStatus_Changed() && tests_changed(SearchTyp, false)) return true;
  if (GetStatus_Deleted() && tests_deleted(SearchTyp, false)) return true;
  // Only these five searches descend into the columns. For others, such as stObjectAllChanging,
  // the property's own bits decide.
  const bool table_search = SearchTyp == stAllChanging || SearchTyp == stPropertyNew ||
                            SearchTyp == stPropertyChanged || SearchTyp == stPropertyToDelete ||
                            SearchTyp == stPropertyAllChanging;
  const TPropertyList* columns = HeaderRow();
  return table_search && columns && columns->HasListChanges(SearchTyp);
}

// A numeric property answers from its own unit alone. A table recurses through its columns, so one
// negative unit at any depth is enough.
bool TPropertyObject::HasProperty_NegativeUnitID() const {
  if (const auto* number = dynamic_cast<const TPr_CustomNum*>(this))
    return number->GetUnitDefID() < 0;
  if (const TPropertyList* columns = HeaderRow())
    for (int32_t i = 0; i < columns->GetCount(); ++i)
      if (columns->Get(i)->HasProperty_NegativeUnitID()) return true;
  return false;
}

bool TPropertyObject::IsPropertyToView() const {
  const TPropertyKind kind = GetPropertyKind();
  return kind != pkStream && kind != pkError && kind != pkGraphicLink;
}

TPropertyObject* TPropertyObject::DuplicateProperty(TPropertyList& Destination,
                                                    bool SetParentObject) {
  TPropertyObject* copy = Destination.CopyItem(this);
  if (copy) copy->SetParentObject(SetParentObject ? GetParentObject() : nullptr);
  return copy;
}

// Builds the copy in a temporary list because CopyItem creates it there. The list must let go of
// its entry before it is destroyed, otherwise list and returned pointer would both own the copy. A
// failed copy gives an empty pointer.
std::unique_ptr<TPropertyObject> TPropertyObject::DuplicateProperty(bool SetParentObject) {
  TPropertyList temporary;
  TPropertyObject* copy = DuplicateProperty(temporary, SetParentObject);
  temporary.ClearListOnly();
  return std::unique_ptr<TPropertyObject>(copy);
}

void TPropertyObject::SetSourcePropertyNil() {
  SetSourceProperty(nullptr);
  if (const TPropertyList* columns = HeaderRow())
    for (int32_t i = 0; i < columns->GetCount(); ++i) columns->Get(i)->SetSourceProperty(nullptr);
}

// The position is searched for on each call, not stored. The answer is -1 when there is no parent
// or the parent has no property list.
int32_t TPropertyObject::GetListIndex() const {
  const TUniversalObject* parent = GetParentObject();
  if (!parent || !parent->GetProps()) return -1;
  return parent->GetProps()->IndexOfProperty(this);
}

// The 0 is only a filler, since 0 can also be a real value; callers have to test Success before
// using the result.
double TPropertyObject::GetValueAsDouble(bool& Success) const {
  Success = false;
  return 0;
}

double TPropertyObject::GetMinValueAsDouble(bool& Success) const {
  Success = false;
  return 0;
}

double TPropertyObject::GetMaxValueAsDouble(bool& Success) const {
  Success = false;
  return 0;
}

// Without a parent list the object destroys itself, so it must have been created with new. Callers
// must not use the pointer after the call in either case.
void TPropertyObject::Delete() {
  TUniversalObject* parent = GetParentObject();
  if (!parent || !parent->GetProps()) {
    delete this;
    return;
  }
  parent->GetProps()->Remove_ByProperty(this, true);
}

void TPropertyObject::ResetStatusTableValues() {
  // Each column is reset with table values included, so a column that is itself a table passes the
  // reset on. Multilist values stay untouched.
  if (const TPropertyList* columns = HeaderRow())
    for (int32_t i = 0; i < columns->GetCount(); ++i) columns->Get(i)->ResetStatus(false, false);
}

bool TPropertyObject::HasPropertyServerInfo(TServerInfos ServerInfos_) const {
  if (TCustomPropertyObject::HasPropertyServerInfo(ServerInfos_)) return true;
  try {
    const TPropertyList* columns = HeaderRow();
    return columns && columns->HasListServerInfo(ServerInfos_);
  } catch (...) {
    return false;  // a table that cannot be inspected has no server answer
  }
}

// --- TPropertyObject_Short ---

TPropertyObject_Short::TPropertyObject_Short(TPropertyObject* SourceProperty_,
                                             TUniversalObject* ParentObject_, TPropertyKind PK_)
    : TCustomPropertyObject(SourceProperty_, ParentObject_, PK_) {
  // The ID is taken over once from the definition, and a value without a definition starts with 0.
  // Writing FID directly avoids the changed mark that SetID would set.
  FID = SourceProperty_ ? SourceProperty_->GetID() : 0;
}

int32_t TPropertyObject_Short::GetQueryResultex(int32_t DataDef) const {
  return GetPropSourceValue(DataDef, kColQueryResult);
}

void TPropertyObject_Short::SetQueryResultex(int32_t DataDef, int32_t Value) {
  SetPropSourceValue(DataDef, kColQueryResult, kShortSourceCols, Value);
}

int32_t TPropertyObject_Short::GetSaveSize() const {
  return TCustomPropertyObject::GetSaveSize() + 1;
}

std::string TPropertyObject_Short::GetValueAsString() {
  std::string text;
  DoGetValueAsString(text);
  return text;
}

void TPropertyObject_Short::Assign(const TPropertyObject_Short& Source) {
  AssignCustomFields(Source);
}

bool TPropertyObject_Short::HasPropertyChanges(TSearchTyp SearchTyp) const {
  if (SearchTyp == stAll) return true;
  if (GetStatus_New() && tests_new(SearchTyp, true)) return true;
  if (GetStatus_Changed() && tests_changed(SearchTyp, true)) return true;
  if (GetStatus_Deleted() && tests_deleted(SearchTyp, true)) return true;
  // Unlike a definition, which filters the search type first, a value passes every search on to
  // its rows, and the first row with a match ends the loop.
  for (int32_t i = 0; i < GetRowCount(); ++i)
    if (GetRow(i)->HasListChanges(SearchTyp)) return true;
  return false;
}

int32_t TPropertyObject_Short::GetListIndex() const {
  const TUniversalObject* parent = GetParentObject();
  if (!parent || !parent->GetShortProps()) return -1;
  return parent->GetShortProps()->IndexOfProperty(this);
}

double TPropertyObject_Short::GetValueAsDouble(bool& Success) const {
  Success = false;
  return 0;
}

TPropertyObject_Short* TPropertyObject_Short::DuplicateProperty(TPropertyList_Short& Destination,
                                                                bool SetParentObject) {
  TPropertyObject_Short* copy = Destination.CopyItem(this);
  if (copy) copy->SetParentObject(SetParentObject ? GetParentObject() : nullptr);
  return copy;
}

std::unique_ptr<TPropertyObject_Short> TPropertyObject_Short::DuplicateProperty(
    bool SetParentObject) {
  TPropertyList_Short temporary;
  TPropertyObject_Short* copy = DuplicateProperty(temporary, SetParentObject);
  // Releases the copy from the temporary list before its destructor runs, so that the returned
  // pointer is the sole owner.
  temporary.ClearListOnly();
  return std::unique_ptr<TPropertyObject_Short>(copy);
}

// Cuts the link to the definition here and in the cells of each row, so none of these keeps
// pointing at a definition that is about to go away.
void TPropertyObject_Short::SetSourcePropertyNil() {
  SetSourceProperty(nullptr);
  for (int32_t r = 0; r < GetRowCount(); ++r) {
    TRowPropertyList_Short* row = GetRow(r);
    for (int32_t c = 0; c < row->GetCount(); ++c) row->Get(c)->SetSourceProperty(nullptr);
  }
}

// Same contract as for definitions, but with the parent's short list: the pointer must not be used
// after the call.
void TPropertyObject_Short::Delete() {
  TUniversalObject* parent = GetParentObject();
  if (!parent || !parent->GetShortProps()) {
    delete this;
    return;
  }
  parent->GetShortProps()->Remove_ByProperty(this, true);
}

void TPropertyObject_Short::ResetStatusTableValues() {
  for (int32_t i = 0; i < GetRowCount(); ++i) GetRow(i)->ResetStatus();
}

// The value's own answer comes first, then the rows in order until one matches. An exception while
// asking a row ends the loop and counts as no match, even if later rows were not asked.
bool TPropertyObject_Short::HasPropertyServerInfo(TServerInfos ServerInfos_) const {
  if (TCustomPropertyObject::HasPropertyServerInfo(ServerInfos_)) return true;
  try {
    for (int32_t i = 0; i < GetRowCount(); ++i)
      if (GetRow(i)->HasListServerInfo(ServerInfos_)) return true;
  } catch (...) {
    // a table that cannot be inspected has no server answer
  }
  return false;
}

}  // namespace objectlist
