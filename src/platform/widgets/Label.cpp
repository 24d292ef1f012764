/*
 * Draws a text as one ready picture, placed in the label's frame.
 */
#include "platform/widgets/Label.h"

#include "platform/widgets/ImageView.h"

Label::Label(const TextStyle& pStyle, std::string_view pText) {
    block.style = pStyle;
    block.setText(pText);
}

void Label::draw(const DrawContext& pContext) {
    if (text().empty()) return;
    const float unit = pContext.pixelsPerUnit;
    const TextBlock::Picture& picture = this->picture(unit);
    const Vec2 pixels{picture.texture.width(), picture.texture.height()};
    // The margin surrounds the text and does not count: a frame of 200 pixels and a picture of 128
    // with margin 4 leave 80 to share out.
    const Vec2 spare = frame().size() * unit - (pixels - 2.0f * picture.margin);
    const Vec2 corner = (glm::round(spare * Vec2{block.alignment(), 1 - verticalAlign}) - Vec2(picture.margin)) / unit;
    Renderer::drawQuad(&picture.texture, placeQuad(pContext, {corner.x, corner.y, pixels.x / unit, pixels.y / unit},
                                                   {0, 0, pixels.x, pixels.y}, Color::WHITE));
}
