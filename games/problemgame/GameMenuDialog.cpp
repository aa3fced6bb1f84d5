/*
 * Runs the menu from drawing to game. OnInitDialog loads the picture, builds the items from
 * kEntries and draws them into the background buffer. Mouse moves keep hotItem at the item under
 * the pointer, and a click acts on hotItem: it closes the menu, or opens the course's collection
 * and runs a modal game on it. The document and the play and board settings are members, so they
 * carry over from one course to the next.
 */
#include "games/problemgame/GameMenuDialog.h"

#include "app/shell/AppConfig.h"
#include "app/shell/DialogContext.h"
#include "app/shell/ProgramFolder.h"
#include "foundation/Util.h"
#include "foundation/files/FileSystem.h"
#include "foundation/files/writing/ReplacingFile.h"
#include "foundation/text/StrUtil.h"
#include "games/problemgame/GameCandidates.h"
#include "games/problemgame/GeneralGameDialog.h"
#include "ui/draw/CellPainter.h"
#include "ui/draw/CellStyle.h"

namespace {

// One value for the file, so a change holds for each menu opened afterwards.
int openingWait = 1000;

struct MenuEntry {
    const char* label;
    int kind;
    const char* file;
    Rect rect;
};

// The order here gives the item numbers 1 to 4 that hotItem and HitTest use.
const MenuEntry kEntries[] = {
    {"シチョウの特訓", GameMenuItem::kCourse, "TMokuta.ki5", Rect{100, 150, 300, 180}},
    {"死活の特訓", GameMenuItem::kCourse, "TMokuta2.ki5", Rect{100, 200, 300, 230}},
    {"攻め合いの特訓", GameMenuItem::kCourse, "TMokuta3.ki5", Rect{100, 250, 300, 280}},
    {"おしまい", GameMenuItem::kClose, "", Rect{100, 300, 300, 330}},
};

}  // namespace

GameMenuDialog::GameMenuDialog(Window* parent) : BaseDialog(kResourceId, parent) {}

void GameMenuDialog::SetOpeningWaitForTests(int milliseconds)
{
    openingWait = milliseconds;
}

bool GameMenuDialog::OnInitDialog()
{
    BaseDialog::OnInitDialog();
    RestorePlacement();
    BringToForeground();
    // The start dialog steps aside while this window runs (no task bar or window switcher
    // offers it).
    if (Window* owner = ParentWindow()) {
        owner->Show(false);
    }
    if (appConfig != nullptr && !StrUtil::IsBlank(appConfig->startPicture)) {
        LoadBackground(environment->bitmapFolder + appConfig->startPicture);
    }
    // The items must exist before they are drawn, and the picture must be loaded before the labels
    // go on top of it.
    BuildItems();
    DrawItems();
    Util::BusyWait(openingWait);
    SetTimer(kTimerId, kTimerInterval);
    return false;
}

void GameMenuDialog::BuildItems()
{
    items.Clear();
    for (const MenuEntry& entry : kEntries) {
        items.Add(GameMenuItem{entry.rect, entry.label, entry.kind, entry.file});
    }
}

void GameMenuDialog::DrawItems()
{
    // Without a buffer there is nothing to draw on.
    if (!background.attached) {
        return;
    }
    if (pictureLoaded) {
        background.BlitBackground();
    } else {
        // No picture: the plain colour under the labels, and the buffer is what is painted.
        background.painter.FillRect(background.client, backgroundColour);
        pictureLoaded = 1;
    }
    CellStyle style;
    style.SetDefaults();
    style.placement.SetCentred();
    style.font.width = 12;
    style.font.height = 24;
    style.font.weight = FontStyle::kBold;
    for (int i = 1; i <= items.GetCount(); ++i) {
        const GameMenuItem& item = items[i];
        // hotItem is 0 when the pointer is on no item; numbering starts at 1, so then no label is
        // highlighted.
        if (i == hotItem) {
            style.font.color.Set(255, 200, 255);
        } else {
            style.font.color.Set(255, 255, 255);
        }
        // The labels stand on the picture: no fill behind them.
        style.fill.visible = 0;
        style.pen.visible = 0;
        CellPainter(&background.painter, &style, item.rect).DrawText(item.label);
    }
}

