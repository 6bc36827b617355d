// The deployers of wearable items lay their objects out when built: a suit's hung form and its
// collider, a head wear of one picture, and the shoes' collider measured from the left shoe.

#include <gtest/gtest.h>

#include "dolls/dress_up_deployer.h"
#include "dolls/shoes_deployer.h"
#include "dolls/suit_deployer.h"
#include "dolls/tests/dressing_fixture.h"
#include "engine/physics2d/box_collider2d.h"
#include "engine/physics2d/polygon_collider2d.h"
#include "engine/render/sprite_renderer.h"

namespace dolls_test {
namespace {

class WearablesTest : public DressingTest {
 protected:
  // An item "<name>" holding the main slot whose children the template gives.
  Built Item(const std::string& name, const std::string& variety, const std::vector<std::string>& children) {
    SandboxObject* obj = NewObject(name, {0, 0, 0}, nullptr, {{"_variety", variety}});
    SandboxSlot* main = NewSlot(obj, "Main", {0, 0, 0}, {1, 1}, {{"_isMain", true}});
    for (const std::string& path : children) {
      engine::Transform* at = main->transform();
      size_t start = 0;
      while (start < path.size()) {
        size_t slash = path.find('/', start);
        std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        engine::Transform* next = at->Find(part);
        if (next == nullptr) {
          next = GameObject::Create(part, at)->transform();
          next->gameObject()->AddComponent<engine::SpriteRenderer>();
        }
        at = next;
        start = slash == std::string::npos ? path.size() : slash + 1;
      }
    }
    if (variety == "Suit" || variety == "HeadWear") main->gameObject()->AddComponent<engine::PolygonCollider2D>();
    auto* generator = main->gameObject()->AddComponent<DeployersGenerator>();
    Activate(obj);
    return {obj, generator};
  }
};

TEST_F(WearablesTest, SuitsFrom117OnHangAlittleToTheRight) {
  for (int number : {116, 117}) {
    Built b = Item("Suit" + std::to_string(number), "Suit", {"drag/Sprite", "drag/SpriteS", "fold"});
    auto* suit = dynamic_cast<SuitDeployer*>(b.generator->suitDeployer());
    ASSERT_NE(suit, nullptr);
    EXPECT_EQ(suit->SuitIndex(), number);
    EXPECT_FLOAT_EQ(suit->DragTF()->LocalPosition().x, number == 117 ? 0.06f : 0.0f) << number;
    EXPECT_FALSE(suit->DragTF()->gameObject()->ActiveSelf()) << "lying on the floor it is folded";
    EXPECT_TRUE(suit->FoldTF()->gameObject()->ActiveSelf());
  }
}

TEST_F(WearablesTest, ASuitShowsItsPicturesAndTakesTheirOutlineAsCollider) {
  Add("Contents/DressUp/Suit/Suit002.dyn", 40, 60);
  Add("Contents/DressUp/Suit/Suit002_s.dyn", 30, 20);
  Built b = Item("Suit002", "Suit", {"drag/Sprite", "drag/SpriteS", "fold"});
  auto* suit = dynamic_cast<SuitDeployer*>(b.generator->suitDeployer());
  ASSERT_NE(suit, nullptr);
  auto* sprite = suit->DragTF()->Find("Sprite")->GetComponent<engine::SpriteRenderer>();
  ASSERT_NE(sprite->sprite(), nullptr);
  EXPECT_EQ(sprite->sprite()->rect().width, 40.0f);
  auto* collider = b.generator->GetComponent<engine::PolygonCollider2D>();
  ASSERT_EQ(collider->pathCount(), 1);
  EXPECT_FALSE(collider->Enabled()) << "off until the suit is pressed";
  float top = -1e9f, bottom = 1e9f;
  for (engine::Vector2 p : collider->GetPath(0)) {
    top = std::max(top, p.y);
    bottom = std::min(bottom, p.y);
  }
  EXPECT_NEAR(top - bottom, 0.6f, 1e-4f) << "the picture's 60 pixels";
  EXPECT_EQ(suit->OriginalPaths().size(), 1u) << "the traced outline is kept";
  EXPECT_EQ(sprite->GetComponent<engine::PolygonCollider2D>(), nullptr) << "the sprite's own collider goes";
}

TEST_F(WearablesTest, AHeadWearOfOnlyItsLowerPictureTakesItsColliderAndPivotFromIt) {
  Add("Contents/DressUp/HeadWear/HeadWear003_s.dyn", 50, 20);
  Built b = Item("HeadWear003", "HeadWear", {"Parts/HeadWear_upper", "Parts/HeadWear_lower", "PivotOffset"});
  auto* wear = dynamic_cast<HeadWearDeployer*>(b.generator->dressUpDeployer());
  ASSERT_NE(wear, nullptr);
  auto* collider = b.generator->transform()->GetComponent<engine::PolygonCollider2D>();
  ASSERT_NE(collider, nullptr);
  EXPECT_EQ(collider->pathCount(), 1) << "shaped by the lower picture";
  EXPECT_EQ(wear->extraCol(), nullptr);
  EXPECT_NEAR(wear->PivotOffset().y, 0.1f, 1e-4f) << "half the lower picture's 20 pixels";
  EXPECT_EQ(b.generator->transform()->Find("Parts")->GetComponentsInChildren<engine::PolygonCollider2D>().size(), 0u);
}

TEST_F(WearablesTest, ShoesAreMeasuredFromTheLeftShoe) {
  GameObject* main = GameObject::Create("Main");
  main->AddComponent<engine::BoxCollider2D>();
  GameObject* left = GameObject::Create("L", main->transform());
  left->transform()->SetLocalPosition({0.3f, 0, 0});
  auto* texture = engine::AssetStore::Create<engine::Texture2D>(100, 40);
  left->AddComponent<engine::SpriteRenderer>()->SetSprite(
      engine::Sprite::Create(texture, engine::Rect(0, 0, 100, 40), engine::Vector2(0.5f, 0.5f), 100.0f));
  ShoesDeployer::FitTo(main->transform(), left->transform());
  EXPECT_NEAR(main->transform()->LocalPosition().y, 0.14f, 1e-5f);
  const engine::Vector2 size = main->GetComponent<engine::BoxCollider2D>()->size();
  EXPECT_NEAR(size.x, 1.37f, 1e-5f);
  EXPECT_NEAR(size.y, 0.35f, 1e-5f);
  EXPECT_NEAR(ShoesDeployer::ColliderSize(0.3f, 100, 0).y, 0.22f, 1e-5f) << "a flat picture gets the minimum added";

  GameObject* bare = GameObject::Create("Bare");
  bare->transform()->SetLocalPosition({0, 2, 0});
  bare->AddComponent<engine::BoxCollider2D>();
  ShoesDeployer::FitTo(bare->transform(), nullptr);
  EXPECT_EQ(bare->GetComponent<engine::BoxCollider2D>()->size(), engine::Vector2(0.15f, 0.15f));
  EXPECT_FLOAT_EQ(bare->transform()->LocalPosition().y, 2.0f) << "without a left shoe nothing moves";
}

}  // namespace
}  // namespace dolls_test
