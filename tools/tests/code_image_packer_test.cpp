/*
 * Tests the packing, signing and staging of the code image, and the publishing of a built version,
 * on real files in temporary folders. The fixture makes a fresh release key and a small pretend
 * image for each test; the helpers write a settings document, forge an ELF file with chosen
 * section names and read a folder back as a map. Comparing such maps shows both what a tool wrote
 * and what it left alone. The publisher's test stands apart from the fixture and keeps its own
 * folder.
 */
#include "tools/code_image_packer.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/core/file_io.h"
#include "engine/core/log.h"
#include "engine/hotload/binary_file_encrypt_helper.h"
#include "engine/hotload/code_image_options.h"
#include "foundation/crypt_utils.h"
#include "foundation/zip_helper.h"
#include "tools/content_publisher.h"

namespace fs = std::filesystem;
using engine::CodeImageOptions;

namespace {

// 32 characters long, the length the packer demands; the case with a short scramble key checks the
// refusal.
constexpr const char* kKey = "0123456789abcdefghijklmnopqrstuv";
// The literal is split because E is a hex digit and would otherwise be read as part of the \x7f
// escape.
constexpr const char* kImage =
    "\x7f"
    "ELF pretend code image";

// `assemblies` is spliced in as raw JSON, so callers pass a whole array such as ["Game"]. The
// public key starts empty, which lets a test see that packaging filled it in.
std::string Settings(const std::string& assemblies, const std::string& key = kKey) {
  return R"({"mode": 2, "bundleId": "com.mossfold.game", "platform": "Linux", "channel": "store",
 "prefixPath": "Assets/Game", "lastEditorBuildVersion": "7", "differentialHybridAssemblies": )" +
         assemblies + R"(, "encryptKey": ")" + key + R"(", "codeImagePublicKey": ""})";
}

// A 64-bit ELF file with just a section table of the given names (and its name table).
std::string ElfWithSections(const std::vector<std::string>& names) {
  // For the single name ".text" the name table holds an empty name at 0, ".text" at 1 and
  // ".shstrtab" at 7, 17 bytes in all. It starts at 64 and ends at 81, so the section headers
  // start at 88, and there are three of them: null, .text and .shstrtab.
  std::vector<std::string> all = names;
  all.push_back(".shstrtab");
  // Offset 0 must be an empty name, because the null section's zeroed header points there.
  std::string strings(1, '\0');
  std::vector<uint64_t> nameAt;
  for (const std::string& name : all) {
    nameAt.push_back(strings.size());
    // Adding the character '\0' really appends a terminator; adding the literal "\0" would append
    // nothing.
    strings += name + '\0';
  }
  // Writes the lowest byte first, to match the little-endian mark in the header. It overwrites in
  // place, so the string must already reach `at + bytes`.
  auto put = [](std::string& s, size_t at, uint64_t value, int bytes) {
    for (int k = 0; k < bytes; ++k) s[at + k] = static_cast<char>(value >> (8 * k));
  };
  std::string elf(64, '\0');
  elf.replace(0, 4,
              "\x7f"
              "ELF");
  elf[4] = 2;  // 64-bit
  elf[5] = 1;  // little-endian
  const uint64_t stringsAt = elf.size();
  elf += strings;
  // Rounds up to a multiple of 8, the alignment of 64-bit section headers.
  elf.resize((elf.size() + 7) / 8 * 8, '\0');
  const auto count = static_cast<uint16_t>(all.size() + 1);
  // The ELF header's fields for the section table: its offset, the size of one entry, the number
  // of entries and the index of the name table, which is the last entry. A reader finds no section
  // names if any of them is off.
  put(elf, 0x28, elf.size(), 8);
  put(elf, 0x3A, 64, 2);
  put(elf, 0x3C, count, 2);
  put(elf, 0x3E, count - 1, 2);
  elf += std::string(64, '\0');  // the null section
  for (size_t i = 0; i < all.size(); ++i) {
    std::string header(64, '\0');
    put(header, 0, nameAt[i], 4);
    // Only the name table gets an offset and a size, since the other sections exist in name alone
    // and have no contents.
    if (i + 1 == all.size()) {
      put(header, 0x18, stringsAt, 8);
      put(header, 0x20, strings.size(), 8);
    }
    elf += header;
  }
  return elf;
}

