#pragma once
// The stream kind (pkStream) in both forms: an arbitrary block of bytes in a memory stream that
// the property owns. Its value block is the memory-stream block.

#include <cstdint>
#include <memory>
#include <string>

#include "objectlist/properties/property_object.h"
#include "platform/stream.h"

namespace objectlist {

// The stream both forms hold. The stream belongs to the property: it is released when the
// value is replaced and when the property goes.
class StreamValue {
 public:
  StreamValue(const StreamValue&) = delete;
  StreamValue& operator=(const StreamValue&) = delete;

  // The owned stream itself (callers read or fill it, never free it); nullptr for none.
  platform::TMemoryStream* GetValue_Stream() const { return FValue.get(); }
  // Holds a copy of Value's whole content (Value's position ends at its end); nullptr leaves
  // the property without stream. Marks changed in both cases.
  void SetValue_Stream(platform::TMemoryStream* Value);
  // The owned stream, created empty when there is none.
  platform::TMemoryStream* PrepareStream();

 protected:
  explicit StreamValue(TCustomPropertyObject& Owner) : FOwner(Owner) {}
  // Replaces the own stream by Source's: taken over from Source when Source's object lies in a
  // list with ExtendedStreamAssignMode on, else copied. Nothing marks changed.
  void assign_stream(StreamValue& Source);
  std::unique_ptr<platform::TMemoryStream> detach_stream() { return std::move(FValue); }
  void attach_stream(std::unique_ptr<platform::TMemoryStream> Value) { FValue = std::move(Value); }
  int32_t stream_size() const;
  void write_stream_block(platform::TStream& mStream) const;
  // Reads the block into a new stream, kept for a stored length of at least KeepFrom.
  void read_stream_block(platform::TStream& mStream, int32_t KeepFrom);

 private:
  TCustomPropertyObject& FOwner;
  std::unique_ptr<platform::TMemoryStream> FValue;
};

class TPr_Stream : public TPropertyObject, public StreamValue {
 public:
  TPr_Stream(int32_t ID_, const std::string& Name_, TUniversalObject* ParentObject_);

  int32_t GetSaveSize() const override;
  // "Stream".
  std::string GetValueAsString() override;
  void Assign(const TPropertyObject& Source) override;
  // Moves Source's stream object to this property without copying (Source is left without
  // stream) and takes Source's other fields as Assign does.
  void AssignEx(TPr_Stream& Source);
  void write_value_block(platform::TStream& mStream, int32_t Version) const override;
  // A stored length of 0 gives an empty stream.
  void read_value_block(platform::TStream& mStream, int32_t Version) override;
};

class TPr_Stream_Short : public TPropertyObject_Short, public StreamValue {
 public:
  TPr_Stream_Short(TPropertyObject* SourceProperty_, TUniversalObject* ParentObject_,
                   TPropertyKind PK_);

  int32_t GetSaveSize() const override;
  std::string GetValueAsString() override;
  // A copy of the definition's stream; marks changed.
  void SetStandardValue() override;
  void Assign(const TPropertyObject_Short& Source) override;
  void write_value_block(platform::TStream& mStream, int32_t Version) const override;
  // A stored length of 0 gives no stream.
  void read_value_block(platform::TStream& mStream, int32_t Version) override;
};

}  // namespace objectlist
