// The checkout gate and the coffee spout on the real behaviours: the market's goods and a tap set
// off the gate's alarm, a second alarm restarts its time, what is let go on the gate falls through;
// a cup under the running spout fills within five frames with one "interact", stops when taken
// away, and every cup stops when the machine is switched.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/asset_store.h"
#include "engine/render/material.h"
#include "engine/render/shader.h"
#include "engine/render/sprite_renderer.h"
#include "scenes/p005_party/drink.h"
#include "scenes/p151_market/custom_action_contact_canner.h"
#include "scenes/p151_market/custom_action_pick_up_coffee.h"
#include "scenes/p151_market/tests/market_toy_fixture.h"

namespace market_test {
namespace {

using Gate = CustomActionContactCanner;
using Spout = CustomActionPickUpCoffee;
using Cup = CustomActionAfterContactDrinkMachine;

class ScannerTest : public MarketToyTest {
 protected:
  ScannerTest() {
    gateObj = MakeObject("Gate", {0, 0}, {1, 2});
    // The event collider sits 1.2 above the gate's origin, the height at which the tests put their
    // goods.
    gateObj->mainSlot()->eventCollider()->SetOffset({0, 1.2f});
    gateObj->gameObject()->SetActive(false);
    gate = gateObj->gameObject()->AddComponent<Gate>();
    gate->BlinkTime = 1.0f;
    // The green lights start off and the blue one on, which is the resting state that Blue()
    // checks.
    for (const char* name : {"Green1", "Green2"}) {
      GameObject* green = GameObject::Create(name, gateObj->transform());
      green->SetActive(false);
      gate->Greens.emplace_back(green);
    }
    gate->Blues = GameObject::Create("Blue", gateObj->transform());
    gate->MainSlot = gateObj->mainSlot();
    gateObj->gameObject()->SetActive(true);
    // One frame lets the gate start before a test sends it a contact or a tap.
    host.Step();
  }
  // Green() and Blue() are not opposites: each wants all three lights right, so a half-switched
  // gate fails both.
  bool Green() const { return gate->Greens[0]->ActiveSelf() && gate->Greens[1]->ActiveSelf() && !gate->Blues->ActiveSelf(); }
  bool Blue() const { return !gate->Greens[0]->ActiveSelf() && !gate->Greens[1]->ActiveSelf() && gate->Blues->ActiveSelf(); }
  SandboxObject* BornIn(const char* page) {
    SandboxObject* goods = Toy(std::string("Goods") + page, {0, 1.2f});
    // The gate tells goods apart by this saved birth page, so the two toys in the alarm test
    // differ in nothing else that matters to it.
    goods->objectSerializeInfo().BirthPlace = page;
    return goods;
  }
  int Warnings() const { return static_cast<int>(std::count(sounds.played.begin(), sounds.played.end(), "P151Market_ScannerWarn")); }

