#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/PlatformTypes.h"
#include "platform/windows/CommonDialogs.h"

class Dialog;
class GdiBitmap;
class Menu;
class Window;

// Hooks that let a test drive the program's windows without a person, headless
// (QT_QPA_PLATFORM=offscreen, which the test runner sets).
//
// Typical use, in a test:
//
//     Platform::EnsureApplication();
//     TestHooks::Reset();
//     TestHooks::AnswerMessageBoxes({DialogResult::Yes});
//     TestHooks::OnDialogOpen(214, [](Dialog& d) {
//         TestHooks::TypeText(*d.Item(1001), "黒番");   // Shift-JIS, as everywhere
//         TestHooks::ClickItem(d, 1005);
//         TestHooks::ClickItem(d, DialogResult::Ok);    // or PressKey(d, Vk::Escape)
//     });
//     int result = MyDialog(...).DoModal();
//     EXPECT_EQ(TestHooks::MessageBoxLog().size(), 1u);
//
// A script runs inside the dialog's event loop once the dialog is shown, exactly where a user
// would act; what it does reaches the dialog as the user's actions do (clicks, keys, typing).
// Posted messages that an action causes are delivered after the action's handler returns;
// `PumpEvents` runs them inside a script.
//
// Without an answer queued, a message box, popup menu or common dialog on a headless display
// takes its default answer (the first button, no choice, cancel) and records it, so a test
// never hangs on one.
class TestHooks {
public:
    // Forgets every queued answer, script and record.
    static void Reset();

    // ---- message boxes
    struct MessageBoxRecord {
        std::string text;     // Shift-JIS
        std::string caption;  // Shift-JIS
        unsigned flags = 0;
        int answer = 0;
    };
    // The next message boxes answer with these results (`DialogResult`), in order.
    static void AnswerMessageBoxes(const std::vector<int>& answers);
    // The next message box is shown (headless) as a person sees it, and the keys (`Vk`) are
    // pressed on the keyboard one after another while it is open; its answer is the button they
    // press. A box the keys leave open is closed and answers 0. Comes before `AnswerMessageBoxes`.
    // `whileShown` runs first, with the box open (the windows below it may repaint meanwhile).
    static void PressKeysInNextMessageBox(const std::vector<int>& virtualKeys,
                                          std::function<void()> whileShown = {});
    static const std::vector<MessageBoxRecord>& MessageBoxLog();
    // The lines of the text of the message box on the screen that are too wide for it (Shift-JIS,
    // in order): those it wraps onto more rows, every character shown, and those it cuts at its
    // edge, unwrapped or with a word longer than a row (a wrapped line with such a word is cut).
    // Both empty when no box is shown. For the `whileShown` of PressKeysInNextMessageBox.
    struct MessageBoxLines {
        std::vector<std::string> wrapped;
        std::vector<std::string> cut;
    };
    static MessageBoxLines LongMessageBoxLines();
    // The width of the message box on the screen, of its caption in a bold title-bar font, of a
    // row of that font's text, and of the screen's free area; all 0 when no box is shown.
    struct MessageBoxWidths {
        int box = 0;
        int caption = 0;
        int titleHeight = 0;
        int freeArea = 0;
    };
    static MessageBoxWidths ShownMessageBoxWidths();
    // The rows the message box on the screen shows its text in (Shift-JIS, without line
    // breaks), every line of the text on the rows it takes at the box's width, in order; empty
    // when no box is shown. With `asShown` false, the rows the line-breaking rules alone give
    // the text at that width.
    static std::vector<std::string> ShownMessageBoxRows(bool asShown = true);
    // The rows a message box whose text wraps at `width` pixels shows the text in, as it shows
    // them; with `asShown` false, as the line-breaking rules alone lay them out.
    static std::vector<std::string> MessageBoxRows(const std::string& sjis, int width,
                                                   bool asShown = true);
    // Paints the message box on the screen into a PNG file (Shift-JIS path); false when no box
    // is shown.
    static bool RenderShownMessageBox(const std::string& sjisPath);

    // ---- modal dialogs
    // When a dialog with the resource id opens (the next one only), the script runs in it. A
    // dialog built from a template in memory has the id it was constructed with (0 by default).
    static void OnDialogOpen(int resourceId, std::function<void(Dialog&)> script);
    // A dialog that opens without a script and is still open after `milliseconds` is ended
    // with Cancel (and its id recorded in `TimedOutDialogs`), so that a forgotten script fails
    // a test instead of hanging it. 0 (the default) waits for ever.
    static void EndUnscriptedDialogsAfter(int milliseconds);
    static const std::vector<int>& TimedOutDialogs();
    // The resource ids of the dialogs opened, in order.
    static const std::vector<int>& OpenedDialogs();
    // The resource ids of the dialogs whose windows are on the screen now.
    static std::vector<int> ShownDialogs();

