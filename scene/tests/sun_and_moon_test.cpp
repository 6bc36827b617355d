#include "scene/sun_and_moon.h"

#include <gtest/gtest.h>

#include "engine/core/prefs.h"
#include "engine/render/particle_system.h"
#include "scene/tests/scene_fixture.h"
#include "scene/tests/scene_light_fixture.h"

namespace {

using engine::Color;
using engine::Light2DRenderFeature;
using Sandbox::SandboxCameraController;
using Sandbox::SunAndMoon;

// A point of the sun's path, at (x, y) in the world.
engine::Transform* Point(const char* name, float x, float y) {
  engine::GameObject* go = engine::GameObject::Create(name);
  go->transform()->SetPosition(engine::Vector3(x, y, 0));
  return go->transform();
}

class SunAndMoonTest : public SceneLightTest {
 protected:
  // A sun and moon object: main slot "Body" with "Sprite" holding "Sun" and "Moon", and a star
  // effect under the night particle root. Started at night when `night` holds.
  SunAndMoon* MakeSky(bool night, float dayLength = 60.0f) {
    engine::Prefs::SetInt(SunAndMoon::kIsNightKey, night ? 1 : 0);
    light = MakeLight();
    light->darkColor = Color(0.25f, 0.25f, 0.5f, 1);
    SandboxObject* obj = NewObject("SunAndMoon", Vector3::Zero());
    slot = NewSlot(obj, "Body", Vector3::Zero(), {1, 1}, {{"_isMain", true}});
    sprite = GameObject::Create("Sprite", slot->transform())->transform();
    sunObject = GameObject::Create("Sun", sprite);
    moonObject = GameObject::Create("Moon", sprite);
    GameObject* stars = GameObject::Create("Stars");
    starEffect = GameObject::Create("Twinkle", stars->transform())->AddComponent<engine::ParticleSystem>();
    auto* sun = obj->gameObject()->AddComponent<SunAndMoon>();
    sun->SetDayLength(dayLength);
    sun->nightParticleRoot = stars->transform();
    Activate(obj);
    host.Step();
    return sun;
  }
  void Tap() { slot->onClick().Invoke(); }

