#pragma once
// What UI views and scene-object views share: a view controller that reaches the shared
// architecture (commands, events, systems, models) and logs "[<view class>] message" lines.

#include <string_view>

#include "engine/arch/i_controller.h"
#include "engine/core/object.h"
#include "flow/view_controller.h"
#include "state/mossfold_dhe.h"

namespace Framework {

template <class T>
class ArchitectureView : public ViewController<T>, public engine::arch::IController {
 public:
  engine::arch::IArchitecture* GetArchitecture() const override { return MossfoldDHE::Interface(); }

  using engine::arch::IController::Log;
  using engine::arch::IController::LogError;
  using engine::arch::IController::LogWarning;
  // The context object is the line's subject; the log keeps the text only.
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
