/*
 * Drives the real connection-profile form with mouse clicks and key presses and checks both what
 * it shows and what reaches the project. The fixture builds a sample project with a stored
 * profile, then shows the form over it; tests read results back through the sample. Messages
 * raised by the form are collected there too, so a refused input can be told from an accepted one.
 * Comparing snapshots of the project from before and after shows that nothing was written.
 */
#include "app/ui/dialogs/connection_profile_form.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTreeView>
#include <string>
#include <vector>

#include "anchormodel/ui/tests/application_fixture.h"
#include "app/dialogs/tests/connection_profile_sample.h"
#include "platform/ui/locale_format_settings.h"

namespace app {
namespace {

// The real form over the sample profiles, with the HEA 140 profile stored at ey 5, ez 6.
class ConnectionProfileFormTest : public anchormodel_test::ApplicationTest {
 protected:
  void SetUp() override {
    ApplicationTest::SetUp();
    sample_ = std::make_unique<app_test::ConnectionProfileSample>();
    sample_->store({2, "HEA 140", 133, 140, 8.5});
    sample_->geometrie().Setey(5);
    sample_->geometrie().Setez(6);
    // German settings give the decimal comma that cell texts such as "8,5" are checked for.
    form_ = std::make_unique<TAnschlussprofilForm>(
        nullptr, &sample_->profiles(), &sample_->project(), platform::TFormatSettings::German());
    form_->show();
    // Clicks are aimed at widget positions, which are final once the window is shown and laid out.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form_.get()));
  }
  void TearDown() override {
    // The form goes first because it was given pointers into the sample.
    form_.reset();
    sample_.reset();
    ApplicationTest::TearDown();
  }

  QString cell(int row, int column) const {
    return form_->vstProfile->model()->index(row, column).data().toString();
  }
  void click_row(int row) {
    // visualRect gives viewport coordinates, so the click goes to the viewport and not to the tree
    // view itself.
    const QModelIndex index = form_->vstProfile->model()->index(row, 1);
    QTest::mouseClick(form_->vstProfile->viewport(), Qt::LeftButton, {},
                      form_->vstProfile->visualRect(index).center());
  }
  // A click on the box itself, where a user clicks.
  static void tick(QCheckBox* box) {
    // A click at the widget's centre can miss the box and its label when the layout has stretched
    // it, so the style is asked where the indicator lies.
    QStyleOptionButton option;
    option.initFrom(box);
    const QRect indicator =
        box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
    QTest::mouseClick(box, Qt::LeftButton, {}, indicator.center());
  }
  static void type(QLineEdit* edit, const QString& text) {
    // Selecting first makes the typed keys replace the old text; typing, unlike setText, also
    // passes through a validator key by key.
    edit->selectAll();
    QTest::keyClicks(edit, text);
  }
  std::vector<std::string>& messages() { return app_test::ConnectionProfileSample::messages(); }

