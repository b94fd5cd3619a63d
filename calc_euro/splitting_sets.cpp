#include "calc_euro/splitting_sets.h"

#include "anchormodel/geometry_view.h"
#include "anchormodel/loads_view.h"
#include "anchormodel/material_view.h"
#include "anchormodel/product_record.h"
#include "calc_euro/europa_product_values.h"

namespace calc_euro {

namespace {

using Reader = double (*)(const objectlist::TUniversalObject*);

struct SplittingSet {
  Reader N0Rksp;
  Reader ScrSp;
  Reader CcrSp;
};

constexpr SplittingSet kThickCracked = {GetDuebelN0RkspGerissen, GetDuebelScrSpGerissen,
                                        GetDuebelCcrSpGerissen};
constexpr SplittingSet kThickUncracked = {GetDuebelN0RkspUngerissen, GetDuebelScrSpUngerissen,
                                          GetDuebelCcrSpUngerissen};
constexpr SplittingSet kThickMax = {GetDuebelN0RkspMax, GetDuebelScrSpMax, GetDuebelCcrSpMax};
constexpr SplittingSet kThinCracked = {GetDuebelN0RkspDuennGerissen, GetDuebelScrSpDuennGerissen,
                                       GetDuebelCcrSpDuennGerissen};
constexpr SplittingSet kThinUncracked = {
    GetDuebelN0RkspDuennUngerissen, GetDuebelScrSpDuennUngerissen, GetDuebelCcrSpDuennUngerissen};
constexpr SplittingSet kThinMax = {GetDuebelN0RkspDuennMax, GetDuebelScrSpDuennMax,
                                   GetDuebelCcrSpDuennMax};

const SplittingSet& splitting_set(const anchormodel::TCustomBelastung& Belastung,
                                  const anchormodel::TCustomMaterial& Material,
                                  const objectlist::TUniversalObject* Duebel,
                                  const anchormodel::TCustomGeometrie& Geometrie) {
  const bool thin = Geometrie.GetDicke() < anchormodel::GetDuebelGrenzdicke(Duebel);
  if (Material.GetGerissen()) return thin ? kThinCracked : kThickCracked;
  if (Belastung.GetOption_MaxTragfaehigkeit() && anchormodel::HasDuebelMaxTragfaehigkeit(Duebel))
    return thin ? kThinMax : kThickMax;
  return thin ? kThinUncracked : kThickUncracked;
}

}  // namespace

void BestimmeScrSpCcrSp(const anchormodel::TCustomBelastung& Belastung,
                        const anchormodel::TCustomMaterial& Material,
                        const objectlist::TUniversalObject* Duebel,
                        const anchormodel::TCustomGeometrie& Geometrie, double& ScrSp,
                        double& CcrSp) {
  const SplittingSet& set = splitting_set(Belastung, Material, Duebel, Geometrie);
  const double scr = set.ScrSp(Duebel);
  const double ccr = set.CcrSp(Duebel);
  if (scr == 0 || ccr == 0) return;
  ScrSp = scr;
  CcrSp = ccr;
}

double BestimmeN0Rksp(const anchormodel::TCustomBelastung& Belastung,
                      const anchormodel::TCustomMaterial& Material,
                      const objectlist::TUniversalObject* Duebel,
                      const anchormodel::TCustomGeometrie& Geometrie) {
  return splitting_set(Belastung, Material, Duebel, Geometrie).N0Rksp(Duebel);
}

}  // namespace calc_euro
