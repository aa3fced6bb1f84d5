/*
 * Turns the bytes of an IGD file into a game record. ReadBytes unpacks the fixed block, loads the
 * text pool behind it and fills the record from both; the variations follow the pool. The order
 * matters: ReadInfo sets the board size that ReadSetup and MoveOf test points against, and
 * ReadVariations checks parents against the finished main line. Texts go through Cut and checked_,
 * points off the board through offBoard_, and their findings are reported last. Moves, annotations
 * and variations are added to what the target already holds.
 */
#include "formats/exchange/igd/IgdReader.h"

#include <algorithm>

#include "formats/exchange/common/ExchangeFile.h"
#include "formats/exchange/igd/IgdResult.h"
#include "foundation/text/StrUtil.h"
#include "model/rules/StoneColor.h"

namespace {

// Parents from this value up are main-line positions: 16383 is the position before the first move,
// 16386 the one after move 3.
constexpr int kMainLineParent = 16383;
// Five 16-bit numbers: the parent, the column, the row, and the start and end of the comment in
// the pool.
constexpr int kEntryBytes = 10;

int Int16At(std::string_view bytes, size_t pos)
{
    // Each byte passes through unsigned char so that a signed char cannot spread its sign over the
    // other byte. The last cast restores the sign of the whole: FF 3F gives 16383, FF FF gives -1.
    const unsigned value = static_cast<unsigned char>(bytes[pos]) |
                           static_cast<unsigned>(static_cast<unsigned char>(bytes[pos + 1])) << 8;
    return static_cast<int16_t>(value);
}

}  // namespace

bool IgdReader::Read()
{
    problems.Clear();
    damaged = false;
    std::string bytes;
    if (target == nullptr || !ExchangeFile::ReadAll(path, bytes)) {
        Problem("ファイルを開けません");
        return false;
    }
    const std::string name = ExchangeFile::FileName(path);
    if (!ReadBytes(bytes)) {
        return false;
    }
    // Set only after ReadBytes has succeeded, so that a refused file leaves the header as it was.
    target->header.sourceFile = name;
    return true;
}

bool IgdReader::ReadBytes(std::string_view bytes)
{
    problems.Clear();
    damaged = false;
    lostTexts_ = 0;
    checked_.Reset();
    offBoard_.Clear();
    IgdRecord block;
    // Without a target the count is 0, and the next test refuses the file before the target is
    // used.
    const int unpacked = target == nullptr ? 0 : block.Unpack(bytes);
    if (unpacked < IgdRecord::kVersionEnd) {
        Problem("IGDファイルが短すぎます");
        return false;
    }
    if (block[IgdRecord::kVersion] != 2) {
        Problem("IGDファイルのバージョンが違います");
        return false;
    }
    // Without the setup board and the move count nothing of the game can be told.
    if (unpacked < IgdRecord::kSlotsOffset) {
        Problem("IGDファイルが短すぎます");
        return false;
    }
    // From here on the file is accepted, and what is missing counts as damage only. Fields the
    // bytes did not reach stay 0, so a block cut among the move slots has a pool length and a
    // variation count of 0.
    if (unpacked < IgdRecord::kBytes) {
        Damage("ファイルが" + StrUtil::FromInt(static_cast<int>(bytes.size())) +
               "バイトで切れています");
    }
    // Whole slots only: a file of 1000 bytes has 142 after offset 858, which makes 17 slots of 8
    // bytes and leaves out the cut 18th.
    const int slots = std::min((unpacked - IgdRecord::kSlotsOffset) / IgdRecord::kSlotBytes,
                               static_cast<int>(IgdRecord::kMaxMoves));
    const std::string_view rest = bytes.substr(static_cast<size_t>(unpacked));
    IgdStrings pool;
    size_t poolBytes = 0;
    const bool poolRead = LoadPool(block, rest, pool, poolBytes);
    target->header.dataKind = 9;
    ReadInfo(block, pool);
    ReadSetup(block);
    ReadMainLine(block, pool, slots);
    if (poolRead) {
        ReadVariations(rest.substr(poolBytes), block[IgdRecord::kVariationCount], pool);
    }
    if (lostTexts_ > 0) {
        Damage("文字列" + StrUtil::FromInt(lostTexts_) + "個が切れているので読みません");
    }
    offBoard_.Report(problems);
    checked_.Report(problems);
    return true;
}

bool IgdReader::LoadPool(const IgdRecord& block, std::string_view bytes, IgdStrings& pool,
                         size_t& used)
{
    const int length = block[IgdRecord::kPoolLength];
    if (length < 0) {
        // Where the variations start is not known either: they would be read from the texts.
        Damage("文字列の長さ" + StrUtil::FromInt(length) +
               "が正しくないので、文字列と変化は読みません");
        return false;
    }
    used = pool.Load(bytes, length);
    // A short pool is still used: texts that end inside it are read, and Cut drops the others.
    if (pool.Length() < length) {
        Damage("文字列がファイルの終わりで切れています（" + StrUtil::FromInt(length) +
               "文字のうち" + StrUtil::FromInt(pool.Length()) + "文字）");
    }
    return true;
}

