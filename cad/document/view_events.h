#pragma once
// The event types by which a CAD view reports mouse input and asks for its drawing limits.
// Coordinates are window pixels.

#include <cstdint>
#include <functional>

#include "cad/geometry/view_limits.h"
#include "cad/render/enum_set.h"
#include "cad/render/scene_object.h"

namespace cad {

enum TMouseButton : uint8_t { mbLeft, mbRight, mbMiddle };
enum TShiftStateItem : uint8_t { ssShift, ssAlt, ssCtrl, ssLeft, ssRight, ssMiddle, ssDouble };
using TShiftState = EnumSet<TShiftStateItem>;

// The window that gets the library's notifications; 0 names none.
using TWindowHandle = uintptr_t;

// A cursor of the window library by its id.
using TCursor = int16_t;
inline constexpr TCursor crDefault = 0;
inline constexpr TCursor crSizeAll = -22;
inline constexpr TCursor crHandPoint = -21;
inline constexpr TCursor crSizeNS = -7;
inline constexpr TCursor crSizeWE = -9;

using TMouseEvent = std::function<void(TObject* Sender, TMouseButton Button, TShiftState Shift,
                                       int32_t X, int32_t Y)>;
using TMouseMoveEvent =
    std::function<void(TObject* Sender, TShiftState Shift, int32_t X, int32_t Y)>;
// Key is the window library's virtual key code (27 Escape); a handler may set it to 0 to
// swallow the key.
using TKeyEvent = std::function<void(TObject* Sender, uint16_t& Key, TShiftState Shift)>;

// The handler fills ACADLimits with the extents of the current drawing, mapped into the view
// when ATransformed. A null ACADLimits may be given the document's own limits object.
using TUpdateLimit = std::function<void(bool ATransformed, TCAD_ViewDimensions*& ACADLimits)>;

}  // namespace cad
