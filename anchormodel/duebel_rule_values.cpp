#include "anchormodel/duebel_rule_values.h"

#include "anchormodel/product_record.h"
#include "objectlist/core/universal_list.h"
#include "objectlist/core/universal_object.h"

namespace anchormodel {

DuebelRuleValues duebel_rule_values_of(const objectlist::TUniversalObject* Duebel) {
  // Most records lack many of these values; the walk over the record's values finds that
  // out once instead of a walk for each absent value.
  const PresentProductIds present(Duebel);
  const auto read = [&](int32_t Id, auto Reader) {
    return read_present(present, Duebel, Id, Reader);
  };
  // The reader and its id, named once.
#define READ(Name) read(product_id::Name, Name)
  DuebelRuleValues v;
  if (Duebel != nullptr) {
    v.Serial = Duebel->GetSerial();
    v.TypID = Duebel->GetTypID();
  }
  v.Hmin = READ(GetDuebelHmin);
  v.FuerGerissenenBeton = READ(IsDuebelFuerGerissenenBeton);
  v.NassesBohrloch = READ(IsDuebelNassesBohrloch);
  v.AbstandsmontageMitKlemmung = READ(IsDuebelAbstandsmontageMitKlemmung);
  v.R30 = READ(IsDuebelR30);
  v.R60 = READ(IsDuebelR60);
  v.R90 = READ(IsDuebelR90);
  v.R120 = READ(IsDuebelR120);
  v.SminGerissen = READ(GetDuebelSminGerissen);
  v.CzuSminGerissen = READ(GetDuebelCzuSminGerissen);
  v.CminGerissen = READ(GetDuebelCminGerissen);
  v.SzuCminGerissen = READ(GetDuebelSzuCminGerissen);
  v.SminUngerissen = READ(GetDuebelSminUngerissen);
  v.CzuSminUngerissen = READ(GetDuebelCzuSminUngerissen);
  v.CminUngerissen = READ(GetDuebelCminUngerissen);
  v.SzuCminUngerissen = READ(GetDuebelSzuCminUngerissen);
  v.Hef = READ(GetDuebelHef);
  v.HefMin = READ(GetDuebelHefMin);
  v.Durchmesser = READ(GetDuebelDurchmesser);
  v.Durchgangsloch = READ(GetDuebelDurchgangsloch);
  v.Bohrlochdurchmesser = READ(GetDuebelBohrlochdurchmesser);
  v.Name = READ(GetDuebelName);
  v.HminFormel = READ(GetDuebelHminFormel);
#undef READ
  v.Bond = bond_values_of(Duebel, present);
  return v;
}

const DuebelRuleValues& DuebelRuleValuesCache::of(const objectlist::TUniversalObject* Duebel,
                                                  DuebelRuleValues& Scratch) {
  if (Duebel == nullptr || Duebel->GetParentList() != &records_) {
    Scratch = duebel_rule_values_of(Duebel);
    return Scratch;
  }
  if (copies_.empty()) copies_.reserve(static_cast<size_t>(records_.GetCount()));
  auto [found, made] = copies_.try_emplace(Duebel);
  // The serial tells a record from a later one that got the address of a freed one; a new type
  // id (the rules' method and its embedment depth go by it) is read again with the rest.
  if (made || found->second.Serial != Duebel->GetSerial() ||
      found->second.TypID != Duebel->GetTypID())
    found->second = duebel_rule_values_of(Duebel);
  return found->second;
}

}  // namespace anchormodel
