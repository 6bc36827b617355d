// The packing table and its gift bags on the real place behaviours: what is put on the table is
// wrapped into one of eight bags after the delay, what the table refuses falls beside it, carried
// bags fall out first, a snowman is wrapped bare, and a bag opens (not on the table) into the
// holding doll's hand or onto the floor.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/random.h"
#include "scenes/p151_market/custom_action_after_click_gift_bag.h"
#include "scenes/p151_market/custom_action_after_place_packing_table.h"
#include "scenes/p151_market/tests/market_toy_fixture.h"

namespace market_test {
namespace {

using Table = CustomActionAfterPlacePackingTable;
using Bag = CustomActionAfterClickGiftBag;

// Builds the eight bag templates and a table in code instead of loading prefabs. The helpers then
// make objects, put them on the table and tell in which bag or holder they ended up.
class PackingTableTest : public MarketToyTest {
 protected:
  PackingTableTest() {
    // A fixed seed makes the choice among the bag designs the same in each run.
    engine::Random::InitState(7);
    for (int n = 1; n <= Table::kBagDesigns; ++n) {
      // The name with two fixed zeros fits while the designs stay below ten.
      GameObject* bag = engine::ObjectTemplate::Create("Obj_P151_GiftBag00" + std::to_string(n));
      // The template carries the same path under which it is served, so a bag made from it can be
      // found again by that path when it is saved. Being a giver for drag and hold lets it be
      // carried and put into a doll's hand.
      Configure(bag->AddComponent<SandboxObject>(), bag,
                {{"_path", Table::BagPath(n)}, {"_variety", "Gift"}, {"_subvariety", "Bag"},
                 {"_configs", {{"drag", {{"isGiver", true}}}, {"hold", {{"isGiver", true}}}}}});
      TemplateSlot(bag, "Body", {0, 0}, {0.6f, 0.6f}, true);
      TemplateSlot(bag, "Container", {0, 0}, {0.5f, 0.5f}, false, Tag::Floor, 1);
      // Here main and container are given as child names, and an empty string stands for the bag's
      // own object.
      Configure(bag->AddComponent<Bag>(), bag, {{"sandObj", ""}, {"main", "Body"}, {"container", "Container"}});
      content[Table::BagPath(n)] = bag;
    }
    // The table stands on its feet: its body above its origin, from where refused objects fall.
    tableObj = MakeObject("Table", {0, 0}, {2, 0.4f}, {{"_variety", "PackingTable"}});
    // Raises the collider to a center of 0.5 above the origin, while the packing slot lies at 1.0.
    // An object put down at the origin is therefore below the top and falls on to the floor
    // instead of landing on the table again.
    tableObj->mainSlot()->eventCollider()->SetOffset({0, 0.5f});
    top = Platform(tableObj, "Top", {0, 1.0f}, {2, 0.6f});
    table = tableObj->gameObject()->AddComponent<Table>();
    table->packingSlot = top;
    // One refused variety is enough here: the tests use Doll for what must not be packed and other
    // names for the rest.
    table->limits = {"Doll"};
    host.Step();
  }

