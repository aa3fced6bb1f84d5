#pragma once

#include <memory>
#include <string>

#include "foundation/values/Stopwatch.h"
#include "platform/windows/Dialog.h"

class FolderLock;

// "成績の書き込み": the small window a game shows over itself while another program writes in
// its game folder, so that the wait never looks like a program that has stopped. It says that
// the game waits, counts the seconds left down and closes itself as soon as the lock is had, or
// when the wait's bound has passed; "待たずに続ける" (or Esc) stops waiting at once.
class FolderWaitDialog : public Dialog {
public:
    static constexpr int kResourceId = 226;
    static constexpr int kTextId = 1028;
    static constexpr int kSecondsId = 1029;
    static constexpr int kTimerId = 1;
    static constexpr int kTimerInterval = 50;

    // The lock waited for (another writer held it at its first try); not owned.
    FolderLock* lock = nullptr;
    // How long, from the window's opening.
    int waitMilliseconds = 0;

    explicit FolderWaitDialog(Window* parent = nullptr);

    // One look at the lock and the clock, as each tick of the timer takes: the window closes
    // (OK) once the lock is had, or (Cancel) once the bound has passed.
    void Tick();
    // The line of the whole seconds left.
    static std::string SecondsText(int secondsLeft);

protected:
    bool OnInitDialog() override;
    void OnTimer(int id) override;

private:
    Stopwatch clock_;
    int shownSeconds_ = -1;
    bool ended_ = false;
};

// The lock of a game's folder for the writes of one step of the game (its end, a name typed
// for a result), taken once for all of them: each write the step makes takes the folder's lock
// again and shares this one's outcome, so that the step waits once, at most the lock's bound,
// and a folder another program keeps busy is told in one reason for every file. While another
// program holds the lock, FolderWaitDialog shows over `over` (none without a window).
class GameFolderWait {
public:
    GameFolderWait(const std::string& gameFilePath, Window* over);
    ~GameFolderWait();
    GameFolderWait(const GameFolderWait&) = delete;
    GameFolderWait& operator=(const GameFolderWait&) = delete;

    bool IsHeld() const;
    // Whether the window was shown.
    bool Waited() const { return waited_; }

private:
    std::unique_ptr<FolderLock> lock_;
    bool waited_ = false;
};
