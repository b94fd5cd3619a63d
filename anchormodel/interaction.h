#pragma once
// The interaction of the governing tension and shear utilisations (per cent), as both
// calculation methods store it and as the report recomputes it to tell which form governed.
// One formula in one place: a value recomputed here from the same inputs equals the stored one.

namespace anchormodel {

// 100 × ((βN/100)^1.5 + (βV/100)^1.5).
double InteractionExponentForm(double Betan, double Betav);
// 100 × ((βN/100)² + (βV/100)²).
double InteractionSteelForm(double Betan, double Betav);
// 100 × (βN/100 + βV/100) / 1.2.
double InteractionLinearForm(double Betan, double Betav);

// The stored interaction: the larger utilisation when either is not positive; the steel form
// when steel governs both; else the smaller of the exponent and the linear form.
double InteractionUtilisation(double Betan, double Betav, bool SteelGovernsBoth);

}  // namespace anchormodel
