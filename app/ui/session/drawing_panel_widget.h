#pragma once
// The drawing of the connection in the main window. Until the CAD view can show the plate it
// holds an empty frame in its panel, so the window keeps its layout. It answers the window's
// questions which shear and torsion loads the anchor layout takes from the open project.

#include <QPointer>
#include <cstdint>

#include "app/session/drawing_panel.h"

class QFrame;
class QWidget;

namespace anchormodel {
class TParameters;
}

namespace app {

class TGrafikanzeige : public DrawingPanel {
 public:
  // Bound to the container (borrowed); its view goes into parent.
  TGrafikanzeige(anchormodel::TParameters* params, QWidget* parent);
  // Removes its view from the panel.
  ~TGrafikanzeige() override;
  TGrafikanzeige(const TGrafikanzeige&) = delete;
  TGrafikanzeige& operator=(const TGrafikanzeige&) = delete;

  void Init() override {}
  void UpdateGrafik(int32_t /*Item*/) override {}
  // Without a project every load component stays in.
  bool canTorsion() const override;
  bool Zentr_V_y() const override;
  bool Zentr_V_z() const override;

  QWidget* GetParentPanel() const;
  // Moves the view into another panel.
  void SetParentPanel(QWidget* Panel);
  anchormodel::TParameters* GetParameters() const { return FParams; }

 private:
  anchormodel::TParameters* FParams;
  QPointer<QFrame> FView;  // owned by its panel once there; deleted here while it lives
};

}  // namespace app
