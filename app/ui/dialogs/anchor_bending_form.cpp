/*
 * Lets the user edit a project's anchor-bending settings in a modal dialog. The constructor loads
 * FSettings from the project's geometry, builds the controls, fills them and only then connects
 * their signals. From there each handler stores its input in FSettings first and then has Refresh
 * redraw what depends on it, so FSettings, not the controls, is what the display follows. The
 * project itself is written in Accept alone, which is why Cancel has nothing to undo.
 */
#include "app/ui/dialogs/anchor_bending_form.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPicture>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

#include "anchormodel/datenformat.h"
#include "anchormodel/project_container.h"
#include "anchormodel/ui/anchor_utils_ui.h"
#include "app/ui/dialogs/installation_sketches.h"
#include "app/ui/edit_checks/number_edit_widget.h"
#include "app/ui/style/customer_style_widgets.h"
#include "objectlist/core/unilist_errors.h"
#include "platform/format_settings.h"
#include "platform/ui/guarded_call.h"

namespace app {
namespace {

// Name of the dynamic property in which Refresh keeps the formula's text on imgAlphaM. After
// tinting, the label holds just a pixmap, from which the text could not be read back.
constexpr char kFormulaProperty[] = "FormulaText";

// The system's window-text colour, and the greyed one that stands for the inactive caption.
QColor WindowTextColor() {
  return QApplication::palette().color(QPalette::Active, QPalette::WindowText);
}
QColor InactiveCaptionColor() {
  return QApplication::palette().color(QPalette::Disabled, QPalette::WindowText);
}

// The formula picture drawn in Color: what the label shows is tinted over its own shape.
void TintPicture(QLabel* Image, const QColor& Color) {
  // Setting the pixmap at the end replaces the label's picture, so a second call without a newly
  // rendered picture returns here and leaves the old colour. Render first, then tint, each time
  // the colour changes.
  const QPicture picture = Image->picture();
  if (picture.isNull()) return;
  QImage tinted(Image->size(), QImage::Format_ARGB32_Premultiplied);
  // A new QImage has undefined pixels. Whatever is not transparent here would be coloured by the
  // fill below, so the whole rectangle could show instead of the formula alone.
  tinted.fill(Qt::transparent);
  QPainter painter(&tinted);
  painter.drawPicture(0, 0, picture);
  // SourceIn takes the colour from the fill and the coverage from what is already drawn: a
  // smoothed edge pixel with alpha 128 keeps alpha 128 under an opaque Color, and an empty pixel
  // stays empty.
  painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
  painter.fillRect(tinted.rect(), Color);
  painter.end();
  Image->setPixmap(QPixmap::fromImage(tinted));
}

QLabel* NewLabel(QWidget* Parent, const char* Name) {
  auto* label = new QLabel(Parent);
  label->setObjectName(QLatin1String(Name));
  return label;
}

}  // namespace

// params is dereferenced in the initialiser list, so it must not be nullptr, and neither may its
// geometry.
TFormDuebelbiegung::TFormDuebelbiegung(QWidget* AOwner, anchormodel::TParameters* params,
                                       const platform::TFormatSettings& Settings)
    : QDialog(AOwner),
      FParams(params),
      FFormatSettings(Settings),
      FGetRes(CurrentGetRes()),
      FSettings(*params->GetGeometrie()) {
  setObjectName(QStringLiteral("FormDuebelbiegung"));
  BuildControls();
  // The controls are filled before any signal is connected. Otherwise setText and setValue would
  // run the handlers below and write the values back to FSettings during loading.
  cbBedingungenEingehalten->setChecked(FSettings.GetConditionsMet());
  edDicke->setText(ToQString(FSettings.GetThicknessText()));
  cbKlemmung->setChecked(FSettings.GetClamping());
  // Needs the range set in BuildControls: a slider clamps a value to the range it has at that
  // moment.
  trackbarEinspanngrad->setValue(FSettings.GetPosition());
  ConditionsSwitch();
  SetTexts(AnchorBendingTextsOf(FGetRes));
  ApplyCustomerStyle(this);
  Refresh();  // once more, so that αM is drawn in the styled font
  // This sketch does not depend on the choices, so it is set once here; Refresh looks after the
  // other two.
  ShowSketch(imgAbstandsmontage, kLayerSketch);

  // clicked reports the user's action alone, not a setChecked from code. ConditionsSwitch ends
  // with Refresh, so no separate call is needed.
  connect(cbBedingungenEingehalten, &QCheckBox::clicked, this, [this](bool ticked) {
    platform::ui::RunGuarded([&] {
      FSettings.SetConditionsMet(ticked);
      ConditionsSwitch();
    });
  });
  // Every change of the text is stored at once, so Accept writes the latest entry. Redrawing waits
  // for editingFinished, which spares rendering the formula at each keystroke.
  connect(edDicke, &QLineEdit::textChanged, this, [this](const QString& text) {
    platform::ui::RunGuarded([&] { FSettings.SetThicknessText(text.toStdString()); });
  });
  connect(edDicke, &QLineEdit::editingFinished, this,
          [this] { platform::ui::RunGuarded([&] { Refresh(); }); });
  // With the whole text selected after Enter, the next digit typed replaces the old value.
  connect(edDicke, &QLineEdit::returnPressed, this, [this] { edDicke->selectAll(); });
  connect(cbKlemmung, &QCheckBox::clicked, this, [this](bool ticked) {
    platform::ui::RunGuarded([&] {
      FSettings.SetClamping(ticked);
      Refresh();
    });
  });
  // valueChanged also arrives while the handle is dragged, so αM, the picture and the hint follow
  // each position.
  connect(trackbarEinspanngrad, &QSlider::valueChanged, this, [this](int position) {
    platform::ui::RunGuarded([&] {
      FSettings.SetPosition(position);
      Refresh();
    });
  });
  connect(btnOk, &QPushButton::clicked, this,
          [this] { platform::ui::RunGuarded([&] { Accept(); }); });
}

// The members, FSettings among them, are destroyed before the QDialog base deletes the child
// widgets. An editingFinished sent in between would run Refresh on a destroyed FSettings.
TFormDuebelbiegung::~TFormDuebelbiegung() {
  // The entry loses the focus while the base class frees it; this part is gone by then.
  QObject::disconnect(edDicke, nullptr, this, nullptr);
}

// Creates the controls and layouts without their texts, which SetTexts adds. It must run before
// anything else in the constructor touches a control, as the pointers are nullptr until then. Qt's
// parent widgets own what is created here.
void TFormDuebelbiegung::BuildControls() {
  gbBedingungenBiegung = NewConditionGroup(this, "gbBedingungenBiegung");
  memoDuebelbiegung = NewExplanationMemo(gbBedingungenBiegung, "memoDuebelbiegung");
  memoDuebelbiegung->setMinimumSize(460, 120);
  cbBedingungenEingehalten = new QCheckBox(gbBedingungenBiegung);
  cbBedingungenEingehalten->setObjectName(QStringLiteral("cbBedingungenEingehalten"));
  auto* conditions = new QVBoxLayout(gbBedingungenBiegung);
  conditions->addWidget(memoDuebelbiegung);
  conditions->addWidget(cbBedingungenEingehalten);

  gbEinstellungenBiegung = NewConditionGroup(this, "gbEinstellungenBiegung");
  QWidget* lower = gbEinstellungenBiegung;
  imgAbstandsmontage = NewLabel(lower, "imgAbstandsmontage");
  lblDickeNichttragendeSchichtHinweis = NewLabel(lower, "lblDickeNichttragendeSchichtHinweis");
  lblDickeNichttragendeSchichtHinweis->setWordWrap(true);
  lblDicke = NewLabel(lower, "lblDicke");
  edDicke = new QLineEdit(lower);
  edDicke->setObjectName(QStringLiteral("edDicke"));
  // The entry lets through what the cells let through: a point and a comma alike.
  edDicke->setValidator(new app_ui::NumberTextValidator(
      NumberEditRules(kLayerThicknessFormat, platform::ProcessFormatSettings()), edDicke));
  edDicke->setMaximumWidth(80);
  lblEinheit = NewLabel(lower, "lblEinheit");
  cbKlemmung = new QCheckBox(lower);
  cbKlemmung->setObjectName(QStringLiteral("cbKlemmung"));
  imgKlemmung = NewLabel(lower, "imgKlemmung");
  trackbarEinspanngrad = new QSlider(Qt::Horizontal, lower);
  trackbarEinspanngrad->setObjectName(QStringLiteral("trackbarEinspanngrad"));
  trackbarEinspanngrad->setRange(kLowestRestraintPosition, kHighestRestraintPosition);
  // A slider's page step is 10 by default; with 1, a click beside the handle or a page key moves
  // by a single position.
  trackbarEinspanngrad->setPageStep(1);
  trackbarEinspanngrad->setTickPosition(QSlider::TicksBelow);
  trackbarEinspanngrad->setTickInterval(1);
  imgAlphaM = NewLabel(lower, "imgAlphaM");
  // Refresh first runs in the constructor, before a layout has given the label a size, and
  // TintPicture makes its image as large as the label. The fixed size makes that 90 by 24 from the
  // start.
  imgAlphaM->setFixedSize(90, 24);
  imgEinspanngrad = NewLabel(lower, "imgEinspanngrad");
  lblHinweisEinspanngrad = NewLabel(lower, "lblHinweisEinspanngrad");
  lblHinweisEinspanngrad->setWordWrap(true);

  auto* thickness = new QHBoxLayout;
  thickness->addWidget(lblDicke);
  thickness->addWidget(edDicke);
  thickness->addWidget(lblEinheit);
  thickness->addStretch();
  // Pictures stand in column 0, their controls in column 1, which takes the spare width. The
  // restraint picture, for example, spans rows 3 and 4, beside the slider and its hint.
  auto* settings = new QGridLayout(lower);
  settings->addWidget(imgAbstandsmontage, 0, 0, 2, 1);
  settings->addWidget(lblDickeNichttragendeSchichtHinweis, 0, 1);
  settings->addLayout(thickness, 1, 1);
  settings->addWidget(imgKlemmung, 2, 0);
  settings->addWidget(cbKlemmung, 2, 1);
  auto* restraint = new QHBoxLayout;
  restraint->addWidget(trackbarEinspanngrad, 1);
  restraint->addWidget(imgAlphaM);
  settings->addWidget(imgEinspanngrad, 3, 0, 2, 1);
  settings->addLayout(restraint, 3, 1);
  settings->addWidget(lblHinweisEinspanngrad, 4, 1);
  settings->setColumnStretch(1, 1);

  btnOk = new QPushButton(this);
  btnOk->setObjectName(QStringLiteral("btnOk"));
  btnOk->setAutoDefault(false);  // Enter belongs to the thickness entry
  btnCancel = NewResultButton(this, "btnCancel", objectlist::mrCancel);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(btnOk);
  buttons->addWidget(btnCancel);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(gbBedingungenBiegung);
  layout->addWidget(gbEinstellungenBiegung);
  layout->addLayout(buttons);
}

// lblHinweisEinspanngrad is left out, since its text depends on the current settings and comes
// from Refresh.
void TFormDuebelbiegung::SetTexts(const AnchorBendingTexts& Texts) {
  setWindowTitle(ToQString(Texts.Caption));
  gbBedingungenBiegung->setTitle(ToQString(Texts.ConditionsGroup));
  memoDuebelbiegung->setPlainText(ToQString(Texts.Explanation));
  cbBedingungenEingehalten->setText(ToQString(Texts.ConditionsMet));
  gbEinstellungenBiegung->setTitle(ToQString(Texts.SettingsGroup));
  lblDickeNichttragendeSchichtHinweis->setText(ToQString(Texts.LayerHint));
  lblDicke->setText(ToQString(Texts.Thickness));
  lblEinheit->setText(ToQString(Texts.ThicknessUnit));
  cbKlemmung->setText(ToQString(Texts.Clamping));
  btnOk->setText(ToQString(Texts.Ok));
  btnCancel->setText(ToQString(Texts.Cancel));
}

void TFormDuebelbiegung::ConditionsSwitch() {
  const bool considered = FSettings.Considered();
  QWidget* const lower_controls[] = {gbEinstellungenBiegung,
                                     lblDickeNichttragendeSchichtHinweis,
                                     lblDicke,
                                     edDicke,
                                     cbKlemmung,
                                     trackbarEinspanngrad,
                                     lblHinweisEinspanngrad};
  // Enables cbKlemmung along with the rest, although clamping may not be allowed. The Refresh at
  // the end corrects that, so it has to come after this loop.
  for (QWidget* control : lower_controls) control->setEnabled(considered);
  QPalette palette = gbEinstellungenBiegung->palette();
  // setColor without a colour group sets the colour for the active, inactive and disabled states
  // alike, so the caption shows the chosen colour whether or not the group is enabled.
  palette.setColor(QPalette::WindowText, considered ? WindowTextColor() : InactiveCaptionColor());
  gbEinstellungenBiegung->setPalette(palette);
  Refresh();
}

void TFormDuebelbiegung::Refresh() {
  const bool considered = FSettings.Considered();

  // Keeps the group's font family but drops its emphasis and size, so a bold group caption does
  // not make the formula bold.
  QFont font = gbEinstellungenBiegung->font();
  font.setBold(false);
  font.setItalic(false);
  font.setUnderline(false);
  font.setPointSize(10);
  const std::string formula = FSettings.AlphamFormula(FFormatSettings);
  // Rendered anew even if just the colour changes, because TintPicture has replaced the previous
  // picture by a pixmap.
  anchormodel::RenderFormulaToImage(formula, imgAlphaM, font, false);
  TintPicture(imgAlphaM, considered ? WindowTextColor() : InactiveCaptionColor());
  imgAlphaM->setProperty(kFormulaProperty, ToQString(formula));

  cbKlemmung->setEnabled(FSettings.ClampingAllowed());
  trackbarEinspanngrad->setEnabled(considered);
  lblHinweisEinspanngrad->setEnabled(considered);

  ShowSketch(imgKlemmung, FSettings.ClampingPicture());
  ShowSketch(imgEinspanngrad, FSettings.RestraintPicture());
  const std::optional<int32_t> hint = FSettings.RestraintTextId();
  // Without a hint the label is emptied, so that the text of an earlier position does not stay.
  lblHinweisEinspanngrad->setText(hint ? ToQString(FGetRes(*hint)) : QString());
}

// The geometry is written before the dialog closes. If WriteTo throws, done is not reached and the
// caller gets no mrOk from here.
void TFormDuebelbiegung::Accept() {
  FSettings.WriteTo(*FParams->GetGeometrie());
  done(objectlist::mrOk);
}

// The dialog lives for this call only. Run supplies the modal loop and can be replaced by the
// caller; when it returns mrOk from the OK button, Accept has already written Params.
bool EditAnchorBending(QWidget* Owner, anchormodel::TParameters& Params, const TRunModal& Run) {
  TFormDuebelbiegung form(Owner, &Params);
  return Run(form) == objectlist::mrOk;
}

}  // namespace app
