/*
 * Turns the project's loads into marks ready to draw. LoadMarks picks the kinds for the current
 * mode and joins, for each, its row in kRows with the stored sign, the load value and the plate's
 * geometry. The sign sets the arrow's direction and the label's offset, while the value sets the
 * text and, for design loads, the arrow's place. The kind number ties kRows, kDesign, anchor_point
 * and the reversal table together, so their order must stay the same.
 */
#include "plate_drawing/load_marks.h"

#include <cmath>

#include "anchormodel/datenformat.h"
#include "anchormodel/datenformat_container.h"
#include "anchormodel/project_container.h"
#include "plate_drawing/load_taking_rules.h"
#include "plate_drawing/plate_drawing_sizes.h"
#include "platform/number_text.h"

namespace plate_drawing {
namespace {

using Loads = anchormodel::TCustomBelastung;
using Signs = anchormodel::TCustomLastenPositions;

enum class Axis : uint8_t { Z, X, Y };  // N and Mx, Vy and My, Vz and Mz
// The condition that decides whether a mark is visible; it has no effect on whether the mark is
// made.
enum class Shown : uint8_t { Always, VyTaken, VzTaken, TorsionTaken, WithPlate };

// One row per kind. Each block of six runs N, Vy, Vz, Mx, My, Mz, and LoadMarks relies on that to
// tell forces from moments.
struct ComponentRow {
  const char* Prefix;
  const char* LabelName;
  int32_t LabelSortOrder;
  int32_t ArrowSortOrder;
  int16_t Colour;
  cad::TPoint3D Offset;          // label offset from P
  // For forces the two offsets cancel the 80 between the arrow's two places, so the label stays
  // put when the load turns. Vyd pulling stands at b/2 + 195 + 50, pushing at b/2 + 275 - 30, both
  // b/2 + 245.
  cad::TPoint3D ReversedOffset;  // the same while the sign says reversed
  // Set for the shear forces, because a sign of 0 also gives them the farther place in
  // anchor_point.
  bool ReversedAtZero;           // a sign of 0 counts as reversed
  int32_t Attachment;
  Axis Along;
  Shown Rule;
  int32_t (Signs::*Sign)() const;
  // Null for kinds 0..5, so shown_value must deal with those before it calls this.
  double (Loads::*Characteristic)() const;  // kinds 6..17: the entered value
};

constexpr int16_t kDesignColour = 12;
constexpr int16_t kVariableColour = 7;

// clang-format off
const ComponentRow kRows[18] = {
  {"Nd = ",  "katBemessungslastenNd",  10034, 10084, kDesignColour, {30, 0, 0},   {30, 0, -80},  false, 4, Axis::Z, Shown::Always,       &Signs::GetNd,  nullptr},
  {"Vyd = ", "katBemessungslastenVyd", 10035, 10085, kDesignColour, {50, -30, 0}, {-30, -30, 0}, true,  1, Axis::X, Shown::VyTaken,      &Signs::GetVyd, nullptr},
  {"Vzd = ", "katBemessungslastenVzd", 10036, 10086, kDesignColour, {-30, 50, 0}, {-30, -30, 0}, true,  6, Axis::Y, Shown::VzTaken,      &Signs::GetVzd, nullptr},
  {"Mxd = ", "katBemessungslastenMxd", 10037, 10087, kDesignColour, {60, 30, 0},  {60, 30, 0},   false, 7, Axis::Z, Shown::TorsionTaken, &Signs::GetMxd, nullptr},
  {"Myd = ", "katBemessungslastenMyd", 10038, 10088, kDesignColour, {-30, 30, 0}, {-30, 30, 0},  false, 9, Axis::X, Shown::WithPlate,    &Signs::GetMyd, nullptr},
  {"Mzd = ", "katBemessungslastenMzd", 10039, 10089, kDesignColour, {90, 0, 0},   {90, 0, 0},    false, 4, Axis::Y, Shown::WithPlate,    &Signs::GetMzd, nullptr},
  {"Ng = ",  "katStaendigeLastenNg",   10065, 10090, kDesignColour, {-30, 0, 0},  {-30, 0, -80}, false, 6, Axis::Z, Shown::Always,       &Signs::GetNg,  &Loads::GetNg},
  {"Vyg = ", "katStaendigeLastenVyg",  10066, 10091, kDesignColour, {50, 30, 0},  {-30, 30, 0},  true,  7, Axis::X, Shown::VyTaken,      &Signs::GetVyg, &Loads::GetVyg},
  {"Vzg = ", "katStaendigeLastenVzg",  10067, 10092, kDesignColour, {-30, 50, 0}, {-30, -30, 0}, true,  9, Axis::Y, Shown::VzTaken,      &Signs::GetVzg, &Loads::GetVzg},
  {"Mxg = ", "katStaendigeLastenMxg",  10068, 10093, kDesignColour, {60, 30, 0},  {60, 30, 0},   false, 7, Axis::Z, Shown::TorsionTaken, &Signs::GetMxg, &Loads::GetMxg},
  {"Myg = ", "katStaendigeLastenMyg",  10069, 10094, kDesignColour, {22.5, -120, 0}, {22.5, -120, 0}, false, 9, Axis::X, Shown::WithPlate, &Signs::GetMyg, &Loads::GetMyg},
  {"Mzg = ", "katStaendigeLastenMzg",  10070, 10095, kDesignColour, {90, 0, 0},   {90, 0, 0},    false, 4, Axis::Y, Shown::WithPlate,    &Signs::GetMzg, &Loads::GetMzg},
  {"Nq = ",  "katVeraenderlicheLastenNq",  10072, 10096, kVariableColour, {30, 0, 0},  {30, 0, -80},  false, 4, Axis::Z, Shown::Always,   &Signs::GetNq,  &Loads::GetNq},
  {"Vyq = ", "katVeraenderlicheLastenVyq", 10073, 10097, kVariableColour, {50, 30, 0}, {-30, 30, 0},  true,  7, Axis::X, Shown::VyTaken,  &Signs::GetVyq, &Loads::GetVyq},
  {"Vzq = ", "katVeraenderlicheLastenVzq", 10074, 10098, kVariableColour, {30, 50, 0}, {30, -30, 0},  true,  7, Axis::Y, Shown::VzTaken,  &Signs::GetVzq, &Loads::GetVzq},
  {"Mxq = ", "katVeraenderlicheLastenMxq", 10075, 10099, kVariableColour, {60, 30, 0}, {60, 30, 0},   false, 7, Axis::Z, Shown::TorsionTaken, &Signs::GetMxq, &Loads::GetMxq},
  {"Myq = ", "katVeraenderlicheLastenMyq", 10076, 10100, kVariableColour, {-22.5, -120, 0}, {-22.5, -120, 0}, false, 7, Axis::X, Shown::WithPlate, &Signs::GetMyq, &Loads::GetMyq},
  {"Mzq = ", "katVeraenderlicheLastenMzq", 10077, 10101, kVariableColour, {90, 0, 0},  {90, 0, 0},    false, 7, Axis::Y, Shown::WithPlate, &Signs::GetMzq, &Loads::GetMzq},
};
// clang-format on

// The design component X of kinds 0..5: its design value, entered value and two parts.
struct DesignParts {
  double (Loads::*Design)(uint8_t) const;
  double (Loads::*Entered)() const;
  double (Loads::*G)() const;
  double (Loads::*Q)() const;
};
const DesignParts kDesign[6] = {
    {&Loads::GetNd, &Loads::GetN, &Loads::GetNg, &Loads::GetNq},
    {&Loads::GetVyd, &Loads::GetVy, &Loads::GetVyg, &Loads::GetVyq},
    {&Loads::GetVzd, &Loads::GetVz, &Loads::GetVzg, &Loads::GetVzq},
    {&Loads::GetMxd, &Loads::GetMx, &Loads::GetMxg, &Loads::GetMxq},
    {&Loads::GetMyd, &Loads::GetMy, &Loads::GetMyg, &Loads::GetMyq},
    {&Loads::GetMzd, &Loads::GetMz, &Loads::GetMzg, &Loads::GetMzq},
};

// Decides which of the two anchor places of a force the arrow takes, so that it points away
// from the plate when the load pulls and towards it when it pushes.
bool pointing_away(int32_t Kind, const Loads& L, int32_t Sign) {
  // Permanent and variable loads go by the stored sign alone.
  if (Kind >= 6) return Sign > 0;
  const DesignParts& p = kDesign[Kind];
  // A design value of zero has no direction of its own, so the stored sign decides.
  if ((L.*p.Design)(0) == 0) return Sign > 0;
  // The factored parts and the entered value are summed, and only the sign of the sum counts. With
  // factors 1.35 and 1.5, G = 10, Q = -20 and nothing entered, 13.5 - 30 = -16.5 gives false, the
  // farther place.
  return L.GetGammag() * (L.*p.G)() + L.GetGammaq() * (L.*p.Q)() + (L.*p.Entered)() > 0;
}

// Design components show their design value, the parts their entered value unfactored.
double shown_value(int32_t Kind, const Loads& L) {
  if (Kind < 6) return (L.*kDesign[Kind].Design)(0);
  return (L.*kRows[Kind].Characteristic)();
}

// The model's y and z are the drawing's x and y, so ey shifts along x and ez along y; heights
// count from hp. Pos matters to the forces only, as moments have one fixed place.
cad::TPoint3D anchor_point(int32_t Kind, bool Pos, double ey, double ez, double b, double d,
                           double hp) {
  // With hp = 20 a pulling force starts at 140 and a pushing one at 220, so the arrow fills the
  // same stretch in either direction.
  const double n_z = hp + (Pos ? 120 : 200);
  const double vy_x = b / 2 + (Pos ? 195 : 275);
  const double vz_y = d / 2 + (Pos ? 195 : 275);
  switch (Kind) {
    case 0:
      return {ey, ez, n_z};
    case 1:
      return {vy_x, ez, hp + 100};
    case 2:
      return {ey, vz_y, hp + 100};
    case 3:
      return {ey, ez, hp + 250};
    case 4:
      // The moments My and Mz stand on the negative sides of the plate, clear of the shear forces
      // on the positive sides.
      return {-b / 2 - 220, ez, hp + 100};
    case 5:
      return {ey, -d / 2 - 220, hp + 100};
    // Permanent and variable loads are shown together, so their forces stand 40 to either side of
    // the axis. Their moments are kept 80 apart along one line instead, such as 250 and 330 above
    // hp for Mx.
    case 6:
      return {ey - 40, ez, n_z};
    case 7:
      return {vy_x, ez + 40, hp + 100};
    case 8:
      return {ey - 40, vz_y, hp + 100};
    case 9:
      return {ey, ez, hp + 250};
    case 10:
      return {-b / 2 - 300, ez, hp + 100};
    case 11:
      return {ey, -d / 2 - 220, hp + 100};
    case 12:
      return {ey + 40, ez, n_z};
    case 13:
      return {vy_x, ez - 40, hp + 100};
    case 14:
      return {ey + 40, vz_y, hp + 100};
    case 15:
      return {ey, ez, hp + 330};
    case 16:
      return {-b / 2 - 220, ez, hp + 100};
    default:
      return {ey, -d / 2 - 300, hp + 100};
  }
}

cad::TPoint3D direction(Axis Along, double s) {
  switch (Along) {
    case Axis::Z:
      return {0, 0, s};
    case Axis::X:
      return {s, 0, 0};
    default:
      return {0, s, 0};
  }
}

}  // namespace

// The sign is dropped because the arrow shows it: a shown load of -12.345 reads 12.3, with the
// decimal separator from Settings.
std::string LoadValueText(double Value, anchormodel::TLoadUnit Unit,
                          const platform::TFormatSettings& Settings) {
  return platform::FloatToStrF(std::abs(anchormodel::ShownLoad(Value, Unit)), platform::ffGeneral,
                               3, 3, Settings);
}

std::vector<LoadMark> LoadMarks(const anchormodel::TParameters& Params,
                                const platform::TFormatSettings& Settings) {
  const anchormodel::TCustomGeometrie& g = *Params.GetGeometrie();
  const Loads& loads = *Params.GetBelastung();
  const Signs& signs = *Params.GetPosLasten();
  const double hp = DrawnPlateThickness(g.Geth());
  const bool design = loads.GetBemessungswerte();
  const bool vy_taken = Zentr_V_y(Params);
  const bool vz_taken = Zentr_V_z(Params);
  const bool torsion_taken = canTorsion(Params);
  const bool with_plate = g.GetAnkerplatteVorhanden();

  std::vector<LoadMark> marks;
  // Design mode gives the six kinds 0..5, otherwise the twelve kinds 6..17 follow.
  for (int32_t kind = design ? 0 : 6; kind < (design ? 6 : 18); ++kind) {
    const ComponentRow& row = kRows[kind];
    const int32_t s = (signs.*row.Sign)();
    const bool pos = pointing_away(kind, loads, s);
    LoadMark m;
    m.Kind = kind;
    m.LabelName = row.LabelName;
    m.LabelSortOrder = row.LabelSortOrder;
    m.ArrowSortOrder = row.ArrowSortOrder;
    m.Colour = row.Colour;
    m.P = anchor_point(kind, pos, g.Getey(), g.Getez(), g.Getb(), g.Getd(), hp);
    m.Direction = direction(row.Along, s);
    const bool reversed = row.ReversedAtZero ? s <= 0 : s < 0;
    m.LabelPoint = m.P.Add(reversed ? row.ReversedOffset : row.Offset);
    m.Attachment = row.Attachment;
    // The first three of each block of six are forces: kind 8 gives 2, a force, and kind 9 gives
    // 3, a moment. The unit below follows from this too.
    m.Straight = kind % 6 < 3;
    const double value = shown_value(kind, loads);
    const anchormodel::TLoadUnit unit =
        m.Straight ? anchormodel::TLoadUnit::KiloNewton : anchormodel::TLoadUnit::KiloNewtonMetre;
    m.Text = std::string(row.Prefix) + LoadValueText(value, unit, Settings) + " " +
             anchormodel::LoadUnitText(unit);
    // A hidden mark is still returned, so the number of marks depends on the mode alone and
    // DrawLoads switches its constructions off.
    switch (row.Rule) {
      case Shown::Always:
        m.Visible = true;
        break;
      case Shown::VyTaken:
        m.Visible = vy_taken;
        break;
      case Shown::VzTaken:
        m.Visible = vz_taken;
        break;
      case Shown::TorsionTaken:
        m.Visible = torsion_taken;
        break;
      case Shown::WithPlate:
        m.Visible = with_plate;
        break;
    }
    marks.push_back(std::move(m));
  }
  return marks;
}

}  // namespace plate_drawing
