#pragma once

#include <optional>
#include <string>

namespace eng {

// Decodes standard base64; white space is skipped. Nothing on a character outside the alphabet.
std::optional<std::string> decodeBase64(const std::string& text);

} // namespace eng
