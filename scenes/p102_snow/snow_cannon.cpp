/*
 * Aims and fires a cannon at floating balloons, some of which carry gifts. A drag sets the angle,
 * a tap on the barrel's slot runs Fire, and the ball then flies in a routine of its own that tests
 * for balloons each frame. A hit breaks the balloon, which drops its gift when its animation ends,
 * and the cannon saves the gift as won so that it is not offered again. The cannon creates the
 * balloons and lists them in balloonGOs; they reach it through the static instance, which may be
 * empty. The flag canRotate locks aiming and firing from the shot until the animator leaves its
 * firing state.
 */
#include "scenes/p102_snow/snow_cannon.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/physics2d/box_collider2d.h"
#include "engine/render/camera.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween_node.h"
#include "engine/tween/tween_shortcuts.h"
#include "engine/tween/tweens.h"
#include "engine/ui/pointer_event_data.h"
#include "flow/drag_trigger.h"
#include "foundation/function.h"
#include "foundation/transform_utility.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_object_extensions.h"
#include "sandbox/sandbox_world.h"
#include "scenes/shared/toy_kit.h"
#include "sound/game_sound_manager.h"
#include "state/sandbox_analytics.h"
#include "state/sandbox_extensions.h"
#include "state/sandbox_object_system.h"

namespace {

using engine::Vector2;
using engine::Vector3;

constexpr const char* kTag = "SnowCannon";
constexpr const char* const kGiftLooks[3] = {"004", "005", "006"};
constexpr const char* const kNormalLooks[3] = {"001", "002", "003"};
// Degrees in one radian: multiplying turns radians into degrees, dividing turns them back.
constexpr float kDegrees = 57.29578f;

void PlayAt(const std::string& sound, engine::Transform* at) {
  // An unset sound name is skipped here, so callers need not test for it.
  if (!sound.empty()) SoundManager::PlaySound(sound, engine::Ref<engine::Transform>(at));
}

// The pieces of a saved list of paths, split at blanks, the empty ones left out.
std::vector<std::string> Pieces(const std::string& text) {
  // Turns "a  b " into a and b. Since a blank is the separator, a path in the list must not
  // contain one.
  std::vector<std::string> pieces;
  std::istringstream in(text);
  for (std::string piece; std::getline(in, piece, ' ');)
    if (!piece.empty()) pieces.push_back(piece);
  return pieces;
}

}  // namespace

// ---- The cannon -------------------------------------------------------------------------------

std::string SnowCannonCustomAction::SaveKey() const {
  return ToyKit::MainSlotKey(_sandboxObject.Get(), kTypeName, "_openedGift");
}

void SnowCannonCustomAction::Awake() {
  instance = this;
  _sandboxObject = GetComponent<Sandbox::SandboxObject>();
  if (engine::GameObject* barrel = cannonGO.Get()) {
    const float z = barrel->transform()->EulerAngles().z;
    // Brings the barrel's starting angle into the range from 0 up to 360. The first remainder can
    // be negative, which is why a full turn is added before the second: -30 becomes 330 and 390
    // becomes 30.
    angle = std::fmod(std::fmod(z, 360.0f) + 360.0f, 360.0f);
  }
}

void SnowCannonCustomAction::Start() {
  if (Sandbox::SandboxSlot* slot = rotateGOSlot.Get()) _clickListener = slot->onClick().AddListener([this] { Fire(); });
  if (engine::GameObject* barrel = cannonGO.Get()) {
    DragTrigger* trigger = barrel->GetComponent<DragTrigger>();
    if (trigger == nullptr) trigger = barrel->AddComponent<DragTrigger>();
    // The trigger sits on the barrel's object, so its callback holds a reference it can test
    // instead of a bare pointer to the cannon.
    engine::Ref<SnowCannonCustomAction> self(this);
    _dragListener = trigger->onDrag.Add([self](engine::PointerEventData& e) {
      if (self) self->OnAimDrag(e);
    });
  }
}

