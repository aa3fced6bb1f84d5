#pragma once

class BoardView;
class BoardViewSet;
struct CaptureCount;
class NavigationBar;
class RecordViewModel;
class SkinDialog;
class SmallBoardView;
class Position;
class Window;
struct AppEnvironment;
struct BoardDisplaySettings;
struct BoardSize;
struct DialogContext;

// What the board dialogs of the editor (the record editor, the replay, the variation editor)
// do alike: setting up their boards, the jump to a move, the study board and the navigation
// bar's refresh.
class BoardDialogParts {
public:
    // The board and the pass box with the environment's stones, the dialog's background, the
    // settings, the data kind's labels and the position shown.
    static void SetUpBoards(BoardViewSet& views, BoardView& board, SmallBoardView& pass,
                            SkinDialog& dialog, const AppEnvironment& environment,
                            BoardDisplaySettings* settings, int dataKind, Position* position);
    // Asks for a move number and goes there; false (nothing moved) on Cancel.
    static bool JumpToMove(Window* owner, RecordViewModel& model);
    // The study board from the shown position; `captures` may be null (no prisoners).
    static void OpenStudyBoard(Window* owner, AppEnvironment* environment,
                               const DialogContext& context, const RecordViewModel& shown,
                               const BoardSize& boardSize, const CaptureCount* captures);
    // The bar's buttons follow the shown model; its continuous flag the setting.
    static void RefreshNavigation(NavigationBar& bar, const RecordViewModel& shown,
                                  bool continuous);
};
