// The forage rack: a ready forage at each point that is made again once dragged out, the oldest
// taken forage evicted past `max` (from a doll's hand too), eaten forage freeing a place, and a
// forage without a rack name that never registers.

#include "engine/render/sprite_renderer.h"
#include "foundation/transform_utility.h"
#include "pets/actions/custom_action_after_drag_item.h"
#include "scenes/p106_horse/forage.h"
#include "scenes/p106_horse/forage_creator.h"
#include "scenes/p106_horse/tests/stable_fixture.h"

namespace stable_test {
namespace {

// Notes the slot's name alone, which is enough to tell which hand was emptied.
class HoldJournal : public engine::Behaviour, public Sandbox::ICustomActionHold {
 public:
  void EnterCustomActionHold(SandboxSlot*, SandboxObject*, Sandbox::SandboxBehaviour*) override {}
  void StartCustomActionHold(SandboxSlot*, SandboxObject*, Sandbox::SandboxBehaviour*) override {}
  void EndCustomActionHold(SandboxSlot* slot, SandboxObject*, Sandbox::SandboxBehaviour*) override {
    ended.push_back(slot->gameObject()->Name());
  }
  std::vector<std::string> ended;
};

class ForageRackTest : public StableFixture {
 protected:
  // A rack named "Obj_P106_Rack" with one spawn point of "Obj_P106_Feed001_001", whose forage
  // names the rack as given.
  ForageCreator* Rack(const std::string& creatorName = "Obj_P106_Rack") {
    // The template has to be registered under its asset path before the rack is first stepped,
    // because the rack fills its point during that step. The spawn point below carries the
    // template's name.
    GameObject* feed = ObjectTemplate("Obj_P106_Feed001_001", "Food", "");
    // The picture hangs under "Main" as its first child, which is where the tests look for its
    // SpriteRenderer.
    GameObject* picture = GameObject::Create("Picture", TransformUtility::GetChildByName(feed->transform(), "Main"));
    picture->AddComponent<engine::SpriteRenderer>();
    feed->AddComponent<Forage>()->creatorName = creatorName;
    assets["Contents/P106Horse/Prefabs/Object/Obj_P106_Feed001_001.prefab"] = feed;
    rackObject = Thing("Obj_P106_Rack", "Furniture");
    points = GameObject::Create("Points", rackObject->transform())->transform();
    GameObject::Create("Obj_P106_Feed001_001", points)->transform()->SetLocalPosition({0.5f, 0, 0});
    auto* rack = rackObject->gameObject()->AddComponent<ForageCreator>();
    rack->tra = points;
    host.Step();
    return rack;
  }
  // The forage lying at the spawn point now.
  SandboxObject* Ready() const {
    // Returns null while the point is empty, between a forage being taken and the next one being
    // made.
    engine::Transform* point = points->GetChild(0);
    return point->ChildCount() > 0 ? point->GetChild(0)->gameObject()->GetComponent<SandboxObject>() : nullptr;
  }
  // The child drags the ready forage out onto the floor.
  engine::Ref<SandboxObject> TakeOut() {
    // Needs a ready forage, since the pointer is used unchecked. The forage leaves the point
    // first, keeping its world position, and then gets the drag hook; the step lets the rack fill
    // the point again, so calls can follow one another.
    SandboxObject* forage = Ready();
    forage->transform()->SetParent(world->transform(), true);
    forage->GetComponent<Sandbox::CustomActionAfterDragItem>()->StartCustomActionDrag(nullptr, forage, nullptr);
    host.Step();
    return forage;
  }

