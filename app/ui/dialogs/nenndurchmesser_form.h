#pragma once
// The nominal-diameter filter: a borderless pop-up with a tick per nominal diameter and one
// for all diameters. ShowNenndurchmesserDialog opens it above the main window's filter panel
// and writes the project's diameter set on OK.

#include <QDialog>

#include "app/dialogs/nenndurchmesser_filter.h"

class QCheckBox;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace anchormodel {
class TParameters;
}

namespace app {

class TNenndurchmesserForm : public QDialog {
 public:
  explicit TNenndurchmesserForm(QWidget* owner = nullptr);

  TNenndurchmesserFilter& Filter() { return FFilter; }
  // Ticks the project's diameters (see TNenndurchmesserFilter::LoadFrom), each entry's diameter
  // read from its text.
  void LoadFrom(anchormodel::TParameters& Params);
  // OK: the project's set takes the ticks, each entry's diameter read from its text again.
  void StoreTo(anchormodel::TParameters& Params);
  // Left edge at the panel's left, bottom at its top, as wide as the panel; OK centred.
  void PlaceAbove(const QWidget* FilterPanel);

  QCheckBox* chbAlle = nullptr;
  QListWidget* chblstDurchmesser = nullptr;
  QPushButton* btnOK = nullptr;

 private:
  void chbAlleClick();
  void chblstDurchmesserClickCheck(QListWidgetItem* Item);
  // Puts the filter's ticks on the controls.
  void ShowTicks();
  // The filter's diameters from the entries' texts, in the program's number format.
  void ReadDiameters();

  TNenndurchmesserFilter FFilter;
  // False while the controls are brought in step with the filter, so that their change
  // signals do not feed back.
  bool FDoCheck = false;
};

// The main window's diameter filter: the pop-up above FilterPanel with the project's set; on
// OK the set takes the ticks. True on OK. An entry whose text is no number raises
// EConvertError; the pop-up is freed on every path.
bool ShowNenndurchmesserDialog(const QWidget* FilterPanel, anchormodel::TParameters& Params);

}  // namespace app
