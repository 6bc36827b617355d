/*
 * Checks which asset bundles a page needs, how that list is cached, and how a download command
 * runs from its start to its end. The fixture feeds the manager from memory: two configs, a set of
 * existing textures, a set of loaded bundles and saved records per page. Names are collected from
 * those sources, and a command then asks the scripted manager for what is not loaded. Downloads
 * stay open until a test calls their finish callback, so the state in between can be looked at.
 * Configs, dress slots and the downloader pointer are static and are put back after each test.
 */
#include "flow/pages/required_assets_manager.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/core/log.h"
#include "engine/core/scriptable_object.h"
#include "engine/testing/test_host.h"
#include "flow/pages/page_number_scene_name_dict.h"
#include "state/required_assets_config.h"

namespace {

using EErrorCode = OSTREL::Addressable::EErrorCode;
using Strings = std::vector<std::string>;

// A manager whose downloads finish when the test says so.
class ScriptedManager : public RequiredAssetsManager {
 public:
  // One request held open: calling onFinish with a code ends it, as the real download would.
  struct Download {
    Strings names;
    std::function<void(EErrorCode)> onFinish;
  };
  std::vector<Download> downloads;
  // Does not call back from here, so the command stays in progress until the test runs the stored
  // callback. The progress callback is dropped.
  void DownloadAssetBundles(Strings names, std::function<void(EErrorCode)> onFinish,
                            std::function<void(float)>) override {
    downloads.push_back({std::move(names), std::move(onFinish)});
  }
};

// The id says P102 and -1 whatever page the record is filed under, so "Toys/Ball.prefab" becomes
// "Toys/Ball.prefab_P102_-1". It is built before path is moved from, as the string's value is
// unspecified afterwards.
Sandbox::SandboxObjectDataPtr Record(std::string path, std::string variety) {
  auto record = std::make_shared<Sandbox::SandboxObjectDataT>();
  record->ObjectId = path + "_P102_-1";
  record->Path = std::move(path);
  record->Variety = std::move(variety);
  return record;
}

// Content with a scene entry, one template entry, a few dress textures and a bundle per path;
// page P102 holds a suit, page P103 a pair of shoes.
class RequiredAssetsManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto* scene = engine::ScriptableObject::CreateInstance<SceneRequiredAssetsConfig>();
    scene->assetsInfos = {{"SandboxScene", {"Contents/Loading/Prefabs/LoadingCurtain.prefab", "Shared.dyn"}}};
    // The config is filled in code and not deserialized, so the hook that follows deserialization
    // is called by hand.
    scene->OnAfterDeserialize();
    auto* prefab = engine::ScriptableObject::CreateInstance<PrefabRequiredAssetsConfig>();
    // The two templates name each other, so a walk that did not remember where it had been would
    // never end.
    prefab->assetsInfos = {{"Contents/Loading/Prefabs/LoadingCurtain.prefab", {"Icons.dyn", "Inner.prefab"}},
                           {"Inner.prefab", {"Contents/Loading/Prefabs/LoadingCurtain.prefab", "Deep.dyn"}}};
    prefab->OnAfterDeserialize();
    RequiredAssetsManager::SetConfigs(scene, prefab);
    // The order of the slots is also the order of the textures in the expected lists: TSup before
    // skirt.
    DollTextureSlots::requiredDressSlots = {"TSup", "skirt"};

    records[PageNumber::P102] = {Record("Contents/DressUp/Suit/Prefabs/Suit12.prefab", "Suit")};
    records[PageNumber::P103] = {Record("Contents/DressUp/Shoes/Prefabs/Shoes7.prefab", "Shoes")};
    // Only names in this set count as existing. Their numbers are padded to three digits: Suit12
    // goes with cloth012, Shoes7 with cloth007.
    textures = {"Spines/Npc/images/dress/skirt/cloth012_skirt.dyn",
                "Spines/Npc/images/dress/skirt/cloth012_sit_skirt.dyn",
                "Spines/Npc/images/dress/TSup/cloth012_TSup.dyn", "Contents/DressUp/Suit/Suit012.dyn",
                "Contents/DressUp/Suit/Suit012_s.dyn", "Spines/Npc/images/shoes/shoeL/cloth007_shoeL.dyn"};

