#pragma once
// TCustomCalc: the common base of both calculation methods. One object stands for one parameter
// set of the calculation payload: it opens the data-model views over the set's copy of the project
// list (objects 101 to 108) and offers the force, geometry and area routines both methods share.
//
// Load case LF: 0 the full design combination, 1 the permanent part unfactored with the variable
// part, 2 the factored permanent part alone. Edge codes: 0 left (c1), 1 right (c2), 2 bottom
// (c3), 3 top (c4), 4 no particular edge. These are NOT the geometry's edge-flag bits (0 left,
// 1 right, 2 top, 3 bottom). A value counts as zero when cad::is_zero says so (|v| <= 1e-12).

#include <cstdint>
#include <memory>

#include "anchormodel/datenformat.h"
#include "cad/geometry/cad_types.h"
#include "platform/exception.h"

namespace objectlist {
class TUniversalList;
class TUniversalObject;
}  // namespace objectlist

namespace calc_euro {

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

 protected:
  // The anchor view at Index (0 .. Count - 1); bound, as Create checked.
  anchormodel::TCustomPrivateDuebel& anchor(int32_t Index) const;
  int32_t anchor_count() const;

 private:
  // Whether Anchor takes part in the shear toward Edge.
  bool admissible(const anchormodel::TCustomPrivateDuebel& Anchor, uint8_t LF, uint8_t Edge) const;
  // The mean position of the anchors Select answers true for; (0, 0) for none or on a failure.
  template <typename Select>
  cad::TPoint2D mean_position(Select selected) const;
  // The y and z resultants of the shear toward Edge with their moments My (sum of y share times
  // y) and Mz (sum of z share times x); all 0 for edge 4.
  void shear_toward_edge(uint8_t LF, uint8_t Edge, double& Sy, double& My, double& Sz,
                         double& Mz) const;

  std::unique_ptr<anchormodel::TBelastung> FBelastung;
  std::unique_ptr<anchormodel::TGeometrie> FGeometrie;
  std::unique_ptr<anchormodel::TMaterial> FMaterial;
  std::unique_ptr<anchormodel::TDuebelList> FDuebelList;
  std::unique_ptr<anchormodel::TErgebnis> FErgebnis;
  objectlist::TUniversalObject* FDuebel = nullptr;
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

}  // namespace calc_euro
