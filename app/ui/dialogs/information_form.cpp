/*
 * Fills a fixed-size about box with two logo groups, a general text and the version, and makes the
 * logos and web labels open their addresses. Texts are resolved once in the constructor; the
 * controls must exist before SetTexts and the click handlers touch them. Every click goes from
 * TClickLabel through a guarded call to one replaceable opener, which OpenWebAddress uses too.
 */
#include "app/ui/dialogs/information_form.h"

#include <QDesktopServices>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>
#include <tuple>
#include <utility>

#include "app/ui/style/customer_style_widgets.h"
#include "platform/exception.h"
#include "platform/ui/guarded_call.h"
#include "program_base/language_manager.h"

namespace app {
namespace {

constexpr int kLogoWidth = 180;
constexpr int kLogoHeight = 60;
constexpr int kGroupTag = 1;  // blue bold captions

// A refused address becomes an exception, since openUrl itself reports failure only by its return
// value.
void OpenInBrowser(const std::string& Address) {
  if (!QDesktopServices::openUrl(QUrl(QString::fromStdString(Address))))
    throw platform::Exception("Cannot open " + Address);
}

// Holds the one opener shared by the whole program. As a local static it is set to the browser on
// first use, whatever the order in which other statics are built; the returned reference lets
// SetOpenUrlProc replace it in place.
TOpenUrlProc& OpenUrlProc() {
  static TOpenUrlProc proc = OpenInBrowser;
  return proc;
}

QString JoinLines(const std::vector<std::string>& Lines) {
  QStringList joined;
  for (const std::string& line : Lines) joined << QString::fromStdString(line);
  return joined.join(QLatin1Char('\n'));
}

// The logo shrunk or grown to the logo box, keeping its proportions.
void ShowLogo(QLabel* Label, const QString& Resource) {
  // A resource that cannot be loaded gives a null pixmap. The label still takes its fixed 180 by
  // 60 box, so the layout stays the same, only without a picture.
  const QPixmap picture(Resource);
  Label->setFixedSize(kLogoWidth, kLogoHeight);
  Label->setAlignment(Qt::AlignCenter);
  if (!picture.isNull())
    Label->setPixmap(picture.scaled(Label->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

QPlainTextEdit* NewMemo(QWidget* Parent, const char* Name) {
  auto* memo = new QPlainTextEdit(Parent);
  memo->setObjectName(QLatin1String(Name));
  memo->setReadOnly(true);
  // A click into the text must not show a caret: there is nothing to type.
  memo->setCursorWidth(0);
  // Leaves selecting with the mouse as the only interaction, so an address can still be marked for
  // copying.
  memo->setTextInteractionFlags(Qt::TextSelectableByMouse);
  return memo;
}

TClickLabel* NewLink(QWidget* Parent, const char* Name) {
  auto* label = new TClickLabel(Parent);
  label->setObjectName(QLatin1String(Name));
  return label;
}

QGroupBox* NewGroup(QWidget* Parent, const char* Name) {
  auto* group = new QGroupBox(Parent);
  group->setObjectName(QLatin1String(Name));
  SetStyleTag(group, kGroupTag);
  return group;
}

}  // namespace

TOpenUrlProc SetOpenUrlProc(TOpenUrlProc Proc) {
  // The move leaves the stored function in an unspecified state, so the next line has to assign it
  // in either case. An empty Proc puts the browser back, which keeps the opener callable at all
  // times; the previous one is returned so that a caller can restore it later.
  TOpenUrlProc previous = std::move(OpenUrlProc());
  OpenUrlProc() = Proc ? std::move(Proc) : TOpenUrlProc(OpenInBrowser);
  return previous;
}

void OpenWebAddress(const std::string& Address) {
  OpenUrlProc()(Address);
}

TClickLabel::TClickLabel(QWidget* parent) : QLabel(parent) {
  setCursor(Qt::PointingHandCursor);
}

void TClickLabel::mouseReleaseEvent(QMouseEvent* event) {
  QLabel::mouseReleaseEvent(event);
  // Only the left button counts, and a label without a handler stays inert; calling an empty
  // std::function would throw.
  if (event->button() != Qt::LeftButton || !OnClick) return;
  platform::ui::RunGuarded(OnClick);
}

TInformationForm::TInformationForm(QWidget* owner, std::string_view VersionText) : QDialog(owner) {
  setObjectName(QStringLiteral("InformationForm"));
  program_base::TGetResources* language = program_base::LanguageManager();
  // Without a language library each text id resolves to an empty string, so the box can still be
  // built.
  const program_base::TGetRes get_res =
      language ? language->GetGetRes() : program_base::TGetRes([](int32_t) { return ""; });
  const TInformationTexts texts = InformationTexts(get_res, VersionText);

  BuildControls();
  SetTexts(texts);
  // The address is copied into the handler because texts ends with the constructor. OpenUrlProc()
  // is called at click time, so an opener set after the box was built is used as well.
  imgCustomerLogo->OnClick = [address = texts.CustomerWebsite] { OpenUrlProc()(address); };
  lblWebsiteCustomer->OnClick = imgCustomerLogo->OnClick;
  imgQVZLogo->OnClick = [address = texts.MakerWebsite] { OpenUrlProc()(address); };
  lblWebsiteQVZ->OnClick = imgQVZLogo->OnClick;
  ShowLogo(imgCustomerLogo, QStringLiteral(":/about/CustomerLogo.png"));
  ShowLogo(imgQVZLogo, QStringLiteral(":/about/MakerLogo.png"));

  // The white base is set after the style, so that it is the last word on the memos' background.
  // Setting the colour without naming a colour group covers the active, inactive and disabled
  // states, which memoGeneral needs because it is disabled.
  ApplyCustomerStyle(this);
  // The memos are part of the page, also the disabled one.
  for (QPlainTextEdit* memo : {memoCustomer, memoAboutQVZ, memoGeneral}) {
    QPalette palette = memo->palette();
    palette.setColor(QPalette::Base, Qt::white);
    memo->setPalette(palette);
  }

  // Taken last, as the size hint depends on the texts, logos and style set above.
  setFixedSize(sizeHint());  // a fixed dialog frame
}

void TInformationForm::BuildControls() {
  gbCustomer = NewGroup(this, "gbCustomer");
  imgCustomerLogo = NewLink(gbCustomer, "imgCustomerLogo");
  lblWebsiteCustomer = NewLink(gbCustomer, "lblWebsiteCustomer");
  memoCustomer = NewMemo(gbCustomer, "memoCustomer");

  gbQVZ = NewGroup(this, "gbQVZ");
  imgQVZLogo = NewLink(gbQVZ, "imgQVZLogo");
  lblWebsiteQVZ = NewLink(gbQVZ, "lblWebsiteQVZ");
  memoAboutQVZ = NewMemo(gbQVZ, "memoAboutQVZ");

  memoGeneral = NewMemo(this, "memoGeneral");
  memoGeneral->setEnabled(false);
  memoGeneral->setFixedHeight(96);

  lblVersion = new QLabel(this);
  lblVersion->setObjectName(QStringLiteral("lblVersion"));
  btnClose = new QPushButton(this);
  btnClose->setObjectName(QStringLiteral("btnClose"));
  btnClose->setDefault(true);
  connect(btnClose, &QPushButton::clicked, this,
          [this] { platform::ui::RunGuarded([this] { accept(); }); });

  // Lays out both groups alike. The tuples copy the pointers, so the loop has to come after the
  // controls are created.
  for (auto [group, logo, link, memo] :
       {std::tuple{gbCustomer, imgCustomerLogo, lblWebsiteCustomer, memoCustomer},
        std::tuple{gbQVZ, imgQVZLogo, lblWebsiteQVZ, memoAboutQVZ}}) {
    auto* layout = new QVBoxLayout(group);
    layout->addWidget(logo, 0, Qt::AlignHCenter);
    layout->addWidget(link);
    layout->addWidget(memo);
    memo->setFixedSize(300, 110);
  }

  auto* groups = new QHBoxLayout;
  groups->addWidget(gbCustomer);
  groups->addWidget(gbQVZ);
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(lblVersion, 1);
  bottom->addWidget(btnClose);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(groups);
  layout->addWidget(memoGeneral);
  layout->addLayout(bottom);
}

void TInformationForm::SetTexts(const TInformationTexts& Texts) {
  setWindowTitle(QString::fromStdString(Texts.Caption));
  gbCustomer->setTitle(QString::fromStdString(Texts.CustomerCaption));
  lblWebsiteCustomer->setText(QString::fromStdString(Texts.CustomerWebsiteLabel));
  memoCustomer->setPlainText(JoinLines(Texts.CustomerAddress));
  gbQVZ->setTitle(QString::fromStdString(Texts.MakerCaption));
  lblWebsiteQVZ->setText(QString::fromStdString(Texts.MakerWebsiteLabel));
  memoAboutQVZ->setPlainText(JoinLines(Texts.MakerAddress));
  memoGeneral->setPlainText(JoinLines(Texts.General));
  lblVersion->setText(QString::fromStdString(Texts.Version));
  btnClose->setText(QString::fromStdString(Texts.Close));
}

}  // namespace app
