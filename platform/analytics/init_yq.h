#pragma once
// The game's side of the analytics set-up at launch: the store channel's application id and key
// into the client's settings, the client made and armed with the game's functions, the start-up
// login, and the game's one analytics route filled with the client.

#include <map>
#include <string>

#include "engine/core/routine.h"

class InitYQ {
 public:
  struct ChannelKeys {
    std::string appID;
    // A secret of 16 lower-case hexadecimal characters; never logged.
    std::string appKey;
  };

  // The ids and keys by store channel ("APP_STORE", "GOOGLE_PLAY"): configuration supplied with
  // the build, filled before Initialize. Other channels get none.
  static inline std::map<std::string, ChannelKeys> channelKeys;

  static void Initialize();
  static engine::Routine Wait();
  // The application version without its points, padded with "0" to four characters, read as a
  // decimal number ("0.9" gives "900").
  static std::string ConfVersion();
  // Forgets that the set-up ran (tests).
  static void Reset() { _isInitialize = false; }

 private:
  static inline bool _isInitialize = false;
};
