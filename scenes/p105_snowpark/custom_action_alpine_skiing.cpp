/*
 * Samples the curve tracks into point lists at Start and matches each dropped object to one of
 * them. StartCustomActionContact takes the point nearest in x on each track, then the track
 * nearest in height within MaxDis. The object is moved down to that point, and SkiProps gets the
 * rest of the track to ski. Objects that cannot ski, or find no track, go to FallFrom instead.
 */
#include "scenes/p105_snowpark/custom_action_alpine_skiing.h"

#include <cmath>
#include <limits>

#include "engine/tween/tween_shortcuts.h"
#include "foundation/utilities.h"
#include "sandbox/sandbox_behaviour.h"
#include "sandbox/sandbox_object_extensions.h"
#include "scenes/p105_snowpark/ski_props.h"
#include "state/sandbox_analytics.h"

namespace {
constexpr const char* kSkiInteraction = "2";
}  // namespace

std::vector<engine::Vector3> CustomActionAlpineSkiing::TrackPoints(const engine::Transform* track) {
  std::vector<engine::Vector3> points;
  if (track == nullptr) return points;
  const int count = track->ChildCount();
  // Steps by two because the end of one piece is the start of the next. Five children give the
  // pieces 0-1-2 and 2-3-4, so 20 points; with four, the last child is unused.
  for (int k = 0; k + 2 < count; k += 2) {
    const engine::Vector3 start = track->GetChild(k)->Position();
    const engine::Vector3 control = track->GetChild(k + 1)->Position();
    const engine::Vector3 end = track->GetChild(k + 2)->Position();
    for (int i = 0; i < kPointsPerPiece; ++i)
      points.push_back(Utilities::Bezier2(static_cast<float>(i) / kPointsPerPiece, start, control, end));
  }
  return points;
}

void CustomActionAlpineSkiing::BuildTracks() {
  skiingTracks.clear();
  // A missing track still adds an empty list, which keeps the indices equal to those of `tracks`
  // and `Sortings`.
  for (const engine::Ref<engine::Transform>& track : tracks) skiingTracks.push_back(TrackPoints(track.Get()));
}

void CustomActionAlpineSkiing::Awake() { instance = this; }

// The tracks are read in the world once the page has put the slope at its place.
void CustomActionAlpineSkiing::Start() { BuildTracks(); }

void CustomActionAlpineSkiing::OnDestroy() {
  // A slope that is destroyed after a newer one was created must not clear the newer one's entry.
  if (instance.Get() == this) instance = nullptr;
}

bool CustomActionAlpineSkiing::InFastZone(float x) const {
  auto inside = [x](const engine::Ref<engine::Transform>& left, const engine::Ref<engine::Transform>& right) {
    // A zone missing either marker contains nothing.
    return left && right && x > left->Position().x && x < right->Position().x;
  };
  return inside(LeftPos1, RightPos1) || inside(LeftPos2, RightPos2);
}

void CustomActionAlpineSkiing::FallFrom(Sandbox::SandboxObject* giver, Sandbox::SandboxBehaviour* behaviour,
                                        engine::Vector2 at) {
  // The running behaviour is ended before the new cast starts; one in another status is left
  // alone.
  if (behaviour && behaviour->status() == Sandbox::BehaviourStatus::Started) behaviour->End();
  Sandbox::SandboxObjectExtensions::CastBehaviourAndStart(giver, at);
}

void CustomActionAlpineSkiing::StartCustomActionContact(Sandbox::SandboxSlot*, Sandbox::SandboxObject* giver,
                                                        Sandbox::SandboxBehaviour* behaviour) {
  if (giver == nullptr) return;
  SkiProps* skis = giver->GetComponent<SkiProps>();
  const std::string& variety = giver->variety();
  if (skis == nullptr) {
    if (variety != "Adult" && variety != "Pet" && variety != "Animal") {
      FallFrom(giver, behaviour, {giver->transform()->Position().x, transform()->Position().y - kFallBelow});
      return;
    }
    skis = giver->gameObject()->AddComponent<SkiProps>();
  }

  const engine::Vector3 p = giver->transform()->Position();
  int bestTrack = -1;
  size_t bestPoint = 0;
  // The bound starts at MaxDis and shrinks with each match. With MaxDis 1 and height differences
  // of 0.8, 0.5 and 0.5 it goes to 0.8, then 0.5, and the third track wins the tie.
  float bound = MaxDis;
  for (size_t t = 0; t < skiingTracks.size(); ++t) {
    const std::vector<engine::Vector3>& points = skiingTracks[t];
    if (points.empty()) continue;
    size_t candidate = 0;
    float nearest = std::numeric_limits<float>::infinity();
    for (size_t i = 0; i < points.size(); ++i) {
      const float dx = std::abs(points[i].x - p.x);
      if (dx <= nearest) {  // the later point wins a tie
        nearest = dx;
        candidate = i;
      }
    }
    const float dy = std::abs(points[candidate].y - p.y);
    if (dy <= bound) {
      bound = dy;
      bestTrack = static_cast<int>(t);
      bestPoint = candidate;
    }
  }
  if (bestTrack < 0) {
    FallFrom(giver, behaviour, {p.x, p.y});
    return;
  }

  const size_t track = static_cast<size_t>(bestTrack);
  if (track < Sortings.size() && Sortings[track]) giver->transform()->SetParent(Sortings[track].Get(), true);
  // Starts at the matched point, so the object does not go back to the top of the track. It holds
  // at least that point, as empty tracks were skipped.
  const std::vector<engine::Vector3> run(skiingTracks[track].begin() + static_cast<long>(bestPoint), skiingTracks[track].end());
  Sandbox::SandboxObject* slope = GetComponent<Sandbox::SandboxObject>();
  Sandbox::SandboxAnalytics::Track("interact", {Sandbox::SandboxAnalytics::CurrentPage(GetArchitecture()), kSkiInteraction,
                                                giver->path(), slope ? slope->path() : std::string()});

  const engine::Vector3 to = run.front();
  // Only the height counts: a drop of 0.6 at a fallSpeed of 2 takes 0.3 seconds.
  const float duration = std::abs(p.y - to.y) / fallSpeed;
  engine::Ref<SkiProps> ref = skis;
  const float speed = skiingSpeed;
  if (duration > 0.0f) {
    // z is set to the point's y here and in the branch below, so depth follows height.
    engine::DOMove(giver->transform(), {to.x, to.y, to.y}, duration)
        .SetEase(engine::Ease::InSine)
        .OnComplete([ref, run, speed] {
          // The skis may be gone by the time the drop ends. The run and speed are copies, so the
          // slope itself is not needed.
          if (ref) ref->StartSkiing(run, speed);
        });
  } else {
    giver->transform()->SetPosition({to.x, to.y, to.y});
    skis->StartSkiing(run, speed);
  }
}
