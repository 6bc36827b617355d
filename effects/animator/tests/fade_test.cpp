// The fade controller's values on its renderers, the flicker's blinking and the private copy of a
// skeleton's atlas material.

#include "effects/animator/fade_shader_ctrl.h"
#include "effects/animator/flicker.h"
#include "effects/animator/instantiate_primary_material.h"
#include "effects/animator/tests/animator_fixture.h"
#include "engine/render/mesh_filter.h"
#include "engine/skeleton/skeleton_animation.h"

namespace {

using namespace animator_test;
using engine::MaterialPropertyBlock;
using engine::MeshRenderer;
using engine::SpriteRenderer;

// A tub at y 2 with a fade controller, and a duck (a mesh and a sprite, one of them on an
// inactive child) to be put in it.
class FadeTest : public AnimatorTest {
 protected:
  // The wing is switched off only after its sprite is added; it stands for the inactive children
  // that an addition must still reach.
  FadeTest() {
    GameObject* tub = GameObject::Create("Tub");
    tub->transform()->SetPosition({0, 2, 0});
    ctrl = tub->AddComponent<FadeShaderCtrl>();
    GameObject* duck = GameObject::Create("Duck");
    duckMesh = duck->AddComponent<MeshRenderer>();
    GameObject* wing = GameObject::Create("Wing", duck->transform());
    duckSprite = wing->AddComponent<SpriteRenderer>();
    wing->SetActive(false);
    this->duck = duck->transform();
  }
  // Reads the values the renderer holds at this moment into a fresh block, so a test must call it
  // again after each change.
  static MaterialPropertyBlock Block(const engine::Renderer* r) {
    MaterialPropertyBlock block;
    r->GetPropertyBlock(block);
    return block;
  }
  // Moving the tub writes nothing to the renderers. Its height thus works as a marker: a renderer
  // shows the new height only if a refresh came after the move.
  void MoveTub(float y) { ctrl->transform()->SetPosition({0, y, 0}); }

