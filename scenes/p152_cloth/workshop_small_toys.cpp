/*
 * Runs the workshop's small toys from hooks that the sandbox calls when something is placed,
 * dragged or tapped. The chalk box creates a chalk at start and again whenever its container runs
 * empty, hiding the one inside and showing the one that leaves. The hanger changes the arriving
 * suit first and only then clears the earlier one out of a full slot. The tray and the tools
 * filter or switch existing effects. The bubble goes from tap to animation to removal, with one
 * flag that lets each pop run through once. The toys share two helpers but no state.
 */
#include "scenes/p152_cloth/workshop_small_toys.h"

#include <cstdio>

#include "dolls/deployers_generator.h"
#include "dolls/suit_deployer.h"
#include "engine/core/log.h"
#include "engine/physics2d/polygon_collider2d.h"
#include "sandbox/behaviours/characters/i_doll_wear_parts.h"
#include "sandbox/sandbox_object_extensions.h"
#include "engine/core/random.h"
#include "engine/core/resources.h"
#include "engine/physics2d/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/transform_utility.h"
#include "pets/actions/custom_action_adult.h"
#include "sandbox/sandbox_behaviour.h"
#include "sandbox/sandbox_behaviour_manager.h"
#include "sandbox/sandbox_world.h"
#include "scenes/shared/toy_kit.h"
#include "sound/game_sound_manager.h"
#include "state/sandbox_object_system.h"

using Sandbox::SandboxObject;
using Sandbox::SandboxSlot;

namespace {

// The sprite of the object's main slot at full or no alpha, its colour kept.
void ShowMainSprite(SandboxObject* obj, bool shown) {
  SandboxSlot* main = obj ? obj->mainSlot() : nullptr;
  auto* sprite = main ? main->gameObject()->GetComponentInChildren<engine::SpriteRenderer>(true) : nullptr;
  if (sprite == nullptr) return;
  engine::Color c = sprite->color();
  c.a = shown ? 1.0f : 0.0f;
  sprite->SetColor(c);
}

// The object must not be null, since it is dereferenced unchecked. With no world instance the
// parent becomes null and the object ends up without a parent.
void PutUnder(SandboxObject* obj) {
  Sandbox::SandboxWorld* world = Sandbox::SandboxWorld::instance();
  obj->transform()->SetParent(world ? world->transform() : nullptr, true);
}

}  // namespace

// ---- The chalk box ----------------------------------------------------------------------------

std::string CustomActionAfterPlaceChalkBox::ChalkPath(int n) {
  // The zeros are literal text, so the number has three digits only while n is a single digit: n =
  // 2 gives "Obj_P152_Chalk002.prefab".
  char path[120];
  std::snprintf(path, sizeof path, "Contents/P152Cloth/Prefabs/Object/Chalk/Obj_P152_Chalk00%d.prefab", n);
  return path;
}

void CustomActionAfterPlaceChalkBox::Start() { Refill(); }

// The swallowing of a surplus chalk may still be running on this tween when the box goes, so it is
// stopped here.
void CustomActionAfterPlaceChalkBox::OnDestroy() { _tween.Kill(); }

