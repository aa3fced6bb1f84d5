#pragma once

#include "platform/windows/Dialog.h"

class CollectionDocument;

// The small caption-less window shown while a collection file is loaded. Its first timer tick
// (300 ms after it opens, so that it is painted first) loads the whole collection and closes
// it; meanwhile the load's progress writes let further ticks run, which only copy the progress
// board into the window's text.
class ReadingFileDialog : public Dialog {
public:
    static constexpr int kResourceId = 148;
    static constexpr int kTextId = 1028;
    static constexpr int kTimerId = 1;
    static constexpr int kTimerInterval = 300;

    // Set by the caller (with its path) before the dialog runs; not owned.
    CollectionDocument* document = nullptr;
    bool started = false;
    // What the load reported: false when the file exists but could not be read.
    bool opened = false;

    explicit ReadingFileDialog(Window* parent = nullptr);

protected:
    bool OnInitDialog() override;
    void OnTimer(int id) override;
    // Loads the document; the load pumps the window events as it writes its progress. True
    // when it was read (or did not exist).
    virtual bool Load();
};