void SnowCannonCustomAction::OnDestroy() {
  if (Sandbox::SandboxSlot* slot = rotateGOSlot.Get()) slot->onClick().RemoveListener(_clickListener);
  if (engine::GameObject* barrel = cannonGO.Get())
    if (DragTrigger* trigger = barrel->GetComponent<DragTrigger>()) trigger->onDrag.Remove(_dragListener);
  // Stops the steps of a shot still in the barrel. A ball already in flight goes on, as its
  // routine belongs to the ball.
  _shot.Kill();
  // Another cannon may have registered itself since; its entry must not be cleared.
  if (instance.Get() == this) instance.Reset();
}

// A point below the barrel gives kLowAngle whatever its direction, and larger angles are capped at
// kHighAngle. A point on the barrel itself has no direction and counts as 0. An offset of (1, 1)
// gives 45 before the cap.
float SnowCannonCustomAction::AimAngle(Vector2 d) {
  if (d.y < 0.0f) return kLowAngle;
  const float a = d.SqrMagnitude() < 1e-30f ? 0.0f : std::atan2(d.y, d.x) * kDegrees;
  return std::min(a, kHighAngle);
}

void SnowCannonCustomAction::Aim(Vector2 worldPoint) {
  engine::GameObject* barrel = cannonGO.Get();
  // A locked cannon ignores the drag, so the barrel holds still while the shot plays.
  if (!canRotate || barrel == nullptr) return;
  const Vector3 p = barrel->transform()->Position();
  angle = AimAngle(worldPoint - Vector2(p.x, p.y));
  barrel->transform()->SetEulerAngles({0.0f, 0.0f, angle});
}

void SnowCannonCustomAction::OnAimDrag(engine::PointerEventData& e) {
  engine::Camera* camera = engine::Camera::main();
  if (camera == nullptr) return;
  const Vector3 w = camera->ScreenToWorldPoint({e.position.x, e.position.y, 0.0f});
  Aim({w.x, w.y});
}

// Works out how many seconds Flight runs before it counts as a miss. With the muzzle level with
// the cannon's origin the last term cancels out for an upward shot and the result is the time to
// come back to muzzle height: a rising speed of 4 and a gravity of 2 give 4 seconds.
float SnowCannonCustomAction::FlightTime() const {
  const float vy = initVelocity * std::sin(angle / kDegrees);
  // Without gravity the divisions below have no meaning. A time of 0 makes Flight skip its loop
  // and go straight to the miss.
  if (gravity <= 0.0f) return 0.0f;
  const float c = vy / (2.0f * gravity);
  const float muzzleY = muzzleTf ? muzzleTf->Position().y : transform()->Position().y;
  const float drop = (muzzleY - transform()->Position().y) / gravity + c * c;
  return 2.0f * vy / gravity + (std::sqrt(std::max(drop, 0.0f)) - c);
}

// Runs one shot as a timeline: the ball waits in the barrel, moves to the muzzle between 0.65 and
// 0.75 s, is released into Flight, and the muzzle effect is turned off one second later.
void SnowCannonCustomAction::Fire() {
  if (!canRotate) return;
  // Locked before anything else, so a second tap during the shot does nothing.
  // CannonClickAnimationBehaviour unlocks it.
  canRotate = false;
  if (engine::Animator* a = animator.Get()) a->SetTrigger(kFireTrigger);
  SandboxObjectSystem* system = GetSystem<SandboxObjectSystem>();
  engine::Ref<Sandbox::SandboxObject> ball = system ? system->CreateObject(kBallPath, spineTf.Get()) : nullptr;
  if (!ball) {
    engine::Log::Warning(engine::Tagged(kTag, std::string("no cannon ball ") + kBallPath));
    return;
  }
  if (startTf) ball->transform()->SetPosition(startTf->Position());
  // The drawing order follows the ball's stages: 6 in the barrel, 9999 in flight and -20000 after
  // a miss.
  ball->SetOrder(6);
  // Speed and flight time are fixed at the tap and carried along by value. A speed of 10 at 30
  // degrees gives 5 upwards and about 8.66 sideways.
  const float vy = initVelocity * std::sin(angle / kDegrees);
  const float vx = initVelocity * std::cos(angle / kDegrees);
  const float time = FlightTime();

  PlayAt(shootSound, transform());
  engine::Ref<SnowCannonCustomAction> self(this);
  const Vector3 muzzle = muzzleTf ? muzzleTf->Position() : ball->transform()->Position();
  _shot = engine::Tweens::Sequence();
  _shot.AppendInterval(0.1f)
      .AppendCallback([self] {
        if (self) PlayAt(self->shootSound, self->transform());
      })
      .AppendInterval(0.55f)
      .Append(engine::DOMove(ball->transform(), muzzle, 0.1f))
      .AppendCallback([self, ball, vx, vy, time] {
        // Either side may have been destroyed during the wait in the barrel; then nothing is
        // launched.
        if (!self || !ball) return;
        if (engine::GameObject* fx = self->particleGO.Get()) fx->SetActive(true);
        PlayAt(self->flySound, ball->transform());
        // The ball was created under the cannon's spine. It moves to the world here so that
        // movements of the cannon no longer carry it along.
        if (Sandbox::SandboxWorld* world = Sandbox::SandboxWorld::instance()) ball->transform()->SetParent(world->transform());
        ball->SetOrder(9999);
        ball->StartCoroutine(self->Flight(ball, vx, vy, time));
      })
      .AppendInterval(1.0f)
      .AppendCallback([self] {
        if (!self) return;
        if (engine::GameObject* fx = self->particleGO.Get()) fx->SetActive(false);
      });
}

