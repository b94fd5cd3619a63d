#pragma once
// The concrete edge check of one load case, shared by both methods: toward every member edge
// that is on, the resistance against the shear acting toward it (in newtons). The methods differ
// only in the values below.
// Worked by hand: docs/checks.md §4.4; departure §8 item 4.

#include <cstdint>

#include "calc_base/custom_calc.h"

namespace calc_base {

struct ConcreteEdgeInputs {
  double K1;               // 1.7 in cracked concrete, 2.4 in uncracked
  double Hef;              // embedment depth: the far-edge rule and hef^β
  double D;                // anchor diameter of the far-edge rule
  double AlphaLength;      // α = 0.1 · (AlphaLength / c')^0.5
  double Diameter;         // β = 0.1 · (Diameter / c')^0.2, and Diameter^α
  double Spacing;          // the spacing term of the effective edge distance c'
  double PsihExponent;     // ψh,V = (1.5 c' / h)^PsihExponent, at least 1
  double ReferenceFactor;  // the reference resistance is multiplied by it
  double Gamma;            // γMc
};

// Zeroes the shear of all four edges, then answers 0 for a layout of at most 4 anchors farther
// than 10 hef and 60 d from every edge, or for a load case without shear and torsion in the
// loads view. Otherwise writes the values of every edge that is on (left, right, bottom, top;
// the digit of the result properties is the edge code + 1; the values of an edge that is off
// stay) and answers the largest edge utilisation |V| · 100 / (Vrkc / γ), from 0. Nothing is
// tested for zero: a member without thickness, c' 0 or γ 0 meet a division by zero.
double concrete_edge_load_case(const TCustomCalc& Calc, uint8_t LF, const ConcreteEdgeInputs& In);

}  // namespace calc_base
