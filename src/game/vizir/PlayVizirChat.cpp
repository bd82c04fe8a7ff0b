// The room's social side: the chat, hidden until the chat button shows it over the room's shade
// (while it is open the room's cards and buttons wait), the gift centre, and the card list kept
// still under the social-login prompt.

#include "engine/base/Engine.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Button.h"
#include "game/common/NodePath.h"
#include "game/common/PlayerMenu.h"
#include "game/common/Tags.h"
#include "game/core/AnimationManager.h"
#include "game/social/ChatScreen.h"
#include "game/social/GiftCenter.h"
#include "game/vizir/FourCard.h"
#include "game/vizir/PlayVizir.h"
#include "game/vizir/PlayVizirTags.h"

namespace {

/// Over the room's panels and its shade.
constexpr int kChatZ = 10;

}  // namespace

void PlayVizir::chatPannel() {
    chatPanel = ChatScreen::create();
    if (!chatPanel) {
        return;
    }
    chatPanel->setVisible(false);
    addChild(chatPanel, kChatZ);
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
    wire(nodeAt(*chatPanel, {ChatScreen::kRootTag, ChatScreen::kPanel, ChatScreen::kCloseButton}));

    giftCentre = GiftCenter::create();
    if (giftCentre) {
        giftCentre->setVisible(false);
        addChild(giftCentre, kChatZ);
        wire(giftCentre->closeButton());
    }
}

void PlayVizir::stillCardsUnderLoginPrompt() {
    const bool scrolling = cardsScrollView->isTouchEnabled();
    cardsScrollView->setTouchEnabled(false);
    // The prompt gives the maps their input back when it closes, not the room: the room takes its
    // card list back itself (the player menu gives the cards back).
    schedule(
        "loginPrompt",
        [this, scrolling](float) {
            engine::Scene* running = engine::Engine::stage().runningScene();
            if (!(running && running->findChild(Tags::TAG_FB_LOGIN_POPUP))) {
                cardsScrollView->setTouchEnabled(scrolling);
                unschedule("loginPrompt");
            }
        },
        0.2f);
}

bool PlayVizir::chatButtonClicked(engine::Node& sender) {
    if (!chatPanel) {
        return false;
    }
    if (sender.tag() == room::kChatButton && &sender == roomLayout->findChild(room::kChatButton)) {
        engine::Scene* scene = engine::Engine::stage().runningScene();
        const bool popupOver = scene && (scene->findChild(Tags::TAG_SECOND_CHANCE_POPUP) ||
                                         scene->findChild(Tags::TAG_ITEM_EARNED_POPUP));
        if (!popupOver && !findChild(Tags::TAG_RATE_US_POPUP) && !chatPanel->isVisible()) {
            panelBackdrop->setVisible(true);
            chatPanel->setVisible(true);
            canPlay = false;
            FourCard::canClick = false;
        }
        return true;
    }
    if (giftCentre && &sender == &giftCentre->closeButton()) {
        engine::Scene* scene = engine::Engine::stage().runningScene();
        if (!(scene && scene->findChild(Tags::TAG_GIFT_POPUP))) {
            menu->closeGiftCentre();
        }
        return true;
    }
    if (sender.tag() == ChatScreen::kCloseButton && chatPanel->isVisible()) {
        AnimationManager* animations = AnimationManager::getInstance();
        if (animations->isEmojiLoaded()) {
            animations->unloadEmojis();
        }
        panelBackdrop->setVisible(false);
        chatPanel->setVisible(false);
        chatPanel->scrolledToTop = false;
        canPlay = true;
        FourCard::canClick = true;
        return true;
    }
    return false;
}
