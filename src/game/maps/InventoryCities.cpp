// The album's city pages: six city pictures a page with their counters, the padlock on the cities
// above the player's level, and the tap that opens a city's grid of items.

#include "engine/render/FrameStore.h"
#include "engine/render/Sprite.h"
#include "game/core/PlayerProfileManager.h"
#include "game/maps/AlbumRules.h"
#include "game/maps/CityItemGrid.h"
#include "game/maps/Inventory.h"
#include "game/popups/TutorialLayer.h"

namespace {

constexpr int kCollectionsPage = 211;
constexpr int kPageView = 71;
constexpr int kPreviousPage = 213;
constexpr int kNextPage = 214;
constexpr std::array<int, 2> kDecorations{90, 91};
// The layout's five pages in reading order. At six cities a page they hold thirty, and cities
// beyond that get no picture.
constexpr std::array<int, 5> kPageTags{72, 801, 814, 827, 705};
constexpr int kCounterButton = 0;
constexpr std::array<int, 4> kTabButtons{206, 207, 208, 209};

constexpr engine::Color3 kLockedTint{110, 110, 110};
constexpr const char* kPadlock = "misc/padlock.png";

/// Where on screen a city tap must end: the page view's window.
constexpr engine::Rect kTapArea{{247, 73}, {820, 400}};
/// Sideways travel from which a touch is a swipe of the pages and no tap.
constexpr float kSwipe = 10;

constexpr int kGridTutorialStep = 2;

// The point has to be in the node's own space, where the content starts at 0, 0.
bool insideContent(const engine::Node& node, engine::Vec2 local) {
    return engine::Rect{{0, 0}, node.contentSize()}.contains(local);
}

}  // namespace

// Needs the city records loaded. Slot tags run on across the pages and equal the city's index: the
// third slot of the second page is 1 * 6 + 2 = 8. With 14 cities, the page at p = 2 fills slots 12
// and 13 and hides 14 to 17.
void Inventory::planeButtons() {
    engine::Node& collections = page(kCollectionsPage);
    cityPages = &collections.child<engine::PageView>(kPageView);
    previousPage = &collections.child<engine::Button>(kPreviousPage);
    nextPage = &collections.child<engine::Button>(kNextPage);
    for (engine::Button* arrow : {previousPage, nextPage}) {
        arrow->addTouchEventListener(
            [this](engine::Widget& w, engine::TouchPhase p) { onButtonClick(w, p); });
    }
    // Passes on the present visibility, so a page turn that ends while a grid covers the pages
    // does not bring the arrows back.
    cityPages->setPageTurnCallback([this](engine::PageView&) { showCityPageParts(cityPages->isVisible()); });

    const int count = static_cast<int>(cities.size());
    const int pages = std::min<int>(album::pagesNeeded(count), static_cast<int>(kPageTags.size()));
    std::vector<engine::Node*> unused;
    for (int p = 0; p < static_cast<int>(kPageTags.size()); ++p) {
        engine::Node& pageNode = cityPages->child(kPageTags[static_cast<std::size_t>(p)]);
        if (p >= pages) {
            unused.push_back(&pageNode);
            continue;
        }
        for (int s = 0; s < album::kCitiesPerPage; ++s) {
            const int i = p * album::kCitiesPerPage + s;
            auto& slot = pageNode.child<engine::Sprite>(i);
            if (i >= count) {
                slot.setVisible(false);
                continue;
            }
            const CitiesItems::CITYINVENTORYDATA& city = cities[static_cast<std::size_t>(i)];
            slot.setFrameName(city.InventoryThumbnailPath);
            slot.child<engine::Button>(kCounterButton).setTitleText(album::counterText(city));
            checkIfCityUnlocked(slot, i);
        }
    }
    // The empty pages have to go before showCityPageParts(), which compares the current page with
    // the page count to decide on the arrows.
    for (engine::Node* pageNode : unused) {
        cityPages->removePage(*pageNode);
    }
    showCityPageParts(true);
    // Comes after the loop, which has collected the unlocked pictures that get a listener here.
    citiesClicked();
}

