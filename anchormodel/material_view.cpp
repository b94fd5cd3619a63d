/*
 * Fills a new material object with the starting values for uncracked C20/25 concrete, and returns
 * before the first setter when the object cannot be created.
 */
#include "anchormodel/material_view.h"

namespace anchormodel {

bool TCustomMaterial::CreateMaterial() {
  const DefaultsFill defaults = create_object(kMaterialID, kMaterialID, "Material");
  if (!defaults) return false;
  SetEb(30000);
  SetGerissen(false);
  SetDicht(false);
  SetPsiBeton(1.0);
  SetBewehrungRBO3vorh(true);
  SetAPMaterialID(kPlateGradeWritten);
  SetFck_cube(25.0);
  SetBaustoffguete("C20/25");
  SetRandbewehrung(1);
  SetMitBemessungAP(false);
  SetEs(210000);
  return true;
}

}  // namespace anchormodel