// Makes one chalk in the world, moves it to the container and seats it by a Place behaviour
// started through its deserialize path. Without a container or an object system nothing happens.
void CustomActionAfterPlaceChalkBox::Refill() {
  SandboxSlot* slot = container.Get();
  SandboxObjectSystem* objects = GetSystem<SandboxObjectSystem>();
  if (slot == nullptr || objects == nullptr) return;
  engine::GameObject* holder = slot->gameObject();
  // The container's object is switched on while the chalk is being placed. Its former state is
  // remembered and restored at the end, also when no chalk could be made, so a hidden container
  // stays hidden.
  const bool wasActive = holder->ActiveSelf();
  holder->SetActive(true);
  Sandbox::SandboxWorld* world = Sandbox::SandboxWorld::instance();
  // The upper end is left out: with kChalks at 3 this is Range(1, 4), which gives 1, 2 or 3, the
  // same numbers that GetRequiredAssets lists.
  const std::string path = ChalkPath(engine::Random::Range(1, kChalks + 1));
  engine::Ref<SandboxObject> chalk = objects->CreateObject(path, world ? world->transform() : nullptr);
  if (chalk) {
    chalk->transform()->SetPosition(slot->transform()->Position());
    if (Sandbox::SandboxBehaviour* place = Sandbox::SandboxBehaviourManager::GetBehaviour(Sandbox::BehaviourType::Place, slot, chalk.Get()))
      place->DeserializeStart();
    // Set after the placing, so that whatever scale the chalk has by then is replaced by 1.
    chalk->transform()->SetLocalScale({1, 1, 1});
  } else {
    engine::Log::Warning("CustomActionAfterPlaceChalkBox", "the chalk " + path + " could not be made");
  }
  holder->SetActive(wasActive);
}

// Reacts only to the box's own container. A chalk that is alone there becomes the hidden stock;
// one that joins another is swallowed.
void CustomActionAfterPlaceChalkBox::StartCustomActionAfterPlace(SandboxSlot* receiver, SandboxObject* giver, Sandbox::SandboxBehaviour*) {
  if (receiver == nullptr || receiver != container.Get() || giver == nullptr) return;
  // Fewer than two objects means the giver has no company, so it is kept and only made
  // transparent. With two, the box was already stocked and the giver is the surplus.
  if (receiver->objects().size() < 2) {
    ShowMainSprite(giver, false);
    return;
  }
  SandboxObjectSystem* objects = GetSystem<SandboxObjectSystem>();
  SandboxObject* box = gameObject()->GetComponent<SandboxObject>();
  if (objects == nullptr || box == nullptr) return;
  // The tween is handed over as a member so that OnDestroy can reach it.
  ToyKit::SwallowIntoDispenser(*objects, *receiver, *giver, *box, _tween);
}

// Restocks only when the container is empty. If one of two chalks leaves, as a swallowed one may,
// the other still counts as stock and no third is made.
void CustomActionAfterPlaceChalkBox::EndCustomActionAfterPlace(SandboxSlot* receiver, SandboxObject* giver, Sandbox::SandboxBehaviour*) {
  if (receiver == nullptr || receiver != container.Get() || giver == nullptr || !receiver->objects().empty()) return;
  // The chalk was made transparent when it was placed, so it must be shown again before it lives
  // on in the scene.
  ShowMainSprite(giver, true);
  Refill();
  // Only the chalk that left is marked New here; the replacement made by Refill is not.
  if (SandboxObjectSystem* objects = GetSystem<SandboxObjectSystem>()) objects->MarkObjectCreatedType(*giver, Sandbox::CreatedType::New);
}

// Refill picks at random, so every variant has to be listed, not just the one on show.
void CustomActionAfterPlaceChalkBox::GetRequiredAssets(std::vector<std::string>& assets) {
  for (int n = 1; n <= kChalks; ++n) assets.push_back(ChalkPath(n));
}

// ---- The hangers -----------------------------------------------------------------------------

