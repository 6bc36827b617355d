#pragma once
// Names the UI components for content files: "EventSystem", "StandaloneInputModule",
// "RectTransform" and "ScrollRect". Start-up calls it once; again is harmless.

namespace engine {

void RegisterUiComponents();

}  // namespace engine
