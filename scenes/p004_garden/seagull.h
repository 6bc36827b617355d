#pragma once
// The garden's seagull, which brings a ball when tapped: first the balls its designer put into its
// hidden store, in the order of its list, then a new gift-less ball of twenty kinds; and the
// balls' tap, which turns a ball with a gift into a gift package that holds the ball (in the hand
// that held the ball, if one did).

#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/math/vector2.h"
#include "engine/skeleton/skeleton_animation.h"
#include "sandbox/i_object_serializable.h"
#include "sandbox/i_prefab_required_assets.h"
#include "sandbox/sandbox_mono_behaviour.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_slot.h"

namespace P004 {

class CustomActionSeagull : public Sandbox::SandboxMonoBehaviour {
 public:
  static constexpr const char* kBallsSlot = "BallsContainer";
  static constexpr const char* kClick = "aniClick";
  static constexpr const char* kBallPath = "Contents/P004Garden/Prefabs/SeagullBall/Obj_P004_SeagullBall{:03d}.prefab";
  static constexpr int kBallKinds = 20;

  engine::Ref<engine::SkeletonAnimation> skeletonAnimation;
  engine::Ref<engine::Transform> ballObjPoint;
  std::string soundEventName;
  engine::Vector2 RandmX;
  engine::Vector2 RandmY;
  std::string GetsoundEventName;
  std::vector<std::string> SortList;
  std::string parpath;

  template <class V>
  void VisitFields(V& v) {
    v("skeletonAnimation", skeletonAnimation);
    v("ballObjPoint", ballObjPoint);
    v("soundEventName", soundEventName);
    v("RandmX", RandmX);
    v("RandmY", RandmY);
    v("GetsoundEventName", GetsoundEventName);
    v("SortList", SortList);
    v("parpath", parpath);
  }

  // The seagull's tap: nothing while a delivery is under way.
  void OnClickSeagull();
  // Plays the tap's animation and calls back when it completes.
  void PlayAni(std::function<void()> onEnd);
  bool isPlaying() const { return _isPlaying; }
  // The ball of the last delivery.
  Sandbox::SandboxObject* lastBall() const { return _lastBall.Get(); }

  void Start() override;

 private:
  void Deliver();
  engine::Ref<Sandbox::SandboxObject> TakeFromStore();
  engine::Ref<Sandbox::SandboxObject> NewRandomBall();

  engine::Ref<Sandbox::SandboxObject> _sandboxObject;
  engine::Ref<Sandbox::SandboxSlot> _mainSlot;
  engine::Ref<Sandbox::SandboxSlot> _ballsSlot;
  engine::Ref<Sandbox::SandboxObject> _lastBall;
  bool _isPlaying = false;
};

class ClickSlotSeagullBall : public Sandbox::SandboxMonoBehaviour,
                             public Sandbox::IObjectSerializable,
                             public IPrefabRequiredAssets {
 public:
  static constexpr const char* kTypeName = "P004.ClickSlotSeagullBall";
  static constexpr const char* kPackParticle = "Particles/Prefabs/p102/P102_PackagingBag.prefab";
  static constexpr const char* kVariety = "SeagullBall";

  // The gift's template; empty: no gift. Other scenes clear it for a while and set it again.
  std::string giftPrefab;
  std::string clickSound;

  template <class V>
  void VisitFields(V& v) {
    v("giftPrefab", giftPrefab);
    v("clickSound", clickSound);
  }

  void Serialize() override;
  void Deserialize() override;
  void GetRequiredAssets(std::vector<std::string>& assets) override;
  void Start() override;
  // The ball's tap: a ball with a gift becomes a gift package with the ball inside.
  virtual void OnClickBall();

  // The gift made by the last tap.
  Sandbox::SandboxObject* lastGift() const { return _lastGift.Get(); }

 protected:
  virtual const char* TypeName() const { return kTypeName; }

 private:
  std::string Key() const;

  engine::Ref<Sandbox::SandboxObject> _sandboxObject;
  engine::Ref<Sandbox::SandboxSlot> _clickSlot;
  engine::Ref<Sandbox::SandboxObject> _lastGift;
};

// The gift boxes of other scenes: a seagull ball under its own saved name.
class ClickSlotGiftBox : public ClickSlotSeagullBall {
 public:
  static constexpr const char* kTypeName = "P004.ClickSlotGiftBox";

 protected:
  const char* TypeName() const override { return kTypeName; }
};

}  // namespace P004
