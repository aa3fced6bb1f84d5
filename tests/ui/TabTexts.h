#pragma once

#include <string>
#include <string_view>
#include <vector>

// Texts that hold tabs, for the tests that count the rows of a text against the rows that
// cutting every row gives: a tab's width depends on where it stands in its row, so a count
// found from the characters' widths goes wrong where it measures a tab elsewhere.
namespace tabtexts {

// Lines with tabs at a row's start, in its middle and at its end, after double-byte and
// half-width characters, in runs, among full-width spaces, and after a lead byte (a double-byte
// character cut in two before a tab, as a column of a table cut short leaves it), which the
// painter draws as a sign and the tab after it. None of them is blank.
std::vector<std::string> Lines();

// The line repeated `times` times, parted by a space.
std::string Repeated(const std::string& line, int times);

// A fixture of tests/data: a header of numbers, then texts.
struct Fixture {
    std::string bytes;

    int Byte(size_t i) const { return static_cast<unsigned char>(bytes[i]); }
    // Bytes i and i + 1, little-endian.
    int Word(size_t i) const { return Byte(i) | Byte(i + 1) << 8; }
};

// The fixture ("tabs/side-texts-1.in"); a test failure, and no bytes, where it cannot be read or
// holds no more than its header of `header` bytes.
Fixture ReadFixture(std::string_view relative, size_t header);

}  // namespace tabtexts
