#pragma once
// The validating number edit: a line edit that lets the user type only what the number edit's
// rules accept (whole numbers or decimals, held within their limits) and stands for the value
// its text reads as.

#include <QLineEdit>
#include <QValidator>

#include "app/edit_checks/number_edit_rules.h"

namespace app_ui {

class NumberTextValidator : public QValidator {
 public:
  NumberTextValidator(app::NumberEditRules Rules, QObject* Parent = nullptr);

  State validate(QString& Input, int& Position) const override;
  // An unfinished text becomes the value it stands for, held within the limits.
  void fixup(QString& Input) const override;
  const app::NumberEditRules& rules() const { return rules_; }

 private:
  app::NumberEditRules rules_;
};

class NumberEditWidget : public QLineEdit {
 public:
  explicit NumberEditWidget(app::NumberEditRules Rules, QWidget* Parent = nullptr);

  // The value the text stands for, held within the limits.
  double value() const;
  void setValue(double Value);
  const app::NumberEditRules& rules() const { return validator_->rules(); }

 private:
  NumberTextValidator* validator_;  // a child of the edit
};

}  // namespace app_ui
