#pragma once
// The condition dialogs that operating a row of the input trees opens: clearance holes,
// surface reinforcement, crack width, edge reinforcement and anchor bending. The main window
// supplies them; each shows its dialog modally over the owner, reads its presets from the
// project, writes the user's answer into it (or nothing on cancel) and answers whether it
// wrote. The tree handler asks them and then lets the rows follow the project. A dialog that
// is not supplied counts as cancelled.

#include <functional>

class QWidget;

namespace anchormodel {
class TParameters;
}

namespace app {

using TConditionDialog = std::function<bool(QWidget* Owner, anchormodel::TParameters& Project)>;

struct TInputConditionDialogs {
  TConditionDialog DurchgangslochOk;
  TConditionDialog Flaechenbewehrung;
  TConditionDialog Rissbreitenbegrenzung;
  TConditionDialog Randbewehrung;
  TConditionDialog Duebelbiegung;
};

}  // namespace app
