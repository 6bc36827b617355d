// The wash basin on a test engine: bath bombs dissolve segment by segment into the water's colour,
// a second bomb blends on and uses the first up, the faucet washes a colour out, whatever goes into
// the water sinks in and splashes, and a length of 0 or less dissolves in one frame.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "effects/animator/fade_shader_ctrl.h"
#include "effects/shadertoy/shader_toy_renderer.h"
#include "engine/core/asset_store.h"
#include "engine/core/game_object.h"
#include "engine/core/object_template.h"
#include "engine/render/shader.h"
#include "pets/actions/tests/recording_sounds.h"
#include "sandbox/tests/saving_fixture.h"
#include "scenes/p151_market/custom_action_after_operate_wash_basin.h"
#include "scenes/p151_market/market_start_up.h"
#include "sound/sound_gate.h"

namespace market_test {
namespace {

using saving_test::kBall;
using Sandbox::SandboxObject;
using Sandbox::SandboxSlot;
using Basin = CustomActionAfterOperateWashBasin;

// The same path is the key in templates, the object's own _path field and the argument of
// SceneObject in PlaceBasin, so all three have to agree.
constexpr const char* kBasin = "Contents/P151Market/Prefabs/Obj_P151_WashBasin.prefab";
const engine::Color kRed{1, 0, 0, 1};
const engine::Color kBlue{0, 0, 1, 1};
// The parts are exact binary fractions, so colours can be compared with EXPECT_EQ and no
// tolerance.
const engine::Color kClean{0.75f, 0.875f, 1, 1};

engine::Vector4 V(const engine::Color& c) { return {c.r, c.g, c.b, c.a}; }

// The constructor builds the basin's template and the water asset, PlaceBasin puts a wired basin
// into the scene, and Drop hands it a toy. Tests then step the host by hand and read the colour
// from the water asset.
class WashBasinTest : public saving_test::SavingTest {
 protected:
  WashBasinTest() {
    MarketStartUp::Run();
    SoundGate::Install([this] { return &sounds; });
    // An eighth of a second is exact in binary: eight frames add up to 1.0 without rounding, so a
    // test can name the very frame on which a dissolve ends.
    host.SetFrameTime(0.125f);
    // Writes the JSON of one child with a collider and a slot for up to three objects. Of the five
    // slots only Body is the main one.
    auto slot = [](const char* name, bool main = false) {
      return std::string(R"({"name": ")") + name +
             R"(", "components": [{"type": "BoxCollider2D", "fields": {"size": {"x": 2, "y": 1}}},
                {"type": "SandboxSlot", "fields": {"_isMain": )" + (main ? "true" : "false") + R"(, "_maxObjectCount": 3}}]})";
    };
    // PlaceBasin looks the children up by these names, so a renamed child must be renamed there
    // too. Surface and Picture come bare, as PlaceBasin gives them their renderers.
    templates[kBasin] = engine::ObjectTemplate::FromJsonText(std::string(R"({"name": "Obj_P151_WashBasin", "components": [
        {"type": "SandboxObject", "fields": {"_path": ")") + kBasin + R"(", "_variety": "WashBasin"}}],
      "children": [)" + slot("Body", true) + "," + slot("Bombs") + "," + slot("Water") + "," + slot("Pets") + "," +
                                                           slot("Faucet") + R"(, {"name": "Surface"}, {"name": "Picture"}]})");
    templates[Basin::kBubblePath] = engine::ObjectTemplate::FromJsonText(R"({"name": "P151_Bubble"})");
    ShipDesigner("P151", {});
    Enter(PageNumber::P151);
    // The shader is looked up first and registered only when the lookup finds none, since this
    // constructor runs again for each test.
    engine::Shader* shader = engine::Shader::Find("Test/Water");
    if (!shader) shader = engine::Shader::Register("Test/Water", nullptr);
    water = engine::ScriptableObject::CreateInstance<ShaderToyRendererAsset>();
    water->image.bufferName = ChannelEnum::image;
    water->image.material = engine::AssetStore::Create<engine::Material>(shader);
    // Init comes after the image pass has its buffer name and material.
    water->Init();
  }
  // The installed function holds this fixture's pointer, so it has to be taken out before the
  // fixture goes.
  ~WashBasinTest() override { SoundGate::Install({}); }

  Basin* PlaceBasin(float dur = 1.0f) {
    SandboxObject* obj = SceneObject(kBasin, 1);
    // The object is inactive while components are added and wired, and is switched on after the
    // last field is set, so the basin does not start half wired.
    obj->gameObject()->SetActive(false);
    auto* basin = obj->gameObject()->AddComponent<Basin>();
    basin->dur = dur;
    // Half a second, a little less than the 0.6 seconds the faucet test waits for a wash to end.
    basin->dur1 = 0.5f;
    basin->bathBallContainer = obj->FindSlot("Bombs");
    basin->washBasinContainer = obj->FindSlot("Water");
    basin->petContainer = obj->FindSlot("Pets");
    basin->clickSlot = obj->FindSlot("Faucet");
    basin->box2d = obj->transform()->Find("Water")->GetComponent<engine::BoxCollider2D>();
    basin->meshRenderer = obj->transform()->Find("Surface")->gameObject()->AddComponent<engine::MeshRenderer>();
    basin->meshRenderer2 = obj->transform()->Find("Picture")->gameObject()->AddComponent<engine::MeshRenderer>();
    basin->meshRenderer2->SetSharedMaterial(engine::AssetStore::Create<engine::Material>(engine::Shader::Find("Test/Water")));
    auto* renderer = obj->gameObject()->AddComponent<ShaderToyRenderer>();
    renderer->color = kClean;
    renderer->data(water.Get());
    basin->shaderToyRenderer = renderer;
    auto* helper = obj->gameObject()->AddComponent<WashBasinHelper>();
    // Three points make the path of a dissolving bomb; the middle one is where it should be at
    // half time.
    helper->pos = {{-0.5f, 0, 0}, {0, 0, 0}, {0.5f, 0.25f, 0}};
    basin->helper = helper;
    obj->gameObject()->SetActive(true);
    host.Step(2);  // the renderer gives the water its clean colour on its second frame
    return basin;
  }
  // An empty colour list is allowed and makes the bomb that changes nothing.
  SandboxObject* Bomb(std::vector<engine::Color> colors) {
    SandboxObject* ball = Make(kBall, {0, 0});
    ball->gameObject()->AddComponent<BathBall>()->colors = std::move(colors);
    return ball;
  }
  // What the place behaviour does with a bomb or a toy let go over the basin's slot.
  void Drop(Basin* basin, SandboxObject* obj, const char* slot) {
    SandboxObject* holder = basin->gameObject()->GetComponent<SandboxObject>();
    // The toy is in the slot before the hook runs, so the basin finds it among the slot's objects.
    PutInto(obj, holder, slot);
    basin->StartCustomActionAfterPlace(holder->FindSlot(slot), obj, nullptr);
  }
  // Both readers look at the shared asset, not at the renderer, so they show what the basin really
  // wrote to the water.
  engine::Vector4 Colour() const { return water->GetImageBaseColor(); }
  engine::Vector4 Splat() const { return water->image.GetVector("splatColor"); }

  engine::LogCapture log;
  actions_test::RecordingSounds sounds;
  engine::Ref<ShaderToyRendererAsset> water;
};

