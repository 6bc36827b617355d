#pragma once
// The map's entrance to the farm.

#include "flow/pages/p101_entrance.h"

class P103building : public P101Entrance {
 public:
  PageNumber page() const override { return PageNumber::P103; }
};
