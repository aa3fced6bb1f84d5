#pragma once

#include <string>
#include <vector>

class PrintPage;

// What the tests of the printed page share: whether the preview shows what the paper prints.
namespace testsupport {

// Draws the preview at its zoom and names what the paper's text half holds that the preview
// shows no ink for at its place, scaled: "line: " and the line's text, "note " and the note's
// number. Empty when the preview shows every line and note the paper prints.
std::vector<std::string> LeftOutOfPreview(PrintPage& preview);

}  // namespace testsupport
