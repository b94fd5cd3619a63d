/*
 * Adds link fields to the text properties: the text base streams the text, and LinkValue streams
 * its fields behind it. Values pass between links in two ways. Assign copies the fields directly
 * and leaves the rest to the text base, while AssignValue and SetStandardValue go through
 * take_link_value, which uses the public setters and then restores the status. On reading, the
 * stream version decides which of the fields are present.
 */
#include "objectlist/properties/pr_link.h"

#include "platform/text_compare.h"

namespace objectlist {

namespace {

// The first versions that store the link type with the first document id, and the second id.
constexpr int32_t kFirstVersionWithLinkTyp = 6;
constexpr int32_t kFirstVersionWithDocumentID2 = 7;
// What the link fields add to the text's size estimate.
constexpr int32_t kLinkFieldsSize = 9;

// Takes text and link fields of a link of either form without marking Target changed (the
// setters mark it; the status byte is put back); false when Source is no link.
template <typename Link>
bool take_link_value(Link& Target, const TCustomPropertyObject* Source) {
  // A sideways cast from the property to its LinkValue part, which is why one test accepts both
  // the full and the short form. A null Source gives nullptr here and is refused below, before
  // anything in Target has been touched.
  const auto* source = dynamic_cast<const LinkValue*>(Source);
  std::string text;
  if (!source || !text_value_of(Source, text)) return false;
  // The whole byte is saved rather than one flag cleared afterwards, so a Target that was already
  // marked changed stays marked.
  const uint8_t status = Target.GetStatusDef();
  Target.SetLinkTyp(source->GetLinkTyp());
  Target.SetDocumentID(source->GetDocumentID());
  Target.SetDocumentID2(source->GetDocumentID2());
  Target.SetValue_Text(text);
  Target.SetStatusDef(status);
  return true;
}

}  // namespace

void LinkValue::SetLinkTyp(uint8_t Value) {
  FLinkTyp = Value;
  FOwner.SetStatus_Changed(true);
}

void LinkValue::SetDocumentID(int32_t Value) {
  FDocumentID = Value;
  FOwner.SetStatus_Changed(true);
}

void LinkValue::SetDocumentID2(int32_t Value) {
  FDocumentID2 = Value;
  FOwner.SetStatus_Changed(true);
}

void LinkValue::assign_link_fields(const LinkValue& Source) {
  FLinkTyp = Source.FLinkTyp;
  FDocumentID = Source.FDocumentID;
  FDocumentID2 = Source.FDocumentID2;
}

void LinkValue::write_link_fields(platform::TStream& mStream) const {
  mStream.WriteValue<uint8_t>(FLinkTyp);
  mStream.WriteValue<int32_t>(FDocumentID);
  mStream.WriteValue<int32_t>(FDocumentID2);
}

void LinkValue::read_link_fields(platform::TStream& mStream, int32_t Version) {
  // Every field gets its default before the version is looked at, so nothing of an earlier value
  // survives. Version 5 reads no link fields and yields a text link of type 1 with both ids 0;
  // version 6 reads 1 + 4 bytes and leaves the second id 0; version 7 reads 1 + 4 + 4.
  FLinkTyp = 1;
  FDocumentID = 0;
  FDocumentID2 = 0;
  if (Version >= kFirstVersionWithLinkTyp) {
    FLinkTyp = mStream.ReadValue<uint8_t>();
    FDocumentID = mStream.ReadValue<int32_t>();
  }
  if (Version >= kFirstVersionWithDocumentID2) FDocumentID2 = mStream.ReadValue<int32_t>();
}

TPr_Link::TPr_Link(int32_t ID_, const std::string& Name_, TUniversalObject* ParentObject_)
    : TPr_Text(ID_, Name_, ParentObject_, pkLink),
      LinkValue(static_cast<TCustomPropertyObject&>(*this)) {}

int32_t TPr_Link::GetSaveSize() const {
  // The 9 bytes are the link type (1) and the two document ids (4 each), as write_link_fields
  // writes them.
  return TPr_Text::GetSaveSize() + kLinkFieldsSize;
}

bool TPr_Link::AssignValue(TCustomPropertyObject* Source) {
  return take_link_value(*this, Source);
}

void TPr_Link::Assign(const TPropertyObject& Source) {
  assign_link_fields(assign_source_cast<TPr_Link>(Source));
  TPr_Text::Assign(Source);
}

void TPr_Link::write_value_block(platform::TStream& mStream, int32_t Version) const {
  TPr_Text::write_value_block(mStream, Version);
  write_link_fields(mStream);
}

void TPr_Link::read_value_block(platform::TStream& mStream, int32_t Version) {
  TPr_Text::read_value_block(mStream, Version);
  read_link_fields(mStream, Version);
}

TPr_Link_Short::TPr_Link_Short(TPropertyObject* SourceProperty_, TUniversalObject* ParentObject_,
                               TPropertyKind PK_)
    : TPr_Text_Short(SourceProperty_, ParentObject_, PK_),
      LinkValue(static_cast<TCustomPropertyObject&>(*this)) {}

int32_t TPr_Link_Short::GetSaveSize() const {
  return TPr_Text_Short::GetSaveSize() + kLinkFieldsSize;
}

int32_t TPr_Link_Short::CompareValue(TCustomPropertyObject* ValueToCompare) {
  const auto* other = dynamic_cast<const TPr_Link_Short*>(ValueToCompare);
  if (!other) return TPr_Text_Short::CompareValue(ValueToCompare);
  // This link's own type picks the comparison; the type of the other link is not looked at. For
  // document links the result tells equal from different and gives no order: ids 5 and 7 answer -1
  // whichever side is asked.
  if (IsTextLink()) return platform::AnsiCompareStr(GetValue_Text(), other->GetValue_Text());
  return GetDocumentID() == other->GetDocumentID() && GetDocumentID2() == other->GetDocumentID2()
             ? 0
             : -1;
}

bool TPr_Link_Short::AssignValue(TCustomPropertyObject* Source) {
  return take_link_value(*this, Source);
}

void TPr_Link_Short::SetStandardValue() {
  // With a source of any other kind the current value stays as it is.
  if (dynamic_cast<const TPr_Link*>(GetSourceProperty()))
    take_link_value(*this, GetSourceProperty());
}

void TPr_Link_Short::Assign(const TPropertyObject_Short& Source) {
  assign_link_fields(assign_source_cast<TPr_Link_Short>(Source));
  TPr_Text_Short::Assign(Source);
}

void TPr_Link_Short::write_value_block(platform::TStream& mStream, int32_t Version) const {
  TPr_Text_Short::write_value_block(mStream, Version);
  write_link_fields(mStream);
}

void TPr_Link_Short::read_value_block(platform::TStream& mStream, int32_t Version) {
  TPr_Text_Short::read_value_block(mStream, Version);
  read_link_fields(mStream, Version);
}

}  // namespace objectlist
