// A frame of the sweets factory with forty cakes riding the belt (the drawing order of every rider
// and, on every fifth frame, its saving) and twenty toys drifting in the chocolate river, beside
// the same frame with all of them standing still, in the same run. As on the page, the belt and
// the river are the page's own objects and the cakes and toys were made there, so every saving
// reaches the page's records. The goals: the moving frame at
// most 1.5 times the still one, and no heap allocation per frame once the rides run (the counter
// "allocations/frame" reports what the frames take).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "bench/allocation_count.h"
#include "engine/core/game_object.h"
#include "engine/core/json_fields.h"
#include "engine/core/log.h"
#include "engine/core/ref_json.h"
#include "engine/physics2d/box_collider2d.h"
#include "engine/physics2d/edge_collider2d.h"
#include "engine/testing/test_host.h"
#include "engine/tween/tweens.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_slot.h"
#include "sandbox/sandbox_start_up.h"
#include "scenes/p104_sweets/custom_action_after_place_belt.h"
#include "scenes/p104_sweets/custom_action_after_place_chocolate_river.h"
#include "scenes/p104_sweets/factory_foods.h"
#include "scenes/p104_sweets/pack_cake.h"
#include "state/mossfold.h"
#include "state/mossfold_dhe.h"
#include "state/sandbox_extensions.h"
#include "state/sandbox_object_system.h"

