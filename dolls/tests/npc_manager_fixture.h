#pragma once
// A dressing doll with its doll manager and the parts the manager drives: the skeleton layers
// "bodyPart" and "otherPart", the effect anchor "BeChildPar", the particle colliders, the shoe
// holder, the hair roll's two sprites and recording bone followers on the hands, the face items,
// the hat, the wings and the chest. The sounds and effects asked for are recorded.

#include <string>
#include <vector>

#include "dolls/doll_rig_parts.h"
#include "dolls/npc_manager.h"
#include "dolls/tests/dressing_fixture.h"
#include "engine/physics2d/box_collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/scene_services.h"
#include "sound/sound_gate.h"

namespace dolls_test {

// Keeps whatever was last written to it. Both values start at {-1, -1}, which none of the expected
// proportions use, so a follower that was never written to fails the comparison.
class RecordingFollower : public engine::Behaviour, public IScaledBoneFollower {
 public:
  engine::Vector2 unityLocalScale() const override { return scale; }
  void SetUnityLocalScale(engine::Vector2 value) override { scale = value; }
  engine::Vector2 unityOffset() const override { return offset; }
  void SetUnityOffset(engine::Vector2 value) override { offset = value; }
  engine::Vector2 scale{-1, -1};
  engine::Vector2 offset{-1, -1};
};

// The two lists grow together: entry i of parents belongs to entry i of played. The parents are
// plain pointers, to be compared while the scene is still alive.
class RecordingSounds : public SoundGate {
 public:
  std::optional<QVLibraryUnitySound::ExecuteSoundEventReturnData> PlaySound(const SoundInfo& info) override {
    played.push_back(info.eventName);
    parents.push_back(info.parent.Get());
    return std::nullopt;
  }
  std::vector<std::string> played;
  std::vector<engine::Transform*> parents;
};

class NpcManagerTest : public DressingTest {
 protected:
  NpcManagerTest() {
    SoundGate::Install([this] { return &sounds; });
    // Returns a real object under the requested parent, so the caller has an effect to work with
    // as it would in the game.
    SceneServices::SetPlayParticle([this](const ParticleInfo& info) {
      effects.push_back(info.path);
      effectGroups.push_back(info.sortGroup);
      return GameObject::Create("Effect", info.parent.Get());
    });
    // The human and the mermaid skeleton have the same content. A swap therefore shows in the
    // asset's name, which is set to its path, and not in the bones.
    for (const char* path : {NpcManager::kHumanSkeletonPath, NpcManager::kMermaidSkeletonPath}) {
      auto* data = engine::AssetStore::Create<engine::SkeletonDataAsset>();
      data->skeletonJson = SkeletonDocument();
      data->atlases = {{{"pages", {{{"name", "p"}, {"texture", "Test/page.png"}, {"width", 16}, {"height", 16}}}},
                        {"regions", {{{"name", "r"}, {"page", "p"}, {"x", 0}, {"y", 0}, {"width", 10}, {"height", 10}}}}}};
      data->SetName(path);
      assets[path] = data;
    }
  }
  ~NpcManagerTest() override {
    SoundGate::Install(nullptr);
    SceneServices::Reset();
  }

  // The doll together with the parts a test looks at. The scene owns them all; the pointers are
  // not updated when the manager replaces a component.
  struct Rigged : Doll {
    NpcManager* manager = nullptr;
    NpcTFMgr* tf = nullptr;
    engine::Transform* bodyPart = nullptr;
    engine::Transform* otherPart = nullptr;
    engine::Transform* beChildPar = nullptr;
    engine::Transform* sounds = nullptr;
    SandboxSlot* shoeHolder = nullptr;
    RecordingFollower* handL = nullptr;
    RecordingFollower* handR = nullptr;
    RecordingFollower* faceItems = nullptr;
    RecordingFollower* wing = nullptr;
    RecordingFollower* hat = nullptr;
    RecordingFollower* xiong = nullptr;
    engine::BoxCollider2D* hairBox = nullptr;
    engine::BoxCollider2D* clothBox = nullptr;
    engine::SpriteRenderer* roll1 = nullptr;
    engine::SpriteRenderer* roll2 = nullptr;
  };

