/*
 * Checks bundle archives from their bytes to their place on disk: what is accepted as a bundle,
 * where a version's files are saved, and how a stored copy is found, moved or dropped. Each
 * fixture test gets its own temporary root and a small valid bundle with a matching manifest
 * record. The disk tests put good or damaged files in version folders, run the utility on a fake
 * load task and read the outcome from the task and the folders. The platform paths and the space
 * hook are process-wide, so they are put back after use.
 */
#include <gtest/gtest.h>
#include <unistd.h>
#include <zip.h>

#include <filesystem>

#include "assets/addressable_hooks.h"
#include "assets/asset_bundle.h"
#include "assets/asset_bundle_utility.h"
#include "assets/constants.h"
#include "assets/manifest_writer.h"
#include "assets/tests/fake_load_task.h"
#include "engine/core/file_io.h"
#include "engine/core/log.h"

namespace fs = std::filesystem;
using namespace OSTREL::Addressable;

namespace {

// Writes the archive with libzip directly, because AssetBundle::Build refuses the names that these
// tests need inside an archive.
std::string ZipWithEntry(const std::string& entryName) {
  zip_error_t error;
  zip_error_init(&error);
  zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
  zip_t* archive = zip_open_from_source(buffer, ZIP_TRUNCATE, &error);
  // Closing the archive releases its hold on the source. This extra reference keeps the written
  // buffer readable until the zip_source_free below.
  zip_source_keep(buffer);
  // libzip reads this data when the archive is closed and, with the last argument 0, does not free
  // it, so it has to outlive the add call. The length 4 leaves out the terminating zero.
  static const char kData[] = "evil";
  zip_file_add(archive, entryName.c_str(), zip_source_buffer(archive, kData, 4, 0), ZIP_FL_ENC_RAW);
  // The archive is written into the buffer here, so its size and bytes can be read from this point
  // on.
  zip_close(archive);
  zip_source_open(buffer);
  zip_source_seek(buffer, 0, SEEK_END);
  std::string bytes(static_cast<size_t>(zip_source_tell(buffer)), '\0');
  zip_source_seek(buffer, 0, SEEK_SET);
  zip_source_read(buffer, bytes.data(), bytes.size());
  zip_source_close(buffer);
  zip_source_free(buffer);
  zip_error_fini(&error);
  return bytes;
}

using test::FakeLoadTask;

class BundleFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // Test name and process id together keep tests that run at the same time out of each other's
    // folders; the removal below clears leftovers under the same name.
    dir_ = fs::temp_directory_path() /
           ("mossfold_bundles_" + std::string(info->name()) + "_" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    // Must come before LocalFolderPath, which is derived from these paths.
    Constants::SetPlatform({dir_.string(), (dir_ / "pkg").string(), "", "1.0"});
    root_ = Constants::LocalFolderPath();
    bytes_ = AssetBundle::Build("ui_assets", {{"assets/ui/a.png", "AAA"}, {"assets/ui/b.txt", "hello"}});
    ASSERT_FALSE(bytes_.empty());
    manifest_.name = "ui_assets";
    // The checksum covers the whole archive, not the entries one by one.
    manifest_.crc = AssetBundle::Crc32(bytes_);
    manifest_.size = static_cast<int64_t>(bytes_.size());
  }
  void TearDown() override {
    Constants::SetPlatform({});
    fs::remove_all(dir_);
  }

  // A saved bundle lies at root/version/name_crc, so for version 5 the folder is "5" and the crc
  // is part of the file name.
  std::string PathIn(const std::string& version) const {
    return root_ + "/" + version + "/ui_assets_" + std::to_string(manifest_.crc);
  }

  fs::path dir_;
  std::string root_;
  std::string bytes_;
  GroupManifest manifest_;
  AssetBundleUtility utility_;
};

}  // namespace

