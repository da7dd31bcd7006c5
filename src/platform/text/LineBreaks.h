#pragma once
// Where a line may break, by the Unicode line breaking rules (ICU's line
// break iterator, the strict set): no line starts with a closing mark, a
// full stop or comma of CJK text, or a small kana; none ends with an opening
// mark; Latin breaks after spaces and hyphens. Korean is kept whole between
// spaces, as Korean is set: no break between two Hangul letters, nor between
// Hangul and a letter or digit written against it ("100개").
#include <cstddef>
#include <string_view>
#include <vector>

namespace pf {

class LineBreaks {
public:
    /// Byte offsets into the UTF-8 text where a new line may begin, ascending,
    /// neither 0 nor the text's end. After a line feed there is always one.
    static std::vector<std::size_t> opportunities(std::string_view text);
    /// Byte offsets where each user-perceived character (a letter with its
    /// combining marks) begins, 0 first: where a word too long for its line
    /// may be cut.
    static std::vector<std::size_t> characters(std::string_view text);
};

}  // namespace pf
