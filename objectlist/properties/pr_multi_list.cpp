/*
 * Holds up to six optional lists in one property and copies, sizes and streams them as a unit. The
 * Prepare methods create a list on first use, and both copying and reading go through them, so a
 * list that already exists is reused. In the stream each present list starts with a marker byte,
 * an absent one leaves no trace, and an end marker closes the sequence. Reading tests the markers
 * in one fixed order, which write_lists has to match.
 */
#include "objectlist/properties/pr_multi_list.h"

#include "objectlist/core/universal_object.h"
#include "objectlist/format/embedded_blocks.h"
#include "objectlist/format/stream_format.h"

namespace objectlist {

namespace {

// Written behind the present lists.
constexpr uint8_t kMultiListEndMarker = 26;

// The arguments count only when the list is created. Asking for a table with 3 columns when one
// with 5 exists answers the existing table, still with 5.
template <typename List, typename... Args>
List* prepare(std::unique_ptr<List>& Slot, Args... args) {
  if (!Slot) Slot = std::make_unique<List>(args...);
  return Slot.get();
}

template <typename List>
void clear_present(const std::unique_ptr<List>& Slot) {
  if (Slot) Slot->Clear();
}

template <typename List>
int32_t block_size(const std::unique_ptr<List>& Slot) {
  return Slot ? Slot->GetSaveSize() : 0;
}

template <typename List>
void write_present(const std::unique_ptr<List>& Slot, platform::TStream& mStream) {
  if (Slot) write_number_list_block(*Slot, mStream);
}

}  // namespace

// A unique_ptr whose deleter is a plain function pointer cannot be default-constructed, so the
// deleter is passed even though there is no list yet.
MultiListValue::MultiListValue() : FUniListValue(nullptr, &destroy_uni_list<TUniversalList>) {}

MultiListValue::~MultiListValue() = default;

TUniversalList* MultiListValue::PrepareUniList() {
  // An existing list is kept whatever class it was made as, including one from PrepareUniSaveList.
  // A new list gets the deleter of its own class, which PrepareUniSaveList later compares.
  if (!FUniListValue)
    FUniListValue = OwnedUniList(new TUniversalList(), &destroy_uni_list<TUniversalList>);
  return FUniListValue.get();
}

TIntegerList* MultiListValue::PrepareIntegerList() {
  return prepare(FIntegerListValue);
}

TIntegerList2D* MultiListValue::PrepareIntegerList2D(int32_t CountOfCol) {
  return prepare(FIntegerList2DValue, CountOfCol);
}

TDoubleList* MultiListValue::PrepareDoubleList() {
  return prepare(FDoubleListValue);
}

TDoubleList2D* MultiListValue::PrepareDoubleList2D(int32_t CountOfCol) {
  return prepare(FDoubleList2DValue, CountOfCol);
}

TIntegerDoubleList* MultiListValue::PrepareIntegerDoubleList() {
  return prepare(FIntegerDoubleValue);
}

void MultiListValue::assign_lists(const MultiListValue& Source) {
  // Without this test, clearing the own lists would empty the source before it is copied.
  if (&Source == this) return;
  // Clearing instead of freeing keeps pointers handed out by the getters valid. A list that Source
  // lacks therefore remains as an empty list, and write_lists still writes a block for it.
  if (FUniListValue) FUniListValue->Clear();
  clear_present(FIntegerListValue);
  clear_present(FIntegerList2DValue);
  clear_present(FDoubleListValue);
  clear_present(FDoubleList2DValue);
  clear_present(FIntegerDoubleValue);
  // When no universal list exists here, the copy is made as a plain TUniversalList, even if Source
  // holds one of a derived class.
  if (Source.FUniListValue)
    PrepareUniList()->Assign(Source.FUniListValue.get(), false, true, 0, false);
  if (Source.FIntegerListValue) PrepareIntegerList()->Assign(Source.FIntegerListValue.get());
  if (Source.FIntegerList2DValue)
    PrepareIntegerList2D(Source.FIntegerList2DValue->GetColCount())
        ->Assign(Source.FIntegerList2DValue.get());
  if (Source.FDoubleListValue) PrepareDoubleList()->Assign(Source.FDoubleListValue.get());
  if (Source.FDoubleList2DValue)
    PrepareDoubleList2D(Source.FDoubleList2DValue->GetColCount())
        ->Assign(Source.FDoubleList2DValue.get());
  if (Source.FIntegerDoubleValue)
    PrepareIntegerDoubleList()->Assign(Source.FIntegerDoubleValue.get());
}

int32_t MultiListValue::lists_save_size() const {
  // Only lists that exist count, so the sum is 0 when there are none.
  return (FUniListValue ? FUniListValue->GetSaveSize() : 0) + block_size(FIntegerListValue) +
         block_size(FIntegerList2DValue) + block_size(FDoubleListValue) +
         block_size(FDoubleList2DValue) + block_size(FIntegerDoubleValue);
}

void MultiListValue::reset_uni_list_status() {
  if (!FUniListValue) return;
  for (int32_t i = 0; i < FUniListValue->GetCount(); ++i) FUniListValue->Get(i)->ResetStatus(true);
}

void MultiListValue::write_lists(platform::TStream& mStream, int32_t Version) const {
  // The universal list is written in the version of the enclosing stream.
  if (FUniListValue) FUniListValue->SaveTo_MemoryStream(mStream, Version);
  write_present(FIntegerListValue, mStream);
  write_present(FIntegerList2DValue, mStream);
  write_present(FDoubleListValue, mStream);
  write_present(FDoubleList2DValue, mStream);
  write_present(FIntegerDoubleValue, mStream);
  // Written even when no list is present, because read_lists begins by reading one marker byte.
  mStream.WriteValue(kMultiListEndMarker);
}

void MultiListValue::read_lists(platform::TStream& mStream, int32_t Version) {
  // The writer's order: a block is only ever followed by blocks of later classes. The last byte
  // read is the end marker; its value is not tested.
  uint8_t marker = mStream.ReadValue<uint8_t>();
  if (marker == kListStart) {
    // The start byte has already been taken from the stream at this point, so loading continues
    // behind it.
    PrepareUniList()->LoadFrom_MemoryStream(mStream, Version);
    marker = mStream.ReadValue<uint8_t>();
  }
  // Reads the content behind a marker already taken, then fetches the next marker for the tests
  // that follow.
  auto read_block = [&](TCustomNumberList& List) {
    read_number_list_body(List, mStream);
    marker = mStream.ReadValue<uint8_t>();
  };
  // Each marker is tested once, going forward. With an integer list and a double table in the
  // stream, the first test matches and fetches the table's marker, the next two tests pass over
  // it, and the fourth reads the table and fetches the end marker. A double list written before an
  // integer table would leave the table unread. A list without a block in the stream is not
  // cleared here.
  if (marker == kIntegerListMarker) read_block(*PrepareIntegerList());
  // A table's own column count replaces the one it is prepared with.
  if (marker == kIntegerList2DMarker) read_block(*PrepareIntegerList2D(1));
  if (marker == kDoubleListMarker) read_block(*PrepareDoubleList());
  if (marker == kDoubleList2DMarker) read_block(*PrepareDoubleList2D(1));
  if (marker == kIntegerDoubleListMarker) read_block(*PrepareIntegerDoubleList());
}

// --- TPr_MultiList, TPr_MultiList_Short ---

TPr_MultiList::TPr_MultiList(int32_t ID_, const std::string& Name_, TUniversalObject* ParentObject_)
    : MultiListForm(ID_, Name_, ParentObject_, pkMultilist) {}

void TPr_MultiList::Assign(const TPropertyObject& Source) {
  assign_lists(assign_source_cast<TPr_MultiList>(Source));
  TPropertyObject::Assign(Source);
}

TPr_MultiList_Short::TPr_MultiList_Short(TPropertyObject* SourceProperty_,
                                         TUniversalObject* ParentObject_, TPropertyKind PK_)
    : MultiListForm(SourceProperty_, ParentObject_, PK_) {}

void TPr_MultiList_Short::Assign(const TPropertyObject_Short& Source) {
  assign_lists(assign_source_cast<TPr_MultiList_Short>(Source));
  TPropertyObject_Short::Assign(Source);
}

}  // namespace objectlist
