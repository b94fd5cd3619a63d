#pragma once
// The two events of the shared anchor types that name widgets or pictures, kept out of the
// Qt-free anchor model (anchormodel/anchor_type_defs.h holds the others).

#include <cstdint>
#include <functional>

class QImage;
class QTreeView;

namespace anchormodel {

// The print preview asks the main window for a picture of the drawing of the given size.
using TGetCADImageEvent = std::function<void(int32_t width, int32_t height, QImage& image)>;
// The tree handler asks for the anchor tree; the handler sets VSTDuebel.
using TGetDuebelTreeEvent = std::function<void(QTreeView*& VSTDuebel)>;

}  // namespace anchormodel
