#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/shell/GameSettings.h"
#include "foundation/containers/IntArray.h"
#include "foundation/files/writing/UnwrittenFiles.h"
#include "foundation/values/Stopwatch.h"
#include "games/problemgame/ProblemList.h"
#include "games/problemgame/WrongAnswerList.h"
#include "games/results/RankingTable.h"
#include "model/view/GameModeEditModel.h"
#include "ui/board/BoardDisplaySettings.h"
#include "ui/board/views/BoardView.h"
#include "ui/board/views/BoardViewSet.h"
#include "ui/canvas/TextLogWnd.h"
#include "ui/controls/BaseDialog.h"
#include "ui/controls/CheckBox.h"
#include "ui/draw/BoxLabel.h"

class CollectionDocument;
struct DialogContext;
struct GameRecord;

// "一般ゲームモード": poses the problems of the open collection one after the other, judges each
// click, lets the computer reply, keeps the state of every problem, and at the end scores,
// ranks and records the game. The launcher sets the environment, `context` and `settings`.
//
// Clicks are judged only while no computer reply is pending, and the board display settings
// the game changes are put back when the dialog closes.
class GeneralGameDialog : public BaseDialog {
public:
    static constexpr int kResourceId = 211;
    static constexpr int kBoardId = 1002;
    static constexpr int kPaneId = 1028;
    static constexpr int kTimeId = 1195;
    static constexpr int kAutoNextId = 1194;
    static constexpr int kSoundId = 1200;
    static constexpr int kNextId = 1193;
    static constexpr int kPreviousId = 1198;
    static constexpr int kStopId = 1258;
    static constexpr int kPastResultsId = 1196;
    static constexpr int kRetryId = 1197;
    static constexpr int kTakeBackId = 1199;
    static constexpr int kFinalId = 1260;
    static constexpr int kStudyBoardId = 1014;
    static constexpr int kTestId = 1261;
    static constexpr int kClockTimer = 1;
    static constexpr int kClockInterval = 1000;
    static constexpr int kLeftButton = 1025;
    static constexpr int kRightButton = 1028;
    static constexpr int kPaneRows = 10;
    // The window shrinks to this share of its first size, in percent: below it the texts of
    // the check boxes and buttons no longer fit them.
    static constexpr int kMinimumPercent = 81;

    CheckBox soundBox;
    BoxLabel timeLabel;
    CheckBox autoNextBox;
    TextLogWnd pane;
    BoardView board;
    uint8_t ended = 0;
    DialogContext* context = nullptr;
    GameSettings settings;
    BoardViewSet boards;
    GameModeEditModel model;
    Stopwatch clock;
    RankingTable ranking;
    ProblemList problems;
    int current = 0;
    int paneTop = 1;
    uint8_t answered = 0;
    uint8_t showBanner = 0;
    int elapsedSeconds = 0;
    int totalSeconds = 0;
    // The judgement of the last answer, the board's first caption at the one refresh that
    // follows it, which clears it. Without one the caption names the colour to play in the
    // position shown, which follows every move, forward or back.
    std::string statusText;
    WrongAnswerList wrongAnswers;
    std::string wrongAnswerPath;
    // Set while the computer's reply is waited for; no click is judged meanwhile.
    uint8_t replyPending = 0;
    // The positions of the collection's records with content, when the launcher has read them
    // for its own counts and the records do not change while the game runs (it only reads
    // them); the problem list then starts from them. Null: the game reads the records itself.
    const IntArray* problemPositions = nullptr;

    explicit GeneralGameDialog(Window* parent = nullptr);

    // The pane's players lines of an opening game: "black - white", or black and white on lines
    // of their own where that does not fit the pane; none without names.
    std::vector<std::string> PlayersLines(const GameInfo& game);

    // The presets of the built-in kinds, applied over the dialog's own settings.
    void ApplyTsumegoPreset();
    void ApplySurvivalPreset();
    void ApplyFusekiPreset();

    // The wait before the computer's reply (1000 ms); tests shorten it.
    static void SetReplyWaitForTests(int milliseconds);
    static int ReplyWait();

    // The pane's window of problems for the current one: the first problem shown (paneTop
    // kept where it can be) and how many rows.
    struct PaneWindow {
        int top = 1;
        int rows = 0;
    };
    static PaneWindow PaneRowsFor(int current, int paneTop, int count);
    // The total time: the elapsed seconds and the penalty for each problem not solved, within
    // the range of an int.
    static int TotalSeconds(int count, int correct, int penaltySeconds, int elapsed);

    void BuildProblemList();
    void LoadProblem();
    void JudgeMove(bool play);
    bool ContinueProblem();
    void CheckEnd();
    void EndGame();
    void Refresh();
    void DrawProblemPane();
    void DrawTestBanner();

    void OnNextProblem();
    void OnPreviousProblem();
    void OnRetry();
    void OnTakeBack();
    void OnFinalPosition();
    void OnStudyBoard();
    void OnTest();
    void OnStop();
    void OnPastResults();

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void OnDestroy() override;
    void OnTimer(int id) override;
    bool OnCommand(int id, int notifyCode) override;
    intptr_t OnMessage(unsigned message, uintptr_t wParam, intptr_t lParam) override;
    bool OnHelp() override;
    // The pause before the computer's reply: the waiting messages run, then the program waits
    // without handling any.
    virtual void WaitForReply();

private:
    CollectionDocument* Document() const;
    // The record positions the problems are taken from: gathered into `gathered`, or the
    // launcher's positions of the records with content.
    const IntArray& Candidates(IntArray& gathered) const;
    const GameRecord& CurrentRecord() const;
    bool SoundOn() const;
    void BindBoard();
    void SetUpControls();
    void OpenGameFiles();
    void OnCorrect(ProblemState& state, const Move& move);
    void OnWrong(ProblemState& state);
    void EnableControls();
    void SetBoardCaptions();
    // "黒番です" or "白番です" for the position shown; empty when neither is to play.
    std::string TurnText() const;
    void AddRunningLines();
    void AddEndLines();
    // Tells what opening the game's files found: the folder "game" that could not be made, a
    // ranking file that could not be read, or one damaged.
    void TellGameFiles(const std::string& text);
    // What the end wrote: whether the ranking file took the result, the place it took (or would
    // have taken; 0: none), and the other files it could not write.
    struct EndWrites {
        bool kept = true;
        int rank = 0;
        UnwrittenFiles unwritten;
    };
    void WriteGameFiles(double score, int time, EndWrites& writes);
    void TellEndWrites(const EndWrites& writes);
    // Appends the game's lines to the result log and the problem log, as the settings ask;
    // the files not written go to `unwritten`.
    void WriteLogs(double score, int time, UnwrittenFiles& unwritten);
    // The wrong answers of the games played since the last save, added to the list the file
    // holds now; false (the file unchanged) when it could not be read or written, with why in
    // `reason`.
    bool SaveWrongAnswers(std::string& reason);
    // rankShown: whether the result's line of its rank is shown.
    void ShowResult(int rank, double score, bool completed, bool rankShown);
    void ShowRanking(int rank);
    void SaveRanking();

    void KeepDisplaySettings();
    void RestoreDisplaySettings();

    // The wrong answers added since the wrong-answer file was last written, in order.
    std::vector<WrongAnswer> newWrongAnswers_;
    // The folder "game" could not be made: no file of the game is written.
    bool gameFolderMissing_ = false;
    // The ranking file could be read as the game opened: one that cannot be read at the end
    // has become so since, and was not told of.
    bool rankingReadAtOpening_ = true;
    BoardDisplaySettings keptDisplay_;
    bool displayKept_ = false;
};
