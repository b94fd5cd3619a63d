#pragma once
// The classes only the project container creates, beside those of datenformat.h; they add
// nothing to their bases.

#include "anchormodel/connection_profile_view.h"
#include "anchormodel/container_values.h"
#include "anchormodel/datenformat.h"
#include "anchormodel/project_parameter_view.h"

namespace anchormodel {

class TAnschlussprofil : public TCustomAnschlussProfil {
 public:
  using TCustomAnschlussProfil::TCustomAnschlussProfil;
};

class TProjektParameter : public TCustomProjektParameter {
 public:
  using TCustomProjektParameter::TCustomProjektParameter;
};

class TMaxValues : public TCustomMaxValues {};

class TLastenPositions : public TCustomLastenPositions {};

}  // namespace anchormodel
