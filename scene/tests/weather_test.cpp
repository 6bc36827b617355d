/*
 * Checks the weather emitters: which effect they ask for, where it is placed, and when it ends.
 * The fixture replaces the particle service with one that creates a plain object and records the
 * request, so no real effect is needed. MakeWeather builds an emitter on an object with a main
 * slot, lets the test set its fields, and only then activates it and runs a frame. Later calls to
 * PlayParticle pick and spawn an effect, while stepped frames move the emitter or the effect.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/ui/rect_transform.h"
#include "foundation/particle_info.h"
#include "foundation/scene_services.h"
#include "sandbox/sandbox_world.h"
#include "scene/global_particle.h"
#include "scene/multi_global_particles.h"
#include "scene/tests/scene_light_fixture.h"

namespace {

using Sandbox::GlobalParticle;
using Sandbox::MultiGlobalParticles;

// Weather effects spawned as plain objects named after their path.
class WeatherTest : public SceneLightTest {
 protected:
  WeatherTest() {
    SceneServices::SetPlayParticle([this](const ParticleInfo& info) {
      GameObject* go = GameObject::Create(info.path, info.parent.Get());
      spawned.push_back({info.path, info.sortGroup, info.autoDestroy});
      return go;
    });
  }
  // The installed callback holds this fixture's pointer, so it must be gone before the next test
  // runs.
  ~WeatherTest() override { SceneServices::Reset(); }

  template <class T>
  T* MakeWeather(const std::function<void(T&)>& setup = {}) {
    SandboxObject* obj = NewObject("Weather", Vector3::Zero());
    main = NewSlot(obj, "Body", Vector3::Zero(), {1, 1}, {{"_isMain", true}});
    auto* weather = obj->gameObject()->AddComponent<T>();
    // Runs before activation so that the start code already sees the fields; AutoPlay, for one, is
    // read only there in these tests.
    if (setup) setup(*weather);
    Activate(obj);
    host.Step();
    return weather;
  }

  // What was asked of the particle service; order holds the request's sortGroup.
  struct Spawn {
    std::string path;
    int order;
    bool autoDestroy;
  };
  std::vector<Spawn> spawned;
  SandboxSlot* main = nullptr;
};

TEST_F(WeatherTest, PlaysOneEffectAtATimeUnderTheMainSlotAndStopsIt) {
  GlobalParticle* weather = MakeWeather<GlobalParticle>();
  EXPECT_EQ(GlobalParticle::instance(), weather);
  EXPECT_FALSE(weather->playingParticlePath().has_value()) << "no AutoPlay: nothing at start";

  weather->PlayParticle("Effects/Rain.prefab");
  engine::Ref<GameObject> rain = weather->lastParticleObject();
  ASSERT_TRUE(rain);
  EXPECT_EQ(rain->transform()->Parent(), main->transform());
  ASSERT_EQ(spawned.size(), 1u);
  EXPECT_EQ(spawned[0].order, 100);
  EXPECT_FALSE(spawned[0].autoDestroy) << "the weather lasts until it is stopped";

  weather->PlayParticle("Effects/Snow.prefab");
  // The old effect is checked only after a frame, which leaves room for a destruction that is
  // completed at the frame's end.
  host.Step();
  EXPECT_FALSE(rain) << "a new weather ends the old one";
  EXPECT_EQ(*weather->playingParticlePath(), "Effects/Snow.prefab");

  weather->StopParticle();
  EXPECT_FALSE(weather->playingParticlePath().has_value());
  EXPECT_EQ(weather->lastParticleObject(), nullptr);
}

TEST_F(WeatherTest, AutoPlayStartsWithTheContentsPath) {
  GlobalParticle* weather = MakeWeather<GlobalParticle>([](GlobalParticle& w) {
    Configure(&w, w.gameObject(), {{"AutoPlay", true}, {"_playingParticlePath", "Effects/Leaves.prefab"}});
  });
  EXPECT_EQ(*weather->playingParticlePath(), "Effects/Leaves.prefab");
  EXPECT_NE(weather->lastParticleObject(), nullptr);
}

TEST_F(WeatherTest, PicksTheWeatherByWeight) {
  struct Case {
    const char* name;
    std::vector<int> weights;
    std::vector<double> shares;  // expected share of picks per entry
  };
  const Case cases[] = {
      {"one to three", {1, 3}, {0.25, 0.75}},
      {"a zero weight is never picked", {0, 2, 2}, {0.0, 0.5, 0.5}},
      {"all zero: the first", {0, 0}, {1.0, 0.0}},
  };
  // A fixed seed makes the draws repeat from run to run, so the tolerance below cannot fail by
  // chance on some runs only.
  engine::Random::InitState(42);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MultiGlobalParticles* weather = MakeWeather<MultiGlobalParticles>([&](MultiGlobalParticles& w) {
      w.multiParticle = true;
      for (size_t i = 0; i < c.weights.size(); ++i) {
        MultiGlobalParticles::GlobalParticleInfo info;
        info.path = "Effects/W" + std::to_string(i);
        info.weight = c.weights[i];
        w.exPlayingParticleInfoList.push_back(info);
      }
    });
    std::map<std::string, int> picks;
    // Over 4000 draws a share of 0.5 has a standard deviation of about 0.008, so the tolerance of
    // 0.03 is nearly four of them.
    constexpr int kDraws = 4000;
    for (int i = 0; i < kDraws; ++i) {
      // With multiParticle set, the path comes from the weighted list and the argument is not
      // used.
      weather->PlayParticle("ignored");
      ++picks[*weather->playingParticlePath()];
    }
    // An entry that was never picked is missing from the map, and reading it through operator[]
    // gives the 0 that is expected.
    for (size_t i = 0; i < c.shares.size(); ++i)
      EXPECT_NEAR(picks["Effects/W" + std::to_string(i)] / double(kDraws), c.shares[i], 0.03) << "entry " << i;
    // The emitter goes before the next case builds its own, so two never exist together.
    GameObject::DestroyImmediate(weather->gameObject());
  }
}

TEST_F(WeatherTest, WithoutMultiParticleNothingPlaysAndAnEmptyPathSpawnsNothing) {
  MultiGlobalParticles* weather = MakeWeather<MultiGlobalParticles>([](MultiGlobalParticles& w) {
    w.multiParticle = true;
    MultiGlobalParticles::GlobalParticleInfo clear;
    clear.weight = 1;  // a clear sky: no effect
    w.exPlayingParticleInfoList.push_back(clear);
  });
  weather->PlayParticle("");
  EXPECT_TRUE(spawned.empty());
  // The clear entry counts as picked: the current info is set and the path is an empty string,
  // unlike the missing value after a stop.
  ASSERT_NE(weather->curParInfo(), nullptr);
  EXPECT_EQ(*weather->playingParticlePath(), "");

  // The entry is changed in place, and the next call picks from the list as it is now.
  weather->exPlayingParticleInfoList[0].path = "Effects/Rain";
  weather->PlayParticle("");
  ASSERT_NE(weather->lastParticleObject(), nullptr);
  // With the flag off, PlayParticle still ends the running effect but does not fall back to the
  // path it is given, so the spawn count stays at one.
  weather->multiParticle = false;
  weather->PlayParticle("Effects/Rain");
  EXPECT_EQ(weather->lastParticleObject(), nullptr) << "what played is stopped";
  EXPECT_FALSE(weather->playingParticlePath().has_value());
  EXPECT_EQ(spawned.size(), 1u);
}

TEST_F(WeatherTest, TheEmitterFollowsTheCameraWithinTheRangesAndWaitsAtTheNearestEdge) {
  GameObject* cameraObject = GameObject::Create("Camera");
  GameObject* parent = GameObject::Create("Sky");
  // With the parent away from the origin, local (0, 10.8) is world (7, 11.8), so the two kinds of
  // placement cannot be mistaken for each other.
  parent->transform()->SetPosition(Vector3(7, 1, 0));
  MultiGlobalParticles* weather = MakeWeather<MultiGlobalParticles>([&](MultiGlobalParticles& w) {
    w.multiParticle = true;
    w.camera = cameraObject->transform();
    MultiGlobalParticles::GlobalParticleInfo info;
    info.weight = 1;
    info.limits = {{0, 10}, {20, 30}};
    w.exPlayingParticleInfoList.push_back(info);
  });
  weather->transform()->SetParent(parent->transform());
  weather->PlayParticle("");
  struct Case {
    float camera;
    bool local;  // (0, 10.8) under the parent; else the world position (x, 10.8)
    float x;
  };
  // Range ends count as inside, so 0 and 10 follow the camera. In the gap, 14 is 4 from the edge
  // at 10 and 6 from the one at 20, so it waits at 10; 15 is equally far from both and takes 20.
  // The last case returns from outside into a range, where the local placement must come back.
  const Case cases[] = {
      {5, true, 0}, {0, true, 0}, {10, true, 0}, {14, false, 10}, {15, false, 20},
      {16, false, 20}, {-3, false, 0}, {40, false, 30}, {25, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.camera);
    // The camera's own y and z differ from the expected 10.8 and 0, so only its x may have an
    // effect.
    cameraObject->transform()->SetPosition(Vector3(c.camera, 3, -10));
    host.Step();
    if (c.local) {
      EXPECT_EQ(weather->transform()->LocalPosition(), Vector3(0, 10.8f, 0));
    } else {
      EXPECT_EQ(weather->transform()->Position(), Vector3(c.x, 10.8f, 0));
    }
  }
}

TEST_F(WeatherTest, InAScrollWorldTheEffectLivesUnderTheWorldAndFollowsTheEmitter) {
  GameObject* worldObject = GameObject::Create("World");
  // The object stays inactive until its rectangle and world component are both there, so they wake
  // together.
  worldObject->SetActive(false);
  worldObject->AddComponent<engine::RectTransform>();
  auto* world = worldObject->AddComponent<Sandbox::SandboxWorld>();
  worldObject->SetActive(true);
  MultiGlobalParticles* weather = MakeWeather<MultiGlobalParticles>([](MultiGlobalParticles& w) {
    w.multiParticle = true;
    w.inScrollWorld = true;
    w.scrollWorldOrder = 7;
    MultiGlobalParticles::GlobalParticleInfo info;
    info.path = "Effects/Snow";
    info.weight = 1;
    w.exPlayingParticleInfoList.push_back(info);
  });
  weather->PlayParticle("");
  engine::Ref<GameObject> snow = weather->lastParticleObject();
  ASSERT_TRUE(snow);
  EXPECT_EQ(snow->transform()->Parent(), world->transform());
  ASSERT_EQ(spawned.size(), 1u);
  EXPECT_EQ(spawned[0].order, 7);

  // The effect is a child of the world and not of the emitter, so it reaches this position only by
  // being moved in the following frame.
  weather->transform()->SetPosition(Vector3(3, 4, 0));
  host.Step();
  EXPECT_EQ(snow->transform()->Position(), Vector3(3, 4, 0));
}

}  // namespace
