// The drawing-object base and the view's root scene object.

#include "cad/render/scene_object.h"

#include "platform/exception.h"

namespace cad {

void TPersistent::Assign(TPersistent* Source) {
  if (Source != nullptr) {
    // The target does not know this source type, so the source gets a chance to write itself into
    // the target; a class supports that by overriding AssignTo.
    Source->AssignTo(this);
    return;
  }
  throw platform::EConvertError(std::string("Cannot assign a nil to a ") + ClassName());
}

void TPersistent::AssignTo(TPersistent* Dest) {
  // Assigning face properties to a colour ends here with "Cannot assign a TGLQVZFaceProperties to
  // a TGLQVZColor".
  throw platform::EConvertError(std::string("Cannot assign a ") + ClassName() + " to a " +
                                Dest->ClassName());
}

TGLQVZSceneObject::TGLQVZSceneObject()
    : FObjectStyle{osDirectDraw},
      FListHandle(std::make_unique<TGLListHandle>()),
      FChanges{ocTransformation, ocAbsoluteMatrix, ocInvAbsoluteMatrix, ocStructure} {}

void TGLQVZSceneObject::Assign(TPersistent* Source) {
  if (dynamic_cast<TGLQVZSceneObject*>(Source) != nullptr) {
    DestroyHandle();
    // The flag is set directly rather than through StructureChanged, so no NotifyChange is sent;
    // the next GetHandle allocates and compiles a new list.
    FChanges = TObjectChanges{ocStructure};
    return;
  }
  TPersistent::Assign(Source);
}

GLuint TGLQVZSceneObject::GetHandle(TRenderContextInfo& rci) {
  if (FListHandle->Handle() != 0 && !FChanges.Contains(ocStructure)) return FListHandle->Handle();
  const GLuint list = FListHandle->AllocateHandle();
  if (list == 0) {
    throw platform::EAssertionFailed(std::string("Handle=0 for ") + ClassName() +
                                     " (GLQVZObjects)");
  }
  // GL_COMPILE only records the commands; DoRender executes them afterwards with glCallList.
  glNewList(list, GL_COMPILE);
  try {
    BuildList(rci, TParentDrawStates{false, rmAll});
  } catch (...) {
    // The list must be closed before the exception leaves, or later GL commands would go on being
    // recorded into it. ocStructure stays set on this path, so the next call compiles again.
    glEndList();
    throw;
  }
  glEndList();
  FChanges.Exclude(ocStructure);
  return list;
}

void TGLQVZSceneObject::BuildList(TRenderContextInfo&, const TParentDrawStates&) {}

void TGLQVZSceneObject::DoRender(TRenderContextInfo& rci, bool renderSelf, bool,
                                 const TParentDrawStates& ParentDrawStates) {
  if (!renderSelf) return;
  if (FObjectStyle.Contains(osDirectDraw)) {
    // Only direct drawing sees the caller's ParentDrawStates; a compiled list always holds what
    // BuildList drew with the default states.
    BuildList(rci, ParentDrawStates);
  } else {
    glCallList(GetHandle(rci));
  }
}

void TGLQVZSceneObject::NotifyChange(TObject*) {}

void TGLQVZSceneObject::Render(TRenderContextInfo& rci, const TParentDrawStates& ParentDrawStates) {
  glPushMatrix();
  try {
    if (FObjectStyle.Contains(osIgnoreDepthBuffer)) {
      rci.GLStates.Disable(stDepthTest);
      DoRender(rci, true, true, ParentDrawStates);
      rci.GLStates.Enable(stDepthTest);
    } else {
      DoRender(rci, true, true, ParentDrawStates);
    }
  } catch (...) {
    // The pop on the exception path keeps the matrix stack balanced for whoever catches it.
    glPopMatrix();
    throw;
  }
  glPopMatrix();
}

void TGLQVZSceneObject::StructureChanged() {
  // Repeated changes are reported once until GetHandle clears the flag. A new object already
  // carries ocStructure, so its first StructureChanged returns here.
  if (FChanges.Contains(ocStructure)) return;
  FChanges.Include(ocStructure);
  NotifyChange(this);
}

void TGLQVZSceneObject::DestroyHandle() {
  FListHandle->DestroyHandle();
}

// ---- the view's scene nodes ----

void TGLQVZBaseClass::Assign(TPersistent* Source) {
  auto* source = dynamic_cast<TGLQVZBaseClass*>(Source);
  if (source == nullptr) {
    TPersistent::Assign(Source);
    return;
  }
  FMatrix = source->FMatrix;
  FObjectStyle = source->FObjectStyle;
  FLights.clear();
  // Passing the dereferenced light picks the AddLight overload that makes a copy, so later changes
  // to the source's lights do not reach this node.
  for (const auto& light : source->FLights) AddLight(*light);
}

void TGLQVZBaseClass::DoRender(TRenderContextInfo& rci, bool renderSelf, bool) {
  if (renderSelf) BuildList(rci);
}

void TGLQVZBaseRootClass::Assign(TPersistent* Source) {
  auto* source = dynamic_cast<TGLQVZBaseRootClass*>(Source);
  // A plain TGLQVZBaseClass source takes the base path, which keeps the light order and leaves
  // FOnRender as it was.
  if (source == nullptr) {
    TGLQVZBaseClass::Assign(Source);
    return;
  }
  // The scene-node assignment replaces the children; the light copies follow, last first.
  FLights.clear();
  FMatrix = source->FMatrix;
  FObjectStyle = source->FObjectStyle;
  FOnRender = source->FOnRender;
  // Source lights A, B, C arrive as C, B, A, each as a separate copy.
  for (auto it = source->FLights.rbegin(); it != source->FLights.rend(); ++it) AddLight(**it);
}

void TGLQVZBaseRootClass::DoRender(TRenderContextInfo& rci, bool renderSelf, bool renderChildren) {
  // The empty BuildList draws nothing whether direct or through a display list.
  if (renderSelf) BuildList(rci);
  glPushMatrix();
  try {
    // Calling an empty std::function would throw, so a root without a handler skips the call.
    if (FOnRender) FOnRender(rci, renderSelf, renderChildren);
  } catch (...) {
    glPopMatrix();
    throw;
  }
  glPopMatrix();
}

void TGLQVZBaseRootClass::ResetMatrix() {
  // Only rows 0 to 2 are reset; row 3, which holds the position, is left alone.
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 4; ++j) FMatrix.val[i][j] = IdentityMatrix.val[i][j];
  }
}

}  // namespace cad
