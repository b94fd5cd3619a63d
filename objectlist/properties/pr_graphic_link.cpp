/*
 * Keeps the link fields once, in GraphicLinkValue, and lends them to the full and the short
 * property, which add only their own base class's share. Setters and the id list's OnChange report
 * to the owning property, whereas assign_link and read_link_block write the fields directly and so
 * bypass that report. The size, write and read functions describe one block and have to be changed
 * together.
 */
#include "objectlist/properties/pr_graphic_link.h"

#include "objectlist/core/unilist_helpers.h"
#include "objectlist/format/embedded_blocks.h"

namespace objectlist {

namespace {

// The versions from which a block holds the page id, and the later fields with the id list.
constexpr int32_t kFirstPageIDVersion = 9;
// Version 10 lies between the two limits: its block has the page id but still a single
// construction id in front.
constexpr int32_t kFirstIDListVersion = 11;

std::string link_text(TCustomPropertyObject& Property) {
  std::string text = "Grafikverknüpfung";
  Property.DoGetValueAsString(text);
  return text;
}

}  // namespace

// The handler captures this, so it is tied to this very object and its address; a copied handler
// would report to the wrong owner.
GraphicLinkValue::GraphicLinkValue(TCustomPropertyObject& Owner) : FOwner(Owner) {
  FConstructionIDList.OnChange = [this](TIntegerList*) { FOwner.SetStatus_Changed(true); };
}

// A result of 0 can also be a stored id 0; the list's count tells the two apart.
int32_t GraphicLinkValue::GetConstructionID() const {
  return FConstructionIDList.GetCount() > 0 ? FConstructionIDList.Get(0) : 0;
}

// There is no SetStatus_Changed here: the mark comes through the list's OnChange handler.
void GraphicLinkValue::SetConstructionID(int32_t Value) {
  FConstructionIDList.Clear();
  FConstructionIDList.NewItem(Value);
}

// As in the setters below, the old value is not compared, so writing an equal value marks the
// property changed as well.
void GraphicLinkValue::SetZeichnungsID(int32_t Value) {
  FZeichnungsID = Value;
  FOwner.SetStatus_Changed(true);
}

void GraphicLinkValue::SetLinkPropertyPageID(int32_t Value) {
  FLinkPropertyPageID = Value;
  FOwner.SetStatus_Changed(true);
}

void GraphicLinkValue::SetPriority(uint8_t Value) {
  FPriority = Value;
  FOwner.SetStatus_Changed(true);
}

void GraphicLinkValue::SetGraphicTyp(uint8_t Value) {
  FGraphicTyp = Value;
  FOwner.SetStatus_Changed(true);
}

void GraphicLinkValue::SetZeichnungsPriority(uint8_t Value) {
  FZeichnungsPriority = Value;
  FOwner.SetStatus_Changed(true);
}

void GraphicLinkValue::SetPrefValue1(int32_t Value) {
  FPrefValue1 = Value;
  FOwner.SetStatus_Changed(true);
}

bool GraphicLinkValue::GetGraphicStatusBit(uint8_t Index) const {
  return GetBitOfByte(FGraphicStatus, Index);
}

void GraphicLinkValue::SetGraphicStatusBit(uint8_t Index, bool NewValue) {
  SetBitOfByte(FGraphicStatus, Index, NewValue);
}

// Fields are copied one by one without the setters, which would mark the owner changed. A new
// field has to be added here as well as to the block functions.
void GraphicLinkValue::assign_link(const GraphicLinkValue& Source) {
  FConstructionIDList.Assign(&Source.FConstructionIDList);
  FZeichnungsID = Source.FZeichnungsID;
  FLinkPropertyPageID = Source.FLinkPropertyPageID;
  FPriority = Source.FPriority;
  FGraphicTyp = Source.FGraphicTyp;
  FZeichnungsPriority = Source.FZeichnungsPriority;
  FPrefValue1 = Source.FPrefValue1;
  FGraphicStatus = Source.FGraphicStatus;
}

int32_t GraphicLinkValue::link_block_size() const {
  // The fixed fields in writing order: 4 + 4 + 1 + 1 + 1 + 4 + 1 = 16 bytes.
  return 16 + FConstructionIDList.GetSaveSize();
}

// Takes no version: the layout is always the one read_link_block expects from version 11 on, with
// the id list last.
void GraphicLinkValue::write_link_block(platform::TStream& mStream) const {
  mStream.WriteValue(FZeichnungsID);
  mStream.WriteValue(FLinkPropertyPageID);
  mStream.WriteValue(FPriority);
  mStream.WriteValue(FGraphicTyp);
  mStream.WriteValue(FZeichnungsPriority);
  mStream.WriteValue(FPrefValue1);
  mStream.WriteValue(FGraphicStatus);
  write_number_list_block(FConstructionIDList, mStream);
}

// The layout depends on the version. Version 8 has 10 bytes (id 4, drawing 4, priority 1, type 1),
// version 9 or 10 has 14 with the page id, and version 11 has the 16 fixed bytes and then the
// list.
void GraphicLinkValue::read_link_block(platform::TStream& mStream, int32_t Version) {
  // The ids are collected apart and taken over as a whole list, which reports no change: a
  // property read from a stream keeps the status it was stored with.
  TIntegerList ids;
  if (Version < kFirstIDListVersion) ids.NewItem(mStream.ReadValue<int32_t>());
  const auto drawing = mStream.ReadValue<int32_t>();
  const auto page = Version >= kFirstPageIDVersion ? mStream.ReadValue<int32_t>() : 0;
  const auto priority = mStream.ReadValue<uint8_t>();
  const auto graphic_type = mStream.ReadValue<uint8_t>();
  // These zeros are stored for an older block, so reading one resets the later fields instead of
  // keeping what the object held.
  uint8_t drawing_priority = 0, status = 0;
  int32_t pref_value = 0;
  if (Version >= kFirstIDListVersion) {
    drawing_priority = mStream.ReadValue<uint8_t>();
    pref_value = mStream.ReadValue<int32_t>();
    status = mStream.ReadValue<uint8_t>();
    // It still has to be consumed, since read_number_list_body starts behind it.
    mStream.ReadValue<uint8_t>();  // the list's marker, not tested
    read_number_list_body(ids, mStream);
  }
  // All reads are done by now, so a read that throws leaves the link as it was.
  FConstructionIDList.Assign(&ids);
  FZeichnungsID = drawing;
  FLinkPropertyPageID = page;
  FPriority = priority;
  FGraphicTyp = graphic_type;
  FZeichnungsPriority = drawing_priority;
  FPrefValue1 = pref_value;
  FGraphicStatus = status;
}

// The property base is constructed before GraphicLinkValue, so the owner reference bound here
// refers to a finished base object.
TPr_GraphicLink::TPr_GraphicLink(int32_t ID_, TUniversalObject* ParentObject_)
    : TPropertyObject(ID_, "", ParentObject_, pkGraphicLink),
      GraphicLinkValue(static_cast<TCustomPropertyObject&>(*this)) {}

int32_t TPr_GraphicLink::GetSaveSize() const {
  return TPropertyObject::GetSaveSize() + link_block_size();
}

std::string TPr_GraphicLink::GetValueAsString() {
  return link_text(*this);
}

void TPr_GraphicLink::Assign(const TPropertyObject& Source) {
  assign_link(assign_source_cast<TPr_GraphicLink>(Source));
  TPropertyObject::Assign(Source);
}

void TPr_GraphicLink::write_value_block(platform::TStream& mStream, int32_t /*Version*/) const {
  write_link_block(mStream);
}

void TPr_GraphicLink::read_value_block(platform::TStream& mStream, int32_t Version) {
  read_link_block(mStream, Version);
}

TPr_GraphicLink_Short::TPr_GraphicLink_Short(TPropertyObject* SourceProperty_,
                                             TUniversalObject* ParentObject_, TPropertyKind PK_)
    : TPropertyObject_Short(SourceProperty_, ParentObject_, PK_),
      GraphicLinkValue(static_cast<TCustomPropertyObject&>(*this)) {}

int32_t TPr_GraphicLink_Short::GetSaveSize() const {
  return TPropertyObject_Short::GetSaveSize() + link_block_size();
}

std::string TPr_GraphicLink_Short::GetValueAsString() {
  return link_text(*this);
}

// Without a definition the present link stays. The source is cast to the full form, unlike in
// Assign below, which takes another short value.
void TPr_GraphicLink_Short::SetStandardValue() {
  if (!GetSourceProperty()) return;
  assign_link(assign_source_cast<TPr_GraphicLink>(*GetSourceProperty()));
}

void TPr_GraphicLink_Short::Assign(const TPropertyObject_Short& Source) {
  assign_link(assign_source_cast<TPr_GraphicLink_Short>(Source));
  TPropertyObject_Short::Assign(Source);
}

void TPr_GraphicLink_Short::write_value_block(platform::TStream& mStream,
                                              int32_t /*Version*/) const {
  write_link_block(mStream);
}

void TPr_GraphicLink_Short::read_value_block(platform::TStream& mStream, int32_t Version) {
  read_link_block(mStream, Version);
}

// A null pointer fails both casts and gives nullptr. The result points at the GraphicLinkValue
// part inside the property, so it is valid only as long as the property lives and must not be
// deleted.
GraphicLinkValue* graphic_link_of(TCustomPropertyObject* Property) {
  if (auto* full = dynamic_cast<TPr_GraphicLink*>(Property)) return full;
  return dynamic_cast<TPr_GraphicLink_Short*>(Property);
}

}  // namespace objectlist
