// The short result without a display, over real calculations of the sample installation: the
// current anchor's articles, the forces on the anchors of the layout, the utilisation of every
// failure mode by method, and how its rows are painted.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "anchormodel/datenformat.h"
#include "anchormodel/pre_selection.h"
#include "anchormodel/project_container.h"
#include "app/tests/second_article.h"
#include "app/trees/tests/result_tree_fixture.h"
#include "platform/format.h"

namespace app::test_support {
namespace {

using objectlist::TUniversalObject;

// One call of the short result's change callback, kept for later checks. A build reports with a
// null sender, while ticking a row reports the tree itself as sender, so the sender tells the two
// paths apart. The pointers are only compared by the tests, apart from that nothing is owned here.
struct ShortResultChange {
  const void* sender;
  TUniversalObject* artikel;
};

// The handler, the project and both trees come from the base fixture. This class adds the record
// of reported articles and the steps that bring the short result onto its tree.
class ShortResultTest : public ResultTreeFixture {
 protected:
  ShortResultTest() {
    // Registered in the constructor, so calls made by the test body's first build are recorded
    // too. The base is already constructed at this point, so the handler can be used.
    handler_->SetOnShortResultChanged([this](const void* Sender, TUniversalObject* Artikel) {
      changes_.push_back({Sender, Artikel});
    });
  }

  // Calculates the anchors, focuses the row of the first one and builds its short result, as
  // the main window does when the user opens it.
  void show_short_result(const std::vector<const char*>& Anchors) {
    tick(Anchors);
    calculate_and_build();
    // The build works from the project's current anchor: without one it leaves the tree empty. So
    // the anchor is made current and its overview row focused before the short result is built.
    project_->SetCurDuebel(anchor(Anchors.at(0)));
    handler_->vstResultOverviewFocusChanged(
        &overview_, handler_->GetResultNodeForDuebel(anchor(Anchors.at(0))), 0);
    // Drops whatever the calculation and the focus change reported. After this the record holds
    // the calls of the build below alone, which lets tests demand exactly one entry.
    changes_.clear();
    handler_->BuildShortResultTree(&short_result_);
  }

  // Column 0 of every row, children indented by two blanks per level.
  std::vector<std::string> captions() {
    std::vector<std::string> lines;
    for (const ShortResultNode* row : short_result_.AllRows()) {
      std::string indent;
      for (const ShortResultNode* p = row->Parent; p != nullptr; p = p->Parent) indent += "  ";
      lines.push_back(indent + cell(row, 0));
    }
    return lines;
  }
  // Reads the text the way a view would, through the handler, so the formatting is tested along
  // with the value. Column 0 is the caption, 1 to 3 hold the forces and 4 the utilisation.
  std::string cell(const ShortResultNode* Row, int32_t Column) {
    return handler_->vstShortResultGetText(&short_result_, Row, Column);
  }
  // Top level rows in build order: 0 the articles, 1 the forces, 2 the utilisations. A missing
  // group throws from at instead of reading past the end. Fetch the row again after a build,
  // because the build replaces the rows.
  const ShortResultNode* group(int Index) {
    return short_result_.ChildrenOf(nullptr).at(static_cast<size_t>(Index)).get();
  }

