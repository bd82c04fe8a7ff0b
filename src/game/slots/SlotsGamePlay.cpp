// The slot machine's set-up: its layouts, the look of its city, the chat it hosts, the figures it
// keeps up to date every frame, the Back key of the whole slot room, and its teardown.

#include "game/slots/SlotsGamePlay.h"

#include "engine/actions/Actions.h"
#include "engine/assets/Layout.h"
#include "engine/audio/SoundPlayer.h"
#include "engine/base/Engine.h"
#include "engine/base/Log.h"
#include "engine/render/FrameStore.h"
#include "engine/render/TextureStore.h"
#include "engine/scene/Stage.h"
#include "game/client/VizirClient.h"
#include "game/common/ConnectingCircle.h"
#include "game/common/LoginPopup.h"
#include "game/common/NodePath.h"
#include "game/common/Tags.h"
#include "game/core/AnimationManager.h"
#include "game/core/CityDataManager.h"
#include "game/core/GameSceneManager.h"
#include "game/core/PlayerProfileManager.h"
#include "game/maps/CollectionComplete.h"
#include "game/maps/ScrollMap.h"
#include "game/popups/LevelUp.h"
#include "game/slots/PayTablePages.h"
#include "game/slots/PlaySlots.h"
#include "game/slots/Reel.h"
#include "game/slots/SlotCities.h"
#include "game/slots/Slots.h"
#include "game/slots/rules/Paylines.h"
#include "game/slots/rules/ReelStops.h"
#include "game/social/ChatScreen.h"

#include <fmt/format.h>

namespace {

/// The chat stands over the machine and its shade.
constexpr int kChatZOrder = 200;

constexpr const char* kLayout = "NightSlotGamePlay/Scene.csb";
constexpr const char* kPageOne = "paytable/PayLines.csb";
constexpr const char* kPageTwo = "PayTable2/PayLines2.csb";
constexpr const char* kSecondLookSheet = "Seventies 70/seventies 70.plist";
// Both pay-table pages are placed here by their middles, since loadPage sets their anchor to one
// half on each axis.
constexpr engine::Vec2 kCentre{568, 320};
// This order counts among the children of the whole layer: the pages stand over the machine layout
// at 0 and under the chat. The next two count inside the machine layout, where the numbers at 50
// lie over the paths at 40.
constexpr int kPageZ = 5;
constexpr int kPathZ = 40;
constexpr int kLineNumberZ = 50;
constexpr float kPathWidth = 7;
constexpr float kPathShadowWidth = 11;
constexpr float kPayTablePictureScale = 0.38f;

// Where the layout's own look puts the three figures over the reels.
// The font sizes of the second look's captions and figures under the reels.
constexpr float kSecondLookCaptionSize = 50;
constexpr float kSecondLookFigureSize = 80;
constexpr engine::Vec2 kOwnLevelAt{439, 542};
constexpr engine::Vec2 kOwnCoinsAt{622, 542};
constexpr engine::Vec2 kOwnItemsAt{809, 542};

// Adds the Reel kind to the standard ones, so that loading the machine's layout yields real Reel
// nodes. createSlot() asks for them by that type. The pay-table pages are loaded without it.
engine::LayoutFactory machineKinds() {
    engine::LayoutFactory factory = engine::LayoutFactory::standard();
    Reel::addKind(factory);
    return factory;
}

}  // namespace

engine::ScenePtr SlotsGamePlay::createScene() {
    return engine::Scene::with(engine::make<SlotsGamePlay>());
}

// The city's name is copied here, so this machine keeps its look and pay table even if
// Slots::slotsImages changes later. The turning circle goes up before init() builds anything and
// stands above all that is added later; update() finds it again by its tag.
SlotsGamePlay::SlotsGamePlay()
    : client(VizirClient::getInstance()),
      cityData(CityDataManager::getInstance()),
      profile(PlayerProfileManager::getInstance()),
      slotCityName(Slots::slotsImages) {
    engine::log::debug("Check");
    auto circle = ConnectingCircle::create();
    circle->spin(1.0f);
    addChild(circle, 1000, ConnectingCircle::kTag);
}