    // ---- acting as the user (all synchronous; posted messages follow later)
    // Clicks a button (or presses and releases the left button in the middle of a window).
    static void Click(Window& window);
    static void ClickItem(Dialog& dialog, int id);
    // Clicks the close box of the window's top-level window (a dialog's frame).
    static void PressCloseBox(Window& window);
    // Gives the window's top-level window a new outer size as the window system does when a
    // person or a tool resizes it (past the program's own calls, and with no window manager
    // holding it to its smallest size).
    static void ResizeFromOutside(Window& window, int width, int height);
    // Presses and releases a mouse button at a point of `window`'s client area; the event goes
    // to the window actually under the point (a child, or none outside a window's shape).
    static void ClickAt(Window& window, int x, int y, bool right = false);
    static void DoubleClickAt(Window& window, int x, int y);
    static void MoveMouse(Window& window, int x, int y);
    // Puts the mouse pointer at a point of the screen (screen coordinates).
    static void PlacePointer(PixelPoint point);
    // Presses the left button at (x1, y1) of `window`'s client area, moves the mouse to (x2, y2)
    // with the button held and releases it there. The move and the release go to the window
    // that took the press, as the window system's mouse capture does, also when (x2, y2) lies
    // outside it. `whileHeld` runs after the move, before the release.
    static void Drag(Window& window, int x1, int y1, int x2, int y2,
                     const std::function<void()>& whileHeld = {});
    // Types the text (Shift-JIS) into the window as key presses, after giving it the focus. A
    // character that Shift-JIS lacks is written in TextCodec's escape ("〓00e9" types "é"), as
    // for CommitInputMethodText.
    static void TypeText(Window& window, const std::string& sjis);
    // Commits a text from the input method (kana-kanji conversion finished) to the window, or
    // to the control in it that has the focus.
    static void CommitInputMethodText(Window& window, const std::string& sjis);
    // Presses and releases a key (`Vk`) in the window (after giving it the focus).
    static void PressKey(Window& window, int virtualKey, bool shift = false, bool ctrl = false);
    // Presses and releases a key as the keyboard does: it goes to the focus window of the
    // active window, and nowhere when no window is active.
    static void PressKeyOnKeyboard(int virtualKey);
    // Holds Shift and Ctrl down (as `System::IsShiftDown` and `IsCtrlDown` and the mouse
    // messages report them) until released with (false, false).
    static void HoldKeys(bool shift, bool ctrl);
    static bool HeldShift();
    static bool HeldCtrl();
    // Chooses a command of a dialog's menu bar as the user would: queued to the dialog's
    // `OnCommand`, and nothing for a grayed or missing item.
    static bool ChooseMenuItem(Dialog& dialog, int id);
    // Chooses an item of a combo box or list box, or a tab, as the user would (with its
    // notification).
    static void ChooseItem(Window& comboOrList, int index);
    // Clicks a scroll bar's arrow or page area (`ScrollCode::LineUp` .. `Bottom`), or drags its
    // thumb to a position and lets go (`ScrollCode::ThumbPosition` with `position`).
    static void Scroll(Window& scrollBar, int code, int position = 0);
    // Runs the events that wait (posted messages, timers that are due, repaints).
    static void PumpEvents();
    // Handles every event the window system sent the program before now.
    static void SyncWithWindowSystem();
    // Runs events for about `milliseconds` (timers fire meanwhile).
    static void PumpEventsFor(int milliseconds);
    // How long `PumpEventsUntil` waits at most by default: far longer than anything a test
    // waits for takes on a loaded machine, so that only a fault reaches it.
    static constexpr int kWaitLimit = 30000;
    // Runs events until `done` holds (asked after each round of events), and at most for
    // `milliseconds`; whether it holds. Returns as soon as it does.
    static bool PumpEventsUntil(const std::function<bool()>& done, int milliseconds = kWaitLimit);

