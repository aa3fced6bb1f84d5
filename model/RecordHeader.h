#pragma once

#include <string>
#include <string_view>

// What a record says about itself as an entry of its collection: data kind, permissions and
// the codes that tie it to files and tables. Tagged text: "T", "e", "o", "A", "F", "1", "2",
// "C", "E", "G", "B", in this order.
struct RecordHeader {
    // The data kind (0 none, 9 game record, the rest joseki, studies and problems).
    int dataKind = 0;
    // Always written; nothing in the model depends on it.
    bool flagE = true;
    // The main line may be entered and changed.
    bool mainLineEditable = true;
    // The automatic record code the collection hands out.
    int autoCode = 0;
    std::string sourceFile;
    std::string sourceCode;
    std::string sourceCode2;
    std::string dataCode;
    std::string errorCode;
    int errorGroup = 0;
    std::string remarks;

    bool operator==(const RecordHeader&) const = default;

    void Clear() { *this = RecordHeader(); }
    std::string Save() const;
    // A blank text clears; both flags default to true.
    void Load(std::string_view text);
};
