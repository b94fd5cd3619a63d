/*
 * Edits one yes/no condition on a working copy: the constructor reads it from the material, the
 * check box's toggled signal keeps it current, and the OK handler writes it back before closing.
 * EditSurfaceReinforcementTick wraps this in a single modal call and reports whether OK closed the
 * dialog.
 */
#include "app/ui/dialogs/material_condition_tick_surface_form.h"

#include <QCheckBox>
#include <QPushButton>

#include "anchormodel/datenformat.h"
#include "anchormodel/project_container.h"
#include "app/ui/style/customer_style_widgets.h"
#include "objectlist/core/unilist_errors.h"
#include "platform/ui/guarded_call.h"

namespace app {

TFormFlaechenbewehrung::TFormFlaechenbewehrung(QWidget* AOwner, anchormodel::TParameters* params)
    : QDialog(AOwner), FParams(params), FTick(SurfaceReinforcementTick(*params->GetMaterial())) {
  setObjectName(QStringLiteral("FormFlaechenbewehrung"));
  const TickFormControls controls =
      BuildTickForm(this, {"gbFlaechenbewehrung", "memoHinweistext", "cbFlaechenbewehrung"},
                    SurfaceReinforcementTextsOf(CurrentGetRes()));
  gbFlaechenbewehrung = controls.Group;
  memoHinweistext = controls.Memo;
  cbFlaechenbewehrung = controls.Tick;
  btnOk = controls.Ok;
  btnCancel = controls.Cancel;
  ApplyCustomerStyle(this);
  // Set before toggled is connected, so showing the stored value does not run the handler.
  cbFlaechenbewehrung->setChecked(FTick.GetTicked());

  connect(cbFlaechenbewehrung, &QCheckBox::toggled, this,
          [this](bool ticked) { FTick.SetTicked(ticked); });
  connect(btnOk, &QPushButton::clicked, this, [this] {
    platform::ui::RunGuarded([&] {
      // The write comes first: if it throws, done() is skipped and mrOk is not reported.
      FTick.WriteTo(*FParams->GetMaterial());
      done(objectlist::mrOk);
    });
  });
}

void TFormFlaechenbewehrung::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  platform::ui::RunGuarded([&] { cbFlaechenbewehrung->setFocus(); });
}

bool EditSurfaceReinforcementTick(QWidget* Owner, anchormodel::TParameters& Params,
                                  const TRunModal& Run) {
  TFormFlaechenbewehrung form(Owner, &Params);
  return Run(form) == objectlist::mrOk;
}

}  // namespace app
