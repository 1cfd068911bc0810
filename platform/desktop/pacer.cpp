/*
 * Turns the PC's time into wall-clock time by adding it to a stored starting point.
 */
#include "platform/desktop/pacer.hpp"

#include "platform/clock.hpp"

namespace desktop {
namespace {

constexpr auto one_frame =
    std::chrono::nanoseconds{std::chrono::seconds{1}} / pc::frames_per_second;
constexpr auto stall = 6 * one_frame;

}  // namespace

Pacer::Time Pacer::due(std::chrono::nanoseconds moment, Time now) {
  if (!switched_on_ || now - (*switched_on_ + moment) > stall) {
    // Makes this moment due at once. A delay of up to six frames, about 100 ms, leaves the
    // starting point alone, so later moments come due sooner after one another until it is made
    // up.
    switched_on_ = now - moment;
  }
  const Time due = *switched_on_ + moment;
  behind_ = now - due > one_frame;
  return due;
}

}  // namespace desktop