  // A draggable object of the variety.
  SandboxObject* Varied(const std::string& name, const std::string& variety, Vector2 at, Vector2 size) {
    Json fields = Draggable();
    fields["_variety"] = variety;
    return MakeObject(name, at, size, fields);
  }
  // The object is moved to the height of the top before it is placed, so the placing is a real one
  // at that spot. It is returned so that making and placing fit into one expression.
  SandboxObject* OnTable(SandboxObject* obj) {
    obj->transform()->SetPosition({0, 1.0f, 0});
    EXPECT_TRUE(Place(top, obj));
    return obj;
  }
  // The bag the object was wrapped into, or none.
  static SandboxObject* BagOf(const SandboxObject* obj) {
    // An object held by something else, such as the floor or a basket, gives null just like one
    // that nobody holds.
    SandboxObject* holder = HolderOf(obj);
    return holder && Table::IsGiftBag(holder) ? holder : nullptr;
  }
  // A bag made as the table makes it, holding `inside`, lying on the floor.
  SandboxObject* ClosedBag(SandboxObject* inside, Sandbox::CreatedType type = Sandbox::CreatedType::New) {
    SandboxObject* bag = System()->CreateObject(Table::BagPath(3), world->transform()).Get();
    bag->transform()->SetPosition({4, -1, 0});
    System()->MarkObjectCreatedType(*bag, type);
    EXPECT_TRUE(Place(bag->GetComponent<Bag>()->container.Get(), inside));
    Drop(bag, {4, -0.8f});
    return bag;
  }
  // Raises the click event of the bag's body directly, with no pointer involved, so whether the
  // bag would accept a tap has to be checked separately through its click predicate.
  static void Tap(SandboxObject* bag) { bag->GetComponent<Bag>()->main->onClick().Invoke(); }
  static bool Inside(const SandboxObject* obj, const SandboxObject* holder) {
    // Climbs the parents, so it finds the object at any depth below the holder, where HolderOf
    // names just the nearest one.
    for (const engine::Transform* t = obj->transform(); t != nullptr; t = t->Parent())
      if (t == holder->transform()) return true;
    return false;
  }
  // Keeps the market's own sounds and drops common ones, such as those of dropping and landing,
  // which depend on how an object happens to fall.
  std::vector<std::string> Wrapping() const {
    std::vector<std::string> own;
    for (const std::string& s : sounds.played)
      if (s.starts_with("P151Market_")) own.push_back(s);
    return own;
  }

