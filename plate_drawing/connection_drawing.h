#pragma once
// TGrafikanzeige: the 3D drawing of the connection in the CAD document of a host form. Every
// change of the project rebuilds the whole document from the project values (RedrawAll): the
// concrete member with its edges, the anchor plate, the anchors, the connected profile, a
// small coordinate system and two lights, each sub-drawing in a group of its own whose
// constructions carry the sort orders of drawing_vocabulary.h.
//
// Drawing space: one unit is one millimetre; drawing x runs along the plate width (project y),
// drawing y along the plate length (project z), drawing z along the anchor axis, upwards out of
// the concrete; the plate centre is the origin and the concrete surface lies in z = 0.
//
// The object borrows the host's document and the project. The host form owns the document
// and may free it first: it then calls ForgetDocument, after which every call that would
// draw does nothing.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "cad/document/cad_document.h"
#include "cad/document/cad_picture.h"
#include "cad/geometry/point_list.h"
#include "plate_drawing/drawing_inputs.h"
#include "platform/format_settings.h"
#include "platform/screen_point.h"

namespace anchormodel {
class TParameters;
}

namespace cad {
class TCircle_;
class TLine_;
class TLWPolyline_;
class TSolid_;
class TCAD_Entity;
class TUniversalCADObject;
}  // namespace cad

namespace plate_drawing {

struct DimensionRow;
struct LoadMark;
struct ProfileSection;

// Asks the main window to open the editor of the input value with that number.
using TShowValEditEvent = std::function<void(int32_t Index)>;
// The texts of the language library by id.
using TTextSource = std::function<std::string(int32_t Id)>;
// Gives the keyboard focus to the panel the host form fills.
using TPanelFocus = std::function<void()>;
// Shows Hint at once as the panel's tool tip; an empty hint switches the tool tip off.
using TPanelHint = std::function<void(const std::string& Hint)>;
// The size (pixels) of the panel the host form fills.
using TPanelSizeSource = std::function<platform::TPoint()>;

// The mouse rotation the view gets: about X and Z with the right mouse button, within these
// limits (degrees), at this speed; the zoom's mouse interaction takes it (EnableRotateXZ).
struct MouseRotationLimits {
  double MinX = -30, MaxX = 60;
  double MinZ = -35995, MaxZ = 36005;
  double SpeedMod = 1.0;
};
inline constexpr MouseRotationLimits kMouseRotation{};

class TGrafikanzeige : public cad::TObject {
 public:
  // Sets up the host's document and view (white background, start rotation X 30 and Z -5
  // degrees, perspective camera with focal length 100, bold construction picking), copies
  // materialLib (may be null) into the document and takes the zoom buttons' hints from Texts
  // (by default the program's language library). The drawing is made later, by Init.
  TGrafikanzeige(anchormodel::TParameters* params, cad::TCAD_Document* document,
                 const cad::TGLMaterialLibrary* materialLib, TTextSource Texts = {});
  // Clears the events; the document is not touched.
  ~TGrafikanzeige() override;
  TGrafikanzeige(const TGrafikanzeige&) = delete;
  TGrafikanzeige& operator=(const TGrafikanzeige&) = delete;
  const char* ClassName() const override { return "TGrafikanzeige"; }

  // The host's document is going away: nothing is drawn from now on.
  void ForgetDocument() { FDocument = nullptr; }

  // Init draws the whole drawing afresh; UpdateGrafik rebuilds it (RedrawAll); changedItem is
  // not used.
  void Init();
  void UpdateGrafik(int32_t changedItem);
  // Draws every sub-drawing in a fixed order inside the view's paint lock, then fits the
  // camera. Sub-drawings whose inputs are unchanged keep their constructions; the document is
  // emptied and everything drawn anew when a group of the drawing is missing (a new or emptied
  // document) or what a sub-drawing was drawn from is not known (the first drawing, after a
  // picture or a failed sub-drawing). The selection is cleared and the lock released on every path;
  // an exception travels on afterwards.
  void RedrawAll();
  // Draws the connection afresh into Picture (at its size), on white, zoomed to everything and
  // one step in on the first call only. The paint lock is released and the background set to
  // the button face on every path.
  void DrawToMetafile(cad::CadPicture& ametafile);
  // Gives the GL viewer the size of the host's panel when they differ.
  void UpdateSize();
  // Raises OnShowValEdit with the index.
  void ShowMainValEdit(int32_t index);

