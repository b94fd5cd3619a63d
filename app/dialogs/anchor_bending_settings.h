#pragma once
// What the anchor-bending dialog shows and stores, without any widget: whether the conditions
// that rule out bending of the anchor are met, the thickness of a non-load-bearing layer
// between fixture and concrete, clamping of the fixture and the degree of restraint αM as a
// position of a slider (0 -> 1.0 .. 10 -> 2.0). The pictures and the restraint hint follow
// the choices; nothing reaches the project before WriteTo.

#include <cstdint>
#include <optional>
#include <string>

#include "app/input_rows/number_edit_rules.h"
#include "platform/format_settings.h"
#include "program_base/language_manager.h"

namespace anchormodel {
class TCustomGeometrie;
}

namespace app {

inline constexpr int kLowestRestraintPosition = 0;    // αM = 1.0: the anchor takes the moment
inline constexpr int kHighestRestraintPosition = 10;  // αM = 2.0: the fixture is fully restrained

// A layer thicker than this is no installation condition any more; the limit also keeps the
// lever arm (half the plate thickness plus the layer) far inside the Integer range.
inline constexpr int32_t kThickestLayer = 10000;

// The layer thickness entry: whole millimetres from 0 to kThickestLayer, a fraction rounded.
inline constexpr TNumberEditFormat kLayerThicknessFormat{dfInteger, 0, 0.0,
                                                         static_cast<double>(kThickestLayer)};

// The layer thickness an entry stands for, read as the number cells read it (a point or a
// comma alike); a blank entry means 0. Nothing for any other text.
std::optional<int32_t> LayerThicknessOf(const std::string& Text);

// The αM a slider position stands for: 1.0 at the lowest, a tenth more at each step.
double AlphamOfPosition(int Position);

// The slider position that shows a stored αM: the nearest whole tenth above 1 (halves to the
// even position), kept within the slider's range; a value that is not a number shows as 1.0.
int RestraintPositionOf(double Alpham);

class AnchorBendingSettings {
 public:
  // The project's values as the dialog opens with them.
  explicit AnchorBendingSettings(const anchormodel::TCustomGeometrie& Geometrie);

  bool GetConditionsMet() const { return FConditionsMet; }
  void SetConditionsMet(bool Value) { FConditionsMet = Value; }
  const std::string& GetThicknessText() const { return FThicknessText; }
  void SetThicknessText(std::string Value) { FThicknessText = std::move(Value); }
  bool GetClamping() const { return FClamping; }
  void SetClamping(bool Value) { FClamping = Value; }
  int GetPosition() const { return FPosition; }
  // Kept within the slider's range.
  void SetPosition(int Value);

  // Bending must be considered: the conditions are not met. The lower part of the dialog is
  // usable only then.
  bool Considered() const { return !FConditionsMet; }
  // Clamping can be chosen only for bending over a layer; the tick itself stays as it is.
  bool ClampingAllowed() const;
  double Alpham() const;
  // "αM = 1,3" as formula mark-up, the value with one decimal in the given format.
  std::string AlphamFormula(const platform::TFormatSettings& Settings) const;

  // Picture names of the clamping and the restraint sketch.
  const char* ClampingPicture() const;
  const char* RestraintPicture() const;
  // The hint on the restraint; nothing when bending is not considered (the hint is emptied).
  std::optional<int32_t> RestraintTextId() const;

  // Stores every value shown; the tick of a clamping box that is not usable as no clamping. A
  // thickness entry that LayerThicknessOf refuses raises platform::EConvertError and writes
  // nothing.
  void WriteTo(anchormodel::TCustomGeometrie& Geometrie) const;

 private:
  bool FConditionsMet;
  std::string FThicknessText;
  bool FClamping;
  int FPosition;
};

// The dialog's fixed texts, by text id.
struct AnchorBendingTexts {
  std::string Caption;
  std::string ConditionsGroup;
  std::string Explanation;
  std::string ConditionsMet;
  std::string SettingsGroup;
  std::string LayerHint;
  std::string Thickness;  // "Dicke Zwischenschicht d ="
  std::string ThicknessUnit;
  std::string Clamping;
  std::string Ok;
  std::string Cancel;
};
AnchorBendingTexts AnchorBendingTextsOf(const program_base::TGetRes& GetRes);

}  // namespace app
