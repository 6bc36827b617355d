/*
 * Both functions search the shared static map once and then work through the found iterator: a
 * read hands out a copy, and an allowed overwrite assigns in place.
 */
#include "painting/doodling/dooding_global.h"

#include "engine/core/log.h"

std::optional<std::any> DoodingGlobal::GetRecording(const std::string& key) {
  auto found = recording.find(key);
  if (found == recording.end()) return std::nullopt;
  return found->second;
}

void DoodingGlobal::AddRecording(const std::string& key, std::any value, bool cover) {
  auto found = recording.find(key);
  if (found == recording.end()) {
    recording.emplace(key, std::move(value));
    return;
  }
  if (!cover) {
    engine::Log::Error(key + ":DoodingGlobal Record False!");
    return;
  }
  found->second = std::move(value);
}
