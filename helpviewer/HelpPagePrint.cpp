#include "helpviewer/HelpPagePrint.h"

#include <algorithm>

#include "foundation/system/Printer.h"
#include "foundation/text/StrUtil.h"
#include "markup/MarkupDocument.h"
#include "markup/MarkupLayout.h"
#include "markup/MarkupView.h"
#include "platform/system/Printing.h"
#include "platform/windows/MessageBox.h"
#include "ui/bitmaps/OffscreenBitmap.h"
#include "ui/draw/PaintContext.h"

namespace {

PixelSize SizeOf(const OffscreenBitmap& picture)
{
    const PixelRect box = picture.DC().GetClipBox();
    return {box.Width(), box.Height()};
}

// The picture stretched onto the job's one page; false (the job abandoned where its page was
// begun) when the page could not be begun or drawn.
bool PrintPicture(PrintJob& job, const OffscreenBitmap& picture)
{
    if (!job.StartPage() || job.PageDC() == nullptr) {
        return false;
    }
    const PixelSize size = SizeOf(picture);
    const double scale = HelpPagePrint::FitScale(size, job.PageSize());
    const int width = static_cast<int>(size.cx * scale);
    const int height = static_cast<int>(size.cy * scale);
    if (!job.PageDC()->StretchBlt(0, 0, width, height, picture.DC(), 0, 0, size.cx, size.cy,
                                  Rop::SrcCopy) ||
        !job.EndPage()) {
        job.Abort();
        return false;
    }
    return true;
}

}  // namespace

bool HelpPagePrint::Run(const MarkupView& view, const MarkupDocument& document, Window* owner)
{
    OffscreenBitmap picture;
    DrawPicture(view, document, picture);
    std::string failure;
    if (Print(picture, &failure)) {
        return true;
    }
    MessageBox::Show(kNotPrintedText + StrUtil::NewLine() + failure, {},
                     MessageBoxFlags::Ok | MessageBoxFlags::IconWarning, owner);
    return false;
}

void HelpPagePrint::DrawPicture(const MarkupView& view, const MarkupDocument& document,
                                OffscreenBitmap& picture)
{
    picture.CreateForWindow(view);
    PaintContext context(&picture.DC(), picture.GetRect());
    MarkupElementList links;
    MarkupLayout layout;
    layout.backgroundColour = 0xFFFFFF;
    // The view's line height and scroll position, so that the picture shows what the view
    // shows.
    layout.lineHeight = view.PageLineHeight();
    layout.linkColour = view.linkColour;
    layout.top = view.top;
    layout.baseFolder = document.baseFolder;
    layout.fileElements = &document.fileElements;
    layout.pageElements = &document.currentPage;
    layout.links = &links;
    layout.area = context.cell;
    layout.area.rect = view.PageArea(context.cell.rect);
    layout.baseFont = document.BaseFont();
    layout.Run();
}

double HelpPagePrint::FitScale(PixelSize picture, PixelSize page)
{
    if (picture.cx <= 0 || picture.cy <= 0) {
        return kScale;
    }
    const double across = static_cast<double>(page.cx) / picture.cx;
    const double down = static_cast<double>(page.cy) / picture.cy;
    return std::min({kScale, across, down});
}

bool HelpPagePrint::Print(const OffscreenBitmap& picture, std::string* failure)
{
    PrintJob job;
    const bool started = job.Start(kJobName);
    if (started && PrintPicture(job, picture) && job.End()) {
        Printer::ReportOutput(job);
        return true;
    }
    // The person learns why, in the record print's words: no printer and a PDF folder that takes
    // no file (which folder, and why where the system tells), a PDF file not made or written
    // whole (it is gone), or a printer that did not take the job.
    if (failure != nullptr) {
        *failure = Printer::FailureText(Printer::FailureOf(job, started));
    }
    return false;
}
