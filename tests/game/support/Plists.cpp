/*
 * Builds property lists as text for tests, from a bare document up to the maps, cities and items
 * of a collection. Text goes in as given, without escaping, so names must not contain markup
 * characters.
 */
#include "game/support/Plists.h"

namespace plists {

std::string document(const std::string& content) {
    return R"(<?xml version="1.0" encoding="UTF-8"?>)"
           "\n<plist version=\"1.0\"><dict>" +
           content + "</dict></plist>";
}

std::string collections(const std::vector<Map>& maps) {
    std::string out = "<key>MapName</key><dict>";
    for (const Map& map : maps) {
        out += "<key>" + map.key + "</key><array>";
        // The city index starts again at 0 for each map.
        int index = 0;
        for (const City& city : map.cities) {
            out += "<dict><key>CityName</key><string>" + city.name +
                   "</string><key>CityIndex</key><integer>" + std::to_string(index++) +
                   "</integer><key>InventoryAssetsFolderPath</key><string>" + city.folder + "</string>" +
                   city.extra + "<key>InventoryItems</key><array>";
            // The unlocked value is a whole element, such as <true/>, and not a word; a city's
            // extra text must likewise be complete keys and values.
            for (const Item& item : city.items) {
                out += "<dict><key>ItemCount</key><integer>" + std::to_string(item.count) +
                       "</integer><key>ItemUnlocked</key>" + item.unlocked + "<key>ItemName</key><string>" +
                       item.name + "</string></dict>";
            }
            out += "</array></dict>";
        }
        out += "</array>";
    }
    return document(out + "</dict>");
}

std::vector<Item> items(std::vector<int> counts) {
    // Makes exactly twelve items: a shorter list is filled with zeros and a longer one cut. From
    // {3}, item0 has count 3 and is unlocked, while item1 to item11 are empty and locked.
    counts.resize(12, 0);
    std::vector<Item> out;
    for (std::size_t i = 0; i < counts.size(); ++i) {
        out.push_back({counts[i], counts[i] > 0 ? "<true/>" : "<false/>", "item" + std::to_string(i)});
    }
    return out;
}

}  // namespace plists
