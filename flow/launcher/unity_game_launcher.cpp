#include "flow/launcher/unity_game_launcher.h"

#include <algorithm>
#include <cctype>
#include <memory>

#include <nlohmann/json.hpp>

#include "assets/addressable_helper.h"
#include "assets/addressable_settings.h"
#include "assets/addressable_system.h"
#include "assets/constants.h"
#include "assets/hot_assembly_loader.h"
#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "engine/core/resources.h"
#include "foundation/i18n.h"
#include "foundation/runtime_debug.h"
#include "foundation/setting_reader.h"
#include "flow/launcher/aot_ui_popup_update.h"
#include "flow/launcher/launch_scene_script.h"
#include "flow/launcher/qv_native.h"
#include "sound/folder_sound_asset_loader.h"
#include "sound/sound_environment.h"
#include "sound/sound_manager.h"
#include "state/disk_helper.h"
#include "state/mossfold.h"

namespace {

using OSTREL::Addressable::AddressableHelper;
using OSTREL::Addressable::AddressableManager;
using OSTREL::Addressable::Constants;
using OSTREL::Addressable::EMode;
using OSTREL::Addressable::HotAssemblyLoader;
using EErrorCode = UnityGameLauncher::EErrorCode;
using EErrorStatus = UnityGameLauncher::EErrorStatus;

constexpr const char* kNativeBridgeTemplate = "Prefabs/_QVLibraryUnity_";

// The corner sequences of the two hidden switches.
const std::vector<CommandPosEnum> kLogSwitcherPositions = {CommandPosEnum::LeftTop, CommandPosEnum::RightTop,
                                                           CommandPosEnum::LeftTop, CommandPosEnum::RightTop,
                                                           CommandPosEnum::RightBottom};
const std::vector<CommandPosEnum> kConsoleServerPositions = {CommandPosEnum::LeftBottom, CommandPosEnum::RightBottom,
                                                             CommandPosEnum::LeftBottom, CommandPosEnum::RightBottom,
                                                             CommandPosEnum::LeftTop};

SettingAsset* Settings() { return SettingReader::ScriptableObject(); }

bool IsChineseSetting() {
  SettingAsset* settings = Settings();
  if (!settings) return false;
  std::string name(engine::SystemLanguageName(settings->Language));
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
  return name == "chinese";
}

UnityGameLauncher::Services DefaultServices() {
  UnityGameLauncher::Services s;
  s.forceUpdateServerRequest = [](AddressableManager::UpdateAnswer answer) {
    return AddressableManager::ForceUpdateServerRequest(std::move(answer));
  };
  s.preload = [](UnityGameLauncher::OnFinished done, UnityGameLauncher::OnProgress progress) {
    return AddressableManager::Preload(std::move(done), std::move(progress));
  };
  s.verify = [](bool remoteCheck, UnityGameLauncher::OnProgress progress) {
    return AddressableManager::Verify(remoteCheck, std::move(progress));
  };
  s.loadDHEDll = [](std::function<void(EErrorCode)> done, std::function<void(float)> progress, std::string key) {
    return HotAssemblyLoader::LoadDHEDll(std::move(done), std::move(progress), std::move(key));
  };
  s.process = [](UnityGameLauncher::OnFinished done, UnityGameLauncher::OnProgress progress) {
    return AddressableManager::Process(std::move(done), std::move(progress));
  };
  s.isUsingAssetBundle = [] { return AddressableHelper::IsUsingAssetBundle(); };
  s.availableSpace = [] { return DiskHelper::CheckAvailableSpace(); };
  // Downloaded bundles live only in asset delivery's versioned folders, which it sweeps itself;
  // the engine keeps no other bundle cache, so there is nothing more to clear.
  s.clearBundleCache = [] {};
  s.createGameLauncher = [] {
    auto* original =
        AddressableHelper::LoadAssetAtPath<engine::GameObject>(UnityGameLauncher::kGameLauncherPath, "");
    if (!original) {
      engine::Log::Error(std::string("no game launcher at ") + UnityGameLauncher::kGameLauncherPath);
      return;
    }
    engine::Object::Instantiate(original);
  };
  // The sound library reads its documents and clips from the packaged resources folder (its
  // "rootPath" below it comes from the resource "SoundGlobalSetting").
  s.preloadSounds = [] {
    if (!QVLibraryUnitySound::SoundEnvironment::AssetLoader() && !engine::Application::DataPath().empty())
      QVLibraryUnitySound::SoundEnvironment::SetAssetLoader(
          std::make_shared<QVLibraryUnitySound::FolderSoundAssetLoader>(
              std::filesystem::path(engine::Application::DataPath()) / "Resources"));
    QVLibraryUnitySound::SoundManager::PreloadQVSoundResources();
  };
  // Analytics belongs to the platform layer, which installs its set-up here.
  s.initializeAnalytics = [] {};
  s.registerAddressableSystem = [](engine::arch::IArchitecture& arch) {
    arch.RegisterSystem(std::make_unique<OSTREL::Addressable::AddressableSystem>(), /*initImmediate=*/false);
  };
  return s;
}

}  // namespace

