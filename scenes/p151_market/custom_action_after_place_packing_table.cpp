/*
 * Wraps what is put on the packing slot into a randomly chosen gift bag, or drops it beside the
 * table when CanPack refuses it. PackingObject first rids the object of carried bags and snowman
 * decorations, locks it and plays the effects; after `delay`, Wrap hides it, creates a bag and
 * places the object inside. The lock taken at the start is held across both steps and released by
 * a second delayed callback, or at once if no bag takes the object. Both delays run under one
 * tween id, which OnDestroy kills.
 */
#include "scenes/p151_market/custom_action_after_place_packing_table.h"

#include <algorithm>
#include <cctype>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tweens.h"
#include "foundation/function.h"
#include "sandbox/sandbox_behaviour.h"
#include "sandbox/sandbox_behaviour_manager.h"
#include "sandbox/sandbox_behaviour_types.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_object_extensions.h"
#include "sandbox/sandbox_settings.h"
#include "sandbox/sandbox_slot.h"
#include "sandbox/sandbox_world.h"
#include "scenes/p151_market/custom_action_after_click_gift_bag.h"
#include "sound/game_sound_manager.h"
#include "state/sandbox_object_system.h"

using Sandbox::SandboxObject;
using Sandbox::SandboxSlot;

namespace {

constexpr const char* kTag = "[PackingTable]";
constexpr const char* kSnowballVariety = "snowball";
// What a snowman wears or holds: its decorations, its twig arms and what it holds in them.
constexpr const char* kDecorations[] = {"SnowmanDecoration", "Twig_L", "Twig_R", "Handheld"};

// Sizes are compared first, so std::equal cannot read past the end of b. The casts are needed
// because tolower is undefined for negative char values.
bool SameIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

engine::Transform* WorldRoot() {
  Sandbox::SandboxWorld* world = Sandbox::SandboxWorld::instance();
  return world ? world->transform() : nullptr;
}

engine::Vector2 WorldXY(const engine::Transform* t) {
  const engine::Vector3 at = t->Position();
  return {at.x, at.y};
}

void EndCurrentBehaviour(SandboxObject* obj) {
  // Holds its own shared pointer, so the behaviour stays alive while End runs even if the object
  // lets go of it.
  const std::shared_ptr<Sandbox::SandboxBehaviour> current = obj->currentBehaviour();
  if (current && current->status() != Sandbox::BehaviourStatus::Ended) current->End();
}

// Ends what the object does, puts it under the world and lets it fall from `at`.
void DropAt(SandboxObject* obj, engine::Vector2 at) {
  // The order matters: the old behaviour ends while the object is still where it was, and the fall
  // begins once it hangs under the world.
  EndCurrentBehaviour(obj);
  obj->transform()->SetParent(WorldRoot());
  Sandbox::SandboxObjectExtensions::CastBehaviourAndStart(obj, at);
}

// Looks one level deep; CanPack and TakeOffDecorations reach further down by recursion. The result
// is a separate list, so changing a slot does not disturb a loop over it.
std::vector<SandboxObject*> HeldBy(const SandboxObject* obj) {
  std::vector<SandboxObject*> held;
  for (const engine::Ref<SandboxSlot>& slot : obj->slots())
    if (slot)
      for (const engine::Ref<SandboxObject>& inner : slot->objects())
        if (inner) held.push_back(inner.Get());
  return held;
}

}  // namespace

// BagPath(3) ends in "GiftBag003.prefab". The template supplies two zeros, so the number has three
// digits for a single-digit n.
std::string CustomActionAfterPlacePackingTable::BagPath(int n) {
  std::string path = kBagTemplate;
  path.replace(path.find("{0}"), 3, std::to_string(n));
  return path;
}

bool CustomActionAfterPlacePackingTable::IsGiftBag(const SandboxObject* obj) {
  return obj != nullptr && obj->variety() == kGiftVariety && obj->subvariety() == kBagSubvariety;
}

bool CustomActionAfterPlacePackingTable::IsLimited(const SandboxObject* obj) const {
  return std::find(limits.begin(), limits.end(), obj->variety()) != limits.end();
}

// One refused object at any depth refuses the whole: a box holding a doll that holds a limited
// item is dropped as it is. A size equal to the maximum still passes. Gift bags are not refused
// here; PackingObject deals with them.
bool CustomActionAfterPlacePackingTable::CanPack(const SandboxObject* obj) const {
  if (obj == nullptr || IsLimited(obj)) return false;
  const engine::Rect& rect = obj->initialMainSlotRect();
  if (rect.width > maxWidth || rect.height > maxHeight) return false;
  for (const SandboxObject* inner : HeldBy(obj))
    if (IsLimited(inner) || !CanPack(inner)) return false;
  return true;
}

