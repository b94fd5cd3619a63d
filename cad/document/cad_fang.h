#pragma once
// TCAD_Fang: the document's snap and construction pick.
//
// - Point snap: after DrawStart, 200 ms after the mouse last moved over the picture (and only
//   while snap kinds are switched on in OSMode), the nearest snap point of the visible
//   entities is caught, marked over the picture and reported through OnFangPoint; a click
//   reports the caught point, or the point under the mouse when none is caught.
// - Construction pick: a click (search type ftObject), a window or an id selects
//   constructions. SelectedConstr and HighlightedConstr decide how constructions are drawn,
//   so a change of either makes the affected constructions rebuild their drawing.
//
// TFangStack keeps the snap options that the document saves and restores around a zoom.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "cad/document/custom_zoom_rect.h"
#include "cad/entities/cad_entity.h"
#include "cad/entities/selection_draw_settings.h"
#include "cad/entities/snap_kinds.h"
#include "cad/geometry/cad_types.h"
#include "cad/geometry/matrix4.h"
#include "cad/geometry/view_limits.h"
#include "objectlist/numbers/number_lists.h"

namespace cad {

class TCAD_View;
class TViewTimer;

enum TCADFang_Status : uint8_t { fsNothing, fsWindow_FROM, fsWindow_TO, fsExpectPoint };
enum TCADSearch_Type : uint8_t { ftNone, ftObject, ftEntities, ftObjectAndEntities };
// A point under the resting or moving mouse, or one given by a click.
enum TOnFangState : uint8_t { ofsMove, ofsselect };
using TOnFangPoint = std::function<void(const TPoint3D& P, TOnFangState State)>;

class TCAD_Fang : public TCustomZoomRect {
 public:
  // The snap runs this long after the mouse last moved.
  static constexpr int32_t FangTimerInterval = 200;

  explicit TCAD_Fang(TCAD_Document* Document);
  // Unhooks the id lists first: their last entries go without telling the tree.
  ~TCAD_Fang() override;
  const char* ClassName() const override { return "TCAD_Fang"; }

  // ---- point snap ----
  // A point is expected: nothing caught, no entity being drawn, the timer on.
  void DrawStart();
  void DrawStop();
  // Remembers the mouse; with snap kinds switched on the timer starts afresh.
  void FangMouseMove(int32_t Maus_X, int32_t Maus_Y);
  void ResetFang() { FPunktGefangen = false; }
  // Tells the document's main window (Zelb_ABORTFANG, handled before this returns), then
  // forgets the caught point.
  void FangCancel();
  // The timer's work: catches the nearest snap point around the mouse, marks and reports it.
  void FangTimerTick();
  [[nodiscard]] bool GetFangTimerEnabled() const { return FFangTimerEnabled; }
  // Draws the marker of the caught point over the picture, its shape by FangTag.
  virtual void RenderFangPoint();

  // ---- construction window ----
  void FangFenster_Start() { FFangState = fsWindow_FROM; }
  // A corner in window pixels: the first opens the window, the second (unless it lies on the
  // first corner's column or row) selects and closes it.
  void FangFenster_Point(const TPoint3D& P1, TShiftState Shiftstate);
  // Selects the constructions the window touches; Ctrl keeps the earlier selection.
  void FangFenster(const platform::TPoint& P1, const platform::TPoint& P2, TShiftState Shiftstate);
  void FangFenster_Stop() { FFangState = fsNothing; }

  // ---- mouse, routed by the document ----
  void HandleMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int32_t X,
                       int32_t Y, bool& Handled) override;
  void HandleMouseMove(TObject* Sender, TShiftState Shift, int32_t x, int32_t y,
                       bool& Handled) override;

  // ---- construction pick ----
  // The constructions under the click P_ (window pixels) become the selection, merged with
  // the earlier one unless DeleteOldSelection; the group priorities then narrow it. Answers
  // SelectedConstr, or null when no priority matched.
  objectlist::TIntegerList* SearchForConstr_FromCAD(bool DeleteOldSelection,
                                                    const coord_convert& mapfn, const Matrix& Mat,
                                                    const platform::TPoint& P_);
  // Selects the node ID (a floor, group or construction, made current with its relatives)
  // or, for ID 0, every construction. False, with a beep, when the tree is not as expected.
  bool SearchForConstr_FromID(int32_t ID, bool DeleteOldSelection, bool DatabaseSearch,
                              bool dozoom);
  // Zooms to or repaints a selection; reports it (OnConstructionsSelected) when the selection
  // is empty or DatabaseSearch.
  void MakeGrayAndHighlight(bool DatabaseSearch, bool dozoom);
  void DoSelectionConstrCancel() { SelectedConstr->Clear(); }
  void DoConstructionsSelected();
  // Whether a pickable construction lies under (x, y) (window pixels); AList, when given,
  // gets their ids. The selection stays as it is.
  bool IsConstructionAtPoint(int32_t x, int32_t y, objectlist::TIntegerList* AList);

