#pragma once
// The desktop's stand-in for the host layer's ad network: off unless its setting is given; then an
// interstitial is ready a set number of seconds after start, and showing one puts the drawn advert
// card over the game for a set time (or until its close button is tapped), with the start, revenue
// (0) and close replies sent through the host's real reply path, so that the advert rules run on
// it unchanged.

#include <memory>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/native/advert_provider.h"

class AdvertStandIn;

// The card on screen; it closes itself when its time is up.
class AdvertCard : public engine::Behaviour {
 public:
  static constexpr const char* kTemplate = "AdvertCard";

  void Update() override;
  void Close();

  std::weak_ptr<AdvertStandIn> owner;
  double closesAt = 0.0;
};

class AdvertStandIn : public engine::IAdvertProvider, public std::enable_shared_from_this<AdvertStandIn> {
 public:
  struct Settings {
    // Seconds of real time after start before an interstitial is ready.
    double readySeconds = 0.0;
    // Seconds the card shows before it closes by itself.
    double showSeconds = 5.0;
    std::string receiverObject = "_QVLibraryUnity_";
    std::string receiverMethod = "Native_Callback";
    std::string adNetwork = "DesktopStandIn";
  };

  // The stand-in when the environment gives "MOSSFOLD_ADVERT_READY_SECONDS" (and optionally
  // "MOSSFOLD_ADVERT_SHOW_SECONDS"); none otherwise.
  static std::shared_ptr<AdvertStandIn> FromEnvironment();

  explicit AdvertStandIn(Settings settings) : settings_(std::move(settings)) {}

  bool IsReady(engine::AdvertKind kind, const std::string& key) override;
  bool Show(engine::AdvertKind kind, const std::string& parameter) override;
  void Hide(engine::AdvertKind kind) override { (void)kind; }

  bool IsShowing() const { return static_cast<bool>(card_); }
  // Called by the card as it goes: the revenue and close replies.
  void OnCardClosed();
  const Settings& settings() const { return settings_; }

 private:
  void Reply(const std::string& value, int code);

  Settings settings_;
  engine::Ref<AdvertCard> card_;
};
