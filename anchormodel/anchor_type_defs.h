#pragma once
// Small value types shared by the main program, the update client and both calculation
// libraries. The enumeration ordinals are stored in settings and passed between units:
// never reorder them.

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
enum TLanguageSelect : uint8_t { lng_all, lng_deu, lng_eng, lng_spa, lng_fra, lng_rus };

enum TRegionSelect : uint8_t { rgAll, rgDeu, rgEng };

// Outcome of loading a language library.
enum TErrorState : uint8_t { esNoError, esDefaultFile, esNoFile };

// One anchor position in plate coordinates (mm, origin at the plate centre, y upwards).
struct TDuebelpoint2d {
  double x = 0;
  double y = 0;
};

inline TDuebelpoint2d Duebelpoint2d(double x, double y) { return TDuebelpoint2d{x, y}; }

// Left, Top, Right, Bottom; TopLeft and BottomRight name the same values as points.
struct TDoubleRect {
  double Left = 0, Top = 0, Right = 0, Bottom = 0;

  TDuebelpoint2d TopLeft() const { return {Left, Top}; }
  TDuebelpoint2d BottomRight() const { return {Right, Bottom}; }
  void SetTopLeft(const TDuebelpoint2d& p) {
    Left = p.x;
    Top = p.y;
  }
  void SetBottomRight(const TDuebelpoint2d& p) {
    Right = p.x;
    Bottom = p.y;
  }
};

// Events through which the main window, the tree handler, the plate drawing and the print
// preview talk to each other (the Qt-typed ones live with the widgets that raise them).
using TLanglochEvent = std::function<void(bool langlochMode)>;
using TEditExitEvent = std::function<bool(void* Sender)>;
using TShowValEditEvent = std::function<void(int32_t index)>;
using TShowErgebnisEvent = std::function<void(objectlist::TUniversalObject* ergebnisTreeObj)>;
using TNodeSelectedEvent = std::function<void(int32_t typID, bool isGeometrie, bool isBelastung)>;
using TShortResultChangeEvent =
    std::function<void(void* Sender, objectlist::TUniversalObject* Artikel)>;

}  // namespace anchormodel