  // ---- properties ----
  [[nodiscard]] TCADFang_Status GetFangstatus() const { return FFangState; }
  [[nodiscard]] bool GetPunktGefangen() const { return FPunktGefangen; }
  [[nodiscard]] TPoint3D GetFangPunkt() const { return FFangPunkt; }
  // The snap kind (OSMode bit) of the caught point.
  [[nodiscard]] int32_t GetFangTag() const { return FFangTag; }
  void SetFangTag(int32_t v) { FFangTag = v; }
  [[nodiscard]] TCADSearch_Type GetSearchType() const { return FSearchType; }
  // A new value is stored; ftEntities also empties the selection.
  virtual void SetSearchType(TCADSearch_Type v);
  // How the entities of selected and highlighted constructions are drawn.
  [[nodiscard]] TCADFang_Style GetFangStyle() const { return FFangStyle; }
  void SetFangStyle(TCADFang_Style v) { FFangStyle = v; }
  // The style, the four colour values below and whether any construction is selected.
  [[nodiscard]] SelectionDrawSettings GetSelectionDrawSettings() const;
  [[nodiscard]] bool GetDrawAfterSearchForConstruction() const {
    return FDrawAfterSearchForConstruction;
  }
  void SetDrawAfterSearchForConstruction(bool v) { FDrawAfterSearchForConstruction = v; }
  // The last point a click reported; perpendicular and tangent snaps are measured from it.
  [[nodiscard]] const TPoint3D& GetLastPoint() const { return FLastPoint; }
  void SetLastPoint(const TPoint3D& v) { FLastPoint = v; }
  // The entity being drawn, which the snap passes over.
  [[nodiscard]] TCAD_Entity* GetCurrentDrawEntity() const { return FCurrentDrawEntity; }
  void SetCurrentDrawEntity(TCAD_Entity* v) { FCurrentDrawEntity = v; }
  [[nodiscard]] int32_t GetMausX() const { return FMausX; }
  [[nodiscard]] int32_t GetMausY() const { return FMausY; }
  [[nodiscard]] const TNotifyEvent& GetOnConstructionsSelected() const {
    return FOnConstructionsSelected;
  }
  void SetOnConstructionsSelected(TNotifyEvent v) { FOnConstructionsSelected = std::move(v); }
  [[nodiscard]] const TOnFangPoint& GetOnFangPoint() const { return FOnFangPoint; }
  void SetOnFangPoint(TOnFangPoint v) { FOnFangPoint = std::move(v); }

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
  // Asks the candidates of the snap (without those of blocks) in turn for their
  // intersections with the ones after them, until one is caught.
  void SnapIntersections(const platform::TPoint& P, const TFangContextInfo& FCI,
                         TFangResult& Fangresult);

  TPoint3D FFangPunkt;
  int32_t FFangTag = 0;
  bool FPunktGefangen = false;
  int32_t FMausX = 0;
  int32_t FMausY = 0;
  TCADFang_Style FFangStyle = fsRedAndGrey;
  TCADSearch_Type FSearchType = ftNone;
  bool FDrawAfterSearchForConstruction = true;
  TNotifyEvent FOnConstructionsSelected;
  TOnFangPoint FOnFangPoint;
  TPoint3D FLastPoint;
  TCADFang_Status FFangState = fsNothing;
  TCAD_Entity* FCurrentDrawEntity = nullptr;

 private:
  // The timer is the view's window timer, made when it is first switched on with a view;
  // without one it stays a switch that FangTimerTick answers to.
  void set_fang_timer(bool On);
  [[nodiscard]] TCAD_View* view() const;
  void invalidate_view() const;
  // The catch context of the view: its mapping and current OCS (kept in Ocs).
  [[nodiscard]] TFangContextInfo view_context(TCAD_View& View, Matrix& Ocs);
  // The mouse position as a CAD point: on the view's near plane with a parallel camera, else
  // where the ray under the mouse meets the plane z = 0.
  [[nodiscard]] TPoint3D mouse_point() const;
  // Ids found in the catch square around (x, y), appended to Found.
  void constructions_around(const platform::TPoint& P, const TFangContextInfo& FCI,
                            objectlist::TIntegerList& Found);
  // Applies the group priorities to a pick at Click; see SearchForConstr_FromCAD. A drag of
  // the winner starts from the cursor, or from Click when the window cannot tell.
  objectlist::TIntegerList* apply_priorities(bool DeleteOldSelection,
                                             const platform::TPoint& Click);
  // A changed selection changes how the construction (and what lies below it) is drawn.
  void construction_draw_changed(int32_t ID);
  void hook_id_list(objectlist::TIntegerList& List);
  static void unhook_id_list(objectlist::TIntegerList& List);

  bool FFangTimerEnabled = false;
  std::unique_ptr<TViewTimer> FFangTimer;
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
