#pragma once
// A page's scene script that lists the content its page needs under a shared entry of the
// required-asset configuration; the content build reads it.

#include <string>
#include <vector>

class ISceneRequiredAssets {
 public:
  virtual ~ISceneRequiredAssets() = default;
  // Appends content paths to `assets`.
  virtual void GetRequiredAssets(std::vector<std::string>& assets) = 0;
  // The configuration entry the page's assets are listed under.
  virtual std::string GetSceneName() = 0;
};
