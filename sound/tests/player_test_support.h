/*
 * Lets PlayContainerManager run without real sound output. The manager asks FakeSoundHost for
 * audio objects, and the host keeps each one so that a test can look at the calls it received. A
 * fake never ends by itself: the test calls Finish, or the manager a FadeStop of no length, and
 * the callback handed over in SetAudioObjectInfo reports the end. PlayerTest ties this together,
 * with Frame moving the clocks before it updates the manager and then the delay tasks.
 */
#pragma once
// Fakes for the play side: a recording audio object timed by the engine's audio clock, and a sound host
// that hands them out and runs the delay timer; a fixture that steps frames.

#include <memory>
#include <string>
#include <vector>

#include "sound/audio_object_interface.h"
#include "sound/cache_delay_task_system.h"
#include "sound/container_tree_element.h"
#include "sound/game_save_cache.h"
#include "sound/play_container_manager.h"
#include "sound/qv_sound_config.h"
#include "sound/sound_player_host.h"
#include "sound_test_support.h"

namespace sound_test {

// Logs control calls by name in order and keeps just the arguments tests ask about. Pitch and
// filter calls leave nothing but their name, and Pause does not change the playing flag.
class FakeAudioObject : public IAudioObject {
 public:
  void SetAudioObjectInfo(const std::shared_ptr<ContainerTreeElement>& e,
                          const std::shared_ptr<QVSoundConfig>& c, std::function<void()> onOver,
                          GameSaveCache* cache) override {
    element = e;
    container = c;
    onPlayOver = std::move(onOver);
    saveCache = cache;
  }
  // Not logged in calls; look at playArg to see the fade a play was started with.
  void SetSubEventFadeInfo(const SubEventDataArg& a) override { playArg = a; }
  void Play() override {
    playing = true;
    startedAt = engine::AudioSettings::dspTime();
    calls.push_back("Play");
  }
  void OnUpdate() override {}
  // Counts up from Play on the audio clock: 0 at the start, 0.06 after three default frames.
  float GetAudioPlayLengthRemain() const override {
    return static_cast<float>(engine::AudioSettings::dspTime() - startedAt);
  }
  void FadeStop(const SubEventDataArg& a) override {
    calls.push_back("FadeStop");
    stopFade = a.timeLength;
    // Without a fade the end callback runs inside this call, before the caller gets control back.
    // With a fade the object goes on playing until the test calls Finish.
    if (a.timeLength <= 0.0f) Finish();
  }
  void BreakLoop() override { calls.push_back("BreakLoop"); }
  void Pause(const SubEventDataArg&) override { calls.push_back("Pause"); }
  void Resume(const SubEventDataArg&, float v) override {
    calls.push_back("Resume");
    volume = v;
  }
  void Mute(const SubEventDataArg&) override {
    calls.push_back("Mute");
    muted = true;
  }
  void UnMute(const SubEventDataArg&, float v) override {
    calls.push_back("UnMute");
    muted = false;
    volume = v;
  }
  bool IsMute() const override { return muted; }
  void SetVolume(const SubEventDataArg&) override { calls.push_back("SetVolume"); }
  // Stores the target from setData, while SetVolume only logs its name; a test on volume can
  // therefore see resets, resumes and unmutes.
  void ResetVolume(const SubEventDataArg& a) override {
    calls.push_back("ResetVolume");
    volume = a.setData;
  }
  void SetPitch(const SubEventDataArg&) override { calls.push_back("SetPitch"); }
  void ResetPitch(const SubEventDataArg&) override { calls.push_back("ResetPitch"); }
  void SetLpf(const SubEventDataArg&) override { calls.push_back("SetLpf"); }
  void ResetLpf(const SubEventDataArg&) override { calls.push_back("ResetLpf"); }
  void SetHpf(const SubEventDataArg&) override { calls.push_back("SetHpf"); }
  void ResetHpf(const SubEventDataArg&) override { calls.push_back("ResetHpf"); }

  // The clip has played its last pass: the object is released and tells its player.
  void Finish() {
    // Reports at most one end for each Play. The flag is cleared before the callback, so a
    // callback that leads back here returns at once.
    if (!playing) return;
    playing = false;
    if (onPlayOver) onPlayOver();
  }
  bool Called(const std::string& name) const {
    return std::find(calls.begin(), calls.end(), name) != calls.end();
  }

