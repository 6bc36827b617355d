/*
 * Draws a weighted prize level on a tap, plays the spin that belongs to it and hands out the next
 * prize of that level's list. OnTap starts WaitingForResult, which picks the level first, waits
 * through the animation and the celebration, and then calls GivePrize. Two pieces of state link
 * the parts: `_prizeIndex`, the next prize of each level, and `_invalid`, the limited levels that
 * are used up. Serialize saves only the indexes, and Deserialize works out the used-up levels from
 * them. GivePrize and Serialize need an entry in `_prizeIndex` for each level.
 */
#include "scenes/p151_market/custom_action_after_operate_prize_wheel.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/tween/ease.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween_shortcuts.h"
#include "engine/tween/tweens.h"
#include "foundation/function.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_object_extensions.h"
#include "sandbox/sandbox_world.h"
#include "sound/game_sound_manager.h"
#include "state/sandbox_extensions.h"
#include "state/sandbox_object_system.h"

namespace {

constexpr std::string_view kTag = "CustomActionAfterOperatePrizeWheel";

std::string Format(int level, int index, int count, const std::string& path) {
  // Levels count from 0 in the code and from 1 in the text, so level 0 reads as prize 1.
  return "中" + std::to_string(level + 1) + "等奖了，奖品发放进度=" + std::to_string(index) + ":" + std::to_string(count) +
         "======发放奖品的路径====" + path;
}

}  // namespace

std::string CustomActionAfterOperatePrizeWheel::LevelKey(const std::string& variety, int level) {
  // Level 0 of variety "Wheel" gives "PrizeLevelWheel0_Index". Saved progress is found by this
  // key, so changing its form loses it.
  return "PrizeLevel" + variety + std::to_string(level) + "_Index";
}

// Takes the levels from last to first and returns the first one whose lower bound lies below `a`.
// With three levels weighing 1, 2 and 3, an `a` of 4 or 5 gives the third, 2 or 3 the second and 1
// the first. An `a` of 0 matches none and falls to the last level, which makes up its third chance
// in six.
int CustomActionAfterOperatePrizeWheel::Winner(const std::vector<int>& weights, const std::vector<int>& invalid, int a) {
  auto weight = [&](int level) { return level < static_cast<int>(weights.size()) ? weights[level] : 0; };
  std::vector<int> candidates;
  int total = 0;
  for (int level = 0; level < kLevels; ++level) {
    // The last level stays in the draw even if it is listed as invalid, so there is always a
    // candidate.
    const bool out = level != kLevels - 1 && std::find(invalid.begin(), invalid.end(), level) != invalid.end();
    if (out) continue;
    total += weight(level);
    candidates.push_back(level);
  }
  for (auto it = candidates.rbegin(); it != candidates.rend(); ++it) {
    // A level of weight 0 leaves the bound where it was, so a test that has just failed fails
    // again and the level cannot win.
    total -= weight(*it);
    if (a > total) return *it;
  }
  return kLevels - 1;
}

void CustomActionAfterOperatePrizeWheel::Awake() {
  Sandbox::SandboxSlot* slot = mainSlot.Get();
  ENGINE_FAIL_COND_MSG(slot == nullptr, kTag, "no main slot on " + gameObject()->Name());
  engine::Ref<CustomActionAfterOperatePrizeWheel> self = this;
  _listener = slot->onClick().AddListener([self] {
    if (CustomActionAfterOperatePrizeWheel* wheel = self.Get()) wheel->OnTap();
  });
}

const std::vector<std::string>& CustomActionAfterOperatePrizeWheel::Prizes(int level) const {
  const std::vector<std::string>* lists[kLevels] = {&prize0Path, &prize1Path, &prize2Path, &prize3Path, &prize4Path, &prize5Path};
  // The clamp keeps an index outside the levels from reading past the array.
  return *lists[std::clamp(level, 0, kLevels - 1)];
}

int CustomActionAfterOperatePrizeWheel::Weight(int level) const {
  // A level with no entry weighs 0, the same rule as in Winner. The two must agree, or the draw
  // would not fit the total.
  return level < static_cast<int>(winningProbability.size()) ? winningProbability[level] : 0;
}

