/*
 * Derived tests fill resources_ and read loads_ to see how often a name was requested. The loader
 * searches the map on each call, so entries may be added after SetUp.
 */
#pragma once
// A test fixture that serves built-in resources from memory and a streaming-assets folder of its
// own, and puts every foundation cache back afterwards.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>

#include "foundation/foundation_host.h"
#include "foundation/i18n.h"
#include "foundation/setting_reader.h"

class ResourceFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // Test name and process id keep test processes running side by side out of each other's
    // folders.
    streaming_ = std::filesystem::temp_directory_path() /
                 ("mossfold_res_" + std::string(info->test_suite_name()) + "_" + info->name() + "_" +
                  std::to_string(::getpid()));
    std::filesystem::remove_all(streaming_);
    std::filesystem::create_directories(streaming_);
    FoundationHost::Reset();
    FoundationHost::SetTextResourceLoader([this](std::string_view name) -> std::optional<std::string> {
      // Counted before the lookup, so requests for missing names are included.
      ++loads_[std::string(name)];
      auto it = resources_.find(std::string(name));
      if (it == resources_.end()) return std::nullopt;
      return it->second;
    });
    FoundationHost::SetStreamingAssetsPath(streaming_);
    FoundationHost::SetChannelServices(&channel_);
    SettingReader::Release();
    I18N::Reset();
  }

  void TearDown() override {
    // The host holds a loader that captures this fixture and a pointer to channel_, so it must be
    // reset before the fixture is destroyed.
    SettingReader::Release();
    I18N::Reset();
    FoundationHost::Reset();
    std::filesystem::remove_all(streaming_);
  }

  std::map<std::string, std::string> resources_;
  std::map<std::string, int> loads_;
  std::filesystem::path streaming_;
  FakeChannelServices channel_;
};
