/*
 * Tests the page buttons: the map button with its unfolding row of entries, the home button, the
 * entries' download badges and the sizing of loaded pictures. PageDownloads plays the asset
 * downloader and PageButtonsTest installs it together with the recording platform. MakeMap then
 * builds a map button from bare objects and wakes it. The tests click by invoking the click events
 * directly, step the host for the animation, and read the outcome from the objects and from the
 * recorded sounds, tracks and page changes.
 */
#include <gtest/gtest.h>

#include "assets/dynamic_texture.h"
#include "engine/core/asset_store.h"
#include "engine/render/texture_2d.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "flow/pages/homebtn.h"
#include "flow/pages/page_buttons.h"
#include "flow/pages/tests/popup_fixture.h"
#include "flow/pages/ui_button_map.h"
#include "flow/pages/ui_button_map_item.h"
#include "flow/touch_event_trigger.h"
#include "foundation/animation_curve_asset.h"
#include "foundation/function.h"
#include "state/required_assets.h"

namespace flow_test {
namespace {

using QVLibraryUnityDynamicTexture::DynamicTexture;

// A downloader that knows which pages lack bundles and which commands run, and tells observers.
class PageDownloads : public IRequiredAssetsDownloader {
 public:
  // A page can be missing and running at once: it leaves this set only in Complete, not when its
  // download starts.
  std::set<std::string> missingPages;
  std::map<std::string, std::shared_ptr<DownloadRequiredAssetsCommand>> running;
  std::map<std::string, std::map<int, CommandObserver>> observers;
  int nextId = 1;

  // The command is stored before the observers are told, so one that asks back for the running
  // download finds it. The name must parse as a page number, since the result is dereferenced
  // unchecked.
  void Start(const std::string& page) {
    auto command = std::make_shared<DownloadRequiredAssetsCommand>(page, std::vector{*ParsePageNumber(page)});
    running[page] = command;
    for (auto& [id, observer] : observers[page]) observer(command.get(), true);
  }
  // Needs an earlier Start of the same page. The page leaves both tables first, so whoever is
  // called afterwards already sees it as present and no longer loading; the local pointer keeps
  // the command alive once it is erased. The operation and onComplete come before the observers,
  // which are told false for "no longer running".
  void Complete(const std::string& page) {
    auto command = running[page];
    running.erase(page);
    missingPages.erase(page);
    command->operation->Complete();
    command->onComplete.Invoke();
    for (auto& [id, observer] : observers[page]) observer(command.get(), false);
  }

  void GetNeedDownloadPrimaryAssetBundleNames(std::vector<std::string>&) override {}
  void GetNeedDownloadAssetBundleNames(std::vector<std::string>&, const std::vector<PageNumber>&) override {}
  void DownloadAssetBundles(std::vector<std::string>, std::function<void(EErrorCode)>, std::function<void(float)>) override {}
  void DownloadRequiredAssets(std::shared_ptr<DownloadRequiredAssetsCommand>) override {}
  std::shared_ptr<DownloadRequiredAssetsCommand> GetDownloadingRequiredAssets(const std::string& name) override {
    auto it = running.find(name);
    return it == running.end() ? nullptr : it->second;
  }
  bool IsOtherRequiredAssetsDownloading(const std::string&) override { return false; }
  bool IsRequiredAssetsNeedDownload(const std::string& name) override { return missingPages.contains(name); }
  int RegisterRequiredAssetsCommandChangedObserver(const std::string& name, CommandObserver observer) override {
    // Ids are shared by all pages and start at 1: the first observer is stored under 1, the
    // counter moves on to 2 at the return, and the caller gets 1.
    observers[name][nextId] = observer;
    // A late subscriber hears of a download already running at once; otherwise it would learn
    // nothing until the download ended.
    if (auto command = GetDownloadingRequiredAssets(name)) observer(command.get(), true);
    return nextId++;
  }
  void UnregisterRequiredAssetsCommandChangedObserver(const std::string& name, int id) override {
    // Removes by id within the page's own list, so the caller must pass the name it registered
    // with. An unknown id changes nothing, and the emptied list is what the tests look at.
    observers[name].erase(id);
  }
};

class PageButtonsTest : public PopupTest {
 protected:
  // currentScene is static and would carry over from an earlier test, so it is reset both here and
  // in TearDown.
  void SetUp() override {
    PopupTest::SetUp();
    UIButtonMap::currentScene = PageNumber::None;
    RequiredAssets::downloader = &downloads;
    PlatformServices::SetHost(&platform);
    native.channel = "GOOGLE_PLAY";
  }
  // The downloader and the platform are members of this fixture, so the global pointers to them
  // are cleared before the base takes the rest down.
  void TearDown() override {
    RequiredAssets::downloader = nullptr;
    PlatformServices::SetHost(nullptr);
    UIButtonMap::currentScene = PageNumber::None;
    PopupTest::TearDown();
  }

