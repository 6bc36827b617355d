#include "engine/skeleton/skeleton_animation.h"

#include <cmath>
#include <limits>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace engine {

namespace {

constexpr const char* kTag = "SkeletonAnimation";

// The track time of the entry's next end of a run, or infinity when none is due.
float NextCompletion(const TrackEntry& entry, float duration, bool loop, bool finished) {
  if (finished) return std::numeric_limits<float>::infinity();
  if (duration <= 0.0f) return 0.0f;
  if (!loop) return duration;
  return (std::floor(entry.trackTime() / duration) + 1.0f) * duration;
}

}  // namespace

void SkeletonAnimation::Awake() {
  if (valid()) Initialize(false);
}

void SkeletonAnimation::Initialize(bool overwrite) {
  if (overwrite) ClearTracks();
  initialized_ = valid();
  ENGINE_FAIL_COND_MSG(!initialized_, kTag, "no skeleton data on " + gameObject()->Name());
  if (!AnimationName.empty() && (overwrite || !GetCurrent(0))) SetAnimation(0, AnimationName, loop);
}

std::shared_ptr<TrackEntry> SkeletonAnimation::NewEntry(std::string_view animationName, bool loopIt) const {
  const SkeletonDataAsset* data = skeletonDataAsset.Get();
  const SkeletonDataAsset::Animation* animation = data ? data->FindAnimation(animationName) : nullptr;
  if (!animation) {
    Log::Error(kTag, "no animation '" + std::string(animationName) + "' on " + gameObject()->Name());
    return nullptr;
  }
  auto entry = std::make_shared<TrackEntry>();
  entry->animationName_ = animation->name;
  entry->loop_ = loopIt;
  entry->duration_ = animation->duration;
  return entry;
}

std::shared_ptr<TrackEntry> SkeletonAnimation::SetAnimation(int trackIndex, std::string_view animationName,
                                                            bool loopIt) {
  std::shared_ptr<TrackEntry> entry = NewEntry(animationName, loopIt);
  if (!entry) return nullptr;
  Track& track = tracks_[trackIndex];
  track.queue.clear();
  track.current = entry;
  return entry;
}

std::shared_ptr<TrackEntry> SkeletonAnimation::AddAnimation(int trackIndex, std::string_view animationName,
                                                            bool loopIt, float delay) {
  std::shared_ptr<TrackEntry> entry = NewEntry(animationName, loopIt);
  if (!entry) return nullptr;
  Track& track = tracks_[trackIndex];
  const TrackEntry* last = !track.queue.empty() ? track.queue.back().get() : track.current.get();
  if (last && delay <= 0.0f) delay += last->duration_;
  entry->delay_ = std::max(delay, 0.0f);
  track.queue.push_back(entry);
  return entry;
}

TrackEntry* SkeletonAnimation::GetCurrent(int trackIndex) const {
  auto it = tracks_.find(trackIndex);
  return it == tracks_.end() ? nullptr : it->second.current.get();
}

void SkeletonAnimation::ClearTracks() { tracks_.clear(); }

void SkeletonAnimation::Update() {
  if (!initialized_) return;
  const float delta = Time::DeltaTime() * timeScale;
  std::vector<int> indices;
  for (const auto& [index, track] : tracks_) indices.push_back(index);
  for (int index : indices) Advance(index, delta);
}

void SkeletonAnimation::Advance(int trackIndex, float delta) {
  // A Complete handler may replace or clear the track: look it up again after each call, and
  // leave the rest of this frame's time to the next frame once the entry is no longer current.
  auto track = [this, trackIndex]() -> Track* {
    auto it = tracks_.find(trackIndex);
    return it == tracks_.end() ? nullptr : &it->second;
  };
  float remaining = delta;
  for (int guard = 0; guard < 64; ++guard) {
    Track* t = track();
    if (!t) return;
    if (!t->current) {
      if (t->queue.empty()) return;
      std::shared_ptr<TrackEntry> next = t->queue.front();
      if (next->delay_ > remaining) {
        next->delay_ -= remaining;
        return;
      }
      remaining -= next->delay_;
      t->queue.pop_front();
      t->current = next;
      continue;
    }
    std::shared_ptr<TrackEntry> entry = t->current;
    const float nextStart =
        t->queue.empty() ? std::numeric_limits<float>::infinity() : t->queue.front()->delay_;
    const float target = entry->trackTime_ + remaining;
    const float until = std::min(target, nextStart);
    for (int runs = 0; runs < 64; ++runs) {
      const float due = NextCompletion(*entry, entry->duration_, entry->loop_, entry->finished_);
      if (due > until) break;
      entry->trackTime_ = std::max(entry->trackTime_, due);
      if (!entry->loop_) entry->finished_ = true;
      entry->Complete.Invoke();
      Track* after = track();
      if (!after || after->current != entry) return;
      // A looped animation without length ends one run a frame.
      if (entry->duration_ <= 0.0f) break;
    }
    if (target < nextStart) {
      entry->trackTime_ = target;
      return;
    }
    remaining = target - nextStart;
    entry->trackTime_ = nextStart;
    t = track();
    if (!t || t->current != entry || t->queue.empty()) return;
    t->current = t->queue.front();
    t->queue.pop_front();
  }
}

}  // namespace engine
