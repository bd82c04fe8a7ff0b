// The title screen's watch over the sign-in, and the watchdog that other screens carry.

#include "engine/base/Engine.h"
#include "engine/render/FrameStore.h"
#include "engine/scene/Stage.h"
#include "game/core/FrontScene.h"
#include "game/core/GameSceneManager.h"
#include "game/core/PlayerProfileManager.h"
#include "game/core/SchedClass.h"
#include "game/support/DrawingFixture.h"
#include "game/support/Plists.h"

class TitleAndWatchdog : public DrawingFixture {
  protected:
    void SetUp() override {
        DrawingFixture::SetUp();
        registered("front_bg/front_bgUI", ".jpg");
        client();
    }
    FrontScene* openTitle() {
        stage.runScene(engine::Scene::create());
        stage.replaceScene(FrontScene::createScene());
        stage.tick(0);
        run(0.25f);
        return stage.runningScene()->findChild<FrontScene>(FrontScene::kTag);
    }
};

TEST_F(TitleAndWatchdog, ABlockedAccountIsToldItsIdOnce) {
    PlayerProfileManager::getInstance()->setPlayerUserID(5001);
    ASSERT_TRUE(openTitle());
    client().setUserAccessBlocked(true);
    run(3);
    EXPECT_EQ(takeMessages(),
              std::vector<std::string>{
                  "Error:- Access to account is Blocked! | Due to some suspecious activity on your "
                  "account, Access is denied please contact game administrators with your game "
                  "USERID :-5001 at SUPPORT_EMAIL_TO_BE_PROVIDED"});
}

TEST_F(TitleAndWatchdog, ADeniedLoginIsToldOnce) {
    ASSERT_TRUE(openTitle());
    client().setLogginDenied(true);
    run(3);
    EXPECT_EQ(takeMessages(),
              std::vector<std::string>{"Error:- Logged In from multiple devices! | Looks like you have "
                                       "already logged in from a different Device, please log out of "
                                       "it to continuing playing with this Device"});
}

TEST_F(TitleAndWatchdog, WithoutAnAnswerItSignsInAgainAt35SecondsAndGivesUpAfter65) {
    FrontScene* title = openTitle();
    ASSERT_TRUE(title);
    run(1);
    EXPECT_TRUE(title->isWaiting());
    const int before = sent("USER_LOGIN_SIGNUP");
    run(34.5f);
    EXPECT_EQ(sent("USER_LOGIN_SIGNUP"), before + 1);
    answerAll(0, "");
    run(30);
    EXPECT_EQ(sent("USER_LOGIN_SIGNUP"), before + 1);
    EXPECT_EQ(takeMessages(), std::vector<std::string>{"Connection Problem | Check your network connection"});
    run(30);
    EXPECT_TRUE(takeMessages().empty());
}

TEST_F(TitleAndWatchdog, AGuestWhoseDataArrivedStaysForTheGuestButton) {
    FrontScene* title = openTitle();
    ASSERT_TRUE(title);
    run(1);
    client().setGotUpdateFromServer(true);
    run(1);
    EXPECT_FALSE(title->isWaiting());
    EXPECT_EQ(client().sceneManager->currentScene, SceneManager::GameSceneManager::VIZIR_MAP);
    EXPECT_FALSE(client().sceneManager->isLoading) << "no switch was asked for";
    EXPECT_EQ(stage.runningScene()->findChild<FrontScene>(FrontScene::kTag), title);
}

TEST_F(TitleAndWatchdog, TheWatchdogSyncsEveryTenSecondsAndLeavesForTheTitle) {
    stage.runScene(engine::Scene::create());
    auto scene = engine::Scene::create();
    scene->addChild(engine::make<SchedClass>());
    stage.replaceScene(scene);
    stage.tick(0);
    run(9.75f);
    EXPECT_EQ(sent("SYNC_GIFT_DAILY_NOTIFICATION_API"), 0);
    run(0.5f);
    EXPECT_EQ(sent("SYNC_GIFT_DAILY_NOTIFICATION_API"), 1);
    run(10);
    EXPECT_EQ(sent("SYNC_GIFT_DAILY_NOTIFICATION_API"), 1) << "the first is still unanswered";
    answerAll(200, "{}");
    run(10);
    EXPECT_EQ(sent("SYNC_GIFT_DAILY_NOTIFICATION_API"), 2);
    EXPECT_EQ(stage.runningScene(), scene.get());

    client().setLogginDenied(true);
    setNetwork(false);
    run(10);
    stage.tick(0);
    EXPECT_TRUE(stage.runningScene()->findChild<FrontScene>(FrontScene::kTag));
    EXPECT_EQ(takeMessages(),
              std::vector<std::string>{"No Network Available | Please check your Network Connection"});
}
