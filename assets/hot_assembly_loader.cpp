#include "assets/hot_assembly_loader.h"

#include <map>

#include "assets/extensions.h"
#include "engine/core/log.h"
#include "engine/net/http_client.h"
#include "engine/net/web_request.h"

namespace OSTREL::Addressable {
namespace {

std::unique_ptr<engine::CodeRuntime>& RuntimeSlot() {
  static std::unique_ptr<engine::CodeRuntime> runtime;
  return runtime;
}

void Info(const std::string& text) { engine::Log::Message(HotAssemblyLoader::kTag, text); }

// The name a stored text asset goes by: its file name, without the ".bytes" that text assets of
// binary files carry.
std::string TextAssetName(const std::string& path) {
  size_t slash = path.find_last_of('/');
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  constexpr std::string_view kBytes = ".bytes";
  if (name.size() > kBytes.size() && name.ends_with(kBytes)) name.resize(name.size() - kBytes.size());
  return name;
}

}  // namespace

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

engine::Routine HotAssemblyLoader::ReadFileBytesFromStreamingAssets(
    std::string fullPath, std::function<void(const std::string&, std::optional<std::string>)> onFinished) {
  auto request = std::make_shared<engine::WebRequest>(Extensions::ToURL(fullPath));
  request->Send();
  // A named wait: this compiler destroys a capturing lambda in a temporary co_await operand twice.
  engine::WaitUntil done{[request] {
    engine::HttpClient::Default().Poll();
    return request->IsDone();
  }};
  co_await done;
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
    auto options = table.find(name + std::string(kOptionsExtension));
    auto image = table.find(name + ".dll");
    if (!updateBundle || options == table.end()) {
      result = runtime.LoadDifferentialAssembly(packedImage, std::nullopt, false);
      Info(name + " without dhao");
    } else if (image != table.end()) {
      result = runtime.LoadDifferentialAssembly(*image->second, std::string_view(*options->second), true);
      Info(name + " " + image->first + " " + std::to_string(image->second->size()));
    } else {
      result = runtime.LoadDifferentialAssembly(packedImage, std::nullopt, false);
      Info(name + " without new dlls");
    }
    if (result != 0) {
      engine::Log::Error(kTag, "loading " + name + " failed with " + std::to_string(result));
      return result;
    }
  }
  Info("all assemblies loaded");
  return 0;
}

}  // namespace OSTREL::Addressable
