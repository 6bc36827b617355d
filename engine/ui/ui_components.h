#pragma once
// Names the UI components for content files: "EventSystem", "StandaloneInputModule", "Canvas",
// "CanvasScaler", "CanvasGroup", "GraphicRaycaster", "RectTransform", "ScrollRect" and "Text"
// ("Image", whose sprite is the renderer's, is named with the renderer's components). Start-up
// calls it once; again is harmless.

namespace engine {

void RegisterUiComponents();

}  // namespace engine
