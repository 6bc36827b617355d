/*
 * Collects the loading curtain's picture paths from a fixed effect and the loading templates of
 * the known pages, and runs one note of its icon animation. The note step depends only on the
 * icon's place among its siblings, so reordering the icons changes the sounds.
 */
#include "flow/pages/references_loading_curtain.h"

#include <algorithm>
#include <cstdio>

#include "config/loading_template.h"
#include "engine/core/game_object.h"
#include "sound/game_sound_manager.h"
#include "state/page_number.h"

void ReferencesLoadingCurtain::GetRequiredAssets(std::vector<std::string>& assets) {
  // Remembers the paths of this call only; entries the caller's list already held are not
  // compared.
  std::vector<std::string> paths;
  AddToAssets(assets, paths, kFingerClick);
  std::vector<std::string> pages;
  for (PageNumber page : PageNumberValues()) pages.push_back(PageNumberName(page));
  for (const std::string& path : LoadingTemplateByte::PreloadIconPaths(pages)) AddToAssets(assets, paths, path);
}

void ReferencesLoadingCurtain::AddToAssets(std::vector<std::string>& assets, std::vector<std::string>& paths,
                                           const std::string& path) {
  if (std::find(paths.begin(), paths.end(), path) != paths.end()) return;
  assets.push_back(path);
  paths.push_back(path);
}

std::string ReferencesLoadingCurtain::NoteSoundName(int siblingIndex) {
  // Index 0 gives "Loading_Note_01" and index 5 "Loading_Note_06", but index 6 reuses note 04
  // where the rule would give 07.
  if (siblingIndex == 6) return "Loading_Note_04";
  char number[16];
  std::snprintf(number, sizeof number, "%02d", siblingIndex + 1);
  return std::string("Loading_Note_") + number;
}

void ReferencesLoadingCurtain::PlayNoteStep(engine::Transform* icon, int iconCount, bool& isLastSoundPlayed) {
  if (!icon) return;
  if (icon->ChildCount() > 0) icon->GetChild(0)->gameObject()->SetActive(false);
  const int index = icon->GetSiblingIndex();
  SoundManager::PlaySound(NoteSoundName(index), {}, true);
  if (index == 0) isLastSoundPlayed = false;
  // Tested after the first-note case, so with a single icon the flag ends as true.
  if (index + 1 == iconCount) isLastSoundPlayed = true;
}
