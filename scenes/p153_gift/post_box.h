#pragma once
// The post box: an object let go on it that its inner slot would take shrinks, jumps into the
// mouth and slides down into the inner slot while the box plays its posting animation; a tap on
// the top makes the pigeon flap, a tap on the bottom opens or closes the door, which shows or hides
// what was posted. The door is closed at every start.

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/transform.h"
#include "engine/skeleton/skeleton_animation.h"
#include "sandbox/i_behaviour_hooks.h"
#include "sandbox/i_prefab_required_assets.h"
#include "sandbox/sandbox_mono_behaviour.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_slot.h"

class CustomActionAfterPlacePostBox : public Sandbox::SandboxMonoBehaviour,
                                      public Sandbox::ICustomActionContact,
                                      public IPrefabRequiredAssets {
 public:
  static constexpr const char* kTapParticle = "Particles/Prefabs/p153/P153_Postbox1.prefab";
  static constexpr const char* kPostParticle = "Particles/Prefabs/p153/P153_Postbox2.prefab";
  static constexpr float kRefusedBelow = 0.5f;
  static constexpr float kTopTapPause = 0.25f;
  static constexpr float kDoorPause = 0.7f;
  static constexpr int kPostedOrder = 5;

  engine::Ref<Sandbox::SandboxObject> sandboxObject;
  engine::Ref<Sandbox::SandboxSlot> main;
  engine::Ref<Sandbox::SandboxSlot> bottom;
  engine::Ref<engine::GameObject> door;
  engine::Ref<Sandbox::SandboxSlot> container;
  engine::Ref<engine::SkeletonAnimation> back;
  engine::Ref<engine::SkeletonAnimation> front;
  engine::Ref<engine::SkeletonAnimation> pigeon;
  engine::Ref<engine::Transform> entrance;
  float time = 0.5f;
  std::string openSound = "P153Gift_LetterBox_Open";
  std::string closeSound = "P153Gift_LetterBox_Close";
  std::string postSound = "P102Ice_Mew";
  std::string pigeonSound = "P153Gift_PigeonRace";
  bool isOpen = false;
  bool canClick = true;

  void Start() override;
  void OnDestroy() override;
  static engine::Routine MainSlotClick(engine::Ref<CustomActionAfterPlacePostBox> self);
  static engine::Routine BottomSlotClick(engine::Ref<CustomActionAfterPlacePostBox> self);
  void EnterCustomActionContact(Sandbox::SandboxSlot*, Sandbox::SandboxObject*, Sandbox::SandboxBehaviour*) override {}
  void StartCustomActionContact(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                Sandbox::SandboxBehaviour* behaviour) override;
  void EndCustomActionContact(Sandbox::SandboxSlot*, Sandbox::SandboxObject*, Sandbox::SandboxBehaviour*) override {}
  void GetRequiredAssets(std::vector<std::string>& assets) override;

  template <class V>
  void VisitFields(V& v) {
    v("sandboxObject", sandboxObject);
    v("main", main);
    v("bottom", bottom);
    v("door", door);
    v("container", container);
    v("back", back);
    v("front", front);
    v("pigeon", pigeon);
    v("entrance", entrance);
    v("time", time);
    v("openSound", openSound);
    v("closeSound", closeSound);
    v("postSound", postSound);
    v("pigeonSound", pigeonSound);
  }

 private:
  // Would the inner slot take the object (its place settings and black list)?
  bool Accepts(Sandbox::SandboxObject* giver);
  // Plays `animation` once on the layer, then its rest pose.
  void PlayOnce(engine::SkeletonAnimation* layer, const char* animation);
  void RestPose(engine::SkeletonAnimation* layer);
  void Jumped(engine::Ref<Sandbox::SandboxObject> giver);
  void Slid(engine::Ref<Sandbox::SandboxObject> giver);
  // Runs `action` with the inner slot shown, as it is while the door is open.
  template <class F>
  void WithContainerShown(F&& action);

  int _mainListener = 0;
  int _bottomListener = 0;
};
