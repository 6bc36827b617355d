// The doll tools: only a touch of the doll's "ParticleHair" slot acts; the face-paint disc makes
// a new kept face painting for each touch and has the doll wear it; the liquid gives the doll its
// colour from 0-255 channels.

#include "scenes/p102_snow/doll_paint_tools.h"

#include <gtest/gtest.h>

#include "engine/core/object_template.h"
#include "sandbox/behaviours/objects/doll_deployers.h"
#include "scenes/p102_snow/tests/snow_toys_fixture.h"

namespace snow_toys_test {
namespace {

// A doll's look that records the skin colours it is given.
class SkinRecorder : public Sandbox::IAnimatorDeployer {
 public:
  bool IsAniInitCompleted() const override { return true; }
  int LipstickIndex() const override { return -1; }
  void SetLipstickIndex(int) override {}
  bool isSleeping() const override { return false; }
  // Answers with the colour recorded last, or a default one before the first change.
  engine::Color skinColor() const override { return colours.empty() ? engine::Color() : colours.back(); }
  void ChangeLipsColor(int, bool) override {}
  void ChangeSkinColor(engine::Color colour, float saturation, bool canSerialize) override {
    colours.push_back(colour);
    saturations.push_back(saturation);
    // Stays true once a single call has asked for saving, so one check at the end of a test covers
    // all the calls before it.
    saved = saved || canSerialize;
  }
  void ResetMouthTint() override {}
  std::vector<engine::Color> colours;
  std::vector<float> saturations;
  bool saved = false;
};

// Stands in for the doll kit's generator: it is ready at once and offers only an animator
// deployer, with null for all clothing parts.
class DollGenerator : public engine::Behaviour, public Sandbox::IDeployersGenerator {
 public:
  bool isInited() const override { return true; }
  bool diyDress() const override { return false; }
  int SuitIndex() const override { return 0; }
  engine::Vector2 offset() const override { return {}; }
  engine::Vector3 scale() const override { return {1, 1, 1}; }
  engine::Vector3 extraOffset() const override { return {}; }
  bool IsAdult() const override { return true; }
  Sandbox::IDressUpDeployer* DressUpDeployer() const override { return nullptr; }
  Sandbox::ISuitDeployer* SuitDeployer() const override { return nullptr; }
  Sandbox::IShoesDeployer* ShoesDeployer() const override { return nullptr; }
  Sandbox::IClothDeployer* ClothDeployer() const override { return nullptr; }
  Sandbox::IAnimatorDeployer* AnimatorDeployer() const override { return &look; }
  // Mutable because the const AnimatorDeployer() hands out a non-const pointer to it.
  mutable SkinRecorder look;
};

// Sets up an adult doll whose main slot carries the generator, with the hair slot the tools react
// to, a hand slot they must ignore and a face slot for the paintings. Two painting templates stand
// ready under their content paths.
class DollToolsTest : public SnowToysFixture {
 protected:
  DollToolsTest() {
    doll = NewObject("Doll", {0, 0, 0}, nullptr, {{"_variety", "Adult"}, {"_path", "Objects/Doll.prefab"}});
    SandboxSlot* main = NewSlot(doll, "Body", {0, 0, 0}, {1, 2}, {{"_isMain", true}});
    generator = main->gameObject()->AddComponent<DollGenerator>();
    hair = NewSlot(doll, "ParticleHair", {0, 0.5f, 0}, {0.5f, 0.5f});
    hand = NewSlot(doll, "Hand_L", {-0.4f, 0, 0}, {0.2f, 0.2f});
    NewSlot(doll, "FacePainting", {0, 0.6f, 0}, {0.3f, 0.3f});
    // The slots and the generator are in place before the doll is activated.
    Activate(doll);
    for (const char* name : {"FacePaint_001", "FacePaint_002"}) {
      GameObject* root = engine::ObjectTemplate::Create(name);
      Configure(root->AddComponent<SandboxObject>(), root, {{"_path", std::string("Paints/") + name + ".prefab"}});
      // The key equals the object's own _path, so a painting made from this entry can be
      // recognised by Paintings().
      content[std::string("Paints/") + name + ".prefab"] = root;
    }
    host.Step();
  }
  int Paintings() const {
    int n = 0;
    for (SandboxObject* obj : engine::Object::FindObjectsOfType<SandboxObject>(true))
      n += obj->path().rfind("Paints/", 0) == 0;
    return n;
  }