bool SlotsGamePlay::init() {
    nextMethod();
    return true;
}

// Walks the layout by tag on each call, so it may be used only once nextMethod() has set
// machineLayout_.
engine::Node& SlotsGamePlay::controlPanel() const {
    return machineLayout_->child(kHudGroup).child(kHudPanel);
}

// The direct parent is the room's top panel and the room is one step above it. The cast gives
// nullptr both for a missing grandparent and for one of another type, so callers must check the
// result.
PlaySlots* SlotsGamePlay::room() const {
    engine::Node* top = parent();
    return top ? dynamic_cast<PlaySlots*>(top->parent()) : nullptr;
}

// Every control bound here ends in the same handler, which has to tell them apart by the sender.
// The listener captures this layer, so it must not be called once the layer is gone.
void SlotsGamePlay::bindButton(engine::Widget& button) {
    button.setTouchEnabled(true);
    button.addTouchEventListener(
        [this](engine::Widget& sender, engine::TouchPhase phase) { buttonClicked(sender, phase); });
}

// Builds the whole machine in one go, and the order matters. The layouts come first because the
// later steps look up their nodes; createSlot() precedes the steps that need the city's folder,
// pay table or look; the second look comes after the steps that fill the button and bar pointers
// it restyles.
void SlotsGamePlay::nextMethod() {
    AnimationManager::getInstance();
    // Without a current map the inventory is not read and ownCollections stays empty.
    if (!cityData->currentMapName().empty()) {
        cityData->loadCitiesInventoryInfo(ownCollections, CityDataManager::OWNER_SELF);
    }
    cityCollection = cityData->getCityData(Slots::slotCityTag);

    engine::NodePtr layout = engine::Layout::load(kLayout, machineKinds());
    // An empty node stands in for a layout that fails to load, so machineLayout_ is not null from
    // here on.
    if (!layout) {
        layout = engine::Node::create();
        layout->setSource(kLayout);
    }
    addChild(layout, 0, kLayoutTag);
    machineLayout_ = layout.get();
    dimmer = &machineLayout_->child(kChatShade);

    // Loads one page, hidden and centred, and stores it through the reference parameter. The
    // layer's child list owns the node; the member only points at it.
    auto loadPage = [this](const char* path, engine::Node*& page) {
        engine::NodePtr root = engine::Layout::load(path);
        if (!root) {
            root = engine::Node::create();
            root->setSource(path);
        }
        root->setAnchorPoint({0.5f, 0.5f});
        root->setPosition(kCentre);
        root->setVisible(false);
        addChild(root, kPageZ);
        page = root.get();
    };
    loadPage(kPageOne, payTablePage1_);
    payTablePage1_->setOpacity(0);
    // Lets the opacity of the page's root carry down to its children, so the whole page can fade
    // as one.
    payTablePage1_->setCascadeOpacity(true);
    loadPage(kPageTwo, payTablePage2_);

    createSlot();
    slotUiButton();
    linesUpdate();
    betUpdate();
    betWinAmount();
    payTableShow();
    // Starts the update() calls, of which the first to find the circle takes it away and ends
    // them.
    scheduleUpdate();
    slotLevelProgressMethod();
    drawLines();
    lineNumber();
    changeImageNow();
    chatPannel();
    stake_.betPerLine = kStartBetPerLine;

    holdFaces();
    if (secondLook_) {
        changeSlotsUI();
    } else {
        // Both looks are present in the loaded layout, so the nodes of the one not worn must be
        // hidden here.
        showLookOnly(*machineLayout_, false);
        machineLayout_->child(kLevelText).setPosition(kOwnLevelAt);
        machineLayout_->child(kCoinsText).setPosition(kOwnCoinsAt);
        machineLayout_->child(kItemsText).setPosition(kOwnItemsAt);
    }

    addKeyListener(engine::KeyListener{.released = [this](engine::Key) { backButtonHard(); }});
    showBet();
    // This schedule is separate from scheduleUpdate(): it keeps running after update() has ended
    // its own. updateUI() writes through coinsText unchecked, so the pointer is filled in here
    // during the build, before frames run.
    schedule("updateUI", [this](float dt) { updateUI(dt); });
    coinsText = &machineLayout_->child<engine::Label>(kCoinsText);
    showCoins();
}

