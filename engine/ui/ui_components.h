#pragma once
// Names the event-system components for content files: "EventSystem" and
// "StandaloneInputModule". Start-up calls it once; again is harmless.

namespace engine {

void RegisterUiComponents();

}  // namespace engine
