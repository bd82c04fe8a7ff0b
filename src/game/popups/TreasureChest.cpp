/*
 * Runs the chest bonus from loading to payout. Two picture sheets load in the background, and the
 * arrival of the second builds the layout, binds the chests and ends the waiting circle. A pick
 * plays the opening, whose last step draws the prize: a card flies to its place, or coins fly one
 * after another, each arrival starting the next. The city and the stake reach the layer through
 * static members, which must be set before it is made.
 */
#include "game/popups/TreasureChest.h"

#include "engine/actions/Actions.h"
#include "engine/assets/Layout.h"
#include "engine/base/Engine.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/render/FrameStore.h"
#include "engine/render/TextureStore.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Button.h"
#include "game/client/VizirClient.h"
#include "game/common/ConnectingCircle.h"
#include "game/common/Tags.h"
#include "game/core/CityDataManager.h"
#include "game/core/PlayerProfileManager.h"
#include "game/slots/Slots.h"
#include "game/slots/rules/TreasureChest.h"

#include <fmt/format.h>

namespace {

constexpr const char* kLayout = "treasureChest/Scene.csb";
constexpr const char* kOpeningPicture = "treasureAnimation/treasureChestAnimation.png";
constexpr const char* kUiPicture = "treasureChest/treasureChest/ChestUi.png";
constexpr const char* kClosedChest = "300x300/1.png";
constexpr const char* kCoinFrame = "top_icons/Dollar-icone.png";
constexpr int kOpeningFrames = 33;
constexpr float kOpeningFrameSeconds = 1.0f / 30.0f;
constexpr int kRaisedZ = 1000;
constexpr int kCoinZ = 1001;
constexpr engine::Vec2 kCentre{568, 320};
constexpr engine::Vec2 kCoinStart{578, 305};
constexpr engine::Vec2 kCoinsEnd{818, 56};
constexpr engine::Vec2 kCardEnd{226, 56};

/// A sheet's property list beside its picture: "x.png" gives "x.plist".
std::string plistOf(const std::string& picture) {
    // Three characters are cut and the dot stays, so "a/b.png" becomes "a/b.plist". The length
    // check keeps a name shorter than three characters from wrapping the unsigned subtraction.
    return picture.substr(0, picture.size() >= 3 ? picture.size() - 3 : 0) + "plist";
}

}  // namespace

std::string TreasureChest::cityNameIS;
int TreasureChest::coinsToGiveAre = 0;

engine::ScenePtr TreasureChest::createScene(std::string city, int coins) {
    // The statics are filled before the layer is made, and they are shared: a second call replaces
    // the city and stake that an earlier chest still reads when it draws its prize.
    cityNameIS = std::move(city);
    coinsToGiveAre = coins;
    auto scene = engine::Scene::create();
    if (auto layer = engine::make<TreasureChest>()) {
        scene->addChild(layer);
    }
    scene->setTag(Tags::TAG_TREASURE_CHEST_SCENE);
    return scene;
}

TreasureChest::TreasureChest() : client(VizirClient::getInstance()) {
    // The circle is added here because the layout does not exist until both sheets have arrived,
    // and something has to show meanwhile.
    auto circle = ConnectingCircle::create();
    circle->spin(1.0f);
    addChild(circle, 1000, ConnectingCircle::kTag);
}

bool TreasureChest::init() {
    // The callbacks hold a weak reference, so a sheet that arrives after the chest has gone is
    // ignored and a pending load does not keep the chest alive. shared_from_this needs the layer
    // to be owned by a shared_ptr already.
    std::weak_ptr<TreasureChest> self = std::static_pointer_cast<TreasureChest>(shared_from_this());
    for (const char* picture : {kOpeningPicture, kUiPicture}) {
        engine::TextureStore::shared().loadAsync(
            picture,
            [self, path = std::string(picture)](engine::TexturePtr) {
                if (auto chest = self.lock()) {
                    chest->loadingComplete(path);
                }
            },
            self);
    }
    return true;
}

