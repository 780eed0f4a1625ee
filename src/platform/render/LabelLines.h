#pragma once

#include <string>
#include <vector>

struct ImFont;

namespace furrow {

// One line of a label: a run of its text and how wide it is drawn.
struct LabelLine {
    const char* begin;
    const char* end;
    float width;
};

// A label's text broken into lines that fit `width` (ImGui units) at `size`:
// at blanks where it can, inside a word too long for a line, and at every
// line break. The lines point into `text`.
std::vector<LabelLine> BreakLabel(ImFont& font, float size, float width, const std::string& text);

}  // namespace furrow
