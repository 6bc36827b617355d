// Doors to other pages: the door slot's bounce and page change, the bubble's picture, its taps and
// its download look.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "assets/dynamic_texture.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/asset_store.h"
#include "engine/core/scriptable_object.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite_renderer.h"
#include "flow/button_clickable.h"
#include "foundation/animation_curve_asset.h"
#include "foundation/function.h"
#include "foundation/transform_utility.h"
#include "foundation/utilities.h"
#include "pets/actions/click_slot_to_switch_scene.h"
#include "pets/actions/custom_action_scene_switcher.h"
#include "pets/actions/pets_actions_start_up.h"
#include "sandbox/tests/sandbox_behaviour_fixture.h"
#include "pets/actions/tests/recording_sounds.h"
#include "sound/sound_gate.h"
#include "state/load_scene_system.h"
#include "state/mossfold.h"
#include "state/mossfold_dhe.h"

namespace {

using namespace sandbox_test;
using Sandbox::ClickSlotToSwitchScene;
using Sandbox::CustomActionSceneSwitcher;

// Drives a door through its taps, page change and download look, with recorders for the page
// change and the sounds and a map in place of the asset store. The fixture installs these on
// construction and takes its hooks out again on destruction. A test first fills or empties the
// map, then calls MakeDoor, which activates the door, and then taps a slot or sets a progress. A
// tap on either slot shuts the click slot's collider, waits for the bounce while the host steps,
// and ends in GotoScene, where the request is stored.
class RecordingPageChange : public LoadSceneSystem {
 public:
  struct Goto {
    PageNumber page;
    int mode;
    bool curtain;
  };
  std::vector<Goto> gotos;
  // Stores the request and drops both callbacks without calling them, so nothing in a test can
  // depend on a page change having finished.
  void GotoScene(PageNumber page, int mode, bool curtain, Action, Action) override {
    gotos.push_back({page, mode, curtain});
  }

 protected:
  void OnInit() override {}
};

using Sounds = actions_test::RecordingSounds;

class SceneSwitcherTest : public BehaviourFixture {
 protected:
  // The order matters: Reset empties the container, so the recorder must be registered after it
  // and fetched only after that.
  SceneSwitcherTest() {
    PetsActionsStartUp::Run();
    // Both lookups read the same map, so they agree on what exists. The requested type is ignored:
    // an entry must already be of the type its path is asked for. A missing path gives null.
    Utilities::SetAssetAccess({[this](std::string_view path, std::string_view, std::type_index) -> engine::Object* {
                                 auto it = content.find(std::string(path));
                                 return it == content.end() ? nullptr : it->second;
                               },
                               [this](std::string_view path) { return content.contains(std::string(path)); }});
    // A fresh container whose page changes are the recorder's.
    Reset();
    // Registered under the base type, because that is the type the lookup below asks for. The
    // container owns the recorder; pageChange only borrows it.
    Mossfold::Interface()->RegisterSystem(std::unique_ptr<LoadSceneSystem>(new RecordingPageChange));
    Mossfold::Interface();
    // The cast is unchecked and holds only because the recorder was registered just above.
    pageChange = static_cast<RecordingPageChange*>(MossfoldDHE::Interface()->GetSystem<LoadSceneSystem>());
    SoundGate::Install([this] { return &sounds; });
    auto* curve = engine::AssetStore::Create<AnimationCurveAsset>();
    // With keys read as time, value, in-tangent and out-tangent, the curve leaves 0 with slope 2,
    // reaches 0.5 halfway and is back at 0 at time 1, so a bounce ends at rest.
    curve->curve = AnimationCurve({{0, 0, 0, 2}, {1, 0, -2, 0}});
    content[Function::kBounceCurvePath] = curve;
    wave = engine::AssetStore::Create<engine::Material>(nullptr);
    content[CustomActionSceneSwitcher::kProgressMaterial] = wave;
  }
  // The installed hooks capture this fixture, so they must go before it does. The lockers are
  // static and would otherwise carry a leftover lock into the next test.
  ~SceneSwitcherTest() override {
    SoundGate::Install({});
    Utilities::SetAssetAccess({});
    ButtonClickable::lockers.clear();
  }

  // Must run before MakeDoor for the picture to be found. The width marks the texture, so a test
  // can recognise it later by the sprite's width.
  void ServeIcon(PageNumber page, int width) {
    auto* dynamic = engine::AssetStore::Create<QVLibraryUnityDynamicTexture::DynamicTexture>();
    dynamic->texture = engine::AssetStore::Create<engine::Texture2D>(width, 64, engine::TextureFormat::RGBA32, false);
    content["Contents/Common/Textures/UI/Btn/NextBubble_" + PageNumberName(page) + ".dyn"] = dynamic;
  }

