/*
 * Builds the collections album once its pictures are in, then runs its tabs, its per-frame refresh
 * and its closing. init() only starts the loads; each finished load is counted, and the last one
 * lets loadNew() create the layout, read the city records and choose the first page. Until then
 * layoutRoot is null, and code that can run that early has to check it. Whose records are shown
 * hangs on the static friend flag, and which map on the inventory map selected in the city data.
 * close() puts both back, so the leaving paths matter as much as the opening ones.
 */
#include "game/maps/Inventory.h"

#include "engine/assets/Layout.h"
#include "engine/base/Engine.h"
#include "engine/base/Log.h"
#include "engine/render/FrameStore.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureStore.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Label.h"
#include "game/client/VizirClient.h"
#include "game/common/ConnectingCircle.h"
#include "game/core/PlayerProfileManager.h"
#include "game/maps/AlbumRules.h"
#include "game/maps/CityItemGrid.h"
#include "game/maps/ScrollMap.h"

// Static because it is set before an album exists. owner() reads it afresh at each call, so
// changing it under an open album would change whose records the next load fetches.
bool Inventory::openFriendInventory = false;
bool Inventory::refreshInternalCityItemView = false;

namespace {

constexpr const char* kLayout = "invantory/Scene.csb";
constexpr std::array<const char*, Inventory::kThumbnailSheetCount> kThumbnailSheets{
    "slot bg 2/slots_bg_imageThumbs.jpg", "invantory/dayMap_thumbs.png",
    "adult_collectives/adult_thumbnail.png", "Highroller_bg/Highroller_bg_Thumbs.jpg"};

/// The plain pictures the album draws on its pages. Decoded in the background like every picture,
/// the large book would otherwise fade in after its labels and thumbnails, and the rest a little
/// after the book.
constexpr auto kBookPictures = std::to_array<const char*>({
    "invantory/book.png",
    "invantory/tabs.png",
    "invantory/new/san/e.png",
    "invantory/new/san/rt.png",
    "misc/cross-hd.png",
    "invantory/arrow_left.png",
    "invantory/arrow_right.png",
    "invantory/tab_profile.png",
    "invantory/tab_collections.png",
    "invantory/tab_daubers.png",
    "invantory/tab_awards.png",
    "invantory/map_day.png",
    "invantory/map_slots.png",
    "invantory/map_highroller.png",
    "invantory/map_vip.png",
    "invantory/map_limited.png",
    "invantory/city_compose/complete-bar.png",
    "misc/padlock.png",
    "invantory/level_track.png",
    "invantory/level_star.png",
    "invantory/stat.png",
    "menu/Re size/Menu-copy-2_42.png",
    "scroll_scene/icon/bace.png",
    "invantory/Inventry Data/award.png",
    "scroll_scene/Vizir-icon.png",
    "misc/s.png",
    "invantory/dauber_cell.png",
    "invantory/Dauber/blue.png",
    "invantory/Dauber/active.png",
    "invantory/preview.png",
    "misc/Vizir-icon.png",
});

constexpr int kPanel = 174;
constexpr int kCollectionsPage = 211;
constexpr int kCollectionsTitle = 90;
constexpr int kProfilePage = 179;
constexpr int kDaubersPage = 1362;
constexpr int kAchievementsPage = 385;
constexpr int kCloseButton = 212;
constexpr int kPreviousPage = 213;
constexpr int kNextPage = 214;
constexpr int kProfileTab = 206;
constexpr int kCollectionsTab = 207;
constexpr int kDaubersTab = 208;
constexpr int kAchievementsTab = 209;
constexpr std::array<int, 4> kTabButtons{kProfileTab, kCollectionsTab, kDaubersTab, kAchievementsTab};
/// The tab pictures: profile, collections, daubers, achievements, and one that is never selected.
constexpr std::array<int, 5> kTabPictures{196, 202, 204, 203, 205};
constexpr std::array<int, 4> kPages{kCollectionsPage, kProfilePage, kDaubersPage, kAchievementsPage};

constexpr const char* kSelectedTab = "invantory/new/san/rt.png";
constexpr const char* kUnselectedTab = "invantory/new/san/e.png";
constexpr float kSelectedScale = 1.0f;
constexpr float kUnselectedScale = 0.9f;

/// What choosing a tab shows: its picture, its page, and whether the map tabs and city taps go with it.
struct TabChoice {
    int button;
    std::size_t picture;  ///< index into the tab pictures
    int page;
    bool mapTabs;
};
// The picture index goes through kTabPictures, whose tags do not run in step with the buttons: the
// daubers button 208 lights picture 204, and the achievements button 209 lights picture 203.
constexpr std::array<TabChoice, 4> kTabChoices{{
    {kProfileTab, 0, kProfilePage, false},
    {kCollectionsTab, 1, kCollectionsPage, true},
    {kDaubersTab, 2, kDaubersPage, false},
    {kAchievementsTab, 3, kAchievementsPage, true},
}};

}  // namespace

