#pragma once
// The fixed tags by which screens find each other's layers and popups on the running scene.

namespace tags {

constexpr int kMapLayer = 10100;            ///< every map scene's layer
constexpr int kAlbum = 10000;               ///< the collections album, on the screen that opened it
constexpr int kTutorial = 10001;            ///< the first-run tutorial overlay
constexpr int kDailySpin = 13206;           ///< the daily spin popup
constexpr int kSocialLogin = 1021;          ///< the social-login prompt
constexpr int kConnectConfirmation = 3000;  ///< the social connect confirmation
constexpr int kRatingPopup = 1044;          ///< the rating popup, on a screen layer
constexpr int kLoadingLabel = 10201;        ///< a play panel's "Loading Game Data..." label
constexpr int kMarketingPopup = 9999321;    ///< a marketing picture over the day map

constexpr int kTutorialZ = 1000001;

}  // namespace tags
