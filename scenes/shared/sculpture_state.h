#pragma once
// The open or closed state of a fountain sculpture, switched by the sculpture's own controls; the
// toys around it (the pet room's pool) read it.

#include <cstdint>

#include <any>
#include <string_view>

#include "engine/core/behaviour.h"
#include "engine/core/message.h"

class SculptureState : public engine::Behaviour, public engine::IMessageReceiver {
 public:
  enum class WaterState : int32_t { Off = 0, Open = 1 };

  WaterState state = WaterState::Off;

  void ChangeState(bool isOpen) { state = isOpen ? WaterState::Open : WaterState::Off; }
  // "ChangeState" with a bool, as the sculpture's controls bind it.
  bool ReceiveMessage(std::string_view methodName, const std::any& value) override {
    if (methodName != "ChangeState") return false;
    const bool* isOpen = std::any_cast<bool>(&value);
    ChangeState(isOpen ? *isOpen : false);
    return true;
  }

  template <class V>
  void VisitFields(V& v) {
    v("state", state);
  }
};
