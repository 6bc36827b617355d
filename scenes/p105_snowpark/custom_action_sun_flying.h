#pragma once
// The snow park's flying chairs: a play button starts and stops the ride, two buttons shift it
// between three gears, and the ride's animation follows one float, "Blend" (0 standing, 1 top
// gear), which glides to the current gear's target; its particles loop in top gear only. Riders
// cheer now and then while it runs. A tap on a balloon hanging on the ride may burst it: a random
// gift drops into the balloon's place and the balloon comes back after a while. Nothing is saved.

#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/render/particle_system.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween.h"
#include "sandbox/i_prefab_required_assets.h"
#include "sandbox/sandbox_mono_behaviour.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_slot.h"

class CustomActionSunFlying : public Sandbox::SandboxMonoBehaviour, public IPrefabRequiredAssets {
 public:
  static constexpr const char* kBlend = "Blend";
  static constexpr const char* kBurstParticle = "Particles/Prefabs/p105/P105_The balloonBurst.prefab";

  // Settings of the template.
  engine::Ref<Sandbox::SandboxSlot> playButtonSlot;
  engine::Ref<engine::GameObject> playPressGO;
  engine::Ref<engine::GameObject> pausePressGO;
  engine::Ref<Sandbox::SandboxSlot> slowDownButtonSlot;
  engine::Ref<engine::GameObject> speedDownPressGO;
  engine::Ref<Sandbox::SandboxSlot> speedUpButtonSlot;
  engine::Ref<engine::GameObject> speedUpPressGO;
  std::vector<engine::Ref<Sandbox::SandboxSlot>> humanContainers;
  std::vector<engine::Ref<Sandbox::SandboxObject>> balloonObjList;
  std::vector<engine::Ref<engine::ParticleSystem>> psArray;
  engine::Ref<engine::Animator> animator;
  float time = 10.0f;
  float gear1 = 0.3f;
  float gear2 = 0.7f;
  bool autoStart = false;
  float npcVOCD = 3.0f;
  std::vector<std::string> giftPrefabs;
  std::string clickSound;
  float resetTime = 15.0f;
  int weight = 0;
  std::string startSound = "P105SnowPark_FlyingcRun";
  std::string gear1Sound = "P105SnowPark_FlyingcRun_01";
  std::string gear2Sound = "P105SnowPark_FlyingcRun_02";
  std::string gear3Sound = "P105SnowPark_FlyingcRun_03";
  std::string stopSound = "P105SnowPark_FlyingcRun_Stop";
  std::string buttonSound = "UI_Button";
  std::string balloonSound = "Common_Balloon";

  bool isPlaying = false;
  // The gear, 1 to 3.
  int speedInteger = 1;

  // The animator's "Blend" now (0 without an animator).
  float Blend() const;
  const engine::Tween& blendTween() const { return tween; }

  void GetRequiredAssets(std::vector<std::string>& assets) override;

  void PlayTap();
  // The play button's press look, then the toggle; with `clickSound` the button's click plays.
  void PlayPress(bool withClickSound);
  void GearUp();
  void GearDown();
  void BalloonTap(Sandbox::SandboxObject* balloon);

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  template <class V>
  void VisitFields(V& v) {
    v("playButtonSlot", playButtonSlot);
    v("playPressGO", playPressGO);
    v("pausePressGO", pausePressGO);
    v("slowDownButtonSlot", slowDownButtonSlot);
    v("speedDownPressGO", speedDownPressGO);
    v("speedUpButtonSlot", speedUpButtonSlot);
    v("speedUpPressGO", speedUpPressGO);
    v("humanContainers", humanContainers);
    v("balloonObjList", balloonObjList);
    v("psArray", psArray);
    v("animator", animator);
    v("time", time);
    v("gear1", gear1);
    v("gear2", gear2);
    v("autoStart", autoStart);
    v("npcVOCD", npcVOCD);
    v("giftPrefabs", giftPrefabs);
    v("clickSound", clickSound);
    v("resetTime", resetTime);
    v("weight", weight);
    v("startSound", startSound);
    v("gear1Sound", gear1Sound);
    v("gear2Sound", gear2Sound);
    v("gear3Sound", gear3Sound);
    v("stopSound", stopSound);
    v("buttonSound", buttonSound);
    v("balloonSound", balloonSound);
  }

 private:
  engine::Routine StartRoutine();
  void Toggle(bool withClickSound);
  void BlendTo(float target, float duration);
  void SetLooping(bool loop, bool play);
  void Play(const std::string& eventName);
  void DropGift(Sandbox::SandboxObject* balloon, const std::string& path);
  static engine::Sequence Flash(const engine::Ref<engine::GameObject>& highlight);

  engine::Tween tween;
  engine::Sequence playTween, upTween, downTween;
  std::vector<engine::Sequence> balloonTweens;
  float currentTimeCount = 0.0f;
};