  void ServeIcon(PageNumber page, int width, int height) {
    auto* dynamic = engine::AssetStore::Create<DynamicTexture>();
    dynamic->texture = engine::AssetStore::Create<engine::Texture2D>(width, height, engine::TextureFormat::RGBA32, false);
    // The page's name is part of the content path, so a page for which this was not called has no
    // icon to load. The entries test relies on that for P105.
    content["Contents/Common/Textures/UI/FreeMap/UI_FreeMapListIcon_" + PageNumberName(page) + ".dyn"] = dynamic;
  }

  // The map button with its icons, board and entry template, woken with the given scene list.
  UIButtonMap* MakeMap(std::vector<PageNumber> sceneList) {
    engine::GameObject* root = engine::GameObject::Create("MapButton");
    // The root stays inactive while it is put together, so the map's components wake only at
    // SetActive(true) below, when their fields and children are complete.
    root->SetActive(false);
    engine::GameObject* open = engine::GameObject::Create("Open", root->transform());
    engine::GameObject* close = engine::GameObject::Create("Close", root->transform());
    engine::GameObject* board = engine::GameObject::Create("Board", root->transform());
    // The width is neither 0 nor a result of the row's formula, so the checks can tell that the
    // map has set it itself.
    board->AddComponent<engine::RectTransform>()->SetSizeDelta({333, 80});
    auto* boardImage = board->AddComponent<engine::Image>();
    items = engine::GameObject::Create("Items", root->transform());
    engine::GameObject* home = engine::GameObject::Create("Home", items->transform());
    home->AddComponent<engine::RectTransform>();
    home->AddComponent<engine::Image>();
    engine::GameObject* badges = engine::GameObject::Create("Badges", home->transform());
    // The two badges start out differently on purpose: "download" hidden and "downloading" shown.
    // The download test depends on this, because an entry that leaves a badge alone keeps the
    // state given here.
    engine::GameObject::Create("download", badges->transform())->SetActive(false);
    engine::GameObject::Create("downloading", badges->transform());
    home->AddComponent<UIButtonMapItem>();
    auto* map = root->AddComponent<UIButtonMap>();
    map->openSoundEvent = "Map_Open";
    map->closeSoundEvent = "Map_Close";
    map->_openTrans = open->transform();
    map->_closeTrans = close->transform();
    map->_boardImage = boardImage;
    map->_homeTrans = home->transform();
    map->_sceneList = std::move(sceneList);
    root->SetActive(true);
    return map;
  }
  // Invokes the object's click event directly, without touch input or hit testing, so an entry can
  // be clicked even while the row is folded and inactive.
  static void ClickObject(engine::GameObject* go) {
    Framework::GameObjectAdaptableEventShortcuts::GetEvent(go, InteractionType::OnClick)->Invoke({});
  }
  // The entry must exist, since the found transform is used without a check.
  engine::GameObject* Entry(const std::string& name) const {
    return TransformUtility::GetChildByName(items->transform(), name)->gameObject();
  }
  static float X(engine::Transform* item) {
    return item->gameObject()->GetComponent<engine::RectTransform>()->AnchoredPosition().x;
  }
  // Joins each recorded event and its parameters with spaces into one line, such as "clickButton
  // P103 MapButton", so that whole lists can be compared at once.
  std::vector<std::string> Tracks() const {
    std::vector<std::string> lines;
    for (const auto& [name, parameters] : platform.tracks) {
      std::string line = name;
      for (const std::string& p : parameters) line += " " + p;
      lines.push_back(line);
    }
    return lines;
  }

