#pragma once
// TCAD_Document: the root of the CAD library. It owns the object tree of floors, groups and
// constructions (whose nodes hold the entity lists), the drawing tables, the spaces, the
// document variables, the font manager, a material library, the colour table, the drawing
// limits and the three interaction objects for snap, selection and zoom, and at last the view
// it is shown in. It gets the view's mouse, paint, button and render events, routes them to
// the interaction objects, and draws its contents in two passes, opaque then blended.
//
// Usable for drawing after Initialize (the view) and New (True) (the standard tree, tables
// and current objects).

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "cad/document/cad_choose.h"
#include "cad/document/cad_fang.h"
#include "cad/document/cad_globals.h"
#include "cad/document/cad_picture.h"
#include "cad/document/cad_spaces.h"
#include "cad/document/cad_view.h"
#include "cad/document/cad_zoom.h"
#include "cad/document/universal_cad_list.h"
#include "cad/document/view_events.h"
#include "cad/entities/blocks/cad_block_list.h"
#include "cad/entities/entity_list_document.h"
#include "cad/geometry/point_list.h"
#include "cad/geometry/view_limits.h"
#include "cad/render/cad_colors.h"
#include "cad/render/material_library.h"
#include "cad/tables/cad_layer.h"
#include "cad/tables/cad_ltype.h"
#include "cad/tables/cad_styles.h"
#include "cad/tables/drawing_table_owner.h"
#include "cad/text/font_manager.h"

namespace cad {

enum TMove_Status : uint8_t { msNone, msMoving };
enum TMove_Style : uint8_t { msAll, msHorz, msVert };

class TCAD_Document : public TObject, public EntityListDocument, public DrawingTableOwner {
 public:
  TCAD_Document();
  ~TCAD_Document() override;
  TCAD_Document(const TCAD_Document&) = delete;
  TCAD_Document& operator=(const TCAD_Document&) = delete;
  const char* ClassName() const override { return "TCAD_Document"; }

  // Takes over the view that the host made on its parent window and wires its events to the
  // document. A view held before is freed first.
  void Initialize(std::unique_ptr<TCAD_View> View);
  // Empties the document; with StandardFloor_anlegen it then holds the standard floor, group
  // and construction, the standard table entries and current objects.
  void New(bool StandardFloor_anlegen);

  // ---- the view's render callbacks ----
  // Walks the tree twice, first for the opaque entities, then for the blended ones.
  void Render(TRenderContextInfo& rci, bool renderSelf, bool renderChildren);
  void DoBeforeRender(TRenderContextInfo& rci, bool renderSelf, bool renderChildren);
  // The open rubber bands, the snap marker, then OnAfterRender.
  void DoAfterRender(TRenderContextInfo& rci, bool renderSelf, bool renderChildren);
  // Asks the view to repaint, when there is one.
  void Draw();
  void DrawAndReNewOldZoom();
  // The view's source of drawing limits.
  void UpdateTLimit(bool ATransformed, TCAD_ViewDimensions*& ACADLimits);

  // ---- pictures rendered off screen ----
  // The drawing as the live view turns it, fitted whole into the picture's size and scaled by
  // Korrekturfaktor, at 300 dpi, without rubber bands, snap marker or render hooks. Raise a
  // platform::Exception without a live view and EOffscreenGL without an off-screen context
  // or for a size beyond its limits; the picture is then left as it was.
  void DrawMetafile(CadPicture& AMetafile, double Korrekturfaktor);
  // The same picture at the grid's size (the first tile's size times columns and rows), cut
  // into its tiles row by row. A grid without columns or rows is an error, and one whose
  // picture would be wider or taller than 2^31 - 1 pixels raises EOffscreenGL.
  void DrawMetafile(TMetafilePrint& metaarray, double Korrekturfaktor);
  // The live view's own frame at the bitmap's size and dpi; nothing for null.
  void DrawBitmap(CadPicture* ABitmap, int32_t dpi);
  // As DrawMetafile; without aScale the camera stays as the live view has it.
  void DrawBitmap2(CadPicture& aBitmap, double aZoomFactor, bool aScale);

