#pragma once
// The values of one anchor record that the pre-selection's rules read, copied into one small
// block. The rules check every anchor of a maker's database again at each change of the
// project; read from the record, every value is an object of its own, and the few kilobytes a
// check touches of each of thousands of anchors no longer fit the cache. The global list's
// records keep their product values while the pre-selection lives (only the calculation tick
// is added to them), so the copy made at an anchor's first check answers every later one.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "anchormodel/bond_strength.h"
#include "objectlist/core/unilist_fwd.h"

namespace anchormodel {

// What the product record's readers answer for the values the rules read.
struct DuebelRuleValues {
  uint64_t Serial = 0;  // of the record copied
  int32_t TypID = 0;
  int32_t Hmin = 0;
  bool FuerGerissenenBeton = false;
  bool NassesBohrloch = false;
  bool AbstandsmontageMitKlemmung = false;
  bool R30 = false;
  bool R60 = false;
  bool R90 = false;
  bool R120 = false;
  double SminGerissen = 0;
  double CzuSminGerissen = 0;
  double CminGerissen = 0;
  double SzuCminGerissen = 0;
  double SminUngerissen = 0;
  double CzuSminUngerissen = 0;
  double CminUngerissen = 0;
  double SzuCminUngerissen = 0;
  double Hef = 0;
  double HefMin = 0;
  double HefMax = 0;  // the approval's largest embedment depth (TR 029); 0 where not given
  double Durchmesser = 0;
  double Durchgangsloch = 0;
  double Bohrlochdurchmesser = 0;
  std::string Name;
  std::string HminFormel;
  BondValues Bond;
};

// The copy of Duebel's values (the readers' defaults for nullptr, type id 0).
DuebelRuleValues duebel_rule_values_of(const objectlist::TUniversalObject* Duebel);

// The copies of the records of one list, each made at the record's first check.
class DuebelRuleValuesCache {
 public:
  explicit DuebelRuleValuesCache(const objectlist::TUniversalList& Records) : records_(Records) {}

  // The kept copy of a record of the list; for any other object (or nullptr) a copy made now
  // into Scratch, since its values may change.
  const DuebelRuleValues& of(const objectlist::TUniversalObject* Duebel, DuebelRuleValues& Scratch);

 private:
  // The copies lie side by side in the order they were made (a check goes through the list in
  // its order), in blocks that never move, so a copy handed out stays where it is.
  static constexpr size_t kBlockSize = 64;
  DuebelRuleValues& new_copy();

  const objectlist::TUniversalList& records_;
  std::unordered_map<const objectlist::TUniversalObject*, DuebelRuleValues*> copies_;
  std::vector<std::unique_ptr<DuebelRuleValues[]>> blocks_;
  size_t used_in_last_block_ = kBlockSize;
};

}  // namespace anchormodel