  std::shared_ptr<ContainerTreeElement> element;
  std::shared_ptr<QVSoundConfig> container;
  std::function<void()> onPlayOver;
  GameSaveCache* saveCache = nullptr;
  SubEventDataArg playArg;
  engine::Ref<engine::Transform> parent;
  bool outside = false;
  bool playing = false;
  bool muted = false;
  // -1 means that no call has set the value, which keeps a stop with a fade of 0 apart from no
  // stop at all.
  float volume = -1.0f;
  float stopFade = -1.0f;
  double startedAt = 0.0;
  std::vector<std::string> calls;
};

class FakeSoundHost : public ISoundPlayerHost {
 public:
  std::shared_ptr<IAudioObject> SpawnAudioObject(const engine::Ref<engine::Transform>& parent,
                                                 bool outside) override {
    auto object = std::make_shared<FakeAudioObject>();
    object->parent = parent;
    object->outside = outside;
    // The shared pointer kept here lets a test inspect an object after the manager has let go of
    // it.
    spawned.push_back(object);
    return object;
  }
  std::shared_ptr<DelayTask> AddDelayTime(int elementId, float seconds,
                                          std::function<void()> callback) override {
    return tasks.AddDelayTask(elementId, seconds, std::move(callback), true, "", "");
  }
  void RemoveDelayTime(const std::shared_ptr<DelayTask>& task) override { tasks.RemoveDelayTime(task); }

  // The audio objects of one container, in spawn order.
  std::vector<std::shared_ptr<FakeAudioObject>> Of(const std::string& name) const {
    std::vector<std::shared_ptr<FakeAudioObject>> found;
    // An object has no element until SetAudioObjectInfo is called, so one that was only spawned is
    // passed over.
    for (const auto& object : spawned)
      if (object->element && object->element->m_Name == name) found.push_back(object);
    return found;
  }
  std::vector<std::string> PlayedNames() const {
    std::vector<std::string> names;
    for (const auto& object : spawned)
      if (object->element) names.push_back(object->element->m_Name);
    return names;
  }

  CacheDelayTaskSystem tasks;
  std::vector<std::shared_ptr<FakeAudioObject>> spawned;
};

class PlayerTest : public SoundTest {
 protected:
  void SetUp() override {
    SoundTest::SetUp();
    // The base SetUp has to come first, because the world is built on its loader.
    world = std::make_unique<SoundWorld>(*loader);
    manager = std::make_unique<PlayContainerManager>(host);
  }
  void TearDown() override {
    // Ends the plays while the host and the base fixture are still there to serve them.
    manager->StopAll();
    manager.reset();
    SoundTest::TearDown();
  }

  // One frame of `dt` seconds on every clock, in the host's order: players and actions, then the
  // delay timer.
  void Frame(double dt = 0.02) {
    // Both clocks move first, so everything updated below sees the new time. A delay that runs out
    // in this frame fires after the manager's update, so what it starts gets its first update in
    // the next frame.
    clock.Advance(dt);
    AdvanceAudio(dt);
    manager->OnUpdate(static_cast<float>(dt));
    host.tasks.OnUpdate(static_cast<float>(dt));
  }
  void Frames(int count, double dt = 0.02) {
    for (int i = 0; i < count; ++i) Frame(dt);
  }

  std::optional<ExecuteSoundEventReturnData> Execute(
      const std::string& eventName, const ExecuteSoundEventReturnData* data = nullptr,
      const engine::Ref<engine::Transform>& transform = nullptr) {
    std::shared_ptr<SoundEvent> event = QVSoundResources::instance()->GetSoundEventByName(eventName);
    // EXPECT and not ASSERT, because gtest's fatal assertions compile only in functions that
    // return void.
    EXPECT_TRUE(event) << eventName;
    return manager->ExecuteSoundEvent(event, data, transform);
  }
  // An event of one sub-event, published under its own name.
  void Event(const std::string& name, const SubSoundEvent& sub) { world->AddEvent(name, {sub}); }

  // Gives 0 both for a container that has no cache and for one whose plays have all ended.
  size_t Live(const std::string& container) const {
    std::shared_ptr<PlayContainerCache> set = manager->FindPlayContainerCache(container);
    return set ? set->GetContainerListCacheData().size() : 0;
  }

  // Declared before the manager that is built on it, so it is also destroyed after it.
  FakeSoundHost host;
  std::unique_ptr<SoundWorld> world;
  std::unique_ptr<PlayContainerManager> manager;
};

}  // namespace sound_test
