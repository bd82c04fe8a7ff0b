/*
 * Shows text-and-title boxes as dialogs marked with one kind, and finds or closes them again by
 * that kind, so the waiting boxes live in the dialog code and nothing is stored here.
 */
#include "engine/platform/MessageBox.h"

#include "engine/base/Log.h"
#include "engine/ui/Dialog.h"

namespace engine {

namespace {

constexpr std::string_view kKind = "message";

std::vector<MessageBoxEntry> entries(const std::vector<DialogEntry>& dialogs) {
    std::vector<MessageBoxEntry> out;
    out.reserve(dialogs.size());
    for (const auto& d : dialogs) {
        out.push_back({d.title, d.text});
    }
    return out;
}

}  // namespace

void MessageBox::show(std::string_view text, std::string_view title) {
    log::info("message box: {}: {}", title, text);
    // Button 0, OK, is the primary one, and the null callback means the answer is reported to
    // nobody.
    Dialog::open({std::string(title), std::string(text), {"OK"}, 0, nullptr, std::string(kKind)});
}

std::vector<MessageBoxEntry> MessageBox::waiting() {
    return entries(Dialog::waiting(kKind));
}

std::vector<MessageBoxEntry> MessageBox::dismissAll() {
    return entries(Dialog::closeAll(kKind));
}

// No kind is passed, so this is not limited to message boxes.
void MessageBox::reset() {
    Dialog::reset();
}

}  // namespace engine
