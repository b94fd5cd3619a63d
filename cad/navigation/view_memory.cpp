// The stack of saved views.

#include "cad/navigation/view_memory.h"

#include "cad/navigation/arcball.h"
#include "cad/render/scene_object.h"
#include "objectlist/core/universal_object.h"

namespace cad {

namespace {

// The row is not checked and must be a valid row of the matrix. The casts are explicit because
// braces reject an implicit narrowing to float.
TVector4f matrix_row(const TGLQVZBaseRootClass& RootObject, int row) {
  const Matrix& m = RootObject.GetMatrix();
  return {static_cast<float>(m.val[row][0]), static_cast<float>(m.val[row][1]),
          static_cast<float>(m.val[row][2]), static_cast<float>(m.val[row][3])};
}

}  // namespace

TVector4f RootObjectUp(const TGLQVZBaseRootClass& RootObject) {
  return matrix_row(RootObject, 1);
}

TVector4f RootObjectDirection(const TGLQVZBaseRootClass& RootObject) {
  return matrix_row(RootObject, 2);
}

// The container exists from the start, so Add can write into it through GetArcballInfo without a
// null check.
TViewMemoryItem::TViewMemoryItem()
    : FAcrballInfo(std::make_unique<objectlist::TUniversalObject>(0, 0, 0, 0, 0, "", nullptr)) {}

// Defined here and not in the header, where TUniversalObject is only declared: unique_ptr needs
// the full type to delete it.
TViewMemoryItem::~TViewMemoryItem() = default;

TVector4f TViewMemoryItem::GetPosition() const {
  return {FPositionX, FPositionY, FPositionZ, FPositionW};
}

TVector4f TViewMemoryItem::GetUp() const {
  return {FUpX, FUpY, FUpZ, FUpW};
}

TVector4f TViewMemoryItem::GetDirection() const {
  return {FDirectionX, FDirectionY, FDirectionZ, FDirectionW};
}

TVector4f TViewMemoryItem::GetRootGLaobjectUp() const {
  return {FRootGLaobjectUpX, FRootGLaobjectUpY, FRootGLaobjectUpZ, FRootGLaobjectUpW};
}

TVector4f TViewMemoryItem::GetRootGLaobjectDir() const {
  return {FRootGLaobjectDirX, FRootGLaobjectDirY, FRootGLaobjectDirZ, FRootGLaobjectDirW};
}

// The item is filled completely before it joins the list, so an exception on the way leaves the
// stack as it was.
void TViewMemory::Add(const TGLCamera& Cam, const TGLQVZBaseRootClass& RootObject,
                      const TArcball& Arcball) {
  auto item = std::make_unique<TViewMemoryItem>();
  // Writes through the raw pointer; the item stays the owner of the container.
  Arcball.SaveToUniObject(item->GetArcballInfo());

  const TVector4f& position = Cam.GetPosition();
  item->SetPositionX(position[0]);
  item->SetPositionY(position[1]);
  item->SetPositionZ(position[2]);
  item->SetPositionW(position[3]);
  const TVector4f& up = Cam.GetUp();
  item->SetUpX(up[0]);
  item->SetUpY(up[1]);
  item->SetUpZ(up[2]);
  item->SetUpW(up[3]);
  const TVector4f& direction = Cam.GetDirection();
  item->SetDirectionX(direction[0]);
  item->SetDirectionY(direction[1]);
  item->SetDirectionZ(direction[2]);
  item->SetDirectionW(direction[3]);
  item->SetFocallength(Cam.GetFocalLength());
  item->SetDepthOfView(Cam.GetDepthOfView());
  item->SetScenescale(Cam.GetSceneScale());
  item->SetCameraStyle(Cam.GetCameraStyle());

  // Only rows 1 and 2 of the root object's matrix are kept. Rows 0 and 3 are not part of a saved
  // view.
  const TVector4f root_up = RootObjectUp(RootObject);
  item->SetRootGLaobjectUpX(root_up[0]);
  item->SetRootGLaobjectUpY(root_up[1]);
  item->SetRootGLaobjectUpZ(root_up[2]);
  item->SetRootGLaobjectUpW(root_up[3]);
  const TVector4f root_dir = RootObjectDirection(RootObject);
  item->SetRootGLaobjectDirX(root_dir[0]);
  item->SetRootGLaobjectDirY(root_dir[1]);
  item->SetRootGLaobjectDirZ(root_dir[2]);
  item->SetRootGLaobjectDirW(root_dir[3]);

  // The back of the list is the newest view. The list may hold 101 items for a moment; erasing the
  // front then drops the oldest and moves the other 100 pointers down.
  FList.push_back(std::move(item));
  if (Count() > MaxItems) FList.erase(FList.begin());
}

std::unique_ptr<TViewMemoryItem> TViewMemory::Pop() {
  if (FList.empty()) return nullptr;
  // The move must come before pop_back, which would otherwise destroy the view; this way it only
  // removes an emptied pointer.
  std::unique_ptr<TViewMemoryItem> item = std::move(FList.back());
  FList.pop_back();
  return item;
}

// Pops from the back one by one because vector::clear promises no order of destruction.
void TViewMemory::Clear() {
  while (!FList.empty()) FList.pop_back();
}

}  // namespace cad
