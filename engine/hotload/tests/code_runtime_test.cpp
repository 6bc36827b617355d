#include "engine/hotload/code_runtime.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/file_io.h"
#include "engine/core/log.h"
#include "engine/hotload/binary_file_encrypt_helper.h"
#include "engine/hotload/code_image_options.h"
#include "engine/hotload/tests/test_release_key.h"

namespace fs = std::filesystem;

namespace {

using engine::CodeImageError;
using engine::CodeImageOptions;
using engine::CodeRuntime;

using KeyPair = engine::hotload_test::ReleaseKey;
using engine::hotload_test::EntryCalls;

class CodeRuntimeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    unsetenv("HOTLOAD_TEST_IMAGE_CALLS");
    unsetenv("HOTLOAD_TEST_IMAGE_FAIL");
    std::optional<std::string> bytes = engine::ReadFile(HOTLOAD_TEST_IMAGE_PATH);
    ASSERT_TRUE(bytes && !bytes->empty()) << "test image missing at " << HOTLOAD_TEST_IMAGE_PATH;
    image = *bytes;
    ASSERT_TRUE(runtime.SetPublicKey(release.publicKey));
  }
  void TearDown() override { unsetenv("HOTLOAD_TEST_IMAGE_FAIL"); }

  engine::LogCapture log;
  KeyPair release;
  std::string image;
  CodeRuntime runtime;
};

TEST_F(CodeRuntimeTest, PackagedImageLoadsWithoutSignature) {
  EXPECT_EQ(runtime.LoadDifferentialAssembly(image, std::nullopt, false), 0);
  EXPECT_EQ(EntryCalls(), 1);
  EXPECT_EQ(runtime.LoadedCount(), 1);
}

// The packaged image ships scrambled; unscrambled with the build's key it loads as it is.
TEST_F(CodeRuntimeTest, PackagedImageLoadsOnceUnscrambled) {
  const std::string key = "0123456789abcdefghijklmnopqrstuv";
  std::string packed = engine::BinaryFileEncryptHelper::EncryptData(image, key);
  EXPECT_EQ(runtime.LoadDifferentialAssembly(packed, std::nullopt, false),
            static_cast<int>(CodeImageError::OpenFailed));
  EXPECT_EQ(runtime.LoadDifferentialAssembly(engine::BinaryFileEncryptHelper::DecryptData(packed, key),
                                             std::nullopt, false),
            0);
  EXPECT_EQ(EntryCalls(), 1);
}

TEST_F(CodeRuntimeTest, SignedUpdateLoads) {
  std::string options = release.OptionsFor(image);
  EXPECT_EQ(runtime.LoadDifferentialAssembly(image, options, true), 0);
  EXPECT_EQ(EntryCalls(), 1);
  EXPECT_TRUE(log.Contains("signature verified"));
}

TEST_F(CodeRuntimeTest, UpdatesWithoutAMatchingSignatureAreRefusedBeforeOpening) {
  KeyPair stranger;
  std::string tampered = image;
  tampered[tampered.size() / 2] ^= 0x01;
  struct Case {
    std::string name;
    std::string image;
    std::optional<std::string> options;
    std::string logged;
  };
  const Case cases[] = {
      {"tampered image", tampered, release.OptionsFor(image), "does not match"},
      {"no signature", image, std::nullopt, "without a signature"},
      {"signed with another key", image, stranger.OptionsFor(image), "does not match"},
      {"truncated option data", image, release.OptionsFor(image).substr(0, 69), "unreadable option data"},
      {"empty option data", image, std::string(), "unreadable option data"},
  };
  for (const Case& c : cases) {
    log.Clear();
    std::optional<std::string_view> options;
    if (c.options) options = *c.options;
    EXPECT_EQ(runtime.LoadDifferentialAssembly(c.image, options, true),
              static_cast<int>(CodeImageError::Refused))
        << c.name;
    EXPECT_TRUE(log.Contains(c.logged)) << c.name;
  }
  EXPECT_EQ(EntryCalls(), 0);
  EXPECT_EQ(runtime.LoadedCount(), 0);
}

TEST_F(CodeRuntimeTest, VerifiedLoadWithoutAPublicKeyIsRefused) {
  CodeRuntime keyless;
  EXPECT_EQ(keyless.LoadDifferentialAssembly(image, release.OptionsFor(image), true),
            static_cast<int>(CodeImageError::Refused));
  EXPECT_TRUE(log.Contains("no public key"));
  EXPECT_EQ(EntryCalls(), 0);
}

TEST_F(CodeRuntimeTest, PublicKeyMustHaveThirtyTwoBytes) {
  KeyPair other;
  std::vector<uint8_t> shortKey(31, 7);
  EXPECT_FALSE(runtime.SetPublicKey(shortKey));
  // The key in place before the bad one still verifies.
  EXPECT_EQ(runtime.LoadDifferentialAssembly(image, release.OptionsFor(image), true), 0);
}

