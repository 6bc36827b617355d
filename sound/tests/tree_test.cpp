/*
 * Checks how a flat list of rows with depths becomes a linked tree and back, and how the
 * container, mixer and event lists are built on it. The flat list is the stored form: a row's
 * parent is the nearest earlier row that is one level shallower. Editing changes the links first
 * and then writes the list anew from them. The later tests load a root asset from JSON text held
 * by a fake loader, and change that text to reach damaged or unusual input. They also cover the
 * counters that hand out ids.
 */
#include <gtest/gtest.h>

#include <climits>
#include <stdexcept>

#include "sound/container_tree_element.h"
#include "sound/event_list_asset.h"
#include "sound/mixer_list_asset.h"
#include "sound/qv_sound_resources.h"
#include "sound/sound_file_util.h"
#include "sound/tree_asset.h"
#include "sound/tree_element_utility.h"
#include "sound_test_support.h"

using namespace QVLibraryUnitySound;
using sound_test::SoundTest;
using sound_test::SoundWorld;

namespace {

// The rows are unlinked; names are e0, e1 and so on, and the id equals the index. The depths alone
// describe the tree.
std::vector<std::shared_ptr<TreeElement>> Rows(const std::vector<int>& depths) {
  std::vector<std::shared_ptr<TreeElement>> rows;
  for (size_t i = 0; i < depths.size(); ++i)
    rows.push_back(std::make_shared<TreeElement>("e" + std::to_string(i), depths[i], static_cast<int>(i)));
  return rows;
}

// Returns the message of an invalid_argument, or an empty string when nothing is thrown. Another
// kind of exception passes through and fails the test.
std::string ErrorOf(const std::function<void()>& call) {
  try {
    call();
  } catch (const std::invalid_argument& error) {
    return error.what();
  }
  return "";
}

}  // namespace

TEST(TreeElementUtility, RebuildsLinksFromDepthsAndFlattensBackInTheSameOrder) {
  // e0 is the root, e1 holds e2 and e3, and e4 holds e5: the second 0 closes the branch of e1.
  auto rows = Rows({-1, 0, 1, 1, 0, 1});
  std::shared_ptr<TreeElement> root = TreeElementUtility::ListToTree(rows);

  ASSERT_EQ(root->children().size(), 2u);
  EXPECT_EQ(root->children()[0], rows[1]);
  EXPECT_EQ(root->children()[1], rows[4]);
  EXPECT_EQ(rows[1]->children(), (std::vector<std::shared_ptr<TreeElement>>{rows[2], rows[3]}));
  EXPECT_EQ(rows[4]->children(), (std::vector<std::shared_ptr<TreeElement>>{rows[5]}));
  EXPECT_EQ(rows[3]->parent(), rows[1]);
  EXPECT_EQ(rows[1]->parent(), root);
  // A leaf has no child list at all, not an empty one.
  EXPECT_FALSE(rows[2]->HasChildList());
  EXPECT_FALSE(rows[5]->hasChildren());

  std::vector<std::shared_ptr<TreeElement>> flat;
  TreeElementUtility::TreeToList(root, flat);
  // Compares pointers, so the same objects must come back, not equal copies.
  EXPECT_EQ(flat, rows);
}

TEST(TreeElementUtility, RebuildingTwiceReplacesTheOldLinks) {
  auto rows = Rows({-1, 0, 1});
  TreeElementUtility::ListToTree(rows);
  // Moves e2 from below e1 to beside it. If the old links were kept, e1 would still list e2 after
  // the second build.
  rows[2]->m_Depth = 0;
  TreeElementUtility::ListToTree(rows);
  EXPECT_EQ(rows[0]->children().size(), 2u);
  EXPECT_FALSE(rows[1]->HasChildList());
  EXPECT_EQ(rows[2]->parent(), rows[0]);
}

