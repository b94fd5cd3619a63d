#pragma once
// Which shear and torsion loads the anchor group can take, decided from the plate, the anchor
// layout and its slotted holes. The main window asks after every change of the geometry or the
// loads: where an answer is false it zeroes that load and disables its input; the load drawing
// asks too. Only the rectangular layout types 1 to 9 have rules; every other type can take all
// three loads.
//
// A shear load that only some anchors take (the others sit in holes slotted along the load)
// must act through the centre of those anchors, or it would twist a group that cannot take the
// twist. All lengths are whole millimetres.

#include <cstdint>

#include "anchormodel/anchor_layout.h"

namespace anchormodel {
class TCustomGeometrie;
class TCustomProjektParameter;
class TParameters;
}  // namespace anchormodel

namespace plate_drawing {

// The layout types that have rules of their own.
enum LayoutTyp : uint8_t {
  kEinzelduebel = 1,       // one anchor
  kZweiNebeneinander = 2,  // two side by side, along y
  kZweiUebereinander = 3,  // two one above the other, along z
  kDreiNebeneinander = 4,  // three side by side
  kDreiUebereinander = 5,  // three one above the other
  kVierergruppe = 6,       // 2 x 2
  kSechsZweiSpalten = 7,   // two columns of three
  kSechsDreiSpalten = 8,   // three columns of two
  kAchtergruppe = 9,       // three by three without the centre
};

// What the rules read of the project.
struct LoadTakingInputs {
  // Typ, the plate b x d and the spacings: b2, b1, b4 are the first column from the left plate
  // edge and the spacings to the next columns, b3 the last column's distance from the right
  // edge; d3, d1, d4 and d2 likewise from the lower edge upwards.
  anchormodel::AnchorLayoutInputs Layout;
  int32_t Langlochvalue = 0;  // see slotted_holes.h
  // Where the load acts (the connected profile's axis) from the plate centre, in y and z.
  int32_t ey = 0;
  int32_t ez = 0;
  // The layout is kept symmetric: a load without eccentricity then counts as centred.
  bool SymDuebelanordnung = false;
};

LoadTakingInputs ReadLoadTakingInputs(const anchormodel::TCustomGeometrie& Geometrie,
                                      const anchormodel::TCustomProjektParameter& Parameter);
LoadTakingInputs ReadLoadTakingInputs(const anchormodel::TParameters& Params);

// A shear load Vy (along y) may be applied: it acts on the z centre line of the anchors that
// take it.
bool Zentr_V_y(const LoadTakingInputs& Inputs);
// A shear load Vz (along z) may be applied: it acts on the y centre line of the anchors that
// take it.
bool Zentr_V_z(const LoadTakingInputs& Inputs);
// A torsion moment Mx may be applied.
bool canTorsion(const LoadTakingInputs& Inputs);

// The same for the open project.
bool Zentr_V_y(const anchormodel::TParameters& Params);
bool Zentr_V_z(const anchormodel::TParameters& Params);
bool canTorsion(const anchormodel::TParameters& Params);

}  // namespace plate_drawing
