// Turns the system's mouse, key and finger events into `Input`.
#pragma once

union SDL_Event;

/// Other kinds of event are ignored.
void injectSystemEvent(const SDL_Event& pEvent);