bool CustomActionAfterOperatePrizeWheel::IsInvalid(int level) const {
  return std::find(_invalid.begin(), _invalid.end(), level) != _invalid.end();
}

void CustomActionAfterOperatePrizeWheel::OnTap() {
  // Taps during a spin are dropped, so two results are never pending at once.
  if (_isRotating) return;
  SoundManager::PlaySound(kSpinSound, engine::Ref<engine::Transform>(transform()));
  StartCoroutine(WaitingForResult());
}

engine::Routine CustomActionAfterOperatePrizeWheel::WaitingForResult() {
  _total = 0;
  _isRotating = true;
  // Leaves out exactly the levels that Winner leaves out.
  for (int level = 0; level < kLevels; ++level)
    if (level == kLevels - 1 || !IsInvalid(level)) _total += Weight(level);
  const int a = _total > 0 ? engine::Random::Range(0, _total) : 0;
  // Settled before the wheel moves, because the animation is chosen by the result: level 0 plays
  // "aniClick01".
  const int level = Winner(winningProbability, _invalid, a);
  if (engine::SkeletonAnimation* wheel = anim.Get()) wheel->SetAnimation(0, "aniClick0" + std::to_string(level + 1), false);
  co_await engine::WaitForSeconds{kSpinTime};

  // Particle, offset and sound share three bands: the limited levels, the endless ones before the
  // last, and the last.
  const char* particle = level < kLimitedLevels ? kPrizeOneParticle : level < kLevels - 1 ? kPrizeFourParticle : kPrizeSixParticle;
  const engine::Vector2 offset = level < kLimitedLevels ? offset1 : level < kLevels - 1 ? offset2 : offset3;
  const char* sound = level < kLimitedLevels ? "P151Market_WheelOne" : level < kLevels - 1 ? "P151Market_WheelReward" : "Common_BadFood";
  SoundManager::PlaySound(sound, engine::Ref<engine::Transform>(transform()));
  co_await engine::WaitForSeconds{kCelebrateTime};

  // The wheel takes taps again while the prize is still in the air. GivePrize runs on without a
  // wait, so the index has moved on before another tap can arrive.
  _isRotating = false;
  Function::PlayParticleOnSandObject(particle, transform(), engine::Vector3(offset.x, offset.y, 0), 100, 0.0f, true);
  GivePrize(level);
}

void CustomActionAfterOperatePrizeWheel::GivePrize(int level) {
  const std::vector<std::string>& prizes = Prizes(level);
  const int count = static_cast<int>(prizes.size());
  const int i = _prizeIndex[level];
  // Reached by an empty list, where 0 >= 0, or by a used-up level. Nothing is changed.
  if (i >= count) {
    engine::Log::Error(kBadConfig);
    return;
  }
  const std::string& path = prizes[i];
  SandboxObjectSystem* objects = GetSystem<SandboxObjectSystem>();
  Sandbox::SandboxWorld* world = Sandbox::SandboxWorld::instance();
  // Without an object system the prize is empty too, so the return below covers that case and the
  // later lines can use `objects` unchecked.
  engine::Ref<Sandbox::SandboxObject> prize =
      objects ? objects->CreateObject(path, world ? world->transform() : nullptr) : engine::Ref<Sandbox::SandboxObject>();
  // A prize that could not be made uses up nothing.
  if (!prize) {
    engine::Log::Warning(kTag, "the prize " + path + " could not be made; the level keeps it");
    return;
  }
  // The prize is a saved object of the scene at once, at its landing point: leaving the page while
  // it is still in the air keeps it.
  engine::Transform* landing = fallPos.Get();
  engine::Transform* start = createPos.Get();
  if (landing) prize->transform()->SetPosition(landing->Position());
  objects->MarkObjectCreatedType(*prize, Sandbox::CreatedType::New);
  objects->SerializeObjectAndBehaviour(*prize, true, false, true);

  // With three prizes the index runs 1, 2, 3. At 3 a limited level keeps the 3 and leaves the
  // draw, while any other level goes back to 0.
  int next = i + 1;
  if (next >= count) {
    if (level < kLimitedLevels)
      _invalid.push_back(level);
    else
      next = 0;
  }
  _prizeIndex[level] = next;
  // The wheel is saved once the index has moved on, so that a reload does not hand out the same
  // prize again.
  if (Sandbox::SandboxSlot* slot = mainSlot.Get())
    if (Sandbox::SandboxObject* own = slot->sandboxObject()) objects->SerializeObjectAndBehaviour(*own, false, false, true);
  engine::Log::Error(Format(level, next, count, path));

  // Only now, with the landing point already saved, is the prize moved to where its flight begins.
  if (start) prize->transform()->SetPosition(start->Position());
  prize->transform()->SetLocalScale(engine::Vector3(0, 0, 0));
  // With no landing point set, the prize comes down where it stands.
  const engine::Vector3 end = landing ? landing->Position() : prize->transform()->Position();
  engine::Sequence jump = engine::Tweens::Sequence();
  jump.Append(engine::DOJump(prize->transform(), end, 1.0f, 1, kJumpTime));
  // Inserted at time 0, so the prize grows to full size during the jump rather than after it.
  jump.Insert(0.0f, engine::DOScale(prize->transform(), 1.0f, kJumpTime).SetEase(engine::Ease::OutCubic));
  // The prize may be destroyed in flight, so the callback checks the reference before it casts the
  // prize where it landed.
  engine::Ref<Sandbox::SandboxObject> flying = prize;
  jump.AppendCallback([flying] {
    Sandbox::SandboxObject* obj = flying.Get();
    if (obj == nullptr) return;
    const engine::Vector3 at = obj->transform()->Position();
    Sandbox::SandboxObjectExtensions::CastBehaviourAndStart(obj, engine::Vector2(at.x, at.y));
  });
}

