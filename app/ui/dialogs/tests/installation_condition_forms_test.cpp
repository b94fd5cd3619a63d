// The five installation-condition dialogs, driven through their real widgets over a real
// project with the texts of the built German library. The openers run with a stand-in for the
// modal loop that shows the dialog and clicks through it.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QTableWidget>
#include <QTest>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "anchormodel/ui/tests/application_fixture.h"
#include "app/dialogs/clearance_hole_question.h"
#include "app/tests/project_fixture.h"
#include "app/ui/dialogs/anchor_bending_form.h"
#include "app/ui/dialogs/clearance_hole_form.h"
#include "app/ui/dialogs/edge_reinforcement_form.h"
#include "app/ui/dialogs/installation_sketches.h"
#include "app/ui/dialogs/material_condition_tick_crack_form.h"
#include "app/ui/dialogs/material_condition_tick_surface_form.h"
#include "objectlist/core/unilist_errors.h"
#include "program_base/language_manager.h"
#include "program_base/message_dialog.h"

namespace app {
namespace {

// The title colour the group boxes of the bending dialog must have when it opens.
const QColor kBlue(0, 80, 231);

// Clicks a check box on its indicator: the box may be wider than its text.
void ClickBox(QCheckBox* Box) {
  // Aims 6 pixels from the left edge at half height: a box 20 pixels high is clicked at (6, 10).
  QTest::mouseClick(Box, Qt::LeftButton, {}, QPoint(6, Box->height() / 2));
}

// Texts of the message boxes raised during a test. The callback set in SetUp captures nothing, so
// it needs a list at namespace level.
std::vector<std::string> messages;

// Joins the running application with a project the dialogs can edit. Tests set values in the
// project, run an opener or a form on it, and read the same project afterwards.
class InstallationConditionFormsTest : public anchormodel_test::ApplicationTest,
                                       public app_test::ProjectFixture {
 protected:
  void SetUp() override {
    ApplicationTest::SetUp();
    // Copied before the manager is created on this folder, so the German texts are there when the
    // manager starts.
    std::filesystem::copy_file(GERMAN_LANGUAGE_LIBRARY, folder_.path() / "Brimlow.de_DE.so");
    program_base::CreateLanguageManager(program_base::lng_deu,
                                        {folder_.str(), folder_.str(), folder_.str()});
    messages.clear();
    program_base::SetMessageDlgProc([](const program_base::TMsgDlgRequest& request) {
      messages.push_back(request.Msg);
      return int32_t{objectlist::mrOk};
    });
  }
  void TearDown() override {
    // Undoes SetUp in reverse and empties the global captions, so that no text or callback of this
    // test reaches the next one.
    program_base::SetMessageDlgProc(nullptr);
    program_base::FreeLanguageManager();
    program_base::MsgDlgCaptions = {};
    program_base::MsgDlgButtonCaptions = {};
    ApplicationTest::TearDown();
  }

  // A stand-in for the modal loop: shows the dialog, lets Drive work on it and answers the
  // modal result it ended with (0 while it is still open).
  template <typename Form>
  static TRunModal Driving(std::function<void(Form&)> Drive) {
    // Drive is captured by value because the returned function runs later, inside the opener, when
    // the argument of Driving is gone.
    return [Drive](QDialog& dialog) {
      dialog.show();
      // EXPECT rather than ASSERT: an ASSERT returns without a value, which does not compile in a
      // function that returns the modal result.
      EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog));
      // The cast to a reference throws std::bad_cast if the opener shows another kind of dialog,
      // so Drive never works on the wrong form.
      Drive(dynamic_cast<Form&>(dialog));
      // A dialog that refused OK is still visible and answers 0, which the opener must not take
      // for an accepted one.
      return dialog.isVisible() ? 0 : dialog.result();
    };
  }

  // Sets all four bending values at once, so each test states its full starting point instead of
  // relying on the defaults of the project.
  void store_bending(bool Bending, int32_t Thickness, bool Clamping, double Alpham) {
    geometrie().SetbiegungNotwendig(Bending);
    geometrie().SetDicke_NichttragendeSchicht(Thickness);
    geometrie().SetKlemmung(Clamping);
    geometrie().SetAlpham(Alpham);
  }
};

// --- Anchor bending. ---

