#pragma once

class BaseDialog;
class BoardView;
class BoardViewSet;
class CollectionDocument;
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
struct GameRecord;
struct MoveList;

// What the board dialogs of the editor (the record editor, the replay, the variation editor)
// and the record game do alike: setting up their boards, the jump to a move, the study board,
// the navigation bar's refresh, the settings dialog and sticky notes.
class BoardDialogParts {
public:
    // The rows of explanation lines (a mode's caption, the evaluation, the comment...) that
    // the boards answered by clicks keep room for beside the grid, so that the board stays
    // where it is whatever the position shows; more lines are written over its edge rows.
    static constexpr int kKeptCaptionRows = 2;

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
    // The settings dialog on the context's shared settings; the owner's background is painted
    // again when its picture changed ("初期化" changes it even when Cancel follows). True when
    // OK closed it. The owner refreshes afterwards.
    static bool RunOptions(BaseDialog& owner, const DialogContext& context, BoardViewSet& views);
    // A sticky note on the record, at the position the moves lead to, appended to the
    // document's notes (marked modified) when the user OKs its text. The record is not touched.
    static bool StickNote(Window* owner, CollectionDocument* document, const GameRecord& record,
                          const MoveList& moves);
};
