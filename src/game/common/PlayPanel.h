#pragma once
// The panel that spins open over a map when a city is tapped: the city's picture in a gold frame,
// the price of one card, the players in the city's lobby, the level the city unlocks at, Play and a
// close cross. One panel serves the day, high-roller and VIP maps; what differs between them (the
// menu's tag, the picture it starts with) is the map's `PlayPanelStyle`, and what Play and the
// close do is the map's own.
//
// The panel lives in the picture's space: the picture is as large as the screen and the panel is
// shown at half size, so its children's places are those of a full screen.

#include "engine/render/RenderTarget.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Label.h"
#include "engine/ui/Menu.h"

#include <functional>
#include <string>
#include <string_view>

struct PlayPanelStyle {
    int menuTag = -1;            ///< the tag of the menu holding close and Play; -1: none
    std::string initialPicture;  ///< a picture file shown until a city is opened; "": none
    /// What the price beside the icon is for: a bingo card on the day maps, a spin at the
    /// machine's opening stake on the slots map (a slot city charges no card).
    std::string priceCaption = "Card Cost";
    std::string infoIcon = "scroll_scene/Vizir-icon.png";  ///< the picture beside the price
};

class PlayPanel : public engine::Sprite {
  public:
    static constexpr engine::Vec2 kCentre{568, 320};
    static constexpr float kClosedScale = 0.1f;
    static constexpr float kOpenScale = 0.5f;
    static constexpr float kSpinSeconds = 0.5f;
    static constexpr int kCloseItem = 0;
    static constexpr int kPlayItem = 1;
    static constexpr int kUnlockLine = 13;
    static constexpr float kLockedPlayX = 50;

    static constexpr const char* kPlayPicture = "scroll_scene/Playbutton-iPad-hd.png";
    static constexpr const char* kPadlockPicture = "misc/padlock.png";

    static std::shared_ptr<PlayPanel> create(PlayPanelStyle style);
    explicit PlayPanel(PlayPanelStyle style = {});
    bool init() override;

    /// What the close cross and Play do; the item pressed is the sender.
    void setHandler(std::function<void(int itemTag)> handler) { handler_ = std::move(handler); }

    /// Shows the city's picture and name and the price, and spins the panel open.
    void openFor(std::string_view picture, std::string_view title, int cardCost);
    /// Puts the unlock line and label up anew, and shows Play or the padlock by the levels.
    void showUnlock(int playerLevel, int unlockLevel);
    /// Whether Play shows the play picture (the city is open to the player).
    bool showsPlay() const { return showsPlay_; }
    void setCardCost(int cost);
    void setPlayers(int count);
    void showLoading(bool on);
    /// Spins the panel shut; then the close step, then `afterwards`.
    void spinShut(std::function<void()> afterwards);
    /// Hides the panel at once and takes the unlock line and label down.
    void closeStep();

    engine::Label& cardCostLabel() { return *playPanelPriceLabel_; }
    engine::Label& playersLabel() { return *players_; }
    engine::Label* unlockLabel() { return unlockLabel_.get(); }
    engine::Label& loadingLabel() { return *loading_; }
    engine::Sprite& playButtonImage() { return *playImage_; }
    /// The close cross and Play, as a touch finds them.
    engine::Node& closeItem() { return *closeItem_; }
    engine::Node& playItem() { return *playItem_; }

    /// While it spins on a software renderer, the panel is drawn as one picture of itself, turned
    /// and scaled: its large pictures turned one by one would cost a frame several times over.
    void visit(engine::Renderer& renderer, const engine::DrawState& parent) override;

  private:
    void buildInfoBox();
    /// Draws the panel, unturned and at the size it opens to, into `flat_`; false while a picture
    /// of it still waits for its pixels, or when there is nothing to draw into.
    bool flatten(engine::Renderer& renderer);
    void buildMenu();

    PlayPanelStyle style_;
    std::function<void(int)> handler_;
    engine::LabelPtr playPanelPriceLabel_;
    engine::LabelPtr players_;
    engine::LabelPtr loading_;
    engine::LabelPtr title_;
    engine::LabelPtr unlockLabel_;
    engine::SpritePtr unlockLine_;
    engine::SpritePtr playImage_;
    engine::Node* closeItem_ = nullptr;
    engine::Node* playItem_ = nullptr;
    bool showsPlay_ = true;
    /// The panel as one picture, made afresh for each spin.
    engine::RenderTargetPtr flat_;
    /// Where that picture lies in the panel's space.
    engine::Rect flatBox_;
    bool flatMade_ = false;
};
