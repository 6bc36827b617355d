#pragma once
// The engine's key and value preference store: int, float and string values by key, kept in
// memory and written to one file by Save (and by the engine when the application quits).
// The file is written atomically; a damaged file is logged and read as empty.

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

class Prefs {
 public:
  // Points the store at its file and loads it, dropping unsaved values. The engine sets
  // "<persistent data path>/prefs.json" at start-up; tests point it at a temporary folder.
  static void Open(const std::filesystem::path& file);
  static const std::filesystem::path& File();

  static int GetInt(std::string_view key, int defaultValue = 0);
  static float GetFloat(std::string_view key, float defaultValue = 0.0f);
  static std::string GetString(std::string_view key, std::string_view defaultValue = "");
  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  // A key or text that is not valid UTF-8 is refused (logged) and changes nothing.
  static void SetString(std::string_view key, std::string_view value);
  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();
  // Writes the file when something changed since the last save. False when writing failed; never
  // throws.
  static bool Save();
};

}  // namespace engine
