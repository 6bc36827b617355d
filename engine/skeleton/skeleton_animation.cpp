/*
 * Plays animations on numbered tracks, each with a current entry and a queue, and poses the
 * skeleton from them. Update moves track time on, fires Complete and starts queued entries;
 * ApplyAnimation resets the pose, applies the entries and then fires their events. A new entry may
 * hold the one before it in mixingFrom_ while the two are blended. Handlers can change the tracks,
 * so the code copies shared pointers and looks tracks up again around calls to them.
 */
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
  // An entry that has finished has no further end, which keeps Complete from firing again.
  if (finished) return std::numeric_limits<float>::infinity();
  if (duration <= 0.0f) return 0.0f;
  if (!loop) return duration;
  // The next end is strictly later than the current time. With duration 2, time 3 gives 4, and
  // time 4 gives 6, so an end already reached is not reported twice.
  return (std::floor(entry.trackTime() / duration) + 1.0f) * duration;
}

}  // namespace

void SkeletonAnimation::Initialize(bool overwrite) {
  if (overwrite) ClearTracks();
  SkeletonRenderer::Initialize(overwrite);
  if (!valid()) return;
  // Without overwrite, an entry already playing on track 0 is kept.
  if (!AnimationName.empty() && (overwrite || !GetCurrent(0))) SetAnimation(0, AnimationName, loop);
}

void SkeletonAnimation::OnInitialized() {
  // Entries of the old skeleton's animations would outlive their data's meaning.
  for (auto& [index, track] : tracks_) {
    (void)index;
    if (track.current && track.current->data_ != skeleton()->dataShared()) {
      tracks_.clear();
      // The loop must stop here, because clearing the map invalidates its iterators.
      break;
    }
  }
}

std::shared_ptr<TrackEntry> SkeletonAnimation::NewEntry(std::string_view animationName, bool loopIt) const {
  std::shared_ptr<const SkeletonData> data;
  // Falls back to the asset's data while there is no skeleton, so animations can be set before
  // initialisation.
  if (skeleton())
    data = skeleton()->dataShared();
  else if (SkeletonDataAsset* asset = skeletonDataAsset.Get())
    data = asset->GetSkeletonData();
  const Animation* animation = data ? data->FindAnimation(animationName) : nullptr;
  if (!animation) {
    Log::Error(kTag, "no animation '" + std::string(animationName) + "' on " + gameObject()->Name());
    return nullptr;
  }
  auto entry = std::make_shared<TrackEntry>();
  entry->animationName_ = animation->name;
  entry->animation_ = animation;
  // The entry shares ownership of the data its raw animation_ pointer was looked up in.
  entry->data_ = std::move(data);
  entry->loop_ = loopIt;
  entry->duration_ = animation->duration;
  return entry;
}

// mixDuration must be set before this call, since it decides between a fade and a cut. At zero the
// previous entry is simply released.
void SkeletonAnimation::Begin(Track& track, std::shared_ptr<TrackEntry> entry) {
  std::shared_ptr<TrackEntry> previous = std::move(track.current);
  if (previous && entry->mixDuration > 0.0f) {
    // One fade at a time: what the previous entry was fading from is let go.
    previous->mixingFrom_.reset();
    entry->mixingFrom_ = std::move(previous);
    entry->mixTime_ = 0.0f;
  }
  track.current = std::move(entry);
}

std::shared_ptr<TrackEntry> SkeletonAnimation::SetAnimation(int trackIndex, std::string_view animationName,
                                                            bool loopIt) {
  std::shared_ptr<TrackEntry> entry = NewEntry(animationName, loopIt);
  // An unknown name leaves the track and its queue untouched.
  if (!entry) return nullptr;
  Track& track = tracks_[trackIndex];
  track.queue.clear();
  if (track.current && skeletonDataAsset)
    entry->mixDuration = skeletonDataAsset->GetMix(track.current->animationName_, entry->animationName_);
  Begin(track, entry);
  return entry;
}

