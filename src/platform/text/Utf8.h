#pragma once
// Minimal UTF-8 walking for text layout. Bad bytes decode as U+FFFD one byte
// at a time, so damaged text still lays out.
#include <string>
#include <string_view>

namespace pf::utf8 {

/// Decodes the code point at text[i] and advances i past it.
char32_t next(std::string_view text, std::size_t& i);
/// Appends the UTF-8 form of a code point.
void append(std::string& out, char32_t cp);
/// Number of code points.
std::size_t length(std::string_view text);
/// East Asian wide characters (CJK ideographs, kana, Hangul, full-width forms):
/// a line may break before and after each of them.
bool isWide(char32_t cp);

}  // namespace pf::utf8
