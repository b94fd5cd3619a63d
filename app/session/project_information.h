#pragma once
// The project-information page without any widget: which text field shows which property of
// the project parameters, under which caption and in which group, and how the page's edits are
// stored. The page's edits belong to the report's title data only: they never run the checks a
// change of the input runs, but they are the user's work, so the save question counts them.

#include <cstdint>
#include <span>
#include <string>

#include "platform/date_time.h"

namespace anchormodel {
class TCustomProjektParameter;
}

namespace app {

// The print-date types: the report shows the current date, or the date typed on the page.
inline constexpr int32_t kPrintDateToday = 2002;
inline constexpr int32_t kPrintDateAufsteller = 2003;

struct TProjectInfoField {
  const char* Control;  // the edit's object name
  const char* Label;    // the caption's object name; "" for a field without one
  int32_t Caption;      // text id of the caption
  const char* Group;    // the group box's object name
  bool Memo;            // several lines
  std::string (anchormodel::TCustomProjektParameter::*Get)() const;
  void (anchormodel::TCustomProjektParameter::*Set)(const std::string&);
};

struct TProjectInfoGroup {
  const char* Name;  // the group box's object name
  int32_t Caption;
};

// The page's groups and text fields in the order the page shows them.
std::span<const TProjectInfoGroup> ProjectInfoGroups();
std::span<const TProjectInfoField> ProjectInfoFields();
// The small picture beside a field: an image of the main window's icon list.
struct TProjectInfoIcon {
  const char* Image;  // the picture's object name
  int32_t Index;
};
std::span<const TProjectInfoIcon> ProjectInfoIcons();

// Stores Text in the field's property; true when that changed the stored text.
bool StoreProjectInfoText(anchormodel::TCustomProjektParameter& Params,
                          const TProjectInfoField& Field, const std::string& Text);
// Stores the date the user picked and makes the report print the current date when it is
// today's and that date otherwise. Only the day counts: the page picks a day, not a time.
void StoreAufstellerDatum(anchormodel::TCustomProjektParameter& Params, platform::TDateTime Value,
                          platform::TDateTime Now);

}  // namespace app
