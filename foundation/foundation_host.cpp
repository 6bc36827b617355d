/*
 * Holds the application's resource loader, paths and channel services in one static state that the
 * accessors share. Setters replace one field each, and readers answer nothing or the built-in
 * channel where a field is unset.
 */
#include "foundation/foundation_host.h"

#include "engine/core/file_io.h"

namespace {

struct HostState {
  FoundationHost::TextResourceLoader loader;
  std::filesystem::path streamingAssets;
  std::string dataPath;
  IChannelServices* channel = nullptr;
};

HostState& State() {
  // Built on the first call, so it is ready even for code that runs during static initialisation.
  static HostState state;
  return state;
}

// Lives outside HostState, so Reset does not touch it.
FakeChannelServices& DefaultChannel() {
  static FakeChannelServices fake;
  return fake;
}

}  // namespace

void FoundationHost::SetTextResourceLoader(TextResourceLoader loader) { State().loader = std::move(loader); }

std::optional<std::string> FoundationHost::LoadTextResource(std::string_view name) {
  if (!State().loader) return std::nullopt;
  return State().loader(name);
}

void FoundationHost::SetStreamingAssetsPath(std::filesystem::path path) { State().streamingAssets = std::move(path); }

const std::filesystem::path& FoundationHost::StreamingAssetsPath() { return State().streamingAssets; }

std::optional<std::string> FoundationHost::ReadStreamingAssetText(std::string_view fileName) {
  // The name is checked before the join, because joining an absolute path would discard the folder
  // on the left.
  if (State().streamingAssets.empty() || !engine::IsContainedRelativePath(fileName)) return std::nullopt;
  return engine::ReadFile(State().streamingAssets / std::string(fileName));
}

void FoundationHost::SetDataPath(std::string path) { State().dataPath = std::move(path); }

const std::string& FoundationHost::DataPath() { return State().dataPath; }

void FoundationHost::SetChannelServices(IChannelServices* services) { State().channel = services; }

IChannelServices& FoundationHost::ChannelServices() {
  return State().channel ? *State().channel : static_cast<IChannelServices&>(DefaultChannel());
}

// Assigns into the same object, so references from DataPath and StreamingAssetsPath stay valid and
// read empty afterwards.
void FoundationHost::Reset() { State() = HostState{}; }