  FadeShaderCtrl* ctrl = nullptr;
  MeshRenderer* duckMesh = nullptr;
  SpriteRenderer* duckSprite = nullptr;
  engine::Transform* duck = nullptr;
};

TEST_F(FadeTest, AnAdditionGetsTheFadeValuesOnEveryRendererUnderIt) {
  ctrl->fade = 0.25f;
  ctrl->AddAddition(duck);
  ASSERT_EQ(ctrl->m_MeshRendererList.size(), 1u);
  ASSERT_EQ(ctrl->m_SpriteRendererList.size(), 1u) << "inactive children count";
  // The casts give both pointers one type, without which the braced list could not be looped over.
  for (const engine::Renderer* r : {static_cast<engine::Renderer*>(duckMesh), static_cast<engine::Renderer*>(duckSprite)}) {
    const MaterialPropertyBlock b = Block(r);
    EXPECT_FLOAT_EQ(b.GetFloat("_FadeOffset"), 0.7f);
    EXPECT_FLOAT_EQ(b.GetFloat("_Fade"), 0.25f);
    EXPECT_FLOAT_EQ(b.GetFloat("_WideTap"), 0.001f);
    EXPECT_FLOAT_EQ(b.GetFloat("_WideBottom"), 0.5f);
    EXPECT_FLOAT_EQ(b.GetFloat("_CenterPosY"), 2.0f) << "the controller's world height";
    EXPECT_FLOAT_EQ(b.GetFloat("_OPEN_FADE"), 0.0f);
  }
  ctrl->OpenFade();
  EXPECT_FLOAT_EQ(Block(duckSprite).GetFloat("_OPEN_FADE"), 1.0f);
  ctrl->CloseFade();
  EXPECT_FLOAT_EQ(Block(duckMesh).GetFloat("_OPEN_FADE"), 0.0f);
}

// The fade must add its values to the block that is there; writing a new block would lose the 3
// set here.
TEST_F(FadeTest, TheBlockKeepsWhatTheRendererHadBeside) {
  MaterialPropertyBlock tint;
  tint.SetFloat("_HSVRange", 3);
  duckMesh->SetPropertyBlock(tint);
  ctrl->AddAddition(duck);
  EXPECT_FLOAT_EQ(Block(duckMesh).GetFloat("_HSVRange"), 3.0f);
}

// The heights 2, 5 and 6 tell which call refreshed: the second open leaves 2, the first close
// brings 5, and the second close leaves that 5 although the tub is at 6.
TEST_F(FadeTest, TheSwitchRefreshesOnlyWhenItChanges) {
  ctrl->AddAddition(duck);
  ctrl->OpenFade();
  MoveTub(5);
  ctrl->OpenFade();
  EXPECT_FLOAT_EQ(Block(duckMesh).GetFloat("_CenterPosY"), 2.0f) << "the second open wrote nothing";
  ctrl->CloseFade();
  EXPECT_FLOAT_EQ(Block(duckMesh).GetFloat("_CenterPosY"), 5.0f);
  MoveTub(6);
  ctrl->CloseFade();
  EXPECT_FLOAT_EQ(Block(duckMesh).GetFloat("_CenterPosY"), 5.0f);
}

TEST_F(FadeTest, AddingWhatIsListedAddsNothingButRefreshesAll) {
  GameObject* ball = GameObject::Create("Ball");
  auto* ballMesh = ball->AddComponent<MeshRenderer>();
  ctrl->AddMeshRenderer(ballMesh);
  ctrl->AddMeshRenderer(ballMesh);
  EXPECT_EQ(ctrl->m_MeshRendererList.size(), 1u);
  EXPECT_TRUE(Block(ballMesh).isEmpty()) << "adding one renderer does not refresh";
  // This first addition also writes to the ball, since a refresh covers the whole list. The second
  // adds no entry, yet all three renderers get the height 3.
  ctrl->AddAddition(duck);
  MoveTub(3);
  ctrl->AddAddition(duck);
  EXPECT_EQ(ctrl->m_MeshRendererList.size(), 2u);
  EXPECT_EQ(ctrl->m_SpriteRendererList.size(), 1u);
  for (const engine::Renderer* r : {static_cast<engine::Renderer*>(ballMesh), static_cast<engine::Renderer*>(duckMesh),
                                    static_cast<engine::Renderer*>(duckSprite)})
    EXPECT_FLOAT_EQ(Block(r).GetFloat("_CenterPosY"), 3.0f);
}

TEST_F(FadeTest, ARemovedRendererKeepsItsLastValuesAndDestroyedOnesAreSkipped) {
  GameObject* ball = GameObject::Create("Ball");
  ctrl->AddMeshRenderer(ball->AddComponent<MeshRenderer>());
  ctrl->AddAddition(duck);
  // The ball goes without being removed from the controller, so the refresh in OpenFade meets a
  // destroyed renderer and must pass over it.
  engine::Object::DestroyImmediate(ball);
  ctrl->RemoveAddition(duck);
  EXPECT_TRUE(ctrl->m_SpriteRendererList.empty());
  ctrl->OpenFade();
  // The duck was taken off the list before the fade opened, so its switch still has the 0 written
  // when it was added.
  EXPECT_FLOAT_EQ(Block(duckMesh).GetFloat("_OPEN_FADE"), 0.0f);
  // Null is accepted by both calls and must not crash.
  ctrl->AddAddition(nullptr);
  ctrl->RemoveAddition(nullptr);
}

class FlickerTest : public AnimatorTest {};

// The host is stepped before the check because the component is not required to be gone at the
// moment it is added.
TEST_F(FlickerTest, AFlickerWithoutANodeRemovesItself) {
  GameObject* go = GameObject::Create("Lamp");
  go->AddComponent<Flicker>();
  host.Step();
  EXPECT_EQ(go->GetComponent<Flicker>(), nullptr);
}

TEST_F(FlickerTest, TheNodeIsHiddenAndShownInTurnEveryInterval) {
  GameObject* lamp = GameObject::Create("Lamp");
  // The object stays inactive while it is put together, so the node is already set when the
  // flicker first wakes; otherwise it could remove itself as in the test above.
  lamp->SetActive(false);
  GameObject* light = GameObject::Create("Light", lamp->transform());
  auto* flicker = lamp->AddComponent<Flicker>();
  flicker->node = light;
  lamp->SetActive(true);
  EXPECT_TRUE(flicker->active);
  // Frames of 1/64 s: the changes come at 64, 128 and 192.
  struct Case {
    int frame;
    bool shown;
  };
  int now = 0;
  // The checks lie one frame before and one after each change, so rounding at the exact frame
  // cannot decide the result. The frames are totals, and the loop steps only the difference, as
  // from 63 to 65.
  for (const Case& c : {Case{63, true}, Case{65, false}, Case{127, false}, Case{129, true}, Case{193, false}}) {
    host.Step(c.frame - now);
    now = c.frame;
    EXPECT_EQ(light->ActiveSelf(), c.shown) << "at frame " << c.frame;
  }
}

TEST_F(FlickerTest, FadingTweensTheVisibleSpritesAndLeavesTheNodeShown) {
  GameObject* sign = GameObject::Create("Sign");
  sign->SetActive(false);
  GameObject* node = GameObject::Create("Glow", sign->transform());
  auto* glow = node->AddComponent<SpriteRenderer>();
  GameObject* hidden = GameObject::Create("Hidden", node->transform());
  auto* hiddenSprite = hidden->AddComponent<SpriteRenderer>();
  hidden->SetActive(false);
  auto* flicker = sign->AddComponent<Flicker>();
  flicker->node = node;
  flicker->isFade = true;
  flicker->fadeTime = 0.5f;
  sign->SetActive(true);
  // The first change comes at 1 s and its fade of 0.5 s ends at 1.5 s. The second starts at 2 s
  // and ends at 2.5 s, before the check at 2.6 s.
  host.StepSeconds(1.6f);
  EXPECT_FLOAT_EQ(glow->color().a, 1.0f) << "the first change fades toward 1";
  host.StepSeconds(1.0f);
  EXPECT_FLOAT_EQ(glow->color().a, 0.0f);
  EXPECT_TRUE(node->ActiveSelf());
  // The first fade goes to 1, where the alpha already was, so only after the second does this
  // value prove that the hidden sprite was skipped.
  EXPECT_FLOAT_EQ(hiddenSprite->color().a, 1.0f) << "hidden sprites are left alone";
}

class PrimaryMaterialTest : public AnimatorTest {
 protected:
  // Builds a skeleton with two slots that show the same box. Without the atlas there is no page
  // and so no primary material to copy, which is the failing case.
  engine::SkeletonAnimation* Skeleton(bool withAtlas) {
    auto* asset = engine::ScriptableObject::CreateInstance<engine::SkeletonDataAsset>();
    asset->skeletonJson = Json::parse(R"({
      "bones": [{"name": "root"}],
      "slots": [{"name": "a", "bone": "root", "attachment": "box"}, {"name": "b", "bone": "root", "attachment": "box"}],
      "skins": [{"name": "default", "attachments": {"a": {"box": {"width": 10, "height": 10}},
                                                    "b": {"box": {"width": 10, "height": 10}}}}]
    })");
    if (withAtlas)
      asset->atlases = {Json::parse(R"({"pages": [{"name": "p", "width": 2, "height": 1}],
                                        "regions": [{"name": "box", "page": "p", "width": 2, "height": 1}]})")};
    GameObject* go = GameObject::Create("Fox");
    // Kept inactive until the caller switches it on, so that the renderer is assigned before Awake
    // looks for it.
    go->SetActive(false);
    auto* skeleton = go->AddComponent<engine::SkeletonAnimation>();
    skeleton->skeletonDataAsset = asset;
    go->AddComponent<InstantiatePrimaryMaterial>()->renderer = skeleton;
    return skeleton;
  }
};