  SandboxObject* gateObj = nullptr;
  Gate* gate = nullptr;
};

TEST_F(ScannerTest, GoodsBornInTheMarketSetOffTheAlarmAndOthersDoNot) {
  // The foreign goods go first, while the gate is at rest; after an alarm the lights could still
  // be green from the earlier contact.
  gate->EnterCustomActionContact(gateObj->mainSlot(), BornIn("P102"), nullptr);
  EXPECT_TRUE(Blue());
  EXPECT_EQ(Warnings(), 0);
  gate->EnterCustomActionContact(gateObj->mainSlot(), BornIn("P151"), nullptr);
  EXPECT_TRUE(Green());
  EXPECT_EQ(Warnings(), 1);
  // BlinkTime is 1.0 s in this fixture, so 1.1 s is just past the end of the alarm.
  host.StepSeconds(1.1f);
  EXPECT_TRUE(Blue()) << "the alarm lasts BlinkTime";
}

TEST_F(ScannerTest, ATapAlwaysSetsItOffAndASecondAlarmLastsBlinkTimeFromTheSecond) {
  gateObj->mainSlot()->onClick().Invoke();
  EXPECT_TRUE(Green());
  host.StepSeconds(0.6f);
  gateObj->mainSlot()->onClick().Invoke();
  // The second tap warns again although the first alarm is still running.
  EXPECT_EQ(Warnings(), 2);
  // Had the second tap not restarted the time, the lights would have gone blue 1.0 s after the
  // first tap, which is 0.3 s before this check.
  host.StepSeconds(0.7f);
  EXPECT_TRUE(Green()) << "1.3 s after the first, 0.7 s after the second";
  // 0.7 + 0.4 = 1.1 s after the second tap, so the restarted alarm is over as well.
  host.StepSeconds(0.4f);
  EXPECT_TRUE(Blue());
}

TEST_F(ScannerTest, WhatIsLetGoOnTheGateFallsThroughToTheFloor) {
  SandboxObject* goods = BornIn("P151");
  goods->transform()->SetPosition({0.8f, 1.2f, 0});
  // The contact is started by hand, as if the goods had just been let go there; the two seconds
  // after it leave time for the fall.
  gate->StartCustomActionContact(gateObj->mainSlot(), goods, nullptr);
  host.StepSeconds(2.0f);
  EXPECT_EQ(HolderOf(goods), floor);
}

class CoffeeTest : public MarketToyTest {
 protected:
  CoffeeTest() {
    engine::Shader* shader = engine::Shader::Find("Test/Liquid");
    // Registered only when the name is not found, so the constructor can run for every test of the
    // process without registering it twice.
    if (!shader) shader = engine::Shader::Register("Test/Liquid", nullptr);
    liquid = engine::AssetStore::Create<engine::Material>(shader);
    machine = MakeObject("CoffeeMachine", {0, 2}, {1, 1}, {{"_path", "Contents/P151Market/Prefabs/Obj_P151_Coffee.prefab"}});
    machine->gameObject()->SetActive(false);
    GameObject* switcher = GameObject::Create("Switcher", machine->transform());
    // Children are numbered in the order they are made: Off is 0 and On is 1. With currentIndex at
    // 1 the machine begins switched on, and Off starts inactive to match.
    GameObject::Create("Off", switcher->transform())->SetActive(false);
    GameObject* on = GameObject::Create("On", switcher->transform());
    auto* sw = switcher->AddComponent<Sandbox::SwitchActiveChild>();
    sw->currentIndex = 1;
    GameObject* mouth = GameObject::Create("Mouth", machine->transform());
    // With the machine at y 2 the mouth ends up at y 1.5, a little above the centre of the cups
    // that the tests stand at y 1.3.
    mouth->transform()->SetLocalPosition({0, -0.5f, 0});
    GameObject* pour = GameObject::Create("Pour", machine->transform());
    auto* coffee = GameObject::Create("Coffee", machine->transform())->AddComponent<DrinkData>();
    coffee->currentcolor = {0.4f, 0.25f, 0.1f, 1};
    coffee->sufacecolor = {0.9f, 0.8f, 0.6f, 1};
    spout = machine->gameObject()->AddComponent<Spout>();
    spout->RayPoint = mouth->transform();
    spout->Switch = machine->mainSlot();
    spout->data = coffee;
    // This is the same On child that the switch shows and hides.
    spout->Light = on;
    // The pour object is the visible sign of running coffee, and the tests read its active flag
    // together with CanCast().
    spout->skes = {engine::Ref<GameObject>(pour)};
    spout->sw = sw;
    machine->gameObject()->SetActive(true);
    host.Step();
  }
  SandboxObject* MakeCup(const std::string& name, Vector2 at) {
    SandboxObject* obj = MakeObject(name, at, {0.4f, 0.5f},
                                    {{"_variety", "LiquidCup"}, {"_path", "Contents/P151Market/Prefabs/" + name + ".prefab"}});
    auto* sprite = GameObject::Create("Liquid", obj->transform())->AddComponent<engine::SpriteRenderer>();
    // All cups share one material, but Level() reads the progress kept by each cup's own
    // component, so two cups can be compared.
    sprite->SetSharedMaterial(liquid);
    auto* cup = obj->gameObject()->AddComponent<Cup>();
    cup->sp = sprite;
    cup->addtime = 2.0f;
    cup->SetMaxprogress(1.0f);
    // The cup's fields must be filled before this step, since the object is already active. The
    // step also gives the cup one frame under the spout ahead of those a test counts.
    host.Step();
    return obj;
  }
  static float Level(SandboxObject* cup) { return cup->GetComponent<Cup>()->liquidprogress(); }
  int Interacts() const {
    return static_cast<int>(std::count_if(analytics.begin(), analytics.end(), [](const Lines& e) { return e.front() == "interact"; }));
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) host.Step();
  }

