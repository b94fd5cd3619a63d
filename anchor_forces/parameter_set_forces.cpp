#include "anchor_forces/parameter_set_forces.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>
#include <vector>

#include "anchor_forces/anchor_section.h"
#include "anchor_forces/plate_tension.h"
#include "anchor_forces/plate_thickness.h"
#include "anchor_forces/shear_shares.h"
#include "anchormodel/ankerplattenmaterial.h"
#include "anchormodel/ap_utils.h"
#include "anchormodel/datenformat.h"
#include "anchormodel/datenformat_container.h"
#include "anchormodel/product_record.h"
#include "language/text_ids.h"

namespace anchor_forces {
namespace {

using anchormodel::TAnschlussprofil;
using anchormodel::TBelastung;
using anchormodel::TDuebelList;
using anchormodel::TErgebnis;
using anchormodel::TGeometrie;
using anchormodel::TMaterial;

constexpr uint8_t kLoadCases = 3;

// Why a set cannot be solved: the language text id and the text that follows it.
struct Refusal {
  int32_t text_id;
  std::string detail;
};

const Refusal kInvalidInput{text_id::kCalculationError, " Die Eingabewerte sind ungültig."};
const Refusal kNoAnchor{text_id::kCalculationError, " Die Dübelanordnung enthält keinen Dübel."};
const Refusal kNoDiameter{text_id::kCalculationError, " Der Dübel hat keinen Durchmesser."};
const Refusal kNoBalance{text_id::kCalculationError,
                         " Die Lasten finden an der Ankerplatte kein Gleichgewicht."};
const Refusal kNoPlate{text_id::kCalculationError,
                       " Ohne Ankerplatte können weder Druckkräfte noch Biegemomente "
                       "übertragen werden."};
const Refusal kVyNotCarried{text_id::kCalculationError,
                            " Wegen der Langlöcher kann kein Dübel die Querkraft Vy aufnehmen."};
const Refusal kVzNotCarried{text_id::kCalculationError,
                            " Wegen der Langlöcher kann kein Dübel die Querkraft Vz aufnehmen."};
const Refusal kMxNotCarried{text_id::kCalculationError,
                            " Die Dübel können das Torsionsmoment Mx nicht aufnehmen."};

bool finite(double value) {
  return std::isfinite(value);
}

// What one anchor gets in one load case.
struct AnchorCase {
  double Kraft = 0;
  ShearShare shear;
  double Abstand_NL = 0;
  double Moment = 0;
  double Myi = 0;
  double Mzi = 0;
};

bool finite(const AnchorCase& c) {
  return finite(c.Kraft) && finite(c.shear.ViVy) && finite(c.shear.ViVz) && finite(c.shear.ViyMx) &&
         finite(c.shear.VizMx) && finite(c.shear.Querkraft) && finite(c.Abstand_NL) &&
         finite(c.Moment) && finite(c.Myi) && finite(c.Mzi);
}

// Everything the load cases share, read once from the views and the product record.
struct SetInput {
  std::vector<cad::TPoint2D> anchors;
  std::vector<ShearAnchor> shear_anchors;
  std::vector<cad::TPoint2D> outline;
  bool has_profile = false;
  ProfileOutline profile;
  cad::TPoint2D load_point;
  double anchor_stiffness = 0;
  double concrete_modulus = 0;
  double lever_arm = 0;  // of the anchor rod's bending, over αM; 0 without stand-off
  double fyk = 0;
};

// Anchor k (from 1) sits in a hole slotted along y when bit k − 1 is set, along z when bit
// k + 5 is; only the first six anchors have bits.
bool slotted(int32_t Langlochvalue, int32_t bit) {
  return bit < 32 && ((static_cast<uint32_t>(Langlochvalue) >> bit) & 1u) != 0;
}

const Refusal* read_input(const TGeometrie& geometrie, const TMaterial& material,
                          const TDuebelList& duebel, const TAnschlussprofil& profil,
                          const objectlist::TUniversalObject* Duebel, SetInput& in) {
  const int32_t count = duebel.GetCount();
  if (count <= 0) return &kNoAnchor;
  const int32_t slots = geometrie.GetLanglochvalue();
  for (int32_t i = 0; i < count; ++i) {
    const anchormodel::TCustomPrivateDuebel* view = duebel.GeTCustomPrivateDuebel(i);
    if (view == nullptr || view->GetUniObject() == nullptr) return &kInvalidInput;
    const anchormodel::TDuebelpoint2d p = view->GetDPoint();
    if (!finite(p.x) || !finite(p.y)) return &kInvalidInput;
    in.anchors.push_back({p.x, p.y});
    const bool has_bits = i < 6;
    in.shear_anchors.push_back(
        {{p.x, p.y}, !(has_bits && slotted(slots, i)), !(has_bits && slotted(slots, i + 6))});
  }

  if (geometrie.GetAnkerplatteVorhanden()) {
    const int32_t typ = geometrie.GetTyp();
    for (const cad::TPoint3D& p :
         anchormodel::TAPUtils::GetAPPoints(typ, geometrie.Getb(), geometrie.Getd())) {
      in.outline.push_back({p.x, p.y});
    }
    // An outline around no area is no plate.
    if (contact_area(in.outline).Count() == 0) in.outline.clear();
  }
  if (!in.outline.empty()) {
    in.load_point = {static_cast<double>(geometrie.Getey()),
                     static_cast<double>(geometrie.Getez())};
    const double bp = profil.Getbp(), hp = profil.Gethp();
    in.has_profile =
        profil.GetTypAnschlussprofil() != 0 && bp > 0 && hp > 0 && finite(bp) && finite(hp);
    if (in.has_profile) {
      const anchormodel::TDoubleRect r = profil.SetBorderRect(in.load_point.x, in.load_point.y);
      in.profile = {r.Left(), r.Right(), r.Bottom(), r.Top()};
    }
  } else {
    in.load_point = anchor_centroid(in.anchors);
  }

  const double d = anchormodel::GetDuebelDurchmesser(Duebel);
  if (!finite(d)) return &kInvalidInput;
  if (!(d > 0)) return &kNoDiameter;
  in.anchor_stiffness =
      kSteelModulus * stressed_cross_section(d, anchormodel::IsDuebelBSt500(Duebel));
  const int32_t eb = material.GetEb();
  in.concrete_modulus = eb > 0 ? eb : kDefaultConcreteModulus;
  // An unknown grade number is taken as the table's first grade.
  in.fyk = anchormodel::TAnkerplattenmaterial().ItemById(material.GetAPMaterialID())->fyk;

  const int32_t e = geometrie.Gete();
  if (e != 0) {
    const double alpha = geometrie.GetAlpham();
    const double l = geometrie.GetKlemmung() ? e : e + 0.5 * d;
    // Without a valid degree of restraint the rod is taken as free to turn (αM = 1).
    in.lever_arm = l / (alpha > 0 && finite(alpha) ? alpha : 1.0);
  }
  return nullptr;
}

const Refusal* refusal_of(PlateOutcome outcome, const SetInput& in, int32_t first_outside,
                          Refusal& outside) {
  switch (outcome) {
    case PlateOutcome::Solved:
      return nullptr;
    case PlateOutcome::NoAnchor:
      return &kNoAnchor;
    case PlateOutcome::AnchorOutsidePlate:
      outside = {text_id::kAnchorOutsidePlate, ": Dübel " + std::to_string(first_outside + 1)};
      return &outside;
    case PlateOutcome::NotCarried:
      return in.outline.empty() ? &kNoPlate : &kNoBalance;
  }
  return &kInvalidInput;
}

const Refusal* refusal_of(ShearOutcome outcome) {
  switch (outcome) {
    case ShearOutcome::Solved:
      return nullptr;
    case ShearOutcome::VyNotCarried:
      return &kVyNotCarried;
    case ShearOutcome::VzNotCarried:
      return &kVzNotCarried;
    case ShearOutcome::MxNotCarried:
      return &kMxNotCarried;
  }
  return &kInvalidInput;
}

// The product's steel values in fire, by resistance duration.
struct FireValues {
  int32_t Feuer;
  double (*NRks)(const objectlist::TUniversalObject*);
  double (*M0Rks)(const objectlist::TUniversalObject*);
};
constexpr FireValues kFireValues[] = {
    {30, anchormodel::GetDuebelNRksR30, anchormodel::GetDuebelM0RksR30},
    {60, anchormodel::GetDuebelNRksR60, anchormodel::GetDuebelM0RksR60},
    {90, anchormodel::GetDuebelNRksR90, anchormodel::GetDuebelM0RksR90},
    {120, anchormodel::GetDuebelNRksR120, anchormodel::GetDuebelM0RksR120},
};

// MRk,s = M0Rk,s·(1 − NSd / NRd,s) of the most loaded anchor, N·m (NRk,s in kN), with the
// product's values for the fire resistance duration Feuer and γMs 1 in fire; 0 for a duration
// the product has no values for.
double bending_resistance(const objectlist::TUniversalObject* Duebel, int32_t Feuer, double NSd) {
  double nrks = 0, m0rks = 0, gamma = 1;
  if (Feuer == 0) {
    nrks = anchormodel::GetDuebelNRks(Duebel);
    m0rks = anchormodel::GetDuebelM0Rks(Duebel);
    gamma = anchormodel::GetDuebelGammaMs(Duebel);
  } else {
    const auto fire = std::find_if(std::begin(kFireValues), std::end(kFireValues),
                                   [&](const FireValues& f) { return f.Feuer == Feuer; });
    if (fire == std::end(kFireValues)) return 0;
    nrks = fire->NRks(Duebel);
    m0rks = fire->M0Rks(Duebel);
  }
  const double nrds = nrks * 1000 / (gamma > 0 ? gamma : 1.0);
  const double share = nrds > 0 ? std::clamp(NSd / nrds, 0.0, 1.0) : 0.0;
  return m0rks * (1 - share);
}

void write_refusal(TErgebnis& ergebnis, const Refusal& refusal) {
  ergebnis.SetFehlertext(refusal.detail);
  ergebnis.SetFehlernummer(refusal.text_id);
}

}  // namespace

SetOutcome distribute_actions(objectlist::TUniversalList& Parameterlist,
                              const objectlist::TUniversalObject* Duebel) {
  TErgebnis ergebnis(&Parameterlist);
  if (!ergebnis.LoadErgebnisFromUniList(&Parameterlist)) return SetOutcome::Skipped;
  if (!ergebnis.GetFehlertext().empty()) return SetOutcome::Skipped;

  TBelastung belastung(&Parameterlist);
  TGeometrie geometrie(&Parameterlist);
  TMaterial material(&Parameterlist);
  TDuebelList duebel(&Parameterlist);
  TAnschlussprofil profil(&Parameterlist);
  belastung.LoadBelastungFromUniList(&Parameterlist);
  geometrie.LoadGeometrieFromUniList(&Parameterlist);
  material.LoadMaterialFromUniList(&Parameterlist);
  duebel.LoadDuebelListFromUniList(&Parameterlist);
  profil.LoadAnschlussprofilFromUniList(&Parameterlist);

  const auto refuse = [&](const Refusal& refusal) {
    write_refusal(ergebnis, refusal);
    return SetOutcome::Refused;
  };

  SetInput in;
  if (const Refusal* r = read_input(geometrie, material, duebel, profil, Duebel, in)) {
    return refuse(*r);
  }

  const size_t n = in.anchors.size();
  const cad::TPoint2D centroid = anchor_centroid(in.anchors);
  const cad::TPoint2D turning = torsion_centre(in.shear_anchors);
  const PlateModel model{in.anchors, in.outline, in.anchor_stiffness, in.concrete_modulus};

  std::vector<std::vector<AnchorCase>> cases(kLoadCases, std::vector<AnchorCase>(n));
  double largest_tension = 0;
  // The neutral line of the load case with the most loaded anchor, the one Mrks is taken from.
  double neutral_line_angle = 0;
  double required_thickness = 0;
  for (uint8_t lf = 0; lf < kLoadCases; ++lf) {
    const double N = belastung.GetNd(lf), Vy = belastung.GetVyd(lf), Vz = belastung.GetVzd(lf);
    const double Mx = belastung.GetMxd(lf), My = belastung.GetMyd(lf), Mz = belastung.GetMzd(lf);
    if (!finite(N) || !finite(Vy) || !finite(Vz) || !finite(Mx) || !finite(My) || !finite(Mz)) {
      return refuse(kInvalidInput);
    }
    // The moments of the actions' offset from the point each part is distributed about.
    const PlateActions plate_actions{N, My + N * (in.load_point.y - centroid.y),
                                     Mz - N * (in.load_point.x - centroid.x)};
    const ShearActions shear_actions{
        Vy, Vz, Mx + Vz * (in.load_point.x - turning.x) - Vy * (in.load_point.y - turning.y)};
    if (!finite(plate_actions.My) || !finite(plate_actions.Mz) || !finite(shear_actions.Mx)) {
      return refuse(kInvalidInput);
    }

    const PlateForces plate = solve_plate(model, plate_actions);
    Refusal outside;
    if (const Refusal* r = refusal_of(plate.outcome, in, plate.first_outside, outside)) {
      return refuse(*r);
    }
    const ShearForces shear = distribute_shear(in.shear_anchors, shear_actions);
    if (const Refusal* r = refusal_of(shear.outcome)) return refuse(*r);

    for (size_t i = 0; i < n; ++i) {
      AnchorCase& c = cases[lf][i];
      c.Kraft = plate.tension[i];
      c.Abstand_NL = plate.neutral_distance[i];
      c.shear = shear.shares[i];
      if (in.lever_arm != 0) {
        c.Myi = -(c.shear.ViVz + c.shear.VizMx) * in.lever_arm;
        c.Mzi = (c.shear.ViVy + c.shear.ViyMx) * in.lever_arm;
        c.Moment = c.shear.Querkraft * in.lever_arm;
      }
      if (!finite(c)) return refuse(kInvalidInput);
      if (c.Kraft > largest_tension) {
        largest_tension = c.Kraft;
        neutral_line_angle = plate.neutral_line_angle;
      }
    }
    if (in.has_profile) {
      required_thickness = std::max(
          required_thickness, required_plate_thickness(in.outline, in.profile, in.anchors, plate,
                                                       in.concrete_modulus, in.fyk));
    }
  }

  const double mrks = bending_resistance(Duebel, belastung.GetFeuer(), largest_tension);
  if (!finite(required_thickness) || !finite(mrks)) return refuse(kInvalidInput);

  for (size_t i = 0; i < n; ++i) {
    anchormodel::TCustomPrivateDuebel& anchor =
        *duebel.GeTCustomPrivateDuebel(static_cast<int32_t>(i));
    for (uint8_t lf = 0; lf < kLoadCases; ++lf) {
      const AnchorCase& c = cases[lf][i];
      anchor.SetKraft(lf, c.Kraft);
      anchor.SetQuerkraft(lf, c.shear.Querkraft);
      anchor.SetQiQy(lf, c.shear.ViVy);
      anchor.SetQiQz(lf, c.shear.ViVz);
      anchor.SetQiyMx(lf, c.shear.ViyMx);
      anchor.SetQizMx(lf, c.shear.VizMx);
      anchor.SetMoment(lf, c.Moment);
      anchor.SetMyi(lf, c.Myi);
      anchor.SetMzi(lf, c.Mzi);
      anchor.SetAbstandNL(lf, c.Abstand_NL);
    }
  }
  ergebnis.SetMrks(mrks);
  ergebnis.SetWinkel_NL(neutral_line_angle);
  ergebnis.SetErfDickeAnkerplatte(required_thickness);
  return SetOutcome::Calculated;
}

}  // namespace anchor_forces
