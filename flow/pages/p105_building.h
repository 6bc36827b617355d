#pragma once
// The map's entrance to the snow park.

#include "flow/pages/p101_entrance.h"

class P105Building : public P101Entrance {
 public:
  PageNumber page() const override { return PageNumber::P105; }
};