// Every load maps a new copy, even of the same bytes and after a failed load in between: the
// loader must not hand back an earlier image opened under the same name.
TEST_F(CodeRuntimeTest, EachLoadStartsItsOwnImage) {
  std::string options = release.OptionsFor(image);
  EXPECT_EQ(runtime.LoadDifferentialAssembly(image, options, true), 0);
  EXPECT_EQ(runtime.LoadDifferentialAssembly("not a shared library", std::nullopt, false),
            static_cast<int>(CodeImageError::OpenFailed));
  EXPECT_EQ(runtime.LoadDifferentialAssembly(image, options, true), 0);
  EXPECT_EQ(EntryCalls(), 2);
  EXPECT_EQ(runtime.LoadedCount(), 2);
}

TEST_F(CodeRuntimeTest, PrivateFolderServesWithoutMemoryFiles) {
  fs::path root = fs::temp_directory_path() / ("mossfold_hotload_folder_" + std::to_string(::getpid()));
  fs::remove_all(root);
  fs::create_directories(root);
  CodeRuntime folderRuntime(CodeRuntime::Options{.tempRoot = root, .useMemoryFile = false});
  ASSERT_TRUE(folderRuntime.SetPublicKey(release.publicKey));
  EXPECT_EQ(folderRuntime.LoadDifferentialAssembly(image, release.OptionsFor(image), true), 0);
  EXPECT_EQ(EntryCalls(), 1);
  EXPECT_TRUE(fs::is_empty(root)) << "the private copy of the image was left behind";

  CodeRuntime nowhere(CodeRuntime::Options{.tempRoot = root / "missing", .useMemoryFile = false});
  EXPECT_EQ(nowhere.LoadDifferentialAssembly(image, std::nullopt, false),
            static_cast<int>(CodeImageError::PrivateFileFailed));
  fs::remove_all(root);
}

TEST_F(CodeRuntimeTest, LoadFailuresAnswerTheirCodes) {
  struct Case {
    std::string name;
    std::function<int()> load;
    CodeImageError expected;
  };
  CodeRuntime otherEntry(CodeRuntime::Options{.entryPoint = "NoSuchEntry"});
  const Case cases[] = {
      {"empty image", [&] { return runtime.LoadDifferentialAssembly("", std::nullopt, false); },
       CodeImageError::EmptyImage},
      {"not a shared library",
       [&] { return runtime.LoadDifferentialAssembly("garbage", std::nullopt, false); },
       CodeImageError::OpenFailed},
      {"missing entry point", [&] { return otherEntry.LoadDifferentialAssembly(image, std::nullopt, false); },
       CodeImageError::EntryPointMissing},
      {"failing entry point",
       [&] {
         setenv("HOTLOAD_TEST_IMAGE_FAIL", "3", 1);
         return runtime.LoadDifferentialAssembly(image, std::nullopt, false);
       },
       CodeImageError::EntryPointFailed},
  };
  for (const Case& c : cases) EXPECT_EQ(c.load(), static_cast<int>(c.expected)) << c.name;
  EXPECT_TRUE(log.Contains("failed with 3"));
  EXPECT_EQ(runtime.LoadedCount(), 0);
}

TEST_F(CodeRuntimeTest, AnImageWithoutItsEntryPointLeavesNoDescriptorOpen) {
  auto openDescriptors = [] {
    return std::distance(fs::directory_iterator("/proc/self/fd"), fs::directory_iterator());
  };
  engine::LogCapture log;
  CodeRuntime otherEntry(CodeRuntime::Options{.entryPoint = "NoSuchEntry"});
  const auto before = openDescriptors();
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(otherEntry.LoadDifferentialAssembly(image, std::nullopt, false),
              static_cast<int>(CodeImageError::EntryPointMissing));
  EXPECT_EQ(openDescriptors(), before);
}

TEST(CodeImageOptions, OptionDataCarriesExactlyOneSignature) {
  CodeImageOptions::Signature signature;
  for (size_t i = 0; i < signature.size(); ++i) signature[i] = static_cast<uint8_t>(i);
  std::string encoded = CodeImageOptions::Encode(signature);
  ASSERT_EQ(encoded.size(), 70u);
  EXPECT_EQ(encoded.substr(0, 4), "DHAO");
  ASSERT_TRUE(CodeImageOptions::Parse(encoded));
  EXPECT_EQ(*CodeImageOptions::Parse(encoded), signature);

  engine::LogCapture log;
  auto changed = [&](size_t at, char to) {
    std::string s = encoded;
    s[at] = to;
    return s;
  };
  for (const std::string& bad :
       {changed(0, 'X'), changed(4, 2), changed(5, 9), encoded + "x", encoded.substr(1)})
    EXPECT_FALSE(CodeImageOptions::Parse(bad));
}

