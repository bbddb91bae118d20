#pragma once
/// One step of reading UTF-8 strictly: overlong forms, surrogates and values past U+10FFFF are no characters.
#include <cstddef>
#include <string_view>

namespace engine {

/// The length of the well-formed sequence at the front of `text` (not empty), with its character in `c`; 0 when
/// the front is no character. `expected` is how long the lead byte says the sequence is (1 for a stray byte).
std::size_t Utf8Sequence(std::string_view text, char32_t& c, std::size_t* expected = nullptr);

}  // namespace engine
