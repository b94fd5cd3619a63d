// The short result of the tree handler: the current anchor's articles, the forces on every
// anchor of the layout and the utilisation of every failure mode its method verifies.

#include <algorithm>
#include <string>

#include "anchormodel/anchor_list_view.h"
#include "anchormodel/article.h"
#include "anchormodel/datenformat.h"
#include "anchormodel/load_units.h"
#include "anchormodel/pre_selection.h"
#include "anchormodel/product_database.h"
#include "anchormodel/project_container.h"
#include "anchormodel/result_view.h"
#include "app/trees/customer_tree_handler.h"
#include "language/text_ids.h"
#include "platform/format.h"
#include "platform/number_text.h"
#include "program_base/language_manager.h"

namespace app {

namespace {

using objectlist::TUniversalList;
using objectlist::TUniversalObject;

constexpr int32_t kGroupPointSize = 9;

// Yields an empty string when there is no language manager, so rows are still built and only their
// captions shrink: the article group would then read just ":".
std::string text(int32_t Id) {
  program_base::TGetResources* manager = program_base::LanguageManager();
  return manager != nullptr ? manager->GetGetRes()(Id) : std::string();
}

// A null Parent makes a top-level group row. The paint handlers below recognise group rows by that
// missing parent alone, so a value row must be given its group here.
ShortResultNode* add_row(ShortResultTree& Tree, ShortResultNode* Parent, std::string Caption) {
  TShortResultNodeData data;
  data.Caption = std::move(Caption);
  return Tree.AddChild(Parent, std::move(data));
}

// One radio row per article of the anchor, the proposed one ticked (the first long enough to
// clamp Thickness, else the first); one ticked row saying that there is none without articles.
// Answers the ticked article.
TUniversalObject* add_article_rows(ShortResultTree& Tree, anchormodel::TExNav& PreSelection,
                                   TUniversalObject& Duebel, double Thickness) {
  ShortResultNode* group = add_row(Tree, nullptr, text(text_id::kChosenArticle) + ":");
  // The rows below keep plain pointers to the records of this list, so the records have to live as
  // long as the rows can be ticked.
  Tree.SetArticleList(PreSelection.GetDatenbank()->GetArtikelByDuebel(&Duebel));
  TUniversalList* articles = Tree.GetArticleList();
  // This runs before the list is tested for null; the loop condition does that test, and a null
  // list simply gives no article rows.
  const int32_t proposed = anchormodel::ProposeArticle(articles, Thickness).Index;
  TUniversalObject* first = nullptr;
  for (int32_t i = 0; articles != nullptr && i < articles->GetCount(); ++i) {
    TUniversalObject* record = articles->Get(i);
    anchormodel::TArtikel artikel;
    artikel.Initialize(record);
    TShortResultNodeData data;
    data.Caption = artikel.GetArtikelnummer() + " - " + artikel.GetBezeichnung() + " - " +
                   artikel.GetContent();
    // vstShortResultChecked later hands this pointer to the listener when the user ticks the row.
    data.Artikel = record;
    ShortResultNode* row = Tree.AddChild(group, std::move(data));
    Tree.SetCheckType(row, ctRadioButton);
    if (i == proposed) {
      Tree.SetCheckState(row, csCheckedNormal);
      first = record;
    }
  }
  // Reached when no position matched the proposed index, which includes a null or empty list. The
  // null result then tells the caller that there is no article.
  if (first == nullptr) {
    ShortResultNode* row = add_row(Tree, group, " - " + text(text_id::kNoArticleAvailable) + " - ");
    Tree.SetCheckType(row, ctRadioButton);
    Tree.SetCheckState(row, csCheckedNormal);
  }
  return first;
}

// Rounds to two decimals with the process-wide format settings: 2.456 becomes 2.46 where the
// decimal separator is a point.
std::string two_decimals(double Value) {
  return platform::Format("%.2f", {Value}, platform::ProcessFormatSettings());
}

void add_force_rows(ShortResultTree& Tree, const anchormodel::TDuebelList& Anchors) {
  ShortResultNode* group = add_row(Tree, nullptr, text(text_id::kAnchorForces) + ":");
  // The heading is an ordinary child row whose cells serve as column titles, so its texts must
  // keep the same column order as the values filled in below.
  TShortResultNodeData heading;
  heading.Caption = text(text_id::kInternalForces);
  heading.Column1Text = std::string("Nd [") + anchormodel::kKiloNewtonText + "]";
  heading.Column2Text = std::string("Vd [") + anchormodel::kKiloNewtonText + "]";
  heading.Column3Text = "Md [Nm]";
  Tree.AddChild(group, std::move(heading));
  for (int32_t i = 0; i < Anchors.GetCount(); ++i) {
    const anchormodel::TCustomPrivateDuebel* anchor = Anchors.GeTCustomPrivateDuebel(i);
    // A gap in the list is skipped but still counts: with entry 1 null, entries 0 and 2 are shown
    // as anchors 1 and 3, so the numbers keep matching the list positions.
    if (anchor == nullptr) continue;
    TShortResultNodeData data;
    data.Caption = text(text_id::kAnchor) + platform::Format(" %d ", {i + 1});
    data.Column1Text = two_decimals(anchormodel::KiloNewtons(anchor->MaxKraft()));
    data.Column2Text = two_decimals(anchormodel::KiloNewtons(anchor->MaxQuerKraft()));
    // For example, 12500 N mm is shown as 12.50.
    data.Column3Text = two_decimals(anchor->MaxMoment() / 1000);  // N mm in N m
    data.ValueText = "   ";
    Tree.AddChild(group, std::move(data));
  }
}

struct UtilisationRow {
  // A text id, turned into words only when the row is added.
  int32_t Caption;
  // In percent, since the value is printed unscaled in front of the percent sign.
  double Auslastung;
};

void add_utilisation_rows(ShortResultTree& Tree, int32_t TypID,
                          const anchormodel::TErgebnis& Ergebnis) {
  // The type id of the anchor picks the method. An id of neither kind gets no utilisation group at
  // all, not even an empty one.
  const bool tr029 = TypID == anchormodel::kTypIdDuebelTR029;
  const bool european =
      TypID == anchormodel::kTypIdDuebel || TypID == anchormodel::kTypIdCustomDuebel;
  if (!tr029 && !european) return;
  ShortResultNode* group =
      add_row(Tree, nullptr,
              text(text_id::kUtilisation) + " - " +
                  text(tr029 ? text_id::kTR029Method : text_id::kEuropeanMethod));

  const double shear = Ergebnis.GetMaxAuslastung_StahlversagenQ();
  const double shear_lever_arm = Ergebnis.GetMaxAuslastung_StahlversagenQH();
  // Shear failure of the steel gets one row for two checks, showing the larger value under its own
  // caption: 40 without and 55 with lever arm gives the lever arm row with 55. A tie, such as 0
  // and 0, also goes to the lever arm.
  const bool lever_arm_governs = shear_lever_arm >= shear;
  // The order here is the order on screen. Both methods list the same eight rows; only the caption
  // of the pull-out row depends on the method, while its value comes from the same getter.
  const UtilisationRow rows[] = {
      {text_id::kSteelFailure, Ergebnis.GetMaxAuslastung_Stahlversagen()},
      {tr029 ? text_id::kPullOutAndConcreteCone : text_id::kPullOut,
       Ergebnis.GetMaxAuslastung_Herausziehen()},
      {text_id::kConcreteCone, Ergebnis.GetMaxAuslastung_Betonausbruch()},
      {text_id::kSplitting, Ergebnis.GetMaxAuslastung_Spalten()},
      {lever_arm_governs ? text_id::kSteelFailureShearLeverArm : text_id::kSteelFailureShear,
       lever_arm_governs ? shear_lever_arm : shear},
      {text_id::kPryOut, std::max(Ergebnis.GetMaxAuslastung_BetonausbruchQ(),
                                  Ergebnis.GetMaxAuslastung_BetonausbruchQDuebel())},
      {text_id::kConcreteEdge, Ergebnis.GetMaxAuslastung_BetonkantenbruchQ()},
      {text_id::kInteraction, Ergebnis.GetInteraktion()},
  };
  for (const UtilisationRow& row : rows) {
    TShortResultNodeData data;
    data.Caption = text(row.Caption);
    data.ValueText = platform::FloatToStrF(row.Auslastung, platform::ffFixed, 7, 2,
                                           platform::ProcessFormatSettings()) +
                     " " + " %";
    // Judged on the unrounded value, not on the two decimals shown beside it.
    data.ImageIndex = anchormodel::IsAdmissibleAuslastung(row.Auslastung) ? kImageAdmissible
                                                                          : kImageNotAdmissible;
    Tree.AddChild(group, std::move(data));
  }
}

}  // namespace

// Rebuilds the whole tree from the current project data and then reports the proposed article. A
// null tree returns at once, without any report.
void TCustomerTreeHandler::BuildShortResultTree(ShortResultTree* VST) {
  if (VST == nullptr) return;
  // The old rows must go before add_article_rows puts a new article list in place, or they would
  // still point to records of the former one.
  VST->Clear();
  VST->SetTag(kShortResultTreeTag);
  // Lives until the end of the function, so the listener called in the last line still runs inside
  // this update.
  ResultTreeUpdate update(*VST);
  TUniversalObject* duebel = FParams->GetCurDuebel();
  TUniversalObject* first_article = nullptr;
  // Without a current anchor there is nothing to show, and no article to choose.
  if (duebel != nullptr) {
    first_article = add_article_rows(*VST, *FExNav, *duebel,
                                     anchormodel::ClampThickness(*FParams->GetGeometrie()));
    add_force_rows(*VST, *FParams->GetDuebelList());
    add_utilisation_rows(*VST, duebel->GetTypID(), *FParams->GetErgebnis());
    // Comes after all groups are filled, so that every row added above is there to be expanded.
    VST->FullExpand();
  }
  // Called without a current anchor too, with a null article, so that a listener can drop its
  // former choice. The null sender tells this report from a tick by the user, which passes the
  // tree.
  if (FOnShortResultChanged) FOnShortResultChanged(nullptr, first_article);
}

std::string TCustomerTreeHandler::vstShortResultGetText(ShortResultTree* /*Sender*/,
                                                        const ShortResultNode* Node,
                                                        int32_t Column) {
  if (Node == nullptr) return {};
  const TShortResultNodeData& data = Node->Data;
  switch (Column) {
    case 0:
      return data.Caption;
    case 1:
      return data.Column1Text;
    case 2:
      return data.Column2Text;
    case 3:
      return data.Column3Text;
    case 4:
      return data.ValueText;
    // Column 5 carries the picture from vstShortResultGetImageIndex, so its text stays blank.
    case 5:
    case 6:
      return " ";
    default:
      return {};
  }
}

int32_t TCustomerTreeHandler::vstShortResultGetImageIndex(ShortResultTree* /*Sender*/,
                                                          const ShortResultNode* Node,
                                                          ImageKind Kind, int32_t Column) {
  if (Node == nullptr || Column != 5) return kNoImage;
  // Only the normal and selected pictures are supplied; a request for another kind gets none,
  // which keeps the picture from being used in another role.
  if (Kind != ImageKind::Normal && Kind != ImageKind::Selected) return kNoImage;
  return Node->Data.ImageIndex;
}

TRowTextStyle TCustomerTreeHandler::vstShortResultPaintText(ShortResultTree* /*Sender*/,
                                                            const ShortResultNode* Node) {
  // Rows below a group keep the default style; only group rows get the special size and colour.
  if (Node == nullptr || Node->Parent != nullptr) return {};
  return {true, kGroupPointSize, kShortResultGroupText};
}

uint32_t TCustomerTreeHandler::vstShortResultBeforeCellPaint(ShortResultTree* /*Sender*/,
                                                             const ShortResultNode* /*Node*/,
                                                             int32_t /*Column*/) {
  return kCellBackground;
}

std::optional<uint32_t> TCustomerTreeHandler::vstShortResultAfterCellPaint(
    ShortResultTree* /*Sender*/, const ShortResultNode* Node, int32_t /*Column*/) {
  // An empty result means there is no line colour for this cell, so only group rows are given one.
  if (Node == nullptr || Node->Parent != nullptr) return std::nullopt;
  return kShortResultGroupLine;
}

void TCustomerTreeHandler::vstShortResultChecked(ShortResultTree* Sender, ShortResultNode* Node) {
  // A notice about a row that is not ticked, such as one that has just lost its tick, is dropped.
  // The listener therefore hears only of the article now chosen.
  if (Sender == nullptr || Node == nullptr || Sender->GetCheckState(Node) != csCheckedNormal)
    return;
  if (FOnShortResultChanged) FOnShortResultChanged(Sender, Node->Data.Artikel);
}

}  // namespace app
