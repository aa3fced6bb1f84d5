// Converts a text file from UTF-8 to Shift-JIS (code page 932) for the build: the help files
// are written in UTF-8 and laid out in the program folder in Shift-JIS. A character with no
// Shift-JIS form fails the conversion with its line number, and no output file is left.
//
// Usage: kiyo_sjis_convert <input> <output>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>

#include "platform/text/TextCodec.h"

namespace {

bool ReadAll(const char* path, std::string& text)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return false;
    }
    text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

// Converts line by line, so that a failure can name its line.
bool Convert(const std::string& utf8, std::string& sjis, const char* inputName)
{
    std::istringstream lines(utf8);
    std::string line;
    std::string converted;
    for (int number = 1; std::getline(lines, line); ++number) {
        if (!TextCodec::Utf8ToSjis(line, converted)) {
            std::cerr << inputName << ":" << number << ": no Shift-JIS form for the character at "
                      << "byte " << converted.size() + 1 << " of the converted line\n  " << line
                      << "\n";
            return false;
        }
        sjis += converted;
        if (!lines.eof()) {
            sjis += '\n';
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: kiyo_sjis_convert <input> <output>\n";
        return 2;
    }
    std::string utf8;
    if (!ReadAll(argv[1], utf8)) {
        std::cerr << argv[1] << ": cannot be read\n";
        return 1;
    }
    if (utf8.compare(0, 3, "\xEF\xBB\xBF") == 0) {
        utf8.erase(0, 3);
    }
    std::string sjis;
    std::remove(argv[2]);
    if (!Convert(utf8, sjis, argv[1])) {
        return 1;
    }
    std::string temporary = std::string(argv[2]) + ".part";
    std::ofstream out(temporary, std::ios::binary);
    out << sjis;
    out.close();
    if (!out || std::rename(temporary.c_str(), argv[2]) != 0) {
        std::remove(temporary.c_str());
        std::cerr << argv[2] << ": cannot be written\n";
        return 1;
    }
    return 0;
}