void IgdReader::ReadInfo(const IgdRecord& block, const IgdStrings& pool)
{
    GameInfo& game = target->game;
    game.event.name = Line(block, pool, IgdRecord::kEvent);
    game.black.name = Line(block, pool, IgdRecord::kBlackName);
    game.white.name = Line(block, pool, IgdRecord::kWhiteName);
    const int date = block.Date();
    // The date is one decimal number: 20240315 splits into 2024, 3 and 15. Zero or a negative
    // number leaves the date unset.
    if (date > 0) {
        game.dates.first.date = Date{date / 10000, date / 100 % 100, date % 100};
    }
    IgdResult::Read(block[IgdRecord::kWinner], Line(block, pool, IgdRecord::kResultWords),
                    game.result);
    // The komi is a whole number with a count of decimal places: 65 with exponent 1 gives 6.5. The
    // bound of 6 keeps a damaged exponent from running the loop thousands of times, and a negative
    // one divides nothing.
    int exponent = block[IgdRecord::kKomiExponent];
    double komi = block[IgdRecord::kKomi];
    for (int i = 0; i < exponent && i < 6; ++i) {
        komi /= 10.0;
    }
    game.rules.komi = komi;
    game.place.name = Line(block, pool, IgdRecord::kPlace);
    TimeSettings time;
    time.remark = Line(block, pool, IgdRecord::kTimeText);
    time.blackRemark = Line(block, pool, IgdRecord::kFirstTimeText);
    time.whiteRemark = Line(block, pool, IgdRecord::kSecondTimeText);
    if (time.IsSet()) {
        game.time.Set(time);
    }
    const std::string remarks = Line(block, pool, IgdRecord::kDateRemarks);
    if (!remarks.empty()) {
        game.dates.remarks = "終了時刻:" + remarks;
    }
    const std::string recorder = Line(block, pool, IgdRecord::kRecorder);
    if (!recorder.empty()) {
        game.staff.Edit().recorder.name = recorder;
    }
    ReadBoardSize(block[IgdRecord::kBoardSize]);
    game.black.rank = Line(block, pool, IgdRecord::kBlackRank);
    game.white.rank = Line(block, pool, IgdRecord::kWhiteRank);
    game.note = Lines(pool, block[IgdRecord::kNote], block[IgdRecord::kNote + 1]);
    const int first = block[IgdRecord::kFirstPlayer];
    // Black moves first for any value other than white's, 0 included.
    game.rules.firstPlayer = first == StoneColor::kWhite ? StoneColor::kWhite : StoneColor::kBlack;
    ReadStartComment(
        Lines(pool, block[IgdRecord::kStartComment], block[IgdRecord::kStartComment + 1]));
}

std::string IgdReader::Line(const IgdRecord& block, const IgdStrings& pool, int field)
{
    return checked_.Storable(Cut(pool, block[field], block[field + 1]), false);
}

std::string IgdReader::Lines(const IgdStrings& pool, int start, int end)
{
    return checked_.Storable(Cut(pool, start, end), true);
}

// A pair whose end is not above its start is never counted as lost, wherever it points. With a
// pool of 100, the pair 90 to 110 is lost, but 110 to 110 is not.
std::string IgdReader::Cut(const IgdStrings& pool, int start, int end)
{
    // A text that runs past the pool's end is left out whole, never read in part.
    if (end > start && (start < 0 || end > pool.Length())) {
        ++lostTexts_;
        return std::string();
    }
    return pool.Cut(start, end);
}

void IgdReader::ReadStartComment(const std::string& start)
{
    if (!start.empty()) {
        VariationNode node;
        node.moveEvaluation = moveEvaluation;
        node.positionEvaluation = positionEvaluation;
        node.comment = start;
        target->annotations.Add(node);
    }
}

void IgdReader::ReadBoardSize(int lines)
{
    BoardSize& size = target->game.rules.boardSize;
    size.x = size.y = lines;
    if (!size.IsValid()) {
        // The file's board and its moves are laid out on 19 x 19 points, so the largest board
        // holds whatever the file holds.
        size.Reset();
        Damage("碁盤の大きさ" + StrUtil::FromInt(lines) + "路は正しくないので、" +
               StrUtil::FromInt(size.x) + "路盤として読みます");
    }
}

void IgdReader::ReadSetup(const IgdRecord& block)
{
    SetupStones& setup = target->game.rules.setup;
    const BoardSize& size = target->game.rules.boardSize;
    // The file's grid is walked whole whatever the board size, so on a 9-line board a stone at
    // (10, 3) is reported instead of vanishing.
    for (int y = 1; y <= 19; ++y) {
        for (int x = 1; x <= 19; ++x) {
            const int colour = block[IgdRecord::BoardField(x, y)];
            if (size.ContainsXY(x, y)) {
                setup.Add(colour, x, y);
            } else {
                offBoard_.AddStone(colour, x, y);
            }
        }
    }
}

