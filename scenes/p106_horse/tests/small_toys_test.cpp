// The small stable toys: the gift chair's one gift across restores and its occupied seat, the
// reef's bubbles for sea horses only, the trophy stand, the railing base, the tip sign and the
// one water sound of several sinks.

#include "scenes/p106_horse/custom_action_after_place_reef.h"
#include "scenes/p106_horse/custom_action_after_place_trophy.h"
#include "scenes/p106_horse/little_tips_custom_action.h"
#include "scenes/p106_horse/multi_sound_events_manager.h"
#include "scenes/p106_horse/railing_custom_action.h"
#include "scenes/p106_horse/stand_chair_custom_action.h"
#include "scenes/p106_horse/tests/stable_fixture.h"
#include "state/sandbox_extensions.h"

namespace stable_test {
namespace {

using Runtime::P106::StandChairCustomAction;

// Builds toys in code, drives their components by direct calls such as a chair click or a placing,
// and reads the result from the scene and from the recorded particles and sounds. Chair() and
// SavedChair() form a round trip: one reads the flags out of a chair's record, the other writes
// them into a new chair before deserializing it. The chair and its seats are kept in fixture
// fields that the next Chair() call overwrites, so a test saves the record and destroys the old
// chair first. The water tests share one static manager instance, so both destroy their sinks
// before they end.
class SmallToysTest : public StableFixture {
 protected:
  static constexpr const char* kGift = "Contents/P106Horse/Prefabs/Object/Obj_P106_GiftBox.prefab";

  // The template sits under an inactive root outside the world, so CountInWorld() counts popped
  // gifts and not this one.
  SmallToysTest() { assets[kGift] = ObjectTemplate("Obj_P106_GiftBox", "Gift", ""); }

  // A gift chair whose record holds the entries given.
  StandChairCustomAction* Chair(const Json& saved = Json::object()) {
    chair = NewObject("Obj_P106_StandChair", {0, 0, 0}, world->transform(), {{"_path", "Objects/StandChair.prefab"}});
    // SavedChair() looks for keys that begin with "ChairMain", so this slot name and those keys
    // must change together.
    SandboxSlot* main = NewSlot(chair, "ChairMain", {0, 0, 0}, {0, 0}, {{"_isMain", true}});
    auto* shape = main->gameObject()->AddComponent<engine::PolygonCollider2D>();
    shape->SetPoints({{0, 0}, {1, 0}, {1, 1}});
    seat = NewSlot(chair, "Container", {0, 0.5f, 0}, {1, 0.3f});
    humanSeat = NewSlot(chair, "HumanContainer", {0, 0.6f, 0}, {1, 0.3f});
    GameObject* open = GameObject::Create("Open", chair->transform());
    GameObject* closed = GameObject::Create("Closed", chair->transform());
    auto* openCol = GameObject::Create("OpenShape", chair->transform())->AddComponent<engine::PolygonCollider2D>();
    // The three outlines differ in width (main 1, open 2, closed 0.5), so comparing points shows
    // which one the slot has taken.
    openCol->SetPoints({{0, 0}, {2, 0}, {2, 2}});
    auto* closeCol = GameObject::Create("CloseShape", chair->transform())->AddComponent<engine::PolygonCollider2D>();
    closeCol->SetPoints({{0, 0}, {0.5f, 0}, {0.5f, 2}});
    GameObject* point = GameObject::Create("GiftPoint", chair->transform());
    point->transform()->SetLocalPosition({0, 1, 0});
    // The entries go into the record before the component exists, so Deserialize() below finds
    // them. Each value must be a boolean, and an empty object writes nothing.
    for (auto it = saved.begin(); it != saved.end(); ++it)
      Sandbox::Extensions::UpdateExtraData(chair->objectSerializeInfo(), it.key(), it.value().get<bool>());
    auto* c = chair->gameObject()->AddComponent<StandChairCustomAction>();
    c->isGiftChair = true;
    c->giftObjPoint = point->transform();
    c->_giftBoxPath = kGift;
    c->_chairOpenGO = open;
    c->_chairCloseGO = closed;
    c->_slot = main;
    c->_container = seat;
    c->_humanContainer = humanSeat;
    c->openCol = openCol;
    c->closeCol = closeCol;
    // The component's fields are filled before this call, so start-up code that runs on activation
    // finds its slots, shapes and gift path set.
    Activate(chair);
    host.Step();
    // A chair without saved entries skips this and keeps the state it starts with.
    if (!saved.empty()) c->Deserialize();
    return c;
  }
  // Holds just the flags that the record really has: one that was not stored is left out instead
  // of reported as false, so the size of the result tells how many were written.
  Json SavedChair() const {
    Json saved = Json::object();
    for (const char* suffix : {"_isGiftPoppedUp", "_isOpened"}) {
      const std::string key = std::string("ChairMain_Runtime.P106.StandChairCustomAction") + suffix;
      bool value = false;
      if (Sandbox::Extensions::GetExtraData(chair->objectSerializeInfo(), key, value)) saved[key] = value;
    }
    return saved;
  }

