/*
 * Builds a party stage in code, so that tests can drive its toys without loading content. The
 * constructor runs the start-ups, fills `assets` with one material for each look and part, and
 * sets the static state the toys share; the destructor clears the hook and flags that would
 * otherwise reach the next test. The Make methods fill a component's fields first, then activate
 * its object and run one frame, unless `start` is false. The light ball has to exist before the
 * stage and the stage before the mixer, because they are found by name. Names and BGMindex count
 * looks from 1, list indexes from 0.
 */
#pragma once
// The stage bench: the pet bench with the party's toys registered, stage materials and pictures
// served by content path, a stage of three looks built in code with its light ball, mixer and
// speaker, and dolls whose dances and body animation are written down.

#include <map>
#include <string>
#include <vector>

#include "assets/dynamic_texture.h"
#include "assets/dynamic_texture_holder.h"
#include "effects/triggers/play_skeleton_animation_on_enable.h"
#include "engine/core/transform.h"
#include "engine/physics2d/box_collider2d.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/skeleton/skeleton_animation.h"
#include "pets/tests/pet_fixture.h"
#include "sandbox/behaviours/objects/object_behaviour_hooks.h"
#include "sandbox/renderer_clipper_manager.h"
#include "sandbox/sandbox_start_up.h"
#include "scenes/p005_party/change_stage.h"
#include "scenes/p005_party/click_mixer.h"
#include "scenes/p005_party/custom_action_click_acoustics.h"
#include "scenes/p005_party/party_start_up.h"
#include "scenes/shared/scenes_shared_start_up.h"
#include "scenes/shared/tests/dancing_doll.h"
#include "sound/audio_map_data_generator.h"
#include "sound/audio_map_data_handler.h"
#include "state/audio_system.h"
#include "state/mossfold_dhe.h"
#include "state/sandbox_extensions.h"

namespace stage_test {

using namespace pets_test;
using Holder = QVLibraryUnityDynamicTexture::DynamicTextureHolder;
using toy_kit_test::DollGenerator;

// The fixture keeps plain pointers to what it builds and deletes none of it. ballMesh and
// stageSlot stay null until MakeBall and MakeStage have run.
class StageFixture : public PetFixture {
 protected:
  static constexpr int kLooks = 3;

  StageFixture() {
    Sandbox::SandboxStartUp::Run();
    ScenesSharedStartUp::Run();
    PartyStartUp::Run();
    GameObject::Create("RendererClipperManager")->AddComponent<Sandbox::RendererClipperManager>();
    atlas = engine::ScriptableObject::CreateInstance<QVLibraryUnityDynamicTexture::DynamicTexture>();
    for (int look = 1; look <= kLooks; ++look) {
      for (const char* base : {"Stage", "Mask", "Ball"}) {
        const std::string name = base + std::to_string(look);
        auto* mat = engine::AssetStore::Create<engine::Material>(nullptr);
        mat->SetName(name);
        // _Speed equals the look's number, so a test can tell from the value alone which look's
        // material is in use: Mask3 has 3.
        mat->SetFloat("_Speed", static_cast<float>(look));
        assets["Materials/Stage/" + name + ".mat"] = mat;
      }
    }
    // The hook is static and captures this fixture, so the destructor must clear it.
    Sandbox::SandboxObjectBehaviourHooks::setBodyInt = [this](SandboxObject& doll, int body) {
      bodyInts.emplace_back(doll.Name(), body);
    };
    // One silent level for each band the stage reads, and isReady false, so no sound data counts
    // as present until a test supplies it.
    AudioMapDataGenerator::dBs.assign(ChangeStage::kBands, 0.0f);
    AudioMapDataGenerator::isReady = false;
    // Static as well, so an earlier test may have left another look selected.
    ChangeStage::BGMindex = 1;
  }
  ~StageFixture() override {
    Sandbox::SandboxObjectBehaviourHooks::setBodyInt = nullptr;
    AudioMapDataGenerator::isReady = false;
    // The constructor does not touch this flag; setting it here keeps a test that turned it off
    // from silencing the next one.
    Audio()->SceneLoadedCanPlaySound = true;
  }
  static AudioSystem* Audio() { return MossfoldDHE::Interface()->GetSystem<AudioSystem>(); }

