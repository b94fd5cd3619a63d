#include "app/ui/session/program_style.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QStyleOption>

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

void InstallProgramStyle() {
  // Over the style Qt picked (the platform's, or the one asked for on the command line).
  QApplication::setStyle(new ProgramStyle(QApplication::style()));
}

}  // namespace app_ui
