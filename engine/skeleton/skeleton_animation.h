#pragma once
// A skeleton renderer that plays animations by name on tracks: each track runs one animation,
// looped or once, and a queue of animations that follow it. The track's time moves with the
// scaled frame time times `timeScale`; each finished run of an animation raises its entry's
// Complete event. Tracks apply in index order over the setup pose, a higher track over a lower
// one; an animation that replaces another on its track cross-fades from it for the data asset's
// mix time (GetMix), so the pose moves smoothly.
//
//   fish->SetAnimation(0, "aniIdle", false)->Complete.Add([fish] { fish->SetAnimation(0, "aniJump", false); });

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/skeleton/skeleton_renderer.h"

namespace engine {

// One animation on a track.
class TrackEntry {
 public:
  const std::string& animationName() const { return animationName_; }
  // The animation played; nullptr for the empty animation.
  const Animation* animation() const { return animation_; }
  bool loop() const { return loop_; }
  float animationEnd() const { return duration_; }
  // Seconds played since the entry began, delay excluded.
  float trackTime() const { return trackTime_; }

  // Seconds of cross-fade from the entry it replaced; set before the entry begins to change it.
  float mixDuration = 0.0f;
  // How much of the pose the entry sets (1: all of it), over lower tracks.
  float alpha = 1.0f;
  float mixTime() const { return mixTime_; }
  // The entry being faded out, or none.
  const TrackEntry* mixingFrom() const { return mixingFrom_.get(); }

  // Raised at the end of every run: once for an animation played once, every loop for a looped one.
  Event<> Complete;
  // Raised for every key of the animation's event timeline passed while the entry plays.
  Event<const SkeletonEvent&> EventFired;

 private:
  friend class SkeletonAnimation;

  std::string animationName_;
  const Animation* animation_ = nullptr;
  bool loop_ = false;
  float duration_ = 0.0f;
  float trackTime_ = 0.0f;
  float lastApplied_ = -1.0f;
  float mixTime_ = 0.0f;
  std::shared_ptr<TrackEntry> mixingFrom_;
  // Keeps the animation alive while the entry plays.
  std::shared_ptr<const SkeletonData> data_;
  // A queued entry begins once the one before it has played this long.
  float delay_ = 0.0f;
  bool finished_ = false;
};

class SkeletonAnimation : public SkeletonRenderer {
 public:
  // The name of the empty animation: keys nothing, so the track fades back to what lies below it.
  static constexpr const char* kEmptyAnimationName = "<empty>";

  // Played looped on track 0 when the skeleton is initialised; none when empty.
  std::string AnimationName;
  bool loop = false;
  float timeScale = 1.0f;

  // Builds the skeleton from `skeletonDataAsset`; with `overwrite` every track is cleared first.
  void Initialize(bool overwrite) override;

  // Replaces what the track plays, and its queue. None (logged) for an animation the data lacks.
  std::shared_ptr<TrackEntry> SetAnimation(int trackIndex, std::string_view animationName, bool loop);
  // Queues the animation after the track's last entry: it begins `delay` seconds after the last
  // one began, or, for a delay of 0 or less, when its run ends plus `delay`. On an empty track it
  // begins after `delay`. None (logged) for an animation the data lacks.
  std::shared_ptr<TrackEntry> AddAnimation(int trackIndex, std::string_view animationName, bool loop, float delay);
  // Fades the track out over `mixDuration` (to the pose below it) by playing the empty animation.
  std::shared_ptr<TrackEntry> SetEmptyAnimation(int trackIndex, float mixDuration);
  void SetEmptyAnimations(float mixDuration);
  // What the track plays now, or none.
  TrackEntry* GetCurrent(int trackIndex) const;
  void ClearTracks();
  void ClearTrack(int trackIndex);

  void Update() override;

  template <class V>
  void VisitFields(V& v) {
    SkeletonRenderer::VisitFields(v);
    v("AnimationName", AnimationName);
    v("loop", loop);
    v("timeScale", timeScale);
  }

 protected:
  void ApplyAnimation() override;
  void OnInitialized() override;

 private:
  struct Track {
    std::shared_ptr<TrackEntry> current;
    std::deque<std::shared_ptr<TrackEntry>> queue;
  };

  std::shared_ptr<TrackEntry> NewEntry(std::string_view animationName, bool loop) const;
  // Makes `entry` the track's current one, fading from what played before.
  void Begin(Track& track, std::shared_ptr<TrackEntry> entry);
  void Advance(int trackIndex, float delta);
  void ApplyEntry(TrackEntry& entry, float alpha, bool fireEvents);

  std::map<int, Track> tracks_;
  // Buffers kept across frames, so a frame allocates nothing.
  std::vector<SkeletonEvent> events_;
  std::vector<std::pair<std::shared_ptr<TrackEntry>, SkeletonEvent>> fired_;
  std::vector<int> trackIndices_;
};

}  // namespace engine
