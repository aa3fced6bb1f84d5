#pragma once

#include <string>
#include <string_view>

#include "model/info/RarePart.h"

// The codes that tie a record to outside files and tables, which most records leave empty.
struct RecordCodes {
    std::string sourceCode;   // "1"
    std::string sourceCode2;  // "2"
    std::string dataCode;     // "C"
    std::string errorCode;    // "E"
    std::string remarks;      // "B"

    bool operator==(const RecordCodes&) const = default;
};

// What a record says about itself as an entry of its collection: data kind, permissions and
// the codes that tie it to files and tables. Tagged text: "T", "e", "o", "A", "F", "1", "2",
// "C", "E", "G", "B", in this order. The codes other than the source file are a rare part:
// read them with "->", change them through Edit() (see RarePart.h).
struct RecordHeader {
    // The data kind (0 none, 9 game record, the rest joseki, studies and problems).
    int dataKind = 0;
    // Always written; nothing in the model depends on it.
    bool flagE = true;
    // The main line may be entered and changed.
    bool mainLineEditable = true;
    // The automatic record code the collection hands out.
    int autoCode = 0;
    int errorGroup = 0;
    std::string sourceFile;
    RarePart<RecordCodes> codes;

    bool operator==(const RecordHeader&) const = default;

    void Clear() { *this = RecordHeader(); }
    std::string Save() const;
    // A blank text clears; both flags default to true.
    void Load(std::string_view text);
};
