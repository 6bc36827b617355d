// The fruit tree: an item hangs on every anchor until it is picked; a new one grows only after
// the growing time of wall-clock time; a tap drops the item below, a mushroom's first landing
// thuds, and the pick time reads back as the component wrote it.

#include "pets/actions/custom_action_after_drag_item.h"
#include "scenes/p103_farm/items_creator.h"
#include "scenes/p103_farm/tests/farm_fixture.h"

namespace farm_test {
namespace {

using Runtime::P103::ItemsCreator;

// Plays visits to a tree: MakeTree builds one from saved entries, and Leave saves it and destroys
// it. Passing the result of Leave back to MakeTree is a return to the scene, with the host clock
// moved in between.
class ItemsCreatorTest : public FarmFixture {
 protected:
  static constexpr const char* kFolder = "Contents/P103Planting/Prefabs/Fruit/";

  ItemsCreatorTest() {
    FoodTemplate(std::string(kFolder) + "Apple.prefab", "Fruit", "Apple");
    FoodTemplate(std::string(kFolder) + "Mushroom.prefab", "Fruit", "Mushroom");
    fallPoint = GameObject::Create("Fall");
    fallPoint->transform()->SetPosition({3, -4.4f, 0});
  }

  // A tree at x 2 with an apple anchor and a mushroom anchor; its record carries `saved`.
  ItemsCreator* MakeTree(const std::vector<std::string>& saved = {}) {
    SandboxObject* obj = NewObject("Tree", {2, 0, 0}, world->transform(),
                                   {{"_path", "Contents/P103Planting/Prefabs/Object/Obj_P103_Tree.prefab"}});
    SandboxSlot* main = NewSlot(obj, "Body", {0, 0, 0}, {2, 3}, {{"_isMain", true}});
    // The creator sits below the tree's main slot, and its children are the anchors. An anchor's
    // name selects the prefab: folder, name and ".prefab".
    GameObject* creatorNode = GameObject::Create("Items", main->transform());
    for (auto [name, x, y] : {std::tuple{"Apple", -0.5f, 1.5f}, std::tuple{"Mushroom", 0.8f, -0.5f}}) {
      GameObject* anchor = GameObject::Create(name, creatorNode->transform());
      anchor->transform()->SetLocalPosition({x, y, 0});
    }
    auto* creator = creatorNode->AddComponent<ItemsCreator>();
    creator->assetPath = kFolder;
    creator->color = engine::Color(1, 0.5f, 0, 1);
    // Entries are keyed by the anchor's position, so saved[0] belongs to the apple and saved[1] to
    // the mushroom.
    for (size_t i = 0; i < saved.size(); ++i)
      Sandbox::Extensions::UpdateExtraData(obj->objectSerializeInfo(), ItemsCreator::SaveKey(i), saved[i]);
    Activate(obj);
    host.Step();
    // The order is set before Deserialize because that is where the items are hung, and they take
    // their own order from the tree's.
    obj->SetOrder(40);
    creator->Deserialize();
    return creator;
  }
  // The saved entries of the tree, and the tree gone.
  std::vector<std::string> Leave(ItemsCreator* tree) {
    // Serialize writes the entries into the tree object's record, so it has to run before they are
    // read, and the tree may be destroyed only after that.
    tree->Serialize();
    std::vector<std::string> saved;
    auto* owner = tree->GetComponentInParent<SandboxObject>();
    for (size_t i = 0; i < 2; ++i) {
      std::string text;
      EXPECT_TRUE(Sandbox::Extensions::GetExtraData(owner->objectSerializeInfo(), ItemsCreator::SaveKey(i), text));
      saved.push_back(text);
    }
    engine::Object::DestroyImmediate(owner->gameObject());
    return saved;
  }
  // Starting a drag is what counts as picking a hanging item.
  static void Drag(SandboxObject* item) {
    item->GetComponent<Sandbox::CustomActionAfterDragItem>()->StartCustomActionDrag(nullptr, item, nullptr);
  }