namespace {

constexpr int kRiders = 40;
constexpr int kSwimmers = 20;

Sandbox::SandboxObject* MakeObject(engine::Transform* parent, const std::string& name, engine::Vector3 at,
                                   engine::Vector2 size) {
  engine::GameObject* go = engine::GameObject::Create(name, parent);
  go->SetActive(false);
  go->transform()->SetLocalPosition(at);
  auto* obj = go->AddComponent<Sandbox::SandboxObject>();
  obj->SetPath("Objects/" + name + ".prefab");
  engine::GameObject* body = engine::GameObject::Create("Body", go->transform());
  body->AddComponent<engine::BoxCollider2D>()->SetSize(size);
  engine::RefJsonScope scope(go);
  engine::OverwriteFromJson(engine::Json{{"_isMain", true}}, *body->AddComponent<Sandbox::SandboxSlot>());
  go->SetActive(true);
  return obj;
}

// One of the page's own objects, with its record as the page gives it.
void MarkScene(Sandbox::SandboxObject* obj) {
  Sandbox::SandboxObjectDataT& own = obj->objectSerializeInfo();
  own.CreatedType = Sandbox::CreatedType::Scene;
  own.BirthPlace = "P104";
  own.CurrentPlace = "P104";
  own.Number = -1;
  own.ObjectId.reset();
  Sandbox::Extensions::UpdateObjectId(&own);
}

Sandbox::SandboxSlot* MakeSlot(Sandbox::SandboxObject* owner, const std::string& name) {
  engine::GameObject* go = engine::GameObject::Create(name, owner->transform());
  go->AddComponent<engine::BoxCollider2D>()->SetSize({200, 2});
  auto* slot = go->AddComponent<Sandbox::SandboxSlot>();
  engine::RefJsonScope scope(owner->gameObject());
  engine::OverwriteFromJson(engine::Json{{"_slotTag", 65}, {"_maxObjectCount", -1}}, *slot);
  return slot;
}

// 0: the riders and swimmers move; 1: the same scene standing still.
void BM_SweetsLineFrame(benchmark::State& state) {
  const bool moving = state.range(0) == 0;
  engine::testing::TestHost host;
  engine::Log::SetEnabled(false);
  Mossfold::Interface();
  MossfoldDHE::Interface();
  Sandbox::SandboxStartUp::Run();
  engine::GameObject* world = engine::GameObject::Create("World");
  FactoryFoods::System()->SetCurrentScene(PageNumber::P104);

  Sandbox::SandboxObject* beltObj = MakeObject(world->transform(), "Belt", {0, 0, 0}, {200, 0.3f});
  MarkScene(beltObj);
  Sandbox::SandboxSlot* container = MakeSlot(beltObj, "Container");
  engine::GameObject* line = engine::GameObject::Create("Line", beltObj->transform());
  // A line long enough that no ride ends while the frames are measured.
  line->AddComponent<engine::EdgeCollider2D>()->SetPoints({{-100, 0.5f}, {0, 0.5f}, {100, 0.5f}});
  auto* belt = beltObj->gameObject()->AddComponent<CustomActionAfterPlaceBelt>();
  belt->speed = 0.01f;
  belt->PlaceCollider = line->GetComponent<engine::EdgeCollider2D>();
  belt->Container = container;
  belt->maxhigh = 2;
  belt->maxweight = 2;
  belt->thisobj = beltObj;
  for (int i = 0; i < kRiders; ++i) {
    Sandbox::SandboxObject* cake =
        MakeObject(world->transform(), "Cake" + std::to_string(i), {-90.0f + 0.5f * i, 1, 0}, {0.4f, 0.4f});
    FactoryFoods::MarkNew(*cake);
    container->AddObject(cake, true);
    // Saved once in its holder, as putting it on the belt does.
    FactoryFoods::System()->SerializeObjectAndBehaviour(*cake, true, false, true);
    if (moving) belt->StartCustomActionAfterPlace(container, cake, nullptr);
  }

  Sandbox::SandboxObject* riverObj = MakeObject(world->transform(), "River", {0, -3, 0}, {10, 1});
  MarkScene(riverObj);
  Sandbox::SandboxSlot* water = MakeSlot(riverObj, "Water");
  const engine::Vector3 points[] = {{4, 0, 0}, {1.5f, 0.5f, 0}, {-1.5f, 0.5f, 0}, {-4, 0, 0}};
  engine::Ref<engine::Transform> refs[4];
  for (int i = 0; i < 4; ++i) {
    engine::GameObject* p = engine::GameObject::Create("Point" + std::to_string(i), riverObj->transform());
    p->transform()->SetLocalPosition(points[i]);
    refs[i] = p->transform();
  }
  auto* river = riverObj->gameObject()->AddComponent<CustomActionAfterPlaceChocolateRiver>();
  river->startPoint = refs[0];
  river->controlPoint = refs[1];
  river->controlPoint2 = refs[2];
  river->endPoint = refs[3];
  river->InitPoint();
  for (int i = 0; i < kSwimmers; ++i) {
    Sandbox::SandboxObject* toy =
        MakeObject(water->transform(), "Swimmer" + std::to_string(i), {-3.5f + 0.35f * i, 0, 0}, {0.3f, 0.3f});
    FactoryFoods::MarkNew(*toy);
    water->AddObject(toy, true);
    FactoryFoods::System()->SerializeObjectAndBehaviour(*toy, true, false, true);
    if (!moving) continue;
    CustomActionAfterPlaceChocolateRiver::SaveDir(toy, {-1, 0});
    river->StartCustomActionAfterSwimming(water, toy, nullptr);
  }
  if (!moving) {
    belt->SetEnabled(false);
    river->SetEnabled(false);
  }
  // The first frames make what the rides keep (tween steps, saved records); the game's start-up
  // (its configs, read once) is over before the frames are measured.
  host.Step(10);
  for (int i = 0; i < 600 && !Mossfold::isReady; ++i) host.Step();

  std::vector<long> perFrame;
  perFrame.reserve(static_cast<size_t>(state.max_iterations));
  const long before = g_allocations.load();
  long frames = 0;
  double ms = 0;
  for (auto _ : state) {
    const long atStart = g_allocations.load();
    const auto t0 = std::chrono::steady_clock::now();
    host.Step();
    ms += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    perFrame.push_back(g_allocations.load() - atStart);
    ++frames;
  }
  state.counters["frame_ms"] = ms / static_cast<double>(frames);
  state.counters["allocations/frame"] = static_cast<double>(g_allocations.load() - before) / static_cast<double>(frames);
  // The mean above holds the page's timed write of its changed records (once in a while, a few
  // thousand allocations); most frames allocate what the median shows.
  std::sort(perFrame.begin(), perFrame.end());
  state.counters["median allocations/frame"] = static_cast<double>(perFrame[perFrame.size() / 2]);
  state.counters["most allocations in a frame"] = static_cast<double>(perFrame.back());
  state.counters["riding"] = static_cast<double>(engine::Tweens::ActiveCount());
  engine::Tweens::Clear();
  engine::Log::SetEnabled(true);
}

}  // namespace

BENCHMARK(BM_SweetsLineFrame)->Arg(0)->Arg(1)->Iterations(600);

BENCHMARK_MAIN();