// Keys are paths relative to `folder` with forward slashes, so the trees of two different roots
// can be compared directly. A missing folder gives an empty map, and directories themselves are
// not recorded.
std::map<std::string, std::string> FilesOf(const fs::path& folder) {
  std::map<std::string, std::string> files;
  if (!fs::exists(folder)) return files;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
    if (entry.is_regular_file())
      files[fs::relative(entry.path(), folder).generic_string()] =
          engine::ReadFile(entry.path()).value_or("");
  return files;
}

class CodeImagePackerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test's name and the process id keep tests that run at the same time out of each other's
    // folders.
    root_ =
        fs::temp_directory_path() /
        ("mossfold_packer_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
         "_" + std::to_string(::getpid()));
    fs::remove_all(root_);
    fs::create_directories(root_);
    key_ = root_ / "keys" / "release.key";
    // The "keys" folder is not made here, so generating the key has to create it. A failure here
    // keeps the test's body from running.
    ASSERT_TRUE(CodeImagePacker::GenerateReleaseKey(key_));
    image_ = root_ / "libgame.so";
    Write(image_, kImage);
  }
  void TearDown() override { fs::remove_all(root_); }

  static void Write(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    // ASSERT needs a function that returns void, and it leaves only this helper: the calling test
    // is marked as failed but goes on.
    ASSERT_TRUE(engine::WriteFileAtomic(path, bytes));
  }
  // A data folder as the content build leaves it, with the settings given.
  fs::path Data(const std::string& name, const std::string& settings) {
    fs::path data = root_ / name;
    Write(data / "Resources/AddressableSettings.json", settings);
    return data;
  }
  // Derives the public key from the raw file through CodeImageOptions, not through the packer, so
  // that the packer's own answer can be checked against it. It is empty when the file gives no
  // key, which makes the comparisons fail.
  std::vector<uint8_t> PublicKey() const {
    std::string raw = engine::ReadFile(key_).value_or("");
    auto key = CodeImageOptions::PublicKeyOf(
        std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(raw.data()), raw.size()));
    return key ? std::vector<uint8_t>(key->begin(), key->end()) : std::vector<uint8_t>();
  }

  fs::path root_;
  fs::path key_;
  fs::path image_;
  // Constructed with the fixture, before SetUp, so it also covers the lines logged while the key
  // is generated.
  engine::LogCapture log_;
};

TEST_F(CodeImagePackerTest, AReleaseKeyIsTheOwnersOnlyAndNeverReplaced) {
  struct stat info {};
  ASSERT_EQ(::stat(key_.c_str(), &info), 0);
  // The mask drops the file type bits and leaves the permissions: read and write for the owner,
  // nothing for others.
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  EXPECT_EQ(fs::file_size(key_), CodeImageOptions::kPrivateKeySize);
  std::string before = engine::ReadFile(key_).value_or("");
  // A second call on the same path must fail and leave the bytes alone, since a replaced key would
  // no longer match the public key already packaged.
  EXPECT_FALSE(CodeImagePacker::GenerateReleaseKey(key_));
  EXPECT_EQ(engine::ReadFile(key_).value_or(""), before);
  std::vector<uint8_t> expected = PublicKey();
  EXPECT_EQ(CodeImagePacker::PublicKeyOf(key_),
            CryptUtils::ToBase64(std::string(expected.begin(), expected.end())));
}

TEST_F(CodeImagePackerTest, ThePackagedImageIsScrambledAndTheSettingsCarryThePublicKey) {
  fs::path data = Data("data", Settings(R"(["Game"])"));
  // Planted so that packaging has to clear out images of assemblies the settings do not name.
  Write(data / "StreamingAssets/dhedlls/Old.dll", "an assembly no longer named");
  ASSERT_TRUE(CodeImagePacker::Package(image_, key_, data));
  std::map<std::string, std::string> files = FilesOf(data / "StreamingAssets/dhedlls");
  ASSERT_EQ(files.size(), 1u) << "only the named assembly's image is left";
  const std::string& packed = files["Game.dll"];
  EXPECT_NE(packed, kImage);
  // The line before shows only that the bytes changed; this one shows that the settings' key
  // brings the image back whole.
  EXPECT_EQ(engine::BinaryFileEncryptHelper::DecryptData(packed, kKey), kImage);

  std::string settings = engine::ReadFile(data / "Resources/AddressableSettings.json").value_or("");
  std::optional<std::string> publicKey = CodeImagePacker::PublicKeyOf(key_);
  ASSERT_TRUE(publicKey);
  // Matches the text exactly, including the one space after the colon, so a change in how the
  // settings are written out fails here too.
  EXPECT_NE(settings.find("\"codeImagePublicKey\": \"" + *publicKey + "\""), std::string::npos) << settings;
  EXPECT_NE(settings.find("\"encryptKey\""), std::string::npos) << "the other settings stay";
  std::string raw = engine::ReadFile(key_).value_or("");
  EXPECT_FALSE(log_.Contains(CryptUtils::ToBase64(raw))) << "nothing of the private key is logged";
}