  GameObject* fallPoint = nullptr;
};

TEST_F(ItemsCreatorTest, EveryAnchorOfANewTreeCarriesItsItemInFrontOfTheTree) {
  ItemsCreator* tree = MakeTree();
  ASSERT_NE(tree->ItemAt(0), nullptr);
  ASSERT_NE(tree->ItemAt(1), nullptr);
  EXPECT_EQ(tree->ItemAt(0)->path(), std::string(kFolder) + "Apple.prefab");
  // One above the tree's 40, which puts the item in front of it.
  EXPECT_EQ(tree->ItemAt(0)->order(), 41);
  // The tree stands at x 2 and the mushroom anchor is offset by 0.8, so the item hangs at 2.8.
  EXPECT_NEAR(tree->ItemAt(1)->transform()->Position().x, 2.8f, 1e-5f);
  EXPECT_NEAR(tree->ItemAt(1)->transform()->Position().y, -0.5f, 1e-5f);
  EXPECT_EQ(tree->ItemAt(0)->objectSerializeInfo().CreatedType, Sandbox::CreatedType::None) << "a hanging item is not saved";
  std::vector<std::string> assets;
  tree->GetRequiredAssets(assets);
  EXPECT_EQ(assets, (std::vector<std::string>{std::string(kFolder) + "Apple.prefab", std::string(kFolder) + "Mushroom.prefab",
                                              ItemsCreator::kPickParticle}));
}

TEST_F(ItemsCreatorTest, APickedItemIsBackOnlyOnTheFirstVisitAfterTheGrowingTime) {
  ItemsCreator* tree = MakeTree();
  SandboxObject* apple = tree->ItemAt(0);
  Drag(apple);
  EXPECT_EQ(apple->objectSerializeInfo().CreatedType, Sandbox::CreatedType::New);
  EXPECT_TRUE(Played(ItemsCreator::kPickSound));
  EXPECT_EQ(ParticleCount(ItemsCreator::kPickParticle), 1);
  EXPECT_EQ(tree->ItemAt(0), nullptr);
  std::vector<std::string> saved = Leave(tree);
  EXPECT_TRUE(ItemsCreator::ParseLocalTime(saved[0]).has_value()) << saved[0];
  EXPECT_EQ(saved[1], "");

  // 7199 s is one second short of two hours. The extra second further down makes exactly 7200,
  // which is already enough.
  host.Clock().Advance(7199);
  tree = MakeTree(saved);
  EXPECT_EQ(tree->ItemAt(0), nullptr) << "within two hours";
  EXPECT_NE(tree->ItemAt(1), nullptr);
  // The entry is saved again on a visit where nothing grew. The original pick time must survive
  // this; if it were renewed, the item would not be back one second later.
  saved = Leave(tree);
  host.Clock().Advance(1);
  tree = MakeTree(saved);
  EXPECT_NE(tree->ItemAt(0), nullptr) << "after two hours";
}

TEST_F(ItemsCreatorTest, EmptyUnreadableAndFuturePickTimes) {
  // A pick time 60 s ahead gives a negative elapsed time, which is below the growing time, so the
  // anchor stays bare.
  const std::string future = ItemsCreator::FormatLocalTime(ItemsCreator::LocalNowSeconds() + 60);
  struct Case {
    std::string text;
    bool grows;
  } cases[] = {{"", true}, {"yesterday", true}, {"2024-13-01 10:00:00", true}, {"2024-02-30 10:00:00", true},
               {"2024-01-01 10:00:00x", true}, {"2000-01-01 00:00:00", true}, {future, false}};
  // An entry that is not a proper time, such as month 13, 30 February or one with a trailing
  // letter, is expected to let the item grow instead of blocking the anchor.
  for (const Case& c : cases) {
    ItemsCreator* tree = MakeTree({c.text, ""});
    EXPECT_EQ(tree->ItemAt(0) != nullptr, c.grows) << "'" << c.text << "'";
    Leave(tree);
  }
}

TEST_F(ItemsCreatorTest, ThePickTimeReadsBackAsWritten) {
  // The count is taken as wall-clock time without a zone shift, one second before 2025 begins.
  // Whole seconds of this size are exact in a double, so the value read back can be compared for
  // equality.
  const double at = 1'735'689'599.0;  // 2024-12-31 23:59:59
  EXPECT_EQ(ItemsCreator::FormatLocalTime(at), "2024-12-31 23:59:59");
  EXPECT_EQ(ItemsCreator::ParseLocalTime("2024-12-31 23:59:59"), at);
}

TEST_F(ItemsCreatorTest, ATappedItemFallsBelowAndAMushroomThudsOnItsFirstLanding) {
  ItemsCreator* tree = MakeTree();
  // Set after the tree is built, since the drop needs it only when an item is tapped.
  tree->fall = fallPoint->transform();
  SandboxObject* apple = tree->ItemAt(0);
  apple->mainSlot()->onClick().Invoke();
  EXPECT_TRUE(Played(ItemsCreator::kPickSound));
  EXPECT_EQ(apple->objectSerializeInfo().CreatedType, Sandbox::CreatedType::New);
  // The pick handler is gone after the tap, so a later drag of the same apple cannot count as a
  // second pick.
  EXPECT_TRUE(apple->GetComponent<Sandbox::CustomActionAfterDragItem>()->onFirstStartDrag.Empty());
  ASSERT_NE(apple->currentBehaviour(), nullptr);
  EXPECT_EQ(apple->currentBehaviour()->type(), BehaviourType::Ground) << "dropped onto the ground below the fall point";
  sounds.played.clear();
  apple->mainSlot()->onClick().Invoke();
  EXPECT_FALSE(Played(ItemsCreator::kPickSound)) << "a picked item is an ordinary object";

  SandboxObject* mushroom = tree->ItemAt(1);
  auto* drag = mushroom->GetComponent<Sandbox::CustomActionAfterDragItem>();
  // Calls the landing callback directly on a mushroom that still hangs, so the thud is tested
  // apart from tapping and falling.
  drag->StartCustomActionAfterGround(nullptr, mushroom, nullptr);
  EXPECT_TRUE(Played(ItemsCreator::kMushroomFallSound));
  // Forgets the first thud, so the check after the second landing sees new sounds alone.
  sounds.played.clear();
  drag->StartCustomActionAfterGround(nullptr, mushroom, nullptr);
  EXPECT_FALSE(Played(ItemsCreator::kMushroomFallSound)) << "only the first landing";
}

}  // namespace
}  // namespace farm_test