  std::vector<ShortResultChange> changes_;
};

// The tick stands at the article the report proposes: the first long enough to clamp the plate
// and the layer under it, else the first.
TEST_F(ShortResultTest, TheProposedArticleIsTicked) {
  const char* name = "SAMPLE-EU M12 5.8";
  objectlist::TUniversalObject* duebel = anchor(name);
  // A second article of 30 mm after the anchor's own, made 10 mm short.
  // A second article of 30 mm after the anchor's own, made 10 mm short.
  app_test::AddSecondArticle(*nav_->GetDatenbank(), *duebel, 10, 30);
  // The anchor's own article clamps 10 mm and the second one 30 mm. At 10 the first is long
  // enough, so row 0 is ticked; at 15 it falls short and row 1 takes over; at 40 neither reaches,
  // and the choice falls back to row 0.
  const struct {
    double h;
    size_t Ticked;
  } cases[] = {{10, 0}, {15, 1}, {40, 0}};
  for (const auto& k : cases) {
    SCOPED_TRACE(k.h);
    // Set before the calculation, which show_short_result runs anew in each round together with
    // the build.
    project_->GetGeometrie()->Seth(k.h);
    show_short_result({name});
    const ShortResultNode* articles = group(0);
    ASSERT_EQ(articles->Children.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
      EXPECT_EQ(articles->Children[i]->CheckState,
                i == k.Ticked ? csCheckedNormal : csUncheckedNormal);
    }
    // One report per build, not one per row, and it carries the article of the ticked row.
    ASSERT_EQ(changes_.size(), 1u);
    EXPECT_EQ(changes_[0].artikel, articles->Children[k.Ticked]->Data.Artikel);
  }
}

// Runs one sample anchor after another through the same project. The expected captions of the
// method and of the pull-out row change with the anchor, the structure of the tree does not.
TEST_F(ShortResultTest, ShowsArticlesForcesAndUtilisationsByTheAnchorsMethod) {
  struct Case {
    const char* anchor;
    std::string article;  // compared when given
    // Follows the dash in the heading of the utilisation group.
    std::string method;
    // Caption of the second check row, which depends on the method: 90060 goes with method 30055,
    // 90007 with method 30028.
    std::string pull_out;
  };
  const Case cases[] = {
      {"SAMPLE-EU M12 5.8",
       "S-EU-M12-58 - Anchor rod M12x140 (sample) - Threaded rod M12, galvanised 5.8, with nut and "
       "washer (sample)",
       text(30028), text(90007)},
      {"SAMPLE-TR M12 8.8", "", text(30055), text(90060)},
      {"SAMPLE-OWN M12", "", text(30028), text(90007)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.anchor);
    show_short_result({c.anchor});
    EXPECT_EQ(short_result_.GetTag(), kShortResultTreeTag);
    const anchormodel::TErgebnis& result = *project_->GetErgebnis();
    // Stops the case here if nothing was calculated, since the comparisons below would then hold
    // for empty results as well.
    ASSERT_GT(result.GetMaxAuslastung(), 0) << "the project is the anchor's calculation";

    // The chosen article: every article of the anchor, the first ticked.
    const ShortResultNode* articles = group(0);
    EXPECT_EQ(cell(articles, 0), text(80010) + ":");
    // One row in each case: the anchor's single article or, for an anchor without articles, the
    // row that stands in for it.
    ASSERT_EQ(articles->Children.size(), 1u);
    const ShortResultNode* article = articles->Children[0].get();
    EXPECT_EQ(article->CheckType, ctRadioButton);
    EXPECT_EQ(article->CheckState, csCheckedNormal);
    ASSERT_EQ(changes_.size(), 1u);
    // Null because the build made the choice, not a click in the tree.
    EXPECT_EQ(changes_[0].sender, nullptr);
    if (!c.article.empty()) {
      EXPECT_EQ(cell(article, 0), c.article);
      ASSERT_NE(article->Data.Artikel, nullptr);
      // The row points into the article list of the tree, and the callback hands out that same
      // pointer.
      EXPECT_EQ(article->Data.Artikel->GetParentList(), short_result_.GetArticleList());
      EXPECT_EQ(changes_[0].artikel, article->Data.Artikel);
    }

    // The forces: 10 kN over four anchors.
    const ShortResultNode* forces = group(1);
    EXPECT_EQ(cell(forces, 0), text(50045) + ":");
    // The heading row and one row for each of the four anchors.
    ASSERT_EQ(forces->Children.size(), 5u);
    const ShortResultNode* heading = forces->Children[0].get();
    EXPECT_EQ(cell(heading, 0), text(200004));
    EXPECT_EQ(cell(heading, 1) + "|" + cell(heading, 2) + "|" + cell(heading, 3),
              "Nd [kN]|Vd [kN]|Md [Nm]");
    for (int i = 1; i <= 4; ++i) {
      const ShortResultNode* force = forces->Children[static_cast<size_t>(i)].get();
      EXPECT_EQ(cell(force, 0), text(50031) + " " + std::to_string(i) + " ");
      // 10 kN / 4 = 2.50 kN of tension for each anchor; the load brings neither shear nor moment,
      // so the next two columns read 0.00.
      EXPECT_EQ(cell(force, 1), "2.50");
      EXPECT_EQ(cell(force, 2), "0.00");
      EXPECT_EQ(cell(force, 3), "0.00");
      // Force rows have no utilisation: blanks stand in the column where the checks show their
      // percentage, and -1 in place of an image.
      EXPECT_EQ(cell(force, 4), "   ");
      EXPECT_EQ(force->Data.ImageIndex, -1);
    }

    // The utilisations of the method's checks.
    const ShortResultNode* checks = group(2);
    EXPECT_EQ(cell(checks, 0), text(20043) + " - " + c.method);
    // Fixed order that the row numbers of the failure mode test rely on: 0 steel under tension, 1
    // pull-out, 2 Betonausbruch, 3 Spalten, 4 steel under shear, 5 pry-out, 6 concrete edge, 7
    // interaction.
    ASSERT_EQ(checks->Children.size(), 8u);
    EXPECT_EQ(cell(checks->Children[1].get(), 0), c.pull_out);
    // Taken from the result rather than written as a number, so the check follows the sample data;
    // being above 0 shows that the row is not merely an unset value.
    const double steel = result.GetMaxAuslastung_Stahlversagen();
    EXPECT_GT(steel, 0);
    EXPECT_EQ(cell(checks->Children[0].get(), 0), text(200025));
    EXPECT_EQ(cell(checks->Children[0].get(), 4), platform::Format("%.2f", {steel}) + "  %");
    EXPECT_EQ(cell(checks->Children[7].get(), 0), text(100010));
    EXPECT_EQ(cell(checks->Children[7].get(), 4),
              platform::Format("%.2f", {result.GetInteraktion()}) + "  %");
    for (const auto& check : checks->Children) {
      EXPECT_EQ(
          handler_->vstShortResultGetImageIndex(&short_result_, check.get(), ImageKind::Normal, 5),
          kImageAdmissible);
    }
    EXPECT_EQ(short_result_.ChildrenOf(nullptr).size(), 3u);
    // Equal counts mean that the build leaves the groups expanded, so no row waits behind a
    // collapsed one.
    EXPECT_EQ(short_result_.VisibleRows().size(), short_result_.AllRows().size());
  }
}

TEST_F(ShortResultTest, AnAnchorWithoutArticlesOffersNone) {
  show_short_result({"SAMPLE-OWN M12"});
  const ShortResultNode* row = group(0)->Children.at(0).get();
  EXPECT_EQ(cell(row, 0), " - " + text(120028) + " - ");
  EXPECT_EQ(row->CheckType, ctRadioButton);
  EXPECT_EQ(row->CheckState, csCheckedNormal);
  EXPECT_EQ(row->Data.Artikel, nullptr);
  ASSERT_EQ(changes_.size(), 1u);
  EXPECT_EQ(changes_[0].artikel, nullptr);
}

// Overwrites single values of a finished result and builds again. Values stay set from case to
// case, which does no harm as each case reads just its own row.
TEST_F(ShortResultTest, EachUtilisationRowShowsItsFailureModesValue) {
  struct Case {
    const char* name;
    // A plain function pointer, which works because the lambdas capture nothing.
    void (*set)(anchormodel::TErgebnis&);
    // Index within the utilisation group.
    int row;
    int32_t caption;
    const char* value;
    int32_t image;
  };
  // Values are percentages already, so 0.40 reads as 0.40 % and not 40 %. The image turns at the
  // limits: 100 is still admissible, 100.01 is not, and neither is -1. Where two failure modes
  // share a row, the larger value decides both the number and the caption.
  const Case cases[] = {
      {"shear with lever arm on a tie",
       [](anchormodel::TErgebnis& e) {
         e.SetMaxAuslastung_StahlversagenQH(0.40);
         // Equal to the value with lever arm: on a tie the caption of the lever arm, 200029, is
         // kept.
         e.SetMaxAuslastung_StahlversagenQ(0.40);
       },
       4, 200029, "0.40  %", kImageAdmissible},
      {"plain shear governs",
       [](anchormodel::TErgebnis& e) {
         e.SetMaxAuslastung_StahlversagenQH(0.3);
         // 0.5 exceeds 0.3, so the row changes to the caption of plain shear and shows 0.50.
         e.SetMaxAuslastung_StahlversagenQ(0.5);
       },
       4, 200028, "0.50  %", kImageAdmissible},
      {"pry-out of the single anchor governs",
       [](anchormodel::TErgebnis& e) {
         e.SetMaxAuslastung_BetonausbruchQ(12.5);
         // 40.125 is exact in binary and thus a true tie at two decimals. The expected 40.13 pins
         // rounding away from zero; rounding half to even would give 40.12.
         e.SetMaxAuslastung_BetonausbruchQDuebel(40.125);
       },
       5, 170024, "40.13  %", kImageAdmissible},
      {"concrete edge overloaded",
       [](anchormodel::TErgebnis& e) { e.SetMaxAuslastung_BetonkantenbruchQ(100.01); }, 6, 30036,
       "100.01  %", kImageNotAdmissible},
      {"exactly 100 is admissible",
       [](anchormodel::TErgebnis& e) { e.SetMaxAuslastung_Spalten(100); }, 3, 200013, "100.00  %",
       kImageAdmissible},
      {"a negative value is not",
       [](anchormodel::TErgebnis& e) { e.SetMaxAuslastung_Betonausbruch(-1); }, 2, 30033,
       "-1.00  %", kImageNotAdmissible},
      {"interaction", [](anchormodel::TErgebnis& e) { e.SetInteraktion(87.654); }, 7, 100010,
       "87.65  %", kImageAdmissible},
  };
  show_short_result({"SAMPLE-EU M12 5.8"});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Followed by a build alone. Calculating again would replace the value just set.
    c.set(*project_->GetErgebnis());
    handler_->BuildShortResultTree(&short_result_);
    const ShortResultNode* row = group(2)->Children.at(static_cast<size_t>(c.row)).get();
    EXPECT_EQ(cell(row, 0), text(c.caption));
    EXPECT_EQ(cell(row, 4), c.value);
    EXPECT_EQ(handler_->vstShortResultGetImageIndex(&short_result_, row, ImageKind::Normal, 5),
              c.image);
  }
}

TEST_F(ShortResultTest, LayoutsShowOneForceRowPerAnchor) {
  struct Case {
    int32_t typ;
    size_t anchors;
  };
  // Layout 1 holds one anchor, 6 four (the default); a layout with more rows below it.
  const Case cases[] = {{6, 4}, {1, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typ);
    project_->GetGeometrie()->SetTyp(c.typ);
    // Brings the anchor list in line with the new layout; the count checked next is what the force
    // rows must match.
    place_anchors();
    ASSERT_EQ(static_cast<size_t>(project_->GetDuebelList()->GetCount()), c.anchors);
    project_->SetCurDuebel(anchor("SAMPLE-EU M12 5.8"));
    handler_->BuildShortResultTree(&short_result_);
    const auto& rows = group(1)->Children;
    // One more than the anchors for the heading: 5 rows for layout 6 and 2 for layout 1.
    ASSERT_EQ(rows.size(), c.anchors + 1);
    EXPECT_EQ(cell(rows.back().get(), 0), text(50031) + " " + std::to_string(c.anchors) + " ");
  }
}

TEST_F(ShortResultTest, WithoutACurrentAnchorOrKnownMethodGroupsAreLeftOut) {
  project_->SetCurDuebel(nullptr);
  // A leftover row, so that the total of 0 below proves that the build clears the tree even when
  // it has nothing to show.
  short_result_.AddChild(nullptr, {});
  handler_->BuildShortResultTree(&short_result_);
  EXPECT_EQ(short_result_.GetTotalCount(), 0);
  ASSERT_EQ(changes_.size(), 1u);
  EXPECT_EQ(changes_[0].artikel, nullptr);

  // An anchor of no known method: articles and forces only.
  TUniversalObject* own = anchor("SAMPLE-OWN M12");
  // With type 0 the build finds no method and leaves out the third group, the utilisations.
  own->SetTypID(0);
  project_->SetCurDuebel(own);
  handler_->BuildShortResultTree(&short_result_);
  EXPECT_EQ(short_result_.ChildrenOf(nullptr).size(), 2u);
  // Building without a tree must simply return; the test passes by getting past this call.
  handler_->BuildShortResultTree(nullptr);
}

TEST_F(ShortResultTest, TickingAnArticleChoosesItForTheReport) {
  show_short_result({"SAMPLE-EU M12 5.8"});
  ShortResultNode* row = group(0)->Children.at(0).get();
  // Forgets the report of the build, leaving the click's own.
  changes_.clear();
  handler_->vstShortResultChecked(&short_result_, row);
  ASSERT_EQ(changes_.size(), 1u);
  EXPECT_EQ(changes_[0].sender, &short_result_);
  EXPECT_EQ(changes_[0].artikel, row->Data.Artikel);

  // An unticked row chooses nothing.
  short_result_.SetCheckState(row, csUncheckedNormal);
  // Ticking one radio button unticks its sibling, so the handler has to look at the state and stay
  // silent for the row that lost its tick.
  handler_->vstShortResultChecked(&short_result_, row);
  EXPECT_EQ(changes_.size(), 1u);
}

TEST_F(ShortResultTest, GroupRowsAreBoldBlueAndUnderlinedOthersPlain) {
  show_short_result({"SAMPLE-EU M12 5.8"});
  for (const ShortResultNode* row : short_result_.AllRows()) {
    const bool top = row->Parent == nullptr;
    SCOPED_TRACE(cell(row, 0));
    const TRowTextStyle style = handler_->vstShortResultPaintText(&short_result_, row);
    EXPECT_EQ(style.Bold, top);
    // Size 0 and an empty colour mean that the row brings no style of its own.
    EXPECT_EQ(style.PointSize, top ? 9 : 0);
    EXPECT_EQ(style.Colour, top ? std::optional<uint32_t>(0x0050E7) : std::nullopt);
    EXPECT_EQ(handler_->vstShortResultAfterCellPaint(&short_result_, row, 2),
              top ? std::optional<uint32_t>(0xFF1A39) : std::nullopt);
    // White for group rows and the rows below them alike.
    EXPECT_EQ(handler_->vstShortResultBeforeCellPaint(&short_result_, row, 0), 0xFFFFFFu);
    EXPECT_EQ(cell(row, 5), " ");
    EXPECT_EQ(cell(row, 6), " ");
    // Columns 5 and 6 give a single blank, while a column past the last gives an empty text.
    EXPECT_EQ(cell(row, 7), "");
    // The admissibility image belongs to column 5 and the normal kind. Another column, or the
    // state kind in column 5, must yield none.
    EXPECT_EQ(handler_->vstShortResultGetImageIndex(&short_result_, row, ImageKind::Normal, 0),
              kNoImage);
    EXPECT_EQ(handler_->vstShortResultGetImageIndex(&short_result_, row, ImageKind::State, 5),
              kNoImage);
  }
}

}  // namespace
}  // namespace app::test_support