  std::unique_ptr<app_test::ConnectionProfileSample> sample_;
  std::unique_ptr<TAnschlussprofilForm> form_;
};

TEST_F(ConnectionProfileFormTest, OpensOnTheStoredProfileWithTheLanguageTexts) {
  TAnschlussprofilForm& f = *form_;
  EXPECT_EQ(f.windowTitle(), "Anschlussprofil auswählen");
  ASSERT_EQ(f.cbProfile->count(), 15);
  EXPECT_EQ(f.cbProfile->currentText(), "HEA");
  EXPECT_EQ(f.cbProfile->itemText(14), "Kein Profil");
  EXPECT_FALSE(f.cbProfile->itemIcon(12).isNull());
  EXPECT_TRUE(f.cbProfile->itemIcon(14).isNull());
  EXPECT_EQ(f.gbProfile->title(), "Profildatenbank");
  EXPECT_EQ(f.gbEigenesProfil->title(), "Eigenes Profil");
  EXPECT_EQ(f.lblExzentrizitaet->text(), "Exzentrizität:");
  EXPECT_EQ(f.edLaenge->toolTip(), "Laenge des selbsdefinierten Profils");
  EXPECT_EQ(f.btnOk->text(), "OK");
  EXPECT_TRUE(f.btnOk->isDefault());
  EXPECT_EQ(f.btnCancel->text(), "Abbrechen");
  const QStringList headers = {"Profilname", "Länge", "Breite", "Dicke"};
  for (int column = 0; column < 4; ++column)
    EXPECT_EQ(f.vstProfile->model()->headerData(column, Qt::Horizontal), headers[column]);

  ASSERT_EQ(f.vstProfile->model()->rowCount(), 3);
  EXPECT_EQ(cell(1, 0), "HEA 140");
  EXPECT_EQ(cell(1, 3), "8,5");
  // The stored HEA 140 is the second of the family's three rows, so the form must find it rather
  // than start at the first.
  EXPECT_EQ(f.vstProfile->currentIndex().row(), 1);
  EXPECT_TRUE(f.vstProfile->selectionModel()->isRowSelected(1, {}));
  EXPECT_EQ(f.edEy->text(), "5");
  // The own-profile fields show the stored size although they are disabled.
  EXPECT_EQ(f.edLaenge->text(), "133");
  EXPECT_FALSE(f.cbEigenesProfil->isChecked());
  EXPECT_FALSE(f.edLaenge->isEnabled());
  EXPECT_TRUE(f.vstProfile->isEnabled());
  EXPECT_TRUE(f.gbProfile->font().bold());
}

TEST_F(ConnectionProfileFormTest, ChosenRowTurnAndEccentricityAreWrittenOnOk) {
  TAnschlussprofilForm& f = *form_;
  f.cbProfile->setCurrentIndex(4);  // IPE
  ASSERT_EQ(cell(0, 0), "IPE 120");
  // The stored HEA 140 is not an IPE profile, so the selection falls back to the first row.
  EXPECT_EQ(f.vstProfile->currentIndex().row(), 0);
  click_row(2);
  tick(f.cbProfilGedreht);
  type(f.edEy, "-25");
  QTest::mouseClick(f.btnOk, Qt::LeftButton);

  EXPECT_EQ(f.result(), QDialog::Accepted);
  EXPECT_FALSE(f.isVisible());
  EXPECT_TRUE(messages().empty());
  // IPE at list index 4 is stored as type 5.
  EXPECT_EQ(sample_->profil().GetTypAnschlussprofil(), 5);
  EXPECT_EQ(sample_->profil().GetTypname(), "IPE 200");
  // The old profile had the same 8.5, so the name above is what proves the new row was taken.
  EXPECT_DOUBLE_EQ(sample_->profil().Getdp(), 8.5);
  EXPECT_FALSE(sample_->profil().GetEinbaurichtung());
  EXPECT_EQ(sample_->geometrie().Getey(), -25);
  // ez was not typed, so it keeps the 6 from SetUp.
  EXPECT_EQ(sample_->geometrie().Getez(), 6);
}

TEST_F(ConnectionProfileFormTest, OwnProfileIsCheckedBeforeAnythingIsWritten) {
  TAnschlussprofilForm& f = *form_;
  const std::vector<uint8_t> before = sample_->snapshot();
  tick(f.cbEigenesProfil);
  EXPECT_TRUE(f.edLaenge->isEnabled());
  EXPECT_TRUE(f.lblEinheitDicke->isEnabled());
  EXPECT_FALSE(f.vstProfile->isEnabled());

  // Zero is a number but no usable width, so OK names the field, keeps the form open and writes
  // nothing.
  type(f.edBreite, "0");
  QTest::mouseClick(f.btnOk, Qt::LeftButton);
  EXPECT_EQ(messages(), std::vector<std::string>{"Eingaben ungültig: Breite"});
  EXPECT_TRUE(f.isVisible());
  EXPECT_EQ(sample_->snapshot(), before);

  type(f.edBreite, "45,5");
  QTest::mouseClick(f.btnOk, Qt::LeftButton);
  EXPECT_EQ(f.result(), QDialog::Accepted);
  EXPECT_EQ(sample_->profil().GetTypname(), "Eigenes Profil");
  EXPECT_TRUE(sample_->profil().GetUserdefinedProfil());
  // The length was not retyped and comes from the stored profile.
  EXPECT_DOUBLE_EQ(sample_->profil().Gethp(), 133);
  EXPECT_DOUBLE_EQ(sample_->profil().Getbp(), 45.5);
}

// Every number field takes a point and a comma alike, as the cells do, whatever separator the
// user's locale has: "3,2" under a C locale was refused as no number.
TEST_F(ConnectionProfileFormTest, NumberFieldsTakeAPointAndACommaUnderEveryLocale) {
  // The fixture's form is dropped, as each pass builds its own under another locale.
  form_.reset();
  for (const char* locale : {"C", "de_DE"}) {
    for (const char* typed : {"3,2", "3.2"}) {
      SCOPED_TRACE(std::string(locale) + " " + typed);
      // Stored anew so that values written by the previous pass cannot satisfy the checks.
      sample_->store({2, "HEA 140", 133, 140, 8.5});
      messages().clear();
      TAnschlussprofilForm form(
          nullptr, &sample_->profiles(), &sample_->project(),
          platform::ui::FormatSettingsFromLocale(QLocale(QString::fromLatin1(locale))));
      form.show();
      ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
      tick(form.cbEigenesProfil);
      type(form.edLaenge, typed);
      // The added digit gives 3,25 or 3.25, so the width cannot be mistaken for the length or
      // thickness.
      type(form.edBreite, QString(typed) + "5");
      type(form.edDicke, typed);
      type(form.edEy, typed);
      QTest::mouseClick(form.btnOk, Qt::LeftButton);
      EXPECT_TRUE(messages().empty()) << (messages().empty() ? "" : messages().front());
      EXPECT_EQ(form.result(), QDialog::Accepted);
      EXPECT_DOUBLE_EQ(sample_->profil().Gethp(), 3.2);
      EXPECT_DOUBLE_EQ(sample_->profil().Getbp(), 3.25);
      EXPECT_DOUBLE_EQ(sample_->profil().Getdp(), 3.2);
      EXPECT_EQ(sample_->geometrie().Getey(), 3);  // a whole millimetre, as its cell holds it
    }
  }
}

TEST_F(ConnectionProfileFormTest, FamiliesThatCannotTurnDisableTheTurnButKeepIt) {
  TAnschlussprofilForm& f = *form_;
  tick(f.cbProfilGedreht);
  type(f.edLaenge, "999");
  f.cbProfile->setCurrentIndex(10);  // Rohr
  EXPECT_FALSE(f.cbProfilGedreht->isEnabled());
  EXPECT_TRUE(f.cbProfilGedreht->isChecked());
  EXPECT_EQ(f.edLaenge->text(), "133") << "a family change shows the stored dimensions again";
  f.cbProfile->setCurrentIndex(14);  // Kein Profil
  // With no profile there is nothing to list and no own size to enter.
  EXPECT_EQ(f.vstProfile->model()->rowCount(), 0);
  EXPECT_FALSE(f.cbEigenesProfil->isEnabled());
}

TEST_F(ConnectionProfileFormTest, CancelLeavesTheProjectUnchanged) {
  TAnschlussprofilForm& f = *form_;
  const std::vector<uint8_t> before = sample_->snapshot();
  // Family, row, own-profile and eccentricity edits are all made, so a write made too early by one
  // of them would show in the snapshot.
  f.cbProfile->setCurrentIndex(12);
  click_row(2);
  tick(f.cbEigenesProfil);
  type(f.edEz, "77");
  QTest::mouseClick(f.btnCancel, Qt::LeftButton);
  EXPECT_EQ(f.result(), QDialog::Rejected);
  EXPECT_FALSE(f.isVisible());
  EXPECT_EQ(sample_->snapshot(), before);
}

}  // namespace
}  // namespace app