TEST_F(InstallationConditionFormsTest, BendingOpensWithTheProjectAndStyledBlueGroups) {
  store_bending(true, 20, true, 1.3);
  TFormDuebelbiegung form(nullptr, &params_, platform::TFormatSettings::German());
  EXPECT_EQ(form.windowTitle(), "Dübelbiegung");
  EXPECT_EQ(form.lblDicke->text(), "Dicke Zwischenschicht d =");
  EXPECT_EQ(form.lblEinheit->text(), "mm");
  EXPECT_TRUE(form.memoDuebelbiegung->toPlainText().startsWith("Sind die nachfolgenden"));
  EXPECT_FALSE(form.memoDuebelbiegung->toPlainText().contains('\r'));
  // The box says that the conditions are met, the stored flag that bending is necessary. They are
  // opposites, so a stored true opens unticked.
  EXPECT_FALSE(form.cbBedingungenEingehalten->isChecked());
  EXPECT_EQ(form.edDicke->text(), "20");
  EXPECT_TRUE(form.cbKlemmung->isChecked());
  EXPECT_TRUE(form.cbKlemmung->isEnabled());
  // The slider counts tenths above 1.0: 1.3 stands at 3, and 2.0 at the end position 10.
  EXPECT_EQ(form.trackbarEinspanngrad->value(), 3);
  EXPECT_EQ(ShownSketch(form.imgEinspanngrad), "FINALALPHAGROESSER1");
  EXPECT_EQ(ShownSketch(form.imgKlemmung), "FINALDUEBELMITKLEMMUNG");
  EXPECT_EQ(ShownSketch(form.imgAbstandsmontage), kLayerSketch);
  EXPECT_EQ(form.lblHinweisEinspanngrad->text(),
            "Das Kippmoment wird teilweise vom System aufgenommen.");
  for (QGroupBox* group : {form.gbBedingungenBiegung, form.gbEinstellungenBiegung}) {
    EXPECT_EQ(group->palette().color(QPalette::WindowText), kBlue);
    EXPECT_TRUE(group->font().bold());
  }
}

TEST_F(InstallationConditionFormsTest, BendingConditionsBoxSwitchesTheLowerPart) {
  store_bending(true, 20, false, 1.0);
  TFormDuebelbiegung form(nullptr, &params_, platform::TFormatSettings::German());
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));

  // Ticking the box means bending need not be considered, so everything in the lower group is
  // switched off.
  ClickBox(form.cbBedingungenEingehalten);
  ASSERT_TRUE(form.cbBedingungenEingehalten->isChecked());
  // The title has a colour of its own and would not turn grey by itself when the group is
  // disabled, so its colour is checked separately.
  EXPECT_EQ(form.gbEinstellungenBiegung->palette().color(QPalette::WindowText),
            QApplication::palette().color(QPalette::Disabled, QPalette::WindowText));
  for (QWidget* control :
       std::initializer_list<QWidget*>{form.gbEinstellungenBiegung, form.edDicke, form.cbKlemmung,
                                       form.trackbarEinspanngrad, form.lblHinweisEinspanngrad}) {
    EXPECT_FALSE(control->isEnabled()) << control->objectName().toStdString();
  }
  // The hint is emptied, not just greyed out; it must come back with its text when the box is
  // unticked.
  EXPECT_EQ(form.lblHinweisEinspanngrad->text(), "");

  ClickBox(form.cbBedingungenEingehalten);
  // After switching back, the title is expected in the normal text colour of the application, not
  // in the blue it opens with.
  EXPECT_EQ(form.gbEinstellungenBiegung->palette().color(QPalette::WindowText),
            QApplication::palette().color(QPalette::Active, QPalette::WindowText));
  EXPECT_TRUE(form.trackbarEinspanngrad->isEnabled());
  EXPECT_EQ(form.lblHinweisEinspanngrad->text(), "Das Kippmoment wird vom Dübel aufgenommen.");
}

