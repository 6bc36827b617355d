/*
 * Each getter returns a mutable reference for editing in place, while the overload of the same
 * name takes its dictionary by value, so a freshly built one can be moved in.
 */
#pragma once
// The preference dictionaries themselves, to read or replace whole.

#include <cstdint>
#include <string>

#include "state/ordered_dictionary.h"

class IPrefsValue {
 public:
  virtual ~IPrefsValue() = default;
  virtual OrderedDictionary<int32_t>& intValues() = 0;
  virtual void intValues(OrderedDictionary<int32_t> values) = 0;
  virtual OrderedDictionary<float>& floatValues() = 0;
  virtual void floatValues(OrderedDictionary<float> values) = 0;
  virtual OrderedDictionary<std::string>& stringValues() = 0;
  virtual void stringValues(OrderedDictionary<std::string> values) = 0;
};
