#pragma once
// The chat of a bingo room or a slot machine: the room's players exchange short messages with
// emojis in them. The room makes one, keeps it hidden as its own child and shows it from its chat
// button; hidden, it still asks the server for new messages every two seconds, adds them to its
// list, and makes the room's chat button bounce so that the player notices them.
//
// Three tabs choose the view: the messages with the field and the send button, the 27 emojis that
// write their code into the field, and the settings (chat on or off, emojis on or off, the size of
// new lines). An emoji travels as a three-character code; a line shows its animated picture there.

#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextField.h"
#include "game/social/SocialRules.h"

#include <string>
#include <vector>

class VizirClient;

class ChatScreen : public engine::Layer {
  public:
    /// One emoji: its code, its place in the table (also its button's tag) and its picture.
    struct EMOJIS {
        EMOJIS(std::string code, int index, std::string file)
            : code(std::move(code)), index(index), file(std::move(file)) {}
        std::string code;
        int index;
        std::string file;
    };

    static constexpr int kRootTag = 201;
    static constexpr int kPanel = 194;
    static constexpr int kCloseButton = 635;
    static constexpr int kSlotsChatButton = 450;
    static constexpr int kRoomChatButton = 452;
    static constexpr float kSyncSeconds = 2.0f;

    static constexpr const char* kChatKey = "CHATSOUND";
    static constexpr const char* kEmojiKey = "EMOSOUND";
    static constexpr const char* kFontKey = "FONTSIZE";

    static std::shared_ptr<ChatScreen> create();

    ChatScreen();
    ~ChatScreen() override;
    bool init() override;
    void update(float dt) override;

    void initializeEmojis();
    void buttonClicked(engine::Node& sender);
    void textFieldEvent(engine::TextField& field, engine::TextFieldEvent event);
    /// Tells the player when the message has reached the limit.
    void checkLength(const engine::TextField& field);
    void tellLimit();
    void soundClicked();
    void emoClicked();
    void scheduleChatSync(float dt);
    void addTextOnChat(const std::string& name, const std::string& message);
    engine::SpritePtr getEmojiSprite(EMOJIS emoji);

    /// Set by the first sync after the chat was shown, when the list is scrolled to its top; the
    /// room clears it when it hides the chat, so that the next showing scrolls again.
    bool scrolledToTop = false;

    const std::vector<EMOJIS>& emojis() const { return emojiTable_; }
    const std::string& pendingMessage() const { return pendingMessage_; }
    int lineCount() const { return lineCount_; }
    engine::ScrollView& messages() { return *scrollView_; }
    engine::TextField& field() { return *textField_; }
    engine::Node& panel() { return *panel_; }

    enum class View { Chat, Emoji, Settings };
    void showView(View view);

  private:
    /// The owning screen's chat button, or nullptr when the chat is not in a room.
    engine::Node* chatButton() const;
    void setSwitchPicture(engine::Node& picture, bool on);
    void markFontButtons(int setting);
    /// A touch listener that acts on a tap (not a drag) inside `node` while `view` is shown.
    void listenForTaps(engine::Node& node, engine::Node& view, std::function<void(engine::Node&)> tapped);

    int syncTicks_ = 0;
    VizirClient* client_;
    std::vector<EMOJIS> emojiTable_;
    std::string pendingMessage_;
    int savedButtonHeight_ = 0;
    int contentHeight_ = 0;
    bool emojiWarningShown_ = false;
    bool limitShown_ = false;
    bool bouncing_ = false;
    engine::Node* root_ = nullptr;
    engine::Node* panel_ = nullptr;
    engine::Node* chatView_ = nullptr;
    engine::Node* emojiView_ = nullptr;
    engine::Node* settingsView_ = nullptr;
    engine::Node* chatSwitch_ = nullptr;
    engine::Node* emojiSwitch_ = nullptr;
    std::vector<engine::Node*> fontButtons_;
    engine::TextField* textField_ = nullptr;
    engine::ScrollView* scrollView_ = nullptr;
    int lineCount_ = 0;
    std::vector<engine::NodePtr> emojiButtons_;
};
