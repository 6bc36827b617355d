/*
 * Sizes a box to the cake placed in it and, on a tap, turns it back into a loose cake. Placing
 * lifts the cake, measures it if rate is still negative, and stretches the sprites, cover and
 * colliders by rate, the one value saved with the box. A click listener on the box's main slot,
 * added at start and removed on destroy, runs the unpacking, which must free the cake before the
 * box object is destroyed.
 */
#include "scenes/p104_sweets/custom_action_click_factorybox.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/physics2d/physics2d.h"
#include "foundation/function.h"
#include "sandbox/sandbox_behaviour.h"
#include "sandbox/sandbox_behaviour_manager.h"
#include "sandbox/sandbox_behaviour_types.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_object_extensions.h"
#include "sandbox/sandbox_slot.h"
#include "sandbox/sandbox_world.h"
#include "scenes/p104_sweets/factory_foods.h"
#include "scenes/p104_sweets/factory_measure.h"
#include "scenes/shared/toy_kit.h"
#include "state/sandbox_extensions.h"
#include "state/sandbox_object_system.h"

namespace {

constexpr const char* kTag = "CustomActionClickFactorybox";

void AddLocalZ(Sandbox::SandboxObject* obj, float dz) {
  if (obj == nullptr) return;
  engine::Vector3 p = obj->transform()->LocalPosition();
  p.z += dz;
  obj->transform()->SetLocalPosition(p);
}

}  // namespace

// The log tag also goes into the save key, so changing its text affects more than log output.
std::string CustomActionClickFactorybox::SaveKey() const { return ToyKit::MainSlotKey(Box.Get(), kTag); }

void CustomActionClickFactorybox::Start() {
  Sandbox::SandboxObject* box = Box.Get();
  Sandbox::SandboxSlot* main = box ? box->mainSlot() : nullptr;
  ENGINE_FAIL_COND_MSG(main == nullptr, kTag, "no box slot on " + gameObject()->Name());
  // The listener checks its reference first, so a click that arrives after this component is gone
  // does nothing.
  engine::Ref<CustomActionClickFactorybox> self = this;
  _listener = main->onClick().AddListener([self] {
    if (CustomActionClickFactorybox* me = self.Get()) me->Unpack();
  });
}

void CustomActionClickFactorybox::OnDestroy() {
  Sandbox::SandboxObject* box = Box.Get();
  if (Sandbox::SandboxSlot* main = box ? box->mainSlot() : nullptr) main->onClick().RemoveListener(_listener);
}

void CustomActionClickFactorybox::StartCustomActionAfterPlace(Sandbox::SandboxSlot*, Sandbox::SandboxObject* giver,
                                                              Sandbox::SandboxBehaviour*) {
  if (giver == nullptr) return;
  AddLocalZ(giver, kCakeLift);
  // Physics must take in the new position before the collider bounds are read below.
  engine::Physics2D::SyncTransforms();
  // A rate restored from a save skips the measuring. A height of 1.5 gives 1.5 - 1.018526 =
  // 0.481474; a cake no taller than BasicValue, or one without colliders, gives 0 and leaves the
  // box as it is.
  if (rate < 0.0f) {
    const std::optional<engine::Bounds> box = FactoryMeasure::Fuse(giver);
    const engine::Vector3 size = FactoryMeasure::Size(giver);
    TotalBounds = engine::Bounds(box ? box->center : giver->transform()->Position(), size);
    rate = std::clamp(size.y - BasicValue, 0.0f, kMaxRate);
    // Saving comes after rate is set, because Serialize writes the value it finds.
    if (SandboxObjectSystem* system = FactoryFoods::System(); system && Box.Get())
      system->SerializeObjectAndBehaviour(*Box.Get(), false, false, true);
  }
  Grow();
}

void CustomActionClickFactorybox::Grow() {
  for (engine::SpriteRenderer* sprite : {FrontBox.Get(), BackBox.Get()}) {
    if (sprite == nullptr) continue;
    engine::Vector2 size = sprite->Size();
    size.y += rate;
    sprite->SetSize(size);
  }
  if (engine::RectTransform* cover = CoverParent.Get()) {
    engine::Vector2 size = cover->SizeDelta();
    size.y += rate;
    cover->SetSizeDelta(size);
  }
  engine::BoxCollider2D* touch = eventcollider.Get();
  if (touch == nullptr) return;
  engine::Vector2 size = touch->size();
  size.y += rate;
  touch->SetSize(size);
  engine::Vector2 offset = touch->offset();
  // Half the growth goes into the offset, so the lower edge stays put: height 2 at offset 0 with
  // rate 0.5 becomes 2.5 at 0.25, spanning -1 to 1.5 instead of -1 to 1.
  offset.y += rate / 2.0f;
  touch->SetOffset(offset);
  if (engine::BoxCollider2D* block = eventblockcollider.Get()) block->SetSize(size);
}