  // ---- tree and tables ----
  // The next negative node id no node and no table uses.
  int32_t FindNextFreeID();
  // Makes the nodes at these indices current; when one is missing, the first of each level.
  void SetCurPosition(int32_t Floorinx, int32_t Groupinx, int32_t Coinx);
  // Shows floor Index with all its groups and constructions and hides the other floors.
  void OnlyIndexedFloorVisible(int32_t Index);
  // Some entity of the construction lies on a layer the layer table holds.
  [[nodiscard]] bool IsThereAVisibleLayer(const TUniversalCADObject* Construction_) const;
  // Index of the current layer (line type) in its table by id; -1 without one.
  [[nodiscard]] int32_t GetCurrentLayerIndex() const override;
  [[nodiscard]] int32_t GetCurrentLTypeIndex() const override;
  // Push and pop ShowAttribs, the zoom's detail switch and focal length and the search type.
  void SaveFangOptions();
  void RestoreFangOptions();
  // Restarts a window selection that waits for its first corner.
  void ContinueEvents();
  // Starts dragging the first selected construction from the cursor position (window pixels),
  // when the view exists and that construction may move. The snap object calls it after a
  // pick; Sender is handed to OnMovingStarted.
  void StartMovingSelection(TObject* Sender, const platform::TPoint& Cursor);
  // Copies Value's materials into the document's own library; null is ignored.
  void SetMaterialLibrary(const TGLMaterialLibrary* Value);

