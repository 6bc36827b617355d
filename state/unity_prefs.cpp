/*
 * Forwards saving and clearing to the static engine::Prefs, adding no state.
 */
#include "state/unity_prefs.h"

#include "engine/core/prefs.h"

void UnityPrefs::Save() { engine::Prefs::Save(); }

void UnityPrefs::DeleteAll() { engine::Prefs::DeleteAll(); }

void UnityPrefs::SetPathProvider(std::shared_ptr<IPathProvider>) {}