void CustomActionAfterOperatePrizeWheel::Serialize() {
  Sandbox::SandboxObject* own = gameObject()->GetComponent<Sandbox::SandboxObject>();
  if (own == nullptr) return;
  for (int level = 0; level < kLevels; ++level)
    Sandbox::Extensions::UpdateExtraData(own->objectSerializeInfo(), LevelKey(own->variety(), level), _prizeIndex[level]);
}

void CustomActionAfterOperatePrizeWheel::Deserialize() {
  Sandbox::SandboxObject* own = gameObject()->GetComponent<Sandbox::SandboxObject>();
  if (own == nullptr) return;
  // Cleared first, so that a second call replaces the entries instead of adding more behind them.
  _prizeIndex.clear();
  _invalid.clear();
  for (int level = 0; level < kLevels; ++level) {
    int saved = 0;
    Sandbox::Extensions::GetExtraData(own->objectSerializeInfo(), LevelKey(own->variety(), level), saved);
    const int count = static_cast<int>(Prizes(level).size());
    // An index equal to the count is valid and means that the list is used up. If a list has
    // shrunk to 3 prizes, a saved 4 becomes 3.
    if (saved < 0 || saved > count) {
      engine::Log::Warning(kTag, "the saved index " + std::to_string(saved) + " of level " + std::to_string(level) +
                                     " lies outside 0.." + std::to_string(count) + "; clamped");
      saved = std::clamp(saved, 0, count);
    }
    // An endless level at the end of its list starts it again, as after its last prize.
    if (level >= kLimitedLevels && saved == count) saved = 0;
    _prizeIndex.push_back(saved);
  }
  // Limited levels with an empty list are ruled out here as well, since their index 0 already
  // equals the count.
  for (int level = 0; level < kLimitedLevels; ++level)
    if (_prizeIndex[level] >= static_cast<int>(Prizes(level).size())) _invalid.push_back(level);
}

void CustomActionAfterOperatePrizeWheel::GetRequiredAssets(std::vector<std::string>& assets) {
  assets.insert(assets.end(), {kPrizeOneParticle, kPrizeFourParticle, kPrizeSixParticle});
  // Prizes returns a reference, so both iterators belong to the same list. Returned by value, they
  // would come from two different copies.
  for (int level = 0; level < kLevels; ++level) assets.insert(assets.end(), Prizes(level).begin(), Prizes(level).end());
}
