// The main job as a newcomer runs it: the launcher headless on the packaged content, replaying the
// packaged demo, twice in one data folder; and once more over damaged files.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "assets/asset_bundle.h"
#include "assets/main_manifest.h"
#include "app/tests/game_run.h"
#include "engine/core/file_io.h"
#include "engine/render/png_codec.h"

namespace fs = std::filesystem;

namespace {

const fs::path kMossfold = MOSSFOLD_EXECUTABLE;
const fs::path kDemo = fs::path(MOSSFOLD_EXECUTABLE).parent_path() / "data/Demo/snow_village.script";
const fs::path kScratch = MOSSFOLD_TEST_SCRATCH;

constexpr const char* kBall = "Contents/P102Snow/Prefabs/Objects/Obj_P102_Toy001.prefab_P102_-1";
constexpr const char* kTable = "Contents/P102Snow/Scenes/P102Snow.scene/Bu_P102_Table_P102_-1";

// The run summary's line of the ball's saved record in the table's slot.
std::string BallOnTable() { return std::string(kBall) + " in " + kTable + " / Slot_Top"; }

using game_run::At;
using game_run::GameRun;
using game_run::Near;
using game_run::Picture;

GameRun RunGame(const fs::path& executable, const fs::path& home, const fs::path& shots, int frames = 20000,
                const fs::path& script = kDemo) {
  return game_run::RunScript(executable, home, shots, script, frames);
}

class MainJobTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    home_ = kScratch / name;
    std::error_code ec;
    fs::remove_all(home_, ec);
    fs::create_directories(home_ / "cache");
  }

  // A passed test's folder goes: an install copied into it holds the launcher and the whole code
  // image again. A failed one stays for inspection.
  void TearDown() override {
    if (HasFailure()) return;
    std::error_code ec;
    fs::remove_all(home_, ec);
  }

  fs::path home_;
};

