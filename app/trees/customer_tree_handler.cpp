/*
 * Ties the handler to a borrowed project and the two bitmaps it owns, and passes row refreshes on
 * to the tree.
 */
#include "app/trees/customer_tree_handler.h"

#include "anchormodel/anchor_utils.h"

namespace app {

TCustomerTreeHandler::TCustomerTreeHandler(anchormodel::TParameters& Parameters,
                                           anchormodel::TExNav& ExNav, QWidget* ParentForm)
    : FParams(&Parameters),
      FParentForm(ParentForm),
      FBmpDuebelAnordnung(std::make_unique<anchormodel::PixelBitmap>()),
      FBmpLangloecher(std::make_unique<anchormodel::PixelBitmap>()),
      FExNav(&ExNav) {}

// Defined here because deleting the bitmaps needs the complete PixelBitmap type, which the header
// only forward-declares.
TCustomerTreeHandler::~TCustomerTreeHandler() = default;

void TCustomerTreeHandler::ReinitTree(TreeControl* VST) {
  if (VST != nullptr) VST->ReinitNodes();
}

}  // namespace app