TEST(TreeElementUtility, ReportsBadDepthsWithTheirMessages) {
  struct Case {
    std::vector<int> depths;
    // Chooses ListToSubTree, which accepts a first row of depth 0; ListToTree insists on -1.
    bool subTree;
    std::string message;
  };
  // The texts are compared in full. For a later row below depth 0 the whole-tree check adds the
  // row's name and number, while the subtree check ends after the sentence.
  const std::vector<Case> cases = {
      {{}, false, "list should have items, count is 0, check before calling ValidateDepthValues"},
      {{}, true, "list should have items, count is 0, check before calling ValidateDepthValues"},
      {{-1, 0, 2},
       false,
       "Invalid depth info in input list. Depth cannot increase more than 1 per row. Index 1 has depth 0 "
       "while "
       "index 2 has depth 2"},
      {{0, 1},
       false,
       "list item at index 0 should have a depth of -1 (since this should be the hidden root of the tree). "
       "Depth "
       "is: 0"},
      {{-1, 0, -1},
       false,
       "Invalid depth value for item at index 2. Only the first item (the root) should have depth below 0.e2 "
       " 2"},
      {{0, 1, -1},
       true,
       "Invalid depth value for item at index 2. Only the first item (the root) should have depth below 0."},
  };
  for (const Case& c : cases) {
    auto rows = Rows(c.depths);
    std::string error = ErrorOf([&] {
      if (c.subTree)
        TreeElementUtility::ListToSubTree(rows);
      else
        TreeElementUtility::ListToTree(rows);
    });
    EXPECT_EQ(error, c.message);
  }
  auto subTree = Rows({0, 1, 1});
  EXPECT_EQ(ErrorOf([&] { TreeElementUtility::ListToSubTree(subTree); }), "");
  EXPECT_EQ(subTree[0]->children().size(), 2u);
}

class TreeAssetTest : public SoundTest {};

TEST_F(TreeAssetTest, NamesNewContainersAfterTheirTypeOrCountsUpATrailingNumber) {
  TreeAsset tree;
  // Creates the root; without it AddContainerInRoot would have no parent and return null.
  tree.Init();
  std::shared_ptr<ContainerTreeElement> unnamed = tree.AddContainerInRoot(ContainerType::SoundSFX, "");
  std::shared_ptr<ContainerTreeElement> rain = tree.AddContainerInRoot(ContainerType::SoundSFX, "Rain7");
  std::shared_ptr<ContainerTreeElement> door = tree.AddContainer(rain, ContainerType::BGM, "Door");

  ASSERT_TRUE(unnamed && rain && door);
  // An empty name takes a name from the type. A name ending in a number counts up, Rain7 to Rain8,
  // and one without a number gets 0.
  EXPECT_EQ(unnamed->m_Name, "SoundSfxContainer0");
  EXPECT_EQ(rain->m_Name, "Rain8");
  EXPECT_EQ(door->m_Name, "Door0");
  // The container root has depth 0 and Rain8 depth 1, so a child of Rain8 has 2.
  EXPECT_EQ(door->m_Depth, 2);
  std::shared_ptr<ContainerBase> container = rain->referenceContainer();
  ASSERT_TRUE(container);
  EXPECT_EQ(container->GetAssetPath(), std::string(sound_test::kRootPath) + "QVSound/Containers/Rain8.asset");
  EXPECT_EQ(container->GetContainerType(), ContainerType::SoundSFX);
  // The flat list follows the tree: root, SoundSfxContainer0, Rain8, Door0.
  ASSERT_EQ(tree.treeElements.size(), 4u);
  EXPECT_EQ(tree.treeElements[3], door);
  // Clip rows are not assets of their own. Their path is empty, which is what makes AddContainer
  // refuse the type.
  EXPECT_EQ(SoundFileUtil::GetContainerPath(ContainerType::AudioClipContainer, "").first, "");
}

TEST_F(TreeAssetTest, DeletingAContainerDropsItsBranchButNeverTheRoot) {
  TreeAsset tree;
  tree.Init();
  auto mixer = tree.AddContainerInRoot(ContainerType::ActorMixer, "Ui");
  tree.AddContainer(mixer, ContainerType::SoundSFX, "Click");
  tree.AddContainerInRoot(ContainerType::SoundSFX, "Pop");
  ASSERT_EQ(tree.treeElements.size(), 4u);

  // Deleting the root singly is ignored without a message; the batch call below logs it.
  tree.DeleteContainer(tree.RootItem());
  EXPECT_EQ(tree.treeElements.size(), 4u);
  tree.DeleteContainer(mixer);
  // Ui0 took Click0 along, because the list is rebuilt by walking from the root. The root and Pop0
  // remain.
  ASSERT_EQ(tree.treeElements.size(), 2u);
  EXPECT_EQ(tree.treeElements[1]->m_Name, "Pop0");
  tree.DeleteContainers({tree.RootItem()}, false);
  EXPECT_TRUE(log.Contains("不能删除容器的根节点"));
  EXPECT_EQ(tree.treeElements.size(), 2u);
}