void CustomActionClickFactorybox::EndCustomActionAfterPlace(Sandbox::SandboxSlot*, Sandbox::SandboxObject* giver,
                                                            Sandbox::SandboxBehaviour*) {
  // Takes off the lift given when the place started; AddLocalZ ignores a null giver.
  AddLocalZ(giver, -kCakeLift);
}

void CustomActionClickFactorybox::Serialize() {
  if (Sandbox::SandboxObject* box = Box.Get()) Sandbox::Extensions::UpdateExtraData(box->objectSerializeInfo(), SaveKey(), rate);
}

void CustomActionClickFactorybox::Deserialize() {
  Sandbox::SandboxObject* box = Box.Get();
  float saved = 0.0f;
  if (box != nullptr && Sandbox::Extensions::GetExtraData(box->objectSerializeInfo(), SaveKey(), saved))
    rate = std::clamp(saved, 0.0f, kMaxRate);
}

void CustomActionClickFactorybox::GetRequiredAssets(std::vector<std::string>& assets) {
  assets.push_back(kUnpackParticle);
}

void CustomActionClickFactorybox::Unpack() {
  Sandbox::SandboxObject* box = Box.Get();
  if (box == nullptr) return;
  Sandbox::SandboxSlot* inside = box->FindSlot(FactoryFoods::kContainer);
  Sandbox::SandboxObject* cake = inside && !inside->objects().empty() ? inside->objects().front().Get() : nullptr;
  ENGINE_FAIL_COND_MSG(cake == nullptr, kTag, "no cake in " + box->gameObject()->Name());
  cake->interactiveLockers().Remove(cake);
  // The cake ends its own behaviour and moves under the world root before the box goes, since
  // destroying a scene object destroys its children too.
  FactoryFoods::EndCurrentBehaviour(cake);
  Sandbox::SandboxWorld* world = Sandbox::SandboxWorld::instance();
  engine::Transform* worldRoot = world ? world->transform() : nullptr;
  cake->transform()->SetParent(worldRoot);
  SandboxObjectSystem* system = FactoryFoods::System();
  if (system) system->SerializeObjectAndBehaviour(*cake, true, false, true);
  Function::PlayParticleOnSandObject(kUnpackParticle, cake->transform(), 100, 0.0f, true);
  if (system) system->ResetObjectData(*box, true, true);

  // The hand has to be noted before the box leaves its holder and its Hold is ended; the shared
  // pointer keeps that behaviour alive meanwhile.
  Sandbox::SandboxSlot* hand = nullptr;
  if (const std::shared_ptr<Sandbox::SandboxBehaviour> current = box->currentBehaviour()) {
    if (Sandbox::SandboxBehaviourTypes::Is(current.get(), Sandbox::BehaviourType::Hold)) hand = current->receiver();
    if (Sandbox::SandboxSlot* holder = box->belongSlot()) holder->RemoveObject(box, worldRoot);
    if (current->status() != Sandbox::BehaviourStatus::Ended) current->End();
  }
  if (Sandbox::SandboxBehaviour* pack =
          Sandbox::SandboxBehaviourManager::GetBehaviour(Sandbox::BehaviourType::Pack, cake->mainSlot(), box))
    pack->Start();

  Sandbox::SandboxBehaviour* hold = nullptr;
  // The cake goes to the hand only if the box was held and the cake's own settings let it be
  // given; otherwise it drops from where it is.
  if (hand != nullptr && cake->configs().hold.isGiver)
    hold = Sandbox::SandboxBehaviourManager::GetBehaviour(Sandbox::BehaviourType::Hold, hand, cake);
  if (hold != nullptr) {
    hold->Enter();
    hold->Start();
  } else {
    const engine::Vector3 at = cake->transform()->Position();
    Sandbox::SandboxObjectExtensions::CastBehaviourAndStart(cake, {at.x, at.y});
  }
  // Whatever behaviour the box has after the packing step is ended before its object is destroyed.
  FactoryFoods::EndCurrentBehaviour(box);
  engine::Object::Destroy(box->gameObject());
}