// The first run: welcome page, straight into the snow village (the first start), the ball onto the
// table, the bear onto the snow, back to the map. The second: welcome page, map, the snow village
// as it was left, back to the map.
TEST_F(MainJobTest, TheDemoPlaysAndTheSecondRunFindsTheToysWhereTheyWereLeft) {
  const GameRun first = RunGame(kMossfold, home_, home_ / "shots1");
  ASSERT_EQ(first.status, 0) << first.log;
  EXPECT_NE(first.log.find("[Launcher]   page flow: P100 -> P102 -> P101\n"), std::string::npos) << first.log;
  // The game's time never runs ahead of the loading threads (the fast clock keeps the wall clock's
  // pace while they work): the start-up, a few seconds of loading, takes a few hundred frames, not
  // the thousands a fixed clock running free would count while threads load.
  const size_t at = first.log.find("[Launcher]   start to the welcome page: ");
  ASSERT_NE(at, std::string::npos);
  const size_t frame = first.log.find("(frame ", at);
  ASSERT_NE(frame, std::string::npos);
  EXPECT_LT(std::stol(first.log.substr(frame + 7)), 3600) << "frames before the welcome page";
  // The pages' interface and the loading curtain come from the content; the curtain covers the
  // way back to the map, which the scene map's home entry takes.
  for (const char* missing : {"SandboxScene: missing template", "ResourcesLoader Load Faild",
                              "missing resource Prefabs/_QVLibraryUnity_", "[UIButtonMap]"})
    EXPECT_EQ(first.log.find(missing), std::string::npos) << missing;
  EXPECT_NE(first.log.find("[LoadingCurtain] Loading: WillGotoPage ========== P101"), std::string::npos);
  const std::string ballOnTable = BallOnTable();
  EXPECT_NE(first.log.find(ballOnTable), std::string::npos) << "the saved record of the ball in the table's slot";
  EXPECT_NE(first.log.find("Obj_P102_Toy002.prefab_P102_-1 in Contents/P102Snow/Scenes/P102Snow.scene/"
                           "Ground_P102_001_P102_-1 / Body"),
            std::string::npos)
      << "the bear on the snow";
  EXPECT_NE(first.log.find("[Launcher]   screenshots:\n[Launcher]     " + (home_ / "shots1/01_P100.png").string() +
                           "\n[Launcher]     " + (home_ / "shots1/02_P102.png").string() + "\n"),
            std::string::npos)
      << "the summary says where the screenshots are";
  // Let go over the snow, the bear lands where it was (it sinks by 0.001), not at the horizon.
  const size_t fall = first.log.find("[SandboxBehaviourGround] ");
  ASSERT_NE(fall, std::string::npos) << "the bear's fall";
  EXPECT_LT(std::stof(first.log.substr(fall + std::string("[SandboxBehaviourGround] ").size())), 0.01f)
      << "the bear's fall";

  // The welcome page as the child taps it: the logo has played in and the start button is up,
  // green below its white play sign, where the page's first frame shows the snow behind it.
  for (const char* fault : {"no loader for the asset type", "[P100Welcome]", "[SkeletonAnimation]"})
    EXPECT_EQ(first.log.find(fault), std::string::npos) << fault;
  std::optional<engine::PngCodec::Image> welcome = Picture(home_ / "shots1/01_P100.png");
  ASSERT_TRUE(welcome);
  const engine::Color32 startButton = At(*welcome, 0.0f, -1.2f);
  EXPECT_TRUE(startButton.g > startButton.r + 60 && startButton.g > startButton.b + 60)
      << "the start button: " << int{startButton.r} << "," << int{startButton.g} << "," << int{startButton.b};

  const GameRun second = RunGame(kMossfold, home_, home_ / "shots2");
  ASSERT_EQ(second.status, 0) << second.log;
  EXPECT_NE(second.log.find("[Launcher]   page flow: P100 -> P101 -> P102 -> P101\n"), std::string::npos)
      << second.log;
  EXPECT_NE(second.log.find(ballOnTable), std::string::npos) << "restored into the same slot";

  // The ball is drawn on the table, where a fresh start shows the sky, and is gone from the first
  // cell of the toy box's list, where the sled stands now.
  std::optional<engine::PngCodec::Image> fresh = Picture(home_ / "shots1/02_P102.png");
  std::optional<engine::PngCodec::Image> restored = Picture(home_ / "shots2/03_P102.png");
  ASSERT_TRUE(fresh && restored);
  EXPECT_FALSE(Near(At(*fresh, 1.4f, 0.35f), At(*restored, 1.4f, 0.35f))) << "the ball on the table";
  EXPECT_FALSE(Near(At(*fresh, -1.2f, -0.9f), At(*restored, -1.2f, -0.9f))) << "the ball's place in the toy box";

  // The last frame is the map the demo ends on, as it was shown: taken after the quit, it was black.
  std::optional<engine::PngCodec::Image> last = Picture(home_ / "shots2/last_frame.png");
  std::optional<engine::PngCodec::Image> map = Picture(home_ / "shots2/04_P101.png");
  ASSERT_TRUE(last && map);
  for (float x : {-1.5f, 0.0f, 1.5f})
    EXPECT_TRUE(Near(At(*last, x, 0.0f), At(*map, x, 0.0f))) << "the map at " << x;
}

// The files below a folder with their sizes.
std::map<std::string, uintmax_t> Files(const fs::path& folder) {
  std::map<std::string, uintmax_t> files;
  std::error_code ec;
  for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
    if (it->is_regular_file(ec)) files[fs::relative(it->path(), folder, ec).string()] = it->file_size(ec);
  return files;
}

void Truncate(const fs::path& file) {
  std::optional<std::string> bytes = engine::ReadFile(file);
  ASSERT_TRUE(bytes && bytes->size() > 8) << file;
  ASSERT_TRUE(engine::WriteFileAtomic(file, bytes->substr(0, bytes->size() / 2)));
}

