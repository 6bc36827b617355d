#pragma once
// The pet room's test bench: the pet bench (sounds, content by path, skeleton templates) with the
// play toys named, particles recorded as named objects under their parents, a ground to land on,
// and dolls and animals built in code.

#include <string>
#include <vector>

#include "foundation/scene_services.h"
#include "pets/animal_state.h"
#include "pets/tests/pet_fixture.h"
#include "sandbox/behaviours/objects/tests/fake_deployers.h"
#include "scenes/p006_pet_room/pet_room_play_start_up.h"

namespace pet_room_play_test {

using namespace pets_test;

// A doll's body that writes its dances.
class DancingBody : public behaviour_fakes::FakeAnimator {
 public:
  void DoRandomDance() override { moves.push_back("dance"); }
  void DoIdle() override { moves.push_back("idle"); }
  std::vector<std::string> moves;
};

class DollGenerator : public behaviour_fakes::FakeGenerator {
 public:
  Sandbox::IAnimatorDeployer* AnimatorDeployer() const override { return &body; }
  mutable DancingBody body;
};

class PetRoomPlayFixture : public PetFixture {
 protected:
  PetRoomPlayFixture() {
    PetRoomPlayStartUp::Run();
    SceneServices::SetPlayParticle([this](const ParticleInfo& info) -> GameObject* {
      engine::Transform* parent = info.parent.Get();
      GameObject* go = parent ? GameObject::Create(info.path, parent) : GameObject::Create(info.path);
      go->transform()->SetLocalPosition(info.pos);
      particles.emplace_back(go);
      return go;
    });
    ground = MakeObject("Ground", {0, -6}, {60, 1}, {}, nullptr, Tag::Ground);
    Scripts()[BehaviourType::Ground].filter = [](SandboxSlot* r, SandboxObject*) { return r->slotTag() == Tag::Ground; };
    Scripts()[BehaviourType::Place].filter = [](SandboxSlot*, SandboxObject*) { return false; };
    Scripts()[BehaviourType::Swimming].filter = [](SandboxSlot*, SandboxObject*) { return false; };
  }
  ~PetRoomPlayFixture() override { SceneServices::SetPlayParticle(nullptr); }

  // A doll whose deployers are set up (or not yet).
  SandboxObject* Doll(const std::string& name, bool inited, Vector2 at = {0, 0}) {
    SandboxObject* doll = MakeObject(name, at, {1, 2}, {{"_variety", "Adult"}}, world->transform());
    doll->mainSlot()->gameObject()->AddComponent<DollGenerator>()->inited = inited;
    return doll;
  }
  static DancingBody& Body(SandboxObject* doll) { return doll->mainSlot()->GetComponent<DollGenerator>()->body; }
  static void SetInited(SandboxObject* doll) { doll->mainSlot()->GetComponent<DollGenerator>()->inited = true; }

  // An animal whose main slot carries its state machine and skeleton.
  SandboxObject* Animal(const std::string& name) {
    SandboxObject* obj = NewObject(name, {0, 0, 0}, world->transform(),
                                   {{"_variety", "Animal"}, {"_path", "Objects/" + name + ".prefab"}});
    SandboxSlot* main = NewSlot(obj, "Main", {0, 0, 0}, {2, 2}, {{"_isMain", true}});
    GameObject* skeleton = engine::Object::Instantiate(SkeletonTemplate(name + "Skeleton", PetClips()), main->transform());
    main->gameObject()->AddComponent<AnimalState>()->animalSkeleton = skeleton->GetComponent<engine::SkeletonAnimator>();
    Activate(obj);
    host.Step(2);
    return obj;
  }
  static AnimalState* AnimalStateOf(SandboxObject* animal) { return animal->mainSlot()->GetComponent<AnimalState>(); }

  SandboxObject* ground = nullptr;
  std::vector<engine::Ref<GameObject>> particles;
};

}  // namespace pet_room_play_test
