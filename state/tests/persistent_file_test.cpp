/*
 * Checks that PersistentFile writes one object per name into the folder its provider gives, and
 * refuses names that lead out of it. Results are read straight from disk, and failures are seen
 * through the captured log, since Save is called here without looking at a result.
 */
#include "state/persistent_file.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/file_io.h"
#include "engine/core/log.h"
#include "engine/nrbf/deserializer.h"
#include "state/tests/test_folder.h"

namespace {

struct Progress {
  static constexpr std::string_view kNrbfTypeName = "Progress";
  int32_t stars = 0;
  std::string lastScene;
  std::vector<int32_t> unlocked;
  template <class V>
  void VisitFields(V& v) {
    v("stars", stars);
    v("lastScene", lastScene);
    v("unlocked", unlocked);
  }
  bool operator==(const Progress&) const = default;
};

}  // namespace

TEST(PersistentFile, SavesOneObjectAsAWholeStreamFile) {
  const auto folder = FreshTestFolder();
  PersistentFile file(std::make_shared<FolderProvider>(folder));
  file.Save("progress", Progress{3, "P101", {100, 102}});
  file.Save("progress", Progress{5, "P102", {}});  // replaces the whole content

  std::optional<std::string> bytes = engine::ReadFile(folder / "progress.dat");
  ASSERT_TRUE(bytes);
  std::optional<engine::nrbf::Object> object = engine::nrbf::Deserializer::Read(*bytes);
  ASSERT_TRUE(object);
  Progress back;
  ASSERT_TRUE(engine::nrbf::FromObject(*object, back));
  // The list is empty again, so nothing of the first save's 100 and 102 is left.
  EXPECT_EQ(back, (Progress{5, "P102", {}}));
}

TEST(PersistentFile, RefusesNamesThatLeaveTheFolder) {
  const auto folder = FreshTestFolder();
  // The root is one level down, so that "../escape" would land in the test's own folder, where its
  // absence can be checked.
  PersistentFile file(std::make_shared<FolderProvider>(folder / "inner"));
  for (const char* name : {"../escape", "/abs", "a/../../b"}) {
    // A fresh capture for each name, so that the count of one belongs to that name.
    engine::LogCapture capture;
    file.Save(name, Progress{});
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 1) << name;
  }
  EXPECT_FALSE(std::filesystem::exists(folder / "escape.dat"));
  // A subfolder inside the root is allowed and is made on demand.
  file.Save("sub/ok", Progress{});
  EXPECT_TRUE(std::filesystem::exists(folder / "inner" / "sub" / "ok.dat"));
}

TEST(PersistentFile, AFailedWriteIsLogged) {
  const auto folder = FreshTestFolder();
  std::ofstream(folder / "file") << "x";
  // The provider's folder is a regular file here, so nothing can be created beneath it.
  PersistentFile file(std::make_shared<FolderProvider>(folder / "file"));
  engine::LogCapture capture;
  file.Save("progress", Progress{});
  EXPECT_GE(capture.Count(engine::LogLevel::Error), 1);
}
