/*
 * Builds the material library from one table, so a new material needs just a new row. Each colour
 * goes to both faces, as diffuse and ambient alike.
 */
#include "plate_drawing/drawing_materials.h"

#include "plate_drawing/drawing_vocabulary.h"

namespace plate_drawing {
namespace {

struct MaterialColour {
  const char* Name;
  // Blue is the high byte: 0xB4BEC3 is red 195, green 190, blue 180.
  cad::TColor Colour;  // $BBGGRR
};
constexpr MaterialColour kMaterials[] = {
    {kMaterialBeton, 0xB4BEC3},  // light warm grey
    {kMaterialKante, 0x78828C},  // darker grey: the member goes on beyond
    {kMaterialStahl, 0xA08C78},  // blue-grey steel
    {"Beton2", 0x9BA5AA},       {"Test", 0x00C0FF},
};

}  // namespace

std::unique_ptr<cad::TGLMaterialLibrary> MakeDrawingMaterials() {
  auto library = std::make_unique<cad::TGLMaterialLibrary>();
  for (const MaterialColour& m : kMaterials) {
    // The library owns the material from here on; the returned pointer only serves to colour it.
    cad::TGLLibMaterial* material = library->Add(std::make_unique<cad::TGLLibMaterial>(m.Name));
    for (cad::TGLQVZFaceProperties* face :
         {&material->GetFrontProperties(), &material->GetBackProperties()}) {
      face->GetDiffuse().SetAsWinColor(m.Colour);
      face->GetAmbient().SetAsWinColor(m.Colour);
    }
  }
  return library;
}

}  // namespace plate_drawing
