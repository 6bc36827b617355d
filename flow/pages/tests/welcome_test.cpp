// The welcome page: the erase after an update that keeps the enter counts, the start button's way
// into the snow village or the map, the settings panel per store channel, and the two erase popups.

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_settings.h"
#include "engine/core/application.h"
#include "engine/core/prefs.h"
#include "engine/core/scriptable_object.h"
#include "engine/physics2d/box_collider2d.h"
#include "engine/physics2d/physics2d_raycaster.h"
#include "engine/render/camera.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/ui/event_system.h"
#include "engine/ui/input.h"
#include "flow/game_object_adaptable_event_shortcuts.h"
#include "flow/interaction_type.h"
#include "flow/pages/p100_welcome.h"
#include "flow/pages/p_base.h"
#include "flow/pages/tests/popup_fixture.h"
#include "flow/pages/ui_popup_logout.h"
#include "flow/pages/ui_popup_reset_data.h"
#include "flow/pages/ui_view_text_hint.h"
#include "flow/touch_event_trigger.h"
#include "flow/transtion.h"
#include "flow/view_framework_setup.h"

namespace flow_test {
namespace {

using Framework::ControlManager;

// The settings panel: a root with the descendants "rateus", "music" and "Logout".
class FakeSettingsPanel : public GameSettingManager::Host {
 public:
  engine::GameObject* panel = nullptr;
  GameSettingConfig config;
  std::function<void()> onClosed;
  // Keeps the configuration and the close callback instead of running a real panel. A test closes
  // the panel by calling onClosed itself. All three buttons are created without being hidden, so
  // one found inactive was switched off by the page.
  engine::GameObject* Show(const GameSettingConfig& shown, std::function<void()> closed) override {
    config = shown;
    onClosed = std::move(closed);
    panel = engine::GameObject::Create("GameSettingPanel");
    engine::GameObject* buttons = engine::GameObject::Create("Buttons", panel->transform());
    for (const char* name : {"rateus", "music", "Logout"}) engine::GameObject::Create(name, buttons->transform());
    return panel;
  }
  // Reads the button's own active flag, whatever its parents' state. Show must have run first,
  // since panel is null until then.
  bool Shows(const char* name) const {
    return TransformUtility::GetChildByNameRecursively(panel->transform(), name)->gameObject()->ActiveSelf();
  }
};

class WelcomeTest : public PopupTest {
 protected:
  void SetUp() override {
    PopupTest::SetUp();
    // The loading state is static and outlives a test's objects, so it is reset before a new page
    // is opened.
    PBase::ResetStaticsForTests();
    MakeNativeReceiver();
    // Together with the resource version 41 set below, this makes the current version label
    // "2.3.0(41)".
    engine::Application::SetVersion("2.3.0");
    QVNative::SetTransport(&native);
    PlatformServices::SetHost(&platform);
    GameSettingManager::SetHost(&settings);
    Framework::InstallViewFrameworkSceneServices();
    engine::Prefs::SetString("Addressble_ResourceVersion", "41");
    // One skeleton serves both the logo and the character. Its entrance lasts 0.5 s and its idle 1
    // s, short enough for the tests to step through both.
    logo = engine::ScriptableObject::CreateInstance<engine::SkeletonDataAsset>();
    logo->animations = {{"aniIn", 0.5f}, {"aniIdle", 1.0f}};
    ServeContent(P100Welcome::kLogoSkeleton, logo);
    for (const char* path : {UIPopupResetData::kPrefabPath, UIPopupLogout::kPrefabPath})
      ServeContent(path, Template(path == UIPopupResetData::kPrefabPath ? "UIPopupResetData" : "UIPopupLogout",
                                  {"Reset", "Close", "Clock"}));
    ServeContent(UIViewTextHint::kPrefabPath, Template("UIViewTextHint", {}));
  }
  void TearDown() override {
    // The hosts are pointers to members of this fixture, so they are withdrawn before those
    // members are destroyed. The master volume goes back to 1 because a test may have ended with
    // the sound muted.
    PlatformServices::SetHost(nullptr);
    GameSettingManager::SetHost(nullptr);
    engine::AudioSettings::Mixer().Master()->SetVolume(1.0f);
    PopupTest::TearDown();
  }

