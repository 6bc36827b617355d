#pragma once
// The base of views whose object is a scene object rather than part of the UI canvas (the loading
// curtain, particles): architecture access and the tagged log, as UI views have. They never lock
// input and send no popup command.

#include <string_view>

#include "engine/arch/i_controller.h"
#include "engine/core/object.h"
#include "flow/view_controller.h"
#include "state/mossfold_dhe.h"

namespace Framework {

template <class T>
class ObjectBase : public ViewController<T>, public engine::arch::IController {
 public:
  engine::arch::IArchitecture* GetArchitecture() const override { return MossfoldDHE::Interface(); }

  using engine::arch::IController::Log;
  using engine::arch::IController::LogError;
  using engine::arch::IController::LogWarning;
  void Log(std::string_view msg, const engine::Object* context) const {
    (void)context;
    Log(msg);
  }
  void LogWarning(std::string_view msg, const engine::Object* context) const {
    (void)context;
    LogWarning(msg);
  }
  void LogError(std::string_view msg, const engine::Object* context) const {
    (void)context;
    LogError(msg);
  }
};

}  // namespace Framework
