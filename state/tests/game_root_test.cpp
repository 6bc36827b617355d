/*
 * Checks how the two start-up roots fill one shared container: what they register, in which order,
 * and when they report ready. Mossfold brings the file utilities, the archive and the timer;
 * MossfoldDHE adds models and systems and borrows that timer. Readiness arrives through frame
 * tasks, so tests advance it with host.Step. The fixture resets the static state around each test,
 * which lets a test start the roots in the order it needs.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

#include "engine/arch/abstract_system.h"
#include "engine/core/log.h"
#include "state/archive_manager.h"
#include "state/audio_system.h"
#include "state/disk_helper.h"
#include "state/disk_utility.h"
#include "state/file_prefs.h"
#include "state/game_events.h"
#include "state/i_persistent_file.h"
#include "state/load_scene_system.h"
#include "state/particles_system.h"
#include "state/root_data_model.h"
#include "state/sandbox_object_system.h"
#include "state/scene_model.h"
#include "state/tests/game_root_fixture.h"
#include "state/tests/test_folder.h"

namespace fs = std::filesystem;

namespace {

// Records whether OnInit has run, which shows the moment of initialisation from outside.
class ProbeSystem : public engine::arch::AbstractSystem {
 public:
  bool inited = false;

 protected:
  void OnInit() override { inited = true; }
};

// Stands in for asset delivery, which looks the timer system up when it is initialised.
class AssetSystemProbe : public engine::arch::AbstractSystem {
 public:
  bool sawTimer = false;

 protected:
  void OnInit() override { sawTimer = GetSystem<TimerSystem>() != nullptr; }
};

// Tests the dynamic type of a model or system held by its interface pointer; a null pointer gives
// false.
template <class T, class M>
bool Is(M* member) {
  return dynamic_cast<T*>(member) != nullptr;
}

}  // namespace

TEST_F(GameRootTest, EveryRootHandsOutTheSameContainer) {
  engine::arch::IArchitecture* fixed = Mossfold::Interface();
  EXPECT_EQ(MossfoldDHE::Interface(), fixed);
  EXPECT_EQ(GameArchitecture::Interface(), fixed);
  EXPECT_EQ(Mossfold::Interface(), fixed);
}

TEST_F(GameRootTest, TheFixedRootRegistersTheFileUtilitiesBeforeTheArchive) {
  engine::arch::IArchitecture* arch = Mossfold::Interface();
  auto* prefs = arch->GetUtility<IPrefs>();
  ASSERT_NE(prefs, nullptr);
  EXPECT_NE(dynamic_cast<FilePrefs*>(prefs), nullptr);
  EXPECT_NE(arch->GetUtility<IPersistentFile>(), nullptr);
  EXPECT_NE(dynamic_cast<DiskUtility*>(arch->GetUtility<IDiskUtility>()), nullptr);
  // The archive was initialised on registration and pointed the preferences at the archive root.
  ASSERT_NE(ArchiveManager::Instance(), nullptr);
  EXPECT_EQ(ArchiveManager::Instance(), arch->GetSystem<ArchiveManager>());
  // Saving forces a file onto the disk, and its place shows which folder the preferences were
  // pointed at.
  prefs->Save();
  EXPECT_TRUE(fs::exists(DataFolder() / "game" / "filePrefs_int.dat"));
  EXPECT_TRUE(arch->GetAllModels().empty()) << "the fixed root registers no models";
}

TEST_F(GameRootTest, TheGameRootInitialisesOnceOnItsFirstUse) {
  Mossfold::Interface();
  // Installed before the game root starts, so a registration made twice during its init would be
  // caught.
  engine::LogCapture capture;
  // Init reaches the container through Interface for every registration; it still runs once.
  engine::arch::IArchitecture* arch = MossfoldDHE::Interface();
  MossfoldDHE::Interface();
  EXPECT_FALSE(capture.Contains("Already registered"));
  std::vector<engine::arch::IModel*> models = arch->GetAllModels();
  ASSERT_EQ(models.size(), 2u);
  EXPECT_TRUE(Is<RootDataModel>(models[0]));
  EXPECT_TRUE(Is<SceneModel>(models[1]));
  EXPECT_EQ(arch->GetModel<SceneModel>()->progress.Value(), 1.0f) << "initialised on registration";
  EXPECT_FALSE(MossfoldDHE::isDHEReady);
}

TEST_F(GameRootTest, RegistrationsInitialiseAtOnceOnceTheContainerIsInited) {
  engine::arch::IArchitecture* arch = StartRoots();
  auto probe = std::make_unique<ProbeSystem>();
  ProbeSystem* raw = probe.get();
  EXPECT_FALSE(raw->inited);
  // Passing false does not delay anything here, because the container has already been
  // initialised. The raw pointer stays usable after the move, since the container now owns the
  // system.
  arch->RegisterSystem(std::move(probe), /*initImmediate=*/false);
  EXPECT_TRUE(raw->inited) << "initialised before RegisterSystem returned";
}

