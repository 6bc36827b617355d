#pragma once
// A skeleton played by animation name on tracks: each track runs one animation, looped or once,
// and a queue of animations that follow it. The track's time moves with the scaled frame time
// times `timeScale`; each finished run of an animation raises its entry's Complete event.
//
//   fish->SetAnimation(0, "aniIdle", false)->Complete.Add([fish] { fish->SetAnimation(0, "aniJump", false); });

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/skeleton/skeleton_data_asset.h"

namespace engine {

// One animation on a track.
class TrackEntry {
 public:
  const std::string& animationName() const { return animationName_; }
  bool loop() const { return loop_; }
  float animationEnd() const { return duration_; }
  // Seconds played since the entry began, delay excluded.
  float trackTime() const { return trackTime_; }

  // Raised at the end of every run: once for an animation played once, every loop for a looped one.
  Event<> Complete;

 private:
  friend class SkeletonAnimation;

  std::string animationName_;
  bool loop_ = false;
  float duration_ = 0.0f;
  float trackTime_ = 0.0f;
  // A queued entry begins once the one before it has played this long.
  float delay_ = 0.0f;
  bool finished_ = false;
};

class SkeletonAnimation : public Behaviour {
 public:
  Ref<SkeletonDataAsset> skeletonDataAsset;
  // Played looped on track 0 when the skeleton is initialised; none when empty.
  std::string AnimationName;
  bool loop = false;
  float timeScale = 1.0f;

  // Builds the skeleton from `skeletonDataAsset`; with `overwrite` every track is cleared first.
  void Initialize(bool overwrite);
  bool valid() const { return skeletonDataAsset.Get() != nullptr; }

  // Replaces what the track plays, and its queue. None (logged) for an animation the data lacks.
  std::shared_ptr<TrackEntry> SetAnimation(int trackIndex, std::string_view animationName, bool loop);
  // Queues the animation after the track's last entry: it begins `delay` seconds after the last
  // one began, or, for a delay of 0 or less, when its run ends plus `delay`. On an empty track it
  // begins after `delay`. None (logged) for an animation the data lacks.
  std::shared_ptr<TrackEntry> AddAnimation(int trackIndex, std::string_view animationName, bool loop, float delay);
  // What the track plays now, or none.
  TrackEntry* GetCurrent(int trackIndex) const;
  void ClearTracks();

  void Awake() override;
  void Update() override;

  template <class V>
  void VisitFields(V& v) {
    v("skeletonDataAsset", skeletonDataAsset);
    v("AnimationName", AnimationName);
    v("loop", loop);
    v("timeScale", timeScale);
  }

 private:
  struct Track {
    std::shared_ptr<TrackEntry> current;
    std::deque<std::shared_ptr<TrackEntry>> queue;
  };

  std::shared_ptr<TrackEntry> NewEntry(std::string_view animationName, bool loop) const;
  void Advance(int trackIndex, float delta);

  std::map<int, Track> tracks_;
  bool initialized_ = false;
};

}  // namespace engine
