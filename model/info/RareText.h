#pragma once

#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>

// A text of a record that most records leave empty (a player's code and affiliation, an event's
// code and subtitle, the remarks of the dates and the result, the note of the rules, the
// comments of the days of play), held behind a pointer: an empty text costs one pointer instead
// of a whole string.
//
// It reads as a `const std::string&` (an empty one when there is no text) and takes a string,
// a view or a literal, so most code uses it as it would use the string:
//
//     ShowText(kSubtitle, info.event.subtitle);                 // read
//     info.event.subtitle = ReadText(kSubtitle, info.event.subtitle);    // write
//
// An empty text drops the string again. A function that changes a string in place takes the
// string through Edit().
class RareText {
public:
    RareText() = default;
    RareText(const RareText& other) : text_(Make(other.str())) {}
    RareText(RareText&&) noexcept = default;
    RareText(std::string_view text) : text_(Make(text)) {}
    RareText(const std::string& text) : text_(Make(text)) {}
    RareText(const char* text) : text_(Make(text)) {}
    RareText& operator=(const RareText& other)
    {
        if (this != &other) {
            Assign(other.str());
        }
        return *this;
    }
    RareText& operator=(RareText&&) noexcept = default;
    RareText& operator=(std::string_view text)
    {
        Assign(text);
        return *this;
    }
    RareText& operator=(const std::string& text)
    {
        Assign(text);
        return *this;
    }
    RareText& operator=(std::string&& text);
    RareText& operator=(const char* text)
    {
        Assign(text);
        return *this;
    }
    ~RareText() = default;

    const std::string& str() const { return text_ ? *text_ : Empty(); }
    operator const std::string&() const { return str(); }
    operator std::string_view() const { return str(); }

    bool empty() const { return !text_ || text_->empty(); }
    size_t size() const { return str().size(); }
    size_t length() const { return str().size(); }
    const char* c_str() const { return str().c_str(); }
    const char* data() const { return str().data(); }
    char operator[](size_t i) const { return str()[i]; }
    std::string::const_iterator begin() const { return str().begin(); }
    std::string::const_iterator end() const { return str().end(); }
    std::string substr(size_t at, size_t n = std::string::npos) const
    {
        return str().substr(at, n);
    }
    size_t find(std::string_view text, size_t at = 0) const { return str().find(text, at); }
    void clear() { text_.reset(); }

    // The string for change in place, made when there is none. Does not drop the string when
    // the change leaves it empty (an empty string still reads and compares as empty).
    std::string& Edit();

    RareText& operator+=(std::string_view text);

    friend bool operator==(const RareText& a, const RareText& b) { return a.str() == b.str(); }
    friend bool operator==(const RareText& a, std::string_view b) { return a.str() == b; }
    friend bool operator==(const RareText& a, const std::string& b) { return a.str() == b; }
    friend bool operator==(const RareText& a, const char* b) { return a.str() == b; }

    friend std::string operator+(const RareText& a, std::string_view b);
    friend std::string operator+(std::string_view a, const RareText& b);
    friend std::string operator+(const RareText& a, const std::string& b);
    friend std::string operator+(const std::string& a, const RareText& b);
    friend std::string operator+(const RareText& a, const char* b);
    friend std::string operator+(const char* a, const RareText& b);
    friend std::string operator+(const RareText& a, const RareText& b);
    friend std::string operator+(const RareText& a, char b);
    friend std::string operator+(char a, const RareText& b);
    friend std::ostream& operator<<(std::ostream& out, const RareText& text);

private:
    static const std::string& Empty();
    static std::unique_ptr<std::string> Make(std::string_view text);
    void Assign(std::string_view text);

    std::unique_ptr<std::string> text_;
};