  // The welcome scene: a camera that touches colliders, the start button at the screen's centre
  // with its collider off, the two small buttons, the logo and one waving character.
  P100Welcome* OpenPage() {
    engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->transform()->SetPosition({0, 0, -10});
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->SetOrthographic(true);
    cameraObject->AddComponent<engine::Physics2DRaycaster>();
    TouchEventTrigger::InitEventSystem();
    engine::GameObject* game = engine::GameObject::Create("Game");
    engine::GameObject* startParent = engine::GameObject::Create("StartPanel", game->transform());
    start = engine::GameObject::Create("StartBtn", startParent->transform());
    start->AddComponent<engine::BoxCollider2D>()->SetSize({2, 2});
    // The page itself switches the collider on at the end of the entrance, which is what
    // StartButtonReady waits for. Until then a tap at the centre finds nothing to hit.
    start->GetComponent<engine::BoxCollider2D>()->SetEnabled(false);
    engine::GameObject* play = engine::GameObject::Create("P000_PlayBtn", startParent->transform());
    play->SetActive(false);
    engine::GameObject* logoPanel = engine::GameObject::Create("LogoPanel", game->transform());
    engine::GameObject* logoObject = engine::GameObject::Create("Logo", logoPanel->transform());
    // Gets no skeleton data here, unlike the character below, because the page is expected to load
    // the logo and assign it.
    logoObject->AddComponent<engine::SkeletonAnimation>();
    npc = engine::GameObject::Create("Npc", game->transform())->AddComponent<engine::SkeletonAnimation>();
    npc->skeletonDataAsset = logo;
    npc->Initialize(false);

    auto* page = game->AddComponent<P100Welcome>();
    // The references are filled in after AddComponent but before the host steps again. Page code
    // that runs during AddComponent would still see them unset.
    page->StartBtn = start->transform();
    page->SettingBtn = engine::GameObject::Create("SettingBtn", game->transform())->transform();
    page->ResetBtn = engine::GameObject::Create("ResetBtn", game->transform())->transform();
    page->ageAppropriate = engine::GameObject::Create("ageAppropriate", game->transform())->transform();
    page->LogoPanel = logoPanel->transform();
    page->Npcs = {npc};
    // Short delays keep the entrance brief; tests wait for its end by condition and not by adding
    // these up.
    page->logoappeardelay = 0.25f;
    page->btnappeardelay = 0.25f;
    page->btnappeartime = 0.25f;
    page->startappeartime = 0.5f;
    return page;
  }
  // Destroys the scene objects of the page, as the next scene load does.
  void ClosePage() {
    // Names that are not found are skipped. The objects go at once because the next OpenPage
    // creates others with the same names, and the tests look them up by name.
    for (const char* name : {"Main Camera", "Game", "EventSystem"})
      if (engine::GameObject* go = engine::GameObject::Find(name)) engine::Object::DestroyImmediate(go);
    host.Step();
  }
  // Steps until the start button takes taps.
  bool StartButtonReady() {
    return StepUntil([&] { return start->GetComponent<engine::BoxCollider2D>()->Enabled(); });
  }
  void Tap() {
    // Press and release fall on different steps, so the input system sees a press and then a
    // release. The point is the screen centre, where the start button's 2 by 2 collider lies.
    engine::Input::TouchDown(0, {960, 540});
    host.Step();
    engine::Input::TouchUp(0, {960, 540});
    host.Step(2);
  }
  // A file in the folder the sandbox saves go to; the erase deletes it.
  std::filesystem::path MakeSave() const {
    // Creates the folder if it is missing and leaves an existing one alone, so a case can call
    // this whether or not the last one erased it. Tests tell an erase by the folder being gone.
    const auto folder = std::filesystem::path(engine::Application::PersistentDataPath()) / "Sandbox";
    std::filesystem::create_directories(folder);
    return folder;
  }