    // ---- timers (`Window::SetTimer`)
    // Held, the window's timers, those it sets later included, stop running by themselves: the
    // test decides when their ticks come by advancing the window's own clock, so that what
    // happens within one tick, or not before the next, does not hang on the machine's speed.
    // Released, they run again by the wall clock, each a whole interval from then.
    static void HoldTimers(Window& window, bool hold);
    // Moves the held window's clock on by `milliseconds` and runs each tick that falls due
    // meanwhile, in order of time (a timer set or set again counts its interval from the
    // moment it was set), with the events each tick posts run after it.
    static void AdvanceTimers(Window& window, int milliseconds);

    // ---- popup menus and common dialogs
    static void ChoosePopupItems(const std::vector<int>& ids);  // 0 = cancel
    // The items of the last popup menu shown: (id, text, enabled).
    struct MenuRecord {
        int id = 0;
        std::string text;
        bool enabled = true;
    };
    static const std::vector<MenuRecord>& LastPopupMenu();
    // Each answer is the chosen paths (Shift-JIS); an empty answer cancels.
    static void AnswerFileDialogs(const std::vector<std::vector<std::string>>& answers);
    static void AnswerFolderDialogs(const std::vector<std::string>& answers);  // "" cancels
    static void AnswerColorDialogs(const std::vector<std::optional<Rgb>>& answers);
    // What the last file dialog was asked to show, and whether it was a save dialog.
    static const FileDialogOptions& LastFileDialog();
    static bool LastFileDialogWasSave();
    // With `ShowFileDialogs(true)`, a file or folder dialog with no answer queued is built and
    // shown headless exactly as a person would see it, read into `LastFileDialogView`, and
    // cancelled. Texts are Shift-JIS, as the dialog shows them.
    struct FileDialogView {
        std::string title;
        std::string lookInLabel;
        std::string fileNameLabel;
        std::string fileTypeLabel;
        std::string acceptButton;
        std::string cancelButton;
        std::vector<std::string> filters;  // the entries of the file-type box
        std::vector<std::string> files;    // the files listed under the first filter
        // The program's window the dialog belongs to, as the desktop knows it: the resource id
        // of that window's dialog (0 for none). The dialog shows that window's icon, and offers
        // the maximise box where it can be resized.
        int ownerResourceId = 0;
        bool ownersIcon = false;
        bool resizable = false;
        bool maximizable = false;
    };
    static void ShowFileDialogs(bool on);
    static const FileDialogView& LastFileDialogView();
    // On a desktop (not headless), the next file or folder dialog with no answer queued runs
    // the script once it is shown, with its window system id (as `NativeWindowId`), and is
    // cancelled after it unless the script ended it.
    static void WhileFileDialogShown(std::function<void(unsigned long)> script);

    // ---- pictures, printing, processes
    // Paints the window (with its children) into a PNG file (Shift-JIS path).
    static bool RenderToPng(Window& window, const std::string& sjisPath);
    // From now on (until `Reset`) each dialog that opens keeps what the screen showed of its
    // client area once its first paint was done: the picture a person sees first, before any
    // event or timer that comes after it.
    static void KeepFirstPictures(bool on);
    // The text caret of an edit box stands still, shown, instead of blinking on the real clock
    // (which a test does not drive): two pictures of one window taken apart in time show it
    // alike, however slowly the machine runs.
    static void SteadyCarets(bool on);
    // The picture the dialog's first paint left on the screen; false while none is kept (the
    // dialog has not been painted yet, or opened before `KeepFirstPictures`).
    static bool FirstPicture(const Dialog& dialog, GdiBitmap& target);
    // Paints a dialog's menu bar into a bitmap; false when it has none.
    static bool RenderMenuBar(Dialog& dialog, GdiBitmap& target);

