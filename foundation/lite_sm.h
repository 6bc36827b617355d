#pragma once
// A named-state record set kept so that saved content that carries one still reads: states by
// name, typed parameters by name and the name of the state to go to. It has no behaviour of its own.

#include <cstdint>
#include <map>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"

class LiteSM;

class LiteState {
 public:
  std::string Name = "None";
  std::string LastState = "None";
  float TickTime = 0.0f;
  int LoopTimes = 0;
  LiteSM* Performer = nullptr;
};

class LiteSM {
 public:
  std::map<std::string, LiteState> mStates;
  std::map<std::string, int> mIntParams;
  std::map<std::string, float> mFloatParams;
  std::map<std::string, int64_t> mLongParams;
  std::map<std::string, bool> mBoolParams;
  std::map<std::string, std::string> mStringParams;
  std::map<std::string, engine::Vector3> mVec3Params;
  std::map<std::string, engine::Ref<engine::GameObject>> mGameObjectParams;
  std::string mNextState = "None";
  bool StateLocked = false;
};
