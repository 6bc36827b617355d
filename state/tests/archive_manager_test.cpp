/*
 * Checks the archive against the game's own container: saving writes a named .dat file under the
 * root path while the flag is on, and the container's models are sorted into whole and collection
 * models a single time. Small local models cover each kind, including one that belongs to neither.
 */
#include "state/archive_manager.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/arch/abstract_model.h"
#include "state/managed_collection_data_model.h"
#include "state/tests/game_root_fixture.h"

namespace fs = std::filesystem;

namespace {

struct Badge {
  static constexpr std::string_view kNrbfTypeName = "Badge";
  static constexpr std::string_view kSerializeTypeName = "Badge";
  int32_t level = 0;
  template <class V>
  void VisitFields(V& v) {
    v("level", level);
  }
};

class BadgeModel : public ManagedCollectionDataModel<Badge> {};
class LateBadgeModel : public BadgeModel {};

class WholeModel : public engine::arch::AbstractModel, public IManagedModel {
 public:
  bool FromBytes(std::string_view) override { return true; }
  std::optional<std::string> ToBytes() override { return ""; }
  bool FromJson(const std::string&) override { return true; }
  std::pair<std::string, std::string> ToJson() override { return {"WholeModel", "{}"}; }
  std::string GetSavePath() override { return ArchiveManager::RootPath() + "whole.dat"; }

 protected:
  void OnInit() override {}
};

// Implements neither managed interface, so it must appear in neither list.
class PlainModel : public engine::arch::AbstractModel {
 protected:
  void OnInit() override {}
};

}  // namespace

TEST_F(GameRootTest, TheArchiveSavesThroughThePersistentFilesUnderItsRootWhileEnabled) {
  Mossfold::Interface();
  ArchiveManager* archive = ArchiveManager::Instance();
  archive->Save("badge", Badge{3});
  EXPECT_TRUE(fs::is_regular_file(ArchiveManager::RootPath() + "badge.dat"));
  archive->isSaveEnabled = false;
  // Saved under a new name, because badge.dat already exists from the first save and could not
  // show that this one was skipped.
  archive->Save("other", Badge{1});
  EXPECT_FALSE(fs::exists(ArchiveManager::RootPath() + "other.dat"));
}

TEST_F(GameRootTest, TheArchiveSplitsTheContainersModelsByKindOnce) {
  engine::arch::IArchitecture* arch = Mossfold::Interface();
  auto collection = std::make_unique<BadgeModel>();
  auto whole = std::make_unique<WholeModel>();
  // The raw pointers are taken before the moves, which empty the unique_ptrs, and serve as the
  // expected values below.
  IManagedCollectionDataModel* collectionRaw = collection.get();
  IManagedModel* wholeRaw = whole.get();
  arch->RegisterModel(std::move(collection));
  arch->RegisterModel(std::make_unique<PlainModel>());
  arch->RegisterModel(std::move(whole));
  auto [managed, collections] = ArchiveManager::Instance()->GetAllModels();
  EXPECT_EQ(managed, std::vector<IManagedModel*>{wholeRaw});
  EXPECT_EQ(collections, std::vector<IManagedCollectionDataModel*>{collectionRaw});
  // Registered only after the first GetAllModels call has filled the lists; a rebuild would find
  // two collection models and make the size below 2.
  arch->RegisterModel(std::make_unique<LateBadgeModel>());
  EXPECT_EQ(ArchiveManager::Instance()->GetAllModels().second.size(), 1u) << "the lists are never rebuilt";
}
