/*
 * Turns a message request into a modal Qt dialog. The constructor measures texts with the dialog's
 * own font, lets LayoutMessageForm compute the geometry, and places an icon, a label and the
 * buttons at those fixed bounds. A click ends the dialog with that button's result, which exec()
 * hands back through ShowMessageForm to the hook's caller. Keys and the close button are led to
 * the same clicks, so there is one way to an answer.
 */
#include "program_base/ui/message_form.h"

#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

namespace program_base {

namespace {

QString ToQString(const std::string& text) {
  return QString::fromStdString(text);
}

QRect ToQRect(const TMsgDlgRect& rect) {
  return QRect(rect.Left, rect.Top, rect.Width, rect.Height);
}

class FontMeasure : public TMsgDlgTextMeasure {
 public:
  explicit FontMeasure(const QFont& font) : metrics_(font) {}

  TMsgDlgSize SingleLine(const std::string& Text) override {
    // With the mnemonic flag "&Ja" is measured as "Ja", the way the button draws it.
    const QSize size = metrics_.size(Qt::TextSingleLine | Qt::TextShowMnemonic, ToQString(Text));
    return {size.width(), size.height()};
  }

  TMsgDlgSize Wrapped(const std::string& Text, int32_t MaxWidth) override {
    // The height of 0 does not limit the result: the bounding rectangle grows downwards with the
    // wrapped lines.
    const QRect rect = metrics_.boundingRect(
        QRect(0, 0, MaxWidth, 0), Qt::TextWordWrap | Qt::TextExpandTabs, ToQString(Text));
    return {rect.width(), rect.height()};
  }

 private:
  QFontMetrics metrics_;
};

QStyle::StandardPixmap IconOf(TMsgDlgType type) {
  switch (type) {
    case objectlist::mtWarning:
      return QStyle::SP_MessageBoxWarning;
    case objectlist::mtError:
      return QStyle::SP_MessageBoxCritical;
    case objectlist::mtInformation:
      return QStyle::SP_MessageBoxInformation;
    // Serves mtConfirmation; a custom dialog does not get here, as its layout has no icon.
    default:
      return QStyle::SP_MessageBoxQuestion;
  }
}

TMsgDlgEnvironment CurrentEnvironment() {
  TMsgDlgEnvironment environment;
  environment.ApplicationTitle = QGuiApplication::applicationDisplayName().toStdString();
  environment.RightToLeft = QGuiApplication::isRightToLeft();
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    environment.Screen = {screen->geometry().width(), screen->geometry().height()};
  }
  return environment;
}

}  // namespace

TMessageForm::TMessageForm(const TMsgDlgRequest& Request, QWidget* parent) : QDialog(parent) {
  setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
  // The font has to be set before measuring, otherwise the bounds would be computed for different
  // characters than the ones drawn.
  setFont(QApplication::font("QMessageBox"));
  FontMeasure measure(font());
  FLayout = LayoutMessageForm(Request, CurrentEnvironment(), measure);

  setWindowTitle(ToQString(FLayout.Caption));
  setFixedSize(FLayout.Client.Width, FLayout.Client.Height);
  move(FLayout.Left, FLayout.Top);

  if (FLayout.HasIcon) {
    auto* image = new QLabel(this);
    image->setObjectName("Image");
    image->setGeometry(ToQRect(FLayout.IconBounds));
    image->setPixmap(style()->standardIcon(IconOf(Request.DlgType), nullptr, this).pixmap(32, 32));
  }

  Message = new QLabel(this);
  Message->setObjectName("Message");
  // Keeps markup in a message, such as a file name containing "<b>", visible as typed.
  Message->setTextFormat(Qt::PlainText);
  Message->setWordWrap(true);
  Message->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Message->setText(ToQString(FLayout.Message));
  Message->setGeometry(ToQRect(FLayout.MessageBounds));

  for (const TMsgDlgButtonLayout& shown : FLayout.Buttons) {
    auto* button = new QPushButton(ToQString(shown.Caption), this);
    button->setObjectName(ToQString(shown.Name));
    button->setGeometry(ToQRect(shown.Bounds));
    // Push buttons in a QDialog are auto-default unless told otherwise, and would then take over
    // Enter when focused. Switched off, Enter stays with the button marked as default, and a set
    // without one has none.
    button->setAutoDefault(false);
    if (shown.IsDefault) {
      button->setDefault(true);
      button->setFocus();
    }
    if (shown.IsCancel) FCancelButton = button;
    // Skipping the connection is what keeps the dialog open after a click on Help.
    if (shown.Button == objectlist::mbHelp) continue;
    const int result = shown.ModalResult;
    connect(button, &QPushButton::clicked, this, [this, result] { done(result); });
  }
}

void TMessageForm::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_C && event->modifiers() == Qt::ControlModifier) {
    QApplication::beep();
    QGuiApplication::clipboard()->setText(ToQString(MessageCopyText(FLayout)));
    return;
  }
  if (event->key() == Qt::Key_Escape) {
    reject();
    return;
  }
  QDialog::keyPressEvent(event);
}

void TMessageForm::reject() {
  // QDialog also calls this when the window is closed, and ignores the close if the dialog is
  // still visible afterwards. The click runs done() with the button's own result, so Escape on Yes
  // and No answers mrNo instead of Qt's Rejected.
  if (FCancelButton != nullptr) FCancelButton->click();
}

int32_t ShowMessageForm(const TMsgDlgRequest& Request) {
  TMessageForm form(Request);
  return form.exec();
}

void InstallMessageForm() {
  SetMessageDlgProc(&ShowMessageForm);
}

}  // namespace program_base
