// A hair machine's saved style and card: keys by the machine's kind, the values back after a
// reload, what is not on the machine ignored, a restore before the build; and the list of what a
// machine needs fetched with it.

#include "scenes/hair_machines/tests/hair_machine_fixture.h"

#include "scenes/hair_machines/hair_machine_required_assets.h"
#include "state/sandbox_extensions.h"

namespace hair_machines_test {
namespace {

class HairMachineSavingTest : public HairMachineTest {
 protected:
  // With the flag down, the first plain machine starts at style 1 and its right arrow walks
  // forward. The style numbers in the tests below count on that.
  HairMachineSavingTest() { ClothManager::instance()->IsNextHairMachineReverseIndex = false; }

  // A machine the page placed, so that its record is saved.
  Machine PlacedMachine(const std::string& name, const std::string& subvariety, bool start = true) {
    // Made without starting, so that the record already says where the machine comes from when it
    // is activated.
    Machine m = MakeMachine(name, subvariety, 0.0f, false);
    Sandbox::SandboxObjectDataT& record = m.obj->objectSerializeInfo();
    record.CreatedType = Sandbox::CreatedType::Scene;
    record.BirthPlace = record.CurrentPlace = "P102";
    record.Path = "Contents/P102Snow/Scenes/P102Snow.scene/" + name;
    record.Number = -1;
    if (start) {
      Activate(m.obj);
      host.Step(2);
    }
    return m;
  }
  // Reads the record itself, not the machine. An absent key gives nullopt, which keeps it apart
  // from a saved 0, a valid position and card.
  static std::optional<int32_t> Saved(const Machine& m, const std::string& key) {
    int32_t value = 0;
    if (!Sandbox::Extensions::GetExtraData(m.obj->objectSerializeInfo(), key, value)) return std::nullopt;
    return value;
  }
  // The same machine on the next visit: a new one with the saved record, restored.
  Machine Reload(const Machine& old, const std::string& subvariety, bool restoreBeforeBuild = false) {
    // The record lives in the old object, so it is copied out, and the name with it, before that
    // object is destroyed. The copy goes over the record PlacedMachine has just filled in for the
    // new machine.
    Sandbox::SandboxObjectDataT saved;
    Sandbox::Extensions::CopyFrom(saved, old.obj->objectSerializeInfo(), true);
    const std::string name = old.obj->gameObject()->Name();
    GameObject::DestroyImmediate(old.obj->gameObject());
    Machine m = PlacedMachine(name, subvariety, !restoreBeforeBuild);
    m.obj->UpdateSerializeInfo(saved);
    if (restoreBeforeBuild) {
      // Active, but no frame has passed, so the restore comes before the machine is built. The two
      // frames after it do the building.
      Activate(m.obj);
      m.saver()->Deserialize();
      host.Step(2);
    } else {
      m.saver()->Deserialize();
    }
    return m;
  }
};

TEST_F(HairMachineSavingTest, TheSalonsMachinesKeepTheirNumbersUnderP154AndEveryOtherUnderP102) {
  struct Case {
    const char* subvariety;
    const char* suffix;
  };
  // The empty subvariety counts as a plain machine and shares the P102 keys.
  for (const Case& c : {Case{"P154", "P154"}, Case{"P154Sp", "P154"}, Case{"P102", "P102"}, Case{"", "P102"}}) {
    Machine m = PlacedMachine("Obj_HairMachine", c.subvariety);
    // One press of an arrow is enough to bring the numbers into the record; nothing here calls
    // Serialize.
    m.left->onClick().Invoke();
    const std::string k = "Obj_HairMachine_HairMachineSerialization_";
    EXPECT_EQ(Saved(m, k + "Hair_" + c.suffix), m.deployer()->HairSlotsArrayIndex()) << c.subvariety;
    EXPECT_EQ(Saved(m, k + "IconBg_" + c.suffix), m.deployer()->IconBgIndex()) << c.subvariety;
    const std::string other = std::string(c.suffix) == "P154" ? "P102" : "P154";
    EXPECT_EQ(Saved(m, k + "Hair_" + other), std::nullopt) << c.subvariety << ": only its own keys";
    GameObject::DestroyImmediate(m.obj->gameObject());
  }
}

TEST_F(HairMachineSavingTest, AfterAReloadThePlainMachineShowsItsSavedStyleAndCard) {
  Sheet(HairSheet(4, "faD"), "cloth004_faD");
  Machine m = PlacedMachine("Obj_HairMachineP102", "P102");
  // Three steps from style 1 lead to style 4. A new plain machine starts at 1 or 118, so a 4 after
  // the reload has to come from the record.
  for (int i = 0; i < 3; ++i) m.right->onClick().Invoke();
  const int card = m.deployer()->IconBgIndex();
  Machine again = Reload(m, "P102");
  EXPECT_EQ(again.deployer()->hairIndex(), 4);
  EXPECT_EQ(again.deployer()->IconBgIndex(), card);
  EXPECT_EQ(again.preview("faD")->sprite()->texture()->Name(), "cloth004_faD");
}

TEST_F(HairMachineSavingTest, ASavedSpecialPositionIsAPositionInTheSpecialList) {
  Machine m = PlacedMachine("Obj_HairMachineSp", "P154Sp");
  // The machine starts at style 83, variant 1. Three presses go through variants 2, 3 and 4, and
  // the fourth reaches style 84, variant 1.
  for (int i = 0; i < 4; ++i) m.left->onClick().Invoke();
  ASSERT_EQ(m.deployer()->hairIndex(), 84);
  // Style 84 is second in the special list, so position 1 is what is saved, not the style's
  // number.
  EXPECT_EQ(Saved(m, "Obj_HairMachine_HairMachineSerialization_Hair_P154"), 1)
      << "the key names the machine's slot";
  Machine again = Reload(m, "P154Sp");
  EXPECT_EQ(again.deployer()->hairIndex(), 84);
  EXPECT_EQ(again.salon()->HairSpIndex(), 1) << "the variant is not kept";
}

TEST_F(HairMachineSavingTest, NumbersThatAreNotOnTheMachineAreIgnored) {
  struct Case {
    const char* subvariety;
    int hair, card;
  };
  // The ordinary list has positions 0 to 97 and the special one 0 to 7, so 120 lies far past the
  // end and 8 just past it. Cards run from 0 to 5, which rules out 9 and -1.
  for (const Case& c : {Case{"P102", 120, 9}, Case{"P154Sp", 8, -1}}) {
    Machine m = PlacedMachine("Obj_HairMachine", c.subvariety);
    const int startHair = m.deployer()->HairSlotsArrayIndex(), startCard = m.deployer()->IconBgIndex();
    // An ordinary save comes first and its two numbers are then overwritten, so the bad values are
    // what Deserialize reads.
    m.generator->GetComponent<HairMachineSerialization>()->Serialize();
    const std::string suffix = std::string(c.subvariety) == "P102" ? "P102" : "P154";
    Sandbox::Extensions::UpdateExtraData(m.obj->objectSerializeInfo(), "Obj_HairMachine_HairMachineSerialization_Hair_" + suffix, c.hair);
    Sandbox::Extensions::UpdateExtraData(m.obj->objectSerializeInfo(), "Obj_HairMachine_HairMachineSerialization_IconBg_" + suffix, c.card);
    // Cleared so that the messages looked for below can only come from this restore.
    log.Clear();
    m.saver()->Deserialize();
    EXPECT_EQ(m.deployer()->HairSlotsArrayIndex(), startHair) << c.subvariety;
    EXPECT_EQ(m.deployer()->IconBgIndex(), startCard) << c.subvariety;
    EXPECT_TRUE(log.Contains("saved style " + std::to_string(c.hair) + " is not on the machine")) << c.subvariety;
    EXPECT_TRUE(log.Contains("saved card " + std::to_string(c.card) + " is not on the machine")) << c.subvariety;
    GameObject::DestroyImmediate(m.obj->gameObject());
  }
}

TEST_F(HairMachineSavingTest, ARestoreBeforeTheMachineIsBuiltAppliesOnceItIs) {
  Machine m = PlacedMachine("Obj_HairMachineP102", "P102");
  // Five steps from style 1 lead to style 6, again neither of the two starting styles.
  for (int i = 0; i < 5; ++i) m.right->onClick().Invoke();
  const int card = m.deployer()->IconBgIndex();
  Machine again = Reload(m, "P102", true);
  EXPECT_EQ(again.deployer()->hairIndex(), 6);
  EXPECT_EQ(again.deployer()->IconBgIndex(), card);
}

TEST_F(HairMachineSavingTest, AMachineAsksForItsPicturesParticlesAndTheTwoSetsOfCards) {
  HairMachineRequiredAssets required;
  std::vector<std::string> assets;
  required.GetRequiredAssets(assets);
  // Four shared assets and two sets of six cards. The places checked fit cards listed in pairs,
  // P102 before P154: card 1 at 4 and 5, card 6 of P154 at 15.
  ASSERT_EQ(assets.size(), 16u);
  EXPECT_EQ(assets[0], "Spines/Npc/images/common/alpha0.png");
  EXPECT_EQ(assets[1], "Contents/P003BedRoom/Textures/Build/Bu_P003_HairModel.dyn");
  EXPECT_EQ(assets[2], "Particles/Prefabs/p102/P102_UseHairdresser.prefab");
  EXPECT_EQ(assets[3], "Particles/Prefabs/Common/Dress/NpcHair.prefab");
  EXPECT_EQ(assets[4], "Spines/Hairdressing/images/P102/Obj_P102_Hair001.dyn");
  EXPECT_EQ(assets[5], "Spines/Hairdressing/images/P154/hp01.dyn");
  EXPECT_EQ(assets[15], "Spines/Hairdressing/images/P154/hp06.dyn");
}

}  // namespace
}  // namespace hair_machines_test
