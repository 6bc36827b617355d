// The frame in which a child pet grows into an adult (its adult skeleton built from the template,
// the child's destroyed, decorations placed, the pet saved and dropped again) among 30 idling pets,
// beside an ordinary frame of the same 30 pets. The target: the growth frame at most 25 % of a
// 16.7 ms frame.
#include <benchmark/benchmark.h>

#include <chrono>
#include <map>
#include <string>
#include <typeindex>
#include <vector>

#include "config/pet_info_template.h"
#include "dolls/dolls_start_up.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scriptable_object.h"
#include "engine/physics2d/box_collider2d.h"
#include "engine/skeleton/skeleton_animator.h"
#include "engine/testing/test_host.h"
#include "foundation/utilities.h"
#include "pets/pet_base.h"
#include "pets/pet_state.h"
#include "pets/pets_start_up.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_slot.h"
#include "sandbox/sandbox_world.h"
#include "state/mossfold.h"
#include "state/mossfold_dhe.h"
#include "state/sandbox_extensions.h"

namespace {

// The pets also take turns at growing, by round number modulo this count.
constexpr int kPets = 30;

engine::GameObject* SkeletonTemplate(engine::Transform* holder, const std::string& name) {
  auto* c = engine::ScriptableObject::CreateInstance<engine::AnimatorController>();
  engine::AnimatorControllerLayer layer;
  for (const char* clip : {"aniIdle", "aniIn", "aniShow001", "aniShow002", "aniEat", "aniDrag"}) {
    engine::AnimationClip a;
    a.name = clip;
    c->animationClips.push_back(a);
    engine::AnimatorState s;
    s.name = clip;
    s.clip = clip;
    layer.states.push_back(s);
  }
  c->layers.push_back(layer);
  engine::GameObject* go = engine::GameObject::Create(name, holder);
  go->AddComponent<engine::Animator>()->SetRuntimeAnimatorController(c);
  go->AddComponent<engine::SkeletonAnimator>();
  return go;
}

// Assembles a pet while its object is inactive, so that the colliders, the key and the saved grade
// are all in place before SetActive(true) brings it to life.
PetBase* MakePet(engine::Transform* world, int index, int grade) {
  const std::string name = "Dog" + std::to_string(index);
  engine::GameObject* go = engine::GameObject::Create(name, world);
  go->SetActive(false);
  // Lays the pets out in rows of ten: index 23 goes to x = 6, y = 6.
  go->transform()->SetLocalPosition({static_cast<float>(index % 10) * 2.0f, static_cast<float>(index / 10) * 3.0f, 0});
  auto* obj = go->AddComponent<Sandbox::SandboxObject>();
  obj->SetVariety("Pet");
  engine::GameObject* main = engine::GameObject::Create("Main", go->transform());
  main->AddComponent<engine::BoxCollider2D>();
  main->AddComponent<Sandbox::SandboxSlot>();
  for (const char* node : {"egg", "child", "adult"})
    engine::GameObject::Create(node, main->transform())->AddComponent<engine::BoxCollider2D>();
  auto* pet = go->AddComponent<PetBase>();
  pet->_petKey = "Dog001";
  // The entry's name holds the object's name and the pet key, so it must change with either. Pet 7
  // uses Dog7_PetBase_Dog001_petGrade, and pets that share a key still have separate grades.
  Sandbox::Extensions::UpdateExtraData(obj->objectSerializeInfo(), name + "_PetBase_Dog001_petGrade", grade);
  go->SetActive(true);
  return pet;
}

void BM_GrowthFrameAmongThirtyPets(benchmark::State& state) {
  engine::testing::TestHost host("pet_growth_bench");
  // The effects' templates are not part of this scene: their missing-template lines are kept out.
  engine::LogCapture quiet;
  Mossfold::Interface();
  MossfoldDHE::Interface();
  DollsStartUp::Run();
  PetsStartUp::Run();
  PetInfoTemplate info;
  info.key = "Dog001";
  info.updateExp = 50;
  info.petSize = "0";
  info.offset = "0,0|0,0|0,0";
  // The one row is turned into bytes and loaded back, so the pets find their settings in the
  // loaded table.
  PetInfoTemplateByte::ReloadByBytes(PetInfoTemplateByte::ToBytes(std::vector{info}), "");
  engine::GameObject* holder = engine::GameObject::Create("Templates");
  // An inactive parent keeps the templates themselves out of the scene's frames.
  holder->SetActive(false);
  std::map<std::string, engine::Object*> assets{
      {PetBase::kEggPrefab, SkeletonTemplate(holder->transform(), "Egg")},
      {"Contents/P006PetRoom/Prefabs/Pet/Dog001/Kid.prefab", SkeletonTemplate(holder->transform(), "Kid")},
      {"Contents/P006PetRoom/Prefabs/Pet/Dog001/Grown.prefab", SkeletonTemplate(holder->transform(), "Grown")}};
  // Both callbacks look in the same map, one returning the template or null and the other only
  // whether the path is known. They hold assets by reference, so they must be taken out before the
  // map goes out of scope.
  Utilities::SetAssetAccess({[&assets](std::string_view name, std::string_view, std::type_index) -> engine::Object* {
                               auto it = assets.find(std::string(name));
                               return it == assets.end() ? nullptr : it->second;
                             },
                             [&assets](std::string_view name) { return assets.count(std::string(name)) > 0; }});
  engine::GameObject* worldObject = engine::GameObject::Create("World");
  worldObject->AddComponent<Sandbox::SandboxWorld>();
  std::vector<PetBase*> pets;
  for (int i = 0; i < kPets; ++i) pets.push_back(MakePet(worldObject->transform(), i, 1));
  // Lets the new pets settle, so that their first frames are not counted as ordinary ones.
  host.Step(3);
  double ordinary = 0.0, growth = 0.0;
  int rounds = 0;
  for (auto _ : state) {
    auto t0 = std::chrono::steady_clock::now();
    host.Step();
    auto t1 = std::chrono::steady_clock::now();
    // With 200 rounds and 30 pets, pets 0 to 19 grow seven times and the others six.
    PetBase* pet = pets[static_cast<size_t>(rounds % kPets)];
    // The call and the frame after it both fall between t1 and t2, so work done at once and work
    // left to the frame count alike as growth.
    pet->GrowUpCallFunc(true, 50);
    host.Step();
    auto t2 = std::chrono::steady_clock::now();
    ordinary += std::chrono::duration<double, std::milli>(t1 - t0).count();
    growth += std::chrono::duration<double, std::milli>(t2 - t1).count();
    ++rounds;
    state.PauseTiming();
    // Back to a child for the next round.
    pet->_petGrade = Sandbox::PetGrade::Child;
    pet->UpdateSkeleton();
    // An extra untimed frame takes up what the change back leaves behind; otherwise it would fall
    // into the next round's ordinary frame.
    host.Step();
    state.ResumeTiming();
  }
  state.counters["ordinary_frame_ms"] = ordinary / rounds;
  state.counters["growth_frame_ms"] = growth / rounds;
  // A fraction, not a percentage: the target of 25 % is 0.25, or a growth frame of about 4.2 ms.
  state.counters["growth_share_of_16.7ms"] = growth / rounds / 16.7;
  // Withdraws the callbacks while the map they refer to is still alive.
  Utilities::SetAssetAccess({});
}

}  // namespace

// The reported time of an iteration holds both the ordinary and the growth frame; only the
// counters tell them apart.
BENCHMARK(BM_GrowthFrameAmongThirtyPets)->Unit(benchmark::kMillisecond)->Iterations(200);

BENCHMARK_MAIN();
