#include "platform/text/LineBreaks.h"

#include <unicode/ubrk.h>
#include <unicode/uchar.h>
#include <unicode/utext.h>

#include <memory>
#include <string>

#include "platform/Log.h"
#include "platform/text/Utf8.h"

namespace pf {
namespace {

struct IteratorClose {
    void operator()(UBreakIterator* b) const { ubrk_close(b); }
};
using Iterator = std::unique_ptr<UBreakIterator, IteratorClose>;

// One iterator of each kind per thread, opened on first use. The root
// locale's rules are the strict ones (small kana do not start a line); the
// Japanese locale would choose the normal set, which lets them.
UBreakIterator* iterator(UBreakIteratorType type) {
    thread_local Iterator line, character;
    Iterator& it = type == UBRK_LINE ? line : character;
    if (!it) {
        UErrorCode err = U_ZERO_ERROR;
        it.reset(ubrk_open(type, "", nullptr, 0, &err));
        if (U_FAILURE(err)) {
            it.reset();
            Log::warningOnce(std::string("The Unicode break rules could not be opened (") + u_errorName(err) +
                             "); lines break at spaces and around wide characters");
        }
    }
    return it.get();
}

// The iterator's boundaries over the text, 0 and the end excluded; false when
// no iterator could be opened.
bool boundaries(UBreakIteratorType type, std::string_view text, std::vector<std::size_t>& out) {
    UBreakIterator* it = iterator(type);
    if (!it) return false;
    UErrorCode err = U_ZERO_ERROR;
    UText* ut = utext_openUTF8(nullptr, text.data(), static_cast<int64_t>(text.size()), &err);
    ubrk_setUText(it, ut, &err);
    bool ok = U_SUCCESS(err);
    if (ok)
        for (int32_t p = ubrk_next(it); p != UBRK_DONE; p = ubrk_next(it))
            if (p > 0 && static_cast<std::size_t>(p) < text.size()) out.push_back(static_cast<std::size_t>(p));
    // The iterator must not keep the text it no longer owns.
    UErrorCode reset = U_ZERO_ERROR;
    ubrk_setText(it, nullptr, 0, &reset);
    utext_close(ut);
    return ok;
}

bool isHangul(char32_t c) {
    return (c >= 0x1100 && c <= 0x11FF) || (c >= 0x3130 && c <= 0x318F) || (c >= 0xA960 && c <= 0xA97F) ||
           (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xD7B0 && c <= 0xD7FF);
}

// What Korean writes against a Hangul letter as part of one word: more
// Hangul, or Latin letters and digits ("100개", "XP를").
bool joinsHangul(char32_t c) { return isHangul(c) || (c < 0x2E80 && u_isalnum(static_cast<UChar32>(c))); }

char32_t codePointBefore(std::string_view text, std::size_t at) {
    std::size_t start = at;
    while (start > 0 && (static_cast<unsigned char>(text[start - 1]) & 0xC0) == 0x80 && at - start < 3) --start;
    if (start > 0) --start;
    std::size_t i = start;
    return utf8::next(text, i);
}

// Today's rule where the break rules cannot be opened: after spaces and line
// feeds, and around wide characters.
void fallbackOpportunities(std::string_view text, std::vector<std::size_t>& out) {
    char32_t prev = 0;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t at = i;
        const char32_t c = utf8::next(text, i);
        const bool prevBreaks = prev == ' ' || prev == '\t' || prev == '\n' || prev == 0x3000 || utf8::isWide(prev);
        if (at > 0 && c != ' ' && c != '\t' && (prevBreaks || utf8::isWide(c))) out.push_back(at);
        prev = c;
    }
}

}  // namespace

std::vector<std::size_t> LineBreaks::opportunities(std::string_view text) {
    std::vector<std::size_t> found;
    if (!boundaries(UBRK_LINE, text, found)) {
        fallbackOpportunities(text, found);
        return found;
    }
    std::vector<std::size_t> out;
    out.reserve(found.size());
    for (std::size_t at : found) {
        std::size_t i = at;
        const char32_t after = utf8::next(text, i);
        const char32_t before = codePointBefore(text, at);
        const bool korean = (isHangul(before) && joinsHangul(after)) || (isHangul(after) && joinsHangul(before));
        if (!korean) out.push_back(at);
    }
    return out;
}

std::vector<std::size_t> LineBreaks::characters(std::string_view text) {
    std::vector<std::size_t> out;
    if (text.empty()) return out;
    out.push_back(0);
    if (boundaries(UBRK_CHARACTER, text, out)) return out;
    out.assign(1, 0);
    for (std::size_t i = 0; i < text.size();) {
        utf8::next(text, i);
        if (i < text.size()) out.push_back(i);
    }
    return out;
}

}  // namespace pf