  PageDownloads downloads;
  RecordingPlatform platform;
  engine::GameObject* items = nullptr;
};

TEST_F(PageButtonsTest, EntriesForEveryOfferedPageButTheCurrentOneThenTheTemplate) {
  // P103 is also in the scene list below, so this makes it the page that has to be left out.
  scenes->EnterScene(PageNumber::P103);
  ServeIcon(PageNumber::P102, 16, 8);
  UIButtonMap* map = MakeMap({PageNumber::P102, PageNumber::P103, PageNumber::P105});

  std::vector<std::string> listed;
  for (const auto& item : map->itemList()) listed.push_back(item->gameObject()->Name());
  // The list keeps the order of the scenes and ends with the template, while the copies sit in the
  // hierarchy in reverse, as the next check shows.
  EXPECT_EQ(listed, (std::vector<std::string>{"P102", "P105", "Home"}));
  std::vector<std::string> siblings;
  for (engine::Transform* child : TransformUtility::GetChildren(items->transform()))
    siblings.push_back(child->gameObject()->Name());
  EXPECT_EQ(siblings, (std::vector<std::string>{"P105", "P102", "Home"})) << "each copy becomes the first child";

  engine::Sprite* icon = Entry("P102")->GetComponent<engine::Image>()->sprite();
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(icon->rect().width, 16.0f);
  EXPECT_EQ(Entry("P105")->GetComponent<engine::Image>()->sprite(), nullptr);
  EXPECT_TRUE(log.Contains("[UIButtonMap] P105")) << "a missing icon is logged by page";
  EXPECT_FALSE(items->ActiveSelf());
  EXPECT_FALSE(map->_boardImage->gameObject()->ActiveSelf());
  // The board starts folded to nothing, not at the 333 it was built with.
  EXPECT_EQ(map->_boardImage->rectTransform()->SizeDelta().x, 0.0f);
}

TEST_F(PageButtonsTest, ClicksUnfoldAndFoldTheRow) {
  scenes->EnterScene(PageNumber::P103);
  UIButtonMap* map = MakeMap({PageNumber::P102, PageNumber::P104, PageNumber::P105});
  ClickObject(map->gameObject());
  EXPECT_TRUE(map->isOpen());
  EXPECT_EQ(Tracks(), std::vector<std::string>{"clickButton P103 MapButton"});
  EXPECT_FALSE(map->_openTrans->gameObject()->ActiveSelf());
  EXPECT_TRUE(map->_closeTrans->gameObject()->ActiveSelf());
  EXPECT_TRUE(items->ActiveSelf()) << "shown as soon as it opens";
  EXPECT_EQ(sounds.played, std::vector<std::string>{"Map_Open"});

  host.StepSeconds(0.4f);
  EXPECT_FLOAT_EQ(map->animationRatio(), 1.0f);
  // The row holds four entries, three pages and Home, so the open board measures 90 + 4 * 121 =
  // 574. The entries stand at 121, 242, 363 and 484, the first of the list nearest to the button.
  EXPECT_FLOAT_EQ(map->_boardImage->rectTransform()->SizeDelta().x, 90.0f + 121.0f * 4);
  for (size_t k = 0; k < map->itemList().size(); ++k)
    EXPECT_FLOAT_EQ(X(map->itemList()[k].Get()), 121.0f * static_cast<float>(k + 1)) << k;

  ClickObject(map->gameObject());
  EXPECT_EQ(sounds.played.back(), "Map_Close");
  // Stops part of the way through the folding, which takes at most 0.4 s, so the next click falls
  // in the middle of the animation.
  host.StepSeconds(0.1f);
  EXPECT_TRUE(items->ActiveSelf()) << "hidden only when folded";
  ClickObject(map->gameObject());
  // Taken before the next frame, so the later check would catch a jump back to 0 on reopening.
  const float resumedFrom = map->animationRatio();
  EXPECT_GT(resumedFrom, 0.0f);
  EXPECT_LT(resumedFrom, 1.0f);
  host.Step();
  EXPECT_GE(map->animationRatio(), resumedFrom) << "a click mid-way turns from where the row is";
  ClickObject(map->gameObject());
  host.StepSeconds(0.4f);
  EXPECT_FLOAT_EQ(map->animationRatio(), 0.0f);
  EXPECT_FALSE(items->ActiveSelf());
  EXPECT_FALSE(map->_boardImage->gameObject()->ActiveSelf());
}

TEST_F(PageButtonsTest, WithNoOfferedPageOnlyTheTemplateEntryTravels) {
  UIButtonMap* map = MakeMap({});
  ClickObject(map->gameObject());
  host.StepSeconds(0.4f);
  ASSERT_EQ(map->itemList().size(), 1u);
  EXPECT_FLOAT_EQ(X(map->itemList()[0].Get()), 121.0f);
  // Home alone counts as one entry: 90 + 1 * 121 = 211.
  EXPECT_FLOAT_EQ(map->_boardImage->rectTransform()->SizeDelta().x, 211.0f);
}

TEST_F(PageButtonsTest, EntryClicksGoToTheirPageAndTellTheInterstitialSourceOnTwoChannels) {
  struct Case {
    const char* channel;
    PageNumber hub;  // UIButtonMap::currentScene
    const char* entry;
    PageNumber page;
    std::vector<int> sources;
  };
  // Home leads one level up, from P103 to P101 and from P101 to P100. The sources differ by
  // channel: the same P105 click reports nothing on the first channel and 11 on the second, and
  // the third reports 6 for Home.
  const Case cases[] = {
      {"GOOGLE_PLAY", PageNumber::P103, "P105", PageNumber::P105, {}},
      {"XYX233", PageNumber::P103, "P105", PageNumber::P105, {11}},
      {"HUAWEI_GAME", PageNumber::P103, "Home", PageNumber::P101, {6}},
      {"GOOGLE_PLAY", PageNumber::P103, "Home", PageNumber::P101, {}},
      {"GOOGLE_PLAY", PageNumber::P101, "Home", PageNumber::P100, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.channel) + " " + c.entry);
    native.channel = c.channel;
    UIButtonMap::currentScene = c.hub;
    // The recorders live through the whole loop, so they are emptied for each case; otherwise the
    // size checks would count the earlier rounds as well.
    platform.interstitialSources.clear();
    platform.tracks.clear();
    pageChange->gotos.clear();
    MakeMap({PageNumber::P105});
    ClickObject(Entry(c.entry));
    ASSERT_EQ(pageChange->gotos.size(), 1u);
    EXPECT_EQ(pageChange->gotos[0].page, c.page);
    EXPECT_EQ(pageChange->gotos[0].entryMode, 3);
    EXPECT_TRUE(pageChange->gotos[0].showLoadingCurtain);
    EXPECT_EQ(platform.interstitialSources, c.sources);
    ASSERT_EQ(Tracks().size(), 1u);
    // The page reads None because no scene was entered here, although the hub is set: the track
    // takes its page from the scene model and not from UIButtonMap::currentScene.
    EXPECT_EQ(Tracks()[0], "clickButton None " + std::string(c.entry) + " (GameObject)") << "the entry itself, not its name";
    // The parent of the items is the map's root, so the whole button goes before the next case
    // builds another.
    engine::Object::DestroyImmediate(items->transform()->Parent()->gameObject());
  }
}

TEST_F(PageButtonsTest, EntriesFollowTheirPagesDownload) {
  // Gives the three entries different starts: P102 has its content, P104 lacks it but is already
  // loading, and P105 lacks it with nothing running.
  downloads.missingPages = {"P105", "P104"};
  downloads.Start("P104");
  UIButtonMap* map = MakeMap({PageNumber::P102, PageNumber::P104, PageNumber::P105});
  host.Step();
  EXPECT_TRUE(downloads.observers["P105"].empty()) << "folded entries have not started";
  ClickObject(map->gameObject());
  // Opening activates the entries, and this frame lets them start and subscribe to their pages'
  // downloads.
  host.Step();
  auto badge = [&](const char* entry, const char* name) {
    return TransformUtility::GetChildByNameRecursively(Entry(entry)->transform(), name)->gameObject()->ActiveSelf();
  };
  EXPECT_TRUE(badge("P105", "download")) << "content missing and no download yet";
  EXPECT_FALSE(badge("P104", "download")) << "its download already runs";
  EXPECT_FALSE(badge("P102", "download"));
  EXPECT_TRUE(badge("P104", "downloading")) << "the downloading badge is only ever hidden";

  // From here on the entry has to react to the observer's call and the command's progress without
  // another frame being stepped.
  downloads.Start("P105");
  downloads.running["P105"]->onProgress.Invoke(0.5f);
  EXPECT_FALSE(badge("P105", "download"));
  EXPECT_TRUE(badge("P105", "downloading"));
  downloads.Complete("P105");
  EXPECT_FALSE(badge("P105", "downloading"));

  engine::Object::DestroyImmediate(Entry("P104"));
  EXPECT_TRUE(downloads.observers["P104"].empty()) << "a destroyed entry unsubscribes";
  // The command is still held in the running table, so its listener list can be read after the
  // entry is gone. The entry has to leave both places, the downloader's observers and the
  // command's progress.
  EXPECT_EQ(downloads.running["P104"]->onProgress.Count(), 0u);
}

TEST_F(PageButtonsTest, TheMapHubShowsTheHomeButtonInsteadOfTheMap) {
  struct Case {
    PageNumber page;
    bool mapShown;
  };
  // The page is set before either object is made, and each round builds a new pair. In each case
  // exactly one of the two is left showing after the first frame.
  for (const Case& c : {Case{PageNumber::P101, false}, Case{PageNumber::P103, true}}) {
    UIButtonMap::currentScene = c.page;
    UIButtonMap* map = MakeMap({});
    engine::GameObject* home = engine::GameObject::Create("HomeBtn");
    home->AddComponent<Homebtn>();
    host.Step();
    EXPECT_EQ(map->gameObject()->ActiveSelf(), c.mapShown) << PageNumberName(c.page);
    EXPECT_EQ(home->ActiveSelf(), !c.mapShown) << PageNumberName(c.page);
  }
}

TEST_F(PageButtonsTest, TheHomeButtonBouncesLockedThenGoesToTheWelcomePage) {
  auto* curve = engine::AssetStore::Create<AnimationCurveAsset>();
  curve->curve = AnimationCurve({{0, 0, 0, 2}, {1, 0, -2, 0}});
  // Served under the path the button asks for, so that the bounce has a curve to play.
  content[Function::kBounceCurvePath] = curve;
  UIButtonMap::currentScene = PageNumber::P101;
  scenes->EnterScene(PageNumber::P101);
  engine::GameObject* home = engine::GameObject::Create("HomeBtn");
  home->AddComponent<Homebtn>();
  host.Step();

  TouchEventTrigger::Get(home)->onClick.Invoke(home, nullptr);
  EXPECT_TRUE(Framework::ControlManager::isLocked());
  EXPECT_EQ(Tracks(), std::vector<std::string>{"clickButton P101 HomeBtn"});
  EXPECT_NE(std::find(sounds.played.begin(), sounds.played.end(), "UI_Button"), sounds.played.end());
  // The click alone only locks the input and starts the bounce; the page change may come only once
  // the bounce has ended.
  EXPECT_TRUE(pageChange->gotos.empty());
  host.StepSeconds(0.5f);
  ASSERT_EQ(pageChange->gotos.size(), 1u);
  EXPECT_EQ(pageChange->gotos[0].page, PageNumber::P100);
  // The home button passes entry mode 2, where the map's entries pass 3.
  EXPECT_EQ(pageChange->gotos[0].entryMode, 2);
  EXPECT_FALSE(Framework::ControlManager::isLocked());
}

// A picture drawn with more pixels than the canvas's units, as its packed picture says, is sized
// to the place it is laid out for; one drawn a pixel a unit to its pixels.
TEST_F(PageButtonsTest, APictureSizedToItselfTakesItsSizeInTheCanvasUnits) {
  struct Case {
    int pixels;
    float pixelsPerUnit;
    float size;
  };
  // The size is pixels / pixelsPerUnit * 100. So 150 pixels at 150 a unit give 100, 96 at 100 stay
  // 96, and 300 at 300 give 100 again.
  for (const Case& c : {Case{150, 150, 100}, Case{96, 100, 96}, Case{300, 300, 100}}) {
    auto* dynamic = engine::AssetStore::Create<DynamicTexture>();
    dynamic->texture =
        engine::AssetStore::Create<engine::Texture2D>(c.pixels, c.pixels, engine::TextureFormat::RGBA32, false);
    dynamic->pixelsPerUnit = c.pixelsPerUnit;
    // Each round replaces the content under the same path, so a picture kept from the round before
    // would show up as a wrong size or a wrong pixelsPerUnit.
    content["Contents/Loading/Textures/Icons/Icon.dyn"] = dynamic;
    engine::GameObject* icon = engine::GameObject::Create("Icon");
    icon->AddComponent<engine::RectTransform>();
    auto* image = icon->AddComponent<engine::Image>();
    ASSERT_TRUE(PageButtons::ShowDynamicTexture(image, "Contents/Loading/Textures/Icons/Icon.dyn", true));
    EXPECT_FLOAT_EQ(image->rectTransform()->SizeDelta().x, c.size) << c.pixels;
    EXPECT_FLOAT_EQ(image->rectTransform()->SizeDelta().y, c.size) << c.pixels;
    EXPECT_FLOAT_EQ(image->sprite()->PixelsPerUnit(), c.pixelsPerUnit) << c.pixels;
  }
}

}  // namespace
}  // namespace flow_test
