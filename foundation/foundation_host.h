#pragma once
// What the foundation needs from the running application: its built-in text resources, the
// streaming-assets and data folders, and the store channel. The launcher wires these to the engine
// and the native layer at start-up; tests install their own.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/channel_services.h"

class FoundationHost {
 public:
  // Answers the text of a built-in resource by name ("SettingAsset", "words"), or none.
  using TextResourceLoader = std::function<std::optional<std::string>(std::string_view name)>;

  static void SetTextResourceLoader(TextResourceLoader loader);
  // None when no loader is installed or it has no such resource.
  static std::optional<std::string> LoadTextResource(std::string_view name);

  static void SetStreamingAssetsPath(std::filesystem::path path);
  static const std::filesystem::path& StreamingAssetsPath();
  // The whole text of a file of the streaming assets; none when it is missing.
  static std::optional<std::string> ReadStreamingAssetText(std::string_view fileName);

  static void SetDataPath(std::string path);
  static const std::string& DataPath();

  // Not owned; nullptr goes back to the built-in fake (English, empty channel name).
  static void SetChannelServices(IChannelServices* services);
  static IChannelServices& ChannelServices();

  // Everything back to its start-up state.
  static void Reset();
};
