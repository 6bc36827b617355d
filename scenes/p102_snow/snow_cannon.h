#pragma once
// The snow village's snow cannon: the child turns the barrel by dragging it and taps the cannon to
// fire a snowball along a ballistic curve. Balloons appear now and then in an area of the sky and
// bob; a balloon hit by the ball bursts, and a gift balloon drops its gift, a new object that stays
// in the scene. The gifts won are saved, so each is given once.

#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/anim/state_machine_behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/transform.h"
#include "engine/math/vector2.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween.h"
#include "sandbox/i_object_serializable.h"
#include "sandbox/i_prefab_required_assets.h"
#include "sandbox/sandbox_mono_behaviour.h"
#include "sandbox/sandbox_slot.h"

namespace engine {
class PointerEventData;
}

namespace Sandbox {
class SandboxObject;
}

class CannonBalloonCustomAction;

class SnowCannonCustomAction : public Sandbox::SandboxMonoBehaviour,
                               public Sandbox::IObjectSerializable,
                               public IPrefabRequiredAssets {
 public:
  static constexpr const char* kTypeName = "SnowCannonCustomAction";
  static constexpr const char* kBallPath = "Contents/P102Snow/Prefabs/Object/CannonBall_P102.prefab";
  static constexpr const char* kBalloonPathPrefix = "Contents/P102Snow/Prefabs/Object/CannonBalloon_P102_";
  static constexpr const char* kMissParticle = "Particles/Prefabs/p102/P102_FaciaMask.prefab";
  static constexpr const char* kFireTrigger = "ClickTrigger";
  static constexpr float kLowAngle = 5.0f;
  static constexpr float kHighAngle = 70.0f;

  // The cannon created last; balloons reach it through this, and find none once it is gone.
  static inline engine::Ref<SnowCannonCustomAction> instance;

  // Settings of the template.
  engine::Ref<Sandbox::SandboxSlot> rotateGOSlot;
  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::GameObject> cannonGO;
  engine::Ref<engine::GameObject> particleGO;
  engine::Ref<engine::Transform> startTf;
  engine::Ref<engine::Transform> muzzleTf;
  engine::Ref<engine::Transform> spineTf;
  engine::Ref<engine::Transform> createdAreaTf;
  float initVelocity = 0.0f;
  float gravity = 9.8f;
  float hitRadius = 1.0f;
  int maxBalloonCount = 2;
  float createBalloonTime = 60.0f;
  float probability = 0.5f;
  std::vector<std::string> giftPathList;
  std::string shootSound;
  std::string flySound;
  std::string breakSound;
  std::string balloonSound;

  // State.
  bool canRotate = true;
  float angle = 0.0f;
  std::vector<engine::Ref<CannonBalloonCustomAction>> balloonGOs;
  float balloonCreateCount = 0.0f;
  // The gift of the balloon burst last ("" for a normal one).
  std::string openedGiftPath;

  // The saved entry's key: the main slot's name, "_SnowCannonCustomAction_openedGift".
  std::string SaveKey() const;
  // The gifts won so far, each once, in the order they were won.
  const std::vector<std::string>& wonGifts() const { return _wonGifts; }

  // Turns the barrel towards the world point: 5 degrees below its pivot, at most 70 above.
  void Aim(engine::Vector2 worldPoint);
  // The barrel's angle towards a point, by the rules of Aim.
  static float AimAngle(engine::Vector2 fromBarrel);
  void OnAimDrag(engine::PointerEventData& e);
  // The tap on the cannon: fires once armed.
  void Fire();
  // The flight time of a ball launched at `angle` from the muzzle's height over the cannon's.
  float FlightTime() const;
  // One balloon now: a gift balloon while gifts are left, else a normal one.
  CannonBalloonCustomAction* CreateBalloon();
  // The ball reached the balloon.
  void Hit(CannonBalloonCustomAction* balloon, Sandbox::SandboxObject* ball);
  // The balloon is gone.
  void Forget(CannonBalloonCustomAction* balloon);
  // The first live balloon within hitRadius of the point, in list order.
  CannonBalloonCustomAction* BalloonAt(engine::Vector2 point) const;

  void Serialize() override;
  void Deserialize() override;
  void GetRequiredAssets(std::vector<std::string>& assets) override;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  template <class V>
  void VisitFields(V& v) {
    v("rotateGOSlot", rotateGOSlot);
    v("animator", animator);
    v("cannonGO", cannonGO);
    v("particleGO", particleGO);
    v("startTf", startTf);
    v("muzzleTf", muzzleTf);
    v("spineTf", spineTf);
    v("createdAreaTf", createdAreaTf);
    v("initVelocity", initVelocity);
    v("gravity", gravity);
    v("hitRadius", hitRadius);
    v("maxBalloonCount", maxBalloonCount);
    v("createBalloonTime", createBalloonTime);
    v("probability", probability);
    v("giftPathList", giftPathList);
    v("shootSound", shootSound);
    v("flySound", flySound);
    v("breakSound", breakSound);
    v("balloonSound", balloonSound);
  }

 private:
  engine::Routine Flight(engine::Ref<Sandbox::SandboxObject> ball, float vx, float vy, float time);
  void PruneBalloons();
  // Takes a random entry of the working list, refilled from the kind's three looks when empty.
  static std::string DrawLook(std::vector<std::string>& working, const char* const (&looks)[3]);

  engine::Ref<Sandbox::SandboxObject> _sandboxObject;
  std::vector<std::string> _wonGifts;
  std::vector<std::string> _giftLooks;
  std::vector<std::string> _normalLooks;
  engine::Sequence _shot;
  int _clickListener = -1;
  int _dragListener = -1;
};

class CannonBalloonCustomAction : public Sandbox::SandboxMonoBehaviour, public IPrefabRequiredAssets {
 public:
  static constexpr const char* kTypeName = "CannonBalloonCustomAction";
  static constexpr const char* kBurstParticle = "Particles/Prefabs/p102/P102_Balloon.prefab";
  static constexpr const char* kGiftSound = "P102Ice_DropOut";
  static constexpr const char* kTapSound = "Common_Balloon";
  static constexpr const char* kHitAnimation = "aniHit";

  // Settings of the template.
  engine::Ref<engine::SkeletonAnimation> ske;
  float dur = 1.0f;
  float offsetY = 0.0f;

  // The gift's template path; none for a normal balloon.
  std::string giftPrefab;
  float startPosY = 0.0f;
  bool isClicked = false;

  // Burst by the cannon ball: the ball goes, the balloon pops and drops its gift.
  void DoBalloonBreak(Sandbox::SandboxObject* ball);
  // A tap: the balloon pops, once, without a gift.
  void ClickBalloonBreak();

  void GetRequiredAssets(std::vector<std::string>& assets) override;
  void Start() override;
  void OnDestroy() override;

  template <class V>
  void VisitFields(V& v) {
    v("ske", ske);
    v("dur", dur);
    v("offsetY", offsetY);
  }

 private:
  // Plays the burst, then `then` and the balloon's end.
  void Pop(std::function<void()> then);
  void DropGift();

  engine::Tween _bob;
  int _clickListener = -1;
  engine::Ref<Sandbox::SandboxSlot> _clickSlot;
  bool _popped = false;
};

// On the cannon animator's firing state: leaving it re-arms the cannon (three levels above the
// animator's object).
class CannonClickAnimationBehaviour : public engine::StateMachineBehaviour {
 public:
  static constexpr const char* kTypeName = "CannonClickAnimationBehaviour";
  void OnStateExit(engine::Animator* animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
};
