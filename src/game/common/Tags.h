#pragma once
// The node tags by which screens find each other's popups on the running scene.

namespace Tags {

constexpr int TAG_INVITE_FRIENDS = 0;
constexpr int TAG_ITEM_POPUP = 123;
constexpr int TAG_LEVEL_UP_POPUP = 222;
constexpr int TAG_SECOND_CHANCE_POPUP = 789;
constexpr int TAG_ITEM_EARNED_POPUP = 790;
constexpr int TAG_FB_LOGIN_POPUP = 1021;
constexpr int Z_FB_LOGIN_POPUP = 20054;
constexpr int TAG_RATE_US_POPUP = 1044;
constexpr int TAG_GIFT_POPUP = 1234;
constexpr int TAG_FB_CONNECT_POPUP = 3000;
constexpr int Z_FB_CONNECT_POPUP = 20000;
constexpr int TAG_QUIT_POPUP = 5000;
constexpr int TAG_INVENTORY = 10000;
constexpr int TAG_TUTORIAL = 10001;
constexpr int Z_TUTORIAL = 1000001;
constexpr int TAG_MAP_LAYER = 10100;
constexpr int TAG_FRIENDS_PANEL = 10141;
constexpr int TAG_PLAY_PANEL = 10201;
constexpr int TAG_MENU_BAR = 10210;
constexpr int TAG_CITY_ITEM_GRID = 12121;
constexpr int TAG_REQUEST_ITEM_POPUP = 12345;
constexpr int TAG_PRIZE_POPUP = 12345687;
/// The scene that holds the leaderboards over the day map.
constexpr int TAG_LEADERBOARD = 12345688;
constexpr int TAG_DAILY_SPIN = 13206;
constexpr int TAG_COLLECTION_COMPLETE = 20130;
constexpr int TAG_CONGRATS = 69463;
constexpr int TAG_TREASURE_CHEST_SCENE = 123456;
constexpr int TAG_MARKETING_POPUP = 9999321;
constexpr int TAG_ITEM_EARNED_SCENE = 321654;
constexpr int TAG_CONNECTING_CIRCLE = 3564;
constexpr int Z_CONNECTING_CIRCLE = 4000000;

}  // namespace Tags