TEST_F(InstallationConditionFormsTest, BendingSliderToTheEndShowsTwoAndOkStoresIt) {
  store_bending(true, 20, false, 1.3);
  const bool written = EditAnchorBending(
      nullptr, params_, Driving<TFormDuebelbiegung>([](TFormDuebelbiegung& f) {
        f.trackbarEinspanngrad->setFocus();
        // The End key moves a slider to its maximum, here 10, which stands for 2.0. The slider
        // needs the focus first, as it would with a real keyboard.
        QTest::keyClick(f.trackbarEinspanngrad, Qt::Key_End);
        EXPECT_EQ(f.trackbarEinspanngrad->value(), 10);
        // The formula is shown as a picture, so its text is read from a property of the label. The
        // opener is given no format settings, hence the comparison with those of the process.
        EXPECT_EQ(f.imgAlphaM->property("FormulaText").toString().toStdString(),
                  f.GetSettings().AlphamFormula(platform::ProcessFormatSettings()));
        EXPECT_FALSE(f.imgAlphaM->pixmap().isNull());
        EXPECT_EQ(ShownSketch(f.imgEinspanngrad), "FINALALPHAGLEICH2");
        EXPECT_EQ(f.lblHinweisEinspanngrad->text(), "Das Kippmoment wird vom System aufgenommen.");
        QTest::mouseClick(f.btnOk, Qt::LeftButton);
      }));
  EXPECT_TRUE(written);
  EXPECT_DOUBLE_EQ(geometrie().GetAlpham(), 2.0);
  // The conditions box was left alone, so the flag set at the start must survive OK.
  EXPECT_TRUE(geometrie().GetbiegungNotwendig());
}

// Without a layer the clamping box is greyed out, and its tick, left from an earlier layer, is
// not stored: nothing is clamped.
TEST_F(InstallationConditionFormsTest, BendingWithoutLayerDisablesClampingAndStoresNone) {
  // Thickness 0 together with a stored clamping is the case in question: the tick is there but has
  // no layer to clamp.
  store_bending(true, 0, true, 1.0);
  const bool written =
      EditAnchorBending(nullptr, params_, Driving<TFormDuebelbiegung>([](TFormDuebelbiegung& f) {
                          EXPECT_FALSE(f.cbKlemmung->isEnabled());
                          // A layer makes clamping a choice once the entry is left.
                          f.edDicke->setFocus();
                          // The old entry is selected so that typing replaces it; otherwise 15
                          // would be added to the 0 already there.
                          f.edDicke->selectAll();
                          QTest::keyClicks(f.edDicke, "15");
                          QTest::keyClick(f.edDicke, Qt::Key_Return);
                          EXPECT_TRUE(f.cbKlemmung->isEnabled());
                          EXPECT_TRUE(f.isVisible()) << "Enter belongs to the entry";
                          // Goes back from 15 to 0 to show that the box is switched off again, not
                          // only on. OK then stores thickness 0 and no clamping.
                          f.edDicke->selectAll();
                          QTest::keyClicks(f.edDicke, "0");
                          QTest::keyClick(f.edDicke, Qt::Key_Return);
                          EXPECT_FALSE(f.cbKlemmung->isEnabled());
                          QTest::mouseClick(f.btnOk, Qt::LeftButton);
                        }));
  EXPECT_TRUE(written);
  EXPECT_EQ(geometrie().GetDicke_NichttragendeSchicht(), 0);
  EXPECT_FALSE(geometrie().GetKlemmung());
}

TEST_F(InstallationConditionFormsTest, BendingConditionsMetStillStoresTheValuesShown) {
  store_bending(true, 12, true, 1.5);
  EditAnchorBending(nullptr, params_, Driving<TFormDuebelbiegung>([](TFormDuebelbiegung& f) {
                      // The tick disables thickness, clamping and slider, but OK still reads them.
                      // Only the flag changes; 12, the clamping and 1.5 are stored as shown, so
                      // they are there again if bending is needed later.
                      ClickBox(f.cbBedingungenEingehalten);
                      QTest::mouseClick(f.btnOk, Qt::LeftButton);
                    }));
  EXPECT_FALSE(geometrie().GetbiegungNotwendig());
  EXPECT_EQ(geometrie().GetDicke_NichttragendeSchicht(), 12);
  EXPECT_TRUE(geometrie().GetKlemmung());
  EXPECT_DOUBLE_EQ(geometrie().GetAlpham(), 1.5);
}

