#pragma once
// The game's content built into a test's data folder: its manifest and settings, and its asset
// bundles serving content paths by asset type, as the asset layer serves the loaded bundles in the
// game.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "assets/addressable_settings.h"
#include "assets/asset_bundle.h"
#include "assets/asset_bundle_assets.h"
#include "assets/dynamic_texture.h"
#include "assets/main_manifest.h"
#include "config/table_byte_source.h"
#include "effects/shadertoy/shader_toy_renderer_asset.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/file_io.h"
#include "engine/core/game_object.h"
#include "engine/core/ref_json.h"
#include "engine/render/sprite.h"
#include "engine/render/texture_2d.h"
#include "engine/skeleton/skeleton_data_asset.h"
#include "foundation/animation_curve_asset.h"
#include "foundation/invariant.h"
#include "foundation/utilities.h"
#include "tools/content_builder.h"

// Serves the tables from the built table bundle, as the asset system does at start-up.
class BundleTableSource : public ITableByteSource {
 public:
  BundleTableSource(std::unique_ptr<OSTREL::Addressable::AssetBundle> bundle, std::string prefixPath)
      : bundle_(std::move(bundle)), prefixPath_(std::move(prefixPath)) {}
  std::optional<std::string> LoadContent(std::string_view contentPath) override {
    const std::string* bytes =
        bundle_->LoadAsset(Invariant::ToLower(prefixPath_ + "/" + std::string(contentPath)));
    if (!bytes) return std::nullopt;
    return *bytes;
  }
  std::optional<std::string> LoadPackaged(std::string_view) override { return std::nullopt; }

 private:
  std::unique_ptr<OSTREL::Addressable::AssetBundle> bundle_;
  std::string prefixPath_;
};

class BuiltGameContent {
 public:
  using AssetBundle = OSTREL::Addressable::AssetBundle;
  using GroupManifest = OSTREL::Addressable::GroupManifest;

  // Builds the content sources into `dataFolder` and opens every asset bundle of the build; false
  // when the build or its manifest or settings fail.
  bool Build(const std::filesystem::path& contentSources, const std::filesystem::path& dataFolder) {
    pack_ = dataFolder / "StreamingAssets/AddressableAssetBundles";
    if (!ContentBuilder::Build(contentSources, dataFolder)) return false;
    manifest_ = OSTREL::Addressable::MainManifest::FromBytes(engine::ReadFile(pack_ / "groups.manifest").value_or(""));
    auto settings = OSTREL::Addressable::AddressableSettings::FromJson(
        engine::ReadFile(contentSources / "Resources/AddressableSettings.json").value_or(""));
    if (!manifest_ || !settings) return false;
    prefix_ = settings->prefixPath;
    for (const auto& [name, record] : manifest_->manifestMap)
      if (!record->isScene) assetBundles_.push_back(Load(*record));
    return true;
  }

  OSTREL::Addressable::MainManifest* manifest() const { return manifest_.get(); }
  const std::filesystem::path& Pack() const { return pack_; }

  // The path a content path is stored under in the bundles.
  std::string Stored(std::string_view contentPath) const {
    return Invariant::ToLower(prefix_ + "/" + std::string(contentPath));
  }

  // The config tables of the build served from its table bundle; none without that bundle.
  std::unique_ptr<BundleTableSource> TableSource() const {
    const GroupManifest* tables = nullptr;
    if (!manifest_ || !manifest_->TryGetManifestByName("configtables_assets", tables)) return nullptr;
    return std::make_unique<BundleTableSource>(Load(*tables), prefix_);
  }

  // The bundle of a record, loaded and checked as the game loads it.
  std::unique_ptr<AssetBundle> Load(const GroupManifest& record) const {
    return AssetBundle::LoadFromFile(pack_ / (std::string(record.name) + "_" + std::to_string(record.crc)), record.crc);
  }

  std::shared_ptr<AssetBundle> BundleOf(std::string_view contentPath) const {
    const std::string stored = Stored(contentPath);
    for (const std::shared_ptr<AssetBundle>& bundle : assetBundles_)
      if (bundle && bundle->LoadAsset(stored)) return bundle;
    return nullptr;
  }

  // Content paths, of templates' references and of code's loads, are served from this build's
  // bundles, as the asset layer serves them from the loaded bundles in the game; until StopServing.
  void ServeAssets() const {
    engine::AssetPathResolver::Install([this](std::string_view path, std::type_index type) { return LoadAsset(path, type); });
    Utilities::SetAssetAccess({[this](std::string_view path, std::string_view, std::type_index type) {
                                 return LoadAsset(path, type);
                               },
                               [this](std::string_view path) { return BundleOf(path) != nullptr; }});
  }
  static void StopServing() {
    Utilities::SetAssetAccess({});
    engine::AssetPathResolver::Install({});
  }

  // The asset at a content path as the type asked for, or null.
  engine::Object* LoadAsset(std::string_view contentPath, std::type_index type) const {
    using OSTREL::Addressable::AssetBundleAssets;
    std::shared_ptr<AssetBundle> bundle = BundleOf(contentPath);
    if (!bundle) return nullptr;
    const std::string stored = Stored(contentPath);
    if (type == typeid(engine::Sprite)) return AssetBundleAssets::LoadAsset<engine::Sprite>(bundle, stored);
    if (type == typeid(engine::Texture2D)) return AssetBundleAssets::LoadAsset<engine::Texture2D>(bundle, stored);
    if (type == typeid(engine::GameObject)) return AssetBundleAssets::LoadAsset<engine::GameObject>(bundle, stored);
    if (type == typeid(engine::Texture)) return AssetBundleAssets::LoadAsset<engine::Texture>(bundle, stored);
    if (type == typeid(engine::Mesh)) return AssetBundleAssets::LoadAsset<engine::Mesh>(bundle, stored);
    if (type == typeid(engine::Material)) return AssetBundleAssets::LoadAsset<engine::Material>(bundle, stored);
    if (type == typeid(ShaderToyRendererAsset)) return AssetBundleAssets::LoadAsset<ShaderToyRendererAsset>(bundle, stored);
    if (type == typeid(QVLibraryUnityDynamicTexture::DynamicTexture))
      return AssetBundleAssets::LoadAsset<QVLibraryUnityDynamicTexture::DynamicTexture>(bundle, stored);
    if (type == typeid(engine::SkeletonDataAsset))
      return AssetBundleAssets::LoadAsset<engine::SkeletonDataAsset>(bundle, stored);
    if (type == typeid(engine::AnimatorController))
      return AssetBundleAssets::LoadAsset<engine::AnimatorController>(bundle, stored);
    if (type == typeid(AnimationCurveAsset)) return AssetBundleAssets::LoadAsset<AnimationCurveAsset>(bundle, stored);
    return nullptr;
  }

 private:
  std::filesystem::path pack_;
  std::unique_ptr<OSTREL::Addressable::MainManifest> manifest_;
  std::string prefix_;
  std::vector<std::shared_ptr<AssetBundle>> assetBundles_;
};
