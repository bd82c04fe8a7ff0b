#pragma once
// The nodes of the bingo room's screen by tag, and the names of its timers; shared by the files
// that build and run the room.

#include "engine/base/Engine.h"
#include "engine/scene/Stage.h"

namespace room {

// Children of the room's layout.
constexpr int kCardCountPanel = 222;
constexpr int kCardCountClose = 224;
constexpr int kBuyOne = 225;          ///< the buttons for one to four cards follow
constexpr int kFirstPriceText = 218;  ///< price on the buy button for one card; 219 to 221 follow
constexpr int kSingleCard = 62;
constexpr int kSingleCardOverlay = 310;
constexpr int kSingleCardBadCall = 312;
constexpr int kPowerCorner = 61;
constexpr int kBackdrop = 144;
constexpr int kTopBar = 104;
constexpr int kPowerIcon = 113;
constexpr int kMenuButton = 123;
constexpr int kChatButton = 452;
constexpr int kWayToWin = 634;
constexpr int kWayToWinPanel = 1044;
constexpr int kStatusBox = 415;
constexpr int kStatusNumber = 428;
constexpr int kStatusCaption = 429;
constexpr int kLeaderboard = 430;
constexpr int kWinnersList = 432;
constexpr int kLeaderboardCloseMenu = 8;
constexpr int kUnusedPlaceholder = 588;

// Children of the top bar: the level, coins, chips and power-up icons, each with its figure.
constexpr int kLevelIcon = 386;
constexpr int kCoinsIcon = 105;
constexpr int kChipsIcon = 107;
constexpr int kPowersIcon = 112;

// Nodes the room adds.
constexpr int kDoneMark = 7415;
constexpr int kRoundItem = 100000;
constexpr int kSingleCardItem = 20000;
constexpr int kTileSprite = 1000;
constexpr int kConnectingCircleZ = 1000;

// Timers of the room layer.
constexpr const char* kPlayStatusTimer = "scheduleCheckForPlayStatus";
constexpr const char* kCountdownTimer = "newGameTimer";
constexpr const char* kStatusTimer = "UpdateLeaderBoardPannel";
constexpr const char* kWinnersTimer = "UpdateLeaderBoardUI";
constexpr const char* kBallTimer = "moveAction";
constexpr const char* kPatternTimer = "changeWaytoWinTexture";
constexpr const char* kConfirmTimer = "confirmIfUserWinCard";
constexpr const char* kGameOverTimer = "callGameOver";

constexpr float kTick = 1.0f;
constexpr float kBallSeconds = 5.0f;

/// The running scene's child of a tag (the popups over the room), or nullptr.
inline engine::Node* onRunningScene(int tag) {
    engine::Scene* scene = engine::Engine::stage().runningScene();
    return scene ? scene->findChild(tag) : nullptr;
}

}  // namespace room
