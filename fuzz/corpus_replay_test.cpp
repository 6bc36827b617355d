// Every saved input of every fuzz target (seeds and the reproducers of faults found) goes through
// its target again, so that a fixed fault stays fixed. Run under the sanitizer build, a return
// without a report is the pass.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "engine/core/file_io.h"
#include "engine/core/log.h"
#include "fuzz/fuzz_registry.h"

namespace fs = std::filesystem;

TEST(FuzzCorpus, EveryTargetHasACorpusAndEverySavedInputReplaysCleanly) {
  engine::LogCapture silence;  // damaged inputs log errors by design
  const fs::path root = MOSSFOLD_FUZZ_CORPUS_DIR;
  ASSERT_FALSE(fuzz::Targets().empty());
  for (const auto& [name, target] : fuzz::Targets()) {
    SCOPED_TRACE(name);
    const fs::path folder = root / name;
    ASSERT_TRUE(fs::is_directory(folder)) << "no corpus for " << name;
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder))
      if (entry.is_regular_file()) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    EXPECT_FALSE(files.empty());
    for (const fs::path& file : files) {
      std::optional<std::string> bytes = engine::ReadFile(file);
      ASSERT_TRUE(bytes) << file;
      target(*bytes);
    }
  }
}
