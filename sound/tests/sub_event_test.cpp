/*
 * Checks delayed sound actions, the per-container pause and stop states that hold them back, and
 * the records that start them. Units are queued in a cache, the fake clock is moved by hand, and
 * an update decides which units act, hold or are cancelled. The states live in static storage
 * behind SubEventUnitManager, so they outlast a single cache and have to be cleared between tests.
 * Later tests cover returned ids, temporary ids, probability draws, ignore marks and the lookup of
 * containers by id.
 */
#include <gtest/gtest.h>

#include "sound/execute_sound_event_return_data.h"
#include "sound/runtime_reference_container_manager.h"
#include "sound/sub_event_cache.h"
#include "sound/sub_event_unit_manager.h"
#include "sound/temp_play_container_id.h"
#include "sound_test_support.h"

using namespace QVLibraryUnitySound;
using sound_test::SoundTest;
using sound_test::SoundWorld;

// Units wait on the real-time clock and act in a later update of the cache; the log of actions
// shows what acted when.
class SubEventCacheTest : public SoundTest {
 protected:
  // Clearing the cache also drops the static container states and returns the trigger index to 0,
  // so states left by an earlier test cannot hold back units here.
  void SetUp() override {
    SoundTest::SetUp();
    cache.RemoveAllSubEventUnit();
  }
  void TearDown() override {
    cache.RemoveAllSubEventUnit();
    SoundTest::TearDown();
  }

  // The action only records its label, which makes the order in acted the order of execution, not
  // of queueing. It captures the fixture, so the units must not run after the fixture is gone.
  void Queue(const std::string& label, ExecuteSoundType type, float delay, int element = 5) {
    cache.AddSubEventUnit(element, type, delay, [this, label] { acted.push_back(label); });
  }
  // Moves real time to `t` and updates the cache once.
  void At(double t) {
    // The clock moves by a difference, so t is a point in time, not a step. Repeating the same t
    // gives one more update with no time passed.
    clock.Advance(t - clock.RealSeconds());
    cache.OnUpdate();
  }
  // Returns the first unit of that type in any container, or null. The cache owns the unit, so
  // fetch the pointer again after an update, which may remove it.
  const SubEventUnit* Unit(ExecuteSoundType type) const {
    for (const auto& [key, units] : cache.SubEventUnits())
      for (const auto& unit : units)
        if (unit->Type() == type) return unit.get();
    return nullptr;
  }

  SubEventCache cache;
  std::vector<std::string> acted;
};

TEST_F(SubEventCacheTest, NothingActsWhenQueuedAndAZeroDelayActsInTheNextUpdate) {
  Queue("play", ExecuteSoundType::Play, 0.0f);
  EXPECT_TRUE(acted.empty());
  // Updating without moving the clock shows that a zero delay needs no elapsed time, only an
  // update.
  cache.OnUpdate();
  EXPECT_EQ(acted, std::vector<std::string>{"play"});
  EXPECT_EQ(cache.UnitCount(), 0u);
}

TEST_F(SubEventCacheTest, AnImmediatePauseHoldsBackADelayedPlayUntilResumedWithTheRemainingDelay) {
  Queue("play", ExecuteSoundType::Play, 2.0f);
  // The wait is counted from the first update that sees the unit, not from queueing. Without this
  // update the two seconds would start at 0.5.
  At(0.0);
  Queue("pause", ExecuteSoundType::Pause, 0.0f);
  At(0.5);  // the pause acts
  EXPECT_EQ(acted, std::vector<std::string>{"pause"});
  At(1.0);  // the play notices it after waiting 1 s
  ASSERT_TRUE(Unit(ExecuteSoundType::Play));
  EXPECT_EQ(Unit(ExecuteSoundType::Play)->State(), SubEventState::Pause);
  // The remainder is fixed when the play notices the pause, not when the pause acts: 2.0 minus the
  // 1.0 waited, although the pause acted at 0.5.
  EXPECT_DOUBLE_EQ(Unit(ExecuteSoundType::Play)->RemainDelayTime(), 1.0);
  At(5.0);
  Queue("resume", ExecuteSoundType::Resume, 0.0f);
  At(5.5);  // the resume acts; the play is still held in this update
  At(6.0);  // and waits its remaining second from here
  // Only 0.9 s of the remaining second has passed since 6.0, so the play must still be missing
  // from the log.
  At(6.9);
  EXPECT_EQ(acted, (std::vector<std::string>{"pause", "resume"}));
  At(7.0);
  EXPECT_EQ(acted, (std::vector<std::string>{"pause", "resume", "play"}));
}

