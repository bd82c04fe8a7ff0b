// The title screen's watch over the sign-in, and the watchdog that other screens carry.

#include "engine/base/Engine.h"
#include "engine/base/Log.h"
#include "engine/render/FrameStore.h"
#include "engine/scene/Stage.h"
#include "game/core/FrontScene.h"
#include "game/core/GameSceneManager.h"
#include "game/core/LoadingScene.h"
#include "game/core/PlayerProfileManager.h"
#include "game/core/SchedClass.h"
#include "game/maps/ScrollMap.h"
#include "game/support/DrawingFixture.h"
#include "game/support/Plists.h"

// Builds just enough of the title's assets to run it: the intro frames, their sheet and a bare
// layout.
class TitleAndWatchdog : public DrawingFixture {
  protected:
    void SetUp() override {
        DrawingFixture::SetUp();
        std::vector<std::string> intro;
        for (int i = 0; i < 14; ++i) {
            intro.push_back("front_bg/bg" + std::to_string(i) + ".png");
        }
        sheetWithFrames("front_bg/front_bgUI", intro, ".jpg");
        engine::FrameStore::shared().addSheet("front_bg/front_bgUI.plist");
        // Both buttons start left of the screen at x -300. The tests press at {234, 136}, the
        // height of button 3, so that button has to have been moved in by then.
        support::writeText(assets / "front_scene/MainScene.csb", R"(<layout>
  <sprite tag="0"/><node tag="1"/>
  <button tag="2" size="200,60" pos="-300,280"/><button tag="3" size="200,60" pos="-300,136"/>
  <node tag="4"/><node tag="5"/><node tag="6"/><node tag="7"/><node tag="8"/><node tag="9"/>
</layout>)");
        client();
    }
    bool showingDayMap() {
        // A scene change takes effect at the next tick. A tick of 0 lets it happen without adding
        // time to the test.
        stage.tick(0);
        engine::Scene* scene = stage.runningScene();
        return scene && !scene->children().empty() &&
               dynamic_cast<ScrollMap*>(scene->children().front().get());
    }
    FrontScene* openTitle() {
        stage.runScene(engine::Scene::create());
        stage.replaceScene(FrontScene::createScene());
        stage.tick(0);
        // This quarter second belongs to the title's clock: a test that then runs 1 second is at
        // 1.25.
        run(0.25f);
        return stage.runningScene()->findChild<FrontScene>(FrontScene::kTag);
    }
};

TEST_F(TitleAndWatchdog, ABlockedAccountIsToldItsIdOnce) {
    PlayerProfileManager::getInstance()->setPlayerUserID(5001);
    ASSERT_TRUE(openTitle());
    client().setUserAccessBlocked(true);
    // The flag stays set through many frames, and a single message shows that it is not told again
    // in each of them.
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
    // The clock is now at 0.25 + 1 + 34.5 = 35.75 seconds, just past the second sign-in at 35.
    run(34.5f);
    EXPECT_EQ(sent("USER_LOGIN_SIGNUP"), before + 1);
    // Fails the waiting requests with status 0 and no body, which does not count as the player's
    // data: the title goes on waiting.
    answerAll(0, "");
    // 35.75 + 30 = 65.75 seconds, just past the point of giving up. No third sign-in is sent, only
    // the message.
    run(30);
    EXPECT_EQ(sent("USER_LOGIN_SIGNUP"), before + 1);
    EXPECT_EQ(takeMessages(), std::vector<std::string>{"Connection Problem | Check your network connection"});
    // Another 30 seconds show that the message is not repeated.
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
    // The manager already names the map as the current scene while the title is still running, so
    // this value alone does not tell which scene is on screen.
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
    // Just short of ten seconds. The next half second reaches 10.25 and brings the first sync.
    run(9.75f);
    EXPECT_EQ(sent("SYNC_GIFT_DAILY_NOTIFICATION_API"), 0);
    run(0.5f);
    EXPECT_EQ(sent("SYNC_GIFT_DAILY_NOTIFICATION_API"), 1);
    run(10);
    EXPECT_EQ(sent("SYNC_GIFT_DAILY_NOTIFICATION_API"), 1) << "the first is still unanswered";
    // Only an answer frees the next sync. While one is waiting, a period of ten seconds passes
    // without a request.
    answerAll(200, "{}");
    run(10);
    EXPECT_EQ(sent("SYNC_GIFT_DAILY_NOTIFICATION_API"), 2);
    EXPECT_EQ(stage.runningScene(), scene.get());

    // Both reasons to leave hold at the next check. Only the network message is expected, so the
    // denied login is not told here as well.
    client().setLogginDenied(true);
    setNetwork(false);
    run(10);
    stage.tick(0);
    EXPECT_TRUE(stage.runningScene()->findChild<FrontScene>(FrontScene::kTag));
    EXPECT_EQ(takeMessages(),
              std::vector<std::string>{"No Network Available | Please check your Network Connection"});
}

