/*
 * Breaks text into drawn lines, one '\n'-separated paragraph at a time: ImGui proposes each wrap
 * point, and NextCharacter steps in where not even one character fits.
 */
#include "platform/render/LabelLines.h"

#include <cfloat>
#include <cstring>
#include <imgui.h>

namespace furrow {

namespace {

// Steps over a whole UTF-8 character: continuation bytes look like 10xxxxxx, so a two-byte "é" is
// never cut in half.
const char* NextCharacter(const char* p, const char* end) {
    do ++p;
    while (p < end && (static_cast<unsigned char>(*p) & 0xC0) == 0x80);
    return p;
}

}  // namespace

std::vector<LabelLine> BreakLabel(ImFont& font, float size, float width, const std::string& text) {
    std::vector<LabelLine> lines;
    const char* const end = text.data() + text.size();
    for (const char* paragraph = text.data(); paragraph <= end;) {
        const char* paragraphEnd = static_cast<const char*>(std::memchr(paragraph, '\n', std::size_t(end - paragraph)));
        if (!paragraphEnd) paragraphEnd = end;
        const char* p = paragraph;
        do {
            const char* wrap = font.CalcWordWrapPositionA(size / font.FontSize, p, paragraphEnd, width);
            // Without a forced character a too narrow width would loop here forever.
            if (wrap <= p && p < paragraphEnd) wrap = NextCharacter(p, paragraphEnd);
            lines.push_back({p, wrap, font.CalcTextSizeA(size, FLT_MAX, 0, p, wrap).x});
            // Blanks at the break belong to neither line.
            p = wrap;
            while (p < paragraphEnd && *p == ' ') ++p;
        } while (p < paragraphEnd);
        // Past `end` after the last paragraph, which stops the loop; text ending in '\n' still
        // gets a last empty line.
        paragraph = paragraphEnd + 1;
    }
    return lines;
}

}  // namespace furrow
