// The magic room's small toys: the hat, the letter, the music box and the paper.

#include <fmt/format.h>

#include "assets/dynamic_texture.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/asset_store.h"
#include "engine/core/json_fields.h"
#include "engine/physics2d/box_collider2d.h"
#include "engine/render/light_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/skeleton/skeleton_data_asset.h"
#include "engine/skeleton/skin.h"
#include "scenes/p007_magic/magic_small_toys.h"
#include "scenes/p007_magic/tests/magic_toys_fixture.h"

namespace magic_toys_test {
namespace {

using Dyn = QVLibraryUnityDynamicTexture::DynamicTexture;

class SmallToysTest : public MagicToysFixture {};

// Notes its object's name when it goes.
class DestroyProbe : public engine::Behaviour {
 public:
  void OnDestroy() override {
    // The name is read while the object is still there. A probe with no list given yet records
    // nothing.
    if (order) order->push_back(gameObject()->Name());
  }
  // Borrowed, not owned: the list must live until the probed objects are gone. The music box test
  // keeps it as a local and steps the host until the effects are destroyed.
  std::vector<std::string>* order = nullptr;
};

TEST_F(SmallToysTest, EachTapOnTheHatFlipsItsSparkle) {
  SandboxObject* hat = MakeObject("Hat", {0, 0});
  GameObject* sparkle = GameObject::Create("Sparkle", hat->transform());
  // Hidden to begin with, so the first tap has to show it and the second to hide it.
  sparkle->SetActive(false);
  auto* toy = hat->gameObject()->AddComponent<MagicHatCustomAction>();
  toy->particleGO = sparkle;
  toy->main = hat->mainSlot();
  // The toy's fields are set before the first step, so anything it sets up then finds both the
  // sparkle and the slot.
  host.Step();
  Tap(hat->mainSlot());
  EXPECT_TRUE(sparkle->ActiveSelf());
  Tap(hat->mainSlot());
  EXPECT_FALSE(sparkle->ActiveSelf());
}

// A closed letter with every part its toy drives: a moving part at rest at height 0.2, a light, a
// collider for each state and a page renderer without a picture. No atlas is served by default, so
// each test chooses which pages exist.
class LetterTest : public MagicToysFixture {
 protected:
  LetterTest() {
    SandboxObject* obj = MakeObject("Letter", {0, 0});
    part = GameObject::Create("Ani", obj->transform())->transform();
    part->SetLocalPosition({0, 0.2f, 0});
    letter = obj->gameObject()->AddComponent<MagicLetterCustomAction>();
    letter->aniTrans = part;
    // With a stroke of one second, the waits in the tests read directly as parts of a stroke: 0.5
    // s is half-way.
    letter->endPosY = 1.2f;
    letter->dur = 1.0f;
    letter->light = GameObject::Create("Light", obj->transform())->AddComponent<engine::Light2D>();
    letter->closeCol = GameObject::Create("Close", obj->transform())->AddComponent<engine::BoxCollider2D>();
    letter->openCol = GameObject::Create("Open", obj->transform())->AddComponent<engine::BoxCollider2D>();
    // The letter starts closed. Opening must move mainCol to openCol and closing must bring it
    // back to this one.
    letter->mainCol = letter->closeCol;
    letter->OpenSR = GameObject::Create("Page", obj->transform())->AddComponent<engine::SpriteRenderer>();
    host.Step();
  }

  // The atlas of a page, holding the page's picture.
  void ServePage(int page) {
    auto* atlas = engine::AssetStore::Create<Dyn>();
    atlas->texture = engine::AssetStore::Create<engine::Texture2D>(8, 8, engine::TextureFormat::RGBA32, false);
    QVLibraryUnityDynamicTexture::SpriteInfo info;
    // The name and the path below come from the toy's own helpers, so a lookup made with them
    // matches. The paging test pins their literal form separately.
    info.name = MagicLetterCustomAction::PageName(page);
    info.rect = engine::Rect(0, 0, 8, 8);
    atlas->spriteInfos.push_back(info);
    content[MagicLetterCustomAction::PageAtlas(page)] = atlas;
    // Kept by number as well, so ShownPage can trace a picture back to its page. The sprite of the
    // info is left unset here; it is there to compare with only once something has made it.
    atlases[page] = atlas;
  }
  // The page the letter shows: the number of the atlas whose picture it shows, 0 for none.
  int ShownPage() const {
    const engine::Sprite* shown = letter->OpenSR->sprite();
    // The null check matters: an atlas whose sprite has not been made also gives null, and an
    // empty page would otherwise count as that atlas's page.
    for (const auto& [page, atlas] : atlases)
      if (shown != nullptr && atlas->spriteInfos[0].sprite.Get() == shown) return page;
    return 0;
  }

