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
  for (const std::string& name : names) {
    Info(name);
    std::string path = Constants::StreamingAssetsPath() + std::string(kPackedFolder) + name + ".dll";
    engine::Routine read = ReadFileBytesFromStreamingAssets(
        path, [&list, &keyStr](const std::string& fullPath, std::optional<std::string> bytes) {
          std::optional<std::string> plain;
          if (bytes && !bytes->empty()) plain = engine::BinaryFileEncryptHelper::DecryptData(*bytes, keyStr);
          list.emplace_back(FileStem(fullPath), std::move(plain));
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
    engine::Routine load = AddressableHelper::LoadAssetBundle(
        true, group,
        [&](EErrorCode received, const AddressableHelper::Bundles& bundles) {
          if (received == EErrorCode::None && bundles.size() == 1) {
            if (LoadDifferentialHybridAssembly(list, bundles.front()) != 0)
              code = EErrorCode::DHEToAssemblyFailed;
            return;
          }
          if (received != EErrorCode::None)
            engine::Log::Warning(std::string(kTag) + "加载DHE程序集AB包出错，错误为" + ToString(received));
          if (LoadDifferentialHybridAssembly(list, nullptr) != 0) {
            code = received == EErrorCode::NetProblem || received == EErrorCode::DiskFull
                       ? received
                       : EErrorCode::DHEToAssemblyFailed;
          } else {
            code = EErrorCode::None;
          }
        },
        [&onProgress](const std::string&, int64_t loaded, int64_t total) {
          if (onProgress)
            onProgress(total > 0 ? static_cast<float>(loaded) / static_cast<float>(total) : 1.0f);
        });
    co_await std::move(load);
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

int HotAssemblyLoader::LoadDifferentialHybridAssembly(const AssemblyList& list,
                                                      const std::shared_ptr<AssetBundle>& updateBundle) {
  std::map<std::string, const std::string*> table;
  if (updateBundle) {
    for (const std::string& path : updateBundle->GetAllAssetNames())
      if (const std::string* bytes = updateBundle->LoadAsset(path)) table.emplace(TextAssetName(path), bytes);
  }
  Info("assemblies to load: " + std::to_string(list.size()));
  engine::CodeRuntime& runtime = Runtime();
  for (const auto& [name, packed] : list) {
    std::string_view packedImage = packed ? std::string_view(*packed) : std::string_view();
    int result = 0;
    const std::string key = Invariant::ToLower(name);
    auto options = table.find(key + std::string(kOptionsExtension));
    auto image = table.find(key + ".dll");
    if (!updateBundle || options == table.end()) {
      result = runtime.LoadDifferentialAssembly(packedImage, std::nullopt, false);
      Info(name + " without dhao");
    } else if (image != table.end()) {
      result = runtime.LoadDifferentialAssembly(*image->second, std::string_view(*options->second), true);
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