// Returns the first match in list order, which need not be the nearest. Squares are compared to
// spare the root, and the edge counts as a hit: with a radius of 5, a balloon 3 across and 4 up
// gives 25 against 25. Balloons already breaking are passed over.
CannonBalloonCustomAction* SnowCannonCustomAction::BalloonAt(Vector2 point) const {
  const float r2 = hitRadius * hitRadius;
  for (const engine::Ref<CannonBalloonCustomAction>& ref : balloonGOs) {
    CannonBalloonCustomAction* balloon = ref.Get();
    if (balloon == nullptr || balloon->isClicked) continue;
    const Vector3 p = balloon->transform()->Position();
    const float dx = p.x - point.x, dy = p.y - point.y;
    if (dx * dx + dy * dy <= r2) return balloon;
  }
  return nullptr;
}

engine::Routine SnowCannonCustomAction::Flight(engine::Ref<Sandbox::SandboxObject> ball, float vx, float vy, float time) {
  // This routine runs on the ball, and may outlive the cannon: it reads the cannon anew each frame.
  engine::Ref<SnowCannonCustomAction> self(this);
  float t = 0.0f;
  float previous = vy;
  // Copied before the loop, because the cannon's members must not be read directly once frames
  // have passed.
  const float g = gravity;
  while (t < time) {
    if (!ball) co_return;
    const float dt = engine::Time::DeltaTime();
    t += dt;
    const float current = vy - t * g;
    const Vector3 p = ball->transform()->Position();
    // The height moves by the mean of the old and new speed, which is exact for constant gravity
    // whatever the frame rate. From a speed of 5 with gravity 10 and a frame of 0.1 s, the new
    // speed is 4 and the step 0.45.
    ball->transform()->SetPosition({p.x + vx * dt, p.y + dt * (current + previous) / 2.0f, p.z});
    previous = current;
    if (self) {
      const Vector3 at = ball->transform()->Position();
      if (CannonBalloonCustomAction* balloon = self->BalloonAt({at.x, at.y})) {
        self->Hit(balloon, ball.Get());
        // Hit has already asked for the ball's destruction, so the routine must not go on to the
        // miss below.
        co_return;
      }
    }
    co_await engine::NextFrame{};
  }
  if (!ball) co_return;
  if (self) PlayAt(self->breakSound, ball->transform());
  Sandbox::SandboxWorld* world = Sandbox::SandboxWorld::instance();
  if (world) ball->transform()->SetParent(world->transform());
  ball->SetOrder(-20000);
  if (engine::GameObject* fx = Function::PlayParticleOnSandObject(kMissParticle, world ? world->transform() : nullptr, 999))
    fx->transform()->SetPosition(ball->transform()->Position());
  // The ball stays for three seconds behind everything else while the miss effect plays.
  engine::Object::Destroy(ball->gameObject(), 3.0f);
}

