#pragma once
// A label that looks and acts like a link: hand cursor, link colour, a lighter colour and an
// underline while the mouse is over it, and a click callback.

#include <QColor>
#include <QFont>
#include <QLabel>
#include <functional>

namespace update_client {

class TQVZLinkLabel : public QLabel {
 public:
  explicit TQVZLinkLabel(QWidget* aParent = nullptr);

  bool GetHovered() const { return fHovered; }
  // Hovering changes the look only while the label is enabled; leaving always restores it.
  void SetHovered(bool aValue);
  void SetOnClick(std::function<void()> aOnClick) { fOnClick = std::move(aOnClick); }

  QColor GetNormalFontColor() const { return fNormalFontColor; }
  QColor GetHoverFontColor() const { return fHoverFontColor; }
  QColor FontColor() const;

 protected:
  void enterEvent(QEnterEvent* aEvent) override;
  void leaveEvent(QEvent* aEvent) override;
  void mouseReleaseEvent(QMouseEvent* aEvent) override;

 private:
  void SetFontColor(const QColor& aColor);

  QColor fNormalFontColor;
  QColor fHoverFontColor;
  QFont fNormalFont;
  bool fUnderlineOnHover = true;
  bool fHovered = false;
  bool fHoverLookShown = false;
  std::function<void()> fOnClick;
};

}  // namespace update_client