TEST_F(InstallationConditionFormsTest, BendingThicknessEntryTakesOnlyLayerThicknesses) {
  store_bending(true, 0, false, 1.0);
  TFormDuebelbiegung form(nullptr, &params_);
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  form.edDicke->setFocus();
  form.edDicke->selectAll();
  // Keys are checked one at a time: the minus and the letter are dropped, the digits stay, and
  // "-1a25" becomes 125.
  QTest::keyClicks(form.edDicke, "-1a25");
  EXPECT_EQ(form.edDicke->text(), "125");
  // The first zero gives 1250 and is taken; the second would give 12500 and is refused, leaving
  // the text as it was.
  QTest::keyClicks(form.edDicke, "00");  // 12500 is beyond the thickest layer
  EXPECT_EQ(form.edDicke->text(), "1250");
  // A point and a comma alike, as in the cells; the value is rounded when it is taken.
  for (const char* typed : {"2,5", "2.5"}) {
    form.edDicke->selectAll();
    QTest::keyClicks(form.edDicke, typed);
    // Both spellings give 2, so the half is not rounded up to 3.
    EXPECT_EQ(LayerThicknessOf(form.edDicke->text().toStdString()), 2) << typed;
  }
}

TEST_F(InstallationConditionFormsTest, BendingRefusedThicknessIsShownAndNothingWritten) {
  store_bending(true, 12, true, 1.5);
  // A copy of the whole project as bytes. Comparing it afterwards finds a change in any stored
  // value, not only in those the dialog shows.
  const std::vector<uint8_t> before = app_test::ProjectBytes(params_);
  const bool written =
      EditAnchorBending(nullptr, params_, Driving<TFormDuebelbiegung>([](TFormDuebelbiegung& f) {
                          f.edDicke->setText("-4");  // past the entry's own check
                          // OK refuses the entry and leaves the dialog open. Driving therefore
                          // answers 0, the opener returns false and the other values on the form
                          // are not written either.
                          QTest::mouseClick(f.btnOk, Qt::LeftButton);
                          EXPECT_TRUE(f.isVisible());
                        }));
  EXPECT_FALSE(written);
  ASSERT_EQ(messages.size(), 1u);
  // The message must quote the refused entry, so that the user can see which text is meant.
  EXPECT_NE(messages[0].find("'-4'"), std::string::npos) << messages[0];
  EXPECT_EQ(app_test::ProjectBytes(params_), before);
}

TEST_F(InstallationConditionFormsTest, BendingCancelLeavesTheProjectAlone) {
  store_bending(true, 12, true, 1.5);
  const std::vector<uint8_t> before = app_test::ProjectBytes(params_);
  const bool written =
      EditAnchorBending(nullptr, params_, Driving<TFormDuebelbiegung>([](TFormDuebelbiegung& f) {
                          // Changes both the box and the slider before cancelling; unchanged
                          // controls would prove nothing about Cancel.
                          ClickBox(f.cbBedingungenEingehalten);
                          f.trackbarEinspanngrad->setValue(9);
                          QTest::mouseClick(f.btnCancel, Qt::LeftButton);
                        }));
  EXPECT_FALSE(written);
  EXPECT_EQ(app_test::ProjectBytes(params_), before);
}

// --- Surface reinforcement and crack width. ---

TEST_F(InstallationConditionFormsTest, SurfaceReinforcementFocusesTheBoxAndOkStoresIt) {
  material().SetDicht(false);
  const bool written = EditSurfaceReinforcementTick(
      nullptr, params_, Driving<TFormFlaechenbewehrung>([](TFormFlaechenbewehrung& f) {
        EXPECT_EQ(f.windowTitle(), "Engmaschige Flächenbewehrung");
        EXPECT_EQ(f.cbFlaechenbewehrung->text(), "engmaschige Flächenbewehrung ist vorhanden");
        EXPECT_FALSE(f.cbFlaechenbewehrung->isChecked());
        // The box has the focus at once, so the dialog can be worked from the keyboard without
        // tabbing past the note.
        EXPECT_TRUE(f.cbFlaechenbewehrung->hasFocus());
        // The note is for reading only: it takes no focus, shows no caret and accepts no text.
        EXPECT_EQ(f.memoHinweistext->focusPolicy(), Qt::NoFocus);
        EXPECT_EQ(f.memoHinweistext->cursorWidth(), 0);
        EXPECT_TRUE(f.memoHinweistext->isReadOnly());
        ClickBox(f.cbFlaechenbewehrung);
        QTest::mouseClick(f.btnOk, Qt::LeftButton);
      }));
  EXPECT_TRUE(written);
  EXPECT_TRUE(material().GetDicht());
}

