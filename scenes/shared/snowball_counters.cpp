/*
 * Changes a shared snowball counter by one, but only while the scene model's current page is a
 * counted one; without an architecture or scene model the page is None and nothing changes.
 */
#include "scenes/shared/snowball_counters.h"

#include "state/game_architecture.h"
#include "state/scene_model.h"

bool SnowballCounters::CountsOn(PageNumber page) {
  return page == PageNumber::P102 || page == PageNumber::P105 || page == PageNumber::P106;
}

PageNumber SnowballCounters::CurrentPage() {
  auto* game = GameArchitecture::Interface();
  SceneModel* scenes = game ? game->GetModel<SceneModel>() : nullptr;
  return scenes ? scenes->currentScene() : PageNumber::None;
}

void SnowballCounters::Raise(int& counter) {
  if (CountsOn(CurrentPage())) ++counter;
}

void SnowballCounters::Lower(int& counter) {
  if (CountsOn(CurrentPage())) --counter;
}
