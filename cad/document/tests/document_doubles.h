#pragma once
// Test doubles for the document and its tree: an entity with fixed pick answers, a view that
// counts what the document asks of it, and interaction objects that log the mouse events they
// get.

#include <memory>
#include <string>
#include <vector>

#include "cad/document/cad_document.h"
#include "cad/entities/tests/entity_list_doubles.h"

namespace cad::test_support {

// A recording entity whose window and point tests answer fixed values.
class PickEntity : public RecordingEntity {
 public:
  using RecordingEntity::RecordingEntity;
  bool IsInsideRect3D(const TFangContextInfo&, const TPoint&, const TPoint&) override {
    return inside;
  }
  bool IsTouchRect3D(const TFangContextInfo&, const TPoint&, const TPoint&) override {
    return touches;
  }
  bool Is_Point_Inside_Object3D(const TPoint&, const TFangContextInfo&) override {
    return point_inside;
  }

  bool inside = false;
  bool touches = false;
  bool point_inside = false;
};

class CountingView : public TCAD_View {
 public:
  void Invalidate() override { ++invalidations; }
  void ClearViewMemory() override { ++view_memory_clears; }
  void Reset_Matrix() override { ++matrix_resets; }
  Matrix GetCurrentOCS() const override { return ocs; }
  // Window pixels lie one to one on the XY plane.
  using TCAD_View::Screen_to_CAD3D;
  TPoint3D Screen_to_CAD3D(const platform::TPoint& P, const Matrix&) const override {
    return {static_cast<double>(P.X), static_cast<double>(P.Y), 0};
  }

  int invalidations = 0;
  int view_memory_clears = 0;
  int matrix_resets = 0;
  Matrix ocs = IdentityMatrix;
};

using EventLog = std::vector<std::string>;

// An interaction object of kind Base that logs "<name> down|move|up|..." and handles the
// mouse-down and mouse-move events when told to.
template <typename Base>
class LoggingInteraction : public Base {
 public:
  LoggingInteraction(TCAD_Document* document, std::string name, EventLog& log)
      : Base(document), name(std::move(name)), log(log) {}
  void HandleMouseDown(TObject*, TMouseButton, TShiftState, int32_t, int32_t,
                       bool& Handled) override {
    log.push_back(name + " down");
    if (handles) Handled = true;
  }
  void HandleMouseMove(TObject*, TShiftState, int32_t, int32_t, bool& Handled) override {
    log.push_back(name + " move");
    if (handles) Handled = true;
  }
  void HandleMouseUp(TObject*, TMouseButton, TShiftState, int32_t, int32_t) override {
    log.push_back(name + " up");
  }
  void RenderZoomrect() override { log.push_back(name + " rubber band"); }

  std::string name;
  EventLog& log;
  bool handles = false;
};

class LoggingZoom : public LoggingInteraction<TCAD_Zoom> {
 public:
  using LoggingInteraction::LoggingInteraction;
  void Zoom_Alles() override { log.push_back("Zoom_Alles"); }
  void Zoom_Vorher() override { log.push_back("Zoom_Vorher"); }
  void Zoom_Groesser() override { log.push_back("Zoom_Groesser"); }
  void Zoom_Kleiner() override { log.push_back("Zoom_Kleiner"); }
  void Zoom_Cancel() override { log.push_back("Zoom_Cancel"); }
  void ZoomFenster_Start() override { log.push_back("ZoomFenster_Start"); }
  void Pan_Start() override { log.push_back("Pan_Start"); }
  void Rotate_Start() override { log.push_back("Rotate_Start"); }
  void Rotate_Stop() override { log.push_back("Rotate_Stop"); }
  void set_status(TCADZoom_Status status) { FZoom_Status = status; }
};

class LoggingChoose : public LoggingInteraction<TCAD_Choose> {
 public:
  using LoggingInteraction::LoggingInteraction;
  void ChooseFenster_Start() override {
    log.push_back("ChooseFenster_Start");
    TCAD_Choose::ChooseFenster_Start();
  }
  void set_status(TCADChoose_Status status) { FChoose_Status = status; }
};

class LoggingFang : public LoggingInteraction<TCAD_Fang> {
 public:
  using LoggingInteraction::LoggingInteraction;
  void RenderFangPoint() override { log.push_back("Fang marker"); }
  void set_state(TCADFang_Status state, bool caught) {
    FFangState = state;
    FPunktGefangen = caught;
  }
};

// A recording entity added to the construction's entity list; the list owns it.
template <typename Entity = RecordingEntity, typename... Args>
Entity* add_entity(TUniversalCADObject& construction, Args&&... args) {
  construction.PrepareEntityList();
  auto* entity = new Entity(*construction.GetEntities(), std::forward<Args>(args)...);
  construction.GetEntities()->AddEntity(entity);
  return entity;
}

}  // namespace cad::test_support
