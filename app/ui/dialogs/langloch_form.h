#pragma once
// The layout and slotted-hole picker: a borderless pop-up of picture buttons at the mouse.
// The opener creates it, sets the request, places it (PlaceAtStart), shows it modally and
// reads Picker().Result() afterwards. A click on a picture chooses and closes it; Escape or a
// click outside closes it without a choice.

#include <QDialog>
#include <QToolButton>
#include <functional>
#include <vector>

#include "app/dialogs/langloch_picker.h"
#include "app/dialogs/layout_edit.h"

namespace anchormodel {
class TParameters;
}

namespace app {

class TLanglochForm : public QDialog {
 public:
  // Params is borrowed; the picker only passes it on.
  TLanglochForm(QWidget* owner, anchormodel::TParameters* Params);

  TLanglochPicker& Picker() { return FPicker; }
  anchormodel::TParameters* GetParams() const { return FParams; }
  // Takes the request into the picker.
  void SetRequest(const TLanglochRequest& Request);
  // Moves the pop-up to its place on the desktop, cuts it to the pictures it offers and sets
  // its caption. EAssertionFailed for slotted holes of a type the picker has no column for.
  void PlaceAtStart();
  // The button of a picture; nullptr for a cell the picker does not have.
  QToolButton* Button(const TLanglochCell& Cell) const;

 private:
  void ButtonClicked(const TLanglochCell& Cell);

  anchormodel::TParameters* FParams;
  TLanglochPicker FPicker;
  std::vector<std::pair<TLanglochCell, QToolButton*>> FButtons;
};

// How a dialog asks the user to pick: opens the picker for the request, modally, and answers
// its choice. Tests put their own in place.
using TLanglochRunner = std::function<TLanglochChoice(
    QWidget* Owner, anchormodel::TParameters* Params, const TLanglochRequest& Request)>;
// The real picker.
TLanglochChoice RunLanglochForm(QWidget* Owner, anchormodel::TParameters* Params,
                                const TLanglochRequest& Request);

// The main window's input tree asks for the layout (LanglochMode false) or the slotted holes
// of the project: the picker opens at the mouse and a choice is written into the geometry
// (StoreLanglochChoice). True when the project was changed.
bool ShowLanglochDialog(QWidget* Owner, anchormodel::TParameters& Params, bool LanglochMode,
                        const TLayoutEditHooks& Hooks,
                        const TLanglochRunner& Runner = RunLanglochForm);

}  // namespace app