// The file counts columns and rows from 0 and the record from 1: (3, 15) becomes the point (4,
// 16). The pair (20, 0) is the pass. Any other pair off the board leaves the move unset, which the
// callers test with IsSet.
Move IgdReader::MoveOf(int column, int row) const
{
    Move move;
    if (column == 20 && row == 0) {
        move.SetFromPair(0, 0);
    } else if (target->game.rules.boardSize.ContainsXY(column + 1, row + 1)) {
        move = Move::At(column + 1, row + 1);
    }
    return move;
}

void IgdReader::ReadMainLine(const IgdRecord& block, const IgdStrings& pool, int slots)
{
    const int count = block[IgdRecord::kMoveCount];
    // A count the file can hold is the file's word: an empty slot (all zeros) is a move at the
    // point (1, 1), as the writer writes it. Where the count names no number of slots at all,
    // the moves are the slots in use.
    const bool countValid = count >= 0 && count <= IgdRecord::kMaxMoves;
    // With 17 slots in the file, a count of 200 reads 17 moves, while a count of 600 is out of
    // range and leaves the decision to LastUsedSlot.
    const int moves = countValid ? std::min(count, slots) : LastUsedSlot(block, slots);
    if (!countValid) {
        Damage("手数" + StrUtil::FromInt(count) + "が正しくないので、使われている" +
               StrUtil::FromInt(moves) + "手までを読みます");
    } else if (count > slots) {
        Damage("手数" + StrUtil::FromInt(count) + "のうち、ファイルにある" +
               StrUtil::FromInt(moves) + "手までを読みます");
    }
    for (int i = 1; i <= moves; ++i) {
        const int field = IgdRecord::MoveField(i);
        Move move = MoveOf(block[field], block[field + 1]);
        // Each slot adds exactly one move, even an unusable one, so that the key i given to a
        // comment below still belongs to the move of slot i.
        if (!move.IsSet()) {
            offBoard_.AddMove(i);
            move.SetFromPair(0, 0);
        }
        target->mainLine.AppendMove(move);
        const std::string comment = Lines(pool, block[field + 2], block[field + 3]);
        if (!comment.empty()) {
            VariationNode node;
            node.key = i;
            node.moveEvaluation = moveEvaluation;
            node.positionEvaluation = positionEvaluation;
            node.comment = comment;
            target->annotations.Add(node);
        }
    }
}

// Searches from the end for a slot with any of its four numbers set. Empty slots before it stay in
// the count and are read as moves at (1, 1).
int IgdReader::LastUsedSlot(const IgdRecord& block, int slots)
{
    for (int i = slots; i >= 1; --i) {
        const int field = IgdRecord::MoveField(i);
        for (int k = 0; k < 4; ++k) {
            if (block[field + k] != 0) {
                return i;
            }
        }
    }
    return 0;
}

void IgdReader::ReadVariations(std::string_view entries, int count, const IgdStrings& pool)
{
    // The division drops an entry cut off at the end of the file.
    const int available = static_cast<int>(entries.size() / kEntryBytes);
    if (count < 0) {
        Damage("変化の数" + StrUtil::FromInt(count) + "が正しくないので、変化は読みません");
        return;
    }
    if (count > available || count > IgdRecord::kMaxVariations) {
        Damage("変化" + StrUtil::FromInt(count) + "件のうち" +
               StrUtil::FromInt(std::min(available, IgdRecord::kMaxVariations)) +
               "件までを読みます");
        count = std::min(available, IgdRecord::kMaxVariations);
    }
    const int moves = target->mainLine.Count();
    for (int j = 1; j <= count; ++j) {
        const size_t at = static_cast<size_t>(j - 1) * kEntryBytes;
        const int parent = Int16At(entries, at);
        // A parent must be a main-line position or a node that comes before this one: a
        // forward or self reference would make the tree a loop.
        int key = -1;
        // With 50 moves in the main line, parents 16383 to 16433 are accepted and give the keys 0
        // to 50.
        if (parent >= kMainLineParent && parent - kMainLineParent <= moves) {
            key = parent - kMainLineParent;
        } else if (parent >= 0 && parent < j - 1) {
            // Entries are numbered from 0 here, and entry j has the number j - 1. Parent 0 is the
            // first entry and gives key 1001, well above the main line's keys, which end at 500 in
            // this format.
            key = parent + 1001;
        }
        // Reading stops instead of skipping the entry: parents are named by place, so one entry
        // left out would shift the places of those after it.
        if (key < 0) {
            Damage(StrUtil::FromInt(j) +
                   "件目の変化の親が正しくないので、そこから後の変化は読みません");
            return;
        }
        VariationNode node;
        node.key = key;
        node.move = MoveOf(Int16At(entries, at + 2), Int16At(entries, at + 4));
        if (!node.move.IsSet()) {
            offBoard_.AddVariation(j);
            node.move.SetFromPair(0, 0);
        }
        node.moveEvaluation = moveEvaluation;
        node.positionEvaluation = positionEvaluation;
        node.comment = Lines(pool, Int16At(entries, at + 6), Int16At(entries, at + 8));
        target->variations.Add(node);
    }
}
