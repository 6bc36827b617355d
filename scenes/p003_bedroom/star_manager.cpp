/*
 * Shows a star the first time in a run that a lipstick, a hair dye or a face painting is used, and
 * lets the child tap it away. Awake subscribes one handler to three events and installs a hook
 * that feeds Notify, which picks the event by the tool's variety. The handler,
 * FirstUseOrWearThing, unsubscribes itself from that event, makes the star and drops it beside the
 * doll. A tap on the star leads to Fly, which sends it to the popup's end point and destroys it.
 */
#include "scenes/p003_bedroom/star_manager.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween_shortcuts.h"
#include "engine/tween/tweens.h"
#include "flow/pointer_click_trigger.h"
#include "foundation/transform_utility.h"
#include "foundation/utilities.h"
#include "sandbox/first_use_hook.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_slot.h"
#include "sandbox/sandbox_world.h"

namespace {

// A function-local static is built on first use, so it does not depend on the order in which
// globals are set up. Being a Ref, it tests false once the manager is gone.
engine::Ref<StarManager>& Instance() {
  static engine::Ref<StarManager> manager;
  return manager;
}

}  // namespace

StarManager* StarManager::instance() {
  Initialize();
  return Instance().Get();
}

// Tries the cheapest source first: the known manager, then one already in the scene, then a
// component added to the object named kObjectName, which is created if need be.
void StarManager::Initialize() {
  if (Instance()) return;
  if (StarManager* found = engine::Object::FindObjectOfType<StarManager>()) {
    Instance() = found;
    return;
  }
  engine::GameObject* go = engine::GameObject::Find(kObjectName);
  if (go == nullptr) go = engine::GameObject::Create(kObjectName);
  Instance() = go->AddComponent<StarManager>();
}

// Gives null when the popup or its end point is absent; Fly copes with that.
engine::Transform* StarManager::FindEndPoint() {
  engine::GameObject* popup = engine::GameObject::Find("PopupUI");
  return popup ? TransformUtility::GetChildByNameRecursively(popup->transform(), "StarFlyEndPoint") : nullptr;
}

void StarManager::Awake() {
  // An already registered manager keeps its place.
  if (!Instance()) Instance() = this;
  StarFlyEndPoint = FindEndPoint();
  engine::Ref<StarManager> self(this);
  auto show = [self](Sandbox::SandboxObject* giver, Sandbox::SandboxSlot* receiver) {
    if (StarManager* me = self.Get()) me->FirstUseOrWearThing(giver, receiver);
  };
  // The three tokens are kept because FirstUseOrWearThing needs them to leave each event on its
  // own: a first lipstick does not use up the star for hair dye.
  _lipstick = useLipstick.Add(show);
  _facePainting = wearFacePainting.Add(show);
  _hairdye = useHairdye.Add(show);
  Sandbox::FirstUseHook::Set([self](Sandbox::SandboxObject* tool, Sandbox::SandboxSlot* receiver) {
    if (StarManager* me = self.Get()) me->Notify(tool, receiver);
  });
  // The manager outlives scene changes, so each kind gives its star once per run and not once per
  // scene.
  engine::Object::DontDestroyOnLoad(gameObject());
}

void StarManager::OnDestroy() {
  Sandbox::FirstUseHook::Set(nullptr);
  // Only the registered manager clears the entry, so the end of another one does not unregister
  // it.
  if (Instance().Get() == this) Instance() = {};
}

// Tools of other varieties raise no event and so never give a star.
void StarManager::Notify(Sandbox::SandboxObject* tool, Sandbox::SandboxSlot* receiver) {
  if (tool == nullptr) return;
  const std::string& variety = tool->variety();
  if (variety == "Lipstick")
    useLipstick.Invoke(tool, receiver);
  else if (variety == "Hairdye")
    useHairdye.Invoke(tool, receiver);
  else if (variety == "FacePainting")
    wearFacePainting.Invoke(tool, receiver);
}

