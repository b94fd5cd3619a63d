// The document rendered off screen into pictures for prints and reports: a temporary view of
// the picture's size, seeing the drawing as the live view does, without the live view's
// rubber bands, snap marker or the application's render hooks.

#include <cstdint>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>

#include "cad/document/cad_document.h"
#include "cad/render/offscreen_gl_target.h"
#include "cad/render/picture_target.h"

namespace cad {

namespace {

// Takes the lights out of the temporary view on every path.
struct LightsOut {
  TCAD_View& view;
  ~LightsOut() { view.RemoveAllLightSources(); }
};

}  // namespace

void TCAD_Document::require_live_view() const {
  // The picture's camera and the drawing's rotation come from the live view.
  if (FCADView == nullptr) throw platform::Exception("the drawing has no view to render from");
}

std::unique_ptr<TCAD_View> TCAD_Document::make_picture_view(int32_t Width, int32_t Height) {
  auto view = std::make_unique<TCAD_View>();
  view->SetScrollsVisible(false);
  view->SetVisibleZoomButtons(0);
  view->Resize(Width, Height);
  // Only what draws the document: no before- or after-render handler, so no rubber band,
  // snap marker or application hook shows in the picture.
  view->SetUpdateLimit([this](bool transformed, TCAD_ViewDimensions*& limits) {
    UpdateTLimit(transformed, limits);
  });
  view->SetOnPaint([this](TObject* sender) { DoCADViewPaint(sender); });
  view->SetOnCancelZoom([this](TObject* sender) { DoCADViewCancelZoom(sender); });
  view->SetOnRender(
      [this](TRenderContextInfo& rci, bool self, bool children) { Render(rci, self, children); });
  view->GetSceneBuffer().SetViewport(Width, Height);
  view->GetCamera().Assign(&FCADView->GetCamera());
  TGLQVZBaseRootClass& root = view->GetRootGLObject();
  root.Assign(&FCADView->GetRootGLObject());
  // The copy took the live root's render hook; this view renders through its own pass.
  TCAD_View* picture_view = view.get();
  root.SetOnRender([picture_view](TRenderContextInfo& rci, bool self, bool children) {
    picture_view->RootObjectRender(rci, self, children);
  });
  return view;
}

CadPicture TCAD_Document::render_picture(int32_t Width, int32_t Height,
                                         std::optional<double> Korrekturfaktor) {
  require_live_view();
  const std::unique_ptr<TPictureTarget> target = MakePictureTarget(Width, Height);
  const std::unique_ptr<TCAD_View> view = make_picture_view(Width, Height);
  LightsOut lights{*view};
  if (Korrekturfaktor) {
    // A perspective fit measures the drawing in a rendered frame.
    if (view->GetCamera().GetCameraStyle() != csOrthogonal) {
      view->Zoom_Alles(FCurrentSpace);
      view->RenderFrame();
    }
    view->Zoom_Alles(FCurrentSpace);
    view->Zoom(*Korrekturfaktor);
  }
  view->RenderFrame();
  CadPicture picture(Width, Height);
  picture.Rgb = target->ReadRgb();
  return picture;
}

void TCAD_Document::DrawMetafile(CadPicture& AMetafile, double Korrekturfaktor) {
  CadPicture picture = render_picture(AMetafile.Width, AMetafile.Height, Korrekturfaktor);
  AMetafile = std::move(picture);
}

void TCAD_Document::DrawMetafile(TMetafilePrint& metaarray, double Korrekturfaktor) {
  if (metaarray.mcols == 0 || metaarray.mrows == 0) {
    throw platform::Exception("a tiled picture needs at least one column and one row, not " +
                              std::to_string(metaarray.mcols) + " x " +
                              std::to_string(metaarray.mrows));
  }
  if (metaarray.mfiles.empty()) throw platform::Exception("a tiled picture needs its tiles");
  const int32_t w = metaarray.mfiles[0].Width;
  const int32_t h = metaarray.mfiles[0].Height;
  // Multiplied in 64 bits: a grid of large tiles must be refused, not wrap round to a small
  // or negative picture.
  const int64_t big_w = int64_t{w} * metaarray.mcols;
  const int64_t big_h = int64_t{h} * metaarray.mrows;
  if (big_w > std::numeric_limits<int32_t>::max() || big_h > std::numeric_limits<int32_t>::max()) {
    throw EOffscreenGL("a tiled picture of " + std::to_string(metaarray.mcols) + " x " +
                       std::to_string(metaarray.mrows) + " tiles of " + std::to_string(w) + " x " +
                       std::to_string(h) + " pixels would be " + std::to_string(big_w) + " x " +
                       std::to_string(big_h) + " pixels, larger than any off-screen picture");
  }
  const CadPicture big =
      render_picture(static_cast<int32_t>(big_w), static_cast<int32_t>(big_h), Korrekturfaktor);
  const int32_t tile_w = big.Width / metaarray.mcols;
  const int32_t tile_h = big.Height / metaarray.mrows;
  int32_t i = 0, j = 0;
  for (CadPicture& tile : metaarray.mfiles) {
    // Tiles past the grid have nothing of the picture to show and stay as they are.
    if (j >= metaarray.mrows) break;
    tile = big.Section(tile_w * i, tile_h * j, tile_w, tile_h);
    if (++i > metaarray.mcols - 1) {
      i = 0;
      ++j;
    }
  }
}

void TCAD_Document::DrawBitmap(CadPicture* ABitmap, int32_t dpi) {
  if (ABitmap == nullptr) return;
  require_live_view();
  const std::unique_ptr<TPictureTarget> target = MakePictureTarget(ABitmap->Width, ABitmap->Height);
  // The live view draws once at the picture's size; its viewer gets its own size back.
  TGLSceneBuffer& buffer = FCADView->GetSceneBuffer();
  const TGLSceneBuffer kept = buffer;
  struct Restore {
    TGLSceneBuffer& buffer;
    const TGLSceneBuffer& kept;
    ~Restore() { buffer = kept; }
  } restore{buffer, kept};
  buffer.SetViewport(ABitmap->Width, ABitmap->Height);
  FCADView->RenderFrame();
  CadPicture picture(ABitmap->Width, ABitmap->Height);
  picture.Rgb = target->ReadRgb();
  picture.DotsPerInch = dpi;
  *ABitmap = std::move(picture);
}

void TCAD_Document::DrawBitmap2(CadPicture& aBitmap, double aZoomFactor, bool aScale) {
  CadPicture picture = render_picture(aBitmap.Width, aBitmap.Height,
                                      aScale ? std::optional<double>(aZoomFactor) : std::nullopt);
  aBitmap = std::move(picture);
}

}  // namespace cad