TEST_F(TreeAssetTest, AnElementWhoseCachedContainerHasAnotherNameLoadsItsOwnAgain) {
  SoundWorld world(*loader);
  world.AddSfx("", "Door");
  world.Publish();

  auto stale = ContainerBase::Create(ContainerType::SoundSFX);
  stale->Init(ContainerType::SoundSFX);
  // The container's name comes from its asset path, so this one is called Window and disagrees
  // with the element named Door.
  stale->SetAssetPath("elsewhere/Window.asset");
  ContainerTreeElement element(stale, "Door", 1, 11, ContainerType::SoundSFX);
  std::shared_ptr<ContainerBase> loaded = element.referenceContainer();
  ASSERT_TRUE(loaded);
  EXPECT_NE(loaded, stale);
  EXPECT_EQ(loaded->GetName(), "Door");
  EXPECT_EQ(element.referenceContainer(), loaded);  // kept once the names agree
  // Two calls of referenceContainer cost a single load, since the reloaded container has the right
  // name and is kept.
  EXPECT_EQ(loader->assetLoads[element.fullPath], 1);

  ContainerTreeElement missing("Gone", 1, 12, ContainerType::SoundSFX);
  EXPECT_EQ(missing.referenceContainer(), nullptr);
  EXPECT_TRUE(log.Contains("容器根据路径" + std::string(sound_test::kRootPath) +
                           "QVSound/Containers/Gone.asset未加载到,将自动从TreeAsset中删除"));
  // The root type stands for no asset, so null is its normal answer.
  ContainerTreeElement root("Audio_Mixer", 0, 1, ContainerType::Root);
  EXPECT_EQ(root.referenceContainer(), nullptr);
}

TEST_F(TreeAssetTest, NameChecksDifferInCaseSensitivity) {
  TreeAsset tree;
  tree.Init();
  // Pushed straight into the flat list without links, which is enough because the name check reads
  // only that list.
  tree.treeElements.push_back(
      std::make_shared<ContainerTreeElement>("Master", 1, 5, ContainerType::ActorMixer));
  MixerListAsset mixers;
  mixers.mixerList.push_back(std::make_shared<MixerTreeElement>("Mixer", 0, 1, AudioMixerType::Root));
  mixers.mixerList.push_back(std::make_shared<MixerTreeElement>("Master", 1, 2, AudioMixerType::GroupMaster));
  EventListAsset events;
  events.Init();
  events.soundEventList.push_back(
      std::make_shared<EventElement>(nullptr, SoundEventType::SoundEvent, "Door", 0, 3));

  // Mixer and event names are compared without regard to case, container names exactly.
  EXPECT_TRUE(mixers.IsRepeatName("master"));
  EXPECT_FALSE(tree.IsRepeatName("master"));
  EXPECT_TRUE(tree.IsRepeatName("Master"));
  EXPECT_TRUE(events.IsRepeatName("DOOR"));
}

TEST_F(TreeAssetTest, MasterIdNeedsMasterAtDepthOneInSecondPlace) {
  struct Case {
    std::string name;
    int depth;
    int expected;
  };
  // The second entry must have both the right name and depth 1. Only then is its id, 2, returned;
  // otherwise the answer is -1.
  for (const Case& c : std::vector<Case>{{"Master", 1, 2}, {"Master", 2, -1}, {"Main", 1, -1}}) {
    MixerListAsset mixers;
    mixers.mixerList.push_back(std::make_shared<MixerTreeElement>("Mixer", 0, 1, AudioMixerType::Root));
    mixers.mixerList.push_back(
        std::make_shared<MixerTreeElement>(c.name, c.depth, 2, AudioMixerType::GroupMaster));
    EXPECT_EQ(mixers.GetMasterID(), c.expected) << c.name << " " << c.depth;
  }
  EXPECT_TRUE(log.Contains("Master的名字或者depth不正确 name:Master  depth:2"));
  EXPECT_EQ(MixerListAsset().GetMasterID(), -1);
}