  MagicLetterCustomAction* letter = nullptr;
  engine::Transform* part = nullptr;
  std::map<int, Dyn*> atlases;
};

// Opening is what advances the page: ten openings walk from 1 to 10, and the eleventh wraps to 1.
// The closings in between leave the count alone.
TEST_F(LetterTest, ElevenOpeningsShowPagesOneToTenThenOneAgain) {
  for (int page = 1; page <= MagicLetterCustomAction::kPageCount; ++page) ServePage(page);
  std::vector<int> shown;
  for (int i = 0; i < 11; ++i) {
    // Opened by method name, as a message sender would do it, so the name must stay reachable on
    // the object; the closing below is a direct call.
    EXPECT_TRUE(engine::SendMessage(letter->gameObject(), "ChangeLetterSprite", true));
    shown.push_back(ShownPage());
    letter->ChangeLetterSprite(false);
  }
  EXPECT_EQ(shown, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 1}));
  // Page numbers are padded to three digits, so page 2 becomes 002 and page 10 becomes 010.
  EXPECT_EQ(MagicLetterCustomAction::PageName(2), "Obj_P007_LetterOpen002");
  std::vector<std::string> assets;
  letter->GetRequiredAssets(assets);
  // All ten atlases are asked for together, in page order, whatever page the letter is on.
  ASSERT_EQ(assets.size(), 10u);
  EXPECT_EQ(assets.front(), "Contents/P007Magic/Texture/Object/Obj_P007_LetterOpen001.dyn");
  EXPECT_EQ(assets.back(), "Contents/P007Magic/Texture/Object/Obj_P007_LetterOpen010.dyn");
}

TEST_F(LetterTest, ItsAnimationsOpenAndCloseItThroughTheirEvents) {
  ServePage(1);
  // The integer in the event picks the direction: 1 opens, 0 closes. Opening advances from no page
  // to page 1 and swaps the collider in the same call, without a host step.
  letter->OnAnimationEvent({"ChangeLetterSprite", 0.0f, "", 1, 0.0f});
  EXPECT_EQ(letter->letterPage, 1);
  EXPECT_EQ(letter->mainCol.Get(), letter->openCol.Get());
  letter->OnAnimationEvent({"ChangeLetterSprite", 0.0f, "", 0, 0.0f});
  EXPECT_EQ(letter->mainCol.Get(), letter->closeCol.Get());
  // An event of another name is passed over, even with the integer that would open the letter.
  letter->OnAnimationEvent({"Other", 0.0f, "", 1, 0.0f});
  EXPECT_EQ(letter->letterPage, 1);
}

// The fourth opening looks for page 4, finds nothing and shows page 1 instead; the fifth goes on
// to 2. Page 5 is served but never reached, since the count cannot step over the gap.
TEST_F(LetterTest, AMissingPageSendsTheLetterBackToItsFirstPage) {
  for (int page : {1, 2, 3, 5}) ServePage(page);
  std::vector<int> pages;
  for (int i = 0; i < 5; ++i) {
    letter->ChangeLetterSprite(true);
    pages.push_back(letter->letterPage);
  }
  EXPECT_EQ(pages, (std::vector<int>{1, 2, 3, 1, 2})) << "page 4 is missing";
}

// With page 1 missing too, the fallback has nowhere to go: the counter rests on 1 and the renderer
// keeps what it had, here no picture at all.
TEST_F(LetterTest, WithoutAnyAtlasThePageKeepsItsPictureAndTheCounterStaysOnOne) {
  letter->ChangeLetterSprite(true);
  letter->ChangeLetterSprite(true);
  EXPECT_EQ(letter->letterPage, 1);
  EXPECT_EQ(letter->OpenSR->sprite(), nullptr);
}

