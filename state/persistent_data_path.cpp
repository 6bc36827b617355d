/*
 * Keeps the folder in a function-local string, created on first use.
 */
#include "state/persistent_data_path.h"

namespace {

std::string& Storage() {
  static std::string path = "persistent";
  return path;
}

}  // namespace

const std::string& PersistentDataPath::Get() { return Storage(); }

// Strips trailing slashes: "data//" becomes "data", while "/" stays.
void PersistentDataPath::Set(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  Storage() = std::move(path);
}
