// The room chat between two players at one bingo table: typed messages with accents and emojis
// reach the other player, the emojis' pictures cover their codes, and the limit is 100 characters.

#include "scenarios/Together.h"

#include "engine/base/Engine.h"
#include "engine/platform/MessageBox.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Label.h"
#include "engine/ui/Utf8.h"
#include "game/client/VizirClient.h"
#include "game/maps/ScrollMap.h"
#include "game/social/ChatScreen.h"
#include "game/social/FacebookManager.h"
#include "game/social/FriendTab.h"
#include "game/vizir/PlayVizir.h"

#include <cmath>

namespace {

constexpr int kChatButton = 452;
constexpr int kSendButton = 300;

ChatScreen* findChat(engine::Node& node) {
    if (auto* chat = dynamic_cast<ChatScreen*>(&node)) {
        return chat;
    }
    for (const engine::NodePtr& child : node.children()) {
        if (ChatScreen* found = findChat(*child)) {
            return found;
        }
    }
    return nullptr;
}

ChatScreen* roomChat() {
    engine::Scene* scene = engine::Engine::stage().runningScene();
    return scene ? findChat(*scene) : nullptr;
}

bool inRoom() {
    engine::Scene* scene = engine::Engine::stage().runningScene();
    if (!scene) {
        return false;
    }
    for (const engine::NodePtr& child : scene->children()) {
        if (dynamic_cast<PlayVizir*>(child.get())) {
            return !engine::Engine::stage().isInTransition();
        }
    }
    return false;
}

/// The drawn lines of the chat, newest last.
std::vector<engine::Label*> lines(ChatScreen& chat) {
    std::vector<engine::Label*> out;
    for (const engine::NodePtr& child : chat.messages().lookupChildren()) {
        if (auto* label = dynamic_cast<engine::Label*>(child.get())) {
            out.push_back(label);
        }
    }
    return out;
}

std::vector<engine::Sprite*> emojiPictures(ChatScreen& chat) {
    std::vector<engine::Sprite*> out;
    for (const engine::NodePtr& child : chat.messages().lookupChildren()) {
        if (auto* sprite = dynamic_cast<engine::Sprite*>(child.get())) {
            out.push_back(sprite);
        }
    }
    return out;
}

}  // namespace

class ChatTogether : public Together {
  protected:
    /// From the day map into Chicago's bingo room.
    void sitDownInChicago(ScrollMap& map) {
        tap(map.cityScrollView().child(101).child(0));
        wait(1);
        tap(map.playPanel().child(1014).child(1));
        ASSERT_TRUE(waitFor(inRoom, 15)) << "Play leads to the room";
        wait(2);
    }
};

