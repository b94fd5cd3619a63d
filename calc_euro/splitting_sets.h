#pragma once
// The tabulated splitting values of a product: six sets by member thickness (thin: Dicke below
// the record's limit thickness) and concrete state. The set is, the first rule deciding: cracked
// when Gerissen, the maximum set when Option_MaxTragfaehigkeit is on and the product has higher
// values, else uncracked.
// Worked by hand: docs/checks.md §3.5.

namespace objectlist {
class TUniversalObject;
}

namespace anchormodel {
class TCustomBelastung;
class TCustomGeometrie;
class TCustomMaterial;
}  // namespace anchormodel

namespace calc_euro {

// The critical spacing and edge distance of the set; written only when neither is exactly 0,
// otherwise both keep their values.
void BestimmeScrSpCcrSp(const anchormodel::TCustomBelastung& Belastung,
                        const anchormodel::TCustomMaterial& Material,
                        const objectlist::TUniversalObject* Duebel,
                        const anchormodel::TCustomGeometrie& Geometrie, double& ScrSp,
                        double& CcrSp);
// The reference splitting resistance of the set in kN; 0 when the record lacks it.
double BestimmeN0Rksp(const anchormodel::TCustomBelastung& Belastung,
                      const anchormodel::TCustomMaterial& Material,
                      const objectlist::TUniversalObject* Duebel,
                      const anchormodel::TCustomGeometrie& Geometrie);

}  // namespace calc_euro
