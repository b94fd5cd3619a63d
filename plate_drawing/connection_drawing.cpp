// The plate drawing's set-up, its rebuild, size and projection.

#include "plate_drawing/connection_drawing.h"

#include <algorithm>

#include "language/text_ids.h"
#include "plate_drawing/dimension_chains.h"
#include "plate_drawing/drawing_groups.h"
#include "plate_drawing/drawing_vocabulary.h"
#include "plate_drawing/load_marks.h"
#include "program_base/language_manager.h"

namespace plate_drawing {
namespace {

// The view's start rotation, degrees.
constexpr double kStartRotationX = 30;
constexpr double kStartRotationZ = -5;
constexpr float kFocalLength = 100;
constexpr cad::TColor kWhite = 0xFFFFFF;

// The zoom buttons' hints: text id of each, in the view's button order.
struct ButtonHint {
  cad::TCADSpeedButton cad::TCAD_View::*Button;
  int32_t Text;
};
constexpr ButtonHint kButtonHints[] = {
    {&cad::TCAD_View::ZoomFensterSBtn, text_id::kZoomWindow},   // "Zoom Fenster"
    {&cad::TCAD_View::ZoomAllesSBtn, text_id::kZoomAll},        // "Zoom Alles"
    {&cad::TCAD_View::ZoomGroesserSBtn, text_id::kZoomIn},      // "Zoom Größer"
    {&cad::TCAD_View::ZoomKleinerSBtn, text_id::kZoomOut},      // "Zoom Kleiner"
    {&cad::TCAD_View::ZoomVorherSBtn, text_id::kZoomPrevious},  // "Zoom Vorher"
    {&cad::TCAD_View::RotateSBtn, text_id::kRotation},          // "Rotation"
    {&cad::TCAD_View::OriginSBtn, text_id::kZoomOriginal},      // "Zoom Original"
    {&cad::TCAD_View::PanSBtn, text_id::kPan},                  // "Pan"
    {&cad::TCAD_View::SpecialSBtn, text_id::kZoomAnchorPlate},  // "Zoom Ankerplatte"
};

void turn_to_start(cad::TCAD_View& View) {
  View.RotateAxis(cad::rotX, kStartRotationX);
  View.RotateAxis(cad::rotZ, kStartRotationZ);
}

std::string language_text(int32_t Id) {
  program_base::TGetResources* languages = program_base::LanguageManager();
  return languages != nullptr ? languages->GetGetRes()(Id) : std::string();
}

}  // namespace

TGrafikanzeige::TGrafikanzeige(anchormodel::TParameters* params, cad::TCAD_Document* document,
                               const cad::TGLMaterialLibrary* materialLib, TTextSource Texts)
    : FDocument(document), FParams(params), FTexts(std::move(Texts)) {
  if (!FTexts) FTexts = language_text;
  if (FDocument == nullptr) return;
  cad::TCAD_View* v = view();
  if (v != nullptr) v->SetClientAreaColor(kWhite);
  SetPerspectiveView(false);
  FDocument->Zoom->GetMouseInteraction().EnableRotateXZ(kMouseRotation.MinX, kMouseRotation.MaxX,
                                                        kMouseRotation.MinZ, kMouseRotation.MaxZ,
                                                        kMouseRotation.SpeedMod, cad::mbRight);
  if (v != nullptr) turn_to_start(*v);
  FDocument->SetMaterialLibrary(materialLib);
  if (v != nullptr) {
    for (const ButtonHint& hint : kButtonHints) {
      const std::string caption = text(hint.Text);
      if (!caption.empty()) (v->*hint.Button).SetHint(caption);
    }
    v->GetCamera().SetCameraStyle(cad::csPerspective);
    v->SetCameraFocallength(kFocalLength);
    v->GetCamera().SetSceneScale(1);
    v->SetOnZoomSpecialBtnClick(
        [this](cad::TObject* Sender) { OnCADViewZoomSpecialClick(Sender); });
    v->SetOnZoomOriginBtnClick([this](cad::TObject*) { ResetToStartView(); });
    v->SetOnKeyDown([this](cad::TObject*, uint16_t& Key, cad::TShiftState) { ViewKeyDown(Key); });
  }
  FDocument->SetOnMouseMoving([this](cad::TObject*, cad::TShiftState Shift, int32_t X, int32_t Y) {
    OnMouseMoving(Shift, X, Y);
  });
  FDocument->SetOnMouseUp([this](cad::TObject*, cad::TMouseButton Button, cad::TShiftState, int32_t,
                                 int32_t) { OnMouseUp(Button); });
  FDocument->Fang->SetSearchType(cad::ftObject);
  FDocument->Fang->SetFangStyle(cad::fsFangBold);
  FDocument->Fang->SelectionPrioryList->NewItem(0);
  // A click picks through the snap object; the drawing answers the pick itself and redraws
  // only what the answer changes.
  FDocument->Fang->SetDrawAfterSearchForConstruction(false);
  FDocument->Fang->SetOnConstructionsSelected([this](cad::TObject*) { OnConstructionsSelected(); });
}

TGrafikanzeige::~TGrafikanzeige() {
  FOnShowValEdit = nullptr;
  FOnGetAnschlussProfil = nullptr;
  FOngetDuebelOptions = nullptr;
  FOnEndPan = nullptr;
  FOnEndRotate = nullptr;
  // The view may outlive the drawing: it must not call back into it.
  if (FDocument != nullptr) {
    FDocument->SetOnMouseMoving(nullptr);
    FDocument->SetOnMouseUp(nullptr);
    FDocument->Fang->SetOnConstructionsSelected(nullptr);
  }
  if (cad::TCAD_View* v = view()) {
    v->SetOnZoomSpecialBtnClick(nullptr);
    v->SetOnZoomOriginBtnClick(nullptr);
    v->SetOnKeyDown(nullptr);
  }
}

void TGrafikanzeige::ResetToStartView() {
  cad::TCAD_View* v = view();
  if (v == nullptr) return;
  v->Reset_Matrix();
  turn_to_start(*v);
  FDocument->Zoom->RotateNew_ResetAngles();
}

void TGrafikanzeige::Init() {
  FDrawnFrom = {};
  RedrawAll();
}

void TGrafikanzeige::UpdateGrafik(int32_t /*changedItem*/) {
  RedrawAll();
}

bool TGrafikanzeige::drawing_present() const {
  for (const char* group :
       {kGroupLicht, kGroupDuebel, kGroupAnschluss, kGroupLasten, kGroupMassketten,
        kGroupKoordinatensystem, kGroupBeton, kGroupAnkerplatte}) {
    if (FindNode(*FDocument, group) == nullptr) return false;
  }
  return true;
}

void TGrafikanzeige::draw_when_changed(SubDrawing Part, DrawingInputs Inputs,
                                       const std::function<void()>& Draw) {
  std::optional<DrawingInputs>& drawn = FDrawnFrom[Part];
  if (drawn == Inputs) return;
  // A sub-drawing that fails half-way is drawn again next time.
  drawn.reset();
  Draw();
  drawn = std::move(Inputs);
}

void TGrafikanzeige::RedrawAll() {
  if (FDocument == nullptr) return;
  cad::TCAD_View* v = view();
  if (v != nullptr) v->BeginUpdate();
  // Whatever a sub-drawing raises, nothing stays selected of the old drawing and the view
  // paints again.
  struct Finally {
    cad::TCAD_Document& document;
    cad::TCAD_View* view;
    ~Finally() {
      document.Fang->SelectedConstr->Clear();
      if (view != nullptr) view->EndUpdate();
    }
  } finally{*FDocument, v};
  const bool known = std::all_of(FDrawnFrom.begin(), FDrawnFrom.end(),
                                 [](const auto& Drawn) { return Drawn.has_value(); });
  if (FParams == nullptr || !known || !drawing_present()) {
    FDrawnFrom = {};
    FDocument->New(true);
  } else {
    // What emptying the document would end besides the drawing ends here too.
    FDocument->Choose->GetChooseSelection().Clear();
    if (v != nullptr) {
      v->SetViewStatus(cad::vsNothing);
      v->ClearViewMemory();
    }
  }
  if (FParams == nullptr) return;
  DrawLight();
  draw_when_changed(sdAnchors, anchors_inputs(), [this] { DrawAnchors(); });
  draw_when_changed(sdProfile, profile_inputs(), [this] { DrawConnectionProfile(); });
  const std::vector<LoadMark> marks = LoadMarks(*FParams, FFormatSettings);
  draw_when_changed(sdLoads, loads_inputs(marks), [&] { DrawLoads(marks); });
  const std::vector<DimensionRow> rows = DimensionRows(*FParams);
  draw_when_changed(sdDimensions, dimensions_inputs(rows), [&] { DrawDimensionChains(rows); });
  draw_when_changed(sdAxes, axes_inputs(), [this] {
    // The axes are drawn only into an empty group.
    if (cad::TUniversalCADObject* group = FindNode(*FDocument, kGroupKoordinatensystem)) {
      group->PrepareChildList();
      group->GetChildList()->Clear();
    }
    DrawAxes();
  });
  draw_when_changed(sdConcrete, concrete_inputs(), [this] { DrawConcrete(); });
  draw_when_changed(sdPlate, plate_inputs(), [this] { DrawPlate(); });
  UpdateSize();
  if (v != nullptr) v->ReSetCamera(false);
}

void TGrafikanzeige::DrawToMetafile(cad::CadPicture& ametafile) {
  cad::TCAD_View* v = view();
  if (v == nullptr || FParams == nullptr) return;
  v->BeginUpdate();
  // Whatever fails, the view paints again and shows the window's own background.
  struct Finally {
    cad::TCAD_View& view;
    cad::TColor face;
    bool locked = true;
    ~Finally() {
      if (locked) view.EndUpdate();
      view.SetClientAreaColor(face);
    }
  } finally{*v, FButtonFace};
  // The picture's drawing order is not the rebuild's: the next rebuild draws everything anew.
  FDrawnFrom = {};
  FDocument->New(true);
  DrawLight();
  DrawConcrete();
  DrawPlate();
  DrawAnchors();
  DrawConnectionProfile();
  DrawDimensionChains();
  DrawLoads();
  DrawAxes();
  v->SetClientAreaColor(kWhite);
  finally.locked = false;
  v->EndUpdate();
  if (!FIsZoomed1) {
    v->Zoom_Alles(FDocument->GetCurrentSpace());
    v->Zoom_Groesser(FDocument->GetCurrentSpace());
    FIsZoomed1 = true;
  }
  v->ReSetCamera(false);
  FDocument->DrawMetafile(ametafile, 1.0);
}

void TGrafikanzeige::UpdateSize() {
  cad::TCAD_View* v = view();
  if (v == nullptr || !FPanelSize) return;
  const platform::TPoint size = FPanelSize();
  // A panel not laid out yet (on a hidden page) has no size to give.
  if (size.X <= 0 || size.Y <= 0) return;
  if (v->GetViewerWidth() != size.X || v->GetViewerHeight() != size.Y) v->Resize(size.X, size.Y);
}

void TGrafikanzeige::ShowMainValEdit(int32_t index) {
  if (FOnShowValEdit) FOnShowValEdit(index);
}

int32_t TGrafikanzeige::GetBackgroundColor() const {
  cad::TCAD_View* v = view();
  return v != nullptr ? static_cast<int32_t>(v->GetClientAreaColor()) : 0;
}

void TGrafikanzeige::SetBackgroundColor(int32_t Value) {
  if (cad::TCAD_View* v = view()) v->SetClientAreaColor(static_cast<cad::TColor>(Value));
}

void TGrafikanzeige::SetPerspectiveView(bool Value) {
  if (Value == FPerspectiveView) return;
  FPerspectiveView = Value;
  cad::TCAD_View* v = view();
  if (v == nullptr) return;
  v->GetCamera().SetCameraStyle(Value ? cad::csPerspective : cad::csOrthogonal);
  v->Zoom_Alles(FDocument->GetCurrentSpace());
  if (!Value) v->Zoom_Groesser(FDocument->GetCurrentSpace());
}

cad::TCAD_EntityList& TGrafikanzeige::current_entities() const {
  return *FDocument->GetCurrentConstruction()->GetEntities();
}

std::string TGrafikanzeige::text(int32_t Id) const {
  return FTexts(Id);
}

}  // namespace plate_drawing