void TreasureChest::loadingComplete(std::string path) {
    ++sheetsLoaded;
    engine::FrameStore::shared().addSheet(plistOf(path));
    // The sheets may arrive in either order; the count, not the path, decides when to build.
    // Everything below needs frames from them, and the pointers set here stay null or empty until
    // then.
    if (sheetsLoaded != 2) {
        return;
    }
    layoutRoot = &engine::addLayout(*this, kLayout);
    for (int tag = 0; tag < kChestCount; ++tag) {
        auto& chestSprite = layoutRoot->child<engine::Sprite>(tag);
        chestSprite.setFrameName(kClosedChest);
        chests.push_back(&chestSprite);
    }
    chestClicked();
    auto& button = layoutRoot->child<engine::Button>(kContinueButton);
    button.setTouchEnabled(true);
    button.addTouchEventListener(
        [this](engine::Widget& sender, engine::TouchPhase phase) { buttonClicked(sender, phase); });
    prizeSprite = &layoutRoot->child<engine::Sprite>(kPrize);

    // The slot room's own picture stands behind the chests.
    auto& backdrop = layoutRoot->child<engine::Sprite>(kBackdrop);
    const std::string cityPicture = "slot bg 2/" + Slots::slotsCity;
    // A city without a picture of its own keeps the backdrop that the layout came with.
    if (engine::FrameStore::shared().find(cityPicture)) {
        backdrop.setFrameName(cityPicture);
    }

    const std::string sheet = fmt::format("night_cities_collectives/{0}/{0}.plist", cityNameIS);
    // The card pictures are registered now because randomGenerator names a frame by city and item
    // as soon as a card is drawn.
    engine::FrameStore::shared().addSheet(sheet);

    for (int i = 0; i < kCoinCount; ++i) {
        auto coin = engine::Sprite::createWithFrame(kCoinFrame);
        coin->setPosition(kCoinStart);
        // The coins wait invisible and tiny at their start. layoutRoot owns them, and coinSprites
        // holds plain pointers that are valid only as long as it keeps them.
        coin->setOpacity(0);
        coin->setScale(0.1f);
        layoutRoot->addChild(coin, kCoinZ);
        coinSprites.push_back(coin.get());
    }
    coinCounter = &layoutRoot->child(kCounterPanel).child<engine::Label>(kCounter);
    coinCounter->setString("0");

    addKeyListener(engine::KeyListener{.released = [this](engine::Key) { leave(); }});
    scheduleUpdate();
}

void TreasureChest::update(float) {
    // Updates are scheduled only at the end of the build, so the first one finds the circle,
    // removes it and stops further updates.
    if (findChild(ConnectingCircle::kTag)) {
        removeChildByTag(ConnectingCircle::kTag);
        unscheduleUpdate();
    }
}

void TreasureChest::chestClicked() {
    for (engine::Sprite* chestSprite : chests) {
        chestSprite->addTouchListener(engine::TouchListener{
            .began =
                [chestSprite](const engine::Touch& touch) {
                    // The touch is turned into the chest's own coordinates, so the test against a
                    // rectangle from 0,0 holds wherever the chest stands and however it is scaled.
                    const engine::Vec2 at = chestSprite->convertToNodeSpace(touch.location);
                    const engine::Size size = chestSprite->contentSize();
                    return engine::Rect{0, 0, size.width, size.height}.contains(at);
                },
            .ended =
                [this, chestSprite](const engine::Touch& touch) {
                    const engine::Vec2 at = chestSprite->convertToNodeSpace(touch.location);
                    const engine::Size size = chestSprite->contentSize();
                    // The position is tested again at the end, so a finger that slid off picks
                    // nothing. pickAllowed_ refuses all chests once one has been picked.
                    if (engine::Rect{0, 0, size.width, size.height}.contains(at) && pickAllowed_) {
                        pick(*chestSprite);
                    }
                },
        });
    }
}

void TreasureChest::pick(engine::Sprite& chestSprite) {
    using namespace engine;
    // Nothing sets this back to true, so one chest is opened per scene. It is cleared before the
    // animation starts, since the opening takes about 1.9 seconds (0.5 moving, 0.3 scaling, 33
    // frames at 30 a second) in which other chests could be touched.
    pickAllowed_ = false;
    chestSprite.setZOrder(kRaisedZ);
    prizeSprite->setZOrder(kRaisedZ);
    std::vector<std::string> frames;
    for (int i = 1; i <= kOpeningFrames; ++i) {
        frames.push_back(fmt::format("300x300/{}.png", i));
    }
    chestSprite.runAction(sequence({moveTo(0.5f, kCentre), scaleTo(0.3f, 1.0f),
                                    animate(Animation::fromFrameNames(frames, kOpeningFrameSeconds)),
                                    callFunc([this] { randomGenerator(); })}));
}

