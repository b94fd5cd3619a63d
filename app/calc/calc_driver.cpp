#include "app/calc/calc_driver.h"

#include <filesystem>
#include <string>

#include "anchormodel/product_database.h"
#include "app/calc/calc_exchange.h"
#include "objectlist/core/load_save_errors_raise.h"
#include "objectlist/core/unilist_errors.h"
#include "objectlist/core/universal_list.h"
#include "objectlist/core/universal_object.h"
#include "platform/dynamic_library.h"
#include "platform/known_folders.h"
#include "platform/runtime_abi.h"

namespace app {

namespace {

using objectlist::TUniversalList;
using objectlist::TUniversalObject;

constexpr const char* kKalmendo = "Kalmendo.so";
constexpr const char* kKalvento = "Kalvento.so";
constexpr const char* kKalkora = "Kalkora.so";

std::string library_path(const char* FileName) {
  return platform::PathUnder(platform::FolderRoot::kShared, {"dll", FileName});
}

// A calculation library loaded for one pass, with its calc bound; freed with the object.
class BoundCalc {
 public:
  explicit BoundCalc(const char* FileName) {
    if (!library_.Load(library_path(FileName))) throw ECalcExchangeError(library_.Error());
    calc_ = library_.Bind<int32_t(CalcStream*)>(BRIMLOW_CALC_SYMBOL);
    if (calc_ == nullptr) throw ECalcExchangeError(library_.Error());
  }
  CalcFunction calc() const { return calc_; }

 private:
  platform::DynamicLibrary library_;
  CalcFunction calc_ = nullptr;
};

// Once a code is nonzero it stays: a later success must not hide an earlier refusal.
void keep_first_nonzero(int32_t& Result, int32_t Code) {
  if (Result == 0) Result = Code;
}

int32_t run_further_library_pass(TUniversalList& List, const TCalcItemDone& OnItemDone) {
  if (!std::filesystem::exists(library_path(kKalmendo))) return 0;
  const BoundCalc kalmendo(kKalmendo);
  int32_t result = 0;
  for (int32_t i = 0; i < List.GetCount(); ++i) {
    keep_first_nonzero(result, exchange_item(*List.Get(i), kalmendo.calc()));
    if (OnItemDone) OnItemDone();
  }
  return result;
}

int32_t run_method_pass(TUniversalList& List, const TCalcItemDone& OnItemDone,
                        TCalcAnswered& Answered) {
  // Both are bound before the first item, so a missing Kalkora fails a list of European-method
  // anchors too: the installation is incomplete either way.
  const BoundCalc kalvento(kKalvento);
  const BoundCalc kalkora(kKalkora);
  int32_t result = 0;
  for (int32_t i = 0; i < List.GetCount(); ++i) {
    TUniversalObject& item = *List.Get(i);
    switch (item.GetTypID()) {
      case anchormodel::kTypIdDuebel:
      case anchormodel::kTypIdCustomDuebel:
        keep_first_nonzero(result, exchange_item(item, kalvento.calc()));
        break;
      case anchormodel::kTypIdDuebelTR029:
        keep_first_nonzero(result, exchange_item(item, kalkora.calc()));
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
                        TCalcAnswered* Answered) noexcept {
  TCalcAnswered own_answered;
  TCalcAnswered& answered = Answered != nullptr ? *Answered : own_answered;
  try {
    answered.assign(List != nullptr ? static_cast<size_t>(List->GetCount()) : 0, false);
    // The driver shows nothing of a failed read: it answers with its code.
    const objectlist::LoadSaveErrorsRaise raise;
    TUniversalList no_items;
    TUniversalList& items = List != nullptr ? *List : no_items;
    const int32_t result = run_further_library_pass(items, OnItemDone);
    if (result != 0) return result;
    return run_method_pass(items, OnItemDone, answered);
  } catch (...) {
    return kCalcLibraryError;
  }
}

}  // namespace app
