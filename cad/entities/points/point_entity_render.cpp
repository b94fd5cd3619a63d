// How a point draws itself: the figure of the document's point display mode, sized by PDSize
// against the current view, rotated by the point's angle and placed by its matrix.

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <utility>

#include "cad/entities/entity_list.h"
#include "cad/entities/points/point_entity.h"
#include "cad/render/gl_matrix.h"
#include "cad/render/gl_scopes.h"

namespace cad {

namespace {

// PDSize values this close to 0 ask for the default share of the view.
constexpr double kZeroSize = 1e-12;
// The default share of the smaller view span: 5 %.
constexpr double kDefaultShare = 0.05;
// The arms of the cross figure.
constexpr float kCrossArm = 0.707F;
// Vertices of the frame circle over a full turn.
constexpr int kCircleVertices = 64;

enum BasicFigure : int32_t { kDot = 0, kNothing = 1, kPlus = 2, kCross = 3, kTick = 4 };
enum Frame : int32_t { kNoFrame = 0, kCircle = 1, kSquare = 2, kSquareAndCircle = 3 };

void line_from_origin(float x, float y) {
  glVertex3f(0, 0, 0);
  glVertex3f(x, y, 0);
}

void draw_basic_figure(int32_t basic, uint8_t line_width) {
  switch (basic) {
    case kDot:
      glPointSize(line_width);
      glBegin(GL_POINTS);
      glVertex3f(0, 0, 0);
      glEnd();
      glPointSize(1);
      break;
    case kPlus:
      glBegin(GL_LINES);
      line_from_origin(1, 0);
      line_from_origin(-1, 0);
      line_from_origin(0, 1);
      line_from_origin(0, -1);
      glEnd();
      break;
    case kCross:
      for (const auto& [x, y] :
           {std::pair{kCrossArm, kCrossArm}, std::pair{kCrossArm, -kCrossArm},
            std::pair{-kCrossArm, -kCrossArm}, std::pair{-kCrossArm, kCrossArm}}) {
        glBegin(GL_LINES);
        line_from_origin(x, y);
        glEnd();
      }
      break;
    case kTick:
      glBegin(GL_LINES);
      line_from_origin(0, 0.5F);
      glEnd();
      break;
    default:
      break;  // kNothing and every mode without a figure
  }
}

void draw_circle_frame() {
  glBegin(GL_LINE_STRIP);
  for (int i = 0; i < kCircleVertices; ++i) {
    const double a = i * std::numbers::pi / 32;
    glVertex3d(0.5 * std::cos(a), 0.5 * std::sin(a), 0);
  }
  glVertex3d(0.5, 0, 0);
  glEnd();
}

void draw_square_frame() {
  glBegin(GL_LINE_STRIP);
  glVertex3f(0.5F, 0.5F, 0);
  glVertex3f(0.5F, -0.5F, 0);
  glVertex3f(-0.5F, -0.5F, 0);
  glVertex3f(-0.5F, 0.5F, 0);
  glVertex3f(0.5F, 0.5F, 0);
  glEnd();
}

}  // namespace

PointFigure point_figure_of_mode(int32_t PDMode) {
  // C++ keeps the sign of the dividend and truncates toward zero, as the modes are defined.
  return {PDMode % 32, PDMode / 32};
}

double point_figure_size(double PDSize, const platform::TPoint& Origin, const platform::TPoint& Far,
                         int32_t Width, int32_t Height) {
  if (PDSize > kZeroSize) return PDSize;
  const double share = std::abs(PDSize) <= kZeroSize ? kDefaultShare : std::abs(PDSize) / 100;
  const double dx = std::abs(static_cast<double>(Far.X) - Origin.X);
  const double dy = std::abs(static_cast<double>(Far.Y) - Origin.Y);
  // Drawing units the view spans across and up; an axis without pixels does not count, so a
  // degenerate view never yields an infinite figure.
  const double across = dx > 0 ? Width * 100 / dx : 0;
  const double up = dy > 0 ? Height * 100 / dy : 0;
  double span = 0;
  if (across > 0 && up > 0) {
    span = std::min(across, up);
  } else {
    span = std::max(across, up);
  }
  return share * span;
}

void TPoint_::BuildList(TRenderContextInfo&, const TParentDrawStates&) {
  EntityListDocument* document = owner_document();
  int32_t pd_mode = document != nullptr ? document->PDMode() : 0;
  double pd_size = document != nullptr ? document->PDSize() : 0;
  // Dash pieces and dimension parts are plain dots whatever the document says.
  const TEntityListType list_type = FParentEntityList->GetListType();
  if (list_type == eltLinetype) {
    pd_mode = 0;
    pd_size = 1;
  } else if (list_type == eltDimension) {
    pd_mode = 0;
  }

  PushedMatrix pushed;
  const TGLMatrixd ocs = MatrixToGLMatrixd(*GetOCS_WCS());
  glMultMatrixd(&ocs[0][0]);

  double size = pd_size;
  if (pd_size <= kZeroSize) {
    const coord_convert map = document != nullptr ? document->ViewMapping() : coord_convert{};
    const platform::TPoint viewer =
        document != nullptr ? document->ViewerSize() : platform::TPoint{};
    if (map) {
      size = point_figure_size(pd_size, map(ZeroPoint3D, nullptr), map({100, 100, 0}, nullptr),
                               viewer.X, viewer.Y);
    } else {
      size = 0;  // no view to measure against
    }
  }

  const double a = FAngle * std::numbers::pi / 180;
  const auto c = static_cast<float>(std::cos(a));
  const auto s = static_cast<float>(std::sin(a));
  // Column-major: the figure is scaled first, then rotated about z.
  const GLfloat rotation[16] = {c, s, 0, 0, -s, c, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
  glMultMatrixf(rotation);
  const auto f = static_cast<float>(size);
  const GLfloat scale[16] = {f, 0, 0, 0, 0, f, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
  glMultMatrixf(scale);

  const PointFigure figure = point_figure_of_mode(pd_mode);
  draw_basic_figure(figure.basic, FLineWidth);
  if (figure.frame == kSquare || figure.frame == kSquareAndCircle) draw_square_frame();
  if (figure.frame == kCircle || figure.frame == kSquareAndCircle) draw_circle_frame();
}

}  // namespace cad
