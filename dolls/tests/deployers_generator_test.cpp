// The generator builds deployers by the object's variety at creation or on the first frame, ticks
// only the animator and hair-cart kinds, reads the doll's outfit row, hides a doll in the list
// once, and rebuilds or forgets a doll's deployers cleanly.

#include <gtest/gtest.h>

#include "dolls/animator_deployer.h"
#include "dolls/cloth_deployer.h"
#include "dolls/tests/doll_fixture.h"

namespace dolls_test {
namespace {

// Checks when a generator builds its deployers, which ones it builds and ticks, and what it does
// with a doll's outfit row and its place in the list. After RecordAllKinds the deployers write
// built and tick lines to a journal; TakeJournal hands the lines over and empties it, so a check
// sees what happened since the last one. Outfit rows are set before the first frame, on which a
// doll reads them. The last fixture runs real cloth and animator deployers and so also touches the
// shared cloth and animator managers.
class GeneratorTest : public DollTest {};

TEST_F(GeneratorTest, WearablesKnownAtCreationAreBuiltThenAndTheFirstFrameAddsNothing) {
  RecordAllKinds();
  struct Case {
    const char* variety;
    const char* built;
    // True for kinds kept in Deployers(), false for those kept as the one dressUpDeployer.
    bool listed;
  };
  const Case cases[] = {{"Suit", "Suit", true},          {"Shoes", "Shoes", true},
                        {"Wings", "Wings", false},       {"FaceWear", "FaceWear", false},
                        {"FacePainting", "FacePainting", false}, {"HeadWear", "HeadWear", false}};
  for (const Case& c : cases) {
    Built b = MakeObject(std::string(c.variety) + "007", c.variety);
    EXPECT_TRUE(b.generator->isInited()) << c.variety;
    EXPECT_EQ(TakeJournal(), std::vector<std::string>{std::string("built:") + c.built}) << c.variety;
    host.Step(2);
    EXPECT_EQ(TakeJournal(), std::vector<std::string>{}) << c.variety << ": neither built again nor ticked";
    EXPECT_EQ(b.generator->Deployers().size(), c.listed ? 1u : 0u) << c.variety;
    EXPECT_EQ(b.generator->dressUpDeployer() != nullptr, !c.listed) << c.variety;
  }
}

TEST_F(GeneratorTest, TheFirstFrameBuildsByVarietyAndSubvarietyAndTicksOnlyCartsAndAnimators) {
  RecordAllKinds();
  struct Case {
    const char* variety;
    const char* subvariety;
    std::vector<std::string> built;
    std::vector<std::string> ticks;
  };
  // P154 and P154Sp share one deployer, while P102 gets the plain hair machine. The Adult row also
  // fixes the order, cloth before animator.
  const Case cases[] = {
      {"HairMachine", "P154", {"built:HairMachineP154"}, {}},
      {"HairMachine", "P154Sp", {"built:HairMachineP154"}, {}},
      {"HairMachine", "P102", {"built:HairMachine"}, {}},
      {"HairCart", "", {"built:HairCart"}, {"tick:HairCart"}},
      {"Adult", "", {"built:Cloth", "built:Animator"}, {"tick:Animator"}},
      {"Toy", "", {}, {}},
  };
  for (const Case& c : cases) {
    // Made inactive, so the variety can be replaced before the generator wakes; otherwise it would
    // wake with the final variety already known.
    Built b = MakeObject("Obj", c.variety, c.subvariety, false);
    // The variety is only known once the object is set up, after creation.
    b.obj->SetVariety("Pending");
    Activate(b.obj);
    EXPECT_FALSE(b.generator->isInited()) << c.variety;
    b.obj->SetVariety(c.variety);
    host.Step(1);
    std::vector<std::string> lines = TakeJournal();
    // Building and the first tick fall in the same frame, built lines first: Adult gives
    // built:Cloth, built:Animator, tick:Animator.
    std::vector<std::string> expected = c.built;
    expected.insert(expected.end(), c.ticks.begin(), c.ticks.end());
    EXPECT_EQ(lines, expected) << c.variety << "/" << c.subvariety;
    EXPECT_TRUE(b.generator->isInited()) << c.variety << ": every branch ends initialised";
    host.Step(1);
    EXPECT_EQ(TakeJournal(), c.ticks) << c.variety;
    // A cart or an animator left alive would go on writing ticks into the next case's journal.
    GameObject::DestroyImmediate(b.obj->gameObject());
  }
}

TEST_F(GeneratorTest, AHairMachineUnderTheSalonWithoutSandboxObjectIsBuiltAtCreation) {
  RecordAllKinds();
  // The two machines differ in the name of their parent: under Hairdressing one is built at
  // creation without a sandbox object, under Shelf the other stays unbuilt.
  GameObject* salon = GameObject::Create("Hairdressing");
  GameObject* machine = GameObject::Create("Machine", salon->transform());
  auto* generator = machine->AddComponent<DeployersGenerator>();
  EXPECT_TRUE(generator->isInited());
  EXPECT_EQ(TakeJournal(), std::vector<std::string>{"built:HairMachine"});

  GameObject* elsewhere = GameObject::Create("Shelf");
  auto* bare = GameObject::Create("Machine", elsewhere->transform())->AddComponent<DeployersGenerator>();
  host.Step(1);
  EXPECT_FALSE(bare->isInited()) << "no sandbox object on the first frame either";
  EXPECT_EQ(TakeJournal(), std::vector<std::string>{});
}

TEST_F(GeneratorTest, ADollReadsItsOutfitRowAndTakesItsNumberFromItsNameWhenItHasNone) {
  RecordAllKinds();
  SetOutfitRows({Row("Npc000", "adult", 3, 4), Row("Npc005", "child", 21, 22), Row("Npc012", "child", 31, 32)});

  // The object's number is 0, so the row is Npc000 when the body is read. The name then loses its
  // (Clone) endings and gives 12, but suit and shoes are taken from neither row: they stay at -1,
  // not 3 or 31.
  Built zero = MakeObject("Npc012(Clone)(Clone)", "Adult", "", true, 0);
  host.Step(1);
  EXPECT_EQ(zero.obj->Name(), "Npc012");
  EXPECT_TRUE(zero.generator->IsAdult()) << "the body is read from Npc000, the row of the number on entry";
  EXPECT_EQ(zero.generator->NpcIndex(), 12);
  EXPECT_EQ(zero.generator->SuitIndex(), -1);
  EXPECT_EQ(zero.generator->ShoesIndex, -1);

  Built five = MakeObject("Npc005", "Adult", "", true, 5);
  host.Step(1);
  EXPECT_FALSE(five.generator->IsAdult());
  EXPECT_EQ(five.generator->NpcIndex(), 5);
  EXPECT_EQ(five.generator->SuitIndex(), 21);
  EXPECT_EQ(five.generator->ShoesIndex, 22);
}

TEST_F(GeneratorTest, ADollWithoutOutfitRowIsLoggedAndStillGetsAChildsBodyAndItsDeployers) {
  RecordAllKinds();
  engine::LogCapture log;
  Built b = MakeObject("Npc007", "Adult", "", true, 7);
  host.Step(1);
  EXPECT_TRUE(log.Contains("[DeployersGenerator] no outfit row Npc007"));
  EXPECT_FALSE(b.generator->IsAdult());
  EXPECT_EQ(b.generator->SuitIndex(), -1);
  EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"built:Cloth", "built:Animator", "tick:Animator"}));
}

