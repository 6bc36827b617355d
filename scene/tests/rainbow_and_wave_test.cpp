/*
 * Tests the scene's visible followers of weather, daylight and moving objects: the rainbow, the
 * sky with its clouds, and the water wave. The rainbow is driven by weather commands and by the
 * switches of a real sun; sky and clouds follow the same sun through the global light. The wave
 * tests need neither and check order, offset, size and material. Objects are often built inactive,
 * so that their components wake with fields and children in place, and time passes only as the
 * test steps the host.
 */
#include <gtest/gtest.h>

#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/rect_transform.h"
#include "sandbox/sandbox_world.h"
#include "scene/cloud.h"
#include "scene/rainbow.h"
#include "scene/sky.h"
#include "scene/tests/scene_light_fixture.h"
#include "scene/water_wave.h"
#include "state/game_commands.h"

namespace {

using engine::Color;
using Sandbox::Rainbow;
using Sandbox::SunAndMoon;
using Sandbox::WaterWave;

class RainbowTest : public SceneLightTest {
 protected:
  // Builds the rainbow on an object with a main slot and a mesh below it. The uneven scale (2, 3)
  // lets a test see mirroring as the sign of x alone, and the step lets the rainbow start before
  // the test goes on.
  Rainbow* MakeRainbow() {
    SandboxObject* obj = NewObject("Rainbow", Vector3::Zero());
    main = NewSlot(obj, "Body", Vector3::Zero(), {1, 1}, {{"_isMain", true}});
    main->transform()->SetLocalScale(Vector3(2, 3, 1));
    mesh = GameObject::Create("Arc", main->transform())->AddComponent<engine::MeshRenderer>();
    mesh->SetSharedMaterial(NewMaterial());
    auto* rainbow = obj->gameObject()->AddComponent<Rainbow>();
    Activate(obj);
    host.Step();
    return rainbow;
  }
  static void Weather(int index) { Mossfold::Interface()->SendCommand(WeatherChangedCommand(index)); }
  // Reads the value from the material the mesh is drawing with, so it shows what reached the
  // shader and not just the rainbow's own progress().
  float ShaderProgress() const { return mesh->sharedMaterial()->GetFloat("_Progress"); }

