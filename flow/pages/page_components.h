#pragma once
// Names for content files of the pages' scene scripts and of the map's components, so that the
// page scenes can carry them with their settings. Start-up calls it once; again is harmless.

void RegisterPageComponents();
