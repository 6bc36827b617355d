#pragma once
// A value with a base and a current (possibly changed) value, reset back to the base on demand.

namespace QVLibraryUnitySound {

template <class T>
class UndoBasicData {
 public:
  T mSrcValue{};
  T mVaryValue{};

  void Init() {}
  void Init(const T& value) { mSrcValue = mVaryValue = value; }
  const T& GetValue() const { return mVaryValue; }
  void SetVaryValue(const T& value) { mVaryValue = value; }
  void SetAllValue(const T& value) { mSrcValue = mVaryValue = value; }
  void ResetValue() { mVaryValue = mSrcValue; }
};

}  // namespace QVLibraryUnitySound
