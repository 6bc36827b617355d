#pragma once
// A button of an icon and a caption with a click action.

#include <functional>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

class IconTextButton : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> btnName;
  engine::Ref<engine::Image> icon;

  // Each part only when given: the icon, the caption (localised, in the localised font, at
  // `fontSize` when not 0) and an action run on each pointer release over the button.
  void Set(engine::Sprite* iconSprite, const std::string& nameKey, std::function<void()> onClick, int fontSize = 0);
};
