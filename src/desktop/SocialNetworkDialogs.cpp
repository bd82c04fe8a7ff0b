/*
 * Opens the boxes through which a player gives a name, agrees to a share or reads a notice. The
 * two questions describe their box to the dialog, which answers with the index of the pressed
 * button; that index becomes a name or nothing, or a yes or no, for the caller's callback. All the
 * boxes carry the same kind, so they can be found together.
 */
#include "desktop/SocialNetworkDialogs.h"

#include "desktop/SocialNetworkPlugin.h"
#include "engine/render/DecodedImage.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Dialog.h"
#include "engine/ui/FontStore.h"
#include "engine/ui/RoundedBox.h"
#include "engine/ui/TextField.h"

#include <algorithm>

namespace desktop {

namespace {

constexpr const char* kNetworkTitle = "Local network";
constexpr engine::Size kFieldSize{380, 56};
constexpr engine::Size kPreviewBox{360, 170};
constexpr engine::Color4 kFieldFill{255, 255, 255};
constexpr engine::Color4 kFieldEdge{75, 35, 153};
constexpr engine::Color4 kInk{42, 20, 99};

/// A framed field that takes the keyboard as soon as its box shows.
class NameEntry final : public engine::Node {
  public:
    explicit NameEntry(std::string previous) : previous_(std::move(previous)) {}

    bool init() override {
        setContentSize(kFieldSize);
        auto frame = engine::RoundedBox::create(kFieldSize, 14, kFieldFill);
        frame->setEdge(kFieldEdge, 3);
        frame->setPosition(kFieldSize.center());
        addChild(frame);
        field_ = engine::TextField::create("First name", engine::FontStore::shared().interfaceFont(), 30);
        // Leaves 14 points at each side and 4 above and below for the frame: 380 - 28 = 352 wide,
        // 56 - 8 = 48 high.
        field_->setContentSize({kFieldSize.width - 28, kFieldSize.height - 8});
        field_->setAnchorPoint({0.5f, 0.5f});
        field_->setPosition(kFieldSize.center());
        field_->setTextColor(kInk);
        // The same limit that SocialNetworkPlugin::cleanName applies later, so a long name is
        // stopped while typing and not shortened afterwards.
        field_->setMaxLength(SocialNetworkPlugin::kNameLength);
        field_->setMaxLengthEnabled(true);
        field_->setString(previous_);
        addChild(field_);
        return true;
    }

    void onEnter() override {
        Node::onEnter();
        field_->attachWithIME();
    }

    std::string typed() const { return field_->string(); }

  private:
    std::string previous_;
    // Made in init; onEnter() and typed() use it without a test, so init must have run before
    // either.
    engine::TextFieldPtr field_;
};

}  // namespace

void SocialNetworkDialogs::askName(const std::string& previous,
                                   std::function<void(std::optional<std::string>)> done) {
    auto entry = engine::make<NameEntry>(previous);
    // Held weakly so that the answer does not itself keep the entry alive.
    std::weak_ptr<NameEntry> weak = entry;
    engine::Dialog::open({
        .title = kNetworkTitle,
        .text = "Friends, gifts and shares go through the game server on this computer, never to an "
                "outside network. What is your first name?",
        .buttons = {"Cancel", "Sign in"},
        .primary = 1,
        .answered =
            [weak, done = std::move(done)](std::size_t button) {
                auto field = weak.lock();
                // Button 1 is "Sign in", by its place in the list. Another button, or a field
                // already gone, counts as a cancel; an empty name still goes to done as typed, for
                // the caller to judge.
                if (button == 1 && field) {
                    done(field->typed());
                } else {
                    done(std::nullopt);
                }
            },
        .kind = kKind,
        .content = entry,
    });
}

void SocialNetworkDialogs::confirmShare(const engine::SocialShare& share, const std::string& png,
                                        std::function<void(bool save)> done) {
    // Stays null when the picture cannot be decoded or gives no texture; the question is still
    // asked, without a preview.
    engine::NodePtr preview;
    if (auto picture = engine::DecodedImage::decode(png)) {
        if (auto texture = picture->makeTexture("share-preview")) {
            auto sprite = engine::Sprite::createWithTexture(texture);
            const engine::Size size = sprite->contentSize();
            if (size.width > 0 && size.height > 0) {
                // The smaller ratio makes both sides fit, and the 1 prevents enlarging. A 720 by
                // 680 picture gives 0.5 and 0.25, so it shows at 180 by 170; a 180 by 85 one gives
                // 2 and 2 and keeps its size.
                sprite->setScale(
                    std::min({kPreviewBox.width / size.width, kPreviewBox.height / size.height, 1.0f}));
            }
            preview = sprite;
        }
    }
    // The title stands in for a missing text; when both are empty the note stands alone, without
    // the blank line.
    std::string text = share.text.empty() ? share.title : share.text;
    const std::string note =
        "Keep this picture on the local network of this computer? Nothing is posted "
        "anywhere else.";
    engine::Dialog::open({
        .title = "Share on the local network",
        .text = text.empty() ? note : text + "\n\n" + note,
        .buttons = {"Cancel", "Share"},
        .primary = 1,
        .answered = [done = std::move(done)](std::size_t button) { done(button == 1); },
        .kind = kKind,
        .content = preview,
    });
}

void SocialNetworkDialogs::tell(const std::string& text) {
    engine::Dialog::open({.title = kNetworkTitle, .text = text, .kind = kKind});
}

}  // namespace desktop
