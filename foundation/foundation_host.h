#pragma once
// What the foundation needs from the running application: its built-in text resources, the
// streaming-assets and data folders, and the store channel. By default the first three come from
// the engine (Resources, Application) and the channel from a fake; the platform layer installs the
// real channel, and tests may install their own of each.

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

  // An empty loader goes back to the engine's built-in resources.
  static void SetTextResourceLoader(TextResourceLoader loader);
  // None when there is no such resource.
  static std::optional<std::string> LoadTextResource(std::string_view name);

  // An empty path goes back to the engine's streaming-assets folder.
  static void SetStreamingAssetsPath(std::filesystem::path path);
  static std::filesystem::path StreamingAssetsPath();
  // The whole text of a file of the streaming assets; none when it is missing.
  static std::optional<std::string> ReadStreamingAssetText(std::string_view fileName);

  // The application's data folder (the engine's until another is set).
  static void SetDataPath(std::string path);
  static std::string DataPath();

  // Not owned; nullptr goes back to the built-in fake (English, empty channel name).
  static void SetChannelServices(IChannelServices* services);
  static IChannelServices& ChannelServices();

  // Everything back to its start-up state.
  static void Reset();
};