TEST_F(InstallationConditionFormsTest, CrackWidthOpensFromTheProjectAndStoresTheTickOnOk) {
  struct Case {
    bool stored;
    bool click;
    bool ok;
    bool written;
    bool after;
  };
  // Each row gives the stored tick, whether the box is clicked, OK or Cancel, and then the
  // expected answer and stored tick. Row 1 turns true into false with OK. Row 3 changes nothing,
  // yet OK still answers true. Row 4 clicks the tick away, but Cancel keeps true.
  const Case cases[] = {{true, true, true, true, false},
                        {false, true, true, true, true},
                        {true, false, true, true, true},
                        {true, true, false, false, true}};
  for (const Case& c : cases) {
    // All rows share one project, so the tick is set anew for each; otherwise a row would start
    // from the result of the one before.
    material().SetBewehrungRBO3vorh(c.stored);
    const bool written = EditCrackWidthTick(
        nullptr, params_, Driving<TRissbreitenbegrenzungForm>([&c](TRissbreitenbegrenzungForm& f) {
          EXPECT_EQ(f.cbRissbreitenbegrenzung->isChecked(), c.stored);
          EXPECT_TRUE(f.btnOk->isDefault());
          EXPECT_EQ(f.gbErklaerung->title(), "Erklärung");
          // The click has to come before the button, since either button closes the dialog.
          if (c.click) ClickBox(f.cbRissbreitenbegrenzung);
          QTest::mouseClick(c.ok ? f.btnOk : f.btnCancel, Qt::LeftButton);
        }));
    EXPECT_EQ(written, c.written);
    EXPECT_EQ(material().GetBewehrungRBO3vorh(), c.after);
  }
}

// --- Edge reinforcement. ---

TEST_F(InstallationConditionFormsTest, EdgeReinforcementThreeUntickedStraightStoresOne) {
  // The value 3 opens with both boxes ticked.
  material().SetRandbewehrung(3);
  const bool written = EditEdgeReinforcement(
      nullptr, params_, Driving<TRandbewehrungForm>([](TRandbewehrungForm& f) {
        EXPECT_EQ(f.cbGeradeRandbewehrung->text(), "Gerade Randbewehrung ø a ≥ 12 mm");
        EXPECT_EQ(f.cbEngmaschigeAufhaengebewehrung->text(),
                  "engmaschige Aufhängebewehrung s ≤ 100 mm");
        EXPECT_EQ(ShownSketch(f.imgSkizze), kEdgeReinforcementSketch);
        EXPECT_TRUE(f.cbGeradeRandbewehrung->isChecked());
        EXPECT_TRUE(f.cbEngmaschigeAufhaengebewehrung->isChecked());
        // The stirrups depend on the straight bar, so unticking the bar unticks them too. With
        // both boxes empty, OK stores 1.
        ClickBox(f.cbGeradeRandbewehrung);
        EXPECT_FALSE(f.cbEngmaschigeAufhaengebewehrung->isChecked());
        QTest::mouseClick(f.btnOK, Qt::LeftButton);
      }));
  EXPECT_TRUE(written);
  EXPECT_EQ(material().GetRandbewehrung(), 1);
}

TEST_F(InstallationConditionFormsTest, EdgeReinforcementStirrupsBringTheStraightBar) {
  material().SetRandbewehrung(1);
  EditEdgeReinforcement(nullptr, params_, Driving<TRandbewehrungForm>([](TRandbewehrungForm& f) {
                          // The same dependency from the other side: starting at 1 with no tick,
                          // choosing the stirrups also ticks the straight bar, and OK stores 3.
                          ClickBox(f.cbEngmaschigeAufhaengebewehrung);
                          EXPECT_TRUE(f.cbGeradeRandbewehrung->isChecked());
                          QTest::mouseClick(f.btnOK, Qt::LeftButton);
                        }));
  EXPECT_EQ(material().GetRandbewehrung(), 3);

  // Goes on from the 3 just stored. Unticking the bar would lead to 1, but Cancel must leave every
  // byte of the project as it was.
  const std::vector<uint8_t> before = app_test::ProjectBytes(params_);
  EXPECT_FALSE(EditEdgeReinforcement(nullptr, params_,
                                     Driving<TRandbewehrungForm>([](TRandbewehrungForm& f) {
                                       ClickBox(f.cbGeradeRandbewehrung);
                                       QTest::mouseClick(f.btnCancel, Qt::LeftButton);
                                     })));
  EXPECT_EQ(app_test::ProjectBytes(params_), before);
}

