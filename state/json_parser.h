#pragma once
// The record-text form of a progress: records "||||||" + key + "######" + value holding the
// application version, the three preference dictionaries as JSON objects and the text form of
// every managed model of the container. Reaches the container through ArchiveManager::Instance.

#include <optional>
#include <string>
#include <string_view>

class JsonParser {
 public:
  static constexpr std::string_view kRecordSeparator = "||||||";
  static constexpr std::string_view kValueSeparator = "######";

  // The packed progress; none when there is no archive manager or preference store.
  static std::optional<std::string> CompactJson();

  // Unpacks a progress. Every record is parsed before anything changes: a damaged preference
  // record, or a text without any record, changes nothing and gives false (logged). Then the preferences are
  // replaced and saved and the models take their text; a model that refuses its text stops there with false.
  static bool HandleJsonString(std::string_view text);

  // One record: the three preference keys, "saveVersion" (ignored), or a model's type name (a
  // name that names no model of the container is ignored). False for a value that does not read.
  static bool ParseData(const std::string& key, const std::string& value);
};