// The labels live in the background buffer: a relayout makes the buffer again from the picture
// alone.
void GameMenuDialog::OnBackgroundRebuilt()
{
    DrawItems();
}

void GameMenuDialog::OnMouseMove(unsigned /*keys*/, PixelPoint point)
{
    const int hit = items.HitTest(Point{point.x, point.y});
    // Redraws only when the pointer enters or leaves an item, not on each move within one. Off the
    // items the hit is 0, which takes the highlight away.
    if (hit != hotItem) {
        hotItem = hit;
        DrawItems();
        Invalidate(false);
    }
    Default();
}

// The click's own position is not used: the item is the one the last mouse move found, so a click
// before any move does nothing.
void GameMenuDialog::OnLButtonDown(unsigned /*keys*/, PixelPoint /*point*/)
{
    OnItemClick();
    Default();
}

void GameMenuDialog::OnItemClick()
{
    if (!items.IsValidIndex(hotItem)) {
        return;
    }
    // A copy, so the item stays the same while the modal game runs, even if hotItem changes
    // meanwhile.
    const GameMenuItem item = items[hotItem];
    if (item.kind == GameMenuItem::kClose) {
        EndDialog(DialogResult::Ok);
        return;
    }
    if (StrUtil::IsBlank(item.file)) {
        return;
    }
    OpenCourse(item);
    RunCourse(item);
}

void GameMenuDialog::OpenCourse(const GameMenuItem& item)
{
    const std::string folder = ProgramFolder::Get();
    const std::string dataFolder = appConfig != nullptr ? appConfig->dataFolder : "Data/";
    // The parts are joined as they stand, so the folder strings must end in a separator, as the
    // fallback "Data/" does.
    document.path = folder + dataFolder + item.file;
    // The courses come with the program: a course missing from the data folder is copied
    // there from the default files first, as the database window does with its defaults.
    const std::string shipped = folder + "def/_" + item.file;
    // Copies only when the data folder lacks the file, so a course already there is never
    // overwritten. TMokuta.ki5 comes from def/_TMokuta.ki5.
    if (!FileSystem::Exists(document.path) && FileSystem::Exists(shipped)) {
        ReplacingFile::CopyFile(shipped, document.path);
    }
    document.Open();
}

void GameMenuDialog::RunCourse(const GameMenuItem& item)
{
    DialogContext context;
    context.appConfig = appConfig;
    context.playSettings = &playSettings;
    context.boardSettings = &boardSettings;
    context.document = &document;
    if (appConfig != nullptr) {
        // Set on the shared configuration and not put back here, so it outlasts the game.
        appConfig->gameAutoNext = 1;
    }
    playSettings.stoneSound = 1;
    playSettings.continuousStep = 0;
    playSettings.fastStep = 10;

    // Must come after OpenCourse, as it reads the records of the opened document. The game gets
    // pointers to `candidates` and `context`, both locals, which works because DoModal returns
    // before they go out of scope.
    const GameCandidates candidates = GameCandidates::Of(&document);
    GeneralGameDialog game;
    game.environment = environment;
    game.context = &context;
    game.problemPositions = &candidates.problemPositions;
    // The preset goes first so that the fields set below have the last word. The problem count is
    // that of the whole course.
    game.ApplySurvivalPreset();
    game.settings.title = item.label;
    game.settings.fileKey = "Survival";
    game.settings.problemCount = candidates.Problems();
    game.settings.penaltySeconds = 0;
    game.settings.allowedWrong = 1;
    game.settings.writeProblemLog = 0;
    game.DoModal();
}