// One colour makes one segment of the full second, which is eight frames, stepped here as 1 + 3 +
// 4.
TEST_F(WashBasinTest, OneColourDissolvesInOneSegmentToExactlyThatColour) {
  Basin* basin = PlaceBasin();
  ASSERT_EQ(Colour(), V(kClean));
  SandboxObject* bomb = Bomb({kBlue});
  Drop(basin, bomb, "Bombs");
  EXPECT_TRUE(basin->isChanging());
  EXPECT_FALSE(basin->bathBallContainer->Enabled()) << "no second bomb while one dissolves";
  host.Step();  // the routine's first frame, also the dissolve's first
  EXPECT_EQ(sounds.played, std::vector<std::string>{"P151Market_BathBomb"});
  host.Step(3);
  // Four frames of 0.125 are 0.5 of a 1 second dissolve, so the scale has gone from 1 to 0.5.
  EXPECT_EQ(bomb->transform()->LocalScale().x, 0.5f);
  EXPECT_EQ(bomb->transform()->Position(), engine::Vector3(0, 0, 0)) << "half way: the path's second point";
  host.Step(4);
  EXPECT_EQ(Colour(), V(kBlue));
  EXPECT_EQ(bomb->transform()->LocalScale().x, 0.0f);
  EXPECT_FALSE(basin->isChanging());
  EXPECT_TRUE(basin->isChanged());
  EXPECT_TRUE(basin->bathBallContainer->Enabled());
  EXPECT_EQ(basin->shaderToyRenderer->mousePosition, engine::Vector4(0, 0, 0, 0)) << "the swirl point is reset";
  EXPECT_EQ(bomb->configs().sound.customFallSound, std::optional<std::string>(" "));
}

