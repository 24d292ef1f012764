// The little movements and sounds by which the interface answers the pointer.
#pragma once

class Widget;

namespace ButtonAnimation {

/// A quick squash. Nothing happens to an inactive widget.
void clickAnimation(Widget& pWidget);
/// A quick swell, as when its tooltip appears.
void pop(Widget& pWidget);
/// Every click squashes it and sounds.
void addClickFeedback(Widget& pWidget);
/// It swells for a moment every few seconds, to catch the eye: regularly, or at random.
void addPulse(Widget& pWidget, bool pRandomDelay = false);

} // namespace ButtonAnimation
