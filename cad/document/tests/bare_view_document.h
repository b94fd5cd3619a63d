#pragma once
// The render tests' drawing: a new document shown in a bare view (no zoom buttons, no scroll
// bars) of a given size on black, so every pixel read back is the drawing's own.

#include <cstdint>
#include <memory>

#include "cad/document/cad_document.h"
#include "cad/document/cad_view.h"

namespace cad::test_support {

// Returns the view the document now owns; the caller unhooks Host from it before Host goes.
inline TCAD_View* OpenBareView(TCAD_Document& Document, TCADViewHost& Host, int32_t Width,
                               int32_t Height) {
  auto owned = std::make_unique<TCAD_View>();
  TCAD_View* view = owned.get();
  view->SetHost(&Host);
  Document.Initialize(std::move(owned));
  Document.New(true);
  view->SetVisibleZoomButtons(0);
  view->SetScrollsVisible(false);
  view->Resize(Width, Height);
  view->SetClientAreaColor(0x000000);
  return view;
}

}  // namespace cad::test_support
