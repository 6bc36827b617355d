#pragma once
// What the analytics client sends: the event record with its device properties, the message
// envelope of one post, and the JSON they become. Member names, member order and value types are
// the service's wire format.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

// The resource versions of asset delivery, set at start-up; either may be unset.
class YQDelegates {
 public:
  static inline std::function<std::string()> getPackResourceVersion;
  static inline std::function<std::string()> getLastResourceVersion;
};

// The device's properties, filled from the system on first serialisation.
class Props {
 public:
  virtual ~Props() = default;

  bool _isSetDefaultValues = false;
  std::string os;
  std::string deviceName;
  std::string deviceModel;
  std::string cpuType;
  int memory = 0;
  std::string gpuName;
  int gpuMemory = 0;
  std::string gpuType;
  std::string gpuVersion;
  std::string language;
  int screenWidth = 0;
  int screenHeight = 0;

  virtual nlohmann::ordered_json GetJsonObject();
};

class LumbrookEvent {
 public:
  virtual ~LumbrookEvent() = default;

  bool _isSetDefaultValues = false;
  std::string action;
  int64_t time = 0;
  int64_t seq = 0;
  std::string networkType;
  std::string appVersion;
  std::string confVersion;
  std::vector<std::string> parameters;
  Props props;
  int level = -1;

  virtual nlohmann::ordered_json GetJsonObject();
  virtual void Reset();
};

class LumbrookMessage {
 public:
  virtual ~LumbrookMessage() = default;

  std::string uid;
  std::string facebookId;
  std::string adjustId;
  std::string client;
  std::string timezone;
  std::vector<LumbrookEvent> events;

  // The device uid and the client name.
  virtual void Initialize();
  // The compact JSON text of a post body: raw UTF-8, no blanks between tokens.
  virtual std::string ToJson();
  // The time zone and the events are emptied; the uid and the client stay.
  virtual void Reset();
};

// Compact JSON as the service reads it: no blanks, strings escaped only where JSON requires,
// other characters in UTF-8 (invalid bytes replaced).
std::string CompactJson(const nlohmann::ordered_json& value);