  // These point at the chair built last and dangle once it is destroyed, until Chair() runs again.
  SandboxObject* chair = nullptr;
  SandboxSlot* seat = nullptr;
  SandboxSlot* humanSeat = nullptr;
};

TEST_F(SmallToysTest, TenFoldsOfTheGiftChairPopOneGiftAlsoAcrossARestore) {
  StandChairCustomAction* c = Chair();
  EXPECT_TRUE(c->isOpened);
  // Ten is even: the chair starts open, the odd clicks close it and the even ones open it, so it
  // ends open as it began.
  for (int i = 0; i < 10; ++i) c->OnClickChair();
  host.Step();
  EXPECT_EQ(CountInWorld("Obj_P106_GiftBox"), 1);
  EXPECT_TRUE(c->isOpened);
  // Read before the chair is destroyed, because SavedChair() goes through the chair field.
  const Json saved = SavedChair();
  ASSERT_EQ(saved.size(), 2u);
  EXPECT_TRUE(saved["ChairMain_Runtime.P106.StandChairCustomAction_isGiftPoppedUp"].get<bool>());

  engine::Object::Destroy(chair->gameObject());
  // The step lets the old chair go before its successor is built.
  host.Step();
  StandChairCustomAction* again = Chair(saved);
  for (int i = 0; i < 10; ++i) again->OnClickChair();
  host.Step();
  // The whole world is counted, gifts of the first chair included, so one more from the restored
  // chair would give 2.
  EXPECT_EQ(CountInWorld("Obj_P106_GiftBox"), 1);
}

TEST_F(SmallToysTest, AnOccupiedOpenChairDoesNotClose) {
  StandChairCustomAction* c = Chair();
  SandboxObject* doll = Thing("Girl", "Adult");
  // Only the human seat is taken and the other stays empty, so one occupied seat is enough to keep
  // the chair open.
  Hold(humanSeat, doll);
  c->OnClickChair();
  EXPECT_TRUE(c->isOpened);
  EXPECT_EQ(CountInWorld("Obj_P106_GiftBox"), 0) << "an ignored click brings no gift";
  // Freeing the seat is the only change before the next click, so the closing that follows can be
  // put down to it.
  humanSeat->RemoveObject(doll, world->transform());
  c->OnClickChair();
  EXPECT_FALSE(c->isOpened);
  EXPECT_FALSE(seat->gameObject()->ActiveSelf());
  auto* shape = dynamic_cast<engine::PolygonCollider2D*>(c->_slot->eventCollider());
  // Stops the test if the slot's collider is not a polygon, as the next line reads through the
  // pointer.
  ASSERT_NE(shape, nullptr);
  // The main slot began with a triangle of width 1, so equal points mean that closing the chair
  // swapped the shape.
  EXPECT_EQ(shape->points(), c->closeCol->points());
  // A closed chair restored stays closed.
  const Json saved = SavedChair();
  engine::Object::Destroy(chair->gameObject());
  host.Step();
  EXPECT_FALSE(Chair(saved)->isOpened);
}

TEST_F(SmallToysTest, OnlyASeaHorseGetsReefBubbles) {
  SandboxObject* reef = Thing("Obj_P106_Reef", "Furniture");
  auto* action = reef->gameObject()->AddComponent<CustomActionAfterPlaceReef>();
  SandboxObject* pony = Horse("Obj_P106_Horse001", {3, 0});
  // Horse() gives both animals the same variety and subvariety; they differ in name, path,
  // position and the mouth slot added below.
  SandboxObject* fish = Horse("Obj_P106_FishHorse001", {-3, 0});
  MakeSlot(fish, "Mouth", Tag::Mouth, {0.5f, 0.5f}, {0.2f, 0.2f});
  action->StartCustomActionAfterPlace(reef->mainSlot(), pony, nullptr);
  // The pony goes first, so the single spawn counted later can only come from the sea horse.
  EXPECT_EQ(Spawned(CustomActionAfterPlaceReef::kBubbles), 0);
  action->StartCustomActionAfterPlace(reef->mainSlot(), fish, nullptr);
  // An assertion and not an expectation, since back() on an empty list is undefined.
  ASSERT_EQ(Spawned(CustomActionAfterPlaceReef::kBubbles), 1);
  EXPECT_EQ(spawned.back().parent->gameObject()->Name(), "Mouth");
  EXPECT_FALSE(spawned.back().autoDestroy);
  engine::Ref<GameObject> bubbles = spawned.back().instance;
  // The fixture names a spawned object after its path, so this checks the name it carries once the
  // action has handled it.
  EXPECT_EQ(bubbles->Name(), "P106_FishHorse_Par");
  action->EndCustomActionAfterPlace(reef->mainSlot(), fish, nullptr);
  host.Step();
  // The reference turns false once its object is destroyed. The bubbles are spawned without
  // auto-destroy, so ending the placement is what removes them.
  EXPECT_FALSE(bubbles);
}

TEST_F(SmallToysTest, TheTrophyStandAndTheRailingBaseCelebrate) {
  SandboxObject* stand = Thing("Obj_P106_TrophyStand", "Furniture");
  GameObject::Create("Particle", stand->mainSlot()->transform());
  auto* trophies = stand->gameObject()->AddComponent<CustomActionAfterPlaceTrophy>();
  trophies->particlePath = "Particles/Prefabs/p106/P106_Trophy.prefab";
  trophies->StartCustomActionAfterPlace(stand->mainSlot(), Thing("Cup", "Trophy"), nullptr);
  // The brush takes the same path as the cup and differs in variety, so the counts of 1 below show
  // that it adds neither particle nor sound.
  trophies->StartCustomActionAfterPlace(stand->mainSlot(), Thing("Brush", "HorseTool"), nullptr);
  EXPECT_EQ(Spawned("Particles/Prefabs/p106/P106_Trophy.prefab"), 1);
  EXPECT_EQ(sounds.Count("P106Horse_Celebrate"), 1);

  SandboxObject* base = Thing("Obj_P106_RailingBase", "Furniture");
  auto* railingBase = base->gameObject()->AddComponent<RailingCustomAction>();
  railingBase->particlePath = "Particles/Prefabs/p106/P106_Railing.prefab";
  railingBase->soundEventName = "P106Horse_Railing";
  // With two anchors one celebration spawns two particles but plays one sound.
  railingBase->particleTf1 = GameObject::Create("Left", base->transform())->transform();
  railingBase->particleTf2 = GameObject::Create("Right", base->transform())->transform();
  SandboxObject* railing = Thing("Obj_P106_Railing", "HorseRailing");
  railingBase->StartCustomActionAfterPlace(base->mainSlot(), railing, nullptr);
  EXPECT_TRUE(railingBase->isPlaced);
  // While the railing is placed its fall sound is overridden with a single space; taking it off
  // clears the override to no value.
  EXPECT_EQ(railing->configs().sound.customFallSound, std::optional<std::string>(" "));
  railingBase->EndCustomActionAfterPlace(base->mainSlot(), railing, nullptr);
  railingBase->EndCustomActionAfterPlace(base->mainSlot(), railing, nullptr);  // not placed: nothing
  EXPECT_FALSE(railing->configs().sound.customFallSound.has_value());
  // Placing and the first removal give 2 x 2 = 4 particles and 2 sounds. If the repeated removal
  // counted, they would be 6 and 3.
  EXPECT_EQ(Spawned("Particles/Prefabs/p106/P106_Railing.prefab"), 4);
  EXPECT_EQ(sounds.Count("P106Horse_Railing"), 2);
}

TEST_F(SmallToysTest, TheTipSignFloatsWhileOpenAndGlidesBackWhenClosed) {
  GameObject* sign = GameObject::Create("Sign");
  GameObject* letter = GameObject::Create("Letter", sign->transform());
  // Kept inactive until the letter and end height are set, so the component does not wake with
  // empty fields.
  sign->SetActive(false);
  auto* tips = sign->AddComponent<LittleTipsCustomAction>();
  tips->aniTrans = letter->transform();
  tips->endPosY = 1.0f;
  sign->SetActive(true);
  host.StepSeconds(0.5f);
  // Compared exactly, since a paused letter must not have moved at all.
  EXPECT_EQ(letter->transform()->LocalPosition().y, 0.0f) << "paused until opened";
  tips->ChangeLetterSprite(true);
  host.StepSeconds(0.5f);
  EXPECT_GT(letter->transform()->LocalPosition().y, 0.3f);
  tips->ChangeLetterSprite(false);
  // Slightly longer than the 0.5 s of opening, so the glide back has time to reach its start.
  host.StepSeconds(0.6f);
  EXPECT_NEAR(letter->transform()->LocalPosition().y, 0.0f, 1e-4f);
}

TEST_F(SmallToysTest, OneWaterSoundServesEveryOpenTapAndAGoneManagerPlaysNothing) {
  GameObject* sinks = GameObject::Create("Sinks");
  GameObject* tapA = GameObject::Create("WaterA", sinks->transform());
  GameObject* tapB = GameObject::Create("WaterB", sinks->transform());
  tapA->SetActive(false);
  tapB->SetActive(false);
  // The manager is added to an inactive object and gets its sound names and taps before line-up
  // with the static instance, which is checked right after activation.
  sinks->SetActive(false);
  auto* manager = sinks->AddComponent<MultiSoundEventsManager>();
  manager->soundEventName = "P106Horse_Water";
  manager->stopSoundEventName = "P106Horse_Water_Stop";
  manager->sinkOpenGOs = {tapA, tapB};
  sinks->SetActive(true);
  ASSERT_EQ(MultiSoundEventsManager::instance.Get(), manager);

  // SinkOpened() and SinkClosed() carry no tap, so the water object is switched before each call
  // for the manager to see the new state.
  tapA->SetActive(true);
  MultiSoundEventsManager::SinkOpened();
  tapB->SetActive(true);
  MultiSoundEventsManager::SinkOpened();
  tapA->SetActive(false);
  MultiSoundEventsManager::SinkClosed();
  // Tap B still runs, so closing A must not stop the sound.
  EXPECT_TRUE(manager->isPlayingSound());
  tapB->SetActive(false);
  MultiSoundEventsManager::SinkClosed();
  EXPECT_EQ(sounds.Count("P106Horse_Water"), 1);
  EXPECT_EQ(sounds.Count("P106Horse_Water_Stop"), 1);

  engine::Object::Destroy(sinks);
  host.Step();
  MultiSoundEventsManager::SinkOpened();
  MultiSoundEventsManager::SinkClosed();
  // Still the one start and one stop from before: with the manager destroyed, both calls add
  // nothing.
  EXPECT_EQ(sounds.played.size(), 2u);
}

// Taps on two sinks' slots: the first turned on starts the water sound, the last turned off stops it.
TEST_F(SmallToysTest, TappingTwoSinksTurnsTheirWaterOnAndOffWithOneSound) {
  GameObject* sinks = GameObject::Create("Sinks");
  auto* manager = sinks->AddComponent<MultiSoundEventsManager>();
  manager->soundEventName = "P106Horse_Water";
  manager->stopSoundEventName = "P106Horse_Water_Stop";
  std::vector<SinkTap*> taps;
  std::vector<Sandbox::SandboxSlot*> slots;
  for (const char* name : {"SinkA", "SinkB"}) {
    GameObject* sink = GameObject::Create(name, sinks->transform());
    GameObject* water = GameObject::Create("Water", sink->transform());
    water->SetActive(false);
    // Here the manager is already active when its taps are added, so the list may grow after it
    // has started.
    manager->sinkOpenGOs.emplace_back(water);
    auto* slot = sink->AddComponent<Sandbox::SandboxSlot>();
    auto* tap = sink->AddComponent<SinkTap>();
    tap->slot = slot;
    tap->water = water;
    // Called by hand once slot and water are set, so the tap is set up with both before the clicks
    // below.
    tap->Awake();
    taps.push_back(tap);
    slots.push_back(slot);
  }
  slots[0]->onClick().Invoke();
  slots[1]->onClick().Invoke();
  EXPECT_TRUE(taps[0]->water->ActiveSelf() && taps[1]->water->ActiveSelf());
  // The clicks run A on, B on, A off, B off; after this third one B alone keeps the sound going.
  slots[0]->onClick().Invoke();
  EXPECT_FALSE(taps[0]->water->ActiveSelf());
  EXPECT_TRUE(manager->isPlayingSound());
  EXPECT_EQ(sounds.Count("P106Horse_Water_Stop"), 0);
  slots[1]->onClick().Invoke();
  EXPECT_EQ(sounds.Count("P106Horse_Water"), 1);
  EXPECT_EQ(sounds.Count("P106Horse_Water_Stop"), 1);
  // Removes the manager so that the static instance does not reach into a later test.
  engine::Object::Destroy(sinks);
  host.Step();
}

}  // namespace
}  // namespace stable_test
