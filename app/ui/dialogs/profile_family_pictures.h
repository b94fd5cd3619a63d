#pragma once
// The small cross-section pictures of the profile families, shown beside the family names.
// Drawn rather than loaded, so that every family has one without picture files to keep.

#include <QPixmap>
#include <string>

namespace app {

inline constexpr int kProfileFamilyPictureSize = 16;

// The picture of the family's picture name ("HEA", "QH", ...); a null pixmap for an empty or
// unknown name. The background is transparent.
QPixmap ProfileFamilyPicture(const std::string& PictureName);

}  // namespace app
