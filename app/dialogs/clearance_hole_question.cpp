#include "app/dialogs/clearance_hole_question.h"

#include "anchormodel/geometry_view.h"
#include "app/dialogs/condition_dialog_texts.h"
#include "objectlist/core/unilist_errors.h"

namespace app {

int32_t ClearanceHoleRowHeight(int32_t PixelsPerInch) {
  // Ceil(PixelsPerInch * 20 / 96) in whole numbers; no screen reports a negative density.
  return (PixelsPerInch * 20 + 95) / 96;
}

bool ApplyClearanceHoleAnswer(int32_t ModalResult, anchormodel::TCustomGeometrie& Geometrie) {
  switch (ModalResult) {
    case objectlist::mrYes:
      Geometrie.SetDurchgangslochOk(true);
      return true;
    case objectlist::mrNo:
      Geometrie.SetDurchgangslochOk(false);
      Geometrie.SetLochMitMoertelGefuellt(false);
      return true;
    default:
      return false;
  }
}

ClearanceHoleTexts ClearanceHoleTextsOf(const program_base::TGetRes& GetRes) {
  ClearanceHoleTexts texts;
  texts.Caption = GetRes(50048);
  texts.Group = GetRes(60013);
  texts.Explanation = MemoText(GetRes(50050));
  texts.AnchorRow = GetRes(50038) + " [mm]";
  texts.HoleRow = GetRes(130006) + " [mm]";
  texts.Yes = GetRes(110001);
  texts.No = GetRes(150005);
  texts.Cancel = GetRes(20002);
  return texts;
}

}  // namespace app
