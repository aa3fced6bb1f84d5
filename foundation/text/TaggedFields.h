#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/text/FieldSpan.h"

// The text form of every persistent record: back-to-back fields, each a type byte, a key byte
// and a value.
//   "_" text:    "_", key, D (one digit), L in D decimal digits, then the L value bytes
//   "b" flag:    "b", key, "1" or "0"
//   "i" integer: "i", key, D, then the D bytes of the decimal text
//   "d" real:    "d", key, D, then the D bytes of the real's text (no trailing zeros)
//   "c":         read like "i", never written
// Any other type byte ends every scan of the text, as does a damaged length. Text values are
// raw bytes (they may hold whole nested records); the caller keeps a record on one line.
//
// One object serves as writer (appending to its own buffer), as reader (finding fields by key
// in a bound text; the first field with a key wins, whatever its type) and as iterator
// (walking the fields of a bound text in order). A bound text must outlive the object and
// stay unchanged while bound (lookups remember what they have walked).
class TaggedFields {
public:
    // A writer with an empty own buffer.
    TaggedFields() = default;
    // A reader and iterator over the caller's text, cursor at 0.
    explicit TaggedFields(std::string_view text) { Bind(text); }
    explicit TaggedFields(const char* text) { Bind(text); }
    explicit TaggedFields(const std::string& text) { Bind(text); }
    TaggedFields(std::string&& text) = delete;  // would bind to a temporary
    // A reader over a record whose fields have the given keys, each once; a watch that lives
    // (TaggedTextWatch) checks the text against them.
    TaggedFields(std::string_view text, std::string_view keys) { Bind(text, keys); }
    TaggedFields(const char* text, std::string_view keys) { Bind(text, keys); }
    TaggedFields(const std::string& text, std::string_view keys) { Bind(text, keys); }
    TaggedFields(std::string&& text, std::string_view keys) = delete;

    void Bind(std::string_view text, std::string_view keys = {});
    // Works on the own buffer again (emptied), as a new writer does.
    void Reset();
    // The text worked on: the bound text, or the own buffer of a writer.
    std::string_view Text() const { return bound_ ? external_ : std::string_view(buffer_); }
    // The finished text of a writer.
    const std::string& GetBuffer() const { return buffer_; }
    // The finished text of a writer, handed over without a copy; the own buffer is left empty.
    std::string TakeBuffer();

    // ---- Writing: each appends one field to the own buffer ------------------------------

    void PutStringField(char key, std::string_view text);
    // One element of a key-less list (key "_"); an empty text is written too.
    void PutText(std::string_view text);
    void PutChars(char key, const char* bytes, int n);
    void PutBoolField(char key, int flag);
    // 0..9 as "i", key, "1", digit; a decimal text of 10 or more bytes as a text field.
    void PutIntField(char key, long value);
    // Six decimals without trailing zeros; a text of 10 or more bytes as a text field.
    void PutDoubleField(char key, double value);
    // Nothing for an empty text.
    void PutString(char key, std::string_view text);
    // Only a flag of exactly 1 is written.
    void PutBool(char key, int flag);
    // Nothing for 0.
    void PutInt(char key, long value);
    // Nothing for 0.0 or a value that is not a number.
    void PutDouble(char key, double value);

    // ---- Reading by key ------------------------------------------------------------------

    // The value span of the first field with the key (clipped to the text); (0, 0) if none.
    // Over a bound text, the fields are walked once however many keys are looked up, as
    // long as the keys are asked for in about the order they stand in the text.
    FieldSpan Find(char key) const;
    std::string GetText(char key) const;
    // The value of the first field with the key, inside the text worked on; empty if none.
    // Valid as long as that text is.
    std::string_view GetView(char key) const;
    std::string GetString(char key, const char* defaultText = "") const;
    std::string GetStringOr(char key, const std::string& defaultText) const;
    // The first value byte exists and is not "0".
    bool GetBool(char key, bool defaultValue = false) const;
    int GetInt(char key, int defaultValue = 0) const;
    double GetDouble(char key, double defaultValue = 0.0) const;