  Holder* NewHolder(const std::string& name, engine::Transform* parent) {
    auto* h = GameObject::Create(name, parent)->AddComponent<Holder>();
    h->dynamicTexture = atlas;
    return h;
  }
  // Each mesh gets a new material, even when the name matches one in `assets`, so changing _Speed
  // on one mesh leaves the others as they were.
  static engine::MeshRenderer* NewMesh(const std::string& name, engine::Transform* parent, const std::string& mat) {
    auto* mesh = GameObject::Create(name, parent)->AddComponent<engine::MeshRenderer>();
    auto* m = engine::AssetStore::Create<engine::Material>(nullptr);
    m->SetName(mat);
    m->SetFloat("_Speed", 1.0f);
    mesh->SetSharedMaterial(m);
    return mesh;
  }
  // An object holding one stopped particle system below it.
  static GameObject* Particles(const std::string& name, engine::Transform* parent) {
    GameObject* root = GameObject::Create(name, parent);
    GameObject::Create(name + "Ps", root->transform())->AddComponent<engine::ParticleSystem>()->Stop();
    return root;
  }

  // The light ball, found by its name.
  SandboxObject* MakeBall() {
    SandboxObject* ball = NewObject(ChangeStage::kLightBallName, {5, 0, 0}, world->transform(),
                                    {{"_variety", "Toy"}, {"_path", "Objects/LightBall.prefab"}});
    SandboxSlot* main = NewSlot(ball, "Main", {0, 0, 0}, {1, 1}, {{"_isMain", true}});
    ballMesh = NewMesh("Ball", main->transform(), "Ball1");
    // Replaces the 1 from NewMesh. The served Ball1 has _Speed 1, so the ball's starting material
    // can be told from it.
    ballMesh->sharedMaterial()->SetFloat("_Speed", 2.0f);
    Activate(ball);
    return ball;
  }

  // The stage "Stage_P005" with three looks; live and started when `start`.
  ChangeStage* MakeStage(bool start = true) {
    // The ball is made only when none is found, so a test that has called MakeBall itself keeps
    // its own.
    if (!engine::GameObject::Find(ChangeStage::kLightBallName)) MakeBall();
    SandboxObject* obj = NewObject(ClickMixer::kStageName, {0, 0, 0}, world->transform(),
                                   {{"_variety", "Building"}, {"_path", "Objects/Stage.prefab"}});
    SandboxSlot* main = NewSlot(obj, "StageMain", {0, 0, 0}, {4, 2}, {{"_isMain", true}});
    auto* stage = obj->gameObject()->AddComponent<ChangeStage>();
    engine::Transform* t = obj->transform();
    // The order matters: the three panels take indexes 0 to 2 and the mask index 3.
    for (const char* n : {"Panel0", "Panel1", "Panel2", "Mask"}) stage->DynamicTextures.push_back(NewHolder(n, t));
    stage->StageCenter = NewHolder("Center", t);
    stage->meshs = {NewMesh("StageMesh", t, "Stage1"), NewMesh("MaskMesh", t, "Mask1")};
    for (int i = 0; i < 3; ++i) {
      auto* spine = GameObject::Create("Sp" + std::to_string(i), t)->AddComponent<engine::SkeletonAnimation>();
      GameObject::Create("OnEnable", spine->transform())->AddComponent<PlaySkeletonAnimationOnEnable>();
      stage->Sps.push_back(spine);
    }
    stage->allskins = {"1/2/1", "1/3/4", "2/5/6"};
    for (int i = 0; i < 13; ++i)
      stage->Lights.push_back(GameObject::Create("Light" + std::to_string(i), t)->AddComponent<engine::SpriteRenderer>());
    for (int i = 0; i < 2; ++i)
      stage->StageLights.push_back(GameObject::Create("Tint" + std::to_string(i), t)->AddComponent<engine::SpriteRenderer>());
    // Each look has one colour for each of the two tint sprites, the first red and the second
    // green, with a strength of its own. For look index 2, f is 0.3, so the colours are (0.3, 0,
    // 0) and (0, 0.3, 0) and the mask is 1.3 wide.
    for (int look = 0; look < kLooks; ++look) {
      const float f = 0.1f * static_cast<float>(look + 1);
      stage->StageLightColors.push_back({{engine::Color(f, 0, 0, 1), engine::Color(0, f, 0, 1)}});
      stage->MaskScale.push_back({1.0f + f, 1.0f, 1.0f});
    }
    GameObject* holder = GameObject::Create("ParParent", t);
    stage->ParParent = holder->transform();
    // Counts from 1 for the names only: StagePar1 is at index 0 of StagePars.
    for (int look = 1; look <= kLooks; ++look) {
      stage->StagePars.push_back(Particles("StagePar" + std::to_string(look), holder->transform()));
      stage->SoundPars.push_back(Particles("SoundPar" + std::to_string(look), holder->transform()));
    }
    stage->soundsTF = GameObject::Create("Sounds", t)->transform();
    for (const char* side : {"ArrowLeft", "ArrowRight"}) {
      GameObject* arrow = GameObject::Create(side, t);
      for (int i = 0; i < 4; ++i)
        GameObject::Create(std::string(side) + std::to_string(i), arrow->transform())->AddComponent<engine::SpriteRenderer>();
      (std::string(side) == "ArrowLeft" ? stage->ArrowLeft : stage->ArrowRight) = arrow->transform();
    }
    stage->stageObj = obj;
    stage->soundparscalerate = 2.0f;
    stage->shakerange = 4;
    stage->ChangeCenterTime = 1.0f;
    stage->ChangeArrowTime = 0.5f;
    stageSlot = main;
    // Without `start` the object is not activated, so a test can still change fields; it then has
    // to activate the object and step the host itself.
    if (start) {
      Activate(obj);
      host.Step();
    }
    return stage;
  }

