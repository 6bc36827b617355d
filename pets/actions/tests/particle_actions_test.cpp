// Effects on toys: a dragged tool's effects on what it touches and on itself, a tap's effect (and a
// tap that uses the toy up), and a tap's several effects.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/object_template.h"
#include "engine/render/particle_system.h"
#include "engine/render/particle_system_renderer.h"
#include "engine/render/sorting_group.h"
#include "foundation/scene_services.h"
#include "pets/actions/click_to_play_particle.h"
#include "pets/actions/click_to_play_particles.h"
#include "pets/actions/custom_action_play_particle.h"
#include "pets/actions/tests/recording_sounds.h"
#include "sandbox/tests/sandbox_behaviour_fixture.h"

namespace {

using namespace sandbox_test;
using Sandbox::ClickToPlayParticle;
using Sandbox::ClickToPlayParticles;
using Sandbox::CustomActionPlayParticle;
using Node = CustomActionPlayParticle::ContactNode;
using Contact = ProbeKind<BehaviourType::Contact>;

// Builds the tools, toys and effect templates for the particle actions. Contact effects are real
// objects found under their holder by name, while tap effects go through the fake player and are
// also listed in `played`.
class ParticleActionsTest : public BehaviourFixture {
 protected:
  ParticleActionsTest() {
    SoundGate::Install([this] { return &sounds; });
    // The scene's particle player: a plain object named after the path under the parent.
    SceneServices::SetPlayParticle([this](const ::ParticleInfo& info) {
      GameObject* effect = GameObject::Create(info.path, info.parent.Get());
      // The tilt lets a test see whether the action straightens the effect after the player
      // returns it.
      effect->transform()->SetLocalEulerAngles({0, 0, 30});
      played.push_back({info.path, info.sortGroup, info.destroyTime});
      return effect;
    });
  }
  // The installed lambdas point at this fixture, so they must go before its members do.
  ~ParticleActionsTest() override {
    SceneServices::SetPlayParticle(nullptr);
    SoundGate::Install({});
  }

  // An effect template: a looping system of `duration` and `lifetime`, with a second one on an
  // inactive child.
  GameObject* Effect(const std::string& name, float duration = 1.0f, float lifetime = 0.5f) {
    GameObject* effect = engine::ObjectTemplate::Create(name);
    for (GameObject* go : {effect, GameObject::Create("Inner", effect->transform())}) {
      auto* ps = go->AddComponent<engine::ParticleSystem>();
      // With playOnAwake off, a system that is playing was started by the action.
      ps->main().playOnAwake = false;
      ps->main().duration = duration;
      ps->main().startLifetime = lifetime;
      go->AddComponent<engine::ParticleSystemRenderer>();
    }
    // The inactive child shows whether a change to the effect also reaches parts that a search
    // through active objects would miss.
    effect->transform()->GetChild(0)->gameObject()->SetActive(false);
    return effect;
  }
  // A wand (the tool) with the given reactions, and two toys with a "Top" slot.
  CustomActionPlayParticle* MakeWand(std::vector<Node> nodes) {
    wand = NewObject("Wand", {-3, 0, 0}, nullptr, {{"_path", "Objects/Wand.prefab"}});
    NewSlot(wand, "Body", {0, 0.5f, 0}, {0.5f, 1}, {{"_isMain", true}});
    auto* action = wand->gameObject()->AddComponent<CustomActionPlayParticle>();
    // The reactions are in place before Activate, and the action refers to toys by variety and
    // slot name, so it can be built before them.
    action->contactNodeList = std::move(nodes);
    Activate(wand);
    for (const char* name : {"Cake", "Plate"}) {
      // Cake lands at x 0 and Plate at x 3, because the offset follows the size of `toys`. A test
      // that calls MakeWand again clears both lists first.
      SandboxObject* toy = NewObject(name, {toys.size() * 3.0f, 0, 0}, nullptr,
                                     {{"_path", std::string("Objects/") + name + ".prefab"}, {"_variety", "Food"}});
      NewSlot(toy, "Body", {0, 0, 0}, {2, 2}, {{"_isMain", true}});
      tops.push_back(NewSlot(toy, "Top", {0, 1, 0}, {1, 0.5f}));
      GameObject::Create("Spot", toy->transform())->transform()->SetLocalPosition({0.25f, 0.75f, 0});
      Activate(toy);
      toys.push_back(toy);
    }
    return action;
  }
  static int Count(const SandboxObject* holder, const std::string& name) {
    int n = 0;
    // The comparison adds 1 for a matching name and 0 otherwise.
    for (int i = 0; i < holder->transform()->ChildCount(); ++i) n += holder->transform()->GetChild(i)->gameObject()->Name() == name;
    return n;
  }
  // By whole name: an effect of the fake player is named after its path, slashes included.
  static GameObject* Child(const engine::Transform* holder, const std::string& name) {
    for (int i = 0; i < holder->ChildCount(); ++i)
      if (holder->GetChild(i)->gameObject()->Name() == name) return holder->GetChild(i)->gameObject();
    return nullptr;
  }
  static GameObject* Child(const SandboxObject* holder, const std::string& name) {
    return Child(holder->transform(), name);
  }
  int Interacts() const {
    int n = 0;
    for (const Lines& event : analytics) n += event.front() == "interact";
    return n;
  }