TEST_F(SubEventCacheTest, AStopCancelsPlaysThatStillWait) {
  struct Case {
    const char* name;
    float stopDelay;
    // Seconds after the play began to wait; 0 queues both units before the same update.
    double stopQueuedAt;
  };
  for (const Case& c : std::vector<Case>{{"stop 0.5 s after the play", 0.0f, 0.5},
                                         {"stop with 0.5 s delay queued with the play", 0.5f, 0.0}}) {
    // Both the units and the stop state of the previous case have to go, or they would affect the
    // next play.
    cache.RemoveAllSubEventUnit();
    acted.clear();
    // The clock runs on between the cases, so the times of a case are relative to this start.
    double start = clock.RealSeconds();
    Queue("play", ExecuteSoundType::Play, 1.0f);
    if (c.stopQueuedAt > 0) {
      At(start);
      At(start + c.stopQueuedAt);
    }
    // In the second case the stop is due at 0.5 s and the play at 1.0 s, so the stop acts first
    // and the play never does.
    Queue("stop", ExecuteSoundType::Stop, c.stopDelay);
    // The step 0.125 is exact in binary, so the sum reaches 3.0 without rounding and the loop
    // makes 25 updates, well past the play's delay.
    for (double t = 0.0; t <= 3.0; t += 0.125) At(start + t);
    EXPECT_EQ(acted, std::vector<std::string>{"stop"}) << c.name;
    EXPECT_EQ(cache.UnitCount(), 0u) << c.name;
  }
}

TEST_F(SubEventCacheTest, APlayQueuedAfterAStopStillPlays) {
  Queue("stop", ExecuteSoundType::Stop, 0.0f);
  At(0.0);
  Queue("play", ExecuteSoundType::Play, 0.5f);
  At(0.1);
  // The play began to wait at 0.1, so at 0.5 it has waited 0.4 of its 0.5 s; it is due at 0.6.
  At(0.5);
  EXPECT_EQ(acted, std::vector<std::string>{"stop"});
  At(0.6);
  EXPECT_EQ(acted, (std::vector<std::string>{"stop", "play"}));
}

TEST_F(SubEventCacheTest, HoldBackRulesCompareDelaysAndTriggerOrder) {
  // Lower-case d and t are the delay and trigger index of the waiting unit, upper-case D and T
  // those of the pause or stop it is compared with. A larger index means triggered later.
  struct Case {
    float d;
    int t;
    float D;
    int T;
    // Goes to CanStop only; CanPause decides without it.
    double remaining;
    bool pause;
    bool stop;
  };
  const std::vector<Case> cases = {
      {2.0f, 0, 0.0f, 1, 1.0, true, true},    // immediate pause or stop after a waiting unit
      {0.0f, 0, 0.0f, 1, 0.0, false, false},  // an immediate unit is not held back
      {2.0f, 3, 0.0f, 1, 1.0, false, false},  // triggered after an immediate pause or stop
      {2.0f, 3, 1.0f, 1, 1.0, true, true},    // longer delay than the delayed pause or stop
      {1.0f, 3, 1.0f, 1, 1.0, true, true},    // equal delay, triggered later
      {1.0f, 0, 1.0f, 1, 1.0, false, true},   // equal delay, triggered earlier: only a stop cancels
      {0.5f, 3, 1.0f, 1, 0.2, false, false},  // shorter delay, triggered later
  };
  for (const Case& c : cases) {
    SubEventUnit unit(ExecuteSoundType::Play, 5, c.t, c.d, nullptr, nullptr);
    // The same state of kind Pause feeds both checks, so the expected CanStop answers follow from
    // the numbers of the row and not from the kind.
    SpecialStateCache state(EventSpecialState::Pause, c.T, c.D);
    EXPECT_EQ(unit.CanPause(state), c.pause) << c.d << " " << c.t << " " << c.D << " " << c.T;
    EXPECT_EQ(unit.CanStop(state, c.remaining), c.stop) << c.d << " " << c.t << " " << c.D << " " << c.T;
  }
}

