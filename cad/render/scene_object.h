#pragma once
// The drawing-object base of the CAD library and the root scene object of a view.
//
// TGLQVZSceneObject draws itself with immediate-mode OpenGL in BuildList, either directly on
// every render (osDirectDraw, what every entity does) or compiled once into a display list
// that StructureChanged invalidates. TGLQVZBaseRootClass is the one scene-graph node per view:
// rendering it hands over to its OnRender event, which the view wires to the document.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "cad/geometry/cad_types.h"
#include "cad/geometry/matrix4.h"
#include "cad/render/enum_set.h"
#include "cad/render/gl_matrix.h"
#include "cad/render/render_context.h"

namespace cad {

// The root of the class tree: class names for messages and the notify events' sender type.
class TObject {
 public:
  virtual ~TObject() = default;
  [[nodiscard]] virtual const char* ClassName() const { return "TObject"; }
};

using TNotifyEvent = std::function<void(TObject* Sender)>;

// An assignable object. Assign(Source) hands an unknown source to Source->AssignTo(this),
// which fails with platform::EConvertError "Cannot assign a <source> to a <target>".
class TPersistent : public TObject {
 public:
  const char* ClassName() const override { return "TPersistent"; }
  virtual void Assign(TPersistent* Source);

 protected:
  virtual void AssignTo(TPersistent* Dest);
};

struct TParentDrawStates {
  bool ParentChoosed = false;
  TRenderMode ParentRenderMode = rmAll;
};

enum TGLObjectStyle : uint8_t {
  osDirectDraw,
  osIgnoreDepthBuffer,
  osNoVisibilityCulling,
  osBuiltStage
};
enum TObjectChange : uint8_t {
  ocTransformation,
  ocAbsoluteMatrix,
  ocInvAbsoluteMatrix,
  ocStructure
};
using TGLObjectStyles = EnumSet<TGLObjectStyle>;
using TObjectChanges = EnumSet<TObjectChange>;

class TGLQVZSceneObject : public TPersistent {
 public:
  // Direct draw, every change set, no display list yet.
  TGLQVZSceneObject();
  ~TGLQVZSceneObject() override = default;
  TGLQVZSceneObject(const TGLQVZSceneObject&) = delete;
  TGLQVZSceneObject& operator=(const TGLQVZSceneObject&) = delete;

  const char* ClassName() const override { return "TGLQVZSceneObject"; }

  // From another scene object: drops the display list and leaves exactly ocStructure in the
  // changes; nothing else is copied.
  void Assign(TPersistent* Source) override;
  // The display-list name, compiling BuildList (with the default draw states) into it when
  // there is none yet or the structure changed. platform::EAssertionFailed "Handle=0 for
  // <class>" when OpenGL gives no list name.
  virtual GLuint GetHandle(TRenderContextInfo& rci);
  virtual void BeginUpdate() { ++FUpdateCount; }
  virtual void EndUpdate() { --FUpdateCount; }
  virtual void BuildList(TRenderContextInfo& rci, const TParentDrawStates& ParentDrawStates);
  virtual void DoRender(TRenderContextInfo& rci, bool renderSelf, bool renderChildren,
                        const TParentDrawStates& ParentDrawStates);
  virtual void NotifyChange(TObject* Sender);

  // Entry point of lists and inserts: DoRender inside a pushed model-view matrix, with the
  // depth test off while osIgnoreDepthBuffer is set.
  void Render(TRenderContextInfo& rci, const TParentDrawStates& ParentDrawStates);
  // Sets ocStructure; the first time also NotifyChange(this).
  virtual void StructureChanged();
  // Releases the display list; the handle object stays.
  virtual void DestroyHandle();

  [[nodiscard]] TGLObjectStyles GetObjectStyle() const { return FObjectStyle; }
  void SetObjectStyle(TGLObjectStyles v) { FObjectStyle = v; }
  [[nodiscard]] TObjectChanges GetChanges() const { return FChanges; }

