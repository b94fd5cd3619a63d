#include "anchormodel/connection_profile_view.h"

namespace anchormodel {

bool TCustomAnschlussProfil::CreateAnschlussprofil() {
  const DefaultsFill defaults =
      create_object(kAnschlussprofilID, kAnschlussprofilID, "Anschlussprofil");
  if (!defaults) return false;
  Sethp(40.0);
  Setbp(40.0);
  Setdp(2.9);
  SetEinbaurichtung(true);
  SetTypAnschlussprofil(13);
  SetIndexAnschlussprofil(1);
  SetTypname("40 x 40 x 2,9");
  SetUserdefinedProfil(false);
  return true;
}

TDoubleRect TCustomAnschlussProfil::SetBorderRect(double ey_, double ez_) const {
  const bool along = GetEinbaurichtung();
  const double across = along ? Getbp() : Gethp();
  const double up = along ? Gethp() : Getbp();
  TDoubleRect r;
  r.TopLeft = {ey_ - across / 2, ez_ + up / 2};
  r.BottomRight = {ey_ + across / 2, ez_ - up / 2};
  return r;
}

}  // namespace anchormodel
