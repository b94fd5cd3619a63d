/*
 * Keeps a line edit's text within a set of number rules while a unit suffix may stand behind the
 * number. The validator cuts the suffix off, lets the rules judge the rest and puts the suffix
 * back when it rewrites the text. The widget stores no number of its own: value() parses the text
 * on each call, and setValue() writes rules text plus suffix.
 */
#include "app/ui/edit_checks/number_edit_widget.h"

#include <QStyle>
#include <QStyleOptionFrame>
#include <utility>

namespace app_ui {

NumberTextValidator::NumberTextValidator(app::NumberEditRules Rules, QObject* Parent)
    : QValidator(Parent), rules_(std::move(Rules)) {}

QString NumberTextValidator::number(const QString& Text) const {
  // Only a suffix at the very end is cut, and once: with the suffix " mm", "12 mm" gives "12",
  // while a half-deleted "12 m" goes to the rules whole.
  return !suffix_.isEmpty() && Text.endsWith(suffix_) ? Text.chopped(suffix_.size()) : Text;
}

QValidator::State NumberTextValidator::validate(QString& Input, int& /*Position*/) const {
  // A separator typed as the other one is shown as the user's own; the length stays, and with
  // it the cursor.
  const QString typed = number(Input);
  const std::string own = rules_.WithOwnSeparator(typed.toStdString());
  // The tail from typed.size() on is the suffix, or nothing, so it survives the rewrite.
  if (own != typed.toStdString()) Input = QString::fromStdString(own) + Input.sliced(typed.size());
  switch (rules_.Check(own)) {
    case app::NumberTextCheck::Accepted:
      return Acceptable;
    case app::NumberTextCheck::Intermediate:
      return Intermediate;
    case app::NumberTextCheck::Refused:
      break;
  }
  return Invalid;
}

void NumberTextValidator::fixup(QString& Input) const {
  Input =
      QString::fromStdString(rules_.TextOf(rules_.ValueOf(number(Input).toStdString()))) + suffix_;
}

NumberEditWidget::NumberEditWidget(app::NumberEditRules Rules, QWidget* Parent)
    : QLineEdit(Parent), validator_(new NumberTextValidator(std::move(Rules), this)) {
  setValidator(validator_);
  setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

double NumberEditWidget::value() const {
  return rules().ValueOf(numberText().toStdString());
}

void NumberEditWidget::setValue(double Value) {
  // Rules and suffix must belong together here, which is why setRules replaces both.
  setText(QString::fromStdString(rules().TextOf(Value)) + validator_->suffix());
}

QString NumberEditWidget::settleText() {
  setValue(value());
  return numberText();
}

int NumberEditWidget::widthShowingText() const {
  QStyleOptionFrame option;
  initStyleOption(&option);
  const int frame = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, this);
  // The line edit keeps 2 pixels of its own on either side of the text, and the cursor one.
  constexpr int kLineEditMargins = 2 * 2 + 1;
  const QMargins margins = textMargins();
  return fontMetrics().horizontalAdvance(text()) + 2 * frame + margins.left() + margins.right() +
         kLineEditMargins;
}

void NumberEditWidget::setRules(app::NumberEditRules Rules, const QString& Suffix) {
  validator_->setRules(std::move(Rules));
  validator_->setSuffix(Suffix);
}

}  // namespace app_ui
