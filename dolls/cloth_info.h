#pragma once
// One texture load waiting in the cloth manager's queue: which picture, for which doll and dress
// slot, standing or sitting, and what to call with it.

#include <functional>
#include <string>

#include "assets/dynamic_texture.h"

class ClothDeployer;

class ClothInfo {
 public:
  using EndCall = std::function<void(QVLibraryUnityDynamicTexture::DynamicTexture*)>;

  ClothInfo(std::string rsPath, ClothDeployer* clothDeployer, int index, bool isStandTex, EndCall endCall = {})
      : rsPath(std::move(rsPath)),
        index(index),
        endCall(std::move(endCall)),
        clothDeployer(clothDeployer),
        isStandTex(isStandTex) {}

  std::string rsPath;
  // Into the cloth manager's dressSlots, 0 to 45.
  int index = 0;
  EndCall endCall;
  // Not owned.
  ClothDeployer* clothDeployer = nullptr;
  // Set when the load is cancelled.
  bool isRemove = false;
  bool isStandTex = true;
};
