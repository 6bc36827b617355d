#include "assets/constants.h"

#include <charconv>

#include "assets/addressable_settings.h"
#include "assets/extensions.h"
#include "engine/core/log.h"
#include "engine/core/prefs.h"

namespace OSTREL::Addressable {
namespace {

struct ConstantsState {
  PlatformInfo platform;
  std::optional<std::vector<std::string>> remoteDomains;
  std::optional<std::vector<std::string>> localDomains;
  std::optional<std::string> address;
  AddressableSettings* addressSettings = nullptr;
};

ConstantsState& State() {
  static ConstantsState state;
  return state;
}

// Like .NET's Int32.TryParse: optional surrounding white space and sign, decimal digits.
bool TryParseInt32(std::string_view text, int32_t& value) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return false;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc() && end == text.data() + text.size();
}

}  // namespace

void Constants::SetPlatform(PlatformInfo platform) {
  ConstantsState& state = State();
  state.platform = std::move(platform);
  state.localDomains.reset();
  state.address.reset();
}

const PlatformInfo& Constants::Platform() { return State().platform; }

AddressableSettings* Constants::Setting() { return AddressableSettings::Instance(); }

EMode Constants::Mode() {
  AddressableSettings* settings = Setting();
  if (!settings) return EMode::Development;
  // There is no editor in this engine, so a development build is always misconfigured.
  if (settings->mode == EMode::Development) engine::Log::Error("[Addressable]开发模式只能在Editor中使用");
  return settings->mode;
}

std::string Constants::LastResourceVersion() { return engine::Prefs::GetString(_RESOURCE_VERSION_KEY, ""); }

void Constants::SetLastResourceVersion(std::string_view version) {
  engine::Prefs::SetString(_RESOURCE_VERSION_KEY, version);
}

std::string Constants::PrefixPath() {
  AddressableSettings* settings = Setting();
  if (!settings) return "";
  if (settings->prefixPath.empty()) engine::Log::Error("[Addressable]必须给定一个用于路径拼接的前缀路径");
  return settings->prefixPath;
}

std::string Constants::PersistentDataPath() { return State().platform.persistentDataPath; }
std::string Constants::StreamingAssetsPath() { return State().platform.streamingAssetsPath; }

std::string Constants::LocalFolderPath() {
  return PersistentDataPath() + "/" + std::string(ASSET_BUNDLE_FOLDER_NAME);
}

std::string Constants::PackFolderPath() {
  return StreamingAssetsPath() + "/" + std::string(ASSET_BUNDLE_FOLDER_NAME);
}

std::string Constants::OutputFolderPath() {
  std::string data = State().platform.dataPath;
  if (data.ends_with("/Assets")) data.resize(data.size() - 7);
  return data + "/" + std::string(ASSET_BUNDLE_FOLDER_NAME) + "/Outputs";
}

std::string Constants::StreamingAssetsUrl() { return Extensions::ToURL(StreamingAssetsPath()); }
std::string Constants::PersistentDataUrl() { return Extensions::ToURL(PersistentDataPath()); }

std::string Constants::PackDomain() {
  return StreamingAssetsUrl() + "/" + std::string(ASSET_BUNDLE_FOLDER_NAME) + "/";
}

const std::vector<std::string>& Constants::LocalDomains() {
  ConstantsState& state = State();
  if (!state.localDomains)
    state.localDomains = std::vector<std::string>{Extensions::ToURL(Extensions::FormatPath(OutputFolderPath())) + "/"};
  return *state.localDomains;
}

const std::optional<std::vector<std::string>>& Constants::RemoteDomains() { return State().remoteDomains; }

void Constants::SetRemoteDomains(std::optional<std::vector<std::string>> domains) {
  State().remoteDomains = std::move(domains);
}

const std::string& Constants::FolderAddress() {
  ConstantsState& state = State();
  AddressableSettings* settings = Setting();
  // Built once per settings instance: a replaced instance stands for another build.
  if (!state.address || state.addressSettings != settings) {
    state.addressSettings = settings;
    state.address = settings ? FolderAddressOf(*settings) : std::string();
  }
  return *state.address;
}

std::string Constants::FolderAddressOf(const AddressableSettings& settings) {
  return settings.bundleId + "/" + settings.platform + "/" + settings.channel + "/" + settings.customId();
}

bool Constants::HasDownloadSource() {
  switch (Mode()) {
    case EMode::Development:
      return false;
    case EMode::Local:
      return true;
    case EMode::PrivateServer:
    case EMode::PublicServer:
      break;
  }
  const auto& domains = RemoteDomains();
  if (domains && !domains->empty()) return true;
  AddressableSettings* settings = Setting();
  return settings && !settings->updateServiceHost.empty();
}

std::string Constants::HotUpdateUrl() {
  AddressableSettings* settings = Setting();
  return (settings ? settings->updateServiceHost : std::string()) + std::string(_PUBLIC_HOT_UPDATE_URL);
}

std::string Constants::ForceUpdateUrl() {
  AddressableSettings* settings = Setting();
  return (settings ? settings->updateServiceHost : std::string()) + std::string(_PUBLIC_FORCE_UPDATE_URL);
}

const std::string& Constants::emptyBuffer() {
  static const std::string empty;
  return empty;
}

std::string Constants::GetAppVersionNumber() { return GetAppVersionNumber(State().platform.appVersion); }

std::string Constants::GetAppVersionNumber(std::string_view version) {
  std::string joined;
  size_t start = 0;
  bool first = true;
  while (true) {
    size_t dot = version.find('.', start);
    std::string_view part = version.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start);
    int32_t value = 0;
    if (part.empty() || !TryParseInt32(part, value)) {
      engine::Log::Error("[Addressable]" + std::string(version) + "存在有无效字符串");
      return "";
    }
    if (!first && part.size() == 1) {
      joined += (value < 10 ? "0" : "") + std::to_string(value);
    } else {
      joined += part;
    }
    first = false;
    if (dot == std::string_view::npos) break;
    start = dot + 1;
  }
  int32_t number = 0;
  if (!TryParseInt32(joined, number)) {
    engine::Log::Error("[Addressable]" + joined + "无法转为int");
    return "";
  }
  return joined;
}

}  // namespace OSTREL::Addressable
