#pragma once
// Two small toys of the snow park: a display that keeps other scene objects shown exactly while
// its own object is enabled, and the bar desk's balloon, whose taps cycle it through three looks,
// each letting its balloon fly off.

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/skeleton/skeleton_animation.h"
#include "sandbox/i_prefab_required_assets.h"
#include "sandbox/sandbox_mono_behaviour.h"
#include "sandbox/sandbox_slot.h"

class AssociatedDisplay : public Sandbox::SandboxMonoBehaviour {
 public:
  std::vector<engine::Ref<engine::GameObject>> associatedGO;

  template <class V>
  void VisitFields(V& v) {
    v("associatedGO", associatedGO);
  }

  void OnEnable() override { Show(true); }
  void OnDisable() override { Show(false); }

 private:
  void Show(bool on);
};

class ClickBarDeskBalloon : public Sandbox::SandboxMonoBehaviour, public IPrefabRequiredAssets {
 public:
  static constexpr const char* kSkinPrefix = "P105Balloon001_";

  engine::Ref<Sandbox::SandboxSlot> balloonSlot;
  engine::Ref<engine::SkeletonAnimation> balloonSA;
  std::string parPrefix = "Particles/Prefabs/p105/P105_balloonFly00";
  engine::Ref<engine::Transform> parPos;
  int balloonIndex = 1;

  template <class V>
  void VisitFields(V& v) {
    v("balloonSlot", balloonSlot);
    v("balloonSA", balloonSA);
    v("parPrefix", parPrefix);
    v("parPos", parPos);
  }

  void Click();
  const std::string& balloonSkin() const { return _balloonSkin; }

  void GetRequiredAssets(std::vector<std::string>& assets) override;
  void Start() override;

 private:
  std::string _balloonSkin;
};
