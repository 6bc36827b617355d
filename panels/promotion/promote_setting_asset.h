#pragma once
// The cross-promotion settings: the HTTPS base of the service's "/promote_app/..." paths and the
// base of the report path. Loaded from the built-in resource "PromoteSetting"; the hosts come with
// the build or are set at start-up. No service base: the client stays idle.

#include <memory>
#include <string>

class PromoteSettingAsset {
 public:
  static constexpr const char* kResourceName = "PromoteSetting";

  std::string serviceUrl;
  std::string reportUrl;

  // The resource, read on first use; its defaults (no hosts) when it is missing.
  static PromoteSettingAsset& Instance();
  // Replaces the instance; none makes the next read load the resource again.
  static void SetInstance(std::unique_ptr<PromoteSettingAsset> instance);

  template <class V>
  void VisitFields(V& v) {
    v("serviceUrl", serviceUrl);
    v("reportUrl", reportUrl);
  }
};
