#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

#include "engine/arch/abstract_system.h"
#include "engine/core/log.h"
#include "state/archive_manager.h"
#include "state/disk_utility.h"
#include "state/file_prefs.h"
#include "state/i_persistent_file.h"
#include "state/scene_model.h"
#include "state/tests/game_root_fixture.h"
#include "state/tests/test_folder.h"

namespace fs = std::filesystem;

namespace {

class ProbeSystem : public engine::arch::AbstractSystem {
 public:
  bool inited = false;

 protected:
  void OnInit() override { inited = true; }
};

template <class T>
bool Is(engine::arch::IModel* model) {
  return dynamic_cast<T*>(model) != nullptr;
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
  prefs->Save();
  EXPECT_TRUE(fs::exists(DataFolder() / "game" / "filePrefs_int.dat"));
  EXPECT_TRUE(arch->GetAllModels().empty()) << "the fixed root registers no models";
}

TEST_F(GameRootTest, TheGameRootInitialisesOnceOnItsFirstUse) {
  Mossfold::Interface();
  engine::LogCapture capture;
  // Init reaches the container through Interface for every registration; it still runs once.
  engine::arch::IArchitecture* arch = MossfoldDHE::Interface();
  MossfoldDHE::Interface();
  EXPECT_FALSE(capture.Contains("Already registered"));
  std::vector<engine::arch::IModel*> models = arch->GetAllModels();
  ASSERT_EQ(models.size(), 1u);
  EXPECT_TRUE(Is<SceneModel>(models[0]));
  EXPECT_EQ(arch->GetModel<SceneModel>()->progress.Value(), 1.0f) << "initialised on registration";
  EXPECT_FALSE(MossfoldDHE::isDHEReady);
}

TEST_F(GameRootTest, RegistrationsInitialiseAtOnceOnceTheContainerIsInited) {
  engine::arch::IArchitecture* arch = MossfoldDHE::Interface();
  auto probe = std::make_unique<ProbeSystem>();
  ProbeSystem* raw = probe.get();
  EXPECT_FALSE(raw->inited);
  arch->RegisterSystem(std::move(probe), /*initImmediate=*/false);
  EXPECT_TRUE(raw->inited) << "initialised before RegisterSystem returned";
}

TEST_F(GameRootTest, TheArchiveNeedsBothFileUtilitiesFirst) {
  engine::arch::IArchitecture* arch = GameArchitecture::Interface();
  try {
    arch->RegisterSystem(std::make_unique<ArchiveManager>());
    FAIL() << "no exception";
  } catch (const std::logic_error& e) {
    EXPECT_STREQ(e.what(), "[ArchiveManager]注册需在[IPrefs]之后");
  }
  Reset();
  arch = GameArchitecture::Interface();
  arch->RegisterUtility<IPrefs>(std::make_unique<FilePrefs>(std::make_shared<FolderProvider>(DataFolder())));
  try {
    arch->RegisterSystem(std::make_unique<ArchiveManager>());
    FAIL() << "no exception";
  } catch (const std::logic_error& e) {
    EXPECT_STREQ(e.what(), "[ArchiveManager]注册需在[IPersistentFile]之后");
  }
}
