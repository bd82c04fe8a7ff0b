/*
 * Builds a form-encoded body by appending to one string: text, number and flag each turn their
 * value into its sent form and pass it to field, which encodes the key alone, so that no value is
 * encoded twice.
 */
#include "game/client/FormBody.h"

namespace {

bool isUnreserved(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '_' || c == '.' || c == '~';
}

}  // namespace

std::string FormBody::encode(std::string_view value) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(value.size());
    for (char ch : value) {
        // The unsigned copy keeps bytes from 0x80 up positive, so that the shift below gives an
        // index from 0 to 15.
        const auto c = static_cast<unsigned char>(ch);
        if (isUnreserved(c)) {
            out += ch;
        } else if (c == ' ') {
            out += '+';
        } else {
            // Works byte by byte, so a two-byte UTF-8 character such as C3 A9 becomes %C3%A9.
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0xF];
        }
    }
    return out;
}

void FormBody::field(std::string_view key, std::string_view encodedValue) {
    if (!body_.empty()) {
        body_ += '&';
    }
    body_ += encode(key);
    body_ += '=';
    body_ += encodedValue;
}

FormBody& FormBody::text(std::string_view key, std::string_view value) {
    field(key, encode(value));
    return *this;
}

FormBody& FormBody::number(std::string_view key, long long value) {
    field(key, std::to_string(value));
    return *this;
}

FormBody& FormBody::flag(std::string_view key, bool value) {
    field(key, value ? "true" : "false");
    return *this;
}