void SlotsGamePlay::slotUiButton() {
    spinButton = &controlPanel().child<engine::Button>(kSpinButton);
    autoSpinButton = &controlPanel().child<engine::Button>(kAutoSpinButton);
    bindButton(*spinButton);
    bindButton(*autoSpinButton);
}

// Picks everything that depends on the city, then deals each reel its own shuffled order of
// symbols. Later steps read cityFolder, payTable_ and secondLook_ from here.
void SlotsGamePlay::createSlot() {
    cityFolder = slotCityName;
    secondLook_ = wearsSecondLook(slotCityName);
    payTables_ = game::slots::PayTable::load();
    payTable_ = payTables_.city(slotCityName);

    engine::Random& random = engine::Random::shared();
    // Seeds the shared generator from the clock before the reels are shuffled, so that one visit
    // does not simply repeat the order of the last. Other users of the shared generator go on from
    // this seed too.
    random.seedWithTime();
    const game::slots::Reels reelOrders = game::slots::shuffledReels(random);
    engine::Node& group = machineLayout_->child(kHudGroup);
    // One index ties the tag, the symbol order and the stored pointer together: r = 2 takes tag
    // 142, the third order and reelSymbols[2]. Reordering kReelTags would therefore swap the
    // reels.
    for (int r = 0; r < game::slots::kReelCount; ++r) {
        Reel& reel = group.child<Reel>(kReelTags[static_cast<std::size_t>(r)]);
        reel.build(cityFolder, reelOrders[static_cast<std::size_t>(r)]);
        reelSymbols[static_cast<std::size_t>(r)] = &reel;
    }
    engine::log::debug("PATH FOR SLOTS {}/{}.png ", cityFolder, reelOrders[0][0]);
}

void SlotsGamePlay::linesUpdate() {
    linesText = &controlPanel().child<engine::Label>(kLinesText);
    bindButton(controlPanel().child<engine::Button>(kMoreLines));
    bindButton(controlPanel().child<engine::Button>(kFewerLines));
}

void SlotsGamePlay::betUpdate() {
    betText = &controlPanel().child<engine::Label>(kBetText);
    bindButton(controlPanel().child<engine::Button>(kHigherBet));
    bindButton(controlPanel().child<engine::Button>(kLowerBet));
}

void SlotsGamePlay::betWinAmount() {
    totalBetText = &controlPanel().child<engine::Label>(kTotalBetText);
    winText = &controlPanel().child<engine::Label>(kWinText);
    // The amount is cleared before showWin().
    winAmount_ = 0;
    showWin();
}

// Needs both pages loaded, as it reaches into them for their buttons. Each page keeps its buttons
// under a group of its own, so tags need to be unique only within that group.
void SlotsGamePlay::payTableShow() {
    payTableButton = &controlPanel().child(kPayTableGroup).child<engine::Button>(kPayTableButton);
    bindButton(*payTableButton);
    engine::Node& one = payTablePage1_->child(kPageOneButtons);
    bindButton(one.child<engine::Button>(kPageOneNext));
    bindButton(one.child<engine::Button>(kPageOneClose));
    engine::Node& two = payTablePage2_->child(kPageTwoButtons);
    bindButton(two.child<engine::Button>(kPageTwoBack));
    bindButton(two.child<engine::Button>(kPageTwoClose));
}

// The bar sits in the control panel, but the level and item figures hang directly on the machine
// layout. The items figure is only looked up here; its text comes with the first updateUI().
void SlotsGamePlay::slotLevelProgressMethod() {
    levelBar = &controlPanel().child<engine::ProgressBar>(kLevelBar);
    levelBar->setPercent(static_cast<float>(profile->getLevelCompletePercentage()));
    levelText = &machineLayout_->child<engine::Label>(kLevelText);
    levelText->setString(std::to_string(profile->getUserLevel()));
    itemsText = &machineLayout_->child<engine::Label>(kItemsText);
}

