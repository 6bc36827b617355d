#pragma once
// What the foundation asks of the native host layer about the store channel. The platform layer
// installs the real answers; until then FakeChannelServices gives fixed ones.

#include <string>

#include "foundation/system_language.h"

class IChannelServices {
 public:
  virtual ~IChannelServices() = default;
  // The language the channel asks for: Chinese or English, never anything else.
  virtual SystemLanguage GetLanguageByChannel() = 0;
  // The store channel name; may be empty.
  virtual std::string GetChannelName() = 0;
};

// Fixed answers, for tests and for runs without a native host.
class FakeChannelServices : public IChannelServices {
 public:
  SystemLanguage language = SystemLanguage::English;
  std::string channelName;

  SystemLanguage GetLanguageByChannel() override { return language; }
  std::string GetChannelName() override { return channelName; }
};
