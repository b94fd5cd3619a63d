#pragma once
// TCustomCalc: the common base of both calculation methods. One object stands for one parameter
// set of the calculation payload: it opens the data-model views over the set's copy of the project
// list (objects 101 to 108) and offers the force, geometry and area routines both methods share.
//
// Load case LF: 0 the full design combination, 1 the permanent part unfactored with the variable
// part, 2 the factored permanent part alone. Edge codes: 0 left (c1), 1 right (c2), 2 bottom
// (c3), 3 top (c4), 4 no particular edge. These are NOT the geometry's edge-flag bits (0 left,
// 1 right, 2 top, 3 bottom). A value counts as zero when cad::is_zero says so (|v| <= 1e-12).

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "anchormodel/datenformat.h"
#include "cad/geometry/cad_types.h"
#include "calc_base/anchor_table.h"
#include "calc_base/finite_results.h"
#include "calc_base/rect_region.h"
#include "platform/exception.h"

namespace objectlist {
class TUniversalList;
class TUniversalObject;
}  // namespace objectlist

namespace calc_base {

// A parameter set the calculation cannot work on: a view's object is missing or the anchors are
// not numbered 1..n.
BRIMLOW_DECLARE_EXCEPTION(ECalcParameterError, platform::Exception);

class TCustomCalc {
 public:
  TCustomCalc() = default;
  TCustomCalc(const TCustomCalc&) = delete;
  TCustomCalc& operator=(const TCustomCalc&) = delete;
  // Frees the five views; the product record and the list stay with the caller.
  virtual ~TCustomCalc();

  // The virtual constructor: switches the object-list layer's three error switches off (errors
  // raise from now on), keeps Duebel, then creates and loads the loads, geometry, material,
  // result and anchor-list views in that order. Raises ECalcParameterError when object 101, 102,
  // 103, 105 or 107 is missing or the anchor objects are not numbered 1..n, so that no routine
  // ever reads an unbound view. A method that overrides it calls this one first.
  virtual void Create(objectlist::TUniversalList* Parameterlist,
                      objectlist::TUniversalObject* Duebel);

  // The views; valid after Create.
  anchormodel::TBelastung& Belastung() const { return *FBelastung; }
  anchormodel::TGeometrie& Geometrie() const { return *FGeometrie; }
  anchormodel::TMaterial& Material() const { return *FMaterial; }
  anchormodel::TDuebelList& Duebellist() const { return *FDuebelList; }
  anchormodel::TErgebnis& Ergebnis() const { return *FErgebnis; }
  // The product record of the anchor being calculated; not owned.
  objectlist::TUniversalObject* Duebel() const { return FDuebel; }

  // ---- anchor forces per load case ----

  // The largest Kraft[LF], from 0: 0 when every force is 0 or negative or there is no anchor.
  double MaxDuebelKraft(uint8_t LF) const;
  // The largest |Querkraft[LF]|; 0 without anchors.
  double MaxDuebelQuerkraft(uint8_t LF) const;
  // The sum of Kraft[LF] over all anchors, negative values included.
  double SummeZugkraefte(uint8_t LF) const;
  // sqrt(Vyd[LF]^2 + Vzd[LF]^2) of the loads view.
  double ResultierendeQuerkraft(uint8_t LF) const;
  // The centroid of the tension forces, weighted by Kraft over the list's SummeZ; (0, 0) when
  // |SummeZ| <= 1e-8.
  cad::TPoint2D SchwerpunktZugkraefte(uint8_t LF) const;
  // The mean position of the anchors with Kraft[LF] > 0; (0, 0) when there is none.
  cad::TPoint2D SchwerpunktZugDuebel(uint8_t LF) const;

  // Stores the centroid of the tension forces into SchwerpunktZ[LF] and that of the tension
  // anchors into SchwerpunktZugD[LF], reads both back and answers the first minus the second:
  // the eccentricity (ex, ey) of the tension load. For LF above 2 the view stores nothing and
  // reads (0, 0).
  cad::TPoint2D tension_eccentricity(uint8_t LF);
  // c_min of the edge distance factor: the smallest distance of the anchors with a tension
  // force from the edges that are on; 2147483647 when none counts.
  int32_t smallest_edge_distance_z(uint8_t LF) const;
  // The same over the anchors with Querkraft[LF] > 0 (pry-out). Whatever the shear's direction:
  // the pry-out cone breaks toward every edge, not only toward those the shear points at.
  int32_t smallest_edge_distance_q(uint8_t LF) const;

