/*
 * Packs a small made-up source tree with ContentBuilder::Build, then reads the result back through
 * MainManifest and AssetBundle. The fixture gives each test its own tree under the temporary
 * folder; a test may change that tree, builds it into a sibling folder and compares files,
 * manifest records or log lines with what it expects. A bundle's file name is made from its
 * manifest record, so the manifest has to be read before a bundle can be opened. The group names,
 * the step count and the expected bytes all follow from the constants below and the paths SetUp
 * writes them to, so these have to change together.
 */
#include "tools/content_builder.h"

#include <gtest/gtest.h>
#include <unistd.h>
#include <zip.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "assets/asset_bundle.h"
#include "assets/main_manifest.h"
#include "engine/core/file_io.h"
#include "engine/core/log.h"
#include "tools/config_table_builder.h"
#include "tools/picture_canvas.h"

namespace fs = std::filesystem;
using OSTREL::Addressable::AssetBundle;
using OSTREL::Addressable::GroupManifest;
using OSTREL::Addressable::MainManifest;

namespace {

// "7" has to come back as the manifest's resourceVersion, and "Assets/Game", lower-cased, starts
// each content path the tests look up.
constexpr const char* kSettings =
    R"({"mode": 2, "prefixPath": "Assets/Game", "lastEditorBuildVersion": "7"})";
// The "roots" array is required: the build refuses a scene without one.
constexpr const char* kScene = R"({"roots": [{"name": "Game", "children": [{"name": "Ground_P102_001"}]}]})";
constexpr const char* kToy = R"({"name": "Obj_P102_Toy001", "components": [{"type": "SpriteRenderer"}]})";
// The rect covers the whole 4 by 2 picture that Picture() draws.
constexpr const char* kSheet =
    R"({"sprites": [{"name": "Bg_P100_001", "rect": {"x": 0, "y": 0, "width": 4, "height": 2}}]})";
constexpr const char* kStrings = R"([{"key": "Tips:ResetTxt", "text": "Data erased"}])";

// Draws the picture anew at each call. The tests compare packed bytes with the result of a later
// call, so they rely on ToPng giving equal bytes for equal pixels.
std::string Picture() {
  PictureCanvas canvas(4, 2);
  canvas.Fill(engine::Color32(250, 252, 255, 255));
  return canvas.ToPng();
}

// Every file below a folder with its bytes, by relative path.
std::map<std::string, std::string> FilesOf(const fs::path& folder) {
  // Keys are relative to the folder, so trees under different roots can be compared, and the map's
  // sorting hides the unspecified order of the directory iterator.
  std::map<std::string, std::string> files;
  // Folders leave no entry of their own, and a file that cannot be read counts as empty.
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
    if (entry.is_regular_file())
      files[fs::relative(entry.path(), folder).generic_string()] =
          engine::ReadFile(entry.path()).value_or("");
  return files;
}

// GoogleTest makes a new fixture object for each test, so neither the folders nor the captured log
// carry over from one test to the next.
class ContentBuilderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test name and the process id keep tests that run at the same time in separate processes
    // out of each other's folders.
    root_ =
        fs::temp_directory_path() /
        ("mossfold_content_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
         "_" + std::to_string(::getpid()));
    // A run that was killed may have left a folder of this name, since process ids are used again.
    // Removing a path that does not exist is no error.
    fs::remove_all(root_);
    source_ = root_ / "content";
    Write("Resources/AddressableSettings.json", kSettings);
    Write("ConfigTables/StringsTemplateByte.json", kStrings);
    // P102Snow has a scene besides its assets while P100Welcome has assets alone, so both shapes
    // of group are covered.
    Write("Contents/P102Snow/Scenes/P102Snow.scene", kScene);
    Write("Contents/P102Snow/Prefabs/Objects/Obj_P102_Toy001.prefab", kToy);
    Write("Contents/P102Snow/Textures/Buildings/Ground_P102_001.png", Picture());
    Write("Contents/P100Welcome/Textures/Bg_P100_001.png", Picture());
    Write("Contents/P100Welcome/Textures/Bg_P100_001.png.meta", kSheet);
  }
  // Runs after a failed ASSERT in the test body too, so a failing test leaves no folder behind.
  void TearDown() override { fs::remove_all(root_); }

  // Returns void because ASSERT_TRUE needs that. A failed assertion leaves just this helper: the
  // test is marked as failed, but its caller carries on.
  void Write(const std::string& relative, const std::string& bytes) {
    fs::create_directories((source_ / relative).parent_path());
    ASSERT_TRUE(engine::WriteFileAtomic(source_ / relative, bytes));
  }
  // The manifest and the bundles lie side by side in this folder, without subfolders.
  fs::path Pack(const fs::path& output) const { return output / "StreamingAssets/AddressableAssetBundles"; }

  std::unique_ptr<MainManifest> ReadManifest(const fs::path& output) const {
    // A missing manifest file gives a null result, which the tests assert on before using it.
    std::optional<std::string> bytes = engine::ReadFile(Pack(output) / "groups.manifest");
    return bytes ? MainManifest::FromBytes(*bytes) : nullptr;
  }
  // The bundle holding a content path, loaded as the game loads it: by the manifest's record.
  std::unique_ptr<AssetBundle> BundleOf(const fs::path& output, MainManifest& manifest,
                                        const std::string& path) {
    MainManifest::VariantValue value;
    // An unknown path, or a value without a group record, gives null instead of a bundle.
    if (!manifest.TryGetValueByAssetPathAndVariant(path, 0, value) || !value.manifest) return nullptr;
    const GroupManifest& record = *value.manifest;
    // The checksum is written in decimal: a record named p102snow_assets with checksum 123 is the
    // file p102snow_assets_123. The same number is handed to the loader.
    return AssetBundle::LoadFromFile(Pack(output) / (std::string(record.name) + "_" + std::to_string(record.crc)),
                                     record.crc);
  }

  engine::LogCapture log_;
  fs::path root_;
  // Lies below root_ beside the output folders, so removing root_ clears sources and results
  // together.
  fs::path source_;
};