// Contains the instance id, so destroying one table does not cancel the wrapping under way on
// another.
std::string CustomActionAfterPlacePackingTable::TweenId() const {
  return "P151PackingTable_" + std::to_string(GetInstanceID());
}

void CustomActionAfterPlacePackingTable::OnDestroy() { engine::Tweens::Kill(TweenId()); }

void CustomActionAfterPlacePackingTable::GetRequiredAssets(std::vector<std::string>& assets) {
  assets.push_back(kPackingParticle);
  assets.push_back(kBagParticle);
  // The design is drawn at the moment of wrapping, so all of them have to be listed beforehand.
  for (int n = 1; n <= kBagDesigns; ++n) assets.push_back(BagPath(n));
}

void CustomActionAfterPlacePackingTable::StartCustomActionAfterPlace(SandboxSlot* receiver, SandboxObject* giver,
                                                                     Sandbox::SandboxBehaviour*) {
  if (receiver == nullptr || receiver != packingSlot.Get() || giver == nullptr) return;
  if (CanPack(giver)) {
    PackingObject(receiver, giver);
    return;
  }
  // Refused objects fall from the table's own position, not from where they were put down.
  DropAt(giver, WorldXY(transform()));
}

void CustomActionAfterPlacePackingTable::PackingObject(SandboxSlot* receiver, SandboxObject* obj) {
  // A bag is left on the table as it is, neither locked nor dropped.
  if (IsGiftBag(obj)) return;
  DropBagsInside(obj);
  // Held under this table as key until the object is in its bag, or until Wrap gives up. Any new
  // way out of Wrap must remove it too.
  obj->interactiveLockers().Add(this);
  TakeOffDecorations(obj);

  SoundManager::PlaySound(soundEvent, transform());
  SoundManager::PlaySound(soundEvent2, transform());
  const engine::Vector3 at = obj->transform()->LocalPosition() + engine::Vector3(offset.x, offset.y, 0);
  Function::PlayParticleOnSandObject(kPackingParticle, receiver->transform(), at, 100, 0.0f, true);
  Function::PlayParticleOnSandObject(kBagParticle, receiver->transform(), at, 100, 0.0f, true);

  // The wait can outlast any of the three, so they are looked up again afterwards. If the table or
  // the object is gone nothing is wrapped; a missing slot is passed on as null, which Wrap
  // accepts.
  engine::Ref<CustomActionAfterPlacePackingTable> self = this;
  engine::Ref<SandboxSlot> slot = receiver;
  engine::Ref<SandboxObject> wrapped = obj;
  engine::Sequence run = engine::Tweens::Sequence();
  run.SetId(TweenId());
  run.AppendInterval(delay).AppendCallback([self, slot, wrapped] {
    if (CustomActionAfterPlacePackingTable* table = self.Get())
      if (wrapped) table->Wrap(slot.Get(), wrapped.Get());
  });
}

// Bags are never wrapped inside another bag: those the object carries fall out first.
void CustomActionAfterPlacePackingTable::DropBagsInside(SandboxObject* obj) {
  std::vector<engine::Ref<SandboxObject>> bags;
  // Searches the whole hierarchy, inactive children included. The object itself is part of the
  // result and is left out, and a bag within a carried bag is listed as well, so it falls
  // separately.
  for (SandboxObject* inner : obj->gameObject()->GetComponentsInChildren<SandboxObject>(true))
    if (inner != obj && IsGiftBag(inner)) bags.push_back(inner);
  if (bags.empty()) return;
  const engine::Vector2 at = WorldXY(obj->transform());
  // Hidden, the object does not catch its own bags as they fall.
  obj->gameObject()->SetActive(false);
  for (const engine::Ref<SandboxObject>& bag : bags) {
    if (!bag) continue;
    const std::shared_ptr<Sandbox::SandboxBehaviour> current = bag->currentBehaviour();
    // A bag in the middle of a Pack behaviour is not interrupted and stays with the object.
    if (current && Sandbox::SandboxBehaviourTypes::Is(current.get(), Sandbox::BehaviourType::Pack)) continue;
    DropAt(bag.Get(), at);
  }
  // Must happen before TakeOffDecorations, which skips objects that are not active.
  obj->gameObject()->SetActive(true);
}

