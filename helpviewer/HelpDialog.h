#pragma once

#include <cstdint>
#include <string>

#include "helpviewer/HelpViewerCommandLine.h"
#include "markup/MarkupDocument.h"
#include "markup/MarkupView.h"
#include "platform/draw/GdiObjects.h"
#include "ui/controls/NotifyButton.h"
#include "ui/controls/ScrollBarCtl.h"
#include "ui/controls/SkinDialog.h"

// The help viewer's one window: a page of a markup help file in a view, with Back and Forward
// through the pages visited, scrolling by the scroll bar and the keys, links to other pages,
// and printing of the part of the page that the view shows. Its caption and size come from the
// help file's head.
class HelpDialog : public SkinDialog {
public:
    static constexpr int kResourceId = 102;
    static constexpr int kExitId = 1;
    static constexpr int kViewId = 1000;
    static constexpr int kBackId = 1001;
    static constexpr int kForwardId = 1002;
    static constexpr int kPrintId = 1003;
    static constexpr int kScrollBarId = 1004;
    // The pointing hand shown over links.
    static constexpr int kLinkCursorId = 129;

    static constexpr const char* kCaption = "ヘルプ";

    explicit HelpDialog(Window* parent = nullptr);

    // Set before the window runs: which file and page to show.
    HelpViewerCommandLine commandLine;

    NotifyButton exitButton;
    NotifyButton backButton;
    NotifyButton forwardButton;
    NotifyButton printButton;
    MarkupView view;
    ScrollBarCtl scrollBar;
    GdiBitmap icon;
    GdiBitmap smallIcon;
    MarkupDocument document;

    // Lays the page out again and brings the buttons and the scroll bar in line with it.
    void Refresh();
    // Scroll codes: 0 line up, 1 line down, 2 page up, 3 page down, 4 to the thumb position
    // (counted from 0, as the scroll bar counts); other codes do nothing.
    void Scroll(int code, int thumbPosition = 0);
    void OnBack();
    void OnForward();
    // Follows link number `link` of the view's last layout and shows its page from the top.
    void OnLinkClicked(int link);
    void OnPrint();

    // The caption the head's title gives: "ヘルプ", or "ヘルプ " and the title when the title
    // is not blank.
    static std::string CaptionFor(const MarkupDocument& document);

protected:
    bool OnInitDialog() override;
    bool OnCommand(int id, int notifyCode) override;
    intptr_t OnMessage(unsigned message, uintptr_t wParam, intptr_t lParam) override;
    void OnVScroll(int code, int position, Window* bar) override;
    bool PreTranslateKey(const KeyMessage& key) override;
    void OnSize(int width, int height) override;
    void OnBackgroundRebuilt() override;

private:
    void BindControls();
    void OpenDocument();
    void ApplyHeadWindowSize();
    void MoveItemBy(Window& item, int dx, int dy, int dw, int dh);
};
