#pragma once

#include <string>

#include "platform/windows/Dialog.h"
#include "ui/controls/StaticLabel.h"

// "バージョン情報": the product title, the program file's version and the maker line. Nothing
// is read back.
class AboutDialog : public Dialog {
public:
    static constexpr int kResourceId = 173;
    static constexpr int kTextId = 1059;

    explicit AboutDialog(Window* parent = nullptr);

    // The lines of the box: the title, "Ver" with the version of the program file when the
    // file carries one (the line is left out otherwise), and the maker.
    static std::string AboutText(const std::string& programPath);

protected:
    bool OnInitDialog() override;

private:
    StaticLabel text_;
};
