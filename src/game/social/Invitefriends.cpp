/*
 * Fills a fixed grid with 48 invitable friends a page and keeps the ticked ones as two parallel
 * lists in the social manager. The grid is first filled about four seconds after init, and the
 * show-more button moves on a page and fills it again. A tick on a box is turned from a cell
 * number into a position in the whole friend list before it is written to the manager; select-all
 * writes to the same two lists. After a change of choice the label is rewritten and the send
 * button is switched by the number of ids held. Pictures arrive later than names, so a repeating
 * job copies them into the cells.
 */
#include "game/social/Invitefriends.h"
#include "game/common/Pictures.h"

#include "engine/actions/Actions.h"
#include "engine/assets/Layout.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"
#include "engine/ui/TextField.h"
#include "game/social/FacebookManager.h"
#include "game/social/SocialRules.h"

#include <algorithm>

namespace {

constexpr const char* kLayout = "InviteFriend/inviteFriend.csb";
// These numbers are the tags by which nodes are looked up in the layout, so they must agree with
// the layout file. The grid's cells are tagged 0 to 47, and kCellName and kCellBox are children of
// a cell.
constexpr int kPanel = 3906;
constexpr int kGrid = 505;
constexpr int kCellName = 0, kCellBox = 1;
constexpr int kSelectAll = 504, kSend = 3908, kClose = 849;
constexpr int kSearch = 3910, kSearchText = 3911;
constexpr int kSelectAllState = 3913;
constexpr int kSelectionLabel = 3914;
constexpr const char* kEmptyCell = "InviteFriend/Invite frend/small-box.png";
constexpr const char* kSelectAllPicture = "misc/select_all.png";
constexpr const char* kUnselectPicture = "misc/unselect.png";

void fade(engine::Node& button) {
    button.runAction(engine::sequence({engine::fadeOut(0.1f), engine::fadeIn(0.1f)}));
}

}  // namespace

std::shared_ptr<Invitefriends> Invitefriends::create() {
    return engine::make<Invitefriends>();
}

Invitefriends::Invitefriends() : manager(FacebookManager::getInstance()) {}

Invitefriends::~Invitefriends() {
    engine::TextureStore::shared().removeUnused();
}

bool Invitefriends::init() {
    root = &engine::addLayout(*this, kLayout);
    panel_ = &root->child(kPanel);
    panel_->setScale(1.2f, 1.0f);
    // Accepts each touch that begins and swallows it, so that the screen underneath does not react
    // while this one is open.
    engine::TouchListener modal;
    modal.swallow = true;
    modal.began = [](const engine::Touch&) { return true; };
    addTouchListener(std::move(modal));

    auto more = engine::MenuItemSprite::createWithPictures(
        "misc/show_more.png", "misc/show_more.png", {}, [this](engine::MenuItem&) { RefreshListCallback(); });
    more->setPosition(640, 500);
    more->setScale(2);
    auto menu = engine::Menu::create({more});
    menu->setPosition(0, 0);
    addChild(menu, 1);

    for (int tag : {kClose, kSend, kSelectAll}) {
        panel_->child<engine::Button>(tag).addTouchEventListener(
            [this](engine::Widget& sender, engine::TouchPhase phase) {
                // The buttons act when the finger goes down, not when it is lifted.
                if (phase == engine::TouchPhase::Began) {
                    buttonClicked(sender);
                }
            });
    }
    // Send stays off and dimmed until a change of choice runs updateSendButton.
    auto& send = panel_->child<engine::Button>(kSend);
    send.setEnabled(false);
    send.setOpacity(130);
    // This box is never seen: it is hidden and serves as the memory of whether the next press of
    // select-all ticks the page or clears the choice.
    selectAllState = &panel_->child<engine::CheckBox>(kSelectAllState);
    selectAllState->setSelected(false);
    selectAllState->setVisible(false);
    panel_->child(kSearch).setVisible(false);
    panel_->child(kSearch).child(kSearchText).setVisible(false);
    setSelectionLabel(true);

    using namespace engine;
    // The check is made once. If the friends have not arrived by then the grid stays unbuilt, and
    // selectAll does nothing until the show-more button builds it.
    runAction(sequence({delayTime(0.01f), delayTime(4.0f), callFunc([this] {
                            if (!manager->invitableFriends.empty()) {
                                FriendCalculation();
                            }
                        })}));
    return true;
}

