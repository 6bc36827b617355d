#include "assets/hot_assembly_loader.h"

#include <algorithm>
#include <filesystem>
#include <map>

#include "assets/addressable_helper.h"
#include "assets/addressable_settings.h"
#include "assets/constants.h"
#include "assets/extensions.h"
#include "assets/web_request_wait.h"
#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/hotload/binary_file_encrypt_helper.h"
#include "engine/net/http_client.h"
#include "engine/net/web_request.h"
#include "foundation/crypt_utils.h"
#include "foundation/invariant.h"

namespace OSTREL::Addressable {
namespace {

std::unique_ptr<engine::CodeRuntime>& RuntimeSlot() {
  static std::unique_ptr<engine::CodeRuntime> runtime;
  return runtime;
}

void Info(const std::string& text) { engine::Log::Message(std::string(HotAssemblyLoader::kTag) + text); }

// The name a stored text asset goes by: its file name, without the ".bytes" that text assets of
// binary files carry, in lower case. Bundles store their paths in lower case, so assets are found
// by name whatever the letter case of the assembly names in the settings.
std::string TextAssetName(const std::string& path) {
  size_t slash = path.find_last_of('/');
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  constexpr std::string_view kBytes = ".bytes";
  if (name.size() > kBytes.size() && name.ends_with(kBytes)) name.resize(name.size() - kBytes.size());
  return Invariant::ToLower(name);
}

// Errors of a downloaded image that come before anything of it was opened: the packaged image
// can still take its place.
bool RefusedBeforeOpening(int result) {
  return result == static_cast<int>(engine::CodeImageError::Refused) ||
         result == static_cast<int>(engine::CodeImageError::EmptyImage);
}

bool InEditor() {
  engine::RuntimePlatform p = engine::Application::Platform();
  return p == engine::RuntimePlatform::OSXEditor || p == engine::RuntimePlatform::WindowsEditor ||
         p == engine::RuntimePlatform::LinuxEditor;
}

std::string FileStem(const std::string& path) {
  std::string name = std::filesystem::path(path).filename().string();
  size_t dot = name.rfind('.');
  return dot == std::string::npos ? name : name.substr(0, dot);
}

// The update bundle's text assets by name; the bytes stay in the bundle.
using UpdateAssets = std::map<std::string, const std::string*>;

UpdateAssets UpdateAssetsOf(const AssetBundle& bundle) {
  UpdateAssets table;
  for (const std::string& path : bundle.GetAllAssetNames())
    if (const std::string* bytes = bundle.LoadAsset(path)) table.emplace(TextAssetName(path), bytes);
  return table;
}

// Runs `work` on a loading thread; the routine ends on the frame after it returned.
engine::Routine OnLoadingThread(std::function<void()> work) {
  auto done = std::make_shared<bool>(false);
  engine::HttpClient::Default().RunJob([work = std::move(work)](const engine::CancelToken&) { work(); },
                                       [done] { *done = true; });
  // A named wait: this compiler destroys a capturing lambda in a temporary co_await operand twice.
  engine::WaitUntil finished{[done] {
    engine::HttpClient::Default().Poll();
    return *done;
  }};
  co_await finished;
}

}  // namespace

engine::Routine HotAssemblyLoader::LoadDHEDll(std::function<void(EErrorCode)> onFinished,
                                              std::function<void(float)> onProgress, std::string keyStr) {
  EErrorCode code = EErrorCode::None;
  if (Constants::Mode() == EMode::Development) {
    if (onFinished) onFinished(EErrorCode::None);
    co_return;
  }
  AddressableSettings* settings = Constants::Setting();
  if (settings && !settings->codeImagePublicKey.empty()) ApplyPublicKeyFromSettings(*settings);
  std::vector<std::string> names =
      settings ? settings->differentialHybridAssemblies : std::vector<std::string>();
  Info("assemblies in the settings: " + std::to_string(names.size()));

  AssemblyList list;
  // Package folders behind a URL are read through the web request; plain folders straight.
  const bool packageIsUrl = Constants::StreamingAssetsPath().find("://") != std::string::npos;
  std::optional<std::array<uint8_t, 32>> keys;
  for (const std::string& name : names) {
    Info(name);
    // A key of the wrong length ends the routine here, at the first read.
    if (!keys) keys = engine::BinaryFileEncryptHelper::GenerateKey(keyStr);
    std::string path = Constants::StreamingAssetsPath() + std::string(kPackedFolder) + name + ".dll";
    if (!packageIsUrl) {
      engine::Routine read =
          ReadPackagedImage(path, *keys, [&list](const std::string& fullPath, PackagedImage image) {
            list.emplace_back(FileStem(fullPath), std::move(image));
          });
      co_await std::move(read);
      continue;
    }
    engine::Routine read = ReadFileBytesFromStreamingAssets(
        path, [&list, &keyStr](const std::string& fullPath, std::optional<std::string> bytes) {
          PackagedImage image;
          if (bytes && !bytes->empty())
            image = std::make_shared<const engine::CodeImage>(
                engine::BinaryFileEncryptHelper::DecryptData(*bytes, keyStr));
          list.emplace_back(FileStem(fullPath), std::move(image));
        });
    co_await std::move(read);
  }
  bool missing = std::any_of(list.begin(), list.end(), [](const auto& entry) { return !entry.second; });
  if (!InEditor() && (list.empty() || missing)) {
    if (onFinished) onFinished(EErrorCode::DHEPackedDataLoadFailed);
    co_return;
  }

  const GroupManifest* assets = nullptr;
  const GroupManifest* scenes = nullptr;
  std::string group(Constants::DHE_ASSEMBLIES_GROUP_NAME);
  if (AddressableHelper::TryGetManifestByName(group, assets, scenes)) {
    // The handler only keeps the bundle: its images are copied and checked on a loading thread
    // once the load has ended, and then opened here.
    EErrorCode received = EErrorCode::None;
    std::shared_ptr<AssetBundle> updateBundle;
    bool bundleLoaded = false;
    engine::Routine load = AddressableHelper::LoadAssetBundle(
        true, group,
        [&](EErrorCode answer, const AddressableHelper::Bundles& bundles) {
          received = answer;
          bundleLoaded = answer == EErrorCode::None && bundles.size() == 1;
          if (bundleLoaded) updateBundle = bundles.front();
        },
        [&onProgress](const std::string&, int64_t loaded, int64_t total) {
          if (onProgress)
            onProgress(total > 0 ? static_cast<float>(loaded) / static_cast<float>(total) : 1.0f);
        });
    co_await std::move(load);
    if (bundleLoaded) {
      auto checked = std::make_shared<CheckedUpdates>();
      Runtime();  // made here, not on the loading thread
      // The job holds its own list and bundle: this routine may be stopped while it runs.
      engine::Routine check =
          OnLoadingThread([checked, list, updateBundle] { *checked = CheckUpdates(list, updateBundle); });
      co_await std::move(check);
      if (LoadDifferentialHybridAssembly(list, updateBundle, *checked) != 0)
        code = EErrorCode::DHEToAssemblyFailed;
    } else {
      if (received != EErrorCode::None)
        engine::Log::Warning(std::string(kTag) + "加载DHE程序集AB包出错，错误为" + ToString(received));
      if (LoadDifferentialHybridAssembly(list, nullptr) != 0) {
        code = received == EErrorCode::NetProblem || received == EErrorCode::DiskFull
                   ? received
                   : EErrorCode::DHEToAssemblyFailed;
      } else {
        code = EErrorCode::None;
      }
    }
  } else {
    engine::Log::Warning(std::string(kTag) + "未在资源清单中找到DHE程序集AB包，请检查AB包是否存在");
    code = LoadDifferentialHybridAssembly(list, nullptr) != 0 ? EErrorCode::DHEToAssemblyFailed
                                                              : EErrorCode::None;
  }
  if (onFinished) onFinished(code);
}

engine::CodeRuntime& HotAssemblyLoader::Runtime() {
  if (!RuntimeSlot()) RuntimeSlot() = std::make_unique<engine::CodeRuntime>();
  return *RuntimeSlot();
}

void HotAssemblyLoader::SetRuntime(std::unique_ptr<engine::CodeRuntime> runtime) {
  RuntimeSlot() = std::move(runtime);
}

bool HotAssemblyLoader::SetPublicKey(std::span<const uint8_t> publicKey) {
  return Runtime().SetPublicKey(publicKey);
}

bool HotAssemblyLoader::ApplyPublicKeyFromSettings(const AddressableSettings& settings) {
  std::optional<std::string> raw = CryptUtils::FromBase64(settings.codeImagePublicKey);
  if (!raw || raw->size() != 32) {
    engine::Log::Error(std::string(kTag) + "codeImagePublicKey is not a Base64 text of a 32-byte key");
    return false;
  }
  const auto* bytes = reinterpret_cast<const uint8_t*>(raw->data());
  return SetPublicKey(std::span<const uint8_t>(bytes, raw->size()));
}

engine::Routine HotAssemblyLoader::ReadPackagedImage(
    std::string fullPath, std::array<uint8_t, 32> keys,
    std::function<void(const std::string&, PackagedImage)> onFinished) {
  auto image = std::make_shared<PackagedImage>();
  auto error = std::make_shared<std::string>();
  engine::Routine read = OnLoadingThread([fullPath, keys, image, error] {
    std::optional<engine::CodeImage> read = engine::CodeImage::ReadPackaged(fullPath, keys, *error);
    if (read && !read->empty()) *image = std::make_shared<const engine::CodeImage>(std::move(*read));
  });
  co_await std::move(read);
  if (!*image) engine::Log::Error(std::string(kTag) + (error->empty() ? fullPath + " is empty" : *error));
  if (onFinished) onFinished(fullPath, std::move(*image));
}

engine::Routine HotAssemblyLoader::ReadFileBytesFromStreamingAssets(
    std::string fullPath, std::function<void(const std::string&, std::optional<std::string>)> onFinished) {
  auto request = std::make_shared<engine::WebRequest>(Extensions::ToURL(fullPath));
  engine::Routine wait = WebRequestWait::SendAndWait(request);
  co_await std::move(wait);
  std::optional<std::string> bytes;
  if (request->GetResult() == engine::WebRequest::Result::Success) bytes = request->Body();
  request.reset();
  if (onFinished) onFinished(fullPath, std::move(bytes));
}

HotAssemblyLoader::CheckedUpdates HotAssemblyLoader::CheckUpdates(
    const AssemblyList& list, const std::shared_ptr<AssetBundle>& updateBundle) {
  CheckedUpdates checked;
  if (!updateBundle) return checked;
  UpdateAssets table = UpdateAssetsOf(*updateBundle);
  const engine::CodeRuntime& runtime = Runtime();
  for (const auto& entry : list) {
    const std::string key = Invariant::ToLower(entry.first);
    auto options = table.find(key + std::string(kOptionsExtension));
    auto image = table.find(key + ".dll");
    if (options == table.end() || image == table.end() || checked.contains(key)) continue;
    checked.emplace(key, runtime.CheckDownloaded(*image->second, std::string_view(*options->second)));
  }
  return checked;
}

int HotAssemblyLoader::LoadDifferentialHybridAssembly(const AssemblyList& list,
                                                      const std::shared_ptr<AssetBundle>& updateBundle) {
  return LoadDifferentialHybridAssembly(list, updateBundle, CheckUpdates(list, updateBundle));
}

int HotAssemblyLoader::LoadDifferentialHybridAssembly(const AssemblyList& list,
                                                      const std::shared_ptr<AssetBundle>& updateBundle,
                                                      const CheckedUpdates& checked) {
  UpdateAssets table;
  if (updateBundle) table = UpdateAssetsOf(*updateBundle);
  Info("assemblies to load: " + std::to_string(list.size()));
  engine::CodeRuntime& runtime = Runtime();
  const engine::CodeImage none;
  for (const auto& [name, packed] : list) {
    const engine::CodeImage& packedImage = packed ? *packed : none;
    int result = 0;
    const std::string key = Invariant::ToLower(name);
    auto options = table.find(key + std::string(kOptionsExtension));
    auto image = table.find(key + ".dll");
    auto check = checked.find(key);
    if (!updateBundle || options == table.end()) {
      result = runtime.LoadDifferentialAssembly(packedImage, std::nullopt, false);
      Info(name + " without dhao");
    } else if (image != table.end()) {
      result = check != checked.end() ? runtime.LoadChecked(check->second)
                                      : runtime.LoadDifferentialAssembly(
                                            *image->second, std::string_view(*options->second), true);
      Info(name + " " + image->first + " " + std::to_string(image->second->size()));
      if (RefusedBeforeOpening(result)) {
        // A damaged or forged download must not stop a sound install: the packaged image runs.
        engine::Log::Error(std::string(kTag) + "the downloaded image of " + name + " was refused (" +
                           std::to_string(result) + "), loading the packaged image");
        result = runtime.LoadDifferentialAssembly(packedImage, std::nullopt, false);
      }
    } else {
      result = runtime.LoadDifferentialAssembly(packedImage, std::nullopt, false);
      Info(name + " without new dlls");
    }
    if (result != 0) {
      engine::Log::Error(std::string(kTag) + "loading " + name + " failed with " + std::to_string(result));
      return result;
    }
  }
  Info("all assemblies loaded");
  return 0;
}

}  // namespace OSTREL::Addressable
