#pragma once
// A content drawing tool's files against those committed under content/.

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/file_io.h"

// Each file the tool draws is committed below `content` with the same bytes.
template <class Files>
void ExpectCommittedFiles(const std::filesystem::path& content, const Files& files) {
  for (const auto& [path, bytes] : files) {
    std::optional<std::string> committed = engine::ReadFile(content / path);
    ASSERT_TRUE(committed) << path << " is missing: run draw_content_pictures";
    EXPECT_TRUE(*committed == bytes) << path << " is out of date: run draw_content_pictures";
  }
}
