// The frame of a tap that uses a toy up (its effect played into the world, the toy taken out of
// the doll's hand, its record reset, the toy destroyed and unreferenced assets freed) among forty
// toys lying about and a doll, beside an ordinary frame of the same scene. The target: the tap
// frame within 16.7 ms.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/json_fields.h"
#include "engine/core/ref_json.h"
#include "engine/core/log.h"
#include "engine/core/object_template.h"
#include "engine/physics2d/box_collider2d.h"
#include "engine/render/particle_system.h"
#include "engine/testing/test_host.h"
#include "foundation/scene_services.h"
#include "pets/actions/click_to_play_particle.h"
#include "pets/actions/pets_actions_start_up.h"
#include "sandbox/sandbox_behaviour.h"
#include "sandbox/sandbox_behaviour_manager.h"
#include "sandbox/sandbox_behaviour_types.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_slot.h"
#include "sandbox/sandbox_world.h"
#include "state/mossfold.h"
#include "state/mossfold_dhe.h"

namespace {

constexpr int kToys = 40;

// A hold behaviour whose filter accepts every pairing, so the benchmark can put any ball into the
// hand without meeting a condition.
class HoldKind : public Sandbox::SandboxBehaviour {
 public:
  using SandboxBehaviour::SandboxBehaviour;
  Sandbox::BehaviourType type() const override { return Sandbox::BehaviourType::Hold; }
  bool Filter() override { return true; }
};

// Builds a toy while inactive and activates it last, when its body already carries the slot marked
// as main. MakeSnowball and the tap both reach the toy through that slot.
Sandbox::SandboxObject* MakeToy(engine::Transform* world, const std::string& name, engine::Vector3 at) {
  engine::GameObject* go = engine::GameObject::Create(name, world);
  go->SetActive(false);
  go->transform()->SetLocalPosition(at);
  auto* obj = go->AddComponent<Sandbox::SandboxObject>();
  obj->SetPath("Objects/" + name + ".prefab");
  engine::GameObject* body = engine::GameObject::Create("Body", go->transform());
  body->AddComponent<engine::BoxCollider2D>()->SetSize({0.5f, 0.5f});
  engine::RefJsonScope scope(go);
  engine::OverwriteFromJson(engine::Json{{"_isMain", true}}, *body->AddComponent<Sandbox::SandboxSlot>());
  go->SetActive(true);
  return obj;
}

// A snowball that bursts into sparkles when tapped.
Sandbox::SandboxObject* MakeSnowball(engine::Transform* world, int round) {
  // The round goes into the name, and so into the path: round 7 gives "Objects/Snowball7.prefab",
  // and no two balls share one.
  Sandbox::SandboxObject* ball = MakeToy(world, "Snowball" + std::to_string(round), {0, 1, 0});
  auto* burst = ball->mainSlot()->gameObject()->AddComponent<Sandbox::ClickToPlayParticle>();
  burst->particlePath = "Particles/Sparkle.prefab";
  burst->toworld = true;
  burst->DestroySelf = true;
  burst->DestroySound = "Common_Pop";
  return ball;
}

// Each round makes a ball, puts it in the doll's hand, times one ordinary frame and then times the
// tap. The library's own time covers both frames together; the counters tell them apart.
void BM_UseUpTapAmongFortyToys(benchmark::State& state) {
  engine::testing::TestHost host("use_up_tap_bench");
  engine::LogCapture quiet;
  Mossfold::Interface();
  MossfoldDHE::Interface();
  PetsActionsStartUp::Run();
  Sandbox::SandboxBehaviourManager::InstallHooks();
  // The hold class is registered before the loop, which asks the manager for a behaviour of that
  // type.
  Sandbox::SandboxBehaviourTypes::RegisterClass<HoldKind>("SandboxBehaviourHold");
  engine::GameObject* sparkle = engine::ObjectTemplate::Create("Sparkle");
  sparkle->AddComponent<engine::ParticleSystem>()->main().loop = false;
  // Plays the effect as a copy of the template under the requested parent, with its destruction
  // set one second later. An effect may therefore still be alive in later rounds.
  SceneServices::SetPlayParticle([sparkle](const ParticleInfo& info) {
    engine::GameObject* effect = engine::Object::Instantiate(sparkle, info.parent.Get());
    engine::Object::Destroy(effect, 1.0f);
    return effect;
  });
  engine::GameObject* worldObject = engine::GameObject::Create("World");
  worldObject->AddComponent<Sandbox::SandboxWorld>();
  // The toys lie in rows of ten by remainder and integer division: toy 23 is at (3, 2).
  for (int i = 0; i < kToys; ++i)
    MakeToy(worldObject->transform(), "Toy" + std::to_string(i), {static_cast<float>(i % 10), static_cast<float>(i / 10), 0});
  Sandbox::SandboxObject* doll = MakeToy(worldObject->transform(), "Doll", {5, 0, 0});
  engine::GameObject* handObject = engine::GameObject::Create("HandL", doll->transform());
  handObject->AddComponent<engine::BoxCollider2D>()->SetSize({0.3f, 0.3f});
  auto* hand = handObject->AddComponent<Sandbox::SandboxSlot>();
  hand->SetSlotTag(Sandbox::SandboxSlot::SlotTag::Hand);
  host.Step(3);
  double ordinary = 0.0, tap = 0.0;
  int rounds = 0;
  for (auto _ : state) {
    // Making the ball, handing it over and its first frame stay out of the library's time.
    state.PauseTiming();
    Sandbox::SandboxObject* ball = MakeSnowball(worldObject->transform(), rounds);
    hand->AddObject(ball, true);
    // With no behaviour returned, the ball simply stays in the slot it was added to.
    if (Sandbox::SandboxBehaviour* hold =
            Sandbox::SandboxBehaviourManager::GetBehaviour(Sandbox::BehaviourType::Hold, hand, ball))
      hold->Start(nullptr);
    // The ball's first frame is spent here, so that the ordinary frame below does not carry its
    // start.
    host.Step();
    state.ResumeTiming();
    auto t0 = std::chrono::steady_clock::now();
    host.Step();
    auto t1 = std::chrono::steady_clock::now();
    // The click handlers and the frame after them are timed as one. The ball destroys itself on
    // the tap, so its pointer must not be used past this line.
    ball->mainSlot()->onClick().Invoke();
    host.Step();
    auto t2 = std::chrono::steady_clock::now();
    ordinary += std::chrono::duration<double, std::milli>(t1 - t0).count();
    tap += std::chrono::duration<double, std::milli>(t2 - t1).count();
    ++rounds;
  }
  state.counters["ordinary_frame_ms"] = ordinary / rounds;
  state.counters["use_up_tap_frame_ms"] = tap / rounds;
  // A share of 1 fills the whole frame: a mean tap of 8.35 ms gives 0.5.
  state.counters["tap_share_of_16.7ms"] = tap / rounds / 16.7;
  // Every snowball is gone: the forty toys and the doll are left.
  state.counters["objects_left"] =
      static_cast<double>(worldObject->GetComponentsInChildren<Sandbox::SandboxObject>(true).size());
  // The handler holds a pointer to the template made in this run, so it is removed before the host
  // goes.
  SceneServices::SetPlayParticle(nullptr);
}

}  // namespace

// The fixed count means 200 balls are made and used up, and the means divide by 200.
BENCHMARK(BM_UseUpTapAmongFortyToys)->Unit(benchmark::kMillisecond)->Iterations(200);

BENCHMARK_MAIN();