TEST_F(CodeImagePackerTest, TheSameImageSettingsAndKeyGiveTheSameBytes) {
  fs::path first = Data("first", Settings(R"(["Game"])"));
  fs::path second = Data("second", Settings(R"(["Game"])"));
  ASSERT_TRUE(CodeImagePacker::Package(image_, key_, first));
  ASSERT_TRUE(CodeImagePacker::Package(image_, key_, second));
  ASSERT_TRUE(CodeImagePacker::StageUpdate(image_, key_, first));
  ASSERT_TRUE(CodeImagePacker::StageUpdate(image_, key_, second));
  std::map<std::string, std::string> a = FilesOf(first);
  // The four are the settings, the scrambled Game.dll, and the update's Game.dll.bytes and
  // Game.dhao.bytes. The signature is among them, so signing must give the same result each time,
  // as Ed25519 does.
  EXPECT_EQ(a.size(), 4u);
  EXPECT_EQ(a, FilesOf(second));
}

TEST_F(CodeImagePackerTest, AStagedUpdateIsTheImageWithItsSignature) {
  fs::path source = Data("source", Settings(R"(["Game"])"));
  ASSERT_TRUE(CodeImagePacker::StageUpdate(image_, key_, source));
  fs::path group = source / "Contents/[dheassemblies]";
  // Unlike the packaged image, the staged one is stored as it is; its signature is over these
  // plain bytes.
  EXPECT_EQ(engine::ReadFile(group / "Game.dll.bytes"), std::optional<std::string>(kImage));
  std::optional<CodeImageOptions::Signature> signature =
      CodeImageOptions::Parse(engine::ReadFile(group / "Game.dhao.bytes").value_or(""));
  ASSERT_TRUE(signature);
  EXPECT_TRUE(CodeImageOptions::Verify(kImage, *signature, PublicKey()));
}

// What ships carries no debug information; a stripped image naming its debug file is fine.
TEST_F(CodeImagePackerTest, AnImageWithoutDebugInformationShipsAndIsSigned) {
  // ".gnu_debuglink" has "debug" in its name but holds only a reference, so a check for that word
  // anywhere in a section name would wrongly refuse this image.
  const std::string stripped = ElfWithSections({".text", ".dynsym", ".gnu_debuglink"});
  Write(image_, stripped);
  fs::path data = Data("data", Settings(R"(["Game"])"));
  ASSERT_TRUE(CodeImagePacker::Package(image_, key_, data));
  EXPECT_EQ(engine::BinaryFileEncryptHelper::DecryptData(
                engine::ReadFile(data / "StreamingAssets/dhedlls/Game.dll").value_or(""), kKey),
            stripped);
  ASSERT_TRUE(CodeImagePacker::StageUpdate(image_, key_, data));
  EXPECT_EQ(engine::ReadFile(data / "Contents/[dheassemblies]/Game.dll.bytes"),
            std::optional<std::string>(stripped));
}

