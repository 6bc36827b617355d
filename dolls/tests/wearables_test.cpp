// The deployers of wearable items lay their objects out when built: a suit's hung form and its
// collider, a head wear of one picture, and the shoes' collider measured from the left shoe.

#include <gtest/gtest.h>

#include "dolls/dress_up_deployer.h"
#include "dolls/polygon_collider_optimizer.h"
#include "dolls/shoes_deployer.h"
#include "dolls/suit_deployer.h"
#include "dolls/tests/dressing_fixture.h"
#include "engine/physics2d/box_collider2d.h"
#include "engine/physics2d/polygon_collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "sandbox/behaviours/characters/i_doll_wear_parts.h"

namespace dolls_test {
namespace {

// The fold animation of a suit, noting what it is given.
class RecordingFold : public engine::Behaviour, public Sandbox::IAnimatedMeshAnimator {
 public:
  void Play() override { ++plays; }
  // A null texture is noted as "none", so a call without a picture still leaves an entry to
  // compare.
  void SetTexture(engine::Texture* texture) override { textures.push_back(texture ? texture->Name() : "none"); }
  // The co_return makes this a coroutine that ends without waiting for a frame. The state is noted
  // when its body runs.
  engine::Routine SetFoldState(int state) override {
    foldStates.push_back(state);
    co_return;
  }
  int plays = 0;
  std::vector<std::string> textures;
  std::vector<int> foldStates;
};

// Thins nothing: notes each call and keeps the originals as the tools' optimizer does.
class RecordingOptimizer : public PolygonColliderOptimizer {
 public:
  // The collider itself is left as it is, so tests measure the full traced outline. The paths are
  // appended in collider order, which fills the deployer's OriginalPaths.
  void PolyColOptimizer(engine::PolygonCollider2D* collider, float tolerance,
                        std::vector<std::vector<engine::Vector2>>& paths) override {
    tolerances.push_back(tolerance);
    for (int i = 0; i < collider->pathCount(); ++i) paths.push_back(collider->GetPath(i));
  }
  // One entry per call, so comparing the whole vector checks both the tolerance and that the
  // optimizer ran exactly once.
  std::vector<float> tolerances;
};

class WearablesTest : public DressingTest {
 protected:
  WearablesTest() { PolygonColliderOptimizer::instance = &optimizer; }
  // Both are static pointers that outlive a test. The optimizer is a member of this fixture and a
  // painted source is a local of its test, so a pointer left set would reach a dead object in the
  // next test.
  ~WearablesTest() override {
    PolygonColliderOptimizer::instance = nullptr;
    PaintedSuitSource::instance = nullptr;
  }
  RecordingOptimizer optimizer;
  // An item "<name>" holding the main slot whose children the template gives.
  Built Item(const std::string& name, const std::string& variety, const std::vector<std::string>& children,
             bool painted = false) {
    SandboxObject* obj = NewObject(name, {0, 0, 0}, nullptr, {{"_variety", variety}});
    SandboxSlot* main = NewSlot(obj, "Main", {0, 0, 0}, {1, 1}, {{"_isMain", true}});
    // Walks each path piece by piece and creates only what is not there yet: "drag/Sprite" makes
    // "drag" and "Sprite", then "drag/SpriteS" finds "drag" and adds a second child to it.
    for (const std::string& path : children) {
      engine::Transform* at = main->transform();
      size_t start = 0;
      while (start < path.size()) {
        size_t slash = path.find('/', start);
        std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        engine::Transform* next = at->Find(part);
        if (next == nullptr) {
          next = GameObject::Create(part, at)->transform();
          // Parents such as "drag" get a sprite renderer too. The fold is left out because it is
          // drawn by the mesh renderer added further down.
          if (part != "fold") next->gameObject()->AddComponent<engine::SpriteRenderer>();
        }
        at = next;
        // For "drag/Sprite" start goes from 0 to 5, and then, with no slash left, to the path's
        // length of 11, which ends the loop.
        start = slash == std::string::npos ? path.size() : slash + 1;
      }
    }
    if (variety == "Suit" || variety == "HeadWear") main->gameObject()->AddComponent<engine::PolygonCollider2D>();
    if (engine::Transform* fold = main->transform()->Find("fold")) {
      fold->gameObject()->AddComponent<RecordingFold>();
      auto* renderer = fold->gameObject()->AddComponent<engine::MeshRenderer>();
      // Two materials, because a painted suit fills one with the body and one with the skirt. They
      // need no shader: the tests read only their main texture.
      renderer->SetSharedMaterials({engine::AssetStore::Create<engine::Material>(static_cast<engine::Shader*>(nullptr)),
                                    engine::AssetStore::Create<engine::Material>(static_cast<engine::Shader*>(nullptr))});
    }
    auto* generator = main->gameObject()->AddComponent<DeployersGenerator>();
    // Set before Activate, like the children and colliders above. Tests look at the deployers
    // right after this helper returns, with no frame in between, so what the build reads must be
    // in place by then.
    generator->diyDress_ = painted;
    Activate(obj);
    return {obj, generator};
  }
};

TEST_F(WearablesTest, SuitsFrom117OnHangAlittleToTheRight) {
  // The two numbers on either side of the limit: 116 keeps x at 0 and 117 moves it to 0.06. No
  // pictures are added, so the layout must come from the number in the name alone.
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
  // The pictures must exist before Item builds the suit. They differ in size so that the width of
  // 40 checked below can come only from the first, not from the 30 of the "_s" one.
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
  // The start values lie far outside any outline, so the first point replaces both. A path without
  // points would leave a difference of about -2e9 and fail the check.
  float top = -1e9f, bottom = 1e9f;
  for (engine::Vector2 p : collider->GetPath(0)) {
    top = std::max(top, p.y);
    bottom = std::min(bottom, p.y);
  }
  // 60 pixels come out as 0.6 units, that is, 100 pixels to a unit.
  EXPECT_NEAR(top - bottom, 0.6f, 1e-4f) << "the picture's 60 pixels";
  EXPECT_EQ(suit->OriginalPaths().size(), 1u) << "the traced outline is kept";
  EXPECT_EQ(optimizer.tolerances, std::vector<float>{0.11f});
  auto* fold = suit->FoldTF()->GetComponent<RecordingFold>();
  EXPECT_EQ(fold->textures, std::vector<std::string>{"Contents/DressUp/Suit/Suit002.dyn"});
  EXPECT_EQ(fold->foldStates, std::vector<int>{2}) << "lying folded, it shows fold state 2";
  EXPECT_EQ(sprite->GetComponent<engine::PolygonCollider2D>(), nullptr) << "the sprite's own collider goes";
}

TEST_F(WearablesTest, AHeadWearOfOnlyItsLowerPictureTakesItsColliderAndPivotFromIt) {
  // The upper picture is left out on purpose, so collider and pivot have just one source.
  Add("Contents/DressUp/HeadWear/HeadWear003_s.dyn", 50, 20);
  Built b = Item("HeadWear003", "HeadWear", {"Parts/HeadWear_upper", "Parts/HeadWear_lower", "PivotOffset"});
  auto* wear = dynamic_cast<HeadWearDeployer*>(b.generator->dressUpDeployer());
  ASSERT_NE(wear, nullptr);
  auto* collider = b.generator->transform()->GetComponent<engine::PolygonCollider2D>();
  ASSERT_NE(collider, nullptr);
  EXPECT_EQ(collider->pathCount(), 1) << "shaped by the lower picture";
  EXPECT_EQ(wear->extraCol(), nullptr);
  // At 100 pixels to a unit the picture is 0.2 high, and half of that is 0.1.
  EXPECT_NEAR(wear->PivotOffset().y, 0.1f, 1e-4f) << "half the lower picture's 20 pixels";
  // Colliders used for tracing must not stay on the parts, or the item would have more than the
  // one on its main slot.
  EXPECT_EQ(b.generator->transform()->Find("Parts")->GetComponentsInChildren<engine::PolygonCollider2D>().size(), 0u);
  EXPECT_EQ(optimizer.tolerances, std::vector<float>{0.15f});
  EXPECT_EQ(wear->OriginalPaths().size(), 1u);
}

TEST_F(WearablesTest, APaintedSuitPlacesItsPartsAndGivesTheFoldMaterialsBodyThenSkirt) {
  FakePaintedSuits source;
  DoodlingDataInfo five;
  five.skirtPath = "/save/5_skirt.png";
  five.bodyPath = "/save/5_body.png";
  five.armLeftPath = "/save/5_armL.png";
  five.armRightPath = "/save/5_armR.png";
  // In pixels: (100, -50) becomes (1.0, -0.5) units in the position expected below.
  five.skirtOffset = {100, -50};
  // Six keeps the skirt and body paths of five and loses just the arms. The skirt's name is
  // therefore the same after the switch to 6.
  DoodlingDataInfo six = five;
  six.armLeftPath = six.armRightPath = "";
  source.records["5"] = five;
  source.records["6"] = six;
  // The record still names this file, so the left arm tests a path without a picture, which is a
  // different case from the empty paths of six.
  source.missing.insert("/save/5_armL.png");
  PaintedSuitSource::instance = &source;

  Built b = Item("Suit005", "Suit", {"drag/Sprite", "drag/SpriteS", "drag/ArmL", "drag/ArmR", "fold"}, true);
  auto* suit = dynamic_cast<SuitDeployer*>(b.generator->suitDeployer());
  ASSERT_NE(suit, nullptr);
  engine::Transform* drag = suit->DragTF();
  const engine::Vector3 skirt = drag->Find("SpriteS")->LocalPosition();
  // The offset is added to the base place before scaling: (0.245 + 1.0) * 0.42 = 0.5229 for x, and
  // (-1.02 - 0.5) * 0.42 = -0.6384 for y.
  EXPECT_NEAR(skirt.x, (0.245f + 1.0f) * 0.42f, 1e-5f);
  EXPECT_NEAR(skirt.y, (-1.02f - 0.5f) * 0.42f, 1e-5f);
  EXPECT_FLOAT_EQ(drag->Find("SpriteS")->LocalScale().x, 0.42f);
  EXPECT_EQ(drag->Find("SpriteS")->GetComponent<engine::SpriteRenderer>()->SortingOrder(), 12);
  EXPECT_EQ(drag->Find("Sprite")->GetComponent<engine::SpriteRenderer>()->SortingOrder(), 13);
  EXPECT_EQ(drag->Find("ArmL")->GetComponent<engine::SpriteRenderer>()->sprite(), nullptr) << "its file is missing";
  EXPECT_NE(drag->Find("ArmR")->GetComponent<engine::SpriteRenderer>()->sprite(), nullptr);
  auto* renderer = suit->FoldTF()->GetComponent<engine::MeshRenderer>();
  ASSERT_EQ(renderer->SharedMaterials().size(), 2u);
  EXPECT_EQ(renderer->SharedMaterials()[0]->MainTexture()->Name(), "/save/5_body.png") << "the outline slot";
  EXPECT_EQ(renderer->SharedMaterials()[1]->MainTexture()->Name(), "/save/5_skirt.png") << "the garment";
  EXPECT_EQ(suit->FoldTF()->GetComponent<RecordingFold>()->textures, std::vector<std::string>{"/save/5_skirt.png"});

  // Without arm paths the arms stay where they are but still take their order.
  const engine::Vector3 armAt = drag->Find("ArmL")->LocalPosition();
  // Held as a Ref to see the old texture destroyed. The name could not tell, since the new skirt
  // has the same path.
  engine::Ref<engine::Texture2D> oldSkirt = suit->SkirtTexture();
  suit->SuitInit(6, false);
  EXPECT_EQ(drag->Find("ArmL")->LocalPosition(), armAt);
  EXPECT_EQ(drag->Find("ArmL")->GetComponent<engine::SpriteRenderer>()->SortingOrder(), 11);
  EXPECT_FALSE(oldSkirt) << "the replaced skirt picture is destroyed";

  engine::LogCapture log;
  // The source has no record "9". The suit must report that and keep what the step to 6 left,
  // including its skirt texture.
  suit->SuitInit(9, false);
  EXPECT_TRUE(log.Contains("no painted suit 9"));
  EXPECT_EQ(suit->SkirtTexture()->Name(), "/save/5_skirt.png") << "a missing record changes nothing";
}

TEST_F(WearablesTest, ShoesAreMeasuredFromTheLeftShoe) {
  GameObject* main = GameObject::Create("Main");
  main->AddComponent<engine::BoxCollider2D>();
  GameObject* left = GameObject::Create("L", main->transform());
  left->transform()->SetLocalPosition({0.3f, 0, 0});
  auto* texture = engine::AssetStore::Create<engine::Texture2D>(100, 40);
  // With 100 pixels to a unit the picture is 1.0 by 0.4 units, centred on a shoe that stands 0.3
  // to the side.
  left->AddComponent<engine::SpriteRenderer>()->SetSprite(
      engine::Sprite::Create(texture, engine::Rect(0, 0, 100, 40), engine::Vector2(0.5f, 0.5f), 100.0f));
  ShoesDeployer::FitTo(main->transform(), left->transform());
  EXPECT_NEAR(main->transform()->LocalPosition().y, 0.14f, 1e-5f);
  const engine::Vector2 size = main->GetComponent<engine::BoxCollider2D>()->size();
  EXPECT_NEAR(size.x, 1.37f, 1e-5f);
  EXPECT_NEAR(size.y, 0.35f, 1e-5f);
  // Asks the size function directly with the same offset and width but height 0, so only the
  // height part changes, from 0.35 to 0.22.
  EXPECT_NEAR(ShoesDeployer::ColliderSize(0.3f, 100, 0).y, 0.22f, 1e-5f) << "a flat picture gets the minimum added";

  GameObject* bare = GameObject::Create("Bare");
  // The height of 2 is a start value that a reset to zero or a move to the 0.14 seen above would
  // both disturb.
  bare->transform()->SetLocalPosition({0, 2, 0});
  bare->AddComponent<engine::BoxCollider2D>();
  ShoesDeployer::FitTo(bare->transform(), nullptr);
  EXPECT_EQ(bare->GetComponent<engine::BoxCollider2D>()->size(), engine::Vector2(0.15f, 0.15f));
  EXPECT_FLOAT_EQ(bare->transform()->LocalPosition().y, 2.0f) << "without a left shoe nothing moves";
}

}  // namespace
}  // namespace dolls_test
