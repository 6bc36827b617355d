// The soil pit: its table of transitions, the gift box once per pit, the fruit code and its
// restore, the insects, and saved states out of range.

#include "scenes/p103_farm/tests/farm_fixture.h"

namespace farm_test {
namespace {

// Two numbers carry the pit through these tests. pitState goes 0 untouched, 1 dug, 2 sown, and
// back to 0 once the plant is gone; seedState is 0 without a plant, 1 when sown, and gains one per
// watering up to 4, which is ripe. Sowing is allowed from pitState 0 or 1, digging from 0.
class PitTest : public FarmFixture {};

TEST_F(PitTest, ANeverDugPitCanBeSownAndATapOnADugOrSownPitDoesNothing) {
  PitController* pit = MakePit("Pit_1", {0, 0});
  EXPECT_TRUE(pit->CanSeeding());
  Sow(pit);
  EXPECT_EQ(pit->pitState(), 2);
  EXPECT_EQ(pit->seedState(), 1);
  EXPECT_EQ(pit->seedIndex(), 1);
  ASSERT_NE(pit->seed(), nullptr);
  EXPECT_EQ(pit->seed()->belongSlot(), pit->seedContainer.Get());
  EXPECT_EQ(Look(pit), "Mound") << "the hole is filled again over the seed";
  EXPECT_TRUE(Played(PitController::kSeedingSound));

  // The record is emptied first, so the check below can't be met or spoiled by a sound from the
  // sowing. The tap goes through the main slot's click event, the way the pit hears it, and not
  // through Digging directly.
  sounds.played.clear();
  pit->mainSlot->onClick().Invoke();
  EXPECT_EQ(pit->pitState(), 2) << "a sown pit is not dug";
  EXPECT_FALSE(Played(PitController::kScoopSound));

  PitController* other = MakePit("Pit_2", {3, 0});
  other->mainSlot->onClick().Invoke();
  EXPECT_EQ(other->pitState(), 1);
  EXPECT_EQ(Look(other), "Hole");
  EXPECT_TRUE(Played(PitController::kScoopSound));
  EXPECT_EQ(ParticleCount(PitController::kMoundParticle), 1);
  sounds.played.clear();
  // The second tap finds pitState 1. Digging asks for an untouched pit, while sowing accepts a dug
  // one, which is why CanSeeding still holds afterwards.
  other->mainSlot->onClick().Invoke();
  EXPECT_FALSE(Played(PitController::kScoopSound)) << "a dug pit is not dug again";
  EXPECT_TRUE(other->CanSeeding()) << "a dug pit can be sown";
}

TEST_F(PitTest, ThreeWateringsMakeTheSownPlantRipeAndAFourthDoesNothing) {
  PitController* pit = MakePit("Pit_1", {0, 0});
  Sow(pit);
  // Step n takes seedState from n to n + 1 and plays the growth sound numbered n, so the third
  // watering goes from 3 to 4 and plays the one ending in 03.
  for (int step = 1; step <= 3; ++step) {
    EXPECT_TRUE(pit->CanGrowing()) << step;
    sounds.played.clear();
    Water(pit, 1);
    EXPECT_EQ(pit->seedState(), step + 1);
    EXPECT_TRUE(Played("P103Planting_Grow_0" + std::to_string(step))) << step;
  }
  EXPECT_EQ(ParticleCount(PitController::kFinalBotanyParticle), 1) << "the last step sparkles";
  EXPECT_FALSE(pit->CanGrowing());
  EXPECT_EQ(pit->harvests().size(), 3u) << "the ripe plant bears a fruit on each anchor";
  // The code has one decimal place per fruit: 1 for the first, 0.1 for the second and 0.01 for the
  // third, so three hanging fruits give 1.11. It is a float, hence the tolerance in the
  // comparisons.
  EXPECT_NEAR(pit->harvestState(), 1.11f, 1e-5f);
  sounds.played.clear();
  // A watering at seedState 4 must leave no trace at all, neither a fifth state nor a sound.
  Water(pit, 1);
  EXPECT_EQ(pit->seedState(), 4);
  EXPECT_TRUE(sounds.played.empty());
}

TEST_F(PitTest, TheGiftBoxComesOncePerPitAlsoAcrossAVisitAndASecondPlant) {
  PitController* pit = MakePit("Pit_1", {0, 0}, kGiftBoxPath);
  pit->Digging();
  EXPECT_EQ(pit->getGiftBox(), 1);
  engine::Ref<SandboxObject> box = Live(kGiftBoxPath);
  ASSERT_TRUE(box);
  EXPECT_EQ(box->objectSerializeInfo().CreatedType, Sandbox::CreatedType::New);
  EXPECT_EQ(box->transform()->Position().x, ObjectOf(pit)->transform()->Position().x);

  // A plant grown and every fruit picked leaves the pit untouched again.
  Ripen(pit);
  // Picking the last fruit removes the plant and sets pitState back to 0, so the pit can be dug a
  // second time. That second dig is what could bring out another box.
  for (SandboxObject* fruit : pit->harvests()) pit->GetHarvest(fruit);
  EXPECT_EQ(pit->pitState(), 0);
  EXPECT_EQ(pit->seed(), nullptr);
  pit = Revisit(pit);
  EXPECT_EQ(pit->getGiftBox(), 1);
  // The first box has to go before the second dig. Live looks a box up by its path, so the old one
  // would otherwise be found below and hide whether a new one was made.
  engine::Object::DestroyImmediate(box->gameObject());
  pit->Digging();
  EXPECT_EQ(pit->pitState(), 1);
  EXPECT_EQ(Live(kGiftBoxPath), nullptr) << "no second gift box";
}

TEST_F(PitTest, AGiftBoxThatCannotBeMadeKeepsThePitsChance) {
  // The path leads to no prefab. The dig itself still succeeds, but getGiftBox stays 0 because it
  // records a box that was really made, not an attempt, so the chance is not used up.
  PitController* pit = MakePit("Pit_1", {0, 0}, "Contents/P103Planting/Prefabs/Object/Missing.prefab");
  pit->Digging();
  EXPECT_EQ(pit->pitState(), 1);
  EXPECT_EQ(pit->getGiftBox(), 0);
  EXPECT_TRUE(log.Contains("no gift box Contents/P103Planting/Prefabs/Object/Missing.prefab"));
}

TEST_F(PitTest, APlantThatCannotBeMadeLeavesThePitAsItWas) {
  PitController* pit = MakePit("Pit_1", {0, 0});
  // Kind 5 has no plant to load here. The pit must not write its states before it has the plant:
  // otherwise it would stay at pitState 2 with nothing growing and could never be sown again.
  pit->Seeding(5);
  EXPECT_EQ(pit->pitState(), 0);
  EXPECT_EQ(pit->seedState(), 0);
  EXPECT_EQ(pit->seedIndex(), 0);
  EXPECT_FALSE(pit->Seeded());
  EXPECT_TRUE(log.Contains("no plant " + PitController::SeedPath(5)));
  Sow(pit);
  EXPECT_EQ(pit->seedState(), 1) << "the pit can still be sown";
}

TEST_F(PitTest, TheFruitCodeCountsTheHangingFruitAndARestoreHidesThePickedOnes) {
  PitController* pit = MakePit("Pit_1", {0, 0});
  Ripen(pit);
  // This is the test's own copy of the list, so the indexes 0 to 2 keep naming the same three
  // fruits whatever the picks below do to the pit's list.
  std::vector<SandboxObject*> fruit = pit->harvests();
  ASSERT_EQ(fruit.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(fruit[static_cast<size_t>(i)]->transform()->Parent()->gameObject()->Name(),
              "Harvest_" + std::to_string(i + 1));
    // While a fruit hangs, the plant's own drawing shows it and the fruit's sprite is off;
    // otherwise it would be seen twice. Picking swaps the two: the sprite comes on and the plant's
    // slot gets the alpha0 texture.
    EXPECT_FALSE(fruit[static_cast<size_t>(i)]->mainSlot()->transform()->GetChild(0)->GetComponent<engine::SpriteRenderer>()->Enabled())
        << "the plant draws its hanging fruit";
  }
  pit->GetHarvest(fruit[0]);
  // The first fruit was worth 1, so 1.11 - 1 = 0.11. The second pick takes off 0.1 and leaves
  // 0.01.
  EXPECT_NEAR(pit->harvestState(), 0.11f, 1e-5f);
  EXPECT_TRUE(fruit[0]->mainSlot()->transform()->GetChild(0)->GetComponent<engine::SpriteRenderer>()->Enabled());
  EXPECT_TRUE(Played(PitController::kPickSound));
  EXPECT_EQ(FruitSlotTexture(pit, 0), "alpha0") << "its drawing on the plant is gone";
  pit->GetHarvest(fruit[1]);
  EXPECT_NEAR(pit->harvestState(), 0.01f, 1e-5f);
  // The same fruit is handed in again. If it were subtracted a second time the code would become
  // 0.01 - 0.1 = -0.09, which stands for no set of fruits.
  pit->GetHarvest(fruit[1]);
  EXPECT_NEAR(pit->harvestState(), 0.01f, 1e-5f) << "a fruit no longer hanging is not picked twice";

  pit = Revisit(pit);
  EXPECT_EQ(pit->seedState(), 4);
  EXPECT_NEAR(pit->harvestState(), 0.01f, 1e-5f);
  ASSERT_EQ(pit->harvests().size(), 1u);
  // A code of 0.01 has nothing in the places of the first two fruits, so the restore must leave
  // the third hanging on its own anchor, not simply one fruit on the first anchor.
  EXPECT_EQ(pit->harvests()[0]->transform()->Parent()->gameObject()->Name(), "Harvest_3");
  EXPECT_EQ(FruitSlotTexture(pit, 0), "alpha0");
  EXPECT_EQ(FruitSlotTexture(pit, 1), "alpha0");
  EXPECT_EQ(FruitSlotTexture(pit, 2), "");
  std::vector<std::string> keys = Keys(pit);
  // This key is saved along with the pit's data but is not one of its states, so it is dropped
  // before the comparison. The remaining five are compared in order as well as by name.
  std::erase_if(keys, [](const std::string& key) { return key == "IsFlipMainSlot"; });
  EXPECT_EQ(keys, (std::vector<std::string>{"PitState", "SeedState", "SeedIndex", "HarvestState", "GiftBox"}));

  pit->GetHarvest(pit->harvests()[0]);
  EXPECT_EQ(pit->seed(), nullptr) << "the last fruit takes the plant away";
  EXPECT_EQ(pit->pitState(), 0);
  EXPECT_EQ(pit->harvestState(), 0.0f);
}

TEST_F(PitTest, TheFourStatesAreReadBeforeThePlantReturns) {
  PitController* pit = MakePit("Pit_1", {0, 0});
  Sow(pit);
  // Two waterings bring seedState to 3, one short of ripe, so the visit happens in the middle of
  // growth and a single further watering must bring the fruit.
  Water(pit, 2);
  pit = Revisit(pit);
  EXPECT_EQ(pit->pitState(), 2);
  EXPECT_EQ(pit->seedState(), 3);
  EXPECT_EQ(pit->seedIndex(), 1);
  EXPECT_EQ(pit->harvestState(), 0.0f);
  ASSERT_NE(pit->seed(), nullptr);
  EXPECT_TRUE(pit->CanGrowing());
  EXPECT_EQ(Look(pit), "Mound");
  Water(pit, 1);
  EXPECT_EQ(pit->harvests().size(), 3u) << "the restored plant grows on to its fruit";
}

TEST_F(PitTest, SavedStatesOutOfRangeRestoreTheEmptyPit) {
  struct Case {
    const char* name;
    int pitState, seedState, seedIndex;
  };
  // Each case spoils one value and keeps the others plausible: a sown pit needs a real seed kind,
  // so 0 and 18 are refused, seedState ends at 4 and pitState runs from 0 to 2. One bad value
  // empties the whole pit, not just its own field.
  for (const Case& c : {Case{"seed kind 0 on a sown pit", 2, 2, 0}, Case{"seed kind 18", 2, 2, 18},
                        Case{"seed state 5", 2, 5, 1}, Case{"pit state 3", 3, 0, 0}, Case{"pit state -1", -1, 0, 0}}) {
    PitController* pit = MakePit("Pit_1", {0, 0});
    Sandbox::SandboxObjectDataT& record = ObjectOf(pit)->objectSerializeInfo();
    Sandbox::Extensions::UpdateExtraData(record, "PitState", static_cast<int32_t>(c.pitState));
    Sandbox::Extensions::UpdateExtraData(record, "SeedState", static_cast<int32_t>(c.seedState));
    Sandbox::Extensions::UpdateExtraData(record, "SeedIndex", static_cast<int32_t>(c.seedIndex));
    pit->Deserialize();
    EXPECT_EQ(pit->pitState(), 0) << c.name;
    EXPECT_EQ(pit->seedState(), 0) << c.name;
    EXPECT_EQ(pit->seedIndex(), 0) << c.name;
    EXPECT_TRUE(log.Contains("it starts empty")) << c.name;
    // The plant the object system brings back for it is taken away.
    GameObject* plant = engine::Object::Instantiate(static_cast<GameObject*>(content[PitController::SeedPath(1)]),
                                                    pit->seedContainer->transform());
    // The plant arrives after the pit has read its states, as it would on a visit. The pit has
    // already decided that it is empty, so it must drop the newcomer instead of taking it as its
    // seed.
    pit->seedContainer->AddObject(plant->GetComponent<SandboxObject>(), true);
    host.Step();
    EXPECT_EQ(pit->seed(), nullptr) << c.name;
    EXPECT_TRUE(pit->CanSeeding()) << c.name;
    // Each round builds a new Pit_1, so the old one goes first. The log is cleared too, or the
    // message from one case would satisfy the check in the next.
    engine::Object::DestroyImmediate(ObjectOf(pit)->gameObject());
    log.Clear();
  }
}

TEST_F(PitTest, ASavedHarvestCodeIsReadAsANumber) {
  PitController* pit = MakePit("Pit_1", {0, 0});
  Sandbox::SandboxObjectDataT& record = ObjectOf(pit)->objectSerializeInfo();
  // The code may be stored as text or as a whole number as well as a float. The text 0.11 and the
  // integer 1 must both come back as floats; 1 means that the first fruit alone is left.
  Sandbox::Extensions::UpdateExtraData(record, "HarvestState", std::string("0.11"));
  pit->Deserialize();
  EXPECT_NEAR(pit->harvestState(), 0.11f, 1e-6f);
  Sandbox::Extensions::UpdateExtraData(record, "HarvestState", static_cast<int32_t>(1));
  pit->Deserialize();
  EXPECT_EQ(pit->harvestState(), 1.0f);
}

// ---- Insects ---------------------------------------------------------------------------------------

class InsectTest : public FarmFixture {
 protected:
  // The plant is left at seedState 2, so it can take two more waterings before it is ripe and
  // insects stop coming. A probability of 100 makes every draw bring an insect and 0 makes none do
  // so, which takes chance out of the tests.
  PitController* GrowingPit(int probability) {
    PitController* pit = MakePit("Pit_1", {0, 0});
    pit->probability = probability;
    Sow(pit);
    Water(pit, 1);
    return pit;
  }
};

TEST_F(InsectTest, TenSecondsWithoutCareBringAnInsectInsideThePlant) {
  PitController* pit = GrowingPit(100);
  host.StepSeconds(9.0f);
  EXPECT_EQ(pit->insect(), nullptr);
  // The two stretches add up to 10.1 s, just past the ten-second wait.
  host.StepSeconds(1.1f);
  SandboxObject* insect = pit->insect();
  ASSERT_NE(insect, nullptr);
  EXPECT_EQ(insect->belongSlot(), pit->insectContainer.Get());
  EXPECT_EQ(insect->objectSerializeInfo().CreatedType, Sandbox::CreatedType::New);
  // Finding the text at position 0 means that the path begins with it. The rest is left open
  // because the kind of insect may differ.
  EXPECT_EQ(insect->path().rfind("Contents/P103Planting/Prefabs/Object/Obj_P103_Insect", 0), 0u);
  const engine::Bounds plant = pit->seed()->mainSlot()->GetComponentInChildren<engine::MeshRenderer>(true)->bounds();
  const Vector3 at = insect->transform()->Position();
  // The insect keeps 0.25 away from each edge of the plant's mesh. A plant reaching from x = -1 to
  // 1 would allow -0.75 to 0.75.
  EXPECT_GE(at.x, plant.Min().x + 0.25f);
  EXPECT_LE(at.x, plant.Max().x - 0.25f);
  EXPECT_GE(at.y, plant.Min().y + 0.25f);
  EXPECT_LE(at.y, plant.Max().y - 0.25f);

  // Twenty seconds is long enough for two more waits, and comparing the pointers shows that the
  // insect was not replaced either.
  host.StepSeconds(20.0f);
  EXPECT_EQ(pit->insect(), insect) << "none while one sits there";
}

TEST_F(InsectTest, ADrawAboveTheChanceBringsNoneAndWateringRestartsTheWait) {
  PitController* pit = GrowingPit(0);
  host.StepSeconds(30.0f);
  EXPECT_EQ(pit->insect(), nullptr);
  pit->probability = 100;
  // The 30 s of failed draws must not be saved up, or an insect would appear as soon as the chance
  // is 100. Then 8 s pass, watering resets the wait, and 8 + 2.5 = 10.5 s later the insect is due.
  host.StepSeconds(8.0f);
  Water(pit, 1);
  host.StepSeconds(8.0f);
  EXPECT_EQ(pit->insect(), nullptr) << "watering set the wait back";
  host.StepSeconds(2.5f);
  EXPECT_NE(pit->insect(), nullptr);
}

TEST_F(InsectTest, NoInsectComesToARipePlantAndTheNextComesTenSecondsAfterOneIsRemoved) {
  PitController* ripe = MakePit("Pit_2", {4, 0});
  ripe->probability = 100;
  Ripen(ripe);
  host.StepSeconds(25.0f);
  EXPECT_EQ(ripe->insect(), nullptr);

  PitController* pit = GrowingPit(100);
  host.StepSeconds(10.1f);
  SandboxObject* insect = pit->insect();
  ASSERT_NE(insect, nullptr);
  // Taking the insect out of its container is what frees the place. The wait starts from that
  // moment: 9.5 s is too early and 10.1 s is enough.
  pit->insectContainer->RemoveObject(insect, world->transform());
  EXPECT_EQ(pit->insect(), nullptr);
  host.StepSeconds(9.5f);
  EXPECT_EQ(pit->insect(), nullptr);
  host.StepSeconds(0.6f);
  EXPECT_NE(pit->insect(), nullptr);
}

TEST_F(InsectTest, RemovingAPlantDropsItsInsectAndAnUnripePlantThrowsSoil) {
  PitController* pit = GrowingPit(100);
  host.StepSeconds(10.1f);
  engine::Ref<SandboxObject> insect = pit->insect();
  ASSERT_TRUE(insect);
  sounds.played.clear();
  EndParticles();
  // ParticleCount goes on counting bursts that have ended, so the soil thrown while sowing is
  // still in it. The check therefore looks for one more than this number.
  const int soil = ParticleCount(PitController::kSeedParticle);
  pit->DestroyPlant();
  EXPECT_TRUE(Played(PitController::kSeedingSound));
  host.Step();
  EXPECT_EQ(ParticleCount(PitController::kSeedParticle), soil + 1);
  // The insect outlives its plant: it leaves the container but is not destroyed with it.
  ASSERT_TRUE(insect);
  EXPECT_NE(insect->belongSlot(), pit->insectContainer.Get());
  EXPECT_EQ(pit->seed(), nullptr);
}

}  // namespace
}  // namespace farm_test
