#pragma once
// Small value types shared by the main program and both calculation libraries. The enumeration
// ordinals are stored in settings and passed between units: never reorder them. The events that
// name widgets live in anchormodel/ui/anchor_type_defs_ui.h.

#include <cstdint>
#include <functional>

namespace objectlist {
class TUniversalObject;
}

namespace anchormodel {

// The four spacing inputs of an anchor layout: b1 and b4 across the plate width b,
// d1 and d4 across the plate height d.
enum TEingabetyp : uint8_t { tb1, tb4, td1, td4 };

// One anchor position in plate coordinates (mm, origin at the centre of the plate's bounding
// rectangle, x to the right, y upwards).
struct TDuebelpoint2d {
  double x = 0;
  double y = 0;
};

inline TDuebelpoint2d Duebelpoint2d(double x, double y) {
  return TDuebelpoint2d{x, y};
}

// A rectangle held as its two corners. Left/Top are the corner TopLeft and Right/Bottom the
// corner BottomRight: the accessors hand out references into the corners, so writing either
// name changes the same value.
struct TDoubleRect {
  TDuebelpoint2d TopLeft;
  TDuebelpoint2d BottomRight;

  double& Left() { return TopLeft.x; }
  double& Top() { return TopLeft.y; }
  double& Right() { return BottomRight.x; }
  double& Bottom() { return BottomRight.y; }
  const double& Left() const { return TopLeft.x; }
  const double& Top() const { return TopLeft.y; }
  const double& Right() const { return BottomRight.x; }
  const double& Bottom() const { return BottomRight.y; }
};

// Events through which the main window, the tree handler, the plate drawing and the print
// preview talk to each other. Sender is the object that raised the event.
using TLanglochEvent = std::function<void(bool langlochMode)>;
// True when the handler wrote the project, false when the value equals the stored one.
using TEditExitEvent = std::function<bool(void* Sender)>;
using TShowValEditEvent = std::function<void(int32_t index)>;
using TShowErgebnisEvent = std::function<void(objectlist::TUniversalObject* ergebnisTreeObj)>;
using TNodeSelectedEvent = std::function<void(int32_t typID, bool isGeometrie, bool isBelastung)>;
using TShortResultChangeEvent =
    std::function<void(void* Sender, objectlist::TUniversalObject* Artikel)>;

}  // namespace anchormodel
