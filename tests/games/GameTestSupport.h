#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/shell/AppConfig.h"
#include "app/shell/DialogContext.h"
#include "app/shell/GameSettingsList.h"
#include "app/shell/PlaySettings.h"
#include "app/shell/SoundBank.h"
#include "formats/collection/CollectionDocument.h"
#include "foundation/containers/Rect.h"
#include "platform/PlatformTypes.h"
#include "support/StoneTestSupport.h"
#include "support/TestSupport.h"
#include "ui/board/BoardDisplaySettings.h"
#include "ui/controls/AppEnvironment.h"

class BoardView;
class Dialog;
class GdiBitmap;
class GeneralGameDialog;
class StoneBitmaps;
class Window;

// What the game tests share: the program's own resources, a world around a collection as the
// database window hands it to the games, and clicks on board points.
namespace gametest {

// A file or folder of the repository's resources folder.
std::string ResourcePath(const std::string& relative);
std::string ReadBytes(const std::string& path);
void WriteBytes(const std::string& path, const std::string& bytes);
// The stone pictures of the resources, loaded once per test program.
using testsupport::SharedStones;

// A temporary folder holding "Data/<name>" (a copy of a collection file) opened as the
// document, with the shared records of the database window and an environment with stones,
// sounds and the background picture.
class GameWorld {
public:
    testsupport::TempFolder temp;
    std::string dataFolder;  // ends in "/"
    CollectionDocument document;
    AppConfig config;
    PlaySettings play;
    BoardDisplaySettings boardSettings;
    GameSettingsList userSettings;
    DialogContext context;
    SoundBank sounds;
    AppEnvironment environment;
    std::string helpPath;

    // The default collection, copied from the repository's resources.
    GameWorld();
    // The collection file given (empty: no file, an empty collection), copied as `name`.
    GameWorld(const std::string& source, const std::string& name);

    // The folder "game" beside the collection, ending in "/".
    std::string GameFolder() const { return dataFolder + "game/"; }
    std::string GameFile(const std::string& name) const { return GameFolder() + name; }
    // Opens the document again (after its file changed).
    void Reopen();

private:
    void SetUp(const std::string& source, const std::string& name);
};

// The message of a game that could not make the folder "game" in the world's data folder, made
// unwritable (UnwritableFolder).
std::string GameFolderNotMadeText(const GameWorld& world);

// A folder (its path may end in "/") nothing can be written into, for the object's life; also for
// the administrator, through the file system's immutable flag where the permissions are not enough.
// Ok is false where neither works.
class UnwritableFolder {
public:
    explicit UnwritableFolder(std::string folder);
    ~UnwritableFolder();
    UnwritableFolder(const UnwritableFolder&) = delete;
    UnwritableFolder& operator=(const UnwritableFolder&) = delete;
    bool Ok() const { return ok_; }

private:
    bool Writable() const;
    void SetImmutable(bool on) const;

    std::string folder_;
    bool ok_ = false;
};

// The controls among `ids` whose text is cut where they stand: wider or taller than the control
// in the dialog's font (9 points of `face`), with `boxRoom` pixels for the box of a check box
// or radio button among `boxed` and a few for a button's frame.
std::vector<int> CutTexts(Dialog& dialog, const std::string& face, const std::vector<int>& ids,
                          const std::vector<int>& boxed, int boxRoom = 18);

// Resizes the dialog to its first size, to the share of it given in percent, and below that
// (both ways, and each way alone): the window keeps at least that share, and no text of the
// controls among `ids` is cut at any of those sizes. The picture at the smallest size is saved
// under `picture`.
void CheckSmallestSize(Dialog& dialog, const std::string& face, const std::vector<int>& ids,
                       const std::vector<int>& boxed, int percent, const std::string& picture);

// The bounds of the picture's pixels inside r (edges included) for which `isInk` holds; left >
// right when there is none.
Rect InkBounds(const GdiBitmap& picture, const Rect& r, const std::function<bool(Rgb)>& isInk);

// The centre of a board point in the view's client pixels.
PixelPoint PointPixel(const BoardView& view, int x, int y);
// Clicks the point and lets the dialog handle the click.
void ClickPoint(BoardView& view, int x, int y, bool right = false);
// The first empty point of the board that is no candidate of the shown position.
bool FindWrongPoint(const GeneralGameDialog& game, int& x, int& y);
// Clicks such a point: a wrong answer to the problem shown. False when there is none.
bool AnswerWrongly(GeneralGameDialog& game);
// The main line's move after `moves` moves of the current problem's record.
bool MainLineMove(const GeneralGameDialog& game, int moves, int& x, int& y);

}  // namespace gametest
