#pragma once
// The product-range entries of an anchor product record: one child of type id 1000 holds one
// entry per product range, found by the range's assignment number; an entry that has children
// of its own makes the anchor part of that range. Children count whatever their access rights.
// All three accept no record.

#include <cstdint>

namespace objectlist {
class TUniversalObject;
}

namespace anchormodel {

// The first direct child of type id 1000; nullptr for no record or none.
objectlist::TUniversalObject* GetDuebelProduktpalettenListe(
    const objectlist::TUniversalObject* Duebel);
// The list's direct child with that assignment number; nullptr when there is none.
objectlist::TUniversalObject* GetDuebelProduktpalettenEintrag(
    const objectlist::TUniversalObject* Duebel, int32_t ZuordnungNr);
// True when the entry exists and has children.
bool IsDuebelInProduktpalette(const objectlist::TUniversalObject* Duebel, int32_t ZuordnungNr);

}  // namespace anchormodel