TEST_F(BundleFilesTest, BundleLoadsOnlyWithItsCrc) {
  auto bundle = AssetBundle::LoadFromMemory(bytes_, manifest_.crc);
  ASSERT_TRUE(bundle);
  EXPECT_EQ(bundle->Name(), "ui_assets");
  EXPECT_EQ(*bundle->LoadAsset("assets/ui/b.txt"), "hello");
  EXPECT_EQ(bundle->LoadAsset("assets/ui/none"), nullptr);
  EXPECT_EQ(bundle->GetAllAssetNames(), (std::vector<std::string>{"assets/ui/a.png", "assets/ui/b.txt"}));
  engine::LogCapture capture;
  // The bytes are good and the expected checksum is one off, so the load must fail on the
  // comparison.
  EXPECT_EQ(AssetBundle::LoadFromMemory(bytes_, manifest_.crc + 1), nullptr);
  std::string damaged = bytes_;
  // Changes one byte in the middle, which is enough to change the checksum.
  damaged[damaged.size() / 2] ^= 0x55;
  EXPECT_EQ(AssetBundle::LoadFromMemory(damaged, manifest_.crc), nullptr);
  // Here the checksum is right and the content is not an archive: a matching checksum alone does
  // not make a bundle.
  EXPECT_EQ(AssetBundle::LoadFromMemory("not a zip", AssetBundle::Crc32("not a zip")), nullptr);
}

