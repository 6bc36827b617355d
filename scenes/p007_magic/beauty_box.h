#pragma once
// The magic room's locked beauty box, its key and the special magic pen. Tapped while closed, the
// box only shakes; its key touched to it opens it; tapped while open it shows its next look. The
// special pen touched to the magic paper's book area makes the writing appear, any other tool
// touched there wipes it.

#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/tween/sequence.h"
#include "pets/actions/switch_active_child.h"
#include "sandbox/i_behaviour_hooks.h"
#include "sandbox/sandbox_mono_behaviour.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_slot.h"

class BeautyBoxActionAfterClickSlot : public Sandbox::SandboxMonoBehaviour {
 public:
  static constexpr const char* kOpen = "Open";
  static constexpr float kTurnSeconds = 0.1f;
  static constexpr int kShakeLoops = 4;

  engine::Ref<Sandbox::SwitchActiveChild> switchActiveChild;
  engine::Ref<Sandbox::SandboxSlot> slot;
  float shakeAngle = 3.0f;
  engine::Ref<engine::Transform> openTF;
  bool doingTween = false;

  template <class V>
  void VisitFields(V& v) {
    v("switchActiveChild", switchActiveChild);
    v("slot", slot);
    v("shakeAngle", shakeAngle);
  }

  // The open look is shown.
  bool IsOpen() const;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void OnClick();

 private:
  void Shake();

  engine::Sequence _shake;
};

// On the key: touched to the box it opens it, released on it it falls to the place below.
class CustumActionAfterDragBeautyBoxKey : public Sandbox::SandboxMonoBehaviour, public Sandbox::ICustomActionContact {
 public:
  static constexpr const char* kBoxVariety = "P007Box";
  static constexpr const char* kKeyVariety = "BeautyBoxKey";

  template <class V>
  void VisitFields(V&) {}

  void EnterCustomActionContact(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                Sandbox::SandboxBehaviour* behaviour) override;
  void StartCustomActionContact(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                Sandbox::SandboxBehaviour* behaviour) override;
  void EndCustomActionContact(Sandbox::SandboxSlot*, Sandbox::SandboxObject*, Sandbox::SandboxBehaviour*) override {}
};

// Reacts to whatever touches the paper's book area, wherever it sits (on the pen, the paper or any
// tool used on the paper).
class CustumActionAfterDragSpecMagicPen : public Sandbox::SandboxMonoBehaviour, public Sandbox::ICustomActionContact {
 public:
  static constexpr const char* kPaperVariety = "PaperTxt";
  static constexpr const char* kBookArea = "bookArea";
  static constexpr const char* kPenVariety = "SpecMagicPen";
  static constexpr const char* kSpinePart = "SpinePart";

  engine::Ref<engine::Transform> soundsTF;

  template <class V>
  void VisitFields(V& v) {
    v("soundsTF", soundsTF);
  }

  void EnterCustomActionContact(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                Sandbox::SandboxBehaviour* behaviour) override;
  void StartCustomActionContact(Sandbox::SandboxSlot*, Sandbox::SandboxObject*, Sandbox::SandboxBehaviour*) override {}
  void EndCustomActionContact(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                              Sandbox::SandboxBehaviour* behaviour) override;

 private:
  void Play(const char* eventName);
};
