/*
 * Looks up a picture name in a table of small drawing routines and runs the match on a transparent
 * pixmap. Beam and hollow sections share two helpers that centre the shape; the other entries
 * paint their bars, square or ring directly.
 */
#include "app/ui/dialogs/profile_family_pictures.h"

#include <QPainter>
#include <functional>
#include <map>

namespace app {
namespace {

const QColor kSteel(64, 64, 64);

// An I or H section standing upright: two flanges joined by a centred web.
void DrawBeam(QPainter& p, int FlangeWidth, int FlangeThickness, int WebThickness) {
  const int size = kProfileFamilyPictureSize;
  // For a flange 14 wide and 2 thick, left is 1, so it covers columns 1 to 14; the flanges fill
  // rows 1 to 2 and 13 to 14. A web of 2 covers columns 7 and 8.
  const int left = (size - FlangeWidth) / 2;
  p.fillRect(left, 1, FlangeWidth, FlangeThickness, kSteel);
  p.fillRect(left, size - 1 - FlangeThickness, FlangeWidth, FlangeThickness, kSteel);
  p.fillRect((size - WebThickness) / 2, 1, WebThickness, size - 2, kSteel);
}

// A hollow section outline with a two-pixel wall.
void DrawHollowRect(QPainter& p, int Width, int Height) {
  const int size = kProfileFamilyPictureSize;
  const QRect outer((size - Width) / 2, (size - Height) / 2, Width, Height);
  p.fillRect(outer, kSteel);
  // Painting transparent over steel in the normal mode would change nothing, so Clear mode erases
  // the inside. The mode is then set back for later drawing.
  p.setCompositionMode(QPainter::CompositionMode_Clear);
  p.fillRect(outer.adjusted(2, 2, -2, -2), Qt::transparent);
  p.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

using Drawing = std::function<void(QPainter&)>;

const std::map<std::string, Drawing>& Drawings() {
  static const std::map<std::string, Drawing> drawings = {
      {"I", [](QPainter& p) { DrawBeam(p, 8, 2, 2); }},
      {"HEA", [](QPainter& p) { DrawBeam(p, 14, 2, 2); }},
      {"HEB", [](QPainter& p) { DrawBeam(p, 14, 3, 2); }},
      {"HEM", [](QPainter& p) { DrawBeam(p, 14, 4, 3); }},
      {"IPE", [](QPainter& p) { DrawBeam(p, 10, 2, 2); }},
      {"IPEO", [](QPainter& p) { DrawBeam(p, 10, 3, 2); }},
      {"IPEV", [](QPainter& p) { DrawBeam(p, 10, 3, 3); }},
      {"HD", [](QPainter& p) { DrawBeam(p, 12, 3, 3); }},
      {"FL", [](QPainter& p) { p.fillRect(1, 6, 14, 4, kSteel); }},
      {"VK", [](QPainter& p) { p.fillRect(3, 3, 10, 10, kSteel); }},
      {"R",
       [](QPainter& p) {
         // The pen is centred on the outline, so a ring of 12 with a 2 pixel pen spans 1 to 15 and
         // stays inside the picture.
         p.setRenderHint(QPainter::Antialiasing);
         p.setPen(QPen(kSteel, 2));
         p.drawEllipse(QRectF(2, 2, 12, 12));
       }},
      {"RH", [](QPainter& p) { DrawHollowRect(p, 14, 10); }},
      {"QH", [](QPainter& p) { DrawHollowRect(p, 12, 12); }},
      {"D-FL",
       [](QPainter& p) {
         p.fillRect(3, 1, 3, 14, kSteel);
         p.fillRect(10, 1, 3, 14, kSteel);
       }},
  };
  return drawings;
}

}  // namespace

QPixmap ProfileFamilyPicture(const std::string& PictureName) {
  const auto found = Drawings().find(PictureName);
  if (found == Drawings().end()) return QPixmap();
  QPixmap picture(kProfileFamilyPictureSize, kProfileFamilyPictureSize);
  // A new pixmap's content is undefined until filled.
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  found->second(painter);
  return picture;
}

}  // namespace app