TEST_F(GeneratorTest, HidingInTheListFlattensTheDollAndPushesWhatItHoldsBackOnce) {
  RecordAllKinds();
  Built b = MakeObject("Npc001", "Adult", "", true, 1);
  engine::Transform* held = GameObject::Create("Apple", b.obj->FindSlot("HandL")->transform())->transform();
  // The first frame takes z from -1 to -201, a step of 200 back, while x and y stay. A second hide
  // must not add another 200, or bringing the item forward by 200 would no longer restore it.
  held->SetLocalPosition({0.1f, 0.2f, -1.0f});
  host.Step(1);
  engine::Transform* items = b.obj->transform()->Find("AllItems");
  EXPECT_EQ(items->LocalScale().y, 0.0f);
  EXPECT_FALSE(items->gameObject()->ActiveSelf());
  EXPECT_EQ(b.generator->transform()->Find("SpineLayers")->LocalScale().y, 0.0f);
  EXPECT_EQ(held->LocalPosition(), Vector3(0.1f, 0.2f, -201.0f));
  b.generator->HideInList();
  EXPECT_EQ(held->LocalPosition().z, -201.0f) << "a second hide leaves it where it is";
}

TEST_F(GeneratorTest, ADollHeldByADollInTheListIsNotInTheList) {
  Built list = MakeObject("List", "SandboxScrollList");
  SandboxSlot* shelf = NewSlot(list.obj, "Items", {0, 0, 0}, {4, 4});
  Built sitter = MakeObject("Npc001", "Adult");
  Built held = MakeObject("Npc002", "Adult");
  sitter.obj->transform()->SetParent(shelf->transform());
  sitter.obj->SetBelongSlot(shelf);
  SandboxSlot* hand = sitter.obj->FindSlot("HandL");
  held.obj->transform()->SetParent(hand->transform());
  held.obj->SetBelongSlot(hand);
  // InList goes by the slot that holds the doll itself. The second doll lies in a hand of the
  // first, so it does not count although its holder is in the list.
  EXPECT_TRUE(sitter.generator->InList());
  EXPECT_FALSE(held.generator->InList());
}

