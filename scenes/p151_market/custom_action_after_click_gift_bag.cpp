/*
 * Hides an object put into the container and releases it on the first valid tap. The place hook
 * hides the container and registers the tap handler, LateUpdate keeps the container hidden as long
 * as it holds something, and Open moves the content out and settles what becomes of the bag. Open
 * works in a fixed order: the content leaves the container, the bag gives up its own slot, the
 * content starts its new behaviour, and only then are both records brought up to date.
 */
#include "scenes/p151_market/custom_action_after_click_gift_bag.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "foundation/function.h"
#include "sandbox/sandbox_behaviour.h"
#include "sandbox/sandbox_behaviour_manager.h"
#include "sandbox/sandbox_behaviour_types.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_object_extensions.h"
#include "sandbox/sandbox_slot.h"
#include "sandbox/sandbox_world.h"
#include "scenes/p151_market/custom_action_after_place_packing_table.h"
#include "sound/game_sound_manager.h"
#include "state/sandbox_object_system.h"

using Sandbox::SandboxObject;
using Sandbox::SandboxSlot;

void CustomActionAfterClickGiftBag::GetRequiredAssets(std::vector<std::string>& assets) {
  assets.push_back(CustomActionAfterPlacePackingTable::kBagParticle);
}

// The content stays hidden while the bag is shut, whatever showed its container again.
void CustomActionAfterClickGiftBag::LateUpdate() {
  SandboxSlot* inside = container.Get();
  // An empty container is left alone, so nothing is hidden any more once Open has taken the
  // content out.
  if (inside != nullptr && !inside->objects().empty() && inside->gameObject()->ActiveSelf()) inside->gameObject()->SetActive(false);
}

void CustomActionAfterClickGiftBag::OnDestroy() {
  // Zero in `_listener` means that no handler is registered.
  if (SandboxSlot* tap = main.Get(); tap != nullptr && _listener != 0) tap->onClick().RemoveListener(_listener);
  _listener = 0;
}

void CustomActionAfterClickGiftBag::StartCustomActionAfterPlace(SandboxSlot* receiver, SandboxObject* giver,
                                                                Sandbox::SandboxBehaviour*) {
  SandboxSlot* inside = container.Get();
  // Only a placement into the container counts. The null test on `receiver` also rules out a
  // missing container, which would otherwise compare equal.
  if (receiver == nullptr || receiver != inside || giver == nullptr) return;
  inside->gameObject()->SetActive(false);
  // The content's own flag stays on while its hidden container keeps it out of sight, so it shows
  // as soon as Open gives it another parent.
  giver->gameObject()->SetActive(true);
  // A restored bag calls this hook again: one opening handler is enough.
  if (SandboxSlot* tap = main.Get(); tap != nullptr && _listener == 0) {
    // The handler is kept by the slot, so it holds a reference it can test rather than a bare
    // `this`.
    engine::Ref<CustomActionAfterClickGiftBag> self = this;
    _listener = tap->onClick().AddListener([self] {
      if (CustomActionAfterClickGiftBag* bag = self.Get()) bag->Open();
    });
  }
}

void CustomActionAfterClickGiftBag::Open() {
  SandboxObject* bag = sandObj.Get();
  SandboxSlot* inside = container.Get();
  // This and the two returns below come before `_opened` is set, so a tap refused on the packing
  // table or on an empty bag leaves the bag ready for a later one.
  if (_opened || bag == nullptr || inside == nullptr) return;
  if (SandboxSlot* holder = bag->belongSlot())
    if (SandboxObject* under = holder->sandboxObject(); under != nullptr && under->variety() == kPackingTableVariety) return;
  SandboxObject* content = inside->objects().empty() ? nullptr : inside->objects().front().Get();
  if (content == nullptr) return;
  _opened = true;
  bag->clickPredicate = [] { return false; };

  Sandbox::SandboxWorld* world = Sandbox::SandboxWorld::instance();
  engine::Transform* worldRoot = world ? world->transform() : nullptr;
  // Holding the shared pointer keeps the behaviour alive while it ends, even if the object drops
  // it meanwhile.
  const std::shared_ptr<Sandbox::SandboxBehaviour> placed = content->currentBehaviour();
  if (placed && placed->status() != Sandbox::BehaviourStatus::Ended) placed->End();
  inside->RemoveObject(content, worldRoot);
  content->transform()->SetParent(worldRoot);
  content->transform()->SetPosition(bag->transform()->Position());
  Function::PlayParticleOnSandObject(CustomActionAfterPlacePackingTable::kBagParticle, content->transform(),
                                     engine::Vector3(0, 0.25f, 0), 100, 0.0f, true);
  SoundManager::PlaySound(kPopSound, content->transform());
  inside->SetSlotTag(SandboxSlot::SlotTag::None);

  SandboxSlot* hand = nullptr;
  if (const std::shared_ptr<Sandbox::SandboxBehaviour> current = bag->currentBehaviour()) {
    // The hand has to be read before the behaviour ends. Any other behaviour leaves it null, and
    // the content is then set down where the bag was.
    if (Sandbox::SandboxBehaviourTypes::Is(current.get(), Sandbox::BehaviourType::Hold)) hand = current->receiver();
    // Frees the hand before the content asks for it.
    if (SandboxSlot* holder = bag->belongSlot()) holder->RemoveObject(bag, nullptr);
    if (current->status() != Sandbox::BehaviourStatus::Ended) current->End();
  }
  Sandbox::SandboxBehaviour* hold = nullptr;
  // Even with a hand and content that can be held, GetBehaviour may find nothing. The content is
  // then cast at its own position like any other.
  if (hand != nullptr && content->configs().hold.isGiver)
    hold = Sandbox::SandboxBehaviourManager::GetBehaviour(Sandbox::BehaviourType::Hold, hand, content);
  if (hold != nullptr) {
    hold->Enter();
    hold->Start();
  } else {
    const engine::Vector3 at = content->transform()->Position();
    Sandbox::SandboxObjectExtensions::CastBehaviourAndStart(content, {at.x, at.y});
  }

  SandboxObjectSystem* objects = GetSystem<SandboxObjectSystem>();
  // Saved after the new behaviour has started, so that the record matches where the content ended
  // up.
  if (objects != nullptr) objects->SerializeObjectAndBehaviour(*content, true, false, true);
  if (bag->objectSerializeInfo().CreatedType == Sandbox::CreatedType::Preset) {
    if (Sandbox::SandboxBehaviour* pack =
            Sandbox::SandboxBehaviourManager::GetBehaviour(Sandbox::BehaviourType::Pack, content->mainSlot(), bag))
      pack->Start();
    return;
  }
  // The bag's saved data is reset while the object still exists, since the call needs it.
  if (objects != nullptr) objects->ResetObjectData(*bag, true, true);
  engine::Object::Destroy(bag->gameObject());
}
