#pragma once

#include <string>
#include <vector>

#include "ui/board/paper/RecordPrinter.h"

// What one print of several figures did, told in one message once the last figure has gone
// out: nothing when every figure went to the printer; the PDF files written for want of one;
// and, where figures were not printed, that nothing or how much was printed, which figures were
// not, and why.
class PrintReport {
public:
    // A figure of the moves first..last (none when last < first) and what became of it.
    struct Figure {
        int first = 0;
        int last = 0;
        PageOutput output;
    };

    std::vector<Figure> figures;

    void Add(int first, int last, const PageOutput& output);
    int Printed() const;
    // The message; empty when there is nothing to tell.
    std::string Text() const;
    // Its icon: an error when nothing was printed, a warning when some figures were not.
    unsigned Flags() const;
    void Show() const;

private:
    std::string NotPrintedLine() const;
    std::string Reasons() const;
    std::vector<std::string> PdfsWritten() const;
};
