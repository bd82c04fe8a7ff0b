/*
 * Runs the chat panel on two clocks: a timer asks the client to sync, and the per-frame update
 * draws the records in the client's chatMessages that are not yet marked shown. Typed text and
 * tapped emojis both end up in pendingMessage_, which the send button hands to the client. The
 * chat, emoji and font settings live in the shared key-value store and are read again at each use,
 * so a change takes effect with the next action or the next line drawn. init must run first, since
 * it looks up the nodes the other methods use through plain pointers.
 */
#include "game/social/ChatScreen.h"

#include "engine/actions/Actions.h"
#include "engine/assets/Layout.h"
#include "engine/platform/MessageBox.h"
#include "engine/render/TextureStore.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/client/VizirClient.h"
#include "game/core/AnimationManager.h"
#include "game/core/CityDataManager.h"

#include <cmath>

namespace {

constexpr const char* kLayout = "chat_pannels/Scene.csb";
constexpr const char* kEmojiFolder = "chat_pannels/Emoticans/";
constexpr const char* kSwitchOn = "chat_pannels/Chat screen/chat setting/chating_SETTINGS_52.png";
constexpr const char* kSwitchOff = "misc/chating_SETTINGS_49.png";
constexpr const char* kFontSelected = "chat_pannels/Chat screen/chat setting/chating_SETTINGS_76.png";
constexpr const char* kFontUnselected = "chat_pannels/Chat screen/chat setting/chating_SETTINGS_79.png";
constexpr const char* kLineFont = "fonts/arial.ttf";

// Each tab is a pair of nodes in the layout; showView shows the On node for the open view and the
// plain one for the others.
constexpr int kChatTab = 311, kChatTabOn = 299;
constexpr int kEmojiTab = 309, kEmojiTabOn = 305;
constexpr int kSettingsTab = 307, kSettingsTabOn = 303;
constexpr int kInputBar = 296, kTextField = 419, kSendButton = 300;
constexpr int kChatView = 347, kMessageList = 420;
constexpr int kEmojiView = 346;
constexpr int kSettingsView = 345;
constexpr int kChatSwitchHolder = 348, kChatSwitch = 354;
constexpr int kEmojiSwitchHolder = 349, kEmojiSwitch = 355;
// These three tags must stay consecutive and in this order, because buttonClicked works out the
// stored setting from the distance to kFontSmall.
constexpr int kFontSmall = 351, kFontMedium = 352, kFontLarge = 353;
constexpr int kBlockList = 350;

/// A touch that moves no more than this in height is a tap.
constexpr float kTapSlack = 25;
constexpr float kContentWidth = 924;
constexpr float kLineWidth = 824;
/// The content is never lower than this, and each line adds at least the step.
constexpr int kContentBase = 396;
constexpr int kLineStep = 80;
constexpr float kLineTopGap = 20;
constexpr float kLinePadding = 24;
/// The drawn size of an emoji's placeholder, which the picture covers, at 30 points.
constexpr float kEmojiReferenceSize = 30;

auto& store() {
    return engine::KeyValueStore::shared();
}

void chatDisabled() {
    engine::MessageBox::show("Enable Chat from chat settings first", "Chat Disabled from settings");
}

void emojisDisabled() {
    engine::MessageBox::show("Enable emojis from chat settings first", "Emojis Disabled from settings");
}

// The point is in the node's own space, with the origin at its corner; points on the edge count as
// inside.
bool inside(const engine::Node& node, engine::Vec2 local) {
    const engine::Size s = node.contentSize();
    return local.x >= 0 && local.y >= 0 && local.x <= s.width && local.y <= s.height;
}

/// The first node below `root` with the tag, whatever its depth, leaving out one subtree.
engine::Node* findDeep(engine::Node& root, int tag, const engine::Node* skip) {
    for (const engine::NodePtr& child : root.children()) {
        // Skipping by address leaves out the whole subtree, so an equal tag inside it cannot be
        // returned by mistake.
        if (child.get() == skip) {
            continue;
        }
        if (child->tag() == tag) {
            return child.get();
        }
        // The search goes depth first: everything below one child is looked at before its next
        // sibling.
        if (engine::Node* found = findDeep(*child, tag, skip)) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace

std::shared_ptr<ChatScreen> ChatScreen::create() {
    return engine::make<ChatScreen>();
}

ChatScreen::ChatScreen() : client_(VizirClient::getInstance()) {}

ChatScreen::~ChatScreen() {
    engine::TextureStore::shared().removeUnused();
}

// The position in kEmojis serves as table index and as button tag, so reordering that list changes
// which button writes which code. Clearing first keeps a second call from doubling the entries.
void ChatScreen::initializeEmojis() {
    emojiTable_.clear();
    for (std::size_t i = 0; i < SocialRules::kEmojis.size(); ++i) {
        const auto& e = SocialRules::kEmojis[i];
        emojiTable_.emplace_back(std::string(e.code), static_cast<int>(i), std::string(e.file));
    }
}

// The order of steps matters: the emoji table is filled before emoClicked walks it, and the views
// and switches are looked up before soundClicked and emoClicked attach listeners to them.
bool ChatScreen::init() {
    root_ = &engine::addLayout(*this, kLayout);
    root_->setTag(kRootTag);
    initializeEmojis();
    panel_ = &root_->child(kPanel);

    auto wire = [this](engine::Node& node) {
        if (auto* button = dynamic_cast<engine::Button*>(&node)) {
            button->addTouchEventListener([this](engine::Widget& sender, engine::TouchPhase phase) {
                // Reacting to the end of the touch alone keeps one press from calling
                // buttonClicked at each phase.
                if (phase == engine::TouchPhase::Ended) {
                    buttonClicked(sender);
                }
            });
        }
    };
    for (int tag : {kChatTab, kChatTabOn, kEmojiTab, kEmojiTabOn, kSettingsTab, kSettingsTabOn}) {
        wire(panel_->child(tag));
    }

    chatView_ = &panel_->child(kChatView);
    emojiView_ = &panel_->child(kEmojiView);
    settingsView_ = &panel_->child(kSettingsView);
    chatSwitch_ = &settingsView_->child(kChatSwitchHolder).child(kChatSwitch);
    emojiSwitch_ = &settingsView_->child(kEmojiSwitchHolder).child(kEmojiSwitch);
    // Chat and emojis count as on until the player has stored a choice; every reader of these keys
    // has to pass the same default.
    setSwitchPicture(*chatSwitch_, store().getBool(kChatKey, true));
    setSwitchPicture(*emojiSwitch_, store().getBool(kEmojiKey, true));
    soundClicked();

    // The buttons are stored from small to large, so that index + 1 is the setting markFontButtons
    // compares with.
    for (int tag : {kFontSmall, kFontMedium, kFontLarge}) {
        engine::Node& button = settingsView_->child(tag);
        wire(button);
        fontButtons_.push_back(&button);
    }
    markFontButtons(store().getInt(kFontKey, 2));

    engine::Node& bar = panel_->child(kInputBar);
    textField_ = &bar.child<engine::TextField>(kTextField);
    textField_->setMaxLength(SocialRules::kChatLength);
    textField_->setMaxLengthEnabled(true);
    textField_->addEventListener(
        [this](engine::TextField& field, engine::TextFieldEvent event) { textFieldEvent(field, event); });
    wire(bar.child(kSendButton));

    scrollView_ = &chatView_->child<engine::ScrollView>(kMessageList);
    scrollView_->setInnerContainerSize({kContentWidth, static_cast<float>(kContentBase)});
    emoClicked();

    chatView_->setVisible(true);
    emojiView_->setVisible(false);
    settingsView_->setVisible(false);
    schedule(
        "chatSync", [this](float dt) { scheduleChatSync(dt); }, kSyncSeconds, engine::kRepeatForever,
        kSyncSeconds);
    settingsView_->child(kBlockList).setVisible(false);

    // A new chat draws every message the client holds.
    for (auto& record : client_->chatMessages) {
        // The flag lives in the client's records and outlasts the screen that set it; without the
        // reset, lines drawn by an earlier chat would be missing here.
        record.shown = false;
    }
    scheduleUpdate();
    // This comes after the default visibility above, which it overrides: with either switch off,
    // the panel opens where it can be turned on again.
    if (!store().getBool(kEmojiKey, true) || !store().getBool(kChatKey, true)) {
        showView(View::Settings);
    }
    return true;
}

// ---- Views and settings -------------------------------------------------------------------------

void ChatScreen::showView(View view) {
    // Exactly one of the three is true, so one view and one lit tab show at a time. The chat and
    // emoji switches are not checked here; callers do that where it matters.
    const bool chat = view == View::Chat, emoji = view == View::Emoji, settings = view == View::Settings;
    panel_->child(kChatTab).setVisible(!chat);
    panel_->child(kChatTabOn).setVisible(chat);
    panel_->child(kEmojiTab).setVisible(!emoji);
    panel_->child(kEmojiTabOn).setVisible(emoji);
    panel_->child(kSettingsTab).setVisible(!settings);
    panel_->child(kSettingsTabOn).setVisible(settings);
    chatView_->setVisible(chat);
    emojiView_->setVisible(emoji);
    settingsView_->setVisible(settings);
}

void ChatScreen::setSwitchPicture(engine::Node& picture, bool on) {
    if (auto* sprite = dynamic_cast<engine::Sprite*>(&picture)) {
        sprite->setPicture(on ? kSwitchOn : kSwitchOff);
    }
}

void ChatScreen::markFontButtons(int setting) {
    if (setting < 1 || setting > 3) {
        return;  // the layout's look stays
    }
    for (std::size_t i = 0; i < fontButtons_.size(); ++i) {
        if (auto* button = dynamic_cast<engine::Button*>(fontButtons_[i])) {
            // Index 0 stands for setting 1, so setting 2 lights the middle button and resets the
            // other two.
            button->loadTextureNormal(static_cast<int>(i) + 1 == setting ? kFontSelected : kFontUnselected);
        }
    }
}

void ChatScreen::buttonClicked(engine::Node& sender) {
    switch (sender.tag()) {
        case kSendButton: {
            // A press during the running animation is ignored. Otherwise the enlarged size would
            // be read as the normal one and restored at the end.
            if (sender.runningActionCount() > 0) {
                return;
            }
            using namespace engine;
            const float s = std::floor(sender.scale());
            sender.runAction(scaleTo(0.2f, s * 2));
            // Growing and fading run side by side, 0.2 and 0.3 seconds long, so the callback after
            // the fade restores size and opacity when both are over.
            sender.runAction(sequence({fadeOut(0.3f), callFunc([&sender, s] {
                                           sender.setScale(s);
                                           sender.setOpacity(255);
                                       })}));
            // With nothing to send, the button still plays its animation but no request goes out.
            if (!pendingMessage_.empty()) {
                client_->callSendChatMessages(pendingMessage_);
                // The text exists twice, in the field and in pendingMessage_, so both are emptied;
                // the limit notice may then appear again for the next message.
                textField_->setString("");
                pendingMessage_.clear();
                limitShown_ = false;
            }
            return;
        }
        // This tab opens without a condition, because it is the way back to the switches when chat
        // or emojis are off.
        case kSettingsTab:
            showView(View::Settings);
            return;
        case kEmojiTab:
            if (store().getBool(kEmojiKey, true)) {
                showView(View::Emoji);
            } else {
                emojisDisabled();
            }
            return;
        case kChatTab:
            if (store().getBool(kChatKey, true)) {
                showView(View::Chat);
            } else {
                chatDisabled();
            }
            return;
        case kFontSmall:
        case kFontMedium:
        case kFontLarge: {
            // For example, the medium button gives 352 - 351 + 1 = 2. Lines already in the list
            // keep their size, since the setting is read when a line is drawn.
            const int setting = sender.tag() - kFontSmall + 1;
            store().setInt(kFontKey, setting);
            markFontButtons(setting);
            return;
        }
        default:
            return;
    }
}

void ChatScreen::checkLength(const engine::TextField& field) {
    // The player is told once each time the limit is reached.
    if (!SocialRules::chatAtLimit(pendingMessage_, field.length())) {
        limitShown_ = false;
    } else if (!limitShown_) {
        tellLimit();
    }
}

void ChatScreen::tellLimit() {
    // Set before the box opens, so that further input does not open a second one. The typing and
    // the emoji buttons share this flag.
    limitShown_ = true;
    engine::MessageBox::show("Word count should not exceed 100 characters.", "Max Length excedeed.");
}

void ChatScreen::textFieldEvent(engine::TextField& field, engine::TextFieldEvent event) {
    switch (event) {
        case engine::TextFieldEvent::Attach:
            if (store().getBool(kChatKey, true)) {
                // The hint about emojis comes at most once in the life of this screen, and it does
                // not stop the player from writing.
                if (!store().getBool(kEmojiKey, true) && !emojiWarningShown_) {
                    emojiWarningShown_ = true;
                    emojisDisabled();
                }
                showView(View::Chat);
            } else {
                chatDisabled();
                // With chat off, the field gives up the keyboard again, so that no message is
                // started.
                field.detachWithIME();
            }
            return;
        case engine::TextFieldEvent::Detach:
            return;
        case engine::TextFieldEvent::Insert:
            pendingMessage_ = field.string();
            checkLength(field);
            return;
        case engine::TextFieldEvent::Delete:
            // The field deletes whole characters; the message follows it.
            pendingMessage_ = field.string();
            // Deleting only rearms the notice; unlike an insert, it does not show one even if the
            // message is still at the limit.
            if (!SocialRules::chatAtLimit(pendingMessage_, field.length())) {
                limitShown_ = false;
            }
            return;
    }
}

// ---- Touches on the switches and the emojis -----------------------------------------------------

void ChatScreen::listenForTaps(engine::Node& node, engine::Node& view,
                               std::function<void(engine::Node&)> tapped) {
    struct Start {
        float height = 0;
    };
    // The start height is shared because began writes it and ended reads it in a separate closure;
    // it lives as long as the listener holds either one.
    auto start = std::make_shared<Start>();
    engine::TouchListener l;
    // node and view are captured by reference and must outlive the listener.
    l.began = [this, &node, &view, start](const engine::Touch& touch) {
        // A touch is claimed only when it begins on the node while both the chat and the node's
        // view are on screen, so hidden switches and emojis do not react.
        if (!inside(node, node.convertToNodeSpace(touch.location)) || !isVisibleOnScreen() ||
            !view.isVisibleOnScreen()) {
            return false;
        }
        start->height = touch.location.y;
        return true;
    };
    l.ended = [&node, &view, start, tapped = std::move(tapped)](const engine::Touch& touch) {
        // Only the height is measured: from 300 to 320 is a tap, from 300 to 330 a drag. A
        // sideways slip still counts if it ends inside the node. The view is checked again because
        // it may have been hidden during the touch.
        if (std::abs(touch.location.y - start->height) <= kTapSlack &&
            inside(node, node.convertToNodeSpace(touch.location)) && view.isVisibleOnScreen()) {
            tapped(node);
        }
    };
    node.addTouchListener(std::move(l));
}

void ChatScreen::soundClicked() {
    // One handler serves both switches and tells them apart by address. The stored value, not the
    // picture, decides the new state: with nothing stored, the first tap turns the switch off.
    auto flip = [this](engine::Node& picture) {
        const char* key = &picture == emojiSwitch_ ? kEmojiKey : kChatKey;
        const bool on = !store().getBool(key, true);
        store().setBool(key, on);
        setSwitchPicture(picture, on);
    };
    listenForTaps(*chatSwitch_, *settingsView_, flip);
    listenForTaps(*emojiSwitch_, *settingsView_, flip);
}

void ChatScreen::emoClicked() {
    for (int tag = 0; tag < static_cast<int>(emojiTable_.size()); ++tag) {
        // The layout has to hold a button for each table entry, tagged from 0 upwards.
        engine::Node& button = emojiView_->child(tag);
        emojiButtons_.push_back(button.self());
        listenForTaps(button, *emojiView_, [this](engine::Node& tapped) {
            if (!store().getBool(kChatKey, true)) {
                chatDisabled();
                return;
            }
            // The view changes first, so that the player sees the code, or the unchanged text, in
            // the field.
            showView(View::Chat);
            const std::size_t index = static_cast<std::size_t>(tapped.tag());
            if (index >= emojiTable_.size()) {
                return;
            }
            // When there is no joined text, the field stays as it was and the player is told about
            // the limit, unless that notice has already been given.
            if (auto joined = SocialRules::withEmoji(textField_->string(), emojiTable_[index].code)) {
                textField_->setString(*joined);
                // The message is read back from the field, so the two agree on what the field
                // really kept.
                pendingMessage_ = textField_->string();
            } else if (!limitShown_) {
                tellLimit();
            }
        });
    }
}

// ---- Messages -----------------------------------------------------------------------------------

void ChatScreen::scheduleChatSync(float dt) {
    syncTicks_ += static_cast<int>(dt);
    // This only asks; update draws whatever has come into the client's list, so the two need no
    // direct link.
    client_->callSyncChatMessages();
    if (!scrolledToTop) {
        scrollView_->scrollToTop(0.2f, true);
        scrolledToTop = true;
    }
}

// The result is nullptr when the chat has no parent or the parent holds no such button, so callers
// must check it.
engine::Node* ChatScreen::chatButton() const {
    Node* owner = parent();
    if (!owner) {
        return nullptr;
    }
    const bool slots = CityDataManager::getInstance()->getSelectedMapTag() == CityDataManager::MAP_SLOTS;
    // Passing this skips the chat's own subtree, whose nodes could carry the same tag.
    return findDeep(*owner, slots ? kSlotsChatButton : kRoomChatButton, this);
}

void ChatScreen::update(float /*dt*/) {
    if (client_->chatMessages.empty()) {
        return;
    }
    // The button is looked up anew in each frame, so no pointer to a node of another screen is
    // kept.
    engine::Node* button = chatButton();
    auto rest = [this, button] {
        if (button && bouncing_) {
            // Stopping can catch the button in mid-hop, hence the return to the saved height.
            button->stopAllActions();
            button->setPositionY(static_cast<float>(savedButtonHeight_));
            bouncing_ = false;
        }
    };
    // The records are read by index: the list may grow while lines are drawn.
    for (std::size_t i = 0; i < client_->chatMessages.size(); ++i) {
        if (client_->chatMessages[i].shown) {
            continue;
        }
        // Marking comes before drawing, so a record is drawn once even if the list changes
        // meanwhile.
        client_->chatMessages[i].shown = true;
        // This is a copy because a growing list may move its records, which would leave a
        // reference dangling.
        const ClientRecords::ChatDataObject record = client_->chatMessages[i];
        if (isVisible()) {
            rest();
        } else if (button && !bouncing_) {
            using namespace engine;
            // The resting height is saved only while the button is still; the bouncing_ check
            // keeps a second message from saving a height in mid-hop or stacking another
            // animation.
            savedButtonHeight_ = static_cast<int>(button->position().y);
            bouncing_ = true;
            // A hop of 40 points that lands with a bounce, once a second.
            button->runAction(repeatForever(sequence({delayTime(1.0f), easeOut(moveBy(0.3f, {0, 40}), 2),
                                                      easeBounceOut(moveBy(0.7f, {0, -40}))})));
        }
        addTextOnChat(SocialRules::chatDisplayName(record.senderName, record.senderId), record.msg);
    }
    // Showing the chat ends the bounce even when no new record arrived in this frame.
    if (isVisible()) {
        rest();
    }
}

void ChatScreen::addTextOnChat(const std::string& name, const std::string& message) {
    const SocialRules::ChatLine line = SocialRules::composeChatLine(name, message);
    const float size = SocialRules::chatFontSize(store().getInt(kFontKey, 2));
    // contentHeight_ starts at 0, so the first line builds on 396: with the smallest step of 80
    // the content becomes 476 high, and the next line starts from there.
    const float top = static_cast<float>(std::max(contentHeight_, kContentBase));

    auto label = engine::Label::create(line.text, kLineFont, size, {kLineWidth, 0}, engine::TextAlign::Left,
                                       engine::TextVAlign::Top);
    label->setBreakInsideWords(true);
    label->setTextColor({0, 0, 0, 255});
    const float height = label->contentSize().height;
    // A height of 40 needs 64 and is raised to 80; a wrapped text 100.5 high needs 124.5 and gets
    // 125.
    const int step = std::max(kLineStep, static_cast<int>(std::ceil(height + kLinePadding)));
    const float newTop = top + static_cast<float>(step);
    // The newest line stands at the top of the content, so the lines below never move.
    label->setAnchorPoint({0, 1});
    label->setPosition(kLineTopGap, newTop - kLineTopGap + 6);

    std::vector<engine::SpritePtr> pictures;
    for (const SocialRules::ChatLine::Placed& placed : line.emojis) {
        const std::size_t first = placed.letter;
        // The placeholder covers several letters; the picture goes midway between its first and
        // last one.
        const std::size_t last = placed.letter + SocialRules::kEmojiPlaceholder.size() - 1;
        const engine::Vec2 a = label->letterPosition(first);
        const engine::Vec2 b = label->letterPosition(last);
        // The pictures become siblings of the label, so the point is converted from label space to
        // the list's space. The label's anchor and position must therefore be set before this.
        const engine::Vec2 centre = label->nodeToParent().apply({(a.x + b.x) / 2, (a.y + b.y) / 2});
        auto picture = getEmojiSprite(emojiTable_[static_cast<std::size_t>(placed.emoji)]);
        // At a font size of 45 a picture is drawn 1.5 times as large as its own scale says.
        picture->setScale(SocialRules::kEmojis[static_cast<std::size_t>(placed.emoji)].scale * size /
                          kEmojiReferenceSize);
        picture->setPosition(centre);
        pictures.push_back(picture);
        for (std::size_t k = first; k <= last; ++k) {
            if (engine::Node* letter = label->letter(k)) {
                // The placeholder letters are made transparent rather than removed, because they
                // hold the gap open in the text.
                letter->setOpacity(0);
            }
        }
    }
    scrollView_->addChild(label, 1, lineCount_);
    for (const auto& picture : pictures) {
        scrollView_->addChild(picture, 20);
    }
    ++lineCount_;
    contentHeight_ = static_cast<int>(newTop);
    // This must be asked before the container grows, as the new size changes what counts as the
    // top. The extra point absorbs small differences in position.
    const bool showingTop = scrollView_->innerContainerPosition().y <= scrollView_->minPosition().y + 1;
    scrollView_->setInnerContainerSize({kContentWidth, static_cast<float>(contentHeight_)});
    // A player reading older lines, or dragging the list, is not pulled away by a new message.
    if (showingTop && !scrollView_->isDragging()) {
        scrollView_->jumpToTop();
    }
}

engine::SpritePtr ChatScreen::getEmojiSprite(EMOJIS emoji) {
    auto picture = engine::Sprite::create(kEmojiFolder + emoji.file);
    // The last four characters, the extension with its dot, are cut off: abc.png becomes abc. A
    // file name of four characters or fewer gives an empty name.
    const std::string name = emoji.file.substr(0, emoji.file.size() > 4 ? emoji.file.size() - 4 : 0);
    AnimationManager::getInstance()->runEmojiAnimation(name, *picture);
    return picture;
}
