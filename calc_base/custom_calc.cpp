/*
 * Loads one parameter set into views and derives the force quantities of its anchor group from
 * them: sums, centroids, shear toward an edge and the factors built on these. Create must have
 * succeeded first, because the routines dereference the views without a test. The anchor loops go
 * through small accessors that read either the held table or the views, so the same formulas serve
 * both. Shear toward an edge is summed in one place, shear_toward_edge; the line of action and the
 * angle are formed from its resultants and moments, and PsiEcV sets that line against the centroid
 * of the sheared anchors.
 */
#include "calc_base/custom_calc.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

#include "anchormodel/ap_utils.h"
#include "cad/geometry/tolerance.h"
#include "calc_base/angle_2d.h"
#include "calc_base/shear_direction.h"
#include "objectlist/core/unilist_errors.h"
#include "objectlist/core/universal_list.h"
#include "objectlist/core/universal_object.h"

namespace calc_base {

using anchormodel::TCustomPrivateDuebel;
using cad::is_zero;
using cad::TPoint2D;
using objectlist::TUniversalList;
using objectlist::TUniversalObject;

namespace {

void require(bool Present, const std::string& What) {
  if (!Present) throw ECalcParameterError("Der Parametersatz enthält kein Objekt " + What + ".");
}

}  // namespace

TCustomCalc::~TCustomCalc() = default;

// Each view is loaded before the next one is created, so the first missing object ends Create with
// an error naming it. The views made up to then are freed with the object.
void TCustomCalc::Create(TUniversalList* Parameterlist, TUniversalObject* Duebel) {
  objectlist::UniList_ShowLoadSaveErrors = false;
  objectlist::UniList_ShowIndexErrors = false;
  objectlist::UniList_ShowValueMessages = false;
  FDuebel = Duebel;

  FBelastung = std::make_unique<anchormodel::TBelastung>(Parameterlist);
  require(FBelastung->LoadBelastungFromUniList(Parameterlist), "101 (Belastung)");
  FGeometrie = std::make_unique<anchormodel::TGeometrie>(Parameterlist);
  require(FGeometrie->LoadGeometrieFromUniList(Parameterlist), "102 (Geometrie)");
  FMaterial = std::make_unique<anchormodel::TMaterial>(Parameterlist);
  require(FMaterial->LoadMaterialFromUniList(Parameterlist), "103 (Material)");
  FErgebnis = std::make_unique<anchormodel::TErgebnis>(Parameterlist);
  require(FErgebnis->LoadErgebnisFromUniList(Parameterlist), "107 (Ergebnis)");
  FDuebelList = std::make_unique<anchormodel::TDuebelList>(Parameterlist);
  require(FDuebelList->LoadDuebelListFromUniList(Parameterlist), "105 (DuebelList)");

  // The anchor-list view binds view i to the anchor object with id i + 1; an anchor list not
  // numbered 1..n would leave views unbound, which every routine here would read as zeros.
  const TUniversalList* anchors = FDuebelList->GetUniObject()->GetChildList();
  // With two anchors numbered 1 and 3, the view at index 1 looks for id 2, stays unbound and
  // raises here. The membership test also refuses a view bound to an object outside this anchor
  // list.
  for (int32_t i = 0; i < FDuebelList->GetCount(); ++i) {
    TUniversalObject* object = FDuebelList->GeTCustomPrivateDuebel(i)->GetUniObject();
    if (!object || anchors->IndexOfObject(object) < 0)
      throw ECalcParameterError("Die Dübel des Parametersatzes sind nicht von 1 bis " +
                                std::to_string(FDuebelList->GetCount()) + " nummeriert.");
  }
}

// FHeld is set last: if reading the table raises, no destructor runs, and the routines must go on
// reading the views. The resets drop a member rectangle and edges formed earlier, so they are
// formed anew from the current geometry. Holds do not nest, since the inner destructor ends the
// outer hold too.
TCustomCalc::HeldAnchors::HeldAnchors(TCustomCalc& Calc) : calc_(Calc) {
  calc_.FHeldRows =
      read_anchor_table(*calc_.FDuebelList, *calc_.FGeometrie, *calc_.FBelastung, calc_.FDuebel);
  calc_.FHeldMember.reset();
  calc_.FHeldEdges.reset();
  calc_.FHeld = true;
}

TCustomCalc::HeldAnchors::~HeldAnchors() {
  calc_.FHeld = false;
  calc_.FHeldRows.clear();
  calc_.FHeldMember.reset();
  calc_.FHeldEdges.reset();
}

TCustomPrivateDuebel& TCustomCalc::anchor(int32_t Index) const {
  return *FDuebelList->GeTCustomPrivateDuebel(Index);
}

int32_t TCustomCalc::anchor_count() const {
  return FHeld ? static_cast<int32_t>(FHeldRows.size()) : FDuebelList->GetCount();
}

// Both centroids must be stored before they are read back, as the difference is formed from the
// stored values. Tension forces 3 and 1 at x = 0 and x = 200 have their centroid at 50 and the
// anchors theirs at 100, so ex is -50.
cad::TPoint2D TCustomCalc::tension_eccentricity(uint8_t LF) {
  anchormodel::TErgebnis& result = Ergebnis();
  result.SetSchwerpunktZ(LF,
                         anchormodel::TAPUtils::Point2DToDuebelPoint2D(SchwerpunktZugkraefte(LF)));
  result.SetSchwerpunktZugD(
      LF, anchormodel::TAPUtils::Point2DToDuebelPoint2D(SchwerpunktZugDuebel(LF)));
  const cad::TPoint2D forces =
      anchormodel::TAPUtils::DuebelPoint2DToPoint2D(result.GetSchwerpunktZ(LF));
  const cad::TPoint2D anchors =
      anchormodel::TAPUtils::DuebelPoint2DToPoint2D(result.GetSchwerpunktZugD(LF));
  return {forces.x - anchors.x, forces.y - anchors.y};
}

int32_t TCustomCalc::smallest_edge_distance_z(uint8_t LF) const {
  return std::min(
      {RandabstandLinksZ(LF), RandabstandRechtsZ(LF), RandabstandUntenZ(LF), RandabstandObenZ(LF)});
}

void TCustomCalc::raise_max_auslastung(double Utilisation) {
  Ergebnis().SetMaxAuslastung(std::max(Ergebnis().GetMaxAuslastung(), Utilisation));
}

double TCustomCalc::MaxDuebelKraft(uint8_t LF) const {
  double result = 0.0;
  for (int32_t i = 0; i < anchor_count(); ++i) result = std::max(result, anchor_kraft(i, LF));
  return result;
}

double TCustomCalc::MaxDuebelQuerkraft(uint8_t LF) const {
  double result = 0.0;
  for (int32_t i = 0; i < anchor_count(); ++i)
    result = std::max(result, std::fabs(anchor_querkraft(i, LF)));
  return result;
}

double TCustomCalc::SummeZugkraefte(uint8_t LF) const {
  double sum = 0.0;
  for (int32_t i = 0; i < anchor_count(); ++i) sum += anchor_kraft(i, LF);
  return sum;
}

double TCustomCalc::ResultierendeQuerkraft(uint8_t LF) const {
  return std::hypot(FBelastung->GetVyd(LF), FBelastung->GetVzd(LF));
}

TPoint2D TCustomCalc::SchwerpunktZugkraefte(uint8_t LF) const {
  // The list's SummeZ: every anchor has its view, as Create checked.
  const double S = SummeZugkraefte(LF);
  // Negative forces count in the sum, so it can vanish although anchors are loaded: 5 and -5
  // answer the origin instead of dividing by zero.
  if (std::fabs(S) <= 1e-8) return {0.0, 0.0};
  double x = 0.0, y = 0.0;
  for (int32_t i = 0; i < anchor_count(); ++i) {
    const anchormodel::TDuebelpoint2d p = anchor_point(i);
    x += anchor_kraft(i, LF) * p.x;
    y += anchor_kraft(i, LF) * p.y;
  }
  return {x / S, y / S};
}

// Every selected anchor counts once, however large its force. A caller cannot tell an empty
// selection from a true mean at the origin by the result alone.
template <typename Select>
TPoint2D TCustomCalc::mean_position(Select selected) const {
  try {
    double x = 0.0, y = 0.0;
    int32_t n = 0;
    for (int32_t i = 0; i < anchor_count(); ++i) {
      if (!selected(i)) continue;
      const anchormodel::TDuebelpoint2d p = anchor_point(i);
      x += p.x;
      y += p.y;
      ++n;
    }
    if (n == 0) return {0.0, 0.0};
    return {x / n, y / n};
  } catch (const std::exception&) {
    return {0.0, 0.0};
  }
}

TPoint2D TCustomCalc::SchwerpunktZugDuebel(uint8_t LF) const {
  return mean_position([this, LF](int32_t i) { return anchor_kraft(i, LF) > 0.0; });
}

// Bit n of the mask stands for edge code n: a mask of 5 admits edges 0 and 2. While the table is
// held, codes above 3 admit every anchor and never reach the shift.
bool TCustomCalc::admissible(int32_t Index, uint8_t LF, uint8_t Edge) const {
  if (FHeld) return Edge > 3 || (held(Index).AdmissibleEdges >> Edge & 1u) != 0;
  return IstQuerkraftrichtungZulaessig(LF, *FGeometrie, *FBelastung, anchor(Index), FDuebel, Edge);
}

TPoint2D TCustomCalc::SchwerpunktQuerDuebel(uint8_t LF, uint8_t Edge) const {
  return mean_position([this, LF, Edge](int32_t i) {
    return !is_zero(anchor_querkraft(i, LF)) && admissible(i, LF, Edge);
  });
}

void TCustomCalc::shear_toward_edge(uint8_t LF, uint8_t Edge, double& Sy, double& My, double& Sz,
                                    double& Mz) const {
  Sy = My = Sz = Mz = 0.0;
  if (Edge > 3) return;
  const bool side_edge = Edge <= 1;
  for (int32_t i = 0; i < anchor_count(); ++i) {
    const anchormodel::TDuebelpoint2d p = anchor_point(i);
    const double vy = y_share(i, LF);
    const double vz = z_share(i, LF);
    // The component normal to the edge counts only where it points at the edge, from every
    // anchor; the component along the edge counts in full from the admissible anchors.
    bool take_y, take_z;
    // Toward the left edge, y shares of -3 and 2 give Sy = -3: a share pointing away does not
    // relieve the edge. Along the edge, z shares of 4 and -1 from admissible anchors do offset
    // each other and give Sz = 3.
    if (side_edge) {
      take_y = Edge == 0 ? vy < 0.0 : vy > 0.0;
      take_z = admissible(i, LF, Edge);
    } else {
      take_y = admissible(i, LF, Edge);
      take_z = Edge == 2 ? vz < 0.0 : vz > 0.0;
    }
    // The y share acts along x, so its lever arm is the anchor's y; for the z share it is x.
    if (take_y) {
      Sy += vy;
      My += vy * p.y;
    }
    if (take_z) {
      Sz += vz;
      Mz += vz * p.x;
    }
  }
}

// Z shares of 2 at x = 0 and 6 at x = 100 give Mz = 600 and Sz = 8, so the line runs through x =
// 75. A coordinate set to 0 for a zero resultant is multiplied by that same resultant in PsiEcV
// and so has no weight there.
TPoint2D TCustomCalc::WirkungslinieQuerkraft(uint8_t LF, uint8_t Edge, double& Sy,
                                             double& Sz) const {
  double My = 0.0, Mz = 0.0;
  shear_toward_edge(LF, Edge, Sy, My, Sz, Mz);
  return {is_zero(Sz) ? 0.0 : Mz / Sz, is_zero(Sy) ? 0.0 : My / Sy};
}

void TCustomCalc::QuerkraftWinkel(uint8_t LF, uint8_t Edge, double& Winkel,
                                  double& Resultierende) const {
  double Sy = 0.0, My = 0.0, Sz = 0.0, Mz = 0.0;
  shear_toward_edge(LF, Edge, Sy, My, Sz, Mz);
  // Turns the direction so that 0 means the shear points straight at the edge.
  static constexpr double kEdgeNormalOffset[] = {180.0, 0.0, 90.0, 270.0, 0.0};
  // Shear straight at the top edge has direction 90; with the offset 270 it becomes 360, which is
  // brought back to 0 below. The index is capped at 4 so that a higher edge code stays inside the
  // table.
  double angle = RichtungswinkelVektor2D({Sy, Sz}) + kEdgeNormalOffset[std::min<int>(Edge, 4)];
  if (angle < 0.0) angle += 360.0;
  if (angle >= 360.0) angle -= 360.0;
  // Only the deviation from the normal matters, not its side: 300 becomes 60.
  if (angle > 180.0) angle = 360.0 - angle;
  Winkel = angle;
  Resultierende = std::hypot(Sy, Sz);
}

double TCustomCalc::PsiEcV(uint8_t LF, uint8_t Edge, double c) const {
  const TPoint2D s = SchwerpunktQuerDuebel(LF, Edge);
  double Sy = 0.0, Sz = 0.0;
  const TPoint2D r = WirkungslinieQuerkraft(LF, Edge, Sy, Sz);
  // Must come before the division by the resultant's length; without shear toward the edge there
  // is no eccentricity to reduce for.
  if (is_zero(Sy) && is_zero(Sz)) return 1.0;
  // The cross product divided by the resultant's length is the distance of the centroid s from the
  // line of action, square to the shear. With Sy = 0, Sz = 8, s.x = 50 and r.x = 75, e is 25; at c
  // = 50 the factor is 1 / (1 + 50 / 150) = 0.75.
  const double e = std::fabs(Sz * (s.x - r.x) - Sy * (s.y - r.y)) / std::hypot(Sy, Sz);
  return std::min(1.0, 1.0 / (1.0 + 2.0 * e / (3.0 * c)));
}

double TCustomCalc::PsiReV() const {
  if (!FMaterial->GetGerissen()) return 1.0;
  switch (FMaterial->GetRandbewehrung()) {
    case 2:
      return 1.2;
    case 3:
      return 1.4;
    default:
      return 1.0;
  }
}

double TCustomCalc::MaxAchsabstand(double s) const {
  const int32_t typ = FGeometrie->GetTyp();
  if (anchormodel::TAPUtils::IsEinzelDuebel(typ)) return s;
  const struct {
    anchormodel::TEingabetyp Field;
    int32_t Value;
  } outer[] = {{anchormodel::tb1, FGeometrie->Getb1()},
               {anchormodel::tb4, FGeometrie->Getb4()},
               {anchormodel::td1, FGeometrie->Getd1()},
               {anchormodel::td4, FGeometrie->Getd4()}};
  double largest = 0.0;
  // With s = 100, accepted spacings of 80 and 120 answer 80, because 120 is not below s. The
  // search starts at 0, so zero or negative spacings never win, and a result still at 0 means that
  // s itself is answered.
  for (const auto& field : outer)
    if (anchormodel::TAPUtils::IsEditValueValid(field.Field, typ) && field.Value < s)
      largest = std::max(largest, static_cast<double>(field.Value));
  return largest != 0.0 ? largest : s;
}

}  // namespace calc_base
