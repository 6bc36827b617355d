#pragma once
// What the foundation asks of the native host layer about the store channel. The platform layer
// installs the real answers; until then FakeChannelServices gives fixed ones.

#include <string>

#include "engine/core/application.h"

class IChannelServices {
 public:
  virtual ~IChannelServices() = default;
  // The language the channel asks for: Chinese or English, never anything else.
  virtual engine::SystemLanguage GetLanguageByChannel() = 0;
  // The store channel name; may be empty.
  virtual std::string GetChannelName() = 0;
};

// Fixed answers, for tests and for runs without a native host.
class FakeChannelServices : public IChannelServices {
 public:
  engine::SystemLanguage language = engine::SystemLanguage::English;
  std::string channelName;

  engine::SystemLanguage GetLanguageByChannel() override { return language; }
  std::string GetChannelName() override { return channelName; }
};