void SnowCannonCustomAction::Hit(CannonBalloonCustomAction* balloon, Sandbox::SandboxObject* ball) {
  if (balloon == nullptr) return;
  PlayAt(balloonSound, balloon->transform());
  // The gift is read before the break, as a balloon with no hit animation finishes and is
  // destroyed within that call.
  const std::string gift = balloon->giftPrefab;
  const Sandbox::SandboxObject* balloonObj = balloon->GetComponent<Sandbox::SandboxObject>();
  balloon->DoBalloonBreak(ball);
  Sandbox::SandboxAnalytics::Track("interact", {Sandbox::SandboxAnalytics::CurrentPage(GetArchitecture()), "2",
                                                _sandboxObject ? _sandboxObject->path() : "",
                                                balloonObj ? balloonObj->path() : ""});
  // Set just before saving, since Serialize takes the newly won gift from this field. It may be
  // empty for a balloon without a gift, and Serialize then adds nothing.
  openedGiftPath = gift;
  if (SandboxObjectSystem* system = GetSystem<SandboxObjectSystem>(); system && _sandboxObject)
    system->SerializeObjectAndBehaviour(*_sandboxObject);
}

void SnowCannonCustomAction::Forget(CannonBalloonCustomAction* balloon) {
  // Drops the given balloon together with any references that have gone empty, so passing null
  // simply tidies the list.
  balloonGOs.erase(std::remove_if(balloonGOs.begin(), balloonGOs.end(),
                                  [balloon](const engine::Ref<CannonBalloonCustomAction>& r) {
                                    return !r || r.Get() == balloon;
                                  }),
                   balloonGOs.end());
}

void SnowCannonCustomAction::PruneBalloons() { Forget(nullptr); }

// At the limit the method returns before the counter, so the waiting time stands still until a
// place is free. Once the counter has passed createBalloonTime one draw against probability is
// made, and the counter restarts whether or not a balloon came of it.
void SnowCannonCustomAction::Update() {
  PruneBalloons();
  if (static_cast<int>(balloonGOs.size()) >= maxBalloonCount) return;
  if (balloonCreateCount <= createBalloonTime) {
    balloonCreateCount += engine::Time::DeltaTime();
    return;
  }
  if (engine::Random::Value() <= probability) CreateBalloon();
  balloonCreateCount = 0.0f;
}

// Draws without putting back, so all three looks appear before the list is refilled. The same look
// can come twice in a row only across a refill. The upper bound of Range must be exclusive for the
// index to stay inside the list.
std::string SnowCannonCustomAction::DrawLook(std::vector<std::string>& working, const char* const (&looks)[3]) {
  if (working.empty()) working.assign(std::begin(looks), std::end(looks));
  const int i = engine::Random::Range(0, static_cast<int>(working.size()));
  std::string look = working[static_cast<size_t>(i)];
  working.erase(working.begin() + i);
  return look;
}

// While gifts are left, each new balloon carries one, and the look is drawn from the gift set or
// the plain set to match. Returns null when the balloon cannot be created.
CannonBalloonCustomAction* SnowCannonCustomAction::CreateBalloon() {
  std::string gift;
  if (!giftPathList.empty()) {
    const int i = engine::Random::Range(0, static_cast<int>(giftPathList.size()));
    gift = giftPathList[static_cast<size_t>(i)];
    // Taken off the list at once, so no second balloon is given the same entry.
    giftPathList.erase(giftPathList.begin() + i);
  }
  const std::string look = gift.empty() ? DrawLook(_normalLooks, kNormalLooks) : DrawLook(_giftLooks, kGiftLooks);
  SandboxObjectSystem* system = GetSystem<SandboxObjectSystem>();
  engine::Transform* area = createdAreaTf.Get();
  engine::Ref<Sandbox::SandboxObject> obj =
      system ? system->CreateObject(kBalloonPathPrefix + look + ".prefab", area) : nullptr;
  if (!obj) {
    engine::Log::Warning(engine::Tagged(kTag, "no balloon " + look));
    // The gift goes back on the list, otherwise a failed creation would lose it for this visit.
    if (!gift.empty()) giftPathList.push_back(gift);
    return nullptr;
  }
  if (area != nullptr) {
    const Vector3 p = area->Position();
    Vector2 centre{p.x, p.y}, half;
    if (auto* box = area->gameObject()->GetComponent<engine::BoxCollider2D>()) {
      centre += box->offset();
      half = box->size() * 0.5f;
    }
    // Picks a random point in the area's box: a centre of (2, 3) and a size of 4 by 2 give x from
    // 0 to 4 and y from 2 to 4.
    obj->transform()->SetPosition({centre.x + engine::Random::Range(-half.x, half.x),
                                   centre.y + engine::Random::Range(-half.y, half.y), p.z - 0.01f});
  }
  CannonBalloonCustomAction* balloon = obj->GetComponent<CannonBalloonCustomAction>();
  // A prefab that lacks the component gets it here, so the gift can be attached in either case.
  if (balloon == nullptr) balloon = obj->gameObject()->AddComponent<CannonBalloonCustomAction>();
  balloon->giftPrefab = gift;
  balloonGOs.push_back(balloon);
  return balloon;
}