  // ---- shear toward an edge ----

  // The mean position of the anchors with nonzero Querkraft[LF] that are admissible for Edge;
  // (0, 0) when there is none.
  cad::TPoint2D SchwerpunktQuerDuebel(uint8_t LF, uint8_t Edge) const;
  // The line of action of the shear toward Edge: the point (Mz / Sz, My / Sy), each 0 when its
  // divisor is zero, and the resultants Sy and Sz.
  cad::TPoint2D WirkungslinieQuerkraft(uint8_t LF, uint8_t Edge, double& Sy, double& Sz) const;
  // The angle (0..180 degrees) between the resultant shear toward Edge (0..3) and the edge's
  // normal, and that resultant.
  void QuerkraftWinkel(uint8_t LF, uint8_t Edge, double& Winkel, double& Resultierende) const;
  // The eccentricity factor of the shear toward Edge at distance c, at most 1.
  double PsiEcV(uint8_t LF, uint8_t Edge, double c) const;
  // The edge-reinforcement factor: 1.2 / 1.4 for Randbewehrung 2 / 3 in cracked concrete, else 1.
  double PsiReV() const;
  // The largest outer spacing of the layout below s, or s.
  double MaxAchsabstand(double s) const;

  // ---- projected concrete areas and edge geometry ----
  // Areas are in 100 mm² units, formed on the 1/100 mm grid. c1 and c4 are measured from the
  // first anchor of the list, c2 and c3 from the last, as the layouts order them; the edge
  // flags are not read (an edge that is off reads 10000).

  // The union of squares of side s around the anchors with Kraft[LF] > 0, cut by the member
  // rectangle; 0 when no anchor is selected.
  double BerechneAcn(uint8_t LF, double s) const;
  // The same over the anchors with Querkraft[LF] > 0.
  double BerechneAcnPryout(uint8_t LF, double s) const;
  // The projected area of the edge-failure check toward Edge for the effective edge distance c
  // of that edge, (A + M + B) * min(1.5 c, Dicke) * 0.01; 0 for an edge code above 3. Note the
  // order of the edge distances.
  double BerechneAcv(uint8_t LF, uint8_t Edge, int32_t cTop, int32_t cBottom, int32_t cRight,
                     int32_t cLeft, int32_t c) const;

  // The smallest distance, rounded up, from the edge to the anchors whose shear concerns that
  // edge (Q) or whose Kraft[LF] is not zero (Z); 2147483647 when the edge's flag is off or no
  // anchor is selected.
  int32_t RandabstandLinksQ(uint8_t LF) const;
  int32_t RandabstandRechtsQ(uint8_t LF) const;
  int32_t RandabstandUntenQ(uint8_t LF) const;
  int32_t RandabstandObenQ(uint8_t LF) const;
  int32_t RandabstandLinksZ(uint8_t LF) const;
  int32_t RandabstandRechtsZ(uint8_t LF) const;
  int32_t RandabstandUntenZ(uint8_t LF) const;
  int32_t RandabstandObenZ(uint8_t LF) const;
  // The distance of Edge from the anchors whose shear concerns LoadedEdge: how near an edge
  // across the loaded one cuts its failure cone. Those anchors need not be loaded toward Edge
  // itself, so a corner edge counts also under shear running along the loaded edge.
  // 2147483647 when Edge is off or no anchor is selected.
  int32_t side_edge_distance_q(uint8_t Edge, uint8_t LoadedEdge, uint8_t LF) const;
  // Whether the anchor's shear concerns Edge (exact comparisons of its y and z shares).
  bool IstDuebelZumRandBelastet(uint8_t Edge, const anchormodel::TCustomPrivateDuebel& Duebel,
                                uint8_t LF) const;
  // The number (0..4) of edges nearer than Limit to the anchors with Querkraft[LF] > 0 (Q) or
  // Kraft[LF] > 0 (Z); cMax gets the largest of those near distances (0 when none).
  int32_t AnzahlNaheRaenderQ(uint8_t LF, int32_t& cMax, double Limit) const;
  int32_t AnzahlNaheRaenderZ(uint8_t LF, int32_t& cMax, double Limit) const;