// Draws each payline once into a hidden shape, so that showing a line later is only a change of
// visibility.
void SlotsGamePlay::drawLines() {
    for (std::size_t i = 0; i < game::slots::kPaylines.size(); ++i) {
        const game::slots::Payline& line = game::slots::kPaylines[i];
        auto path = engine::ShapeNode::create();
        // A dark edge under the colour keeps the line readable over any symbol.
        engine::Color4 edge{20, 8, 50, 200};
        // A line of n points has n - 1 segments: five points give p = 0 to 3. Testing p + 1
        // against the size, rather than p against size - 1, also keeps an empty list from wrapping
        // round to a huge count.
        for (std::size_t p = 0; p + 1 < line.points.size(); ++p) {
            path->drawSegment(line.points[p], line.points[p + 1], kPathShadowWidth, edge);
        }
        // The colour takes a second pass over the whole line. Drawn in the same loop, the edge of
        // each segment would cover the coloured end of the one before it at every bend.
        for (std::size_t p = 0; p + 1 < line.points.size(); ++p) {
            path->drawSegment(line.points[p], line.points[p + 1], kPathWidth, line.colour);
        }
        path->setVisible(false);
        machineLayout_->addChild(path, kPathZ);
        paylinePaths[i] = path.get();
    }
}

// Valid only after drawLines() and lineNumber() have filled both arrays. The index is not checked:
// it must lie between 0 and kPaylineCount - 1.
std::array<engine::Node*, 2> SlotsGamePlay::lineNodes(int line) const {
    const auto i = static_cast<std::size_t>(line);
    return {paylinePaths[i], lineSprites[i]};
}

// The layout tags the number pictures from 0, so the number of payline 1 is child 0 and the tag
// doubles as the array index. They are raised above the drawn paths and start hidden like them.
void SlotsGamePlay::lineNumber() {
    for (int i = 0; i < game::slots::kPaylineCount; ++i) {
        engine::Node& number = machineLayout_->child(i);
        number.setZOrder(kLineNumberZ);
        number.setVisible(false);
        lineSprites[static_cast<std::size_t>(i)] = &number;
    }
}

// Runs after createSlot(), which sets the folder and the pay table used here.
void SlotsGamePlay::changeImageNow() {
    engine::Node& holder = payTablePage1_->child(kPageOneButtons);
    holder.child<engine::Label>(kPageOneTitle).setString("");
    // The picture holders are tagged 0 to 11, and the tag is also the frame's file name: holder 3
    // shows "3.png" of the city's folder.
    for (int n = 0; n < 12; ++n) {
        auto& picture = holder.child<engine::Sprite>(n);
        picture.setScale(kPayTablePictureScale);
        picture.setFrameName(fmt::format("{}/{}.png", cityFolder, n));
    }
    PayTablePages::showValues(*payTablePage1_, payTable_);
    PayTablePages::drawLines(*payTablePage2_);
}

void SlotsGamePlay::chatPannel() {
    chatButton = &machineLayout_->child<engine::Button>(kChatButton);
    chatButton->setScale(1.44f);
    chatButton->setPosition(27, 27);
    bindButton(*chatButton);
    auto chat = ChatScreen::create();
    // Stays null when the chat could not be created, which is why Back tests the pointer before
    // asking whether the chat is visible.
    chatPanel = chat.get();
    if (chat) {
        chat->setVisible(false);
        addChild(chat, kChatZOrder);
        // The close button lies three levels down in the chat's own tree. It is bound to the
        // machine's handler like any other control; a node that is not a widget is left unbound.
        if (auto* close = dynamic_cast<engine::Widget*>(
                &nodeAt(*chat, {ChatScreen::kRootTag, ChatScreen::kPanel, ChatScreen::kCloseButton}))) {
            bindButton(*close);
        }
    }
}