TEST_F(TreeAssetTest, SubTreeListingExpandsLeavesIntoOneRowPerClip) {
  TreeAsset tree;
  tree.Init();
  auto mixer = tree.AddContainerInRoot(ContainerType::ActorMixer, "Ui");
  auto random = tree.AddContainer(mixer, ContainerType::RandomContainer, "Steps");
  auto step = tree.AddContainer(random, ContainerType::SoundSFX, "Step");
  // A reference into the container that the element holds, so the clips added here are seen by the
  // listing. Even empty entries produce a row.
  auto& box =
      std::dynamic_pointer_cast<SoundSfxContainer>(step->referenceContainer())->mReferenceAudioClipBox;
  box.AddEmpty();
  box.AddEmpty();
  // Taken before the listing, because clip rows are numbered upwards from the largest id in the
  // tree.
  int maxId = tree.GetCurMaxID();

  auto rows = tree.GetSubTreeByElement(mixer);
  // The hidden root, Steps0 and two clip rows. The mixer asked for is not listed, and the leaf
  // Step0 is replaced by its clips.
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[0]->m_Name, "root");
  EXPECT_EQ(rows[0]->m_Depth, -1);
  EXPECT_EQ(rows[1]->m_Name, "Steps0");
  EXPECT_EQ(rows[1]->m_Depth, 0);
  for (int i = 0; i < 2; ++i) {
    const auto& row = rows[static_cast<size_t>(2 + i)];
    EXPECT_EQ(row->containerType, ContainerType::AudioClipContainer);
    EXPECT_EQ(row->subTreeIndex, i);
    EXPECT_EQ(row->m_Depth, 1);
    EXPECT_EQ(row->m_ID, maxId + 1 + i);
  }
}

class QVSoundResourcesTest : public SoundTest {};

TEST_F(QVSoundResourcesTest, LoadsTheRootAssetAndLinksTheCombinedTreeOnFirstAccess) {
  SoundWorld world(*loader);
  world.Add("", "Ui", ContainerType::ActorMixer);
  world.AddSfx("Ui", "Click");
  world.AddEvent("ButtonClick", {world.Sub(ExecuteSoundType::Play, "Click")});
  world.Publish();

  std::shared_ptr<QVSoundResources> resources = QVSoundResources::instance();
  ASSERT_TRUE(resources);
  // Loading reads only the data; the links are built on the first access to a list, which clears
  // this flag.
  EXPECT_TRUE(resources->isNeedSerialize);
  EXPECT_EQ(resources->resetSoundID, 6);
  std::shared_ptr<TreeAsset> tree = resources->treeAsset();
  EXPECT_FALSE(resources->isNeedSerialize);
  std::shared_ptr<ContainerTreeElement> click = tree->GetContainerTreeElementByName("Click");
  ASSERT_TRUE(click);
  auto ui = std::dynamic_pointer_cast<ContainerTreeElement>(click->parent());
  ASSERT_TRUE(ui);
  EXPECT_EQ(ui->m_Name, "Ui");
  // Raw data gives only depths, so a correct parent chain shows that the linking took place.
  EXPECT_EQ(std::dynamic_pointer_cast<ContainerTreeElement>(ui->parent()), tree->RootItem());
  // The container root hangs under the hidden root of the combined tree, which is not kept.
  EXPECT_EQ(std::dynamic_pointer_cast<ContainerTreeElement>(tree->RootItem()->parent()), nullptr);
  EXPECT_EQ(resources->mixerListAsset()->GetMasterID(), 901);

  std::shared_ptr<SoundEvent> event = resources->GetSoundEventByName("ButtonClick");
  ASSERT_TRUE(event);
  ASSERT_EQ(event->elementList.size(), 1u);
  EXPECT_EQ(event->elementList[0]->GetContainerName(), "Click");
  EXPECT_EQ(event->GetEventElement()->m_Name, "ButtonClick");
  EXPECT_EQ(QVSoundResources::instance(), resources);
}

