/*
 * Counts its own updates and, once half a second of real time has passed, writes the average into
 * its label, colours it and begins the next period.
 */
#include "devtools/ui/FrameRateMonitor.h"

#include "platform/core/Time.h"
#include "platform/widgets/Label.h"
#include "ui/pieces/Theme.h"

namespace {

/// The figures are averages over this long, so that they can be read.
constexpr double PERIOD_SECONDS = 0.5;
/// Below these the figure turns amber, and then red.
constexpr double SMOOTH_RATE = 55;
constexpr double SLOW_RATE = 30;
constexpr Color32 AMBER{0xFF, 0xB0, 0x30, 0xFF};
constexpr float MARGIN = 4;
constexpr Vec2 SIZE{78, 14};

} // namespace

FrameRateMonitor::FrameRateMonitor() : ImageView(Theme::sprite("tip")), text(add<Label>(Theme::VALUE, "-- fps")) {
    name = "FrameRateMonitor";
    floating = true;
    blocksPointer = false;
    interactable = false;
    size = SIZE;
    text.fill(Insets::sides(5, 2));
    pin(Anchor::TOP_RIGHT, {-MARGIN, -MARGIN});
    // Otherwise the first period would be measured from the clock's zero.
    periodStart = Time::realtimeSinceStartup();
}

void FrameRateMonitor::update(float) {
    ++framesInPeriod;
    const double now = Time::realtimeSinceStartup();
    const double seconds = now - periodStart;
    if (seconds < PERIOD_SECONDS) return;
    // Divides by the time that really passed, as a period ends on a frame and usually overruns.
    // The count is at least 1 here. 30 frames in 0.5 seconds give 60 fps and 16.7 ms.
    const double rate = framesInPeriod / seconds;
    text.setText(fmt::format("{:.0f} fps  {:.1f} ms", rate, 1000 * seconds / framesInPeriod));
    text.style().color = rate >= SMOOTH_RATE ? Theme::GOOD : rate >= SLOW_RATE ? AMBER : Theme::BAD;
    periodStart = now;
    framesInPeriod = 0;
}