TEST_F(BundleFilesTest, AnEntryDeclaringGigabytesIsRefusedBeforeAnythingIsAllocated) {
  engine::LogCapture log;
  std::string bytes = AssetBundle::Build("big", {{"assets/a.txt", "hello"}});
  // These are the zip signatures of the local file header and the central directory header. With a
  // single entry, the first match of each belongs to it.
  size_t local = bytes.find(std::string("PK\x03\x04", 4));
  size_t central = bytes.find(std::string("PK\x01\x02", 4));
  // The uncompressed size stands at offset 22 of the local header and 24 of the central one, low
  // byte first. F0 FF FF FF reads as 4294967280, just under the 0xFFFFFFFF that would point to a
  // zip64 size. Both copies are changed so that they agree.
  for (size_t at : {local + 22, central + 24})
    for (size_t i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>(i == 0 ? 0xF0 : 0xFF);
  // The checksum is taken after the change, so the refusal comes from the declared size and not
  // from a mismatch.
  EXPECT_EQ(AssetBundle::LoadFromMemory(bytes, AssetBundle::Crc32(bytes)), nullptr);
  EXPECT_TRUE(log.Contains("[Addressable]"));
}

TEST_F(BundleFilesTest, EntriesOutsideTheBundlePathsAreRefused) {
  engine::LogCapture capture;
  // Covers a leading parent step, an absolute path, a climb from inside a folder, backslashes as
  // separators and an empty path part.
  for (std::string name : {"../x.png", "/abs/x.png", "a/../../x", "a\\..\\x", "a//b"}) {
    SCOPED_TRACE(name);
    std::string zip = ZipWithEntry(name);
    EXPECT_EQ(AssetBundle::LoadFromMemory(zip, AssetBundle::Crc32(zip)), nullptr);
  }
  EXPECT_TRUE(AssetBundle::Build("x", {{"../up", "1"}}).empty());
  // An archive made by the same helper with an ordinary name loads, so the refusals above are due
  // to the names.
  std::string fine = ZipWithEntry("a/b.png");
  EXPECT_NE(AssetBundle::LoadFromMemory(fine, AssetBundle::Crc32(fine)), nullptr);
}

TEST_F(BundleFilesTest, SavePathCreatesTheVersionFolderAndRefusesUnsafeNames) {
  MainManifest main;
  main.resourceVersion = "1.0.3";
  EXPECT_EQ(AssetBundleUtility::GetAssetBundleSavePath(main, manifest_), PathIn("1.0.3"));
  // Asking for the save path has the side effect of creating the version folder.
  EXPECT_TRUE(fs::is_directory(root_ + "/1.0.3"));
  engine::LogCapture capture;
  for (std::string version : {"..", "", "a/b"}) {
    main.resourceVersion = version;
    EXPECT_EQ(AssetBundleUtility::GetAssetBundleSavePath(main, manifest_), "");
  }
  main.resourceVersion = "1";
  GroupManifest evil = manifest_;
  // The bundle name is checked like the version, since both become parts of the path.
  evil.name = "../../evil";
  EXPECT_EQ(AssetBundleUtility::GetAssetBundleSavePath(main, evil), "");
  EXPECT_EQ(MainManifest::GetMainManifestSavePath("../x"), "");
  EXPECT_EQ(MainManifest::GetMainManifestSavePath("2"), root_ + "/2/groups.manifest");
}

TEST_F(BundleFilesTest, NeedDownloadAsksTheDiskAgain) {
  EXPECT_TRUE(utility_.IsAssetBundleNeedDownload("2", "ui_assets", manifest_.crc));
  EXPECT_TRUE(utility_.IsAssetBundleNeedDownload("2", "ui_assets", manifest_.crc));
  // Asking twice for the same bundle lists it once.
  EXPECT_EQ(utility_.NeedDownloadAssetBundles().size(), 1u);
  // Once the download is saved the answer is false, before the bundle is loaded.
  ASSERT_TRUE(engine::WriteFileAtomic(PathIn("2"), bytes_));
  // Nothing is remembered from the earlier answers: the file now on disk turns the answer and also
  // takes the bundle off the list.
  EXPECT_FALSE(utility_.IsAssetBundleNeedDownload("2", "ui_assets", manifest_.crc));
  EXPECT_TRUE(utility_.NeedDownloadAssetBundles().empty());
  // A copy in another version folder counts too; another crc does not.
  EXPECT_FALSE(utility_.IsAssetBundleNeedDownload("3", "ui_assets", manifest_.crc));
  EXPECT_TRUE(utility_.IsAssetBundleNeedDownload("3", "ui_assets", manifest_.crc + 1));
}

TEST_F(BundleFilesTest, FirstRunCreatesTheRootAndReportsFileLost) {
  FakeLoadTask task(manifest_, "1");
  utility_.LoadFromFile(task);
  EXPECT_TRUE(fs::is_directory(root_ + "/1"));
  EXPECT_EQ(task.failed, EErrorCode::FileLost);
}

TEST_F(BundleFilesTest, LoadsTheCurrentVersionFile) {
  ASSERT_TRUE(engine::WriteFileAtomic(PathIn("5"), bytes_));
  FakeLoadTask task(manifest_, "5");
  utility_.LoadFromFile(task);
  ASSERT_TRUE(task.succeeded);
  EXPECT_EQ(task.result->Name(), "ui_assets");
  // Progress is reported once, with the full size.
  EXPECT_EQ(task.progress, std::vector<int64_t>{manifest_.size});
  EXPECT_TRUE(utility_.IsAssetBundleInMemory("ui_assets", manifest_.crc, "5"));
  // The version is part of the question, so a loaded bundle does not count as in memory for
  // another version.
  EXPECT_FALSE(utility_.IsAssetBundleInMemory("ui_assets", manifest_.crc, "4"));
}

TEST_F(BundleFilesTest, MovesAGoodCopyInFromAnOlderVersionAndDropsBadOnes) {
  // The file in version 5 has the right name and wrong content, the one in version 3 is good. The
  // load drops the first, moves the second into folder 5, and leaves the unrelated file in folder
  // 3 alone.
  ASSERT_TRUE(engine::WriteFileAtomic(PathIn("5"), "damaged"));
  ASSERT_TRUE(engine::WriteFileAtomic(PathIn("3"), bytes_));
  ASSERT_TRUE(engine::WriteFileAtomic(root_ + "/3/other_1", "stays"));
  FakeLoadTask task(manifest_, "5");
  engine::LogCapture capture;
  utility_.LoadFromFile(task);
  ASSERT_TRUE(task.succeeded);
  EXPECT_EQ(*engine::ReadFile(PathIn("5")), bytes_);
  EXPECT_FALSE(fs::exists(PathIn("3")));
  EXPECT_TRUE(fs::exists(root_ + "/3/other_1"));
  // The two texts say that a copy does not match, and that a matching one was stored under old
  // version 3.
  EXPECT_TRUE(capture.Contains("不匹配"));
  EXPECT_TRUE(capture.Contains("逻辑匹配但保存在旧版本3中"));
}

TEST_F(BundleFilesTest, AllCopiesBadLeavesNothingAndFails) {
  ASSERT_TRUE(engine::WriteFileAtomic(PathIn("1"), "bad one"));
  ASSERT_TRUE(engine::WriteFileAtomic(PathIn("2"), "bad two"));
  FakeLoadTask task(manifest_, "5");
  engine::LogCapture capture;
  utility_.LoadFromFile(task);
  EXPECT_EQ(task.failed, EErrorCode::FileLost);
  // Bad copies are deleted as they are found, so none is left to be tried again.
  EXPECT_FALSE(fs::exists(PathIn("1")));
  EXPECT_FALSE(fs::exists(PathIn("2")));
  EXPECT_FALSE(fs::exists(PathIn("5")));
}

TEST_F(BundleFilesTest, RefusedSpaceEndsTheMoveWithDiskFull) {
  ASSERT_TRUE(engine::WriteFileAtomic(PathIn("3"), bytes_));
  AddressableHooks::SetRequireSpace([](int64_t) { return false; });
  FakeLoadTask task(manifest_, "5");
  engine::LogCapture capture;
  utility_.LoadFromFile(task);
  // Put back before the checks, because the hook would otherwise stay in force for later tests.
  AddressableHooks::SetRequireSpace(nullptr);
  EXPECT_EQ(task.failed, EErrorCode::DiskFull);
  // A refused move leaves the good old copy where it was.
  EXPECT_TRUE(fs::exists(PathIn("3")));
}

TEST_F(BundleFilesTest, MemoryTableKeepsTheFirstBundleOfAName) {
  auto first = std::shared_ptr<AssetBundle>(AssetBundle::LoadFromMemory(bytes_, manifest_.crc));
  auto second = std::shared_ptr<AssetBundle>(AssetBundle::LoadFromMemory(bytes_, manifest_.crc));
  // The crc values 1 and 2 are labels for this test; they show below which of the two entries was
  // kept.
  utility_.AddAssetBundleToMemory(first, 1, "a");
  utility_.AddAssetBundleToMemory(second, 2, "b");
  const AssetBundleInfo* info = nullptr;
  ASSERT_TRUE(utility_.TryGetAssetBundleInMemoryJustByName("ui_assets", info));
  EXPECT_EQ(info->assetBundle, first);
  EXPECT_EQ(info->crc, 1u);
  EXPECT_TRUE(utility_.RemoveAssetBundleFromMemory("ui_assets"));
  EXPECT_FALSE(utility_.RemoveAssetBundleFromMemory("ui_assets"));
}

TEST(AssetBundleBuild, EveryEntryCarriesTheFirstZipTimeStamp) {
  std::string bytes = AssetBundle::Build("ui", {{"assets/a.txt", "a"}, {"assets/b.txt", "b"}});
  zip_error_t error;
  zip_error_init(&error);
  zip_source_t* src = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
  zip_t* za = zip_open_from_source(src, ZIP_RDONLY, &error);
  ASSERT_TRUE(za);
  // Local midnight on 1 January 1980, the earliest date a zip entry can carry. Years count from
  // 1900, the month stays 0 for January, and -1 lets mktime work out daylight saving.
  std::tm first{};
  first.tm_year = 80;
  first.tm_mday = 1;
  first.tm_isdst = -1;
  for (zip_uint64_t i = 0; i < 2; ++i) {
    zip_stat_t st;
    ASSERT_EQ(zip_stat_index(za, i, 0, &st), 0);
    EXPECT_EQ(st.mtime, std::mktime(&first)) << st.name;
  }
  // Closes the archive without writing anything back and releases its source.
  zip_discard(za);
  zip_error_fini(&error);
}
