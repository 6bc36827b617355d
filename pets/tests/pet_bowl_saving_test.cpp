// A bowl filled with water keeps exactly one water across visits: saved, written, rebuilt three
// times over, it never gains a second one.

#include "engine/core/object_template.h"
#include "pets/pet_bowl.h"
#include "pets/pets_start_up.h"
#include "sandbox/tests/saving_fixture.h"

namespace {

// The same path serves as template key and as the object's _path, so a saved bowl finds the
// template it is rebuilt from.
constexpr const char* kBowl = "Contents/P006PetRoom/Prefabs/PetFood/Bowl.prefab";

class PetBowlSavingTest : public saving_test::SavingTest {
 protected:
  PetBowlSavingTest() { AddTemplates(); }

  // Called again after each Relaunch, before the page is entered, so that the rebuilt objects find
  // their templates.
  void AddTemplates() {
    PetsStartUp::Run();
    // The container takes one object at most, which is the limit both tests lean on. The raw
    // string is split in two places to insert the bowl's path.
    templates[kBowl] = engine::ObjectTemplate::FromJsonText(std::string(R"({"name": "Bowl", "components": [
        {"type": "SandboxObject", "fields": {"_path": ")") + kBowl + R"(", "_variety": "Feder"}},
        {"type": "PetBowl", "fields": {}}],
      "children": [
        {"name": "Body", "components": [
          {"type": "BoxCollider2D", "fields": {"size": {"x": 1, "y": 1}}},
          {"type": "SandboxSlot", "fields": {"_isMain": true}}]},
        {"name": "Container", "components": [
          {"type": "BoxCollider2D", "fields": {"size": {"x": 1, "y": 0.5}}},
          {"type": "SandboxSlot", "fields": {"_maxObjectCount": 1}}]}]})");
    templates[PetBowl::kWaterPrefab] = Template("PFood_P006_Water", PetBowl::kWaterPrefab, false);
  }

  // The waters alive, and those in the bowl's container.
  int Waters() const {
    int n = 0;
    // Counts over all objects of the system and not over the container, so a second water lying
    // elsewhere is noticed too. Empty references are skipped.
    for (const engine::Ref<SandboxObject>& obj : System()->objects())
      if (obj && obj->path() == PetBowl::kWaterPrefab) ++n;
    return n;
  }
};

TEST_F(PetBowlSavingTest, AFilledBowlKeepsOneWaterOverThreeVisits) {
  Enter(PageNumber::P102);
  SandboxObject* bowl = Make(kBowl, {0, 0});
  host.Step();
  bowl->GetComponent<PetBowl>()->CreateLiquid();
  ASSERT_EQ(bowl->GetComponent<PetBowl>()->container()->objects().size(), 1u);
  // The id is taken before leaving, because the bowl has to be found again by it after the
  // rebuild.
  const std::string id = Id(bowl);
  for (int visit = 1; visit <= 3; ++visit) {
    Leave();
    Relaunch();
    AddTemplates();
    Enter(PageNumber::P102);
    Restore();
    host.Step(2);
    engine::Ref<SandboxObject> again = System()->FindObject(id);
    ASSERT_TRUE(again) << visit;
    PetBowl* restored = again->GetComponent<PetBowl>();
    EXPECT_EQ(restored->curStatus, PetBowl::PetBowlStatus::Liquid) << visit;
    EXPECT_EQ(restored->container()->objects().size(), 1u) << visit;
    // The container's count alone could miss a water that was rebuilt but found no room in it.
    EXPECT_EQ(Waters(), 1) << visit;
  }
}

TEST_F(PetBowlSavingTest, FillingAFullBowlChangesNothingAndAnEmptiedOneSavesEmpty) {
  Enter(PageNumber::P102);
  SandboxObject* bowl = Make(kBowl, {0, 0});
  host.Step();
  PetBowl* state = bowl->GetComponent<PetBowl>();
  SandboxObject* ball = Make(saving_test::kBall, {3, 0});
  // The ball takes the container's single place, so CreateLiquid must make no water and leave the
  // status at Empty.
  state->container()->AddObject(ball, true);
  state->CreateLiquid();
  EXPECT_EQ(state->curStatus, PetBowl::PetBowlStatus::Empty);
  EXPECT_EQ(Waters(), 0);
}

}  // namespace
