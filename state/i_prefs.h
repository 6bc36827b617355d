#pragma once
// The preference store as the game saves and clears it.

#include <memory>

#include "engine/arch/interfaces.h"
#include "state/i_path_provider.h"

class IPrefs : public engine::arch::IUtility {
 public:
  virtual ~IPrefs() = default;
  // Writes the whole store.
  virtual void Save() = 0;
  // Empties the store in memory; the files stay as they are until the next Save.
  virtual void DeleteAll() = 0;
  // Takes the provider and reloads the store from its folder.
  virtual void SetPathProvider(std::shared_ptr<IPathProvider> provider) = 0;
};
