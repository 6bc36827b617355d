#pragma once
// A small store of values by key that lives for the whole run.

#include <any>
#include <map>
#include <optional>
#include <string>

#include "sandbox/sandbox_mono_behaviour.h"

class DoodingGlobal : public Sandbox::SandboxMonoBehaviour {
 public:
  static inline std::map<std::string, std::any> recording;

  // The value, or none.
  static std::optional<std::any> GetRecording(const std::string& key);
  // An existing key keeps its value (logged) unless `cover` is set.
  static void AddRecording(const std::string& key, std::any value, bool cover);
  static void RemoveRecording(const std::string& key) { recording.erase(key); }
};
