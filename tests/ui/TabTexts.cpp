/*
 * Supplies the texts with tabs, repeats a line to make longer ones, and reads fixture files as raw
 * bytes.
 */
#include "TabTexts.h"

#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

#include "support/TestSupport.h"

namespace tabtexts {

std::vector<std::string> Lines()
{
    // "\x82\t": a lead byte that a tab follows.
    return {
        "\t黒の手順\t白の応手\t",
        "黒\t\t\t白\t\tコウ\t\t\t\t中押し",
        "1\tQ16\t黒\t0:41\tplayed after a long think\t",
        "ｼﾁｮｳ\t黒良\tﾊﾈ\tｺｳ\t白番",
        "　\t　黒\t　白\t　",
        "move 48: black Q16 0.52, w\t　hite D4\t　 0.",
        "手順は中盤\x82\tの打ち方。\x82\t\x82\t\t黒は中押し勝ち。",
        "\x82\tabc\t\x82\t白",
    };
}

std::string Repeated(const std::string& line, int times)
{
    std::string text;
    for (int i = 0; i < times; ++i) {
        text += (i > 0 ? " " : "") + line;
    }
    return text;
}

Fixture ReadFixture(std::string_view relative, size_t header)
{
    // Binary mode keeps line ends as they are stored, so byte positions in the header and texts
    // match the file.
    std::ifstream in(testsupport::TestDataPath(relative), std::ios::binary);
    Fixture fixture{std::string(std::istreambuf_iterator<char>(in), {})};
    // A file that cannot be opened reads as empty and ends here too. The failure does not stop the
    // test, so a caller must check for empty bytes before indexing them.
    if (fixture.bytes.size() <= header) {
        ADD_FAILURE() << "cannot read " << relative;
        fixture.bytes.clear();
    }
    return fixture;
}

}  // namespace tabtexts
