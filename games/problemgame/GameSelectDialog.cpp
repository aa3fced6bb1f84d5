/*
 * Opens the game choice window, works out which buttons the open collection can feed, and runs the
 * chosen game as a modal dialog on top of itself. OnInitDialog reads the candidates once;
 * PrepareGame later lends them, with the context, to a game by pointer. A command goes either to
 * RunKind for a built-in kind or to RunUserGame and EditUserSettings, which work on the list
 * SettingsList picks. These three end in Refresh, because a game or an edit can change what the
 * buttons should show.
 */
#include "games/problemgame/GameSelectDialog.h"

#include "app/shell/HelpLauncher.h"
#include "formats/collection/CollectionDocument.h"
#include "foundation/containers/Random.h"
#include "foundation/files/kinds/TextFileUtil.h"
#include "foundation/text/StrUtil.h"
#include "foundation/values/Date.h"
#include "games/problemgame/GameKind.h"
#include "games/problemgame/GameUserSettingsDialog.h"
#include "games/problemgame/GeneralGameDialog.h"
#include "games/results/GameFiles.h"

namespace {

// One proverb for each day of the month.
constexpr const char* kProverbs[31] = {
    "一間トビに悪手なし",
    "二目の頭、見ずハネよ",
    "切違い一方にノビよ",
    "二段跳ね出来て初段なり",
    "４隅取られて碁を打つな",
    "４隅取って碁を打つな(葦丸)",
    "攻めはケイマ、逃げは一間",
    "ニ立三石",
    "眼あり眼なしはカラの攻め合い",
    "両ゲイマ逃がすべからず",
    "アタリアタリのヘボ碁かな",
    "両ガケ食っては碁に負ける",
    "ポン抜き３０目",
    "辺は六死八生　隅は四死六生",
    "上手はまっすぐ、ヘボ コスミ",
    "車のあと押しヘボ碁の見本",
    "中地を囲うな",
    "一石碁に負けなし",
    "大石死せず",
    "弱い石にツケるな ",
    "厚みに近寄るな",
    "左右同型中央に手あり",
    "早逃げは三文の得",
    "タケフの両ノゾキするべからず",
    "両バネ利いて一手のび",
    "厚みは地にするな",
    "２線は敗線",
    "亀の甲六十目",
    "スソアキ囲うべからず",
    "取ろう取ろうは取られのもと",
    "33,45,58,612 サンサンシゴゴハロクジュウニ",
};

}  // namespace

GameSelectDialog::GameSelectDialog(Window* parent) : BaseDialog(kResourceId, parent) {}

std::string GameSelectDialog::Proverb(int day)
{
    // Day 1 reads index 0 and day 31 index 30. The range test comes first, so day 0 or 32 gives an
    // empty text and never reaches the array.
    return day >= 1 && day <= 31 ? kProverbs[day - 1] : "";
}

std::string GameSelectDialog::ProverbLine(int problems, int day)
{
    return "(" + std::to_string(problems) + ") 今日の格言 " + Proverb(day);
}

GameSettingsList& GameSelectDialog::SettingsList()
{
    // Returned by reference, so an edit lands in the launcher's own list when there is one and in
    // this dialog's list otherwise.
    return context.gameSettingsList != nullptr ? *context.gameSettingsList : ownSettingsList;
}

std::string GameSelectDialog::WrongAnswerPath() const
{
    // An empty path stands for no open collection, and Refresh relies on that to turn the review
    // button off.
    return context.document != nullptr ? GameFiles::WrongAnswerPath(context.document->path)
                                       : std::string();
}

bool GameSelectDialog::OnInitDialog()
{
    proverbLabel.BindToItem(*this, kProverbId);
    BaseDialog::OnInitDialog();
    candidates_ = GameCandidates::Of(context.document);
    Date today;
    today.SetToday();
    proverbLabel.background.Set(230, 230, 250);
    proverbLabel.font.SetDefaults();
    proverbLabel.placement.Set(TextPlacement::kLeft, TextPlacement::kCentre,
                               TextPlacement::kOneLine);
    proverbLabel.SetText(ProverbLine(candidates_.Problems(), today.day));
    for (const GameKind& kind : GameKind::BuiltIn()) {
        if (Window* button = Item(kind.buttonId)) {
            // The last argument is passed as true for each kind. The Refresh at the end of this
            // method sets the button kReviewId from the wrong-answer file and so has the last word
            // on it.
            button->Enable(kind.IsEnabled(candidates_.Problems(), candidates_.gameRecords, true));
        }
    }
    SetUpTooltips();
    // Seeded once per opening; RunKind and RunUserGame do not seed again between games.
    Random::Seed();
    Refresh();
    return true;
}

