#pragma once
// A CAD document's picture as a QImage, for the report and the plate drawing's export.

#include <QImage>
#include <QSize>

#include "cad/document/cad_document.h"
#include "cad/document/cad_picture.h"

namespace cad::ui {

// The picture as a 32-bit image with its resolution (300 dpi: 11811 dots per metre).
QImage PictureImage(const CadPicture& Picture);
// The document rendered off screen at Size, the whole drawing fitted and scaled by
// Korrekturfaktor (1.2 for the report, 1.0 for the export). Raises what the document raises.
QImage DocumentImage(TCAD_Document& Document, QSize Size, double Korrekturfaktor);

}  // namespace cad::ui
