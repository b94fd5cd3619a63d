#pragma once
// The main window's status bar: one owner-drawn panel, 700 pixels wide, with the project's file
// name on the left and the current anchor's utilisation or reason with its icon on the right.

#include <QPixmap>
#include <QString>
#include <QWidget>

class QFontMetrics;
class QPainter;

namespace app_ui {

class StatusPanel : public QWidget {
 public:
  static constexpr int kWidth = 700;

  explicit StatusPanel(QWidget* Parent = nullptr);
  // The file name on the left.
  void setLeftText(const QString& Text);
  const QString& leftText() const { return left_; }
  // The utilisation or the reason on the right.
  void setRightText(const QString& Text);
  const QString& rightText() const { return right_; }
  // The verdict's icon; none when null.
  void setIcon(const QPixmap& Icon);
  const QPixmap& icon() const { return icon_; }

 protected:
  void paintEvent(QPaintEvent* Event) override;

 private:
  QString left_;
  QString right_;
  QPixmap icon_;
};

// The two texts as a panel Width pixels wide shows them: Right whole where it fits, else with
// the folders of a path in it shortened before its file name, and only then cut at its end; Left
// shortened in its middle where it would reach Right.
struct StatusTexts {
  QString Left;
  QString Right;
};
StatusTexts FitStatusTexts(const QFontMetrics& Metrics, int Width, const QString& Left,
                           const QString& Right);

// Within Rect, its bottom moved up by 2 pixels: Left from Rect's left + 5, Right ending 48 pixels
// before the right edge, both as FitStatusTexts gives them, and Icon (none when null) at the
// right edge − 36 with its white pixels left out.
void DrawStatusPanel(QPainter& Painter, const QRect& Rect, const QString& Left,
                     const QString& Right, const QPixmap& Icon);

}  // namespace app_ui
