/*
 * Checks timelines read from layout files: how keyed values move between keys, when events and the
 * last-frame callback fire, and what is reported for bad parts. The fixture stores one star
 * layout, and star() loads its timeline and hands out a copy whose callbacks write to the shared
 * list heard. Tests run such a copy on a root that contains the named target, or bind its first
 * track to a sprite of their own, then advance time in steps of a sixtieth of a second, which is
 * one timeline frame. Expected values are the keys worked out at the frame reached.
 */
#include "engine/RenderFixture.h"

#include "engine/actions/Actions.h"
#include "engine/assets/Layout.h"
#include "engine/render/FrameStore.h"
#include "engine/render/Sprite.h"

#include <string>
#include <vector>

using namespace engine;

namespace {

// The keys are sparse on purpose: y is set only at 0 and color only at 60, so holding a lone key
// can be checked. The events are listed out of time order, yet must be heard by frame number.
constexpr const char* kStarLayout = R"(<layout>
  <sprite name="star" tag="3"/>
  <timeline duration="60">
    <track target="star">
      <key at="0" pos="0,10" opacity="0" visible="false" frame="a.png"/>
      <key at="30" x="100" opacity="255" visible="true" frame="b.png" ease="in:2"/>
      <key at="60" x="200" color="#ff0000"/>
    </track>
    <event at="30" name="half"/>
    <event at="0" name="begin"/>
  </timeline>
</layout>)";

struct TimelineFixture : RenderFixture {
    std::vector<std::string> heard;

    void SetUp() override {
        // The base set-up comes first because the scene and the asset folder used below belong to
        // it.
        RenderFixture::SetUp();
        for (const char* name : {"a.png", "b.png", "f0.png", "f1.png", "f2.png", "f3.png"}) {
            auto frame = std::make_shared<Frame>();
            frame->name = name;
            FrameStore::shared().add(name, frame);
        }
        support::writeText(asset("fx/star.csb"), kStarLayout);
    }

    /// A copy of the star timeline that notes its events and last frames in `heard`.
    TimelinePtr star() {
        TimelinePtr t = Layout::loadTimeline("fx/star.csb");
        if (!t) {
            // The fatal ASSERT macros need a function returning void, so the failure is recorded
            // and null returned instead.
            ADD_FAILURE() << "no timeline";
            return nullptr;
        }
        TimelinePtr play = t->copy();
        play->setFrameEventCallback([this](std::string_view name, int frame) {
            // The name arrives as a view, so it is copied into a string that can outlive the call.
            heard.push_back(std::string(name) + "@" + std::to_string(frame));
        });
        play->setLastFrameCallback([this] { heard.push_back("last"); });
        return play;
    }

    void frames(int n, float dt = 1.0f / 60) {
        for (int i = 0; i < n; ++i) {
            frame(dt);
        }
    }
};

}  // namespace

TEST_F(TimelineFixture, KeysInterpolateEaseAndSwitchAndTheLastFrameEndsAOncePlay) {
    NodePtr root = Layout::load("fx/star.csb");
    ASSERT_NE(root, nullptr);
    scene->addChild(root);
    auto& sprite = root->child<Sprite>(3);
    TimelinePtr play = star();
    root->runAction(play);
    play->play(0, false);
    EXPECT_EQ(sprite.opacity(), 0);  // the first frame shows at once

    frames(15);
    // Frame 15 is halfway from key 0 to key 30, so x is 50 and opacity about 127.5. Visibility and
    // picture cannot be blended and keep the earlier key's value until frame 30.
    EXPECT_NEAR(sprite.position().x, 50, 0.01);
    EXPECT_FLOAT_EQ(sprite.position().y, 10);  // held from its only key
    EXPECT_NEAR(sprite.opacity(), 128, 1);
    EXPECT_FALSE(sprite.isVisible());
    EXPECT_EQ(sprite.describePicture(), "a.png");
    EXPECT_EQ(heard, (std::vector<std::string>{"begin@0"}));

    frames(30);
    // An ease on a key shapes the stretch after it, here from 30 to 60.
    EXPECT_NEAR(sprite.position().x, 125, 0.01);  // 100 + 100 * 0.5 squared
    EXPECT_TRUE(sprite.isVisible());
    EXPECT_EQ(sprite.describePicture(), "b.png");
    EXPECT_EQ(sprite.color(), (Color3{255, 0, 0}));  // its only key holds from the start

    // This runs to 65, past the end at 60. Values stay on the last key, the callback is heard once
    // and the action removes itself.
    frames(20);
    EXPECT_FLOAT_EQ(sprite.position().x, 200);
    EXPECT_EQ(heard, (std::vector<std::string>{"begin@0", "half@30", "last"}));
    EXPECT_EQ(root->runningActionCount(), 0u);
    EXPECT_EQ(play->currentFrame(), 60);
    EXPECT_TRUE(problems::take().empty());
}

