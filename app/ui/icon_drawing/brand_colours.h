#pragma once
// The sample product line's colours, shared by the pictures the program draws.

#include <QColor>

namespace app {

inline const QColor kBrand(0, 70, 140);
inline const QColor kBrandLight(90, 150, 210);
inline const QColor kAccent(230, 120, 20);

}  // namespace app
