#pragma once
// The fixed names, folders, error texts and service endpoints of asset delivery, and the paths
// derived from the settings and the platform's folders.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "assets/addressable_enums.h"

namespace OSTREL::Addressable {

class AddressableSettings;

// The platform's folders and version, given by the launcher at start-up.
struct PlatformInfo {
  std::string persistentDataPath;   // the writable data folder of the application
  std::string streamingAssetsPath;  // the content folder packed with the application
  std::string dataPath;             // the project data folder (ends in "/Assets" in a project)
  std::string appVersion;           // the application's version text, such as "1.2.3"
};

class Constants {
 public:
  static constexpr int32_t MB = 1048576;
  static constexpr uint32_t DEFAULT_GROUP_VARIANT_VALUE = 0;
  static constexpr std::string_view FILE_URL_PREFIX = "file:///";
  static constexpr std::string_view UPPER_ASSET_PATH_START = "Assets/";
  static constexpr std::string_view LOWER_ASSET_PATH_START = "assets/";
  static constexpr std::string_view RESOURCES_SYMBOL = "/Resources/";
  static constexpr std::string_view MANIFEST_EXTENSION = ".manifest";
  static constexpr std::string_view MAIN_MANIFEST_NAME = "groups.manifest";
  static constexpr std::string_view TREE_MANIFEST_NAME = "mtree.bytes";
  static constexpr std::string_view VERSION_JSON_NAME = "config.json";
  static constexpr char FORWARD_SLASH = '/';
  static constexpr char DOT = '.';
  static constexpr char COMMA = ',';
  static constexpr std::string_view ASSET_BUNDLE_FOLDER_NAME = "AddressableAssetBundles";
  static constexpr std::string_view SCENE_ASSET_BUNDLE_NAME_SUFFIX = "_scenes";
  static constexpr std::string_view ASSET_ASSET_BUNDLE_NAME_SUFFIX = "_assets";
  static constexpr std::string_view EDITOR_FOLDER_MARK = "/Editor/";
  static constexpr std::string_view EDITOR_RESOURCES_FOLDER_MARK = "/Editor Resources/";
  static constexpr std::string_view DHE_ASSEMBLIES_GROUP_NAME = "[dheassemblies]";
  static constexpr std::string_view HOTUPDATE_ASSEMBLIES_GROUP_NAME = "[hotupdateassemblies]";
  static constexpr std::string_view DLL_EXTENSION = ".dll";
  static constexpr std::string_view DLL_BYTES_EXTENSION = ".dll.bytes";
  static constexpr std::string_view RESOURCES_VERSION_PREF_KEY = "ResourcesVersion";
  static constexpr std::string_view EVENT_NAME = "hotUpdate";
  static constexpr std::string_view EMPTY_STRING = "";
  static constexpr std::string_view USER_ABORTED = "408 (User Aborted)";
  static constexpr std::string_view LONG_TIME_NO_DOWNLOADED_BYTE = "408 (Long Time No Downloaded Byte)";
  static constexpr std::string_view REQUESTED_RANGE_NOT_SATISFIABLE = "416 (Requested Range Not Satisfiable)";
  static constexpr std::string_view DISK_FULL = "114514 (Disk Full)";
  static constexpr std::string_view DISK_FULL_CODE = "114514";
  static constexpr std::string_view NONE_SERVER_DOMAINS = "-1 (None Server Domains)";
  // The two endpoints' paths; the host comes from the settings' updateServiceHost.
  static constexpr std::string_view _PUBLIC_HOT_UPDATE_URL = "/unity_up/hot-update/resource";
  static constexpr std::string_view _PUBLIC_FORCE_UPDATE_URL = "/unity_up/force-update/config";
  static constexpr std::string_view RESPONSE_DATA_KEY = "data";
  static constexpr std::string_view RESPONSE_RESOURCE_VERSION_KEY = "resourcesVersion";
  static constexpr std::string_view RESPONSE_SERVER_URL_KEY = "serverUrl";
  static constexpr std::string_view RESPONSE_TIME_OUT_KEY = "timeout";
  static constexpr std::string_view RESPONSE_OPTIONAL_UPDATE_KEY = "optionalUpdate";
  static constexpr std::string_view RESPONSE_FORCE_UPDATE_KEY = "forceUpdate";
  static constexpr std::string_view ZIP_EXTENSION = ".zip";
  static constexpr std::string_view _RESOURCE_VERSION_KEY = "Addressble_ResourceVersion";
  static constexpr int32_t VARIANT_GROUP_MAX_COUNT = 8;
  static constexpr int32_t VARIANT_SUB_MAX_COUNT = 16;

  // Replaces the platform's folders; the derived addresses are built again on next use.
  static void SetPlatform(PlatformInfo platform);
  static const PlatformInfo& Platform();

  static AddressableSettings* Setting();
  static EMode Mode();
  static std::string LastResourceVersion();
  static void SetLastResourceVersion(std::string_view version);
  static std::string PrefixPath();
  static std::string PersistentDataPath();
  static std::string StreamingAssetsPath();
  static std::string LocalFolderPath();
  static std::string PackFolderPath();
  static std::string OutputFolderPath();
  static std::string StreamingAssetsUrl();
  static std::string PersistentDataUrl();
  static std::string PackDomain();
  static const std::vector<std::string>& LocalDomains();
  // The download domains the update service named; none until it answered.
  static const std::optional<std::vector<std::string>>& RemoteDomains();
  static void SetRemoteDomains(std::optional<std::vector<std::string>> domains);
  // Whether a bundle can be downloaded at all: from the build output folder in local mode, from
  // the domains the update service named or can name in the server modes.
  static bool HasDownloadSource();
  static const std::string& FolderAddress();
  // The server folder of a build's versions: bundle id, platform, channel and custom id.
  static std::string FolderAddressOf(const AddressableSettings& settings);
  static std::string HotUpdateUrl();
  static std::string ForceUpdateUrl();
  static const std::string& emptyBuffer();

  // The application's version as a decimal number text for the update service ("1.2.3" gives
  // "10203"); empty, with a logged error, when it holds an invalid part.
  static std::string GetAppVersionNumber();
  static std::string GetAppVersionNumber(std::string_view version);
};

}  // namespace OSTREL::Addressable
