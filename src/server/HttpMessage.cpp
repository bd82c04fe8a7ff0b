/*
 * Looks up request headers and builds the usual kinds of answer. Lookups go through sameName, and
 * error() builds its body with a JSON writer before handing it to json(), which sets the content
 * type.
 */
#include "server/HttpMessage.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <cctype>

namespace server {

namespace {

bool sameName(const std::string& a, const std::string& b) {
    // The sizes are compared first because std::equal reads as many characters of b as a has.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

}  // namespace

std::string Request::header(const std::string& name) const {
    for (const auto& [key, value] : headers) {
        if (sameName(key, name)) {
            return value;
        }
    }
    return {};
}

// Tells an absent header from one sent with an empty value, which header() cannot.
bool Request::hasHeader(const std::string& name) const {
    return std::any_of(headers.begin(), headers.end(),
                       [&](const auto& h) { return sameName(h.first, name); });
}

Response Response::json(std::string body, int status) {
    Response r;
    r.status = status;
    r.headers.emplace_back("Content-Type", "application/json; charset=utf-8");
    r.body = std::move(body);
    return r;
}

// The writer escapes the message, so a quote in it cannot break the body: no "x" gives
// {"error":"no \"x\""}.
Response Response::error(int status, const std::string& message) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    writer.StartObject();
    writer.Key("error");
    writer.String(message.c_str(), static_cast<rapidjson::SizeType>(message.size()));
    writer.EndObject();
    return json(buffer.GetString(), status);
}

Response Response::bytes(std::string body, const std::string& contentType) {
    Response r;
    r.headers.emplace_back("Content-Type", contentType);
    r.body = std::move(body);
    return r;
}

}  // namespace server