// On a refusal the opening is dropped and its giveInputBack never runs, so a caller that gets
// nullptr still has its input to look after.
std::shared_ptr<Inventory> Inventory::openOn(engine::Node& layer, Opening opening) {
    if (openOnLayer(layer)) {
        return nullptr;
    }
    auto album = engine::make<Inventory>(std::move(opening));
    // Stays set until close() clears it.
    ScrollMap::inventoryClicked = true;
    layer.addChild(album, kZOrder, kTag);
    return album;
}

std::shared_ptr<Inventory> Inventory::openOn(engine::Node& layer) {
    return openOn(layer, Opening{});
}

Inventory* Inventory::openOnLayer(const engine::Node& layer) {
    return layer.findChild<Inventory>(kTag);
}

engine::ScenePtr Inventory::createScene() {
    auto album = engine::make<Inventory>();
    album->becomeOwnScene();
    return engine::Scene::with(album);
}

void Inventory::becomeOwnScene() {
    ownScene_ = true;
    // No screen lies under a scene of its own to take the Back key for it.
    addKeyListener({.released = [this](engine::Key) { backPressed(); }});
}

Inventory::Inventory() : Inventory(Opening{}) {}

Inventory::Inventory(Opening opening)
    : opening_(std::move(opening)),
      client(VizirClient::getInstance()),
      profile(PlayerProfileManager::getInstance()),
      cityData(CityDataManager::getInstance()) {
    daubPalette = PlayerProfileManager::daubColors;
}

Inventory::~Inventory() {
    // Removes just the sheets listed in sheetsLoaded_; a sheet that was registered before this
    // album came is not in that list.
    unloadSheets();
    // However a friend's album goes, the albums after it are the player's own again.
    if (ownScene_) {
        openFriendInventory = false;
    }
}

// Returns before anything is built. It needs a shared_ptr to own the album already, since
// weak_from_this() is empty otherwise.
bool Inventory::init() {
    setTag(kTag);
    // The sheets load behind the circle; nothing is built, and nothing reacts, until all four are in.
    auto circle = ConnectingCircle::create();
    const engine::Stage& stage = engine::Engine::stage();
    circle->setPosition(stage.visibleOrigin() + stage.visibleSize().center() + engine::Vec2(75, 0));
    circle->spin(1.0f);
    addChild(circle, 1000, ConnectingCircle::kTag);
    for (const char* picture : kThumbnailSheets) {
        // The callback captures a bare this, which is valid only while the album lives; the weak
        // reference handed over beside it is what can tell.
        engine::TextureStore::shared().loadAsync(
            picture, [this, path = std::string(picture)](engine::TexturePtr) { loadingCompleted(path); },
            weak_from_this());
    }
    for (const char* picture : kBookPictures) {
        engine::TextureStore::shared().loadAsync(
            picture,
            [this](engine::TexturePtr texture) {
                // Counted even when no texture came, so that one picture that fails to load cannot
                // keep the album behind its circle for good.
                ++bookPicturesDecoded_;
                if (texture) {
                    // Holding the texture keeps it in memory until the book's sprites take it
                    // over.
                    bookPictures_.push_back(std::move(texture));
                }
                buildWhenAllIn();
            },
            weak_from_this());
    }
    return true;
}

