// The garden's small toys: the floating rack, the hiding grass, the music box, the stove and the
// swing.

#include "engine/tween/tweens.h"
#include "scenes/p004_garden/small_toys.h"
#include "scenes/p004_garden/tests/garden_fixture.h"

namespace garden_test {
namespace {

using P004::CustomActionAfterPlaceFloatingRack;
using P004::CustomActionInteractiveGrass;
using P004::CustomActionMusicBox;
using P004::CustomActionStove;
using P004::CustomActionSwing;

// A started behaviour of the kind between the slot and the object.
SandboxBehaviour* Started(BehaviourType kind, SandboxSlot* receiver, SandboxObject* giver) {
  // The result is used unchecked, so the pair must be one that has a behaviour of this kind. Enter
  // has to come before Start.
  SandboxBehaviour* b = SandboxBehaviourManager::GetBehaviour(kind, receiver, giver);
  b->Enter();
  b->Start();
  return b;
}

// A switch with the looks "Close" (first) and "Open" below `parent`.
Sandbox::SwitchActiveChild* Looks(engine::Transform* parent, const char* first, const char* second) {
  GameObject* go = GameObject::Create("Looks", parent);
  GameObject::Create(first, go->transform());
  // Only the first child starts active, so index 0 is the closed look and one Switch from there
  // gives the open one.
  GameObject::Create(second, go->transform())->SetActive(false);
  auto* sw = go->AddComponent<Sandbox::SwitchActiveChild>();
  // The switch is kept from acting by itself at start; the look then changes only when the test or
  // the toy asks for it.
  sw->SetAutoStart(false);
  return sw;
}

class SmallToysTest : public GardenFixture {};

TEST_F(SmallToysTest, ARackShedsWhatItsObjectCarriesBackToItsInitialRotationAndScale) {
  SandboxObject* rack = MakeObject("Rack", {0, 0});
  auto* toy = rack->gameObject()->AddComponent<CustomActionAfterPlaceFloatingRack>();
  SandboxObject* tray = MakeObject("Tray", {0, 1});
  SandboxSlot* top = MakeSlot(tray, "Top", Tag::None, {0, 0.3f}, {1, 0.3f});
  SandboxObject* cup = MakeObject("Cup", {0, 1.3f}, {0.3f, 0.3f});
  // Both initial values are read before the cup is scaled and turned below; they are what the rack
  // has to restore.
  const engine::Vector2 scale = cup->initialLocalScale();
  const float angle = cup->initialLocalEulerAngles();
  // The cup needs a started Place behaviour and a place in the tray's slot, so that it counts as
  // carried when the tray arrives.
  Started(BehaviourType::Place, top, cup);
  Hold(top, cup);
  cup->SetLocalScale({0.5f, 0.5f});
  cup->SetLocalEulerAngles(30);

  // The tray is what lands on the rack, and the cup on the tray is what must go. The rack looks
  // one level below the object it receives.
  toy->StartCustomActionAfterPlace(rack->mainSlot(), tray, nullptr);
  EXPECT_TRUE(top->objects().empty());
  EXPECT_EQ(cup->transform()->Parent(), world->transform());
  EXPECT_EQ(cup->localScale().x, scale.x);
  EXPECT_NEAR(cup->localEulerAngles(), angle, 1e-3f);
  EXPECT_FALSE(tray->Interactive()) << "locked on the rack";

  SandboxBehaviour* leaving = Started(BehaviourType::Place, rack->mainSlot(), tray);
  // The behaviour is ended before the hook gets it, the state it is in when an object really
  // leaves.
  leaving->End();
  toy->EndCustomActionAfterPlace(rack->mainSlot(), tray, leaving);
  EXPECT_TRUE(tray->Interactive());
}

TEST_F(SmallToysTest, ClosedGrassLocksItsSlotAndOpeningUnlocksItAndGlides) {
  SandboxObject* patch = MakeObject("Grass", {0, 0});
  SandboxSlot* hidden = MakeSlot(patch, "Container", Tag::None, {0, 0.2f}, {0.4f, 0.4f});
  Sandbox::SwitchActiveChild* sw = Looks(patch->transform(), "Close", "Open");
  GameObject* tuft = GameObject::Create("Tuft", patch->transform());
  // This is the open position. The closed one is the point at x = 0, so the tuft travels half a
  // unit each way.
  tuft->transform()->SetLocalPosition({-0.5f, 0, 0});
  GameObject* point = GameObject::Create("ClosePoint", patch->transform());
  point->transform()->SetLocalPosition({0, 0, 0});
  auto* grass = patch->gameObject()->AddComponent<CustomActionInteractiveGrass>();
  grass->swithcer = sw;
  // The last two entries are left empty. The tuft later returns to -0.5, a position the test
  // passes nowhere, so the grass must note it itself.
  grass->grassInfos.push_back({tuft, point->transform(), {}, {}});
  // The step runs the grass's start while the tuft is still in its open position; switching
  // earlier would leave it without a proper place to return to.
  host.Step();

  sw->SwitchChild(0);  // closed
  // Long enough for the whole glide, so the tuft stands at the closed point before the opening is
  // tested.
  host.StepSeconds(1.3f);
  EXPECT_FALSE(hidden->Interactive());
  EXPECT_NEAR(tuft->transform()->LocalPosition().x, 0.0f, 1e-3f);
  sw->Switch();  // open
  // The slot unlocks at the moment of the switch, without waiting for the glide to end.
  EXPECT_TRUE(hidden->Interactive());
  host.StepSeconds(0.6f);
  EXPECT_GT(tuft->transform()->LocalPosition().x, -0.5f) << "still gliding";
  EXPECT_LT(tuft->transform()->LocalPosition().x, 0.0f);
  // With the 0.6 s before it this makes 1.3 s, the same time that was enough for closing.
  host.StepSeconds(0.7f);
  EXPECT_NEAR(tuft->transform()->LocalPosition().x, -0.5f, 1e-3f);
}

TEST_F(SmallToysTest, TheMusicBoxPlaysOneParticleAtATimeAndSilencesItsSoundsWhenDisabled) {
  SandboxObject* box = MakeObject("MusicBox", {0, 0});
  GameObject* point = GameObject::Create("ParticlePoint", box->transform());
  GameObject* soundsNode = GameObject::Create("Sounds", box->transform());
  GameObject::Create("Playing", soundsNode->transform());
  auto* music = box->gameObject()->AddComponent<CustomActionMusicBox>();
  // Called by name, so the method must stay reachable under exactly this string.
  EXPECT_TRUE(engine::SendMessage(box->gameObject(), "PlayParticle1"));
  // The reference does not keep the particle alive: it turns empty once the object is destroyed,
  // which the check after the next step uses.
  engine::Ref<GameObject> first = music->currentParticle();
  ASSERT_TRUE(first);
  EXPECT_EQ(first->transform()->Parent(), point->transform());
  music->PlayParticle2();
  // The old particle is gone only after a step, so checking straight after PlayParticle2 would be
  // too early.
  host.Step();
  EXPECT_FALSE(first) << "the first one is gone";
  EXPECT_EQ(particles, (std::vector<std::string>{music->par1, music->par2}));
  music->StopParticle();
  EXPECT_EQ(music->currentParticle(), nullptr);
  music->SetEnabled(false);
  host.Step();
  // Disabling the box removes the children of the "Sounds" node, again seen after a step; the node
  // itself stays.
  EXPECT_EQ(soundsNode->transform()->ChildCount(), 0);
  std::vector<std::string> assets;
  music->GetRequiredAssets(assets);
  EXPECT_EQ(assets, (std::vector<std::string>{music->par1, music->par2}));
}

// Builds a stove that is off, with its steam hidden and its food made but not yet placed. Each
// test chooses the order of light and food.
class StoveTest : public GardenFixture {
 protected:
  StoveTest() {
    SandboxObject* obj = MakeObject("Stove", {0, 0});
    SandboxSlot* light = MakeSlot(obj, "Light", Tag::None, {0.5f, 0}, {0.2f, 0.2f});
    // Whether this child is active is how the stove knows that it is on; the tests switch it
    // directly.
    on = GameObject::Create("On", light->transform());
    on->SetActive(false);
    container = MakeSlot(obj, "Container", Tag::None, {0, 0.5f}, {0.6f, 0.3f});
    steam = GameObject::Create("Steam", obj->transform());
    steam->SetActive(false);
    stove = obj->gameObject()->AddComponent<CustomActionStove>();
    // The steam and the sound name are set before the step that runs the stove's start.
    stove->steamParTF = steam->transform();
    stove->soundEventName = "P004Garden_Sizzle";
    host.Step();
    food = MakeObject("Food", {0, 0.5f}, {0.2f, 0.2f});
  }
  CustomActionStove* stove = nullptr;
  SandboxSlot* container = nullptr;
  GameObject* on = nullptr;
  GameObject* steam = nullptr;
  SandboxObject* food = nullptr;
};

TEST_F(StoveTest, OffItNeitherSizzlesNorSteamsAndSwitchedOnWithFoodItSteams) {
  Hold(container, food);
  // Food arrives while the light is off, so the hook must neither play the sound nor show the
  // steam.
  stove->StartCustomActionAfterPlace(container, food, nullptr);
  EXPECT_TRUE(sounds.played.empty());
  EXPECT_FALSE(steam->ActiveSelf());
  on->SetActive(true);
  // As the template's light switch calls it.
  EXPECT_TRUE(engine::SendMessage(stove->gameObject(), "ChangeSteamParticle", true));
  EXPECT_TRUE(steam->ActiveSelf());
  // The light is on and the food is in the container by now, so the same food that was silent
  // before sizzles.
  EXPECT_TRUE(engine::SendMessage(stove->gameObject(), "PlayBarbecueSound"));
  EXPECT_EQ(sounds.played, std::vector<std::string>{"P004Garden_Sizzle"});
  stove->ChangeSteamParticle(false);
  EXPECT_FALSE(steam->ActiveSelf());
}

TEST_F(StoveTest, OnItSteamsWithItsFirstFoodAndStopsWhenTheLastLeaves) {
  on->SetActive(true);
  Hold(container, food);
  stove->StartCustomActionAfterPlace(container, food, nullptr);
  EXPECT_TRUE(steam->ActiveSelf());
  EXPECT_EQ(sounds.played, std::vector<std::string>{"P004Garden_Sizzle"});
  // Its end hook runs while the slot still lists the leaving food.
  stove->EndCustomActionAfterPlace(container, food, nullptr);
  // The stove must leave the departing food out of its count; counting the slot's list as it
  // stands would give one and keep the steam on.
  EXPECT_FALSE(steam->ActiveSelf());
}

TEST_F(SmallToysTest, ASwingWithAnObjectAndADollStaysOpenUntilBothHaveLeft) {
  SandboxObject* swing = MakeObject("Swing", {0, 0});
  SandboxSlot* seat = MakeSlot(swing, CustomActionSwing::kContainer, Tag::None, {0, 0.5f}, {0.5f, 0.2f});
  SandboxSlot* human = MakeSlot(swing, CustomActionSwing::kHumanContainer, Tag::None, {0, 0.8f}, {0.5f, 0.2f});
  auto* toy = swing->gameObject()->AddComponent<CustomActionSwing>();
  toy->switcher = Looks(swing->transform(), "Close", "Open");
  SandboxObject* ball = MakeObject("Ball", {0, 0.5f}, {0.2f, 0.2f});
  SandboxObject* doll = MakeObject("Doll", {0, 0.8f}, {0.3f, 0.6f});

  // The behaviour is kept in a variable because the end hook needs this same one later, after it
  // has ended.
  SandboxBehaviour* placed = Started(BehaviourType::Place, seat, ball);
  Hold(seat, ball);
  toy->StartCustomActionAfterPlace(seat, ball, placed);
  EXPECT_EQ(toy->Look(), "Open");
  SandboxBehaviour* sat = Started(BehaviourType::Place, human, doll);
  Hold(human, doll);
  toy->StartCustomActionSit(human, doll, sat);
  EXPECT_EQ(toy->Look(), "Open") << "already open";

  // Ending it first marks the ball as leaving although the seat still lists it; what keeps the
  // swing open then is the doll alone.
  placed->End();
  toy->EndCustomActionAfterPlace(seat, ball, placed);  // the seat still lists the ball
  EXPECT_EQ(toy->Look(), "Open") << "the doll is still on it";
  // The ball is now really taken off the seat. The doll stays listed in its slot, so the swing
  // closes only if the ended behaviour makes it count as gone.
  seat->RemoveObject(ball, world->transform());
  sat->End();
  toy->EndCustomActionSit(human, doll, sat);
  EXPECT_EQ(toy->Look(), "Close");
}

}  // namespace
}  // namespace garden_test