TEST(CodeImageOptions, SigningNeedsAThirtyTwoByteKey) {
  engine::LogCapture log;
  std::vector<uint8_t> key(16, 1);
  EXPECT_FALSE(CodeImageOptions::Sign("image", key));
  CodeImageOptions::Signature signature{};
  EXPECT_FALSE(CodeImageOptions::Verify("image", signature, key));
}

}  // namespace

namespace {

// Packaged image files as the install holds them: scrambled, or plain.
class CodeImageFileTest : public CodeRuntimeTest {
 protected:
  void SetUp() override {
    CodeRuntimeTest::SetUp();
    folder = fs::temp_directory_path() / ("mossfold_code_image_" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
  }
  void TearDown() override {
    fs::remove_all(folder);
    CodeRuntimeTest::TearDown();
  }
  fs::path Write(const std::string& name, const std::string& bytes) {
    EXPECT_TRUE(engine::WriteFileAtomic(folder / name, bytes));
    return folder / name;
  }

  const std::string key = "0123456789abcdefghijklmnopqrstuv";
  fs::path folder;
};

TEST_F(CodeImageFileTest, PackagedFilesReadStraightIntoASealedMemoryFile) {
  auto keys = engine::BinaryFileEncryptHelper::GenerateKey(key);
  struct Case {
    std::string name;
    std::string bytes;
  };
  const Case cases[] = {
      {"scrambled", engine::BinaryFileEncryptHelper::EncryptData(image, key)},
      {"plain", image},
  };
  for (const Case& c : cases) {
    std::string error;
    std::optional<engine::CodeImage> read =
        engine::CodeImage::ReadPackaged(Write(c.name, c.bytes), keys, error);
    ASSERT_TRUE(read) << c.name << ": " << error;
    EXPECT_EQ(read->Bytes(), image) << c.name;
    ASSERT_GE(read->Descriptor(), 0) << c.name;
    int seals = ::fcntl(read->Descriptor(), F_GET_SEALS);
    EXPECT_TRUE(seals & F_SEAL_WRITE) << c.name;
    EXPECT_TRUE(seals & F_SEAL_SHRINK) << c.name;
    EXPECT_LT(::pwrite(read->Descriptor(), "x", 1, 0), 0) << c.name << ": the image can still be changed";
    EXPECT_EQ(runtime.LoadDifferentialAssembly(*read, std::nullopt, false), 0) << c.name;
  }
  EXPECT_EQ(EntryCalls(), 2);
}

TEST_F(CodeImageFileTest, UnreadablePackagedFilesSayWhy) {
  auto keys = engine::BinaryFileEncryptHelper::GenerateKey(key);
  std::string error;
  EXPECT_FALSE(engine::CodeImage::ReadPackaged(folder / "missing.dll", keys, error));
  EXPECT_NE(error.find("missing.dll"), std::string::npos) << error;
  // The flag alone is a scrambled empty image, which the runtime refuses as empty.
  std::string flag(engine::BinaryFileEncryptHelper::ENCRYPT_FLAG.begin(),
                   engine::BinaryFileEncryptHelper::ENCRYPT_FLAG.end());
  std::optional<engine::CodeImage> empty = engine::CodeImage::ReadPackaged(Write("flag", flag), keys, error);
  ASSERT_TRUE(empty);
  EXPECT_TRUE(empty->empty());
  EXPECT_EQ(runtime.LoadDifferentialAssembly(*empty, std::nullopt, false),
            static_cast<int>(CodeImageError::EmptyImage));
}

// A loading thread checks the download; the frame thread only opens what was checked.
TEST_F(CodeRuntimeTest, DownloadsAreCheckedApartFromTheLoad) {
  KeyPair stranger;
  struct Case {
    std::string name;
    std::string options;
    int expected;
    int calls;
  };
  const Case cases[] = {
      {"signed", release.OptionsFor(image), 0, 1},
      {"signed with another key", stranger.OptionsFor(image), static_cast<int>(CodeImageError::Refused), 0},
  };
  for (const Case& c : cases) {
    unsetenv("HOTLOAD_TEST_IMAGE_CALLS");
    CodeRuntime::CheckedImage checked;
    std::thread loader([&] { checked = runtime.CheckDownloaded(image, std::string_view(c.options)); });
    loader.join();
    EXPECT_EQ(checked.result, c.expected) << c.name;
    EXPECT_EQ(runtime.LoadChecked(checked), c.expected) << c.name;
    EXPECT_EQ(EntryCalls(), c.calls) << c.name;
  }
  EXPECT_EQ(runtime.CheckDownloaded("", std::nullopt).result, static_cast<int>(CodeImageError::EmptyImage));
}

}  // namespace