TEST_F(GameRootTest, TheArchiveNeedsBothFileUtilitiesFirst) {
  // The bare container without either root, so no utility is registered yet and the check for
  // IPrefs fails first.
  engine::arch::IArchitecture* arch = GameArchitecture::Interface();
  try {
    arch->RegisterSystem(std::make_unique<ArchiveManager>());
    FAIL() << "no exception";
  } catch (const std::logic_error& e) {
    EXPECT_STREQ(e.what(), "[ArchiveManager]注册需在[IPrefs]之后");
  }
  // A fresh container is needed for the second half, and the old pointer must not be used after
  // the reset, so it is fetched again.
  Reset();
  arch = GameArchitecture::Interface();
  // With the preferences present the first check passes and the one for IPersistentFile is
  // reached.
  arch->RegisterUtility<IPrefs>(std::make_unique<FilePrefs>(std::make_shared<FolderProvider>(DataFolder())));
  try {
    arch->RegisterSystem(std::make_unique<ArchiveManager>());
    FAIL() << "no exception";
  } catch (const std::logic_error& e) {
    EXPECT_STREQ(e.what(), "[ArchiveManager]注册需在[IPersistentFile]之后");
  }
}

TEST_F(GameRootTest, TheFixedRootRegistersArchiveTimerAndAssetSystemsInThatOrder) {
  AssetSystemProbe* probe = nullptr;
  // Must be set before Mossfold::Interface is first called, as the hook runs during that start-up.
  Mossfold::SetAddressableSystemRegistration([&probe](engine::arch::IArchitecture& arch) {
    auto system = std::make_unique<AssetSystemProbe>();
    probe = system.get();
    arch.RegisterSystem(std::move(system));
  });
  engine::arch::IArchitecture* arch = Mossfold::Interface();
  std::vector<engine::arch::ISystem*> systems = arch->GetAllSystems();
  ASSERT_EQ(systems.size(), 3u);
  EXPECT_TRUE(Is<ArchiveManager>(systems[0]));
  EXPECT_TRUE(Is<TimerSystem>(systems[1]));
  EXPECT_EQ(systems[2], probe);
  EXPECT_TRUE(probe->sawTimer);
  EXPECT_EQ(Mossfold::timer, arch->GetSystem<TimerSystem>());
}

TEST_F(GameRootTest, TheFixedRootIsReadyOneFrameAfterItsFrameTask) {
  engine::arch::IArchitecture* arch = Mossfold::Interface();
  int sent = 0;
  arch->RegisterEvent<AppReadyEvent>([&](const AppReadyEvent&) { ++sent; });
  Mossfold::Interface();
  EXPECT_FALSE(Mossfold::isReady);
  host.Step(1);  // the frame task starts the ready step, which waits a frame
  EXPECT_FALSE(Mossfold::isReady);
  EXPECT_EQ(sent, 0);
  host.Step(1);
  EXPECT_TRUE(Mossfold::isReady);
  EXPECT_EQ(sent, 1);
  host.Step(20);
  EXPECT_EQ(sent, 1) << "sent once";
  // Two and not three, because the fixture cleared the asset registration hook.
  EXPECT_EQ(arch->GetAllSystems().size(), 2u) << "a second use registers nothing again";
}

TEST_F(GameRootTest, TheFixedRootMeasuresTheFreeSpaceEveryHalfSecond) {
  // Four frames of 0.125 s make exactly 0.5 s: after three (0.375 s) the value is unchanged, and
  // the fourth triggers the measure. The 40 frames further down add 5 s, enough for ten more.
  host.SetFrameTime(0.125f);
  auto* disk = dynamic_cast<DiskUtility*>(Mossfold::Interface()->GetUtility<IDiskUtility>());
  ASSERT_NE(disk, nullptr);
  const int32_t unmeasured = disk->availableSpace();
  engine::LogCapture capture;
  host.Step(3);
  EXPECT_EQ(disk->availableSpace(), unmeasured);
  host.Step(1);
  EXPECT_EQ(disk->availableSpace(), DiskHelper::CheckAvailableSpace());
  host.Step(40);
  EXPECT_EQ(capture.Count(engine::LogLevel::Error), 0) << "the periodic measure shows nothing";
}

TEST_F(GameRootTest, TheGameRootBorrowsTheTimerAndIsReadyAFrameAfterItsFrameTask) {
  Mossfold::Interface();
  // Lets the fixed root finish first, so the two frames counted below belong to the game root
  // alone.
  host.Step(5);
  engine::arch::IArchitecture* arch = MossfoldDHE::Interface();
  EXPECT_EQ(MossfoldDHE::timer, Mossfold::timer);
  EXPECT_EQ(MossfoldDHE::timer, arch->GetSystem<TimerSystem>());
  std::vector<engine::arch::ISystem*> systems = arch->GetAllSystems();
  // Systems come back in registration order, so the indices below also check that order.
  ASSERT_EQ(systems.size(), 6u)
      << "the fixed root's two, then the game root's objects, sound, particles and page changes";
  EXPECT_TRUE(Is<SandboxObjectSystem>(systems[2])) << "the object system comes first";
  EXPECT_TRUE(Is<AudioSystem>(systems[3]));
  EXPECT_TRUE(Is<ParticlesSystem>(systems[4]));
  EXPECT_TRUE(Is<LoadSceneSystem>(systems[5]));
  EXPECT_FALSE(MossfoldDHE::isDHEReady);
  host.Step(1);
  EXPECT_FALSE(MossfoldDHE::isDHEReady);
  host.Step(1);
  EXPECT_TRUE(MossfoldDHE::isDHEReady);
}

TEST_F(GameRootTest, TheGameRootUsedFirstFindsNoTimerAndNeverGetsReady) {
  engine::LogCapture capture;
  MossfoldDHE::Interface();
  EXPECT_TRUE(capture.Contains("no TimerSystem"));
  EXPECT_EQ(MossfoldDHE::timer, nullptr);
  // Well past the two frames a normal start takes. Without a timer there is nothing to run the
  // frame task, so the flag stays false.
  host.Step(5);
  EXPECT_FALSE(MossfoldDHE::isDHEReady);
}