  // The mixer looks for the stage by kStageName, so call MakeStage first when the test needs the
  // two connected.
  ClickMixer* MakeMixer(bool start = true) {
    SandboxObject* obj = NewObject("Mixer", {8, 0, 0}, world->transform(),
                                   {{"_variety", "Building"}, {"_path", "Objects/Mixer.prefab"}});
    NewSlot(obj, "MixerMain", {0, 0, 0}, {2, 1}, {{"_isMain", true}});
    auto* mixer = obj->gameObject()->AddComponent<ClickMixer>();
    GameObject* row = GameObject::Create("Buttons", obj->transform());
    for (int i = 0; i < kLooks; ++i) {
      SandboxSlot* button = NewSlot(obj, "Button" + std::to_string(i), {0.5f * i, 0, 0}, {0.4f, 0.4f});
      // The slot is created on the mixer object and then moved below the row. Its place in Buttons
      // is the look it selects.
      button->transform()->SetParent(row->transform());
      // "On" has to be created before "Off", because the two are told apart by child index.
      GameObject::Create("On", button->transform());
      GameObject::Create("Off", button->transform());
      mixer->Buttons.push_back(button->gameObject());
    }
    mixer->Down = NewSlot(obj, "Down", {0, -0.5f, 0}, {0.4f, 0.4f});
    mixer->curmesh = GameObject::Create("Visualiser", obj->transform())->AddComponent<AudioMapDataHandler>();
    if (start) {
      Activate(obj);
      host.Step();
    }
    return mixer;
  }

  CustomActionClickAcoustics* MakeSpeaker(bool start = true) {
    SandboxObject* obj = NewObject("Speaker", {-6, 0, 0}, world->transform(),
                                   {{"_variety", "Building"}, {"_path", "Objects/Speaker.prefab"}});
    SandboxSlot* main = NewSlot(obj, "SpeakerMain", {0, 0, 0}, {1, 1}, {{"_isMain", true}});
    auto* speaker = obj->gameObject()->AddComponent<CustomActionClickAcoustics>();
    speaker->m_slot = main;
    speaker->sprite = NewHolder("Picture", obj->transform());
    if (start) {
      Activate(obj);
      host.Step();
    }
    return speaker;
  }

  // Pass false for a doll whose generator has not finished setting up. The generator sits on the
  // main slot, where Moves looks for it.
  SandboxObject* Doll(const std::string& name, bool inited = true) {
    SandboxObject* doll = MakeObject(name, {0, 3}, {1, 2}, {{"_variety", "Adult"}}, world->transform());
    doll->mainSlot()->gameObject()->AddComponent<DollGenerator>()->inited = inited;
    return doll;
  }
  // Returns the list itself, so a test can clear it between steps. It works only for objects made
  // by Doll, as the generator is not checked for null.
  static std::vector<std::string>& Moves(SandboxObject* doll) {
    return doll->mainSlot()->GetComponent<DollGenerator>()->body.moves;
  }
  // A null root counts as not playing. Otherwise there must be a particle system below it, as
  // Particles() provides; the true argument finds it on inactive children too.
  static bool Playing(const engine::Ref<engine::GameObject>& root) {
    return root && root->GetComponentInChildren<engine::ParticleSystem>(true)->isPlaying();
  }
  // The result of GetExtraData is not looked at: a missing entry shows as -1, which is no look's
  // index, as long as the call leaves v alone.
  static int32_t Saved(SandboxObject* obj, const std::string& key) {
    int32_t v = -1;
    Sandbox::Extensions::GetExtraData(obj->objectSerializeInfo(), key, v);
    return v;
  }
  // Counts exact matches, so the path must be spelled as the toy asked for it.
  int Asked(const std::string& path) const {
    return static_cast<int>(std::count(asked.begin(), asked.end(), path));
  }

  QVLibraryUnityDynamicTexture::DynamicTexture* atlas = nullptr;
  engine::MeshRenderer* ballMesh = nullptr;
  SandboxSlot* stageSlot = nullptr;
  // Doll name and body number for each call of the setBodyInt hook, in call order.
  std::vector<std::pair<std::string, int>> bodyInts;
};

}  // namespace stage_test