void CustomActionAfterPlaceHanger::StartCustomActionAfterPlace(SandboxSlot* receiver, SandboxObject* giver, Sandbox::SandboxBehaviour*) {
  // The name is searched for a part, not compared whole, so a slot called "ClothHanger02" passes
  // too.
  if (receiver == nullptr || giver == nullptr || receiver->gameObject()->Name().find("ClothHanger") == std::string::npos) return;
  // This happens before the test for a full slot, so the arriving suit changes even when nothing
  // has to make room. A deployer of another kind fails the cast and is left alone.
  if (SandboxSlot* main = giver->mainSlot())
    if (auto* generator = main->gameObject()->GetComponent<DeployersGenerator>())
      if (auto* suit = dynamic_cast<SuitDeployer*>(generator->SuitDeployer())) suit->ChangeState();
  // Below its capacity the hanger keeps everything; once full, the object at the front of the list
  // is the one that goes.
  if (!receiver->isFull() || receiver->objects().empty()) return;
  SandboxObject* first = receiver->objects().front().Get();
  if (first == nullptr) return;
  receiver->RemoveObject(first, nullptr);
  PutUnder(first);
  // Width and height return to 1 and depth is kept: a scale of (-1, 1, 2) becomes (1, 1, 2), so
  // mirroring is undone as well.
  const engine::Vector3 scale = first->transform()->LocalScale();
  first->transform()->SetLocalScale({1, 1, scale.z});
  first->transform()->SetLocalRotation(engine::Quaternion::Identity());
  // The suit has already been taken off the slot, but its Wear behaviour may still be running. It
  // is ended before the cast below starts a new one, and not ended a second time.
  if (Sandbox::SandboxBehaviour* wear = Sandbox::SandboxBehaviourManager::GetBehaviour(Sandbox::BehaviourType::Wear, receiver, first))
    if (wear->status() != Sandbox::BehaviourStatus::Ended) wear->End();
  // Read after the suit has its new parent. A suit at height 3.0 is cast from 3.0 - 1.6 = 1.4,
  // with x unchanged.
  const engine::Vector3 at = first->transform()->Position();
  Sandbox::SandboxObjectExtensions::CastBehaviourAndStart(first, {at.x, at.y - kDropBelow});
  SandboxSlot* main = first->mainSlot();
  if (main == nullptr) return;
  // From here the suit trades its hanging look for the folded one: the outline collider and the
  // "drag" child go off and the "fold" child comes on. Each piece is optional and skipped when
  // absent.
  if (auto* outline = main->gameObject()->GetComponent<engine::PolygonCollider2D>()) outline->SetEnabled(false);
  if (engine::Transform* drag = TransformUtility::GetChildByName(main->transform(), "drag")) drag->gameObject()->SetActive(false);
  if (engine::Transform* fold = TransformUtility::GetChildByName(main->transform(), "fold")) {
    fold->gameObject()->SetActive(true);
    // Played only after its object has been activated.
    if (auto* animator = fold->gameObject()->GetComponent<Sandbox::IAnimatedMeshAnimator>()) animator->Play();
  }
}

// ---- The tray ---------------------------------------------------------------------------------

void CustomActionAfterPlaceTray::StartCustomActionAfterPlace(SandboxSlot* receiver, SandboxObject* giver,
                                                             Sandbox::SandboxBehaviour* behaviour) {
  // Here the whole name must match. The giver is not checked, so a null one is passed on to the
  // base class.
  if (receiver == nullptr || receiver->gameObject()->Name() != kSlotName) return;
  PlaceToPlayParticle::StartCustomActionAfterPlace(receiver, giver, behaviour);
}

// ---- The tools --------------------------------------------------------------------------------

void CustomActionAfterDrag152Tools::Show(bool dragging) {
  // The first two objects follow the drag, while ani2 is the resting look and does the opposite.
  // An empty reference is skipped.
  if (engine::GameObject* p = par.Get()) p->SetActive(dragging);
  if (engine::GameObject* a = ani.Get()) a->SetActive(dragging);
  if (engine::GameObject* rest = ani2.Get()) rest->SetActive(!dragging);
}

// Leaves ani2 as the prefab set it, unlike Show(false), which would switch it on.
void CustomActionAfterDrag152Tools::Start() {
  if (engine::GameObject* p = par.Get()) p->SetActive(false);
  if (engine::GameObject* a = ani.Get()) a->SetActive(false);
}

void CustomActionAfterDrag152Tools::StartCustomActionDrag(SandboxSlot*, SandboxObject*, Sandbox::SandboxBehaviour*) { Show(true); }

