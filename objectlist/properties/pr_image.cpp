/*
 * Keeps a picture inside a property object, streams it as one block of the property's value and
 * copies it between properties. Both property classes take the picture from ImageValue, which
 * refers back to the property it is part of and reports a newly set picture through that
 * reference. The helpers that read or assign a picture do not report a change. The definition form
 * streams its three attributes behind the picture, so writer and reader must keep the same order.
 */
#include "objectlist/properties/pr_image.h"

#include "objectlist/properties/memory_stream_block.h"

namespace objectlist {

namespace {

// The first version whose image definitions store their display size.
constexpr int32_t kFirstVersionWithMaxSize = 11;

// The result is never nullptr: a null Value gives an empty picture object. After a set or an
// assign, GetValue_Image therefore has a picture to answer, even if an empty one.
std::unique_ptr<TPicture> copy_of(const TPicture* Value) {
  auto picture = std::make_unique<TPicture>();
  picture->Assign(Value);
  return picture;
}

std::string image_text(TCustomPropertyObject& Property) {
  std::string text = "Image";
  Property.DoGetValueAsString(text);
  return text;
}

}  // namespace

void ImageValue::SetValue_Image(const TPicture* Value) {
  // Copied before the old picture goes, so that a property can be given its own picture.
  FValue = copy_of(Value);
  FOwner.SetStatus_Changed(true);
}

bool ImageValue::SetValue_ImageAsStream(platform::TMemoryStream& NewValueAsStream) {
  try {
    read_image_block(NewValueAsStream);
    return true;
  } catch (const std::exception&) {
    FValue.reset();
    return false;
  }
}

void ImageValue::GetValue_ImageAsStream(platform::TMemoryStream& mStream) const {
  try {
    mStream.Clear();
    write_image_block(mStream);
  } catch (const std::exception&) {
  }
}

void ImageValue::assign_image(const ImageValue& Source) {
  FValue = copy_of(Source.FValue.get());
}

void ImageValue::write_image_block(platform::TStream& mStream) const {
  write_picture_block(mStream, FValue.get());
}

void ImageValue::read_image_block(platform::TStream& mStream) {
  FValue.reset();
  FValue = read_picture_block(mStream);
}

TPr_Image::TPr_Image(int32_t ID_, const std::string& Name_, TUniversalObject* ParentObject_)
    : TPropertyObject(ID_, Name_, ParentObject_, pkImage),
      ImageValue(static_cast<TCustomPropertyObject&>(*this)) {}

void TPr_Image::SetFormatDef(int32_t Value) {
  FFormatDef = Value;
  mark_changed();
}

void TPr_Image::SetMaxWidth(uint16_t Value) {
  FMaxWidth = Value;
  mark_changed();
}

void TPr_Image::SetMaxHeight(uint16_t Value) {
  FMaxHeight = Value;
  mark_changed();
}

int32_t TPr_Image::GetSaveSize() const {
  // A fixed estimate that does not grow with the picture. Of the 12 bytes, 4 + 2 + 2 = 8 match the
  // attributes written behind the picture block; the other 4 equal what the short form adds.
  return TPropertyObject::GetSaveSize() + 12;
}

std::string TPr_Image::GetValueAsString() {
  return image_text(*this);
}

void TPr_Image::Assign(const TPropertyObject& Source) {
  const auto& source = assign_source_cast<TPr_Image>(Source);
  assign_image(source);
  FFormatDef = source.FFormatDef;
  FMaxWidth = source.FMaxWidth;
  FMaxHeight = source.FMaxHeight;
  TPropertyObject::Assign(Source);
}

void TPr_Image::write_value_block(platform::TStream& mStream, int32_t /*Version*/) const {
  write_image_block(mStream);
  mStream.WriteValue<int32_t>(FFormatDef);
  mStream.WriteValue<uint16_t>(FMaxWidth);
  mStream.WriteValue<uint16_t>(FMaxHeight);
}

void TPr_Image::read_value_block(platform::TStream& mStream, int32_t Version) {
  read_image_block(mStream);
  FFormatDef = mStream.ReadValue<int32_t>();
  // The defaults go in first, so that an older stream does not leave earlier sizes standing.
  // Version 10 ends up with 35 and 45 and takes no further bytes; version 11 reads two 16-bit
  // values over them.
  FMaxWidth = 35;
  FMaxHeight = 45;
  if (Version >= kFirstVersionWithMaxSize) {
    FMaxWidth = mStream.ReadValue<uint16_t>();
    FMaxHeight = mStream.ReadValue<uint16_t>();
  }
}

TPr_Image_Short::TPr_Image_Short(TPropertyObject* SourceProperty_, TUniversalObject* ParentObject_,
                                 TPropertyKind PK_)
    : TPropertyObject_Short(SourceProperty_, ParentObject_, PK_),
      ImageValue(static_cast<TCustomPropertyObject&>(*this)) {}

int32_t TPr_Image_Short::GetSaveSize() const {
  return TPropertyObject_Short::GetSaveSize() + 4;
}

std::string TPr_Image_Short::GetValueAsString() {
  return image_text(*this);
}

void TPr_Image_Short::SetStandardValue() {
  // A source that is not a TPr_Image leaves picture and status as they are. A definition without a
  // picture still gives this property an empty picture object, not nullptr.
  if (const auto* source = dynamic_cast<const TPr_Image*>(GetSourceProperty()))
    SetValue_Image(source->GetValue_Image());
}

void TPr_Image_Short::Assign(const TPropertyObject_Short& Source) {
  assign_image(assign_source_cast<TPr_Image_Short>(Source));
  TPropertyObject_Short::Assign(Source);
}

void TPr_Image_Short::write_value_block(platform::TStream& mStream, int32_t /*Version*/) const {
  write_image_block(mStream);
}

void TPr_Image_Short::read_value_block(platform::TStream& mStream, int32_t /*Version*/) {
  read_image_block(mStream);
}

}  // namespace objectlist