  SandboxObject* doll = nullptr;
  DollGenerator* generator = nullptr;
  SandboxSlot* hair = nullptr;
  SandboxSlot* hand = nullptr;
};

TEST_F(DollToolsTest, TheLiquidGivesItsColourAtTheHairSlotOnly) {
  auto* liquid = GameObject::Create("Liquid")->AddComponent<LiquidToolCustomAction>();
  struct Case {
    float channel;
    engine::Color colour;
  };
  // The cases take both ends of the channel range and one value between: 51 / 255 is 0.2. Alpha is
  // scaled like the other channels.
  for (const Case& c : {Case{255, {1, 1, 1, 1}}, Case{0, {0, 0, 0, 0}}, Case{51, {0.2f, 0.2f, 0.2f, 0.2f}}}) {
    liquid->r = liquid->g = liquid->b = liquid->a = c.channel;
    // The hand is touched in every round, so a colour given there would show up in the total
    // checked after the loop.
    liquid->EnterCustomActionContact(hand, nullptr, nullptr);
    liquid->EnterCustomActionContact(hair, nullptr, nullptr);
    ASSERT_FALSE(generator->look.colours.empty());
    EXPECT_EQ(generator->look.colours.back(), c.colour) << c.channel;
  }
  // Three rounds with one hair touch each make 3; if the hand acted as well there would be 6.
  EXPECT_EQ(generator->look.colours.size(), 3u) << "the hand's touches did nothing";
  EXPECT_EQ(generator->look.saturations, (std::vector<float>{0, 0, 0}));
  EXPECT_FALSE(generator->look.saved) << "the liquid saves nothing";
}

TEST_F(DollToolsTest, EachTouchOfTheDiscPaintsANewKeptFacePaintingTheDollWears) {
  auto* disc = GameObject::Create("Disc")->AddComponent<EyeShadowDiscCustomAction>();
  disc->facePaintingPaths = {"Paints/FacePaint_001.prefab", "Paints/FacePaint_002.prefab"};
  // Wear is accepted on the face slot alone, so a started Wear means the painting went there and
  // not onto the hand or hair.
  Scripts()[BehaviourType::Wear].filter = [](SandboxSlot* r, SandboxObject*) { return r->gameObject()->Name() == "FacePainting"; };
  Take();
  disc->EnterCustomActionContact(hand, nullptr, nullptr);
  EXPECT_EQ(Paintings(), 0) << "a hand is not the hair slot";
  disc->EnterCustomActionContact(hair, nullptr, nullptr);
  // The same slot is touched again with no end of contact between, and this must still make a
  // second painting.
  disc->EnterCustomActionContact(hair, nullptr, nullptr);
  host.Step();
  // The hand's touch came before these two, so a total of 2 belongs to the hair slot alone.
  EXPECT_EQ(Paintings(), 2) << "one painting a touch";
  EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "Wear.start"), 2) << "each one put on";
  std::vector<std::string> paths;
  disc->GetRequiredAssets(paths);
  // The disc has to name both paths, in the order they were set.
  EXPECT_EQ(paths, disc->facePaintingPaths);
}

TEST_F(DollToolsTest, ADiscWithoutPaintingsOrADollWithoutAFaceSlotMakesNothing) {
  auto* disc = GameObject::Create("Disc")->AddComponent<EyeShadowDiscCustomAction>();
  // Here the doll has its face slot and only the list of paintings is empty.
  disc->EnterCustomActionContact(hair, nullptr, nullptr);
  disc->facePaintingPaths = {"Paints/FacePaint_001.prefab"};
  // The list is filled by now, so the missing face slot is the one thing that can keep the next
  // touch from making a painting. It is destroyed at once, as the touch follows in the same frame.
  engine::Object::DestroyImmediate(doll->FindSlot("FacePainting")->gameObject());
  disc->EnterCustomActionContact(hair, nullptr, nullptr);
  // A frame passes before the count, so that a painting made with a delay would be noticed too.
  host.Step();
  EXPECT_EQ(Paintings(), 0);
}

}  // namespace
}  // namespace snow_toys_test