void StarManager::FirstUseOrWearThing(Sandbox::SandboxObject* giver, Sandbox::SandboxSlot* receiver) {
  if (giver == nullptr || receiver == nullptr) return;
  // One star per kind and run: the notice of the tool's variety is left before anything else, so a
  // star that cannot be made does not come back on the next use either.
  const std::string& variety = giver->variety();
  if (variety == "Lipstick") {
    useLipstick.Remove(_lipstick);
  } else if (variety == "Hairdye") {
    useHairdye.Remove(_hairdye);
  } else if (variety == "FacePainting") {
    wearFacePainting.Remove(_facePainting);
  }
  auto* prefab = Utilities::LoadByRelativePath<engine::GameObject>(kStarPrefab, "");
  if (prefab == nullptr) return;
  Sandbox::SandboxWorld* world = Sandbox::SandboxWorld::instance();
  engine::GameObject* star = engine::Object::Instantiate(prefab, world ? world->transform() : nullptr);
  const engine::Vector3 from = receiver->transform()->Position();
  star->transform()->SetPosition(from);
  star->transform()->SetLocalScale(engine::Vector3::Zero());
  Sandbox::SandboxObject* doll = receiver->sandboxObject();
  // The star falls straight down from the slot to the doll's own height. From a slot at (2, 3.5,
  // 0) on a doll at y = 1 it ends at (2, 1, 0); without a doll it stays at the slot's height.
  const engine::Vector3 target{from.x, doll ? doll->transform()->Position().y : from.y, from.z};

  engine::Ref<engine::Transform> starRef(star->transform());
  engine::Ref<StarManager> self(this);
  engine::Transform* sprite = TransformUtility::GetChildByNameRecursively(star->transform(), "sprite");
  if (sprite != nullptr) {
    auto* click = sprite->gameObject()->GetComponent<PointerClickTrigger>();
    // The trigger is added only when the prefab's sprite has none, so there is a single one to
    // receive the tap.
    if (click == nullptr) click = sprite->gameObject()->AddComponent<PointerClickTrigger>();
    click->onPointerClick.Add([self, starRef](engine::PointerEventData&) {
      if (StarManager* me = self.Get()) me->Fly(starRef);
    });
    // A lower resting place gives a higher order and so draws in front: y = 1.5 gives -1500, y =
    // -0.25 gives 250. It uses the target height, so the order is already right for where the star
    // comes to rest.
    if (auto* look = sprite->gameObject()->GetComponent<engine::SpriteRenderer>())
      look->SetSortingOrder(-static_cast<int>(std::trunc(target.y * 1000.0f)));
  }
  engine::Sequence pop = engine::Tweens::Sequence();
  pop.Append(engine::DOScale(star->transform(), 1.0f, kGrowSeconds));
  pop.Append(engine::DOMove(star->transform(), target, kDropSeconds).SetEase(engine::Ease::InSine));
}

void StarManager::Fly(engine::Ref<engine::Transform> star) {
  engine::Transform* t = star.Get();
  if (t == nullptr) return;
  // Looked up again on each tap, since the popup found in Awake may have been replaced or not have
  // existed yet.
  StarFlyEndPoint = FindEndPoint();
  // Stops what still moves or scales the star before the flight is built; done later, it would end
  // the new tweens as well.
  engine::Tweens::KillTarget(t);
  engine::Sequence fly = engine::Tweens::Sequence();
  if (engine::Transform* end = StarFlyEndPoint.Get()) {
    const engine::Vector3 to = end->Position();
    // Only x and y are taken from the end point, and the star keeps its own depth. With no end
    // point this step is left out and the star shrinks where it is.
    fly.Append(engine::DOMove(t, {to.x, to.y, t->Position().z}, kFlySeconds));
  }
  fly.Append(engine::DOScale(t, 0.0f, kShrinkSeconds));
  // Runs after the shrinking, so the star is already invisible when it is removed.
  fly.AppendCallback([star] {
    if (engine::Transform* gone = star.Get()) engine::Object::Destroy(gone->gameObject());
  });
}