  // The bubble template: "ClickSlot" with the door, and the slot "Bubble", a tap area with an
  // animator that knows "DownloadStart", holding the picture "Sprite".
  SandboxObject* MakeDoor(PageNumber page) {
    SandboxObject* door = NewObject("Door", {0, 0, 0}, nullptr, {{"_path", "Objects/Door.prefab"}});
    NewSlot(door, "Body", {0, 0, 0}, {2, 2}, {{"_isMain", true}});
    SandboxSlot* click = NewSlot(door, "ClickSlot", {0, 0, 0}, {1, 1});
    // The page is set before the door is activated, so the picture and the download name can be
    // worked out from it.
    click->gameObject()->AddComponent<ClickSlotToSwitchScene>()->pageNumber = page;
    GameObject* bubble = NewSlot(door, "Bubble", {0, 2, 0}, {1, 1})->gameObject();
    auto* controller = engine::ScriptableObject::CreateInstance<engine::AnimatorController>();
    // The flag starts false, so a true value read later shows that the switcher set it.
    controller->parameters.push_back({"DownloadStart", engine::AnimatorControllerParameterType::Bool, 0.0f, 0, false});
    bubble->AddComponent<engine::Animator>()->SetRuntimeAnimatorController(controller);
    GameObject* sprite = GameObject::Create("Sprite", bubble->transform());
    picture = sprite->AddComponent<engine::SpriteRenderer>();
    // A material distinct from the wave, so a test can tell when the picture gets its own one
    // back.
    own = engine::AssetStore::Create<engine::Material>(nullptr);
    picture->SetSharedMaterial(own);
    // Added once the slots and the picture exist, so they are there to be found when the door is
    // activated.
    switcher = door->gameObject()->AddComponent<CustomActionSceneSwitcher>();
    Activate(door);
    host.Step();
    return door;
  }
  SandboxSlot* Slot(SandboxObject* door, const char* name) { return door->FindSlot(name); }
  // Reads the flag from the animator itself, not from the switcher's own state. MakeDoor must have
  // run, since switcher is null until then.
  bool DownloadStart() const {
    return TransformUtility::GetChildByNameRecursively(switcher->transform(), "Bubble")
        ->GetComponent<engine::Animator>()
        ->GetBool("DownloadStart");
  }

