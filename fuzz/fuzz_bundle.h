#pragma once
// The fuzz input as one file of a content bundle built in memory, beside fixed files, for the
// inputs that reach the game only through a loaded bundle.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "assets/asset_bundle.h"

namespace fuzz {

inline std::shared_ptr<OSTREL::Addressable::AssetBundle> BundleOf(
    std::vector<std::pair<std::string, std::string>> files) {
  using OSTREL::Addressable::AssetBundle;
  const std::string bytes = AssetBundle::Build("fuzz", files);
  return AssetBundle::LoadFromMemory(bytes, AssetBundle::Crc32(bytes));
}

}  // namespace fuzz
