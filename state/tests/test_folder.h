#pragma once
// A fresh temporary folder per test (unique by process and test name) and a path provider on it.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "state/i_path_provider.h"

inline std::filesystem::path FreshTestFolder() {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::filesystem::path p =
      std::filesystem::temp_directory_path() / ("mossfold_state_" + std::string(info->test_suite_name()) +
                                                "_" + info->name() + "_" + std::to_string(::getpid()));
  std::filesystem::remove_all(p);
  std::filesystem::create_directories(p);
  return p;
}

class FolderProvider : public IPathProvider {
 public:
  explicit FolderProvider(const std::filesystem::path& folder) : folder_(folder.string() + "/") {}
  std::string GetSavePath() override { return folder_; }
  std::string GetLoadPath() override { return folder_; }

 private:
  std::string folder_;
};
