#include "app/calc/calc_libraries.h"

#include <filesystem>
#include <string>

#include "app/calc/calc_exchange.h"
#include "platform/dynamic_library.h"
#include "platform/known_folders.h"

namespace app {

namespace {

constexpr const char* kKalmendo = "Kalmendo.so";
constexpr const char* kKalvento = "Kalvento.so";
constexpr const char* kKalkora = "Kalkora.so";

std::string library_path(const char* FileName) {
  return platform::PathUnder(platform::FolderRoot::kShared, {"dll", FileName});
}

}  // namespace

// A library loaded with its calc bound; freed with the object.
class TCalcLibraries::Bound {
 public:
  explicit Bound(const char* FileName) {
    if (!library_.Load(library_path(FileName))) throw ECalcExchangeError(library_.Error());
    calc_ = library_.Bind<int32_t(CalcStream*)>(BRIMLOW_CALC_SYMBOL);
    if (calc_ == nullptr) throw ECalcExchangeError(library_.Error());
  }
  CalcFunction calc() const { return calc_; }

 private:
  platform::DynamicLibrary library_;
  CalcFunction calc_ = nullptr;
};

CalcFunction TCalcLibraries::bound(std::unique_ptr<Bound>& Library, const char* FileName) {
  if (!Library) {
    try {
      Library = std::make_unique<Bound>(FileName);
      FFailure.clear();
    } catch (const ECalcExchangeError& e) {
      FFailure = e.Message();
      throw;
    }
  }
  return Library->calc();
}

TCalcLibraries::TCalcLibraries() = default;
TCalcLibraries::~TCalcLibraries() = default;

CalcFunction TCalcLibraries::Kalmendo() {
  if (!FKalmendo && !std::filesystem::exists(library_path(kKalmendo))) return nullptr;
  return bound(FKalmendo, kKalmendo);
}

void TCalcLibraries::BindMethods(CalcFunction& Kalvento, CalcFunction& Kalkora) {
  Kalvento = bound(FKalvento, kKalvento);
  Kalkora = bound(FKalkora, kKalkora);
}

}  // namespace app