// With the flag set, each call of this hook requests the sound again; nothing here limits the
// rate.
void CustomActionAfterDrag152Tools::Drag(SandboxSlot*, SandboxObject*, Sandbox::SandboxBehaviour*) {
  if (playSoundWhenDragging) SoundManager::PlaySound(draggingSound, engine::Ref<engine::Transform>(transform()));
}

void CustomActionAfterDrag152Tools::EndCustomActionDrag(SandboxSlot*, SandboxObject*, Sandbox::SandboxBehaviour*) {
  Show(false);
  if (playSoundWhenEndDragging) SoundManager::PlaySound(endDraggingSound, engine::Ref<engine::Transform>(transform()));
}

// ---- The bubble -------------------------------------------------------------------------------

void CustomActionAfterClickBubble::Start() {
  if (SandboxSlot* slot = mainSlot.Get()) {
    // The listener keeps a Ref, not a bare pointer, and looks it up at each tap, so a bubble that
    // is gone by then is skipped.
    engine::Ref<CustomActionAfterClickBubble> self = this;
    _listener = slot->onClick().AddListener([self] {
      if (CustomActionAfterClickBubble* bubble = self.Get()) bubble->OnTap();
    });
  }
}

void CustomActionAfterClickBubble::OnDestroy() {
  if (SandboxSlot* slot = mainSlot.Get()) slot->onClick().RemoveListener(_listener);
}

void CustomActionAfterClickBubble::OnTap() {
  SandboxObject* own = sandboxObject.Get();
  SandboxSlot* seat = own ? own->belongSlot() : nullptr;
  // A tap counts only while the bubble sits in a slot named exactly "Bubble" and no pop is under
  // way.
  if (seat == nullptr || seat->gameObject()->Name() != "Bubble" || isPlayingAni) return;
  if (SandboxSlot* slot = mainSlot.Get())
    if (engine::Collider2D* area = slot->eventCollider()) area->SetEnabled(false);
  if (SandboxObject* doll = seat->sandboxObject()) SoundManager::PlaySound(kBlowSound, engine::Ref<engine::Transform>(doll->transform()));
  // Must be set before either way into Popped, which returns at once when the flag is off.
  isPlayingAni = true;
  engine::SkeletonAnimation* skeleton = skeAni.Get();
  std::shared_ptr<engine::TrackEntry> entry = skeleton ? skeleton->SetAnimation(0, "aniClick", false) : nullptr;
  // With no animation there would be no completion to wait for, so the bubble pops at once and
  // does not stay stuck with its collider off.
  if (!entry || entry->animation() == nullptr) {
    engine::Log::Warning("CustomActionAfterClickBubble", "没有：aniClickState");
    Popped();
    return;
  }
  engine::Ref<CustomActionAfterClickBubble> self = this;
  entry->Complete.Add([self] {
    if (CustomActionAfterClickBubble* bubble = self.Get()) bubble->Popped();
  });
}

void CustomActionAfterClickBubble::Popped() {
  // Clearing the flag here makes the rest run once per tap, even if the completion is reported
  // again.
  if (!isPlayingAni) return;
  isPlayingAni = false;
  SandboxObject* own = sandboxObject.Get();
  SandboxSlot* seat = own ? own->belongSlot() : nullptr;
  // The doll is found through the seat, so its suspension is lifted before the bubble is taken out
  // of that seat.
  if (seat != nullptr)
    if (SandboxObject* doll = seat->sandboxObject())
      if (auto* adult = doll->GetComponent<Sandbox::CustomActionAdult>()) adult->isBubbleGumSuspended = false;
  if (own == nullptr) return;
  if (seat != nullptr) seat->RemoveObject(own, nullptr);
  PutUnder(own);
  // The stored data is reset while the object still exists, since the call needs it; the
  // destruction follows.
  if (SandboxObjectSystem* objects = GetSystem<SandboxObjectSystem>()) objects->ResetObjectData(*own, true, true);
  engine::Object::Destroy(own->gameObject());
  engine::Resources::UnloadUnusedAssets();
}
