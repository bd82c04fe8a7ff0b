#pragma once
// Property-list text of the kinds the server sends: city rules and collections.

#include <string>
#include <vector>

namespace plists {

struct Item {
    int count = 0;
    std::string unlocked = "<false/>";  ///< as the server writes it: <true/>, <integer>1</integer>, ...
    std::string name = "item";
};

struct City {
    std::string name;
    std::string folder;
    std::vector<Item> items;
    std::string extra;  ///< more keys, written as they are
};

struct Map {
    std::string key;
    std::vector<City> cities;
};

std::string document(const std::string& rootDictionaryContent);
std::string collections(const std::vector<Map>& maps);
/// Twelve items of the counts given, the rest 0; unlocked when the count is above 0.
std::vector<Item> items(std::vector<int> counts);

}  // namespace plists
