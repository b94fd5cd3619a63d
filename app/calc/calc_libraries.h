#pragma once
// The calculation libraries of the shared folder's dll/ folder, each loaded and bound to its
// calc on first use and kept until the object goes: the main window holds one for its lifetime,
// so that a value change does not load and free three libraries around a calculation that takes
// a fraction of that time. A library that is missing, does not load or lacks calc is tried again
// at every use and fails every one, as long as it stays so.

#include <memory>
#include <string>
#include <string_view>

#include "platform/runtime_abi.h"

namespace app {

class TCalcLibraries {
 public:
  TCalcLibraries();
  ~TCalcLibraries();
  TCalcLibraries(const TCalcLibraries&) = delete;
  TCalcLibraries& operator=(const TCalcLibraries&) = delete;

  // Kalmendo.so's calc; nullptr while its file does not exist (the driver then skips its pass).
  // Raises ECalcExchangeError (calc_exchange.h) when the file exists but cannot be bound.
  CalcFunction Kalmendo();
  // Kalvento.so's and Kalkora.so's calc; ECalcExchangeError when either cannot be bound. Both are
  // bound together, Kalvento first, so that a missing Kalkora fails a list of European-method
  // anchors too: the installation is incomplete either way.
  void BindMethods(CalcFunction& Kalvento, CalcFunction& Kalkora);

  // Why the library tried last could not be bound: the loader's message, which names the file
  // ("…/dll/Kalkora.so: cannot open shared object file: …"); empty when it was bound. The
  // driver answers only its code, and the user needs to know which file to restore.
  const std::string& LastFailure() const { return FFailure; }

 private:
  class Bound;
  // The library's calc, bound now unless it was before.
  CalcFunction bound(std::unique_ptr<Bound>& Library, std::string_view FileName);

  std::unique_ptr<Bound> FKalmendo;
  std::unique_ptr<Bound> FKalvento;
  std::unique_ptr<Bound> FKalkora;
  std::string FFailure;
};

}  // namespace app
