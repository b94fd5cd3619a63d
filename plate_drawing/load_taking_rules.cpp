#include "plate_drawing/load_taking_rules.h"

#include <cmath>

#include "anchormodel/geometry_view.h"
#include "anchormodel/project_container.h"
#include "anchormodel/project_parameter_view.h"
#include "plate_drawing/slotted_holes.h"

namespace plate_drawing {

namespace {

// The answer of a load that acts on the centre line C of its anchors; C may fall on a half
// millimetre, the load position cannot.
bool IsCentred(long double C, int32_t e) {
  return std::fabs(C - static_cast<long double>(e)) <= 0.01L;
}

// A symmetric layout with a load without eccentricity counts as centred whatever the spacings
// say. The positions are whole millimetres, so only an eccentricity of 0 qualifies.
bool CountsAsCentred(const LoadTakingInputs& In, int32_t e) {
  return In.SymDuebelanordnung && e == 0;
}

// The z line Above millimetres above the lowest anchor row.
long double RowLine(const anchormodel::AnchorLayoutInputs& L, long double Above) {
  return -(L.d / 2.0L) + L.d3 + Above;
}
// The y line Right millimetres right of the leftmost anchor column.
long double ColumnLine(const anchormodel::AnchorLayoutInputs& L, long double Right) {
  return -(L.b / 2.0L) + L.b2 + Right;
}

// The edge distances of a single anchor on an odd plate are the plate's whole-number halves;
// the anchor itself sits on the plate's centre, half a millimetre further.
long double HalfMillimetreOfOddPlate(int32_t Length, int32_t Near, int32_t Far) {
  return int64_t{Length} > int64_t{Near} + int64_t{Far} ? 0.5L : 0.0L;
}

}  // namespace

LoadTakingInputs ReadLoadTakingInputs(const anchormodel::TCustomGeometrie& Geometrie,
                                      const anchormodel::TCustomProjektParameter& Parameter) {
  LoadTakingInputs inputs;
  inputs.Layout = anchormodel::anchor_layout_inputs(Geometrie);
  inputs.Langlochvalue = Geometrie.GetLanglochvalue();
  inputs.ey = Geometrie.Getey();
  inputs.ez = Geometrie.Getez();
  inputs.SymDuebelanordnung = Parameter.GetSymDuebelanordnung();
  return inputs;
}

LoadTakingInputs ReadLoadTakingInputs(const anchormodel::TParameters& Params) {
  return ReadLoadTakingInputs(*Params.GetGeometrie(), *Params.GetProjektParameter());
}

bool Zentr_V_y(const LoadTakingInputs& In) {
  const anchormodel::AnchorLayoutInputs& L = In.Layout;
  const int32_t bits = In.Langlochvalue;
  const int32_t ez = In.ez;
  switch (L.Typ) {
    case kEinzelduebel:
      return IsCentred(RowLine(L, HalfMillimetreOfOddPlate(L.d, L.d3, L.d2)), ez);
    case kZweiNebeneinander:
      if (IsSlotted(bits, 1) && IsSlotted(bits, 2)) return IsCentred(RowLine(L, 0), ez);
      return true;
    case kZweiUebereinander:
      // Anchor 1 is the upper, anchor 2 the lower one.
      if (IsSlottedAlongY(bits, 1)) return IsCentred(RowLine(L, 0), ez);
      if (IsSlottedAlongY(bits, 2)) return IsCentred(RowLine(L, L.d1), ez);
      return true;
    case kDreiNebeneinander:
    case kDreiUebereinander:
      return true;
    case kVierergruppe: {
      bool answer = true;
      if (IsAnyLanglochBitInRange(bits, 0, 9))
        answer = CountsAsCentred(In, ez) || IsCentred(RowLine(L, L.d1 / 2.0L), ez);
      // One row slides along y, the other along z: only one row takes Vy, never on the group's
      // centre line. A symmetric layout does not change that.
      if (AreAllLanglochBitsSet(bits, {0, 1, 8, 9})) answer = false;
      if (AreAllLanglochBitsSet(bits, {2, 3, 6, 7})) answer = false;
      return answer;
    }
    case kSechsZweiSpalten:
    case kAchtergruppe:
      if (!IsAnyLanglochBitInRange(bits, 0, L.Typ == kAchtergruppe ? 15 : 11)) return true;
      // The middle row is the centre line only when it lies half-way.
      return CountsAsCentred(In, ez) || (IsCentred(RowLine(L, L.d1), ez) && L.d1 == L.d4);
    case kSechsDreiSpalten:
      if (!IsAnyLanglochBitInRange(bits, 0, 11)) return true;
      return CountsAsCentred(In, ez) || IsCentred(RowLine(L, L.d1 / 2.0L), ez);
    default:
      return true;
  }
}

bool Zentr_V_z(const LoadTakingInputs& In) {
  const anchormodel::AnchorLayoutInputs& L = In.Layout;
  const int32_t bits = In.Langlochvalue;
  const int32_t ey = In.ey;
  switch (L.Typ) {
    case kEinzelduebel:
      return IsCentred(ColumnLine(L, HalfMillimetreOfOddPlate(L.b, L.b2, L.b3)), ey);
    case kZweiNebeneinander:
      // Anchor 1 is the left, anchor 2 the right one.
      if (IsSlottedAlongZ(bits, 1)) return IsCentred(ColumnLine(L, L.b1), ey);
      if (IsSlottedAlongZ(bits, 2)) return IsCentred(ColumnLine(L, 0), ey);
      return true;
    case kZweiUebereinander:
      if (IsSlotted(bits, 1) && IsSlotted(bits, 2)) return IsCentred(ColumnLine(L, 0), ey);
      return true;
    case kDreiNebeneinander:
    case kDreiUebereinander:
      return true;
    case kVierergruppe:
      if (!IsAnyLanglochBitSet(bits, {0, 1, 2, 3, 6, 7, 8, 9})) return true;
      return CountsAsCentred(In, ey) || IsCentred(ColumnLine(L, L.b1 / 2.0L), ey);
    case kSechsZweiSpalten:
      if (!IsAnyLanglochBitInRange(bits, 0, 11)) return true;
      return CountsAsCentred(In, ey) || IsCentred(ColumnLine(L, L.b1 / 2.0L), ey);
    case kSechsDreiSpalten:
    case kAchtergruppe:
      if (!IsAnyLanglochBitInRange(bits, 0, L.Typ == kAchtergruppe ? 15 : 11)) return true;
      // The middle column is the centre line only when it lies half-way.
      return CountsAsCentred(In, ey) || (IsCentred(ColumnLine(L, L.b1), ey) && L.b1 == L.b4);
    default:
      return true;
  }
}

bool canTorsion(const LoadTakingInputs& In) {
  switch (In.Layout.Typ) {
    case kEinzelduebel:
      return false;
    case kZweiNebeneinander:
    case kZweiUebereinander:
      // The pair twists only when both anchors can slide.
      return !(IsSlotted(In.Langlochvalue, 1) && IsSlotted(In.Langlochvalue, 2));
    case kVierergruppe:
    case kSechsZweiSpalten:
    case kSechsDreiSpalten:
    case kAchtergruppe:
      return In.Langlochvalue == 0;
    default:
      return true;
  }
}

bool Zentr_V_y(const anchormodel::TParameters& Params) {
  return Zentr_V_y(ReadLoadTakingInputs(Params));
}

bool Zentr_V_z(const anchormodel::TParameters& Params) {
  return Zentr_V_z(ReadLoadTakingInputs(Params));
}

bool canTorsion(const anchormodel::TParameters& Params) {
  return canTorsion(ReadLoadTakingInputs(Params));
}

}  // namespace plate_drawing