    manager = engine::GameObject::Create("[RequiredAssetsManager]")->AddComponent<ScriptedManager>();
    RequiredAssetsManager::Sources sources;
    // A bundle is named after its asset with "b:" in front, so expected lists can be read as asset
    // paths. The one asset without a bundle serves the warning test.
    sources.bundleOfAsset = [](const std::string& path) -> std::optional<std::string> {
      if (path == "Unpacked.dyn") return std::nullopt;
      return "b:" + path;
    };
    sources.bundleOfScene = [](const std::string& name) -> std::optional<std::string> { return "scene:" + name; };
    sources.containsDynamicTexture = [this](const std::string& path) { return textures.contains(path); };
    sources.needsLoad = [this](const std::string& bundle) { return !loaded.contains(bundle); };
    // Counts the requests per page, which lets a test tell a cached answer from a computed one.
    sources.sceneObjectInfos = [this](PageNumber page) {
      ++computed[page];
      return records[page];
    };
    manager->SetSources(std::move(sources));
    RequiredAssets::downloader = manager;
  }
  // The statics outlive the fixture and would otherwise carry this test's manager and configs into
  // the next one.
  void TearDown() override {
    RequiredAssets::downloader = nullptr;
    RequiredAssetsManager::SetConfigs(nullptr, nullptr);
    DollTextureSlots::requiredDressSlots.clear();
  }

  // Starts from an empty list, so the result is this page's names alone. The call also fills the
  // page's cache entry.
  Strings BundlesOf(PageNumber page) {
    Strings names;
    manager->GetSceneAssetsRequiredAssetBundleNames(page, &names);
    return names;
  }
  std::shared_ptr<DownloadRequiredAssetsCommand> Command(std::string name, PageNumber page) {
    return std::make_shared<DownloadRequiredAssetsCommand>(std::move(name), std::vector{page});
  }

  engine::testing::TestHost host;
  engine::LogCapture log;
  ScriptedManager* manager = nullptr;
  std::map<PageNumber, std::vector<Sandbox::SandboxObjectDataPtr>> records;
  std::set<std::string> textures;
  std::set<std::string> loaded;
  std::map<PageNumber, int> computed;
};

TEST_F(RequiredAssetsManagerTest, SuitPageListsSceneAssetsTemplatesAndTheSuitsExistingTextures) {
  // Expected order: a template is followed at once by what it needs, so Icons, Inner and Deep come
  // before the scene's second asset, Shared. Then come the saved suit with its textures and, last,
  // the scene's own bundle.
  std::string scene = "scene:" + PageNumberSceneNameDict::GetSceneName(PageNumber::P102);
  EXPECT_EQ(BundlesOf(PageNumber::P102),
            (Strings{"b:Contents/Loading/Prefabs/LoadingCurtain.prefab", "b:Icons.dyn", "b:Inner.prefab",
                     "b:Deep.dyn", "b:Shared.dyn", "b:Contents/DressUp/Suit/Prefabs/Suit12.prefab",
                     "b:Spines/Npc/images/dress/TSup/cloth012_TSup.dyn",
                     "b:Spines/Npc/images/dress/skirt/cloth012_skirt.dyn",
                     "b:Spines/Npc/images/dress/skirt/cloth012_sit_skirt.dyn", "b:Contents/DressUp/Suit/Suit012.dyn",
                     "b:Contents/DressUp/Suit/Suit012_s.dyn", scene}));
}

