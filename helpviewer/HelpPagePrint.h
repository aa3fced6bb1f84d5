#pragma once

#include <string>

#include "platform/PlatformTypes.h"

class MarkupDocument;
class MarkupView;
class OffscreenBitmap;
class Window;

// Printing the help page: the part of the current page that the view shows is drawn into a
// picture of the view's size, and the picture is stretched onto the first page of one print
// job, on the default printer (or its PDF file where the machine has none).
class HelpPagePrint {
public:
    static constexpr const char* kJobName = "ヘルプの印刷";
    // Printer pixels per screen pixel, where the page is large enough for it.
    static constexpr double kScale = 6.0;

    static constexpr const char* kNotPrintedText = "ヘルプのページを印刷できませんでした。";
    // Draws the picture and prints it; a job that does not go out shows kNotPrintedText and why
    // (Printer::FailureText). False when nothing was printed.
    static bool Run(const MarkupView& view, const MarkupDocument& document, Window* owner);
    // The view's part of the page, as the view lays it out, on white.
    static void DrawPicture(const MarkupView& view, const MarkupDocument& document,
                            OffscreenBitmap& picture);
    // kScale, or less where the picture would run off the page's printable area.
    static double FitScale(PixelSize picture, PixelSize page);
    // One job of one page; false when it could not start or finish, with why in `failure`. A
    // page written to a PDF file for want of a printer is followed by a message naming the file.
    static bool Print(const OffscreenBitmap& picture, std::string* failure = nullptr);
};
