/*
 * Keeps a list of handlers keyed by owner pointer and runs them in order on Render. Destruction
 * calls the release handlers instead, so owners can drop their reference to the point.
 */
#include "cad/render/render_point.h"

#include <algorithm>
#include <utility>

namespace cad {

TGLRenderPoint::~TGLRenderPoint() {
  // A release handler may unregister; work on a copy.
  const std::vector<CallBack> callbacks = std::move(FCallBacks);
  // A moved-from vector has unspecified contents; clearing it gives handlers that unregister an
  // empty list to search.
  FCallBacks.clear();
  for (const CallBack& c : callbacks) {
    if (c.release) c.release(this);
  }
}

void TGLRenderPoint::RegisterCallBack(const void* Owner, TDirectRenderEvent evRender,
                                      TNotifyEvent evRelease) {
  UnRegisterCallBack(Owner);
  FCallBacks.push_back({Owner, std::move(evRender), std::move(evRelease)});
}

void TGLRenderPoint::UnRegisterCallBack(const void* Owner) {
  std::erase_if(FCallBacks, [Owner](const CallBack& c) { return c.owner == Owner; });
}

void TGLRenderPoint::Render(TRenderContextInfo& rci) {
  // Handlers may register or unregister while running; the copy keeps the loop valid, and such
  // changes count from the next Render.
  const std::vector<CallBack> callbacks = FCallBacks;
  for (const CallBack& c : callbacks) {
    if (c.render) c.render(this, rci);
  }
}

}  // namespace cad