TEST_F(LetterTest, OpeningFloatsAndGlowsFaintlyAndClosingDarkensAndSettles) {
  ServePage(1);
  letter->ChangeLetterSprite(true);
  EXPECT_EQ(letter->mainCol.Get(), letter->openCol.Get());
  // The glow is set at once on opening, before any step has run.
  EXPECT_FLOAT_EQ(letter->light->color().a, 0.001f);
  host.StepSeconds(0.5f);
  EXPECT_GT(LocalY(part), 0.4f) << "floating up";
  // 1.1 s in all, past the end of the one-second stroke, so a tween that ran only once would have
  // stopped by now.
  host.StepSeconds(0.6f);
  EXPECT_TRUE(letter->tween.IsPlaying()) << "it floats on, back and forth";

  letter->ChangeLetterSprite(false);
  EXPECT_EQ(letter->mainCol.Get(), letter->closeCol.Get());
  EXPECT_FLOAT_EQ(letter->light->color().a, 0.0f);
  EXPECT_FALSE(letter->tween.IsPlaying());
  // The way back takes half of the one-second stroke, 0.5 s; the other 0.1 s is margin.
  host.StepSeconds(0.6f);
  EXPECT_NEAR(LocalY(part), 0.2f, 1e-4f) << "back at rest in half a stroke";
}

// A music box with an empty node of its own for effects. Whatever the box makes goes under that
// node, and stopping clears that node alone.
class MusicBoxTest : public MagicToysFixture {
 protected:
  MusicBoxTest() {
    SandboxObject* obj = MakeObject("MusicBox", {0, 0});
    under = GameObject::Create("Particles", obj->transform())->transform();
    box = obj->gameObject()->AddComponent<P007MusicBox>();
    box->particleTF = under;
  }
  P007MusicBox* box = nullptr;
  engine::Transform* under = nullptr;
};

TEST_F(MusicBoxTest, StoppingWithNoEffectsDoesNothing) {
  GameObject::Create("Keep", box->transform());
  box->StopParticleOfBgm();
  host.Step();
  EXPECT_EQ(under->ChildCount(), 0);
  // The three are the child the object was made with, the particle node and Keep.
  EXPECT_EQ(box->transform()->ChildCount(), 3) << "only what lies under particleTF goes";
}

// A tune can be started by message or by animation event, and the same tune twice gives two
// effects. The fixture's particle hook makes a plain object under the requested parent, so three
// children under the node also prove the parent was passed.
TEST_F(MusicBoxTest, EachTuneMakesItsEffectAndStoppingRemovesThemAllLastFirst) {
  EXPECT_TRUE(engine::SendMessage(box->gameObject(), "PlayParticleOfBgm01"));
  EXPECT_TRUE(engine::SendMessage(box->gameObject(), "PlayParticleOfBgm02"));
  box->OnAnimationEvent({"PlayParticleOfBgm01", 0.0f, "", 0, 0.0f});
  EXPECT_EQ(particles, (std::vector<std::string>{P007MusicBox::kBgm01Particle, P007MusicBox::kBgm02Particle,
                                                 P007MusicBox::kBgm01Particle}));
  EXPECT_EQ(sortGroups, (std::vector<int>{999, 999, 999}));
  ASSERT_EQ(under->ChildCount(), 3);
  std::vector<std::string> order;
  for (int i = 0; i < 3; ++i) {
    GameObject* made = under->GetChild(i)->gameObject();
    // The hook names each object after its path, so the first and third would look alike; numbered
    // names tell them apart in the destruction order.
    made->SetName("Effect" + std::to_string(i));
    made->AddComponent<DestroyProbe>()->order = &order;
  }
  EXPECT_TRUE(engine::SendMessage(box->gameObject(), "StopParticleOfBgm"));
  // The step lets destruction that waits for the end of the frame finish before the children are
  // counted.
  host.Step();
  EXPECT_EQ(under->ChildCount(), 0);
  EXPECT_EQ(order, (std::vector<std::string>{"Effect2", "Effect1", "Effect0"}));
  std::vector<std::string> assets;
  box->GetRequiredAssets(assets);
  // Each prefab is listed once, though the first tune was played twice.
  EXPECT_EQ(assets, (std::vector<std::string>{P007MusicBox::kBgm01Particle, P007MusicBox::kBgm02Particle}));
}