TEST_F(SubEventCacheTest, ActionsOnEverythingAreFiledUnderMinusOneAndPauseEveryContainer) {
  Queue("play a", ExecuteSoundType::Play, 1.0f, 5);
  Queue("play b", ExecuteSoundType::Play, 1.0f, 6);
  At(0.0);
  Queue("pause all", ExecuteSoundType::PauseAll, 0.0f, 5);
  // The unit was queued for container 5, but the type PauseAll decides the key, so it is filed
  // under -1.
  ASSERT_EQ(cache.SubEventUnits().back().first, -1);
  At(0.25);  // the pause acts and reaches both containers
  EXPECT_EQ(SubEventUnitManager::GetSpecialState(5)->State, EventSpecialState::Pause);
  EXPECT_EQ(SubEventUnitManager::GetSpecialState(6)->State, EventSpecialState::Pause);
  At(0.5);  // both plays hold with 0.5 s left
  // Without the pause both plays would have been due at 1.0.
  At(3.0);
  EXPECT_EQ(acted, std::vector<std::string>{"pause all"});
  Queue("resume all", ExecuteSoundType::ResumeAll, 0.0f);
  // No time passes here; the resume has no delay and needs just this update.
  At(3.0);
  // Resuming everything removes the state altogether, unlike a container whose last unit leaves,
  // which keeps an entry in the Normal state.
  EXPECT_FALSE(SubEventUnitManager::GetSpecialState(5));
  // The plays start their remaining 0.5 s here. At 3.625 they have waited 0.375 s, and at 3.75
  // they are due.
  At(3.25);
  At(3.625);
  EXPECT_EQ(acted.size(), 2u);
  At(3.75);
  EXPECT_EQ(acted, (std::vector<std::string>{"pause all", "resume all", "play a", "play b"}));
}

TEST_F(SubEventCacheTest, TheLastUnitOfAContainerLeavingResetsItsStateToNormal) {
  Queue("pause", ExecuteSoundType::Pause, 0.0f);
  At(0.0);
  // The pause was the container's only unit, so its own departure in the same update already
  // turned the state back to Normal.
  EXPECT_EQ(SubEventUnitManager::GetSpecialState(5)->State, EventSpecialState::Normal);
  Queue("play", ExecuteSoundType::Play, 2.0f);
  Queue("stop", ExecuteSoundType::Stop, 0.5f);
  // Both waits start here, which makes the stop due at 0.75 and the play at 2.25.
  At(0.25);
  At(0.75);  // the stop acts
  // The state stays Stop while the play is still filed; the play is cancelled one update later.
  EXPECT_EQ(SubEventUnitManager::GetSpecialState(5)->State, EventSpecialState::Stop);
  At(1.0);  // the play is cancelled, the container has no unit left
  EXPECT_EQ(acted, (std::vector<std::string>{"pause", "stop"}));
  EXPECT_EQ(cache.UnitCount(), 0u);
  EXPECT_EQ(SubEventUnitManager::GetSpecialState(5)->State, EventSpecialState::Normal);
  cache.RemoveAllSubEventUnit();
  // Removing all units erases the entries, so the answer is empty and not Normal.
  EXPECT_FALSE(SubEventUnitManager::GetSpecialState(5));
  EXPECT_EQ(cache.TriggerIndex(), 0);
}