void SnowCannonCustomAction::Serialize() {
  if (!_sandboxObject) return;
  std::string stored;
  // Merges what the record already holds before writing, so gifts won earlier survive even if
  // Deserialize has not run on this cannon. Each path is kept once.
  if (Sandbox::Extensions::GetExtraData(_sandboxObject->objectSerializeInfo(), SaveKey(), stored))
    for (const std::string& piece : Pieces(stored))
      if (std::find(_wonGifts.begin(), _wonGifts.end(), piece) == _wonGifts.end()) _wonGifts.push_back(piece);
  if (!openedGiftPath.empty() && std::find(_wonGifts.begin(), _wonGifts.end(), openedGiftPath) == _wonGifts.end())
    _wonGifts.push_back(openedGiftPath);
  std::string joined;
  // Joined with single blanks, the form that Pieces reads back.
  for (const std::string& path : _wonGifts) joined += (joined.empty() ? "" : " ") + path;
  Sandbox::Extensions::UpdateExtraData(_sandboxObject->objectSerializeInfo(), SaveKey(), joined);
}

void SnowCannonCustomAction::Deserialize() {
  if (!_sandboxObject) return;
  std::string stored;
  // With no record there is nothing to strike out, and the first balloon is left to Update.
  if (!Sandbox::Extensions::GetExtraData(_sandboxObject->objectSerializeInfo(), SaveKey(), stored)) return;
  for (const std::string& piece : Pieces(stored)) {
    if (std::find(_wonGifts.begin(), _wonGifts.end(), piece) == _wonGifts.end()) _wonGifts.push_back(piece);
    auto it = std::find(giftPathList.begin(), giftPathList.end(), piece);
    // A won gift is taken off the list so that it is not offered again. This has to come before
    // the CreateBalloon call below, which draws from that list.
    if (it != giftPathList.end()) giftPathList.erase(it);
  }
  CreateBalloon();
}

void SnowCannonCustomAction::GetRequiredAssets(std::vector<std::string>& assets) {
  assets.push_back(kBallPath);
  // The numbers 1 to 6 cover both sets of looks, plain and gift.
  for (int i = 1; i <= 6; ++i) assets.push_back(std::string(kBalloonPathPrefix) + "00" + std::to_string(i) + ".prefab");
  assets.insert(assets.end(), giftPathList.begin(), giftPathList.end());
}

// ---- A balloon --------------------------------------------------------------------------------

void CannonBalloonCustomAction::Start() {
  // The height found here is the lower or upper end of the bobbing, depending on the sign of
  // offsetY: from 2 with an offset of 0.5 it moves between 2 and 2.5, taking dur each way. The
  // loop has no end of its own, so OnDestroy kills it.
  startPosY = transform()->Position().y;
  _bob = engine::DOMoveY(transform(), startPosY + offsetY, dur)
             .SetEase(engine::Ease::InOutQuad)
             .SetLoops(-1, engine::LoopType::Yoyo);
  if (auto* obj = GetComponent<Sandbox::SandboxObject>())
    if (Sandbox::SandboxSlot* main = obj->mainSlot()) {
      _clickSlot = main;
      _clickListener = main->onClick().AddListener([this] { ClickBalloonBreak(); });
    }
}

void CannonBalloonCustomAction::OnDestroy() {
  _bob.Kill();
  if (Sandbox::SandboxSlot* slot = _clickSlot.Get()) slot->onClick().RemoveListener(_clickListener);
  // Takes the balloon off the list when it is destroyed by some other way than Pop; after a Pop
  // the second call finds nothing more to remove.
  if (SnowCannonCustomAction* cannon = SnowCannonCustomAction::instance.Get()) cannon->Forget(this);
}

