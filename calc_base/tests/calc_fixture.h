#pragma once
// A calculation object of the base class over a parameter set built by hand: layout type and
// anchors with their loads in one load case.

#include <memory>
#include <vector>

#include "calc_base/custom_calc.h"
#include "payload_builder.h"

namespace calc_base::test_support {

struct Anchor {
  double x, y;
  AnchorLoads Loads;  // in load case kLF
};

inline constexpr uint8_t kLF = 1;

class Fixture {
 public:
  Fixture(uint8_t Typ, const std::vector<Anchor>& Anchors) {
    set_.geometry().SetTyp(Typ);
    for (size_t i = 0; i < Anchors.size(); ++i) {
      set_.add_anchor(Anchors[i].x, Anchors[i].y);
      set_.set_loads(static_cast<int32_t>(i), kLF, Anchors[i].Loads);
    }
  }
  ParameterSet& set() { return set_; }
  anchormodel::TCustomGeometrie& geometry() { return set_.geometry(); }
  // Created on first use, after the test has filled the set.
  TCustomCalc& calc() {
    if (!calc_) calc_ = CreateCalc<TCustomCalc>(set_.list(), record_.get());
    return *calc_;
  }

 private:
  ErrorSwitchGuard switches_;
  ParameterSet set_;
  ProductRecord record_;
  std::unique_ptr<TCustomCalc> calc_;
};

}  // namespace calc_base::test_support
