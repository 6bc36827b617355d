/*
 * Pays out a cash object when a card meets the reader, up to a limit on how many exist at once.
 * The count is kept by the cash objects themselves: each adds one in Awake and takes it off in
 * OnDestroy, while PayOut only reads it. Reader and cash meet through the static instance and
 * cashCount, and both sides switch the wrong sign as the limit is reached or left.
 */
#include "scenes/p105_snowpark/card_swiper.h"

#include "engine/core/log.h"
#include "foundation/function.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_object_extensions.h"
#include "sandbox/sandbox_slot.h"
#include "sandbox/sandbox_world.h"
#include "scenes/shared/toy_kit.h"
#include "sound/game_sound_manager.h"
#include "state/sandbox_analytics.h"
#include "state/sandbox_object_system.h"

namespace P105 {

namespace {

constexpr const char* kTag = "CustomActionCardSwiper";
constexpr int kParticleSortGroup = 999;

}  // namespace

// The reader that wakes last becomes the one that cash reports to.
void CustomActionCardSwiper::Awake() { instance = this; }

void CustomActionCardSwiper::ShowWrong(bool on) {
  if (wrongGO) wrongGO->SetActive(on);
}

void CustomActionCardSwiper::GetRequiredAssets(std::vector<std::string>& assets) {
  assets.push_back(particlePath);
  assets.emplace_back(kCashPath);
}

void CustomActionCardSwiper::EnterCustomActionContact(Sandbox::SandboxSlot*, Sandbox::SandboxObject* giver,
                                                      Sandbox::SandboxBehaviour*) {
  if (giver != nullptr && giver->variety() == kCardVariety) PayOut(giver);
}

void CustomActionCardSwiper::StartCustomActionContact(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                                      Sandbox::SandboxBehaviour* behaviour) {
  ToyKit::DropUnlessAshbin(receiver, giver, behaviour);
}

Sandbox::SandboxObject* CustomActionCardSwiper::PayOut(Sandbox::SandboxObject* card) {
  if (cashCount >= maxCashCount) {
    ShowWrong(true);
    return nullptr;
  }
  ShowWrong(false);
  SandboxObjectSystem* system = GetSystem<SandboxObjectSystem>();
  Sandbox::SandboxWorld* world = Sandbox::SandboxWorld::instance();
  if (system == nullptr || world == nullptr) return nullptr;
  engine::Ref<Sandbox::SandboxObject> cash = system->CreateObject(kCashPath, world->transform());
  if (!cash) {
    engine::Log::Error(kTag, std::string("the cash ") + kCashPath + " cannot be made");
    return nullptr;
  }
  cash->transform()->SetPosition(transform()->Position());
  cash->transform()->SetLocalScale({1, 1, 1});
  auto* reader = GetComponentInParent<Sandbox::SandboxObject>();
  Sandbox::SandboxAnalytics::Track("interact", {Sandbox::SandboxAnalytics::CurrentPage(GetArchitecture()), "2",
                                                card ? card->path() : std::string(), reader ? reader->path() : std::string()});
  system->MarkObjectCreatedType(*cash, Sandbox::CreatedType::New);
  const engine::Vector3 at = cash->transform()->Position();
  // The cast starts from where the cash now stands, so the position has to be set before it, and
  // the object is saved only after its behaviour has been started.
  Sandbox::SandboxObjectExtensions::CastBehaviourAndStart(cash.Get(), {at.x, at.y});
  system->SerializeObjectAndBehaviour(*cash, true, false, true);
  // The burst is optional: without a path, or if none is made, the payout goes on to its sounds.
  if (!particlePath.empty()) {
    if (engine::GameObject* burst = Function::PlayParticleOnSandObject(particlePath, world->transform(), kParticleSortGroup, 0.0f)) {
      burst->transform()->SetEulerAngles({0, 0, 0});
      if (particlePlayTs) burst->transform()->SetPosition(particlePlayTs->Position());
    }
  }
  SoundManager::PlaySound(swipeCardSound, transform());
  SoundManager::PlaySound(moneyCreatedSound, transform());
  // The count is read anew because a cash raises it in its own Awake. With a limit of 3 and two
  // out before, the third brings the sign on now and not only at the next swipe.
  if (cashCount >= maxCashCount) ShowWrong(true);
  return cash.Get();
}

void CustomActionCash::Awake() {
  // OnDestroy takes off only what Awake added, so an object destroyed before waking leaves the
  // count as it was.
  _counted = true;
  ++CustomActionCardSwiper::cashCount;
  if (CustomActionCardSwiper* reader = CustomActionCardSwiper::instance.Get())
    if (CustomActionCardSwiper::cashCount >= reader->maxCashCount) reader->ShowWrong(true);
}

void CustomActionCash::OnDestroy() {
  if (!_counted) return;
  if (CustomActionCardSwiper::cashCount > 0) --CustomActionCardSwiper::cashCount;
  // A reader that is gone keeps nothing to show.
  if (CustomActionCardSwiper* reader = CustomActionCardSwiper::instance.Get())
    if (CustomActionCardSwiper::cashCount < reader->maxCashCount) reader->ShowWrong(false);
}

}  // namespace P105
