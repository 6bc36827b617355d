#pragma once
// The settings asset of asset delivery, one per build, loaded from the built-in resources under
// the name "AddressableSettings".

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "assets/addressable_enums.h"

namespace OSTREL::Addressable {

class AddressableSettings {
 public:
  struct TypeExtensionInfo {
    std::string type;
    std::vector<std::string> extensions;
    template <class V>
    void VisitFields(V& v) {
      v("type", type);
      v("extensions", extensions);
    }
  };

  // Reads a built-in resource's text by name; none when there is no such resource.
  using ResourceLoader = std::function<std::optional<std::string>(std::string_view name)>;

  EMode mode = EMode::Development;
  std::string bundleId;
  std::string platform;
  std::string channel;
  std::string extendID;
  std::string prefixPath;
  std::string lastEditorBuildVersion;
  bool autoCalculateDependencies = true;
  int64_t maxDownloadBytePerSecond = 10485760;
  int32_t maxExecutableRequestCount = 4;
  bool logOnLoadDependAssetBundle = false;
  std::vector<std::string> differentialHybridAssemblies;
  std::string encryptKey;
  bool logOnLoadAssetBundleFromMemory = false;
  std::vector<std::string> buildVariantNames;
  uint32_t activeVariant = 0;
  std::optional<std::vector<std::string>> variantNames;
  bool enableLZ4Compress = true;
  bool incrementalBuild = true;
  bool dependenciesAutoEmbedded = false;
  std::vector<TypeExtensionInfo> typeExtensionInfos;
  std::map<std::string, std::vector<std::string>> typeExtensionInfoMap;
  // Scheme and host of the update service ("https://host"); its two paths are fixed in Constants.
  std::string updateServiceHost;
  // The release key that downloaded code images must be signed with: the raw 32-byte Ed25519
  // public key in Base64. Empty means no downloaded image is accepted.
  std::string codeImagePublicKey;

  template <class V>
  void VisitFields(V& v) {
    v("mode", mode);
    v("bundleId", bundleId);
    v("platform", platform);
    v("channel", channel);
    v("extendID", extendID);
    v("prefixPath", prefixPath);
    v("lastEditorBuildVersion", lastEditorBuildVersion);
    v("autoCalculateDependencies", autoCalculateDependencies);
    v("maxDownloadBytePerSecond", maxDownloadBytePerSecond);
    v("maxExecutableRequestCount", maxExecutableRequestCount);
    v("logOnLoadDependAssetBundle", logOnLoadDependAssetBundle);
    v("differentialHybridAssemblies", differentialHybridAssemblies);
    v("encryptKey", encryptKey);
    v("logOnLoadAssetBundleFromMemory", logOnLoadAssetBundleFromMemory);
    v("buildVariantNames", buildVariantNames);
    v("activeVariant", activeVariant);
    v("variantNames", variantNames);
    v("enableLZ4Compress", enableLZ4Compress);
    v("incrementalBuild", incrementalBuild);
    v("dependenciesAutoEmbedded", dependenciesAutoEmbedded);
    v("typeExtensionInfos", typeExtensionInfos);
    v("updateServiceHost", updateServiceHost);
    v("codeImagePublicKey", codeImagePublicKey);
  }

  // The loaded settings: on first use read through the resource loader as JSON; none (with a
  // logged error) when the resource is missing or unreadable.
  static AddressableSettings* Instance();
  // Replaces the stored instance (nullptr forgets it, so the next Instance loads again).
  static void SetInstance(std::unique_ptr<AddressableSettings> settings);
  // An empty loader goes back to the application's built-in resources (FoundationHost).
  static void SetResourceLoader(ResourceLoader loader);

  // Parses the settings document; none when it is not a JSON object.
  static std::unique_ptr<AddressableSettings> FromJson(std::string_view text);
  std::string ToJson();

  std::string customId() const;
  int32_t MaxExecutableRequestCount() const { return maxExecutableRequestCount; }
  bool LogOnLoadDependAssetBundle() const { return false; }
  bool LogOnLoadAssetBundleFromMemory() const { return false; }
  // The 128 variant value names: entry 16 * g + v names value v of variant group g.
  const std::vector<std::string>& VariantNames();
  std::vector<std::string> GetVariantGroupNames(int g);

  void OnBeforeSerialize();
  void OnAfterDeserialize();
};

}  // namespace OSTREL::Addressable