  struct Played {
    std::string path;
    int sortGroup;
    float destroyTime;
  };
  actions_test::RecordingSounds sounds;
  std::vector<Played> played;
  SandboxObject* wand = nullptr;
  std::vector<SandboxObject*> toys;
  std::vector<SandboxSlot*> tops;
};

// The first node has the right variety but the wrong slot, the second matches, and the third would
// match too. Stars without Hearts shows that the search stops at the first match.
TEST_F(ParticleActionsTest, OnlyTheFirstMatchingNodePlaysAndBothEffectsRunWithTheirInactivePart) {
  GameObject* stars = Effect("Stars");
  GameObject* hearts = Effect("Hearts");
  GameObject* trail = Effect("Trail");
  CustomActionPlayParticle* action = MakeWand({{"Food", "Body", hearts, 0, "", "", nullptr, 0, ""},
                                               {"Food", "Top", stars, 0, "Spot", "Magic_Sparkle", trail, 0, ""},
                                               {"Food", "Top", hearts, 0, "", "", nullptr, 0, ""}});
  action->EnterCustomActionContact(tops[0], wand, nullptr);
  EXPECT_EQ(Count(toys[0], "Stars"), 1);
  EXPECT_EQ(Count(toys[0], "Hearts"), 0);
  GameObject* effect = Child(toys[0], "Stars");
  EXPECT_EQ(effect->transform()->Position(), Vector3(0.25f, 0.75f, 0)) << "at the named point";
  EXPECT_EQ(effect->GetComponent<engine::SortingGroup>()->SortingOrder(), 100);
  EXPECT_TRUE(effect->GetComponent<engine::ParticleSystem>()->isPlaying());
  EXPECT_EQ(sounds.played, (std::vector<std::string>{"Magic_Sparkle"}));
  GameObject* tail = Child(wand, "Trail");
  ASSERT_NE(tail, nullptr);
  // The wand stands at x -3 and its Body slot is 0.5 up, which gives (-3, 0.5).
  EXPECT_EQ(tail->transform()->Position(), Vector3(-3, 0.5f, 0)) << "at the tool's main slot";
}

TEST_F(ParticleActionsTest, WithoutAPointTheEffectSitsAtTheMainSlotsMiddle) {
  CustomActionPlayParticle* action = MakeWand({{"Food", "Top", Effect("Stars"), 0, "", "", nullptr, 0, ""}});
  action->EnterCustomActionContact(tops[1], wand, nullptr);
  // Plate stands at x 3 with its Body slot at its origin. The touched Top slot would have given y
  // 1 instead.
  EXPECT_EQ(Child(toys[1], "Stars")->transform()->Position(), Vector3(3, 0, 0));
}

TEST_F(ParticleActionsTest, EachTouchedObjectIsReportedOncePerDrag) {
  CustomActionPlayParticle* action = MakeWand({{"Food", "Top", Effect("Stars"), 0, "", "", nullptr, 0, ""}});
  action->StartCustomActionDrag(nullptr, wand, nullptr);
  // Cake is touched twice in the same drag and counts once; Plate then makes it two.
  for (int pass = 0; pass < 2; ++pass) {
    action->EnterCustomActionContact(tops[0], wand, nullptr);
    action->EndCustomActionContact(tops[0], wand, nullptr);
  }
  action->EnterCustomActionContact(tops[1], wand, nullptr);
  EXPECT_EQ(Interacts(), 2);
  EXPECT_EQ(analytics.front(), (Lines{"interact", "None", "2", "Objects/Wand.prefab", "Objects/Cake.prefab"}));
  action->EndCustomActionDrag(nullptr, wand, nullptr);
  action->StartCustomActionDrag(nullptr, wand, nullptr);
  action->EnterCustomActionContact(tops[0], wand, nullptr);
  // The list of reported objects is emptied between drags, so Cake counts again and the total goes
  // from 2 to 3.
  EXPECT_EQ(Interacts(), 3) << "a new drag reports again";
}

TEST_F(ParticleActionsTest, TouchingANewSlotDestroysTheOldEffectsAtOnce) {
  CustomActionPlayParticle* action =
      MakeWand({{"Food", "Top", Effect("Stars"), 0, "", "", Effect("Trail"), 3.0f, ""}});
  action->EnterCustomActionContact(tops[0], wand, nullptr);
  // The second slot is entered without an end for the first, so the entry itself has to clear the
  // old effects.
  action->EnterCustomActionContact(tops[1], wand, nullptr);
  EXPECT_EQ(Count(wand, "Trail"), 1) << "the tool's old effect went before the new one came";
  // Ending the contact starts the gentle stop, and the trail would linger for its 3 seconds. The
  // next entry must not wait for that, or two copies would show at once.
  action->EndCustomActionContact(tops[1], wand, nullptr);
  action->EnterCustomActionContact(tops[1], wand, nullptr);
  EXPECT_EQ(Count(toys[1], "Stars"), 1) << "a gently stopping effect goes at once too";
  EXPECT_EQ(Count(wand, "Trail"), 1);
}

// The effect runs for duration plus lifetime, 1.0 + 0.5 = 1.5 seconds. A delay of 0.2 is shorter,
// so it goes at 1.5; a delay of 2.5 is longer and wins. The cases look just before and just after
// those moments.
TEST_F(ParticleActionsTest, AGentleStopEndsTheLoopAndWaitsForTheLongerOfDelayAndLifetime) {
  struct Case {
    float delay;
    float keptAt, goneAt;
  } cases[] = {{0.2f, 1.4f, 1.6f}, {2.5f, 2.4f, 2.6f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.delay);
    // Emptied so that tops[0] and toys[0] mean the Cake built for this case and not the one
    // before.
    toys.clear();
    tops.clear();
    CustomActionPlayParticle* action = MakeWand({{"Food", "Top", Effect("Stars", 1.0f, 0.5f), c.delay, "", "", nullptr, 0, ""}});
    action->EnterCustomActionContact(tops[0], wand, nullptr);
    action->EndCustomActionContact(tops[0], wand, nullptr);
    GameObject* effect = Child(toys[0], "Stars");
    EXPECT_FALSE(effect->GetComponent<engine::ParticleSystem>()->main().loop);
    // The loop has to end on the inactive child as well as on the root.
    EXPECT_FALSE(effect->transform()->GetChild(0)->GetComponent<engine::ParticleSystem>()->main().loop);
    host.StepSeconds(c.keptAt);
    EXPECT_EQ(Count(toys[0], "Stars"), 1);
    host.StepSeconds(c.goneAt - c.keptAt);
    EXPECT_EQ(Count(toys[0], "Stars"), 0);
  }
}

TEST_F(ParticleActionsTest, ReleasedOnAWasteBinTheToolIsNotCastAndTheEffectsStay) {
  CustomActionPlayParticle* action = MakeWand({{"Ashbin01", "Top", Effect("Stars"), 0, "", "", nullptr, 0, ""}});
  toys[0]->SetVariety("Ashbin01");
  // A contact made by hand, so its status shows whether the action ended it.
  auto contact = std::make_shared<Contact>(tops[0], wand);
  contact->SetStatus(BehaviourStatus::Started);
  action->EnterCustomActionContact(tops[0], wand, contact.get());
  action->StartCustomActionContact(tops[0], wand, contact.get());
  // Over the bin the start hook leaves the contact running and the effect looping; the end hook
  // below is what stops the loop.
  EXPECT_EQ(contact->status(), BehaviourStatus::Started);
  EXPECT_EQ(Count(toys[0], "Stars"), 1);
  EXPECT_TRUE(Child(toys[0], "Stars")->GetComponent<engine::ParticleSystem>()->main().loop);
  action->EndCustomActionContact(tops[0], wand, contact.get());
  EXPECT_FALSE(Child(toys[0], "Stars")->GetComponent<engine::ParticleSystem>()->main().loop);

  toys[1]->SetVariety("Food");
  // The node now matches Plate, so the bin's variety is what makes the difference, not a missing
  // reaction.
  action->contactNodeList[0].variety = "Food";
  action->StartCustomActionContact(tops[1], wand, contact.get());
  EXPECT_EQ(contact->status(), BehaviourStatus::Ended) << "anywhere else the contact ends and the tool is cast";
}

TEST_F(ParticleActionsTest, TheDragEffectShowsAfterItsDelayAndHidesAtTheEnd) {
  CustomActionPlayParticle* action = MakeWand({});
  GameObject* glow = GameObject::Create("Glow", wand->transform());
  auto* ps = glow->AddComponent<engine::ParticleSystem>();
  ps->main().playOnAwake = false;
  glow->SetActive(false);
  action->draggingParticle = glow;
  action->draggingPlayDelay = 0.5f;
  action->StartCustomActionDrag(nullptr, wand, nullptr);
  // 0.3 seconds is short of the 0.5 delay; the next step brings the total to 0.6 and past it.
  host.StepSeconds(0.3f);
  EXPECT_FALSE(glow->ActiveSelf());
  host.StepSeconds(0.3f);
  EXPECT_TRUE(glow->ActiveSelf());
  EXPECT_TRUE(ps->isPlaying());
  action->EndCustomActionDrag(nullptr, wand, nullptr);
  EXPECT_FALSE(glow->ActiveSelf());
  // Start and end fall in the same frame, so the delayed show is still pending and has to be
  // cancelled, or the glow would appear on a toy nobody drags.
  action->StartCustomActionDrag(nullptr, wand, nullptr);
  action->EndCustomActionDrag(nullptr, wand, nullptr);
  host.StepSeconds(0.6f);
  EXPECT_FALSE(glow->ActiveSelf()) << "a drag ended before the delay shows nothing";
}

// Adds a bell with a tap component on its main slot. Tap() raises the slot's click event directly,
// so no pointer input is needed.
class ClickParticleTest : public ParticleActionsTest {
 protected:
  ClickToPlayParticle* MakeBell(const Json& fields) {
    bell = NewObject("Bell", {1, 2, 0}, nullptr, {{"_path", "Objects/Bell.prefab"}});
    slot = NewSlot(bell, "Body", {0, 0, 0}, {1, 1}, {{"_isMain", true}});
    GameObject::Create("Sounds", bell->transform());
    // With the bell at y 2, the point lies at 2 - 0.7655 = 1.2345 in the world.
    GameObject::Create("Point", bell->transform())->transform()->SetLocalPosition({0, -0.7655f, 0});
    auto* click = slot->gameObject()->AddComponent<ClickToPlayParticle>();
    // The fields are set before Activate, and the step after it gives the component a frame before
    // the first tap.
    Configure(click, bell->gameObject(), fields);
    Activate(bell);
    host.Step();
    return click;
  }
  void Tap() { slot->onClick().Invoke(); }

