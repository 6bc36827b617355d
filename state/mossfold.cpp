#include "state/mossfold.h"

#include "engine/core/log.h"
#include "state/archive_manager.h"
#include "state/archive_path_provider.h"
#include "state/disk_utility.h"
#include "state/file_prefs.h"
#include "state/game_events.h"
#include "state/persistent_file.h"

void Mossfold::SetAddressableSystemRegistration(SystemRegistration registration) {
  registerAddressableSystem = std::move(registration);
}

void Mossfold::Init() {
  auto provider = std::make_shared<ArchivePathProvider>();
  RegisterUtility<IPrefs>(std::make_unique<FilePrefs>(provider));
  RegisterUtility<IPersistentFile>(std::make_unique<PersistentFile>(provider));
  RegisterUtility<IDiskUtility>(std::make_unique<DiskUtility>());
  RegisterSystem(std::make_unique<ArchiveManager>());
  RegisterSystem(std::make_unique<TimerSystem>());
  // Asset delivery looks the timer system up when it is initialised, so it comes after it.
  if (registerAddressableSystem) registerAddressableSystem(*Interface());

  timer = GetSystem<TimerSystem>();
  timer->AddRepeatTask(kSaveModelsPeriod, [] { SaveModels(); });
  timer->AddOnDestroyTask([] { SaveModels(); });
  timer->AddOnApplicationPauseTask([](bool) {});
  timer->AddFrameTask([t = timer] { t->StartCoroutine(InitConfigs()); });
  timer->AddRepeatTask(kCheckSpacePeriod, [] {
    // The utility keeps what it measured; the disk-full message is the launcher's own check.
    if (auto* disk = Interface()->GetUtility<IDiskUtility>()) disk->CheckAvailableSpace();
  });
}

engine::Routine Mossfold::InitConfigs() {
  co_await engine::NextFrame{};
  isReady = true;
  Interface()->SendEvent(AppReadyEvent{});
}