// Save files cut short by a crash of some other writer: the page logs them, starts from its
// designer state and plays on, and its next save writes a whole new file, the damaged one kept
// beside it; the other files of the data folder stay.
TEST_F(MainJobTest, TruncatedSaveFilesAreLoggedAndThePageStartsFromItsDesign) {
  ASSERT_EQ(RunGame(kMossfold, home_, home_ / "shots1").status, 0);
  const fs::path saves = home_ / "data/Mossfold/game/ObjectSerializeDatas";
  Truncate(saves / "ObjectSerializeDatas_P102.bytes");
  const std::string damaged = engine::ReadFile(saves / "ObjectSerializeDatas_P102.bytes").value_or("");
  Truncate(saves / "ProjectObjectSerializeDatas_P102.bytes");
  const std::map<std::string, uintmax_t> before = Files(home_ / "data");

  const GameRun run = RunGame(kMossfold, home_, home_ / "shots2");
  EXPECT_EQ(run.status, 0) << run.log;
  EXPECT_NE(run.log.find("[Launcher]   page flow: P100 -> P101 -> P102 -> P101\n"), std::string::npos) << run.log;
  EXPECT_NE(run.log.find("cannot decode ObjectSerializeDatas_P102.bytes"), std::string::npos) << "logged";
  for (const auto& [file, size] : before) EXPECT_TRUE(fs::exists(home_ / "data" / file)) << file << " was lost";
  EXPECT_EQ(engine::ReadFile(saves / "ObjectSerializeDatas_P102.bytes.damaged"), damaged) << "kept for inspection";
  EXPECT_NE(engine::ReadFile(saves / "ObjectSerializeDatas_P102.bytes"), damaged) << "written anew";
  const std::string summary = "saved records in " + (saves / "ObjectSerializeDatas_P102.bytes").string();
  EXPECT_NE(run.log.find(summary + "\n"), std::string::npos) << "the new file reads whole: " << run.log;
}

// An install of its own beside the build, a copy of the launcher and its data folder: the launcher
// finds its data folder beside itself.
fs::path CopyInstall(const fs::path& home) {
  const fs::path install = home / "install";
  fs::create_directories(install);
  fs::copy(kMossfold, install / "mossfold");
  fs::copy(kMossfold.parent_path() / "data", install / "data", fs::copy_options::recursive);
  return install;
}

// The run's last line.
std::string LastLine(const std::string& log) {
  std::string text = log;
  while (!text.empty() && text.back() == '\n') text.pop_back();
  const size_t start = text.rfind('\n');
  return start == std::string::npos ? text : text.substr(start + 1);
}

