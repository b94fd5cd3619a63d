// The main window's texts from the language in use: actions, pages, headings, switches and
// column titles.

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QTabWidget>
#include <QToolButton>

#include "anchormodel/project_container.h"
#include "app/ui/session/anchor_main_form.h"
#include "app/ui/session/main_form_parts.h"
#include "app/ui/trees/duebel_tree_model.h"
#include "app/ui/trees/duebel_tree_view.h"
#include "app/ui/trees/result_tree_overview_view.h"
#include "language/text_ids.h"

namespace app {
namespace {

using namespace main_form_parts;

}  // namespace

void TFormCustomerAnchorMain::TranslateTexts() {
  const auto text = TAnchorMainSession::Text;
  for (const TActionTexts& texts : MainActionTexts()) {
    auto* action = findChild<QAction*>(texts.Name, Qt::FindDirectChildrenOnly);
    if (action == nullptr) continue;
    action->setText(Q(ActionCaption(texts, text)));
    // Only as a tool tip: a status tip would cover the status bar's file name and verdict.
    action->setToolTip(Q(ActionHint(texts, text)));
  }
  for (const TPageText& page : MainPageTexts()) {
    if (auto* sheet = PageControlMain->findChild<QWidget*>(page.Name)) {
      PageControlMain->setTabText(PageControlMain->indexOf(sheet), Text(page.Caption));
    }
  }
  tbSprachauswahl->setToolTip(Text(text_id::kChangeProgramLanguage));
  lblProjectInfoHead->setText(Text(text_id::kEnterProjectInformation));
  lblGraphicInputHead->setText(Text(text_id::kSettings));
  lblResultOverviewHead->setText(Text(text_id::kResults));
  lblShortResultHead->setText(Text(text_id::kProductSelection));
  cbBemessungswerte->setText(QString());
  cbBemessungswerte->setToolTip(Text(text_id::kDesignValues));
  lblBemessungswerte->setText(Text(text_id::kDesignValues));
  cbForceSymDuebelanordnung->setText(QString());
  // The hint's short and long parts are separated by a bar; a tooltip shows the long one.
  const QString symmetric = Text(text_id::kSymmetricLayoutHint);
  cbForceSymDuebelanordnung->setToolTip(symmetric.section('|', -1));
  lblSymmetrie->setText(Text(text_id::kSymmetricLayout));
  TranslateProjectInfoTexts();
  if (vstDuebel != nullptr) {
    vstDuebel->duebelModel()->setColumnCaptions(ColumnCaptions(DuebelColumnTexts()));
    vstDuebel->duebelModel()->setColumnHints(ColumnHints(DuebelColumnTexts()));
  }
  if (vstResultOverview != nullptr) {
    vstResultOverview->setColumnCaptions(ColumnCaptions(ResultOverviewColumnTexts()));
  }
  TranslateShortResultTexts();
  TranslateFilterTexts();
}

}  // namespace app