TEST_F(ContentBuilderTest, TheAssetReadersFindEveryAssetByItsContentPath) {
  const fs::path out = root_ / "out";
  ASSERT_TRUE(ContentBuilder::Build(source_, out));
  std::unique_ptr<MainManifest> manifest = ReadManifest(out);
  ASSERT_TRUE(manifest);
  EXPECT_EQ(manifest->resourceVersion, "7");

  // Each group is an assets bundle and, when it has scenes, a scenes bundle that needs the first.
  std::vector<std::string> names;
  for (const auto& [name, record] : manifest->manifestMap) names.emplace_back(name);
  // Sorted so that the comparison does not depend on the order of the manifest's map.
  std::sort(names.begin(), names.end());
  // Three source folders give four groups: ConfigTables and P100Welcome one each, and P102Snow two
  // because of its scene.
  EXPECT_EQ(names, (std::vector<std::string>{"configtables_assets", "p100welcome_assets", "p102snow_assets",
                                             "p102snow_scenes"}));
  const GroupManifest* scenes = nullptr;
  ASSERT_TRUE(manifest->TryGetManifestByName("p102snow_scenes", scenes));
  EXPECT_TRUE(scenes->isScene);
  EXPECT_EQ(std::vector<std::string_view>(scenes->dependencies.begin(), scenes->dependencies.end()),
            std::vector<std::string_view>{"p102snow_assets"});

  // The checksum and size of every record are those of its file.
  for (const auto& [name, record] : manifest->manifestMap) {
    std::optional<std::string> bytes =
        engine::ReadFile(Pack(out) / (std::string(record->name) + "_" + std::to_string(record->crc)));
    ASSERT_TRUE(bytes) << name;
    // The checksum covers the whole bundle file, so changed contents give the bundle another file
    // name as well.
    EXPECT_EQ(AssetBundle::Crc32(*bytes), record->crc) << name;
    EXPECT_EQ(static_cast<int64_t>(bytes->size()), record->size) << name;
  }

  struct Case {
    std::string path;  // as the asset system looks it up: prefix path added, lower case
    std::string bundle;
    std::string bytes;
  };
  // Sources are expected back byte for byte except the table: its .json source is looked up as
  // .bytes and holds what ConfigTableBuilder makes of it.
  const std::vector<Case> cases = {
      {"assets/game/contents/p102snow/textures/buildings/ground_p102_001.png", "p102snow_assets", Picture()},
      {"assets/game/contents/p102snow/prefabs/objects/obj_p102_toy001.prefab", "p102snow_assets", kToy},
      {"assets/game/contents/p100welcome/textures/bg_p100_001.png", "p100welcome_assets", Picture()},
      {"assets/game/contents/p102snow/scenes/p102snow.scene", "p102snow_scenes", kScene},
      {"assets/game/configtables/stringstemplatebyte.bytes", "configtables_assets",
       ConfigTableBuilder::BuildTable("StringsTemplateByte", kStrings, "strings").value_or("")},
  };
  for (const Case& c : cases) {
    std::unique_ptr<AssetBundle> bundle = BundleOf(out, *manifest, c.path);
    ASSERT_TRUE(bundle) << c.path;
    EXPECT_EQ(bundle->Name(), c.bundle) << c.path;
    const std::string* bytes = bundle->LoadAsset(c.path);
    ASSERT_TRUE(bytes) << c.path;
    EXPECT_EQ(*bytes, c.bytes) << c.path;
  }
  // A sprite sheet rides in its picture's bundle but is no asset of its own.
  std::unique_ptr<AssetBundle> welcome =
      BundleOf(out, *manifest, "assets/game/contents/p100welcome/textures/bg_p100_001.png");
  ASSERT_TRUE(welcome);
  EXPECT_TRUE(welcome->Contains("assets/game/contents/p100welcome/textures/bg_p100_001.png.meta"));
  EXPECT_FALSE(
      manifest->ContainsAssetPath(0, "assets/game/contents/p100welcome/textures/bg_p100_001.png.meta"));
  // Scenes are looked up by lower-case file name without folder or extension; the name of an
  // object template must not be found this way.
  EXPECT_TRUE(manifest->ContainsSceneName(0, "p102snow"));
  EXPECT_FALSE(manifest->ContainsSceneName(0, "obj_p102_toy001"));

  // Resources are packaged as they are, the tables also as the packaged fallback.
  EXPECT_EQ(engine::ReadFile(out / "Resources/AddressableSettings.json"), kSettings);
  EXPECT_EQ(engine::ReadFile(out / "Resources/Config/StringsTemplateByte.bytes"),
            ConfigTableBuilder::BuildTable("StringsTemplateByte", kStrings, "strings"));
}

