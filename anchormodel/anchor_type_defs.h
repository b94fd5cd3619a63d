#pragma once
// Small value types shared by the main program, the update client and both calculation
// libraries. The enumeration ordinals are stored in settings and passed between units:
// never reorder them. The events that name widgets live in anchormodel/ui/anchor_type_defs_ui.h.

#include <cstdint>
#include <functional>

namespace objectlist {
class TUniversalObject;
}

namespace anchormodel {

// The four spacing inputs of an anchor layout: b1 and b4 across the plate width b,
// d1 and d4 across the plate height d.
enum TEingabetyp : uint8_t { tb1, tb4, td1, td4 };

// The user-interface language; the settings file's language numbers 2..6 are lng_deu..lng_rus.
// lng_all has no language library of its own.
enum TLanguageSelect : uint8_t { lng_all, lng_deu, lng_eng, lng_spa, lng_fra, lng_rus };

enum TRegionSelect : uint8_t { rgAll, rgDeu, rgEng };

// Outcome of loading a language library: loaded as asked, fell back to the English library of
// the shared folder, or no library (or no GetWRes) found.
enum TErrorState : uint8_t { esNoError, esDefaultFile, esNoFile };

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
