/*
 * Binds each calculation library on first use and keeps it in its own pointer, so later calls
 * answer the stored function. Every bind goes through one helper, which also records the message
 * of a failed attempt.
 */
#include "app/calc/calc_libraries.h"

#include <filesystem>
#include <string>
#include <string_view>

#include "app/calc/calc_exchange.h"
#include "platform/data_files.h"
#include "platform/dynamic_library.h"

namespace app {

// A library loaded with its calc bound; freed with the object.
class TCalcLibraries::Bound {
 public:
  explicit Bound(std::string_view FileName) {
    if (!library_.Load(platform::LibraryPath(FileName))) throw ECalcExchangeError(library_.Error());
    calc_ = library_.Bind<int32_t(CalcStream*)>(BRIMLOW_CALC_SYMBOL);
    if (calc_ == nullptr) throw ECalcExchangeError(library_.Error());
  }
  CalcFunction calc() const { return calc_; }

 private:
  platform::DynamicLibrary library_;
  CalcFunction calc_ = nullptr;
};

CalcFunction TCalcLibraries::bound(std::unique_ptr<Bound>& Library, std::string_view FileName) {
  if (!Library) {
    try {
      // A throwing constructor leaves Library null, so the next call tries the file again.
      Library = std::make_unique<Bound>(FileName);
      FFailure.clear();
    } catch (const ECalcExchangeError& e) {
      FFailure = e.Message();
      throw;
    }
  }
  return Library->calc();
}

// Defined here, where Bound is complete, because destroying the unique_ptr members needs its full
// type.
TCalcLibraries::TCalcLibraries() = default;
TCalcLibraries::~TCalcLibraries() = default;

CalcFunction TCalcLibraries::Kalmendo() {
  // The file is looked for only while nothing is bound: a loaded Kalmendo keeps answering after
  // its file is gone.
  if (!FKalmendo && !std::filesystem::exists(platform::LibraryPath(platform::kAnchorForcesLibrary)))
    return nullptr;
  return bound(FKalmendo, platform::kAnchorForcesLibrary);
}

void TCalcLibraries::BindMethods(CalcFunction& Kalvento, CalcFunction& Kalkora) {
  Kalvento = bound(FKalvento, platform::kEuropeanMethodLibrary);
  Kalkora = bound(FKalkora, platform::kTR029MethodLibrary);
}

}  // namespace app
