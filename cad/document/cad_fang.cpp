// The snap object's state and the snap-option stack.

#include "cad/document/cad_fang.h"

namespace cad {

TCAD_Fang::TCAD_Fang(TCAD_Document* Document)
    : TCustomZoomRect(Document),
      SelectedConstr(std::make_unique<objectlist::TIntegerList>()),
      HighlightedConstr(std::make_unique<objectlist::TIntegerList>()),
      SelectionPrioryList(std::make_unique<objectlist::TIntegerList>()) {}

void TCAD_Fang::SetSearchType(TCADSearch_Type v) {
  if (v == FSearchType) return;
  FSearchType = v;
  if (v == ftEntities) SelectedConstr->Clear();
}

SelectionDrawSettings TCAD_Fang::GetSelectionDrawSettings() const {
  SelectionDrawSettings s;
  s.FangStyle = FFangStyle;
  s.SelectionColor = SelectionColor;
  s.HighlightColor = HighlightColor;
  s.NotSelectionColor = NotSelectionColor;
  s.SelectionColorBlendIntensity = SelectionColorBlendIntensity;
  s.ConstructionsSelected = SelectedConstr->GetCount() > 0;
  return s;
}

void TFangStack::Push(bool AShowAttribs, bool AZoomAvailable, TCADSearch_Type ASearchTyp,
                      uint16_t ABrennweite) {
  FItems.push_back({AShowAttribs, AZoomAvailable, ASearchTyp, ABrennweite});
}

void TFangStack::Pop(bool& AShowAttribs, bool& AZoomAvailable, TCADSearch_Type& ASearchTyp,
                     uint16_t& ABrennweite) {
  if (FItems.empty()) return;
  const TFangStackItem top = FItems.back();
  FItems.pop_back();
  AShowAttribs = top.ShowAttribs;
  AZoomAvailable = top.ZoomAvailable;
  ASearchTyp = top.SearchType;
  ABrennweite = top.Brennweite;
}

}  // namespace cad
