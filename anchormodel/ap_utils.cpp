#include "anchormodel/ap_utils.h"

#include <array>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <numbers>

#include "cad/geometry/angle_utils.h"
#include "cad/geometry/point_generators.h"

namespace anchormodel {

namespace {

constexpr int32_t kTypeCount = 176;

// One bit per layout type 0..175, as the tables are stored.
class TypeSet {
 public:
  constexpr TypeSet(std::initializer_list<int32_t> Types) {
    for (int32_t t : Types) bits_[t / 8] |= static_cast<uint8_t>(1u << (t % 8));
  }
  constexpr bool Contains(int32_t Typ) const {
    return Typ >= 0 && Typ < kTypeCount && (bits_[Typ / 8] >> (Typ % 8) & 1) != 0;
  }

 private:
  std::array<uint8_t, kTypeCount / 8> bits_{};
};

// The shape is the tens digit of 1..79; 110..170 carry the eight-anchor group.
bool is_shape(int32_t Typ, int32_t Tens) {
  if (Typ == 100 + 10 * Tens) return true;
  if (Tens == 1) return Typ >= 1 && Typ <= 19;
  return Typ >= 10 * Tens && Typ <= 10 * Tens + 9;
}

constexpr TypeSet kEinzel = {1, 20, 30, 40, 50, 60, 70, 100};
constexpr TypeSet kZweiHorz = {2, 11, 21, 31, 41, 51, 61, 71};
constexpr TypeSet kZweiVert = {3, 12, 22, 32, 42, 52, 62, 72};
constexpr TypeSet kDreiHorz = {4, 26, 36, 46, 56, 66, 76};
constexpr TypeSet kDreiVert = {5, 27, 37, 47, 57, 67, 77};
constexpr TypeSet kDreieck = {14, 15, 24, 25};
constexpr TypeSet kVier = {6, 13, 23, 33, 43, 53, 63, 73};
constexpr TypeSet kSechsHoch = {7, 16, 28, 38, 48, 58, 68, 78};
constexpr TypeSet kSechsBreit = {8, 17, 29, 39, 49, 59, 69, 79};
constexpr TypeSet kAcht = {9, 110, 120, 130, 140, 150, 160, 170};

// Which layouts have each spacing input, in the order of TEingabetyp.
constexpr std::array<TypeSet, 4> kSpacingInputs = {{
    // tb1
    {2,  4,  6,  7,  8,  9,  11, 13, 14, 15, 16,  17,  21,  23,  24,  25,  26,
     28, 29, 31, 33, 36, 38, 39, 41, 43, 46, 48,  49,  51,  53,  56,  58,  59,
     61, 63, 66, 68, 69, 71, 73, 76, 78, 79, 110, 120, 130, 140, 150, 160, 170},
    // tb4
    {4,  8,  9,  17, 26,  29,  36,  39,  46,  49,  56, 59,
     66, 69, 76, 79, 110, 120, 130, 140, 150, 160, 170},
    // td1
    {3,  5,  6,  7,  8,  9,  12, 13, 14, 15, 16,  17,  22,  23,  24,  25,  27,
     28, 29, 32, 33, 37, 38, 39, 42, 43, 47, 48,  49,  52,  53,  57,  58,  59,
     62, 63, 67, 68, 69, 72, 73, 77, 78, 79, 110, 120, 130, 140, 150, 160, 170},
    // td4
    {5,  7,  9,  16, 27,  28,  37,  38,  47,  48,  57, 58,
     67, 68, 77, 78, 110, 120, 130, 140, 150, 160, 170},
}};

constexpr double kFullTurn = 2 * std::numbers::pi;

// The points of a closed ring of Corners corners on the circle of that diameter, the first on
// +x, each then turned by TurnDeg about the origin.
cad::TPointList turned_ring(uint8_t Corners, double Diameter, double TurnDeg) {
  cad::TPointList ring = cad::GetCirclePointsFromDiameter(Corners, Diameter);
  if (TurnDeg != 0)
    for (cad::TPoint3D& p : ring) p = cad::RotatePointXY(cad::ZeroPoint3D, p, TurnDeg);
  return ring;
}

// A coordinate on the whole-unit grid; false when it is not a finite value within the
// Integer range.
bool to_grid(double Value, double& Grid) {
  if (!std::isfinite(Value)) return false;
  if (Value < std::numeric_limits<int32_t>::min() || Value > std::numeric_limits<int32_t>::max())
    return false;
  Grid = Value;
  return true;
}

bool round_to_grid(const cad::TPoint3D& P, cad::TPoint3D& Grid) {
  return to_grid(std::nearbyint(P.x), Grid.x) && to_grid(std::nearbyint(P.y), Grid.y);
}

bool truncate_to_grid(const cad::TPoint3D& P, cad::TPoint3D& Grid) {
  return to_grid(std::trunc(P.x), Grid.x) && to_grid(std::trunc(P.y), Grid.y);
}

}  // namespace

bool TAPUtils::IsAPRechteck(int32_t Typ) {
  return is_shape(Typ, 1);
}
bool TAPUtils::IsAPKreis(int32_t Typ) {
  return is_shape(Typ, 2);
}
bool TAPUtils::IsAPEllipse(int32_t Typ) {
  return is_shape(Typ, 3);
}
bool TAPUtils::IsAPRhombus(int32_t Typ) {
  return is_shape(Typ, 4);
}
bool TAPUtils::IsAPAchtEck(int32_t Typ) {
  return is_shape(Typ, 5);
}
bool TAPUtils::IsAPSechseckHoch(int32_t Typ) {
  return is_shape(Typ, 6);
}
bool TAPUtils::IsAPSechseckBreit(int32_t Typ) {
  return is_shape(Typ, 7);
}

bool TAPUtils::IsEinzelDuebel(int32_t Typ) {
  return kEinzel.Contains(Typ);
}
bool TAPUtils::IsZweiergruppeHorz(int32_t Typ) {
  return kZweiHorz.Contains(Typ);
}
bool TAPUtils::IsZweiergruppeVert(int32_t Typ) {
  return kZweiVert.Contains(Typ);
}
bool TAPUtils::IsZweiergruppe(int32_t Typ) {
  return IsZweiergruppeHorz(Typ) || IsZweiergruppeVert(Typ);
}
bool TAPUtils::IsDreiergruppeHorz(int32_t Typ) {
  return kDreiHorz.Contains(Typ);
}
bool TAPUtils::IsDreiergruppeVert(int32_t Typ) {
  return kDreiVert.Contains(Typ);
}
bool TAPUtils::IsDreiergruppe(int32_t Typ) {
  return IsDreiergruppeHorz(Typ) || IsDreiergruppeVert(Typ) || kDreieck.Contains(Typ);
}
bool TAPUtils::IsVierergruppe(int32_t Typ) {
  return kVier.Contains(Typ);
}
bool TAPUtils::IsSechsergruppeHoch(int32_t Typ) {
  return kSechsHoch.Contains(Typ);
}
bool TAPUtils::IsSechsergruppeBreit(int32_t Typ) {
  return kSechsBreit.Contains(Typ);
}
bool TAPUtils::IsSechsergruppe(int32_t Typ) {
  return IsSechsergruppeHoch(Typ) || IsSechsergruppeBreit(Typ);
}
bool TAPUtils::IsAchtergruppe(int32_t Typ) {
  return kAcht.Contains(Typ);
}

bool TAPUtils::IsEditValueValid(TEingabetyp value, int32_t Geometrietyp) {
  return value < kSpacingInputs.size() && kSpacingInputs[value].Contains(Geometrietyp);
}

cad::TPointList TAPUtils::GetAPPoints(int32_t Typ, double b, double d) {
  if (IsAPRechteck(Typ))
    return {{-b / 2, d / 2, 0}, {-b / 2, -d / 2, 0}, {b / 2, -d / 2, 0}, {b / 2, d / 2, 0}};
  if (IsAPKreis(Typ)) return cad::TPointUtils::GetCirclePoints(b / 2, 32);
  if (IsAPEllipse(Typ)) {
    // The axis ratio b/d has no value for d = 0: no outline rather than points of NaN.
    if (d == 0) return {};
    return cad::GetEllipseArcPoints(cad::TPoint3D(0, d / 2, 0), cad::TEllipseRatio(b / d), 0,
                                    kFullTurn);
  }
  if (IsAPRhombus(Typ)) return turned_ring(4, b, 0);
  if (IsAPAchtEck(Typ)) return turned_ring(8, b / std::cos(std::numbers::pi / 8), 22.5);
  if (IsAPSechseckHoch(Typ)) return turned_ring(6, 2 * b / std::sqrt(3.0), 30);
  if (IsAPSechseckBreit(Typ)) return turned_ring(6, b, 0);
  return {};
}

bool TAPUtils::IsDuebelInAPRegion(const platform::TPoint& aDuebel, double Offset,
                                  const cad::TPoint3DList& APPoints) {
  // The outline as a polygon region on the integer grid, filled by the even-odd rule.
  cad::TPointList region;
  region.reserve(static_cast<size_t>(APPoints.Count()));
  for (const cad::TPoint3D& p : APPoints) {
    cad::TPoint3D grid;
    if (!round_to_grid(p, grid)) return false;
    region.push_back(grid);
  }
  if (region.size() < 3) return false;

  const cad::TPoint3D anchor(aDuebel.X, aDuebel.Y, 0);
  if (Offset == 0) return cad::IsPointInsidePointList(anchor, region);
  for (const cad::TPoint3D& p : cad::TPointUtils::GetCirclePoints(anchor, Offset, 32)) {
    cad::TPoint3D grid;
    if (!truncate_to_grid(p, grid) || !cad::IsPointInsidePointList(grid, region)) return false;
  }
  return true;
}

cad::TPoint2D TAPUtils::DuebelPoint2DToPoint2D(const TDuebelpoint2d& aDuebelPoint) {
  return {aDuebelPoint.x, aDuebelPoint.y};
}

TDuebelpoint2d TAPUtils::Point2DToDuebelPoint2D(const cad::TPoint2D& aPoint) {
  return {aPoint.x, aPoint.y};
}

}  // namespace anchormodel
