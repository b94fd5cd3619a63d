/*
 * Applies the answer to the clearance-hole question to the geometry and supplies the dialog's row
 * height and texts.
 */
#include "app/dialogs/clearance_hole_question.h"

#include "anchormodel/geometry_view.h"
#include "app/dialogs/condition_dialog_texts.h"
#include "language/text_ids.h"
#include "objectlist/core/unilist_errors.h"

namespace app {

// Adding 95 before the division rounds up without floating point: 96 gives 2015 / 96 = 20, and 97
// gives 2035 / 96 = 21.
int32_t ClearanceHoleRowHeight(int32_t PixelsPerInch) {
  // Ceil(PixelsPerInch * 20 / 96) in whole numbers; no screen reports a negative density.
  return (PixelsPerInch * 20 + 95) / 96;
}

// The mortar mark is touched only by No; after Yes it keeps its former value. The result tells the
// caller whether a setter ran, not whether a value changed.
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
  texts.Caption = GetRes(text_id::kClearanceHoleDiameterMetQuestion);
  texts.Group = GetRes(text_id::kExplanation);
  texts.Explanation = MemoText(GetRes(text_id::kClearanceHoleDiametersMet));
  texts.AnchorRow = GetRes(text_id::kAnchorDiameterSign) + " [mm]";
  texts.HoleRow = GetRes(text_id::kHoleDiameterSign) + " [mm]";
  texts.Yes = GetRes(text_id::kYes);
  texts.No = GetRes(text_id::kNo);
  texts.Cancel = GetRes(text_id::kCancel);
  return texts;
}

}  // namespace app