// A snowman is wrapped bare: its decorations, and those of the snowballs stacked on it, fall beside
// the table. They fall from where refused objects fall: let go over the table top, they would land
// on it and be wrapped one by one.
void CustomActionAfterPlacePackingTable::TakeOffDecorations(SandboxObject* obj) {
  if (!SameIgnoringCase(obj->variety(), kSnowballVariety) || !obj->gameObject()->ActiveInHierarchy()) return;
  const engine::Vector2 at = WorldXY(transform());
  for (const engine::Ref<SandboxSlot>& slot : obj->slots()) {
    if (!slot) continue;
    // A copy, since RemoveObject changes the slot's list during the loop.
    const std::vector<engine::Ref<SandboxObject>> held = slot->objects();
    for (const engine::Ref<SandboxObject>& inner : held) {
      if (!inner || std::find(std::begin(kDecorations), std::end(kDecorations), inner->variety()) == std::end(kDecorations))
        continue;
      slot->RemoveObject(inner.Get(), WorldRoot());
      DropAt(inner.Get(), at);
    }
  }
  // Goes on to what is still held, such as the next snowball up; anything that is not a snowball
  // returns at the first check. A base holding a Handheld and a head with a Twig_L thus loses
  // both.
  for (SandboxObject* inner : HeldBy(obj)) TakeOffDecorations(inner);
}

void CustomActionAfterPlacePackingTable::Wrap(SandboxSlot* receiver, SandboxObject* obj) {
  // Read before the object is moved to the world, because the bag is to stand at this spot.
  const engine::Vector3 at = obj->transform()->Position();
  obj->gameObject()->SetActive(false);
  EndCurrentBehaviour(obj);
  if (receiver != nullptr) receiver->RemoveObject(obj, WorldRoot());
  obj->transform()->SetParent(WorldRoot());

  SandboxObjectSystem* objects = GetSystem<SandboxObjectSystem>();
  // The upper bound is exclusive, so this draws 1 to 8, the numbers BagPath expects.
  const std::string path = BagPath(engine::Random::Range(1, kBagDesigns + 1));
  engine::Ref<SandboxObject> bag = objects ? objects->CreateObject(path, WorldRoot()) : engine::Ref<SandboxObject>();
  CustomActionAfterClickGiftBag* gift = bag ? bag->GetComponent<CustomActionAfterClickGiftBag>() : nullptr;
  // Null when there is no object system, no bag, no gift component on it, or no Place behaviour to
  // be had. Past the check below, `objects` and `bag` are therefore known to exist.
  Sandbox::SandboxBehaviour* put =
      gift ? Sandbox::SandboxBehaviourManager::GetBehaviour(Sandbox::BehaviourType::Place, gift->container.Get(), obj) : nullptr;
  // Without a bag that takes it, the object is not lost hidden: it comes back and falls beside the
  // table, as a refused object does.
  if (put == nullptr) {
    engine::Log::Warning(kTag, "no gift bag takes " + obj->gameObject()->Name() + " from " + path);
    if (bag) {
      // The bag was already created through the object system, so its data is reset before its
      // game object is destroyed.
      objects->ResetObjectData(*bag, true, true);
      engine::Object::Destroy(bag->gameObject());
    }
    obj->gameObject()->SetActive(true);
    // The delayed unlock below is not reached on this path, so the lock has to go here or the
    // object would keep it.
    obj->interactiveLockers().Remove(this);
    DropAt(obj, WorldXY(transform()));
    return;
  }
  // The bag is moved first, so the object is placed into a bag that already stands where the
  // object was.
  bag->transform()->SetPosition(at);
  put->Start();
  objects->MarkObjectCreatedType(*bag, Sandbox::SandboxSettings::isEditSandboxDataMode() ? Sandbox::CreatedType::Preset
                                                                                        : Sandbox::CreatedType::New);
  Sandbox::SandboxObjectExtensions::CastBehaviourAndStart(bag.Get(), {at.x, at.y});
  // The bag gets a lock of its own while it drops; both locks are released together after
  // kUnlockAfter, 0.25 s.
  bag->interactiveLockers().Add(this);

  engine::Ref<CustomActionAfterPlacePackingTable> self = this;
  engine::Ref<SandboxObject> wrapped = obj;
  engine::Sequence unlock = engine::Tweens::Sequence();
  unlock.SetId(TweenId());
  unlock.AppendInterval(kUnlockAfter).AppendCallback([self, wrapped, bag] {
    CustomActionAfterPlacePackingTable* table = self.Get();
    if (table == nullptr) return;
    // Either one may have been destroyed in the meantime, so each is checked by itself and the
    // other is still unlocked.
    if (wrapped) wrapped->interactiveLockers().Remove(table);
    if (bag) bag->interactiveLockers().Remove(table);
  });
}
