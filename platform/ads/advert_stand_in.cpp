/*
 * Plays a desktop interstitial as a card cloned from a template, with two environment values
 * setting when it is ready and how long it lasts. Show puts the card up and posts the start reply.
 * The time limit and the close button both end in the card's Close, which goes back to its owner
 * for the revenue and close replies.
 */
#include "platform/ads/advert_stand_in.h"

#include <cstdlib>
#include <optional>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/resources.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/native/native_replies.h"
#include "foundation/extensions.h"
#include "foundation/invariant.h"
#include "foundation/transform_utility.h"

namespace {

constexpr const char* kTag = "AdvertStandIn";

// Unset, empty, malformed and negative values all give nullopt, the last two with an error line.
// "0" is accepted and returns 0.0.
std::optional<double> EnvironmentSeconds(const char* name) {
  const char* text = std::getenv(name);
  if (!text || !*text) return std::nullopt;
  std::optional<double> seconds = Invariant::TryParseDouble(text);
  if (!seconds || *seconds < 0.0) {
    engine::Log::Error(kTag, std::string(name) + " is not a number of seconds: " + text);
    return std::nullopt;
  }
  return seconds;
}

}  // namespace

std::shared_ptr<AdvertStandIn> AdvertStandIn::FromEnvironment() {
  std::optional<double> ready = EnvironmentSeconds("MOSSFOLD_ADVERT_READY_SECONDS");
  if (!ready) return nullptr;
  Settings settings;
  settings.readySeconds = *ready;
  if (std::optional<double> show = EnvironmentSeconds("MOSSFOLD_ADVERT_SHOW_SECONDS")) settings.showSeconds = *show;
  // Show calls weak_from_this, which needs an object owned by a shared_ptr; otherwise the card
  // would have no owner to report its close to.
  return std::make_shared<AdvertStandIn>(settings);
}

bool AdvertStandIn::IsReady(engine::AdvertKind kind, const std::string&) {
  return kind == engine::AdvertKind::Interstitial && !IsShowing() &&
         engine::Time::RealtimeSinceStartup() >= settings_.readySeconds;
}

bool AdvertStandIn::Show(engine::AdvertKind kind, const std::string& parameter) {
  if (!IsReady(kind, parameter)) return false;
  engine::GameObject* original = engine::Resources::Load<engine::GameObject>(AdvertCard::kTemplate);
  ENGINE_FAIL_COND_V_MSG(!original, false, kTag, std::string("no advert card template ") + AdvertCard::kTemplate);
  engine::GameObject* made = engine::Object::Instantiate(original);
  made->SetName(AdvertCard::kTemplate);
  engine::Object::DontDestroyOnLoad(made);
  auto* card = made->AddComponent<AdvertCard>();
  card->owner = weak_from_this();
  // An absolute moment: shown at 12.0 with 5 seconds, the card closes in the first Update at or
  // after 17.0.
  card->closesAt = engine::Time::RealtimeSinceStartup() + settings_.showSeconds;
  card_ = card;
  if (engine::Transform* close = TransformUtility::GetChildByNameRecursively(made->transform(), "closeBtn")) {
    engine::Ref<AdvertCard> ref(card);
    OSTREL::Extensions::OnUpClick(
        close->gameObject(),
        [ref](engine::GameObject*, engine::PointerEventData&) {
          if (AdvertCard* live = ref.Get()) live->Close();
        },
        true);
  }
  engine::Log::Message(kTag, "the advert card is shown");
  // Sent after card_ is set, so IsShowing is already true for whoever handles the start.
  Reply(settings_.adNetwork, 119);
  return true;
}

void AdvertStandIn::OnCardClosed() {
  // Cleared before the replies, so their handlers find no advert showing.
  card_.Reset();
  engine::Log::Message(kTag, "the advert card is closed");
  Reply(R"({"adFormat":2,"adRevenue":0,"adCurrency":"USD","adNetwork":")" + settings_.adNetwork + R"("})", 188);
  Reply(settings_.adNetwork, 120);
}

// Joins three fields with "#$#": the default network with 119 becomes "0#$#DesktopStandIn#$#119".
void AdvertStandIn::Reply(const std::string& value, int code) {
  engine::NativeReplies::Post(settings_.receiverObject, settings_.receiverMethod,
                              "0#$#" + value + "#$#" + std::to_string(code));
}

void AdvertCard::Update() {
  if (engine::Time::RealtimeSinceStartup() >= closesAt) Close();
}

void AdvertCard::Close() {
  // The enabled flag lets Close act once, so a tap and the time limit together still send one set
  // of replies.
  if (!Enabled()) return;
  SetEnabled(false);
  if (std::shared_ptr<AdvertStandIn> stand = owner.lock()) stand->OnCardClosed();
  engine::Object::Destroy(gameObject());
}
