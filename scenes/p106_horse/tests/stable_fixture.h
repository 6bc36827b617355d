#pragma once
// The stable's test bench: the pet bench (sounds, content by path, skeleton templates, a seeded
// random source) with the stable's toys registered, particles recorded as named objects under
// their parents, a dung template, and horses, tools and plain objects built in code.

#include <algorithm>
#include <string>
#include <vector>

#include "foundation/scene_services.h"
#include "pets/animal_state.h"
#include "pets/tests/pet_fixture.h"
#include "sandbox/sandbox_start_up.h"
#include "scenes/p106_horse/custom_action_after_operate_horse.h"
#include "scenes/p106_horse/horse_stable_start_up.h"
#include "scenes/shared/scenes_shared_start_up.h"

namespace stable_test {

using namespace sandbox_test;
using AState = AnimalState::State;

struct SpawnedParticle {
  std::string path;
  engine::Ref<engine::Transform> parent;
  bool autoDestroy;
  engine::Ref<GameObject> instance;
};

class StableFixture : public pets_test::PetFixture {
 protected:
  StableFixture() {
    Sandbox::SandboxStartUp::Run();
    ScenesSharedStartUp::Run();
    HorseStableStartUp::Run();
    SceneServices::SetPlayParticle([this](const ParticleInfo& info) -> GameObject* {
      engine::Transform* parent = info.parent.Get();
      GameObject* go = parent ? GameObject::Create(info.path, parent) : GameObject::Create(info.path);
      go->transform()->SetLocalPosition(info.pos);
      spawned.push_back({info.path, parent, info.autoDestroy, go});
      return go;
    });
    assets[CustomActionAfterOperateHorse::kPoopPath] = ObjectTemplate("Obj_P106_HorsePoop", "HorsePoop", "");
  }
  ~StableFixture() override { SceneServices::SetPlayParticle(nullptr); }

  // A template of a sandbox object of the variety, its main slot "Main" a unit box.
  GameObject* ObjectTemplate(const std::string& name, const std::string& variety, const std::string& subvariety) {
    if (templates == nullptr) {
      templates = GameObject::Create("Templates");
      templates->SetActive(false);
    }
    GameObject* go = GameObject::Create(name, templates->transform());
    auto* obj = go->AddComponent<SandboxObject>();
    Configure(obj, go, {{"_variety", variety}, {"_subvariety", subvariety}, {"_path", "Contents/P106Horse/Prefabs/Object/" + name + ".prefab"}});
    GameObject* main = GameObject::Create("Main", go->transform());
    main->AddComponent<engine::BoxCollider2D>()->SetSize({1, 1});
    Configure(main->AddComponent<SandboxSlot>(), go, {{"_isMain", true}});
    return go;
  }

  // A horse whose main slot carries its animal state and skeleton, with the wear slots and the
  // needs component (its timer and threshold as given).
  SandboxObject* Horse(const std::string& name = "Obj_P106_Horse001", Vector2 at = {0, 0}, float time = 60.0f,
                       int probability = 50) {
    SandboxObject* obj = NewObject(name, {at.x, at.y, 0}, world->transform(),
                                   {{"_variety", "Animal"}, {"_subvariety", "Horse"},
                                    {"_path", "Contents/P106Horse/Prefabs/Object/" + name + ".prefab"}});
    SandboxSlot* main = NewSlot(obj, "Main", {0, 0, 0}, {2, 2}, {{"_isMain", true}, {"_slotTag", static_cast<int>(Tag::Contact)}});
    GameObject* skeleton = engine::Object::Instantiate(SkeletonTemplate(name + "Skeleton", pets_test::PetClips()), main->transform());
    main->gameObject()->AddComponent<AnimalState>()->animalSkeleton = skeleton->GetComponent<engine::SkeletonAnimator>();
    GameObject* body = GameObject::Create("Body", obj->transform());
    body->transform()->SetLocalPosition({0.2f, 0.3f, 0});
    for (const char* slot : {"HeadContainer", "SaddleContainer", "ReinContainer", "MedalContainer"}) {
      GameObject* go = GameObject::Create(slot, body->transform());
      go->AddComponent<engine::BoxCollider2D>()->SetSize({0.5f, 0.5f});
      Configure(go->AddComponent<SandboxSlot>(), obj->gameObject(), {{"_slotTag", static_cast<int>(Tag::Wearable)}, {"_maxObjectCount", 2}});
    }
    NewSlot(obj, "OtherContainer", {1, 1, 0}, {0.5f, 0.5f});
    GameObject* particles = GameObject::Create("Particles", obj->transform());
    GameObject* dung = GameObject::Create("ShitPos", obj->transform());
    dung->transform()->SetLocalPosition({-1, -0.5f, 0});
    auto* needs = obj->gameObject()->AddComponent<CustomActionAfterOperateHorse>();
    needs->time = time;
    needs->probability = probability;
    needs->particlePos = particles->transform();
    needs->shitPos = dung->transform();
    Activate(obj);
    host.Step(2);
    return obj;
  }
  static CustomActionAfterOperateHorse* Needs(SandboxObject* horse) {
    return horse->GetComponent<CustomActionAfterOperateHorse>();
  }
  static AnimalState* StateOf(SandboxObject* horse) { return horse->mainSlot()->GetComponent<AnimalState>(); }

  // A live object of the variety and subvariety with its main slot "Body".
  SandboxObject* Thing(const std::string& name, const std::string& variety, const std::string& subvariety = "",
                       Vector2 at = {0, 0}) {
    return MakeObject(name, at, {1, 1},
                      {{"_variety", variety}, {"_subvariety", subvariety}, {"_path", "Objects/" + name + ".prefab"}},
                      world->transform(), Tag::Contact);
  }

  int Spawned(const std::string& path) const {
    return static_cast<int>(std::count_if(spawned.begin(), spawned.end(), [&](const SpawnedParticle& p) { return p.path == path; }));
  }
  // Events of that name, each as its values.
  std::vector<Lines> Events(const std::string& name) const {
    std::vector<Lines> found;
    for (const Lines& e : analytics)
      if (!e.empty() && e[0] == name) found.emplace_back(e.begin() + 1, e.end());
    return found;
  }
  // The live objects below the world named so.
  int CountInWorld(const std::string& name) const {
    int n = 0;
    for (SandboxObject* obj : world->GetComponentsInChildren<SandboxObject>(false)) n += obj->Name() == name;
    return n;
  }

  std::vector<SpawnedParticle> spawned;
};

}  // namespace stable_test