// Called after every finished load, in whatever order they end. With 4 sheets and 31 book
// pictures, the first 34 calls return here and the 35th builds. A set layoutRoot means the album
// stands, so it is never built twice.
void Inventory::buildWhenAllIn() {
    if (layoutRoot || loadedSheetCount < kThumbnailSheetCount ||
        bookPicturesDecoded_ < kBookPictures.size()) {
        return;
    }
    loadNew();
    bookPictures_.clear();  // the book's sprites hold what they show
}

void Inventory::loadingCompleted(const std::string& picturePath) {
    ++loadedSheetCount;
    const std::string plist = album::plistOf(picturePath);
    auto& frames = engine::FrameStore::shared();
    // A sheet that is already registered is used as it is and not noted down, so unloadSheets()
    // will not take it from whoever registered it.
    if (!frames.hasSheet(plist)) {
        frames.addSheet(plist);
        sheetsLoaded_.push_back(plist);
    }
    // Comes after the frames are added, because this call may build the album at once and the city
    // pages look their thumbnails up by frame name.
    buildWhenAllIn();
}

// The order matters: layoutRoot has to be set before panel() or page() is used, and loadData() has
// to fill the city records before planeButtons() lays them out. choosePage() comes last and
// settles which page is visible, whatever was shown or hidden on the way.
void Inventory::loadNew() {
    layoutRoot = &engine::addLayout(*this, kLayout);
    layoutRoot->setTag(kLayoutRootTag);
    engine::Node& book = panel();
    book.setAnchorPoint({0.5f, 0.5f});
    book.setPosition(568, 320);
    book.setScale(1.2f);

    // These are borrowed pointers into the layout, which owns the sprites.
    for (std::size_t i = 0; i < kTabPictures.size(); ++i) {
        tabPictures[i] = &book.child<engine::Sprite>(kTabPictures[i]);
    }
    closeButton = &book.child<engine::Button>(kCloseButton);
    closeButton->addTouchEventListener(
        [this](engine::Widget& w, engine::TouchPhase p) { onButtonClick(w, p); });
    for (int tab : kTabButtons) {
        book.child<engine::Button>(tab).addTouchEventListener(
            [this](engine::Widget& w, engine::TouchPhase p) { onButtonClick(w, p); });
    }
    page(kCollectionsPage).setVisible(true);
    page(kProfilePage).setVisible(false);
    if (openFriendInventory) {
        // Another player's album does not call itself the player's own; it takes the other's name
        // once the game profile has come.
        page(kCollectionsPage).child<engine::Label>(kCollectionsTitle).setString("Collections");
    }

    loadData();
    checkIfRoomCompleted(0);
    planeButtons();
    otherButtons();
    // update() uses layoutRoot without a check, so the per-frame calls are asked for here and not
    // in init().
    scheduleUpdate();

    changeColor();
    userProfileData();
    choosePage();
}

// Runs once at building and again from update() after a gift, hence the clearing first. It loads
// the assets of the map chosen for the album, which need not be the one being played; close()
// loads that one again.
void Inventory::loadData() {
    cities.clear();
    const CityDataManager::MAPNAME map = cityData->getSelectedInvontoryMapTag();
    cityData->loadMapAssetsInfoData(map, owner());
    if (openFriendInventory) {
        cityData->loadCitiesInventoryInfo(cities, owner());
        client->callUserInventoryProfileOnServer(true);
    } else {
        client->callUserInventoryProfileOnServer(false);
        cityData->loadCitiesInventoryInfo(cities, owner());
    }
}

void Inventory::choosePage() {
    forPannels();
    // Has to follow forPannels(), which has just switched the city taps off.
    mapTapsEnabled = true;
    // A request for the profile gives way to a map tab: with both flags set, the album starts on
    // the collections.
    if (opening_.goToProfile && !opening_.otherMapClicked) {
        selectTab(kProfileTab);
        otherBUttonsVisibility();
    } else {
        selectTab(kCollectionsTab);
        otherBUttonsVisibilityTrue();
    }
}