  SandboxObject* rackObject = nullptr;
  engine::Transform* points = nullptr;
};

TEST_F(ForageRackTest, AForageAtRestIsHiddenAndATakenOneIsMadeAgainAndKept) {
  ForageCreator* rack = Rack();
  SandboxObject* ready = Ready();
  ASSERT_NE(ready, nullptr);
  EXPECT_EQ(ready->transform()->LocalPosition(), Vector3::Zero());
  // While it waits at the point, both the picture and the Forage component are switched off;
  // taking it out must bring the picture back.
  EXPECT_FALSE(ready->mainSlot()->transform()->GetChild(0)->gameObject()->GetComponent<engine::SpriteRenderer>()->Enabled());
  EXPECT_FALSE(ready->GetComponent<Forage>()->Enabled());
  engine::Ref<SandboxObject> taken = TakeOut();
  EXPECT_TRUE(taken->mainSlot()->transform()->GetChild(0)->gameObject()->GetComponent<engine::SpriteRenderer>()->Enabled());
  EXPECT_EQ(taken->objectSerializeInfo().CreatedType, Sandbox::CreatedType::New);
  // Two forages exist now, but the count is 1: the new one at the point is not counted until it is
  // taken.
  EXPECT_EQ(rack->forageCount(), 1u);
  ASSERT_NE(Ready(), nullptr);
  EXPECT_NE(Ready(), taken.Get());
}

// With a max of 5, six may lie about. The seventh would make it seven, so the oldest goes and the
// count stays at 6.
TEST_F(ForageRackTest, TheSeventhTakenOutOfARackOfFiveEvictsTheFirstAlsoFromAHand) {
  ForageCreator* rack = Rack();
  SandboxObject* doll = Thing("Girl", "Adult", "", {4, 0});
  auto* holds = doll->gameObject()->AddComponent<HoldJournal>();
  SandboxSlot* hand = MakeSlot(doll, "HandL", Tag::Hand, {0.5f, 0}, {0.3f, 0.3f});
  std::vector<engine::Ref<SandboxObject>> taken;
  for (int i = 0; i < 6; ++i) taken.push_back(TakeOut());
  // The oldest is put in a hand, so the eviction also has to empty the slot and tell the doll.
  Hold(hand, taken[0].Get());
  EXPECT_EQ(rack->forageCount(), 6u) << "max + 1 lie about";
  for (const auto& f : taken) EXPECT_TRUE(f);
  taken.push_back(TakeOut());
  // One more step gives the eviction time to finish before the Refs are read.
  host.Step();
  EXPECT_FALSE(taken[0]);
  EXPECT_TRUE(hand->objects().empty());
  EXPECT_EQ(holds->ended, (std::vector<std::string>{"HandL"}));
  for (size_t i = 1; i < taken.size(); ++i) EXPECT_TRUE(taken[i]) << i;
  EXPECT_EQ(rack->forageCount(), 6u);
}

TEST_F(ForageRackTest, AnEatenForageFreesAPlace) {
  ForageCreator* rack = Rack();
  std::vector<engine::Ref<SandboxObject>> taken;
  for (int i = 0; i < 6; ++i) taken.push_back(TakeOut());
  // Six are out and one from the middle is destroyed, as if eaten. That leaves 5, so the next one
  // taken makes 6 again, which is within the limit, and the oldest survives.
  engine::Object::Destroy(taken[3]->gameObject());
  // The step lets the destruction take effect before the count is read.
  host.Step();
  EXPECT_EQ(rack->forageCount(), 5u);
  taken.push_back(TakeOut());
  host.Step();
  EXPECT_TRUE(taken[0]) << "room for the seventh without an eviction";
}

TEST_F(ForageRackTest, AForageWithoutARackNameNeverRegisters) {
  ForageCreator* rack = Rack("");
  std::vector<engine::Ref<SandboxObject>> taken;
  // Eight is more than the seven that cause an eviction in a rack whose forage does register, so
  // all eight surviving shows that no limit applies here.
  for (int i = 0; i < 8; ++i) taken.push_back(TakeOut());
  EXPECT_EQ(rack->forageCount(), 0u);
  for (const auto& f : taken) EXPECT_TRUE(f);
  // This local list hides the fixture's own `assets`, which Rack fills. The rack asks for five
  // assets although it has a single spawn point.
  std::vector<std::string> assets;
  rack->GetRequiredAssets(assets);
  EXPECT_EQ(assets.size(), 5u);
}

}  // namespace
}  // namespace stable_test
