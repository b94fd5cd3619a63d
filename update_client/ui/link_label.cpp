/*
 * Swaps the label's colour and font while it is hovered and runs a callback on a click. SetHovered
 * saves the current look on entry and puts it back on leaving, with fHoverLookShown telling
 * whether there is anything to put back.
 */
#include "update_client/ui/link_label.h"

#include <QMouseEvent>
#include <QPalette>

#include "platform/ui/guarded_call.h"

namespace update_client {

TQVZLinkLabel::TQVZLinkLabel(QWidget* aParent) : QLabel(aParent) {
  setCursor(Qt::PointingHandCursor);
  SetFontColor(QColor(0, 102, 204));
  fHoverFontColor = QColor(51, 153, 255);
  // Read after SetFontColor, so the normal colour is the link colour and not the palette's
  // default.
  fNormalFontColor = FontColor();
  fNormalFont = font();
}

QColor TQVZLinkLabel::FontColor() const {
  return palette().color(QPalette::Active, QPalette::WindowText);
}

void TQVZLinkLabel::SetFontColor(const QColor& aColor) {
  QPalette look = palette();
  // The disabled group is left alone, so a disabled label keeps the palette's own colour for that
  // state.
  look.setColor(QPalette::Active, QPalette::WindowText, aColor);
  look.setColor(QPalette::Inactive, QPalette::WindowText, aColor);
  setPalette(look);
}

void TQVZLinkLabel::SetHovered(bool aValue) {
  if (aValue == fHovered) return;
  fHovered = aValue;
  if (fHovered && isEnabled()) {
    // Saved at each entry, so a font or colour set since the last hover survives.
    fNormalFontColor = FontColor();
    fNormalFont = font();
    SetFontColor(fHoverFontColor);
    QFont hover = font();
    if (fUnderlineOnHover) hover.setUnderline(true);
    setFont(hover);
    fHoverLookShown = true;
  } else if (!fHovered && fHoverLookShown) {
    // Also when the label was disabled while hovered: it must not keep the hover look.
    SetFontColor(fNormalFontColor);
    setFont(fNormalFont);
    fHoverLookShown = false;
  }
}

void TQVZLinkLabel::enterEvent(QEnterEvent* aEvent) {
  QLabel::enterEvent(aEvent);
  platform::ui::RunGuarded([this] { SetHovered(true); });
}

void TQVZLinkLabel::leaveEvent(QEvent* aEvent) {
  QLabel::leaveEvent(aEvent);
  platform::ui::RunGuarded([this] { SetHovered(false); });
}

void TQVZLinkLabel::mouseReleaseEvent(QMouseEvent* aEvent) {
  QLabel::mouseReleaseEvent(aEvent);
  // Qt sends the release to the widget that was pressed, even outside it; dragging off the label
  // before letting go therefore cancels the click.
  if (aEvent->button() == Qt::LeftButton && isEnabled() &&
      rect().contains(aEvent->position().toPoint()) && fOnClick)
    platform::ui::RunGuarded(fOnClick);
}

}  // namespace update_client