void TreasureChest::randomGenerator() {
    using namespace engine;
    const game::slots::ChestPrize prize = game::slots::openChest(coinsToGiveAre, Random::shared());
    if (prize.card) {
        const int item = *prize.card;
        // The server hears of the card only when the local save reports success.
        if (CityDataManager::getInstance()->saveInventoryCardCount(Slots::slotCityTag, item)) {
            client->syncCitiesInventoryPlayDataToServer(item, 0, -1, -1, false);
        }
        prizeSprite->setFrameName(fmt::format("{}/{}.png", cityNameIS, item));
        prizeSprite->setPosition(kCentre);
        // The three actions run side by side: the card fades in and grows at the centre, then
        // shrinks to a quarter by 0.65 seconds while its 0.9 second flight goes on.
        prizeSprite->runAction(fadeIn(0.2f));
        prizeSprite->runAction(bezierTo(0.9f, kCentre, {308, 720}, kCardEnd));
        prizeSprite->runAction(
            sequence({delayTime(0.15f), scaleTo(0.2f, 0.8f), delayTime(0.1f), scaleTo(0.2f, 0.25f)}));
        return;
    }
    coinShares = game::slots::coinShares(prize.coins);
    coinCounter->setString("0");
    coinsShown = 0;
    moveCoins();
}

void TreasureChest::moveCoins() {
    using namespace engine;
    // This ends the chain: the fourth arrival raises coinIndex to 4 and no further coin is sent.
    if (coinIndex >= kCoinCount) {
        return;
    }
    engine::Sprite& coin = *coinSprites[static_cast<std::size_t>(coinIndex)];
    coin.runAction(fadeIn(0.1f));
    coin.runAction(bezierTo(0.6f, kCentre, {768, 720}, kCoinsEnd));
    coin.runAction(sequence({delayTime(0.05f), scaleTo(0.2f, 1.9f), delayTime(0.1f), scaleTo(0.2f, 1.5f),
                             callFunc([this] { coinArrived(); })}));
    // The whole stake is credited with the first coin, not share by share, so leaving while coins
    // still fly loses nothing. The server is sent the change, whereas the profile is given the new
    // total.
    if (coinIndex == 0) {
        PlayerProfileManager* profile = PlayerProfileManager::getInstance();
        profile->setVizirCoins(profile->getVizirCoins() + coinsToGiveAre);
        VizirClient::PLAYER_SERVER_PROFILE_DATA change;
        change.coins = coinsToGiveAre;
        client->updatePlayerProfileDataToServer(change, change.statusTypes.gamePlay);
    }
}

void TreasureChest::coinArrived() {
    coinCounter->setVisible(true);
    // The share is read before coinIndex moves on, because the index still names the coin that has
    // just arrived. With shares of 25 each, the counter would read 25, 50, 75 and 100.
    coinsShown += coinShares[static_cast<std::size_t>(coinIndex)];
    ++coinIndex;
    coinCounter->setString(std::to_string(coinsShown));
    moveCoins();
}

void TreasureChest::buttonClicked(engine::Widget&, engine::TouchPhase phase) {
    if (phase == engine::TouchPhase::Ended) {
        leave();
    }
}

void TreasureChest::leave() {
    // The button and any key both end here, and a second call would pop the scene below as well.
    if (leaving_) {
        return;
    }
    leaving_ = true;
    engine::Engine::stage().popScene();
}

TreasureChest::~TreasureChest() {
    // The layout is missing if the layer goes before both sheets have arrived.
    if (layoutRoot) {
        layoutRoot->removeFromParent();
    }
    auto& frames = engine::FrameStore::shared();
    frames.removeSheet("treasureChest/treasureChest/ChestUi.plist");
    frames.removeSheet("treasureAnimation/treasureChestAnimation.plist");
    engine::TextureStore::shared().removeAll();
    engine::TextureStore::shared().removeUnused();
}
