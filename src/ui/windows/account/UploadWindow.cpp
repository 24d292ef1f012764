// The form for sharing a world: its name, a few words on it, and one or two tags.
#include "persistence/online/UploadManager.h"
#include "platform/core/Log.h"
#include "ui/localisation/LocalizedTextManager.h"
#include "ui/windows/ScrollWindow.h"
#include "ui/windows/account/AccountPieces.h"

#include <algorithm>

namespace {

constexpr WorldTagType ALL_TAGS[] = {WorldTagType::General,  WorldTagType::Realistic, WorldTagType::RealWorld,
                                     WorldTagType::Fantasy,  WorldTagType::SciFi,     WorldTagType::PerfectBalance,
                                     WorldTagType::WorldWar, WorldTagType::ArtToMap,  WorldTagType::Anime,
                                     WorldTagType::Other};
/// With this many tags the rest of them fade, and with one more the form cannot go on.
constexpr size_t TAGS_ENOUGH = 2;
constexpr float FULL_TAG_GROUP_ALPHA = 0.8f;

bool isTagged(WorldTagType pTag) {
    return std::ranges::find(UploadManager::worldTags, pTag) != UploadManager::worldTags.end();
}

void showTag(Button& pButton, WorldTagType pTag) {
    pButton.sprite = Theme::sprite(isTagged(pTag) ? "buttonGreen" : "buttonBlue");
}

/// A tag is on while it is in the list, which lasts the run.
void addWorldTag(Widget& pGroup, WorldTagType pTag) {
    Button& button = Pieces::textButton(pGroup, fmt::format("tag_{}", nameOf(pTag)), {});
    button.onClick += [&button, pTag] {
        if (isTagged(pTag))
            std::erase(UploadManager::worldTags, pTag);
        else
            UploadManager::worldTags.push_back(pTag);
        showTag(button, pTag);
    };
    Log::info("{}", isTagged(pTag) ? "enabled" : "disabled");
    showTag(button, pTag);
}

/// The form's foot: what the tags allow, and the buttons to go on or give up.
class WorldTagWindow : public Widget {
public:
    explicit WorldTagWindow(Widget& pTagGroup)
        : tagGroup(pTagGroup), statusMessage(AccountPieces::statusLine(*this)), actions(Pieces::row(*this)),
          continueButton(Pieces::textButton(actions, "upload_send", [] {
              UploadManager::finalUpload();
              UploadManager::clickUploadSlot();
          })) {
        name = "world_tags";
        layout.flow = Flow::Column;
        layout.spacing = Theme::GAP;
        Pieces::textButton(actions, "upload_cancel", UploadManager::deleteUpload, Pieces::Tone::Red);
        // The way on stands at the right.
        continueButton.bringToFront();
    }

protected:
    void update(float) override {
        const size_t tags = UploadManager::worldTags.size();
        const bool canGoOn = tags >= 1 && tags <= TAGS_ENOUGH;
        tagGroup.alpha = tags >= TAGS_ENOUGH ? FULL_TAG_GROUP_ALPHA : 1;
        continueButton.sprite = Theme::sprite(canGoOn ? "buttonGreen" : "buttonBlue");
        continueButton.interactable = canGoOn;
        statusMessage.setText(LocalizedTextManager::getText(tags == 0 ? "tags_pick"
                                                            : canGoOn ? "tags_ok"
                                                                      : "tags_maximum"));
    }

private:
    Widget& tagGroup;
    Label& statusMessage;
    Widget& actions;
    Button& continueButton;
};

void addTextField(Widget& pParent, std::string_view pKey, std::string& pTarget) {
    InputField& field = AccountPieces::field(pParent, pKey, AccountPieces::TEXT_LIMIT);
    // Begun empty once; from then on the field and the text keep what the player wrote, for the whole run.
    pTarget.clear();
    field.onChanged += [&field, &pTarget] { pTarget = field.text(); };
}

} // namespace

void buildUploadWorldWindow(ScrollWindow& pWindow) {
    Widget& form = Pieces::panel(pWindow.body);
    addTextField(form, "upload_name", UploadManager::worldName);
    addTextField(form, "upload_description", UploadManager::worldDescription);

    Widget& tags = Pieces::section(pWindow.body, "upload_tags");
    Widget& tagGroup = Pieces::grid(tags);
    for (const WorldTagType tag : ALL_TAGS) addWorldTag(tagGroup, tag);

    // Below the body, never scrolled away.
    pWindow.footer.add<WorldTagWindow>(tagGroup);
}