// The doll's own deployers: the cloth deployer joins the dressing list at once and waits there for
// a skeleton that never comes in these tests.
class DollDeployersTest : public DollTest {
 protected:
  // Number 1 is passed whatever the name, so a doll named Npc002 also reads the one row set here.
  Built MakeDoll(const std::string& name) {
    SetOutfitRows({Row("Npc001", "child", 0, 0)});
    Built b = MakeObject(name, "Adult", "", true, 1);
    host.Step(1);
    return b;
  }
  static std::vector<ClothDeployer*>& Initing() { return ClothManager::instance()->InitingCDs; }
};

TEST_F(DollDeployersTest, ReEnablingADollThatIsStillStartingRebuildsItsDeployersAndDropsTheOldOnes) {
  Built b = MakeDoll("Npc001");
  ClothDeployer* oldCloth = b.generator->clothDeployer();
  ASSERT_NE(oldCloth, nullptr);
  EXPECT_EQ(Initing(), std::vector<ClothDeployer*>{oldCloth});
  EXPECT_EQ(AnimatorManager::emojiAniOffAction.Count(), 1u);

  // The cloth deployer still waits for a skeleton, so the doll is switched off half way through
  // its start. Re-enabling must take the old deployers out of the dressing list and the mouth
  // event, which would otherwise go on pointing at them. From here on oldCloth is used for its
  // address alone.
  b.generator->gameObject()->SetActive(false);
  b.generator->gameObject()->SetActive(true);
  ClothDeployer* newCloth = b.generator->clothDeployer();
  EXPECT_NE(newCloth, oldCloth);
  EXPECT_EQ(Initing(), std::vector<ClothDeployer*>{newCloth}) << "the old doll leaves the dressing list";
  EXPECT_EQ(AnimatorManager::emojiAniOffAction.Count(), 1u) << "only the new animator closes the mouth";
  EXPECT_EQ(b.generator->Deployers().size(), 2u);
  EXPECT_EQ(b.generator->Deployers()[0], static_cast<Deployer*>(newCloth)) << "the cloth deployer comes first";
}

TEST_F(DollDeployersTest, ADollDestroyedWhileDressingLeavesTheQueueAndTheDressingList) {
  Built keep = MakeDoll("Npc001");
  Built gone = MakeDoll("Npc002");
  std::deque<ClothInfo>* queue = ClothManager::instance()->ClothInfoCache();
  ASSERT_NE(queue, nullptr);
  std::vector<std::string> loaded;
  // The order gone, keep, gone puts an entry of the destroyed doll at the front and at the back.
  // The callbacks take the name by value, since its object may be destroyed before the queue runs.
  for (Built* b : {&gone, &keep, &gone})
    queue->emplace_back("Missing.dyn", b->generator->clothDeployer(), 0, true,
                        [&loaded, name = b->obj->Name()](auto*) { loaded.push_back(name); });
  ClothDeployer* survivor = keep.generator->clothDeployer();
  GameObject::DestroyImmediate(gone.obj->gameObject());
  EXPECT_EQ(Initing(), std::vector<ClothDeployer*>{survivor});
  // One live entry is taken a frame, so three frames are enough for all three; if one of the
  // destroyed doll's were still live, its name would show up in loaded.
  host.Step(3);
  EXPECT_EQ(loaded, std::vector<std::string>{"Npc001"});
  EXPECT_TRUE(queue->empty());
}

}  // namespace
}  // namespace dolls_test
