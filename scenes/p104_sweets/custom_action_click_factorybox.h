#pragma once
// A cake box of the packing machine: it grows once to the height of the cake put in it (the
// growth measured once and saved), and a tap unpacks it: the box vanishes with a small effect and
// the cake goes into the hand of the doll holding the box, or drops onto what lies below.

#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/math/bounds.h"
#include "engine/physics2d/box_collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/rect_transform.h"
#include "sandbox/i_behaviour_hooks.h"
#include "sandbox/i_object_serializable.h"
#include "sandbox/i_prefab_required_assets.h"
#include "sandbox/sandbox_mono_behaviour.h"

namespace Sandbox {
class SandboxObject;
class SandboxSlot;
}  // namespace Sandbox

class CustomActionClickFactorybox : public Sandbox::SandboxMonoBehaviour,
                                    public Sandbox::ICustomActionAfterPlace,
                                    public Sandbox::IObjectSerializable,
                                    public IPrefabRequiredAssets {
 public:
  static constexpr const char* kUnpackParticle = "Particles/Prefabs/p104/P104_FoodBoxMask.prefab";
  static constexpr float BasicValue = 1.018526f;
  static constexpr float kMaxRate = 999.0f;
  static constexpr float kCakeLift = 20.0f;

  engine::Ref<Sandbox::SandboxObject> Box;
  engine::Ref<engine::SpriteRenderer> FrontBox;
  engine::Ref<engine::SpriteRenderer> BackBox;
  engine::Ref<engine::RectTransform> CoverParent;
  engine::Ref<engine::BoxCollider2D> eventcollider;
  engine::Ref<engine::BoxCollider2D> eventblockcollider;

  // The height added to the box; -1 until the contents are measured.
  float rate = -1.0f;
  engine::Bounds TotalBounds;

  std::string SaveKey() const;

  void StartCustomActionAfterPlace(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                   Sandbox::SandboxBehaviour* behaviour) override;
  void EndCustomActionAfterPlace(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                 Sandbox::SandboxBehaviour* behaviour) override;
  void Serialize() override;
  void Deserialize() override;
  void GetRequiredAssets(std::vector<std::string>& assets) override;
  // The tap on the box's main slot.
  void Unpack();

  void Start() override;
  void OnDestroy() override;

  template <class V>
  void VisitFields(V& v) {
    v("Box", Box);
    v("FrontBox", FrontBox);
    v("BackBox", BackBox);
    v("CoverParent", CoverParent);
    v("eventcollider", eventcollider);
    v("eventblockcollider", eventblockcollider);
  }

 private:
  void Grow();

  int _listener = 0;
};
