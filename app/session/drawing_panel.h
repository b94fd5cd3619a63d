#pragma once
// What the main window asks of the drawing of the connection. The drawing itself is a window
// part (app/ui); the main window's rules only need these answers.

#include <cstdint>

namespace app {

class DrawingPanel {
 public:
  virtual ~DrawingPanel() = default;
  // Redraws every layer of the plate view.
  virtual void Init() = 0;
  // Redraws after a change; Item names what changed and may be ignored.
  virtual void UpdateGrafik(int32_t Item) = 0;
  // Whether the current anchor layout can take a torsion moment.
  virtual bool canTorsion() const = 0;
  // Whether a shear load in y (in z) acts on the centre of the anchor group.
  virtual bool Zentr_V_y() const = 0;
  virtual bool Zentr_V_z() const = 0;
};

}  // namespace app
