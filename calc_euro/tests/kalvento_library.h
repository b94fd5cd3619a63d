#pragma once
// Kalvento.so's calc as the calculation driver binds it: the library loaded with dlopen and calc
// found by name.

#include <dlfcn.h>

#include "platform/runtime_abi.h"

namespace calc_euro::test_support {

// Bound once and never closed: whether dlclose unloads a library is not ours to rely on. nullptr
// when the library or its export is missing (dlerror says why).
inline CalcFunction kalvento_calc() {
  static CalcFunction bound = [] {
    void* library = dlopen(KALVENTO_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    return library ? reinterpret_cast<CalcFunction>(dlsym(library, BRIMLOW_CALC_SYMBOL)) : nullptr;
  }();
  return bound;
}

}  // namespace calc_euro::test_support
