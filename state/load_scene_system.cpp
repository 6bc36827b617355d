#include "state/load_scene_system.h"

#include "engine/tween/tweens.h"

void LoadSceneSystem::StopPageTweens() { engine::Tweens::KillAll(); }
