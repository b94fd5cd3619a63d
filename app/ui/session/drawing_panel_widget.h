#pragma once
// The drawing of the connection in the main window: a borderless CAD host form filling the
// window's drawing panel, whose document the plate drawing rebuilds from the open project. It
// answers the window's questions which shear and torsion loads the anchor layout takes.
//
// The panel owns the host form and may free it (and with it the document) before this object
// goes: the plate drawing then forgets the document and draws nothing more.

#include <QImage>
#include <QMetaObject>
#include <QPointer>
#include <QSize>
#include <cstdint>
#include <memory>
#include <string>

#include "app/session/drawing_panel.h"
#include "cad/ui/cad_main_form.h"
#include "plate_drawing/connection_drawing.h"

class QWidget;

namespace anchormodel {
class TParameters;
}
namespace cad {
class TGLMaterialLibrary;
}

namespace app {

class DrawingPanelWidget : public DrawingPanel {
 public:
  // Bound to the container (borrowed); the host form goes into parent. materialLib (may be
  // null) is copied into the document.
  DrawingPanelWidget(anchormodel::TParameters* params, QWidget* parent,
                     const cad::TGLMaterialLibrary* materialLib = nullptr);
  // Frees the host form while it lives.
  ~DrawingPanelWidget() override;
  DrawingPanelWidget(const DrawingPanelWidget&) = delete;
  DrawingPanelWidget& operator=(const DrawingPanelWidget&) = delete;

  void Init() override;
  void UpdateGrafik(int32_t Item) override;

  // The whole drawing, freshly rebuilt on white and fitted, as a picture of Size for the
  // report (scaled by 1.2 so it fills its frame). A null picture once the host form is gone.
  // Raises what the off-screen render raises.
  QImage SystemImage(QSize Size);

  // The panel's tool tip, shown at once; an empty hint hides it.
  void ShowHint(const std::string& Hint);
  // The panel whose hint shows what the mouse points at.
  QWidget* GetParentPanel() const { return FParentPanel; }
  void SetParentPanel(QWidget* Panel) { FParentPanel = Panel; }
  anchormodel::TParameters* GetParameters() const { return FParams; }
  // Null once the panel has freed it.
  cad::ui::TCADMainForm* GetCADMainForm() const { return FCADMainForm; }
  plate_drawing::TGrafikanzeige& Drawing() { return *FDrawing; }
  const plate_drawing::TGrafikanzeige& Drawing() const { return *FDrawing; }

 private:
  anchormodel::TParameters* FParams;
  QPointer<QWidget> FParentPanel;
  QPointer<cad::ui::TCADMainForm> FCADMainForm;
  std::unique_ptr<plate_drawing::TGrafikanzeige> FDrawing;
  QMetaObject::Connection FFormGone;
};

}  // namespace app
