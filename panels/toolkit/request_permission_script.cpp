/*
 * Answers a permission request at once when the bridge already reports it granted; otherwise
 * passes it to the native side and turns the text that comes back into a flag.
 */
#include "panels/toolkit/request_permission_script.h"

#include "engine/core/log.h"
#include "flow/launcher/qv_native.h"

namespace Common {

namespace {
constexpr int kRequestPermissionAction = 6001;
}

bool RequestPermissionScript::CheckPermission(const std::string& permission) {
  return QVNative::Instance().CheckPermission(permission);
}

void RequestPermissionScript::RequestPermission(const std::string& permission, std::function<void(bool)> callback) {
  OnRequestPermissionCallback = std::move(callback);
  // Reads the stored member when the answer arrives, not when the request is made, so whichever
  // callback is stored last is the one called; an empty one is skipped.
  auto answer = [this](bool granted) {
    if (OnRequestPermissionCallback) OnRequestPermissionCallback(granted);
  };
  if (CheckPermission(permission)) {
    answer(true);
    return;
  }
  QVNative::Instance().CallAction_Void_Callback(
      kRequestPermissionAction, 0, permission, [permission, answer](int, const std::string& value) {
        if (value == kGranted) {
          engine::Log::Message(permission + " PermissionCallbacks_PermissionGranted");
          answer(true);
        } else if (value == kDeniedAndDontAskAgain) {
          engine::Log::Message(permission + " PermissionDeniedAndDontAskAgain");
          answer(false);
        } else {
          engine::Log::Message(permission + " PermissionCallbacks_PermissionDenied");
          answer(false);
        }
      });
}

}  // namespace Common
