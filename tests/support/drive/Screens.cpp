/*
 * Looks into the running scene for tools that drive the game, and finds the title's buttons, its
 * artwork, the place to press on a node and the number of nodes. The scene is searched anew on
 * every call and no result is stored, so a returned pointer should be used before the scene
 * changes. With no scene or no title running, the answers are nullptr, false or 0.
 */
#include "Screens.h"

#include "engine/render/Sprite.h"
#include "game/client/VizirClient.h"
#include "game/core/FrontScene.h"

namespace drive::screens {

namespace {

constexpr int kConnectButton = 2;
constexpr int kGuestButton = 3;

// Counts the node itself too: a leaf gives 1, a node with two leaves gives 3.
int countBelow(const engine::Node& node) {
    int n = 1;
    for (const engine::NodePtr& child : node.children()) {
        n += countBelow(*child);
    }
    return n;
}

const engine::Node* titleButton(int tag) {
    const FrontScene* title = running<FrontScene>();
    if (!title) {
        return nullptr;
    }
    for (const engine::NodePtr& child : title->children()) {
        // The tag is asked of each child of the title in turn. A match that is hidden does not end
        // the search, as a later child may hold a visible button with the same tag.
        if (const engine::Node* button = child->findChild(tag); button && button->isVisibleOnScreen()) {
            return button;
        }
    }
    return nullptr;
}

}  // namespace

const engine::Node* guestButton() {
    return titleButton(kGuestButton);
}

const engine::Node* connectButton() {
    return titleButton(kConnectButton);
}

bool titleShowsArtwork() {
    const FrontScene* title = running<FrontScene>();
    if (!title) {
        return false;
    }
    // A picture counts once its pixels are there to be drawn, not while it is still decoding.
    for (const engine::NodePtr& child : title->children()) {
        for (const engine::NodePtr& art : child->children()) {
            const auto* sprite = dynamic_cast<const engine::Sprite*>(art.get());
            // A node that is no sprite has no pixels to wait for and passes; a sprite needs a
            // frame, a texture and loaded pixels.
            const bool drawn = !sprite || (sprite->frame() && sprite->frame()->texture &&
                                           !sprite->frame()->texture->isAwaitingPixels());
            if (!art->describePicture().empty() && art->isVisibleOnScreen() && drawn) {
                return true;
            }
        }
    }
    return false;
}

bool signedIn() {
    return VizirClient::getInstance()->getGotUpdateFromServer();
}

engine::Vec2 middle(const engine::Node& node) {
    // A box at (10, 20) of size 40 by 60 gives (30, 50).
    const engine::Rect box = node.worldBoundingBox();
    return {box.origin.x + box.size.width / 2, box.origin.y + box.size.height / 2};
}

int nodeCount() {
    engine::Scene* scene = engine::Engine::stage().runningScene();
    return scene ? countBelow(*scene) : 0;
}

}  // namespace drive::screens