TEST_F(ChatTogether, MessagesWithAccentsAndEmojisReachTheOtherPlayer) {
    turn(zoe);
    connect("Zoë");
    turn(ann);
    sitDownInChicago(connect("Ann"));
    const int table = VizirClient::getInstance()->getCurrentRoomID();

    // Zoë joins Ann's table through her friends and writes to her.
    turn(zoe);
    ScrollMap& map = dayMapUp();
    joinFriend(map, "Ann");
    ASSERT_TRUE(waitFor(inRoom, 15));
    ASSERT_EQ(VizirClient::getInstance()->getCurrentRoomID(), table);
    wait(1);

    ChatScreen* chat = roomChat();
    ASSERT_NE(chat, nullptr) << "the room hosts a chat";
    EXPECT_FALSE(chat->isVisible());
    tap(*shown(kChatButton));
    wait(0.5);
    ASSERT_TRUE(chat->isVisible());
    tap(chat->field());
    const std::string message = "Salut Ann, ça va ? :-) j'arrive [H]";
    run("type " + message);
    EXPECT_EQ(chat->pendingMessage(), message);
    // A deleted letter is a whole letter, also an accented one.
    run("type é");
    engine::Engine::stage().deleteBackward();
    EXPECT_EQ(chat->pendingMessage(), message);
    tap(*shownBelow(*chat, kSendButton));
    wait(3);
    shot("chat-zoe");
    ASSERT_FALSE(lines(*chat).empty());
    const engine::Label& line = *lines(*chat).back();
    EXPECT_EQ(line.string(), "Zoë :- Salut Ann, ça va ? ----- j'arrive -----");
    // Each picture covers its placeholder, even after the accented letters.
    const std::vector<engine::Sprite*> pictures = emojiPictures(*chat);
    ASSERT_EQ(pictures.size(), 2u);
    const std::string& text = line.string();
    std::size_t at = 0;
    for (engine::Sprite* picture : pictures) {
        const std::size_t byte = text.find("-----", at);
        ASSERT_NE(byte, std::string::npos);
        const std::size_t letter = engine::utf8::length(std::string_view(text).substr(0, byte));
        const engine::Vec2 first = line.nodeToParent().apply(line.letterPosition(letter));
        const engine::Vec2 last = line.nodeToParent().apply(line.letterPosition(letter + 4));
        EXPECT_NEAR(picture->position().x, (first.x + last.x) / 2, 1.0f);
        EXPECT_NEAR(picture->position().y, first.y, 1.0f);
        at = byte + 5;
    }

    // The emojis' page writes an emoji's code into the field and goes back to the messages.
    tap(*shownBelow(chat->panel(), 309));
    wait(0.5);
    shot("chat-emojis");
    tap(*shownBelow(chat->panel(), 20));
    wait(0.3);
    EXPECT_EQ(chat->field().string(), "[H]  ");
    EXPECT_TRUE(shownBelow(chat->panel(), 420)) << "the messages again";
    chat->field().setString("");
    tap(*shownBelow(chat->panel(), 307));
    wait(0.5);
    shot("chat-settings");
    tap(*shownBelow(chat->panel(), 311));
    wait(0.3);

    // The field stops at 100 characters, and says so once.
    tap(chat->field());
    run("type " + std::string(60, 'a') + std::string(60, 'e'));
    EXPECT_EQ(chat->field().length(), 100u);
    const auto told = engine::MessageBox::dismissAll();
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].text, "Word count should not exceed 100 characters.");
    // An emoji whose code no longer fits whole stays out, and the player is told.
    engine::Engine::stage().deleteBackward();
    engine::Engine::stage().deleteBackward();
    const std::string nearlyFull = chat->field().string();
    ASSERT_EQ(chat->field().length(), 98u);
    tap(*shownBelow(chat->panel(), 309));
    wait(0.5);
    tap(*shownBelow(chat->panel(), 20));
    wait(0.3);
    EXPECT_EQ(chat->field().string(), nearlyFull);
    EXPECT_EQ(chat->pendingMessage(), nearlyFull);
    shot("chat-full-field");
    EXPECT_EQ(engine::MessageBox::dismissAll().size(), 1u);
    EXPECT_EQ(problems(), std::vector<std::string>{});

    // Ann sits down at the same table again; the chat, hidden, makes its button hop.
    turn(ann);
    ScrollMap& annsMap = dayMapUp();
    sitDownInChicago(annsMap);
    ASSERT_EQ(VizirClient::getInstance()->getCurrentRoomID(), table);
    ChatScreen* annsChat = roomChat();
    ASSERT_NE(annsChat, nullptr);
    wait(3);
    ASSERT_FALSE(lines(*annsChat).empty());
    EXPECT_EQ(lines(*annsChat).back()->string(), "Zoë :- Salut Ann, ça va ? ----- j'arrive -----");
    EXPECT_GT(shown(kChatButton)->runningActionCount(), 0u) << "the chat button hops";
    tap(*shown(kChatButton));
    wait(1);
    shot("chat-ann");
    EXPECT_EQ(shown(kChatButton)->runningActionCount(), 0u) << "and rests once the chat is open";
    // Back closes the chat, and only the chat.
    run("back");
    wait(1);
    ASSERT_TRUE(inRoom()) << "Back with the chat open left the room";
    ASSERT_NE(roomChat(), nullptr);
    EXPECT_FALSE(roomChat()->isVisible()) << "Back closes the chat";
    EXPECT_EQ(problems(), std::vector<std::string>{});
}
