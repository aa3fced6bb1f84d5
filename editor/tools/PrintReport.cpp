/*
 * Collects the outcome of each figure of a print and makes one message of them. Add is called in
 * printing order, since neighbouring entries are merged into move ranges; Show then builds the
 * text and picks the icon from the same list. The sentences are worked out from the figures each
 * time, so no separate counts have to be kept in step.
 */
#include "editor/tools/PrintReport.h"

#include <algorithm>

#include "foundation/system/Printer.h"
#include "foundation/text/StrUtil.h"
#include "platform/windows/MessageBox.h"

namespace {

std::string MoveRange(int first, int last)
{
    return std::to_string(first) + "～" + std::to_string(last) + "手";
}

}  // namespace

void PrintReport::Add(int first, int last, const PageOutput& output)
{
    figures.push_back(Figure{first, last, output});
}

int PrintReport::Printed() const
{
    return static_cast<int>(std::count_if(figures.begin(), figures.end(),
                                          [](const Figure& f) { return f.output.printed; }));
}

std::string PrintReport::Text() const
{
    const std::string nl = StrUtil::NewLine();
    const int total = static_cast<int>(figures.size());
    const int printed = Printed();
    const std::string pdfs = Printer::PdfsText(PdfsWritten());
    // With no failure only the PDF files are worth telling; if there are none either, the text can
    // stay empty and Show opens no box.
    if (printed == total) {
        return pdfs;
    }
    // What went out stands apart, below a free line.
    std::string text = NotPrintedLine() + nl + Reasons();
    if (!pdfs.empty()) {
        // The number of figures that did go out is given only when no PDF text tells of them
        // already.
        text += nl + nl + pdfs;
    } else if (printed > 0) {
        text += nl + nl + "ほかの" + std::to_string(printed) + "図は印刷しました。";
    }
    return text;
}

// "何も印刷されていません" where no figure was printed; else how many of them were not, by
// their moves, a run of neighbouring figures as one range.
std::string PrintReport::NotPrintedLine() const
{
    // Text calls this only when at least one figure failed, so the list of ranges below cannot
    // come out empty.
    const int total = static_cast<int>(figures.size());
    const int failed = total - Printed();
    if (failed == total) {
        const std::string which = total == 1 ? "図を" : std::to_string(total) + "図とも";
        return which + "印刷できませんでした。何も印刷されていません。";
    }
    std::vector<std::string> ranges;
    for (size_t i = 0; i < figures.size();) {
        if (figures[i].output.printed) {
            ++i;
            continue;
        }
        // Extends the run to the last failed neighbour. If 1 to 50 was printed but 51 to 100 and
        // 101 to 150 were not, the result is the single range 51 to 150, and the search goes on
        // behind it.
        size_t end = i;
        while (end + 1 < figures.size() && !figures[end + 1].output.printed) {
            ++end;
        }
        ranges.push_back(MoveRange(figures[i].first, figures[end].last));
        i = end + 1;
    }
    std::string list;
    for (const std::string& range : ranges) {
        list += (list.empty() ? "" : "、") + range;
    }
    return std::to_string(total) + "図のうち" + std::to_string(failed) + "図（" + list +
           "）を印刷できませんでした。";
}

// Each kind of failure once, in the order met.
std::string PrintReport::Reasons() const
{
    std::vector<std::string> told;
    for (const Figure& figure : figures) {
        const std::string reason = Printer::FailureText(figure.output);
        // Reasons are compared by their text, so different failures with the same wording are told
        // once, and a failure without wording is left out.
        if (!reason.empty() && std::find(told.begin(), told.end(), reason) == told.end()) {
            told.push_back(reason);
        }
    }
    std::string text;
    for (const std::string& reason : told) {
        text += (text.empty() ? "" : StrUtil::NewLine()) + reason;
    }
    return text;
}

std::vector<std::string> PrintReport::PdfsWritten() const
{
    std::vector<std::string> paths;
    for (const Figure& figure : figures) {
        // Goes by the path alone and does not look at whether the figure counts as printed.
        if (!figure.output.pdfWritten.empty()) {
            paths.push_back(figure.output.pdfWritten);
        }
    }
    return paths;
}

unsigned PrintReport::Flags() const
{
    const int printed = Printed();
    // Of three figures, none printed gives the error icon, one or two the warning, and all three
    // the information icon.
    const unsigned icon = printed == 0 ? MessageBoxFlags::IconError
                          : printed < static_cast<int>(figures.size())
                              ? MessageBoxFlags::IconWarning
                              : MessageBoxFlags::IconInformation;
    return MessageBoxFlags::Ok | icon;
}

void PrintReport::Show() const
{
    const std::string text = Text();
    if (!text.empty()) {
        MessageBox::Show(text, "", Flags());
    }
}
