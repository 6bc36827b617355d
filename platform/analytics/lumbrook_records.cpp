#include "platform/analytics/lumbrook_records.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <fstream>

#include "engine/core/application.h"
#include "engine/render/screen.h"
#include "flow/launcher/qv_native.h"
#include "foundation/invariant.h"
#include "foundation/setting_reader.h"
#include "platform/analytics/lumbrook_setting_asset.h"

namespace {

std::string CpuName() {
  std::ifstream cpuinfo("/proc/cpuinfo");
  for (std::string line; std::getline(cpuinfo, line);) {
    if (line.rfind("model name", 0) != 0) continue;
    std::string::size_type colon = line.find(':');
    if (colon != std::string::npos) return line.substr(line.find_first_not_of(' ', colon + 1));
  }
  return {};
}

int SystemMemoryMegabytes() {
  const long pages = sysconf(_SC_PHYS_PAGES);
  const long pageSize = sysconf(_SC_PAGE_SIZE);
  if (pages <= 0 || pageSize <= 0) return 0;
  return static_cast<int>(static_cast<long long>(pages) * pageSize / (1024 * 1024));
}

}  // namespace

std::string CompactJson(const nlohmann::ordered_json& value) {
  return value.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

nlohmann::ordered_json Props::GetJsonObject() {
  if (!_isSetDefaultValues) {
    _isSetDefaultValues = true;
    struct utsname name {};
    if (uname(&name) == 0) {
      os = std::string(name.sysname) + " " + name.release;
      deviceName = name.nodename;
      cpuType = name.machine;
    }
    deviceModel = QVNative::Instance().GetDeviceModel();
    if (std::string cpu = CpuName(); !cpu.empty()) cpuType = cpu;
    memory = SystemMemoryMegabytes();
    gpuName = "OpenGL ES";
    gpuType = "OpenGLES3";
    gpuVersion = "OpenGL ES 3.0";
    const SettingAsset* settings = SettingReader::ScriptableObject();
    language = Invariant::ToLower(
        engine::SystemLanguageName(settings ? settings->Language : engine::Application::SystemLanguage()));
    screenWidth = engine::Screen::Width();
    screenHeight = engine::Screen::Height();
  }
  nlohmann::ordered_json json = nlohmann::ordered_json::object();
  json["$os"] = os;
  json["$device_name"] = deviceName;
  json["$device_model"] = deviceModel;
  json["$cpu_type"] = cpuType;
  json["$memory"] = memory;
  json["$gpu_name"] = gpuName;
  json["$gpu_memory"] = gpuMemory;
  json["$gpu_type"] = gpuType;
  json["$gpu_version"] = gpuVersion;
  json["$language"] = language;
  json["$screen_width"] = screenWidth;
  json["$screen_height"] = screenHeight;
  if (YQDelegates::getPackResourceVersion) json["res_version"] = YQDelegates::getPackResourceVersion();
  return json;
}

nlohmann::ordered_json LumbrookEvent::GetJsonObject() {
  if (!_isSetDefaultValues) {
    _isSetDefaultValues = true;
    appVersion = engine::Application::Version();
  }
  nlohmann::ordered_json json = nlohmann::ordered_json::object();
  json["$action"] = action;
  json["$time"] = time;
  json["$seq"] = seq;
  json["$network_type"] = networkType;
  json["$app_version"] = appVersion;
  json["$conf_version"] = confVersion;
  if (YQDelegates::getLastResourceVersion) json["res_version"] = YQDelegates::getLastResourceVersion();
  for (size_t i = 0; i < parameters.size(); ++i) json["v" + std::to_string(i + 1)] = parameters[i];
  if (action == "$install" && !LumbrookSettingAsset::Instance().trackDeviceInfo) {
    json["$props"] = props.GetJsonObject();
  } else if (action == "hotUpdate" && !parameters.empty() && parameters[0] == "4" &&
             YQDelegates::getLastResourceVersion) {
    json["$props"] = nlohmann::ordered_json{{"res_version", YQDelegates::getLastResourceVersion()}};
  }
  json["level"] = level;
  return json;
}

void LumbrookEvent::Reset() {
  action.clear();
  networkType.clear();
  confVersion.clear();
  time = 0;
  seq = 0;
  parameters.clear();
  level = -1;
}

void LumbrookMessage::Initialize() {
  uid = QVNative::Instance().GetDeviceUID();
  client = "Android";
}

std::string LumbrookMessage::ToJson() {
  LumbrookSettingAsset& settings = LumbrookSettingAsset::Instance();
  facebookId = settings.facebookId;
  adjustId = settings.androidAdjustId;
  nlohmann::ordered_json json = nlohmann::ordered_json::object();
  json["$uid"] = uid;
  if (settings.useSdk) {
    if (!facebookId.empty()) json["$fb_id"] = facebookId;
    if (!adjustId.empty()) json["$adjust_id"] = adjustId;
  }
  json["$client"] = client;
  json["$timezone"] = timezone;
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  for (LumbrookEvent& event : events) list.push_back(event.GetJsonObject());
  json["$events"] = std::move(list);
  return CompactJson(json);
}

void LumbrookMessage::Reset() {
  timezone.clear();
  events.clear();
}
