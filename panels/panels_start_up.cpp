#include "panels/panels_start_up.h"

#include "panels/game_setting_script.h"

void PanelsStartUp::Run() { GameSettingManager::SetHost(&SettingsPanelHost::Installed()); }