UnityGameLauncher::Services& UnityGameLauncher::services() {
  static Services services = DefaultServices();
  return services;
}

void UnityGameLauncher::ResetServices() {
  services() = DefaultServices();
  errorStatus = EErrorStatus::None;
}

std::string UnityGameLauncher::ClearCacheKey() { return "ClearCache_" + QVNative::Instance().GetThisAppVerName(); }

std::string UnityGameLauncher::VersionLabel() {
  return QVNative::Instance().GetThisAppVerName() + "(" + AddressableHelper::GetLastResourceVersion() + ")";
}

void UnityGameLauncher::Awake() {
  engine::Application::SetRunInBackground(true);
  SetLanguage();
  // The engine draws with one fixed pipeline: there is no render-pipeline asset to install.
  SetFacebook();
  SetResourceVersion();
}

void UnityGameLauncher::Start() { StartCoroutine(StartRoutine()); }

void UnityGameLauncher::Update() { SetResourceVersion(); }

void UnityGameLauncher::SetLanguage() {
  if (SettingAsset* settings = Settings())
    settings->Language = I18N::isChinese() ? engine::SystemLanguage::Chinese : engine::SystemLanguage::English;
}

void UnityGameLauncher::SetFacebook() {
  if (engine::GameObject* go = facebook.Get()) engine::Object::DontDestroyOnLoad(go);
}

void UnityGameLauncher::SetResourceVersion() {
  if (engine::Text* label = version.Get()) label->text = VersionLabel();
}

engine::Routine UnityGameLauncher::StartRoutine() {
  ClearCache();
  CreateNativeBridge();
  SetLogAndDebugConsole();
  if (services().initializeAnalytics) services().initializeAnalytics();
  co_await CheckUpdate();
  Mossfold::SetAddressableSystemRegistration(services().registerAddressableSystem);
  Mossfold::Interface();
  co_await engine::NextFrame{};
  CheckAvailableSpaceAndSetLoadCheckCallback();
  if (services().isUsingAssetBundle()) {
    co_await Preload();
    co_await WaitErrorFixed();
    services().preloadSounds();
    co_await Verify();
    std::string key;
    if (OSTREL::Addressable::AddressableSettings* settings = Constants::Setting()) key = settings->encryptKey;
    co_await LoadDHEDlls(key);
    co_await WaitErrorFixed();
    co_await Process();
    co_await WaitErrorFixed();
  }
  services().createGameLauncher();
}

void UnityGameLauncher::ClearCache() {
  std::string key = ClearCacheKey();
  if (engine::Prefs::GetInt(key, 0) != 0) return;
  services().clearBundleCache();
  engine::Prefs::SetInt(key, 1);
  engine::Prefs::Save();
}

void UnityGameLauncher::CreateNativeBridge() {
  if (engine::GameObject::Find("_QVLibraryUnity_")) return;
  // The terminal host needs no scene object; a platform build packages the receiver's template.
  if (auto* original = engine::Resources::Load<engine::GameObject>(kNativeBridgeTemplate)) {
    engine::GameObject* bridge = engine::Object::Instantiate(original);
    bridge->SetName("_QVLibraryUnity_");
  }
}