// Restyles the nodes of the loaded layout in place instead of loading another one, so tags,
// pointers and listeners made earlier stay valid. It relies on spinButton, autoSpinButton,
// payTableButton and levelBar being set.
void SlotsGamePlay::changeSlotsUI() {
    using engine::PictureSource;
    // The sheet has to be in the store before any frame is named below, since all of those
    // pictures come from it. The destructor removes it again.
    engine::FrameStore::shared().addSheet(kSecondLookSheet);
    engine::Node& group = machineLayout_->child(kHudGroup);
    for (int tag : kReelTags) {
        group.child(tag).setPositionY(80);
    }
    showLookOnly(*machineLayout_, true);

    auto& hudPanel = group.child<engine::Sprite>(kHudPanel);
    hudPanel.setFrameName("Seventies 70/images/09.png");
    hudPanel.setPosition(463, 274);
    // Everything placed inside the panel is shrunk by this scale, which is why the positions below
    // run into the thousands: x = 1568 lands 1568 * 0.35 = 548.8 from the panel's origin, y = 1462
    // lands 1462 * 0.3 = 438.6 up.
    hudPanel.setScale(0.35f, 0.3f);

    auto& bar = hudPanel.child<engine::Sprite>(372);
    bar.setFrameName("Seventies 70/images/01.png");
    bar.setPosition(1568, 1462);
    for (float x : {558.0f, 1319.0f, 2086.0f}) {
        auto pill = engine::Sprite::createWithFrame("Seventies 70/images/02.png");
        pill->setPosition(x, 78);
        pill->setScaleY(1.2f);
        bar.addChild(pill);
    }
    levelBar->setPosition({560, 1457});
    levelBar->setZOrder(2);
    // A second bar held at 100 percent serves as the full-length track. It sits at order 1, under
    // the level bar at 2, so the unfilled part of the level shows it.
    auto& track = hudPanel.child<engine::ProgressBar>(473);
    track.setPercent(100);
    track.setPosition({562, 1460});
    track.setZOrder(1);

    // These three hang on the machine layout and not on the panel, so their positions are not
    // scaled by it.
    machineLayout_->child(kLevelText).setPosition(324, 530);
    machineLayout_->child(kCoinsText).setPosition(579, 530);
    machineLayout_->child(kItemsText).setPosition(835, 530);

    auto& payGroup = hudPanel.child<engine::Sprite>(kPayTableGroup);
    payGroup.setFrameName("Seventies 70/images/05.png");
    payGroup.setScale(1.1f, 1.92f);
    payGroup.setPosition(1578, -162);
    // The bet gets a plate like the one the pay-table group lays under the lines.
    auto plate = engine::Sprite::createWithFrame("Seventies 70/images/05.png");
    plate->setScale(1.1f, 1.92f);
    plate->setPosition(996, -219);
    // The order of -1 keeps the plate behind the panel's buttons and figures.
    hudPanel.addChild(plate, -1);
    const std::array<engine::Vec2, 4> pills{{{260, 132}, {716, 132}, {1630, 132}, {2092, 132}}};
    // Covers tags 373 to 376 in step with the positions above, from left to right. Tags 377 to 380
    // are the captions placed further down.
    for (int i = 0; i < 4; ++i) {
        auto& pill = payGroup.child<engine::Sprite>(373 + i);
        pill.setFrameName("Seventies 70/images/02.png");
        pill.setScale(0.9f, 0.69f);
        pill.setPosition(pills[static_cast<std::size_t>(i)]);
    }

    // Each button takes its picture's size; how large it shows beside the others is the look's.
    struct Dress {
        engine::Button* button;
        const char* picture;
        // Measured in the button's own parent: the pay-table group for the first two entries, the
        // control panel for the rest.
        engine::Vec2 at;
        engine::Vec2 scale;
    };
    // Its scale undoes the uneven scales of the group and the panel: 0.72 * 1.1 * 0.35 is about
    // 0.277 across and 0.48 * 1.92 * 0.3 about 0.276 down. Changing either parent's scale calls
    // for new values here.
    auto& maxLine = payGroup.child<engine::Button>(kMaxLineButton);
    const std::array<Dress, 8> dresses{{
        {payTableButton, "Seventies 70/images/pay.png", {1174, 92}, {1, 1}},
        // Widened by as much as its group squeezes it, so that its caption reads true.
        {&maxLine, "Seventies 70/images/03.png", {1862, 58}, {0.72f, 0.48f}},
        {&hudPanel.child<engine::Button>(kFewerLines),
         "Seventies 70/images/min.png",
         {439, -248},
         {0.75f, 0.75f}},
        {&hudPanel.child<engine::Button>(kMoreLines),
         "Seventies 70/images/add.png",
         {726, -248},
         {0.75f, 0.75f}},
        {&hudPanel.child<engine::Button>(kLowerBet),
         "Seventies 70/images/min.png",
         {909, -248},
         {0.75f, 0.75f}},
        {&hudPanel.child<engine::Button>(kHigherBet),
         "Seventies 70/images/add.png",
         {1169, -248},
         {0.75f, 0.75f}},
        {spinButton, "Seventies 70/3/spin.png", {3012, -164}, {0.62f, 0.62f}},
        {autoSpinButton, "Seventies 70/3/auto_spin.png", {151, -164}, {0.62f, 0.62f}},
    }};
    for (const Dress& dress : dresses) {
        dress.button->loadTextures(dress.picture, dress.picture, dress.picture, PictureSource::Frame);
        // The size must be read after the new textures are loaded, or the button would keep the
        // proportions of its old picture.
        dress.button->setContentSize(dress.button->normalPicture().size());
        dress.button->setScale(dress.scale.x, dress.scale.y);
        dress.button->setPosition(dress.at);
    }
    for (int tag : {kFewerLines, kMoreLines, kLowerBet, kHigherBet}) {
        hudPanel.child(tag).setColor({255, 165, 0});
    }
    maxLine.setTitleText("MAX LINE");
    maxLine.setTitleColor({255, 255, 255, 255});
    maxLine.setTitleFontSize(50);

    // Each caption is followed by its figure, all on one height. Centring the anchor first makes x
    // the middle of the text, so a figure that grows longer spreads evenly to both sides.
    const std::array<std::pair<int, float>, 8> labels{{{377, 476},
                                                       {kLinesText, 716},
                                                       {378, 931},
                                                       {kBetText, 1134},
                                                       {379, 1935},
                                                       {kTotalBetText, 2166},
                                                       {380, 2453},
                                                       {kWinText, 2686}}};
    for (const auto& [tag, x] : labels) {
        hudPanel.child(tag).setAnchorPoint({0.5f, 0.5f});
        hudPanel.child(tag).setPosition(x, -109);
    }
    // The first look sets the captions and figures of the lines and the bet side by side in their
    // fields, smaller; here each stands centred in its own place at the size of the others.
    for (int tag : {377, 378}) {
        hudPanel.child<engine::Label>(tag).setFontSize(kSecondLookCaptionSize);
    }
    for (int tag : {kLinesText, kBetText}) {
        hudPanel.child<engine::Label>(tag).setFontSize(kSecondLookFigureSize);
    }
}

