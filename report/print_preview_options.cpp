/*
 * Carries a project's print options into an editable state and back, cleaning them on the way in.
 * Loading clamps the start page, turns an unknown date type into 0 and replaces an unusable date
 * by the present moment. Edits then touch only the state, and the project changes when
 * StoreToProject runs. One test of the date type serves both directions, so the 0 of "none chosen"
 * is not written back.
 */
#include "report/print_preview_options.h"

#include <algorithm>
#include <cmath>

#include "anchormodel/project_parameter_view.h"
#include "language/text_ids.h"

namespace report {
namespace {

bool IsKnownDateType(int32_t Value) {
  return Value == kPrintDateNone || Value == kPrintDateNow || Value == kPrintDateSpecific;
}

// Both limits count as showable; NaN and the infinities do not.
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
  // A value outside the range moves to the nearer limit: -5 gives 0 and 12000 gives 10000.
  StartPage = std::clamp(Value, kMinStartPage, kMaxStartPage);
}

void TPrintPreviewOptionsState::UseCurrentDate() {
  PrintDateType = kPrintDateNow;
  AufstellerDatum = platform::Now();
}

bool TPrintPreviewOptionsState::SetDay(int Year, int Month, int Day) {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, msec = 0;
  // Only the time of day is used from the old date; its year, month and day give way to the
  // arguments.
  platform::DecodeDateTime(AufstellerDatum, year, month, day, hour, minute, second, msec);
  platform::TDateTime value = 0;
  // Encoding into a local leaves AufstellerDatum as it was when the day does not exist, such as 30
  // February.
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
  // The values are matched to the fields by position. All are strings, so a swapped pair would
  // still compile and show the wrong text.
  return {text(text_id::kPrintOptions),
          text(text_id::kGeneral),
          text(text_id::kPrintProjectData),
          text(text_id::kPrintFromPageNumber) + ":",
          text(text_id::kDate),
          text(text_id::kWithout),
          text(text_id::kCurrentDate),
          text(text_id::kUse),
          text(text_id::kOk),
          text(text_id::kCancel)};
}

}  // namespace report
