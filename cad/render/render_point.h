#pragma once
// TGLRenderPoint: a point in a frame at which objects that registered with it run a step of
// their own (the view's pre-render point runs before the drawing). Each owner registers one
// handler and a release handler that the point calls when it goes away first.

#include <functional>
#include <vector>

#include "cad/render/render_context.h"
#include "cad/render/scene_object.h"

namespace cad {

using TDirectRenderEvent = std::function<void(TObject* Sender, TRenderContextInfo& rci)>;

class TGLRenderPoint : public TObject {
 public:
  TGLRenderPoint() = default;
  // Tells every owner still registered that the point is gone.
  ~TGLRenderPoint() override;
  TGLRenderPoint(const TGLRenderPoint&) = delete;
  TGLRenderPoint& operator=(const TGLRenderPoint&) = delete;
  const char* ClassName() const override { return "TGLRenderPoint"; }

  // Replaces what Owner registered before.
  void RegisterCallBack(const void* Owner, TDirectRenderEvent evRender, TNotifyEvent evRelease);
  // Nothing for an owner not registered.
  void UnRegisterCallBack(const void* Owner);
  // Every handler in registration order, with the point as sender.
  void Render(TRenderContextInfo& rci);
  [[nodiscard]] size_t CallBackCount() const { return FCallBacks.size(); }

 private:
  struct CallBack {
    const void* owner;
    TDirectRenderEvent render;
    TNotifyEvent release;
  };
  std::vector<CallBack> FCallBacks;
};

}  // namespace cad