  std::map<std::string, engine::Object*> content;
  RecordingPageChange* pageChange = nullptr;
  Sounds sounds;
  engine::Material* wave = nullptr;
  engine::Material* own = nullptr;
  engine::SpriteRenderer* picture = nullptr;
  CustomActionSceneSwitcher* switcher = nullptr;
};

TEST_F(SceneSwitcherTest, TheDoorShowsItsPagesPictureAndLogsThePathOnce) {
  ServeIcon(PageNumber::P104, 80);
  SandboxObject* door = MakeDoor(PageNumber::P104);
  const std::string line = "CustomActionDrinkLocker_DynamicTexturePath:Contents/Common/Textures/UI/Btn/NextBubble_P104.dyn";
  int logged = 0;
  // Each match adds 1, so a path logged twice would give 2 and fail.
  for (const auto& entry : log.Entries()) logged += entry.line == line;
  EXPECT_EQ(logged, 1);
  ASSERT_NE(picture->sprite(), nullptr);
  EXPECT_EQ(picture->sprite()->rect().width, 80.0f);
  engine::SortingGroup* group = door->sortingGroup();
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(group->SortingOrder(), 2);
}

TEST_F(SceneSwitcherTest, AMissingPictureLogsThePageAndKeepsTheTemplatesPicture) {
  // No icon is served for this page, so the lookup gives null. The template's renderer has no
  // sprite, so keeping its picture shows here as a sprite that is still null.
  MakeDoor(PageNumber::P151);
  EXPECT_EQ(picture->sprite(), nullptr);
  bool errorLogged = false;
  for (const auto& entry : log.Entries()) errorLogged |= entry.level == engine::LogLevel::Error && entry.line == "P151";
  EXPECT_TRUE(errorLogged);
}

TEST_F(SceneSwitcherTest, ATapBouncesThenGoesToThePageWithTheCurtain) {
  SandboxObject* door = MakeDoor(PageNumber::P008);
  SandboxSlot* click = Slot(door, "ClickSlot");
  click->onClick().Invoke();
  // The collider shuts within the tap itself, so the door takes no second tap while it bounces.
  EXPECT_FALSE(click->eventCollider()->Enabled());
  EXPECT_EQ(sounds.played.front(), "UI_Button");
  // The page is not asked for until the bounce is over; the half second stepped next is enough for
  // that.
  EXPECT_TRUE(pageChange->gotos.empty());
  host.StepSeconds(0.5f);
  // An assertion that stops the test, because indexing an empty vector below would be undefined.
  ASSERT_EQ(pageChange->gotos.size(), 1u);
  EXPECT_EQ(pageChange->gotos[0].page, PageNumber::P008);
  EXPECT_EQ(pageChange->gotos[0].mode, 2);
  EXPECT_TRUE(pageChange->gotos[0].curtain);
  // The page change may be refused: the door is tappable again either way.
  EXPECT_TRUE(click->eventCollider()->Enabled());
}

TEST_F(SceneSwitcherTest, ABubbleTapIsADoorTap) {
  SandboxObject* door = MakeDoor(PageNumber::P008);
  Slot(door, "Bubble")->onClick().Invoke();
  // The bubble was tapped, yet the click slot's collider shuts: the tap is passed on to the door.
  // Exactly one request follows, not one for each slot.
  EXPECT_FALSE(Slot(door, "ClickSlot")->eventCollider()->Enabled());
  host.StepSeconds(0.5f);
  ASSERT_EQ(pageChange->gotos.size(), 1u);
  EXPECT_EQ(pageChange->gotos[0].page, PageNumber::P008);
}

TEST_F(SceneSwitcherTest, AShutClickGateOrANonePageMakesNoJourney) {
  SandboxObject* door = MakeDoor(PageNumber::P008);
  {
    // The lock lasts to the end of this block. Its release there leaves the None page as the only
    // reason for the second tap to go nowhere.
    ButtonClickable::Locker lock = ButtonClickable::Lock();
    Slot(door, "ClickSlot")->onClick().Invoke();
    EXPECT_TRUE(Slot(door, "ClickSlot")->eventCollider()->Enabled());
    EXPECT_TRUE(sounds.played.empty());
  }
  // Changed after activation, so the door has to read the page at the tap and not keep the earlier
  // P008.
  door->FindSlot("ClickSlot")->GetComponent<ClickSlotToSwitchScene>()->pageNumber = PageNumber::None;
  Slot(door, "ClickSlot")->onClick().Invoke();
  // Gives a bounce time to end, so an empty list means no request and not one still waiting.
  host.StepSeconds(0.5f);
  EXPECT_TRUE(pageChange->gotos.empty());
  EXPECT_TRUE(Slot(door, "ClickSlot")->eventCollider()->Enabled());
}

TEST_F(SceneSwitcherTest, WithoutABounceCurveTheDoorStillTravelsAndOpensAgain) {
  // The constructor put the curve in the map, so it has to be taken out before the door is built.
  content.erase(Function::kBounceCurvePath);
  SandboxObject* door = MakeDoor(PageNumber::P008);
  Slot(door, "ClickSlot")->onClick().Invoke();
  // No step follows the tap: without a curve there is no bounce to wait for, so the request is
  // made and the door open again within the call.
  EXPECT_TRUE(Slot(door, "ClickSlot")->eventCollider()->Enabled());
  EXPECT_EQ(pageChange->gotos.size(), 1u);
}

TEST_F(SceneSwitcherTest, ProgressShowsTheWaveThenThePicturesOwnMaterial) {
  MakeDoor(PageNumber::P008);
  std::vector<std::string> assets;
  switcher->GetRequiredAssets(assets);
  EXPECT_EQ(assets, std::vector<std::string>{"Materials/WaveProgress/WaveProgress_Lit.mat"});

  // Before InitProgressMat: the first progress prepares the material itself.
  switcher->SetProgress(0.5f);
  ASSERT_NE(switcher->progressMaterial(), nullptr);
  // The switcher works on a copy, so writing progress values leaves the shared wave asset
  // unchanged.
  EXPECT_NE(switcher->progressMaterial(), wave);
  EXPECT_EQ(switcher->progressMaterial()->GetFloat("_IsFlipped"), 0.0f);
  EXPECT_EQ(picture->sharedMaterial(), switcher->progressMaterial());
  EXPECT_EQ(switcher->progressMaterial()->GetFloat("_Progress"), 0.5f);
  EXPECT_TRUE(DownloadStart());
  // Zero still counts as progress: the wave material stays on the picture with _Progress at 0, and
  // only the animator flag drops.
  switcher->SetProgress(0.0f);
  EXPECT_EQ(picture->sharedMaterial(), switcher->progressMaterial());
  EXPECT_EQ(switcher->progressMaterial()->GetFloat("_Progress"), 0.0f);
  EXPECT_FALSE(DownloadStart());
  EXPECT_FALSE(switcher->isDownloading());
  // A negative value ends the progress look. Over the three calls, 0.5 gives wave and flag, 0
  // gives wave without flag, and -1 gives the own material without flag.
  switcher->SetProgress(-1.0f);
  EXPECT_EQ(picture->sharedMaterial(), own);
  EXPECT_FALSE(DownloadStart());
}

TEST_F(SceneSwitcherTest, TheDownloadSubscriptionFollowsThePageByName) {
  MakeDoor(PageNumber::P104);
  // Checked first, as the next line reads through the pointer.
  ASSERT_NE(switcher->downloadSubscription(), nullptr);
  EXPECT_EQ(switcher->downloadSubscription()->downloadRequiredAssetsCommandName, "P104");
}

}  // namespace
