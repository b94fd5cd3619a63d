#pragma once
// The anchors' positions, forces and shear shares as plain numbers, read from the anchor views
// once. A view reads each value by looking its id up in the anchor object's property list, and
// a run of the checks asks for the same values again per load case, check, edge and anchor:
// while a run only reads the anchors, the routines of the calculation base read them here.

#include <array>
#include <cstdint>
#include <vector>

#include "anchormodel/anchor_list_view.h"
#include "anchormodel/geometry_view.h"
#include "anchormodel/loads_view.h"

namespace objectlist {
class TUniversalObject;
}

namespace calc_base {

// One anchor's values as its view reads them; per load case 0 to 2.
struct AnchorRow {
  anchormodel::TDuebelpoint2d Point;
  std::array<double, 3> Kraft, Querkraft, QiQy, QiQz, QiyMx, QizMx;
  // Bit Edge set when the anchor takes part in the shear toward edge code Edge (0 to 3); the
  // layout decides it, not the load case.
  uint8_t AdmissibleEdges;
};

// The row of every anchor view of List in order, the admissible edges by the layout of
// Geometrie; List must hold a bound view for each of its anchors.
std::vector<AnchorRow> read_anchor_table(const anchormodel::TCustomDuebelList& List,
                                         const anchormodel::TCustomGeometrie& Geometrie,
                                         const anchormodel::TCustomBelastung& Belastung,
                                         const objectlist::TUniversalObject* Duebel);

// A value of a load case as the views answer it: 0 for LF above 2.
inline double case_value(const std::array<double, 3>& Values, uint8_t LF) {
  return LF <= 2 ? Values[LF] : 0.0;
}

}  // namespace calc_base
