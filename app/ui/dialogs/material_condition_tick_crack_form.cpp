/*
 * Shows a single tick with an explanation and carries it from the project's material to the box
 * and back. BuildTickForm creates the controls, the constructor keeps their pointers and connects
 * OK, and EditCrackWidthTick reads, runs and stores.
 */
#include "app/ui/dialogs/material_condition_tick_crack_form.h"

#include <QCheckBox>
#include <QPushButton>

#include "anchormodel/datenformat.h"
#include "anchormodel/project_container.h"
#include "app/dialogs/material_condition_tick.h"
#include "app/ui/style/customer_style_widgets.h"
#include "objectlist/core/unilist_errors.h"
#include "platform/ui/guarded_call.h"

namespace app {

TRissbreitenbegrenzungForm::TRissbreitenbegrenzungForm(QWidget* AOwner) : QDialog(AOwner) {
  setObjectName(QStringLiteral("RissbreitenbegrenzungForm"));
  const TickFormControls controls =
      BuildTickForm(this, {"gbErklaerung", "memoErklaerung", "cbRissbreitenbegrenzung"},
                    CrackWidthTextsOf(CurrentGetRes()));
  gbErklaerung = controls.Group;
  memoErklaerung = controls.Memo;
  cbRissbreitenbegrenzung = controls.Tick;
  btnOk = controls.Ok;
  btnCancel = controls.Cancel;
  btnOk->setDefault(true);
  // Closes with mrOk explicitly, as this is the result EditCrackWidthTick tests for.
  connect(btnOk, &QPushButton::clicked, this,
          [this] { platform::ui::RunGuarded([&] { done(objectlist::mrOk); }); });
  ApplyCustomerStyle(this);
}

bool EditCrackWidthTick(QWidget* Owner, anchormodel::TParameters& Params, const TRunModal& Run) {
  // The same tick object is filled before the dialog and written after it; any result but OK
  // returns before WriteTo, so the material stays unchanged.
  MaterialConditionTick tick = CrackWidthTick(*Params.GetMaterial());
  TRissbreitenbegrenzungForm form(Owner);
  form.cbRissbreitenbegrenzung->setChecked(tick.GetTicked());
  if (Run(form) != objectlist::mrOk) return false;
  tick.SetTicked(form.cbRissbreitenbegrenzung->isChecked());
  tick.WriteTo(*Params.GetMaterial());
  return true;
}

}  // namespace app