TEST_F(QVSoundResourcesTest, ADefaultEventWinsOverTheTreeEventOfTheSameName) {
  SoundWorld world(*loader);
  world.AddSfx("", "Click");
  world.AddEvent("Tap", {world.Sub(ExecuteSoundType::Play, "Click")});
  world.Publish();
  SoundEvent muteEvent;
  // A different action from the tree event's Play, so the result tells which of the two was found.
  muteEvent.elementList.push_back(std::make_shared<SubSoundEvent>(ExecuteSoundType::MuteBGM, nullptr));
  std::string defaultPath = std::string(sound_test::kRootPath) + "Defaults/Tap.asset";
  loader->assets[defaultPath] = muteEvent.WriteJson().dump();
  engine::Json root = engine::Json::parse(loader->assets[SoundFileUtil::QVSoundResourecesPath()]);
  // The innermost braces are the key and value, the next ones the object, and the outer ones the
  // array's list of a single entry.
  root["mEventListAsset"]["noEnterTreeList"] = engine::Json::array({{{"path", defaultPath}}});
  loader->assets[SoundFileUtil::QVSoundResourecesPath()] = root.dump();
  // Drops an instance built before the edit, so that the next access reads the changed text.
  QVSoundResources::ResetInstance();

  std::shared_ptr<SoundEvent> event = QVSoundResources::instance()->GetSoundEventByName("Tap");
  ASSERT_TRUE(event);
  EXPECT_EQ(event->GetAssetPath(), defaultPath);
  EXPECT_EQ(event->elementList[0]->executeSoundType, ExecuteSoundType::MuteBGM);
}

TEST_F(QVSoundResourcesTest, BadDepthsInTheRootAssetAreReportedNotThrown) {
  SoundWorld world(*loader);
  world.AddSfx("", "Click");
  world.Publish();
  engine::Json root = engine::Json::parse(loader->assets[SoundFileUtil::QVSoundResourecesPath()]);
  // Row 0 is the container root with depth 0, so a depth of 5 in the row after it jumps more than
  // one level.
  root["mTreeAsset"]["treeElements"][1]["m_Depth"] = 5;
  loader->assets[SoundFileUtil::QVSoundResourecesPath()] = root.dump();
  QVSoundResources::ResetInstance();

  std::shared_ptr<TreeAsset> tree;
  EXPECT_NO_THROW(tree = QVSoundResources::instance()->treeAsset());
  ASSERT_TRUE(tree);
  // Only the linking fails; the flat rows are loaded and lookups by name still work.
  EXPECT_TRUE(tree->GetContainerTreeElementByName("Click"));
  EXPECT_TRUE(log.Contains("Depth cannot increase more than 1 per row"));
}

TEST_F(QVSoundResourcesTest, AMissingOrDamagedRootAssetAnswersNone) {
  EXPECT_EQ(QVSoundResources::instance(), nullptr);
  loader->assets[SoundFileUtil::QVSoundResourecesPath()] = "{ not json";
  // The earlier null was not remembered: this call tries again, and the log shows that it got as
  // far as parsing.
  EXPECT_EQ(QVSoundResources::instance(), nullptr);
  EXPECT_TRUE(log.Contains("is not a JSON object"));
}

TEST_F(QVSoundResourcesTest, IdCountersSkipUsedIdsAndRestartBeforeTheLargestValue) {
  SoundWorld world(*loader);
  world.AddSfx("", "Click");  // id 10
  world.Publish();
  std::shared_ptr<QVSoundResources> resources = QVSoundResources::instance();
  resources->soundAddID = 9;
  // Counting goes on from 9, skips Click's 10 and stops at 11.
  EXPECT_EQ(resources->GetSoundID(), 11);  // 10 is in use

  // The largest int is refused, and the refusal itself sets the counter back to resetSoundID,
  // which is 6 here.
  EXPECT_FALSE(resources->CheckSoundIDValid(INT_MAX));
  EXPECT_EQ(resources->soundAddID, 6);
  resources->soundAddID = INT_MAX - 1;
  // The next candidate after INT_MAX - 1 is the refused value, so counting restarts at 6 and gives
  // 7.
  EXPECT_EQ(resources->GetSoundID(), 7);
  EXPECT_FALSE(resources->CheckSoundIDValid(901));  // a mixer's id

  resources->eventAddID = INT_MAX - 1;
  EXPECT_EQ(resources->GetEventIndex(), 1);
  // Node ids come from the same counter as sound ids, so 8 follows the 7 handed out above. The
  // event counter has its own restart.
  EXPECT_EQ(resources->SoundNodeID(), 8);
}
