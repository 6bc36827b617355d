#pragma once
// The map's entrance to the snow village.

#include "flow/pages/p101_entrance.h"

class P102Building : public P101Entrance {
 public:
  PageNumber page() const override { return PageNumber::P102; }
};