// The paper: its state machine slides in while "isIn" is set and enters the text state then.
engine::Json PaperMachine() {
  // Mode 1 passes while isIn is true and mode 2 while it is false, so the machine follows the flag
  // both ways. Only In carries the behaviour, so each slide in is one entry into the text state.
  return engine::Json::parse(R"({
    "parameters": [ { "name": "isIn", "type": 4 } ],
    "layers": [ { "name": "Base", "defaultState": "Out", "states": [
      { "name": "Out", "transitions": [ { "destinationState": "In",
          "conditions": [ { "mode": 1, "parameter": "isIn" } ] } ] },
      { "name": "In", "behaviours": [ { "type": "PaperTxtAnimatorBehaviour" } ], "transitions": [
          { "destinationState": "Out", "conditions": [ { "mode": 2, "parameter": "isIn" } ] } ] } ] } ]
  })");
}

engine::Json PaperSkeleton() {
  // The default skin has nothing for the text slot; the three numbered skins each fill it. The
  // skin's name is what the tests read back.
  return engine::Json::parse(R"({
    "bones": [ { "name": "root" } ],
    "slots": [ { "name": "text", "bone": "root", "attachment": "text" } ],
    "skins": [ { "name": "default", "attachments": {} },
               { "name": "01", "attachments": { "text": { "text": { "width": 10, "height": 10 } } } },
               { "name": "02", "attachments": { "text": { "text": { "width": 20, "height": 10 } } } },
               { "name": "03", "attachments": { "text": { "text": { "width": 30, "height": 10 } } } } ]
  })");
}

class PaperTest : public MagicToysFixture {
 protected:
  PaperTest() {
    SandboxObject* obj = MakeObject("Paper", {0, 0});
    GameObject* spine = GameObject::Create("SpinePart", obj->mainSlot()->transform());
    skeleton = spine->AddComponent<engine::SkeletonAnimation>();
    auto* data = engine::ScriptableObject::CreateInstance<engine::SkeletonDataAsset>();
    data->skeletonJson = PaperSkeleton();
    skeleton->skeletonDataAsset = data;
    auto* controller = engine::ScriptableObject::CreateInstance<engine::AnimatorController>();
    // The controller is filled from the JSON before the animator receives it, and the skeleton
    // gets its data asset before the first step.
    engine::OverwriteFromJson(PaperMachine(), *controller);
    animator = spine->AddComponent<engine::Animator>();
    animator->SetRuntimeAnimatorController(controller);
    paper = obj->gameObject()->AddComponent<CustomActionPaperTxt>();
    paper->slot = obj->mainSlot();
    paper->animator = animator;
    host.Step();
  }
  // Gives an empty string while there is no skeleton or no skin, so a paper that has shown no text
  // fails a comparison instead of crashing the test.
  std::string Skin() const {
    const engine::Skeleton* s = skeleton->skeleton();
    return s && s->skin() ? std::string(s->skin()->Name()) : std::string();
  }

  CustomActionPaperTxt* paper = nullptr;
  engine::Animator* animator = nullptr;
  engine::SkeletonAnimation* skeleton = nullptr;
};

TEST_F(PaperTest, TwoTapsBringThePaperBack) {
  Tap(paper->slot.Get());
  EXPECT_TRUE(animator->GetBool("isIn"));
  Tap(paper->slot.Get());
  EXPECT_FALSE(animator->GetBool("isIn"));
}

TEST_F(PaperTest, EachEntryIntoTheTextStateShowsTheNextOfItsThreeTexts) {
  std::vector<std::string> skins;
  for (int i = 0; i < 4; ++i) {
    Tap(paper->slot.Get());
    // The machine needs steps to see the flag and change state. Two taps without steps between
    // would set and clear isIn before In was ever entered, and no text would change.
    host.Step(3);
    skins.push_back(Skin());
    Tap(paper->slot.Get());
    host.Step(3);
  }
  // The fourth entry wraps round to the first text.
  EXPECT_EQ(skins, (std::vector<std::string>{"01", "02", "03", "01"}));
}

}  // namespace
}  // namespace magic_toys_test
