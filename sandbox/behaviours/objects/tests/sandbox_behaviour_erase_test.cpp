// The make-up and face-care tools: which tools work on which slots and when, and what each does on
// a hover: the lipstick, the face liquid's skin colours, the remover and the tissue's states, the
// hair dye's delay, the comb's loop sound, the analytics once per drag and the drop on release.

#include "sandbox/behaviours/objects/sandbox_behaviour_erase.h"

#include <cmath>

#include "engine/render/sprite_renderer.h"
#include "sandbox/behaviours/objects/erase_mark.h"
#include "sandbox/behaviours/objects/tests/make_up_fixture.h"
#include "sandbox/first_use_hook.h"

namespace objects_test {
namespace {

using Sandbox::SandboxBehaviourErase;

// Puts make-up tools over a doll's slots and compares what comes out with exact expectations. A
// test builds a doll and a tool, EraseOf looks up the behaviour joining one slot to one tool,
// Hover enters it and Leave takes the tool away again. The results land in shared recorders: the
// deployers' colours and event lines, sounds, particles, analytics and the log. These add up
// during a test, so a test empties them with Take or clear, or expects running totals. Delayed
// effects are reached by stepping the host's time.
void ExpectColor(const Color& got, const Color& want) {
  EXPECT_NEAR(got.r, want.r, 1e-6f);
  EXPECT_NEAR(got.g, want.g, 1e-6f);
  EXPECT_NEAR(got.b, want.b, 1e-6f);
  EXPECT_NEAR(got.a, want.a, 1e-6f);
}

TEST_F(MakeUpTest, ToolsWorkOnTheirOwnSlots) {
  SandboxObject* doll = MakeDoll("Mum", {0, 0});
  SandboxObject* tissue = MakeTool("Tissue", "TissueNotUse", {5, 0});
  struct Case {
    const char* slot;
    const char* tool;
    bool accepted;
  };
  const Case cases[] = {
      {"Lips", "Lipstick", true},
      {"Lips", "MakeupRemover", true},
      {"Lips", "TissueNotUse", true},
      {"Lips", "Liquid", false},
      {"Lips", "Hairdye", false},
      {"Lips", "TissueUsed", false},
      {"FacePainting", "MakeupRemover", true},
      {"FacePainting", "TissueNotUse", true},
      {"FacePainting", "Lipstick", false},
      {"FaciaMask", "MakeupRemover", true},
      {"FaciaMask", "TissueNotUse", true},
      {"FaceLiquid", "Liquid", true},
      {"FaceLiquid", "MakeupRemover", true},
      {"FaceLiquid", "Lipstick", false},
      {"Hair", "Hairdye", true},
      {"Hair", "HairTool3", true},
      {"Hair", "MakeupRemover", false},
      {"Hair", "Lipstick", false},
  };
  // Numbers the tools so that no two in the table share a name.
  int n = 0;
  for (const Case& c : cases) {
    // The tool stands at (5, 5), away from the doll at the origin. Being accepted is thus a matter
    // of slot and variety alone; whether the tool is over the slot is a separate question, asked
    // by Overlap.
    SandboxObject* tool = MakeTool("Tool" + std::to_string(n++), c.tool, {5, 5});
    EXPECT_EQ(EraseOf(SlotOf(doll, c.slot), tool) != nullptr, c.accepted) << c.slot << " " << c.tool;
  }
  // A remover is poured on a new tissue through any of its slots; nothing else is.
  EXPECT_NE(EraseOf(tissue->mainSlot(), MakeTool("Remover", "MakeupRemover", {5, 5})), nullptr);
  // The same tissue slot that took a remover refuses a lipstick, so the lookup gives null here
  // rather than a behaviour that is merely disabled.
  EXPECT_EQ(EraseOf(tissue->mainSlot(), MakeTool("Lipstick_1", "Lipstick", {5, 5})), nullptr);
}

TEST_F(MakeUpTest, EachToolIsOverTheSlotByItsOwnPart) {
  SandboxObject* doll = MakeDoll("Mum", {0, 0});
  SandboxSlot* lips = SlotOf(doll, "Lips");
  // nth picks among slots of the same name, which the two hair slots need. at is where the tool
  // stands when Overlap is asked.
  struct Case {
    const char* variety;
    Vector2 at;
    const char* slot;
    int nth;
    bool over;
  };
  // The slots are 1 x 1 boxes at (0, 0) (the second hair slot at (1, 0)), the tools' parts 0.5 x 0.5.
  const Case cases[] = {
      {"MakeupRemover", {0, 0}, "Lips", 0, true},
      {"MakeupRemover", {0.7f, 0}, "Lips", 0, true},  // the effect area touches the slot's collider
      {"MakeupRemover", {3, 3}, "Lips", 0, false},
      {"TissueNotUse", {0.7f, 0}, "Lips", 0, true},  // its body touches the slot's collider
      {"TissueNotUse", {0.8f, 0}, "Lips", 0, false},
      {"Lipstick", {0, 0}, "Lips", 0, true},
      {"Lipstick", {0.7f, 0}, "Lips", 0, false},  // the tip touches the collider but not the slot's point
      {"HairTool3", {1, 0}, "Hair", 1, true},
      {"HairTool3", {1, 0}, "Hair", 0, false},
  };
  // The limits follow from the half widths: 0.5 for a slot and 0.25 for a tool's part make 0.75.
  // At 0.7 the boxes still touch, at 0.8 they no longer do. The lipstick at 0.7 covers x 0.45 to
  // 0.95, which meets the box but misses the slot's point at 0, so it is not over.
  int n = 0;
  for (const Case& c : cases) {
    SandboxObject* tool = MakeTool("Tool" + std::to_string(n++), c.variety, c.at);
    SandboxBehaviour* erase = EraseOf(SlotOf(doll, c.slot, c.nth), tool);
    ASSERT_NE(erase, nullptr) << c.variety;
    EXPECT_EQ(erase->Overlap(), c.over) << c.variety << " at " << c.at.x << "," << c.at.y;
  }
  // An area tool that lost its effect area is never over.
  SandboxObject* remover = MakeTool("Bare", "MakeupRemover", {0, 0});
  // Removed immediately, so the child is already gone when Overlap looks for it on the next line.
  // The remover stands right on the lips, so position can't be the reason for the refusal.
  engine::Object::DestroyImmediate(remover->transform()->Find("EffectArea")->gameObject());
  EXPECT_FALSE(EraseOf(lips, remover)->Overlap());
}

// Checks IsEnabled apart from Overlap: the slot's contents decide, and the remover stays at the
// same place throughout.
TEST_F(MakeUpTest, ASlotTakesATouchWhenFullOrHoldingAFacePaintingOrUnderARemover) {
  SandboxObject* doll = MakeDoll("Mum", {0, 0});
  SandboxObject* remover = MakeTool("Remover", "MakeupRemover", {0, 0});
  SandboxSlot* painting = SlotOf(doll, "FacePainting");
  SandboxSlot* mask = SlotOf(doll, "FaciaMask");
  // Capacity 0: always full.
  EXPECT_TRUE(EraseOf(SlotOf(doll, "Lips"), remover)->IsEnabled());
  // Empty slots with room left refuse the touch, although the remover is accepted there and lies
  // over them.
  EXPECT_FALSE(EraseOf(painting, remover)->IsEnabled());
  EXPECT_FALSE(EraseOf(mask, remover)->IsEnabled());
  // One object goes into each of the two slots, so the different answers that follow come from the
  // kind of slot and not from the number held.
  Hold(painting, MakeObject("Paint", {0, 0}));
  Hold(mask, MakeObject("Mask", {0, 0}));
  EXPECT_TRUE(EraseOf(painting, remover)->IsEnabled());  // one of two is enough on a face painting
  EXPECT_FALSE(EraseOf(mask, remover)->IsEnabled());
  // The second object fills the mask slot, and being full is what enables it.
  Hold(mask, MakeObject("Mask2", {0, 0}));
  EXPECT_TRUE(EraseOf(mask, remover)->IsEnabled());
  SandboxObject* tissue = MakeTool("Tissue", "TissueNotUse", {0, 0});
  // With room for three and nothing put in, the tissue's slot can't count as full. It is enabled
  // all the same, because a remover is being held over a tissue.
  engine::OverwriteFromJson(Json{{"_maxObjectCount", 3}}, *tissue->mainSlot());
  EXPECT_TRUE(EraseOf(tissue->mainSlot(), remover)->IsEnabled());
}

// Follows one lipstick through three hovers to separate two rules: the colour, sound and particle
// depend on a change of colour, while the analytics depend on the drag.
TEST_F(MakeUpTest, ALipstickColoursTheMouthOnceAndReportsOncePerDrag) {
  SandboxObject* doll = MakeDoll("Mum", {0, 0});
  SandboxSlot* lips = SlotOf(doll, "Lips");
  SandboxObject* lipstick = MakeTool("Lipstick_P102_3", "Lipstick", {0, 0});
  // Drops the lines written while the doll and tool were built, so the next Take returns what the
  // hover caused and nothing older.
  Take();
  SandboxBehaviour* erase = Hover(lips, lipstick);
  // The 3 is the last field of the tool's name, Lipstick_P102_3. Renaming the tool would change
  // the colour expected here.
  EXPECT_EQ(Take(), Lines{"lips 3 saved"});
  EXPECT_EQ(sounds.played, Lines{"Particle_MakeUp@Sounds"});
  ASSERT_EQ(ParticlePaths(), Lines{SandboxBehaviourErase::kMakeUpParticle});
  EXPECT_EQ(particles[0].parent, "Mum");
  ASSERT_EQ(analytics.size(), 2u);
  // A hover that changes the colour reports two events in this order: the interaction with the
  // paths of both objects, then the dress-up with the doll's and the tool's names.
  EXPECT_EQ(analytics[0], (Lines{"interact", "None", "2", "Objects/Tools/Lipstick_P102_3.prefab",
                                 "Objects/Dolls/Mum.prefab"}));
  EXPECT_EQ(analytics[1], (Lines{"dressup", "Mum", "2", "Lipstick_P102_3"}));

  // Leaving and coming back in the same drag: the same lipstick changes nothing and reports nothing.
  Leave(erase);
  // The drag index has not moved since the first hover, so the counts below are the old totals:
  // one sound, one particle, two events.
  Hover(lips, lipstick);
  EXPECT_EQ(Take(), Lines{});
  EXPECT_EQ(Played(SandboxBehaviourErase::kMakeUpSound), 1);
  EXPECT_EQ(particles.size(), 1u);
  EXPECT_EQ(analytics.size(), 2u);

  // The next drag reports the touch again, still without a change.
  Leave(erase);
  // Raising the index stands for a new drag. Without it the next hover would count as part of the
  // old drag and report nothing.
  lipstick->SetDragIndex(lipstick->dragIndex() + 1);
  Hover(lips, lipstick);
  // The list covers the whole test: the first hover gave interact and dressup, and the new drag
  // adds a single interact, since putting on the colour already worn is no dress-up.
  EXPECT_EQ(Events(), (Lines{"interact", "dressup", "interact"}));
  EXPECT_EQ(Played(SandboxBehaviourErase::kMakeUpSound), 1);

  // A sleeping doll keeps her lipstick.
  Leave(erase);
  deployers->sleeping = true;
  // A lipstick of another number is needed here. With number 3 the colour would stay the same on a
  // waking doll too, and the check would prove nothing about sleep.
  SandboxObject* red = MakeTool("Lipstick_7", "Lipstick", {0, 0});
  Hover(lips, red);
  EXPECT_EQ(deployers->lipstick, 3);
  EXPECT_EQ(Played(SandboxBehaviourErase::kMakeUpSound), 1);
}

// Traces names to colours: Liquid_P102_3 has 3 as its third field and so takes row 7, while 5 and
// x are outside 1 to 4 and fall back to row 0.
TEST_F(MakeUpTest, AFaceLiquidSetsTheSkinColourOfItsNumber) {
  struct Case {
    const char* name;
    Color color;
  };
  // The third field (empty ones dropped) 1 to 4 names rows 1, 6, 7, 8; anything else row 0.
  const Case cases[] = {
      {"Liquid_P102_3", {1.0f, 200 / 255.0f, 180 / 255.0f, 1.0f}},
      {"Liquid__P102_5", {10 / 255.0f, 20 / 255.0f, 30 / 255.0f, 1.0f}},
      {"Liquid_P102_x", {10 / 255.0f, 20 / 255.0f, 30 / 255.0f, 1.0f}},
  };
  int n = 0;
  for (const Case& c : cases) {
    SandboxObject* doll = MakeDoll("Doll" + std::to_string(n++), {0, 0});
    SandboxObject* liquid = MakeTool(c.name, "Liquid", {0, 0});
    // Sounds and particles from the previous case would otherwise be counted again, and the exact
    // counts below would fail from the second case on.
    sounds.played.clear();
    particles.clear();
    Hover(SlotOf(doll, "FaceLiquid"), liquid);
    ExpectColor(deployers->skin, c.color);
    EXPECT_EQ(particles.size(), 1u) << c.name;
    // The sparkle sound follows after 0.4 s.
    host.StepSeconds(0.3f);
    // At 0.3 s the particle has been there since the hover but the sound is still waiting. The
    // next step brings the total to 0.5 s, past the 0.4 s delay.
    EXPECT_EQ(Played(SandboxBehaviourErase::kMakeUpSound), 0) << c.name;
    host.StepSeconds(0.2f);
    EXPECT_EQ(Played(SandboxBehaviourErase::kMakeUpSound), 1) << c.name;
    // The next doll is made at the same point, so this one has to be gone first.
    engine::Object::DestroyImmediate(doll->gameObject());
  }
}

TEST_F(MakeUpTest, AFaceLiquidOfTheWornColourOrAnUnreadableRowStaysSilent) {
  SandboxObject* doll = MakeDoll("Mum", {0, 0});
  SandboxSlot* face = SlotOf(doll, "FaceLiquid");
  // This is the very colour that Liquid_P102_3 stands for in the test above, so the hover finds
  // nothing to change.
  deployers->skin = {1.0f, 200 / 255.0f, 180 / 255.0f, 1.0f};
  Take();
  SandboxBehaviour* erase = Hover(face, MakeTool("Liquid_P102_3", "Liquid", {0, 0}));
  // A full second is well past the 0.4 s sound delay; checking at once would miss a sound that was
  // merely late.
  host.StepSeconds(1.0f);
  EXPECT_EQ(Take(), Lines{});
  EXPECT_EQ(Played(SandboxBehaviourErase::kMakeUpSound), 0);
  EXPECT_TRUE(particles.empty());
  // The touch is still reported, but without a dressup event, because no colour was put on.
  EXPECT_EQ(Events(), Lines{"interact"});
  Leave(erase);

  // Row 1 holds two numbers instead of four, and a liquid ending in 1 reads exactly that row. Row
  // 0 stays readable, so a silent fallback to it would show up as a changed skin.
  SetSkinRows({{"Skin_A", "128,128,128,255", 0.5f}, {"BodyColor_1", "255,200", 0.5f}});
  Hover(face, MakeTool("Liquid_P102_1", "Liquid", {0, 0}));
  host.StepSeconds(1.0f);
  EXPECT_EQ(Take(), Lines{});
  EXPECT_TRUE(log.Contains("a colour needs four numbers"));
  // The skin keeps the colour it had before the hover: a row that can't be read leads to a log
  // entry and to no partial colour.
  ExpectColor(deployers->skin, {1.0f, 200 / 255.0f, 180 / 255.0f, 1.0f});
  EXPECT_EQ(Played(SandboxBehaviourErase::kMakeUpSound), 0);
}

// The hook is tied to a real change of colour, not to the hover, which is why two hovers lead to
// one call.
TEST_F(MakeUpTest, ALipstickThatColoursADollTellsTheFirstUseHookOnce) {
  SandboxObject* doll = MakeDoll("Mum", {0, 0});
  SandboxSlot* lips = SlotOf(doll, "Lips");
  SandboxObject* lipstick = MakeTool("Lipstick_P102_3", "Lipstick", {0, 0});
  Lines told;
  Sandbox::FirstUseHook::Set([&told](SandboxObject* tool, SandboxSlot* slot) {
    told.push_back(tool->Name() + " on " + slot->gameObject()->Name());
  });
  SandboxBehaviour* erase = Hover(lips, lipstick);
  Leave(erase);
  Hover(lips, lipstick);  // the same colour again: nothing coloured, nothing told
  // The hook outlives the test, and the lambda holds a reference to the local list. It must be
  // cleared before the list goes out of scope, or a later lipstick would write to a dead object.
  Sandbox::FirstUseHook::Set(nullptr);
  EXPECT_EQ(told, Lines{"Lipstick_P102_3 on Lips"});
}

// Both a lipstick and a skin colour are waiting to be removed, and one hover takes off just one of
// them. The order shows in the state after each hover.
TEST_F(MakeUpTest, TheRemoverClearsAForeignLipstickFirstThenTheSkinColour) {
  SandboxObject* doll = MakeDoll("Mum", {0, 0});
  SandboxSlot* face = SlotOf(doll, "FaceLiquid");
  SandboxObject* remover = MakeTool("Remover", "MakeupRemover", {0, 0});
  deployers->lipstick = 4;  // the outfit's own is 1
  deployers->skin = {0.9f, 0.8f, 0.7f, 1.0f};
  Take();
  SandboxBehaviour* erase = Hover(face, remover);
  EXPECT_EQ(Take(), Lines{"mouth tint reset"});
  // The reset leaves -1 rather than the outfit's number 1, so -1 stands for no lipstick chosen.
  // The skin checked next must still be the changed one.
  EXPECT_EQ(deployers->lipstick, -1);
  ExpectColor(deployers->skin, {0.9f, 0.8f, 0.7f, 1.0f});
  EXPECT_EQ(Played(SandboxBehaviourErase::kMakeUpSound), 1);
  EXPECT_EQ(ParticlePaths(), Lines{SandboxBehaviourErase::kRemoverParticle});

  // The next hover resets the skin to the outfit's colour, kept to three decimals.
  Leave(erase);
  // No new drag is started here, so the effect is tied to entering the slot and not to the drag
  // index, unlike the analytics.
  Hover(face, remover);
  EXPECT_EQ(Take(), Lines{"skin 0.50 saved"});
  // Three decimals matter for the comparison: 128 / 255 is 0.50196, which is kept as 0.502.
  // ExpectColor allows a difference of 0.000001, so the unrounded value would fail.
  ExpectColor(deployers->skin, {0.502f, 0.502f, 0.502f, 1.0f});
  EXPECT_EQ(Played(SandboxBehaviourErase::kMakeUpSound), 2);

  // The default colour again, or a skin colour never set: nothing.
  for (Color skin : {Color{0.502f, 0.502f, 0.502f, 1.0f}, Sandbox::IAnimatorDeployer::kUnsetSkinColor}) {
    Leave(erase);
    // Changed between Leave and Hover, so the new value is in place before the remover enters
    // again.
    deployers->skin = skin;
    Hover(face, remover);
    EXPECT_EQ(Take(), Lines{});
    EXPECT_EQ(Played(SandboxBehaviourErase::kMakeUpSound), 2);
  }

  // The outfit's own lipstick stays.
  Leave(erase);
  deployers->lipstick = 1;
  // Lipstick 1 is the outfit's own, so even a hover right on the lips slot leaves it there.
  Hover(SlotOf(doll, "Lips"), remover);
  EXPECT_EQ(deployers->lipstick, 1);
}

TEST_F(MakeUpTest, TheRemoverTakesAFacePaintingOffAnAdultSilently) {
  SandboxObject* doll = MakeDoll("Mum", {0, 0});
  SandboxSlot* painting = SlotOf(doll, "FacePainting");
  SandboxObject* paint = MakeObject("Paint", {0, 0});
  Hold(painting, paint);
  // A Ref turns false once its object is destroyed. The plain paint pointer could not be asked
  // about that afterwards.
  engine::Ref<engine::GameObject> paintObject = paint->gameObject();
  Hover(painting, MakeTool("Remover", "MakeupRemover", {0, 0}));
  // One frame passes before the checks, so the removal may finish after the hover itself.
  host.Step();
  EXPECT_TRUE(painting->objects().empty());
  EXPECT_FALSE(paintObject);
  EXPECT_EQ(Played(SandboxBehaviourErase::kMakeUpSound), 0);
  ASSERT_EQ(particles.size(), 1u);
  EXPECT_EQ(particles[0].parent, "Mum");
  // A face painting slot reports the dress-up only.
  EXPECT_EQ(Events(), Lines{"dressup"});
}

// Builds a tissue by hand, because its state shows in three child objects of the main slot, of
// which one is visible at a time: dry, wet or creased. The tests read the state from these
// children and from the variety, which changes when the tissue is used up.
class TissueTest : public MakeUpTest {
 protected:
  TissueTest() {
    tissue = NewObject("Tissue", {0.5f, 0.5f, 0}, nullptr,
                       {{"_variety", "TissueNotUse"}, {"_path", "Objects/Tissue.prefab"}});
    SandboxSlot* body = NewSlot(tissue, "Body", {0, 0, 0}, {0.5f, 0.5f}, {{"_isMain", true}});
    dry = GameObject::Create("Wry", body->transform());
    // The dry look needs a renderer because its alpha counts: a test below makes it transparent
    // and the remover then has no effect.
    dry->AddComponent<engine::SpriteRenderer>();
    wet = GameObject::Create("Wet", body->transform());
    crease = GameObject::Create("Crease", body->transform());
    // A new tissue starts dry, so the other two looks are switched off before the tissue is
    // activated.
    wet->SetActive(false);
    crease->SetActive(false);
    // Comes last, when the slot and all three looks are already in place for whatever runs on
    // activation.
    Activate(tissue);
  }
  SandboxObject* tissue;
  GameObject* dry;
  GameObject* wet;
  GameObject* crease;
};

// Walks through the two steps in order. Wetting changes the look but not the variety, so the
// tissue can still wipe; wiping changes both and ends its use.
TEST_F(TissueTest, ATissueGoesFromDryToWetToUsed) {
  SandboxObject* doll = MakeDoll("Mum", {0, 0});
  SandboxObject* remover = MakeTool("Remover", "MakeupRemover", {0.5f, 0.5f});
  Hover(tissue->mainSlot(), remover);
  EXPECT_FALSE(dry->ActiveSelf());
  EXPECT_TRUE(wet->ActiveSelf());
  EXPECT_EQ(tissue->variety(), "TissueNotUse");
  EXPECT_EQ(Played(SandboxBehaviourErase::kMakeUpSound), 0);

  // The wet tissue wipes a removable lipstick off and is used up at once.
  deployers->lipstick = 4;
  // A scale and a turn that differ from the defaults are set on purpose. The checks below would
  // otherwise pass even if using up the tissue did not reset them.
  tissue->transform()->SetLocalScale({2, 2, 1});
  tissue->transform()->SetLocalEulerAngles({0, 0, 30});
  SandboxBehaviour* wipe = Hover(SlotOf(doll, "Lips"), tissue);
  EXPECT_EQ(deployers->lipstick, -1);
  // The behaviour ends inside the hover, without a Leave or a release, because the used tissue has
  // no more work on this slot.
  EXPECT_EQ(wipe->status(), BehaviourStatus::Ended);
  EXPECT_EQ(tissue->variety(), "TissueUsed");
  EXPECT_FALSE(wet->ActiveSelf());
  EXPECT_TRUE(crease->ActiveSelf());
  EXPECT_EQ(tissue->transform()->LocalScale(), Vector3(1, 1, 1));
  EXPECT_NEAR(tissue->transform()->LocalEulerAngles().z, 0.0f, 1e-4f);
  EXPECT_EQ(Played(SandboxBehaviourErase::kMakeUpSound), 1);
  // Placed at the doll's eyes: the wipe's particle and the one of the lipstick's removal.
  EXPECT_EQ(ParticlePaths(),
            (Lines{SandboxBehaviourErase::kRemoverParticle, SandboxBehaviourErase::kRemoverParticle}));
  // The same slot accepts a TissueNotUse, so the changed variety alone is enough to shut the
  // tissue out.
  EXPECT_EQ(EraseOf(SlotOf(doll, "FaciaMask"), tissue), nullptr);
}

TEST_F(TissueTest, AnInvisibleDryLookTakesNoRemover) {
  // The object stays active and just its alpha becomes 0. Being active is therefore not enough:
  // the dry look must also be visible before a remover wets it, and without that the touch isn't
  // reported either.
  dry->GetComponent<engine::SpriteRenderer>()->SetColor({1, 1, 1, 0});
  Hover(tissue->mainSlot(), MakeTool("Remover", "MakeupRemover", {0.5f, 0.5f}));
  EXPECT_TRUE(dry->ActiveSelf());
  EXPECT_FALSE(wet->ActiveSelf());
  EXPECT_TRUE(analytics.empty());
}

TEST_F(TissueTest, ATissueWipesAFacePaintingOffAndIsUsed) {
  SandboxObject* doll = MakeDoll("Mum", {0, 0});
  SandboxSlot* painting = SlotOf(doll, "FacePainting");
  Hold(painting, MakeObject("Paint", {0, 0}));
  // The tissue is still dry here: wiping doesn't require that a remover was poured on it first.
  Hover(painting, tissue);
  EXPECT_TRUE(painting->objects().empty());
  EXPECT_EQ(tissue->variety(), "TissueUsed");
}

// Uses the same tissue twice to show that a wipe without effect doesn't use it up. The unset
// colour is a marker and not a colour to reset.
TEST_F(TissueTest, ATissueWipesAChangedSkinColourBackButNotOneNeverSet) {
  SandboxObject* doll = MakeDoll("Mum", {0, 0});
  SandboxSlot* face = SlotOf(doll, "FaceLiquid");
  Hover(face, tissue);
  EXPECT_EQ(tissue->variety(), "TissueNotUse");
  EXPECT_EQ(deployers->skin, Sandbox::IAnimatorDeployer::kUnsetSkinColor);
  Leave(EraseOf(face, tissue));
  // A real colour replaces the marker, so the second hover has something to wipe and the tissue is
  // spent on it.
  deployers->skin = {0.9f, 0.8f, 0.7f, 1.0f};
  Hover(face, tissue);
  ExpectColor(deployers->skin, {0.502f, 0.502f, 0.502f, 1.0f});
  EXPECT_EQ(tissue->variety(), "TissueUsed");
}

// Steps through the dye's timeline: nothing at 0.4 s, the colour and particle by 0.55 s, and the
// sound somewhere after that but before 1.2 s.
TEST_F(MakeUpTest, AHairDyeActsAfterHalfASecond) {
  SandboxObject* doll = MakeDoll("Mum", {0, 0});
  SandboxSlot* hair = SlotOf(doll, "Hair");
  SandboxObject* dye = MakeTool("Hairdye_P003_4", "Hairdye", {0, 0});
  Take();
  SandboxBehaviour* erase = Hover(hair, dye);
  host.StepSeconds(0.4f);
  EXPECT_EQ(Take(), Lines{});
  host.StepSeconds(0.15f);
  EXPECT_EQ(Take(), Lines{"hair 4 saved"});
  EXPECT_EQ(ParticlePaths(), Lines{SandboxBehaviourErase::kDyeParticle});
  // Colour and sound don't come together: at 0.55 s the hair is already dyed while the sound is
  // still to come.
  EXPECT_EQ(Played(SandboxBehaviourErase::kMakeUpSound), 0);
  host.StepSeconds(0.65f);
  EXPECT_EQ(Played(SandboxBehaviourErase::kMakeUpSound), 1);

  // The dye of the colour worn: nothing changes and nothing sounds; leaving stops the wait.
  Leave(erase);
  Hover(hair, dye);
  host.StepSeconds(2.0f);
  EXPECT_EQ(Take(), Lines{});
  EXPECT_EQ(Played(SandboxBehaviourErase::kMakeUpSound), 1);
  EXPECT_EQ(particles.size(), 1u);
  Leave(erase);
  // Counts the routines still running in the scheduler. Zero shows that no wait outlives the hover
  // it belongs to.
  EXPECT_EQ(engine::detail::RoutineScheduler::RunningCount(), 0u);

  // Taken away before half a second: no dye.
  SandboxBehaviour* other = Hover(hair, MakeTool("Hairdye_P003_2", "Hairdye", {0, 0}));
  host.StepSeconds(0.2f);
  Leave(other);
  host.StepSeconds(1.0f);
  EXPECT_EQ(deployers->hair, 4);
}

TEST_F(MakeUpTest, ACombSoundsFromTheFirstHairSlotUntilItLeavesTheLast) {
  SandboxObject* doll = MakeDoll("Mum", {0, 0});
  // At x 0.5 with a body 2 wide, the comb covers x -0.5 to 1.5 and so the points of both hair
  // slots, at 0 and 1, at the same time.
  SandboxObject* comb = NewObject("Comb", {0.5f, 0, 0}, nullptr, {{"_variety", "HairTool3"}});
  NewSlot(comb, "Body", {0, 0, 0}, {2, 1}, {{"_isMain", true}})
      ->gameObject()
      ->AddComponent<Sandbox::EraseMark>();
  Activate(comb);
  // Two behaviours share the counter in the comb's EraseMark. It goes 1, 2 on entering and 1, 0 on
  // leaving; the loop starts on the first step up and stops on the return to 0. A sound per
  // behaviour would play twice, or stop while the comb is still in the hair.
  SandboxBehaviour* first = Hover(SlotOf(doll, "Hair", 0), comb);
  SandboxBehaviour* second = Hover(SlotOf(doll, "Hair", 1), comb);
  EXPECT_EQ(Played(SandboxBehaviourErase::kCombSound), 1);
  Leave(first);
  EXPECT_EQ(Played(SandboxBehaviourErase::kCombStopSound), 0);
  Leave(second);
  EXPECT_EQ(sounds.played, (Lines{"P102Ice_Comb@Sounds", "P102Ice_Comb_Stop@Sounds"}));
  // A count other than 0 would carry over to the next pass through the hair and spoil its start or
  // stop.
  EXPECT_EQ(comb->mainSlot()->gameObject()->GetComponent<Sandbox::EraseMark>()->EraseEnterCount, 0);
}

TEST_F(MakeUpTest, ReleasingAToolOverItsSlotDropsItBelowTheDollWithoutASecondEffect) {
  // Covers y -4 to -2 across the whole width, so a tool dropped from the doll at the origin has
  // somewhere to land.
  SandboxObject* ground = MakeObject("Ground", {0, -3}, {40, 2}, {}, nullptr, Tag::Ground);
  SandboxObject* doll = MakeDoll("Mum", {0, 0});
  SandboxObject* lipstick = MakeTool("Lipstick_3", "Lipstick", {0, 0});
  Take();
  SandboxBehaviour* erase = Hover(SlotOf(doll, "Lips"), lipstick);
  // Start is the release at the end of the drag. The hover has already coloured the lips, so Start
  // has the drop left to do.
  erase->Start(nullptr, nullptr);
  // Take covers the hover and the release together, so a second colouring would add a line here.
  EXPECT_EQ(Take(), Lines{"lips 3 saved"});
  EXPECT_EQ(erase->status(), BehaviourStatus::Ended);
  EXPECT_EQ(lipstick->belongSlot(), ground->mainSlot());
  // The drop moves the tool to another slot while this behaviour is ending. The log shows that it
  // was not ended a second time on the way.
  EXPECT_FALSE(log.Contains("don't end twice"));
}

TEST_F(MakeUpTest, AToolIsNeverRestoredFromASave) {
  SandboxObject* doll = MakeDoll("Mum", {0, 0});
  Take();
  // Calls the restore directly, without a hover. It leaves a log entry instead of colouring the
  // doll, since a tool's touch is not something a save brings back.
  EraseOf(SlotOf(doll, "Lips"), MakeTool("Lipstick_3", "Lipstick", {0, 0}))->DeserializeStart();
  EXPECT_EQ(Take(), Lines{});
  EXPECT_TRUE(log.Contains("Behaviour not implement IBehaviourSerializable"));
  EXPECT_EQ(Played(SandboxBehaviourErase::kMakeUpSound), 0);
}

// Repeats the comb's rule with a real drag, so the hover search decides the order in which slots
// are entered and left, instead of Hover and Leave calls.
TEST_F(MakeUpTest, ACombDraggedAcrossTheHairSoundsOnceFromTheFirstSlotToLeavingTheLast) {
  MakeDoll("Mum", {10, 0});
  SandboxObject* comb = NewObject("Comb", {0, 0, 0}, nullptr,
                                  {{"_variety", "HairTool3"}, {"_configs", {{"drag", {{"isGiver", true}}}}}});
  // The width of 1.2 is what makes both slots overlap for a while: at x 10.5 the body covers 9.9
  // to 11.1, including both slot points at 10 and 11, while at 10 or 11 it covers one of them.
  NewSlot(comb, "Body", {0, 0, 0}, {1.2f, 1}, {{"_isMain", true}})
      ->gameObject()
      ->AddComponent<Sandbox::EraseMark>();
  Activate(comb);
  // The comb has to be picked up and the lift given time before the moves below count as a drag.
  SandboxBehaviourDrag* drag = Lift(comb, {0, 0});
  host.StepSeconds(0.3f);
  MoveTo(drag, {0, 0});
  // The comb's body reaches the first hair slot at x 10, both at x 10.5, the second only at x 11.
  const struct {
    // starts and stops are totals since the beginning of the test, so an unchanged 1 means that
    // nothing new sounded on that leg.
    Vector2 at;
    int starts;
    int stops;
  } steps[] = {{{10, 0}, 1, 0}, {{10.5f, 0}, 1, 0}, {{11, 0}, 1, 0}, {{15, 5}, 1, 1}};
  for (const auto& step : steps) {
    // The finger walks there in short steps and rests while the hover search runs.
    const Vector2 from = pointer->position;
    // Twenty equal parts of the leg: from 0 to 10 that is 0.5 a move, from 10 to 10.5 it is 0.025.
    // A single jump would skip the places in between.
    for (int i = 1; i <= 20; ++i) MoveTo(drag, from + (step.at - from) * (i / 20.0f));
    for (int i = 0; i < 8; ++i) MoveTo(drag, step.at);
    EXPECT_NEAR(World(comb).x, step.at.x, 1e-3f);
    EXPECT_EQ(Played(SandboxBehaviourErase::kCombSound), step.starts) << step.at.x;
    EXPECT_EQ(Played(SandboxBehaviourErase::kCombStopSound), step.stops) << step.at.x;
  }
}

}  // namespace
}  // namespace objects_test