    // ---- Exchange: write (Put...) when the flag is set, else read (default 0 / empty) ----

    void IoBool(bool write, char key, bool& value);
    void IoBool(bool write, char key, int& value);
    void IoInt(bool write, char key, int& value);
    void IoLong(bool write, char key, long& value);
    void IoDouble(bool write, char key, double& value);
    void IoString(bool write, char key, std::string& value);

    // ---- Checking ------------------------------------------------------------------------

    // Whether the text reads to its end: field after field, each of a known type, with a key a
    // writer uses (a letter, a digit or "_"), a length that reads, its value inside the text and
    // of its type (a number field's a number, a flag's "0" or "1"), the last ending where the
    // text ends. Given a record's keys, each field has one of them and none comes twice (a key
    // the record does not have, or a second field of a key, is read by no reader). A text this
    // system wrote always reads to its end; a damaged one stops at its first field that does
    // not read, and every reader loses what follows it.
    static bool ReadsToEnd(std::string_view text, std::string_view keys = {});

    // ---- Iteration -----------------------------------------------------------------------

    // True while the cursor is below the text's length - 2.
    bool HasMore() const;
    // The value of the field at the cursor; the cursor moves past it. At an unrecognised or
    // damaged field the cursor moves to the end and the result is empty.
    std::string Next();
    // Next without the copy: the value inside the text worked on.
    std::string_view NextView();
    // The value span of the field at a 0-based offset, clipped to the text; (0, 0) for an
    // unrecognised type or a damaged length.
    FieldSpan FieldAt(int offset) const;
    int Cursor() const { return cursor_; }

private:
    // The value span of the field at the offset as its type and length give it, not clipped.
    struct RawSpan {
        int64_t position = 0;  // 0: no field
        int64_t length = 0;
    };
    static RawSpan RawFieldAt(std::string_view text, int64_t offset);

    // The 0-based offset of the field after the one at offset whose value span is given.
    static int NextOffset(const FieldSpan& span) { return span.position + span.length - 1; }
    // The first field with the key, walking from the start of the text.
    FieldSpan FindFromStart(char key) const;
    std::string_view ViewOf(const FieldSpan& span) const;
    void ForgetScan() const;

    std::string buffer_;
    std::string_view external_;
    bool bound_ = false;
    int cursor_ = 0;
    // What Find has learnt of a bound text: the keys of the fields before scanEnd_ (one bit
    // per key byte), and whether the walk reached the end of the fields.
    mutable uint64_t keysSeen_[4] = {0, 0, 0, 0};
    mutable int scanEnd_ = 0;
    mutable bool scanDone_ = false;
};

// While one lives, every text that a TaggedFields reader is bound to on this thread, so every
// record a loader reads and each record nested in it (its loader binds a reader to it too), is
// checked to read to its end (TaggedFields::ReadsToEnd). A caller that reads records from a
// file the user brings wraps each load in one to learn whether something of it was lost.
// Watches nest: the innermost one is told.
class TaggedTextWatch {
public:
    TaggedTextWatch();
    ~TaggedTextWatch();
    TaggedTextWatch(const TaggedTextWatch&) = delete;
    TaggedTextWatch& operator=(const TaggedTextWatch&) = delete;

    // Whether a text bound since the watch began, or since the last Clear, did not read to its
    // end, or a loader said its text was damaged (NoteDamage).
    bool Damaged() const { return damaged_; }
    void Clear() { damaged_ = false; }

    // Checks a text that a reader is bound to (with the record's keys, when given), when a
    // watch lives.
    static void Look(std::string_view text, std::string_view keys = {});
    // Tells the watch, when one lives, that a loader found its text damaged where the fields
    // read (a value that names nothing).
    static void NoteDamage();

private:
    TaggedTextWatch* outer_;
    bool damaged_ = false;
};
