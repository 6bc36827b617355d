#pragma once
// The bedroom's test bench: the sandbox behaviour fixture with the bedroom's toys registered, a
// seeded random source, sounds heard as "<event>@<parent's name>", particles recorded where they
// are made, and an adult doll built in code: recording fakes of her deployers on her main slot
// "Main" (hair style and colour, quilt), her hair slot "ParticleHair" under "AllItems", the layers
// "hairH", "hair2" and "hairQ" under "SpineLayers", a curlers slot and the anchors "Sounds" and
// "Hair".

#include <string>
#include <vector>

#include "dolls/npc_tf_mgr.h"
#include "engine/core/random.h"
#include "foundation/scene_services.h"
#include "sandbox/behaviours/objects/tests/make_up_fixture.h"
#include "sandbox/tests/sandbox_behaviour_fixture.h"
#include "scenes/p003_bedroom/bedroom_start_up.h"

namespace bedroom_test {

using namespace sandbox_test;
using engine::Vector3;

using objects_test::RecordingGate;

// The make-up doll's deployers, with her hair style and her quilt written into the journal too.
class DollDeployers : public objects_test::FakeDeployers {
 public:
  int HairIndex() const override { return style; }
  void ChangeHair(int index, bool canSerialize) override {
    style = index;
    Journal().push_back("hair " + std::to_string(index) + (canSerialize ? " saved" : ""));
  }
  void ChangeMultiHairColor(int index, bool canSerialize) override {
    hairColor = index;
    Journal().push_back("hair colour " + std::to_string(index) + (canSerialize ? " saved" : ""));
  }
  int HairMatIndex() const override { return hairColor; }
  void OpenQuilt() override { Journal().push_back("quilt opened"); }
  void CloseQuilt() override { Journal().push_back("quilt closed"); }

  int style = 1;
  int hairColor = 3;
};

struct MadeParticle {
  std::string path;
  std::string parent;
  engine::Ref<GameObject> instance;
};

class BedroomFixture : public BehaviourFixture {
 protected:
  BedroomFixture() {
    BedroomStartUp::Run();
    // The curlers' wear, ended when a hair tool takes them off.
    Sandbox::SandboxBehaviourTypes::RegisterClass<ProbeKind<BehaviourType::Wear>>("SandboxBehaviourWear");
    engine::Random::InitState(11);
    SceneServices::SetPlayParticle([this](const ParticleInfo& info) {
      GameObject* made = GameObject::Create(info.path, info.parent.Get());
      made->transform()->SetLocalPosition(info.pos);
      particles.push_back({info.path, info.parent ? info.parent->gameObject()->Name() : "", made});
      return made;
    });
  }
  ~BedroomFixture() override {
    Sandbox::SandboxBehaviourTypes::UnregisterClass("Sandbox.SandboxBehaviourWear");
    SceneServices::SetPlayParticle(nullptr);
  }

  struct Doll {
    SandboxObject* obj = nullptr;
    SandboxSlot* hair = nullptr;
    SandboxSlot* curlers = nullptr;
    DollDeployers* deployers = nullptr;
    GameObject* layers = nullptr;
  };
  // An adult doll at `at`; her hair slot is a 1 x 1 box one unit above her origin.
  Doll MakeDoll(const std::string& name = "Npc_Adult001", Vector2 at = {0, 0}, const std::string& variety = "Adult") {
    Doll d;
    d.obj = NewObject(name, {at.x, at.y, 0}, world->transform(),
                      {{"_path", "Contents/Npc/" + name + ".prefab"}, {"_variety", variety}});
    SandboxSlot* main = NewSlot(d.obj, "Main", {0, 0, 0}, {1, 2}, {{"_isMain", true}});
    d.deployers = main->gameObject()->AddComponent<DollDeployers>();
    GameObject* body = GameObject::Create("Body", d.obj->transform());
    GameObject* items = GameObject::Create("AllItems", body->transform());
    d.hair = NewSlot(d.obj, "ParticleHair", {0, 1, 0}, {1, 1}, {{"_slotTag", static_cast<int>(Tag::Contact)}});
    d.hair->transform()->SetParent(items->transform(), false);
    d.layers = GameObject::Create("SpineLayers", body->transform());
    for (const char* part : {"hairH", "hair2", "hairQ"})
      GameObject::Create(part, d.layers->transform())->SetActive(false);
    d.curlers = NewSlot(d.obj, "HairRoll", {0, 1.2f, 0}, {0.5f, 0.5f}, {{"_slotTag", static_cast<int>(Tag::Wearable)}});
    GameObject::Create("Sprite", d.curlers->transform());
    auto* nodes = main->gameObject()->AddComponent<NpcTFMgr>();
    nodes->hairroll = d.curlers->transform();
    GameObject::Create("Sounds", d.obj->transform());
    GameObject::Create("Hair", body->transform())->transform()->SetLocalPosition({0.1f, 1.4f, 0});
    Activate(d.obj);
    return d;
  }

  // A live object named `name` of `variety` at `at`, with its main slot "Body".
  SandboxObject* Thing(const std::string& name, const std::string& variety, Vector2 at = {0, 0}) {
    return MakeObject(name, at, {0.5f, 0.5f}, {{"_variety", variety}, {"_path", "Contents/P003BedRoom/" + name + ".prefab"}},
                      world->transform(), Tag::Contact);
  }

  int Made(const std::string& path) const {
    int n = 0;
    for (const MadeParticle& p : particles) n += p.path == path;
    return n;
  }
  std::vector<Lines> Events(const std::string& name) const {
    std::vector<Lines> found;
    for (const Lines& e : analytics)
      if (!e.empty() && e[0] == name) found.emplace_back(e.begin() + 1, e.end());
    return found;
  }

  RecordingGate sounds;
  std::vector<MadeParticle> particles;
};

}  // namespace bedroom_test
