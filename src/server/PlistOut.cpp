/*
 * Appends XML tags to one string as the calls come in, without checking that they nest properly or
 * that keys and values alternate. The constructor writes the opening lines, and text() adds the
 * closing tag to a copy, so it can be called more than once.
 */
#include "server/PlistOut.h"

namespace server {

PlistOut::PlistOut() {
    text_ =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<plist version=\"1.0\">\n";
}

// Goes through the text once, so the ampersands it adds are not escaped again: a<b&c becomes
// a&lt;b&amp;c.
void PlistOut::escaped(std::string_view text) {
    for (const char c : text) {
        switch (c) {
            case '<':
                text_ += "&lt;";
                break;
            case '>':
                text_ += "&gt;";
                break;
            case '&':
                text_ += "&amp;";
                break;
            default:
                text_ += c;
        }
    }
}

PlistOut& PlistOut::beginDict() {
    text_ += "<dict>";
    return *this;
}

PlistOut& PlistOut::endDict() {
    text_ += "</dict>\n";
    return *this;
}

PlistOut& PlistOut::beginArray() {
    text_ += "<array>";
    return *this;
}

PlistOut& PlistOut::endArray() {
    text_ += "</array>\n";
    return *this;
}

PlistOut& PlistOut::key(std::string_view name) {
    text_ += "<key>";
    escaped(name);
    text_ += "</key>";
    return *this;
}

PlistOut& PlistOut::value(std::string_view text) {
    text_ += "<string>";
    escaped(text);
    text_ += "</string>";
    return *this;
}

PlistOut& PlistOut::value(int number) {
    text_ += "<integer>" + std::to_string(number) + "</integer>";
    return *this;
}

PlistOut& PlistOut::value(bool flag) {
    text_ += flag ? "<true/>" : "<false/>";
    return *this;
}

}  // namespace server