TEST_F(ContentBuilderTest, ProgressCountsEveryStepUpToTheManifest) {
  std::vector<std::pair<size_t, size_t>> steps;
  ASSERT_TRUE(ContentBuilder::Build(source_, root_ / "out", [&](size_t done, size_t total, std::string_view) {
    steps.emplace_back(done, total);
  }));
  ASSERT_FALSE(steps.empty());
  // Four bundles, the settings, the packaged table and the manifest.
  const size_t total = 7;
  // Counting starts at 1 and the total is known from the first call: (1, 7), (2, 7) and so on. The
  // loop looks just at the steps that were reported; the log line checked after it shows that the
  // seventh was reached.
  for (size_t i = 0; i < steps.size(); ++i) EXPECT_EQ(steps[i], std::make_pair(i + 1, total));
  EXPECT_TRUE(log_.Contains("(7/7) wrote groups.manifest"));
}

TEST_F(ContentBuilderTest, TheSameSourcesGiveTheSameBytes) {
  ASSERT_TRUE(ContentBuilder::Build(source_, root_ / "first"));
  // Newer source files and another listing order must not show in the output.
  fs::last_write_time(
      source_ / "ConfigTables/StringsTemplateByte.json",
      fs::last_write_time(source_ / "ConfigTables/StringsTemplateByte.json") + std::chrono::hours(5));
  // Writes the same bytes again, so the file is new while its content is unchanged.
  Write("Contents/P100Welcome/Textures/Bg_P100_001.png", Picture());
  ASSERT_TRUE(ContentBuilder::Build(source_, root_ / "second"));
  // Compares paths as well as bytes, and so also the checksums within the bundle names.
  EXPECT_EQ(FilesOf(root_ / "first"), FilesOf(root_ / "second"));

  // Every bundle entry carries the fixed stamp, not the time of the build.
  std::unique_ptr<MainManifest> manifest = ReadManifest(root_ / "first");
  ASSERT_TRUE(manifest);
  for (const auto& [name, record] : manifest->manifestMap) {
    const std::string file = (Pack(root_ / "first") / (std::string(record->name) + "_" + std::to_string(record->crc))).string();
    zip_t* archive = zip_open(file.c_str(), ZIP_RDONLY, nullptr);
    ASSERT_TRUE(archive) << file;
    for (zip_int64_t i = 0; i < zip_get_num_entries(archive, 0); ++i) {
      zip_stat_t st;
      ASSERT_EQ(zip_stat_index(archive, static_cast<zip_uint64_t>(i), 0, &st), 0);
      // 1980-01-01 00:00, read back in local time whatever the time zone of the build.
      std::tm stamp{};
      const std::time_t t = st.mtime;
      localtime_r(&t, &stamp);
      // tm_year counts from 1900, so 80 means 1980, and tm_yday counts from 0, so 0 is the first
      // of January.
      EXPECT_EQ(stamp.tm_year, 80) << st.name;
      EXPECT_EQ(stamp.tm_yday, 0) << st.name;
    }
    // Closes the archive without writing anything back to it.
    zip_discard(archive);
  }
}

