#pragma once
// Readers of the anchor product record: every technical value of an anchor is a short property
// of its record, addressed by a property id. All other code reads product data through these
// readers, never by a bare id. No reader writes anything.
//
// A reader answers the stored value when the record has a short property with that id of the
// reader's kind; otherwise (no property, a property of another kind, or no record at all) the
// default of its row.

#include <array>
#include <cstdint>
#include <string>

namespace objectlist {
class TPropertyObject_Short;
class TUniversalObject;
}  // namespace objectlist

namespace anchormodel {

// The kinds of product values and the type each reader answers.
namespace product_value {
struct Text {
  using Type = std::string;
};
struct Double {
  using Type = double;
};
struct LongInt {
  using Type = int32_t;
};
struct Boolean {
  using Type = bool;
};
}  // namespace product_value

// The one table of readers: X(name, property id, kind, default).
// Tables of the pull-out resistance NRk,p (European method): sets thick/thin (Duenn) and
// cracked (Gerissen), uncracked (Ungerissen) or maximum (Max), by the lower temperature of the
// range; the thin and maximum sets have no 40/24 value. TR 029 bond strength τRk: uncracked or
// cracked, dry or flooded (Nass) bore hole, ranges 40/24, 60/43, 72/43, 80/50 and 120/72.
// Their ids do not follow the table order.
#define ANCHORMODEL_PRODUCT_VALUES(X)                                \
  /* Identity and texts. */                                          \
  X(GetDuebelBezeichnung, 1, Text, "")                               \
  X(GetDuebelBezeichnung2, 2, Text, " ")                             \
  X(GetDuebelZulassung, 4, Text, " ") /* " ": no approval */         \
  X(GetDuebelName, 136, Text, "")                                    \
  X(GetDuebelHminFormel, 197, Text, "")                              \
  X(GetDuebelCcrspFormelDuenn, 195, Text, "")                        \
  X(GetDuebelCcrspFormelDick, 196, Text, "")                         \
  X(GetDuebelCcrspFormel, 168, Text, "")                             \
  X(GetDuebelCcrspMinFormel, 167, Text, "")                          \
  X(GetDuebelCcrspMaxFormel, 184, Text, "")                          \
  X(GetDuebelScrspFormel, 169, Text, "")                             \
  X(GetArtikelBezeichnung, 251, Text, "") /* of an article record */ \
  X(GetArtikelBild, 256, Text, "")        /* of an article record */ \
  X(GetDokumentName, 200, Text, "")       /* of a document record */ \
  /* Dimensions and installation. */                                 \
  X(GetDuebelDurchmesser, 3, Double, 0.0)                            \
  X(GetDuebelBohrlochdurchmesser, 18, Double, 0.0)                   \
  X(GetDuebelBohrlochtiefe, 19, Double, 0.0)                         \
  X(GetDuebelHef, 20, Double, 0.0)                                   \
  X(GetDuebelHefMin, 155, Double, 0.0)                               \
  X(GetDuebelHefMax, 156, Double, 0.0)                               \
  X(GetDuebelTinst, 21, LongInt, 0)                                  \
  X(GetDuebelDurchgangsloch, 22, Double, 0.0)                        \
  X(GetDuebelHmin, 24, LongInt, 0)                                   \
  X(GetDuebelGrenzdicke, 34, LongInt, 0)                             \
  X(GetDuebelBohrart, 187, LongInt, 0)                               \
  /* Minimum spacing and edge distance. */                           \
  X(GetDuebelSminGerissen, 25, Double, 0.0)                          \
  X(GetDuebelCzuSminGerissen, 26, Double, 0.0)                       \
  X(GetDuebelCminGerissen, 27, Double, 0.0)                          \
  X(GetDuebelSzuCminGerissen, 28, Double, 0.0)                       \
  X(GetDuebelSminUngerissen, 29, Double, 0.0)                        \
  X(GetDuebelCzuSminUngerissen, 30, Double, 0.0)                     \
  X(GetDuebelCminUngerissen, 31, Double, 0.0)                        \
  X(GetDuebelSzuCminUngerissen, 32, Double, 0.0)                     \
  /* Suitability. */                                                 \
  X(IsDuebelFuerGerissenenBeton, 6, Boolean, false)                  \
  X(IsDuebelAbstandsmontageMitKlemmung, 23, Boolean, false)          \
  X(IsDuebelNassesBohrloch, 193, Boolean, false)                     \
  X(IsDuebelR30, 108, Boolean, false)                                \
  X(IsDuebelR60, 109, Boolean, false)                                \
  X(IsDuebelR90, 110, Boolean, false)                                \
  X(IsDuebelR120, 111, Boolean, false)                               \
  X(HasDuebelMaxTragfaehigkeit, 49, Boolean, false)                  \
  X(IsDuebelGesperrt, 137, Boolean, false)                           \
  X(IsDuebelFreigegeben, 149, Boolean, false)                        \
  /* Steel material. */                                              \
  X(IsDuebelBSt500, 194, Boolean, false)                             \
  X(IsDuebelVerzinkt, 206, Boolean, false)                           \
  X(IsDuebelVerzinkt46, 201, Boolean, false)                         \
  X(IsDuebelVerzinkt48, 198, Boolean, false)                         \
  X(IsDuebelVerzinkt58, 10, Boolean, false)                          \
  X(IsDuebelVerzinkt68, 11, Boolean, false)                          \
  X(IsDuebelVerzinkt88, 12, Boolean, false)                          \
  X(IsDuebelVerzinkt109, 13, Boolean, false)                         \
  X(IsDuebelFestigkeit50, 14, Boolean, false)                        \
  X(IsDuebelFestigkeit70, 15, Boolean, false)                        \
  X(IsDuebelFestigkeit80, 16, Boolean, false)                        \
  X(IsDuebelHCR, 17, Boolean, false)                                 \
  /* Resistances and partial factors. */                             \
  X(GetDuebelNRks, 43, Double, 0.0)                                  \
  X(GetDuebelGammaMs, 44, Double, 0.0)                               \
  X(GetDuebelGammaMc, 84, Double, 0.0)                               \
  X(GetDuebelGammaMp, 85, Double, 0.0)                               \
  X(GetDuebelGammaMsp, 86, Double, 0.0)                              \
  X(GetDuebelGammaMspTR029, 165, Double, 0.0)                        \
  X(GetDuebelGammaMspTR029Nass, 166, Double, 0.0)                    \
  X(GetDuebelGammaMpTR029, 163, Double, 0.0)                         \
  X(GetDuebelGammaMpTR029Nass, 164, Double, 0.0)                     \
  X(GetDuebelGammaMpTR029Gerissen, 182, Double, 0.0)                 \
  X(GetDuebelGammaMpTR029GerissenNass, 183, Double, 0.0)             \
  X(GetDuebelVRks, 99, Double, 0.0)                                  \
  X(GetDuebelGammaMsV, 100, Double, 0.0)                             \
  X(GetDuebelM0Rks, 101, Double, 0.0)                                \
  /* In fire R30 to R120: NRk,s, kN; M0Rk,s, N·m. */                \
  X(GetDuebelNRksR30, 113, Double, 0.0)                              \
  X(GetDuebelNRksR60, 114, Double, 0.0)                              \
  X(GetDuebelNRksR90, 115, Double, 0.0)                              \
  X(GetDuebelNRksR120, 116, Double, 0.0)                             \
  X(GetDuebelM0RksR30, 132, Double, 0.0)                             \
  X(GetDuebelM0RksR60, 133, Double, 0.0)                             \
  X(GetDuebelM0RksR90, 134, Double, 0.0)                             \
  X(GetDuebelM0RksR120, 135, Double, 0.0)                            \
  X(GetDuebelGammaMsVHebelarm, 102, Double, 0.0)                     \
  X(GetDuebelKPryout, 103, Double, 0.0)                              \
  X(GetDuebelGammaMcPryout, 104, Double, 0.0)                        \
  X(GetDuebelGammaMcKante, 107, Double, 0.0)                         \
  X(GetDuebelPsiC25, 87, Double, 0.0)                                \
  X(GetDuebelPsiC30, 88, Double, 0.0)                                \
  X(GetDuebelPsiC35, 89, Double, 0.0)                                \
  X(GetDuebelPsiC40, 90, Double, 0.0)                                \
  X(GetDuebelPsiC45, 91, Double, 0.0)                                \
  X(GetDuebelPsiC50, 92, Double, 0.0)                                \
  /* Pull-out resistance NRk,p, kN. */                               \
  X(GetDuebelNRkpGerissen40, 185, Double, 0.0)                       \
  X(GetDuebelNRkpGerissen80, 45, Double, 0.0)                        \
  X(GetDuebelNRkpGerissen120, 46, Double, 0.0)                       \
  X(GetDuebelNRkpUngerissen40, 186, Double, 0.0)                     \
  X(GetDuebelNRkpUngerissen80, 47, Double, 0.0)                      \
  X(GetDuebelNRkpUngerissen120, 48, Double, 0.0)                     \
  X(GetDuebelNRkpMax80, 50, Double, 0.0)                             \
  X(GetDuebelNRkpMax120, 51, Double, 0.0)                            \
  X(GetDuebelNRkpDuennGerissen80, 53, Double, 0.0)                   \
  X(GetDuebelNRkpDuennGerissen120, 54, Double, 0.0)                  \
  X(GetDuebelNRkpDuennUngerissen80, 55, Double, 0.0)                 \
  X(GetDuebelNRkpDuennUngerissen120, 56, Double, 0.0)                \
  X(GetDuebelNRkpDuennMax80, 58, Double, 0.0)                        \
  X(GetDuebelNRkpDuennMax120, 59, Double, 0.0)                       \
  X(GetDuebelNRkpR30, 117, Double, 0.0)                              \
  X(GetDuebelNRkpR60, 118, Double, 0.0)                              \
  X(GetDuebelNRkpR90, 119, Double, 0.0)                              \
  X(GetDuebelNRkpR120, 120, Double, 0.0)                             \
  /* Bond strength τRk, N/mm². */                                  \
  X(GetDuebelTauRkUngerissen40, 159, Double, 0.0)                    \
  X(GetDuebelTauRkUngerissen60, 170, Double, 0.0)                    \
  X(GetDuebelTauRkUngerissen72, 171, Double, 0.0)                    \
  X(GetDuebelTauRkUngerissen80, 160, Double, 0.0)                    \
  X(GetDuebelTauRkUngerissen120, 202, Double, 0.0)                   \
  X(GetDuebelTauRkUngerissenNass40, 161, Double, 0.0)                \
  X(GetDuebelTauRkUngerissenNass60, 172, Double, 0.0)                \
  X(GetDuebelTauRkUngerissenNass72, 173, Double, 0.0)                \
  X(GetDuebelTauRkUngerissenNass80, 162, Double, 0.0)                \
  X(GetDuebelTauRkUngerissenNass120, 203, Double, 0.0)               \
  X(GetDuebelTauRkGerissen40, 174, Double, 0.0)                      \
  X(GetDuebelTauRkGerissen60, 175, Double, 0.0)                      \
  X(GetDuebelTauRkGerissen72, 176, Double, 0.0)                      \
  X(GetDuebelTauRkGerissen80, 177, Double, 0.0)                      \
  X(GetDuebelTauRkGerissen120, 204, Double, 0.0)                     \
  X(GetDuebelTauRkGerissenNass40, 178, Double, 0.0)                  \
  X(GetDuebelTauRkGerissenNass60, 179, Double, 0.0)                  \
  X(GetDuebelTauRkGerissenNass72, 180, Double, 0.0)                  \
  X(GetDuebelTauRkGerissenNass80, 181, Double, 0.0)                  \
  X(GetDuebelTauRkGerissenNass120, 205, Double, 0.0)

#define ANCHORMODEL_DECLARE_PRODUCT_READER(Name, Id, Kind, Default) \
  product_value::Kind::Type Name(const objectlist::TUniversalObject* Duebel);
ANCHORMODEL_PRODUCT_VALUES(ANCHORMODEL_DECLARE_PRODUCT_READER)
#undef ANCHORMODEL_DECLARE_PRODUCT_READER

// The values of one record by id, from one walk over them, for code that reads many values of
// one record at once: a reader asked for an id the record does not hold makes sure of the miss
// by walking every value of the record (a value's id may change behind its list's back), so
// each absent value would cost a walk. Read through the readers below, it answers what the
// readers answer for the record while its values stay as they were.
class ProductValueTable {
 public:
  explicit ProductValueTable(const objectlist::TUniversalObject* Duebel);
  // The record's first value with that id; nullptr for none.
  const objectlist::TPropertyObject_Short* at(int32_t Id) const {
    return Id >= 0 && Id < kIds ? values_[static_cast<size_t>(Id)] : nullptr;
  }

 private:
  static constexpr int32_t kIds = 512;  // above every product value's id
  std::array<const objectlist::TPropertyObject_Short*, kIds> values_{};
};

#define ANCHORMODEL_DECLARE_TABLE_READER(Name, Id, Kind, Default) \
  product_value::Kind::Type Name(const ProductValueTable& Values);
ANCHORMODEL_PRODUCT_VALUES(ANCHORMODEL_DECLARE_TABLE_READER)
#undef ANCHORMODEL_DECLARE_TABLE_READER

}  // namespace anchormodel