TEST_F(TitleAndWatchdog, AGuestWhoseDataArrivedEarlyMovesOnAtTheFirstPressAfterItsPulse) {
    // Set before the title opens, so the data is there from its first frame and only the intro
    // holds the guest back.
    client().setGotUpdateFromServer(true);
    FrontScene* title = openTitle();
    ASSERT_TRUE(title);
    // 0.25 + 3.25 = 3.5 seconds, with the guest's intro still running. It is over by 4.0.
    run(3.25f);
    EXPECT_FALSE(title->isIntroDone());
    run(0.5f);
    EXPECT_TRUE(title->isIntroDone());
    run(1);
    // The press does not switch scenes at once: the title is still there right after it, and the
    // map follows within the next half second.
    tap({234, 136});
    EXPECT_FALSE(client().sceneManager->isLoading);
    EXPECT_EQ(stage.runningScene()->findChild<FrontScene>(FrontScene::kTag), title)
        << "the button pulses first";
    run(0.5f);
    EXPECT_TRUE(showingDayMap());
    EXPECT_TRUE(engine::problems::take().size() > 0) << "the day map's sheets are not in this test's assets";
}

TEST_F(TitleAndWatchdog, AGuestPressWhileWaitingDoesNothing) {
    FrontScene* title = openTitle();
    ASSERT_TRUE(title);
    run(5);
    ASSERT_TRUE(title->isWaiting());
    // At 5.25 seconds the intro is over, so it is the wait for data that makes this press void.
    tap({234, 136});
    run(1);
    client().setGotUpdateFromServer(true);
    run(1);
    // The data's arrival ends the wait but does not make up for the earlier press. The guest has
    // to press again.
    EXPECT_FALSE(title->isWaiting());
    EXPECT_EQ(stage.runningScene()->findChild<FrontScene>(FrontScene::kTag), title);
    tap({234, 136});
    run(0.5f);
    EXPECT_TRUE(showingDayMap()) << "a press once the data is here moves on";
}

TEST_F(TitleAndWatchdog, WithASessionTheTitleMovesOnByItselfWhenTheIntroEnds) {
    // Has to be set before the title opens. With a session the intro is shorter and no press is
    // needed.
    social().loggedIn = true;
    FrontScene* title = openTitle();
    ASSERT_TRUE(title);
    run(1);
    client().setGotUpdateFromServer(true);
    // The data is here from 1.25 seconds on, but at 2.0 the intro still holds the title. It moves
    // on by 3.0, a time at which a guest's intro would still be running.
    run(0.75f);
    EXPECT_FALSE(showingDayMap());
    run(1);
    EXPECT_TRUE(showingDayMap());
}

TEST_F(TitleAndWatchdog, LoadingGivesWayToTheTitleOnlyOnceEveryPictureAndBothSheetsAreIn) {
    // Without the two sheets every picture still counts, but the loading screen stays.
    stage.replaceScene(LoadingScene::createScene());
    settle();
    auto* loading = dynamic_cast<LoadingScene*>(stage.runningScene()->children().front().get());
    ASSERT_TRUE(loading);
    // A picture counts once its load has ended, found or not. Missing files therefore cannot keep
    // the count from filling up, and only the two sheets hold the screen.
    EXPECT_EQ(loading->loadedCount(), LoadingScene::kTextureCount);
    run(1);
    EXPECT_FALSE(stage.runningScene()->findChild<FrontScene>(FrontScene::kTag));
    stage.keyReleased(engine::Key::Back);
    EXPECT_TRUE(stage.hasEnded()) << "any key ends the app while loading";

    // The key has ended the stage, so it needs a restart before it can run the second half.
    stage.restart();
    sheetFile("princeResources/prince_bg", ".jpg");
    sheetFile("itemEarned/ItemEarnedUi");
    stage.runScene(LoadingScene::createScene());
    settle();
    stage.tick(0);
    EXPECT_TRUE(stage.runningScene()->findChild<FrontScene>(FrontScene::kTag));
    EXPECT_TRUE(engine::FrameStore::shared().hasSheet("itemEarned/ItemEarnedUi.plist"));
    EXPECT_TRUE(engine::FrameStore::shared().hasSheet("princeResources/prince_bg.plist"));
}
