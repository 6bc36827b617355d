#pragma once
// The pet room's test bench: the pet bench (sounds, content by path, a seeded random source, a
// Dog001 pet, skeleton templates) with the pet room's toys and play toys registered, particles
// recorded as named objects under their parents, page changes recorded, a ground to land on, and
// toys, floaters, dolls, animals and plain objects built in code.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/time.h"
#include "foundation/scene_services.h"
#include "pets/animal_state.h"
#include "pets/tests/pet_fixture.h"
#include "sandbox/renderer_clipper_manager.h"
#include "sandbox/sandbox_start_up.h"
#include "scenes/p006_pet_room/pet_room_play_start_up.h"
#include "scenes/p006_pet_room/pet_room_start_up.h"
#include "scenes/shared/scenes_shared_start_up.h"
#include "scenes/shared/tests/dancing_doll.h"
#include "scenes/shared/toy_kit.h"
#include "state/load_scene_system.h"
#include "state/mossfold.h"
#include "state/mossfold_dhe.h"
#include "state/scene_model.h"

namespace pet_room_test {

using namespace pets_test;
using engine::Vector3;

struct SpawnedParticle {
  std::string path;
  engine::Ref<engine::Transform> parent;
  int sortGroup;
  float destroyTime;
  bool autoDestroy;
  engine::Ref<GameObject> instance;
};

class RecordingPageChange : public LoadSceneSystem {
 public:
  struct Goto {
    PageNumber page;
    int mode;
    bool curtain;
    float at;
  };
  std::vector<Goto> gotos;
  void GotoScene(PageNumber page, int mode, bool curtain, Action, Action) override {
    gotos.push_back({page, mode, curtain, engine::Time::TimeSinceStart()});
  }

 protected:
  void OnInit() override {}
};

// Hears the fish-tank hooks, as a candle or a doll would.
class TankListener : public engine::Behaviour, public Sandbox::ICustomActionAfterPlaceFishtank {
 public:
  void StartCustomActionAfterPlaceFishtank(SandboxSlot*, SandboxObject*, SandboxBehaviour*) override { ++started; }
  void EndCustomActionAfterPlaceFishtank(SandboxSlot*, SandboxObject*, SandboxBehaviour*) override { ++ended; }
  int started = 0;
  int ended = 0;
};

// Hears the droppings hooks, as a pet's custom action would.
class ShitListener : public engine::Behaviour, public Sandbox::ICustomActionShit {
 public:
  void StartCustomActionShit(SandboxSlot*, SandboxObject*, SandboxBehaviour*) override { ++started; }
  void EndCustomActionShit(SandboxSlot*, SandboxObject*, SandboxBehaviour*) override { ++ended; }
  int started = 0;
  int ended = 0;
};

using toy_kit_test::DancingBody;
using toy_kit_test::DollGenerator;

class PetRoomFixture : public PetFixture {
 protected:
  PetRoomFixture() {
    Sandbox::SandboxStartUp::Run();
    ScenesSharedStartUp::Run();
    PetRoomStartUp::Run();
    PetRoomPlayStartUp::Run();
    // The page's clipping: the toys' culls are set by hand (the manager sees no camera).
    GameObject::Create("RendererClipperManager")->AddComponent<Sandbox::RendererClipperManager>();
    SceneServices::SetPlayParticle([this](const ParticleInfo& info) -> GameObject* {
      engine::Transform* parent = info.parent.Get();
      GameObject* go = parent ? GameObject::Create(info.path, parent) : GameObject::Create(info.path);
      go->transform()->SetLocalPosition(info.pos);
      spawned.push_back({info.path, parent, info.sortGroup, info.destroyTime, info.autoDestroy, go});
      return go;
    });
  }
  ~PetRoomFixture() override { SceneServices::SetPlayParticle(nullptr); }

  // Records page changes from now on (the architecture is made again).
  RecordingPageChange* RecordPageChanges() {
    Reset();
    Mossfold::Interface()->RegisterSystem(std::unique_ptr<LoadSceneSystem>(new RecordingPageChange));
    Mossfold::Interface();
    auto* pages = static_cast<RecordingPageChange*>(MossfoldDHE::Interface()->GetSystem<LoadSceneSystem>());
    MossfoldDHE::Interface()->GetModel<SceneModel>()->EnterScene(PageNumber::P102);
    return pages;
  }

  // A live toy at `at` with its component T, its main slot "Body" a box of `size`; on screen.
  template <class T>
  T* MakeToy(const std::string& name, Vector2 at = {0, 0}, Vector2 size = {2, 2}, Json fields = {}) {
    Json all = {{"_variety", "Toy"}};
    if (fields.is_object()) all.update(fields);
    SandboxObject* obj = NewObject(name, {at.x, at.y, 0.0f}, world->transform(),
                                   [&] { Json f = {{"_path", "Objects/" + name + ".prefab"}}; f.update(all); return f; }());
    NewSlot(obj, "Body", {0, 0, 0}, size, {{"_isMain", true}});
    T* toy = obj->gameObject()->AddComponent<T>();
    Activate(obj);
    obj->Cull({-100, -100, 200, 200}, true);
    return toy;
  }

  // A floater of the variety whose saved record lies at `saved`, having entered its slot `agoMs`
  // milliseconds ago.
  SandboxObject* Floater(const std::string& name, const std::string& variety, Vector2 saved, int64_t agoMs = 0) {
    SandboxObject* obj = MakeObject(name, saved, {0.5f, 0.5f}, {{"_variety", variety}}, world->transform());
    Stamp(obj, saved, agoMs);
    return obj;
  }
  static void Stamp(SandboxObject* obj, Vector2 saved, int64_t agoMs = 0) {
    obj->objectSerializeInfo().LocalPosition = Sandbox::Vec2T{saved.x, saved.y};
    obj->objectSerializeInfo().BelongSlotInfo = std::make_shared<Sandbox::SandboxSlotDataT>();
    obj->objectSerializeInfo().BelongSlotInfo->Timestamp = ToyKit::SandboxClockMilliseconds() - agoMs;
  }
  static int64_t StampOf(const SandboxObject* obj) { return obj->objectSerializeInfo().BelongSlotInfo->Timestamp; }
  static bool MovesNow() { return ToyKit::BobsThisFrame(engine::Time::FrameCount(), true); }
  // Steps until a frame on which floaters move.
  void StepToMovingFrame() {
    do host.Step();
    while (!MovesNow());
  }

  int Spawned(const std::string& path) const {
    return static_cast<int>(std::count_if(spawned.begin(), spawned.end(), [&](const SpawnedParticle& p) { return p.path == path; }));
  }
  const SpawnedParticle* LastSpawned(const std::string& path) const {
    for (auto it = spawned.rbegin(); it != spawned.rend(); ++it)
      if (it->path == path) return &*it;
    return nullptr;
  }
  int Played(const std::string& name) const { return sounds.Count(name); }

  // A ground to land on, the only slot that takes what is dropped: nothing is placed or swims.
  void LandOnlyOnGround() {
    ground = MakeObject("Ground", {0, -6}, {60, 1}, {}, nullptr, Tag::Ground);
    Scripts()[BehaviourType::Ground].filter = [](SandboxSlot* r, SandboxObject*) { return r->slotTag() == Tag::Ground; };
    Scripts()[BehaviourType::Place].filter = [](SandboxSlot*, SandboxObject*) { return false; };
    Scripts()[BehaviourType::Swimming].filter = [](SandboxSlot*, SandboxObject*) { return false; };
  }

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

  std::vector<SpawnedParticle> spawned;
  SandboxObject* ground = nullptr;
};

}  // namespace pet_room_test
