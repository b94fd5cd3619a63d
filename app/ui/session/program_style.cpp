#include "app/ui/session/program_style.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QStyleOption>
#include <QToolBar>
#include <QVariant>

#include "app/ui/session/main_icons.h"

namespace app_ui {

ProgramStyle::ProgramStyle(QStyle* Base) : QProxyStyle(Base) {}

QIcon ProgramStyle::standardIcon(StandardPixmap Icon, const QStyleOption* Option,
                                 const QWidget* Widget) const {
  if (Icon == SP_ToolBarVerticalExtensionButton) {
    return QIcon(app::ToolbarExtensionIcon(Qt::Vertical));
  }
  if (Icon == SP_ToolBarHorizontalExtensionButton) {
    const QPixmap right = app::ToolbarExtensionIcon(Qt::Horizontal);
    const bool mirrored =
        Option != nullptr ? Option->direction == Qt::RightToLeft : QApplication::isRightToLeft();
    // Right to left, the hidden buttons lie to the left.
    return QIcon(mirrored ? QPixmap::fromImage(right.toImage().mirrored(true, false)) : right);
  }
  return QProxyStyle::standardIcon(Icon, Option, Widget);
}

void ProgramStyle::drawComplexControl(ComplexControl Control, const QStyleOptionComplex* Option,
                                      QPainter* Painter, const QWidget* Widget) const {
  const auto* button = qstyleoption_cast<const QStyleOptionToolButton*>(Option);
  const auto* bar =
      Widget != nullptr ? qobject_cast<const QToolBar*>(Widget->parentWidget()) : nullptr;
  const QVariant hot = bar != nullptr ? bar->property(kHotTrackColorProperty) : QVariant();
  if (Control == CC_ToolButton && button != nullptr && hot.isValid() &&
      (button->state & State_MouseOver) && (button->state & State_Enabled)) {
    // The raised panel of a button under the mouse is painted in the button colour.
    QStyleOptionToolButton lit(*button);
    lit.palette.setColor(QPalette::Button, hot.value<QColor>());
    QProxyStyle::drawComplexControl(Control, &lit, Painter, Widget);
    return;
  }
  QProxyStyle::drawComplexControl(Control, Option, Painter, Widget);
}

void InstallProgramStyle() {
  // Over the style Qt picked (the platform's, or the one asked for on the command line).
  QApplication::setStyle(new ProgramStyle(QApplication::style()));
}

}  // namespace app_ui