TEST_F(TimelineFixture, ABoundCopyPlaysOnTheCallersNodeAndLoopsWithEachPassHeard) {
    auto mine = Sprite::create();
    scene->addChild(mine);
    TimelinePtr play = star();
    play->bindFirstTrack(*mine);
    // Unlike the test above, play() comes before runAction() here. The start frame must survive
    // that order and show at once.
    play->play(30, true);
    mine->runAction(play);
    EXPECT_FLOAT_EQ(mine->position().x, 100);

    // One long frame runs over the end twice: each pass is heard, in order.
    frame(1.25f);  // 75 frames from 30: to 60, again from 30 to 60, and on to 45
    // No begin@0 is heard, because a looping play goes back to the frame it started from, 30, and
    // not to 0.
    EXPECT_EQ(heard, (std::vector<std::string>{"half@30", "last", "half@30", "last", "half@30"}));
    EXPECT_NEAR(play->currentFrame(), 45, 1);
    EXPECT_NEAR(mine->position().x, 125, 1);
    EXPECT_EQ(mine->runningActionCount(), 1u);

    // The template is untouched: another copy starts from frame 0 on its own node.
    auto other = Sprite::create();
    scene->addChild(other);
    TimelinePtr second = star();
    second->bindFirstTrack(*other);
    // There is no play() call for this copy: running it is enough to start it.
    other->runAction(second);
    frames(15);
    EXPECT_NEAR(other->position().x, 50, 0.01);
    EXPECT_TRUE(problems::take().empty());
}

TEST_F(TimelineFixture, TheLastFrameCallbackMayStopEverythingOnTheNode) {
    auto mine = Sprite::create();
    scene->addChild(mine);
    TimelinePtr play = star();
    play->bindFirstTrack(*mine);
    // The callback runs while the node's own timeline is being stepped, and it both adds an action
    // and removes all of them, including the one calling it. It captures a plain reference so that
    // it does not hold an owning pointer to the node it hangs on.
    play->setLastFrameCallback([&mine = *mine] {
        mine.runAction(sequence({scaleTo(0.1f, 1.2f), scaleTo(0.1f, 0.5f)}));
        mine.stopAllActions();
        mine.setVisible(false);
    });
    mine->runAction(play);
    play->play(0, true);
    frames(70);
    EXPECT_FALSE(mine->isVisible());
    EXPECT_EQ(mine->runningActionCount(), 0u);
    // The play was set to loop, but stopping it inside the callback leaves the node on the last
    // key; another pass would have moved x back towards 0.
    EXPECT_FLOAT_EQ(mine->position().x, 200);
}

TEST_F(TimelineFixture, FrameSequencesAreWrittenOnceAndMissingPartsAreReported) {
    support::writeText(asset("fx/frames.csb"), R"(<layout>
  <timeline>
    <track>
      <repeat var="i" count="4"><key at="{i*2}" frame="f{i}.png"/></repeat>
    </track>
    <track target="7"><key at="1" x="3"/></track>
    <track><key at="0" ease="wobble" scale="2" size="3"/></track>
  </timeline>
</layout>)");
    TimelinePtr t = Layout::loadTimeline("fx/frames.csb");
    ASSERT_NE(t, nullptr);
    // With no duration given, the latest key sets the end: i = 3 puts it at 3 * 2 = 6.
    EXPECT_EQ(t->lastFrame(), 6);
    auto reported = problems::take();
    ASSERT_EQ(reported.size(), 2u);
    EXPECT_NE(reported[0].find("frames.csb:7"), std::string::npos) << reported[0];
    EXPECT_NE(reported[0].find("wobble"), std::string::npos);
    EXPECT_NE(reported[1].find("size"), std::string::npos);

    auto mine = Sprite::create();
    scene->addChild(mine);
    TimelinePtr play = t->copy();
    mine->runAction(play);
    std::vector<std::string> shown;
    for (int i = 0; i < 7; ++i) {
        // The picture is read before the step, so entry i is what frame i shows. With a key on
        // every second frame, each picture but the last appears twice.
        shown.push_back(mine->describePicture());
        frame();
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"f0.png", "f0.png", "f1.png", "f1.png", "f2.png", "f2.png",
                                               "f3.png"}));
    auto missing = problems::take();
    // The target can be looked up only once the timeline has a node to run on, so this report
    // comes from running and not from loading. It comes once, not once per frame.
    ASSERT_EQ(missing.size(), 1u);
    EXPECT_NE(missing[0].find("names node 7"), std::string::npos) << missing[0];
    // The unknown ease and the bad size attribute do not cost the key its valid scale.
    EXPECT_FLOAT_EQ(mine->scale(), 2);

    support::writeText(asset("fx/still.csb"), "<layout><node/></layout>");
    // A layout that loads but holds no timeline also gives null, with a report naming the file.
    EXPECT_EQ(Layout::loadTimeline("fx/still.csb"), nullptr);
    EXPECT_EQ(Layout::loadTimeline("fx/none.csb"), nullptr);
    reported = problems::take();
    ASSERT_EQ(reported.size(), 2u);
    EXPECT_NE(reported[0].find("still.csb"), std::string::npos);
    EXPECT_NE(reported[1].find("none.csb"), std::string::npos);
}
