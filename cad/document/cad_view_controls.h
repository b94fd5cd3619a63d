#pragma once
// The controls of a CAD view as plain state: its speed buttons, its two scroll bars and the
// two strips that carry them. The view lays them out; the window that shows the view reads
// them and forwards clicks and scrolls. Every change reports to the owner's change callback,
// so that the window can follow.

#include <cstdint>
#include <functional>
#include <string>

#include "cad/render/scene_object.h"

namespace cad {

using TControlChanged = std::function<void()>;

class TCADSpeedButton : public TObject {
 public:
  // GroupIndex 0: a plain button. Otherwise the button stays down until clicked again or
  // another button of its group goes down (every group may be all up).
  TCADSpeedButton(std::string Name, std::string GlyphResource, std::string Hint,
                  int32_t GroupIndex);
  const char* ClassName() const override { return "TSpeedButton"; }

  // A grouped button toggles; then OnClick with this button as Sender.
  void Click();

  [[nodiscard]] const std::string& Name() const { return FName; }
  [[nodiscard]] const std::string& GlyphResource() const { return FGlyphResource; }
  // The short hint, a vertical bar and the long hint, or the short hint alone.
  [[nodiscard]] const std::string& GetHint() const { return FHint; }
  void SetHint(const std::string& v);
  [[nodiscard]] int32_t GroupIndex() const { return FGroupIndex; }
  [[nodiscard]] bool GetDown() const { return FDown; }
  // Only a grouped button can be down.
  void SetDown(bool v);
  [[nodiscard]] bool GetVisible() const { return FVisible; }
  void SetVisible(bool v);
  [[nodiscard]] int32_t GetLeft() const { return FLeft; }
  void SetLeft(int32_t v);
  [[nodiscard]] bool GetEnabled() const { return FEnabled; }
  void SetEnabled(bool v);

  static constexpr int32_t Width = 15;

  TNotifyEvent OnClick;
  TControlChanged OnChanged;

 private:
  void changed() {
    if (OnChanged) OnChanged();
  }

  std::string FName;
  std::string FGlyphResource;
  std::string FHint;
  int32_t FGroupIndex;
  bool FDown = false;
  bool FVisible = true;
  bool FEnabled = true;
  int32_t FLeft = 0;
};

enum TScrollBarKind : uint8_t { sbHorizontal, sbVertical };

class TCADScrollBar : public TObject {
 public:
  explicit TCADScrollBar(TScrollBarKind Kind) : FKind(Kind) {}
  const char* ClassName() const override { return "TScrollBar"; }

  [[nodiscard]] TScrollBarKind Kind() const { return FKind; }
  [[nodiscard]] int32_t GetMin() const { return FMin; }
  [[nodiscard]] int32_t GetMax() const { return FMax; }
  [[nodiscard]] int32_t GetPosition() const { return FPosition; }
  // Kept within Min .. Max.
  void SetPosition(int32_t v);
  [[nodiscard]] int32_t GetLargeChange() const { return FLargeChange; }
  [[nodiscard]] bool GetVisible() const { return FVisible; }
  void SetVisible(bool v);
  // Placement inside its strip, in pixels.
  [[nodiscard]] int32_t GetLeft() const { return FLeft; }
  [[nodiscard]] int32_t GetWidth() const { return FWidth; }
  [[nodiscard]] int32_t GetHeight() const { return FHeight; }
  void SetBounds(int32_t Left, int32_t Width, int32_t Height);

  TControlChanged OnChanged;

 private:
  void changed() {
    if (OnChanged) OnChanged();
  }

  TScrollBarKind FKind;
  int32_t FMin = 0;
  int32_t FMax = 1000;
  int32_t FPosition = 500;
  // 1000 / 1.2 rounded in single precision.
  int32_t FLargeChange = 917;
  bool FVisible = true;
  int32_t FLeft = 0;
  int32_t FWidth = 0;
  int32_t FHeight = 0;
};

// A strip along the right or bottom edge of the view; Size is its width or height.
class TCADViewStrip {
 public:
  [[nodiscard]] bool GetVisible() const { return FVisible; }
  void SetVisible(bool v);
  [[nodiscard]] int32_t GetSize() const { return FSize; }
  void SetSize(int32_t v);

  TControlChanged OnChanged;

 private:
  bool FVisible = true;
  int32_t FSize = 0;
};

}  // namespace cad
