// Floating debug texts: what a creature starts doing rises over it as a line of text and fades, the newest lines at
// the bottom. Only a development build with `log_enabled` set makes them; nothing in the game sets it.
#pragma once

#include "devtools/WorldTexts.h"
#include "platform/core/Handle.h"

#include <string>
#include <string_view>
#include <vector>

class BaseMapObject;

/// The lines of one object.
class DebugMessageFly : public WorldText {
public:
    DebugMessageFly();

    void addString(std::string_view pLine);
    /// Rises and fades with the frame time. False once it has faded away.
    bool step(float pElapsed);

    std::vector<std::string> listString;
    Handle<BaseMapObject> originTransform;
};

class DebugMessage {
public:
    static inline DebugMessage* instance = nullptr;
    static inline bool log_enabled = false;

    DebugMessage() { instance = this; }
    ~DebugMessage();

    /// A new line over the object, in its own text if it has one still showing.
    static void log(BaseMapObject& pOrigin, std::string_view pText, std::string_view pDetail = {});

    void update(float pElapsed);
    void draw() { texts.draw(); }
    void clear();

    /// In the order of their making.
    std::vector<DebugMessageFly*> list;

private:
    DebugMessageFly* getOldMessage(const BaseMapObject& pOrigin) const;

    WorldTexts texts;
};
