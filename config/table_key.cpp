/*
 * Builds the joined keys and prefixes that table lookups compare with row keys.
 */
#include "config/table_key.h"

std::string TableKey::Join(std::span<const std::string_view> parts) {
  std::string joined;
  for (size_t i = 0; i < parts.size(); ++i) {
    if (i > 0) joined += ':';
    joined += parts[i];
  }
  return joined;
}

std::string TableKey::Prefix(std::span<const std::string_view> parts) {
  std::string prefix;
  for (std::string_view part : parts) {
    prefix += part;
    prefix += ':';
  }
  return prefix;
}

bool TableKey::MatchesPrefix(std::string_view key, std::string_view prefix) {
  // (key + ":").starts_with(prefix), without building the text.
  if (key.size() >= prefix.size()) return key.starts_with(prefix);
  // A shorter key can match only by lacking the final colon: "Pet:3" against "Pet:3:" gives 5 + 1
  // == 6. An empty prefix has already returned above, so back() is valid here.
  return key.size() + 1 == prefix.size() && prefix.back() == ':' && prefix.starts_with(key);
}