  SandboxObject* tableObj = nullptr;
  SandboxSlot* top = nullptr;
  Table* table = nullptr;
};

TEST_F(PackingTableTest, AnObjectOnTheTableIsWrappedIntoABagAfterTheDelayWithTheBothSoundsAndParticles) {
  SandboxObject* toy = OnTable(Toy("Car", {0, 1}));
  // Sounds and particles come with the placing itself, before the delay, and so does the lock on
  // the object. The wrapping follows about 0.5 s later: not yet at 0.45 s, done at 0.55 s.
  EXPECT_EQ(Wrapping(), (std::vector<std::string>{"P151Market_Gift", "P151Market_Finish"}));
  EXPECT_EQ(particles, (std::vector<std::string>{Table::kPackingParticle, Table::kBagParticle}));
  EXPECT_FALSE(toy->Interactive()) << "the object is locked while it is wrapped";
  host.StepSeconds(0.45f);
  EXPECT_EQ(BagOf(toy), nullptr);
  host.StepSeconds(0.1f);
  SandboxObject* bag = BagOf(toy);
  ASSERT_NE(bag, nullptr);
  EXPECT_EQ(bag->objectSerializeInfo().CreatedType, Sandbox::CreatedType::New);
  EXPECT_FALSE(bag->GetComponent<Bag>()->container->gameObject()->ActiveSelf()) << "the content is hidden";
  // The toy's own flag stays on and it is hidden through the inactive container, so it shows again
  // as soon as the container is active or it is taken out.
  EXPECT_TRUE(toy->gameObject()->ActiveSelf());
  EXPECT_NE(bag->belongSlot(), nullptr) << "the bag landed";
  EXPECT_FALSE(bag->Interactive());
  ASSERT_TRUE(toy->objectSerializeInfo().BelongSlotInfo);
  EXPECT_EQ(toy->objectSerializeInfo().BelongSlotInfo->ObjId, bag->objectSerializeInfo().ObjectId) << "saved inside the bag";
  host.StepSeconds(0.3f);
  EXPECT_TRUE(bag->Interactive()) << "the locks are off 0.25 s later";
  EXPECT_TRUE(toy->Interactive());
}

TEST_F(PackingTableTest, TheTableAsksForItsParticlesAndAllEightBags) {
  std::vector<std::string> assets;
  table->GetRequiredAssets(assets);
  // Two particles and eight bags make 10 entries, so bag n is at index n + 1: bag 1 at 2 and bag 8
  // at 9.
  ASSERT_EQ(assets.size(), 10u);
  EXPECT_EQ(assets[0], "Particles/Prefabs/p151/P151_packing.prefab");
  EXPECT_EQ(assets[1], "Particles/Prefabs/p102/P102_PackagingBag.prefab");
  EXPECT_EQ(assets[2], "Contents/P151Market/Prefabs/Object/Gift/Obj_P151_GiftBag001.prefab");
  EXPECT_EQ(assets[9], "Contents/P151Market/Prefabs/Object/Gift/Obj_P151_GiftBag008.prefab");
}

TEST_F(PackingTableTest, RefusedObjectsArePutDownBesideTheTable) {
  struct Case {
    const char* name;
    float maxWidth;
    std::function<SandboxObject*()> make;
    bool wrapped;
  };
  const std::vector<Case> cases = {
      {"a refused variety", 999, [&] { return Varied("Doll", "Doll", {0, 1}, {0.5f, 0.5f}); }, false},
      {"a refused variety two slots deep", 999,
       [&] {
         // The doll stands in a box and the box in a basket, and only the doll is of a refused
         // variety. The table therefore has to search the content at depth, not just what lies
         // directly in the object.
         SandboxObject* basket = Toy("Basket", {0, 1});
         SandboxObject* box = Toy("Box", {0, 1}, Json::object(), {0.5f, 0.5f});
         Hold(MakeSlot(basket, "Inside", Tag::Floor, {0, 0}, {1, 1}), box);
         SandboxObject* doll = MakeObject("Doll", {0, 1}, {0.3f, 0.3f});
         doll->SetVariety("Doll");
         Hold(MakeSlot(box, "Inside", Tag::Floor, {0, 0}, {1, 1}), doll);
         return basket;
       },
       false},
      {"wider than the widest", 0.8f, [&] { return Toy("Sofa", {0, 1}, Json::object(), {1.0f, 0.5f}); }, false},
      {"the default takes any size", 999, [&] { return Toy("Wardrobe", {0, 1}, Json::object(), {30.0f, 30.0f}); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The sofa is 1.0 wide against a limit of 0.8 and is refused, while the wardrobe of 30 stays
    // below the 999 that the other cases use.
    table->maxWidth = c.maxWidth;
    // Cleared so that the check for silence below sees this case's sounds alone.
    sounds.played.clear();
    SandboxObject* obj = OnTable(c.make());
    host.StepSeconds(2.0f);
    EXPECT_EQ(BagOf(obj) != nullptr, c.wrapped);
    if (!c.wrapped) {
      EXPECT_NE(HolderOf(obj), tableObj);
      EXPECT_EQ(HolderOf(obj), floor) << "put down below the table";
      EXPECT_TRUE(Wrapping().empty());
    }
    // Taken out of its slot before it is destroyed, so that the slot keeps no dead entry and the
    // next case finds the table and the floor empty.
    if (SandboxSlot* holder = obj->belongSlot()) holder->RemoveObject(obj, nullptr);
    engine::Object::DestroyImmediate(obj->gameObject());
    host.Step();
  }
}

TEST_F(PackingTableTest, ABagOnTheTableIsNeitherWrappedNorOpenedButOpensOnceTakenOff) {
  SandboxObject* toy = Toy("Car", {4, -1});
  SandboxObject* bag = ClosedBag(toy);
  OnTable(bag);
  // Twice the wrapping delay, so a bag packed into another bag would show here.
  host.StepSeconds(1.0f);
  EXPECT_EQ(BagOf(toy), bag) << "not wrapped again";
  EXPECT_EQ(HolderOf(bag), tableObj);
  Tap(bag);
  EXPECT_EQ(BagOf(toy), bag) << "not opened on the table";
  EXPECT_FALSE(bag->GetComponent<Bag>()->isOpened());
  // The shelf is a holder other than the table, which shows that it is the table that prevents
  // opening, not the fact of being held.
  SandboxSlot* shelf = Platform(Toy("Shelf", {4, -0.3f}), "Top", {0, 0}, {1, 0.5f});
  // The behaviour that keeps the bag on the table has to end before the bag can be placed
  // somewhere else.
  bag->currentBehaviour()->End();
  bag->transform()->SetPosition({4, -0.3f, 0});
  ASSERT_TRUE(Place(shelf, bag));
  // A Ref turns false once its object is destroyed, so it can be asked about the bag afterwards,
  // where a plain pointer could not.
  const engine::Ref<SandboxObject> alive = bag;
  Tap(bag);
  host.StepSeconds(1.0f);
  EXPECT_NE(HolderOf(toy), nullptr);
  EXPECT_NE(HolderOf(toy), tableObj);
  EXPECT_FALSE(alive) << "the bag the table made is gone";
}

TEST_F(PackingTableTest, ABagTheObjectCarriesFallsOutAndOnlyTheObjectIsWrapped) {
  SandboxObject* basket = Toy("Basket", {0, 1});
  SandboxSlot* inside = MakeSlot(basket, "Inside", Tag::Floor, {0, 0}, {1, 1});
  SandboxObject* old = ClosedBag(Toy("Ball", {4, -1}, Json::object(), {0.2f, 0.2f}));
  old->currentBehaviour()->End();
  ASSERT_TRUE(Place(inside, old));
  OnTable(basket);
  // Checked before any frame is stepped: the carried bag has to be out by the time the placing
  // returns, well before the basket is wrapped.
  EXPECT_NE(HolderOf(old), basket) << "the carried bag fell out at once";
  host.StepSeconds(0.6f);
  SandboxObject* bag = BagOf(basket);
  ASSERT_NE(bag, nullptr);
  EXPECT_NE(bag, old);
  EXPECT_TRUE(inside->objects().empty());
}

TEST_F(PackingTableTest, ASnowmanIsWrappedBareAndItsStackedBallLosesItsDecorationsToo) {
  SandboxObject* snowman = Varied("Snowman", "SnowBall", {0, 1}, {0.8f, 0.8f});
  SandboxObject* head = Varied("Head", "Snowball", {0, 1}, {0.5f, 0.5f});
  // This local slot hides the fixture's member of the same name, which is the table's top. OnTable
  // below is a member function and still places onto the table.
  SandboxSlot* top = MakeSlot(snowman, "Top", Tag::Floor, {0, 0.4f}, {0.6f, 0.2f});
  Hold(top, head);
  auto decoration = [&](const char* name, const char* variety, SandboxSlot* on) {
    SandboxObject* d = Varied(name, variety, {0, 1}, {0.2f, 0.2f});
    Hold(on, d);
    return d;
  };
  // The hat sits on the snowman itself, beside the head, while the others sit on the head's face.
  // Both levels must be stripped, and the three varieties used here each count as decoration.
  SandboxObject* hat = decoration("Hat", "SnowmanDecoration", top);
  SandboxSlot* face = MakeSlot(head, "Face", Tag::Floor, {0, 0}, {0.4f, 0.4f});
  SandboxObject* nose = decoration("Nose", "SnowmanDecoration", face);
  SandboxObject* arm = decoration("Arm", "Twig_L", face);
  SandboxObject* broom = decoration("Broom", "Handheld", face);
  SandboxObject* ball = decoration("Ball", "Toy", face);
  OnTable(snowman);
  host.StepSeconds(2.0f);
  SandboxObject* bag = BagOf(snowman);
  ASSERT_NE(bag, nullptr);
  for (SandboxObject* d : {hat, nose, arm, broom}) {
    SCOPED_TRACE(d->Name());
    EXPECT_NE(HolderOf(d), snowman);
    EXPECT_NE(HolderOf(d), head);
    EXPECT_FALSE(Inside(d, bag)) << "not wrapped";
  }
  // Stripping goes by variety and not by slot: the toy ball shares the face with the nose and the
  // arm, yet it stays and is wrapped along with the head.
  EXPECT_EQ(HolderOf(ball), head) << "what is no decoration stays";
}

TEST_F(PackingTableTest, ABagInADollsHandOpensIntoTheHandWhenTheContentCanBeHeldElseTheContentFalls) {
  for (bool holdable : {true, false}) {
    SCOPED_TRACE(holdable ? "holdable" : "not holdable");
    // The two rounds differ in whether the content may be held, which alone decides between the
    // doll's hand and the floor.
    SandboxObject* toy = MakeObject(holdable ? "Rattle" : "Brick", {4, -1}, {0.3f, 0.3f},
                                    Draggable(Json{{"hold", {{"isGiver", holdable}}}}));
    SandboxObject* bag = ClosedBag(toy);
    SandboxObject* doll = MakeObject(holdable ? "Doll" : "Doll2", {6, 0}, {1, 2});
    SandboxSlot* hand = MakeSlot(doll, "Hand", Tag::Hand, {0, 0}, {1, 1});
    // ClosedBag has dropped the bag onto the floor, so the floor must let go of it before the hand
    // takes it.
    floor->mainSlot()->RemoveObject(bag, nullptr);
    bag->transform()->SetPosition({6, 0, 0});
    // The hold is started by hand in its usual order, enter and then start, and after that the bag
    // is put into the slot. Opening can then find the doll's hand as the bag's holder.
    Sandbox::SandboxBehaviour* hold = SandboxBehaviourManager::GetBehaviour(BehaviourType::Hold, hand, bag);
    ASSERT_NE(hold, nullptr);
    hold->Enter(nullptr);
    hold->Start(nullptr, nullptr);
    Hold(hand, bag);
    // Empties the journal, which already contains the start of the hold on the bag. A Hold.start
    // found after the tap can then come from the content alone.
    Take();
    Tap(bag);
    host.StepSeconds(1.0f);
    const Lines journal = Take();
    const bool heldNow = std::find(journal.begin(), journal.end(), "Hold.start") != journal.end();
    EXPECT_EQ(heldNow, holdable);
    if (!holdable) {
      EXPECT_EQ(HolderOf(toy), floor);
    }
    // The sounds are not cleared between the rounds, so the count adds up: one pop per opening, 1
    // after the first round and 2 after the second.
    EXPECT_EQ(std::count(sounds.played.begin(), sounds.played.end(), "Common_Pop"), holdable ? 1 : 2);
  }
}

TEST_F(PackingTableTest, ABagFoundClosedOnEnteringHidesItsContentAndOpensOnceOnly) {
  SandboxObject* toy = Toy("Car", {4, -1});
  SandboxObject* bag = ClosedBag(toy);
  Bag* gift = bag->GetComponent<Bag>();
  // Puts the bag into the state in which its content would be visible before its component has
  // started; the next frame has to hide it again.
  gift->container->gameObject()->SetActive(true);
  host.Step();
  EXPECT_FALSE(gift->container->gameObject()->ActiveSelf()) << "the content stays hidden";
  Tap(bag);
  // Without a tag the container accepts no new placing while its content is on the way out. This
  // and the refused click are checked right after the tap, before any frame has passed.
  EXPECT_EQ(gift->container->slotTag(), Tag::None);
  EXPECT_FALSE(bag->clickPredicate()) << "the bag takes no more taps";
  host.StepSeconds(1.0f);
  EXPECT_EQ(HolderOf(toy), floor);
  EXPECT_TRUE(toy->gameObject()->ActiveInHierarchy());
}

TEST_F(PackingTableTest, ADesignersBagIsPackedBackOntoItsContent) {
  SandboxObject* toy = Toy("Car", {4, -1});
  // The same closed bag, but marked as coming from the designer's file, which is the one
  // difference from a bag made by the table.
  SandboxObject* bag = ClosedBag(toy, Sandbox::CreatedType::Preset);
  const engine::Ref<SandboxObject> alive = bag;
  Tap(bag);
  host.StepSeconds(1.0f);
  EXPECT_TRUE(alive) << "a designer's bag is not destroyed";
  EXPECT_EQ(HolderOf(toy), floor);
}

TEST_F(PackingTableTest, WithoutABagToTakeItTheObjectComesBackWhereItWas) {
  // With the templates gone, creating a bag fails once the delay is over, when the object is
  // already locked and being wrapped. It must then be unlocked, visible and put down beside the
  // table.
  for (int n = 1; n <= Table::kBagDesigns; ++n) content.erase(Table::BagPath(n));
  SandboxObject* toy = OnTable(Toy("Car", {0, 1}));
  host.StepSeconds(0.6f);
  EXPECT_TRUE(toy->gameObject()->ActiveSelf()) << "not left hidden";
  EXPECT_EQ(HolderOf(toy), floor);
  EXPECT_TRUE(toy->Interactive());
}

}  // namespace
}  // namespace market_test