void GameSelectDialog::SetUpTooltips()
{
    tooltip.Create(*this);
    for (const GameKind& kind : GameKind::BuiltIn()) {
        if (Window* button = Item(kind.buttonId)) {
            tooltip.AddTool(*button, kind.tooltip);
        }
    }
    // User configurations are numbered from 1, both in the list and in UserButton.
    for (int i = 1; i <= 2; ++i) {
        if (Window* button = Item(UserButton(i))) {
            tooltip.AddTool(*button, SettingsList()[i].description);
        }
    }
    tooltip.Activate(true);
}

void GameSelectDialog::Refresh()
{
    for (int i = 1; i <= 2; ++i) {
        const std::string& text = SettingsList()[i].buttonText;
        if (Window* button = Item(UserButton(i))) {
            // A configuration with a blank button text counts as not set up. Its button is
            // disabled and keeps the caption it had, since a blank one would leave nothing to
            // read.
            const bool usable = !StrUtil::IsBlank(text);
            button->Enable(usable);
            if (usable) {
                button->SetText(text);
            }
        }
    }
    const std::string path = WrongAnswerPath();
    if (Window* review = Item(kReviewId)) {
        // The path is tested first, so no file is looked at without a collection. This is
        // evaluated again after each game, because the game may have written wrong answers.
        review->Enable(!path.empty() && TextFileUtil::HasLine(path));
    }
}

bool GameSelectDialog::OnCommand(int id, int notifyCode)
{
    // Built-in kinds are looked up first, so an id that belongs to one never reaches the switch
    // below.
    if (const GameKind* kind = GameKind::Find(id)) {
        RunKind(*kind);
        return true;
    }
    switch (id) {
        case kUser1Id:
        case kUser2Id:
            RunUserGame(id == kUser1Id ? 1 : 2);
            return true;
        case kEditUser1Id:
        case kEditUser2Id:
            EditUserSettings(id == kEditUser1Id ? 1 : 2);
            return true;
        default:
            return BaseDialog::OnCommand(id, notifyCode);
    }
}

void GameSelectDialog::PrepareGame(GeneralGameDialog& game)
{
    game.environment = environment;
    // The game gets pointers into this dialog, not copies. They stay valid because the game is a
    // local object that runs modally while this dialog waits.
    game.context = &context;
    game.problemPositions = &candidates_.problemPositions;
}

void GameSelectDialog::RunKind(const GameKind& kind)
{
    GeneralGameDialog game(this);
    PrepareGame(game);
    // The number of problems is handed over so that the kind can fit its settings to the
    // collection.
    kind.MakeSettings(game.settings, candidates_.Problems());
    game.DoModal();
    Refresh();
}

void GameSelectDialog::RunUserGame(int i)
{
    GeneralGameDialog game(this);
    PrepareGame(game);
    // This is a copy. A replaced file key, or a problem count the game lowers to what the
    // collection holds, does not reach the stored configuration.
    game.settings = SettingsList()[i];
    // A hand-edited key that could lead out of the game folder is not used for a file name.
    if (!GameSettings::IsSafeFileKey(game.settings.fileKey)) {
        game.settings.fileKey = "User" + std::to_string(i);
    }
    game.DoModal();
    Refresh();
}

void GameSelectDialog::EditUserSettings(int i)
{
    GameUserSettingsDialog dialog(this);
    dialog.captionText = i == 1 ? "ユーザー設定１" : "ユーザー設定２";
    GameSettingsList& list = SettingsList();
    // The entry has to exist before a reference to it is taken, and the list is grown before that,
    // not while the reference is in use.
    list.GrowTo(i);
    GameSettings& entry = list[i];
    // Set before the dialog opens, so its file key field starts with User1 or User2 whatever key
    // the entry held.
    entry.fileKey = "User" + std::to_string(i);
    dialog.settings = &entry;
    dialog.DoModal();
    if (Window* button = Item(UserButton(i))) {
        // The tooltip holds the text it was given at opening, so a changed description must be
        // handed to it again. After Cancel this passes the same text.
        tooltip.UpdateTipText(*button, entry.description);
    }
    Refresh();
}

bool GameSelectDialog::OnHelp()
{
    HelpLauncher::Of(*environment).ShowHelp("Dlog一般Game", this);
    return true;
}
