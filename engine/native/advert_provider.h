#pragma once
// Where a desktop host sends its advert requests: an ad network's client fills it; until then no
// advert is ever ready.

#include <string>

namespace engine {

enum class AdvertKind { Banner, Interstitial, RewardedVideo };

class IAdvertProvider {
 public:
  virtual ~IAdvertProvider() = default;
  virtual bool IsReady(AdvertKind kind, const std::string& key) = 0;
  // False when nothing could be shown.
  virtual bool Show(AdvertKind kind, const std::string& parameter) = 0;
  virtual void Hide(AdvertKind kind) = 0;
};

class NoAdvertProvider : public IAdvertProvider {
 public:
  bool IsReady(AdvertKind, const std::string&) override { return false; }
  bool Show(AdvertKind, const std::string&) override { return false; }
  void Hide(AdvertKind) override {}
};

}  // namespace engine