TEST_F(CodeImagePackerTest, UnusableInputsLeaveTheFoldersAsTheyWere) {
  fs::path shortKey = root_ / "short.key";
  Write(shortKey, "not a key");
  fs::path debugImage = root_ / "libgame_debug.so";
  Write(debugImage, ElfWithSections({".text", ".debug_info", ".debug_line"}));
  fs::path compressedDebugImage = root_ / "libgame_zdebug.so";
  Write(compressedDebugImage, ElfWithSections({".text", ".zdebug_info"}));
  // One unusable input per row, with the other inputs good, so that the logged text can be tied to
  // that input.
  struct Case {
    const char* name;
    std::string settings;
    fs::path key;
    fs::path image;
    const char* logged;
    bool updateFailsToo = true;  // an update needs no scramble key
  };
  const Case cases[] = {
      {"no assembly named", Settings("[]"), key_, image_, "must name the one code assembly"},
      {"two assemblies named", Settings(R"(["Game", "More"])"), key_, image_,
       "must name the one code assembly"},
      {"an assembly name that is a path", Settings(R"(["../Game"])"), key_, image_, "as a plain name"},
      {"a short scramble key", Settings(R"(["Game"])", "short"), key_, image_, "\"encryptKey\" must have 32",
       false},
      {"a key file of another size", Settings(R"(["Game"])"), shortKey, image_, "raw 32-byte Ed25519 key"},
      {"a missing key file", Settings(R"(["Game"])"), root_ / "none.key", image_, "cannot be read"},
      {"a missing image", Settings(R"(["Game"])"), key_, root_ / "none.so", "the code image cannot be read"},
      {"an image with debug information", Settings(R"(["Game"])"), key_, debugImage,
       "carries debug information (.debug_info)"},
      {"an image with compressed debug information", Settings(R"(["Game"])"), key_, compressedDebugImage,
       "carries debug information (.zdebug_info)"},
      {"settings that are no document", "{not json", key_, image_, "not a valid settings document"},
  };
  for (const Case& c : cases) {
    // A fresh capture for each row, so a message from an earlier row cannot satisfy this one.
    engine::LogCapture caseLog;
    fs::path data = Data("case", c.settings);
    // Compared after each of the two calls, which shows which of them left something behind.
    std::map<std::string, std::string> before = FilesOf(data);
    EXPECT_FALSE(CodeImagePacker::Package(c.image, c.key, data)) << c.name;
    EXPECT_EQ(FilesOf(data), before) << c.name;
    if (c.updateFailsToo) {
      EXPECT_FALSE(CodeImagePacker::StageUpdate(c.image, c.key, data)) << c.name;
    }
    EXPECT_EQ(FilesOf(data), before) << c.name;
    EXPECT_TRUE(caseLog.Contains(c.logged)) << c.name;
    // Rows share the folder name "case", so files left here would turn up in the next row's
    // snapshot.
    fs::remove_all(data);
  }
}

TEST(ContentPublisherTest, AVersionLandsInTheServerFolderWithItsManifestZipped) {
  fs::path root = fs::temp_directory_path() / ("mossfold_publish_" + std::to_string(::getpid()));
  fs::remove_all(root);
  auto write = [](const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    ASSERT_TRUE(engine::WriteFileAtomic(path, bytes));
  };
  write(root / "data/Resources/AddressableSettings.json", Settings(R"(["Game"])"));
  write(root / "data/StreamingAssets/AddressableAssetBundles/groups.manifest", "manifest bytes");
  write(root / "data/StreamingAssets/AddressableAssetBundles/ui_assets_42", "bundle bytes");
  ASSERT_TRUE(ContentPublisher::Publish(root / "data", root / "server"));
  // The bundle id, platform, channel and version 7 in this path come from the settings written
  // above.
  fs::path version = root / "server/com.mossfold.game/Linux/store/Default/7";
  std::map<std::string, std::string> files = FilesOf(version);
  // Exactly two files: the bundle under its own name and the manifest inside groups.zip, with no
  // loose groups.manifest beside them.
  ASSERT_EQ(files.size(), 2u);
  EXPECT_EQ(files["ui_assets_42"], "bundle bytes");
  auto unzipped = ZipHelper::UnzipStream(files["groups.zip"]);
  ASSERT_TRUE(unzipped);
  ASSERT_EQ(unzipped->size(), 1u);
  EXPECT_EQ((*unzipped)[0].name, "groups.manifest");
  EXPECT_EQ((*unzipped)[0].data, "manifest bytes");

  // Starts after the successful publish, so it holds only what the refused one logs. A platform of
  // ".." would step up out of the bundle id's folder on the server.
  engine::LogCapture log;
  write(
      root / "data/Resources/AddressableSettings.json",
      R"({"bundleId": "com.mossfold.game", "platform": "..", "channel": "store", "lastEditorBuildVersion": "8"})");
  EXPECT_FALSE(ContentPublisher::Publish(root / "data", root / "server"));
  EXPECT_TRUE(log.Contains("is not a plain path"));
  fs::remove_all(root);
}

}  // namespace
