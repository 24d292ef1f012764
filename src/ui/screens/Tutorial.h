// The first-run tour: a page at a time over the world, each a sentence that types itself out, a picture, and a pulsing
// frame round the part of the bar that it talks about. A click turns the page once the prompt shows. While it is up
// the map and the camera leave the player alone.
#pragma once

#include "platform/scene/Tween.h"
#include "platform/widgets/ImageView.h"
#include "platform/widgets/Label.h"

class LocalizedText;

class Tutorial : public Widget {
public:
    struct Page {
        std::string_view text;
        /// The object of the interface that is framed, by name.
        std::string_view framed;
        bool mobileOnly = false;
        bool pcOnly = false;
        /// "default" shows the picture, "brush" the brush sizes.
        std::string_view icon = "default";
        std::string_view picture = "icon_default";
        float wait = 0.1f;
    };

    Tutorial();

    void startTutorial();
    int currentPage() const { return curPage; }
    /// Of the page shown so far.
    const std::string& shownText() const;

protected:
    void update(float pElapsed) override;

private:
    void nextPage();
    void endTutorial();
    void frame(std::string_view pName);
    void showPicture(const Page& pPage);
    void typeSentence(std::string_view pKey);
    void showPrompt();
    bool isTyping() const { return typeTime < typeSeconds; }
    void finishTyping();
    void pulseFrame(float pElapsed);
    void fitToScreen();

    int curPage = -1;
    float waitTimer = 0;
    std::string sentence;
    float typeTime = 0;
    float typeSeconds = 0;
    float pulseTime = 0;

    /// The sentence must be read over whatever the map shows.
    ColorView& backdrop;
    ImageView& attentionBox;
    ImageView& picture;
    ImageView& brushSize;
    ImageView& bear;
    Label& text;
    LocalizedText& pressAnywhere;
    Tween pictureTween, textTween, boxTween, promptTween;
};
