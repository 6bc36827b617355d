#pragma once
// Whole JSON files of the painting pages (read with their members in file order): a value converted to text and written to its file, or a
// file read and parsed. A type takes part through two free functions found by argument lookup:
//   std::string ToJsonText(const T&);                            // may throw on a value it cannot write
//   bool FromJsonText(const nlohmann::ordered_json&, T&);              // false for a document of the wrong shape
// Files are read and written directly (never through the evicting disk cache) and every write is
// atomic, so a crash mid-save leaves the old file whole.

#include <exception>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/file_io.h"
#include "engine/core/log.h"

class JsonTool {
 public:
  // The file's text as read: none when it cannot be read.
  static std::optional<std::string> ReadText(const std::string& fileName);

  // "SaveJson  " and the file name are logged; nothing is written when the conversion fails.
  template <class T>
  static bool SaveJson(const std::string& _fileName, const T& _obj) {
    engine::Log::Message("SaveJson  " + _fileName);
    std::optional<std::string> str;
    if (!JsonToString(_obj, str)) return false;
    return engine::WriteFileAtomic(_fileName, *str);
  }

  // The JSON text of the value; false (with the error "JsonTool:" and the message) when the writer
  // throws.
  template <class T>
  static bool JsonToString(const T& json, std::optional<std::string>& str) {
    try {
      str = ToJsonText(json);
      return true;
    } catch (const std::exception& ex) {
      engine::Log::Error(std::string("JsonTool:") + ex.what());
      str.reset();
      return false;
    }
  }

  // The file parsed into T; none (with the error "JsonTool:" and the message) when it is missing,
  // is no JSON or does not have T's shape. `ignoreVersion` is kept for callers of the cached
  // reader: the file is always read as it is on disk.
  template <class T>
  static std::optional<T> ReadJson(const std::string& _fileName, bool ignoreVersion) {
    (void)ignoreVersion;
    engine::Log::Message("ReadJson  " + _fileName);
    std::optional<std::string> text = ReadText(_fileName);
    if (!text) {
      engine::Log::Error("JsonTool:cannot read " + _fileName);
      return std::nullopt;
    }
    engine::Log::Message(_fileName + "  " + *text);
    nlohmann::ordered_json document = nlohmann::ordered_json::parse(*text, nullptr, false);
    T value{};
    if (document.is_discarded()) {
      engine::Log::Error("JsonTool:" + _fileName + " is not valid JSON");
      return std::nullopt;
    }
    if (!FromJsonText(document, value)) {
      engine::Log::Error("JsonTool:" + _fileName + " does not hold the expected document");
      return std::nullopt;
    }
    return value;
  }
};