// A packaged bundle whose bytes do not match its checksum, with no cached copy and no server to
// fetch it from (there is none here): the start-up shows the damaged-content box once, not a
// network error to retry, and the run ends, failed, saying why last; the saved games stay.
TEST_F(MainJobTest, APackagedBundleWithABadChecksumIsDamagedContentAndTheRunEnds) {
  ASSERT_EQ(RunGame(kMossfold, home_, home_ / "shots1").status, 0);
  const std::map<std::string, uintmax_t> saved = Files(home_ / "data/Mossfold/game");
  ASSERT_FALSE(saved.empty());

  const fs::path install = CopyInstall(home_);
  fs::path bundle;
  for (const auto& entry : fs::directory_iterator(install / "data/StreamingAssets/AddressableAssetBundles"))
    if (entry.path().filename().string().starts_with("p101main_assets_")) bundle = entry.path();
  ASSERT_FALSE(bundle.empty());
  std::string bytes = engine::ReadFile(bundle).value_or("");
  ASSERT_GT(bytes.size(), 16u);
  bytes[bytes.size() / 2] = static_cast<char>(bytes[bytes.size() / 2] ^ 0xFF);
  ASSERT_TRUE(engine::WriteFileAtomic(bundle, bytes));
  // The copy the first run made in the data folder goes too, so that the damaged one is read.
  std::error_code ec;
  for (const auto& entry : fs::recursive_directory_iterator(home_ / "data/Mossfold/AddressableAssetBundles", ec))
    if (entry.path().filename() == bundle.filename()) fs::remove(entry.path(), ec);

  // Frames run at most sixty a second while the loading threads work, so the limit is a minute of
  // the wall clock: room for a sanitizer build's start-up on a loaded machine, and many retries had
  // the damage been taken for a network fault.
  const GameRun run = RunGame(install / "mossfold", home_, home_ / "shots2", 3600);
  EXPECT_NE(run.status, 0) << run.log;
  EXPECT_NE(run.log.find("differs from the expected"), std::string::npos) << run.log;
  EXPECT_EQ(run.log.find("GameLaunch_ErrorCode:NetProblem"), std::string::npos) << "not a network fault";
  EXPECT_NE(run.log.find("GameLaunch_ErrorCode:BeforeGameAssetBundleLost"), std::string::npos) << run.log;
  size_t boxes = 0;
  for (size_t at = run.log.find("[Native] box "); at != std::string::npos;
       at = run.log.find("[Native] box ", at + 1))
    ++boxes;
  EXPECT_EQ(boxes, 1u) << "one box, and the run ends";
  EXPECT_EQ(run.log.find("ran 3600 frames"), std::string::npos) << "the run ended before its frames ran out";
  EXPECT_TRUE(LastLine(run.log).starts_with("[Launcher] failed: the start-up stopped on an error: "
                                            "BeforeGameAssetBundleLost: The app file is damaged"))
      << LastLine(run.log);
  for (const auto& [file, size] : saved)
    EXPECT_EQ(Files(home_ / "data/Mossfold/game")[file], size) << file << " changed or was lost";
}

// Publishes the packaged bundle of that name again with one asset's bytes changed, the way a
// content build from a broken table would: a new bundle file whose checksum the manifest records,
// so that the bundle loads and the asset's own reader meets the damage.
void RepublishWithAsset(const fs::path& install, const std::string& bundleName, const std::string& assetPathEnd,
                        std::string (*damage)(std::string)) {
  namespace Addressable = OSTREL::Addressable;
  const fs::path folder = install / "data/StreamingAssets/AddressableAssetBundles";
  std::unique_ptr<Addressable::MainManifest> manifest =
      Addressable::MainManifest::FromBytes(engine::ReadFile(folder / "groups.manifest").value_or(""));
  ASSERT_TRUE(manifest && manifest->ManifestTree());
  Addressable::GroupManifest* record = nullptr;
  for (Addressable::GroupManifest& m : manifest->ManifestTree()->manifests)
    if (m.name == bundleName) record = &m;
  ASSERT_NE(record, nullptr) << bundleName;
  const fs::path old = folder / (bundleName + "_" + std::to_string(record->crc));
  std::unique_ptr<Addressable::AssetBundle> bundle = Addressable::AssetBundle::LoadFromFile(old, record->crc);
  ASSERT_NE(bundle, nullptr) << old;

  std::vector<std::pair<std::string, std::string>> entries;
  bool damaged = false;
  for (const std::string& path : bundle->GetAllAssetNames()) {
    std::string bytes = *bundle->LoadAsset(path);
    if (path.ends_with(assetPathEnd)) {
      bytes = damage(std::move(bytes));
      damaged = true;
    }
    entries.emplace_back(path, std::move(bytes));
  }
  ASSERT_TRUE(damaged) << bundleName << " holds no " << assetPathEnd;
  const std::string bytes = Addressable::AssetBundle::Build(bundleName, entries);
  ASSERT_FALSE(bytes.empty());
  record->crc = Addressable::AssetBundle::Crc32(bytes);
  record->size = static_cast<int64_t>(bytes.size());
  fs::remove(old);
  ASSERT_TRUE(engine::WriteFileAtomic(folder / (bundleName + "_" + std::to_string(record->crc)), bytes));
  ASSERT_TRUE(engine::WriteFileAtomic(folder / "groups.manifest", manifest->ToBytes()));
}