TEST_F(SubEventCacheTest, AnActionMayQueueFurtherUnits) {
  cache.AddSubEventUnit(5, ExecuteSoundType::Play, 0.0f, [this] {
    acted.push_back("first");
    // Container 7 has no entry yet, so the cache gains a new one while it is in the middle of its
    // own update. Code that walks the units there must tolerate this growth.
    Queue("second", ExecuteSoundType::Play, 0.0f, 7);
  });
  cache.OnUpdate();
  cache.OnUpdate();
  EXPECT_EQ(acted, (std::vector<std::string>{"first", "second"}));
}

class ReturnDataTest : public SoundTest {};

TEST_F(ReturnDataTest, KeepsTheFirstIdOfAContainerAndAnswersMinusOneForMissingNames) {
  ExecuteSoundEventReturnData data;
  // An empty record logs a message of its own, different from the one for a name missing among
  // existing entries.
  EXPECT_EQ(data.GetID("Door"), -1);
  EXPECT_TRUE(log.Contains("数据包内没有任何可用数据"));
  data.AddItem("Door", 4);
  // A second play of the same container is logged and dropped; the first id, 4, stays.
  data.AddItem("Door", 9);
  EXPECT_TRUE(log.Contains("事件中不能包含对同一个容器的多次play"));
  EXPECT_EQ(data.GetID("Door"), 4);
  EXPECT_EQ(data.GetID("Window"), -1);
  EXPECT_TRUE(log.Contains("数据包中没有容器 Window 的数据"));
}

TEST(TempPlayContainerID, HandsOutFreshIncreasingIds) {
  // The counter is shared by the whole process, so only the distance between ids can be checked,
  // not the first value.
  int first = TempPlayContainerID::GetTempID();
  EXPECT_GE(first, 1);
  EXPECT_EQ(TempPlayContainerID::GetTempID(), first + 1);
  EXPECT_EQ(TempPlayContainerID::GetTempID(), first + 2);
}

TEST(SubEventUnitManager, ABroadcastReachesOnlyContainersInTheNormalState) {
  // There is no fixture to clear the static states, so the test does it at both ends.
  SubEventUnitManager::ClearSpecialStates();
  SubEventUnitManager::AddSpecialState(21, SpecialStateCache(EventSpecialState::Normal, 0, 0.0f));
  SubEventUnitManager::AddSpecialState(22, SpecialStateCache(EventSpecialState::Normal, 1, 0.0f));
  SubEventUnitManager::AddSpecialState(22, SpecialStateCache(EventSpecialState::Pause, 2, 0.0f));
  SubEventUnitManager::AddSpecialState(22, SpecialStateCache(EventSpecialState::Normal, 3, 0.0f));
  EXPECT_EQ(SubEventUnitManager::GetSpecialState(22)->TriggerIndex, 2);  // Normal does not replace

  // The id -1 addresses the containers already known. 21 is Normal and takes the Stop; 22 is
  // paused and keeps its Pause.
  SubEventUnitManager::AddSpecialState(-1, SpecialStateCache(EventSpecialState::Stop, 4, 0.0f));
  EXPECT_EQ(SubEventUnitManager::GetSpecialState(21)->State, EventSpecialState::Stop);
  EXPECT_EQ(SubEventUnitManager::GetSpecialState(22)->State, EventSpecialState::Pause);
  SubEventUnitManager::RemoveSpecialState(21);
  // Removing the state of a single container leaves an entry with index -1, whereas
  // RemoveAllPauseState erases the paused entry of 22 entirely.
  EXPECT_EQ(SubEventUnitManager::GetSpecialState(21)->TriggerIndex, -1);
  SubEventUnitManager::RemoveAllPauseState();
  EXPECT_FALSE(SubEventUnitManager::GetSpecialState(22));
  SubEventUnitManager::ClearSpecialStates();
}

