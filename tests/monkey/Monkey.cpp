#include "monkey/Monkey.h"

#include "drive/Screens.h"
#include "engine/base/Engine.h"
#include "engine/base/Log.h"
#include "engine/platform/MessageBox.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/Label.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/TextField.h"
#include "game/GameProbe.h"
#include "game/common/PlayPanel.h"
#include "game/core/FrontScene.h"
#include "game/maps/ScrollMap.h"
#include "game/popups/TutorialLayer.h"
#include "game/vizir/PlayVizir.h"
#include "support/Headless.h"

#include <cxxabi.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <vector>

namespace monkey {

namespace {

constexpr float kWidth = 1136;
constexpr float kHeight = 640;
/// Actions away from the title and the day map before the monkey looks for the way out.
constexpr int kPatience = 40;
/// Tries (Back, or a visible close) that the way out may take.
constexpr int kEscapeTries = 16;
/// Actions between two comparisons with a fresh sign-in.
constexpr int kAgreementEvery = 12;
/// The network stays away for at most this many actions.
constexpr int kLongestOutage = 6;
/// Checks in a row that find a screen with nothing on it before it counts as not built yet.
constexpr int kEmptyChecks = 3;
/// One tap in this many is a window's mouse click: press and release in the same frame.
constexpr int kClickEvery = 3;
/// On the day map, one action in this many walks into the first city's room as a player would.
constexpr int kRoomVisitEvery = 25;
/// The day map's road and the cities on it.
constexpr int kCityRoad = 100;
constexpr int kCityContainer = 101;
/// The menu of the day map's play panel, which holds Play.
constexpr int kPlayPanelMenu = 1014;
/// The bingo room's button that buys one card.
constexpr int kOneCardButton = 225;

std::string className(const engine::Node& node) {
    int status = 0;
    char* out = abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, &status);
    std::string name = status == 0 && out ? out : typeid(node).name();
    std::free(out);
    return name;
}

// Where a crash happened, for the signal handler: it may only write what is already there.
char crashLine[160] = "";

void onCrash(int signal) {
    [[maybe_unused]] auto n = ::write(STDERR_FILENO, crashLine, std::strlen(crashLine));
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

void collect(const engine::Node& node, std::vector<const engine::Node*>& out) {
    if (!node.isVisible()) {
        return;
    }
    out.push_back(&node);
    for (const engine::NodePtr& child : node.children()) {
        collect(*child, out);
    }
}

bool onScreen(const engine::Node& node) {
    if (!node.isVisibleOnScreen()) {
        return false;
    }
    const engine::Rect b = node.worldBoundingBox();
    return b.size.width * b.size.height > 4 && b.origin.x < kWidth && b.origin.y < kHeight &&
           b.origin.x + b.size.width > 0 && b.origin.y + b.size.height > 0;
}

/// A city on the day map's road: a picture that takes taps of its own, not a button.
bool isDayMapCity(const engine::Node& node) {
    const engine::Node* container = node.parent();
    if (!container || container->tag() != kCityContainer || !drive::screens::running<ScrollMap>()) {
        return false;
    }
    for (const engine::Node* up = container->parent(); up; up = up->parent()) {
        if (up->tag() == kCityRoad) {
            return true;
        }
    }
    return false;
}

bool isControl(const engine::Node& node) {
    return dynamic_cast<const engine::Button*>(&node) || dynamic_cast<const engine::CheckBox*>(&node) ||
           dynamic_cast<const engine::MenuItem*>(&node) || dynamic_cast<const engine::TextField*>(&node) ||
           isDayMapCity(node);
}

bool looksLikeAClose(const engine::Node& node) {
    std::string words = node.describePicture() + " " + node.name() + " " + node.describeText();
    std::transform(words.begin(), words.end(), words.begin(), [](unsigned char c) {
        return std::isalpha(c) ? static_cast<char>(std::tolower(c)) : ' ';
    });
    // Whole words only: a picture named after a social network is no "ok". A reward's "collect"
    // and the results' "continue" are the way on from screens that Back does not leave.
    std::istringstream in(words);
    for (std::string word; in >> word;) {
        for (const char* hint :
             {"close", "cross", "back", "exit", "cancel", "ok", "no", "yes", "collect", "continue"}) {
            if (word == hint) {
                return true;
            }
        }
    }
    return false;
}

/// Names a close-like control for the way out, the same from one frame to the next.
std::string closeKey(const engine::Node& node) {
    return className(node) + " " + std::to_string(node.tag()) + " " + node.describePicture() + " " +
           node.describeText();
}

/// Every node the player sees now: the running scene's and the host dialogs'.
std::vector<const engine::Node*> shown() {
    std::vector<const engine::Node*> all;
    auto& stage = engine::Engine::stage();
    if (engine::Scene* scene = stage.runningScene()) {
        collect(*scene, all);
    }
    collect(stage.overlay(), all);
    std::vector<const engine::Node*> out;
    std::copy_if(all.begin(), all.end(), std::back_inserter(out),
                 [](const engine::Node* n) { return onScreen(*n); });
    return out;
}

/// The screens of the running scene, by class ("ScrollMap", "FrontScene + LevelUp").
std::string screenName() {
    engine::Scene* scene = engine::Engine::stage().runningScene();
    if (!scene) {
        return "no scene";
    }
    std::string name;
    for (const engine::NodePtr& child : scene->children()) {
        if (dynamic_cast<engine::Layer*>(child.get())) {
            name += (name.empty() ? "" : " + ") + className(*child);
        }
    }
    return name.empty() ? "a scene of no screen" : name;
}

/// A scene whose screens hold nothing: a screen still to be built.
bool isEmptyScreen() {
    auto& stage = engine::Engine::stage();
    engine::Scene* scene = stage.runningScene();
    if (!scene || stage.isInTransition() || scene->children().empty()) {
        return false;
    }
    return std::all_of(scene->children().begin(), scene->children().end(),
                       [](const engine::NodePtr& c) { return c->children().empty(); });
}

/// A tutorial step shown on the running scene, or nullptr: it takes every touch but its way on.
const TutorialLayer* tutorialStep(const engine::Node& node) {
    if (const auto* overlay = dynamic_cast<const TutorialLayer*>(&node); overlay && overlay->step()) {
        return overlay;
    }
    for (const engine::NodePtr& child : node.children()) {
        if (const TutorialLayer* found = tutorialStep(*child)) {
            return found;
        }
    }
    return nullptr;
}

const TutorialLayer* tutorialStep() {
    engine::Scene* scene = engine::Engine::stage().runningScene();
    return scene ? tutorialStep(*scene) : nullptr;
}

std::string describe(const game::ProfileProbe& p) {
    std::ostringstream s;
    s << "player " << p.id << ": " << p.coins << " coins, " << p.chips << " chips";
    if (p.heldChips > 0) {
        s << " (and " << p.heldChips << " held for cards not yet dealt)";
    }
    s << ", level " << p.level;
    return s.str();
}

}  // namespace

std::string MonkeyReport::summary() const {
    std::ostringstream s;
    s << "monkey, seed " << seed << ": " << actions << " actions, " << restarts << " starts again, "
      << agreements << " fresh sign-ins agreed, " << escapes << " ways out walked\n  screens:";
    for (const auto& [name, count] : screens) {
        s << " " << name << " (" << count << ")";
    }
    if (!unbuilt.empty()) {
        s << "\n  screens still empty, left by starting again:";
        for (const auto& name : unbuilt) {
            s << " " << name;
        }
    }
    if (!ok()) {
        s << "\n  FAILED at action " << failedAt << ": " << failure
          << "\n  replay: VIZIR_MONKEY_SEED=" << seed << " VIZIR_MONKEY_ACTIONS=" << failedAt + 1
          << (signedIn ? " VIZIR_MONKEY_CONNECTED=1" : "")
          << " VIZIR_MONKEY_TRACE=1 [VIZIR_MONKEY_SHOT=screen.png] monkey_tests "
             "--gtest_also_run_disabled_tests "
             "--gtest_filter=MonkeyLong.DISABLED_Replay";
    }
    return s.str();
}

Monkey::Monkey(MonkeyOptions options) : options_(options), random_(options.seed * 0x9e3779b97f4a7c15ULL + 1) {
    report_.seed = options.seed;
    report_.signedIn = options.signedIn;
}

Monkey::~Monkey() {
    driver_.reset();
    if (!dataDir_.empty()) {
        std::error_code ec;
        std::filesystem::remove_all(dataDir_, ec);
    }
}

int Monkey::pick(int bound) {
    return static_cast<int>(random_() % static_cast<std::uint64_t>(bound));
}

void Monkey::say(const std::string& action) {
    if (options_.trace) {
        std::fprintf(stderr, "[monkey %llu #%d] %s\n", static_cast<unsigned long long>(options_.seed), index_,
                     action.c_str());
    }
}

void Monkey::fail(std::string why) {
    if (!report_.ok()) {
        return;
    }
    report_.failure = std::move(why);
    report_.failedAt = index_;
    // A replay can keep a picture of the screen the failure was found on.
    if (const char* shot = std::getenv("VIZIR_MONKEY_SHOT"); shot && *shot && driver_) {
        driver_->run(std::string("shot ") + shot);
    }
}

void Monkey::start() {
    driver_ = std::make_unique<drive::Driver>(
        drive::DriverOptions{.dataDir = dataDir_,
                             .seed = options_.seed,
                             .freshPlayer = options_.freshPlayer || options_.seed % 2 == 0});
    mayDiffer_ = false;
    signInsSeen_ = 0;
    emptyScreenFor_ = 0;
    sinceHome_ = 0;
    // Into the game the way a player comes in; from there on the monkey is on its own.
    // The title's buttons slide in; a tap before they stand still may miss them, as a player's would.
    auto titleReady = [] {
        const FrontScene* title = drive::screens::running<FrontScene>();
        return drive::screens::signedIn() && drive::screens::guestButton() && title && title->isIntroDone();
    };
    for (int i = 0; i < 120 && !titleReady(); ++i) {
        driver_->wait(0.25);
        if (isHome() && drive::screens::running<ScrollMap>()) {
            return;  // a player with a session goes straight on
        }
    }
    const engine::Node* button =
        options_.signedIn ? drive::screens::connectButton() : drive::screens::guestButton();
    if (!button) {
        fail("the title never offered its " + std::string(options_.signedIn ? "connect" : "guest") +
             " button");
        return;
    }
    tapNode(*button, options_.signedIn ? "connect" : "play as a guest");
    driver_->wait(3);
}

void Monkey::restart() {
    ++report_.restarts;
    driver_.reset();
    engine::problems::take();
    start();
}

const char* Monkey::tapOrClick() {
    return pick(kClickEvery) == 0 ? "click" : "tap";
}

void Monkey::tapNode(const engine::Node& node, const char* what) {
    engine::Vec2 at = drive::screens::middle(node);
    at.x = std::clamp(at.x, 1.0f, kWidth - 1);
    at.y = std::clamp(at.y, 1.0f, kHeight - 1);
    std::ostringstream line;
    line << tapOrClick() << " " << at.x << " " << at.y;
    say(line.str() + "  (" + what + ": " + className(node) + " " + std::to_string(node.tag()) + " " +
        node.describePicture() + node.describeText() + ")");
    driver_->run(line.str());
}

bool Monkey::isHome() const {
    auto& stage = engine::Engine::stage();
    if (stage.isInTransition() || !engine::MessageBox::waiting().empty()) {
        return false;
    }
    if (drive::screens::running<FrontScene>()) {
        return true;
    }
    return drive::screens::running<ScrollMap>() && ScrollMap::buttonclickAble && !tutorialStep();
}

void Monkey::act() {
    static const std::array<const char*, 8> kTexts{
        "a",         "Hello there",      "1234567890", "\xc3\xbc\xc3\x9f",
        "<b>&amp;'", "\xf0\x9f\x98\x80", "     ",      "%s%n%x"};
    static const std::array<double, 5> kWaits{0.1, 0.5, 1, 2, 4};
    static const std::array<double, 5> kLatencies{0, 0.1, 0.5, 2, 6};
    if (!driver_->isOnline() && ++offlineFor_ > kLongestOutage) {
        say("network on");
        driver_->run("network on");
        offlineFor_ = 0;
        return;
    }
    // A player takes a tutorial step's way on now and then, so that a fresh start goes on past it.
    if (const TutorialLayer* step = tutorialStep(); step && step->wayOn() && pick(4) == 0) {
        tapNode(*step->wayOn(), "the tutorial's way on");
        driver_->wait(1.0 / 30);
        return;
    }
    if (isHome() && drive::screens::running<ScrollMap>() && pick(kRoomVisitEvery) == 0) {
        visitFirstCity();
        return;
    }
    const int r = pick(100);
    std::vector<const engine::Node*> nodes = shown();
    std::vector<const engine::Node*> controls;
    std::copy_if(nodes.begin(), nodes.end(), std::back_inserter(controls),
                 [](const engine::Node* n) { return isControl(*n); });
    if (r < 40 && !controls.empty()) {
        tapNode(*controls[static_cast<std::size_t>(pick(static_cast<int>(controls.size())))], "control");
    } else if (r < 52 && !nodes.empty()) {
        tapNode(*nodes[static_cast<std::size_t>(pick(static_cast<int>(nodes.size())))], "node");
    } else if (r < 60) {
        std::ostringstream line;
        line << tapOrClick() << " " << pick(1136) << " " << pick(640);
        say(line.str());
        driver_->run(line.str());
    } else if (r < 70) {
        std::ostringstream line;
        int x = pick(1136);
        int y = pick(640);
        if (pick(2) == 0) {
            line << "drag " << x << " " << y << " " << x << " " << pick(640);  // a scroll
        } else {
            line << "drag " << x << " " << y << " " << pick(1136) << " " << pick(640);
        }
        say(line.str());
        driver_->run(line.str());
    } else if (r < 78) {
        say("back");
        driver_->run("back");
        driver_->wait(0.2);
    } else if (r < 83) {
        std::string line = std::string("type ") + kTexts[static_cast<std::size_t>(pick(kTexts.size()))];
        say(line);
        driver_->run(line);
    } else if (r < 93) {
        std::string line = "wait " + std::to_string(kWaits[static_cast<std::size_t>(pick(kWaits.size()))]);
        say(line);
        driver_->run(line);
    } else if (r < 96) {
        std::string line =
            "latency " + std::to_string(kLatencies[static_cast<std::size_t>(pick(kLatencies.size()))]);
        say(line);
        driver_->run(line);
    } else {
        bool off = driver_->isOnline();
        say(off ? "network off" : "network on");
        driver_->run(off ? "network off" : "network on");
        if (off) {
            mayDiffer_ = true;
            signInsSeen_ = driver_->signIns();
            offlineFor_ = 0;
        }
    }
    // Every action lets a frame or two go by, so that what it started shows.
    driver_->wait(1.0 / 30);
}

void Monkey::visitFirstCity() {
    say("walking into the first city's room");
    // The first city stands at the road's start: scroll back there first.
    say("drag 700 150 700 450");
    driver_->run("drag 700 150 700 450");
    driver_->wait(0.5);
    const std::vector<const engine::Node*> nodes = shown();
    auto first = std::find_if(nodes.begin(), nodes.end(),
                              [](const engine::Node* n) { return n->tag() == 0 && isDayMapCity(*n); });
    if (first == nodes.end()) {
        say("the first city is not in sight");
        return;
    }
    tapNode(**first, "the first city");
    driver_->wait(1);
    ScrollMap* map = drive::screens::running<ScrollMap>();
    if (!map) {
        return;
    }
    const engine::Node* menu = map->playPanel().findChild(kPlayPanelMenu);
    const engine::Node* play = menu ? menu->findChild(PlayPanel::kPlayItem) : nullptr;
    if (play && onScreen(*play)) {
        tapNode(*play, "Play");
        driver_->wait(4);
        if (pick(2) == 0) {
            playARound();
        }
    }
}

void Monkey::playARound() {
    // One card, then taps on the card now and then until the round's results show or the room
    // is gone; the results screen is the monkey's again.
    const engine::Node* oneCard = nullptr;
    for (int i = 0; i < 20 && !oneCard; ++i) {
        for (const engine::Node* n : shown()) {
            if (n->tag() == kOneCardButton && dynamic_cast<const engine::Button*>(n) &&
                drive::screens::running<PlayVizir>()) {
                oneCard = n;
            }
        }
        if (!oneCard) {
            driver_->wait(0.5);
        }
    }
    if (!oneCard) {
        return;
    }
    say("playing a round out");
    tapNode(*oneCard, "one card");
    for (int i = 0; i < 900 && drive::screens::running<PlayVizir>() && !driver_->hasEnded(); ++i) {
        driver_->wait(1);
        std::ostringstream line;
        line << "tap " << 380 + pick(380) << " " << 40 + pick(520);
        driver_->run(line.str());
    }
    say("the round is over: " + screenName());
}

bool Monkey::escape() {
    say("no way home for " + std::to_string(sinceHome_) + " actions on " + screenName() +
        ": looking for the way out");
    std::map<std::string, int> tapped;
    for (int attempt = 0; attempt < kEscapeTries; ++attempt) {
        if (driver_->hasEnded()) {
            say("the game closed: that is a way out");
            restart();
            return true;
        }
        if (isHome()) {
            ++report_.escapes;
            sinceHome_ = 0;
            return true;
        }
        // A tutorial step has one way on, and nothing else under it reacts; but a panel above the
        // step (a player menu opened before it) may have to be closed first, so every third try
        // goes to Back and the close buttons instead.
        if (const TutorialLayer* step = tutorialStep(); step && step->wayOn() && attempt % 3 != 2) {
            tapNode(*step->wayOn(), "the tutorial's way on");
            driver_->wait(1.5);
            continue;
        }
        // A close-like control not tapped yet, the topmost (drawn last), comes first: a
        // confirmation's "no", which keeps the player where it is, is followed by its "yes", which
        // leaves. Once each was tapped, Back takes turns with the one tapped least.
        const engine::Node* close = nullptr;
        int fewest = 0;
        for (const engine::Node* n : shown()) {
            if (!isControl(*n) || !looksLikeAClose(*n)) {
                continue;
            }
            const int taps = tapped[closeKey(*n)];
            if (!close || taps <= fewest) {
                close = n;
                fewest = taps;
            }
        }
        if (close && fewest > 0 && attempt % 2 == 0) {
            close = nullptr;
        }
        if (close) {
            ++tapped[closeKey(*close)];
            tapNode(*close, "a way out");
        } else {
            say("back");
            driver_->run("back");
        }
        driver_->wait(1);
    }
    if (isHome() || driver_->hasEnded()) {
        ++report_.escapes;
        sinceHome_ = 0;
        return true;
    }
    return false;
}

bool Monkey::settleAndAgree() {
    for (int i = 0; i < 80 && !driver_->isQuiet(); ++i) {
        driver_->wait(0.25);
    }
    if (!driver_->isQuiet() || driver_->hasEnded() || !drive::screens::signedIn()) {
        return true;  // the game is busy talking: no moment to compare at
    }
    auto game = game::probeProfile();
    auto server = driver_->signInAgain();
    if (!server) {
        fail("a fresh sign-in of this device was refused while the game plays on (" + describe(game) + ")");
        return false;
    }
    // Chips a room took for cards that are not dealt yet are still the server's until the deal.
    auto same = [](const game::ProfileProbe& shownNow, const game::ProfileProbe& onServer) {
        return shownNow.id == onServer.id && shownNow.coins == onServer.coins &&
               shownNow.chips + shownNow.heldChips == onServer.chips && shownNow.level == onServer.level;
    };
    if (!same(game, *server)) {
        // What the game still had to send may be on its way now.
        driver_->wait(3);
        game = game::probeProfile();
        server = driver_->signInAgain();
        if (server && !same(game, *server)) {
            fail("the game shows " + describe(game) + ", a fresh sign-in finds " + describe(*server) +
                 " on " + screenName());
            return false;
        }
    }
    if (drive::screens::running<ScrollMap>()) {
        driver_->wait(ScrollMap::kStatusInterval * 2);
        // The wait may have left the day map: look it up again.
        ScrollMap* map = drive::screens::running<ScrollMap>();
        game = game::probeProfile();
        if (map && (map->hud().coinsLabel().string() != std::to_string(game.coins) ||
                    map->hud().chipsLabel().string() != std::to_string(game.chips))) {
            fail("the day map's strip shows " + map->hud().coinsLabel().string() + " coins and " +
                 map->hud().chipsLabel().string() + " chips, the game holds " + describe(game));
            return false;
        }
    }
    ++report_.agreements;
    return true;
}

void Monkey::check() {
    if (auto problems = engine::problems::take(); !problems.empty()) {
        std::string all;
        for (const auto& p : problems) {
            all += (all.empty() ? "" : "; ") + p;
        }
        fail("required things went missing on " + screenName() + ": " + all);
        return;
    }
    if (driver_->hasEnded()) {
        say("the game ended itself: starting it again");
        restart();
        return;
    }
    const std::string screen = screenName();
    if (screen != lastScreen_) {
        say("now on " + screen);
        lastScreen_ = screen;
    }
    ++report_.screens[screen];
    if (isEmptyScreen()) {
        if (++emptyScreenFor_ >= kEmptyChecks) {
            report_.unbuilt.insert(screenName());
            say(screenName() + " holds nothing yet: starting the game again");
            restart();
        }
        return;
    }
    emptyScreenFor_ = 0;
    sinceHome_ = isHome() ? 0 : sinceHome_ + 1;
    if (sinceHome_ > kPatience && !escape()) {
        fail("the player cannot leave " + screenName() +
             ": Back, the visible close buttons and a tutorial step's way on did not lead to the " +
             "title or the day map in " + std::to_string(kEscapeTries) + " tries");
        return;
    }
    if (mayDiffer_ && driver_->signIns() > signInsSeen_) {
        mayDiffer_ = false;
    }
    if (++sinceAgreement_ >= kAgreementEvery && !mayDiffer_ && driver_->isOnline()) {
        sinceAgreement_ = 0;
        settleAndAgree();
    }
}

MonkeyReport Monkey::run() {
    support::TempFolder folder;
    dataDir_ = folder.path() / "monkey";
    std::signal(SIGSEGV, onCrash);
    std::signal(SIGABRT, onCrash);
    std::signal(SIGFPE, onCrash);
    std::signal(SIGBUS, onCrash);
    index_ = -1;
    start();
    for (index_ = 0; index_ < options_.actions && report_.ok(); ++index_) {
        std::snprintf(crashLine, sizeof crashLine, "\nmonkey: crashed at seed %llu, action %d\n",
                      static_cast<unsigned long long>(options_.seed), index_);
        act();
        check();
        report_.actions = index_ + 1;
    }
    crashLine[0] = '\0';
    driver_.reset();
    dataDir_.clear();
    return report_;
}

}  // namespace monkey