std::shared_ptr<TrackEntry> SkeletonAnimation::AddAnimation(int trackIndex, std::string_view animationName,
                                                            bool loopIt, float delay) {
  std::shared_ptr<TrackEntry> entry = NewEntry(animationName, loopIt);
  if (!entry) return nullptr;
  Track& track = tracks_[trackIndex];
  const TrackEntry* last = !track.queue.empty() ? track.queue.back().get() : track.current.get();
  // A delay of zero or less counts from the end of one run of the entry before. With a duration of
  // 2, a delay of -0.3 becomes 1.7, so the new entry starts 0.3 early.
  if (last && delay <= 0.0f) delay += last->duration_;
  if (last && skeletonDataAsset) entry->mixDuration = skeletonDataAsset->GetMix(last->animationName_, entry->animationName_);
  // A negative delay larger than that duration starts the entry as soon as possible.
  entry->delay_ = std::max(delay, 0.0f);
  track.queue.push_back(entry);
  return entry;
}

// The entry has no animation_, so ApplyEntry skips it; its use is to fade out what played before.
std::shared_ptr<TrackEntry> SkeletonAnimation::SetEmptyAnimation(int trackIndex, float mixDuration) {
  auto entry = std::make_shared<TrackEntry>();
  entry->animationName_ = kEmptyAnimationName;
  entry->mixDuration = mixDuration;
  entry->finished_ = true;  // nothing to complete
  Track& track = tracks_[trackIndex];
  track.queue.clear();
  Begin(track, entry);
  return entry;
}

// Affects the tracks that exist now and creates none.
void SkeletonAnimation::SetEmptyAnimations(float mixDuration) {
  std::vector<int> indices;
  for (const auto& [index, track] : tracks_) indices.push_back(index);
  for (int index : indices) SetEmptyAnimation(index, mixDuration);
}

TrackEntry* SkeletonAnimation::GetCurrent(int trackIndex) const {
  auto it = tracks_.find(trackIndex);
  return it == tracks_.end() ? nullptr : it->second.current.get();
}

void SkeletonAnimation::ClearTracks() { tracks_.clear(); }
void SkeletonAnimation::ClearTrack(int trackIndex) { tracks_.erase(trackIndex); }

// Moves time only; the pose changes in ApplyAnimation.
void SkeletonAnimation::Update() {
  if (!valid() || !ShouldUpdateAnimation()) return;
  const float delta = Time::DeltaTime() * timeScale;
  // Handlers may add or clear tracks: walk the indices as they were.
  trackIndices_.clear();
  for (const auto& [index, track] : tracks_) trackIndices_.push_back(index);
  for (int index : trackIndices_) Advance(index, delta);
  // No handlers run in this loop, so walking the map directly is fine. The outgoing entry keeps
  // playing while it fades and is released once the mix time reaches the duration.
  for (auto& [index, track] : tracks_) {
    (void)index;
    TrackEntry* entry = track.current.get();
    if (!entry || !entry->mixingFrom_) continue;
    entry->mixingFrom_->trackTime_ += delta;
    entry->mixTime_ += delta;
    if (entry->mixTime_ >= entry->mixDuration) entry->mixingFrom_.reset();
  }
}

