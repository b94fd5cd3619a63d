// The light entity without OpenGL: creation through the list, the light source it shares with
// the view's scene, setters, what it leaves out (extents, picking, snap) and its XML form.

#include "cad/entities/scene/light.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "cad/entities/entity_list.h"
#include "cad/entities/tests/light_test_support.h"
#include "cad/entities/tests/xml_fuzz_support.h"
#include "cad/xml/xml_document.h"

namespace cad {
namespace {

using test_support::saved_text;
using test_support::SceneDocument;

constexpr TColor kRed = 0x0000FF;  // Windows RGB: red in the low byte
constexpr TColor kBlue = 0xFF0000;
constexpr TColor kGrey = 0x808080;

// A light leaves the document's scene when its entity is destroyed, so the document is declared
// before the list and outlives it.
class LightTest : public ::testing::Test {
 protected:
  // The common starting point of the tests. Rows that expect no change repeat exactly these
  // values, so changing one here changes what those rows mean.
  TLight_* AddSpot(uint8_t visibility = 0) {
    return list.AddLight(2, 1.5, visibility, {10, 20, 30}, true, 0.5F, 0.25F, 45, 8, 2, kRed, kBlue,
                         kGrey, lsSpot, {0, 0, -1});
  }

  SceneDocument document;
  TCAD_EntityList list{&document, eltStandard};
};

TEST_F(LightTest, AddLightStoresTheSettingsAndJoinsTheScene) {
  // Set before the light is added, because the new entity takes its colour index from the
  // document.
  document.col_index = 7;
  TLight_* light = AddSpot();
  ASSERT_NE(light, nullptr);
  EXPECT_EQ(list.Count(), 1);
  EXPECT_EQ(light->GetEntityKind(), entity_kind::kLight);
  EXPECT_EQ(light->GetColIndex(), 7);
  EXPECT_EQ(light->GetLineWidth(), 2);
  EXPECT_EQ(light->GetExtrusion(), ZAxis3D);
  EXPECT_EQ(light->GetP1(), (TPoint3D{10, 20, 30}));
  EXPECT_TRUE(light->GetShining());
  EXPECT_EQ(light->GetSpotCutOff(), 45);
  EXPECT_EQ(light->GetLightStyle(), lsSpot);

  ASSERT_EQ(document.scene.LightCount(), 1);
  const TGLLightSource& source = document.scene.GetLight(0);
  // The scene refers to the very object inside the entity rather than to a copy. That is how later
  // setter calls reach the view without adding the light again.
  EXPECT_EQ(&source, &light->GetLightSource());
  EXPECT_EQ(source.Position, (TVector4f{10, 20, 30, 1}));
  EXPECT_EQ(source.Specular, (TVector4f{1, 0, 0, 1}));
  EXPECT_EQ(source.Diffuse, (TVector4f{0, 0, 1, 1}));
  // The grey's channels are 0x80 = 128, which gives 128 / 255, about 0.502. Colours are scaled by
  // 255, not 256.
  EXPECT_NEAR(source.Ambient[0], 128.0 / 255, 1e-6);
  EXPECT_EQ(source.LinearAttenuation, 0.5F);
  EXPECT_EQ(source.QuadraticAttenuation, 0.25F);
  EXPECT_EQ(source.ConstAttenuation, 2);
  EXPECT_EQ(source.SpotExponent, 8);
  EXPECT_EQ(source.SpotDirection, (TAffineVector{0, 0, -1}));
  EXPECT_TRUE(source.Visible);

  // A light made invisible keeps its place in the scene but is hidden.
  TLight_* hidden = AddSpot(1);
  ASSERT_EQ(document.scene.LightCount(), 2);
  EXPECT_FALSE(hidden->GetLightSource().Visible);

  // The light leaves the scene with its entity.
  list.Clear();
  // The scene holds addresses of light sources owned by the entities, so destroying a light has to
  // take its entry out too.
  EXPECT_EQ(document.scene.LightCount(), 0);
}

TEST_F(LightTest, NewItemMakesNoLight) {
  // A light is made only with its full settings through AddLight. The factory returns null and
  // leaves the list as it was.
  EXPECT_EQ(list.NewItem(entity_kind::kLight), nullptr);
  EXPECT_EQ(list.Count(), 0);
}

TEST_F(LightTest, ALightOutlivingTheSceneStaysSound) {
  TLight_* light = AddSpot();
  // Reverses the usual order: the scene drops the light while the entity lives on. The setter must
  // still work, and so must the entity's later destruction, which finds no entry left to remove.
  document.scene.RemoveAllLights();
  light->SetShining(false);  // the entity still owns its light source
  EXPECT_FALSE(light->GetLightSource().Shining);
}

// Each row makes one setter call on a fresh light and checks two things: how many notifications
// were sent, and whether the value arrived in the light source. Points and directions that differ
// by less than 1e-10 count as the same.
TEST_F(LightTest, SettersStoreOnlyChangesAndPassThemOn) {
  struct Row {
    const char* name;
    std::function<void(TLight_&)> set;
    int changes;  // data-change notifications
    // Null in the rows where nothing may change; the loop then compares the light source with its
    // earlier state instead.
    std::function<bool(const TGLLightSource&)> passed;
  };
  const Row rows[] = {
      {"Shining same", [](TLight_& l) { l.SetShining(true); }, 0, nullptr},
      {"Shining off", [](TLight_& l) { l.SetShining(false); }, 1,
       [](const TGLLightSource& s) { return !s.Shining; }},
      {"LinearAttenuation", [](TLight_& l) { l.SetLinearAttenuation(1); }, 1,
       [](const TGLLightSource& s) { return s.LinearAttenuation == 1; }},
      {"QuadraticAttenuation same", [](TLight_& l) { l.SetQuadraticAttenuation(0.25F); }, 0,
       nullptr},
      {"QuadraticAttenuation", [](TLight_& l) { l.SetQuadraticAttenuation(3); }, 1,
       [](const TGLLightSource& s) { return s.QuadraticAttenuation == 3; }},
      {"SpotCutOff", [](TLight_& l) { l.SetSpotCutOff(30); }, 1,
       [](const TGLLightSource& s) { return s.SpotCutOff == 30; }},
      {"SpotExponent", [](TLight_& l) { l.SetSpotExponent(2); }, 1,
       [](const TGLLightSource& s) { return s.SpotExponent == 2; }},
      {"ConstAttenuation", [](TLight_& l) { l.SetConstAttenuation(1); }, 1,
       [](const TGLLightSource& s) { return s.ConstAttenuation == 1; }},
      {"Specular same", [](TLight_& l) { l.SetSpecular(kRed); }, 0, nullptr},
      {"Specular", [](TLight_& l) { l.SetSpecular(0x00FF00); }, 1,
       [](const TGLLightSource& s) {
         return s.Specular == TVector4f{0, 1, 0, 1};
       }},
      {"Diffuse", [](TLight_& l) { l.SetDiffuse(kRed); }, 1,
       [](const TGLLightSource& s) {
         return s.Diffuse == TVector4f{1, 0, 0, 1};
       }},
      {"Ambient", [](TLight_& l) { l.SetAmbient(0); }, 1,
       [](const TGLLightSource& s) {
         return s.Ambient == TVector4f{0, 0, 0, 1};
       }},
      {"LightStyle", [](TLight_& l) { l.SetLightStyle(lsParallel); }, 1,
       [](const TGLLightSource& s) { return s.LightStyle == lsParallel; }},
      {"SpotDirection within 1e-10",
       [](TLight_& l) {
         // 5e-11 is below the tolerance, so the old direction stays, exactly as it was, and nobody
         // is notified.
         l.SetSpotDirection({0, 5e-11, -1});
       },
       0, nullptr},
      {"SpotDirection",
       [](TLight_& l) {
         l.SetSpotDirection({1, 0, 0});
       },
       1,
       [](const TGLLightSource& s) {
         return s.SpotDirection == TAffineVector{1, 0, 0};
       }},
      {"P1 within 1e-10",
       [](TLight_& l) {
         l.SetP1({10, 20, 30 + 5e-11});
       },
       0, nullptr},
      {"P1",
       [](TLight_& l) {
         // Floats near 30 are about 1.9e-6 apart, so 30 + 1e-6 rounds up to about 30.0000019. The
         // move therefore survives the step from the entity's double to the light source's float,
         // and the check applies the same cast.
         l.SetP1({10, 20, 30 + 1e-6});
       },
       1, [](const TGLLightSource& s) { return s.Position[2] == static_cast<float>(30 + 1e-6); }},
      {"Visibility off", [](TLight_& l) { l.SetVisibility(false); }, 1,
       [](const TGLLightSource& s) { return !s.Visible; }},
  };
  for (const Row& r : rows) {
    // Rows must not build on each other: the old light is destroyed and a new one starts from
    // AddSpot's values.
    list.Clear();
    TLight_* light = AddSpot();
    // A copy on purpose. A reference would follow the setter and make the comparison below compare
    // the object with itself.
    const TGLLightSource before = light->GetLightSource();
    int changes = 0;
    // Attached after creation, so that only the row's own setter call is counted.
    light->SetOnDataChange([&](TObject*) { ++changes; });
    r.set(*light);
    EXPECT_EQ(changes, r.changes) << r.name;
    const TGLLightSource& after = light->GetLightSource();
    if (r.passed) {
      EXPECT_TRUE(r.passed(after)) << r.name;
    } else {
      // Position and direction are compared exactly, so a small difference that was stored without
      // a notification would be noticed.
      EXPECT_EQ(after.Position, before.Position) << r.name;
      EXPECT_EQ(after.SpotDirection, before.SpotDirection) << r.name;
    }
  }
}

TEST_F(LightTest, TakesNoPartInExtentsPickingOrSnap) {
  TLight_* light = AddSpot();
  light->RebuildExtents();
  // Rebuilding leaves the dirty mark in place, because a light has no extents to compute.
  EXPECT_TRUE(light->GetEntityOptions().Contains(eoExtentsDirty));
  TFangContextInfo context;
  // Drops z and keeps x and y, so the light at {10, 20, 30} lands on (10, 20). That is well inside
  // the rectangles and exactly on the picked point, so the refusals below cannot come from a miss.
  context.map_fn = [](const TPoint3D& P, pMatrix) {
    return platform::TPoint{static_cast<int32_t>(P.x), static_cast<int32_t>(P.y)};
  };
  EXPECT_FALSE(light->IsInsideRect3D(context, {-1000, -1000}, {1000, 1000}));
  EXPECT_FALSE(light->IsTouchRect3D(context, {-1000, -1000}, {1000, 1000}));
  EXPECT_FALSE(light->Is_Point_Inside_Object3D({10, 20}, context));
  TFangResult result;
  // A huge starting distance lets any vertex count as closer. The empty list then shows that the
  // light offers none.
  result.SquareDistance = 1e12;
  light->ClosestVertex({10, 20}, context, result);
  EXPECT_TRUE(result.EntityList.empty());
  // Moving a light leaves it where it is.
  light->Move_({5, 5, 5});
  EXPECT_EQ(light->GetP1(), (TPoint3D{10, 20, 30}));
  EXPECT_EQ(light->SortOrder(), 13);
}

TEST_F(LightTest, AssignCopiesTheSettingsIntoTheLightSource) {
  TLight_* source = AddSpot();
  source->SetLightStyle(lsOmni);
  // Built with settings that differ from the source's: switched off, at the origin, black, a spot.
  // Each match after Assign therefore proves a copied value.
  TLight_* copy = list.AddLight(1, 1, 0, {}, false, 0, 0, 180, 0, 1, 0, 0, 0, lsSpot, {1, 0, 0});
  copy->Assign(source);
  EXPECT_EQ(copy->GetP1(), (TPoint3D{10, 20, 30}));
  EXPECT_EQ(copy->GetLightStyle(), lsOmni);
  EXPECT_EQ(copy->GetSpecular(), kRed);
  // Besides the entity's own fields, Assign has to bring the light source up to date; otherwise
  // the view would go on showing the old light.
  EXPECT_TRUE(copy->GetLightSource().Shining);
  EXPECT_EQ(copy->GetLightSource().Position, (TVector4f{10, 20, 30, 1}));
  EXPECT_EQ(copy->GetLightSource().Diffuse, (TVector4f{0, 0, 1, 1}));
}

// Saves a light, loads the text into a different one and saves that again. Equal texts cover each
// value that is written; the single checks after it also catch a value that is missing from both
// texts.
TEST_F(LightTest, XMLRoundTrip) {
  TLight_* light = AddSpot();
  light->SetLightStyle(lsParallel);
  light->SetSpotDirection({1, -2, 3});
  const std::string text = saved_text([&](xmlNode* n) { return light->SaveToXML(n, ""); });
  EXPECT_NE(text.find(R"(<int name="FLightStyle" value="2"/>)"), std::string::npos) << text;

  // Starts from other values, such as black colours and a zero position, so what matches later was
  // really read.
  TLight_* back = list.AddLight(1, 1, 0, {}, false, 0, 0, 180, 0, 1, 0, 0, 0, lsSpot, {});
  TXMLDocument parsed = ParseXMLDocument(text, "test");
  std::string error;
  ASSERT_TRUE(back->LoadFromXML(parsed.DocumentElement(), &error)) << error;
  EXPECT_EQ(saved_text([&](xmlNode* n) { return back->SaveToXML(n, ""); }), text);
  EXPECT_EQ(back->GetP1(), (TPoint3D{10, 20, 30}));
  EXPECT_EQ(back->GetSpotDirection(), (TPoint3D{1, -2, 3}));
  EXPECT_EQ(back->GetDiffuse(), kBlue);
  EXPECT_EQ(back->GetLinearAttenuation(), 0.5F);
  // What was read reaches the light source at once.
  EXPECT_TRUE(back->GetLightSource().Shining);
  EXPECT_EQ(back->GetLightSource().Position, (TVector4f{10, 20, 30, 1}));
  EXPECT_EQ(back->GetLightSource().LightStyle, lsParallel);
}

// Each text breaks one value: a style number past lsParallel, which is 2; a value that is not a
// number; 1e300, which fits a double but not a float; and a coordinate that is plain text. Loading
// must report failure with a message and leave the light's settings as they were.
TEST_F(LightTest, XMLRefusesBadValuesAndKeepsTheLight) {
  const char* texts[] = {
      R"(<entity kind="26"><int name="FLightStyle" value="3"/></entity>)",
      R"(<entity kind="26"><float name="FSpotCutOff" value="nan"/></entity>)",
      R"(<entity kind="26"><float name="FSpotExponent" value="1e300"/></entity>)",
      R"(<entity kind="26"><point3d name="FP1" x="abc"/></entity>)",
  };
  // One light serves for all the texts, so a bad value that slipped in would also show in the rows
  // after it.
  TLight_* light = AddSpot();
  for (const char* text : texts) {
    TXMLDocument parsed = ParseXMLDocument(text, "test");
    std::string error;
    EXPECT_FALSE(light->LoadFromXML(parsed.DocumentElement(), &error)) << text;
    EXPECT_FALSE(error.empty()) << text;
    EXPECT_EQ(light->GetSpotCutOff(), 45) << text;
    EXPECT_EQ(light->GetLightStyle(), lsSpot) << text;
    EXPECT_EQ(light->GetP1(), (TPoint3D{10, 20, 30})) << text;
  }
}

}  // namespace
}  // namespace cad