  RecordingNative native;
  RecordingPlatform platform;
  FakeSettingsPanel settings;
  engine::SkeletonDataAsset* logo = nullptr;
  engine::SkeletonAnimation* npc = nullptr;
  engine::GameObject* start = nullptr;
};

TEST_F(WelcomeTest, AChangedVersionLabelErasesEverySaveButKeepsTheEnterCounts) {
  struct Case {
    const char* name;
    std::optional<std::string> stored;
    std::string versionName;
    std::string resourceVersion;
    bool erased;
  };
  // The label is the version name with the resource version in brackets, and a change in either
  // part erases. With the stored "2.3.0(41)", both "2.4.0(41)" and "2.3.0(42)" differ, and a label
  // that was never stored counts as different too.
  const std::vector<Case> cases = {
      {"first start: no label stored", std::nullopt, "2.3.0", "41", true},
      {"the same label", "2.3.0(41)", "2.3.0", "41", false},
      {"an application update", "2.3.0(41)", "2.4.0", "41", true},
      {"a new resource version", "2.3.0(41)", "2.3.0", "42", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each check stores the current label, so the first-start case must delete the key rather than
    // rely on it being absent.
    if (c.stored)
      engine::Prefs::SetString(P100Welcome::kLastVersionNameKey, *c.stored);
    else
      engine::Prefs::DeleteKey(P100Welcome::kLastVersionNameKey);
    engine::Application::SetVersion(c.versionName);
    engine::Prefs::SetString("Addressble_ResourceVersion", c.resourceVersion);
    scenes->SetEnterSceneCount(PageNumber::P102, 3);
    const std::filesystem::path save = MakeSave();
    // Without this, a "VersionChanged" line from an earlier case would still be found in the case
    // that must not erase.
    log.Clear();

    P100Welcome::CheckVisionUpdate();
    const std::string label = c.versionName + "(" + c.resourceVersion + ")";
    EXPECT_EQ(std::filesystem::exists(save), !c.erased);
    EXPECT_EQ(log.Contains("VersionChanged"), c.erased);
    EXPECT_TRUE(log.Contains("VersionName:" + label));
    // The current label is stored whether or not it changed, so a second check with the same
    // versions would erase nothing.
    EXPECT_EQ(engine::Prefs::GetString(P100Welcome::kLastVersionNameKey), label);
    EXPECT_EQ(scenes->GetEnterSceneCount(PageNumber::P102), 3) << "the enter counts stay";
  }
}

TEST_F(WelcomeTest, TheStartButtonLeadsToTheSnowVillageUntilItHasBeenEnteredThenToTheMap) {
  struct Case {
    int snowVillageEntered;
    PageNumber expected;
  };
  // A count of 0 leads to P102, the snow village; 1 is already enough to lead to P101, the map.
  for (const Case& c : {Case{0, PageNumber::P102}, Case{1, PageNumber::P101}}) {
    SCOPED_TRACE(c.snowVillageEntered);
    scenes->SetEnterSceneCount(PageNumber::P102, c.snowVillageEntered);
    pageChange->gotos.clear();
    OpenPage();
    ASSERT_TRUE(StartButtonReady()) << "the entrance spin switches the start button's collider on";
    Tap();
    // The lock is set by the tap and must be gone once the page change has been asked for, or the
    // next page would start without input.
    EXPECT_TRUE(ControlManager::isLocked());
    // The two waits bracket the delay: 1.4 s is still short of 1.5 s, and another 0.15 s brings it
    // to 1.55 s, just past it.
    host.StepSeconds(1.4f);
    EXPECT_TRUE(pageChange->gotos.empty()) << "the page changes 1.5 s after the tap";
    host.StepSeconds(0.15f);
    ASSERT_EQ(pageChange->gotos.size(), 1u);
    EXPECT_EQ(pageChange->gotos[0].page, c.expected);
    EXPECT_EQ(pageChange->gotos[0].entryMode, 1);
    EXPECT_TRUE(pageChange->gotos[0].showLoadingCurtain);
    EXPECT_FALSE(ControlManager::isLocked());
    EXPECT_TRUE(engine::GameObject::Find("P000_PlayBtn")->ActiveSelf());
    RecordingLoadSceneSystem::ChangePage();
    ClosePage();
  }
}

TEST_F(WelcomeTest, TwoQuickTapsStartOneSceneChange) {
  OpenPage();
  ASSERT_TRUE(StartButtonReady());
  Tap();
  // Falls inside the 1.5 s after the first tap, so it must be ignored. The 2 s wait is long enough
  // for a second change to show up if one had been started.
  Tap();
  host.StepSeconds(2.0f);
  EXPECT_EQ(pageChange->gotos.size(), 1u);
  EXPECT_EQ(std::count(sounds.played.begin(), sounds.played.end(), "P000Welcome_Logo"), 1);
  // The recorder notes the request without loading a scene, so the same page is still there to be
  // tapped again.
  Tap();
  host.StepSeconds(2.0f);
  EXPECT_EQ(pageChange->gotos.size(), 2u) << "usable again once the page change was asked for";
}

TEST_F(WelcomeTest, TheEntrancePlaysTheCharactersAndTheLogoThenGrowsTheButtons) {
  P100Welcome* page = OpenPage();
  ASSERT_TRUE(StepUntil([] { return !PBase::isLoading(); }));
  // Read as soon as loading ends and before another step, because the buttons are scaled up later
  // in the entrance.
  EXPECT_EQ(page->SettingBtn->LocalScale(), engine::Vector3::Zero()) << "the small buttons grow in later";
  host.Step();
  ASSERT_NE(npc->GetCurrent(0), nullptr);
  EXPECT_EQ(npc->GetCurrent(0)->animationName(), "aniIn");
  auto* logoSkeleton = engine::GameObject::Find("Logo")->GetComponent<engine::SkeletonAnimation>();
  EXPECT_EQ(logoSkeleton->skeletonDataAsset.Get(), logo) << "the international logo";
  // By the time the collider is on, the 0.5 s entrance animations are over, so both skeletons must
  // have moved on to aniIdle and the small buttons must be at full size.
  ASSERT_TRUE(StartButtonReady());
  EXPECT_EQ(logoSkeleton->GetCurrent(0)->animationName(), "aniIdle");
  EXPECT_EQ(npc->GetCurrent(0)->animationName(), "aniIdle");
  EXPECT_NEAR(page->SettingBtn->LocalScale().x, 1.0f, 1e-4f);
  EXPECT_NEAR(page->ResetBtn->LocalScale().x, 1.0f, 1e-4f);
  EXPECT_NE(std::find(sounds.played.begin(), sounds.played.end(), "P000Welcome_Letter"), sounds.played.end());
  EXPECT_NE(std::find(sounds.played.begin(), sounds.played.end(), "BGM_Welcome"), sounds.played.end());
}

TEST_F(WelcomeTest, TheSettingsPanelShowsRatingOrLogOutAndAdvertsByChannel) {
  struct Case {
    std::string channel;
    bool rateus;
    bool logout;
    std::vector<int> adverts;
  };
  // Rating appears on one channel and log-out on another, while XYX233 has neither but does show
  // adverts. Adverts come in pairs, one when the panel opens and one when it closes, in that
  // order.
  const std::vector<Case> cases = {
      {"GOOGLE_PLAY", true, false, {}},
      {"APP_STORE", false, false, {}},
      {"XYX233", false, false, {PlatformServices::kInterstitialOpenSettings, PlatformServices::kInterstitialCloseSettings}},
      {"HUAWEI_GAME", false, true, {PlatformServices::kInterstitialOpenSettings, PlatformServices::kInterstitialCloseSettings}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.channel);
    // The channel is set before the page opens, because the page's age notice depends on it as
    // well as the panel.
    native.channel = c.channel;
    platform.interstitialSources.clear();
    P100Welcome* page = OpenPage();
    ASSERT_TRUE(StepUntil([] { return !PBase::isLoading(); }));
    // Invokes the click event directly, so the button needs no collider and no wait for the
    // entrance.
    Framework::GameObjectAdaptableEventShortcuts::GetEvent(page->SettingBtn.Get(), InteractionType::OnClick)->Invoke({});
    ASSERT_NE(settings.panel, nullptr);
    EXPECT_EQ(settings.Shows("rateus"), c.rateus);
    EXPECT_EQ(settings.Shows("Logout"), c.logout);
    // Stands for the player closing the panel. The second advert is expected after this call, so
    // the recorded list is compared below it.
    settings.onClosed();
    EXPECT_EQ(platform.interstitialSources, c.adverts);
    EXPECT_EQ(page->ageAppropriate->gameObject()->ActiveSelf(), c.channel != "GOOGLE_PLAY" && c.channel != "APP_STORE");
    RecordingLoadSceneSystem::ChangePage();
    ClosePage();
  }
}

TEST_F(WelcomeTest, TheMusicButtonMutesEverySoundAndThePanelReadsIt) {
  P100Welcome* page = OpenPage();
  ASSERT_TRUE(StepUntil([] { return !PBase::isLoading(); }));
  // getMusicState is true when the sound is muted: false at the starting volume of 1, true at 0.
  EXPECT_FALSE(page->m_config.getMusicState());
  page->m_config.onClickedBtn("music");
  EXPECT_EQ(engine::AudioSettings::Mixer().Master()->volume(), 0.0f);
  EXPECT_TRUE(page->m_config.getMusicState());
  page->m_config.onClickedBtn("rateus");
  EXPECT_TRUE(page->m_config.getMusicState()) << "other buttons leave the volume";
  // The button is a toggle, so a second click brings back full volume.
  page->m_config.onClickedBtn("music");
  EXPECT_EQ(engine::AudioSettings::Mixer().Master()->volume(), 1.0f);
  EXPECT_EQ(page->m_config.privacyUrl, page->legalHost + "/privacy_policy.html");
}

TEST_F(WelcomeTest, TheResetPopupErasesWhileTheClockTurnsThenLeavesWithAHint) {
  OpenPage();
  ASSERT_TRUE(StepUntil([] { return !PBase::isLoading(); }));
  scenes->SetEnterSceneCount(PageNumber::P102, 2);
  const std::filesystem::path save = MakeSave();
  Framework::GameObjectAdaptableEventShortcuts::GetEvent(engine::GameObject::Find("ResetBtn"), InteractionType::OnClick)
      ->Invoke({});
  // The popup is usable when it is shown and the lock taken for its entrance has been released; a
  // click before that could be lost.
  ASSERT_TRUE(StepUntil([&] { return Shown("UIPopupResetData") && !ControlManager::isLocked(); }));
  Click(Shown("UIPopupResetData"), "Reset");
  // The erase is done within the click, before the clock has turned at all. The 2 s that follow
  // only hold the popup open with input locked.
  EXPECT_FALSE(std::filesystem::exists(save));
  EXPECT_TRUE(ControlManager::isLocked());
  host.StepSeconds(1.9f);
  EXPECT_NE(Shown("UIPopupResetData"), nullptr) << "the clock turns for 2 s";
  ASSERT_TRUE(StepUntil([&] { return Shown("UIPopupResetData") == nullptr; }));
  ASSERT_TRUE(StepUntil([&] { return Shown("UIViewTextHint") != nullptr; }));
  // The erase takes the saves but spares the enter counts, so the start button still leads to the
  // map.
  EXPECT_EQ(scenes->GetEnterSceneCount(PageNumber::P102), 2);
  // Opening the popup is tracked first, with "1", and confirming second, with "2". The size is
  // asserted first because the entries are indexed, and further tracks are allowed.
  ASSERT_GE(platform.tracks.size(), 2u);
  EXPECT_EQ(platform.tracks[0].first, "reset");
  EXPECT_EQ(platform.tracks[0].second, std::vector<std::string>{"1"});
  EXPECT_EQ(platform.tracks[1].second, std::vector<std::string>{"2"});
}

TEST_F(WelcomeTest, ClosingTheResetPopupErasesNothingAndShowsAdvertsOnTheirChannels) {
  struct Case {
    std::string channel;
    std::vector<int> adverts;
  };
  // Both adverts are tied to the channel, while the folder must survive on either one.
  const std::vector<Case> cases = {
      {"GOOGLE_PLAY", {}},
      {"HUAWEI_GAME", {PlatformServices::kInterstitialOpenReset, PlatformServices::kInterstitialCloseReset}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.channel);
    native.channel = c.channel;
    platform.interstitialSources.clear();
    platform.tracks.clear();
    OpenPage();
    ASSERT_TRUE(StepUntil([] { return !PBase::isLoading(); }));
    const std::filesystem::path save = MakeSave();
    Framework::GameObjectAdaptableEventShortcuts::GetEvent(engine::GameObject::Find("ResetBtn"), InteractionType::OnClick)
        ->Invoke({});
    ASSERT_TRUE(StepUntil([&] { return Shown("UIPopupResetData") && !ControlManager::isLocked(); }));
    Click(Shown("UIPopupResetData"), "Close");
    ASSERT_TRUE(StepUntil([&] { return Shown("UIPopupResetData") == nullptr; }));
    EXPECT_TRUE(std::filesystem::exists(save));
    EXPECT_EQ(platform.interstitialSources, c.adverts);
    // Exactly two tracks are expected: the opening, and "3" for a close without a reset.
    ASSERT_EQ(platform.tracks.size(), 2u);
    EXPECT_EQ(platform.tracks[1].second, std::vector<std::string>{"3"});
    RecordingLoadSceneSystem::ChangePage();
    ClosePage();
  }
}

TEST_F(WelcomeTest, TheLogOutPopupErasesAndCloseOnlyCloses) {
  const std::filesystem::path save = MakeSave();
  // Presented directly, without the welcome page. The popup is fetched again through instance()
  // for the second round, after the first has left the layer.
  UIPopupLogout::instance()->Present(Framework::Transtion::UIPopupScaleIn);
  ASSERT_TRUE(StepUntil([&] { return Shown("UIPopupLogout") && !ControlManager::isLocked(); }));
  Click(Shown("UIPopupLogout"), "Close");
  ASSERT_TRUE(StepUntil([&] { return Shown("UIPopupLogout") == nullptr; }));
  EXPECT_TRUE(std::filesystem::exists(save));

  UIPopupLogout::instance()->Present(Framework::Transtion::UIPopupScaleIn);
  ASSERT_TRUE(StepUntil([&] { return Shown("UIPopupLogout") && !ControlManager::isLocked(); }));
  // The same save folder is used for both rounds: Close has to leave it in place, so that its
  // absence now can be put down to this click.
  Click(Shown("UIPopupLogout"), "Reset");
  EXPECT_FALSE(std::filesystem::exists(save));
  ASSERT_TRUE(StepUntil([&] { return Shown("UIViewTextHint") != nullptr; }));
  // The hint comes after the popup has gone, so once the hint is showing the popup must no longer
  // be found.
  EXPECT_EQ(Shown("UIPopupLogout"), nullptr);
  EXPECT_NE(std::find(sounds.played.begin(), sounds.played.end(), "UI_CloseWindow"), sounds.played.end());
}

}  // namespace
}  // namespace flow_test
