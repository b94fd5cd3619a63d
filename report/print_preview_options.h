#pragma once
// The print options of a project and the rules of their dialog, without any widget: whether
// the report prints the project data, the number of its first page and which date its header
// shows. The dialog works on this state; only OK writes it back to the project.

#include <cstdint>
#include <string>

#include "platform/date_time.h"
#include "program_base/language_manager.h"

namespace anchormodel {
class TCustomProjektParameter;
}

namespace report {

// PrintDateType: which date the report header shows.
inline constexpr int32_t kPrintDateNone = 2001;
inline constexpr int32_t kPrintDateNow = 2002;       // the day the report is made
inline constexpr int32_t kPrintDateSpecific = 2003;  // AufstellerDatum

// The range of the start page's up-down control.
inline constexpr int32_t kMinStartPage = 0;
inline constexpr int32_t kMaxStartPage = 10000;

class TPrintPreviewOptionsState {
 public:
  // The project's options as the dialog opens with them: the start page kept within its
  // range; a date type other than the three chooses none; a stored date the picker cannot
  // show (not a number, or outside the years 1 to 9999) becomes the current date and time.
  static TPrintPreviewOptionsState LoadFromProject(
      const anchormodel::TCustomProjektParameter& ProjektParameter);

  void SetStartPage(int32_t Value);
  // "Current date": that date type, and the picker shows the current date and time.
  void UseCurrentDate();
  // The picker's day changed; the time of day stays. False, changing nothing, for a day that
  // does not exist.
  bool SetDay(int Year, int Month, int Day);

  // OK: the options into the project. The date type stays as stored when none is chosen; the
  // date is written whichever type is chosen.
  void StoreToProject(anchormodel::TCustomProjektParameter& ProjektParameter) const;

  bool PrintProjektdaten = true;
  int32_t StartPage = 1;
  int32_t PrintDateType = kPrintDateNow;  // 0: none of the three chosen
  platform::TDateTime AufstellerDatum = 0;
};

// The dialog's texts from the language library.
struct TPrintPreviewOptionsTexts {
  std::string Caption;
  std::string Allgemein;  // group of the project data and start page
  std::string ShowProjectData;
  std::string StartPage;  // with its closing ":"
  std::string Datum;      // group of the date
  std::string DateNone;
  std::string DateNow;
  std::string DateSpecific;
  std::string Ok;
  std::string Cancel;
};

TPrintPreviewOptionsTexts PrintPreviewOptionsTexts(const program_base::TGetRes& GetRes);

}  // namespace report