  // ---- pointing and clicking ----
  // The hover hint of a construction: the name of the input value or the load it shows.
  [[nodiscard]] std::string HintText(const cad::TUniversalCADObject& Construction) const;
  // Of the constructions under the mouse (ids, in the catcher's order) the one the hint is
  // about: a dimension wins over what lies behind it, else the first.
  [[nodiscard]] const cad::TUniversalCADObject* HoveredConstruction(
      const std::vector<int32_t>& HitIds) const;
  // The catcher's selection handler: moves the focus to the panel and ends any value editing
  // (OnShowValEdit -1), then,
  // unless pan or rotate mode is on, acts on the construction picked: opens the editor of its
  // value, raises the anchor or profile dialog's event, or reverses a load whose arrow was
  // clicked (the project then hears LastChangedItem and Changed).
  void OnConstructionsSelected();
  // The document's mouse-move event. Pan mode: a held left button pans, hints off. Rotate
  // mode: a held left button starts the rotation, hints off. A held middle button pans.
  // Otherwise, while the zoom is idle, the construction the catcher finds under the mouse
  // (IsConstructionAtPoint) gives the hint and the hand cursor; nothing there clears the hint.
  void OnMouseMoving(cad::TShiftState Shift, int32_t X, int32_t Y);
  // The document's mouse-up event: a pan ends (a middle-button pan also ends pan mode); in
  // rotate mode the rotation starts again.
  void OnMouseUp(cad::TMouseButton Button);
  // The view's origin button: the start orientation again, the mouse rotation's angles reset.
  void ResetToStartView();
  // The view's key-down event: Escape ends pan and rotate mode through OnEndPan and
  // OnEndRotate.
  void ViewKeyDown(uint16_t& Key);
  // The view's special zoom button: fits the plate, the profile and their dimensions. With
  // none of them visible the view stays as it is.
  void OnCADViewZoomSpecialClick(cad::TObject* Sender);

  // ---- the sub-drawings, each into its own group ----
  void DrawLight();
  void DrawAnchors();
  void DrawConnectionProfile();
  void DrawAxes();
  void DrawConcrete();
  void DrawPlate();
  // An arrow and a label per load component shown (load_marks.h), in the group "Lasten".
  void DrawLoads();
  void DrawLoads(const std::vector<LoadMark>& Marks);
  // The dimensions of dimension_chains.h, in the group "Massketten".
  void DrawDimensionChains();
  void DrawDimensionChains(const std::vector<DimensionRow>& Rows);
  // One dimension: the value label into the current construction, then a construction named
  // after it with "_" holding the dimension and extension lines and the end strokes, and one
  // with "__" holding the label's box. On return the last is current.
  void DrawDimension(const cad::TPoint3D& P1, const cad::TPoint3D& P2, const cad::TPoint3D& E1,
                     const cad::TPoint3D& E2, int32_t value, int16_t lineColour, bool warn);

  // ---- the drawing operations: each sets the document's current colour index, adds one
  // visible entity to the current construction with fixed settings and returns it ----
  cad::TCircle_* DrawCircle(int16_t colour, const cad::TPoint3D& centre, double radius,
                            double thickness);
  cad::TLine_* DrawLine(int16_t colour, const cad::TPoint3D& p1, const cad::TPoint3D& p2);
  // Line width 4, closed, elevation 0, constant width 1.
  cad::TLWPolyline_* DrawClosedPolyline(int16_t colour, const cad::TPointList& points,
                                        const cad::TBulgeList& bulges, double thickness);
  // Line width 1, no thickness, elevation from the first point, closed when the first and the
  // last point coincide.
  cad::TLWPolyline_* DrawOutline(int16_t colour, const cad::TPoint3DList& points);
  // An empty brush leaves the plain colour.
  cad::TSolid_* DrawSolid(int16_t colour, const cad::TPoint3D& p1, const cad::TPoint3D& p2,
                          const cad::TPoint3D& p3, const cad::TPoint3D& p4,
                          const cad::TPoint3D& extrusion, const std::string& brush);
  // An unlit multi-line text in upright Arial, both its points at point.
  cad::TCAD_Entity* DrawLabel(int16_t colour, const cad::TPoint3D& point, const std::string& text,
                              double height, double rotation, int32_t attachment);
  // Straight 3D arrow (16 segments, shaft radius 4, tip 10 wide and 30 long) and a half-turn
  // curved one about axis; both built at once.
  cad::TCAD_Entity* DrawArrow(int16_t colour, const cad::TPoint3D& point,
                              const cad::TPoint3D& direction, double shaftLength);
  cad::TCAD_Entity* DrawRoundArrow(int16_t colour, const cad::TPoint3D& point,
                                   const cad::TPoint3D& axis);

