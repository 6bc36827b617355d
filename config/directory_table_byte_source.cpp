/*
 * Reads table bytes from files below two separate roots, joining the requested path to the content
 * root or the packaged root. A refused or missing content path is logged, while a packaged miss
 * returns quietly and leaves the reaction to the caller.
 */
#include "config/directory_table_byte_source.h"

#include "engine/core/file_io.h"
#include "engine/core/log.h"

namespace {
constexpr const char* kTag = "ConfigTables";
}  // namespace

DirectoryTableByteSource::DirectoryTableByteSource(std::filesystem::path contentRoot,
                                                   std::filesystem::path packagedRoot)
    : contentRoot_(std::move(contentRoot)), packagedRoot_(std::move(packagedRoot)) {}

std::optional<std::string> DirectoryTableByteSource::LoadContent(std::string_view contentPath) {
  // Checked before joining, because `/` drops the left side when the right side is an absolute
  // path.
  if (!engine::IsContainedRelativePath(contentPath)) {
    engine::Log::Error(engine::Tagged(kTag, "not a content path: " + std::string(contentPath)));
    return std::nullopt;
  }
  std::optional<std::string> bytes = engine::ReadFile(contentRoot_ / std::string(contentPath));
  if (!bytes) engine::Log::Error(engine::Tagged(kTag, "the content has no " + std::string(contentPath)));
  return bytes;
}

std::optional<std::string> DirectoryTableByteSource::LoadPackaged(std::string_view resourcePath) {
  if (!engine::IsContainedRelativePath(resourcePath)) return std::nullopt;
  // The suffix is appended to the text, so "Config/PenTemplateByte" reads
  // "Config/PenTemplateByte.bytes" below the packaged root.
  return engine::ReadFile(packagedRoot_ / (std::string(resourcePath) + ".bytes"));
}
