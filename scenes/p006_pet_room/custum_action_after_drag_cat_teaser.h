#pragma once
// The cat teaser: a wand whose soft string swings behind it while the child drags it and settles
// when it is let go. Each frame of the drag the wand's displacement, reversed, drives the string;
// out of view (the teaser is a renderer clipper with its string's bounds) the string is frozen.
// Nothing is saved.

#include "engine/core/ref.h"
#include "engine/math/vector3.h"
#include "sandbox/i_behaviour_hooks.h"
#include "sandbox/i_renderer_clipper.h"
#include "sandbox/sandbox_mono_behaviour.h"
#include "scenes/shared/soft_stick.h"

namespace Sandbox {
class SandboxObject;
}

class CustumActionAfterDragCatTeaser : public Sandbox::SandboxMonoBehaviour,
                                       public Sandbox::ICustomActionDrag,
                                       public Sandbox::IRendererClipper {
 public:
  engine::Ref<SoftStick> softStickObj;

  void StartCustomActionDrag(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                             Sandbox::SandboxBehaviour* behaviour) override;
  void EndCustomActionDrag(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                           Sandbox::SandboxBehaviour* behaviour) override;
  engine::Rect GetRendererRect() override;
  void Cull(const engine::Rect& clipRect, bool valid) override;

  bool curveEnable() const { return _curveEnable; }

  void Start() override;
  void OnDestroy() override;
  void Update() override;

  template <class V>
  void VisitFields(V& v) {
    v("softStickObj", softStickObj);
  }

 private:
  engine::Ref<Sandbox::SandboxObject> _sandboxObject;
  bool _curveEnable = false;
  engine::Vector3 _curPos;
  bool _registered = false;
};
