#pragma once
// The snow toys' test bench: the real drag, place, ground and contact behaviours on the snow
// village's page, recording fakes of the sounds and particles, templates by content path, a snow
// ground whose "SnowGroundContact" area is the first collider above it, and snowballs of four
// sizes built in code as their template has them.

#include <map>
#include <string>
#include <vector>

#include "engine/core/object_template.h"
#include "engine/physics2d/circle_collider2d.h"
#include "engine/ui/input.h"
#include "foundation/scene_services.h"
#include "foundation/utilities.h"
#include "sandbox/behaviours/objects/tests/object_behaviour_fixture.h"
#include "scenes/p102_snow/snowball_custom_action.h"
#include "scenes/p102_snow/snowballs_start_up.h"
#include "scenes/shared/snowball_counters.h"
#include "sound/sound_gate.h"
#include "state/mossfold_dhe.h"
#include "state/scene_model.h"

namespace snow_test {

using namespace objects_test;

class RecordedSounds : public SoundGate {
 public:
  std::optional<QVLibraryUnitySound::ExecuteSoundEventReturnData> PlaySound(const SoundInfo& info) override {
    played.push_back(info.eventName);
    return std::nullopt;
  }
  std::vector<std::string> played;
};

struct Particle {
  std::string path;
  std::string parent;
  int sortGroup;
  engine::Ref<GameObject> instance;
};

class SnowFixture : public ObjectBehaviourTest {
 protected:
  static constexpr float kRadius[4] = {0.2f, 0.3f, 0.45f, 0.6f};
  static constexpr const char* kBallPath = "Contents/P102Snow/Prefabs/Object/Snowball_P102.prefab";

  SnowFixture() {
    SnowballsStartUp::Run();
    SnowballCounters::CurrentSnowBallCount = 0;
    SnowballCounters::CurrentSnowBallCountSpecial1 = 0;
    SoundGate::Install([this] { return &sounds; });
    SceneServices::SetPlayParticle([this](const ParticleInfo& info) -> GameObject* {
      engine::Transform* parent = info.parent.Get();
      GameObject* go = parent ? GameObject::Create(info.path, parent) : GameObject::Create(info.path);
      particles.push_back({info.path, parent ? parent->gameObject()->Name() : "", info.sortGroup, go});
      return go;
    });
    Utilities::SetAssetAccess({[this](std::string_view path, std::string_view, std::type_index) -> engine::Object* {
                                 auto it = content.find(std::string(path));
                                 return it == content.end() ? nullptr : it->second;
                               },
                               [this](std::string_view path) { return content.contains(std::string(path)); }});
    Enter(PageNumber::P102);
    Scripts()[BehaviourType::Swimming].filter = [](SandboxSlot*, SandboxObject*) { return false; };
    ground = MakeGround();
  }
  ~SnowFixture() override {
    engine::Input::Reset();
    Utilities::SetAssetAccess({});
    SceneServices::SetPlayParticle(nullptr);
    SoundGate::Install({});
    SnowballCounters::CurrentSnowBallCount = 0;
    SnowballCounters::CurrentSnowBallCountSpecial1 = 0;
  }

  static void Enter(PageNumber page) { MossfoldDHE::Interface()->GetModel<SceneModel>()->EnterScene(page); }

  // The snow ground: its contact area comes first, so that the still ray finds it before the
  // ground's own slots; the snow slot takes every dragged object, the ground slot lies below.
  SandboxObject* MakeGround() {
    SandboxObject* obj = NewObject("SnowGround", {0, 0, 0}, nullptr, {{"_variety", "SnowGround"}, {"_path", "Objects/SnowGround.prefab"}});
    GameObject* area = GameObject::Create(SnowRubbing::kContactName, obj->transform());
    area->transform()->SetLocalPosition({-5, 0, 0});
    area->AddComponent<engine::BoxCollider2D>()->SetSize({10, 4});
    NewSlot(obj, "Body", {0, -3, 0}, {40, 1}, {{"_isMain", true}, {"_slotTag", static_cast<int>(Tag::Ground)}});
    snow = NewSlot(obj, "Snow", {0, 0, 0}, {40, 4},
                   {{"_slotTag", static_cast<int>(Tag::Contact)}, {"_configs", {{"contact", {{"allowAllDragableObject", true}}}}}});
    Activate(obj);
    return obj;
  }

