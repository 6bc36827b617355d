#pragma once
// Puts a built content folder (the output of ContentBuilder) on a download server's folder, laid
// out as the launcher downloads it: the bundles of "<data>/StreamingAssets/AddressableAssetBundles"
// and its "groups.manifest", packed as "groups.zip", go to
// "<server>/<bundleId>/<platform>/<channel>/<customId>/<version>/", where the build's settings
// name the folder and "lastEditorBuildVersion" the version. The update service's answers are
// the server's own business and are not written here.

#include <filesystem>

class ContentPublisher {
 public:
  // False (logged, naming what is at fault) when the content could not be published.
  static bool Publish(const std::filesystem::path& dataFolder, const std::filesystem::path& serverFolder);
};
