#pragma once
// The zoom history of a CAD view: a bounded stack of saved views. Each item holds the
// camera's placement and projection settings, the model rotation of the view's root object
// and the arcball's state, so that stepping back restores the picture exactly.

#include <cstdint>
#include <memory>
#include <vector>

#include "cad/navigation/gl_camera.h"

namespace objectlist {
class TUniversalObject;
}

namespace cad {

class TArcball;
class TGLQVZBaseRootClass;

class TViewMemoryItem {
 public:
  // With an empty universal object (ids 0, no name, no list) for the arcball state.
  TViewMemoryItem();
  ~TViewMemoryItem();
  TViewMemoryItem(const TViewMemoryItem&) = delete;
  TViewMemoryItem& operator=(const TViewMemoryItem&) = delete;

  [[nodiscard]] float GetPositionX() const { return FPositionX; }
  void SetPositionX(float v) { FPositionX = v; }
  [[nodiscard]] float GetPositionY() const { return FPositionY; }
  void SetPositionY(float v) { FPositionY = v; }
  [[nodiscard]] float GetPositionZ() const { return FPositionZ; }
  void SetPositionZ(float v) { FPositionZ = v; }
  [[nodiscard]] float GetPositionW() const { return FPositionW; }
  void SetPositionW(float v) { FPositionW = v; }
  [[nodiscard]] float GetUpX() const { return FUpX; }
  void SetUpX(float v) { FUpX = v; }
  [[nodiscard]] float GetUpY() const { return FUpY; }
  void SetUpY(float v) { FUpY = v; }
  [[nodiscard]] float GetUpZ() const { return FUpZ; }
  void SetUpZ(float v) { FUpZ = v; }
  [[nodiscard]] float GetUpW() const { return FUpW; }
  void SetUpW(float v) { FUpW = v; }
  [[nodiscard]] float GetDirectionX() const { return FDirectionX; }
  void SetDirectionX(float v) { FDirectionX = v; }
  [[nodiscard]] float GetDirectionY() const { return FDirectionY; }
  void SetDirectionY(float v) { FDirectionY = v; }
  [[nodiscard]] float GetDirectionZ() const { return FDirectionZ; }
  void SetDirectionZ(float v) { FDirectionZ = v; }
  [[nodiscard]] float GetDirectionW() const { return FDirectionW; }
  void SetDirectionW(float v) { FDirectionW = v; }
  [[nodiscard]] float GetFocallength() const { return FFocallength; }
  void SetFocallength(float v) { FFocallength = v; }
  [[nodiscard]] float GetDepthOfView() const { return FDepthOfView; }
  void SetDepthOfView(float v) { FDepthOfView = v; }
  [[nodiscard]] float GetScenescale() const { return FScenescale; }
  void SetScenescale(float v) { FScenescale = v; }
  [[nodiscard]] TGLCameraStyle GetCameraStyle() const { return FCameraStyle; }
  void SetCameraStyle(TGLCameraStyle v) { FCameraStyle = v; }
  [[nodiscard]] float GetRootGLaobjectUpX() const { return FRootGLaobjectUpX; }
  void SetRootGLaobjectUpX(float v) { FRootGLaobjectUpX = v; }
  [[nodiscard]] float GetRootGLaobjectUpY() const { return FRootGLaobjectUpY; }
  void SetRootGLaobjectUpY(float v) { FRootGLaobjectUpY = v; }
  [[nodiscard]] float GetRootGLaobjectUpZ() const { return FRootGLaobjectUpZ; }
  void SetRootGLaobjectUpZ(float v) { FRootGLaobjectUpZ = v; }
  [[nodiscard]] float GetRootGLaobjectUpW() const { return FRootGLaobjectUpW; }
  void SetRootGLaobjectUpW(float v) { FRootGLaobjectUpW = v; }
  [[nodiscard]] float GetRootGLaobjectDirX() const { return FRootGLaobjectDirX; }
  void SetRootGLaobjectDirX(float v) { FRootGLaobjectDirX = v; }
  [[nodiscard]] float GetRootGLaobjectDirY() const { return FRootGLaobjectDirY; }
  void SetRootGLaobjectDirY(float v) { FRootGLaobjectDirY = v; }
  [[nodiscard]] float GetRootGLaobjectDirZ() const { return FRootGLaobjectDirZ; }
  void SetRootGLaobjectDirZ(float v) { FRootGLaobjectDirZ = v; }
  [[nodiscard]] float GetRootGLaobjectDirW() const { return FRootGLaobjectDirW; }
  void SetRootGLaobjectDirW(float v) { FRootGLaobjectDirW = v; }
  // The arcball state, as TArcball::SaveToUniObject wrote it; owned by the item.
  [[nodiscard]] objectlist::TUniversalObject* GetArcballInfo() const { return FAcrballInfo.get(); }

  // The four components of each saved vector, in the camera's form.
  [[nodiscard]] TVector4f GetPosition() const;
  [[nodiscard]] TVector4f GetUp() const;
  [[nodiscard]] TVector4f GetDirection() const;
  [[nodiscard]] TVector4f GetRootGLaobjectUp() const;
  [[nodiscard]] TVector4f GetRootGLaobjectDir() const;

 private:
  float FPositionX = 0, FPositionY = 0, FPositionZ = 0, FPositionW = 0;
  float FUpX = 0, FUpY = 0, FUpZ = 0, FUpW = 0;
  float FDirectionX = 0, FDirectionY = 0, FDirectionZ = 0, FDirectionW = 0;
  float FFocallength = 0, FDepthOfView = 0, FScenescale = 0;
  TGLCameraStyle FCameraStyle = csPerspective;
  float FRootGLaobjectUpX = 0, FRootGLaobjectUpY = 0, FRootGLaobjectUpZ = 0, FRootGLaobjectUpW = 0;
  float FRootGLaobjectDirX = 0, FRootGLaobjectDirY = 0, FRootGLaobjectDirZ = 0,
        FRootGLaobjectDirW = 0;
  std::unique_ptr<objectlist::TUniversalObject> FAcrballInfo;
};

// The up vector of the root object's model rotation (row 1 of its matrix) and its direction
// vector (row 2), as the view memory saves them.
TVector4f RootObjectUp(const TGLQVZBaseRootClass& RootObject);
TVector4f RootObjectDirection(const TGLQVZBaseRootClass& RootObject);

class TViewMemory {
 public:
  // At most this many views are kept; a push beyond drops the oldest.
  static constexpr int32_t MaxItems = 100;

  TViewMemory() = default;
  ~TViewMemory() { Clear(); }
  TViewMemory(const TViewMemory&) = delete;
  TViewMemory& operator=(const TViewMemory&) = delete;

  // Saves the view: the arcball's state, the camera's placement and settings and the root
  // object's up and direction vectors.
  void Add(const TGLCamera& Cam, const TGLQVZBaseRootClass& RootObject, const TArcball& Arcball);
  [[nodiscard]] int32_t Count() const { return static_cast<int32_t>(FList.size()); }
  // The newest view, taken off the stack and handed to the caller; null when none is saved.
  std::unique_ptr<TViewMemoryItem> Pop();
  // Frees every saved view, newest first.
  void Clear();

 private:
  std::vector<std::unique_ptr<TViewMemoryItem>> FList;
};

}  // namespace cad
