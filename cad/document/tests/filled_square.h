#pragma once
// A filled square entity for pictures whose pixels a test measures: unlit, in one colour, on
// the plane z = 0, with the extents of the square.

#include <GL/gl.h>

#include "cad/document/cad_document.h"
#include "cad/entities/tests/entity_list_doubles.h"

namespace cad::test_support {

class FilledSquare : public RecordingEntity {
 public:
  // The square (x0, y0) .. (x1, y1) in the colour (r, g, b), each 0 .. 1.
  FilledSquare(TCAD_EntityList& list, double x0, double y0, double x1, double y1, float r = 1,
               float g = 0, float b = 0)
      : RecordingEntity(list, "square"), x0_(x0), y0_(y0), x1_(x1), y1_(y1), r_(r), g_(g), b_(b) {}

  void BuildList(TRenderContextInfo&, const TParentDrawStates&) override {
    ++draws;
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glDisable(GL_LIGHTING);
    glColor3f(r_, g_, b_);
    glBegin(GL_QUADS);
    glVertex3d(x0_, y0_, 0);
    glVertex3d(x1_, y0_, 0);
    glVertex3d(x1_, y1_, 0);
    glVertex3d(x0_, y1_, 0);
    glEnd();
    glPopAttrib();
  }
  void RebuildExtents() override {
    FMinExtent = {x0_, y0_, 0};
    FMaxExtent = {x1_, y1_, 0};
    FEntityOptions.Exclude(eoExtentsDirty);
  }

  int draws = 0;

 private:
  double x0_, y0_, x1_, y1_;
  float r_, g_, b_;
};

// Adds a square to the document's current construction; the entity list owns it.
inline FilledSquare* add_filled_square(TCAD_Document& document, double x0, double y0, double x1,
                                       double y1) {
  TUniversalCADObject& construction = *document.GetCurrentConstruction();
  construction.PrepareEntityList();
  auto* square = new FilledSquare(*construction.GetEntities(), x0, y0, x1, y1);
  construction.GetEntities()->AddEntity(square);
  return square;
}

}  // namespace cad::test_support