    // ---- the desktop (tests that run under a real window system)
    // The window system's id of the window's top-level window (under X, its X window), made
    // when it does not exist yet; 0 for a window not created.
    static unsigned long NativeWindowId(const Window& window);
    // What the whole screen shows now, the window manager's frames and panels included, as a
    // PNG file (for a person to look at); false where it cannot be read or written.
    static bool SaveScreenPng(const std::string& sjisPath);
    // A person reaches the window, as the window system tells of it (a click, a key, its
    // activation): true when the window waits for a dialog, which comes forward instead.
    static bool ReachWindow(const Window& window);
    // Whether a menu (of a menu bar, or a popup menu) is open now.
    static bool IsMenuOpen();
    // The widget that has the keyboard focus belongs to the window or one of its children (not
    // to its menu bar, nor to another window).
    static bool KeysGoTo(const Window& window);
    // What the screen shows of the window's client area now: the pixels its top-level window's
    // repaints left there. `RenderToPng` paints the window afresh instead, so only this shows
    // what a partial repaint (a control redrawn alone) leaves behind.
    static bool GrabShown(Window& window, GdiBitmap& target);
    // The room the text of a static control takes, wrapped as the control wraps it into lines
    // at most `width` pixels wide (a word longer than a line keeps its whole width).
    static PixelSize WrappedTextSize(const Window& label, int width);
    // Whether a multi-line edit box still has parts of the text it was given to take in (the
    // parts go in while events run; reading the box or acting on it takes them all at once).
    static bool TextStillComing(const Window& box);
    // Multi-line boxes take a text in parts of at most `lines` lines and `chars` characters
    // (UTF-16 units; the first part may end inside a line at `chars`, the others end at line
    // breaks), so that a short text meets the parts' edges. (0, 0) and `Reset` give back the
    // program's own sizes.
    static void TakeTextInParts(int lines, int chars);
    // Whether a multi-line box wraps its lines anywhere, as it does while it holds a word longer
    // than any row, rather than where words end.
    static bool WrapsAnywhere(const Window& box);
    // How many times the program has read the whole text of the edit box (`GetText`).
    static int TextReads(const Window& box);
    // Where the PDF files of printing without a printer go (default: the program folder).
    static void SetPdfFolder(const std::string& sjisFolder);
    // Makes the machine look as if it had no printer (and, with `pdfPossible` false, as if no
    // PDF file could be written either).
    static void SimulateNoPrinter(bool noPrinter, bool pdfPossible = true);
    // Gives the PDF files of printing without a printer `bytes` bytes of disk between them, as a
    // disk that fills up: a write past them fails as on a full disk (ENOSPC). -1 (the default):
    // the disk's own room.
    static void SimulatePdfDiskRoom(long long bytes);
    // Makes the folder of the PDF files refuse them as the system refuses a folder with this
    // error number (EROFS: on a disk mounted read-only; EACCES: closed to the program); 0 (the
    // default): the folder as it is.
    static void SimulatePdfFolderError(int error);
    // Acts once, as another program would, on the PDF file of the next print without a printer
    // (its Shift-JIS path): `BeforePdfFileMade` between the choice of the file's name and the
    // making of the file, `WhilePdfFileWritten` once the file is made and open for writing.
    static void BeforePdfFileMade(std::function<void(const std::string&)> action);
    static void WhilePdfFileWritten(std::function<void(const std::string&)> action);

    // Records program starts (`Process::Start`) instead of starting them, so that a test of a
    // command that opens the help viewer leaves no process behind. Documents and web
    // addresses (`Process::OpenDocument`) are never opened headless; they are only recorded.
    static void InterceptProcessStarts(bool on);
    struct ProcessRecord {
        std::string program;  // Shift-JIS
        std::vector<std::string> arguments;
    };
    static const std::vector<ProcessRecord>& StartedProcesses();
    static const std::vector<std::string>& OpenedDocuments();

    // ---- used by the layer itself
    static bool RecordProcessStart(const ProcessRecord& record);  // true: intercepted
    static void RecordOpenedDocument(const std::string& sjisTarget);
    static void DialogShowing(Dialog& dialog);  // before its frame is first shown
    static void DialogOpened(Dialog& dialog);
    static std::optional<int> TakeMessageBoxAnswer();
    static std::optional<std::vector<int>> TakeMessageBoxKeys();
    static std::function<void()> TakeMessageBoxWhileShown();
    static void RecordMessageBox(const MessageBoxRecord& record);
    static std::optional<int> TakePopupAnswer(const Menu& menu);
    static std::optional<std::vector<std::string>> TakeFileAnswer(const FileDialogOptions& options,
                                                                  bool save);
    static bool FileDialogsShown();
    static void RecordFileDialogView(const FileDialogView& view);
    static std::function<void(unsigned long)> TakeFileDialogScript();
    static std::optional<std::string> TakeFolderAnswer();
    static std::optional<std::optional<Rgb>> TakeColorAnswer();
    static std::string PdfFolder();  // empty: the program folder
    static bool NoPrinterSimulated();
    static bool PdfImpossibleSimulated();
    // The simulated room left (-1: none is simulated), and taking `bytes` of it.
    static long long PdfDiskRoom();
    static void UsePdfDiskRoom(long long bytes);
    static int PdfFolderErrorSimulated();  // 0: none
    static std::function<void(const std::string&)> TakeBeforePdfFileMade();
    static std::function<void(const std::string&)> TakeWhilePdfFileWritten();
};
