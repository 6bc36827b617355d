#pragma once
// A content tool's records against the designer save committed under content/.

#include <nlohmann/json.hpp>

// The same record, its place read as the game reads it (in single precision).
inline bool SameDesignerRecord(const nlohmann::json& saved, const nlohmann::json& record) {
  nlohmann::json a = saved, b = record;
  if (a.contains("LocalPosition") != b.contains("LocalPosition")) return false;
  if (a.contains("LocalPosition")) {
    for (const char* axis : {"X", "Y"})
      if (a["LocalPosition"][axis].get<float>() != b["LocalPosition"][axis].get<float>()) return false;
    a.erase("LocalPosition");
    b.erase("LocalPosition");
  }
  return a == b;
}
