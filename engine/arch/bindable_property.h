#pragma once
// A value that tells its listeners the new value whenever it changes (setting an equal value tells
// nobody). Listeners run in the order they registered.

#include <functional>
#include <memory>
#include <utility>

#include "engine/arch/i_unregister.h"
#include "engine/core/event.h"

namespace engine::arch {

template <class T>
class BindableProperty {
 public:
  using Handler = std::function<void(const T&)>;

  BindableProperty() = default;
  explicit BindableProperty(T value) : value_(std::move(value)) {}
  // Listeners belong to this property; handles point at it.
  BindableProperty(const BindableProperty&) = delete;
  BindableProperty& operator=(const BindableProperty&) = delete;

  const T& Value() const { return value_; }

  void SetValue(T value) {
    if (value == value_) return;
    value_ = std::move(value);
    // A copy: a listener may set the value again while the others are still being told.
    T told = value_;
    onValueChanged_->Invoke(told);
  }

  void SetValueWithoutEvent(T value) { value_ = std::move(value); }

  IUnRegister Register(Handler onValueChanged) {
    int id = onValueChanged_->Add(std::move(onValueChanged));
    std::weak_ptr<Event<const T&>> weak = onValueChanged_;
    return IUnRegister([weak, id] {
      if (auto alive = weak.lock()) alive->Remove(id);
    });
  }

  // Tells the handler the current value at once, then registers it.
  IUnRegister RegisterWithInitValue(Handler onValueChanged) {
    onValueChanged(value_);
    return Register(std::move(onValueChanged));
  }

 private:
  T value_{};
  std::shared_ptr<Event<const T&>> onValueChanged_ = std::make_shared<Event<const T&>>();
};

}  // namespace engine::arch
