#pragma once
// The drawing of the connection in the main window. Until the CAD view can show the plate it
// holds an empty frame in its panel, so the window keeps its layout, and it answers the
// window's questions about the layout on the safe side: every load component stays in, and the
// calculation refuses what the layout cannot take.

#include <QPointer>
#include <cstdint>

#include "app/plate_drawing.h"

class QFrame;
class QWidget;

namespace anchormodel {
class TParameters;
}

namespace app {

class TGrafikanzeige : public TPlateDrawing {
 public:
  // Bound to the container (borrowed); its view goes into parent.
  TGrafikanzeige(anchormodel::TParameters* params, QWidget* parent);
  // Removes its view from the panel.
  ~TGrafikanzeige() override;
  TGrafikanzeige(const TGrafikanzeige&) = delete;
  TGrafikanzeige& operator=(const TGrafikanzeige&) = delete;

  void Init() override {}
  void UpdateGrafik(int32_t /*Item*/) override {}
  bool canTorsion() const override { return true; }
  bool Zentr_V_y() const override { return true; }
  bool Zentr_V_z() const override { return true; }

  QWidget* GetParentPanel() const;
  // Moves the view into another panel.
  void SetParentPanel(QWidget* Panel);
  anchormodel::TParameters* GetParameters() const { return FParams; }

 private:
  anchormodel::TParameters* FParams;
  QPointer<QFrame> FView;  // owned by its panel once there; deleted here while it lives
};

}  // namespace app