// With none set the text is fixed and does not read selectedCount. The 48 in it is written out, so
// it has to be changed together with kCellsPerPage.
void Invitefriends::setSelectionLabel(bool none) {
    panel_->child<engine::Label>(kSelectionLabel)
        .setString(none ? "You have selected 0 of 48 Friends"
                        : "You have selected " + std::to_string(selectedCount) + " Friends");
}

// ---- Pages --------------------------------------------------------------------------------------

void Invitefriends::FriendCalculation() {
    // Names can be shown at once but pictures cannot, so ImagePopulating looks for them twice a
    // second under this job name, by which RefreshListCallback stops it before turning the page.
    schedule(
        "pictures", [this](float dt) { ImagePopulating(dt); }, 0.5f);
    engine::Node& grid = panel_->child(kGrid);
    const auto& friends = manager->invitableFriends;
    for (int k = 0; k < kCellsPerPage; ++k) {
        auto& cell = grid.child<engine::Sprite>(k);
        auto& box = cell.child<engine::CheckBox>(kCellBox);
        box.addEventListener(
            [this](engine::CheckBox& sender, bool ticked) { selectedVariousEvent(sender, ticked); });
        box.setSelected(false);
        checkBoxes.push_back(&box);
        auto& label = cell.child<engine::Label>(kCellName);
        nameLabels.push_back(&label);
        // The cell's place in the whole list: on page 1, cell 5 is friend 48 * 1 + 5 = 53.
        const int i = kCellsPerPage * currentPage + k;
        if (i < static_cast<int>(friends.size())) {
            label.setString(friends[static_cast<std::size_t>(i)].name);
            label.setTextColor({0, 0, 0, 255});
            box.setVisible(true);
            pictureCells.push_back(&cell);
            // Asks for the picture without waiting. ImagePopulating later finds it in the texture
            // field of the same friend.
            manager->showFriendPicture(false, static_cast<std::size_t>(i));
        } else {
            // Cells past the end of the list show nobody.
            label.setString("");
            box.setVisible(false);
        }
    }
    // Lets selectAll work from now on; before this the cells have not been set up.
    pageBuilt_ = true;
}

void Invitefriends::ImagePopulating(float /*dt*/) {
    engine::Node& grid = panel_->child(kGrid);
    const auto& friends = manager->invitableFriends;
    int shown = 0;
    for (int k = 0; k < kCellsPerPage; ++k) {
        const std::size_t i = static_cast<std::size_t>(kCellsPerPage * currentPage + k);
        // A friend without a texture yet is passed over and tried again on the next run. Pictures
        // already shown are set again, which changes nothing on screen.
        if (i < friends.size() && friends[i].texture) {
            pictures::showAtSize(grid.child<engine::Sprite>(k), friends[i].texture);
            ++shown;
        }
    }
    // Stops looking once the 48 cells have their pictures.
    if (shown == kCellsPerPage) {
        unschedule("pictures");
    }
}

void Invitefriends::RefreshListCallback() {
    // The job reads currentPage, so it is stopped before the page changes; FriendCalculation
    // starts it again for the new page.
    unschedule("pictures");
    // The next press of select-all will tick the new page instead of clearing. The manager's lists
    // are left alone, so friends chosen on earlier pages stay chosen.
    selectAllState->setSelected(false);
    currentPage = SocialRules::nextInvitePage(currentPage, manager->invitableFriends.size());
    engine::Node& grid = panel_->child(kGrid);
    for (int k = 0; k < kCellsPerPage; ++k) {
        // Blanks the cells first, or the last page's pictures would stand beside the new names
        // until the new pictures came.
        grid.child<engine::Sprite>(k).setPicture(kEmptyCell);
    }
    if (!manager->invitableFriends.empty()) {
        FriendCalculation();
    }
}

// ---- Choosing -----------------------------------------------------------------------------------

void Invitefriends::selectedVariousEvent(engine::CheckBox& box, bool ticked) {
    engine::Node* cell = box.parent();
    if (!cell) {
        return;
    }
    // The cell's tag is its index on the page, which is how a box is traced back to its friend.
    const int k = cell->tag();
    if (kCellsPerPage * currentPage + k >= static_cast<int>(manager->invitableFriends.size())) {
        // An empty cell past the end of the list has no friend to choose, so the tick is taken
        // back.
        box.setSelected(false);
        return;
    }
    selectedPlayersDetails(ticked, k);
}