TEST_F(PrimaryMaterialTest, EverySlotDrawsWithAPrivateCopyOfThePrimaryMaterial) {
  engine::SkeletonAnimation* fox = Skeleton(true);
  fox->gameObject()->SetActive(true);
  fox->Initialize(false);
  ASSERT_TRUE(fox->valid());
  engine::Material* primary = fox->dataAsset()->GetAtlases().front()->PrimaryMaterial();
  ASSERT_NE(primary, nullptr);
  const auto& slots = fox->skeleton()->slots();
  // The table is keyed by the address of the slot, so the slots must be read from the skeleton
  // after it has been initialised.
  engine::Material* copy = fox->CustomSlotMaterials()[slots[0].get()].Get();
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy, primary);
  // Both slots hold the same copy; a copy for each slot would fail here.
  EXPECT_EQ(fox->CustomSlotMaterials()[slots[1].get()].Get(), copy);
  EXPECT_EQ(copy->Name(), primary->Name() + "[" + std::to_string(primary->GetInstanceID()) + "-Instance from primary]");
}

TEST_F(PrimaryMaterialTest, WithoutAPrimaryMaterialTheErrorIsLoggedAndTheSlotsAreLeft) {
  engine::SkeletonAnimation* fox = Skeleton(false);
  // The capture starts before the object is activated, as the error may be logged from then on.
  engine::LogCapture log;
  fox->gameObject()->SetActive(true);
  fox->Initialize(false);
  EXPECT_TRUE(log.Contains("Fox 选择开启实例化新的原始材质，但没有获取到原始材质"));
  EXPECT_TRUE(fox->CustomSlotMaterials().empty());
}

}  // namespace