  Sandbox::GlobalLight* light = nullptr;
  SandboxSlot* slot = nullptr;
  engine::Transform* sprite = nullptr;
  GameObject* sunObject = nullptr;
  GameObject* moonObject = nullptr;
  engine::ParticleSystem* starEffect = nullptr;
};

TEST_F(SunAndMoonTest, OpensInTheStateTheLastSwitchLeftWithoutAnimation) {
  for (bool night : {true, false}) {
    SCOPED_TRACE(night ? "night" : "day");
    SunAndMoon* sun = MakeSky(night);
    EXPECT_FLOAT_EQ(sun->lightIntensity(), night ? 0.0f : 1.0f);
    EXPECT_EQ(moonObject->ActiveSelf(), night);
    EXPECT_EQ(sunObject->ActiveSelf(), !night);
    EXPECT_FLOAT_EQ(starEffect->main().startColor.a, night ? 1.0f : 0.0f);
    EXPECT_FLOAT_EQ(Light2DRenderFeature::globalLightColor().r, night ? 0.25f : 1.0f);
    EXPECT_FALSE(sun->isPlayingAlternateAnimation());
    GameObject::DestroyImmediate(sun->gameObject());
    GameObject::DestroyImmediate(light->gameObject());
    GameObject::DestroyImmediate(starEffect->transform()->Parent()->gameObject());
  }
}

TEST_F(SunAndMoonTest, SwitchesAfterTheDayLengthAndIgnoresTapsWhileTheChangePlays) {
  SunAndMoon* sun = MakeSky(false);
  int alternations = 0;
  sun->onAlternate.Add([&] { ++alternations; });

  host.StepSeconds(59.5f);
  EXPECT_EQ(alternations, 0);
  int frames = 0;
  while (alternations == 0 && frames < 64) {
    host.Step();
    ++frames;
  }
  ASSERT_EQ(alternations, 1) << "60 s of real time end the day";
  EXPECT_GE(frames, 31) << "not before 60 s";
  EXPECT_TRUE(SunAndMoon::isNight()) << "the new state is saved at once";
  EXPECT_TRUE(sun->isPlayingAlternateAnimation());

  host.StepSeconds(1.0f);
  EXPECT_GT(sun->lightIntensity(), 0.0f);
  EXPECT_LT(sun->lightIntensity(), 1.0f) << "the day value glides";
  EXPECT_TRUE(sunObject->ActiveSelf()) << "the sun shows until it has set";
  Vector3 setting = sprite->LocalPosition();  // on the quarter circle down to the right
  EXPECT_GT(setting.x, 0.5f);
  EXPECT_LT(setting.y, -0.1f);
  EXPECT_NEAR((setting - Vector3(0, -5, 0)).Magnitude(), 5.0f, 0.3f);
  Tap();
  EXPECT_EQ(alternations, 1) << "taps during the change are ignored";

  host.StepSeconds(2.1f);  // 3.1 s into the change: the moon has risen, the settle time runs
  EXPECT_FLOAT_EQ(sun->lightIntensity(), 0.0f);
  EXPECT_TRUE(moonObject->ActiveSelf());
  EXPECT_FALSE(sunObject->ActiveSelf());
  EXPECT_FLOAT_EQ(Light2DRenderFeature::globalLightColor().r, 0.25f) << "the light followed";
  EXPECT_FLOAT_EQ(starEffect->main().startColor.a, 1.0f) << "the stars faded in";
  EXPECT_EQ(sprite->LocalPosition(), Vector3::Zero()) << "the moon stands where the sun stood";
  Tap();
  EXPECT_EQ(alternations, 1) << "still within 3.5 s";

  host.StepSeconds(0.5f);
  EXPECT_FALSE(sun->isPlayingAlternateAnimation());
  Tap();
  EXPECT_EQ(alternations, 2) << "a tap right after the change switches at once";
  EXPECT_FALSE(SunAndMoon::isNight());
  host.StepSeconds(3.5f);
  EXPECT_FLOAT_EQ(sun->lightIntensity(), 1.0f);

  // The day timer restarted when the sun had risen, 3 s after the tap: 60.5 s after the tap
  // the day goes on, 63.5 s after it the next switch has come.
  host.StepSeconds(57.0f);
  EXPECT_EQ(alternations, 2);
  host.StepSeconds(3.0f);
  EXPECT_EQ(alternations, 3);
}

TEST_F(SunAndMoonTest, ADayLengthOfZeroLeavesOnlyTaps) {
  SunAndMoon* sun = MakeSky(true, 0.0f);
  host.StepSeconds(120.0f);
  EXPECT_TRUE(SunAndMoon::isNight());
  Tap();
  EXPECT_FALSE(SunAndMoon::isNight());
  EXPECT_TRUE(sun->isPlayingAlternateAnimation());
}

TEST_F(SunAndMoonTest, CrossesTheSkyAlongThePathAsTheCameraScrolls) {
  SunAndMoon* sun = MakeSky(false);
  sun->startPoint = Point("Start", 0, 0);
  sun->endPoint = Point("End", 8, 2);
  // The second pair runs backwards and never matches; the first and third overlap from x = 2.
  sun->pathPoints = {Point("High", 4, 4), Point("Low", 2, 0)};
  slot->transform()->SetPosition(Vector3(0, 0, 5));
  struct Case {
    float camera;
    float x, y;
  };
  const Case cases[] = {
      {-0.5f, 0, 0},           // clamped to the start
      {0.125f, 1, 1},          // only the first pair
      {0.375f, 3, 1.0f / 3},   // both match: the last wins
      {0.75f, 6, 4.0f / 3},    // the third pair
      {1.0f, 8, 2},            // no pair: the straight line from start to end
      {1.5f, 8, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.camera);
    sun->SetPosition(engine::Vector2(c.camera, 0.5f));
    Vector3 at = slot->transform()->Position();
    EXPECT_NEAR(at.x, c.x, 1e-5f);
    EXPECT_NEAR(at.y, c.y, 1e-5f);
    EXPECT_FLOAT_EQ(at.z, 5.0f) << "z is kept";
  }
  sun->endPoint = nullptr;
  sun->SetPosition(engine::Vector2(0.0f, 0.0f));
  EXPECT_FLOAT_EQ(slot->transform()->Position().x, 8.0f) << "without an end point nothing moves";
}

class SunAndMoonOnAPageTest : public scene_test::SceneTest {};

TEST_F(SunAndMoonOnAPageTest, StartsWhereTheCameraIsAndFollowsItUntilDestroyed) {
  SandboxCameraController* controller = View({0, 0}, {40.0f, 10.8f});
  controller->SetNormalizedPosition({0.5f, 0.5f});
  SandboxObject* obj = NewObject("SunAndMoon", Vector3::Zero());
  SandboxSlot* body = NewSlot(obj, "Body", Vector3::Zero(), {1, 1}, {{"_isMain", true}});
  GameObject::Create("Sprite", body->transform());
  auto* sun = obj->gameObject()->AddComponent<SunAndMoon>();
  sun->SetDayLength(0.0f);
  sun->startPoint = Point("Start", 0, 0);
  sun->endPoint = Point("End", 8, 2);
  Activate(obj);
  host.Step();
  EXPECT_NEAR(body->transform()->Position().x, 4.0f, 1e-5f) << "placed for the camera at start";

  controller->SetNormalizedPosition({1.0f, 0.5f});
  EXPECT_NEAR(body->transform()->Position().x, 8.0f, 1e-5f);

  GameObject::DestroyImmediate(obj->gameObject());
  controller->SetNormalizedPosition({0.0f, 0.5f});  // the destroyed sun has left the notice
}

}  // namespace