// Two colours split the second into two segments of four frames. Two frames in, the swirl is half
// way from red to blue: (0.5, 0, 0.5). At four frames the water is red, and at eight it is the
// average of both, again (0.5, 0, 0.5).
TEST_F(WashBasinTest, RedThenBlueIsRedAtHalfAndTheAverageAtTheEnd) {
  Basin* basin = PlaceBasin();
  Drop(basin, Bomb({kRed, kBlue}), "Bombs");
  host.Step(2);
  EXPECT_EQ(Splat(), V(engine::Color(0.5f, 0, 0.5f, 1))) << "the swirl runs from red to blue";
  host.Step(2);
  EXPECT_EQ(Colour(), V(kRed));
  host.Step(4);
  EXPECT_EQ(Colour(), V(engine::Color(0.5f, 0, 0.5f, 1)));
  EXPECT_EQ(Splat(), V(kBlue));
  EXPECT_TRUE(basin->isChanged());
}

TEST_F(WashBasinTest, ASecondBombUsesTheFirstUpAndBlendsOnFromThePresentColour) {
  Basin* basin = PlaceBasin();
  SandboxObject* first = Bomb({kRed});
  Drop(basin, first, "Bombs");
  // Nine frames are one more than the eight a dissolve takes, so the first bomb has surely
  // finished.
  host.Step(9);
  ASSERT_EQ(Colour(), V(kRed));
  Drop(basin, Bomb({kBlue}), "Bombs");
  // Checked before any frame is stepped: the old bomb goes as soon as the new one is taken, not
  // when the new one ends.
  EXPECT_FALSE(first->gameObject()->ActiveSelf()) << "the spent bomb is used up";
  host.Step(4);
  EXPECT_EQ(Colour(), V(engine::Color(0.5f, 0, 0.5f, 1))) << "half way from red, the colour it found, to blue";
  host.Step(4);
  EXPECT_EQ(Colour(), V(kBlue));
}

// Three clicks give two sounds: one on clean water, one for the wash, and none for the click that
// comes while the wash runs.
TEST_F(WashBasinTest, TheFaucetOnCleanWaterOnlyPlaysAndOnColouredWaterWashesTheColourAndTheBombAway) {
  Basin* basin = PlaceBasin();
  basin->clickSlot->onClick().Invoke();
  EXPECT_EQ(sounds.played, std::vector<std::string>{"P151Market_Faucet"});
  EXPECT_EQ(Colour(), V(kClean));
  host.StepSeconds(0.6f);
  EXPECT_FALSE(basin->isChanging());

  SandboxObject* bomb = Bomb({kRed});
  Drop(basin, bomb, "Bombs");
  host.Step(9);
  basin->clickSlot->onClick().Invoke();
  // The slot is empty at the click itself, with no frame in between, while the colour needs the
  // wash to run to its end.
  EXPECT_TRUE(basin->bathBallContainer->objects().empty()) << "the bomb is used up";
  basin->clickSlot->onClick().Invoke();  // ignored while it runs
  host.StepSeconds(0.6f);
  EXPECT_EQ(Colour(), V(kClean));
  EXPECT_EQ(basin->bubblePar(), nullptr);
  EXPECT_FALSE(basin->isChanged());
  EXPECT_FALSE(basin->isChanging());
  EXPECT_EQ(std::count(sounds.played.begin(), sounds.played.end(), "P151Market_Faucet"), 2);
}

