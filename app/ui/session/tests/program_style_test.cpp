// The program's style: the tool bars' extension button shows the build's pictures in both
// orientations and mirrored right to left; a tool bar's buttons under the mouse show its
// hot-track colour; everything else is the style underneath.

#include "app/ui/session/program_style.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>
#include <QToolBar>
#include <QToolButton>
#include <memory>

#include "anchormodel/ui/tests/application_fixture.h"
#include "app/ui/icon_drawing/drawn_icons.h"

namespace app_ui {
namespace {

using ProgramStyleTest = anchormodel_test::ApplicationTest;

// QIcon has no equality operator, so icons are compared as pixels. Rendering at one size and
// converting to one format matters because QImage also compares sizes and formats.
QImage Shown(const QIcon& Icon) {
  return Icon.pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// The expected picture comes straight from the drawing function, past any style, and takes the
// same route through Shown as the icons under test.
QImage Drawn(Qt::Orientation Orientation) {
  return Shown(QIcon(app::DrawToolbarExtensionIcon(Orientation)));
}

TEST_F(ProgramStyleTest, AToolBarsExtensionButtonShowsTheDrawnChevronsInBothOrientations) {
  // Read before the install, since afterwards QApplication::style() answers the new style.
  const QString platform_style = QApplication::style()->name();
  InstallProgramStyle();
  auto* style = dynamic_cast<ProgramStyle*>(QApplication::style());
  ASSERT_NE(style, nullptr);
  EXPECT_EQ(style->baseStyle()->name(), platform_style);
  // Two null images compare equal, and so would two like chevrons; either would let the checks
  // below pass without proving anything.
  ASSERT_FALSE(Drawn(Qt::Horizontal).isNull());
  EXPECT_NE(Drawn(Qt::Horizontal), Drawn(Qt::Vertical));

  // Built after the install, so that the bar takes its extension icon from the new style.
  QToolBar bar;
  auto* extension = bar.findChild<QToolButton*>("qt_toolbar_ext_button");
  ASSERT_NE(extension, nullptr);
  EXPECT_EQ(Shown(extension->icon()), Drawn(Qt::Horizontal));
  // The same button must change its icon when the bar turns.
  bar.setOrientation(Qt::Vertical);
  EXPECT_EQ(Shown(extension->icon()), Drawn(Qt::Vertical));

  QStyleOption right_to_left;
  right_to_left.direction = Qt::RightToLeft;
  EXPECT_EQ(Shown(style->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton, &right_to_left)),
            Drawn(Qt::Horizontal).mirrored(true, false));
}

TEST_F(ProgramStyleTest, OtherStandardIconsAreTheStyleUnderneaths) {
  // A separate instance gives the reference icons, so they never pass through ProgramStyle.
  const std::unique_ptr<QStyle> fusion(QStyleFactory::create("fusion"));
  ProgramStyle style(QStyleFactory::create("fusion"));
  for (const auto icon : {QStyle::SP_ArrowUp, QStyle::SP_DialogOkButton}) {
    EXPECT_EQ(Shown(style.standardIcon(icon)), Shown(fusion->standardIcon(icon))) << icon;
  }
}

// A tool button of a bar painted as the style paints it, under the mouse or not.
QImage PaintedButton(const ProgramStyle& Style, const QToolBar& Bar, bool UnderTheMouse) {
  auto* button = Bar.findChild<QToolButton*>(QString(), Qt::FindDirectChildrenOnly);
  QStyleOptionToolButton option;
  // initFrom also fills in the rectangle and state, so it must run before both are overwritten;
  // the picture then does not depend on the real size or mouse.
  option.initFrom(button);
  option.rect = QRect(0, 0, 24, 24);
  option.subControls = QStyle::SC_ToolButton;
  option.state =
      QStyle::State_Enabled | QStyle::State_AutoRaise |
      (UnderTheMouse ? QStyle::State_MouseOver | QStyle::State_Raised : QStyle::State_None);
  QImage image(24, 24, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::white);
  QPainter painter(&image);
  // The button goes along as the widget because the hot-track colour is a property of its bar and
  // is not in the option.
  Style.drawComplexControl(QStyle::CC_ToolButton, &option, &painter, button);
  return image;
}

int ReddishPixels(const QImage& Image) {
  int count = 0;
  for (int y = 0; y < Image.height(); ++y)
    for (int x = 0; x < Image.width(); ++x) {
      const QColor c = Image.pixelColor(x, y);
      // White, with 255 in both channels, does not count; half red over white, about 255 to 128,
      // does.
      count += c.red() > c.green() + 60 ? 1 : 0;
    }
  return count;
}

TEST_F(ProgramStyleTest, AToolBarsButtonsUnderTheMouseShowItsHotTrackColour) {
  ProgramStyle style(QStyleFactory::create("fusion"));
  QToolBar lit;
  lit.addAction("a");
  lit.setProperty(kHotTrackColorProperty, QColor(Qt::red));
  QToolBar plain;
  plain.addAction("a");
  // More than 288 of the 576 pixels must be reddish, so a one-pixel outline of 92 would not do.
  EXPECT_GT(ReddishPixels(PaintedButton(style, lit, true)), 24 * 24 / 2);
  EXPECT_EQ(ReddishPixels(PaintedButton(style, plain, true)), 0);
  // Away from the mouse the colour does not show.
  EXPECT_EQ(PaintedButton(style, lit, false), PaintedButton(style, plain, false));
}

}  // namespace
}  // namespace app_ui
