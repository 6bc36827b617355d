#pragma once
// The party cannon: a cannon ball placed in it is shot and bursts into a firework high above the
// scene; anything else comes back out with a puff of black smoke. The cannon's light mesh gets a
// copy of its light material once the cannon's attachment switcher is ready.

#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "sandbox/i_behaviour_hooks.h"
#include "sandbox/i_prefab_required_assets.h"
#include "sandbox/sandbox_mono_behaviour.h"

class SpineAttachmentSwitchEx;

namespace engine {
class Material;
class MeshRenderer;
class SkeletonAnimation;
class Transform;
}  // namespace engine

namespace Sandbox {
class SandboxObject;
class SandboxSlot;
}  // namespace Sandbox

class CustomActionAfterPlaceCannon : public Sandbox::SandboxMonoBehaviour,
                                     public Sandbox::ICustomActionAfterPlace,
                                     public IPrefabRequiredAssets {
 public:
  static constexpr const char* kFireworkPrefix = "Particles/Prefabs/P005Party/P005_BombFirewok0";
  static constexpr float kCloseDelay = 0.3f;
  static constexpr float kLaunchDelay = 0.2f;
  static constexpr float kFireworkSeconds = 5.0f;

  // Settings of the template.
  engine::Ref<engine::Material> lightMat;
  engine::Ref<engine::MeshRenderer> lightMeshRenderer;
  engine::Ref<Sandbox::SandboxSlot> m_slot;
  engine::Ref<engine::SkeletonAnimation> skeletonAnimation;
  engine::Ref<engine::Transform> BlackSmoke;
  engine::Ref<engine::Transform> soundsTF;
  std::string successSoundEventName;
  std::string failSoundEventName;
  std::string cannonballSoundEventName;
  std::string fireworkSoundEventName;

  // The attachment switcher of the cannon skeleton, shared by every cannon.
  static inline engine::Ref<SpineAttachmentSwitchEx> switchEx;
  static bool IsisInitCompleted();

  engine::Transform* FireWorkPos() const { return _fireWorkPos.Get(); }
  float closetime = 0.0f;
  float opentime = 0.0f;
  float launchtime = 0.0f;
  float nolaunchtime = 0.0f;

  // The seconds of one run of the cannon skeleton's animation; 0 when it has none.
  float GetAniamtionDuration(const std::string& aniname) const;
  // The firework of a ball, by the last two characters of its name; empty for a shorter name.
  static std::string FireworkPath(const std::string& ballName);

  void StartCustomActionAfterPlace(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                   Sandbox::SandboxBehaviour* behaviour) override;
  void EndCustomActionAfterPlace(Sandbox::SandboxSlot*, Sandbox::SandboxObject*, Sandbox::SandboxBehaviour*) override {}
  void Start() override;
  void GetRequiredAssets(std::vector<std::string>& assets) override;

  engine::Routine DoLightMatInit();

  template <class V>
  void VisitFields(V& v) {
    v("lightMat", lightMat);
    v("lightMeshRenderer", lightMeshRenderer);
    v("m_slot", m_slot);
    v("skeletonAnimation", skeletonAnimation);
    v("BlackSmoke", BlackSmoke);
    v("soundsTF", soundsTF);
    v("successSoundEventName", successSoundEventName);
    v("failSoundEventName", failSoundEventName);
    v("cannonballSoundEventName", cannonballSoundEventName);
    v("fireworkSoundEventName", fireworkSoundEventName);
  }

 private:
  engine::Routine Fire(engine::Ref<Sandbox::SandboxObject> placed);
  void Play(const char* animation, bool loop);

  engine::Ref<engine::Transform> _fireWorkPos;
};
