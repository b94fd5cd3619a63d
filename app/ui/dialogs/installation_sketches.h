#pragma once
// The small sketches of the installation-condition dialogs, drawn by the program itself and
// found by picture name: the stand-off installation over a layer, the anchor with and without
// clamping, the three kinds of restraint and the edge reinforcement.

#include <QPixmap>
#include <string>

class QLabel;

namespace app {

inline constexpr char kLayerSketch[] = "FINALEINGABEZWISCHENSCHICHT";
inline constexpr char kEdgeReinforcementSketch[] = "RANDBEWEHRUNGSKIZZE";

// The sketch of that name; anchormodel::EResNotFound for a name the program has no sketch of.
QPixmap InstallationSketch(const std::string& Name);

// Shows the sketch in the image label and remembers its name there.
void ShowSketch(QLabel* Image, const std::string& Name);
// The name of the sketch the label shows; empty for none.
std::string ShownSketch(const QLabel* Image);

}  // namespace app
