#pragma once
// The document's colour table: every CAD colour index has a shared, use-counted material whose
// emission colour is the palette colour of that index. Index n of the table is colour index n
// (0 by block and 256 by layer are white entries of their own); further entries (blended
// colours) are appended and keep their index for the life of the table.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "cad/render/qvz_color.h"
#include "cad/render/scene_object.h"

namespace cad {

// The Windows colours (0x00BBGGRR) of the CAD colour indexes 0 .. 256.
extern const std::array<TColor, 257> ColorIndexPalette;

class TQVZCADColors;

// One table entry. Its face properties are owned; a change of their colours notifies no one.
class TQVZCADColor : public TGLQVZSceneObject {
 public:
  TQVZCADColor(TQVZCADColors* OwnerList, bool RefCountDeletion);
  const char* ClassName() const override { return "TQVZCADColor"; }

  [[nodiscard]] TGLQVZFaceProperties& GetFrontProperties() const { return *FFrontProperties; }
  [[nodiscard]] TGLQVZFaceProperties& GetBackProperties() const { return *FBackProperties; }
  // Copy (Assign) into the owned face properties.
  void SetFrontProperties(TGLQVZFaceProperties& v) { FFrontProperties->Assign(&v); }
  void SetBackProperties(TGLQVZFaceProperties& v) { FBackProperties->Assign(&v); }
  [[nodiscard]] int32_t RefCount() const { return FRefCount; }
  [[nodiscard]] bool RefCountDeletion() const { return FRefCountDeletion; }

 private:
  friend class TQVZCADColors;
  bool FRefCountDeletion;
  int32_t FRefCount = 0;
  TQVZCADColors* FOwnerList;
  std::unique_ptr<TGLQVZFaceProperties> FFrontProperties;
  std::unique_ptr<TGLQVZFaceProperties> FBackProperties;
};

class TQVZCADColors : public TPersistent {
 public:
  // The standard colour (black emission), then the 257 palette colours in index order.
  TQVZCADColors();
  ~TQVZCADColors() override;
  TQVZCADColors(const TQVZCADColors&) = delete;
  TQVZCADColors& operator=(const TQVZCADColors&) = delete;
  const char* ClassName() const override { return "TQVZCADColors"; }

  // Appends the entry (the table takes it over); returns its index.
  int32_t AddColor(std::unique_ptr<TQVZCADColor> QVZCADColor);
  // A new entry whose front and back emission is Color.
  int32_t AddColor(TColor Color, bool RefCountDeletion);
  // The first index whose front emission is aColor, else a new entry's index.
  int32_t AddOrGetColor(TColor aColor, bool aRefCountDeletion);
  // The entry at ColorIndex, or the standard colour for an index outside the table; its use
  // count grows by one.
  TQVZCADColor* BeginUse(int32_t ColorIndex);
  // Shrinks the use count (never below 0); at 0 an entry with RefCountDeletion is removed and
  // freed, and the later entries move down one index.
  void EndUse(TQVZCADColor* QVZCADColor);
  // -1 is the standard colour; another index outside the table does nothing.
  void EndUse(int32_t ColorIndex);
  // The list entries, the standard colour not counted.
  [[nodiscard]] int32_t Count() const { return static_cast<int32_t>(FList.size()); }
  [[nodiscard]] TQVZCADColor* GetItem(int32_t Index) const {
    return Entry(static_cast<size_t>(Index));
  }
  [[nodiscard]] TQVZCADColor* GetStdColor() const { return FStdColor.get(); }

  // Per channel round((c2 - c1) * aIntensity / 255 + c1) (halves to even); top byte 0.
  static TColor BlendColors(TColor aColor1, TColor aColor2, uint8_t aIntensity);

 private:
  std::unique_ptr<TQVZCADColor> MakeEntry(TColor Color, bool RefCountDeletion);
  // The entry at Index (std::out_of_range outside the table), made now if it is a palette
  // entry not asked for before.
  TQVZCADColor* Entry(size_t Index) const;
  // The front emission of the entry at Index, without making it.
  TColor FrontEmission(size_t Index) const;

  // Null for a palette entry not made yet.
  mutable std::vector<std::unique_ptr<TQVZCADColor>> FList;
  std::unique_ptr<TQVZCADColor> FStdColor;
};

}  // namespace cad