  static RecordingFollower* FollowerOn(engine::Transform* t) { return t->gameObject()->AddComponent<RecordingFollower>(); }

  // The doll and its manager; `start` runs the doll's start-up to its end.
  Rigged MakeRigged(const std::string& name = "Npc001", bool start = true) {
    Rigged r;
    // Assigns the Doll half alone, so the added pointers stay null until they are filled in below.
    static_cast<Doll&>(r) = MakeDoll(name, 1, false);
    engine::Transform* main = r.generator->transform();
    engine::Transform* layers = main->Find("SpineLayers");
    r.bodyPart = GameObject::Create("bodyPart", layers)->transform();
    r.bodyPart->gameObject()->AddComponent<engine::MeshRenderer>();
    r.otherPart = GameObject::Create("otherPart", layers)->transform();
    engine::Transform* allItems = r.obj->transform()->Find("AllItems");
    r.beChildPar = GameObject::Create("BeChildPar", allItems)->transform();
    r.beChildPar->SetPosition({0, 1.5f, 0});
    r.faceItems = FollowerOn(GameObject::Create("ItemsOnFace", allItems)->transform());
    engine::Transform* onBody = GameObject::Create("ItemsOnBody", allItems)->transform();
    engine::Transform* items = GameObject::Create("items", onBody)->transform();
    r.wing = FollowerOn(GameObject::Create("wingBone", items)->transform());
    r.hat = FollowerOn(GameObject::Create("hatBone", items)->transform());
    r.xiong = FollowerOn(GameObject::Create("xiongBone", items)->transform());
    // The hands already exist on the plain doll and just get a follower; the other followers sit
    // on objects made here.
    r.handL = FollowerOn(r.obj->transform()->Find("HandL"));
    r.handR = FollowerOn(r.obj->transform()->Find("HandR"));
    r.sounds = GameObject::Create("Sounds", r.obj->transform())->transform();
    // The plain doll brings this component along. Its fields are filled in by hand below, before
    // the manager that reads them is added.
    r.tf = main->gameObject()->GetComponent<NpcTFMgr>();
    r.tf->beChildPar = r.beChildPar;
    GameObject* hair = GameObject::Create("particleHair", main);
    r.hairBox = hair->AddComponent<engine::BoxCollider2D>();
    r.tf->particleHair = hair->transform();
    GameObject* cloth = GameObject::Create("particleCloth", main);
    r.clothBox = cloth->AddComponent<engine::BoxCollider2D>();
    r.tf->particleCloth = cloth->transform();
    r.shoeHolder = NewSlot(r.obj, "Shoes", {0, -1, 0}, {0.5f, 0.2f},
                           {{"_slotTag", static_cast<int>(SandboxSlot::SlotTag::Wearable)}});
    r.tf->shoes = r.shoeHolder->transform();
    GameObject* roll = GameObject::Create("hairroll", main);
    GameObject* inner = GameObject::Create("roll", roll->transform());
    r.roll1 = GameObject::Create("Sprite1", inner->transform())->AddComponent<engine::SpriteRenderer>();
    r.roll2 = GameObject::Create("Sprite2", inner->transform())->AddComponent<engine::SpriteRenderer>();
    r.tf->hairroll = roll->transform();
    // Comes after every part is in place, so that the manager finds the complete rig whenever it
    // looks for it.
    r.manager = main->gameObject()->AddComponent<NpcManager>();
    // With `start` false a test can change the doll or call the manager first, and must then call
    // Start itself.
    if (start) Start(r);
    return r;
  }

  RecordingSounds sounds;
  std::vector<std::string> effects;
  std::vector<int> effectGroups;
};

}  // namespace dolls_test
