/*
 * Lets a tapped seagull drop a ball, and a tapped ball turn into the gift it carries. The
 * seagull's path runs from the click through an animation, whose completion calls Deliver, to a
 * ball from the hidden store or, failing that, a newly made random one; _isPlaying blocks further
 * taps until then. For a ball, an empty giftPrefab is the whole "no gift" state: it is set on
 * random balls, saved as a flag, restored by Deserialize and tested before a tap does anything.
 */
#include "scenes/p004_garden/seagull.h"

#include <fmt/format.h>

#include <functional>
#include <utility>

#include "effects/triggers/click_ball.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "foundation/function.h"
#include "foundation/transform_utility.h"
#include "sandbox/sandbox_behaviour.h"
#include "sandbox/sandbox_behaviour_manager.h"
#include "sandbox/sandbox_behaviour_types.h"
#include "sandbox/sandbox_object_extensions.h"
#include "sandbox/sandbox_world.h"
#include "scenes/shared/toy_kit.h"
#include "sound/game_sound_manager.h"
#include "state/sandbox_extensions.h"
#include "state/sandbox_object_system.h"

namespace P004 {

namespace {

constexpr const char* kTag = "CustomActionSeagull";
constexpr int kDropParticleSortGroup = 10000;
constexpr int kPackParticleSortGroup = 999;

engine::Transform* WorldRoot() {
  Sandbox::SandboxWorld* world = Sandbox::SandboxWorld::instance();
  return world ? world->transform() : nullptr;
}

// Ends the object's behaviour unless it has ended.
void EndBehaviour(Sandbox::SandboxObject* obj) {
  // The copied shared_ptr keeps the behaviour alive during End, even if the object lets go of it
  // there.
  if (const std::shared_ptr<Sandbox::SandboxBehaviour> current = obj->currentBehaviour())
    if (current->status() != Sandbox::BehaviourStatus::Ended) current->End();
}

}  // namespace

// ---- The seagull ----------------------------------------------------------------------------------

void CustomActionSeagull::Start() {
  _sandboxObject = GetComponentInParent<Sandbox::SandboxObject>();
  if (!_sandboxObject) return;
  _mainSlot = _sandboxObject->mainSlot();
  if (_mainSlot) {
    engine::Ref<CustomActionSeagull> self = this;
    _mainSlot->onClick().AddListener([self] {
      if (self) self->OnClickSeagull();
    });
  }
  // The slot may be missing; TakeFromStore then makes a random ball for each delivery.
  _ballsSlot = _sandboxObject->FindSlot(kBallsSlot);
  // The store is never seen nor touched.
  if (_ballsSlot) _ballsSlot->gameObject()->SetActive(false);
}

void CustomActionSeagull::OnClickSeagull() {
  if (_isPlaying) return;
  // Set before PlayAni, which calls back at once when there is no animation. Deliver clears the
  // flag inside that call, so setting it afterwards would block the seagull for good.
  _isPlaying = true;
  engine::Ref<CustomActionSeagull> self = this;
  PlayAni([self] {
    if (!self) return;
    // A mix time of zero makes track 0 drop the click animation at once instead of blending it
    // out.
    if (engine::SkeletonAnimation* skeleton = self->skeletonAnimation.Get()) skeleton->SetEmptyAnimation(0, 0.0f);
    self->Deliver();
  });
}

void CustomActionSeagull::PlayAni(std::function<void()> onEnd) {
  if (!soundEventName.empty()) ToyKit::PlayAtSounds(transform(), soundEventName);
  engine::SkeletonAnimation* skeleton = skeletonAnimation.Get();
  std::shared_ptr<engine::TrackEntry> entry = skeleton ? skeleton->SetAnimation(0, kClick, false) : nullptr;
  if (!entry) {
    // No animation to wait for: the ball comes at once.
    engine::Log::Error(kTag, std::string("no ") + kClick + " on " + gameObject()->Name());
    if (onEnd) onEnd();
    return;
  }
  // The animation is not looped, so its completion delivers a single ball.
  entry->Complete.Add(std::move(onEnd));
}

engine::Ref<Sandbox::SandboxObject> CustomActionSeagull::NewRandomBall() {
  // The + 1 is there because the integer Range leaves out its upper bound; the numbers run from 1
  // to kBallKinds.
  const int n = engine::Random::Range(1, kBallKinds + 1);
  SandboxObjectSystem* system = GetSystem<SandboxObjectSystem>();
  const std::string path = fmt::format(fmt::runtime(kBallPath), n);
  engine::Ref<Sandbox::SandboxObject> ball = system ? system->CreateObject(path, WorldRoot()) : engine::Ref<Sandbox::SandboxObject>{};
  if (!ball) {
    engine::Log::Error(kTag, "the ball " + path + " cannot be made");
    return ball;
  }
  system->MarkObjectCreatedType(*ball, Sandbox::CreatedType::New);
  // Emptied before the object is serialized below, so that its saved state already counts it as
  // giftless. The search includes inactive children.
  if (auto* click = ball->GetComponentInChildren<ClickSlotSeagullBall>(true)) click->giftPrefab.clear();
  // ClickSlotSeagullBall::Start may add a ClickBall too; GetOrAddComponent keeps that from making
  // a second one on the same object.
  if (Sandbox::SandboxSlot* main = ball->mainSlot()) main->gameObject()->GetOrAddComponent<ClickBall>();
  system->SerializeObjectAndBehaviour(*ball, false, false, true);
  return ball;
}

engine::Ref<Sandbox::SandboxObject> CustomActionSeagull::TakeFromStore() {
  Sandbox::SandboxSlot* store = _ballsSlot.Get();
  if (store == nullptr || store->objects().empty()) return NewRandomBall();
  engine::Ref<Sandbox::SandboxObject> chosen;
  if (SortList.empty()) {
    chosen = store->objects().front();
  } else {
    // The list's order decides, not the store's: with a list of A, B and a store holding B, A, the
    // ball A is taken first. The inner break leaves only the store loop, hence the second test of
    // chosen.
    for (const std::string& name : SortList) {
      for (const auto& ball : store->objects())
        if (ball && ball->gameObject()->Name() == name) {
          chosen = ball;
          break;
        }
      if (chosen) break;
    }
  }
  if (!chosen) {
    // A store ball the list does not name is a set-up fault; it stays in the store.
    engine::Log::Error(kTag, "no ball of the list is in the store of " + gameObject()->Name());
    return NewRandomBall();
  }
  // From here the ball is out of the store with its old behaviour ended, ready for Deliver to
  // place it and start a new one.
  store->RemoveObject(chosen.Get(), WorldRoot());
  EndBehaviour(chosen.Get());
  return chosen;
}

void CustomActionSeagull::Deliver() {
  engine::Ref<Sandbox::SandboxObject> ball = TakeFromStore();
  _lastBall = ball;
  if (Sandbox::SandboxObject* obj = ball.Get()) {
    // The ranges are in thousandths of a unit: a drawn value of 250 shifts the ball by 0.25.
    const float x = engine::Random::Range(RandmX.x, RandmX.y) * 0.001f;
    const float y = engine::Random::Range(RandmY.x, RandmY.y) * 0.001f;
    const engine::Vector3 point = ballObjPoint ? ballObjPoint->Position() : transform()->Position();
    const engine::Vector3 at{point.x + x, point.y + y, point.z};
    obj->transform()->SetPosition(at);
    Sandbox::SandboxObjectExtensions::CastBehaviourAndStart(obj, {at.x, at.y});
  }
  // Cleared even when no ball could be made, so a failed delivery does not block the next tap.
  _isPlaying = false;
  if (!GetsoundEventName.empty()) ToyKit::PlayAtSounds(transform(), GetsoundEventName);
  if (!parpath.empty() && ball) {
    // The effect hangs under the world root and is moved to the ball just once, so it stays there
    // when the ball moves on.
    if (engine::GameObject* effect = Function::PlayParticleOnSandObject(parpath, WorldRoot(), kDropParticleSortGroup, 0.0f))
      effect->transform()->SetPosition(ball->transform()->Position());
  }
}

// ---- The balls ------------------------------------------------------------------------------------

std::string ClickSlotSeagullBall::Key() const {
  // Serialize and Deserialize look up the object before they call this, so both build the key from
  // the same name; a flag saved under another object name is not found.
  const Sandbox::SandboxObject* obj = _sandboxObject.Get();
  return ToyKit::SaveKey(obj ? obj->gameObject()->Name() : gameObject()->Name(), TypeName());
}

void ClickSlotSeagullBall::Start() {
  _clickSlot = GetComponent<Sandbox::SandboxSlot>();
  _sandboxObject = _clickSlot ? _clickSlot->sandboxObject() : GetComponentInParent<Sandbox::SandboxObject>();
  if (_clickSlot) {
    engine::Ref<ClickSlotSeagullBall> self = this;
    _clickSlot->onClick().AddListener([self] {
      if (self) self->OnClickBall();
    });
  }
  // Reads giftPrefab as it stands now, so a flag restored by Deserialize counts here only if it
  // was applied before Start.
  if (_sandboxObject && _sandboxObject->variety() == kVariety && giftPrefab.empty())
    gameObject()->GetOrAddComponent<ClickBall>();
}

void ClickSlotSeagullBall::Serialize() {
  // Looked up here as well, so that saving does not depend on Start having run.
  if (!_sandboxObject) _sandboxObject = GetComponentInParent<Sandbox::SandboxObject>();
  if (!_sandboxObject) return;
  Sandbox::Extensions::UpdateExtraData(_sandboxObject->objectSerializeInfo(), Key(), giftPrefab.empty());
}

void ClickSlotSeagullBall::Deserialize() {
  if (!_sandboxObject) _sandboxObject = GetComponentInParent<Sandbox::SandboxObject>();
  if (!_sandboxObject) return;
  bool giftless = false;
  // A saved flag can only take the gift away; when it is missing or false, giftPrefab stays as it
  // was set.
  if (Sandbox::Extensions::GetExtraData(_sandboxObject->objectSerializeInfo(), Key(), giftless) && giftless) giftPrefab.clear();
}

void ClickSlotSeagullBall::GetRequiredAssets(std::vector<std::string>& assets) {
  if (giftPrefab.empty()) return;
  assets.push_back(giftPrefab);
  assets.emplace_back(kPackParticle);
}

void ClickSlotSeagullBall::OnClickBall() {
  Sandbox::SandboxObject* ball = _sandboxObject.Get();
  if (giftPrefab.empty() || ball == nullptr) return;
  SandboxObjectSystem* system = GetSystem<SandboxObjectSystem>();
  engine::Transform* worldRoot = WorldRoot();
  engine::Ref<Sandbox::SandboxObject> gift =
      system ? system->CreateObject(giftPrefab, worldRoot) : engine::Ref<Sandbox::SandboxObject>{};
  // Nothing has been done to the ball yet, so a gift that cannot be made leaves it as it was.
  if (!gift) {
    engine::Log::Error(kTag, "the gift " + giftPrefab + " cannot be made");
    return;
  }
  // Read before the ball leaves its slot, since the gift is also dropped at this point at the end.
  const engine::Vector3 p = ball->transform()->Position();
  gift->transform()->SetPosition(p);
  system->MarkObjectCreatedType(*gift, Sandbox::CreatedType::New);
  _lastGift = gift;

  if (engine::GameObject* effect = Function::PlayParticleOnSandObject(kPackParticle, gift->transform(), kPackParticleSortGroup, 0.0f))
    if (engine::Transform* main = TransformUtility::GetChildByNameRecursively(gift->transform(), "Main"))
      effect->transform()->SetPosition(main->Position());
  if (!clickSound.empty()) SoundManager::PlaySound(clickSound, engine::Ref<engine::Transform>(gift->transform()));

  Sandbox::SandboxSlot* hand = nullptr;
  if (const std::shared_ptr<Sandbox::SandboxBehaviour> current = ball->currentBehaviour()) {
    // The hand is noted before the behaviour ends, and the ball is taken out of its slot first, so
    // the gift can take its place there.
    if (Sandbox::SandboxBehaviourTypes::Is(current.get(), Sandbox::BehaviourType::Hold)) hand = current->receiver();
    if (Sandbox::SandboxSlot* holder = ball->belongSlot()) holder->RemoveObject(ball, worldRoot);
    if (current->status() != Sandbox::BehaviourStatus::Ended) current->End();
  }
  // The gift's main slot is the receiver and the ball the object given; without a matching Pack
  // behaviour this step is skipped.
  if (Sandbox::SandboxBehaviour* pack = Sandbox::SandboxBehaviourManager::GetBehaviour(Sandbox::BehaviourType::Pack, gift->mainSlot(), ball))
    pack->Start();

  Sandbox::SandboxBehaviour* hold = nullptr;
  // The gift goes into the hand only if the ball was being held and the gift's settings let it be
  // held; otherwise hold stays null and the gift drops.
  if (hand != nullptr && gift->configs().hold.isGiver)
    hold = Sandbox::SandboxBehaviourManager::GetBehaviour(Sandbox::BehaviourType::Hold, hand, gift.Get());
  if (hold != nullptr) {
    hold->Enter();
    hold->Start();
    // Returns so that the drop below does not start a second behaviour on the held gift.
    return;
  }
  Sandbox::SandboxObjectExtensions::CastBehaviourAndStart(gift.Get(), {p.x, p.y});
}

}  // namespace P004
