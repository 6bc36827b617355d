/*
 * Tests how the global light is computed and passed on. Fixed parts feed AddLight in the first
 * tests, which check the resulting intensity, the blended colour and the change notice. Later
 * tests use the real relay, lamp and sun, so that the path from a part through the global light to
 * its followers is covered. Frames are stepped by hand where a component needs its start or a
 * tween needs time.
 */
#include "scene/global_light.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/prefs.h"
#include "engine/render/light_2d.h"
#include "scene/global_light_part_lamp.h"
#include "scene/i_global_light_part.h"
#include "scene/i_light_intensity.h"
#include "scene/light_intensity_object.h"
#include "scene/tests/scene_light_fixture.h"

namespace {

using engine::Color;
using engine::Light2DRenderFeature;
using Sandbox::GlobalLight;
using Sandbox::GlobalLightPartLamp;
using Sandbox::IGlobalLightPart;

// A light part whose answers are plain fields. Changing a field tells nobody, so a test calls
// UpdateLightIntensity afterwards.
struct FakePart : IGlobalLightPart {
  FakePart(bool sun, float value, bool on) : sun(sun), value(value), on(on) {}
  float lightIntensity() const override { return value; }
  bool isSunAndMoon() const override { return sun; }
  bool isOn() const override { return on; }
  bool sun;
  float value;
  bool on;
};

class GlobalLightTest : public SceneLightTest {};

TEST_F(GlobalLightTest, IntensityWeighsSunsAndLampsAndCapsTheLampShare) {
  struct Case {
    const char* name;
    float sun;         // the one sun's day value; below 0: no sun
    int lamps, lampsOn;
    float expected;
  };
  // The expected values work out as 0.5 + 0.5 * v, where v is half the sun's value plus half the
  // lit share of the lamps, or the sun's value alone without lamps. Up to ten lamps share equally;
  // beyond that each lit one counts a tenth, up to 1. Five lit of twelve at night: v = 0.5 * 0.5 =
  // 0.25, so 0.625.
  const Case cases[] = {
      {"full day, no lamp", 1.0f, 0, 0, 1.0f},
      {"full night, no lamp", 0.0f, 0, 0, 0.5f},
      {"half day, no lamp", 0.5f, 0, 0, 0.75f},
      {"night, two of four lamps on", 0.0f, 4, 2, 0.625f},
      {"night, every lamp on", 0.0f, 4, 4, 0.75f},
      {"night, twelve lamps on: each a tenth, capped", 0.0f, 12, 12, 0.75f},
      {"night, twelve lamps, five on", 0.0f, 12, 5, 0.625f},
      // Kept as the game has it: a lamp that is off still takes its share from the sun.
      {"full day, one lamp off", 1.0f, 1, 0, 0.75f},
      {"full day, one lamp on", 1.0f, 1, 1, 1.0f},
      {"lamps only", -1.0f, 2, 2, 0.75f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GlobalLight* light = MakeLight();
    std::vector<FakePart> parts;
    parts.reserve(13);
    if (c.sun >= 0.0f) parts.emplace_back(true, c.sun, true);
    for (int i = 0; i < c.lamps; ++i) parts.emplace_back(false, 1.0f, i < c.lampsOn);
    // The light is given pointers, so they are taken after the last part has been added to the
    // vector; growing it later could move the parts.
    for (FakePart& p : parts) light->AddLight(&p);
    EXPECT_FLOAT_EQ(light->lightIntensity(), c.expected);
    // Destroyed while the parts still exist, and before the next case makes a light of its own.
    GameObject::DestroyImmediate(light->gameObject());
  }
}

TEST_F(GlobalLightTest, ColourBlendsFromDarkToBrightKeepingAlphaAndRaisesTheNotice) {
  GlobalLight* light = MakeLight();
  light->darkColor = Color(0.2f, 0.0f, 0.4f, 1);
  light->brightColor = Color(1.0f, 1.0f, 0.4f, 1);
  Light2DRenderFeature::SetGlobalLightColor(Color(1, 1, 1, 0.3f));
  std::vector<float> heard;
  // Subscribed before the sun is added, so the recomputation done by AddLight is the one notice
  // heard.
  light->onLightIntensityChanged.Add([&](float i) { heard.push_back(i); });

  // A half day gives 0.75, the middle between 0.5 and 1, so red is 0.2 + 0.8 * 0.5 = 0.6 and green
  // 0.5; blue is 0.4 at both ends.
  FakePart sun(true, 0.5f, true);
  light->AddLight(&sun);  // adding recomputes
  Color c = Light2DRenderFeature::globalLightColor();
  EXPECT_FLOAT_EQ(c.r, 0.6f);
  EXPECT_FLOAT_EQ(c.g, 0.5f);
  EXPECT_FLOAT_EQ(c.b, 0.4f);
  EXPECT_FLOAT_EQ(c.a, 0.3f) << "the alpha keeps its value";
  EXPECT_EQ(heard, std::vector<float>{0.75f});

  // Removing the sun changes nothing until the next update, which then gives the dark colour.
  light->RemoveLight(&sun);
  EXPECT_FLOAT_EQ(Light2DRenderFeature::globalLightColor().r, 0.6f);
  // With no part left the intensity falls to its minimum, the dark end of the blend.
  light->UpdateLightIntensity();
  EXPECT_FLOAT_EQ(Light2DRenderFeature::globalLightColor().r, 0.2f);

  // Equal ends give the dark colour (no division by zero).
  light->minIntensity = light->maxIntensity = 1.0f;
  light->AddLight(&sun);
  EXPECT_FLOAT_EQ(Light2DRenderFeature::globalLightColor().r, 0.2f);
  EXPECT_FLOAT_EQ(Light2DRenderFeature::globalLightColor().g, 0.0f);
}

// Records the calls in one list and tells them apart by sign: the first report is stored negated,
// later changes as they come.
struct Follower : engine::Behaviour, Sandbox::ILightIntensity {
  void InitializeLightIntensity(float i) override { calls.push_back(-i); }
  void LightIntensityChanged(float i) override { calls.push_back(i); }
  std::vector<float> calls;
};

TEST_F(GlobalLightTest, RelayTellsTheFollowersOfItsObjectAtStartAndAtEveryChange) {
  GlobalLight* light = MakeLight();
  FakePart sun(true, 1.0f, true);
  light->AddLight(&sun);
  GameObject* go = GameObject::Create("Cloud");
  auto* first = go->AddComponent<Follower>();
  auto* second = go->AddComponent<Follower>();
  // One relay serves both followers on the object. It reports first when it starts, in the step
  // below, so the light and its sun are set up beforehand.
  go->AddComponent<Sandbox::LightIntensityObject>();
  host.Step();
  EXPECT_EQ(first->calls, std::vector<float>{-1.0f}) << "initialised with the current intensity";
  // Night without lamps gives 0.5, the value expected from both followers.
  sun.value = 0.0f;
  light->UpdateLightIntensity();
  EXPECT_EQ(first->calls, (std::vector<float>{-1.0f, 0.5f}));
  EXPECT_EQ(second->calls, first->calls);
  GameObject::DestroyImmediate(go);
  light->UpdateLightIntensity();  // the destroyed relay has left the notice
}

TEST_F(GlobalLightTest, LampJoinsAFrameLaterAndGlowsByTheDarkOfTheDay) {
  GlobalLight* light = MakeLight();
  Sandbox::SunAndMoon* sun = MakeSun(/*night=*/false);
  EXPECT_FLOAT_EQ(light->lightIntensity(), 1.0f);

  struct Case {
    const char* name;
    bool flicker;
  };
  for (const Case& c : {Case{"light alpha", false}, Case{"flicker", true}}) {
    SCOPED_TRACE(c.name);
    GameObject* go = GameObject::Create("Lamp");
    // Kept inactive until the colour and the flicker are set, so the lamp wakes with its light
    // complete.
    go->SetActive(false);
    auto* light2d = go->AddComponent<engine::Light2D>();
    light2d->SetColor(Color(1, 0.8f, 0.2f, 0.8f));
    engine::LightFlicker* flicker = c.flicker ? go->AddComponent<engine::LightFlicker>() : nullptr;
    go->AddComponent<GlobalLightPartLamp>();
    go->SetActive(true);
    EXPECT_FLOAT_EQ(light->lightIntensity(), 1.0f) << "not registered in its first frame";
    host.Step();
    EXPECT_FLOAT_EQ(light->lightIntensity(), 1.0f) << "day with the lamp on";
    // Full day: a tenth.
    if (flicker) {
      EXPECT_FLOAT_EQ(flicker->intensity(), 0.1f);
      EXPECT_FLOAT_EQ(light2d->color().a, 0.8f) << "the flicker, not the colour, dims it";
    } else {
      // The lamp's own alpha is scaled by a tenth: 0.8 * 0.1 = 0.08. The colour channels stay as
      // they were.
      EXPECT_FLOAT_EQ(light2d->color().a, 0.08f);
      EXPECT_FLOAT_EQ(light2d->color().g, 0.8f);
    }
    // Switching the lamp off recomputes the light at once: it still weighs, but adds nothing.
    go->SetActive(false);
    EXPECT_FLOAT_EQ(Light2DRenderFeature::globalLightColor().r, 1.0f);
    // The unlit lamp still takes half the weight: v = 0.5 * 1 + 0.5 * 0 = 0.5, so 0.5 + 0.5 * 0.5
    // = 0.75.
    EXPECT_FLOAT_EQ(light->lightIntensity(), 0.75f);
    go->SetActive(true);
    GameObject::DestroyImmediate(go);
    EXPECT_FLOAT_EQ(light->lightIntensity(), 1.0f) << "a destroyed lamp leaves the light";
  }

  // At full night the lamp glows at its full alpha.
  sun->Alternate();
  // Covers the 3 s glide of the day value, which the assertion below needs at its end.
  host.StepSeconds(3.5f);
  ASSERT_FLOAT_EQ(sun->lightIntensity(), 0.0f);
  GameObject* go = GameObject::Create("Lamp");
  auto* light2d = go->AddComponent<engine::Light2D>();
  light2d->SetColor(Color(1, 1, 1, 0.8f));
  go->AddComponent<GlobalLightPartLamp>();
  host.Step();
  EXPECT_FLOAT_EQ(light2d->color().a, 0.8f);
  // The sun adds 0 and the lit lamp its full half, so v = 0.5 and the intensity is 0.75.
  EXPECT_FLOAT_EQ(light->lightIntensity(), 0.75f) << "night with every lamp on";
}

}  // namespace
