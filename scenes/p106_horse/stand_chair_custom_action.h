#pragma once
// The stable's folding stand chair: a click folds it open or closed (an occupied open chair stays
// open), and a gift chair pops one gift on its first accepted click, for good. Its open state and
// whether the gift came are saved.

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/physics2d/polygon_collider2d.h"
#include "sandbox/i_object_serializable.h"
#include "sandbox/i_prefab_required_assets.h"
#include "sandbox/sandbox_mono_behaviour.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_slot.h"

namespace Runtime::P106 {

class StandChairCustomAction : public Sandbox::SandboxMonoBehaviour,
                               public Sandbox::IObjectSerializable,
                               public IPrefabRequiredAssets {
 public:
  static constexpr const char* kTypeName = "Runtime.P106.StandChairCustomAction";

  // Settings of the template.
  bool isGiftChair = false;
  engine::Ref<engine::Transform> giftObjPoint;
  std::string _giftBoxPath;
  engine::Ref<engine::GameObject> _chairOpenGO;
  engine::Ref<engine::GameObject> _chairCloseGO;
  engine::Ref<Sandbox::SandboxSlot> _slot;
  engine::Ref<Sandbox::SandboxSlot> _container;
  engine::Ref<Sandbox::SandboxSlot> _humanContainer;
  engine::Ref<engine::PolygonCollider2D> openCol;
  engine::Ref<engine::PolygonCollider2D> closeCol;

  bool isOpened = true;
  bool isGiftPoppedUp = false;

  void Awake() override;
  void OnDestroy() override;
  void Serialize() override;
  void Deserialize() override;
  void GetRequiredAssets(std::vector<std::string>& assets) override;

  // A click on the chair's slot.
  void OnClickChair();

  template <class V>
  void VisitFields(V& v) {
    v("isGiftChair", isGiftChair);
    v("giftObjPoint", giftObjPoint);
    v("_giftBoxPath", _giftBoxPath);
    v("_chairOpenGO", _chairOpenGO);
    v("_chairCloseGO", _chairCloseGO);
    v("_slot", _slot);
    v("_container", _container);
    v("_humanContainer", _humanContainer);
    v("openCol", openCol);
    v("closeCol", closeCol);
  }

 private:
  void ApplyLook(bool clicked);
  void PopGift();
  std::string Key(const char* suffix) const;

  engine::Ref<engine::GameObject> _containerGO;
  engine::Ref<engine::GameObject> _humanContainerGO;
  engine::Ref<Sandbox::SandboxObject> _sandboxObject;
  int _clickId = -1;
};

}  // namespace Runtime::P106
