/*
 * Keeps the data folder and version text in one function-local static, built on first use.
 */
#include "state/app_environment.h"

namespace {

struct Values {
  std::string persistentDataPath = "persistent";
  std::string version;
};

Values& TheValues() {
  static Values values;
  return values;
}

}  // namespace

const std::string& AppEnvironment::persistentDataPath() { return TheValues().persistentDataPath; }

// "data//" is stored as "data", while a lone "/" stays because the loop stops at one character.
void AppEnvironment::SetPersistentDataPath(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  TheValues().persistentDataPath = std::move(path);
}

const std::string& AppEnvironment::version() { return TheValues().version; }

void AppEnvironment::SetVersion(std::string version) { TheValues().version = std::move(version); }
