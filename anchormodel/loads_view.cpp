/*
 * Fills a new action object with its defaults and derives from the stored actions what a check
 * needs: factored components per load case, whether pure tension acts, and temperatures completed
 * from an older flag. Design values are worked out anew on each call, while a derived temperature
 * is written back.
 */
#include "anchormodel/loads_view.h"

#include <cmath>

namespace anchormodel {

namespace {

// Written by older versions only; read as the fallback of the two temperatures.
constexpr int32_t kTemperatureFlag = 17;

}  // namespace

bool TCustomBelastung::CreateBelastung() {
  const DefaultsFill defaults = create_object(kBelastungID, kBelastungID, "Belastung");
  if (!defaults) return false;
  SetNg(0.0);
  SetNq(0.0);
  SetVyg(0.0);
  SetVyq(0.0);
  SetVzg(0.0);
  SetVzq(0.0);
  SetMxg(0.0);
  SetMxq(0.0);
  SetMyg(0.0);
  SetMyq(0.0);
  SetMzg(0.0);
  SetMzq(0.0);
  SetGammag(1.35);
  SetGammaq(1.5);
  SetN(0.0);
  SetVy(0.0);
  SetVz(0.0);
  SetMx(0.0);
  SetMy(0.0);
  SetMz(0.0);
  SetBemessungswerte(true);
  SetOption_MaxTragfaehigkeit(false);
  SetTemperaturShort(0);
  SetTemperaturLong(0);
  return true;
}

double TCustomBelastung::design_value(int32_t DesignID, uint8_t LF) const {
  if (GetBemessungswerte()) return LF == 0 ? read_double(DesignID) : 0.0;
  const double permanent = read_double(DesignID + 1);
  const double variable = read_double(DesignID + 2);
  switch (LF) {
    case 0:
      return GetGammag() * permanent + GetGammaq() * variable;
    case 1:
      return 1.0 * permanent + GetGammaq() * variable;
    case 2:
      return GetGammag() * permanent;
    default:
      return 0.0;
  }
}

bool TCustomBelastung::IsReineZugkraft() const {
  for (double (TCustomBelastung::*component)(uint8_t) const :
       {&TCustomBelastung::GetVyd, &TCustomBelastung::GetVzd, &TCustomBelastung::GetMxd,
        &TCustomBelastung::GetMyd, &TCustomBelastung::GetMzd}) {
    // The negated comparison makes a NaN component count as not pure tension.
    if (!(std::fabs((this->*component)(0)) <= 1e-12)) return false;
  }
  return true;
}

int32_t TCustomBelastung::temperature(int32_t PropID, int32_t WhenFlagOn, int32_t WhenFlagOff) {
  if (const std::optional<int32_t> stored = stored_longint(PropID)) return *stored;
  int32_t t = 0;
  if (const std::optional<bool> flag = stored_boolean(kTemperatureFlag))
    t = *flag ? WhenFlagOn : WhenFlagOff;
  // Once stored, the value wins over the flag on later reads.
  write_longint(PropID, t);
  return t;
}

}  // namespace anchormodel
