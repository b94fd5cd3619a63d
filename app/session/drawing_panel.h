#pragma once
// What the main window asks of the drawing of the connection. The drawing itself is a window
// part (app/ui); the main window's rules only ask it to redraw. Which loads the
// layout can take is a rule of the layout (plate_drawing/load_taking_rules.h), not of the drawing.

#include <cstdint>

namespace app {

class DrawingPanel {
 public:
  virtual ~DrawingPanel() = default;
  // Redraws every layer of the plate view.
  virtual void Init() = 0;
  // Redraws after a change; Item names what changed and may be ignored.
  virtual void UpdateGrafik(int32_t Item) = 0;
};

}  // namespace app