  engine::Material* liquid = nullptr;
  SandboxObject* machine = nullptr;
  Spout* spout = nullptr;
};

TEST_F(CoffeeTest, ACupUnderTheRunningSpoutFillsWithinFiveFramesAndIsCountedOnce) {
  EXPECT_TRUE(spout->CanCast());
  EXPECT_TRUE(spout->skes[0]->ActiveSelf());
  SandboxObject* cup = MakeCup("Cup", {0, 1.3f});
  Frames(5);
  ASSERT_EQ(spout->CastObjs().size(), 1u);
  // Stops the test here if nothing was reported, as back() below needs an entry in the list.
  ASSERT_EQ(Interacts(), 1);
  const Lines& event = analytics.back();
  // The cup's path comes before the machine's; both are the _path values given when the objects
  // were made.
  EXPECT_EQ(event, (Lines{"interact", "P151", "2", "Contents/P151Market/Prefabs/Cup.prefab",
                          "Contents/P151Market/Prefabs/Obj_P151_Coffee.prefab"}));
  // The spout keeps looking during these frames, so a cup already in its list must not be reported
  // again.
  Frames(20);
  EXPECT_GT(Level(cup), 0.0f) << "it fills";
  EXPECT_EQ(Interacts(), 1) << "counted once while it stands there";
}

TEST_F(CoffeeTest, ACupTakenAwayStopsAndPutBackIsCountedAgain) {
  SandboxObject* cup = MakeCup("Cup", {0, 1.3f});
  Frames(10);
  cup->transform()->SetPosition({5, 1.3f, 0});
  // Five frames give the spout time to look again and drop the cup; the level is noted only after
  // that, so coffee from before the drop does not count.
  Frames(5);
  EXPECT_TRUE(spout->CastObjs().empty());
  const float level = Level(cup);
  Frames(20);
  EXPECT_EQ(Level(cup), level) << "no more coffee away from the spout";
  cup->transform()->SetPosition({0, 1.3f, 0});
  Frames(5);
  // Leaving the list ends the first contact, so the same cup is reported a second time when it
  // comes back.
  EXPECT_EQ(Interacts(), 2);
}

TEST_F(CoffeeTest, SwitchingOffStopsEveryCupAndOnAgainFindsThemAnew) {
  // The cups stand 0.1 to either side of the mouth, close enough for both to be found at once.
  SandboxObject* left = MakeCup("Left", {-0.1f, 1.3f});
  SandboxObject* right = MakeCup("Right", {0.1f, 1.3f});
  Frames(5);
  ASSERT_EQ(spout->CastObjs().size(), 2u);
  spout->sw->Switch();
  EXPECT_FALSE(spout->CanCast());
  EXPECT_FALSE(spout->skes[0]->ActiveSelf());
  // No frame is run between the switch and these checks: switching off must empty the list at once
  // and not wait for the next look.
  EXPECT_TRUE(spout->CastObjs().empty());
  const float levels[] = {Level(left), Level(right)};
  Frames(20);
  EXPECT_EQ(Level(left), levels[0]);
  EXPECT_EQ(Level(right), levels[1]);
  EXPECT_EQ(Interacts(), 2);
  spout->sw->Switch();
  EXPECT_TRUE(spout->CanCast());
  Frames(5);
  EXPECT_EQ(spout->CastObjs().size(), 2u);
  // Two reports from the first run and two from the second: switching off made the spout forget
  // both cups.
  EXPECT_EQ(Interacts(), 4);
}

TEST_F(CoffeeTest, OnlyCupsAreFilled) {
  // The ball is put where the cups stand in the other tests, so it is passed over for what it is
  // and not for its place.
  Toy("Ball", {0, 1.3f}, Json::object(), {0.4f, 0.4f});
  Frames(10);
  EXPECT_TRUE(spout->CastObjs().empty());
  EXPECT_EQ(Interacts(), 0);
}

}  // namespace
}  // namespace market_test
