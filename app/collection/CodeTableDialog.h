#pragma once

#include <cstdint>
#include <string>

#include "formats/collection/CodeTable.h"
#include "ui/controls/BaseDialog.h"
#include "ui/grid/GridWnd.h"

class CollectionDocument;

// The code table dialog ("テーブルの編集  " + file name): edits the collection's event or
// player table in a grid, starts a new table file, switches to another one, or adds what the
// records use. OK always marks the table modified so that the opener re-resolves the records;
// Cancel puts the table back as it was when the dialog opened. Esc does not close it.
class CodeTableDialog : public BaseDialog {
public:
    static constexpr int kResourceId = 192;
    static constexpr int kGridId = 1039;
    static constexpr int kNewId = 1163;
    static constexpr int kChooseId = 1151;
    static constexpr int kFromDataId = 1166;
    static constexpr int kInsertId = 1165;
    static constexpr int kAppendId = 1126;
    static constexpr int kDeleteId = 1127;
    static constexpr int kUpId = 1128;
    static constexpr int kDownId = 1129;
    static constexpr int kColumns = 4;

    uint8_t isEventTable = 0;
    uint8_t isPlayerTable = 0;
    CollectionDocument* document = nullptr;
    CodeTable* table = nullptr;
    uint8_t gridChanged = 0;
    std::string fileNameAtStart;
    GridWnd grid;

    explicit CodeTableDialog(Window* parent = nullptr);

    void FillGrid(const CodeTable& from);
    void UpdateButtons();
    void StoreGrid(CodeTable& into) const;
    int DataRows() const;

protected:
    bool OnInitDialog() override;
    bool OnCommand(int id, int notifyCode) override;
    intptr_t OnMessage(unsigned message, uintptr_t wParam, intptr_t lParam) override;
    bool PreTranslateKey(const KeyMessage& key) override;
    void OnTimer(int id) override;
    void OnOK() override;
    void OnCancel() override;

private:
    // The table as it was when the dialog opened, for Cancel.
    CodeTable tableAtStart_;
    // The grid's width when its columns were last fitted, and whether they were fitted beside
    // the vertical bar.
    int fittedWidth_ = 0;
    bool fittedBeside_ = false;

    void AppendRow();
    void InsertRows();
    void DeleteRows();
    void MoveRows(bool up);
    void AddFromData();
    // "新規作成" and "テーブル選択".
    void SwitchTable(bool create);
    // Rows were entered, or the table was changed, since it was last written.
    bool HasEdits() const;
    // Writes the grid's rows to the file, which then becomes the table's (backed up as a save
    // of the collection backs it up); false, after a message naming the file, when it could
    // not be written (the table, grid and flags then stay as they are). A backup that could
    // not be made is told as well.
    bool WriteGridTo(const std::string& path);
    // A save dialog, or an open dialog for an existing file; empty when cancelled.
    std::string AskTableFile(const char* title, bool save) const;
    void MarkBoundaries();
    // The columns share the grid's width in the proportions of their given widths, each at
    // least as wide as its header text.
    void FitColumns();
    void KeepColumnsFitted();
    void KeepHeadersWhole();
};