// On the Vizir map each city is looked up by its own name; other maps share one group record, if
// they have a key for it. A city for which no level comes out stays locked. The comparison
// includes the level itself: for a city of level 20, a player at 20 gets in and one at 19 sees the
// padlock.
void Inventory::checkIfCityUnlocked(engine::Sprite& picture, int index) {
    const CityDataManager::MAPNAME map = shownMap();
    CitiesItems::CITYDATA cityRules;
    CitiesItems::CITYDATA groupRules;
    if (map == CityDataManager::MAP_VIZIR) {
        cityData->loadCityGamePlayData(cities[static_cast<std::size_t>(index)].CityName, cityRules);
    } else if (const std::string key = album::groupRulesKey(map); !key.empty()) {
        cityData->loadCityGamePlayData(key, groupRules);
    }
    // The player's own level decides, also in a friend's album.
    const std::optional<int> level = album::unlockLevel(map, cityRules, groupRules, index);
    if (level && profile->getUserLevel() >= *level) {
        unlockedCityPictures.push_back(&picture);
        return;
    }
    picture.setColor(kLockedTint);
    auto padlock = engine::Sprite::create(kPadlock);
    const engine::Rect box = picture.boundingBox();
    // The padlock becomes a sibling of the picture, one step above it, so it is placed by the
    // picture's bounding box and not by its content.
    padlock->setPosition(box.midX(), box.midY());
    padlock->setScale(0.5f);
    picture.parent()->addChild(padlock, picture.zOrder() + 1);
}

// Locked pictures get no listener at all, which is what makes them deaf to taps.
void Inventory::citiesClicked() {
    for (engine::Sprite* picture : unlockedCityPictures) {
        engine::TouchListener listener;
        listener.began = [this, picture](const engine::Touch& touch) {
            touchStart = picture->convertToNodeSpace(touch.location);
            touchStartX = touch.location.x;
            return picture->isVisibleOnScreen() && insideContent(*picture, touchStart);
        };
        listener.ended = [this, picture](const engine::Touch& touch) {
            const engine::Vec2 end = picture->convertToNodeSpace(touch.location);
            lastCityIndex = picture->tag();
            // The window runs from x 247 to 1067 and from y 73 to 473. A touch that began at x 400
            // is still a tap when it ends at 409, but a swipe at 410. Up and down there is no such
            // limit, as long as the finger ends on the same picture.
            const bool tap = kTapArea.contains(touch.location) && insideContent(*picture, end) &&
                             std::abs(touch.location.x - touchStartX) < kSwipe && mapTapsEnabled &&
                             picture->isVisibleOnScreen();
            if (tap) {
                openCity(lastCityIndex);
            }
        };
        picture->addTouchListener(std::move(listener));
    }
}

// The search by tag keeps a second tap from laying another grid over an open one.
void Inventory::openCity(int index) {
    if (index < 0 || index >= static_cast<int>(cities.size()) || layoutRoot->findChild(kCityGridTag)) {
        return;
    }
    offerGridTutorial();
    // Without this a tab could change the page under the open grid; update() enables them again
    // once the grid is gone.
    for (int tab : kTabButtons) {
        panel().child<engine::Button>(tab).setEnabled(false);
    }
    auto grid = CitiesItems::initWthCityData(cities[static_cast<std::size_t>(index)],
                                             {[this] { gridClosing(); }, [this] { gridClosed(); }});
    if (grid) {
        layoutRoot->addChild(grid, 10, kCityGridTag);
    }
    showCityPageParts(false);
    previousPage->setEnabled(false);
    otherBUttonsVisibility();
}

void Inventory::offerGridTutorial() {
    // Here an answer of true ends the matter; the overlay is made when the answer is false.
    if (TutorialLayer::canTutorialShow(kGridTutorialStep)) {
        return;
    }
    // The step touches nothing of the album, so it is built before it goes over it.
    auto overlay = engine::make<TutorialLayer>();
    overlay->showTutorialPopup(kGridTutorialStep);
    addChild(overlay, Tags::Z_TUTORIAL);
}

void Inventory::showCityPageParts(bool shown) {
    engine::Node& collections = page(kCollectionsPage);
    for (int decoration : kDecorations) {
        collections.child(decoration).setVisible(shown);
    }
    cityPages->setVisible(shown);
    // An arrow shows only where there is a page to turn to.
    const std::size_t at = cityPages->currentPageIndex();
    previousPage->setVisible(shown && at > 0);
    // Adding one to the index, and not taking one from the count, also holds when there are no
    // pages. With three pages, index 1 gives 2 < 3 and shows the arrow, while index 2 gives 3 < 3
    // and hides it.
    nextPage->setVisible(shown && at + 1 < cityPages->pageCount());
}

// First of the grid's two callbacks: the pages are put back here, while the controls wait for
// gridClosed().
void Inventory::gridClosing() {
    showCityPageParts(true);
}

// Undoes the rest of openCity(): the arrow it disabled and the map tabs it put away.
void Inventory::gridClosed() {
    previousPage->setEnabled(true);
    otherBUttonsVisibilityTrue();
}
