#pragma once
// The image kind (pkImage) in both forms: a picture the property owns, and on the definition
// three display attributes that are only stored. Its value block starts with the picture block.

#include <cstdint>
#include <memory>
#include <string>

#include "objectlist/properties/picture.h"
#include "objectlist/properties/property_object.h"
#include "platform/stream.h"

namespace objectlist {

// The picture both forms hold. The picture belongs to the property: it is released when the
// value is replaced and when the property goes.
class ImageValue {
 public:
  ImageValue(const ImageValue&) = delete;
  ImageValue& operator=(const ImageValue&) = delete;

  // The owned picture itself (callers read or fill it, never free it); nullptr for none.
  TPicture* GetValue_Image() const { return FValue.get(); }
  // A new picture holding a copy of Value's graphic (an empty picture for nullptr); marks
  // changed.
  void SetValue_Image(const TPicture* Value);
  // Reads one picture block at NewValueAsStream's position in place of the picture. False, and
  // no picture, when that failed. Does not mark changed.
  bool SetValue_ImageAsStream(platform::TMemoryStream& NewValueAsStream);
  // Empties mStream and writes the picture block into it, leaving the position behind it.
  // Failures are swallowed; mStream may then hold part of a block.
  void GetValue_ImageAsStream(platform::TMemoryStream& mStream) const;

 protected:
  explicit ImageValue(TCustomPropertyObject& Owner) : FOwner(Owner) {}
  // A new picture holding a copy of Source's (an empty one when Source has none).
  void assign_image(const ImageValue& Source);
  void write_image_block(platform::TStream& mStream) const;
  // The current picture is released before the block is read, so a failure leaves none.
  void read_image_block(platform::TStream& mStream);

 private:
  TCustomPropertyObject& FOwner;
  std::unique_ptr<TPicture> FValue;
};

class TPr_Image : public TPropertyObject, public ImageValue {
 public:
  TPr_Image(int32_t ID_, const std::string& Name_, TUniversalObject* ParentObject_);

  // Display attributes; writing marks changed.
  int32_t GetFormatDef() const { return FFormatDef; }
  void SetFormatDef(int32_t Value);
  uint16_t GetMaxWidth() const { return FMaxWidth; }
  void SetMaxWidth(uint16_t Value);
  uint16_t GetMaxHeight() const { return FMaxHeight; }
  void SetMaxHeight(uint16_t Value);

  int32_t GetSaveSize() const override;
  // "Image".
  std::string GetValueAsString() override;
  void Assign(const TPropertyObject& Source) override;
  void write_value_block(platform::TStream& mStream, int32_t Version) const override;
  void read_value_block(platform::TStream& mStream, int32_t Version) override;

 private:
  int32_t FFormatDef = 0;
  uint16_t FMaxWidth = 35;
  uint16_t FMaxHeight = 45;
};

class TPr_Image_Short : public TPropertyObject_Short, public ImageValue {
 public:
  TPr_Image_Short(TPropertyObject* SourceProperty_, TUniversalObject* ParentObject_,
                  TPropertyKind PK_);

  int32_t GetSaveSize() const override;
  std::string GetValueAsString() override;
  // A copy of the definition's picture; marks changed.
  void SetStandardValue() override;
  void Assign(const TPropertyObject_Short& Source) override;
  void write_value_block(platform::TStream& mStream, int32_t Version) const override;
  void read_value_block(platform::TStream& mStream, int32_t Version) override;
};

}  // namespace objectlist