// --- Clearance hole. ---

TEST_F(InstallationConditionFormsTest, ClearanceHoleShowsTheTableWithCancelFocused) {
  TDurchgangslochOkForm form(nullptr);
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  // Cancel has the focus at the start, so a stray Enter does not answer the question.
  EXPECT_TRUE(form.btnCancel->hasFocus());
  QTableWidget* grid = form.stringGridDurchangsloch;
  ASSERT_EQ(grid->rowCount(), 2);
  // One column for the row captions and twelve for the pairs of anchor and hole diameters.
  ASSERT_EQ(grid->columnCount(), 13);
  EXPECT_EQ(grid->columnWidth(0), 130);
  // The height depends on the resolution of the screen, so it is computed by the function for row
  // heights rather than given as a fixed number.
  EXPECT_EQ(grid->rowHeight(0), ClearanceHoleRowHeight(grid->logicalDpiY()));
  EXPECT_EQ(grid->item(0, 0)->text(), "ø Dübel [mm]");
  EXPECT_EQ(grid->item(1, 0)->text(), "ø Loch [mm]");
  QStringList pairs;
  // Starts at 1 to pass over the captions. Each column joins its two rows, so the first pair reads
  // 6/7: anchor 6 mm, hole 7 mm.
  for (int column = 1; column < 13; ++column)
    pairs << grid->item(0, column)->text() + "/" + grid->item(1, column)->text();
  EXPECT_EQ(pairs.join(' '), "6/7 8/9 10/12 12/14 14/16 16/18 18/20 20/22 22/24 24/26 27/30 30/33");
}

TEST_F(InstallationConditionFormsTest, ClearanceHoleAnswers) {
  struct Case {
    const char* button;
    bool written;
    bool hole_ok;
    bool filled;
  };
  // Yes and No both count as answers and are written; Yes accepts the hole and leaves the mortar
  // flag, No clears the mortar flag. Cancel answers false and changes neither.
  const Case cases[] = {{"btnYes", true, true, true},
                        {"btnNo", true, false, false},
                        {"btnCancel", false, false, true}};
  for (const Case& c : cases) {
    // Starting from false and true, Yes can be seen in the first flag and No in the second, so the
    // three outcomes differ from each other.
    geometrie().SetDurchgangslochOk(false);
    geometrie().SetLochMitMoertelGefuellt(true);
    const bool written = AskClearanceHole(
        nullptr, params_, Driving<TDurchgangslochOkForm>([&c](TDurchgangslochOkForm& f) {
          // The button is looked up by its object name, so renaming one in the form means changing
          // the table above as well.
          QTest::mouseClick(f.findChild<QPushButton*>(c.button), Qt::LeftButton);
        }));
    SCOPED_TRACE(c.button);
    EXPECT_EQ(written, c.written);
    EXPECT_EQ(geometrie().GetDurchgangslochOk(), c.hole_ok);
    EXPECT_EQ(geometrie().GetLochMitMoertelGefuellt(), c.filled);
  }
}

TEST_F(InstallationConditionFormsTest, ClearanceHoleEnterPressesTheFocusedCancel) {
  const std::vector<uint8_t> before = app_test::ProjectBytes(params_);
  EXPECT_FALSE(AskClearanceHole(nullptr, params_,
                                Driving<TDurchgangslochOkForm>([](TDurchgangslochOkForm& f) {
                                  // The key goes to the dialog, not straight to a button. It must
                                  // end as Cancel does: a false answer and an unchanged project.
                                  QTest::keyClick(&f, Qt::Key_Return);
                                })));
  EXPECT_EQ(app_test::ProjectBytes(params_), before);
}

}  // namespace
}  // namespace app
