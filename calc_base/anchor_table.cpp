/*
 * Copies the values of each anchor view into one plain row per anchor, at the same index as in the
 * list. The rows are a snapshot: later changes to the anchors do not reach them, so the table must
 * be read again after such a change.
 */
#include "calc_base/anchor_table.h"

#include "calc_base/shear_direction.h"

namespace calc_base {

std::vector<AnchorRow> read_anchor_table(const anchormodel::TCustomDuebelList& List,
                                         const anchormodel::TCustomGeometrie& Geometrie,
                                         const anchormodel::TCustomBelastung& Belastung,
                                         const objectlist::TUniversalObject* Duebel) {
  std::vector<AnchorRow> rows(static_cast<size_t>(List.GetCount()));
  for (int32_t i = 0; i < List.GetCount(); ++i) {
    const anchormodel::TCustomPrivateDuebel& anchor = *List.GeTCustomPrivateDuebel(i);
    AnchorRow& row = rows[static_cast<size_t>(i)];
    row.Point = anchor.GetDPoint();
    for (uint8_t LF = 0; LF < 3; ++LF) {
      row.Kraft[LF] = anchor.GetKraft(LF);
      row.Querkraft[LF] = anchor.GetQuerkraft(LF);
      row.QiQy[LF] = anchor.GetQiQy(LF);
      row.QiQz[LF] = anchor.GetQiQz(LF);
      row.QiyMx[LF] = anchor.GetQiyMx(LF);
      row.QizMx[LF] = anchor.GetQizMx(LF);
    }
    // Cleared first because the loop only sets bits: admissible edges 0 and 2 give 1 | 4 = 5.
    row.AdmissibleEdges = 0;
    for (uint8_t edge = 0; edge < 4; ++edge)
      if (IstQuerkraftrichtungZulaessig(0, Geometrie, Belastung, anchor, Duebel, edge))
        row.AdmissibleEdges |= static_cast<uint8_t>(1u << edge);
  }
  return rows;
}

}  // namespace calc_base
