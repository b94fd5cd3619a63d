#pragma once
// TCAD_Fang: the document's snap and construction pick, as far as the document and its tree
// use it: the ids of the selected and highlighted constructions that decide how a
// construction is drawn, the group priorities, the search type, the caught point and its
// marker. The point snap and the pick by click build on this class.
//
// TFangStack keeps the snap options that the document saves and restores around a zoom.

#include <cstdint>
#include <memory>
#include <vector>

#include "cad/document/custom_zoom_rect.h"
#include "cad/entities/selection_draw_settings.h"
#include "cad/geometry/cad_types.h"
#include "objectlist/numbers/number_lists.h"

namespace cad {

enum TCADFang_Status : uint8_t { fsNothing, fsWindow_FROM, fsWindow_TO, fsExpectPoint };
enum TCADSearch_Type : uint8_t { ftNone, ftObject, ftEntities, ftObjectAndEntities };

class TCAD_Fang : public TCustomZoomRect {
 public:
  explicit TCAD_Fang(TCAD_Document* Document);
  const char* ClassName() const override { return "TCAD_Fang"; }

  // Draws the marker of the caught point.
  virtual void RenderFangPoint() {}

  [[nodiscard]] TCADFang_Status GetFangstatus() const { return FFangState; }
  [[nodiscard]] bool GetPunktGefangen() const { return FPunktGefangen; }
  [[nodiscard]] TPoint3D GetFangPunkt() const { return FFangPunkt; }
  [[nodiscard]] TCADSearch_Type GetSearchType() const { return FSearchType; }
  // A new value is stored; ftEntities also empties the selection.
  virtual void SetSearchType(TCADSearch_Type v);
  // How the entities of selected and highlighted constructions are drawn.
  [[nodiscard]] TCADFang_Style GetFangStyle() const { return FFangStyle; }
  void SetFangStyle(TCADFang_Style v) { FFangStyle = v; }
  // The style, the four colour values below and whether any construction is selected.
  [[nodiscard]] SelectionDrawSettings GetSelectionDrawSettings() const;

  // Read by the entities while they draw; the snap object only stores them.
  uint8_t SelectionColorBlendIntensity = 128;
  int32_t SelectionColor = 1;  // colour indexes
  int32_t HighlightColor = 11;
  int32_t NotSelectionColor = 9;

  // Ids of the selected, the highlighted and the preferred constructions' groups.
  const std::unique_ptr<objectlist::TIntegerList> SelectedConstr;
  const std::unique_ptr<objectlist::TIntegerList> HighlightedConstr;
  const std::unique_ptr<objectlist::TIntegerList> SelectionPrioryList;

 protected:
  TPoint3D FFangPunkt;
  bool FPunktGefangen = false;
  TCADFang_Style FFangStyle = fsRedAndGrey;
  TCADSearch_Type FSearchType = ftNone;
  TCADFang_Status FFangState = fsNothing;
};

// One saved set of snap options.
struct TFangStackItem {
  bool ShowAttribs = false;
  bool ZoomAvailable = false;
  TCADSearch_Type SearchType = ftNone;
  uint16_t Brennweite = 0;
};

class TFangStack {
 public:
  void Push(bool AShowAttribs, bool AZoomAvailable, TCADSearch_Type ASearchTyp,
            uint16_t ABrennweite);
  // Copies the top item out and drops it; an empty stack leaves the four values alone.
  void Pop(bool& AShowAttribs, bool& AZoomAvailable, TCADSearch_Type& ASearchTyp,
           uint16_t& ABrennweite);
  [[nodiscard]] int32_t Count() const { return static_cast<int32_t>(FItems.size()); }

 private:
  std::vector<TFangStackItem> FItems;
};

}  // namespace cad
