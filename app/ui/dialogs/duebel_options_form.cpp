/*
 * Lets the user edit the fastening options held in a TDuebelOptionsState: layout and slotted holes
 * through two picture buttons, embedment depth and borehole condition through radio buttons and an
 * edit. SetParams loads the state from the project and ShowOptions puts it into the widgets. The
 * picture buttons change FState directly, while the other inputs stay in the widgets until State
 * merges both. ShowDuebelOptionsDialog stores the merged state in the project once OK has accepted
 * the depth; on Cancel it is dropped.
 */
#include "app/ui/dialogs/duebel_options_form.h"

#include <QCursor>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <memory>

#include "anchormodel/datenformat_container.h"
#include "anchormodel/project_container.h"
#include "anchormodel/ui/anchor_utils_ui.h"
#include "app/session/program_text.h"
#include "app/ui/edit_checks/number_edit_widget.h"
#include "app/ui/style/customer_style_widgets.h"
#include "language/text_ids.h"
#include "platform/format_settings.h"
#include "platform/ui/guarded_call.h"
#include "program_base/message_dialog.h"

namespace app {
namespace {

constexpr int kGroupTag = 1;  // blue bold captions
constexpr int kPictureSize = 32;
// Leaves 2 pixels on each side of the picture: (36 - 32) / 2.
constexpr int kPictureButtonSize = 36;

QString Text(int32_t Id) {
  return QString::fromStdString(ProgramText(Id));
}

template <typename Widget>
Widget* New(QWidget* Parent, const char* Name) {
  auto* widget = new Widget(Parent);
  widget->setObjectName(QLatin1String(Name));
  return widget;
}

QToolButton* NewPictureButton(QWidget* Parent, const char* Name, int32_t Tag) {
  auto* button = New<QToolButton>(Parent, Name);
  SetStyleTag(button, Tag);
  button->setAutoRaise(true);
  button->setCursor(Qt::PointingHandCursor);
  button->setFixedSize(kPictureButtonSize, kPictureButtonSize);
  button->setIconSize(QSize(kPictureSize, kPictureSize));
  return button;
}

// A layout picture on the button; a layout or slotted-hole setting the program has no
// picture for (a layout type from another plate shape, bits from a hand-edited file) shows an
// empty button instead of keeping the dialog from opening.
template <typename Load>
void ShowPicture(QToolButton* Button, Load load) {
  QImage picture;
  try {
    load(picture);
  } catch (const anchormodel::EResNotFound&) {
    // Drops whatever load may have left in the picture, so that the null test below gives an empty
    // icon. Only EResNotFound is handled; other exceptions go on to the caller.
    picture = QImage();
  }
  Button->setIcon(picture.isNull() ? QIcon() : QIcon(QPixmap::fromImage(picture)));
}

// In screen coordinates, not relative to the form, and read at the moment of the click.
platform::TPoint MousePosition() {
  const QPoint mouse = QCursor::pos();
  return {mouse.x(), mouse.y()};
}

}  // namespace

TDuebelOptions::TDuebelOptions(QWidget* owner, TLanglochRunner Runner)
    : QDialog(owner), FRunner(std::move(Runner)) {
  setObjectName(QStringLiteral("DuebelOptions"));
  BuildControls();
  SetTexts();
  // Comes before ShowOptions because DrawPictures takes the background colour from the form's
  // palette: a palette set by the styling has to be in place by then.
  ApplyCustomerStyle(this);
  ShowOptions();
}

void TDuebelOptions::BuildControls() {
  GroupBoxLangloecher = New<QGroupBox>(this, "GroupBoxLangloecher");
  SetStyleTag(GroupBoxLangloecher, kGroupTag);
  lblAnordnung = New<QLabel>(GroupBoxLangloecher, "lblAnordnung");
  sbAnordnung = NewPictureButton(GroupBoxLangloecher, "sbAnordnung", 1);
  lblLangloecher = New<QLabel>(GroupBoxLangloecher, "lblLangloecher");
  sbLangloecher = NewPictureButton(GroupBoxLangloecher, "sbLangloecher", 2);
  auto* pictures = new QGridLayout(GroupBoxLangloecher);
  pictures->addWidget(lblAnordnung, 0, 0);
  pictures->addWidget(sbAnordnung, 0, 1);
  pictures->addWidget(lblLangloecher, 1, 0);
  pictures->addWidget(sbLangloecher, 1, 1);
  pictures->setColumnStretch(0, 1);

  GroupBoxTR029 = New<QGroupBox>(this, "GroupBoxTR029");
  SetStyleTag(GroupBoxTR029, kGroupTag);
  lblHef = New<QLabel>(GroupBoxTR029, "lblHef");
  // Each pair of radio buttons on its own panel: one of each pair is selected.
  auto* hef_panel = New<QFrame>(GroupBoxTR029, "PanelHef");
  RadioButtonDefaultHef = New<QRadioButton>(hef_panel, "RadioButtonDefaultHef");
  RadioButtonCustomHef = New<QRadioButton>(hef_panel, "RadioButtonCustomHef");
  JvValidateEdit1 = New<QLineEdit>(hef_panel, "JvValidateEdit1");
  // The edit is the validator's parent and deletes it. The validator works on the text as it is
  // typed; the resulting depth is judged once more through HefAccepted when OK is pressed.
  JvValidateEdit1->setValidator(new app_ui::NumberTextValidator(
      TDuebelOptionsState::HefEditRules(platform::ProcessFormatSettings()), JvValidateEdit1));
  JvValidateEdit1->setAlignment(Qt::AlignRight);
  JvValidateEdit1->setFixedWidth(60);
  lblHefUnit = New<QLabel>(hef_panel, "lblHefUnit");
  auto* hef = new QGridLayout(hef_panel);
  hef->setContentsMargins(0, 0, 0, 0);
  hef->addWidget(RadioButtonDefaultHef, 0, 0, 1, 3);
  hef->addWidget(RadioButtonCustomHef, 1, 0);
  hef->addWidget(JvValidateEdit1, 1, 1);
  hef->addWidget(lblHefUnit, 1, 2);
  hef->setColumnStretch(3, 1);

  lblBorehole = New<QLabel>(GroupBoxTR029, "lblBorehole");
  auto* borehole_panel = New<QFrame>(GroupBoxTR029, "PanelBorehole");
  RadioButtonDry = New<QRadioButton>(borehole_panel, "RadioButtonDry");
  RadioButtonFlooded = New<QRadioButton>(borehole_panel, "RadioButtonFlooded");
  auto* borehole = new QVBoxLayout(borehole_panel);
  borehole->setContentsMargins(0, 0, 0, 0);
  borehole->addWidget(RadioButtonDry);
  borehole->addWidget(RadioButtonFlooded);

  auto* tr029 = new QVBoxLayout(GroupBoxTR029);
  tr029->addWidget(lblHef);
  tr029->addWidget(hef_panel);
  tr029->addWidget(lblBorehole);
  tr029->addWidget(borehole_panel);

  btnOK = New<QPushButton>(this, "btnOK");
  btnOK->setDefault(true);
  btnCancel = New<QPushButton>(this, "btnCancel");
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(btnOK);
  buttons->addWidget(btnCancel);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(GroupBoxLangloecher);
  layout->addWidget(GroupBoxTR029);
  layout->addLayout(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);

  connect(btnOK, &QPushButton::clicked, this,
          [this] { platform::ui::RunGuarded([this] { btnOKClick(); }); });
  connect(btnCancel, &QPushButton::clicked, this,
          [this] { platform::ui::RunGuarded([this] { reject(); }); });
  connect(sbAnordnung, &QToolButton::clicked, this,
          [this] { platform::ui::RunGuarded([this] { sbAnordnungClick(); }); });
  connect(sbLangloecher, &QToolButton::clicked, this,
          [this] { platform::ui::RunGuarded([this] { sbLangloecherClick(); }); });
}

void TDuebelOptions::SetTexts() {
  setWindowTitle(Text(text_id::kFasteningOptions));
  GroupBoxLangloecher->setTitle(Text(text_id::kAnchor));
  lblAnordnung->setText(Text(text_id::kLayout));
  lblLangloecher->setText(Text(text_id::kSlottedHoles));
  GroupBoxTR029->setTitle(Text(text_id::kTR029Option));
  lblHef->setText(QStringLiteral("hef"));
  RadioButtonDefaultHef->setText(Text(text_id::kStandardEmbedmentDepth9d));
  RadioButtonCustomHef->setText(Text(text_id::kAlternativeEmbedmentDepth));
  lblHefUnit->setText(QStringLiteral("mm"));
  lblBorehole->setText(Text(text_id::kBoreHole));
  RadioButtonDry->setText(Text(text_id::kBoreHoleDryOrWet));
  RadioButtonFlooded->setText(Text(text_id::kBoreHoleFlooded));
  btnOK->setText(Text(text_id::kOk));
  btnCancel->setText(Text(text_id::kCancelEditor));
}

// Params is borrowed and may be null, which shows a default state. The pointer has to stay valid
// as long as the picture buttons can be clicked, since they hand it to the runner. Calling this
// again discards inputs not yet stored.
void TDuebelOptions::SetParams(anchormodel::TParameters* Params) {
  FParameters = Params;
  FState = Params ? TDuebelOptionsState::Load(*Params->GetGeometrie()) : TDuebelOptionsState();
  ShowOptions();
}

// Checking one radio button of a pair unchecks its partner, so only the selected one is set. This
// overwrites what the user has entered, so it belongs to loading a state and not to a picture
// click.
void TDuebelOptions::ShowOptions() {
  (FState.DefaultHef ? RadioButtonDefaultHef : RadioButtonCustomHef)->setChecked(true);
  (FState.FloodedBoreHole ? RadioButtonFlooded : RadioButtonDry)->setChecked(true);
  JvValidateEdit1->setText(QString::number(FState.CustomHef));
  DrawPictures();
}

// Both pictures depend on the layout type, the slotted-hole one on FLanglochValue too, so a new
// layout needs both redrawn.
void TDuebelOptions::DrawPictures() {
  const QColor face = palette().color(QPalette::Button);
  const auto typ = static_cast<uint8_t>(FState.FGeometrieTyp);
  ShowPicture(sbAnordnung,
              [&](QImage& picture) { anchormodel::LoadLayoutBitmap(picture, face, typ); });
  ShowPicture(sbLangloecher, [&](QImage& picture) {
    anchormodel::LoadLayoutBitmapVariant(picture, face, typ, FState.FLanglochValue);
  });
}

// Starts from a copy of FState so that the layout and the slotted-hole value, which no input
// widget holds, are carried along. The radio buttons and the edit then replace their fields in the
// copy. FState itself stays as it was loaded or last changed by a picture button.
TDuebelOptionsState TDuebelOptions::State() const {
  TDuebelOptionsState state = FState;
  state.DefaultHef = RadioButtonDefaultHef->isChecked();
  state.FloodedBoreHole = RadioButtonFlooded->isChecked();
  state.CustomHef = TDuebelOptionsState::CustomHefOf(JvValidateEdit1->text().toStdString(),
                                                     platform::ProcessFormatSettings());
  return state;
}

// HefAccepted judges the values as they stand in the widgets now. On refusal the dialog stays
// open, with the depth selected so that the next key replaces it.
void TDuebelOptions::btnOKClick() {
  if (State().HefAccepted()) {
    accept();
    return;
  }
  // As the input tree's hef cell refuses it: the project would otherwise hold a depth that
  // keeps every anchor from its verdict.
  program_base::MyMessageDlg(ProgramText(text_id::kInvalidInput) + ": hef", objectlist::mtError,
                             objectlist::mbOK, 0);
  JvValidateEdit1->setFocus();
  JvValidateEdit1->selectAll();
}

// The runner gets the request and its answer goes to TakeLayout, whose result decides whether to
// redraw. Only the pictures are drawn again: ShowOptions would put the old FState values over a
// depth or radio button the user has just changed.
void TDuebelOptions::sbAnordnungClick() {
  if (FState.TakeLayout(FRunner(this, FParameters, FState.LayoutRequest(MousePosition()))))
    DrawPictures();
}

void TDuebelOptions::sbLangloecherClick() {
  if (FState.TakeLanglochValue(FRunner(this, FParameters, FState.LanglochRequest(MousePosition()))))
    DrawPictures();
}

bool ShowDuebelOptionsDialog(QWidget* Owner, anchormodel::TParameters& Params,
                             const TLayoutEditHooks& Hooks, const TLanglochRunner& Runner) {
  auto dialog = std::make_unique<TDuebelOptions>(Owner, Runner);
  dialog->SetParams(&Params);
  // Returning here skips Store. Closing only hides the dialog, so State can still read the widgets
  // after exec.
  if (dialog->exec() != QDialog::Accepted) return false;
  dialog->State().Store(Params, Hooks);
  return true;
}

}  // namespace app
