/*
 * Starts the program and hands control to its first working window. OnInitDialog completes the
 * configuration, claims the single instance, and only then loads stones and sounds and starts the
 * timer, so a copy that gives way loads neither. The environment is filled with pointers to this
 * dialog's own members, and the windows that use them run modally from here, inside its lifetime.
 * The timer and the two buttons lead to the same two openers, each of which ends in ComeBack.
 */
#include "database/StartDialog.h"

#include "app/shell/ProgramFolder.h"
#include "app/shell/ProgramIcon.h"
#include "database/DatabaseDialog.h"
#include "foundation/values/Color.h"
#include "games/problemgame/GameMenuDialog.h"

namespace {

constexpr int kLabelCharWidth = 14;
constexpr int kLabelCharHeight = 32;

}  // namespace

StartDialog::StartDialog(Window* parent) : BaseDialog(kResourceId, parent) {}

std::string StartDialog::InstanceKey(const std::string& title, const std::string& programFolder)
{
    // The line break keeps the two parts apart: without it, title "ab" with folder "c" and title
    // "a" with folder "bc" would give one key.
    return title + "\n" + programFolder;
}

bool StartDialog::OnInitDialog()
{
    byLabel.BindToItem(*this, kMakerLabel);
    BaseDialog::OnInitDialog();
    const std::string folder = ProgramFolder::Get();
    ProgramIcon::Apply(*this, folder + "bmp/");

    config.SetStartupValues();
    // Set after SetStartupValues so that startupMode has the last word on how the program opens.
    config.autoStart = startupMode;
    // The suffix must be on before the key is built below, since the key and the caption both use
    // the completed title.
    config.title += AppConfig::kMakerSuffix;
    // A copy of the program already runs: it comes forward and this one ends unseen.
    if (!instance.Claim(InstanceKey(config.title, folder))) {
        gaveWay_ = true;
        EndDialog(DialogResult::Ok);
        return true;
    }
    SetCaption(config.title);

    // Comes before the loading steps because they read the bitmap and sound folders from the
    // environment.
    FillEnvironment(folder);
    stoneBitmaps.CreateWorkBitmaps(this);
    stoneBitmaps.Load(this, environment->bitmapFolder);
    sounds.Load(environment->soundFolder);
    // The environment already holds the address of helpPath, so filling the string after
    // FillEnvironment still reaches every window that reads it.
    helpPath = ProgramFolder::ModuleFolder() + "help/" + config.helpFile;
    PaintBackground();
    SetUpLabel();

    if (config.autoStart > AppConfig::kShowButtons) {
        for (int id : {kDatabaseButton, kGeneralGameButton, static_cast<int>(DialogResult::Ok)}) {
            if (Window* button = Item(id)) {
                button->Show(false);
            }
        }
    }
    tickCount = 0;
    SetTimer(kTimerId, kTimerInterval);
    return true;
}

void StartDialog::FillEnvironment(const std::string& programFolder)
{
    // Writes through the shared pointer, so windows given the same environment later see these
    // values.
    AppEnvironment& env = *environment;
    env.bitmapFolder = programFolder + "bmp/";
    env.soundFolder = programFolder + "wav/";
    env.pictureFile = env.bitmapFolder + "AQ020c.bmp";
    env.defaultPictureFile = env.pictureFile;
    env.stones = &stoneBitmaps;
    env.sounds = &sounds;
    env.helpPath = &helpPath;
}

void StartDialog::SetUpLabel()
{
    byLabel.font.SetDefaults();
    byLabel.font.width = kLabelCharWidth;
    byLabel.font.height = kLabelCharHeight;
    byLabel.font.color.Set(255, 255, 200);
    byLabel.placement.Set(TextPlacement::kCentre, TextPlacement::kCentre, TextPlacement::kOneLine);
    byLabel.Invalidate();
}

void StartDialog::OnTimer(int id)
{
    if (id == kTimerId && tickCount < kTickLimit) {
        ++tickCount;
        // Only the tick that makes the count 3 acts; the ticks that arrive while the window it
        // opens runs count on to the limit and change nothing.
        if (tickCount == kOpenTick && config.autoStart > AppConfig::kShowButtons) {
            if (config.autoStart == AppConfig::kOpenDatabase) {
                OnDatabase();
            } else {
                OnGeneralGame();
            }
            // DoModal returns only when the opened window has closed, so this ends the program
            // after the work, not at the third tick.
            EndDialog(DialogResult::Ok);
        }
    }
    BaseDialog::OnTimer(id);
}

bool StartDialog::OnCommand(int id, int notifyCode)
{
    if (id == kDatabaseButton) {
        OnDatabase();
        return true;
    }
    if (id == kGeneralGameButton) {
        OnGeneralGame();
        return true;
    }
    return BaseDialog::OnCommand(id, notifyCode);
}

void StartDialog::OnDatabase()
{
    DatabaseDialog dialog;
    // The dialog gets pointers, not copies: settings changed in the database window are changed in
    // this dialog's config too.
    dialog.environment = environment;
    dialog.appConfig = &config;
    dialog.starter = this;
    dialog.DoModal();
    ComeBack();
}

// The window it ran has stepped it aside; with its buttons it stays, and shows again.
void StartDialog::ComeBack()
{
    // In the modes that open a window by themselves the dialog stays out of sight here, because
    // OnTimer ends it as soon as the opener returns.
    if (config.autoStart <= AppConfig::kShowButtons && IsRunning()) {
        Show(true);
        BringToForeground();
    }
}

void StartDialog::OnGeneralGame()
{
    GameMenuDialog menu(this);
    menu.environment = environment;
    menu.appConfig = &config;
    menu.DoModal();
    ComeBack();
}
