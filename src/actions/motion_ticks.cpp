// SPDX-License-Identifier: MIT
#include "actions/motion_ticks.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdint>

#include "appfile/control_options.h"

namespace korset {
namespace {

constexpr int kShortestPeriodMs = 10;

// One more pass; an endless count wraps instead of overflowing.
std::int32_t Increment(std::int32_t n) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(n) + 1u);
}

// Positions wrap as the stored 32-bit values do, whatever the step.
std::int32_t Wrapped(std::int64_t value) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(value)));
}

}  // namespace

int FramePeriod(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  long long value = 0;
  for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i)
    value = std::min<long long>(value * 10 + (text[i] - '0'), INT_MAX + 1LL);
  if (negative) return static_cast<int>(std::max<long long>(-value, INT_MIN));
  return static_cast<int>(std::min<long long>(value, INT_MAX));
}

int TimerInterval(int period) {
  if (period < 0) return INT_MAX;
  return std::max(period, kShortestPeriodMs);
}

bool StepAnimation(ControlRec& c, ControlRun& run, int frame_count) {
  if (run.animation_stopped || frame_count <= 0) return false;
  const bool showing = c.current_frame >= 1 && c.current_frame <= frame_count;
  if (showing && c.current_frame < frame_count) {
    ++c.current_frame;
  } else {
    // The pass is complete. Passes are counted up to the loop count exactly,
    // so a count of 0 or below -1 never ends.
    c.current_frame = c.first_frame;
    if (const std::int32_t loops = AnimationLoops(c); loops != -1) {
      run.animation_passes = Increment(run.animation_passes);
      if (run.animation_passes == loops) run.animation_stopped = true;  // stops on the first frame
    }
  }
  return true;
}

bool MarqueeMoves(const ControlRun& run, bool shown) {
  // A hidden marquee is not painted, so it does not move either.
  return !run.marquee_paused && shown;
}

void StepMarquee(const ControlRec& c, ControlRun& run, int text_width) {
  std::int32_t& x = run.marquee_x;
  x = Wrapped(std::int64_t{x} - c.align);
  if (Wrapped(std::int64_t{text_width} + c.colour3.red + x) <= 0) x = c.colour4.red;
}

}  // namespace korset
