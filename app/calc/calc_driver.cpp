#include "app/calc/calc_driver.h"

#include <memory>

#include "anchormodel/product_database.h"
#include "app/calc/calc_exchange.h"
#include "app/calc/calc_libraries.h"
#include "language/text_ids.h"
#include "objectlist/core/load_save_errors_raise.h"
#include "objectlist/core/unilist_errors.h"
#include "objectlist/core/universal_list.h"
#include "objectlist/core/universal_object.h"
#include "platform/runtime_abi.h"

namespace app {

namespace {

using objectlist::TUniversalList;
using objectlist::TUniversalObject;

// Once a code is nonzero it stays: a later success must not hide an earlier refusal.
void keep_first_nonzero(int32_t& Result, int32_t Code) {
  if (Result == 0) Result = Code;
}

int32_t run_further_library_pass(TUniversalList& List, TCalcLibraries& Libraries,
                                 const TCalcItemDone& OnItemDone) {
  const CalcFunction kalmendo = Libraries.Kalmendo();
  if (kalmendo == nullptr) return 0;
  int32_t result = 0;
  for (int32_t i = 0; i < List.GetCount(); ++i) {
    keep_first_nonzero(result, exchange_item(*List.Get(i), kalmendo));
    if (OnItemDone) OnItemDone();
  }
  return result;
}

int32_t run_method_pass(TUniversalList& List, TCalcLibraries& Libraries,
                        const TCalcItemDone& OnItemDone, TCalcAnswered& Answered) {
  CalcFunction kalvento = nullptr;
  CalcFunction kalkora = nullptr;
  Libraries.BindMethods(kalvento, kalkora);
  int32_t result = 0;
  for (int32_t i = 0; i < List.GetCount(); ++i) {
    TUniversalObject& item = *List.Get(i);
    switch (item.GetTypID()) {
      case anchormodel::kTypIdDuebel:
      case anchormodel::kTypIdCustomDuebel:
        keep_first_nonzero(result, exchange_item(item, kalvento));
        break;
      case anchormodel::kTypIdDuebelTR029:
        keep_first_nonzero(result, exchange_item(item, kalkora));
        break;
      default:
        break;  // no method of its own: the payload stays as it is
    }
    if (static_cast<size_t>(i) < Answered.size()) Answered[static_cast<size_t>(i)] = true;
    if (OnItemDone) OnItemDone();
  }
  return result;
}

}  // namespace

int32_t BerechneMitDLLs(TUniversalList* List, const TCalcItemDone& OnItemDone,
                        TCalcAnswered* Answered, TCalcLibraries* Libraries) noexcept {
  TCalcAnswered own_answered;
  TCalcAnswered& answered = Answered != nullptr ? *Answered : own_answered;
  try {
    answered.assign(List != nullptr ? static_cast<size_t>(List->GetCount()) : 0, false);
    // The driver shows nothing of a failed read: it answers with its code.
    const objectlist::LoadSaveErrorsRaise raise;
    // Without the caller's, the libraries are loaded for this run and freed at its end.
    std::unique_ptr<TCalcLibraries> own_libraries;
    if (Libraries == nullptr) own_libraries = std::make_unique<TCalcLibraries>();
    TCalcLibraries& libraries = Libraries != nullptr ? *Libraries : *own_libraries;
    TUniversalList no_items;
    TUniversalList& items = List != nullptr ? *List : no_items;
    const int32_t result = run_further_library_pass(items, libraries, OnItemDone);
    if (result != 0) return result;
    return run_method_pass(items, libraries, OnItemDone, answered);
  } catch (...) {
    return text_id::kCalculationLibraryError;
  }
}

}  // namespace app
