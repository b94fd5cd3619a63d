#pragma once
// The classes the calculation base creates on a parameter set; they add nothing to their views.

#include "anchormodel/anchor_list_view.h"
#include "anchormodel/geometry_view.h"
#include "anchormodel/loads_view.h"
#include "anchormodel/material_view.h"
#include "anchormodel/result_view.h"

namespace anchormodel {

class TBelastung : public TCustomBelastung {
 public:
  using TCustomBelastung::TCustomBelastung;
};

class TGeometrie : public TCustomGeometrie {
 public:
  using TCustomGeometrie::TCustomGeometrie;
};

class TMaterial : public TCustomMaterial {
 public:
  using TCustomMaterial::TCustomMaterial;
};

class TDuebelList : public TCustomDuebelList {
 public:
  using TCustomDuebelList::TCustomDuebelList;
};

class TErgebnis : public TCustomErgebnis {
 public:
  using TCustomErgebnis::TCustomErgebnis;
};

}  // namespace anchormodel