TEST_F(RequiredAssetsManagerTest, DynamicAssetsByVariety) {
  // Suit000 exists here so that a suit without a number would wrongly find a texture if its number
  // were read as 0.
  textures.insert({"Contents/DressUp/Suit/Suit000.dyn", "Contents/DressUp/HeadWear/Crown.dyn",
                   "Contents/DressUp/HeadWear/Crown_s.dyn", "Contents/DressUp/Wings/Fairy.dyn"});
  struct Case {
    std::string path, variety;
    Strings expected;
  } cases[] = {
      {"Suits/Suit.prefab", "Suit", {}},
      {"Suits//Suit12.prefab", "Suit",
       {"Spines/Npc/images/dress/TSup/cloth012_TSup.dyn", "Spines/Npc/images/dress/skirt/cloth012_skirt.dyn",
        "Spines/Npc/images/dress/skirt/cloth012_sit_skirt.dyn", "Contents/DressUp/Suit/Suit012.dyn",
        "Contents/DressUp/Suit/Suit012_s.dyn"}},
      {"Hats/Crown.prefab", "HeadWear", {"Contents/DressUp/HeadWear/Crown.dyn", "Contents/DressUp/HeadWear/Crown_s.dyn"}},
      {"Wings/Fairy.prefab", "Wings", {"Contents/DressUp/Wings/Fairy.dyn"}},
      {"Shoes/Shoes7.prefab", "Shoes", {"Spines/Npc/images/shoes/shoeL/cloth007_shoeL.dyn"}},
      {"Toys/Ball.prefab", "Toy", {}},
  };
  // These are asset paths, not bundle names, hence no "b:". The doubled slash in one path must not
  // change the result, and a variety without textures gives an empty list.
  for (const Case& c : cases) {
    Strings assets;
    manager->GetSandboxObjectDynamicAssets(*Record(c.path, c.variety), assets);
    EXPECT_EQ(assets, c.expected) << c.path;
  }
}

TEST_F(RequiredAssetsManagerTest, CacheHoldsEachPagesOwnNamesUntilItsSaveFileChanges) {
  // The reference list is taken first and its entry dropped, so P103 is computed again below, this
  // time into a list already holding P102's names.
  Strings p103Alone = BundlesOf(PageNumber::P103);
  manager->OnSceneSaveFilesChanged({"P103"});

  Strings both;
  manager->GetSceneAssetsRequiredAssetBundleNames(PageNumber::P102, &both);
  manager->GetSceneAssetsRequiredAssetBundleNames(PageNumber::P103, &both);
  EXPECT_EQ(manager->cachedBundleNames().at(PageNumber::P103), p103Alone) << "P102's names leaked into P103's entry";
  EXPECT_EQ(computed[PageNumber::P103], 2);

  BundlesOf(PageNumber::P103);
  EXPECT_EQ(computed[PageNumber::P103], 2) << "a cached page is not computed again";

  records[PageNumber::P103].push_back(Record("Toys/Ball.prefab", "Toy"));
  // A name that is no page must not keep P103's entry from being dropped. The new record shows up
  // only because the page is computed again.
  manager->OnSceneSaveFilesChanged({"P103", "NotAPage"});
  Strings changed = BundlesOf(PageNumber::P103);
  EXPECT_NE(std::find(changed.begin(), changed.end(), "b:Toys/Ball.prefab"), changed.end());
  EXPECT_TRUE(manager->cachedBundleNames().contains(PageNumber::P102)) << "other pages keep their entries";
}

TEST_F(RequiredAssetsManagerTest, NullListWarnsAndCachesNothing) {
  records[PageNumber::P102].push_back(Record("Unpacked.dyn", "Toy"));
  // Without a list the names are still walked, which gives the warning, but no entry may be
  // stored.
  manager->GetSceneAssetsRequiredAssetBundleNames(PageNumber::P102, nullptr);
  // The separator is written as escaped bytes. The last escape ends at the U, which is no hex
  // digit.
  EXPECT_TRUE(log.Contains("Not exist asset\xEF\xBC\x9AUnpacked.dyn"));
  EXPECT_FALSE(manager->cachedBundleNames().contains(PageNumber::P102));
}

TEST_F(RequiredAssetsManagerTest, PrimarySetStartsWithTheCommonBundles) {
  Strings primary;
  manager->GetPrimaryAssetsRequiredAssetBundleNames(primary);
  // Stops the test before the fixed positions below are read from a shorter list.
  ASSERT_GE(primary.size(), 28u);
  EXPECT_EQ(primary[0], "folder_spinedata");
  EXPECT_EQ(primary[5], "folder_requiredassetsconfigs");
  EXPECT_EQ(primary[27], "audio_21");
  EXPECT_NE(std::find(primary.begin(), primary.end(), "b:ObjectSerializeDatas/ProjectObjectSerializeDatas_P102.bytes"),
            primary.end());
  // Everything in the primary set but one bundle counts as loaded, so exactly that one must be
  // reported.
  loaded.insert(primary.begin(), primary.end());
  loaded.erase("folder_common");
  Strings missing;
  manager->GetNeedDownloadPrimaryAssetBundleNames(missing);
  EXPECT_EQ(missing, Strings{"folder_common"});
}

