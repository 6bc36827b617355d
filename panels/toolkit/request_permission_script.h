#pragma once
// Asks the device for a runtime permission through the native bridge and reports the answer as a
// flag. The host answers the request (action 6001) with "Y" when granted, "NEVER" when denied
// with "don't ask again", and anything else when denied.

#include <functional>
#include <string>

#include "foundation/singleton.h"

namespace Common {

class RequestPermissionScript : public Singleton<RequestPermissionScript> {
 public:
  static constexpr const char* kGranted = "Y";
  static constexpr const char* kDeniedAndDontAskAgain = "NEVER";

  std::function<void(bool)> OnRequestPermissionCallback;

  // Replaces the callback (earlier ones are dropped), then asks: a permission granted already is
  // answered true at once, without asking.
  void RequestPermission(const std::string& permission, std::function<void(bool)> callback);
  // Whether the user has granted the permission (action 6000).
  bool CheckPermission(const std::string& permission);
};

}  // namespace Common
