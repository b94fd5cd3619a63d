#include "anchormodel/duebel_rule_values.h"

#include "anchormodel/product_record.h"
#include "objectlist/core/universal_list.h"
#include "objectlist/core/universal_object.h"

namespace anchormodel {

DuebelRuleValues duebel_rule_values_of(const objectlist::TUniversalObject* Duebel) {
  // Most records lack many of these values: one walk over the record's values instead of a
  // look-up each and a walk for each absent one.
  const ProductValueTable values(Duebel);
  DuebelRuleValues v;
  if (Duebel != nullptr) {
    v.Serial = Duebel->GetSerial();
    v.TypID = Duebel->GetTypID();
  }
  v.Hmin = GetDuebelHmin(values);
  v.FuerGerissenenBeton = IsDuebelFuerGerissenenBeton(values);
  v.NassesBohrloch = IsDuebelNassesBohrloch(values);
  v.AbstandsmontageMitKlemmung = IsDuebelAbstandsmontageMitKlemmung(values);
  v.R30 = IsDuebelR30(values);
  v.R60 = IsDuebelR60(values);
  v.R90 = IsDuebelR90(values);
  v.R120 = IsDuebelR120(values);
  v.SminGerissen = GetDuebelSminGerissen(values);
  v.CzuSminGerissen = GetDuebelCzuSminGerissen(values);
  v.CminGerissen = GetDuebelCminGerissen(values);
  v.SzuCminGerissen = GetDuebelSzuCminGerissen(values);
  v.SminUngerissen = GetDuebelSminUngerissen(values);
  v.CzuSminUngerissen = GetDuebelCzuSminUngerissen(values);
  v.CminUngerissen = GetDuebelCminUngerissen(values);
  v.SzuCminUngerissen = GetDuebelSzuCminUngerissen(values);
  v.Hef = GetDuebelHef(values);
  v.HefMin = GetDuebelHefMin(values);
  v.HefMax = GetDuebelHefMax(values);
  v.Durchmesser = GetDuebelDurchmesser(values);
  v.Durchgangsloch = GetDuebelDurchgangsloch(values);
  v.Bohrlochdurchmesser = GetDuebelBohrlochdurchmesser(values);
  v.Name = GetDuebelName(values);
  v.HminFormel = GetDuebelHminFormel(values);
  v.Bond = bond_values_of(values);
  return v;
}

const DuebelRuleValues& DuebelRuleValuesCache::of(const objectlist::TUniversalObject* Duebel,
                                                  DuebelRuleValues& Scratch) {
  if (Duebel == nullptr || Duebel->GetParentList() != &records_) {
    Scratch = duebel_rule_values_of(Duebel);
    return Scratch;
  }
  if (copies_.empty()) copies_.reserve(static_cast<size_t>(records_.GetCount()));
  auto [found, made] = copies_.try_emplace(Duebel, nullptr);
  if (made) {
    found->second = &new_copy();
    *found->second = duebel_rule_values_of(Duebel);
    return *found->second;
  }
  // The serial tells a record from a later one that got the address of a freed one; a new type
  // id (the rules' method and its embedment depth go by it) is read again with the rest.
  DuebelRuleValues& copy = *found->second;
  if (copy.Serial != Duebel->GetSerial() || copy.TypID != Duebel->GetTypID())
    copy = duebel_rule_values_of(Duebel);
  return copy;
}

DuebelRuleValues& DuebelRuleValuesCache::new_copy() {
  if (used_in_last_block_ == kBlockSize) {
    blocks_.push_back(std::make_unique<DuebelRuleValues[]>(kBlockSize));
    used_in_last_block_ = 0;
  }
  return blocks_.back()[used_in_last_block_++];
}

}  // namespace anchormodel