// Shared ending of a hit and a tap. It plays the hit animation once, then runs the given step,
// leaves the cannon's list and destroys the balloon. The flag lets a balloon go through this a
// single time.
void CannonBalloonCustomAction::Pop(std::function<void()> then) {
  if (_popped) return;
  _popped = true;
  engine::Ref<CannonBalloonCustomAction> self(this);
  auto done = [self, then = std::move(then)] {
    if (!self) return;
    // Runs before the destruction, because DropGift still needs the balloon's position and gift.
    if (then) then();
    if (SnowCannonCustomAction* cannon = SnowCannonCustomAction::instance.Get()) cannon->Forget(self.Get());
    engine::Object::Destroy(self->gameObject());
  };
  std::shared_ptr<engine::TrackEntry> track = ske ? ske->SetAnimation(0, kHitAnimation, false) : nullptr;
  // Without a skeleton or a track there is no completion to wait for, so the ending runs at once.
  if (track)
    track->Complete.Add(done);
  else
    done();
}

void CannonBalloonCustomAction::DoBalloonBreak(Sandbox::SandboxObject* ball) {
  if (ball != nullptr) {
    // The ball's flight may be the caller: it ends there; the ball goes at the end of the frame.
    engine::Object::Destroy(ball->gameObject());
  }
  // Set before the animation, so that neither a tap nor another ball can hit the balloon while it
  // is breaking.
  isClicked = true;
  engine::Ref<CannonBalloonCustomAction> self(this);
  Pop([self] {
    if (self) self->DropGift();
  });
}

void CannonBalloonCustomAction::DropGift() {
  // A balloon whose cannon is gone bursts without a gift, as nothing would save it as won.
  if (giftPrefab.empty() || !SnowCannonCustomAction::instance) return;
  SandboxObjectSystem* system = GetSystem<SandboxObjectSystem>();
  Sandbox::SandboxWorld* world = Sandbox::SandboxWorld::instance();
  engine::Ref<Sandbox::SandboxObject> gift =
      system ? system->CreateObject(giftPrefab, world ? world->transform() : nullptr) : nullptr;
  if (!gift) return;
  const Vector3 at = transform()->Position();
  // Takes over the balloon's place but keeps the depth the gift was created with.
  gift->transform()->SetPosition({at.x, at.y, gift->transform()->Position().z});
  system->MarkObjectCreatedType(*gift, Sandbox::CreatedType::New);
  engine::Transform* main = TransformUtility::GetChildByNameRecursively(gift->transform(), "Main");
  // The burst is centred on the child named Main, or on the gift itself when it has none.
  if (engine::GameObject* fx = Function::PlayParticleOnSandObject(kBurstParticle, gift->transform(), 999))
    fx->transform()->SetPosition((main ? main : gift->transform())->Position());
  SoundManager::PlaySound(kGiftSound, engine::Ref<engine::Transform>(gift->transform()));
  Sandbox::SandboxObjectExtensions::CastBehaviourAndStart(gift.Get(), {at.x, at.y});
}

void CannonBalloonCustomAction::ClickBalloonBreak() {
  if (isClicked) return;
  // A tap breaks the balloon without dropping or recording its gift, so a later Deserialize does
  // not strike that gift out.
  isClicked = true;
  SoundManager::PlaySound(kTapSound, engine::Ref<engine::Transform>(transform()));
  Pop(nullptr);
}

void CannonBalloonCustomAction::GetRequiredAssets(std::vector<std::string>& assets) {
  assets.push_back(kBurstParticle);
  if (!giftPrefab.empty()) assets.push_back(giftPrefab);
}

// ---- Re-arming --------------------------------------------------------------------------------

void CannonClickAnimationBehaviour::OnStateExit(engine::Animator* animator, const engine::AnimatorStateInfo&, int) {
  if (animator == nullptr) return;
  engine::Transform* t = animator->transform();
  // The cannon is expected exactly three levels above the animator. If the prefab's nesting
  // changes, the component is not found here and canRotate is not set again.
  for (int i = 0; i < 3 && t != nullptr; ++i) t = t->Parent();
  if (t == nullptr) return;
  if (auto* cannon = t->gameObject()->GetComponent<SnowCannonCustomAction>()) cannon->canRotate = true;
}
