#pragma once

namespace brontor {

// The real seconds a window's frame stands for. A display that paces frames shows each for a
// whole number of its refreshes, but the clock read between them jitters around that by a
// fraction of a millisecond; fed to the game as it is, the jitter would only shake the motion.
// So a frame near a whole number of refreshes counts exactly that many, and what that leaves
// out is paid back, a refresh at a time, once it adds up, so the game keeps to real time.
class FrameClock {
 public:
  // `refreshPeriod`: seconds of one refresh of a display that paces the frames, 0 for none.
  float Next(float measured, double refreshPeriod);

 private:
  double owed_ = 0;
};

}  // namespace brontor