// Walks the whole tree below the node. Nodes with neither name keep their visibility, and the walk
// goes on below hidden nodes too, so nested parts are set as well.
void SlotsGamePlay::showLookOnly(engine::Node& node, bool secondLook) {
    for (const engine::NodePtr& child : node.children()) {
        if (child->name() == "ownLook") {
            child->setVisible(!secondLook);
        } else if (child->name() == "secondLook") {
            child->setVisible(secondLook);
        }
        showLookOnly(*child, secondLook);
    }
}

void SlotsGamePlay::updateUI(float) {
    levelText->setString(std::to_string(profile->getUserLevel()));
    levelBar->setPercent(static_cast<float>(profile->getLevelCompletePercentage()));
    coinsText->setString(std::to_string(profile->getVizirCoins()));
    // The room's top strip too: what a popup or a pushed scene pays (the chest, a level-up, a
    // completed collection) shows there as well.
    if (PlaySlots* slotRoom = room()) {
        slotRoom->checkStatus();
    }
    // Shows the count out of twelve, such as "5/12".
    itemsText->setString(fmt::format("{}/12", cityData->totalUnlockedItemsInCity(Slots::slotCityTag)));
    // Asked on every call of updateUI(), so the check has to bear being repeated.
    checkIfRoomCompleted(0);
}

void SlotsGamePlay::update(float) {
    if (findChild(ConnectingCircle::kTag)) {
        removeChildByTag(ConnectingCircle::kTag);
        unscheduleUpdate();
    }
}

