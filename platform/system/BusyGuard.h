#pragma once

// Holds off commands while a long operation runs on a document. A long operation lets window
// events run between its steps (so that its progress shows); a command the user gives
// meanwhile could change the very document the operation is working on. The operation keeps a
// guard for the document while it runs, and every command that would change the document asks
// first and does nothing while the document is busy:
//
//     void ImportFiles() { BusyGuard busy(&document_); ... }          // the long operation
//     void OnDeleteRecord() { if (BusyGuard::IsBusy(&document_)) return; ... }
//
// Guards nest; the document is busy until the last one ends. One thread only.
class BusyGuard {
public:
    explicit BusyGuard(const void* document);
    ~BusyGuard();
    BusyGuard(const BusyGuard&) = delete;
    BusyGuard& operator=(const BusyGuard&) = delete;

    static bool IsBusy(const void* document);
    static bool IsAnyBusy();
    // How many times the program has gone from idle to busy: a guard made while nothing was
    // busy starts a new operation and counts it. Guards made inside it do not.
    static unsigned long OperationsStarted();

private:
    const void* document_;
};
