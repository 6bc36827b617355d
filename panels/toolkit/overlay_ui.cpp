/*
 * Builds UI elements by adding components to game objects; LabelButton is put together from Panel,
 * Rect and Label.
 */
#include "panels/toolkit/overlay_ui.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace OverlayUi {

engine::RectTransform* Rect(engine::GameObject* parent, const std::string& name, engine::Vector2 anchorMin,
                            engine::Vector2 anchorMax, engine::Vector2 position, engine::Vector2 sizeDelta) {
  engine::GameObject* go = engine::GameObject::Create(name, parent->transform());
  auto* rect = go->AddComponent<engine::RectTransform>();
  // With equal anchors the span is zero and sizeDelta is the whole size: (200, 50) gives 200 by
  // 50. With anchors (0, 0) and (1, 1) and no delta the child fills its parent.
  rect->SetAnchorMin(anchorMin);
  rect->SetAnchorMax(anchorMax);
  rect->SetSizeDelta(sizeDelta);
  rect->SetAnchoredPosition(position);
  return rect;
}

void Panel(engine::GameObject* go, const engine::Color& color, bool raycastTarget) {
  auto* image = go->AddComponent<engine::Image>();
  image->color = color;
  image->raycastTarget = raycastTarget;
}

engine::Text* Label(engine::GameObject* go, const std::string& text, int fontSize, const engine::Color& color) {
  auto* label = go->AddComponent<engine::Text>();
  label->text = text;
  label->fontSize = fontSize;
  label->color = color;
  // Text takes no pointer hits, so a click on a button's label is left to the panel behind it.
  label->raycastTarget = false;
  return label;
}

engine::Button* LabelButton(engine::GameObject* go, const std::string& text, const engine::Color& background,
                            const engine::Color& textColor, std::function<void()> onClick) {
  // Panel's default raycastTarget of true gives the button a face that can be hit.
  Panel(go, background);
  auto* button = go->AddComponent<engine::Button>();
  button->onClick.Add(std::move(onClick));
  engine::RectTransform* face = Rect(go, "Text", {0, 0}, {1, 1});
  engine::Text* label = Label(face->gameObject(), text, 22, textColor);
  label->alignment = engine::TextAnchor::MiddleCenter;
  return button;
}

}  // namespace OverlayUi
