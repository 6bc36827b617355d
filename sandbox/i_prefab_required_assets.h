#pragma once
// An object template's component that lists the content its template needs, so that the content
// is present before the template is created.

#include <string>
#include <vector>

class IPrefabRequiredAssets {
 public:
  virtual ~IPrefabRequiredAssets() = default;
  // Appends content paths to `assets`.
  virtual void GetRequiredAssets(std::vector<std::string>& assets) = 0;
};
