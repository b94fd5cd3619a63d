#pragma once
// The error kind (pkError): one error about an object, kept in the object's full property list.
// It has no short form. A new error property always has the id 999 and the name "Fehler".

#include <cstdint>
#include <string>

#include "objectlist/properties/property_object.h"

namespace objectlist {

class TPr_Error : public TPropertyObject {
 public:
  explicit TPr_Error(TUniversalObject* ParentObject_);

  // Read and written directly; writing does not mark the property changed.
  int32_t FehlerNummer = 0;
  uint8_t Schweregrad = 0;
  std::string Sender;
  uint8_t FehlerObjektOrt = 0;
  int32_t FehlerObjektIndex = 0;
  std::string FehlermeldungEinfach;
  std::string FehlermeldungErweitert;

  // The short message.
  std::string GetValueAsString() override;
  void Assign(const TPropertyObject& Source) override;
  int32_t GetSaveSize() const override;
  void write_value_block(platform::TStream& mStream, int32_t Version) const override;
  void read_value_block(platform::TStream& mStream, int32_t Version) override;
};

}  // namespace objectlist
