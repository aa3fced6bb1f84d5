/*
 * Puts together the closing text of a game and shows it in a panel. The caller fills the fields
 * before the dialog opens; the flags, the total time and `gameInfo` each decide whether their part
 * appears. Lines builds the text and OnInitDialog hands it to the panel line by line.
 */
#include "games/results/GameResultDialog.h"

#include "foundation/text/Int.h"
#include "foundation/text/StrUtil.h"

GameResultDialog::GameResultDialog(Window* parent) : BaseDialog(kResourceId, parent) {}

std::vector<std::string> GameResultDialog::Lines()
{
    std::vector<std::string> lines = {"ゲーム終了", " "};
    if (!StrUtil::IsBlank(comment)) {
        lines.push_back(comment);
        lines.push_back(" ");
    }
    if (showRank) {
        // Ranks start at 1; a rank of 0 means the result did not enter the list.
        lines.push_back(rank >= 1 ? "総合 " + std::to_string(rank) + "位にランクイン！！！"
                                  : "ランク外でした。");
        // Damaged results above this one were counted as places, so the rank is shown with a note
        // saying so.
        if (rank >= 1 && !unreadAbove.empty()) {
            lines.push_back("（" + unreadAbove + "の壊れた成績も数えた順位）");
        }
    }
    if (showAccuracy) {
        lines.push_back(std::to_string(problemCount) + "問中 " + std::to_string(correctCount) +
                        "問正解");
        const Int correct{correctCount};
        lines.push_back("正解率 " + correct.ProportionText(problemCount, 100, 1, 1) + "%");
        lines.push_back(" ");
    }
    // This flag governs the distance line; the number of right answers is shown with
    // `showAccuracy`.
    if (showCorrectCount) {
        lines.push_back("走破距離" + std::to_string(distance) + "メートル");
    }
    // A total of 0 seconds leaves the line out.
    if (totalSeconds > 0) {
        lines.push_back("走破タイム " + std::to_string(totalSeconds) + "秒");
    }
    // Null leaves out the date, the players and the result together.
    if (gameInfo != nullptr) {
        lines.push_back("対局日: " + gameInfo->dates.DisplayTextKanji());
        // Players whose names do not fit one line of the panel take a line each, white under
        // black.
        const std::string players = "対局者: " + gameInfo->PlayersText();
        // The label is measured along with the names, as both share the line.
        if (!panel.Fits(players)) {
            lines.push_back("対局者: ●" + gameInfo->black.DisplayText(false));
            lines.push_back("　　　  ○" + gameInfo->white.DisplayText(false));
        } else {
            lines.push_back(players);
        }
        lines.push_back("対局結果: " + gameInfo->result.DisplayText());
    }
    return lines;
}

bool GameResultDialog::OnInitDialog()
{
    panel.BindToItem(*this, kPanelId);
    BaseDialog::OnInitDialog();
    panel.background.Set(240, 250, 230);
    // Has to come before Lines, which asks the panel whether the players' names fit.
    panel.Relayout();
    for (const std::string& line : Lines()) {
        panel.AddLine(line);
    }
    panel.Redraw();
    return true;
}
