/*
 * Measures the area a node draws on, renders that area or the whole screen to an image, and passes
 * the file's path to the social manager. Control runs from sharePanel to savePanel, which measures
 * with coveredArea, draws, and starts the save; the save's callback then calls share. Both sharing
 * routes write to the same file name, and an empty path stands for failure along the way.
 */
#include "game/social/SharePicture.h"

#include "engine/base/Engine.h"
#include "engine/base/Log.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Button.h"
#include "game/core/Singleton.h"
#include "game/social/FBLogin.h"
#include "game/social/FacebookManager.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>

namespace SharePicture {

namespace {

// Grows area over the subtree by recursion; any records whether area holds a real box yet. An
// invisible node ends the walk for everything below it, and so does a button when buttons are left
// out.
void cover(const engine::Node& node, bool withoutButtons, bool& any, engine::Rect& area) {
    if (!node.isVisible() || (withoutButtons && dynamic_cast<const engine::Button*>(&node))) {
        return;
    }
    const engine::Size size = node.contentSize();
    // A plain node or layer only holds others: its own size draws nothing.
    const bool draws = typeid(node) != typeid(engine::Node) && typeid(node) != typeid(engine::Layer);
    if (draws && size.width > 0 && size.height > 0) {
        engine::Rect box = node.worldBoundingBox();
        if (node.rotation() != 0) {
            // A node that turns (the rays behind a trophy) stands for its own square: the corners
            // its turning sweeps are the faded edges of a glow, and would only add empty margins.
            const engine::Transform t = node.nodeToWorld();
            // The hypotenuses give the lengths of the transformed axes, so scale counts and the
            // angle drops out. A 100 by 100 node turned 45 degrees at scale 1 has a bounding box
            // about 141 wide; turned is 100 wide, and the origin moves in by about 20.7 to keep
            // the centre.
            const engine::Size turned{size.width * std::hypot(t.a, t.b), size.height * std::hypot(t.c, t.d)};
            box = {box.origin.x + (box.size.width - turned.width) / 2,
                   box.origin.y + (box.size.height - turned.height) / 2, turned.width, turned.height};
        }
        // The first box replaces area outright; joining it to the initial rectangle would let that
        // rectangle stretch the result.
        if (!any) {
            area = box;
            any = true;
        } else {
            const float left = std::min(area.origin.x, box.origin.x);
            const float bottom = std::min(area.origin.y, box.origin.y);
            const float right = std::max(area.origin.x + area.size.width, box.origin.x + box.size.width);
            const float top = std::max(area.origin.y + area.size.height, box.origin.y + box.size.height);
            area = {left, bottom, right - left, top - bottom};
        }
    }
    // Children are visited even when the node itself draws nothing, and may extend the area beyond
    // their parent's box.
    for (const engine::NodePtr& child : node.children()) {
        cover(*child, withoutButtons, any, area);
    }
}

void share(const std::string& path, const std::string& caption) {
    if (!path.empty() && Singleton<FacebookManager>::exists()) {
        FacebookManager::getInstance()->onSharePhoto(path, caption);
    }
}

}  // namespace

std::string wonItemCaption() {
    return "I just Won a item in This Amazing Vizir and Slots Game \n" + FacebookManager::storeLink();
}

engine::Rect coveredArea(const engine::Node& node, bool withoutButtons) {
    bool any = false;
    engine::Rect area;
    cover(node, withoutButtons, any, area);
    return area;
}

void savePanel(engine::Node& node, const std::string& fileName,
               std::function<void(const std::string&)> done) {
    // Buttons need no flag here: those sharePanel has hidden are invisible by now, and cover skips
    // them.
    engine::Rect area = coveredArea(node);
    area.origin = {std::floor(area.origin.x), std::floor(area.origin.y)};
    area.size = {std::ceil(area.size.width), std::ceil(area.size.height)};
    engine::Renderer* renderer = engine::Engine::stage().renderer();
    auto target = engine::RenderTarget::create(area.size);
    // The order of the tests matters: begin runs only with a usable size and a renderer, so this
    // early exit never leaves a begun target without its end.
    if (area.size.width < 1 || area.size.height < 1 || !renderer || !target->begin()) {
        engine::log::info("the share picture could not be drawn");
        if (done) {
            done("");
        }
        return;
    }
    // Drawing starts from the parent's world transform, so the scale and position of the ancestors
    // still apply. The shift then brings the area's corner to the picture's origin: an area at
    // (120, 80) gets -120 and -80.
    const engine::Transform parent = node.parent() ? node.parent()->nodeToWorld() : engine::Transform{};
    engine::Transform shift;
    shift.tx = -area.origin.x;
    shift.ty = -area.origin.y;
    node.visit(*renderer, engine::DrawState{.world = shift * parent});
    target->end();
    // The callback also captures target, which keeps a handle to it until the save has reported
    // back.
    target->savePng(fileName, [target, done = std::move(done)](const std::string& path) {
        if (done) {
            done(path);
        }
    });
}

void sharePanel(engine::Node& node, const std::string& caption, bool withoutButtons) {
    // Buttons are hidden for the moment of the drawing, and shown again at once.
    std::vector<engine::Node*> hidden;
    // Only buttons that were visible are recorded, so one that was already hidden stays hidden
    // afterwards. The node passed in is not tested itself, only what lies below it.
    std::function<void(engine::Node&)> hideButtons = [&](engine::Node& n) {
        for (const engine::NodePtr& child : n.children()) {
            if (dynamic_cast<engine::Button*>(child.get()) && child->isVisible()) {
                child->setVisible(false);
                hidden.push_back(child.get());
            } else {
                hideButtons(*child);
            }
        }
    };
    if (withoutButtons) {
        hideButtons(node);
    }
    savePanel(node, kFile, [caption](const std::string& path) { share(path, caption); });
    // The drawing is finished when savePanel returns, even if the file is reported later, so the
    // buttons can come back here without appearing in the picture.
    for (engine::Node* button : hidden) {
        button->setVisible(true);
    }
}

bool shareCardOnce(engine::Node& card, engine::Node& shareButton, const std::string& caption) {
    if (!FacebookManager::isLoggedIntoFacebook()) {
        FBLogin::open();
        return false;
    }
    sharePanel(card, caption, true);
    shareButton.setColor({100, 100, 100});
    // Any node can serve as the share button and be greyed, but only a real Button can be
    // disabled.
    if (auto* button = dynamic_cast<engine::Button*>(&shareButton)) {
        button->setEnabled(false);
    }
    return true;
}

void shareScreen(const std::string& caption, std::function<void(bool ok)> done) {
    engine::RenderTarget::captureScreen(kFile,
                                        [caption, done = std::move(done)](bool ok, const std::string& path) {
                                            if (done) {
                                                done(ok);
                                            }
                                            if (ok) {
                                                share(path, caption);
                                            }
                                        });
}

}  // namespace SharePicture