// Needs the layout, so neither this nor page() may be called before loadNew() has set layoutRoot.
engine::Node& Inventory::panel() {
    return layoutRoot->child(kPanel);
}

engine::Node& Inventory::page(int tag) {
    return panel().child(tag);
}

CityDataManager::INVENTORY_OWNER Inventory::owner() const {
    return openFriendInventory ? CityDataManager::OWNER_FRIEND : CityDataManager::OWNER_SELF;
}

CityDataManager::MAPNAME Inventory::shownMap() const {
    return cityData->getSelectedInvontoryMapTag();
}

// Looks among the album's own children. The item popup hangs on the running scene instead, and
// close() checks for it separately.
bool Inventory::popupOver() const {
    return findChild(Tags::TAG_COLLECTION_COMPLETE) != nullptr;
}

// Puts every tab and page into the unselected state and turns city taps off. On its own it leaves
// the book blank, so a caller follows it with selectTab(), and sets mapTapsEnabled again where
// cities may be tapped.
void Inventory::forPannels() {
    for (engine::Sprite* picture : tabPictures) {
        picture->setPicture(kUnselectedTab);
        picture->setScale(kUnselectedScale);
    }
    for (int tab : kTabButtons) {
        panel().child(tab).setScale(kUnselectedScale);
    }
    mapTapsEnabled = false;
    for (int p : kPages) {
        page(p).setVisible(false);
    }
}

// Only lights the chosen tab and does not dim the one before, which is why forPannels() has to run
// first. Tag 208, for example, lights picture 204, shows page 1362 and puts the map tabs away. A
// tag that is not in the table changes nothing.
void Inventory::selectTab(int tab) {
    for (const TabChoice& choice : kTabChoices) {
        if (choice.button != tab) {
            continue;
        }
        tabPictures[choice.picture]->setPicture(kSelectedTab);
        tabPictures[choice.picture]->setScale(kSelectedScale);
        panel().child(tab).setScale(kSelectedScale);
        page(choice.page).setVisible(true);
        if (choice.mapTabs) {
            otherBUttonsVisibilityTrue();
        } else {
            otherBUttonsVisibility();
        }
    }
}

// One handler serves the close button, the two page arrows and the four tabs. It acts on the
// finished touch, and while a collection-complete popup is up it ignores them all.
void Inventory::onButtonClick(engine::Widget& sender, engine::TouchPhase phase) {
    if (phase != engine::TouchPhase::Ended || popupOver()) {
        return;
    }
    const int tag = sender.tag();
    switch (tag) {
        case kCloseButton:
            close();
            return;
        case kPreviousPage:
            // On page 0 there is nothing before, and the index must not be counted below zero.
            if (cityPages->currentPageIndex() > 0) {
                cityPages->scrollToPage(cityPages->currentPageIndex() - 1);
            }
            return;
        case kNextPage:
            // Has no upper check of its own; showCityPageParts() hides this arrow on the last
            // page.
            cityPages->scrollToPage(cityPages->currentPageIndex() + 1);
            return;
        default:
            break;
    }
    // Whatever is left at this point is a tab, so the old choice is wiped before the new one is
    // lit.
    forPannels();
    selectTab(tag);
    switch (tag) {
        case kCollectionsTab:
            cityPages->setCurrentPageIndex(0);
            mapTapsEnabled = true;
            break;
        case kDaubersTab:
            adjustDaubView();
            break;
        case kAchievementsTab:
            mapTapsEnabled = true;
            achievementsNow();
            break;
        default:
            break;
    }
}

