/*
 * Puts randomly chosen cakes onto a belt at a fixed interval. Start decides once whether this
 * dispenser works at all, and Update then runs the timer and calls MakeCake. The cake count is not
 * raised here: each cake's CanAddFactoryObj does so through the static instance and setter, which
 * closes the loop that holds Update at MaxCake.
 */
#include "scenes/p104_sweets/creat_cake.h"

#include <cstdio>
#include <optional>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "flow/pages/p_base.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_slot.h"
#include "sandbox/sandbox_world.h"
#include "scenes/p104_sweets/factory_foods.h"
#include "scenes/shared/toy_kit.h"
#include "state/sandbox_object_system.h"

namespace {
constexpr const char* kTag = "CreatCake";
}  // namespace

engine::Ref<CreatCake> CreatCake::instance;
std::function<bool()> CreatCake::pageIsPreloading = [] { return PBase::isPreloading(); };

// Pads to three digits: 7 gives "007" and 20 gives "020".
std::string CreatCake::CakePath(int n) {
  char number[16];
  std::snprintf(number, sizeof number, "0%02d", n);
  return std::string("Contents/P104Sweets/Prefabs/FactoryFood/FactoryCake_P104_") + number + ".prefab";
}

void CreatCake::GetRequiredAssets(std::vector<std::string>& assets) {
  for (int n = 1; n <= kCakeLooks; ++n) assets.push_back(CakePath(n));
}

void CreatCake::Awake() { instance = this; }

void CreatCake::Start() {
  // Read only once, so a dispenser that starts after preloading stays idle for good.
  cancreate = pageIsPreloading && pageIsPreloading();
  if (Sandbox::SandboxSlot* belt = BeltContainer.Get()) _belt = belt->sandboxObject();
}

void CreatCake::Update() {
  if (!cancreate) return;
  Sandbox::SandboxObject* belt = _belt.Get();
  // The timer pauses here without being reset, so time gathered before the belt was hidden or full
  // still counts afterwards.
  if (belt == nullptr || !belt->clipValid() || _cakeCount >= MaxCake) return;
  gameTime += engine::Time::DeltaTime();
  if (gameTime < CreateInterval) return;
  // Cleared before the cake is made, so a failed creation waits a whole interval instead of
  // logging every frame.
  gameTime = 0.0f;
  MakeCake();
}

// Does not check MaxCake or cancreate itself; a direct caller bypasses both.
void CreatCake::MakeCake() {
  SandboxObjectSystem* system = FactoryFoods::System();
  ENGINE_FAIL_COND_MSG(system == nullptr, kTag, "no object system");
  Sandbox::SandboxWorld* world = Sandbox::SandboxWorld::instance();
  // The upper bound is exclusive, so the + 1 lets look 20 come up.
  const std::string path = CakePath(engine::Random::Range(1, kCakeLooks + 1));
  Sandbox::SandboxObject* cake = system->CreateObject(path, world ? world->transform() : nullptr).Get();
  ENGINE_FAIL_COND_MSG(cake == nullptr, kTag, "no cake " + path);
  if (engine::Transform* at = CreatePos.Get()) cake->transform()->SetPosition(at->Position());
  FactoryFoods::MarkNew(*cake);
  FactoryFoods::PlaceSilently(cake, BeltContainer.Get());
}