void SkeletonAnimation::Advance(int trackIndex, float delta) {
  // A Complete handler may replace or clear the track: look it up again after each call, and
  // leave the rest of this frame's time to the next frame once the entry is no longer current.
  auto track = [this, trackIndex]() -> Track* {
    auto it = tracks_.find(trackIndex);
    return it == tracks_.end() ? nullptr : &it->second;
  };
  float remaining = delta;
  // Limits how many entries one call can start, so a queue of zero delays that handlers keep
  // refilling cannot hang the frame.
  for (int guard = 0; guard < 64; ++guard) {
    Track* t = track();
    if (!t) return;
    if (!t->current) {
      if (t->queue.empty()) return;
      std::shared_ptr<TrackEntry> next = t->queue.front();
      // With nothing playing, the delay itself counts down: 0.5 with 0.2 remaining leaves 0.3 for
      // later frames.
      if (next->delay_ > remaining) {
        next->delay_ -= remaining;
        return;
      }
      remaining -= next->delay_;
      t->queue.pop_front();
      Begin(*t, next);
      continue;
    }
    // This copy keeps the entry alive if a Complete handler clears its track.
    std::shared_ptr<TrackEntry> entry = t->current;
    const float nextStart =
        t->queue.empty() ? std::numeric_limits<float>::infinity() : t->queue.front()->delay_;
    const float target = entry->trackTime_ + remaining;
    // Ends that fall after the hand-over do not fire. At time 0.9 with 0.3 remaining and the next
    // start at 1.0, ends up to 1.0 fire and the next entry receives the other 0.2.
    const float until = std::min(target, nextStart);
    for (int runs = 0; runs < 64; ++runs) {
      const float due = NextCompletion(*entry, entry->duration_, entry->loop_, entry->finished_);
      if (due > until) break;
      // Time and the finished flag are set before the call, so a handler sees the entry at its
      // end. The new time also makes the next pass look for the following end.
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
    // The queue is checked again because a handler may have emptied it.
    if (!t || t->current != entry || t->queue.empty()) return;
    std::shared_ptr<TrackEntry> next = t->queue.front();
    t->queue.pop_front();
    Begin(*t, next);
  }
}

void SkeletonAnimation::ApplyEntry(TrackEntry& entry, float alpha, bool fireEvents) {
  if (!entry.animation_ || alpha <= 0.0f) return;
  // A one-shot holds its last frame; a looped entry passes its running time on, with the loop
  // flag.
  const float time = entry.loop_ ? entry.trackTime_ : std::min(entry.trackTime_, entry.duration_);
  entry.animation_->Apply(*skeleton(), entry.lastApplied_, time, entry.loop_, fireEvents ? &events_ : nullptr, alpha);
  // The next call starts its time span where this one ended. The early return above leaves this
  // value unchanged.
  entry.lastApplied_ = time;
}

void SkeletonAnimation::ApplyAnimation() {
  if (!skeleton() || !ShouldUpdateAnimation()) return;
  // The reset comes before the tracks, which then blend onto a fresh pose and not onto last
  // frame's result.
  ResetPoseForAnimation();
  fired_.clear();
  for (auto& [index, track] : tracks_) {
    (void)index;
    std::shared_ptr<TrackEntry> entry = track.current;
    if (!entry) continue;
    // Cleared for each track, so the events gathered below are paired with the entry that raised
    // them.
    events_.clear();
    if (TrackEntry* from = entry->mixingFrom_.get()) {
      // With 0.1 of a 0.4 fade passed, mix is 0.25. A fade to the empty animation then applies the
      // old entry at 0.75 of its alpha. The outgoing entry fires no events.
      const float mix = entry->mixDuration > 0 ? std::min(entry->mixTime_ / entry->mixDuration, 1.0f) : 1.0f;
      // Fading to the empty animation lets the pose below show through; otherwise the new entry
      // is laid over the old one by the mix.
      ApplyEntry(*from, entry->animation_ ? from->alpha : from->alpha * (1.0f - mix), false);
      ApplyEntry(*entry, entry->alpha * mix, true);
    } else {
      ApplyEntry(*entry, entry->alpha, true);
    }
    for (const SkeletonEvent& e : events_) fired_.emplace_back(entry, e);
  }
  // Handlers run after the pose, so they may change the tracks freely.
  std::vector<std::pair<std::shared_ptr<TrackEntry>, SkeletonEvent>> fired;
  // Iterates over a local list, so a handler that causes fired_ to change does not disturb the
  // loop. The shared pointers in it keep entries alive even if their track is cleared.
  fired.swap(fired_);
  for (const auto& [entry, e] : fired) entry->EventFired.Invoke(e);
  fired.clear();
  // Hands the emptied buffer back so its capacity is reused, unless fired_ was filled again
  // meanwhile.
  if (fired_.empty()) fired_.swap(fired);
}

}  // namespace engine