  SandboxObject* bell = nullptr;
  SandboxSlot* slot = nullptr;
};

TEST_F(ClickParticleTest, AFreezingTapEffectIgnoresTapsUntilItsTimeIsUp) {
  // The taps come at 0, 1.0 and 2.1 seconds against an effect of 2.0. Freezing drops the middle
  // tap and leaves two plays; without it all three play.
  struct Case {
    bool playFreezing;
    size_t plays;
  } cases[] = {{true, 2}, {false, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.playFreezing);
    played.clear();
    MakeBell({{"particlePath", "Effects/Ring.prefab"}, {"delayDestroy", 2.0f}, {"playFreezing", c.playFreezing}});
    Tap();
    host.StepSeconds(1.0f);
    Tap();
    host.StepSeconds(1.1f);
    Tap();
    EXPECT_EQ(played.size(), c.plays);
  }
  EXPECT_EQ(played.back().destroyTime, 2.0f);
}

TEST_F(ClickParticleTest, ASetPointHighUpIsDrawnFurtherBack) {
  MakeBell({{"particlePath", "Effects/Ring.prefab"}, {"particlePlayTs", "Point"}, {"IsSortByLocalY", true},
            {"particalSoundEventName", "Bell_Ring"}});
  Tap();
  ASSERT_EQ(played.size(), 1u);
  // The order is the world height times -1000, cut to a whole number: 1.2345 gives -1234.
  EXPECT_EQ(played[0].sortGroup, -1234) << "world y 1.2345";
  GameObject* effect = Child(bell, "Effects/Ring.prefab");
  ASSERT_NE(effect, nullptr);
  EXPECT_NEAR(effect->transform()->Position().y, 1.2345f, 1e-5f);
  // The fake player returned the effect tilted by 30 degrees, so zero here means the action
  // straightened it.
  EXPECT_NEAR(effect->transform()->EulerAngles().z, 0.0f, 1e-4f) << "the effect stands straight";
  EXPECT_EQ(sounds.played, (std::vector<std::string>{"Bell_Ring"}));
}

TEST_F(ClickParticleTest, AnEmptyPathPlaysNothingButIsStillListed) {
  ClickToPlayParticle* click = MakeBell({{"particlePath", ""}});
  Tap();
  EXPECT_TRUE(played.empty());
  std::vector<std::string> assets;
  click->GetRequiredAssets(assets);
  EXPECT_EQ(assets, (std::vector<std::string>{""}));
}

TEST_F(ClickParticleTest, AUseUpTapPlaysThenTakesTheToyOutOfTheHand) {
  MakeBell({{"particlePath", "Effects/Poof.prefab"}, {"toworld", true}, {"DestroySelf", true}, {"DestroySound", "Poof"}});
  SandboxObject* doll = MakeObject("Doll", {5, 0});
  SandboxSlot* hand = NewSlot(doll, "HandL", {0.5f, 0, 0}, {0.3f, 0.3f}, {{"_slotTag", static_cast<int>(Tag::Hand)}});
  Hold(hand, bell);
  // Holding the bell creates this behaviour, and starting it makes it the bell's current one,
  // which is what the tap has to end before the toy goes.
  SandboxBehaviour* hold = SandboxBehaviourManager::GetBehaviour(BehaviourType::Hold, hand, bell);
  ASSERT_NE(hold, nullptr);
  hold->Start(nullptr);
  ASSERT_EQ(bell->currentBehaviour().get(), hold);
  engine::Ref<SandboxObject> gone = bell;
  Tap();
  EXPECT_EQ(hold->status(), BehaviourStatus::Ended);
  EXPECT_EQ(hand->ObjectCountExcept(nullptr), 0);
  EXPECT_EQ(sounds.played, (std::vector<std::string>{"Poof"}));
  host.Step();
  EXPECT_FALSE(gone.Get());
  // With `toworld` set the effect hangs under the world, so destroying the bell does not take it
  // along.
  EXPECT_NE(Child(world->transform(), "Effects/Poof.prefab"), nullptr) << "the effect outlives its toy";
}

TEST_F(ClickParticleTest, ABusyEntryEndsTheTapForTheEntriesAfterIt) {
  bell = NewObject("Drum", {0, 0, 0}, nullptr, {{"_path", "Objects/Drum.prefab"}});
  slot = NewSlot(bell, "Body", {0, 0, 0}, {1, 1}, {{"_isMain", true}});
  auto* click = slot->gameObject()->AddComponent<ClickToPlayParticles>();
  Configure(click, bell->gameObject(),
            {{"particleInfos",
              {{{"particlePath", "Effects/A.prefab"}, {"delayDestroy", 0.5f}},
               {{"particlePath", ""}},
               {{"particlePath", "Effects/B.prefab"}, {"delayDestroy", 2.0f}},
               {{"particlePath", "Effects/C.prefab"}, {"delayDestroy", 0.5f}}}}});
  Activate(bell);
  host.Step();
  Tap();
  host.StepSeconds(1.0f);
  Tap();
  std::vector<std::string> paths;
  for (const Played& p : played) paths.push_back(p.path);
  // The first tap plays A, B and C. One second later A, which lasts 0.5, is free and plays again,
  // but B runs for 2.0 and is still busy. That ends the tap, so C stays silent although its own
  // time is up.
  EXPECT_EQ(paths, (std::vector<std::string>{"Effects/A.prefab", "Effects/B.prefab", "Effects/C.prefab", "Effects/A.prefab"}));
  std::vector<std::string> assets;
  click->GetRequiredAssets(assets);
  // The asset list has one item for each of the four entries, whether or not the entry played.
  EXPECT_EQ(assets.size(), 4u);
}

}  // namespace
