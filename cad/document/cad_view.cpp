// The view's render pass as far as the document takes part in it.

#include "cad/document/cad_view.h"

namespace cad {

void TCAD_View::RootObjectRender(TRenderContextInfo& rci, bool renderSelf, bool renderChildren) {
  if (FOnBeforeRender) FOnBeforeRender(rci, renderSelf, renderChildren);
  if (FOnRender) FOnRender(rci, renderSelf, renderChildren);
  if (FOnAfterRender) FOnAfterRender(rci, renderSelf, renderChildren);
}

}  // namespace cad