class SubSoundEventTest : public SoundTest {};

TEST_F(SubSoundEventTest, ProbabilityDrawsAnIntegerBelowOneHundred) {
  SubSoundEvent sub;
  struct Case {
    int probability;
    int roll;
    bool takesPart;
  };
  // The record takes part when the roll is smaller than the probability: at 50 a roll of 49 passes
  // and 50 fails. So 100 passes even with 99, and 0 fails even with 0.
  for (const Case& c : std::vector<Case>{{100, 99, true}, {0, 0, false}, {50, 49, true}, {50, 50, false}}) {
    sub.mProbability = c.probability;
    random->ints = {c.roll};
    EXPECT_EQ(sub.IsProbability(), c.takesPart) << c.probability << " " << c.roll;
  }
}

TEST_F(SubSoundEventTest, ExecutingHandsTheRecordAndTargetToTheCallback) {
  SoundWorld world(*loader);
  world.AddSfx("", "Door");
  world.Publish();
  auto sub = std::make_shared<SubSoundEvent>(world.Sub(ExecuteSoundType::SetVolume, "Door", 0.3f));
  sub->mFade = 1.5f;
  sub->mSetData = -6.0f;
  sub->valueType = SetValueType::Absolute;
  // The checks sit inside the callback and would pass unnoticed if it never ran, so the calls are
  // counted.
  int calls = 0;
  sub->ExecuteSubEvent("Ev", nullptr, 42,
                       [&](const SubEventDataArg& arg, const std::shared_ptr<SubSoundEvent>& self,
                           const std::string& eventName, const std::shared_ptr<ContainerTreeElement>& element,
                           int id, const engine::Ref<engine::Transform>&, bool isEvent) {
                         ++calls;
                         EXPECT_EQ(arg.ease, CurveEase::Linear);
                         EXPECT_EQ(arg.timeLength, 1.5f);
                         EXPECT_EQ(arg.setData, -6.0f);
                         EXPECT_EQ(arg.ValueType, SetValueType::Absolute);
                         EXPECT_EQ(self, sub);
                         EXPECT_EQ(eventName, "Ev");
                         ASSERT_TRUE(element);
                         EXPECT_EQ(element->m_Name, "Door");
                         EXPECT_EQ(id, 42);
                         EXPECT_TRUE(isEvent);
                       });
  EXPECT_EQ(calls, 1);
}

TEST_F(SubSoundEventTest, TheIgnoreWalkMarksIgnoredContainersInsideTheStoppedBranch) {
  SoundWorld world(*loader);
  world.Add("", "Scene", ContainerType::ActorMixer);
  world.Add("Scene", "Birds", ContainerType::ActorMixer);
  world.AddSfx("Birds", "Tweet");
  world.AddSfx("Scene", "Wind");
  world.AddSfx("", "Outside");
  world.Publish();
  SubSoundEvent stop = world.Sub(ExecuteSoundType::Stop, "Scene");
  for (const char* name : {"Birds", "Outside"}) {
    IgnoreContainerElement ignore;
    // The stop record is built only to borrow its filled reference box.
    ignore.referenceContainerBox = world.Sub(ExecuteSoundType::Stop, name).referenceContainerBox;
    stop.IgnoreList().push_back(ignore);
  }
  // Called for the marks it leaves on the elements. Tweet gets no mark of its own, because its
  // parent Birds carries it; Outside is not below Scene, so it is only logged.
  stop.IsIgnore(SoundWorld::Element("Scene"));
  EXPECT_TRUE(SoundWorld::Element("Birds")->ignoreStopEvent);
  EXPECT_FALSE(SoundWorld::Element("Tweet")->ignoreStopEvent);
  EXPECT_FALSE(SoundWorld::Element("Outside")->ignoreStopEvent);
  EXPECT_FALSE(SoundWorld::Element("Scene")->ignoreStopEvent);
  EXPECT_TRUE(log.Contains("Birds 及其所有子容器(如果存在)被停止事件忽略"));
  EXPECT_TRUE(log.Contains("被忽略的容器 Outside 不属于需要停止的容器Scene或其子容器"));
}

