#include "objectlist/pr_error.h"

namespace objectlist {

TPr_Error::TPr_Error(TUniversalObject* ParentObject_)
    : TPropertyObject(999, "Fehler", ParentObject_, pkError) {}

std::string TPr_Error::GetValueAsString() {
  std::string text = FehlermeldungEinfach;
  DoGetValueAsString(text);
  return text;
}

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

}  // namespace objectlist