TEST_F(ContentBuilderTest, ARebuildDropsBundlesThatNoLongerBelong) {
  ASSERT_TRUE(ContentBuilder::Build(source_, root_ / "out"));
  // A 2 by 2 picture replaces the 4 by 2 one. The welcome bundle gets other bytes and so another
  // file name, and the file of the first build has to go.
  Write("Contents/P100Welcome/Textures/Bg_P100_001.png", [] {
    PictureCanvas canvas(2, 2);
    canvas.Fill(engine::Color32(10, 20, 30, 255));
    return canvas.ToPng();
  }());
  // This is the group's one scene, so its scenes bundle has to vanish while its assets bundle
  // stays.
  fs::remove(source_ / "Contents/P102Snow/Scenes/P102Snow.scene");
  ASSERT_TRUE(ContentBuilder::Build(source_, root_ / "out"));
  std::unique_ptr<MainManifest> manifest = ReadManifest(root_ / "out");
  ASSERT_TRUE(manifest);
  // The manifest does not list itself, so its name is added by hand.
  std::set<std::string> expected{"groups.manifest"};
  for (const auto& [name, record] : manifest->manifestMap)
    expected.insert(std::string(record->name) + "_" + std::to_string(record->crc));
  std::set<std::string> present;
  for (const fs::directory_entry& entry : fs::directory_iterator(Pack(root_ / "out")))
    present.insert(entry.path().filename().string());
  // Equality works both ways: a leftover bundle fails the test, and so does a listed one that is
  // absent.
  EXPECT_EQ(present, expected);
  EXPECT_FALSE(manifest->ContainsManifest("p102snow_scenes"));
}

