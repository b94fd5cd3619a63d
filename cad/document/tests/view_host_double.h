#pragma once
// A window double for CAD views: counts what the view asks of its host.

#include <vector>

#include "cad/document/cad_view.h"

namespace cad::test_support {

class RecordingViewHost : public TCADViewHost {
 public:
  void InvalidatePanel() override { ++panel_invalidations; }
  void InvalidateViewer() override { ++viewer_invalidations; }
  void ControlsChanged() override { ++control_changes; }
  void ShowFramebuffer(int32_t Width, int32_t Height, const std::vector<uint8_t>& Bgr) override {
    frame_width = Width;
    frame_height = Height;
    frame = Bgr;
  }
  void ViewDestroyed(TCAD_View* View) override { destroyed = View; }

  int panel_invalidations = 0;
  int viewer_invalidations = 0;
  int control_changes = 0;
  int32_t frame_width = 0;
  int32_t frame_height = 0;
  std::vector<uint8_t> frame;
  TCAD_View* destroyed = nullptr;
};

}  // namespace cad::test_support
