#include "foundation/foundation_host.h"

#include "engine/core/application.h"
#include "engine/core/file_io.h"
#include "engine/core/resources.h"

namespace {

struct HostState {
  FoundationHost::TextResourceLoader loader;
  std::filesystem::path streamingAssets;
  std::string dataPath;
  IChannelServices* channel = nullptr;
};

HostState& State() {
  static HostState state;
  return state;
}

FakeChannelServices& DefaultChannel() {
  static FakeChannelServices fake;
  return fake;
}

}  // namespace

void FoundationHost::SetTextResourceLoader(TextResourceLoader loader) { State().loader = std::move(loader); }

std::optional<std::string> FoundationHost::LoadTextResource(std::string_view name) {
  if (State().loader) return State().loader(name);
  engine::TextAsset* asset = engine::Resources::LoadText(name);
  if (!asset) return std::nullopt;
  std::string text(asset->Text());
  // Read once: the asset is not kept loaded.
  engine::Resources::UnloadAsset(asset);
  return text;
}

void FoundationHost::SetStreamingAssetsPath(std::filesystem::path path) { State().streamingAssets = std::move(path); }

std::filesystem::path FoundationHost::StreamingAssetsPath() {
  if (!State().streamingAssets.empty()) return State().streamingAssets;
  return engine::Application::StreamingAssetsPath();
}

std::optional<std::string> FoundationHost::ReadStreamingAssetText(std::string_view fileName) {
  std::filesystem::path folder = StreamingAssetsPath();
  if (folder.empty() || !engine::IsContainedRelativePath(fileName)) return std::nullopt;
  return engine::ReadFile(folder / std::string(fileName));
}

void FoundationHost::SetDataPath(std::string path) { State().dataPath = std::move(path); }

std::string FoundationHost::DataPath() {
  return State().dataPath.empty() ? engine::Application::DataPath() : State().dataPath;
}

void FoundationHost::SetChannelServices(IChannelServices* services) { State().channel = services; }

IChannelServices& FoundationHost::ChannelServices() {
  return State().channel ? *State().channel : static_cast<IChannelServices&>(DefaultChannel());
}

void FoundationHost::Reset() { State() = HostState{}; }