void UnityGameLauncher::SetLogAndDebugConsole() {
  SettingAsset* settings = Settings();
  bool enabled = settings && settings->IsLogEnabled;
  if (enabled)
    engine::Log::Error("SettingAsset中日志已开启，上线包请关闭！！");
  else
    engine::Log::Error("SettingAsset中日志已关闭，需要调试请打开！！");
  engine::Log::SetEnabled(enabled);
  std::vector<CommandPosEnum> positions = settings ? settings->CommandPostions : std::vector<CommandPosEnum>{};
  if (positions.empty()) {
    positions = kLogSwitcherPositions;
    if (settings) settings->CommandPostions = positions;
  }
  RuntimeDebug::CreateRuntimeCommand("LogSwitcher", positions, [](bool on) { engine::Log::SetEnabled(on); });
  RuntimeDebug::CreateRuntimeCommand("ConsoleServerSwitcher", kConsoleServerPositions,
                                     [](bool on) { engine::Log::SetEnabled(on); });
}

engine::Routine UnityGameLauncher::CheckUpdate() {
  auto answers = std::make_shared<std::pair<bool, bool>>(false, false);
  // Routines are made before they are awaited: no temporary of the call lives across the wait.
  engine::Routine request = services().forceUpdateServerRequest([answers](bool optional, bool force) {
    answers->first = optional;
    answers->second = force;
  });
  co_await std::move(request);
  bool optionalUpdate = answers->first;
  bool forceUpdate = answers->second;
  engine::Log::Message(std::string("是否非强更：") + (optionalUpdate ? "True" : "False") + "，是否强更：" +
                       (forceUpdate ? "True" : "False"));
  if (forceUpdate) {
    AOTUIPopupForceUpdate::instance()->Show({});
    while (true) co_await engine::NextFrame{};
  }
  if (optionalUpdate) {
    auto confirmed = std::make_shared<bool>(false);
    AOTUIPopupCanUpdate::instance()->onIgnore = [confirmed] { *confirmed = true; };
    AOTUIPopupCanUpdate::instance()->Show({});
    engine::WaitUntil closed{[confirmed] { return *confirmed; }};
    co_await closed;
  }
}

bool UnityGameLauncher::CheckAvailableSpace() {
  int32_t megabytes = services().availableSpace();
  engine::Log::Message("UnityGameLauncher_CheckAvailableSpace:" + std::to_string(megabytes));
  return megabytes > kRequiredFreeMegabytes;
}

void UnityGameLauncher::CheckAvailableSpaceAndSetLoadCheckCallback() {
  AddressableHelper::SetRequireSpace([](int64_t) { return CheckAvailableSpace(); });
  if (!CheckAvailableSpace()) {
    errorStatus = EErrorStatus::Caused;
    OnError(EErrorCode::DiskFull, {});
  }
}

void UnityGameLauncher::ShowProgress(float progress) {
  if (LaunchSceneScript* panel = launchSceneScript.Get()) panel->ProgressTo(progress);
}

engine::Routine UnityGameLauncher::Preload() {
  engine::Ref<UnityGameLauncher> self = this;
  engine::Routine step = services().preload(
      [self](EErrorCode code) {
        if (code == EErrorCode::None) {
          lastErrorCode = EErrorCode::None;
          return;
        }
        errorStatus = EErrorStatus::Caused;
        OnError(code, [self] {
          if (UnityGameLauncher* launcher = self.Get()) launcher->StartCoroutine(launcher->Preload());
        });
      },
      [self](const std::string&, float p) {
        if (UnityGameLauncher* launcher = self.Get()) launcher->ShowProgress(0.1f * p);
      });
  co_await std::move(step);
}

engine::Routine UnityGameLauncher::Verify() {
  EMode mode = Constants::Mode();
  bool remoteCheck = mode == EMode::PrivateServer || mode == EMode::PublicServer;
  engine::Ref<UnityGameLauncher> self = this;
  engine::Routine step = services().verify(remoteCheck, [self](const std::string&, float p) {
    if (UnityGameLauncher* launcher = self.Get()) launcher->ShowProgress(0.1f + 0.1f * p);
  });
  co_await std::move(step);
}