TEST_F(SubSoundEventTest, ReferenceUpdatesFollowDeletionAndRenaming) {
  SubSoundEvent sub;
  sub.referenceContainerBox = {7, "Door", ContainerType::SoundSFX};
  MutexContainerElement mutex;
  mutex.referenceContainerBox = {8, "Door", ContainerType::SoundSFX};
  sub.MutexList().push_back(mutex);
  // References are matched by name, not id: boxes 7 and 8 both say Door and both change.
  sub.ReferenceContainerRename("Door", "Gate");
  EXPECT_EQ(sub.GetContainerName(), "Gate");
  EXPECT_EQ(sub.MutexList()[0].referenceContainerBox.referenceName, "Gate");
  // The record's own reference is emptied to -1, while a matching mutex entry is removed from its
  // list.
  sub.ReferenceContainerDelete("Gate");
  EXPECT_EQ(sub.referenceContainerBox.referenceID, -1);
  EXPECT_TRUE(sub.MutexList().empty());
  // An index past the end is logged with the index and the list size, 3 and 0, and nothing is
  // removed.
  sub.RemoveIgnore(3);
  EXPECT_TRUE(log.Contains("移除的下标越界:3   all:0"));
  EXPECT_EQ(SoundEvent::GetSetValueStr(ExecuteSoundType::SetVolume, -6.0f), "Volume: -6dB");
  EXPECT_EQ(SoundEvent::GetSetValueStr(ExecuteSoundType::SetLPF, 30.5f), "LPF: 30.5%");
}

class ReferenceResolverTest : public SoundTest {};

TEST_F(ReferenceResolverTest, BoxesRefreshFromElementsAndClearForNone) {
  SoundWorld world(*loader);
  world.AddSfx("", "Door");
  world.Publish();
  ReferenceContainerBox box;
  box.RefreshReferenceContainerBox(SoundWorld::Element("Door"));
  EXPECT_EQ(box.referenceID, world.Id("Door"));
  EXPECT_EQ(box.referenceName, "Door");
  EXPECT_EQ(box.containerType, ContainerType::SoundSFX);
  box.RefreshReferenceContainerBox(nullptr);
  EXPECT_EQ(box.referenceID, -1);
  EXPECT_EQ(box.referenceName, "");
  EXPECT_EQ(box.containerType, ContainerType::Root);
  EXPECT_EQ(box.GetContainerTreeElement(), nullptr);
}

TEST_F(ReferenceResolverTest, AFoundIdIsCachedAndAMissIsSearchedAgain) {
  SoundWorld world(*loader);
  world.AddSfx("", "Door");
  world.Publish();
  auto& resolver = RunTimeReferenceContainerManager::Instance();
  std::shared_ptr<ContainerTreeElement> door = resolver.FindInCacheDic(world.Id("Door"));
  ASSERT_TRUE(door);
  // Door was the last container added, so it is the last row of the flat list.
  QVSoundResources::instance()->treeAsset()->treeElements.pop_back();  // the tree loses Door
  // The cache answers without looking at the tree, so an element removed from the tree is still
  // found here.
  EXPECT_EQ(resolver.FindInCacheDic(world.Id("Door")), door);
  EXPECT_EQ(resolver.GetElementByID(-3), nullptr);

  EXPECT_EQ(resolver.FindInCacheDic(77), nullptr);
  EXPECT_EQ(resolver.FindInCacheDic(77), nullptr);
  int misses = 0;
  for (const auto& entry : log.Entries())
    if (entry.line.find("通过id 77 未能在TreeAsset中找到目标容器") != std::string::npos) ++misses;
  // Two equal messages for two calls prove that a miss is not remembered, so an element added
  // later can still be found.
  EXPECT_EQ(misses, 2);
}
