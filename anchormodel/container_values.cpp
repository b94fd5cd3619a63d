#include "anchormodel/container_values.h"

#include <initializer_list>

namespace anchormodel {

void TCustomMaxValues::SetDefaultValues() {
  Fb = Fd = 1500;
  Fb1 = Fb2 = Fb3 = Fb4 = 1000;
  Fd1 = Fd2 = Fd3 = Fd4 = 1000;
}

void TCustomLastenPositions::SetDefaultValues() {
  for (int32_t* field : {&FMxd, &FMxg, &FMxq, &FMyd, &FMyg, &FMyq, &FMzd, &FMzg, &FMzq, &FNd, &FNg,
                         &FNq, &FVyd, &FVyg, &FVyq, &FVzd, &FVzg, &FVzq})
    *field = 1;
}

}  // namespace anchormodel
