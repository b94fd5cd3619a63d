#pragma once
// The materials the plate drawing names: "Beton" (concrete), "Kante" (a cut edge of the
// member), "Stahl" (steel), and "Beton2" and "Test", which the main window's library has
// always held. The main window owns the library and hands it to the drawing, which copies it
// into its document. Plain distinct colours, no textures.

#include <memory>

#include "cad/render/material_library.h"

namespace plate_drawing {

std::unique_ptr<cad::TGLMaterialLibrary> MakeDrawingMaterials();

}  // namespace plate_drawing
