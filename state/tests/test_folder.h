#pragma once
// A fresh temporary folder per test (unique by process and test name, gone when the tests end) and
// a path provider on it.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/testing/test_host.h"
#include "state/i_path_provider.h"

inline std::filesystem::path FreshTestFolder() {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  return engine::testing::FreshTempFolder("state_" + std::string(info->test_suite_name()) + "_" + info->name());
}

class FolderProvider : public IPathProvider {
 public:
  explicit FolderProvider(const std::filesystem::path& folder) : folder_(folder.string() + "/") {}
  std::string GetSavePath() override { return folder_; }
  std::string GetLoadPath() override { return folder_; }

 private:
  std::string folder_;
};
