#include "anchormodel/ui/formula_picture.h"

#include <QFontMetrics>
#include <QPainter>
#include <cmath>

#include "anchormodel/formula_layout.h"
#include "platform/font_map.h"

namespace anchormodel {
namespace {

constexpr double kDpi = 96.0;
constexpr double kMM100PerPixel = 2540.0 / kDpi;

QFont font_at(const QFont& base, int size_points, bool symbol) {
  QFont f(base);
  f.setFamily(QString::fromStdString(platform::MapFontFamily(base.family().toStdString())));
  f.setPixelSize(PointsToPixels(size_points));
  (void)symbol;  // symbols are mapped to Unicode letters of the normal font
  return f;
}

}  // namespace

int PointsToPixels(double points) {
  return static_cast<int>(std::nearbyint(points * kDpi / 72.0));
}

void TMyMetafile::SetSize(int width_px, int height_px) {
  Width = width_px;
  Height = height_px;
  MMWidth = static_cast<int>(std::nearbyint(width_px * kMM100PerPixel));
  MMHeight = static_cast<int>(std::nearbyint(height_px * kMM100PerPixel));
}

TFormelExpression::TFormelExpression() : Font(QStringLiteral("Arial")) {
  Font.setPointSize(12);
}

void TFormelExpression::RenderMetaFile() {
  const int size = Font.pointSize() > 0 ? Font.pointSize() : 12;
  const FormulaTextWidth width = [this](const std::string& text, bool symbol, int pt) {
    return QFontMetrics(font_at(Font, pt, symbol)).horizontalAdvance(QString::fromStdString(text));
  };
  const FormulaLayout layout =
      LayoutFormula(FText, size, SmallCharFact, PointsToPixels(size), width);

  FMyMetaFile.Picture = QPicture();
  QPainter painter(&FMyMetaFile.Picture);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(Qt::black);
  int right = 0, bottom = 0;
  for (const auto& item : layout.items) {
    const QFont f = font_at(Font, item.size, item.symbol);
    painter.setFont(f);
    const QFontMetrics fm(f);
    // Positions are top-left; QPainter anchors text at the baseline.
    painter.drawText(item.x, item.y + fm.ascent(), QString::fromStdString(item.text));
    right = std::max(right, item.x + fm.horizontalAdvance(QString::fromStdString(item.text)));
    bottom = std::max(bottom, item.y + fm.height());
  }
  painter.end();

  FMyMetaFile.FExtendPoint = QPoint(layout.extend_x, layout.extend_y);
  FMyMetaFile.SetSize(std::max(right, layout.extend_x), std::max(bottom, layout.extend_y));
  FMyMetaFile.FMMOffsetHeight =
      static_cast<int>(std::nearbyint(layout.offset_height * kMM100PerPixel));
}

}  // namespace anchormodel
