#pragma once
// Names for content files of the frame hub, the touch and button components and the
// screen-fitting components, so that scenes and templates can carry them with their settings.

void RegisterInputComponents();
