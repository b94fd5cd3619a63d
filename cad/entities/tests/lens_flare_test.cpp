// The lens flare without OpenGL: its defaults, colour pairs, angle tables and render point.

#include "cad/entities/scene/lens_flare.h"

#include <gtest/gtest.h>

#include "cad/entities/entity_list.h"
#include "cad/entities/tests/entity_list_doubles.h"
#include "cad/render/render_point.h"
#include "platform/exception.h"

namespace cad {
namespace {

using test_support::FakeDocument;

class LensFlareTest : public ::testing::Test {
 protected:
  // Every call adds another flare to the list, so a test calls it once and keeps the pointer.
  TLensFlare_* flare() { return static_cast<TLensFlare_*>(list.AddLensflare(0, {1, 2, 3})); }

  FakeDocument document;
  TCAD_EntityList list{&document, eltStandard};
};

TEST_F(LensFlareTest, OnlyItsAddOperationMakesOne) {
  TLensFlare_* f = flare();
  EXPECT_EQ(f->GetEntityKind(), entity_kind::kLensFlare);
  EXPECT_EQ(f->GetP1(), TPoint3D(1, 2, 3));
  // The general factory refuses this kind with a null pointer, so code that creates entities by
  // kind has to handle that result.
  EXPECT_EQ(list.NewItem(entity_kind::kLensFlare), nullptr);
  EXPECT_EQ(f->GetSize(), 50);
  EXPECT_EQ(f->GetSeed(), 1465);
  EXPECT_EQ(f->GetNumStreaks(), 4);
  EXPECT_EQ(f->GetNumSecs(), 8);
  EXPECT_EQ(f->GetResolution(), 64);
  EXPECT_TRUE(f->GetAutoZTest());
  EXPECT_TRUE(f->GetFlareIsNotOccluded());
  EXPECT_FALSE(f->GetDynamic());
  // Nothing has been set on the flare yet, so neither value is marked as one to store.
  EXPECT_FALSE(f->SqueezeStored());
  EXPECT_FALSE(f->StreakWidthStored());
  EXPECT_EQ(f->GetElements(), (TFlareElements{feGlow, feRing, feStreaks, feRays, feSecondaries}));
  EXPECT_EQ(f->GetGlowGradient().GetFromColor().GetColor(), (TVector4f{1, 1, 0.8f, 0.3f}));
  EXPECT_EQ(f->GetSecondariesGradient().GetToColor().GetColor(), (TVector4f{0, 0.8f, 0.2f, 0.15f}));
  EXPECT_TRUE(f->GetObjectStyle().Contains(osDirectDraw));
  EXPECT_EQ(f->SortOrder(), 11) << "a point's rank";
}

// With N entries the step is 360 / (N - 1) degrees, because both ends are included. Resolution 5
// gives 0, 90, 180, 270 and 360 degrees, hence the cosines 1, 0, -1, 0, 1; dividing by N would end
// at 288. The second pair of tables has 20 entries per unit of resolution, 100 here, and closes at
// 360 degrees too.
TEST_F(LensFlareTest, TheTablesRunFromZeroTo360DegreesBothIncluded) {
  TLensFlare_* f = flare();
  f->SetResolution(5);
  ASSERT_EQ(f->GetSinRes().size(), 5U);
  ASSERT_EQ(f->GetSin20Res().size(), 100U);
  const float cos_expected[] = {1, 0, -1, 0, 1};
  for (size_t i = 0; i < 5; ++i) EXPECT_NEAR(f->GetCosRes()[i], cos_expected[i], 1e-6) << i;
  EXPECT_NEAR(f->GetSin20Res().back(), 0, 1e-6);
  EXPECT_NEAR(f->GetCos20Res().back(), 1, 1e-6);
}

TEST_F(LensFlareTest, AGradientTakesTheColoursOfAnotherOnly) {
  TLensFlare_* f = flare();
  TGLFlareGradient source(nullptr, {0.1f, 0.2f, 0.3f, 0.4f}, {0.5f, 0.6f, 0.7f, 0.8f});
  // The colours are copied into the flare's own gradient, so the local source may go out of scope
  // afterwards.
  f->SetGlowGradient(source);
  EXPECT_EQ(f->GetGlowGradient().GetFromColor().GetColor(), (TVector4f{0.1f, 0.2f, 0.3f, 0.4f}));
  EXPECT_EQ(f->GetGlowGradient().GetToColor().GetColor(), (TVector4f{0.5f, 0.6f, 0.7f, 0.8f}));
  TGLQVZColor colour(nullptr);
  // A lone colour is not a gradient, and assigning one raises an exception instead of being
  // ignored.
  EXPECT_THROW(f->GetRingGradient().Assign(&colour), platform::Exception);
}

TEST_F(LensFlareTest, ARenderPointSetTwiceRegistersOnceAndLetsGoWhenItGoes) {
  TLensFlare_* f = flare();
  {
    // The inner block ends the point's life while the flare is still registered with it. The flare
    // must then forget the point, or it would keep a dangling pointer.
    TGLRenderPoint point;
    f->SetPreRenderPoint(&point);
    f->SetPreRenderPoint(&point);
    // Setting the same point again must not add a second callback; clearing it must bring the
    // count back to 0.
    EXPECT_EQ(point.CallBackCount(), 1U);
    f->SetPreRenderPoint(nullptr);
    EXPECT_EQ(point.CallBackCount(), 0U);
    f->SetPreRenderPoint(&point);
  }
  EXPECT_EQ(f->GetPreRenderPoint(), nullptr);
}

}  // namespace
}  // namespace cad
