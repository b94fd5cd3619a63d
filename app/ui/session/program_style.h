#pragma once
// The program's application style: the platform's own, with the tool bars' extension button
// showing a picture of the build's table, and the buttons of a tool bar that names a hot-track
// colour lit in it under the mouse. The platform style loads that picture from an image file,
// and its first image file scans and loads every image-format plugin: the main window's tool
// bar makes the button before the window first shows. A style sheet would light the buttons
// too, but it costs the window's start a style-sheet style and its rule matching for every
// button.

#include <QProxyStyle>

#include "app/ui/style/customer_style_widgets.h"

class QColor;

namespace app_ui {

class ProgramStyle : public QProxyStyle {
 public:
  // Over Base (taken over, as QProxyStyle does); nullptr for the platform's default style.
  explicit ProgramStyle(QStyle* Base = nullptr);

  QIcon standardIcon(StandardPixmap Icon, const QStyleOption* Option = nullptr,
                     const QWidget* Widget = nullptr) const override;
  void drawComplexControl(ComplexControl Control, const QStyleOptionComplex* Option,
                          QPainter* Painter, const QWidget* Widget = nullptr) const override;
};

// Puts ProgramStyle over the application's style. Call after QApplication is made and before
// any widget.
void InstallProgramStyle();

}  // namespace app_ui
