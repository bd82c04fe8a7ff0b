#include "game/popups/QuitGame.h"

#include "engine/assets/Layout.h"
#include "engine/ui/Button.h"
#include "game/popups/PopupParts.h"
#include "game/vizir/FourCard.h"
#include "game/vizir/PlayVizir.h"

namespace {

constexpr const char* kLayout = "quitGame/Scene.csb";
constexpr int kPanel = 24;
constexpr int kLeaveButton = 27;
constexpr int kStayButton = 28;

}  // namespace

std::shared_ptr<QuitGame> QuitGame::create() {
    return engine::make<QuitGame>();
}

QuitGame::~QuitGame() {
    popups::emptyTextureCache();
}

bool QuitGame::init() {
    popups::addShade(*this);
    engine::Node& panel = engine::addLayout(*this, kLayout).child(kPanel);
    popups::onPress(panel.child<engine::Button>(kLeaveButton), [this] { leave(); });
    popups::onPress(panel.child<engine::Button>(kStayButton), [this] { stay(); });
    return true;
}

void QuitGame::stay() {
    FourCard::canClick = true;
    PlayVizir::canPlay = true;
    removeFromParent();
}

void QuitGame::leave() {
    // Whatever map is selected, Leave leaves for the map the room came from (the day map when
    // none is named). The room gives back only the chips it has not charged to the server: chips
    // the server has taken would come back on the screen and vanish with its next answer.
    if (auto* room = dynamic_cast<PlayVizir*>(parent())) {
        room->leaveRoom();
    }
}
