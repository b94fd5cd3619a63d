#pragma once
// The condition dialogs that operating a row of the input trees opens. The main window supplies
// them (each shown modally with the given owner and freed on every path); the tree handler only
// asks them and applies the answer. A dialog that is not supplied counts as cancelled.

#include <cstdint>
#include <functional>
#include <optional>

class QWidget;

namespace anchormodel {
class TParameters;
}

namespace app {

struct TRandbewehrungChoice {
  bool GeradeRandbewehrung = false;
  bool EngmaschigeAufhaengebewehrung = false;
  friend bool operator==(const TRandbewehrungChoice&, const TRandbewehrungChoice&) = default;
};

struct TInputConditionDialogs {
  // Whether the clearance holes are kept: the dialog's modal result (mrYes, mrNo or another).
  std::function<int32_t(QWidget* Owner)> DurchgangslochOk;
  // Edits the project's surface reinforcement itself.
  std::function<void(QWidget* Owner, anchormodel::TParameters& Project)> Flaechenbewehrung;
  // The check box's state on OK; none when cancelled.
  std::function<std::optional<bool>(QWidget* Owner, bool Rissbreitenbegrenzung)>
      Rissbreitenbegrenzung;
  // The two check boxes on OK; none when cancelled.
  std::function<std::optional<TRandbewehrungChoice>(QWidget* Owner, TRandbewehrungChoice Preset)>
      Randbewehrung;
  // Edits the project's anchor bending itself.
  std::function<void(QWidget* Owner, anchormodel::TParameters& Project)> Duebelbiegung;
};

}  // namespace app