TEST_F(ContentBuilderTest, BadSourcesAreNamedAndLeaveTheLastBuildAsItWas) {
  struct Case {
    std::string name;
    std::string file;  // written into the sources ("" removes `removed`)
    std::string bytes;
    std::string removed;  // a source taken away
    std::string logged;   // names the file and the fault
  };
  // Each case breaks one thing in an otherwise good tree. "[1, 2" is no JSON at all, while "[1,
  // 2]" parses but is no object, so the two reach different messages. The damaged picture keeps 30
  // bytes, which ends inside the PNG header: signature and header chunk take 8 + 25 = 33.
  // GROUND_P102_001.png and the fixture's Ground_P102_001.png both become ground_p102_001.png in
  // lower case and so collide.
  const std::vector<Case> cases = {
      {"missing settings", "", "", "Resources/AddressableSettings.json",
       "AddressableSettings.json: the settings are missing"},
      {"settings without a prefix", "Resources/AddressableSettings.json",
       R"({"lastEditorBuildVersion": "7"})", "",
       "AddressableSettings.json: \"prefixPath\" must be a folder below \"Assets/\""},
      {"prefix that is the asset root itself", "Resources/AddressableSettings.json",
       R"({"prefixPath": "Assets/", "lastEditorBuildVersion": "7"})", "",
       "\"prefixPath\" must be a folder below \"Assets/\""},
      {"version that is not a plain name", "Resources/AddressableSettings.json",
       R"({"prefixPath": "Assets/Game", "lastEditorBuildVersion": "../7"})", "",
       "\"lastEditorBuildVersion\" must be a plain version name"},
      {"malformed resource", "Resources/SoundGlobalSetting.json", "{\"volume\": ", "",
       "SoundGlobalSetting.json: not a valid JSON document"},
      {"malformed sprite sheet", "Contents/P100Welcome/Textures/Bg_P100_001.png.meta", "{sprites", "",
       "Bg_P100_001.png.meta: not a valid JSON document"},
      {"malformed template", "Contents/P102Snow/Prefabs/Objects/Obj_P102_Toy002.prefab", "[1, 2", "",
       "Obj_P102_Toy002.prefab: not a valid JSON document"},
      {"template that is no object", "Contents/P102Snow/Prefabs/Objects/Obj_P102_Toy002.prefab", "[1, 2]", "",
       "Obj_P102_Toy002.prefab: an object template must be a JSON object"},
      {"scene without roots", "Contents/P101Main/Scenes/P101Main.scene", R"({"objects": []})", "",
       "P101Main.scene: a scene must be an object with a \"roots\" array"},
      {"damaged picture", "Contents/P102Snow/Textures/Objects/Obj_P102_Toy001.png", Picture().substr(0, 30),
       "", "Obj_P102_Toy001.png: not a readable PNG picture"},
      {"table with a bad row", "ConfigTables/SoundTemplateByte.json", R"([{"key": 5}])", "",
       "SoundTemplateByte.json: row 0: column \"key\" must be a text"},
      {"table that is no table", "ConfigTables/NotATemplateByte.json", "[]", "",
       "\"NotATemplateByte\" is not a config table"},
      {"paths that differ in letter case", "Contents/P102Snow/Textures/Buildings/GROUND_P102_001.png",
       Picture(), "", "has the same path as"},
  };
  const fs::path out = root_ / "out";
  ASSERT_TRUE(ContentBuilder::Build(source_, out));
  const std::map<std::string, std::string> good = FilesOf(out);
  // Kept outside source_, because each case starts by deleting that folder.
  const fs::path clean = root_ / "clean";
  fs::copy(source_, clean, fs::copy_options::recursive);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The folder is emptied first because fs::copy reports an error for files that already exist,
    // and a file added by the previous case would otherwise stay.
    fs::remove_all(source_);
    fs::copy(clean, source_, fs::copy_options::recursive);
    if (!c.file.empty()) Write(c.file, c.bytes);
    if (!c.removed.empty()) fs::remove(source_ / c.removed);
    // Some cases expect the same text, such as the two about "prefixPath", so a message left from
    // an earlier case could satisfy the check.
    log_.Clear();
    EXPECT_FALSE(ContentBuilder::Build(source_, out));
    EXPECT_TRUE(log_.Contains(c.logged)) << c.logged;
    // The good build's manifest and bundles must survive the failed one unchanged, with no extra
    // file beside them.
    EXPECT_EQ(FilesOf(out), good);
    // Nothing was written into a fresh output folder either.
    EXPECT_FALSE(ContentBuilder::Build(source_, root_ / "fresh"));
    // Not even the empty output folder may be created.
    EXPECT_FALSE(fs::exists(root_ / "fresh"));
  }
}

}  // namespace
