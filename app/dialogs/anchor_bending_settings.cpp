#include "app/dialogs/anchor_bending_settings.h"

#include <algorithm>
#include <cmath>

#include "anchormodel/geometry_view.h"
#include "app/dialogs/condition_dialog_texts.h"
#include "platform/exception.h"
#include "platform/number_text.h"

namespace app {
namespace {

// Restraint hints: the anchor takes the tilting moment, the system takes it, the system takes
// part of it.
constexpr int32_t kAnchorTakesMomentText = 90020;
constexpr int32_t kSystemTakesMomentText = 90021;
constexpr int32_t kSystemTakesPartText = 90022;

bool IsBlank(const std::string& Text) {
  return std::all_of(Text.begin(), Text.end(), [](char c) { return c == ' '; });
}

}  // namespace

std::optional<int32_t> LayerThicknessOf(const std::string& Text) {
  if (IsBlank(Text)) return 0;
  int32_t value = 0;
  if (!platform::TryStrToInt(Text, value) || value < 0 || value > kThickestLayer)
    return std::nullopt;
  return value;
}

int RestraintPositionOf(double Alpham) {
  if (std::isnan(Alpham)) return kLowestRestraintPosition;
  const double position = std::nearbyint((Alpham - 1.0) * 10.0);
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
  return FPosition / 10.0 + 1.0;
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
  return "FINALALPHAGROESSER1";
}

std::optional<int32_t> AnchorBendingSettings::RestraintTextId() const {
  if (!Considered()) return std::nullopt;
  if (FPosition == kLowestRestraintPosition) return kAnchorTakesMomentText;
  if (FPosition == kHighestRestraintPosition) return kSystemTakesMomentText;
  return kSystemTakesPartText;
}

void AnchorBendingSettings::WriteTo(anchormodel::TCustomGeometrie& Geometrie) const {
  const std::optional<int32_t> thickness = LayerThicknessOf(FThicknessText);
  if (!thickness) {
    throw platform::EConvertError("'" + FThicknessText + "' is not a valid layer thickness (0 to " +
                                  platform::IntToStr(kThickestLayer) + " mm)");
  }
  Geometrie.SetbiegungNotwendig(Considered());
  Geometrie.SetDicke_NichttragendeSchicht(*thickness);
  Geometrie.SetKlemmung(FClamping);
  Geometrie.SetAlpham(Alpham());
}

AnchorBendingTexts AnchorBendingTextsOf(const program_base::TGetRes& GetRes) {
  AnchorBendingTexts texts;
  texts.Caption = GetRes(50035);
  texts.ConditionsGroup = GetRes(30011);
  texts.Explanation = MemoText(GetRes(50053));
  texts.ConditionsMet = GetRes(30012);
  texts.SettingsGroup = GetRes(60007);
  texts.LayerHint = GetRes(90023);
  texts.Thickness = GetRes(50017) + " " + GetRes(270004) + " d =";
  texts.ThicknessUnit = "mm";
  texts.Clamping = GetRes(120023);
  texts.Ok = GetRes(160004);
  texts.Cancel = GetRes(20002);
  return texts;
}

}  // namespace app
