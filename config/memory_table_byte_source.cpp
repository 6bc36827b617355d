/*
 * Serves table bytes from two separate maps, returning copies that later `SetContent`,
 * `SetPackaged` or `Clear` calls do not change.
 */
#include "config/memory_table_byte_source.h"

#include "engine/core/log.h"

std::optional<std::string> MemoryTableByteSource::LoadContent(std::string_view contentPath) {
  auto it = content_.find(contentPath);
  if (it == content_.end()) {
    engine::Log::Error(engine::Tagged("ConfigTables", "the content has no " + std::string(contentPath)));
    return std::nullopt;
  }
  return it->second;
}

std::optional<std::string> MemoryTableByteSource::LoadPackaged(std::string_view resourcePath) {
  auto it = packaged_.find(resourcePath);
  // A packaged miss is silent, unlike a content miss.
  if (it == packaged_.end()) return std::nullopt;
  return it->second;
}