  // The ball's parts under `root`: "Main" with the touch circle and the main slot, the four sizes
  // (each a circle, its "Sprite" and the "Hand_L", "Hand_R" and "Head" places), `shown` active.
  static void BuildBall(GameObject* root, int shown) {
    GameObject* main = GameObject::Create("Main", root->transform());
    main->AddComponent<engine::CircleCollider2D>()->SetRadius(0.1f);
    Configure(main->AddComponent<SandboxSlot>(), root, {{"_isMain", true}});
    for (int i = 0; i < 4; ++i) {
      const float r = kRadius[i];
      GameObject* sizeGo = GameObject::Create(std::string("Size") + "SMLX"[i], main->transform());
      sizeGo->transform()->SetLocalPosition({0, r, 0});
      sizeGo->AddComponent<engine::CircleCollider2D>()->SetRadius(r);
      GameObject::Create("Sprite", sizeGo->transform());
      for (const auto& [name, x, y] : {std::tuple{"Hand_L", -r, 0.0f}, {"Hand_R", r, 0.0f}, {"Head", 0.0f, r}}) {
        GameObject* place = GameObject::Create(name, sizeGo->transform());
        place->transform()->SetLocalPosition({x, y, 0});
        place->AddComponent<engine::BoxCollider2D>()->SetSize({0.3f, 0.3f});
        Configure(place->AddComponent<SandboxSlot>(), root,
                  {{"_slotTag", static_cast<int>(Tag::Platform)}, {"_maxObjectCount", 1}});
      }
      sizeGo->SetActive(i == shown);
    }
  }
  static Json BallFields() {
    return {{"_variety", "Snowball"}, {"_path", kBallPath}, {"_configs", {{"drag", {{"isGiver", true}}}}}};
  }
  // A live ball of size `shown` at `at`, its spray a single particle system.
  SnowballCustomAction* MakeBall(const std::string& name, Vector2 at, int shown) {
    SandboxObject* obj = NewObject(name, {at.x, at.y, 0}, nullptr, BallFields());
    BuildBall(obj->gameObject(), shown);
    GameObject* spray = GameObject::Create("Spray", obj->transform());
    GameObject::Create("Puff", spray->transform())->AddComponent<engine::ParticleSystem>();
    auto* ball = obj->gameObject()->AddComponent<SnowballCustomAction>();
    ball->dragParticleGO = spray;
    ball->snowballDragSound = "P102_SnowRoll";
    Activate(obj);
    host.Step();
    return ball;
  }
  // The ball's template at its content path.
  void AddBallTemplate(int shown) {
    GameObject* root = engine::ObjectTemplate::Create("Snowball_P102");
    Configure(root->AddComponent<SandboxObject>(), root, BallFields());
    BuildBall(root, shown);
    root->AddComponent<SnowballCustomAction>();
    content[kBallPath] = root;
  }

  static SandboxObject* ObjOf(SnowballCustomAction* ball) { return ball->GetComponent<SandboxObject>(); }
  static int SizeOf(const SnowballCustomAction* ball) { return static_cast<int>(ball->size); }
  SandboxSlot* Place(SnowballCustomAction* ball, const char* name) {
    for (SandboxSlot* s : ball->ActiveSnowTf()->GetComponentsInChildren<SandboxSlot>(true))
      if (s->gameObject()->Name() == name) return s;
    return nullptr;
  }
  // The finger goes down (or up); it shows from the next frame.
  void FingerDown() {
    engine::Input::TouchDown(0, {10, 10});
    host.Step();
  }
  // The lifted finger's touch still shows, ended, for one frame.
  void FingerUp() {
    engine::Input::TouchUp(0, {10, 10});
    host.Step(2);
  }
  // The child starts rolling the ball over the snow: the drag and the contact with the snow slot.
  void StartRolling(SnowballCustomAction* ball) {
    ball->StartCustomActionDrag(ObjOf(ball)->mainSlot(), ObjOf(ball), nullptr);
    ball->EnterCustomActionContact(snow, ObjOf(ball), nullptr);
  }
  // The child takes the object off its slot, as a drag does: out of the slot, then its place ends.
  void TakeOff(SandboxObject* obj) {
    if (SandboxSlot* holder = obj->belongSlot()) holder->RemoveObject(obj, world->transform());
    if (obj->currentBehaviour()) obj->currentBehaviour()->End();
  }
  size_t Count(const std::vector<std::string>& names, const std::string& name) const {
    return static_cast<size_t>(std::count(names.begin(), names.end(), name));
  }
  size_t ParticlesOf(const std::string& path) const {
    size_t n = 0;
    for (const Particle& p : particles) n += p.path == path;
    return n;
  }

  RecordedSounds sounds;
  std::vector<Particle> particles;
  std::map<std::string, engine::Object*> content;
  SandboxObject* ground = nullptr;
  SandboxSlot* snow = nullptr;
};

}  // namespace snow_test
