// The room chat: hidden until the chat button shows it over the room's shade; while it is open
// the room's cards and buttons wait.

#include "engine/base/Engine.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Button.h"
#include "game/common/NodePath.h"
#include "game/common/Tags.h"
#include "game/core/AnimationManager.h"
#include "game/social/ChatScreen.h"
#include "game/vizir/FourCard.h"
#include "game/vizir/PlayVizir.h"
#include "game/vizir/PlayVizirTags.h"

namespace {

/// Over the room's panels and its shade.
constexpr int kChatZ = 10;

}  // namespace

void PlayVizir::chatPannel() {
    chatScreen = ChatScreen::create();
    if (!chatScreen) {
        return;
    }
    chatScreen->setVisible(false);
    addChild(chatScreen, kChatZ);
    auto wire = [this](engine::Node& node) {
        if (auto* button = dynamic_cast<engine::Button*>(&node)) {
            button->addTouchEventListener([this](engine::Widget& sender, engine::TouchPhase phase) {
                if (phase == engine::TouchPhase::Ended) {
                    onButtonClickUi(sender);
                }
            });
        }
    };
    wire(roomLayout->child(room::kChatButton));
    wire(nodeAt(*chatScreen, {ChatScreen::kRootTag, ChatScreen::kPanel, ChatScreen::kCloseButton}));
}

bool PlayVizir::chatButtonClicked(engine::Node& sender) {
    if (!chatScreen) {
        return false;
    }
    if (sender.tag() == room::kChatButton && &sender == roomLayout->findChild(room::kChatButton)) {
        engine::Scene* scene = engine::Engine::stage().runningScene();
        const bool popupOver = scene && (scene->findChild(Tags::TAG_SECOND_CHANCE_POPUP) ||
                                         scene->findChild(Tags::TAG_ITEM_EARNED_POPUP));
        if (!popupOver && !findChild(Tags::TAG_RATE_US_POPUP) && !chatScreen->isVisible()) {
            panelBackdrop->setVisible(true);
            chatScreen->setVisible(true);
            canPlay = false;
            FourCard::canClick = false;
        }
        return true;
    }
    if (sender.tag() == ChatScreen::kCloseButton && chatScreen->isVisible()) {
        AnimationManager* animations = AnimationManager::getInstance();
        if (animations->isEmojiLoaded()) {
            animations->unloadEmojis();
        }
        panelBackdrop->setVisible(false);
        chatScreen->setVisible(false);
        chatScreen->scrolledToTop = false;
        canPlay = true;
        FourCard::canClick = true;
        return true;
    }
    return false;
}