  // ---- view event handlers ----
  void DoCADViewPaint(TObject* Sender);
  void DoCADViewZoomFensterClick(TObject* Sender);
  void DoCADViewPanClick(TObject* Sender);
  void DoCADViewRotateClick(TObject* Sender);
  void DoCADViewZoomAllesClick(TObject* Sender);
  void DoCADViewZoomVorherClick(TObject* Sender);
  void DoCADViewZoomGroesserClick(TObject* Sender);
  void DoCADViewZoomKleinerClick(TObject* Sender);
  void DoCADViewCancelZoom(TObject* Sender);
  void DoCADViewZoomOriginClick(TObject* Sender);
  // The application's handler first, then selection, snap and zoom until one handles it.
  void DoCADViewMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int32_t X,
                          int32_t Y);
  // Nothing before the view is initialised; then selection, snap and zoom until one handles
  // it, the application's handler and the drag step.
  void DoCADViewMouseMove(TObject* Sender, TShiftState Shift, int32_t X, int32_t Y);
  // Zoom, selection and snap, the end of a drag, then the application's handler.
  void DoCADViewMouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int32_t X,
                        int32_t Y);

  // ---- what the entity lists ask of their document ----
  TQVZCADColors* ColorLibrary() const override { return FCADColors.get(); }
  TGLMaterialLibrary* MaterialLibrary() const override { return FMaterialLibrary.get(); }
  bool HasCurrentView() const override { return FCADView != nullptr; }
  int32_t Fillmode() const override { return Globals->GetFillmode(); }
  int32_t OSMode() const override { return Globals->GetOSMode(); }
  int16_t PDMode() const override { return Globals->GetPDMode(); }
  double PDSize() const override { return Globals->GetPDSize(); }
  int16_t SPLFrame() const override { return Globals->GetSPLFrame(); }
  coord_convert ViewMapping() const override {
    return FCADView ? FCADView->CoordConvert() : coord_convert{};
  }
  platform::TPoint ViewerSize() const override {
    if (!FCADView) return {0, 0};
    return {FCADView->GetViewerWidth(), FCADView->GetViewerHeight()};
  }
  bool IsLayerVisible(int32_t LayerID) const override;
  const TCAD_Layer* LayerByID(int32_t LayerID) const override;
  TCAD_LType* LTypeByID(int32_t LTypeID) const override;
  TCAD_LType* LTypeAt(int32_t Index) const override;
  // The snap object's values; those of a new snap object while there is none.
  SelectionDrawSettings GetSelectionDrawSettings() const override;
  int16_t CurrentColIndex() const override { return FCurrentColIndex; }
  const std::string& CurrentEntityhandle() const override { return FEntityhandle; }
  std::optional<int32_t> CurrentLayerID() const override;
  std::optional<int32_t> FirstLayerID() const override;
  void SetCurrentLayerID(int32_t LayerID) override;
  std::optional<int32_t> CurrentLTypeID() const override;
  std::optional<int32_t> FirstLTypeID() const override;
  void SetCurrentLTypeID(int32_t LTypeID) override;
  std::string IncHandseed() override { return Globals->IncHandseed(); }
  double LTScale() const override { return Globals->GetLTScale(); }
  std::optional<double> TextStyleHeight(const std::string& Handle) const override;

  // ---- what the drawing tables ask ----
  bool IsLayerInUse(int32_t LayerID) const override;
  bool IsLTypeInUse(int32_t LTypeID) const override;
  bool IsStyleUsed(const std::string& StyleName) const override;
  bool IsDimStyleUsed(const std::string& DimStyleHandle) const override;
  void AddLightSource(std::shared_ptr<TGLLightSource> Light) override {
    if (FCADView) FCADView->AddLightSource(std::move(Light));
  }
  void RemoveLightSource(const TGLLightSource* Light) override {
    if (FCADView) FCADView->RemoveLightSource(Light);
  }
  Matrix ViewCurrentOCS() const override {
    return FCADView ? FCADView->GetCurrentOCS() : IdentityMatrix;
  }
  void RenderObjectTree(TRenderContextInfo& rci,
                        const TParentDrawStates& ParentDrawStates) override;
  TCAD_Entity* ObjectTreeEntityByHandle(const std::string& Handle) const override;
  TCAD_Entity* PaperSpaceEntityByHandle(const std::string& Handle) const override;

  // ---- properties ----
  [[nodiscard]] int32_t GetUniObjectID() const { return FUniobjectID; }
  void SetUniObjectID(int32_t v) { FUniobjectID = v; }
  [[nodiscard]] TCAD_View* GetCurrentView() const { return FCADView.get(); }
  [[nodiscard]] TUniversalCADObject* GetCurrentFloor() const { return FCurrentFloor; }
  void SetCurrentFloor(TUniversalCADObject* v) { FCurrentFloor = v; }
  [[nodiscard]] TUniversalCADObject* GetCurrentGroup() const { return FCurrentGroup; }
  void SetCurrentGroup(TUniversalCADObject* v) { FCurrentGroup = v; }
  [[nodiscard]] TUniversalCADObject* GetCurrentConstruction() const { return FCurrentConstruction; }
  void SetCurrentConstruction(TUniversalCADObject* v) { FCurrentConstruction = v; }
  [[nodiscard]] int16_t GetCurrentColIndex() const { return FCurrentColIndex; }
  void SetCurrentColIndex(int16_t v) override { FCurrentColIndex = v; }
  [[nodiscard]] TCAD_Layer* GetCurrentLayer() const override { return FCurrentLayer; }
  void SetCurrentLayer(TCAD_Layer* v) override { FCurrentLayer = v; }
  [[nodiscard]] TCAD_Style* GetCurrentStyle() const override { return FCurrentStyle; }
  void SetCurrentStyle(TCAD_Style* v) override { FCurrentStyle = v; }
  [[nodiscard]] TCAD_DimStyle* GetCurrentDimStyle() const override { return FCurrentDimStyle; }
  void SetCurrentDimStyle(TCAD_DimStyle* v) override { FCurrentDimStyle = v; }
  [[nodiscard]] TCAD_LType* GetCurrentLType() const override { return FCurrentLType; }
  void SetCurrentLType(TCAD_LType* v) override { FCurrentLType = v; }
  [[nodiscard]] const std::string& GetCurrentEntityhandle() const { return FEntityhandle; }
  void SetCurrentEntityhandle(const std::string& v) override { FEntityhandle = v; }
  [[nodiscard]] bool GetShowAttribs() const { return FShowAttribs; }
  void SetShowAttribs(bool v) { FShowAttribs = v; }
  [[nodiscard]] TMove_Status GetMoveStatus() const { return FMoveStatus; }
  [[nodiscard]] TMove_Style GetMoveStyle() const { return FMoveStyle; }
  void SetMoveStyle(TMove_Style v) { FMoveStyle = v; }
  [[nodiscard]] bool GetVisibleMoving() const { return FVisibleMoving; }
  void SetVisibleMoving(bool v) { FVisibleMoving = v; }
  [[nodiscard]] double GetHorzDiff() const { return FHorzDiff; }
  void SetHorzDiff(double v) { FHorzDiff = v; }
  [[nodiscard]] double GetVertDiff() const { return FVertDiff; }
  void SetVertDiff(double v) { FVertDiff = v; }
  [[nodiscard]] double GetMovingRaster() const { return FMovingRaster; }
  void SetMovingRaster(double v) { FMovingRaster = v; }
  [[nodiscard]] TWindowHandle GetMainhandle() const { return FMainHandle; }
  void SetMainhandle(TWindowHandle v) { FMainHandle = v; }
  [[nodiscard]] TCAD_PaperSpaceList& GetPaperSpaces() const { return *FPaperSpaces; }
  [[nodiscard]] TCAD_ModelSpaceList& GetModelSpaces() const { return *FModelSpaces; }
  [[nodiscard]] TCAD_LayoutList& GetLayouts() const { return *FLayouts; }
  [[nodiscard]] TFontManager& GetFontManager() const { return *FGLFontManager; }
  [[nodiscard]] TFontManager* FontManager() const override { return FGLFontManager.get(); }
  [[nodiscard]] TCAD_BlockList* BlockList() const override { return Blockliste.get(); }
  [[nodiscard]] TCAD_DimStyleList* DimStyleList() const override { return DimStyles.get(); }
  [[nodiscard]] TCAD_DimStyle* GlobalDimStyle() const override { return &Globals->GetDimstyle(); }
  [[nodiscard]] std::optional<TPoint3D> SnapLastPoint() const override {
    return Fang ? std::optional<TPoint3D>(Fang->GetLastPoint()) : std::nullopt;
  }
  // The current model space or paper space; null after construction.
  [[nodiscard]] TObject* GetCurrentSpace() const { return FCurrentSpace; }
  void SetCurrentSpace(TObject* v) { FCurrentSpace = v; }
  [[nodiscard]] TCAD_ViewDimensions& GetDrawingLimits() const { return *FDrawingLimits; }
  [[nodiscard]] TPoint3DList& GetPoint3DList_Speicher() const { return *Point3DList_Speicher; }

  [[nodiscard]] const TNotifyEvent& GetOnMovingStarted() const { return FMovingStarted; }
  void SetOnMovingStarted(TNotifyEvent v) { FMovingStarted = std::move(v); }
  [[nodiscard]] const TNotifyEvent& GetOnMoving() const { return FMoving; }
  void SetOnMoving(TNotifyEvent v) { FMoving = std::move(v); }
  [[nodiscard]] const TNotifyEvent& GetOnMovingStopped() const { return FMovingStopped; }
  void SetOnMovingStopped(TNotifyEvent v) { FMovingStopped = std::move(v); }
  [[nodiscard]] const TMouseMoveEvent& GetOnMouseMoving() const { return FMouseMoving; }
  void SetOnMouseMoving(TMouseMoveEvent v) { FMouseMoving = std::move(v); }
  [[nodiscard]] const TMouseEvent& GetOnMouseDown() const { return FMouseDown; }
  void SetOnMouseDown(TMouseEvent v) { FMouseDown = std::move(v); }
  [[nodiscard]] const TMouseEvent& GetOnMouseUp() const { return FMouseUp; }
  void SetOnMouseUp(TMouseEvent v) { FMouseUp = std::move(v); }
  [[nodiscard]] const TGLOnBaseRootRender& GetOnBeforeRender() const { return FOnBeforeRender; }
  void SetOnBeforeRender(TGLOnBaseRootRender v) { FOnBeforeRender = std::move(v); }
  [[nodiscard]] const TGLOnBaseRootRender& GetOnAfterRender() const { return FOnAfterRender; }
  void SetOnAfterRender(TGLOnBaseRootRender v) { FOnAfterRender = std::move(v); }

  // ---- public members ----
  TPoint3D CurrentWCS;
  std::unique_ptr<TUniversalCADList> Floors;
  std::unique_ptr<TCAD_LayerList> Layers;
  std::unique_ptr<TCAD_StyleList> Styles;
  std::unique_ptr<TCAD_DimStyleList> DimStyles;
  std::unique_ptr<TCAD_LTypeList> LTypes;
  std::unique_ptr<TCAD_BlockList> Blockliste;
  // The interaction objects; a host may put its own in place before Initialize.
  std::unique_ptr<TCAD_Fang> Fang;
  std::unique_ptr<TCAD_Choose> Choose;
  std::unique_ptr<TCAD_Zoom> Zoom;
  std::unique_ptr<TCAD_Globals> Globals;

 private:
  // Moves the selected constructions' entities by Relativ and repaints.
  void MoveSelectedConstructions(const TPoint3D& Relativ);
  // The drag step of a mouse move while constructions are being dragged.
  void drag_selected_constructions(int32_t X, int32_t Y);
  void wire_view_events(TCAD_View& View);
  // A view of Width x Height without a window that draws the document as the live view sees
  // it.
  // Raises a platform::Exception without a live view.
  void require_live_view() const;
  std::unique_ptr<TCAD_View> make_picture_view(int32_t Width, int32_t Height);
  // Renders off screen; with Korrekturfaktor the whole drawing is fitted and scaled first.
  CadPicture render_picture(int32_t Width, int32_t Height, std::optional<double> Korrekturfaktor);

  int32_t FUniobjectID = -1;
  std::unique_ptr<TCAD_View> FCADView;
  std::unique_ptr<TPoint3DList> Point3DList_Speicher;
  TUniversalCADObject* FCurrentFloor = nullptr;
  TUniversalCADObject* FCurrentGroup = nullptr;
  TUniversalCADObject* FCurrentConstruction = nullptr;
  int16_t FCurrentColIndex = 0;
  TCAD_Layer* FCurrentLayer = nullptr;
  TCAD_Style* FCurrentStyle = nullptr;
  TCAD_DimStyle* FCurrentDimStyle = nullptr;
  TCAD_LType* FCurrentLType = nullptr;
  bool FShowAttribs = false;
  TMove_Status FMoveStatus = msNone;
  TMove_Style FMoveStyle = msAll;
  bool FVisibleMoving = false;
  TPoint3D FOldPoint;
  double FStartPointX = 0;
  double FStartPointY = 0;
  double FHorzDiff = 0;
  double FVertDiff = 0;
  double FMovingRaster = 1.0;
  TNotifyEvent FMovingStarted;
  TNotifyEvent FMoving;
  TNotifyEvent FMovingStopped;
  TMouseMoveEvent FMouseMoving;
  TMouseEvent FMouseDown;
  TMouseEvent FMouseUp;
  std::string FEntityhandle;
  TWindowHandle FMainHandle = 0;
  std::unique_ptr<TCAD_PaperSpaceList> FPaperSpaces;
  std::unique_ptr<TCAD_ModelSpaceList> FModelSpaces;
  std::unique_ptr<TCAD_LayoutList> FLayouts;
  TGLOnBaseRootRender FOnAfterRender;
  std::unique_ptr<TFangStack> FFangStack;
  std::unique_ptr<TCAD_ViewDimensions> FDrawingLimits;
  TObject* FCurrentSpace = nullptr;
  int32_t FInitialID = -100;
  std::unique_ptr<TGLMaterialLibrary> FMaterialLibrary;
  std::unique_ptr<TQVZCADColors> FCADColors;
  TGLOnBaseRootRender FOnBeforeRender;
  std::unique_ptr<TFontManager> FGLFontManager;
};

}  // namespace cad
