#pragma once
// The two data sets that the game server sends as property-list text: the rules of each city and
// the collections of each map, the player's own and those of the last friend fetched. Screens get
// records of them by map and city. It also keeps the small values that outlive a change of scene:
// the selected map, the map whose collections are shown, the round's collection item and whether
// the round won it.
//
// The player's collections change in memory when cards are won, collections completed and items
// gifted; the next sign-in brings the server's copy again.

#include "engine/assets/Value.h"
#include "game/core/CitiesItems.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

template <class T>
class Singleton;

class CityDataManager {
  public:
    enum MAPNAME : int { MAP_VIZIR = 0, MAP_SLOTS = 1, MAP_HIGHROLLER = 2, MAP_VIP = 3, MAP_LIMITED = 4 };
    enum INVENTORY_OWNER : int { OWNER_SELF = 0, OWNER_FRIEND = 1 };

    /// The map's key in the collections data ("Vizir" ...), or "" for a number outside 0 to 4.
    static std::string mapKey(int map);

    static CityDataManager* getInstance();
    static void destroyInstance();

    virtual ~CityDataManager() = default;

    virtual int getCurrentShadowCardIndex() const { return currentShadowCardIndex_; }
    virtual void setCurrentShadowCardIndex(int v) { currentShadowCardIndex_ = v; }
    virtual bool getCardCollected() const { return cardCollected_; }
    virtual void setCardCollected(bool v) { cardCollected_ = v; }
    virtual MAPNAME getSelectedMapTag() const { return selectedMapTag_; }
    virtual void setSelectedMapTag(MAPNAME v) { selectedMapTag_ = v; }
    virtual MAPNAME getSelectedInvontoryMapTag() const { return selectedInvontoryMapTag_; }
    virtual void setSelectedInvontoryMapTag(MAPNAME v) { selectedInvontoryMapTag_ = v; }

    /// Fills the record with one city's rules, or a special map's ("vip", "highroller", "limited",
    /// "slots"). A picture name loses its extension; case does not matter.
    void loadCityGamePlayData(std::string name, CitiesItems::CITYDATA& record) const;
    /// Appends the levels of a list such as "1, 5, 10" or "3 7".
    static void parseStringIntoArray(std::string_view text, std::vector<int>& levels);

    /// Makes the map the loaded one and takes its cities from the owner's data.
    void loadMapAssetsInfoData(int map, INVENTORY_OWNER owner);
    /// Appends the records of the loaded map's cities to the list and keeps the whole list as the
    /// owner's cities. With no cities it tells the player to restart and changes nothing.
    void loadCitiesInventoryInfo(std::vector<CitiesItems::CITYINVENTORYDATA>& list, INVENTORY_OWNER owner);

    /// The player's city of the loaded map; an empty record for an index outside it.
    CitiesItems::CITYINVENTORYDATA getCityData(int city) const;
    /// 0 for an index outside the loaded map.
    int getInventoryItemValueCount(int city, int item) const;
    int totalUnlockedItemsInCity(int city) const;
    const std::vector<CitiesItems::CITYINVENTORYDATA>& ownCityList() const { return ownCities_; }
    const std::vector<CitiesItems::CITYINVENTORYDATA>& friendCityList() const { return friendCities_; }
    const std::string& currentMapName() const { return currentMapName_; }

    void parseFriendInventoryData(engine::ValueMap data) { friendCollectionsData_ = std::move(data); }
    const engine::ValueMap& friendCollectionsData() const { return friendCollectionsData_; }
    bool verifyDataAvailablity() const { return !cityGamePlayData.empty() && !ownCollectionsData.empty(); }
    void refreshData() const;

    // Bookkeeping of the player's collections; each answers true.
    /// One card of an item won, on the map loaded last.
    bool saveInventoryCardCount(int city, int item);
    /// The city's collection completed, on the map loaded last.
    bool saveDeductInventoryCardAtOnce(int city);
    /// An item sent (change -1) or received (change = quantity) on the given map.
    bool saveItemsIntoCache(int map, int city, int item, int change);
    /// Reloads the selected map's cities after a change.
    void refreshCacheAndData();

    engine::ValueMap cityGamePlayData;
    engine::ValueMap ownCollectionsData;

  private:
    friend class Singleton<CityDataManager>;
    CityDataManager() = default;

    /// Rewrites one city of the player's loaded map: `changeItems` gets the city's items array and
    /// the completion counters to update.
    template <class Change>
    bool rewriteCity(int city, Change changeItems);
    /// Rewrites one item of a city with a new count, collected.
    bool rewriteItem(int city, int item, const std::function<int(long long)>& newCount,
                     std::string_view note);

    engine::ValueMap friendCollectionsData_;
    std::string currentMapName_;
    engine::ValueVector loadedMapCities_;
    std::vector<CitiesItems::CITYINVENTORYDATA> ownCities_;
    std::vector<CitiesItems::CITYINVENTORYDATA> friendCities_;
    int currentShadowCardIndex_ = 0;
    bool cardCollected_ = false;
    MAPNAME selectedMapTag_ = MAP_VIZIR;
    MAPNAME selectedInvontoryMapTag_ = MAP_VIZIR;
};
