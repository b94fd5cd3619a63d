/*
 * Holds one error as plain public fields and moves them between properties and streams. Assign
 * copies them from another error, while write_value_block and read_value_block carry them in one
 * fixed order that GetSaveSize has to match in bytes.
 */
#include "objectlist/properties/pr_error.h"

#include "objectlist/format/stream_strings.h"
#include "platform/encoding.h"

namespace objectlist {

TPr_Error::TPr_Error(TUniversalObject* ParentObject_)
    : TPropertyObject(999, "Fehler", ParentObject_, pkError) {}

std::string TPr_Error::GetValueAsString() {
  // The text is a local copy, so what DoGetValueAsString does to it leaves the stored message
  // alone.
  std::string text = FehlermeldungEinfach;
  DoGetValueAsString(text);
  return text;
}

// The error's own fields go first, the base class's Assign last; a field added to the class has to
// be added here too.
void TPr_Error::Assign(const TPropertyObject& Source) {
  const auto& source = assign_source_cast<TPr_Error>(Source);
  FehlerNummer = source.FehlerNummer;
  Schweregrad = source.Schweregrad;
  Sender = source.Sender;
  FehlerObjektOrt = source.FehlerObjektOrt;
  FehlerObjektIndex = source.FehlerObjektIndex;
  FehlermeldungEinfach = source.FehlermeldungEinfach;
  FehlermeldungErweitert = source.FehlermeldungErweitert;
  TPropertyObject::Assign(Source);
}

int32_t TPr_Error::GetSaveSize() const {
  const auto text_size = platform::Utf16Length(Sender) +
                         platform::Utf16Length(FehlermeldungEinfach) +
                         platform::Utf16Length(FehlermeldungErweitert);
  // The numbers take 10 bytes (4 + 1 + 1 + 4) and each of the three strings 4 more beside its
  // text: 10 + 12 = 22.
  return TPropertyObject::GetSaveSize() + 22 + static_cast<int32_t>(text_size);
}

void TPr_Error::write_value_block(platform::TStream& mStream, int32_t Version) const {
  mStream.WriteValue(FehlerNummer);
  mStream.WriteValue(Schweregrad);
  WriteUniString(mStream, Sender, Version);
  mStream.WriteValue(FehlerObjektOrt);
  mStream.WriteValue(FehlerObjektIndex);
  WriteUniString(mStream, FehlermeldungEinfach, Version);
  WriteUniString(mStream, FehlermeldungErweitert, Version);
}

void TPr_Error::read_value_block(platform::TStream& mStream, int32_t Version) {
  // Read whole before anything is stored, so a block cut short leaves the fields as they were.
  const auto number = mStream.ReadValue<int32_t>();
  const auto severity = mStream.ReadValue<uint8_t>();
  std::string sender = ReadUniString(mStream, Version);
  const auto place = mStream.ReadValue<uint8_t>();
  const auto index = mStream.ReadValue<int32_t>();
  std::string short_message = ReadUniString(mStream, Version);
  std::string long_message = ReadUniString(mStream, Version);
  // Storing starts after the last read, and the strings are moved, so nothing can fail halfway
  // through.
  FehlerNummer = number;
  Schweregrad = severity;
  Sender = std::move(sender);
  FehlerObjektOrt = place;
  FehlerObjektIndex = index;
  FehlermeldungEinfach = std::move(short_message);
  FehlermeldungErweitert = std::move(long_message);
}

}  // namespace objectlist
