#pragma once
// The preference store over the engine's key and value preferences; kept as the alternative to
// the file preferences, which are the ones the game registers.

#include "state/i_prefs.h"

class UnityPrefs : public IPrefs {
 public:
  void Save() override;
  void DeleteAll() override;
  // The engine's store has its own file; a path provider changes nothing.
  void SetPathProvider(std::shared_ptr<IPathProvider> provider) override;
};
