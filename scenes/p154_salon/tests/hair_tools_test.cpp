// The salon's hair tools: the haircut half a second after the hair is reached, cancelled by the
// scissors' drag end only, the two-way draws, the roller taken off, and what the tools ignore.

#include <set>

#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "scenes/p154_salon/custum_action_after_drag_p154_hair_tool.h"
#include "scenes/p154_salon/salon_kit.h"
#include "scenes/p154_salon/tests/salon_fixture.h"

namespace salon_test {
namespace {

using Tool = CustumActionAfterDragP154HairTool;

// The tests call the tool's drag and contact handlers directly, so no pointer or overlap has to be
// simulated, and the delayed cut moves on only as the host is stepped.
class HairToolsTest : public SalonFixture {
 protected:
  // The filter refuses every slot, so a roller taken off finds no new place to land and its
  // belongSlot stays null.
  HairToolsTest() { Scripts()[BehaviourType::Place].filter = [](SandboxSlot*, SandboxObject*) { return false; }; }

  // A tool of that subvariety with its resting and working looks and its two blades.
  Tool* MakeTool(const std::string& kind) {
    // The kind goes into the subvariety and also into the path, and the path is what the analytics
    // line names: kind "5" is reported as "Objects/Scissors5.prefab".
    SandboxObject* obj = NewObject("Tool" + kind, {4, 0, 0}, world->transform(),
                                   {{"_variety", Tool::kVariety}, {"_subvariety", kind}, {"_path", "Objects/Scissors" + kind + ".prefab"}});
    SandboxSlot* main = NewSlot(obj, "Main", {0, 0, 0}, {0.3f, 0.3f}, {{"_isMain", true}});
    GameObject* look = GameObject::Create("Look", main->transform());
    GameObject::Create("Resting", look->transform());
    // Starts inactive, so that Working() turns true only once the tool has switched its look.
    GameObject::Create("Working", look->transform())->SetActive(false);
    GameObject* blades = GameObject::Create("Sprite", main->transform());
    for (const char* name : {"BladeA", "BladeB"}) {
      // Each blade gets a texture and sprite of its own. With a shared sprite a swap of the blades
      // could not be seen by comparing pointers.
      auto* texture = engine::AssetStore::Create<engine::Texture2D>(2, 2, engine::TextureFormat::RGBA32, false);
      GameObject::Create(name, blades->transform())
          ->AddComponent<engine::SpriteRenderer>()
          ->SetSprite(engine::Sprite::Create(texture, engine::Rect(0, 0, 2, 2), {0.5f, 0.5f}));
    }
    // Added after the children and before the activation, so the object is complete when it goes
    // live.
    auto* tool = obj->gameObject()->AddComponent<Tool>();
    Activate(obj);
    host.Step();
    return tool;
  }
  static SandboxObject* ObjOf(Tool* tool) { return tool->GetComponent<SandboxObject>(); }
  static bool Working(Tool* tool) { return ObjOf(tool)->mainSlot()->transform()->Find("Look/Working")->gameObject()->ActiveSelf(); }
  static engine::Sprite* Blade(Tool* tool) {
    return ObjOf(tool)->mainSlot()->transform()->Find("Sprite/BladeA")->gameObject()->GetComponent<engine::SpriteRenderer>()->sprite();
  }
  // The child drags the tool onto the doll's hair.
  static void Touch(Tool* tool, SandboxObject* doll) {
    // The drag starts before the contact, as it would in play. No drag end follows, so a test that
    // wants one must call it itself.
    tool->StartCustomActionDrag(nullptr, ObjOf(tool), nullptr);
    tool->EnterCustomActionContact(doll->FindSlot("ParticleHair"), ObjOf(tool), nullptr);
  }
  int Sparkles() const { return static_cast<int>(std::count(particles.begin(), particles.end(), SalonKit::kHairParticle)); }
};

TEST_F(HairToolsTest, ScissorsHeldOnTheHairForHalfASecondCut) {
  SandboxObject* doll = MakeDoll({0, 0}, 12, 3);
  Tool* scissors = MakeTool("5");
  // Read before the touch, because the touch already swaps the blades.
  engine::Sprite* blade = Blade(scissors);
  Touch(scissors, doll);
  EXPECT_NE(Blade(scissors), blade) << "the blades swap while dragged";
  EXPECT_TRUE(Working(scissors));
  // 0.4 s is still short of the half second; the next 0.15 s bring it to 0.55 s, just past it.
  host.StepSeconds(0.4f);
  EXPECT_EQ(Cloth(doll)->HairIndex(), 12);
  host.StepSeconds(0.15f);
  EXPECT_EQ(Cloth(doll)->HairIndex(), 81);
  EXPECT_EQ(Cloth(doll)->HairMatIndex(), 3) << "the colour stays";
  EXPECT_EQ(Sparkles(), 1);
  // Comparing the whole list also proves that no other sound was played.
  EXPECT_EQ(sounds.played, std::vector<std::string>{"Particle_DressUp"});
  ASSERT_EQ(Events("interact").size(), 1u);
  EXPECT_EQ(Events("interact")[0], (Lines{"interact", "P102", "2", "Objects/Scissors5.prefab", "Objects/Npc001.prefab"}));
}

TEST_F(HairToolsTest, LettingGoOfTheScissorsEarlyCancelsButMovingAwayDoesNot) {
  SandboxObject* doll = MakeDoll({0, 0}, 12);
  Tool* scissors = MakeTool("5");
  Touch(scissors, doll);
  host.StepSeconds(0.2f);
  scissors->EndCustomActionDrag(nullptr, ObjOf(scissors), nullptr);
  EXPECT_FALSE(Working(scissors));
  // With the 0.2 s before the release this makes 0.7 s, well after the cut would have been due.
  host.StepSeconds(0.5f);
  EXPECT_EQ(Cloth(doll)->HairIndex(), 12) << "let go within 0.5 s";
  EXPECT_EQ(Sparkles(), 0);

  // The cancelled cut left style 12, so the second half starts from the same hair. Here the wait
  // is 0.2 + 0.4 = 0.6 s.
  Touch(scissors, doll);
  host.StepSeconds(0.2f);
  scissors->EndCustomActionContact(doll->FindSlot("ParticleHair"), ObjOf(scissors), nullptr);
  host.StepSeconds(0.4f);
  EXPECT_EQ(Cloth(doll)->HairIndex(), 81) << "moved away, still dragging";
}

TEST_F(HairToolsTest, TheStylerKeepsItsCutWhenItsDragEnds) {
  SandboxObject* doll = MakeDoll({0, 0}, 12);
  Tool* styler = MakeTool("2");
  Touch(styler, doll);
  // The drag ends before any time has passed, the earliest possible release, and the cut still
  // comes. Whether a release cancels therefore depends on the subvariety.
  styler->EndCustomActionDrag(nullptr, ObjOf(styler), nullptr);
  host.StepSeconds(0.6f);
  EXPECT_EQ(Cloth(doll)->HairIndex(), 79);
}

TEST_F(HairToolsTest, TheTwoWayScissorsGiveEitherStyle) {
  struct Case {
    const char* kind;
    std::set<int> styles;
  };
  for (const Case& c : {Case{"4", {73, 76}}, Case{"7", {78, 80}}}) {
    SandboxObject* doll = MakeDoll({0, 0}, 12);
    Tool* scissors = MakeTool(c.kind);
    std::set<int> seen;
    // Were the two styles equally likely, 16 cuts would show only one of them in 2 of 65536 runs.
    // From the second round on the hair is already cut, so cutting again must work too.
    for (int i = 0; i < 16; ++i) {
      Touch(scissors, doll);
      host.StepSeconds(0.55f);
      seen.insert(Cloth(doll)->HairIndex());
    }
    EXPECT_EQ(seen, c.styles) << c.kind;
  }
  EXPECT_EQ(Tool::HairStyleOf("6", 0), 82);
  // 0 is the answer for a tool that cuts nothing.
  EXPECT_EQ(Tool::HairStyleOf("Hairdryer", 0), 0);
}

TEST_F(HairToolsTest, AHaircutTakesOffTheRollerWhichDropsAtTheDollShowingItsOwnLook) {
  SandboxObject* doll = MakeDoll({1, 0}, 12);
  SandboxObject* roller = Wear(doll, "HairRoll", "HairRoll");
  // Placed 0.3 beside the doll's x of 1, so that the move to 1.0 can be seen.
  roller->transform()->SetPosition({1.3f, 1.1f, 0});
  // The roller's own look starts hidden and the slot's picture starts visible, the reverse of what
  // the haircut must leave behind.
  GameObject::Create("Common", roller->transform())->SetActive(false);
  GameObject::Create("Sprite", doll->FindSlot("HairRoll")->transform());
  Tool* scissors = MakeTool("5");
  Touch(scissors, doll);
  host.StepSeconds(0.55f);
  EXPECT_EQ(roller->belongSlot(), nullptr);
  EXPECT_EQ(roller->transform()->Parent(), world->transform());
  EXPECT_NEAR(roller->transform()->Position().x, 1.0f, 1e-4f) << "moved to the doll's x";
  EXPECT_TRUE(roller->transform()->Find("Common")->gameObject()->ActiveSelf());
  EXPECT_FALSE(doll->FindSlot("HairRoll")->transform()->Find("Sprite")->gameObject()->ActiveSelf());
}

TEST_F(HairToolsTest, OtherSlotsOtherFiguresAndTheDryerGiveNoHaircut) {
  SandboxObject* doll = MakeDoll({0, 0}, 12);
  Tool* scissors = MakeTool("5");
  // The right doll but the wrong slot.
  scissors->EnterCustomActionContact(doll->FindSlot("HandL"), ObjOf(scissors), nullptr);
  SandboxObject* figure = MakeObject("Figure", {2, 0}, {1, 1}, {{"_variety", "Child"}});
  // The right slot name and tag, but on a figure of variety "Child" instead of "Adult".
  SandboxSlot* hair = MakeSlot(figure, "ParticleHair", Tag::Contact, {0, 1}, {0.5f, 0.5f});
  scissors->EnterCustomActionContact(hair, ObjOf(scissors), nullptr);
  EXPECT_FALSE(Working(scissors));
  Tool* dryer = MakeTool("Hairdryer");
  dryer->EnterCustomActionContact(doll->FindSlot("ParticleHair"), ObjOf(dryer), nullptr);
  EXPECT_TRUE(Working(dryer)) << "the dryer works over the hair";
  // Waits past the half second, so that a delayed cut begun by any of the three contacts would
  // show.
  host.StepSeconds(0.6f);
  EXPECT_EQ(Cloth(doll)->HairIndex(), 12);
  EXPECT_TRUE(analytics.empty());
}

}  // namespace
}  // namespace salon_test
