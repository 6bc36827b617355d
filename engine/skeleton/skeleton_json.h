#pragma once
// Reads our JSON skeleton document (README.md) into SkeletonData, attaching regions from atlases
// by attachment path. Lengths are multiplied by `scale`.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/json_fields.h"
#include "engine/skeleton/atlas.h"
#include "engine/skeleton/skeleton_data.h"

namespace engine {

class SkeletonJson {
 public:
  std::vector<std::shared_ptr<Atlas>> atlases;
  float scale = 1.0f;

  // Nullptr, with the fault in `error()` (and logged), for a broken document: an unknown parent,
  // bone, slot, skin or attachment name, a mesh whose arrays disagree, a missing region.
  std::shared_ptr<SkeletonData> Read(const Json& document, std::string_view name);
  const std::string& error() const { return error_; }

 private:
  std::string error_;
};

}  // namespace engine
