#pragma once
// The live snowballs of the snow pages (the snow village, the snow park and the horse stable):
// one count for the rolling snowballs and one for the snow park's special balls. A ball adds
// itself when it is created and takes itself off when it is destroyed, but only while the current
// page is one of the snow pages; the snow shovel stops making balls when its count is at its cap.
// The counts are program-wide: several scenes' toys share them without knowing one another.

#include "state/page_number.h"

class SnowballCounters {
 public:
  // Live snowballs made in the snow pages.
  static inline int CurrentSnowBallCount = 0;
  // Live special snowballs of the snow park, counted the same way.
  static inline int CurrentSnowBallCountSpecial1 = 0;

  // The pages whose snowballs are counted: 102, 105 and 106.
  static bool CountsOn(PageNumber page);
  // The page the scene model is on; None before the game architecture is up.
  static PageNumber CurrentPage();

  // Adds one to the counter (raise) or takes one off (lower) while the current page counts.
  static void Raise(int& counter);
  static void Lower(int& counter);
};
