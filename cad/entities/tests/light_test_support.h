#pragma once
// A document double whose view scene takes the light sources that light entities share.

#include "cad/entities/tests/entity_list_doubles.h"
#include "cad/render/scene_object.h"

namespace cad::test_support {

class SceneDocument : public FakeDocument {
 public:
  void AddLightSource(std::shared_ptr<TGLLightSource> Light) override {
    scene.AddLight(std::move(Light));
  }
  void RemoveLightSource(const TGLLightSource* Light) override { scene.RemoveLight(Light); }

  TGLQVZBaseRootClass scene;
};

}  // namespace cad::test_support
