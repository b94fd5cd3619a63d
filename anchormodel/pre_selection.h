#pragma once
// TExNav: the anchor pre-selection. At start it loads the product database, builds the global
// anchor list (every anchor the program offers) and loads the steel profiles. For each anchor
// it then answers whether the anchor may be used in the project's design situation, writing
// one error entry per failed rule into the caller's list.
//
// The global list holds the anchor records with the type id the database forced, taken over
// from the database as it read them (the database reads its anchor lists again when asked for
// them): every record comes with its child objects (its product-range entries among them);
// kTypIdDuebel records keep their ids, kTypIdDuebelTR029 and kTypIdCustomDuebel records get the
// list's next free ids (-2, -3, ...). Other parts of the program keep references into it: it is
// built once and never rebuilt.

#include <cstdint>
#include <memory>
#include <string>

#include "anchormodel/product_database.h"
#include "objectlist/core/unilist_fwd.h"

namespace anchormodel {

class DuebelRuleValuesCache;
class TCustomBelastung;
class TCustomDuebelList;
class TCustomGeometrie;
class TCustomMaterial;

// The display text of an error entry from its language text: Error in place of the text's "%s",
// as a number in the user's format for "%f" or "%.2f", as an integer for "%d"; appended to a
// text without a placeholder. Text alone when Error is empty or does not convert or fit.
std::string CompleteErrorText(const std::string& Text, const std::string& Error);

class TExNav {
 public:
  // Loads the database, builds and filters the global list, loads the profiles. An exception
  // while the global list is built is shown as an error message and the load goes on; a
  // profile load that raises (the object-list layer's switches) passes out.
  TExNav();
  // Frees the rules' copies of the anchors' values, the database, the profile list and the
  // global list, in this order.
  ~TExNav();
  TExNav(const TExNav&) = delete;
  TExNav& operator=(const TExNav&) = delete;

  TDatenbank* GetDatenbank() const { return FDatenbank.get(); }
  objectlist::TUniversalList* GetGlobalDuebelList() const { return FGlobalDuebelList.get(); }
  objectlist::TUniversalList* GetProfilList() const { return FProfilList.get(); }

  // Whether a European-method anchor (or an own anchor) passes every rule; each failed rule
  // adds an entry to errorList. duebellist is not read. The loads view is not const: reading
  // its temperatures may store them.
  bool Ist_Duebel_OK_CC(TCustomDuebelList* duebellist, const TCustomGeometrie& geometrie,
                        const TCustomMaterial& material, TCustomBelastung& belastung,
                        const objectlist::TUniversalObject* duebel,
                        objectlist::TUniversalList* errorList);
  // The same for a TR 029 anchor.
  bool Ist_Duebel_OK_TR029(TCustomDuebelList* duebellist, const TCustomGeometrie& geometrie,
                           const TCustomMaterial& material, TCustomBelastung& belastung,
                           const objectlist::TUniversalObject* duebel,
                           objectlist::TUniversalList* errorList);

  // The display text of one error entry: the language text errorIndex completed with the
  // parameter text error (CompleteErrorText).
  std::string getErrorText(const std::string& error, int32_t errorIndex);

 private:
  void Load();
  void BuildGlobalDuebelList();
  void DropBlockedDuebel();

  std::unique_ptr<TDatenbank> FDatenbank;
  std::unique_ptr<objectlist::TUniversalList> FGlobalDuebelList;
  std::unique_ptr<objectlist::TUniversalList> FProfilList;
  // The values the rules read of each global anchor, copied at its first check.
  std::unique_ptr<DuebelRuleValuesCache> FRuleValues;
};

}  // namespace anchormodel
