#include "report/print_preview_options.h"

#include <algorithm>
#include <cmath>

#include "anchormodel/project_parameter_view.h"

namespace report {
namespace {

bool IsKnownDateType(int32_t Value) {
  return Value == kPrintDateNone || Value == kPrintDateNow || Value == kPrintDateSpecific;
}

bool IsShowableDate(platform::TDateTime Value) {
  return std::isfinite(Value) && Value >= platform::MinDateTime && Value <= platform::MaxDateTime;
}

}  // namespace

TPrintPreviewOptionsState TPrintPreviewOptionsState::LoadFromProject(
    const anchormodel::TCustomProjektParameter& ProjektParameter) {
  TPrintPreviewOptionsState state;
  state.PrintProjektdaten = ProjektParameter.GetPrintProjektdaten();
  state.SetStartPage(ProjektParameter.GetStartPage());
  const int32_t date_type = ProjektParameter.GetPrintDateType();
  state.PrintDateType = IsKnownDateType(date_type) ? date_type : 0;
  const platform::TDateTime date = ProjektParameter.GetAufstellerDatum();
  state.AufstellerDatum = IsShowableDate(date) ? date : platform::Now();
  return state;
}

void TPrintPreviewOptionsState::SetStartPage(int32_t Value) {
  StartPage = std::clamp(Value, kMinStartPage, kMaxStartPage);
}

void TPrintPreviewOptionsState::UseCurrentDate() {
  PrintDateType = kPrintDateNow;
  AufstellerDatum = platform::Now();
}

bool TPrintPreviewOptionsState::SetDay(int Year, int Month, int Day) {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, msec = 0;
  platform::DecodeDateTime(AufstellerDatum, year, month, day, hour, minute, second, msec);
  platform::TDateTime value = 0;
  if (!platform::TryEncodeDateTime(Year, Month, Day, hour, minute, second, msec, value))
    return false;
  AufstellerDatum = value;
  return true;
}

void TPrintPreviewOptionsState::StoreToProject(
    anchormodel::TCustomProjektParameter& ProjektParameter) const {
  ProjektParameter.SetPrintProjektdaten(PrintProjektdaten);
  ProjektParameter.SetStartPage(StartPage);
  if (IsKnownDateType(PrintDateType)) ProjektParameter.SetPrintDateType(PrintDateType);
  ProjektParameter.SetAufstellerDatum(AufstellerDatum);
}

TPrintPreviewOptionsTexts PrintPreviewOptionsTexts(const program_base::TGetRes& GetRes) {
  const auto text = [&GetRes](int32_t Id) { return GetRes ? GetRes(Id) : std::string(); };
  return {text(50028),  text(20020), text(170023), text(200030) + ":", text(50010),
          text(160002), text(20017), text(230016), text(160004),       text(20002)};
}

}  // namespace report