void Invitefriends::selectedPlayersDetails(bool selected, int cell) {
    // Positions count through the whole list, so a choice keeps its meaning when the page changes:
    // page 2, cell 3 is position 99.
    const int position = kCellsPerPage * currentPage + cell;
    if (position < 0 || position >= static_cast<int>(manager->invitableFriends.size())) {
        return;
    }
    if (selected) {
        ++selectedCount;
        // A friend chosen before (on another page, or on this screen opened earlier) is invited
        // once: the choice is not written twice.
        auto& indices = manager->selectedInviteIndices;
        if (std::find(indices.begin(), indices.end(), position) == indices.end()) {
            manager->inviteIds.push_back(manager->invitableFriends[static_cast<std::size_t>(position)].id);
            indices.push_back(position);
        }
    } else {
        // The count starts at 0 with each new screen while the manager's lists live on, so it is
        // kept from going below zero.
        selectedCount = std::max(0, selectedCount - 1);
        auto& indices = manager->selectedInviteIndices;
        auto at = std::find(indices.begin(), indices.end(), position);
        if (at != indices.end()) {
            // The two lists are parallel: the id at a place belongs to the index at the same
            // place. The offset is taken before the erase, which makes the iterator invalid, and
            // the bound guards against an id list that is shorter.
            const auto offset = at - indices.begin();
            indices.erase(at);
            if (offset < static_cast<std::ptrdiff_t>(manager->inviteIds.size())) {
                manager->inviteIds.erase(manager->inviteIds.begin() + offset);
            }
        }
    }
    setSelectionLabel(false);
    updateSendButton();
}

void Invitefriends::updateSendButton() {
    auto& send = panel_->child<engine::Button>(kSend);
    const std::size_t n = manager->inviteIds.size();
    // Judged by the ids in the manager, not by the label's count, so choices kept from an earlier
    // opening weigh too. A full page of 48 may be sent and so may 50; at 51 the button goes dim
    // again.
    const bool ok = n >= 1 && n <= kMostInvited;
    send.setEnabled(ok);
    send.setOpacity(ok ? 255 : 130);
}

void Invitefriends::selectAll() {
    if (!pageBuilt_) {
        return;
    }
    auto& button = panel_->child<engine::Button>(kSelectAll);
    engine::Node& grid = panel_->child(kGrid);
    fade(button);
    // The second press clears the whole choice, friends from other pages included, and not just
    // the ticks of this page.
    if (selectAllState->isSelected()) {
        button.loadTextureNormal(kSelectAllPicture);
        selectAllState->setSelected(false);
        selectedCount = 0;
        manager->selectedInviteIndices.clear();
        manager->inviteIds.clear();
        setSelectionLabel(true);
        for (int k = 0; k < kCellsPerPage; ++k) {
            grid.child(k).child<engine::CheckBox>(kCellBox).setSelected(false);
        }
        updateSendButton();
        return;
    }
    button.loadTextureNormal(kUnselectPicture);
    selectAllState->setSelected(true);
    for (int k = 0; k < kCellsPerPage; ++k) {
        const int position = kCellsPerPage * currentPage + k;
        if (position >= static_cast<int>(manager->invitableFriends.size())) {
            // On a short last page the remaining cells stand for nobody and are left unticked.
            continue;
        }
        grid.child(k).child<engine::CheckBox>(kCellBox).setSelected(true);
        auto& indices = manager->selectedInviteIndices;
        // A friend already in the list keeps his one entry. With 5 of a full page's 48 chosen by
        // hand, this adds 43.
        if (std::find(indices.begin(), indices.end(), position) == indices.end()) {
            manager->inviteIds.push_back(manager->invitableFriends[static_cast<std::size_t>(position)].id);
            indices.push_back(position);
            // The count is of the friends chosen, not of the cells of the page.
            ++selectedCount;
        }
    }
    setSelectionLabel(false);
    updateSendButton();
}

void Invitefriends::buttonClicked(engine::Node& sender) {
    switch (sender.tag()) {
        case kSelectAll:
            selectAll();
            return;
        case kSend:
            fade(sender);
            manager->onInviteFriends();
            return;
        case kClose: {
            fade(sender);
            // The parent may hold the last reference to this layer, so one is kept here until the
            // call that removes it has returned.
            engine::NodePtr keep = self();
            removeFromParent();
            return;
        }
        default:
            return;
    }
}