 protected:
  // Holds the anchors' values in one table while it lives (calc_base/anchor_table.h): every
  // routine then reads them there instead of through the views. For a run that changes no
  // anchor and no geometry; a later run holds them anew, so it reads them as they are then.
  class HeldAnchors {
   public:
    explicit HeldAnchors(TCustomCalc& Calc);
    ~HeldAnchors();
    HeldAnchors(const HeldAnchors&) = delete;
    HeldAnchors& operator=(const HeldAnchors&) = delete;

   private:
    TCustomCalc& calc_;
  };

  // What the routines read of anchor Index (0 .. Count - 1), from the held table or the view.
  anchormodel::TDuebelpoint2d anchor_point(int32_t Index) const {
    return FHeld ? held(Index).Point : anchor(Index).GetDPoint();
  }
  double anchor_kraft(int32_t Index, uint8_t LF) const {
    return FHeld ? case_value(held(Index).Kraft, LF) : anchor(Index).GetKraft(LF);
  }
  double anchor_querkraft(int32_t Index, uint8_t LF) const {
    return FHeld ? case_value(held(Index).Querkraft, LF) : anchor(Index).GetQuerkraft(LF);
  }
  // The y and z shares of the torsion moment.
  double torsion_share_y(int32_t Index, uint8_t LF) const {
    return FHeld ? case_value(held(Index).QiyMx, LF) : anchor(Index).GetQiyMx(LF);
  }
  double torsion_share_z(int32_t Index, uint8_t LF) const {
    return FHeld ? case_value(held(Index).QizMx, LF) : anchor(Index).GetQizMx(LF);
  }

  // MaxAuslastung := the larger of itself and Utilisation.
  void raise_max_auslastung(double Utilisation);
  // Runs one check; raises EZeroDivide, EInvalidOp or EOverflow when it hit that floating-point
  // fault, and EInvalidOp when it left an infinite or NaN value in the result view.
  template <typename Check>
  void run_check(Check check) {
    run_finite_step(*Ergebnis().GetUniObject(), check);
  }

  // The rectangle Width x Height (mm) centred on Centre, its corners on the 1/100 mm grid
  // (rounded to nearest, ties to even); empty without width or height.
  static GridRect grid_rect(const anchormodel::TDuebelpoint2d& Centre, double Width, double Height);
  // The member the projected areas are cut by: from the first anchor of the list by c1 and c4,
  // from the last by c2 and c3. The list must not be empty. Formed once while the anchors are
  // held, from them and the geometry: a run changes neither.
  GridRect member_region() const;
  // The concrete anchor Index has to itself: the part of the square of side s centred on it
  // that lies in the member and nearer to it than to any other anchor (loaded or not), so cut
  // at the middle line toward every neighbour, diagonal ones included; in 100 mm² units. A
  // neighbour at the same position cuts nothing. The list must not be empty.
  double single_anchor_area(int32_t Index, double s) const {
    return single_anchor_area(Index, s, anchor_points());
  }
  // The same with the positions of anchor_points: a caller that visits every anchor reads them
  // once, not once per anchor and neighbour.
  double single_anchor_area(int32_t Index, double s,
                            const std::vector<anchormodel::TDuebelpoint2d>& Points) const;
  // The positions of the anchors in list order.
  std::vector<anchormodel::TDuebelpoint2d> anchor_points() const;
  // The smallest distance of anchor Index from the four edges where the member rectangle puts
  // them: c1 + (x - x0), (x_last + c2) - x, c3 + (y - y_last), (y0 + c4) - y.
  double single_anchor_edge_distance(int32_t Index) const;

  // The anchor view at Index (0 .. Count - 1); bound, as Create checked.
  anchormodel::TCustomPrivateDuebel& anchor(int32_t Index) const;
  int32_t anchor_count() const;