// Each press deals with one thing and returns, going from what covers the most down to the bare
// machine. Only when nothing is open, unpaid or waiting does it leave, so several presses may be
// needed.
void SlotsGamePlay::backButtonHard() {
    PlaySlots* slotRoom = room();
    if (chatPanel && chatPanel->isVisible()) {
        closeChat();
        return;
    }
    if (loginPopup::isOpen()) {
        loginPopup::closeTopmost();
        return;
    }
    if (closePopupByBack()) {
        return;
    }
    if (payTablePage1_->isVisible()) {
        closePayTable(1);
        return;
    }
    if (payTablePage2_->isVisible()) {
        closePayTable(2);
        return;
    }
    if (slotRoom && slotRoom->roomPlayerMenu() && slotRoom->roomPlayerMenu()->isVisible()) {
        slotRoom->closePlayerMenuByBack();
        return;
    }
    // The press stops the reels and no more; leaving takes another press after the spin has been
    // paid.
    if (!spinEvaluated()) {
        // A spin that was paid for is seen to its end before the player can go.
        stopSpin();
        return;
    }
    if (!followUps_.empty()) {
        // A chest or a card that was won is shown before the player goes.
        stopOtherActions();
        return;
    }
    leaveForSlotsMap();
}

// True means the press is used up, even if the popup was not yet ready to be answered. That keeps
// Back from acting on what lies beneath it.
bool SlotsGamePlay::closePopupByBack() {
    engine::Scene* scene = engine::Engine::stage().runningScene();
    // The level-up card is looked for on the running scene, while the collection card further down
    // is a child of this layer.
    if (auto* levelUp = scene ? scene->findChild<LevelUp>(Tags::TAG_LEVEL_UP_POPUP) : nullptr) {
        // Until the card offers Collect, the reward it pays is still being shown.
        levelUp->collectIfOffered();
        return true;
    }
    if (auto* complete = findChild<CollectionComplete>(Tags::TAG_COLLECTION_COMPLETE);
        complete && complete->cardShown()) {
        complete->close();
        return true;
    }
    // The flags can be set before the overlay can be answered. Until it is visible and has its
    // Continue item, the press is swallowed and nothing else happens.
    if (winOverlayUp()) {
        // As its Continue does, once the overlay is up to offer it.
        if (winOverlay_ && winOverlay_->isVisible() && continueItem_) {
            animationButtonsClicked(*continueItem_);
        }
        return true;
    }
    return false;
}

void SlotsGamePlay::leaveForSlotsMap() {
    // Effects play through a shared player, not through this scene, so they are silenced before
    // the change.
    engine::SoundPlayer::shared().stopAllEffects();
    SceneManager::GameSceneManager::getInstance()->loadScene(SceneManager::GameSceneManager::SLOTS_MAP, false,
                                                             ScrollMap::cityTag, 0);
}

void SlotsGamePlay::stopOtherActions() {
    engine::SoundPlayer::shared().stopAllEffects();
    stopSpin();
    // Cleared before the follow-ups are scheduled, because their poll ends by starting the next
    // auto spin.
    autoSpinOn_ = false;
    resetSymbolScales();
    engine::log::debug("message box is before {}", lastResult_.scatterHits);
    scheduleFollowUps();
}

SlotsGamePlay::~SlotsGamePlay() {
    // The pointer is still null if the layer is destroyed without init() having run.
    if (machineLayout_) {
        machineLayout_->removeFromParent();
    }
    engine::log::debug("Slot Game Play Destructor");
    auto& frames = engine::FrameStore::shared();
    frames.removeSheet(kSecondLookSheet);
    // Goes through all the slot cities, not just this one. The name fills both the folder and the
    // file: a city X gives "X/X.plist".
    for (const SlotCity& city : slotCities) {
        frames.removeSheet(fmt::format("night_cities_collectives/{0}/{0}.plist", city.name));
    }
    // Frame sheets go first, then the textures behind them. The store is shared, so this empties
    // the cache for the whole program. Textures in heldFaces_ are still held at this point, as
    // members are destroyed only after this body ends.
    engine::TextureStore::shared().removeAll();
    engine::TextureStore::shared().removeUnused();
}