// The ball template stands in for a pet. No frame is stepped, so the fade, the splash and the
// muted landing have to happen inside the hooks themselves.
TEST_F(WashBasinTest, APetInTheWaterFadesAndSplashesAndIsWholeAgainWhenTakenOut) {
  Basin* basin = PlaceBasin();
  SandboxObject* pet = Make(kBall, {0, 0});
  auto* fade = pet->gameObject()->AddComponent<FadeShaderCtrl>();
  Drop(basin, pet, "Pets");
  EXPECT_TRUE(fade->isOpen);
  EXPECT_EQ(sounds.played, std::vector<std::string>{"P151Market_FallInto_Water"});
  EXPECT_EQ(pet->configs().sound.customFallSound, std::optional<std::string>(" ")) << "no landing sound of its own";
  // The end hook is called directly and has to undo both changes: the fade closes and the sound
  // override is removed, not just set to another text.
  basin->EndCustomActionAfterPlace(basin->petContainer.Get(), pet, nullptr);
  EXPECT_FALSE(fade->isOpen);
  EXPECT_FALSE(pet->configs().sound.customFallSound.has_value());
}

TEST_F(WashBasinTest, ARestoredSpentBombDissolvesAgainToTheSameColour) {
  Basin* basin = PlaceBasin();
  SandboxObject* bomb = Bomb({kRed, kBlue});
  Drop(basin, bomb, "Bombs");
  host.Step(9);
  const engine::Vector4 before = Colour();
  // The hook is called without Drop because the bomb still lies in the slot. It is then both the
  // last bomb and the new one, and must not use itself up.
  basin->StartCustomActionAfterPlace(basin->bathBallContainer.Get(), bomb, nullptr);
  host.Step(9);
  // The second dissolve starts from (0.5, 0, 0.5) and not from the clean colour, yet ends the
  // same, since the end is the average of the bomb's own colours.
  EXPECT_EQ(Colour(), before);
  EXPECT_TRUE(bomb->gameObject()->ActiveSelf());
}

// Mended: the segment length dur / n divided the clock; a length of 0 or less now dissolves the
// whole bomb in the routine's first frame.
class WashBasinLengthTest : public WashBasinTest, public ::testing::WithParamInterface<float> {};

// The single frame must bring the end state of a two-colour dissolve: the average colour, scale 0
// and a basin ready for the next bomb.
TEST_P(WashBasinLengthTest, ALengthOfZeroOrLessDissolvesInOneFrame) {
  Basin* basin = PlaceBasin(GetParam());
  SandboxObject* bomb = Bomb({kRed, kBlue});
  Drop(basin, bomb, "Bombs");
  host.Step(1);
  EXPECT_EQ(Colour(), V(engine::Color(0.5f, 0, 0.5f, 1)));
  EXPECT_EQ(bomb->transform()->LocalScale().x, 0.0f);
  EXPECT_FALSE(basin->isChanging());
}

// Zero covers the division by the length, and -1 a length that a check for zero alone would let
// through.
INSTANTIATE_TEST_SUITE_P(ZeroOrLess, WashBasinLengthTest, ::testing::Values(0.0f, -1.0f));

TEST_F(WashBasinTest, ABombWithoutColoursChangesNothing) {
  Basin* basin = PlaceBasin();
  SandboxObject* first = Bomb({kRed});
  Drop(basin, first, "Bombs");
  host.Step(9);
  Drop(basin, Bomb({}), "Bombs");
  // The log text is matched literally, so rewording the message in the basin breaks this test.
  EXPECT_TRUE(log.Contains("bathBall.colors.Count===0======isChanging===False"));
  EXPECT_TRUE(first->gameObject()->ActiveSelf()) << "the last bomb is not used up";
  EXPECT_FALSE(basin->isChanging());
  // Nine more frames would show a dissolve that had started after all; the water has to stay red.
  host.Step(9);
  EXPECT_EQ(Colour(), V(kRed));
}

TEST_F(WashBasinTest, BombsAndTheBasinNameWhatTheyNeed) {
  std::vector<std::string> assets;
  PlaceBasin()->GetRequiredAssets(assets);
  auto* ball = Bomb({kRed})->gameObject()->GetComponent<BathBall>();
  ball->picPath = "Contents/P151Market/Textures/Duck.png";
  ball->GetRequiredAssets(assets);
  // Both calls append to the same list without clearing it, so the basin's bubble comes first and
  // the bomb's picture second.
  EXPECT_EQ(assets, (std::vector<std::string>{"Particles/Prefabs/p151/P151_Bubble.prefab", "Contents/P151Market/Textures/Duck.png"}));
}

}  // namespace
}  // namespace market_test
