#pragma once
// The validating number edit: a line edit that lets the user type only what the number edit's
// rules accept (whole numbers or decimals, held within their limits) and stands for the value
// its text reads as.

#include <QLineEdit>
#include <QValidator>

#include "app/input_rows/number_edit_rules.h"

namespace app_ui {

class NumberTextValidator : public QValidator {
 public:
  NumberTextValidator(app::NumberEditRules Rules, QObject* Parent = nullptr);

  // A text may end in the suffix; the number is what stands before it. A decimal separator
  // typed as the other one is written as the user's own.
  State validate(QString& Input, int& Position) const override;
  // An unfinished text becomes the value it stands for, held within the limits.
  void fixup(QString& Input) const override;
  const app::NumberEditRules& rules() const { return rules_; }
  void setRules(app::NumberEditRules Rules) { rules_ = std::move(Rules); }
  const QString& suffix() const { return suffix_; }
  void setSuffix(const QString& Suffix) { suffix_ = Suffix; }
  // The text without the suffix.
  QString number(const QString& Text) const;

 private:
  app::NumberEditRules rules_;
  QString suffix_;
};

class NumberEditWidget : public QLineEdit {
 public:
  explicit NumberEditWidget(app::NumberEditRules Rules, QWidget* Parent = nullptr);

  // The value the text stands for, held within the limits.
  double value() const;
  // Shows Value with the suffix after it.
  void setValue(double Value);
  const app::NumberEditRules& rules() const { return validator_->rules(); }
  // New rules and unit for the value shown next; the text is left as it is.
  void setRules(app::NumberEditRules Rules, const QString& Suffix = {});
  // The text without the suffix: what the edit checks read.
  QString numberText() const { return validator_->number(text()); }
  // Shows the value the text stands for, within the limits, as the input cells take it (an
  // empty or unfinished text stands for 0 or the nearest limit); answers it without the suffix.
  QString settleText();
  // The width at which the whole text shows, none of it scrolled out of sight.
  int widthShowingText() const;

 private:
  NumberTextValidator* validator_;  // a child of the edit
};

}  // namespace app_ui
