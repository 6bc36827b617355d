#pragma once
// The party bench: the food bench with the party's toys named, particles recorded as named
// objects under their parents, and the toys built in code.

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/transform.h"
#include "engine/render/particle_system.h"
#include "engine/tween/tweens.h"
#include "foundation/scene_services.h"
#include "sandbox/sandbox_start_up.h"
#include "scenes/p005_party/party_start_up.h"
#include "scenes/shared/tests/food_fixture.h"

namespace party_test {

using namespace food_test;

struct Spawned {
  std::string path;
  engine::Ref<engine::Transform> parent;
  int sortGroup;
  float destroyTime;
  engine::Ref<GameObject> instance;
};

class PartyFixture : public FoodFixture {
 protected:
  PartyFixture() {
    Sandbox::SandboxStartUp::Run();
    PartyStartUp::Run();
    SceneServices::SetPlayParticle([this](const ParticleInfo& info) -> GameObject* {
      engine::Transform* parent = info.parent.Get();
      GameObject* go = parent ? GameObject::Create(info.path, parent) : GameObject::Create(info.path);
      go->transform()->SetLocalPosition(info.pos);
      spawned.push_back({info.path, parent, info.sortGroup, info.destroyTime, go});
      return go;
    });
  }
  ~PartyFixture() override { SceneServices::SetPlayParticle(nullptr); }

  // A stopped particle effect below `parent`.
  static engine::ParticleSystem* Effect(const std::string& name, engine::Transform* parent) {
    auto* ps = GameObject::Create(name, parent)->AddComponent<engine::ParticleSystem>();
    ps->Stop();
    return ps;
  }
  int Spawns(const std::string& path) const {
    return static_cast<int>(std::count_if(spawned.begin(), spawned.end(), [&](const Spawned& s) { return s.path == path; }));
  }
  std::vector<Lines> Interacts() const {
    std::vector<Lines> found;
    for (const Lines& e : analytics)
      if (!e.empty() && e[0] == "interact") found.emplace_back(e.begin() + 1, e.end());
    return found;
  }
  // A behaviour of the kind between the slot and the object, started (or only entered).
  static SandboxBehaviour* Begin(BehaviourType kind, SandboxSlot* receiver, SandboxObject* giver, bool start = true) {
    SandboxBehaviour* b = SandboxBehaviourManager::GetBehaviour(kind, receiver, giver);
    if (start)
      b->Start();
    else
      b->Enter();
    Take();
    return b;
  }

  std::vector<Spawned> spawned;
};

}  // namespace party_test
