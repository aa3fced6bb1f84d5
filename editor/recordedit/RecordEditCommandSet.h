#pragma once

#include <string>

class RecordEditDialog;
struct GameRecord;

// The record editor's commands of its menu and buttons beyond board input: pastes, main-line
// editing, conversions, the picture of the position, the comment search, evaluations, best
// results, the variation and reference-diagram editors and the record-information dialogs. The
// commands it shares with the replay go through RecordBrowseCommands. Each command ends with the
// editor's refresh unless it says otherwise.
class RecordEditCommandSet {
public:
    // Menu 167.
    static constexpr int kAddToCollection = 32834;
    static constexpr int kSavePicture = 32841;
    static constexpr int kDataInfo = 32836;
    static constexpr int kGameInfo = 32785;
    static constexpr int kAnnotationList = 32819;
    static constexpr int kNumberInput = 32832;
    static constexpr int kSwapFirstPlayer = 32843;
    static constexpr int kPasteAll = 32853;
    static constexpr int kPasteMoves = 32818;
    static constexpr int kPasteProblem = 32815;
    static constexpr int kPasteSetup = 32814;
    static constexpr int kInsertOne = 32829;
    static constexpr int kInsertTwo = 32858;
    static constexpr int kDeleteThisMove = 32830;
    static constexpr int kDeleteFromHere = 32831;
    static constexpr int kMoveStones = 32833;
    static constexpr int kToVariation = 32873;
    static constexpr int kRevert = 32823;
    static constexpr int kClearEvaluations = 32865;
    static constexpr int kOptions = 32786;
    static constexpr int kTerritory = 32820;
    static constexpr int kBestResult = 32866;
    static constexpr int kCandidateValues = 32868;
    static constexpr int kCheckCandidates = 32867;
    static constexpr int kFindEvaluationError = 32869;
    static constexpr int kConvertToDisplay = 32872;
    static constexpr int kConvertDiagonal = 32874;
    static constexpr int kConvertLifeAndDeath = 32875;
    static constexpr int kPrint = 32799;
    // Buttons.
    static constexpr int kDeleteFromHereButton = 1048;
    static constexpr int kGameInfoButton = 1190;
    static constexpr int kHandicapButton = 1049;
    static constexpr int kStickyNoteButton = 1016;
    static constexpr int kCommentSearchButton = 1205;
    static constexpr int kVariationEditButton = 1085;
    static constexpr int kDiagramEditButton = 1088;
    static constexpr int kEvaluateButton = 1087;
    static constexpr int kRemoveEvaluationButton = 1090;
    static constexpr int kBestResultButton = 1207;
    static constexpr int kSpecialButton = 1180;

    // Questions.
    static constexpr const char* kOverwriteData = "データを上書きします";
    static constexpr const char* kOverwriteMoves = "手順を上書きします";
    static constexpr const char* kOverwriteSetup = "配石を上書きします";
    static constexpr const char* kDeleteQuestion = "現在局面以降の手順を削除します";
    static constexpr const char* kToVariationQuestion = "この手以降を全て変化図に変更します";
    static constexpr const char* kRevertQuestion = "この棋譜の編集結果を破棄して元に戻します";
    static constexpr const char* kClearQuestion = "全ての局面評価値をクリアします";
    static constexpr const char* kConvertQuestion = "データを回転変換します";
    static constexpr const char* kDiagonalQuestion = "左上を中心に、対角線上に反転変換します";
    static constexpr const char* kLifeAndDeathQuestion = "黒が包囲された形を、白に変換します";
    static constexpr const char* kPictureTitle = "保存するファイル名を入力して下さい";
    static constexpr const char* kPictureFilter = "画像ファイル(*.bmp)";

    explicit RecordEditCommandSet(RecordEditDialog& editor) : editor_(editor) {}

    // False for an id that is none of the editor's commands.
    bool Run(int id);

private:
    bool RunBrowse(int id);
    bool RunRecordCommand(int id);
    bool RunToolCommand(int id);
    bool RunRecordInfoCommand(int id);

    // Record-wide edits (RecordEditPaste.cpp).
    void PasteAll();
    void PasteMoves();
    void PasteProblem();
    void PasteSetup();
    void Insert(int count);
    void DeleteThisMove();
    void DeleteFromHere();
    void ToVariation();
    void Revert();
    void ClearEvaluations();
    void SwapFirstPlayer();

    // Tools (RecordEditTools.cpp).
    void Convert(int symmetry, bool colourSwap, bool lifeAndDeath);
    void ConvertToDisplay();
    void SavePicture();
    void SearchComment();
    void RemoveEvaluation();
    void ShowBestResult();
    void CheckCandidates();
    void FindEvaluationError();
    void ShowSpecialResult();
    void EditVariations();
    void EditDiagrams();
    void EnterNumbers();
    void MoveStones();
    void CountTerritory();

    // Record-information dialogs (RecordEditInfoDialogs.cpp).
    void AddToCollection();
    void EditDataInfo();
    void EditGameInfo();
    void EditAnnotationList();
    void Evaluate();
    void EditSetupStones();
    void EditOptions();
    void StickNote();

    GameRecord& Record();
    bool Ask(const char* question);
    bool RecordIsEmpty();
    // The model shows move 0 of the record as it now is; stored later positions are dropped.
    void ResetModel();
    bool BlackToMove();
    std::string PositionLabel(int code);
    void Changed();

    RecordEditDialog& editor_;
};