void Inventory::update(float) {
    // Takes the loading circle away on the first frame after building; later frames find none.
    removeChildByTag(ConnectingCircle::kTag);
    refreshProfile();
    auto* grid = layoutRoot->findChild<CitiesItems::CityItemGrid>(kCityGridTag);
    if (refreshInternalCityItemView) {
        // Cleared before the reload, so that one request leads to one reload and not to one in
        // every frame.
        refreshInternalCityItemView = false;
        loadData();
        // The reload may have brought fewer cities than before, so the index is checked again
        // before the open grid gets its new record.
        if (grid && lastCityIndex < static_cast<int>(cities.size())) {
            grid->cityRecord = cities[static_cast<std::size_t>(lastCityIndex)];
            grid->updateUI(0);
        }
    }
    if (!grid) {
        // Undoes the disabling in openCity(). It is done by looking for the grid in each frame, so
        // the tabs come back however the grid went.
        for (int tab : kTabButtons) {
            panel().child<engine::Button>(tab).setEnabled(true);
        }
    }
}

bool Inventory::close() {
    engine::Scene* scene = engine::Engine::stage().runningScene();
    if (closed_ || popupOver() || (scene && scene->findChild(Tags::TAG_ITEM_POPUP))) {
        return false;
    }
    // Set before the callback runs, so that a close() called from inside it is refused and the
    // input is given back once.
    closed_ = true;
    if (opening_.giveInputBack) {
        opening_.giveInputBack();
    }
    // The album may have shown another map, or a friend's: the map being played becomes the loaded
    // one again, for the bookkeeping of its rounds.
    ScrollMap::inventoryClicked = false;
    const CityDataManager::MAPNAME played = cityData->getSelectedMapTag();
    cityData->loadMapAssetsInfoData(played, CityDataManager::OWNER_SELF);
    if (cityData->verifyDataAvailablity()) {
        std::vector<CitiesItems::CITYINVENTORYDATA> own;
        cityData->loadCitiesInventoryInfo(own, CityDataManager::OWNER_SELF);
    }
    // The next album reads this tag, so it starts on the played map unless another one is selected
    // first.
    cityData->setSelectedInvontoryMapTag(played);
    if (openFriendInventory) {
        openFriendInventory = false;
        client->setFriendInventoryFetchedSucess(false);
        client->friendInventoryMode = false;
    }
    // A scene of its own goes with the album; removing the album alone would leave it empty.
    if (ownScene_) {
        // Either way of leaving may drop the last reference to the album, so no member may be
        // touched after this.
        engine::Engine::stage().popScene();
    } else {
        removeFromParent();
    }
    return true;
}

// Each press deals with one layer and returns. With a gift panel over the item popup over an open
// grid, the first three presses go to the panel, the popup and the grid, in that order, before the
// album's turn comes.
bool Inventory::backPressed() {
    engine::Scene* scene = engine::Engine::stage().runningScene();
    if (engine::Node* popup = scene ? scene->findChild(Tags::TAG_ITEM_POPUP) : nullptr) {
        for (int over : {Tags::TAG_REQUEST_ITEM_POPUP, Tags::TAG_GIFT_POPUP}) {
            if (engine::Node* panelOver = scene->findChild(over)) {
                panelOver->removeFromParent();
                return true;
            }
        }
        popup->removeFromParent();
        return true;
    }
    // An open city goes back to the album's pages.
    if (auto* grid = layoutRoot ? layoutRoot->findChild<CitiesItems::CityItemGrid>(kCityGridTag) : nullptr) {
        grid->closeGrid();
        return true;
    }
    // A collection-complete popup has paid when it opened, so Back may take it away with the album.
    for (engine::Node* over = findChild(Tags::TAG_COLLECTION_COMPLETE); over;
         over = findChild(Tags::TAG_COLLECTION_COMPLETE)) {
        over->removeFromParent();
    }
    return close();
}

void Inventory::unloadSheets() {
    auto& frames = engine::FrameStore::shared();
    for (const std::string& plist : sheetsLoaded_) {
        frames.removeSheet(plist);
    }
    // Emptying the list keeps a second call from removing sheets that somebody else has registered
    // since.
    sheetsLoaded_.clear();
    engine::TextureStore::shared().removeUnused();
}
