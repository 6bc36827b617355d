#pragma once
// An image that flips between an on and an off picture when tapped.

#include <functional>

#include "engine/core/ref.h"
#include "engine/render/sprite.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/image.h"

class ToggleImage : public engine::Image, public engine::IPointerClickHandler {
 public:
  bool _IsOn = false;
  std::function<void(bool)> OnValueChanged;
  engine::Ref<engine::Sprite> OffSprite;
  engine::Ref<engine::Sprite> OnSprite;

  bool IsOn() const { return _IsOn; }
  // Also to the current value: the change is always reported.
  void SetIsOn(bool on);

  void OnEnable() override;
  void Start() override;
  void OnPointerClick(engine::PointerEventData& eventData) override;

 private:
  void ShowPicture() { SetSprite(_IsOn ? OnSprite.Get() : OffSprite.Get()); }
};
