/*
 * Builds one flat picture button per cell and turns a click into the picker's choice. The buttons
 * are made once in the constructor; SetRequest then loads the picker, and PlaceAtStart, which must
 * follow it, asks the picker for position, outline and caption. ShowLanglochDialog takes the mouse
 * position and layout type, runs the picker through the given runner and passes the answer to
 * StoreLanglochChoice.
 */
#include "app/ui/dialogs/langloch_form.h"

#include <QCursor>
#include <QGuiApplication>
#include <QImage>
#include <QPolygon>
#include <QRegion>
#include <QScreen>

#include "anchormodel/datenformat_container.h"
#include "anchormodel/project_container.h"
#include "anchormodel/ui/anchor_utils_ui.h"
#include "app/session/program_text.h"
#include "app/ui/style/customer_style_widgets.h"
#include "platform/ui/guarded_call.h"

namespace app {
namespace {

constexpr int kPictureSize = 32;

// The picture of a button: the layout with the button's slotted holes, in the program's
// colours, on the pop-up's own colour (the buttons are flat).
QIcon ButtonPicture(const TLanglochCell& Cell, const QColor& Background) {
  QImage picture;
  anchormodel::LoadLayoutBitmapVariant(picture, Background, static_cast<uint8_t>(Cell.Column),
                                       LanglochButtonValue(Cell));
  return QIcon(QPixmap::fromImage(picture));
}

QSize DesktopSize() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return {};
  const QRect desktop = screen->virtualGeometry();
  // QRect::right() is left + width - 1, so adding 1 gives the outer edge as a coordinate, not the
  // width. A desktop from -1920 with a width of 3840 gives 1920.
  return {desktop.right() + 1, desktop.bottom() + 1};
}

}  // namespace

TLanglochForm::TLanglochForm(QWidget* owner, anchormodel::TParameters* Params)
    : QDialog(owner, Qt::Popup | Qt::FramelessWindowHint), FParams(Params) {
  setObjectName(QStringLiteral("LanglochForm"));
  setFixedSize(kLanglochFormWidth, kLanglochFormHeight);
  SetStyleTag(this, kLanglochStyleTag);
  ApplyCustomerStyle(this);

  // Read after the style is applied, so the pictures get the background the pop-up really has.
  const QColor background = palette().color(QPalette::Window);
  for (const TLanglochCell& cell : LanglochCells()) {
    auto* button = new QToolButton(this);
    button->setObjectName(QString::fromStdString(LanglochButtonName(cell)));
    button->setAutoRaise(true);
    button->setCursor(Qt::PointingHandCursor);
    // Rows and columns count from 1, so cell (1, 1) sits at the origin.
    button->setGeometry((cell.Column - 1) * kLanglochButtonSize,
                        (cell.Row - 1) * kLanglochButtonSize, kLanglochButtonSize,
                        kLanglochButtonSize);
    button->setIconSize(QSize(kPictureSize, kPictureSize));
    button->setIcon(ButtonPicture(cell, background));
    // The cell is captured by value, as the loop variable is gone by the time of a click.
    connect(button, &QToolButton::clicked, this, [this, cell] { ButtonClicked(cell); });
    FButtons.emplace_back(cell, button);
  }
}

void TLanglochForm::SetRequest(const TLanglochRequest& Request) {
  FPicker = TLanglochPicker(Request);
}

void TLanglochForm::PlaceAtStart() {
  const QSize desktop = DesktopSize();
  const TLanglochPlacement placement = FPicker.Placement(desktop.width(), desktop.height());
  setWindowTitle(QString::fromStdString(ProgramText(FPicker.CaptionTextId())));
  move(placement.TopLeft.X, placement.TopLeft.Y);
  // The form keeps its full size; the mask hides the buttons outside the outline and lets clicks
  // there miss the pop-up.
  QPolygon region;
  for (const platform::TPoint& corner : placement.Region) region << QPoint(corner.X, corner.Y);
  setMask(QRegion(region, Qt::OddEvenFill));
}

QToolButton* TLanglochForm::Button(const TLanglochCell& Cell) const {
  for (const auto& [cell, button] : FButtons) {
    if (cell == Cell) return button;
  }
  return nullptr;
}

void TLanglochForm::ButtonClicked(const TLanglochCell& Cell) {
  platform::ui::RunGuarded([&] {
    // The choice must be in the picker before accept() ends exec(), because RunLanglochForm reads
    // it right after.
    FPicker.Click(Cell);
    accept();
  });
}

TLanglochChoice RunLanglochForm(QWidget* Owner, anchormodel::TParameters* Params,
                                const TLanglochRequest& Request) {
  TLanglochForm form(Owner, Params);
  form.SetRequest(Request);
  form.PlaceAtStart();
  form.exec();
  // The result of exec() is not needed: whether something was chosen is read from the picker
  // alone.
  return form.Picker().Result();
}

bool ShowLanglochDialog(QWidget* Owner, anchormodel::TParameters& Params, bool LanglochMode,
                        const TLayoutEditHooks& Hooks, const TLanglochRunner& Runner) {
  // Taken first, before a dialog opens and the mouse moves on.
  const QPoint mouse = QCursor::pos();
  const TLanglochRequest request{
      Params.GetGeometrie()->GetTyp(), {mouse.x(), mouse.y()}, LanglochMode};
  const TLanglochChoice choice = Runner(Owner, &Params, request);
  return StoreLanglochChoice(Params, LanglochMode, choice, Hooks);
}

}  // namespace app
