#pragma once
// Registers the toolkit's components that content files name ("LightFlickerCustom", "FPSCounter",
// "Daddy") and the engine's "Button" that the testers' templates use; once, however often called.

void RegisterToolkitComponents();
