#pragma once
// Text made safe to stand inside XML, in content or in a double-quoted attribute.

#include <string>
#include <string_view>

namespace bake {

std::string escapeXml(std::string_view text);

}  // namespace bake