// A config table whose first row runs past the end of its file (its key's length says more bytes
// than follow), in a bundle that loads: the table load logs the damaged file, the packaged table
// answers in its place with every row (the channel's row is that first one), the demo plays on,
// and the saved games stay.
TEST_F(MainJobTest, AContentTableWithABadRowIsLoggedAndThePackagedTableAnswers) {
  ASSERT_EQ(RunGame(kMossfold, home_, home_ / "shots1").status, 0);
  const std::map<std::string, uintmax_t> saved = Files(home_ / "data/Mossfold/game");
  ASSERT_FALSE(saved.empty());

  const fs::path install = CopyInstall(home_);
  ASSERT_NO_FATAL_FAILURE(
      RepublishWithAsset(install, "configtables_assets", "configtables/commontemplatebyte.bytes",
                         [](std::string bytes) {
                           // After the row count, the length of the first row's key.
                           if (bytes.size() > 4) bytes[4] = static_cast<char>(0x7F);
                           return bytes;
                         }));
  // The bundle copies the first run made in the data folder go, so that the republished content is
  // read; the saved games stay.
  std::error_code ec;
  fs::remove_all(home_ / "data/Mossfold/AddressableAssetBundles", ec);

  const GameRun run = RunGame(install / "mossfold", home_, home_ / "shots2");
  EXPECT_EQ(run.status, 0) << run.log;
  EXPECT_NE(run.log.find("[CommonTemplateByte] damaged table file (row 0:"), std::string::npos) << run.log;
  EXPECT_NE(run.log.find("GameLaunch_PACKAGE_NAME:com.mossfold.game"), std::string::npos) << "the packaged row";
  EXPECT_EQ(run.log.find("channelInfo"), std::string::npos) << "the channel's row is there";
  EXPECT_NE(run.log.find("[Launcher]   page flow: P100 -> P101 -> P102 -> P101\n"), std::string::npos) << run.log;
  // The demo plays on with the toys the toy box still lists, so the page's save changes; what the
  // child left stays: every file, and the ball in the table's slot.
  for (const auto& [file, size] : saved)
    EXPECT_TRUE(fs::exists(home_ / "data/Mossfold/game" / file)) << file << " was lost";
  EXPECT_NE(run.log.find(BallOnTable()), std::string::npos) << "the ball stays in the table's slot";
}

// The back key on the map asks the host whether to leave; answered yes, the host replies 16 and
// the game ends through that reply, its saves written, before the script or the frames run out.
TEST_F(MainJobTest, TheBackKeyOnTheMapQuitsThroughTheHostsReplyAndSaves) {
  const GameRun run = RunGame(kMossfold, home_, home_ / "shots", 20000, kDemo.parent_path() / "back_key_quit.script");
  ASSERT_EQ(run.status, 0) << run.log;
  EXPECT_NE(run.log.find("[Launcher]   page flow: P100 -> P102 -> P101\n"), std::string::npos) << run.log;
  const size_t asked = run.log.find("[Native] void 16 \"\"\n");
  ASSERT_NE(asked, std::string::npos) << "the back key's quit request";
  EXPECT_NE(run.log.find("answered yes", asked), std::string::npos) << "the quit box, answered by the script";
  EXPECT_EQ(run.log.find("the script stopped at"), std::string::npos);
  const size_t ran = run.log.find("ran ");
  ASSERT_NE(ran, std::string::npos);
  EXPECT_LT(std::stol(run.log.substr(ran + 4)), 20000) << "the game quit before the frames ran out";
  EXPECT_TRUE(fs::exists(home_ / "data/Mossfold/prefs.json")) << "the preferences were saved on the way out";
  EXPECT_FALSE(Files(home_ / "data/Mossfold/game").empty()) << "the snow village's save";
}

}  // namespace
