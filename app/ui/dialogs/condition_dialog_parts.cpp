/*
 * Builds the pieces that the condition dialogs are put together from: the tagged group, the
 * read-only memo, buttons that close with a result, and a whole tick form. BuildTickForm uses the
 * single-piece functions, lays the widgets out and hands back raw pointers, which the form owns
 * through Qt parentage. No state is kept between calls. A caller builds the form, connects OK
 * itself and then runs the dialog.
 */
#include "app/ui/dialogs/condition_dialog_parts.h"

#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/ui/style/customer_style_widgets.h"
#include "objectlist/core/unilist_errors.h"
#include "platform/ui/guarded_call.h"

namespace app {
namespace {

constexpr int kGroupTag = 1;  // blue bold captions

}  // namespace

program_base::TGetRes CurrentGetRes() {
  program_base::TGetResources* language = program_base::LanguageManager();
  return language ? language->GetGetRes() : program_base::TGetRes([](int32_t) { return ""; });
}

QGroupBox* NewConditionGroup(QWidget* Parent, const char* Name) {
  auto* group = new QGroupBox(Parent);
  group->setObjectName(QLatin1String(Name));
  SetStyleTag(group, kGroupTag);
  return group;
}

QPlainTextEdit* NewExplanationMemo(QWidget* Parent, const char* Name) {
  auto* memo = new QPlainTextEdit(Parent);
  memo->setObjectName(QLatin1String(Name));
  memo->setReadOnly(true);
  // Nothing to type here: no caret, and the focus stays with the question.
  memo->setCursorWidth(0);
  // Has to follow setReadOnly, which picks interaction flags of its own and would overwrite these.
  // The text can still be selected and copied with the mouse.
  memo->setTextInteractionFlags(Qt::TextSelectableByMouse);
  memo->setFocusPolicy(Qt::NoFocus);
  return memo;
}

QPushButton* NewResultButton(QDialog* Dialog, const char* Name, int32_t ModalResult) {
  auto* button = new QPushButton(Dialog);
  button->setObjectName(QLatin1String(Name));
  button->setAutoDefault(false);
  // Dialog is also the context object, so the connection ends with it and the captured pointer is
  // not used afterwards. done hides the dialog and makes exec return ModalResult.
  QObject::connect(button, &QPushButton::clicked, Dialog, [Dialog, ModalResult] {
    platform::ui::RunGuarded([&] { Dialog->done(ModalResult); });
  });
  return button;
}

int RunModal(QDialog& Dialog) {
  return Dialog.exec();
}

TickFormControls BuildTickForm(QDialog* Form, const TickFormNames& Names,
                               const MaterialConditionTexts& Texts) {
  TickFormControls controls;
  controls.Group = NewConditionGroup(Form, Names.Group);
  controls.Memo = NewExplanationMemo(controls.Group, Names.Memo);
  controls.Memo->setMinimumSize(420, 150);
  controls.Tick = new QCheckBox(controls.Group);
  controls.Tick->setObjectName(QLatin1String(Names.Tick));
  // Unlike Cancel, this button gets no click handler here: until the caller connects one, pressing
  // OK leaves the dialog open.
  controls.Ok = new QPushButton(Form);
  controls.Ok->setObjectName(QStringLiteral("btnOk"));
  controls.Ok->setAutoDefault(false);
  controls.Cancel = NewResultButton(Form, "btnCancel", objectlist::mrCancel);

  auto* group_layout = new QVBoxLayout(controls.Group);
  group_layout->addWidget(controls.Memo);
  group_layout->addWidget(controls.Tick);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(controls.Ok);
  buttons->addWidget(controls.Cancel);
  auto* layout = new QVBoxLayout(Form);
  layout->addWidget(controls.Group);
  layout->addLayout(buttons);

  Form->setWindowTitle(ToQString(Texts.Caption));
  controls.Group->setTitle(ToQString(Texts.Group));
  controls.Memo->setPlainText(ToQString(Texts.Explanation));
  controls.Tick->setText(ToQString(Texts.Tick));
  controls.Ok->setText(ToQString(Texts.Ok));
  controls.Cancel->setText(ToQString(Texts.Cancel));
  return controls;
}

}  // namespace app