  // ---- properties ----
  [[nodiscard]] cad::TCAD_Document* GetDocument() const { return FDocument; }
  [[nodiscard]] const cad::TPoint3DList& GetAPPoints() const { return FAPPoints; }
  // The view's client-area colour; 0 without a view.
  [[nodiscard]] int32_t GetBackgroundColor() const;
  void SetBackgroundColor(int32_t Value);
  [[nodiscard]] bool GetPerspectiveView() const { return FPerspectiveView; }
  // A new value switches the camera: perspective and zoom to everything, or orthogonal, zoom
  // to everything and one step in. The value held already changes nothing.
  void SetPerspectiveView(bool Value);
  [[nodiscard]] bool GetPanModeOn() const { return FPanModeOn; }
  void SetPanModeOn(bool v) { FPanModeOn = v; }
  [[nodiscard]] bool GetRotateModeOn() const { return FRotateModeOn; }
  void SetRotateModeOn(bool v) { FRotateModeOn = v; }
  void SetPanelSizeSource(TPanelSizeSource v) { FPanelSize = std::move(v); }
  void SetPanelFocus(TPanelFocus v) { FPanelFocus = std::move(v); }
  void SetViewFocus(TPanelFocus v) { FViewFocus = std::move(v); }
  void SetPanelHint(TPanelHint v) { FPanelHint = std::move(v); }
  [[nodiscard]] platform::TPoint GetAktMousePoint() const { return FAktMousePoint; }
  // The window system's button face, the background DrawToMetafile leaves behind.
  void SetButtonFaceColor(cad::TColor v) { FButtonFace = v; }
  // How the load labels write numbers; the process's settings by default.
  void SetFormatSettings(const platform::TFormatSettings& v) { FFormatSettings = v; }

  [[nodiscard]] const TShowValEditEvent& GetOnShowValEdit() const { return FOnShowValEdit; }
  void SetOnShowValEdit(TShowValEditEvent v) { FOnShowValEdit = std::move(v); }
  [[nodiscard]] const cad::TNotifyEvent& GetOnGetAnschlussProfil() const {
    return FOnGetAnschlussProfil;
  }
  void SetOnGetAnschlussProfil(cad::TNotifyEvent v) { FOnGetAnschlussProfil = std::move(v); }
  [[nodiscard]] const cad::TNotifyEvent& GetOnGetDuebelOptions() const {
    return FOngetDuebelOptions;
  }
  void SetOnGetDuebelOptions(cad::TNotifyEvent v) { FOngetDuebelOptions = std::move(v); }
  [[nodiscard]] const cad::TNotifyEvent& GetOnEndPan() const { return FOnEndPan; }
  void SetOnEndPan(cad::TNotifyEvent v) { FOnEndPan = std::move(v); }
  [[nodiscard]] const cad::TNotifyEvent& GetOnEndRotate() const { return FOnEndRotate; }
  void SetOnEndRotate(cad::TNotifyEvent v) { FOnEndRotate = std::move(v); }

 private:
  [[nodiscard]] cad::TCAD_View* view() const {
    return FDocument != nullptr ? FDocument->GetCurrentView() : nullptr;
  }
  // The entity list of the document's current construction.
  [[nodiscard]] cad::TCAD_EntityList& current_entities() const;
  std::string text(int32_t Id) const;

  // The sub-drawings a rebuild may keep, in drawing order.
  enum SubDrawing {
    sdAnchors,
    sdProfile,
    sdLoads,
    sdDimensions,
    sdAxes,
    sdConcrete,
    sdPlate,
    sdCount
  };
  // Every group of the drawing is in the document.
  [[nodiscard]] bool drawing_present() const;
  // Draws Part with Draw unless it was drawn from Inputs into this document already.
  void draw_when_changed(SubDrawing Part, DrawingInputs Inputs, const std::function<void()>& Draw);
  // What each sub-drawing reads of the project (and of the texts), beside its drawing.
  [[nodiscard]] DrawingInputs anchors_inputs() const;
  [[nodiscard]] DrawingInputs plate_inputs() const;
  [[nodiscard]] DrawingInputs profile_inputs() const;
  [[nodiscard]] DrawingInputs axes_inputs() const;
  [[nodiscard]] DrawingInputs concrete_inputs() const;
  [[nodiscard]] static DrawingInputs loads_inputs(const std::vector<LoadMark>& Marks);
  [[nodiscard]] DrawingInputs dimensions_inputs(const std::vector<DimensionRow>& Rows) const;
  // The profile's cross-section as the project gives it.
  [[nodiscard]] ProfileSection profile_section() const;

  cad::TPoint3DList FAPPoints;
  cad::TCAD_Document* FDocument;
  cad::TNotifyEvent FOnEndPan;
  cad::TNotifyEvent FOnEndRotate;
  cad::TNotifyEvent FOnGetAnschlussProfil;
  cad::TNotifyEvent FOngetDuebelOptions;
  TShowValEditEvent FOnShowValEdit;
  bool FIsZoomed1 = false;
  bool FPanModeOn = false;
  anchormodel::TParameters* FParams;
  bool FPerspectiveView = false;
  bool FRotateModeOn = false;
  TTextSource FTexts;
  TPanelSizeSource FPanelSize;
  TPanelFocus FPanelFocus;
  TPanelFocus FViewFocus;
  TPanelHint FPanelHint;
  platform::TPoint FAktMousePoint{0, 0};
  cad::TColor FButtonFace = 0xF0F0F0;
  platform::TFormatSettings FFormatSettings = platform::ProcessFormatSettings();
  // What each sub-drawing in the document was drawn from; empty where it must be drawn.
  std::array<std::optional<DrawingInputs>, sdCount> FDrawnFrom;
};

}  // namespace plate_drawing
