/*
 * Carries the project's bending values into an editable copy and back. The constructor reads the
 * geometry and inverts its bending flag, because the dialog asks whether the conditions are met;
 * setters and queries then work on the copy until WriteTo stores it. The thickness is held as
 * typed and parsed anew through LayerThicknessOf wherever its number is needed, so an unreadable
 * entry can stand in between. The restraint is held only as a slider position, from which the
 * factor, formula, picture and hint are derived.
 */
#include "app/dialogs/anchor_bending_settings.h"

#include <algorithm>
#include <cmath>

#include "anchormodel/geometry_view.h"
#include "app/dialogs/condition_dialog_texts.h"
#include "language/text_ids.h"
#include "platform/exception.h"
#include "platform/number_text.h"

namespace app {
std::optional<int32_t> LayerThicknessOf(const std::string& Text) {
  // Catches the empty string as well as one of spaces only, before the number rules see it.
  if (Text.find_first_not_of(' ') == std::string::npos) return 0;
  // A whole number reads the same under any format settings.
  const std::optional<double> value =
      NumberEditRules(kLayerThicknessFormat, platform::TFormatSettings{}).AcceptedValue(Text);
  // Refusal stays distinct from 0, because the callers differ: ClampingAllowed takes it as 0,
  // WriteTo throws.
  if (!value) return std::nullopt;
  return static_cast<int32_t>(*value);
}

// Dividing by 10.0 keeps the fraction: position 3 gives 1.3, where whole-number division would
// give 1.0.
double AlphamOfPosition(int Position) {
  return Position / 10.0 + 1.0;
}

int RestraintPositionOf(double Alpham) {
  // Must come before the clamp, which would pass NaN through to a cast that is undefined for it.
  if (std::isnan(Alpham)) return kLowestRestraintPosition;
  // Rounding absorbs the binary error of tenths such as 1.3 - 1.0. A stored 1.25 gives 2.5 and so
  // position 2, shown as 1.2.
  const double position = std::nearbyint((Alpham - 1.0) * 10.0);
  // Limited while still a double, since casting a value outside the range of int would be
  // undefined.
  return static_cast<int>(
      std::clamp(position, double{kLowestRestraintPosition}, double{kHighestRestraintPosition}));
}

AnchorBendingSettings::AnchorBendingSettings(const anchormodel::TCustomGeometrie& Geometrie)
    : FConditionsMet(!Geometrie.GetbiegungNotwendig()),
      FThicknessText(platform::IntToStr(Geometrie.GetDicke_NichttragendeSchicht())),
      FClamping(Geometrie.GetKlemmung()),
      FPosition(RestraintPositionOf(Geometrie.GetAlpham())) {}

void AnchorBendingSettings::SetPosition(int Value) {
  FPosition = std::clamp(Value, kLowestRestraintPosition, kHighestRestraintPosition);
}

bool AnchorBendingSettings::ClampingAllowed() const {
  return Considered() && LayerThicknessOf(FThicknessText).value_or(0) > 0;
}

double AnchorBendingSettings::Alpham() const {
  return AlphamOfPosition(FPosition);
}

std::string AnchorBendingSettings::AlphamFormula(const platform::TFormatSettings& Settings) const {
  // Symbol a (alpha) with the lower index "m".
  return "\\#a\\\\{| m} = " + platform::FloatToStrF(Alpham(), platform::ffFixed, 15, 1, Settings);
}

const char* AnchorBendingSettings::ClampingPicture() const {
  return FClamping ? "FINALDUEBELMITKLEMMUNG" : "FINALDUEBELOHNEKLEMMUNG";
}

const char* AnchorBendingSettings::RestraintPicture() const {
  if (FPosition == kLowestRestraintPosition) return "FINALALPHAGLEICH1";
  if (FPosition == kHighestRestraintPosition) return "FINALALPHAGLEICH2";
  // Positions 1 to 9 share one picture.
  return "FINALALPHAGROESSER1";
}

std::optional<int32_t> AnchorBendingSettings::RestraintTextId() const {
  if (!Considered()) return std::nullopt;
  if (FPosition == kLowestRestraintPosition) return text_id::kAnchorTakesMoment;
  if (FPosition == kHighestRestraintPosition) return text_id::kSystemTakesMoment;
  return text_id::kSystemTakesPartOfMoment;
}

void AnchorBendingSettings::WriteTo(anchormodel::TCustomGeometrie& Geometrie) const {
  const std::optional<int32_t> thickness = LayerThicknessOf(FThicknessText);
  // Tested before the first setter, so a refused entry leaves the geometry as it was.
  if (!thickness) {
    throw platform::EConvertError("'" + FThicknessText + "' is not a valid layer thickness (0 to " +
                                  platform::IntToStr(kThickestLayer) + " mm)");
  }
  Geometrie.SetbiegungNotwendig(Considered());
  Geometrie.SetDicke_NichttragendeSchicht(*thickness);
  // Without a layer there is nothing to clamp: a tick kept from an earlier layer, greyed out
  // in the dialog, would otherwise shorten the lever arm unseen.
  Geometrie.SetKlemmung(FClamping && *thickness > 0);
  Geometrie.SetAlpham(Alpham());
}

AnchorBendingTexts AnchorBendingTextsOf(const program_base::TGetRes& GetRes) {
  AnchorBendingTexts texts;
  texts.Caption = GetRes(text_id::kAnchorBending);
  texts.ConditionsGroup = GetRes(text_id::kConditions);
  texts.Explanation = MemoText(GetRes(text_id::kAnchorBendingConditions));
  texts.ConditionsMet = GetRes(text_id::kConditionsMet);
  texts.SettingsGroup = GetRes(text_id::kBendingSettings);
  texts.LayerHint = GetRes(text_id::kNonLoadBearingLayerThickness);
  texts.Thickness =
      GetRes(text_id::kThickness) + " " + GetRes(text_id::kIntermediateLayer) + " d =";
  texts.ThicknessUnit = "mm";
  texts.Clamping = GetRes(text_id::kClamping);
  texts.Ok = GetRes(text_id::kOk);
  texts.Cancel = GetRes(text_id::kCancel);
  return texts;
}

}  // namespace app
