#pragma once
// A built-in text or binary file loaded as an asset: its bytes as they are on disk.

#include <string>
#include <string_view>

#include "engine/core/object.h"

namespace engine {

class TextAsset : public Object {
 public:
  TextAsset(std::string_view name, std::string bytes) : bytes_(std::move(bytes)) { SetName(name); }

  const std::string& Bytes() const { return bytes_; }
  std::string_view Text() const { return bytes_; }

 private:
  std::string bytes_;
};

}  // namespace engine
