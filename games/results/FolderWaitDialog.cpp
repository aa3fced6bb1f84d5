/*
 * Shows a wait for a busy folder lock while polling it. GameFolderWait tries the lock once and,
 * when another holder has it, opens the dialog on that same lock; a timer then calls Tick until
 * the lock is had or the time is up. The outcome stays in the lock, which is where IsHeld reads it
 * afterwards.
 */
#include "games/results/FolderWaitDialog.h"

#include <cerrno>

#include "foundation/files/writing/FolderLock.h"

FolderWaitDialog::FolderWaitDialog(Window* parent) : Dialog(kResourceId, parent) {}

std::string FolderWaitDialog::SecondsText(int secondsLeft)
{
    return "終わるのを待っています（あと " + std::to_string(secondsLeft) + " 秒）…";
}

bool FolderWaitDialog::OnInitDialog()
{
    Dialog::OnInitDialog();
    clock_.Start();
    // No real countdown value is -1, so the first tick that goes on waiting writes its text.
    shownSeconds_ = -1;
    ended_ = false;
    Tick();
    SetTimer(kTimerId, kTimerInterval);
    return true;
}

void FolderWaitDialog::OnTimer(int id)
{
    if (id == kTimerId) {
        Tick();
    }
    Default();
}

void FolderWaitDialog::Tick()
{
    if (ended_) {
        return;
    }
    const int elapsed = clock_.Elapsed().value;
    // The lock is tried before the bound is looked at, so a lock had on the very last tick still
    // closes with OK.
    ended_ = lock == nullptr || lock->TryAgain() || elapsed >= waitMilliseconds;
    if (ended_) {
        EndDialog(lock == nullptr || lock->IsHeld() ? DialogResult::Ok : DialogResult::Cancel);
        return;
    }
    // Rounded up, so the line does not show 0 while time is left: 4001 ms gives 5, 1 ms gives 1.
    const int seconds = (waitMilliseconds - elapsed + 999) / 1000;
    if (seconds != shownSeconds_) {
        shownSeconds_ = seconds;
        SetItemText(kSecondsId, SecondsText(seconds));
    }
}

// Without a window to show the wait in, the lock's own bounded wait is taken.
GameFolderWait::GameFolderWait(const std::string& gameFilePath, Window* over)
    : lock_(std::make_unique<FolderLock>(gameFilePath,
                                         over != nullptr ? 0 : FolderLock::WaitMilliseconds()))
{
    // EWOULDBLOCK means that another holder has the lock; after any other error waiting is not
    // tried and the lock stays unheld.
    if (over == nullptr || lock_->IsHeld() || lock_->Error() != EWOULDBLOCK) {
        return;
    }
    waited_ = true;
    FolderWaitDialog wait(over);
    wait.lock = lock_.get();
    wait.waitMilliseconds = FolderLock::WaitMilliseconds();
    wait.DoModal();
}

GameFolderWait::~GameFolderWait() = default;

bool GameFolderWait::IsHeld() const
{
    return lock_->IsHeld();
}