engine::Routine UnityGameLauncher::LoadDHEDlls(std::string keyStr) {
  engine::Ref<UnityGameLauncher> self = this;
  engine::Routine step = services().loadDHEDll(
      [self, keyStr](EErrorCode code) {
        if (code == EErrorCode::None) {
          engine::Log::Message("重试LoadDHEDlls成功");
          errorStatus = EErrorStatus::Fixed;
          lastErrorCode = EErrorCode::None;
          return;
        }
        errorStatus = EErrorStatus::Caused;
        OnError(code, [self, keyStr] {
          if (UnityGameLauncher* launcher = self.Get()) launcher->StartCoroutine(launcher->LoadDHEDlls(keyStr));
        });
      },
      [self](float p) {
        if (UnityGameLauncher* launcher = self.Get()) launcher->ShowProgress(0.2f + 0.1f * p);
      },
      keyStr);
  co_await std::move(step);
}

engine::Routine UnityGameLauncher::Process() {
  engine::Ref<UnityGameLauncher> self = this;
  engine::Routine step = services().process(
      [self](EErrorCode code) {
        if (code == EErrorCode::None) {
          engine::Log::Message("重试Process成功");
          errorStatus = EErrorStatus::Fixed;
          lastErrorCode = EErrorCode::None;
          return;
        }
        errorStatus = EErrorStatus::Caused;
        OnError(code, [self] {
          if (UnityGameLauncher* launcher = self.Get()) launcher->StartCoroutine(launcher->Process());
        });
      },
      [self](const std::string&, float p) {
        if (UnityGameLauncher* launcher = self.Get()) launcher->ShowProgress(0.3f + 0.1f * p);
      });
  co_await std::move(step);
}

engine::Routine UnityGameLauncher::WaitErrorFixed() {
  while (errorStatus == EErrorStatus::Caused) co_await engine::NextFrame{};
}

namespace {

struct TextRow {
  const char* key;
  const char* zh;
  const char* en;
};

const TextRow* FindText(const std::string& key) {
  static constexpr TextRow kTexts[] = {
      {"Note", "注意", "Note"},
      {"Confirm", "确定", "Confirm"},
      {"Retry", "重试", "Retry"},
      {"NetworkError", "网络故障，请检查网络。", "Network error. Please check your connection."},
      {"DiskFull", "设备空间不足啦，请清理空间后重试。",
       "There is not enough space on your device, please clear the space and try again."},
      {"FileCorruption", "诶呀，安装包文件不小心损坏了，请从应用商店重新下载再安装。",
       "The app file is damaged, please download it again from the app store and install it again."},
  };
  for (const TextRow& row : kTexts)
    if (key == row.key) return &row;
  return nullptr;
}

std::string EnglishText(const std::string& key) {
  const TextRow* row = FindText(key);
  return row ? row->en : std::string();
}

}  // namespace

void UnityGameLauncher::OnError(EErrorCode errorCode, std::function<void()> retryAction) {
  engine::Log::Error("GameLaunch_ErrorCode:" + std::string(OSTREL::Addressable::ToString(errorCode)));
  const char* message = errorCode == EErrorCode::DiskFull     ? "DiskFull"
                        : errorCode == EErrorCode::NetProblem ? "NetworkError"
                                                              : "FileCorruption";
  lastErrorCode = errorCode;
  lastErrorMessage = std::string(OSTREL::Addressable::ToString(errorCode)) + ": " + EnglishText(message);
  nlohmann::json request = {{"title", GetText("Note")},
                            {"message", GetText(message)},
                            {"yesBtnText", GetText(errorCode == EErrorCode::NetProblem ? "Retry" : "Confirm")}};
  QVNative::Instance().ShowMessageBoxCustomYes(
      request.dump(), _ACTION_VOID_OUT_MEMORY_DIALOG,
      [errorCode, retryAction = std::move(retryAction)](int tag, const std::string& text) {
        engine::Log::Error("[ShowHotUpdateError] i = " + std::to_string(tag) + ", s = " + text);
        if (tag != _ACTION_VOID_OUT_MEMORY_DIALOG) return;
        if (errorCode != EErrorCode::NetProblem) {
          engine::Application::Quit();
          return;
        }
        if (retryAction) retryAction();
      });
}

std::string UnityGameLauncher::GetText(const std::string& key) {
  const TextRow* row = FindText(key);
  if (row == nullptr) return {};
  return IsChineseSetting() ? row->zh : row->en;
}
