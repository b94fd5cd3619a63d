/*
 * Draws each sketch with QPainter at a fixed pixel size and hands it out by name.
 * InstallationSketch looks the name up in a table whose entries create a white picture through
 * Sketch and run one of the drawing functions on it. ShowSketch puts the picture into a label and
 * notes the name in a property there, which ShownSketch reads back. The drawing functions paint
 * from back to front, so later shapes cover earlier ones.
 */
#include "app/ui/dialogs/installation_sketches.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <functional>
#include <map>

#include "anchormodel/ui/anchor_utils_ui.h"

namespace app {
namespace {

// Key of the dynamic property that ShowSketch writes and ShownSketch reads; both must use the same
// one.
constexpr char kSketchProperty[] = "SketchName";

const QColor kConcrete(200, 200, 196);
const QColor kSteel(109, 147, 184);
const QColor kLayer(236, 214, 140);
const QColor kRod(60, 60, 60);
const QColor kLoad(255, 26, 57);
const QColor kBar(0, 80, 231);

constexpr int kSide = 96;  // the anchor sketches are square

// Concrete below Top, hatched, over the whole width.
void DrawConcrete(QPainter& p, int Top, int Width, int Height) {
  p.fillRect(0, Top, Width, Height - Top, kConcrete);
  p.setPen(QPen(Qt::gray, 1));
  // Each hatch line rises at 45 degrees, as it runs Height - Top to the right and the same
  // distance up. Starting left of the picture fills the lower left corner too; the parts outside
  // are clipped.
  for (int x = -Height; x < Width; x += 8) p.drawLine(x, Height, x + Height - Top, Top);
  p.setPen(QPen(Qt::black, 1));
  p.drawLine(0, Top, Width, Top);
}

void DrawRod(QPainter& p, int X, int Top, int Bottom) {
  p.fillRect(X - 3, Top, 6, Bottom - Top, kRod);
}

void DrawArrow(QPainter& p, QPointF From, QPointF To) {
  p.setPen(QPen(kLoad, 2));
  p.drawLine(From, To);
  // d points along the arrow and is 6 pixels long, n is the same length across it. The head thus
  // reaches 9 pixels back from the tip and 3.6 to either side. From and To must differ, or the
  // division is by zero.
  const QPointF d = (To - From) / std::hypot(To.x() - From.x(), To.y() - From.y()) * 6.0;
  const QPointF n(-d.y(), d.x());
  p.setBrush(kLoad);
  p.drawPolygon(QPolygonF({To, To - d * 1.5 + n * 0.6, To - d * 1.5 - n * 0.6}));
}

// Plate on a layer over concrete, an anchor through both, the shear load at the plate.
void DrawStandOff(QPainter& p, int Width, int Height) {
  // The levels are stacked upwards from the concrete. For a height of 96 the concrete starts at
  // 64, the layer at 50 and the plate at 42.
  const int concrete = Height * 2 / 3;
  const int layer = concrete - 14;
  const int plate = layer - 8;
  DrawConcrete(p, concrete, Width, Height);
  p.fillRect(0, layer, Width, concrete - layer, kLayer);
  p.fillRect(Width / 4, plate, Width / 2, layer - plate, kSteel);
  DrawRod(p, Width / 2, plate - 10, Height - 6);
  p.fillRect(Width / 2 - 8, plate - 6, 16, 6, kRod);  // nut
  DrawArrow(p, QPointF(Width / 4.0 - 24, plate + 4), QPointF(Width / 4.0 - 2, plate + 4));
  // The layer's thickness d.
  p.setPen(QPen(Qt::black, 1));
  const int x = Width * 7 / 8;
  p.drawLine(x, layer, x, concrete);
  p.drawLine(x - 3, layer, x + 3, layer);
  p.drawLine(x - 3, concrete, x + 3, concrete);
  p.drawText(QRect(x + 4, layer - 4, 16, 20), Qt::AlignLeft | Qt::AlignVCenter,
             QStringLiteral("d"));
}

// The anchor over a layer; a clamped fixture is pressed onto the layer by the nut.
void DrawClamping(QPainter& p, bool Clamped) {
  const int concrete = 60, layer = 48, plate = 40;
  DrawConcrete(p, concrete, kSide, kSide);
  p.fillRect(0, layer, kSide, concrete - layer, kLayer);
  p.fillRect(20, plate, 56, layer - plate, kSteel);
  DrawRod(p, kSide / 2, 14, kSide - 4);
  // y grows downwards: clamped, the nut spans 34 to 40 and rests on the plate; otherwise it spans
  // 24 to 30 and leaves a gap of 10 pixels.
  const int nut = Clamped ? plate - 6 : plate - 16;
  p.fillRect(kSide / 2 - 9, nut, 18, 6, kRod);
  if (Clamped) {
    DrawArrow(p, QPointF(26, plate - 18), QPointF(26, plate - 1));
    DrawArrow(p, QPointF(70, plate - 18), QPointF(70, plate - 1));
  }
}

// The bent anchor between concrete and fixture. Restraint 0: the fixture turns freely; 1: it
// is held; in between, a spring holds it partly.
void DrawRestraint(QPainter& p, double Restraint) {
  const int concrete = 72, top = 20;
  DrawConcrete(p, concrete, kSide, kSide);
  const double shift = 16.0;
  // The curve leaves the concrete vertically, as its first control point is straight above the
  // start. The second lies 30 * Restraint below the head: at 1 it is at y 50, so the rod arrives
  // upright; at 0 it falls on the end point, so the rod arrives at a slant.
  QPainterPath line(QPointF(40, concrete));
  // A held end leaves the rod vertical at the top (S-shape), a free one leans.
  line.cubicTo(QPointF(40, concrete - 30), QPointF(40 + shift, top + 30 * Restraint),
               QPointF(40 + shift, top));
  p.setPen(QPen(kRod, 5, Qt::SolidLine, Qt::FlatCap));
  p.setBrush(Qt::NoBrush);
  p.drawPath(line);
  p.setPen(QPen(Qt::black, 1));
  const QPointF head(40 + shift, top);
  if (Restraint <= 0.0) {
    p.setBrush(Qt::white);
    p.drawEllipse(head, 5, 5);  // hinge
  } else if (Restraint >= 1.0) {
    p.fillRect(QRectF(head.x() - 14, top - 10, 28, 10), kSteel);  // held fixture
  } else {
    QPainterPath spring(head + QPointF(0, -2));
    // Zigzag upwards from the head: the offsets are (6, -4), (-6, -7), (6, -10) and (-6, -13).
    for (int i = 0; i < 4; ++i) spring.lineTo(head + QPointF(i % 2 ? -6 : 6, -4 - 3 * i));
    p.setBrush(Qt::NoBrush);
    p.drawPath(spring);
  }
  DrawArrow(p, QPointF(head.x() + 28, top + 2), QPointF(head.x() + 8, top + 2));
}

// Plan of a concrete edge: the straight bar along the edge, closely spaced stirrups around it
// and an anchor loaded towards the edge.
void DrawEdgeReinforcement(QPainter& p, int Width, int Height) {
  // The 24 pixels below the edge are kept for the caption. For a height of 140 the edge is at 116,
  // the bar at 106, and the stirrups run from 72 to 110, so they cross the bar.
  const int edge = Height - 24;
  p.fillRect(0, 0, Width, edge, kConcrete);
  p.setPen(QPen(Qt::black, 2));
  p.drawLine(0, edge, Width, edge);
  p.setPen(QPen(kBar, 3));
  p.drawLine(6, edge - 10, Width - 6, edge - 10);  // straight edge bar
  p.setPen(QPen(kBar, 1));
  for (int x = 14; x < Width - 8; x += 12) p.drawLine(x, edge - 44, x, edge - 6);  // stirrups
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(kRod);
  const QPointF anchor(Width / 2.0, edge - 70);
  p.drawEllipse(anchor, 5, 5);
  DrawArrow(p, anchor + QPointF(0, 8), anchor + QPointF(0, 34));
  p.setPen(QPen(Qt::black, 1));
  p.drawText(QRect(0, edge + 2, Width, 20), Qt::AlignCenter,
             QStringLiteral("ø a ≥ 12 mm, s ≤ 100 mm"));
}

QPixmap Sketch(int Width, int Height, const std::function<void(QPainter&)>& Draw) {
  QPixmap picture(Width, Height);
  // A new QPixmap has undefined content, so it must be filled before drawing.
  picture.fill(Qt::white);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  Draw(painter);
  return picture;
}

}  // namespace

QPixmap InstallationSketch(const std::string& Name) {
  using Draw = std::function<QPixmap()>;
  // The table is built once and holds functions, not pictures: nothing is painted until a name is
  // asked for, and each call paints afresh. Names must match exactly, including case.
  static const std::map<std::string, Draw> sketches = {
      {kLayerSketch, [] { return Sketch(160, 96, [](QPainter& p) { DrawStandOff(p, 160, 96); }); }},
      {"FINALDUEBELMITKLEMMUNG",
       [] { return Sketch(kSide, kSide, [](QPainter& p) { DrawClamping(p, true); }); }},
      {"FINALDUEBELOHNEKLEMMUNG",
       [] { return Sketch(kSide, kSide, [](QPainter& p) { DrawClamping(p, false); }); }},
      {"FINALALPHAGLEICH1",
       [] { return Sketch(kSide, kSide, [](QPainter& p) { DrawRestraint(p, 0.0); }); }},
      {"FINALALPHAGROESSER1",
       [] { return Sketch(kSide, kSide, [](QPainter& p) { DrawRestraint(p, 0.5); }); }},
      {"FINALALPHAGLEICH2",
       [] { return Sketch(kSide, kSide, [](QPainter& p) { DrawRestraint(p, 1.0); }); }},
      {kEdgeReinforcementSketch,
       [] { return Sketch(200, 140, [](QPainter& p) { DrawEdgeReinforcement(p, 200, 140); }); }},
  };
  const auto found = sketches.find(Name);
  if (found == sketches.end()) throw anchormodel::EResNotFound("Resource " + Name + " not found");
  return found->second();
}

void ShowSketch(QLabel* Image, const std::string& Name) {
  // The sketch is made before the label is touched, so an unknown name throws and leaves both the
  // old picture and its noted name.
  Image->setPixmap(InstallationSketch(Name));
  Image->setProperty(kSketchProperty, QString::fromStdString(Name));
}

std::string ShownSketch(const QLabel* Image) {
  // A label without the property yields an invalid QVariant, which converts to an empty string.
  return Image->property(kSketchProperty).toString().toStdString();
}

}  // namespace app
