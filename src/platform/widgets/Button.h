// A picture that answers the pointer: lighter under the mouse, darker while it is pressed. What it does is its
// `onClick`.
#pragma once

#include "platform/widgets/ImageView.h"

class Button : public ImageView {
public:
    explicit Button(const Sprite* pSprite = nullptr) : ImageView(pSprite) { blocksPointer = true; }

protected:
    void draw(const DrawContext& pContext) override;
};
