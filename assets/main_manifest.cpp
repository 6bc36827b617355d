/*
 * Reads and writes the content manifest and answers lookups by asset path, scene name or bundle
 * name. A path or scene lookup takes two steps: the tree gives a variant value holding a bundle
 * name, and manifestMap turns that name into a record. The records belong to the tree, so the
 * pointers handed out are valid only until the tree is replaced or the manifest is destroyed.
 */
#include "assets/main_manifest.h"

#include <filesystem>

#include "assets/constants.h"
#include "engine/core/file_io.h"
#include "engine/core/log.h"

namespace OSTREL::Addressable {

std::unique_ptr<MainManifest> MainManifest::FromBytes(std::string bytes) {
  auto tree = std::make_unique<VirtualTree::BundleFileTree>();
  // Taken before the bytes are moved away, for the error message below.
  const size_t total = bytes.size();
  // The tree's arena takes the bytes first, because the parsed names are views into them and must
  // live as long as the tree.
  engine::ByteReader reader(tree->Arena().KeepBytes(std::move(bytes)));
  auto manifest = std::make_unique<MainManifest>();
  manifest->resourceVersion = reader.String();
  manifest->unityVersion = reader.String();
  manifest->appVersion = reader.String();
  int32_t marker = reader.Int32();
  if (reader.Ok() && marker != kMarker) engine::Log::Error("[Addressable]无效数据");
  // The reader is checked before the tree is read, so a header that is cut short never reaches the
  // tree parser.
  if (!reader.Ok() || !tree->ReadTreeFromBytes(reader)) {
    engine::Log::Error("[Addressable]groups.manifest is malformed or cut short at byte " +
                       std::to_string(reader.Position()) + " of " + std::to_string(total));
    return nullptr;
  }
  manifest->SetManifestTree(std::move(tree));
  return manifest;
}

// Writes the fields in the order FromBytes reads them; a change to one needs the same change in
// the other.
std::string MainManifest::ToBytes() const {
  engine::ByteWriter writer;
  writer.WriteString(resourceVersion);
  writer.WriteString(unityVersion);
  writer.WriteString(appVersion);
  writer.WriteInt32(kMarker);
  if (_manifestTree) {
    _manifestTree->WriteTreeToBytes(writer);
  } else {
    // Without a tree an empty one is written, so the tree section is still there for a reader.
    VirtualTree::BundleFileTree().WriteTreeToBytes(writer);
  }
  return writer.TakeBytes();
}

void MainManifest::SetManifestTree(std::unique_ptr<VirtualTree::BundleFileTree> tree) {
  // The records of a tree that is replaced go with it, and so do their names.
  manifestMap = BundleNameIndex();
  _manifestTree = std::move(tree);
  // A tree without bundle records is still stored, but the map stays empty.
  if (!IsTreeManifestValid()) return;
  manifestMap.EnterAll(_manifestTree->manifests);
}

bool MainManifest::IsTreeManifestValid() const { return _manifestTree && !_manifestTree->manifests.empty(); }

// Asks the tree alone. It can be true where TryGetManifestByAssetPathAndVariant fails because the
// bundle has no record.
bool MainManifest::ContainsAssetPath(uint32_t variant, std::string_view assetPath) {
  const VirtualTree::VariantValue* value = nullptr;
  return _manifestTree && _manifestTree->TryGetFile(assetPath, value, variant);
}

bool MainManifest::ContainsSceneName(uint32_t variant, const std::string& sceneName) {
  const VirtualTree::VariantValue* value = nullptr;
  return _manifestTree && _manifestTree->TryGetScene(sceneName, value, variant);
}

bool MainManifest::ContainsManifest(std::string_view name) const { return manifestMap.contains(name); }

bool MainManifest::TryGetManifestByName(std::string_view name, const GroupManifest*& manifest) const {
  auto it = manifestMap.find(name);
  manifest = it == manifestMap.end() ? nullptr : it->second;
  return manifest != nullptr;
}

// Both outputs are cleared first. "ui_assets" can fill only the first and "ui_scenes" only the
// second, while "ui" looks up both names.
bool MainManifest::TryGetManifestByName(const std::string& name, const GroupManifest*& assetsManifest,
                                        const GroupManifest*& scenesManifest) const {
  assetsManifest = nullptr;
  scenesManifest = nullptr;
  if (name.ends_with(Constants::ASSET_ASSET_BUNDLE_NAME_SUFFIX)) return TryGetManifestByName(name, assetsManifest);
  if (name.ends_with(Constants::SCENE_ASSET_BUNDLE_NAME_SUFFIX)) return TryGetManifestByName(name, scenesManifest);
  bool assets = TryGetManifestByName(name + std::string(Constants::ASSET_ASSET_BUNDLE_NAME_SUFFIX), assetsManifest);
  // A statement of its own: joined to the line above with ||, it would be skipped whenever the
  // assets bundle is found, leaving scenesManifest null.
  bool scenes = TryGetManifestByName(name + std::string(Constants::SCENE_ASSET_BUNDLE_NAME_SUFFIX), scenesManifest);
  return assets || scenes;
}

// Second step of the path and scene lookups. A name that the tree gives but the map lacks means
// the manifest contradicts itself, so it is logged, unlike a plain miss.
bool MainManifest::ResolveBundle(const VirtualTree::VariantValue* value, const GroupManifest*& manifest) const {
  manifest = nullptr;
  if (!value) return false;
  if (!TryGetManifestByName(value->manifestName, manifest)) {
    engine::Log::Error("[Addressable]FileTree返回的AssetBundle不存在");
    return false;
  }
  return true;
}

bool MainManifest::TryGetManifestByAssetPathAndVariant(std::string_view assetPath, uint32_t variant,
                                                       const GroupManifest*& manifest) {
  manifest = nullptr;
  const VirtualTree::VariantValue* value = nullptr;
  if (!_manifestTree || !_manifestTree->TryGetFile(assetPath, value, variant)) return false;
  return ResolveBundle(value, manifest);
}

bool MainManifest::TryGetManifestBySceneNameAndVariant(const std::string& sceneName, uint32_t variant,
                                                       const GroupManifest*& manifest) {
  manifest = nullptr;
  const VirtualTree::VariantValue* value = nullptr;
  if (!_manifestTree || !_manifestTree->TryGetScene(sceneName, value, variant)) return false;
  return ResolveBundle(value, manifest);
}

// The result is reset first and assetPath is set last, so a failed lookup leaves an empty path and
// a null record.
bool MainManifest::TryGetValueByAssetPathAndVariant(std::string_view assetPath, uint32_t variant,
                                                    VariantValue& result) {
  result = VariantValue{};
  const VirtualTree::VariantValue* value = nullptr;
  if (!_manifestTree || !_manifestTree->TryGetFile(assetPath, value, variant)) return false;
  if (!ResolveBundle(value, result.manifest)) return false;
  result.assetPath = value->assetPath;
  return true;
}

std::string MainManifest::GetMainManifestSavePath(std::string_view version) {
  if (version.empty()) {
    engine::Log::Error("[Addressable]不能传入空的版本号");
    return "";
  }
  // Checked before the path is built, so a refused version creates no folder.
  if (!engine::IsPlainName(version)) {
    engine::Log::Error("[Addressable]refused a resource version that is not a plain folder name");
    return "";
  }
  std::string folder = Constants::LocalFolderPath() + "/" + std::string(version);
  std::error_code ec;
  // This overload reports failure through ec and does not throw for file system errors; the path
  // is returned either way.
  std::filesystem::create_directories(folder, ec);
  return folder + "/" + std::string(Constants::MAIN_MANIFEST_NAME);
}

}  // namespace OSTREL::Addressable
