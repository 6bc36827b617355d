#pragma once
// Small builders of user-interface elements in code, for the testers' overlays: rectangles by
// their anchors, solid panels, labels and buttons with a label.

#include <functional>
#include <string>

#include "engine/core/game_object.h"
#include "engine/math/color.h"
#include "engine/math/vector2.h"

namespace engine {
class Button;
class RectTransform;
class Text;
}  // namespace engine

namespace OverlayUi {

// A child rectangle spanning `anchorMin`..`anchorMax` of its parent, grown by `sizeDelta` and moved
// by `position`.
engine::RectTransform* Rect(engine::GameObject* parent, const std::string& name, engine::Vector2 anchorMin,
                            engine::Vector2 anchorMax, engine::Vector2 position = {0, 0},
                            engine::Vector2 sizeDelta = {0, 0});
// A solid rectangle of one colour.
void Panel(engine::GameObject* go, const engine::Color& color, bool raycastTarget = true);
engine::Text* Label(engine::GameObject* go, const std::string& text, int fontSize, const engine::Color& color);
// A solid button with a centred label; `onClick` runs on every click.
engine::Button* LabelButton(engine::GameObject* go, const std::string& text, const engine::Color& background,
                            const engine::Color& textColor, std::function<void()> onClick);

}  // namespace OverlayUi