 private:
  // The member's edges by edge code (left, right, bottom, top): whether each is on, and c1 to
  // c4 as the geometry answers them. Read once while the anchors are held: a run changes no
  // geometry, and the routines ask for them per load case, check and edge.
  struct MemberEdges {
    std::array<bool, 4> On;
    std::array<int32_t, 4> C;
  };
  MemberEdges member_edges() const;
  const AnchorRow& held(int32_t Index) const { return FHeldRows[static_cast<size_t>(Index)]; }
  // The shares of an anchor's shear: the y share acts along x of its position, the z share
  // along y.
  static double y_share(const anchormodel::TCustomPrivateDuebel& Anchor, uint8_t LF) {
    return Anchor.GetQiQy(LF) + Anchor.GetQiyMx(LF);
  }
  static double z_share(const anchormodel::TCustomPrivateDuebel& Anchor, uint8_t LF) {
    return Anchor.GetQiQz(LF) + Anchor.GetQizMx(LF);
  }
  double y_share(int32_t Index, uint8_t LF) const {
    if (!FHeld) return y_share(anchor(Index), LF);
    return case_value(held(Index).QiQy, LF) + case_value(held(Index).QiyMx, LF);
  }
  double z_share(int32_t Index, uint8_t LF) const {
    if (!FHeld) return z_share(anchor(Index), LF);
    return case_value(held(Index).QiQz, LF) + case_value(held(Index).QizMx, LF);
  }
  // Whether anchor Index takes part in the shear toward Edge.
  bool admissible(int32_t Index, uint8_t LF, uint8_t Edge) const;
  // Whether shares Y and Z concern Edge (IstDuebelZumRandBelastet).
  static bool loaded_toward_edge(uint8_t Edge, double Y, double Z);
  // The mean position of the anchors Select answers true for (it is given the anchor's index,
  // as are the selections below); (0, 0) for none or on a failure.
  template <typename Select>
  cad::TPoint2D mean_position(Select selected) const;
  // The y and z resultants of the shear toward Edge with their moments My (sum of y share times
  // y) and Mz (sum of z share times x); all 0 for edge 4.
  void shear_toward_edge(uint8_t LF, uint8_t Edge, double& Sy, double& My, double& Sz,
                         double& Mz) const;

  // Projected area of the squares of side s around the anchors Select answers true for.
  template <typename Select>
  double projected_area(double s, Select selected) const;
  // The smallest distance from Edge (0..3) to the anchors Select answers true for.
  template <typename Select>
  int32_t edge_distance(uint8_t Edge, Select selected) const;
  // Over the anchors whose shear concerns Edge (ByShear) or whose Kraft[LF] is not zero.
  int32_t edge_distance(uint8_t Edge, uint8_t LF, bool ByShear) const;
  template <typename Select>
  int32_t near_edges(int32_t& cMax, double Limit, Select selected) const;

  std::unique_ptr<anchormodel::TBelastung> FBelastung;
  std::unique_ptr<anchormodel::TGeometrie> FGeometrie;
  std::unique_ptr<anchormodel::TMaterial> FMaterial;
  std::unique_ptr<anchormodel::TDuebelList> FDuebelList;
  std::unique_ptr<anchormodel::TErgebnis> FErgebnis;
  objectlist::TUniversalObject* FDuebel = nullptr;
  // The held table of HeldAnchors, and the member rectangle once formed from it.
  std::vector<AnchorRow> FHeldRows;
  mutable std::optional<GridRect> FHeldMember;
  mutable std::optional<MemberEdges> FHeldEdges;
  bool FHeld = false;
};

// The class reference: creates an object of the method's class and runs its virtual Create. An
// exception of Create frees the object and passes on.
template <class TCalc>
std::unique_ptr<TCalc> CreateCalc(objectlist::TUniversalList* Parameterlist,
                                  objectlist::TUniversalObject* Duebel) {
  auto calc = std::make_unique<TCalc>();
  calc->Create(Parameterlist, Duebel);
  return calc;
}

// What a library frame instantiates with its method's class: one parameter set is created,
// calculated by the class's own (non-virtual) Berechnung and freed, also when Berechnung raises.
using TCustomCalcClass = void (*)(objectlist::TUniversalList* Parameterlist,
                                  objectlist::TUniversalObject* Duebel);

template <class TCalc>
void CalculateParameterSet(objectlist::TUniversalList* Parameterlist,
                           objectlist::TUniversalObject* Duebel) {
  CreateCalc<TCalc>(Parameterlist, Duebel)->Berechnung();
}

}  // namespace calc_base
