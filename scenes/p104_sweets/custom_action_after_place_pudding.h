#pragma once
// A springy pudding of the sweets factory: whatever is put on it is thrown at once in an arc onto
// the pudding its `index` names, which throws it on; a pudding that names none throws to a fixed
// spot on the floor, where the object drops: `landingPoint` when the template gives one (a spot on
// the pudding's own page), else FloorPoint(). A thrown doll goes limp for the whole chain of
// flights and gets a merry face unless it shows a particular one.
//
// Two puddings that name each other throw an object back and forth until the child takes it.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "sandbox/i_behaviour_hooks.h"
#include "sandbox/sandbox_mono_behaviour.h"

namespace Sandbox {
class SandboxObject;
class SandboxSlot;
}  // namespace Sandbox

class CustomActionAfterPlacePudding : public Sandbox::SandboxMonoBehaviour, public Sandbox::ICustomActionAfterPlace {
 public:
  static constexpr size_t kNumberAt = 15;
  static constexpr size_t kLinkCount = 4;
  static constexpr const char* kJumpPrefix = "puddingJump";
  static constexpr const char* kSortPrefix = "puddingJumpSort";

  int index = 0;
  engine::Ref<Sandbox::SandboxObject> obj;
  float JumpHigh = 0.0f;
  float JumpTime = 0.0f;
  std::string jumpSound;
  engine::Ref<engine::Transform> soundsTf;
  engine::Ref<Sandbox::SandboxSlot> Container;
  engine::Ref<engine::Transform> landingPoint;

  // Every live pudding of the scene.
  static std::vector<engine::Ref<CustomActionAfterPlacePudding>>& puddings();
  // Where an unlinked pudding throws to.
  static engine::Vector3 FloorPoint() { return {106.1f, 4.84f, 0.0f}; }
  // Where this pudding throws to while it is unlinked: the world place of `landingPoint`, or
  // FloorPoint() without one.
  engine::Vector3 UnlinkedLanding() const;
  // The digit at position 15 of the name; -1 for a shorter name or another character there.
  static int PuddingNumber(const std::string& name);

  // How a thrown doll goes limp and settles again; the doll rig's ragdolls unless a test sets its
  // own.
  static std::function<void(Sandbox::SandboxObject&)> dollGoesLimp;
  static std::function<void(Sandbox::SandboxObject&)> dollSettles;
  static void GoLimp(Sandbox::SandboxObject& doll);
  static void Settle(Sandbox::SandboxObject& doll);

  void AddPudding();

  void StartCustomActionAfterPlace(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                   Sandbox::SandboxBehaviour* behaviour) override;
  void EndCustomActionAfterPlace(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                 Sandbox::SandboxBehaviour* behaviour) override;

  void Start() override;
  void OnDestroy() override;

  template <class V>
  void VisitFields(V& v) {
    v("index", index);
    v("obj", obj);
    v("JumpHigh", JumpHigh);
    v("JumpTime", JumpTime);
    v("jumpSound", jumpSound);
    v("soundsTf", soundsTf);
    v("Container", Container);
    v("landingPoint", landingPoint);
  }
};