TEST_F(RequiredAssetsManagerTest, ObserversHearStartAndEndOfTheirCommand) {
  std::vector<std::string> heard;
  auto listen = [&](std::string who) {
    // who is captured by value because the parameter is gone once listen returns; heard outlives
    // the observers' calls.
    return [&heard, who](DownloadRequiredAssetsCommand* c, bool started) {
      heard.push_back(who + " " + c->name + (started ? " started" : " ended"));
    };
  };
  manager->RegisterRequiredAssetsCommandChangedObserver("P102", listen("early"));
  auto command = Command("P102", PageNumber::P102);
  manager->DownloadRequiredAssets(command);
  EXPECT_EQ(manager->GetDownloadingRequiredAssets("P102"), command);
  EXPECT_TRUE(manager->IsOtherRequiredAssetsDownloading("P103"));
  EXPECT_FALSE(manager->IsOtherRequiredAssetsDownloading("P102"));
  // Registered while the command already runs, yet it must still hear the start. The P103 observer
  // must hear nothing.
  int late = manager->RegisterRequiredAssetsCommandChangedObserver("P102", listen("late"));
  manager->RegisterRequiredAssetsCommandChangedObserver("P103", listen("other"));

  ASSERT_EQ(manager->downloads.size(), 1u);
  manager->downloads[0].onFinish(EErrorCode::None);
  EXPECT_EQ(heard, (std::vector<std::string>{"early P102 started", "late P102 started", "early P102 ended",
                                             "late P102 ended"}));
  EXPECT_EQ(manager->GetDownloadingRequiredAssets("P102"), nullptr);

  manager->UnregisterRequiredAssetsCommandChangedObserver("P102", late);
  // The first call removes the observer, so the second finds none and has to log it.
  manager->UnregisterRequiredAssetsCommandChangedObserver("P102", late);
  EXPECT_TRUE(log.Contains("Not contains this observer"));
}

TEST_F(RequiredAssetsManagerTest, CommandWithNothingMissingEndsBeforeItIsAnnounced) {
  // With all of the page's bundles loaded the command has nothing to fetch.
  for (const std::string& bundle : BundlesOf(PageNumber::P102)) loaded.insert(bundle);
  EXPECT_FALSE(manager->IsRequiredAssetsNeedDownload("P102"));
  std::vector<bool> heard;
  manager->RegisterRequiredAssetsCommandChangedObserver("P102",
                                                        [&](DownloadRequiredAssetsCommand*, bool s) { heard.push_back(s); });
  manager->DownloadRequiredAssets(Command("P102", PageNumber::P102));
  // The end is heard before the start, because the command finishes while it is being started. An
  // observer cannot rely on the start coming first.
  EXPECT_EQ(heard, (std::vector<bool>{false, true}));
  EXPECT_EQ(manager->GetDownloadingRequiredAssets("P102"), nullptr);
}

TEST_F(RequiredAssetsManagerTest, BackgroundCommandFailingOtherThanNetworkIsDroppedAndCanBeAskedAgain) {
  EXPECT_TRUE(manager->IsRequiredAssetsNeedDownload("P102"));
  // A plain pointer is enough, as the test's own shared pointer keeps the command alive after the
  // manager drops it.
  DownloadRequiredAssetsCommand* ended = nullptr;
  manager->RegisterRequiredAssetsCommandChangedObserver("P102", [&](DownloadRequiredAssetsCommand* c, bool s) {
    if (!s) ended = c;
  });
  auto command = Command("P102", PageNumber::P102);
  command->isBackground = true;
  manager->DownloadRequiredAssets(command);
  manager->downloads[0].onFinish(EErrorCode::DiskFull);
  ASSERT_EQ(ended, command.get());
  EXPECT_EQ(ended->errorCode, EErrorCode::DiskFull);
  EXPECT_EQ(manager->GetDownloadingRequiredAssets("P102"), nullptr);

  // A new command under the same name must be taken and open a second download, so the failed one
  // may leave nothing behind that blocks it.
  auto again = Command("P102", PageNumber::P102);
  manager->DownloadRequiredAssets(again);
  EXPECT_EQ(manager->GetDownloadingRequiredAssets("P102"), again);
  EXPECT_EQ(manager->downloads.size(), 2u);
}

}  // namespace
