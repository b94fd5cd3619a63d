#include "anchormodel/product_range_entries.h"

#include "objectlist/core/universal_list.h"
#include "objectlist/core/universal_object.h"

namespace anchormodel {

namespace {
constexpr int32_t kProduktpalettenListeTypId = 1000;
}

objectlist::TUniversalObject* GetDuebelProduktpalettenListe(
    const objectlist::TUniversalObject* Duebel) {
  if (Duebel == nullptr || !Duebel->HasObjectChilds(objectlist::akAll)) return nullptr;
  return Duebel->GetChildList()->SearchObjectByTypID(kProduktpalettenListeTypId, true);
}

objectlist::TUniversalObject* GetDuebelProduktpalettenEintrag(
    const objectlist::TUniversalObject* Duebel, int32_t ZuordnungNr) {
  const objectlist::TUniversalObject* liste = GetDuebelProduktpalettenListe(Duebel);
  if (liste == nullptr || !liste->HasObjectChilds(objectlist::akAll)) return nullptr;
  return liste->GetChildList()->SearchObjectByZuordnungNr(ZuordnungNr, true);
}

bool IsDuebelInProduktpalette(const objectlist::TUniversalObject* Duebel, int32_t ZuordnungNr) {
  const objectlist::TUniversalObject* eintrag =
      GetDuebelProduktpalettenEintrag(Duebel, ZuordnungNr);
  return eintrag != nullptr && eintrag->HasObjectChilds(objectlist::akAll);
}

}  // namespace anchormodel
