/*
 * Sends sound and particle requests through the game root's systems, the static facades and the
 * commands, and checks the outcome on the created objects, the callbacks and the log. The fixture
 * serves assets from a map, so a test first puts a template under a path and then asks for that
 * path. Time is moved by stepping the host, which lets the voice and lifetime tests probe both
 * sides of a limit. The asset hooks and scene services are static, so the destructor clears them.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/object_template.h"
#include "engine/render/particle_system.h"
#include "engine/render/particle_system_renderer.h"
#include "engine/render/sorting_group.h"
#include "foundation/function.h"
#include "foundation/scene_services.h"
#include "foundation/utilities.h"
#include "sound/game_sound_manager.h"
#include "sound/sound_log.h"
#include "sound/sound_gate.h"
#include "state/audio_system.h"
#include "state/game_commands.h"
#include "state/i_mask_interaction_source.h"
#include "state/particles_system.h"
#include "state/sandbox_object_system.h"
#include "state/scene_model.h"
#include "state/tests/game_root_fixture.h"

namespace {

using engine::GameObject;
using engine::SpriteMaskInteraction;

// Stands in for a sandbox object's mask component.
class FakeMaskable : public engine::Behaviour, public IMaskInteractionSource {
 public:
  SpriteMaskInteraction maskInteraction() const override { return interaction; }
  SpriteMaskInteraction interaction = SpriteMaskInteraction::VisibleInsideMask;
};

class SoundAndParticleTest : public GameRootTest {
 protected:
  SoundAndParticleTest() {
    // Set before the roots start. Both hooks look into the map at call time, so templates a test
    // adds later are found, and an unknown path yields null.
    Utilities::SetAssetAccess(
        {[this](std::string_view path, std::string_view, std::type_index) -> engine::Object* {
           auto it = assets.find(std::string(path));
           return it == assets.end() ? nullptr : it->second;
         },
         [this](std::string_view path) { return assets.count(std::string(path)) > 0; }});
    arch = StartRoots();
    audio = arch->GetSystem<AudioSystem>();
    particles = arch->GetSystem<ParticlesSystem>();
  }
  ~SoundAndParticleTest() override {
    // The hooks capture this fixture, so they must be gone before its map is.
    Utilities::SetAssetAccess({});
    SceneServices::Reset();
  }

  // An effect template: its particle system below the root, playing `duration` after `delay`,
  // particles living up to `lifetime`.
  GameObject* Template(const std::string& path, float duration, float delay, engine::MinMaxCurve lifetime) {
    GameObject* root = engine::ObjectTemplate::Create("Sparks");
    GameObject* part = GameObject::Create("Part", root->transform());
    auto* system = part->AddComponent<engine::ParticleSystem>();
    system->main().duration = duration;
    system->main().loop = false;
    system->main().startDelay = delay;
    system->main().startLifetime = lifetime;
    part->AddComponent<engine::ParticleSystemRenderer>();
    // The root has a renderer but no particle system. That gives an effect two renderers, so a
    // mask applied to just one of them shows up in Masks.
    root->AddComponent<engine::ParticleSystemRenderer>();
    assets[path] = root;
    return root;
  }

  static std::vector<SpriteMaskInteraction> Masks(GameObject* effect) {
    std::vector<SpriteMaskInteraction> masks;
    for (auto* r : effect->GetComponentsInChildren<engine::ParticleSystemRenderer>(true))
      masks.push_back(r->MaskInteraction());
    return masks;
  }

  std::map<std::string, engine::Object*> assets;
  engine::arch::IArchitecture* arch = nullptr;
  AudioSystem* audio = nullptr;
  ParticlesSystem* particles = nullptr;
  engine::LogCapture log;
};

TEST_F(SoundAndParticleTest, TheGameRootRegistersSoundAndParticlesBeforeItsModelsAndServesTheFacades) {
  ASSERT_NE(audio, nullptr);
  ASSERT_NE(particles, nullptr);
  std::vector<engine::arch::ISystem*> systems = arch->GetAllSystems();
  auto at = [&](engine::arch::ISystem* s) { return std::find(systems.begin(), systems.end(), s); };
  auto* objects = arch->GetSystem<SandboxObjectSystem>();
  EXPECT_LT(at(objects), at(audio));
  EXPECT_LT(at(audio), at(particles));
  EXPECT_EQ(SoundGate::Current(), audio) << "the sound facade asks the audio system";
  EXPECT_NE(arch->GetModel<SceneModel>(), nullptr);

  Template("Effects/Sparks.prefab", 1.0f, 0.0f, 0.5f);
  GameObject* cake = GameObject::Create("Cake");
  GameObject* effect = Function::PlayParticleOnSandObject("Effects/Sparks.prefab", cake->transform(), 3, 0.0f, true);
  ASSERT_NE(effect, nullptr) << "the scene helpers' particle call reaches the particle system";
  EXPECT_EQ(effect->transform()->Parent(), cake->transform());
}

TEST_F(SoundAndParticleTest, TheCurtainHoldsSceneSoundsBackButLetsItsOwnThrough) {
  // No sound is published here: a request that reaches the library is logged as an unknown event,
  // one the gate holds back leaves no line.
  auto reached = [&](const std::string& name) { return log.Contains("不存在 " + name + " 这个事件"); };
  // The test reads its results from the log, so sound logging must be on. The switch is static and
  // would outlast the test, hence the reset at the end.
  QVLibraryUnitySound::SoundLog::SetEnabled(true);
  audio->StartLoadingCurtain();
  EXPECT_FALSE(audio->SceneLoadedCanPlaySound);
  EXPECT_FALSE(audio->PlaySound(SoundInfo("Door_Open", {}, false, std::nullopt)));
  ::SoundManager::PlaySound("Bell");
  EXPECT_FALSE(reached("Door_Open"));
  EXPECT_FALSE(reached("Bell"));
  ::SoundManager::PlaySound("Curtain_Whoosh", {}, true);
  // Passing true as the third argument gets this sound past the closed gate; Bell went through the
  // same facade without it and was held back.
  EXPECT_TRUE(reached("Curtain_Whoosh"));

  audio->isBgm1Playing = audio->isBgm2Playing = true;
  audio->ResetBGM();
  EXPECT_FALSE(audio->isBgm1Playing);
  EXPECT_FALSE(audio->isBgm2Playing);
  // Setting the flag is enough to reopen the gate: the Door_Open refused above now reaches the
  // library.
  audio->SceneLoadedCanPlaySound = true;
  PlaySoundCommand command(SoundInfo("Door_Open", {}, false, std::nullopt));
  arch->SendCommand(command);
  EXPECT_TRUE(reached("Door_Open")) << "the command plays through the audio system";
  EXPECT_FALSE(command.tempData) << "an unknown event has no execution record";
  QVLibraryUnitySound::SoundLog::SetEnabled(false);
}

TEST_F(SoundAndParticleTest, CharacterVoicesComeAtMostOnceEveryEightSecondsFromRegistration) {
  struct Step {
    float advance;
    bool allowed;
  };
  // Registered at 0: nothing before 8 s; then 3 s later no, and that refusal does not move the clock.
  const std::vector<Step> steps = {{7.5f, false}, {0.5f, true}, {3.0f, false}, {5.0f, true}, {7.9f, false}};
  float now = 0.0f;
  // The checks fall at 7.5, 8, 11, 16 and 23.9 s. Exactly eight seconds is enough, as at 8 and
  // again at 16. Had the refusal at 11 restarted the wait, 16 would be only 5 s later and refused
  // too.
  for (const Step& s : steps) {
    host.StepSeconds(s.advance);
    now += s.advance;
    EXPECT_EQ(audio->CanPlayVoice(), s.allowed) << "at " << now;
  }
}

TEST_F(SoundAndParticleTest, AnEffectPlaysOutForItsDurationDelayAndLongestLifetime) {
  GameObject* rain = Template("Effects/Rain.prefab", 1.0f, 0.25f, engine::MinMaxCurve(0.1f, 0.5f));
  // Duration 1.0 plus delay 0.25 plus 0.5, the upper end of the lifetime range, gives 1.75.
  EXPECT_FLOAT_EQ(ParticlesSystem::PlayOutTime(*rain->GetComponentInChildren<engine::ParticleSystem>(true)), 1.75f);
  GameObject* cake = GameObject::Create("Cake");
  std::vector<float> told;
  // A destroy time of 0 means the play-out time is used. The result is held in a Ref because the
  // object is destroyed during the test and the Ref then tests false.
  engine::Ref<GameObject> effect = particles->PlayParticle(
      ParticleInfo("Effects/Rain.prefab", cake->transform(), {1, 2, 0}, 7, 0.0f, true,
                   [&](float delay) { told.push_back(delay); }));
  ASSERT_TRUE(effect);
  EXPECT_EQ(told, std::vector<float>{1.75f});
  EXPECT_EQ(effect->transform()->LocalPosition(), engine::Vector3(1, 2, 0));
  EXPECT_EQ(effect->GetComponent<engine::SortingGroup>()->SortingOrder(), 7);
  // 1.7 s is just short of 1.75 and 1.8 s just past it, so the two steps bracket the moment of
  // removal.
  host.StepSeconds(1.7f);
  EXPECT_TRUE(effect);
  host.StepSeconds(0.1f);
  EXPECT_FALSE(effect);
}

TEST_F(SoundAndParticleTest, AGivenDestroyTimeWinsAndAnEffectWithoutAutoDestroyStays) {
  // Left to itself this template would play for 5 + 0 + 5 = 10 s, so removal at about 2 s can only
  // come from the given time.
  Template("Effects/Rain.prefab", 5.0f, 0.0f, 5.0f);
  std::vector<float> told;
  engine::Ref<GameObject> timed = particles->PlayParticle(
      ParticleInfo("Effects/Rain.prefab", {}, {}, 0, 2.0f, true, [&](float d) { told.push_back(d); }));
  // Differs from the first request only in the false for auto-destroy: its callback stays silent,
  // which leaves one 2.0 in told.
  engine::Ref<GameObject> kept = particles->PlayParticle(
      ParticleInfo("Effects/Rain.prefab", {}, {}, 0, 2.0f, false, [&](float d) { told.push_back(d); }));
  EXPECT_EQ(told, std::vector<float>{2.0f}) << "an effect kept for ever tells no delay";
  host.StepSeconds(2.05f);
  EXPECT_FALSE(timed);
  EXPECT_TRUE(kept);
}

TEST_F(SoundAndParticleTest, ATemplateWithItsOwnDrawingGroupKeepsItsOrder) {
  // The group sits on the template with order 40 while the request asks for 7; the effect must
  // keep 40 and get no second group.
  Template("Effects/Rain.prefab", 1.0f, 0.0f, 1.0f)->AddComponent<engine::SortingGroup>()->SetSortingOrder(40);
  GameObject* effect = particles->PlayParticle(ParticleInfo("Effects/Rain.prefab", {}, {}, 7, 0.0f));
  ASSERT_NE(effect, nullptr);
  EXPECT_EQ(effect->GetComponents<engine::SortingGroup>().size(), 1u);
  EXPECT_EQ(effect->GetComponent<engine::SortingGroup>()->SortingOrder(), 40);
}

TEST_F(SoundAndParticleTest, EffectsTakeTheMaskOfTheObjectTheyPlayOnUnlessTaggedCustomMaterial) {
  using M = SpriteMaskInteraction;
  Template("Effects/Rain.prefab", 1.0f, 0.0f, 1.0f);
  Template("Effects/Own.prefab", 1.0f, 0.0f, 1.0f)->SetTag(ParticlesSystem::kCustomMaterialTag);
  GameObject* masked = GameObject::Create("Pool");
  masked->AddComponent<FakeMaskable>()->interaction = M::VisibleOutsideMask;
  // The mask source is on the parent, Pool, so a match under Water shows that the search goes up
  // through ancestors.
  GameObject* inside = GameObject::Create("Water", masked->transform());
  GameObject* plain = GameObject::Create("Table");

  struct Case {
    const char* path;
    GameObject* parent;
    std::vector<M> masks;
  };
  // A row lists two masks because Template puts two renderers on an effect. The rows cover an
  // inherited mask, the tag's exception, a parent without a mask source and no parent at all.
  for (const Case& c : std::vector<Case>{
           {"Effects/Rain.prefab", inside, {M::VisibleOutsideMask, M::VisibleOutsideMask}},
           {"Effects/Own.prefab", inside, {M::None, M::None}},
           {"Effects/Rain.prefab", plain, {M::None, M::None}},
           {"Effects/Rain.prefab", nullptr, {M::None, M::None}}}) {
    GameObject* effect = particles->PlayParticle(
        ParticleInfo(c.path, c.parent ? c.parent->transform() : nullptr, {}, 0, 0.0f));
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(Masks(effect), c.masks) << c.path << " under " << (c.parent ? c.parent->Name() : "none");
  }
}

TEST_F(SoundAndParticleTest, MissingTemplatesAndTemplatesWithoutAnEffectAreSkippedWithALogLine) {
  GameObject* cake = GameObject::Create("Cake");
  EXPECT_EQ(particles->PlayParticle(ParticleInfo("Effects/None.prefab", cake->transform(), {}, 0, 0.0f)), nullptr);
  EXPECT_TRUE(log.Contains("no particle template at Effects/None.prefab"));
  // This template exists but holds no particle system, so the request gets past the lookup and
  // fails at the next check.
  assets["Effects/Empty.prefab"] = engine::ObjectTemplate::Create("Empty");
  PlayParticleCommand command(ParticleInfo("Effects/Empty.prefab", cake->transform(), {}, 0, 0.0f));
  arch->SendCommand(command);
  EXPECT_FALSE(command.particleObj);
  EXPECT_TRUE(log.Contains("no particle system in Effects/Empty.prefab"));
  EXPECT_EQ(cake->transform()->ChildCount(), 0) << "nothing is left behind";
}

}  // namespace