  SandboxSlot* main = nullptr;
  engine::MeshRenderer* mesh = nullptr;
};

TEST_F(RainbowTest, ShowsForTheRainbowWeatherByDayAndFadesOtherwise) {
  MakeLight();
  SunAndMoon* sun = MakeSun(/*night=*/false);
  Rainbow* rainbow = MakeRainbow();
  EXPECT_FLOAT_EQ(ShaderProgress(), -1.0f) << "hidden at start";

  // Weather 4 is the one that calls for the rainbow; it shows at once because it is day.
  Weather(4);
  EXPECT_TRUE(rainbow->visible());
  host.StepSeconds(3.1f);  // the loop starts its first sweep in the next frame
  EXPECT_FLOAT_EQ(rainbow->progress(), 1.0f);
  EXPECT_FLOAT_EQ(ShaderProgress(), 1.0f);
  EXPECT_EQ(main->localScale(), engine::Vector2(2, 3)) << "grows unmirrored";
  // About 9.6 s after the weather came: past the 3 s sweep and the 5 s hold, and so roughly a
  // second and a half into shrinking.
  host.StepSeconds(6.5f);  // held 5 s, then shrinking mirrored
  EXPECT_LT(rainbow->progress(), 1.0f);
  EXPECT_EQ(main->localScale(), engine::Vector2(-2, 3));
  host.StepSeconds(10.5f);  // shrunk, held, and growing again: the loop repeats
  EXPECT_GT(rainbow->progress(), 0.0f);
  EXPECT_EQ(main->localScale(), engine::Vector2(2, 3));

  sun->Alternate();  // to night: fades out in 3 s
  // True without any step, since the sun raises its notice within Alternate, when the night flag
  // is already set.
  EXPECT_FALSE(rainbow->visible());
  host.StepSeconds(3.0f);
  EXPECT_FLOAT_EQ(rainbow->progress(), 0.0f);
  // Long enough for a loop still running to have shown the rainbow again. It also takes the sun
  // past the 3.5 s in which it would ignore the next Alternate.
  host.StepSeconds(10.0f);
  EXPECT_FLOAT_EQ(rainbow->progress(), 0.0f) << "the loop has stopped";

  sun->Alternate();  // back to day with weather 4 still set
  EXPECT_TRUE(rainbow->visible());
  host.StepSeconds(3.1f);
  EXPECT_FLOAT_EQ(rainbow->progress(), 1.0f);

  Weather(2);
  EXPECT_FALSE(rainbow->visible());
  host.StepSeconds(3.0f);
  EXPECT_FLOAT_EQ(rainbow->progress(), 0.0f);

  GameObject::DestroyImmediate(rainbow->gameObject());
  Weather(4);  // a destroyed rainbow has left the notice
  // More than 3.5 s have passed since the last switch, so this one is carried out and its notice
  // is raised, now without the rainbow.
  sun->Alternate();
}

TEST_F(RainbowTest, SkyAndCloudsBlendByTheDayValue) {
  engine::Material* day = NewMaterial();
  engine::Material* night = NewMaterial();
  for (int i = 1; i <= 2; ++i) {
    // Both materials have an alpha of 0.5, so the opaque result checked below can only come from
    // the blend.
    day->SetColor("_C" + std::to_string(i), Color(1, 1, 1, 0.5f));
    night->SetColor("_C" + std::to_string(i), Color(0, 0, 0.5f, 0.5f));
    day->SetFloat("_P" + std::to_string(i), 1.0f);
    night->SetFloat("_P" + std::to_string(i), 0.0f);
  }
  // Stored under the sky's default paths, which it uses as its own path fields are empty. This has
  // to happen before the sky wakes and loads them.
  assets["Materials/Skybox/Skybox_Day.mat"] = day;
  assets["Materials/Skybox/Skybox_Night.mat"] = night;

  MakeLight();
  SunAndMoon* sun = MakeSun(/*night=*/true);
  GameObject* skyObject = GameObject::Create("Sky");
  skyObject->SetActive(false);
  GameObject::Create("Mesh", skyObject->transform())->AddComponent<engine::MeshRenderer>();
  auto* sky = skyObject->AddComponent<Sandbox::Sky>();
  // The materials define two stops; the default of 4 would go on to stops that were not set.
  sky->max = 2;
  skyObject->SetActive(true);

  GameObject* cloudObject = GameObject::Create("Cloud");
  auto* puff = GameObject::Create("Puff", cloudObject->transform())->AddComponent<engine::SpriteRenderer>();
  puff->SetColor(Color(1, 1, 1, 0.4f));
  auto* cloud = cloudObject->AddComponent<Sandbox::Cloud>();
  cloud->_darkColor = Color(0.2f, 0.2f, 0.4f, 1);
  // Sky::Start adds its light relay during the first frame; the second gives that relay time to
  // start and bring the first recolouring.
  host.Step(2);

  engine::Material* drawn = sky->drawnMaterial();
  ASSERT_NE(drawn, nullptr);
  EXPECT_NE(drawn, day) << "the sky draws its own copy";
  EXPECT_EQ(drawn->GetColor("_C2"), Color(0, 0, 0.5f, 1)) << "night, opaque";
  EXPECT_EQ(puff->color(), Color(0.2f, 0.2f, 0.4f, 0.4f)) << "the cloud's own alpha is kept";

  sun->Alternate();
  host.StepSeconds(1.5f);
  // The value is read and not assumed to be one half, so the checks hold whatever the easing of
  // the glide.
  float t = sun->lightIntensity();
  ASSERT_GT(t, 0.0f);
  ASSERT_LT(t, 1.0f);
  EXPECT_NEAR(drawn->GetColor("_C1").r, t, 1e-5f) << "the stops follow every step";
  EXPECT_NEAR(drawn->GetColor("_C1").b, 0.5f + 0.5f * t, 1e-5f);
  EXPECT_FLOAT_EQ(drawn->GetFloat("_P1"), 1.0f) << "positions stay the day copy's without useNumber";
  // The cloud goes from its dark red of 0.2 to white: 0.2 + 0.8 * t.
  EXPECT_NEAR(puff->color().r, 0.2f + 0.8f * t, 1e-5f);

  sky->useNumber = true;
  // With the 1.5 s before, 3.5 s have passed, so the day value is 1 and both stops and positions
  // stand at the day material's values.
  host.StepSeconds(2.0f);
  EXPECT_FLOAT_EQ(drawn->GetFloat("_P1"), 1.0f);
  EXPECT_EQ(drawn->GetColor("_C1"), Color(1, 1, 1, 1));
  EXPECT_EQ(day->GetColor("_C1"), Color(1, 1, 1, 0.5f)) << "the loaded material is untouched";
}

using SkyTest = SceneLightTest;

TEST_F(SkyTest, ThePictureCoversTheScrollWorld) {
  GameObject* worldObject = GameObject::Create("World");
  // The world stays inactive until its rectangle has the size that the sky reads in its Start.
  worldObject->SetActive(false);
  worldObject->AddComponent<engine::RectTransform>()->SetSizeDelta({40.0f, 10.8f});
  worldObject->AddComponent<Sandbox::SandboxWorld>();
  worldObject->SetActive(true);

  GameObject* skyObject = GameObject::Create("Sky");
  skyObject->SetActive(false);
  engine::Transform* picture =
      GameObject::Create("Sprite", GameObject::Create("Frame", skyObject->transform())->transform())->transform();
  skyObject->AddComponent<Sandbox::Sky>();
  skyObject->SetActive(true);
  host.Step();

  EXPECT_EQ(picture->LocalScale(), Vector3(40.0f, 10.8f, 1.0f)) << "found below the first level too";
}

class WaterWaveTest : public SceneLightTest {
 protected:
  // Builds a wave whose water sprite sits two levels down, under "Ring". The sprite is assigned
  // before activation, so the wave wakes with it.
  WaterWave* MakeWave(Vector3 at) {
    GameObject* go = GameObject::Create("WaterWave");
    go->SetActive(false);
    go->transform()->SetPosition(at);
    go->AddComponent<engine::SortingGroup>();
    GameObject* water = GameObject::Create("Water", GameObject::Create("Ring", go->transform())->transform());
    auto* wave = go->AddComponent<WaterWave>();
    wave->watersp = water->AddComponent<engine::SpriteRenderer>();
    go->SetActive(true);
    return wave;
  }
};

TEST_F(WaterWaveTest, DrawsInFrontOfItsTargetAndKeepsItsOffsetWhileFollowing) {
  SandboxObject* duck = Toy("Duck", Vector3(3, 2, 0));
  duck->SetOrder(7);
  WaterWave* wave = MakeWave(Vector3(3, 1.5f, 0));
  wave->SetTargetObj(duck);
  EXPECT_EQ(wave->GetComponent<engine::SortingGroup>()->SortingOrder(), 8);
  // The offset is the target's position minus the wave's: (3, 2) - (3, 1.5) = (0, 0.5). Following
  // subtracts it again, so a duck at (5, 4) puts the wave at (5, 3.5).
  EXPECT_EQ(wave->TargetOffset(), engine::Vector2(0, 0.5f));

  duck->transform()->SetPosition(Vector3(5, 4, 0));
  duck->SetOrder(11);
  host.Step();
  EXPECT_EQ(wave->transform()->Position(), Vector3(3, 1.5f, 0)) << "it does not follow unless told";
  wave->SetFollowTarget(true);
  host.Step();
  EXPECT_EQ(wave->transform()->Position(), Vector3(5, 3.5f, 0));
  // One above the duck's new order of 11: while following, the wave takes over order changes as
  // well as movement.
  EXPECT_EQ(wave->GetComponent<engine::SortingGroup>()->SortingOrder(), 12);

  wave->SetSize(engine::Vector2(2.5f, 0.75f));
  // The size is split: the width scales the wave itself and the height only the water sprite.
  EXPECT_EQ(wave->transform()->LocalScale(), Vector3(2.5f, 1, 1));
  EXPECT_EQ(wave->watersp->transform()->LocalScale(), Vector3(1, 0.75f, 1));

  std::vector<std::string> required;
  wave->GetRequiredAssets(required);
  EXPECT_EQ(required, std::vector<std::string>{std::string(WaterWave::kChangeColorMaterial)});
}

// Each wave recolours a material of its own: two pools of different colours keep them.
TEST_F(WaterWaveTest, EachWaveKeepsTheColourItWasGiven) {
  engine::Material* shared = NewMaterial();
  // Placed under the path the waves load from, so both start from the same material and any
  // difference comes from their copies.
  assets[std::string(WaterWave::kChangeColorMaterial)] = shared;
  WaterWave* pool = MakeWave(Vector3::Zero());
  WaterWave* sweets = MakeWave(Vector3(5, 0, 0));
  // The first argument becomes the boost, and the vector's parts become hue, saturation and
  // brightness, in that order.
  pool->ChangeColor(1.2f, Vector3(0.5f, 0.8f, 0.9f));
  sweets->ChangeColor(0.7f, Vector3(0.1f, 0.2f, 0.3f));

  engine::Material* first = pool->watersp->sharedMaterial();
  engine::Material* second = sweets->watersp->sharedMaterial();
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_NE(first, second);
  EXPECT_NE(first, shared);
  EXPECT_FLOAT_EQ(first->GetFloat("_Boost"), 1.2f);
  EXPECT_FLOAT_EQ(first->GetFloat("_Hue"), 0.5f);
  EXPECT_FLOAT_EQ(first->GetFloat("_Saturation"), 0.8f);
  EXPECT_FLOAT_EQ(first->GetFloat("_Brightness"), 0.9f);
  EXPECT_FLOAT_EQ(second->GetFloat("_Hue"), 0.1f);

  // A second change must reuse the copy made by the first one, and must leave the other wave's hue
  // at 0.1.
  pool->ChangeColor(1.0f, Vector3(0.25f, 0.8f, 0.9f));
  EXPECT_EQ(pool->watersp->sharedMaterial(), first) << "a wave recolours its one copy";
  EXPECT_FLOAT_EQ(first->GetFloat("_Hue"), 0.25f);
  EXPECT_FLOAT_EQ(second->GetFloat("_Hue"), 0.1f);
}

}  // namespace
