#pragma once
// Builds a content manifest "groups.manifest" from bundle records and asset paths, for the content
// tools and the tests; the bytes read back through MainManifest::FromBytes.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "assets/main_manifest.h"

namespace OSTREL::Addressable {

class ManifestWriter {
 public:
  // `rootName` names the tree's root node, the first element of every asset path.
  explicit ManifestWriter(std::string rootName = "assets");

  std::string resourceVersion;
  std::string unityVersion;
  std::string appVersion;
  std::string treeName = "VirtualFileTree";
  uint32_t activeVariant = 0;

  // Copies the record and its texts: they need only be valid during the call.
  void AddBundle(const GroupManifest& manifest);
  // Adds a file (or a scene) at a '/'-separated path that starts with the root's name, creating
  // its directories. No variants leaves the node without data. False (logged) when the path does
  // not start at the root, is empty, or runs through a file.
  bool AddFile(std::string_view path, std::optional<std::vector<VirtualTree::VariantItem>> variants,
               bool isScene = false);

  std::string ToBytes() const;

 private:
  std::unique_ptr<VirtualTree::BundleFileTree> tree_;
};

}  // namespace OSTREL::Addressable
