/*
 * Gives a property a value that is a block of bytes, in a definition form and a short form that
 * share the holder StreamValue. Setting a value copies the caller's stream and marks the owner
 * changed. Assigning from another property builds the new stream first, by copy or by move as the
 * source's list decides, and then lets the base class take over its own fields. Saving and loading
 * go through the memory-stream block, where the two forms differ in what a stored length of 0
 * leaves behind.
 */
#include "objectlist/properties/pr_stream.h"

#include "objectlist/core/universal_list.h"
#include "objectlist/core/universal_object.h"
#include "objectlist/properties/memory_stream_block.h"

namespace objectlist {

namespace {

// A new stream holding Source's whole content; both positions end at the end, as after the
// platform's CopyFrom.
std::unique_ptr<platform::TMemoryStream> copy_of(platform::TMemoryStream& Source) {
  auto copy = std::make_unique<platform::TMemoryStream>();
  copy->SetSize(Source.GetSize());
  copy->SetPosition(0);
  // By the VCL convention a count of 0 copies the whole source from its start, wherever its
  // position stood.
  copy->CopyFrom(Source, 0);
  return copy;
}

// Whether streams assigned from Property's object move instead of being copied.
bool streams_move_from(const TCustomPropertyObject& Property) {
  // A property without an object, or an object outside a list, answers false, so its stream is
  // copied.
  const TUniversalObject* object = Property.GetParentObject();
  const TUniversalList* list = object ? object->GetParentList() : nullptr;
  return list && list->GetExtendedStreamAssignMode();
}

std::string stream_text(TCustomPropertyObject& Property) {
  std::string text = "Stream";
  Property.DoGetValueAsString(text);
  return text;
}

}  // namespace

void StreamValue::SetValue_Stream(platform::TMemoryStream* Value) {
  // Copied before the old stream goes, so that a property can be given its own stream.
  FValue = Value ? copy_of(*Value) : nullptr;
  FOwner.SetStatus_Changed(true);
}

platform::TMemoryStream* StreamValue::PrepareStream() {
  // Unlike SetValue_Stream, creating the stream here does not mark the property changed.
  if (!FValue) FValue = std::make_unique<platform::TMemoryStream>();
  return FValue.get();
}

void StreamValue::assign_stream(StreamValue& Source) {
  // Building the result in a local lets a property be assigned to itself: its stream is copied, or
  // moved out and back, before FValue is overwritten. A source without stream leaves the local
  // null, which drops the own stream.
  std::unique_ptr<platform::TMemoryStream> value;
  if (Source.FValue)
    value = streams_move_from(Source.FOwner) ? std::move(Source.FValue) : copy_of(*Source.FValue);
  FValue = std::move(value);
}

int32_t StreamValue::stream_size() const {
  return FValue ? static_cast<int32_t>(FValue->Bytes().size()) : 0;
}

void StreamValue::write_stream_block(platform::TStream& mStream) const {
  write_memory_stream_block(mStream, FValue.get());
}

void StreamValue::read_stream_block(platform::TStream& mStream, int32_t KeepFrom) {
  FValue.reset();
  // With KeepFrom 0 a length of 0 keeps the empty stream, with KeepFrom 1 it is dropped, and a
  // length of 5 is kept under both.
  if (read_memory_stream_block(mStream, FValue) < KeepFrom) FValue.reset();
}

TPr_Stream::TPr_Stream(int32_t ID_, const std::string& Name_, TUniversalObject* ParentObject_)
    : TPropertyObject(ID_, Name_, ParentObject_, pkStream),
      StreamValue(static_cast<TCustomPropertyObject&>(*this)) {}

int32_t TPr_Stream::GetSaveSize() const {
  return TPropertyObject::GetSaveSize() + stream_size();
}

std::string TPr_Stream::GetValueAsString() {
  return stream_text(*this);
}

void TPr_Stream::Assign(const TPropertyObject& Source) {
  // Taking the stream over changes the source, which the signature shared by all kinds cannot
  // express.
  assign_stream(const_cast<TPr_Stream&>(assign_source_cast<TPr_Stream>(Source)));
  TPropertyObject::Assign(Source);
}

void TPr_Stream::AssignEx(TPr_Stream& Source) {
  // The order matters: with the stream detached, Assign finds nothing to copy and drops this
  // property's own stream. Attached any earlier, the moved stream would be dropped as well.
  std::unique_ptr<platform::TMemoryStream> moved = Source.detach_stream();
  Assign(Source);
  attach_stream(std::move(moved));
}

void TPr_Stream::write_value_block(platform::TStream& mStream, int32_t /*Version*/) const {
  write_stream_block(mStream);
}

void TPr_Stream::read_value_block(platform::TStream& mStream, int32_t /*Version*/) {
  read_stream_block(mStream, 0);
}

TPr_Stream_Short::TPr_Stream_Short(TPropertyObject* SourceProperty_,
                                   TUniversalObject* ParentObject_, TPropertyKind PK_)
    : TPropertyObject_Short(SourceProperty_, ParentObject_, PK_),
      StreamValue(static_cast<TCustomPropertyObject&>(*this)) {}

int32_t TPr_Stream_Short::GetSaveSize() const {
  return TPropertyObject_Short::GetSaveSize() + stream_size();
}

std::string TPr_Stream_Short::GetValueAsString() {
  return stream_text(*this);
}

void TPr_Stream_Short::SetStandardValue() {
  // The cast gives null for a missing definition or one of another kind; the current value then
  // stays and nothing is marked.
  if (auto* source = dynamic_cast<TPr_Stream*>(GetSourceProperty()))
    SetValue_Stream(source->GetValue_Stream());
}

void TPr_Stream_Short::Assign(const TPropertyObject_Short& Source) {
  assign_stream(const_cast<TPr_Stream_Short&>(assign_source_cast<TPr_Stream_Short>(Source)));
  TPropertyObject_Short::Assign(Source);
}

void TPr_Stream_Short::write_value_block(platform::TStream& mStream, int32_t /*Version*/) const {
  write_stream_block(mStream);
}

void TPr_Stream_Short::read_value_block(platform::TStream& mStream, int32_t /*Version*/) {
  read_stream_block(mStream, 1);
}

}  // namespace objectlist
