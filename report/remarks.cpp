// The remarks at the end of the report: fixed notes on the design's assumptions and documents,
// and the notes that only some projects need.

#include <algorithm>
#include <cmath>
#include <string>

#include "anchormodel/anchor_utils.h"
#include "anchormodel/datenformat.h"
#include "anchormodel/product_record.h"
#include "anchormodel/project_container.h"
#include "language/text_ids.h"
#include "objectlist/core/universal_object.h"
#include "platform/format.h"
#include "report/report_build.h"

namespace report {

void BuildRemarks(TReportContext& c) {
  cad::TStringGrid& grid = c.Data.FDataAnmerkungen;
  TReportData::StartGrid(grid, 2);
  // A paragraph puts its text in the first column; a bullet has the dash there and its text in the
  // second.
  auto paragraph = [&grid](const std::string& Text) {
    TReportData::AddReportRow(grid, Text, "", "");
  };
  auto bullet = [&grid](const std::string& Text) {
    TReportData::AddReportRow(grid, "-", Text, "");
  };
  const anchormodel::TGeometrie& g = *c.Params.GetGeometrie();
  const anchormodel::TBelastung& b = *c.Params.GetBelastung();
  const objectlist::TUniversalObject* duebel = c.Params.GetCurDuebel();

  // Any one condition is enough, and exactly 10000 is not. Ng and Nq count as a sum: 6000 and 5000
  // give 11000 and bring the note, though neither does alone.
  if (c.Params.GetMaterial()->GetGerissen() || b.GetN() > 10000 || b.GetNg() + b.GetNq() > 10000) {
    paragraph(c.Text(text_id::kSplittingReinforcementNote));
    paragraph("");
  }
  paragraph(c.Text(text_id::kCalculationHints));
  paragraph(c.Text(text_id::kResistanceDocumentsNote));
  bullet(c.Text(text_id::kNationalApprovalForAnchors));
  paragraph(c.Text(text_id::kCalculationAssumptions));
  bullet(c.Text(text_id::kAssumptionMaterialGradeProven));
  bullet(c.Text(text_id::kAssumptionSameAnchorsInGroup));
  if (g.GetAnkerplatteVorhanden()) bullet(c.Text(text_id::kAssumptionPlateStaysPlane));
  paragraph(c.Text(text_id::kLocalForceTransferNote));
  paragraph(c.Text(text_id::kDesignBasisNote));
  // The null test must stay first, as the type and both depths are read through the pointer.
  if (duebel != nullptr && duebel->GetTypID() == 1015 &&
      g.hef(duebel) > anchormodel::GetDuebelHefMax(duebel)) {
    // The language texts become part of the format string, so a percent sign in them is read as a
    // placeholder.
    const std::string format =
        anchormodel::UpperFirstChar(c.Text(text_id::kEffectiveEmbedmentDepth)) + " hef = %g mm. " +
        anchormodel::UpperFirstChar(c.Text(text_id::kEmbedmentDepthOutsideApproval)) + ".";
    // The arguments must keep this order: hef goes to the %g, then come the two limits, rounded up
    // to whole numbers, so 67.2 is passed as 68.
    paragraph(platform::Format(
        format,
        {g.hef(duebel), static_cast<int64_t>(std::ceil(anchormodel::GetDuebelHefMin(duebel))),
         static_cast<int64_t>(std::ceil(anchormodel::GetDuebelHefMax(duebel)))},
        c.Settings));
  }
  const int typ = g.GetTyp();
  const int32_t nearest = std::min({g.Getc1(), g.Getc2(), g.Getc3(), g.Getc4()});
  // The smallest of the four distances decides, and equality is not enough: with a depth of 80 the
  // note appears at 799 but not at 800.
  if (!g.GetAnnexC() && (typ == 4 || typ == 5 || typ == 7 || typ == 8) &&
      nearest < 10 * anchormodel::GetDuebelHef(duebel)) {
    paragraph("");
    paragraph(c.Text(text_id::kPlatesOfThreeAndSixNearEdge));
  }
}

}  // namespace report