 protected:
  TGLObjectStyles FObjectStyle;
  std::unique_ptr<TGLListHandle> FListHandle;
  TObjectChanges FChanges;
  int32_t FUpdateCount = 0;
};

// How a light source shines: a cone (spot), all around (omni) or along one direction from far
// away (parallel).
enum TLightStyle : uint8_t { lsSpot, lsOmni, lsParallel };

// A light source child of a scene node, as far as the root object copies it.
struct TGLLightSource {
  TVector4f Ambient{0, 0, 0, 1};
  float ConstAttenuation = 1;
  TVector4f Diffuse{1, 1, 1, 1};
  float LinearAttenuation = 0;
  float QuadraticAttenuation = 0;
  TVector4f Position{0, 0, 0, 1};
  uint8_t LightStyle = 0;
  bool Shining = true;
  TVector4f Specular{0, 0, 0, 1};
  float SpotCutOff = 180;
  TAffineVector SpotDirection{0, 0, -1};
  float SpotExponent = 0;
  bool Visible = true;
};

// Passes the light source to the GL light unit id (in the current model-view matrix) and
// switches the unit on only while the source is visible and shining. An omni light spreads all
// around; a parallel light shines along SpotDirection from infinitely far.
void ApplyGLLight(uint32_t id, const TGLLightSource& light);

// A node of the view's scene: its local matrix, object style and light children.
class TGLQVZBaseClass : public TPersistent {
 public:
  const char* ClassName() const override { return "TGLQVZBaseClass"; }
  // Copies matrix, object style and light children.
  void Assign(TPersistent* Source) override;
  virtual void BuildList(TRenderContextInfo&) {}
  virtual void DoRender(TRenderContextInfo& rci, bool renderSelf, bool renderChildren);
  virtual void StructureChanged() { ++FStructureChanges; }

  [[nodiscard]] const Matrix& GetMatrix() const { return FMatrix; }
  void SetMatrix(const Matrix& m) { FMatrix = m; }
  [[nodiscard]] TGLObjectStyles GetObjectStyle() const { return FObjectStyle; }
  void SetObjectStyle(TGLObjectStyles v) { FObjectStyle = v; }
  [[nodiscard]] int32_t StructureChangeCount() const { return FStructureChanges; }

  [[nodiscard]] int32_t LightCount() const { return static_cast<int32_t>(FLights.size()); }
  [[nodiscard]] const TGLLightSource& GetLight(int32_t Index) const {
    return *FLights.at(static_cast<size_t>(Index));
  }
  void AddLight(const TGLLightSource& Light) {
    FLights.push_back(std::make_shared<TGLLightSource>(Light));
  }
  // Adds a light source that its maker keeps changing; the node shares it.
  void AddLight(std::shared_ptr<TGLLightSource> Light) {
    if (Light) FLights.push_back(std::move(Light));
  }
  // Takes that light source out of the node; one not there changes nothing.
  void RemoveLight(const TGLLightSource* Light) {
    std::erase_if(FLights, [Light](const auto& l) { return l.get() == Light; });
  }
  // Frees the light children, last first.
  void RemoveAllLights() {
    while (!FLights.empty()) FLights.pop_back();
  }

 protected:
  Matrix FMatrix = IdentityMatrix;
  TGLObjectStyles FObjectStyle{osDirectDraw};
  std::vector<std::shared_ptr<TGLLightSource>> FLights;
  int32_t FStructureChanges = 0;
};

using TGLOnBaseRootRender =
    std::function<void(TRenderContextInfo& rci, bool renderSelf, bool renderChildren)>;

class TGLQVZBaseRootClass : public TGLQVZBaseClass {
 public:
  const char* ClassName() const override { return "TGLQVZBaseRootClass"; }
  // Scene-node assignment, the source's matrix and OnRender, then copies of the source's
  // lights appended from its last to its first.
  void Assign(TPersistent* Source) override;
  void BuildList(TRenderContextInfo&) override {}
  // Draws itself when renderSelf, then calls OnRender inside a pushed model-view matrix.
  // Children are not rendered.
  void DoRender(TRenderContextInfo& rci, bool renderSelf, bool renderChildren) override;
  // Turns the node back to no rotation; its position stays.
  void ResetMatrix();

  [[nodiscard]] const TGLOnBaseRootRender& GetOnRender() const { return FOnRender; }
  void SetOnRender(TGLOnBaseRootRender v) { FOnRender = std::move(v); }

 private:
  TGLOnBaseRootRender FOnRender;
};

}  // namespace cad
