/*
 * Keeps the chosen row ids of a choice in an integer list, for the definition as defaults and for
 * the short value as the selection. Each constructor hooks the list's change event to its
 * property, so the id setters need no marking of their own. The definition also stores the id of
 * the object that supplies the options; UpdateComboItems resolves that id in a given list and lets
 * the object's first value, a table, fill the combo items. Reading accepts both the older single
 * id and the newer list block.
 */
#include "objectlist/properties/pr_choose.h"

#include "objectlist/core/unilist_errors.h"
#include "objectlist/core/universal_list.h"
#include "objectlist/core/universal_object.h"
#include "objectlist/format/embedded_blocks.h"
#include "objectlist/properties/property_list_short.h"

namespace objectlist {

namespace {

// The first version that stores the id list as a number-list block.
constexpr int32_t kFirstIdListVersion = 11;

// The id list of a choice of either form; nullptr for any other property.
const TIntegerList* id_list_of(const TCustomPropertyObject* Property) {
  if (const auto* full = dynamic_cast<const TPr_Choose*>(Property))
    return full->GetDefaultValueIDList();
  if (const auto* value = dynamic_cast<const TPr_Choose_Short*>(Property))
    return value->GetValueIDList();
  return nullptr;
}

// An empty list answers 0, so 0 serves as the id for no choice.
int32_t first_id(const TIntegerList& List) {
  return List.GetCount() > 0 ? List.Get(0) : 0;
}

// Makes Value the only entry; the addition is reported as a change.
void set_only_id(TIntegerList& List, int32_t Value) {
  List.Clear();
  List.ReserveCapacity(1);
  List.NewItem(Value);
}

// Older streams hold a single id, whose addition counts as a change; newer ones the list block.
void read_id_list(TIntegerList& List, platform::TStream& mStream, int32_t Version) {
  // Version 10 holds a bare int32, version 11 a marker byte followed by the list body. Both
  // branches add to List, so the callers empty it first.
  if (Version >= kFirstIdListVersion) {
    // The marker's value is not used, but it has to be consumed so that the body starts at the
    // right byte.
    mStream.ReadValue<uint8_t>();  // the block marker
    read_number_list_body(List, mStream);
  } else {
    List.NewItem(mStream.ReadValue<int32_t>());
  }
}

// The handler keeps a reference to Owner. That holds because the list is a member of the same
// property and ends with it.
void mark_changes_of(TIntegerList& List, TCustomPropertyObject& Owner) {
  List.OnChange = [&Owner](TIntegerList*) { Owner.SetStatus_Changed(true); };
}

}  // namespace

// --- TPr_Choose ---

TPr_Choose::TPr_Choose(int32_t ID_, const std::string& Name_, TUniversalObject* ParentObject_)
    : TPropertyObject(ID_, Name_, ParentObject_, pkChoose) {
  mark_changes_of(FDefaultValueIDList, *this);
}

// The object reference is not looked up here; UpdateObjectRef has to run before GetChooseObjectRef
// matches the new id.
void TPr_Choose::SetChooseObjectID(int32_t Value) {
  FChooseObjectID = Value;
  mark_changed();
}

int32_t TPr_Choose::GetDefaultValueID() const {
  return first_id(FDefaultValueIDList);
}

// There is no mark_changed call because adding the id fires the list's OnChange, which marks the
// property.
void TPr_Choose::SetDefaultValueID(int32_t Value) {
  set_only_id(FDefaultValueIDList, Value);
}

// Without a list the reference becomes nullptr rather than keeping the object found earlier.
void TPr_Choose::UpdateObjectRef(TUniversalList* ChooseObjectUniList) {
  FChooseObjectRef = ChooseObjectUniList
                         ? ChooseObjectUniList->SearchObjectByID(FChooseObjectID, 0, false)
                         : nullptr;
}

// Clears the items before testing the id, so a definition without choice object ends with an empty
// combo box. The object is then looked up anew on each call, and the chain from object to short
// properties to first value is tested link by link. A break anywhere in it leaves options null and
// leads to the warning.
int32_t TPr_Choose::UpdateComboItems(
    ComboItems* Items, TUniversalList* ChooseObjectUniList, int32_t ChoosedID_,
    const TShortPropertyValue_To_FormatedStringProc& ShortPropValueToString) {
  if (!Items || !ChooseObjectUniList) return -1;
  Items->clear();
  if (FChooseObjectID == 0) return -1;
  UpdateObjectRef(ChooseObjectUniList);
  // The options are the rows of the object's first value, when that is a table value.
  const TPropertyList_Short* values =
      FChooseObjectRef ? FChooseObjectRef->GetShortProps() : nullptr;
  // The count is tested before Get(0), and the cast turns a first value of another kind into
  // nullptr.
  const auto* options = values && values->GetCount() > 0
                            ? dynamic_cast<const TPr_Table_Short*>(values->Get(0))
                            : nullptr;
  if (options) return options->UpdateColComboItems(*Items, ChoosedID_, ShortPropValueToString);
  ReportValueMessage("Die Verknüpfung zu der gewünschten Auswahleigenschaft wurde nicht gefunden!",
                     mtWarning);
  Items->clear();
  return -1;
}

std::string TPr_Choose::GetChoosedText(TUniversalList* /*ChooseObjectUniList*/) const {
  return "";
}

// The 4 bytes are the choice object id; the list reports the size of its own block.
int32_t TPr_Choose::GetSaveSize() const {
  return TPropertyObject::GetSaveSize() + 4 + FDefaultValueIDList.GetSaveSize();
}

// Only the ids are taken. The choice object id stays, so the caller must know that the ids belong
// to rows of the same option table.
bool TPr_Choose::AssignValue(TCustomPropertyObject* Source) {
  const TIntegerList* ids = id_list_of(Source);
  if (!ids) return false;
  FDefaultValueIDList.Assign(ids);
  return true;
}

std::string TPr_Choose::GetValueAsString() {
  return shown_value_text(*this, "Auswahleigenschaft");
}

// The object reference is copied as a plain pointer, so afterwards both definitions point to the
// same object and neither owns it.
void TPr_Choose::Assign(const TPropertyObject& Source) {
  const auto& source = assign_source_cast<TPr_Choose>(Source);
  TPropertyObject::Assign(Source);
  FChooseObjectID = source.FChooseObjectID;
  FChooseObjectRef = source.FChooseObjectRef;
  FDefaultValueIDList.Assign(&source.FDefaultValueIDList);
}

void TPr_Choose::write_value_block(platform::TStream& mStream, int32_t /*Version*/) const {
  mStream.WriteValue(FChooseObjectID);
  write_number_list_block(FDefaultValueIDList, mStream);
}

// The old ids go first because read_id_list appends, and the reference goes because it belonged to
// the id being replaced. UpdateObjectRef has to find the object again after a load.
void TPr_Choose::read_value_block(platform::TStream& mStream, int32_t Version) {
  FDefaultValueIDList.Clear();
  FChooseObjectRef = nullptr;
  FChooseObjectID = mStream.ReadValue<int32_t>();
  read_id_list(FDefaultValueIDList, mStream, Version);
}

// --- TPr_Choose_Short ---

TPr_Choose_Short::TPr_Choose_Short(TPropertyObject* SourceProperty_,
                                   TUniversalObject* ParentObject_, TPropertyKind PK_)
    : TPropertyObject_Short(SourceProperty_, ParentObject_, PK_) {
  mark_changes_of(FValueIDList, *this);
}

int32_t TPr_Choose_Short::GetValueID() const {
  return first_id(FValueIDList);
}

void TPr_Choose_Short::SetValueID(int32_t Value) {
  set_only_id(FValueIDList, Value);
}

int32_t TPr_Choose_Short::GetChooseObjectID() const {
  const auto* definition = dynamic_cast<const TPr_Choose*>(GetSourceProperty());
  return definition ? definition->GetChooseObjectID() : 0;
}

int32_t TPr_Choose_Short::GetSaveSize() const {
  return TPropertyObject_Short::GetSaveSize() + FValueIDList.GetSaveSize();
}

// The result gives no order between choices: ids 3, 5 against 5, 3 give -1 in both directions.
int32_t TPr_Choose_Short::CompareValue(TCustomPropertyObject* ValueToCompare) {
  const auto* other = dynamic_cast<const TPr_Choose_Short*>(ValueToCompare);
  if (!other) return -2;
  return FValueIDList.CompareList(other->FValueIDList) ? 0 : -1;
}

bool TPr_Choose_Short::AssignValue(TCustomPropertyObject* Source) {
  const TIntegerList* ids = id_list_of(Source);
  if (!ids) return false;
  FValueIDList.Assign(ids);
  return true;
}

std::string TPr_Choose_Short::GetValueAsString() {
  return shown_value_text(*this, "Auswahleigenschaft");
}

// Without a choice definition the present ids stay as they are.
void TPr_Choose_Short::SetStandardValue() {
  if (const auto* definition = dynamic_cast<const TPr_Choose*>(GetSourceProperty()))
    FValueIDList.Assign(definition->GetDefaultValueIDList());
}

void TPr_Choose_Short::Assign(const TPropertyObject_Short& Source) {
  const auto& source = assign_source_cast<TPr_Choose_Short>(Source);
  TPropertyObject_Short::Assign(Source);
  FValueIDList.Assign(&source.FValueIDList);
}

void TPr_Choose_Short::write_value_block(platform::TStream& mStream, int32_t /*Version*/) const {
  write_number_list_block(FValueIDList, mStream);
}

// The tied property is dropped along with the old ids, so the application has to set it again
// after a load.
void TPr_Choose_Short::read_value_block(platform::TStream& mStream, int32_t Version) {
  FValueIDList.Clear();
  FSourceValueRef = nullptr;
  read_id_list(FValueIDList, mStream, Version);
}

}  // namespace objectlist
