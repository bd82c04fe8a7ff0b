/*
 * Keeps requests in a queue whose front entry alone has a node on the stage's overlay. Opening a
 * box appends to the queue and presents the front if nothing is showing; a button click removes
 * the front, presents the next and then calls the request's callback. Closing by kind takes
 * entries out of the same queue. The node itself is laid out once, from init, with heights worked
 * out from the measured text and the optional content.
 */
#include "engine/ui/Dialog.h"

#include "engine/base/Engine.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Button.h"
#include "engine/ui/FontStore.h"
#include "engine/ui/Label.h"
#include "engine/ui/RoundedBox.h"

#include <algorithm>
#include <deque>

namespace engine {

namespace {

// The game's look: violet frames with a gold edge around cream, green for the way on.
constexpr Color4 kVioletDeep{42, 20, 99};
constexpr Color4 kViolet{75, 35, 153};
constexpr Color4 kVioletLight{123, 79, 214};
constexpr Color4 kGold{255, 178, 30};
constexpr Color4 kCream{255, 246, 229};
constexpr Color4 kCreamEdge{232, 210, 166};
constexpr Color4 kGreenTop{111, 220, 90};
constexpr Color4 kGreenBottom{47, 158, 58};
constexpr Color4 kGreenEdge{29, 107, 39};
constexpr Color4 kShade{0, 0, 0, 140};

constexpr int kDialogZ = 1000;
constexpr float kWidth = 620;
constexpr float kFrame = 16;       // violet seen around the cream surface
constexpr float kHeader = 74;      // the title's band
constexpr float kBareHeader = 30;  // the band when there is no title
constexpr float kTextWidth = 532;
constexpr float kTextMaxHeight = 300;
constexpr float kButtonHeight = 64;
constexpr float kButtonMaxWidth = 230;
constexpr float kGap = 24;

// The node stays null until the request reaches the front and is shown. The request is kept beside
// it because the callback and the kind are still needed then.
struct Waiting {
    DialogRequest request;
    std::shared_ptr<Dialog> node;
};

std::deque<Waiting>& queue() {
    static std::deque<Waiting> q;
    return q;
}

/// Shows the oldest box when none is showing.
void present() {
    auto& q = queue();
    // A front entry with a node is already on screen, so calling this after any change to the
    // queue is harmless.
    if (q.empty() || q.front().node) {
        return;
    }
    q.front().node = make<Dialog>(q.front().request);
    Engine::stage().overlay().addChild(q.front().node, kDialogZ);
}

void answer(const Dialog* which, std::size_t button) {
    auto& q = queue();
    // Comparing the node means that a second click on the same box, or one arriving after
    // closeAll, cannot answer the box that came after it.
    if (q.empty() || q.front().node.get() != which) {
        return;  // already closed
    }
    // The entry is moved out before the pop, which keeps the node and the callback alive until
    // this function returns.
    Waiting done = std::move(q.front());
    q.pop_front();
    done.node->removeFromParent();
    // The next box is presented before the callback runs, so a box opened by the callback waits
    // behind those already queued: with B waiting, an answer to A that opens C gives B, then C.
    present();
    if (done.request.answered) {
        done.request.answered(button);
    }
}

bool matches(const DialogRequest& r, std::string_view kind) {
    return kind.empty() || r.kind == kind;
}

DialogEntry entryOf(const DialogRequest& r) {
    return {r.title, r.text, r.kind};
}

std::shared_ptr<RoundedBox> pill(Size size, bool primary) {
    // A corner radius of half the height makes the ends full half circles.
    auto box = RoundedBox::create(size, size.height / 2, primary ? kGreenTop : kVioletLight);
    box->setFillBottom(primary ? kGreenBottom : kViolet);
    box->setEdge(primary ? kGreenEdge : kGold, 3);
    box->setGloss(55);
    box->setPosition(size.center());
    return box;
}

}  // namespace

// ---- The queue --------------------------------------------------------------------------------

void Dialog::open(DialogRequest request) {
    if (request.buttons.empty()) {
        request.buttons.push_back("OK");
    }
    if (request.buttons.size() > 3) {
        request.buttons.resize(3);
    }
    // There is at least one label by now, so the subtraction cannot wrap below zero. With two
    // buttons, a primary of 5 becomes 1.
    request.primary = std::min(request.primary, request.buttons.size() - 1);
    queue().push_back({std::move(request), nullptr});
    present();
}

std::vector<DialogEntry> Dialog::waiting(std::string_view kind) {
    std::vector<DialogEntry> out;
    for (const auto& w : queue()) {
        if (matches(w.request, kind)) {
            out.push_back(entryOf(w.request));
        }
    }
    return out;
}

std::vector<DialogEntry> Dialog::closeAll(std::string_view kind) {
    std::vector<DialogRequest> closed;
    auto& q = queue();
    for (auto it = q.begin(); it != q.end();) {
        if (!matches(it->request, kind)) {
            ++it;
            continue;
        }
        if (it->node) {
            it->node->removeFromParent();
        }
        // Callbacks are put off until the loop is over, because one that opens or closes a box
        // would change the queue under the iterator.
        closed.push_back(std::move(it->request));
        it = q.erase(it);
    }
    present();
    std::vector<DialogEntry> out;
    for (auto& r : closed) {
        out.push_back(entryOf(r));
        if (r.answered) {
            r.answered(0);
        }
    }
    return out;
}

// Callbacks are dropped with their requests, so code waiting for an answer gets none.
void Dialog::reset() {
    for (auto& w : queue()) {
        if (w.node) {
            w.node->removeFromParent();
        }
    }
    queue().clear();
}

Dialog* Dialog::showing() {
    return queue().empty() ? nullptr : queue().front().node.get();
}

// ---- The box ----------------------------------------------------------------------------------

Dialog::Dialog(const DialogRequest& request)
    : title_(request.title),
      text_(request.text),
      labels_(request.buttons),
      primary_(request.primary),
      content_(request.content) {}

bool Dialog::init() {
    setContentSize(Engine::stage().designSize());
    // Modal: every touch and every turn of the wheel stops here.
    TouchListener l;
    l.swallow = true;
    l.began = [](const Touch&) { return true; };
    addTouchListener(std::move(l));
    addWheelListener({[](Vec2, Vec2) { return true; }});
    // Must run from init and not from the constructor: build takes weak_from_this, which is empty
    // until a shared_ptr owns the box.
    build();
    return true;
}

void Dialog::build() {
    std::string font = FontStore::shared().interfaceFont();
    Size screen = contentSize();

    auto text = Label::create(text_, font, 28, {kTextWidth, 0}, TextAlign::Center, TextVAlign::Top);
    text->setTextColor(kVioletDeep);
    // The first layout has a free height, so a short text takes only the room it needs. Only one
    // taller than the limit gets a fixed height, and the font then shrinks to fit it.
    if (text->contentSize().height > kTextMaxHeight) {
        text->setDimensions({kTextWidth, kTextMaxHeight});
        text->setOverflow(TextOverflow::Shrink);
    }
    float textH = text->contentSize().height;
    // The content brings its own gap, so a box without content has no double space above the
    // buttons.
    float contentH = content_ ? content_->contentSize().height * content_->scaleY() + kGap : 0;
    float header = title_.empty() ? kBareHeader : kHeader;
    // From the bottom up: gap, buttons, gap, content, text, gap. A text 100 high without content
    // gives 24 + 100 + 24 + 0 + 64 + 24 = 236, and a titled panel around it is 74 + 236 + 16 = 326
    // high.
    Size surfaceSize{kWidth - 2 * kFrame, kGap + textH + kGap + contentH + kButtonHeight + kGap};
    Size panelSize{kWidth, header + surfaceSize.height + kFrame};

    auto panel = RoundedBox::create(panelSize, 30, kViolet);
    panel->setFillBottom(kVioletDeep);
    panel->setEdge(kGold, 5);
    panel->setPosition(screen.center());
    addChild(panel);

    if (!title_.empty()) {
        auto title = Label::create(title_, font, 34, {kWidth - 60, kHeader - 16}, TextAlign::Center,
                                   TextVAlign::Center);
        title->setOverflow(TextOverflow::Shrink);
        title->setTextColor(kGold);
        title->enableShadow({0, 0, 0, 150}, {0, -2}, 1);
        title->setPosition(panelSize.width / 2, panelSize.height - header / 2 - 2);
        panel->addChild(title);
    }

    auto surface = RoundedBox::create(surfaceSize, 20, kCream);
    surface->setEdge(kCreamEdge, 2);
    surface->setAnchorPoint({0.5f, 0});
    surface->setPosition(panelSize.width / 2, kFrame);
    panel->addChild(surface);

    text->setAnchorPoint({0.5f, 1});
    text->setPosition(surfaceSize.width / 2, surfaceSize.height - kGap);
    surface->addChild(text);
    if (content_) {
        content_->setIgnoreAnchorForPosition(false);
        content_->setAnchorPoint({0.5f, 0.5f});
        // contentH includes a gap, which is taken off to find the middle. Content 100 high is
        // centred at 24 + 64 + 24 + 50 = 162 above the surface's bottom.
        content_->setPosition(surfaceSize.width / 2, kGap + kButtonHeight + kGap + (contentH - kGap) / 2);
        surface->addChild(content_);
    }

    std::size_t n = labels_.size();
    // The surface is 588 wide. Three buttons share it at (588 - 96) / 3 = 164 each; two could have
    // 258 and are capped at 230. The division relies on open having supplied at least one label.
    float width = std::min(kButtonMaxWidth, (surfaceSize.width - kGap * (n + 1)) / n);
    float row = n * width + (n - 1) * kGap;
    // The centre of the first button, with the row centred as a whole: two buttons make a row of
    // 484, so they sit at 167 and 421.
    float x = (surfaceSize.width - row) / 2 + width / 2;
    // The buttons belong to the box, so a strong pointer in their listeners would form a cycle and
    // keep the box alive for good.
    std::weak_ptr<Node> weak = weak_from_this();
    for (std::size_t i = 0; i < n; ++i) {
        bool primary = i == primary_;
        auto button = make<Button>();
        button->setContentSize({width, kButtonHeight});
        button->setPosition(x + i * (width + kGap), kGap + kButtonHeight / 2);
        auto back = pill(button->contentSize(), primary);
        button->addChild(back, -1);
        button->setTitleFontName(font);
        button->setTitleFontSize(30);
        button->setTitleText(labels_[i]);
        button->titleLabel().setOverflow(TextOverflow::Shrink);
        button->titleLabel().setDimensions({width - 24, kButtonHeight - 8});
        button->titleLabel().setAlignment(TextAlign::Center);
        button->titleLabel().setVerticalAlignment(TextVAlign::Center);
        button->setTitleColor({255, 255, 255, 255});
        button->titleLabel().enableOutline(primary ? kGreenEdge : kVioletDeep, 2);
        // Held down, the button sinks a little.
        std::weak_ptr<Node> weakBack = back;
        button->addTouchEventListener([weakBack](Widget& sender, TouchPhase phase) {
            // Every phase other than Began restores full size, so a touch that ends or is
            // cancelled does not leave the button small.
            float k = phase == TouchPhase::Began ? 0.95f : 1.0f;
            if (auto b = weakBack.lock()) {
                b->setScale(k);
            }
            static_cast<Button&>(sender).titleLabel().setScale(k);
        });
        button->addClickEventListener([weak, i](Widget&) {
            if (auto self = weak.lock()) {
                answer(static_cast<Dialog*>(self.get()), i);
            }
        });
        surface->addChild(button);
        buttons_.push_back(button);
    }
}

void Dialog::draw(Renderer& renderer, const DrawState& state) {
    Size s = contentSize();
    // The shade fades with the box: its alpha of 140 stays 140 at opacity 255 and becomes 70 at
    // 128.
    renderer.fillRect(
        state.world, {0, 0, s.width, s.height},
        {kShade.r, kShade.g, kShade.b, static_cast<std::uint8_t>(kShade.a * state.opacity / 255)});
}

}  // namespace engine
