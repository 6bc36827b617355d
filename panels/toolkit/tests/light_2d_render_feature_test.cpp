/*
 * Draws a small scene, reads pixels back and looks at the pass's last report, to pin down when the
 * light pass runs and what it does to the picture. A scene test sets the global colour and adds
 * its lights, creates the feature, then draws. The colour is static and outlives a feature, so the
 * fixture resets it on both sides of a test. The bloom level sizes and the filter values are
 * checked as plain arithmetic without a scene, and the flicker test moves the host's clock in
 * small steps.
 */
#include "panels/toolkit/light_2d_render_feature.h"

#include <gtest/gtest.h>

#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/render/light_2d.h"
#include "engine/render/render_texture.h"
#include "engine/render/tests/draw_fixture.h"
#include "panels/toolkit/light_flicker_custom.h"

namespace {

using engine::Color;
using engine::Color32;
using engine::Vector3;
using namespace render_test;

// A grey picture over the whole screen and, when asked, a white light 1 unit square at the
// centre-left; drawn with the light feature created from the colour stored before.
class LightFeatureTest : public DrawTest {
 protected:
  // The stored colour is put back before the scene is built, because tests that set no colour
  // count on starting from white.
  void SetUp() override {
    DrawTest::SetUp();
    engine::Light2DRenderFeature::Reset();
    AddSprite("Picture", SolidSprite(Color32(200, 200, 200, 255), 2.0f));
  }
  void TearDown() override {
    // The feature goes first, so it no longer exists when the shared colour is reset and the base
    // fixture takes the scene down.
    feature.reset();
    engine::Light2DRenderFeature::Reset();
    DrawTest::TearDown();
  }
  // At the default place the square covers x from -1 to 0, so the tests sample its middle at
  // (-0.5, 0), while (0.5, 0) lies half a unit outside it but still on the picture.
  engine::SpriteRenderer* AddLight(Vector3 at = Vector3(-0.5f, 0, 0)) {
    engine::SpriteRenderer* r = AddSprite("Lamp", SolidSprite(kWhite, 1.0f), at);
    // Sorted in front of the picture: a lamp wrongly drawn as an ordinary sprite would show its
    // white, 255, instead of the picture's 200.
    r->SetSortingOrder(5);
    r->gameObject()->AddComponent<engine::Light2D>();
    return r;
  }
  // May be called again within a test. The new feature is built first and the assignment then
  // destroys the old one, so Create runs when just the new one is left, with an empty report.
  void CreateFeature(bool bloom = false) {
    feature = std::make_unique<Light2DRenderFeature>();
    feature->enableBloom = bloom;
    feature->lightDensity = 1.0f;
    feature->Create();
  }
  std::unique_ptr<Light2DRenderFeature> feature;
};

TEST_F(LightFeatureTest, ADarkGlobalLightDimsThePictureAndALightBrightensItsArea) {
  engine::Light2DRenderFeature::SetGlobalLightColor(Color(0.25f, 0.25f, 0.25f, 1));
  AddLight();
  CreateFeature();
  Draw();
  Color32 lit = PixelAt(-0.5f, 0), dark = PixelAt(0.5f, 0);
  // 200 x 0.25 = 50 in each colour channel, with a tolerance of 4.
  EXPECT_TRUE(Near(dark, Color32(50, 50, 50, 255), 4)) << "outside the light: the picture times the global colour";
  EXPECT_TRUE(Near(lit, Color32(200, 200, 200, 255), 4)) << "inside: the light makes up the factor to one";
  EXPECT_EQ(feature->pass()->lastReport().lightsDrawn, 1);
}

TEST_F(LightFeatureTest, TheCameraPassLeavesLightSpritesOutAndAWhiteSceneWithoutLightsStaysAsItWas) {
  AddLight();
  // No feature: the light's sprite is not drawn as a picture.
  Draw();
  EXPECT_TRUE(Near(PixelAt(-0.5f, 0), Color32(200, 200, 200, 255)));
  // With the feature, a white global light and no light on show: no pass, the picture as it was.
  CreateFeature();
  // With its object inactive the lamp is no longer a light on show; together with the white global
  // colour that leaves the pass nothing to change.
  engine::GameObject::Find("Lamp")->SetActive(false);
  Draw();
  EXPECT_TRUE(Near(PixelAt(-0.5f, 0), Color32(200, 200, 200, 255)));
  EXPECT_EQ(feature->pass()->lastReport().lightBuffer, nullptr) << "the pass did not run";
}

// By day (a white global light) the lights' glow cannot raise the factor above one: the pass would
// leave every pixel as it is, so it does not run, and a still frame is not drawn again.
TEST_F(LightFeatureTest, AWhiteGlobalLightWithLightsOnShowRunsNoPassAndAStillFrameIsNotDrawnAgain) {
  AddLight();
  // Each turn makes a fresh feature, so a null light buffer means this feature's pass has not run
  // and is not left over from the turn before.
  for (bool bloom : {false, true}) {
    SCOPED_TRACE(bloom ? "bloom" : "no bloom");
    CreateFeature(bloom);
    EXPECT_TRUE(Draw().redrawn);
    EXPECT_TRUE(Near(PixelAt(-0.5f, 0), Color32(200, 200, 200, 255), 0)) << "the light's area as it was";
    EXPECT_TRUE(Near(PixelAt(0.5f, 0), Color32(200, 200, 200, 255), 0));
    EXPECT_EQ(feature->pass()->lastReport().lightBuffer, nullptr) << "the pass did not run";
    // Nothing changed since the draw above, so the frame is kept. This holds just while the pass
    // is idle; the end of the test shows the opposite case.
    EXPECT_FALSE(Draw().redrawn);
  }
  // A glow that darkens (a negative density) still needs the pass by day.
  feature = std::make_unique<Light2DRenderFeature>();
  // A negative density takes light away: a factor of about 1 - 0.5 would bring 200 down to 100,
  // and the check below asks for less than 150. Bloom stays at the class's own default here.
  feature->lightDensity = -0.5f;
  feature->Create();
  EXPECT_TRUE(Draw().redrawn);
  EXPECT_NE(feature->pass()->lastReport().lightBuffer, nullptr);
  EXPECT_LT(PixelAt(-0.5f, 0).r, 150);
  EXPECT_TRUE(Near(PixelAt(0.5f, 0), Color32(200, 200, 200, 255), 0)) << "outside the light";
  EXPECT_TRUE(Draw().redrawn) << "a frame with the pass is drawn every time";
}

TEST_F(LightFeatureTest, AColourSetBeforeCreateIsOnlyStoredAndLaterSetsReachThePass) {
  engine::Light2DRenderFeature::SetGlobalLightColor(Color(0.5f, 0.4f, 0.3f, 1));
  // No feature exists yet, so the colour set above has nowhere to go but the static store.
  EXPECT_EQ(Light2DRenderFeature::Instance, nullptr);
  CreateFeature();
  EXPECT_FLOAT_EQ(feature->parameters()->globalLightColor.g, 0.4f) << "read at Create";
  engine::Light2DRenderFeature::SetGlobalLightColor(Color(0.2f, 0.2f, 0.6f, 1));
  EXPECT_FLOAT_EQ(feature->parameters()->globalLightColor.b, 0.6f);
  // This set goes through the toolkit's class and the read below through the engine's class of the
  // same name; both must see the same colour.
  Light2DRenderFeature::SetGlobalLightColor(Color(1, 1, 1, 1));
  EXPECT_FLOAT_EQ(engine::Light2DRenderFeature::globalLightColor().b, 1.0f) << "one store";
}

TEST_F(LightFeatureTest, AnUnloadedPageTakesItsLightWithIt) {
  CreateFeature();
  engine::Light2DRenderFeature::SetGlobalLightColor(Color(0.3f, 0.3f, 0.6f, 1));
  // The event is raised by hand with an empty scene. It has to turn both the stored colour and the
  // parameters of the living feature back to white, or the next page would start in the old page's
  // light.
  engine::SceneManager::SceneUnloaded().Invoke(engine::Scene());
  EXPECT_FLOAT_EQ(engine::Light2DRenderFeature::globalLightColor().r, 1.0f);
  EXPECT_FLOAT_EQ(feature->parameters()->globalLightColor.b, 1.0f);
}

TEST_F(LightFeatureTest, WithBloomOffTheCombineReadsTheLightBufferAndWithItBloomLevelZero) {
  // A global colour below white is needed here: with white the pass would not run and the report
  // would stay empty.
  engine::Light2DRenderFeature::SetGlobalLightColor(Color(0.25f, 0.25f, 0.25f, 1));
  AddLight();
  for (bool bloom : {false, true}) {
    SCOPED_TRACE(bloom ? "bloom" : "no bloom");
    CreateFeature(bloom);
    Draw();
    const RenderObjectPass::Report& report = feature->pass()->lastReport();
    EXPECT_EQ(report.bloomed, bloom);
    if (bloom) {
      EXPECT_NE(report.combinedSource, report.lightBuffer);
      ASSERT_FALSE(report.levels.empty());
      // 32 x 32 is the first halving of a 64 x 64 size, as in the table of the level test below.
      EXPECT_EQ(report.levels[0], (RenderObjectPass::Size{32, 32}));
    } else {
      EXPECT_EQ(report.combinedSource, report.lightBuffer);
    }
    // Bloom only adds glow: the light's area stays at least as bright.
    EXPECT_GE(PixelAt(-0.5f, 0).r, 196);
    EXPECT_FALSE(log.Contains("no GLSL program")) << "every pass of the chain has its program";
  }
}

TEST(BloomLevels, HalveWhileTheHeightIsAtLeastFourUpToTheIterations) {
  struct Case {
    int width, height, iterations;
    size_t levels;
    RenderObjectPass::Size last;
  };
  // Halving drops remainders. From 1080 the heights run 540, 270, 135, 67, 33, 16, 8, 4, 2: nine
  // levels, ending at 3 x 2 because 2 is under four. A limit of 40 changes nothing, while a limit
  // of 4 stops at 120 x 67. From 8 x 6 the first level is 4 x 3, and a height of 3 already ends
  // the chain.
  const Case cases[] = {
      {1920, 1080, 16, 9, {3, 2}},
      {1920, 1080, 4, 4, {120, 67}},
      {1920, 1080, 40, 9, {3, 2}},
      {64, 64, 16, 5, {2, 2}},
      {8, 6, 16, 1, {4, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " " << c.iterations);
    auto levels = RenderObjectPass::BloomLevelSizes(c.width, c.height, c.iterations);
    EXPECT_EQ(levels.size(), c.levels);
    EXPECT_EQ(levels.front(), (RenderObjectPass::Size{c.width / 2, c.height / 2}));
    EXPECT_EQ(levels.back(), c.last);
  }
}

// The filter values fit a soft knee of 1 x 0.5 = 0.5: y is 1 - 0.5, z is 2 x 0.5 and w is about
// 0.25 / 0.5. The intensity follows the sRGB curve, which leaves 1 alone and takes 0.5 to about
// 0.214.
TEST(PassParametersTest, FilterAndLinearIntensity) {
  PassParameters p;
  p.threshold = 1.0f;
  p.softThreshold = 0.5f;
  engine::Vector4 f = p.Filter();
  EXPECT_FLOAT_EQ(f.x, 1.0f);
  EXPECT_FLOAT_EQ(f.y, 0.5f);
  EXPECT_FLOAT_EQ(f.z, 1.0f);
  EXPECT_NEAR(f.w, 0.5f, 1e-4f);
  p.intensity = 1.0f;
  EXPECT_FLOAT_EQ(p.GammaToLinearSpaceIntensity(), 1.0f);
  p.intensity = 0.5f;
  EXPECT_NEAR(p.GammaToLinearSpaceIntensity(), 0.214f, 1e-3f);
}

TEST_F(LightFeatureTest, AFlickerOfFifteenASecondRunsOnRealTimeAlsoAtTimeScaleZero) {
  engine::SpriteRenderer* lamp = AddLight();
  auto* light = lamp->gameObject()->GetComponent<engine::Light2D>();
  // Set before the first step, since the flicker takes this alpha as its base when it starts.
  light->SetColor(Color(1, 1, 1, 0.5f));
  auto* flicker = lamp->gameObject()->AddComponent<LightFlickerCustom>();
  // Equal ends leave the random wobble one possible value, so the result is exactly 0.5 + 0.2 =
  // 0.7.
  flicker->flickerRangeMin = 0.2f;
  flicker->flickerRangeMax = 0.2f;
  engine::Time::SetTimeScale(0.0f);
  host.Step(1, 0.001f);
  EXPECT_FLOAT_EQ(light->color().a, 0.5f) << "not yet 67 ms";
  host.Step(1, 0.07f);
  EXPECT_NEAR(light->color().a, 0.7f, 1e-5f) << "alpha at start plus the wobble";
  // Fifteen a second is one change per 67 ms or so. The 30 ms that follow are too short for
  // another if the count began anew at the last change; otherwise alpha would jump back to 0.7.
  light->SetColor(Color(1, 1, 1, 0.0f));
  host.Step(1, 0.03f);
  EXPECT_FLOAT_EQ(light->color().a, 0.0f) << "the stopwatch was reset";
  // The time scale is global, so it is put back for the tests that follow.
  engine::Time::SetTimeScale(1.0f);
}

}  // namespace
