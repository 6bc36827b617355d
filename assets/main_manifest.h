#pragma once
// The parsed content manifest "groups.manifest" of one resource version: the bundle records and
// the virtual file tree, with the lookups of assets, scenes and bundles by name.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "assets/bundle_file_tree.h"
#include "assets/bundle_name_index.h"
#include "assets/group_manifest.h"

namespace OSTREL::Addressable {

class MainManifest {
 public:
  static constexpr int32_t kMarker = 114514;

  struct VariantValue {
    std::string assetPath;
    const GroupManifest* manifest = nullptr;
  };

  std::string resourceVersion;
  std::string unityVersion;
  std::string appVersion;
  // Bundle name to record; the names view the records' own, which the tree keeps.
  BundleNameIndex manifestMap;

  // Parses a whole manifest; none (logged) when the bytes are malformed or cut short, so that no
  // partial manifest is ever used. The manifest keeps the bytes (move them in), and its names,
  // texts and bundle records view them.
  static std::unique_ptr<MainManifest> FromBytes(std::string bytes);
  std::string ToBytes() const;

  VirtualTree::BundleFileTree* ManifestTree() const { return _manifestTree.get(); }
  // Stores the tree; a valid one fills manifestMap (a later record of a name replaces an earlier),
  // which holds the records of this tree only.
  void SetManifestTree(std::unique_ptr<VirtualTree::BundleFileTree> tree);
  bool IsTreeManifestValid() const;

  bool ContainsAssetPath(uint32_t variant, std::string_view assetPath);
  bool ContainsSceneName(uint32_t variant, const std::string& sceneName);
  bool ContainsManifest(std::string_view name) const;
  bool TryGetManifestByName(std::string_view name, const GroupManifest*& manifest) const;
  // A name ending in "_assets" or "_scenes" fills that output; a group name tries both bundles.
  bool TryGetManifestByName(const std::string& name, const GroupManifest*& assetsManifest,
                            const GroupManifest*& scenesManifest) const;
  bool TryGetManifestByAssetPathAndVariant(std::string_view assetPath, uint32_t variant,
                                           const GroupManifest*& manifest);
  bool TryGetManifestBySceneNameAndVariant(const std::string& sceneName, uint32_t variant,
                                           const GroupManifest*& manifest);
  bool TryGetValueByAssetPathAndVariant(std::string_view assetPath, uint32_t variant, VariantValue& result);

  // "<local folder>/<version>/groups.manifest", creating the version folder. Empty (logged) when
  // the version is not a plain folder name: versions come from the update service.
  static std::string GetMainManifestSavePath(std::string_view version);

 private:
  bool ResolveBundle(const VirtualTree::VariantValue* value, const GroupManifest*& manifest) const;

  std::unique_ptr<VirtualTree::BundleFileTree> _manifestTree;
};

}  // namespace OSTREL::Addressable
