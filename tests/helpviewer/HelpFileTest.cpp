/*
 * Checks the help file in three ways: its text against a table of pages and window texts, its
 * links against the pages it holds, and its layout in a running help window. The fixture loads the
 * file into a document and hands out a page's raw inner text. VisitElements parses that text again
 * and walks it, while the text check and the link check each pass it their own visitor. The width
 * check needs an opened page instead: WidestLine lays out the document's current page, so GoToPage
 * has to come before it.
 */
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "HelpViewerTestSupport.h"
#include "foundation/text/StrUtil.h"
#include "helpviewer/HelpDialog.h"
#include "markup/MarkupCodes.h"
#include "markup/MarkupDocument.h"
#include "markup/MarkupLayout.h"
#include "markup/MarkupLinePrinter.h"
#include "markup/MarkupLinkPolicy.h"
#include "platform/windows/TestHooks.h"
#include "support/TestSupport.h"
#include "ui/bitmaps/OffscreenBitmap.h"
#include "ui/draw/PaintContext.h"

// The help file the program ships (build/bin/help/help.txt, converted to Shift-JIS by the
// build): every page that the main program opens exists and describes its window.
namespace {

// Builds a path without touching the disk: lexically_normal only folds the ".." parts, so a
// missing file causes no error here and first shows in SetUp. Run from /build/tests without the
// variable, the result is /build/bin/help/help.txt.
std::string ShippedHelpFile()
{
    // Only an unset variable falls back to ../bin, which depends on the working directory. A
    // variable set to an empty text is used as it is and gives /help/help.txt.
    const char* bin = std::getenv("KIYO_BIN_DIR");
    return std::filesystem::absolute(std::string(bin != nullptr ? bin : "../bin") +
                                     "/help/help.txt")
        .lexically_normal()
        .string();
}

// The pages the main program opens, with the caption of each window and the texts of its
// buttons, check boxes, menu items and choices, as the user sees them ("&" marks the menu key).
struct PageCase {
    // The name the page is looked up by in the file, so it must be spelled as the file spells it.
    const char* page;
    std::vector<const char*> texts;
};

// The table is built on the first call and lives until the program ends, so the returned reference
// stays valid. A page that gets no entry here is still covered by the link and width tests, which
// take their names from the file.
const std::vector<PageCase>& PageCases()
{
    // clang-format off
    static const std::vector<PageCase> cases = {
        {"Main",
         {"棋譜Kurabox", "終　了", "全データ表示", "検　索", "J", "先頭頁", "100頁戻", "10頁戻",
          "↑前頁", "↓次頁", "10頁進", "100頁進", "最終頁", "棋譜を挿入", "棋譜を追加",
          "棋譜を削除", "棋譜移動↑", "棋譜移動↓", "棋譜簡易表示", "棋譜編集", "棋譜再生",
          "棋譜ゲーム", "Data情報編集", "対局情報", "付箋貼付", "付箋一覧", "付箋削除", "付箋終了",
          "ダブルクリック時の動作", "追加時入力種別", "一般ゲーム", "開", "N:なし", "E:編集",
          "V:棋譜再生", "G:ゲーム", "D:Data情報", "T:対局情報", "コピー", "切取り", "貼付け",
          "切取った棋譜を挿入", "ファイル(&F)", "新規作成(&N)", "開く(&O)", "上書き保存(&S)",
          "名前を付けて保存(&A)", "暗号化保存", "非暗号化保存", "ファイルから追加",
          "SGF形式のファイル", "IGD(囲碁カキト2)", "kd6(定石ファイル)", "他形式ファイル作成",
          "SGF形式ファイル出力", "テキスト出力(&T)", "選択データを他の打碁集に移動",
          "選択データを他の打碁集に複写", "終　了(&X)", "選択位置に挿入(&I)", "最終に追加(&A)",
          "削除", "上に移動", "下に移動", "コピー(&C)", "貼付け(&V)", "切取り(&X)",
          "切取ったDataを挿入", "削除したデータを戻す", "ACode再割当て", "表示設定をFileに添付",
          "候補評価チェック", "開発用ツール", "開発用特別処理", "データ情報を削除",
          "旧古典情報変換", "データ情報を編集(&D)", "対局情報を編集(&T)", "死活分類を編集",
          "選択範囲一括修正", "選択範囲一覧編集", "棋戦テーブル編集", "棋士テーブル編集",
          "表示設定(&O)", "死活Menuを表示", "対局者の勝敗一覧", "総合情報編集", "DBase情報を編集",
          "バージョン情報(&V)", "ヘルプ(&H)", "データを保存しますか？", "データを削除します",
          "データを上書きします", "設定.ini", "coment.txt", "kigou.txt", ".ki5"}},
        {"DlogData情報",
         {"データ情報の編集", "OK", "ｷｬﾝｾﾙ", "データ種別", "題意", "出題レベル", "タイトル",
          "入力日", "今日", "盤面サイズ", "本譜の入力許可", "AutoCode", "元File名", "原典コード",
          "原典コード２", "データコード", "エラーコード", "エラーGroupNo", "備　考", "：",
          "データ種別を変更する", "データ種別を変更すると、これまでに入力した評価が", "棋譜",
          "定石", "手筋", "攻合", "死活(簡易評価版)", "死活(黒が包囲された形)",
          "死活(白が包囲された形)", "次の一手", "なし", "黒先", "黒先白死", "黒先白コウ",
          "黒先黒生", "黒先黒コウ生", "白先", "白先黒死", "白先黒コウ", "白先白生", "白先白コウ生",
          "入門", "神技"}},
        {"Dlog対局情報",
         {"対局情報の入力", "確認終了", "ｷｬﾝｾﾙ", "対局条件", "持ち時間と消費時間", "対局結果",
          "勝敗", "内容", "対局開始日", "対局終了日", "入力日", "開始時間", "終了時間", "今日",
          "c", "：", "：：", "Swap", "設定", "タイトル", "棋戦名", "副題", "黒番", "白番",
          "段位・称号", "国籍・所属", "解説者", "聞き手", "記録係", "読上げ", "立会人",
          "盤面サイズ", "置石", "コミ", "最初の手番", "持ち時間", "考慮回数", "考慮時間", "秒読み",
          "消費時間", "持時間と消費時間全体の備考", "黒勝ち", "白勝ち", "引分け", "無勝負",
          "打掛け", "両負け", "その他", "数え碁", "中押し", "持碁", "時間切", "反則", "手数",
          "目数", "備考", "コメント", "選択解除"}},
        {"Dlog置石編集",
         {"置石設定 (左クリックで黒石　右クリックで白石を配置)", "基礎配置を選択", "クリア",
          "黒白反転", "OK", "ｷｬﾝｾﾙ", "1: なし", "9: ９子"}},
        {"Dlog一般Game",
         {"ゲーム選択", "一般ゲームモード", "ゲームモード ユーザー設定", "今日の格言", "終　了",
          "詰碁１０メートル走", "詰碁2０メートル走", "全問サバイバル レース",
          "朝一番 詰碁３本勝負", "対戦型 10番勝負", "全問 布石の10手", "全問 布石の20手",
          "全問 布石の20手 目隠", "復習コース", "User設定1", "User設定2", "設定", "デフォルト設定",
          "次の問題", "前の問題", "途中終了", "過去の成績", "もう一度、挑戦", "一手戻す", "最終形",
          "検討碁盤", "正解時 自動で次問題へ進む", "正解音・打石音", "○ 正解です", "× 不正解です",
          "ゲームの結果", "成績順位", "game", ".kg5"}},
        {"Dlog変化編集",
         {"変化図編集", "次に１手挿入する", "打石の評価", "なし", "最善手", "良い手", "普通",
          "疑問手", "悪手", "局面の評価", "コメント", "この手以降を削除", "本譜 ←", "分岐 ←",
          "→ 分岐", "枝数表示", "最善結果", "LK", "LN", "Kh", "記号入力モード", "定型文から選択",
          "定型文に追加", "クリア", "パス", "OK", "ｷｬﾝｾﾙ"}},
        {"Dlog参考編集",
         {"参考図編集", "追　加", "削　除", "移動↑", "移動↓", "入力モード", "配石変更", "手順入力",
          "最初の手番", "黒番", "白番", "コメント", "配石を初期化", "局面評価", "評価",
          "定型文から選択", "定型文に追加", "記号入力モード", "OK", "ｷｬﾝｾﾙ"}},
        {"Dlog石の移動",
         {"石の移動", "移動処理", "←", "→", "↑", "↓", "OK", "ｷｬﾝｾﾙ"}},
        {"Dlog地合計算",
         {"地合計算", "地合表示", "手入れ", "死石指定", "再計算実行", "OK", "黒番", "白番",
          "盤上石数", "盤上死石", "盤上残石", "ダメ", "欠目", "手持ハマ", "盤上取石", "ハマ合計",
          "地", "合計", "コミ", "結果"}},
        {"ListButnFind",
         {"布石検索", "棋戦名", "選択", "対局者1", "対局者2", "完全一致のみ", "対局者1の手番",
          "指定しない", "黒番のみ", "白番のみ", "対局者1の勝敗", "勝ちのみ", "負けのみ", "対局日",
          "範囲指定", "年選択", "キーワード", "盤面サイズ", "９路", "１３路", "１９路", "置石の数",
          "配石指定", "方向違い不可", "配石クリア", "検索実行", "年月日", "黒番", "白番", "結果",
          "OK", "ｷｬﾝｾﾙ"}},
        {"Dlog検討碁盤",
         {"検討碁盤", "手順番号", "終　了"}},
        {"Dlog棋譜編集",
         {"棋譜編集", "手順変更確認をする", "記号入力モード", "パス", "C", "KV", "対局情報",
          "置石を編集", "以降手順削除", "検討碁盤", "付箋貼付", "変化図編集", "参考図編集",
          "評価を入れる", "評価を削除", "参考図表示", "前図", "次図", "参考図終了", "本譜 ←",
          "→ 変化図", "次変化", "→ 参考図", "G>>", "分岐 ←", "→ 分岐", "終　了",
          "手順を変更します", "ファイル(&F)", "この局面を他の打碁集に追加",
          "この局面を画像ファイルで保存", "終　了(&X)", "編集(&E)", "データ情報を編集(&D)",
          "対局情報を編集(&T)", "本譜局面情報一覧(&K)", "数字入力(&N)", "最初の手番を黒白反転",
          "指定手数にJump", "次の変化図がある局面にJump", "次の参考図がある局面にJump",
          "本譜に戻る", "コピー(&C)", "貼付け(&V)", "全て", "手順のみ", "出題図作成用",
          "初期配石として", "次に１手挿入する", "次に２手挿入する", "この手を一手削除する",
          "この手以降を全て削除", "石を移動する", "この手以降を変化図に変更",
          "データを最初の状態に戻す", "全ての局面評価を初期化", "表示(&V)", "右に90度回転",
          "左に90度回転", "上下に反転", "左右に反転", "黒白反転", "回転等を元に戻す",
          "この棋譜の情報を表示", "ツール(&T)", "ｵﾌﾟｼｮﾝ(&O)", "地合計算", "最善結果計算",
          "各候補の最善結果値表示", "候補評価チェック", "候補評価エラー検索",
          "現在の表示設定に合せ回転変換", "左上対角線上に回転変換", "死活用黒白変換", "印刷(&P)",
          "ヘルプ(&H)"}},
        {"Dlog棋譜再生",
         {"棋譜再生", "パス", "付箋貼付", "検討碁盤", "参考図表示", "前の参考図", "次の参考図",
          "参考図終了", "本譜 ←", "→ 変化図", "次変化", "→ 参考図", "G>>", "終　了",
          "ファイル(&F)", "終　了(&X)", "編集(&E)", "指定手数にJump", "次の変化図がある局面にJump",
          "次の参考図がある局面にJump", "本譜に戻る", "コピー(&C)", "表示(&V)", "右に90度回転",
          "左に90度回転", "上下に反転", "左右に反転", "回転等を元に戻す", "この棋譜の情報を表示",
          "ツール(&T)", "ｵﾌﾟｼｮﾝ(&O)", "印刷(&P)", "印刷実行(&P)"}},
        {"Dlog棋譜Game",
         {"ゲームモード", "ゲーム開始", "黒番自動", "白番自動", "ゲーム終了", "過去の成績表示",
          "付箋貼付", "検討碁盤", "終　了", "ファイル(&F)", "この局面を他の打碁集に追加",
          "終　了(&X)", "編集(&E)", "コピー(&C)", "ゲームの結果", "成績順位", "_gkifu.kg5"}},
        {"DlogOption",
         {"オプション設定", "盤面設定", "全体設定", "座標の表示", "次候補の表示", "手順番号の表示",
          "最終打位置の表示", "打石音On/Off", "早送りを連続表示", "盤面種別", "1:通常碁盤",
          "2:透明碁盤", "盤面色の変更", "背景画像を使用する", "：：", "初期化", "OK", "ｷｬﾝｾﾙ",
          "設定.ini"}},
        {"Dlog印刷",
         {"印刷プレビュー", "盤面背景", "座標描画", "手順番号", "立体碁石", "速度優先", "画質優先",
          "譜分設定", "譜分しない", "５０手毎", "１００手毎", "手順番号種別", "絶対番号",
          "相対番号", "印刷方法", "マスク", "コピー", "ピクセル", "縮小", "拡大", "用紙設定",
          "印刷実行", "終　了", "棋譜印刷.pdf", "設定.ini"}},
    };
    // clang-format on
    return cases;
}

// GoogleTest makes a new fixture object for each test, so each one starts from a freshly loaded
// document.
class ShippedHelp : public ::testing::Test {
protected:
    void SetUp() override
    {
        document.LoadFile(ShippedHelpFile());
        // A fatal failure in SetUp keeps the test body from running, so a missing file gives this
        // one message instead of one for each page and text.
        ASSERT_GT(document.fileElements.GetCount(), 0) << "no help file at " << ShippedHelpFile();
    }

    // Every page of the file, by name.
    std::vector<std::string> PageNames() const
    {
        std::vector<std::string> names;
        // Element lists count from 1, so the last index is GetCount() itself.
        for (int i = 1; i <= document.fileElements.GetCount(); ++i) {
            const MarkupElement& e = document.fileElements[i];
            // The list can hold elements other than pages. Names are kept in file order and with
            // their duplicates, which the link test needs to notice two pages of one name.
            if (e.code == MarkupTagCode::kPage) {
                names.push_back(e.attributes.Text(MarkupAttrCode::kName));
            }
        }
        return names;
    }

    // The callers pass names known to exist: the first test checks IndexOfName beforehand, and the
    // link test takes its names from PageNames.
    const std::string& PageText(const std::string& name) const
    {
        return document.fileElements.FindPage(name).inner;
    }

    // Separate from the document inside the help dialog, which the last test loads and turns to
    // its pages by itself.
    MarkupDocument document;
};

// Calls `visit` for every element of a markup text, the contents of font, b and insert too.
void VisitElements(const MarkupElementList& file, const std::string& text,
                   const std::function<void(const MarkupElement&)>& visit, int depth = 0)
{
    // Stops pages that insert themselves, directly or through each other, from recursing forever.
    // The first call has depth 0, so nine levels are read and anything deeper is left out without
    // a failure.
    if (depth > 8) {
        return;
    }
    // Each level owns its list. The element and its inner text are passed on by reference, so the
    // list has to live until the deeper calls return.
    MarkupElementList list;
    list.ParseText(text);
    for (int i = 1; i <= list.GetCount(); ++i) {
        const MarkupElement& e = list[i];
        // The visitor sees a container before its contents, which keeps the texts in reading
        // order.
        visit(e);
        // The contents of these two are still unparsed markup in `inner`; without another pass,
        // words inside a font or b tag would go unseen.
        if (e.code == MarkupTagCode::kFont || e.code == MarkupTagCode::kBold) {
            VisitElements(file, e.inner, visit, depth + 1);
        } else if (e.code == MarkupTagCode::kInsert) {
            // An insert holds just the name of a page, whose text comes from the whole file. That
            // is why `file` is handed down through the levels unchanged.
            VisitElements(file, file.FindPage(e.attributes.Text(MarkupAttrCode::kJname)).inner,
                          visit, depth + 1);
        }
    }
}

// What a page shows as text, its link texts included, joined.
std::string VisibleText(const MarkupElementList& file, const std::string& pageText)
{
    std::string shown;
    VisitElements(file, pageText, [&](const MarkupElement& e) {
        if (e.code == MarkupTagCode::kText || e.code == MarkupTagCode::kLabel ||
            e.code == MarkupTagCode::kJump) {
            // These three carry their visible words in the value attribute, whereas a link has
            // them between its tags. Nothing is put between the pieces, so a text split by markup
            // is still found: 棋譜 in bold followed by a plain 編集 gives 棋譜編集.
            shown += e.attributes.Text(MarkupAttrCode::kValue);
        } else if (e.code == MarkupTagCode::kLink) {
            shown += e.inner;
        }
    });
    return shown;
}

// Turns "ファイル(&F)" into "ファイル(F)". Removing single bytes cannot damage a Japanese character,
// because the byte of "&" is never the second byte of a Shift-JIS pair.
std::string WithoutMenuKeyMark(std::string text)
{
    text.erase(std::remove(text.begin(), text.end(), '&'), text.end());
    return text;
}

// The widest line a layout draws: a line printer over a very wide area that notes how far
// each text reaches.
class WidthProbe : public MarkupLinePrinter {
public:
    Rect LineRect(const std::string& text) override
    {
        // The base class does the work and its rectangle is returned unchanged, so measuring does
        // not alter the layout.
        Rect drawn = MarkupLinePrinter::LineRect(text);
        // Empty texts do not count, and among equally wide texts the first one is kept. A page
        // without text therefore reports 0.
        if (!text.empty() && drawn.right > widest) {
            widest = drawn.right;
            widestText = text;
        }
        return drawn;
    }
    int widest = 0;
    std::string widestText;  // the text that reaches furthest
};

// How far right the page's text reaches, in pixels from the view's left edge.
WidthProbe WidestLine(const MarkupDocument& document)
{
    OffscreenBitmap scratch;
    scratch.Create(nullptr, 16, 16);
    // The bitmap is tiny because its pixels are never looked at; it only supplies a device
    // context. The area is far larger than a window, so that a long text can show its full reach.
    PaintContext context(&scratch.DC(), Rect{0, 0, 20000, 1000000});
    WidthProbe probe;
    MarkupElementList links;
    MarkupLayout layout;
    layout.lineHeight = 25;
    layout.fileElements = &document.fileElements;
    // Lays out the page that is open now, so the caller must have gone to the page it wants
    // measured.
    layout.pageElements = &document.currentPage;
    layout.links = &links;
    layout.area = context.cell;
    layout.baseFont = document.BaseFont();
    // The layout holds plain pointers to the probe and the link list, both local here, so it must
    // not be used after this function returns.
    layout.printer = &probe;
    layout.Run();
    return probe;
}

}  // namespace

TEST_F(ShippedHelp, EveryPageTheProgramOpensDescribesItsWindow)
{
    for (const PageCase& c : PageCases()) {
        SCOPED_TRACE(testsupport::Readable(c.page));
        // Ends the whole test at the first missing page, so later pages stay unchecked until that
        // one exists.
        ASSERT_GT(document.fileElements.IndexOfName(c.page), 0) << "the page is missing";
        const std::string shown = VisibleText(document.fileElements, PageText(c.page));
        for (const char* text : c.texts) {
            // Only the expected text loses its menu key mark. The page itself has to be written
            // without "&", or the search fails.
            std::string expected = WithoutMenuKeyMark(text);
            EXPECT_NE(std::string::npos, shown.find(expected))
                << "the page does not name " << testsupport::Readable(expected);
        }
    }
}

TEST_F(ShippedHelp, TheHeadNamesTheHelpAndSizesTheWindow)
{
    EXPECT_TRUE(document.AutoBr());
    EXPECT_SJIS_EQ("ヘルプ 棋譜Kurabox", HelpDialog::CaptionFor(document));
    const MarkupAttrList& window =
        document.headElements.FindByCode(MarkupTagCode::kWindow).attributes;
    // The default of 0 makes a missing width fail like one that is too small. Exactly 600 fails
    // too.
    EXPECT_GT(window.Int(MarkupAttrCode::kWidth, 0), 600);
    EXPECT_GT(window.Int(MarkupAttrCode::kHeight, 0), 600);
    EXPECT_TRUE(document.headElements.FindByCode(MarkupTagCode::kFontBase)
                    .attributes.Has(MarkupAttrCode::kSize));
}

TEST_F(ShippedHelp, LinksLandOnPagesAndTheContentsReachEveryPage)
{
    // Filled while the pages are walked and read only in the second loop, because Main may stand
    // anywhere in the file.
    std::set<std::string> fromMain;
    const std::vector<std::string> pages = PageNames();
    // A set drops repeated names: three pages of which two share a name give 3 against 2. Pages
    // are found by name, so a duplicate would make jumps ambiguous.
    EXPECT_EQ(pages.size(), std::set<std::string>(pages.begin(), pages.end()).size())
        << "two pages share a name";
    for (const std::string& page : pages) {
        SCOPED_TRACE(testsupport::Readable(page));
        // Starts anew for each page, and one jump to Main is enough. Main is not exempt and needs
        // such a jump as well. Jumps in inserted text count for the page that inserts it.
        bool backToMain = false;
        VisitElements(document.fileElements, PageText(page), [&](const MarkupElement& e) {
            if (e.code == MarkupTagCode::kJump) {
                const std::string target = e.attributes.Text(MarkupAttrCode::kJname);
                // A jump may not name a file, since the target is looked up among the pages of
                // this one.
                EXPECT_TRUE(StrUtil::IsBlank(e.attributes.Text(MarkupAttrCode::kFname)));
                EXPECT_GT(document.fileElements.IndexOfName(target), 0)
                    << "a jump to the missing page " << testsupport::Readable(target);
                EXPECT_FALSE(StrUtil::IsBlank(e.attributes.Text(MarkupAttrCode::kValue)));
                backToMain = backToMain || target == "Main";
                // Only jumps found on Main count, so a page that can be reached just by way of
                // another page fails below.
                if (page == "Main") {
                    fromMain.insert(target);
                }
            } else if (e.code == MarkupTagCode::kLink) {
                const std::string href = e.attributes.Text(MarkupAttrCode::kHref);
                // Asks only how the policy would treat the address; the link is not opened.
                EXPECT_NE(MarkupLinkPolicy::Kind::kRefused,
                          MarkupLinkPolicy::Decide(href, "/help/").kind)
                    << testsupport::Readable(href);
            }
        });
        EXPECT_TRUE(backToMain) << "no way back to the contents";
    }
    for (const std::string& page : pages) {
        EXPECT_TRUE(page == "Main" || fromMain.count(page) == 1)
            << "the contents do not lead to " << testsupport::Readable(page);
    }
}

TEST_F(ShippedHelp, EveryLineFitsTheWindowAndThePagesLookRight)
{
    TestHooks::Reset();
    TestHooks::EndUnscriptedDialogsAfter(20000);
    const std::vector<std::string> pages = PageNames();
    helptest::RunHelpWindow(ShippedHelpFile(), "Main", [&](HelpDialog& help) {
        // Taken once, since nothing in the loops resizes the window.
        const int viewWidth = help.view.Window::ClientRect().Width();
        for (const std::string& page : pages) {
            SCOPED_TRACE(testsupport::Readable(page));
            help.document.GoToPage("", page);
            // Back to the first line, as the view keeps its scroll position in `top`, counted from
            // 1. It is set before Refresh so that the refreshed view starts there.
            help.view.top = 1;
            help.Refresh();
            // Had the jump failed, the lines below would measure the page shown before. The
            // assertion leaves only this lambda, so the remaining pages and the pictures are
            // skipped.
            ASSERT_EQ(page, helptest::PageName(help.document));
            // The right margin belongs to the page, so the limit is worked out for each one: a
            // view 600 wide with a margin of 10 allows texts up to 590, and 590 itself still
            // passes.
            const int right =
                viewWidth - help.document.currentPage.pageElement.attributes.Margins().right;
            WidthProbe probe = WidestLine(help.document);
            EXPECT_LE(probe.widest, right)
                << "a line is cut at the right: " << testsupport::Readable(probe.widestText);
        }
        // These pictures are for a person to look at; the test checks only that rendering them
        // succeeds.
        const struct {
            const char* page;
            const char* picture;
        } shown[] = {{"Main", "help-main.png"},
                     {"Dlog一般Game", "help-general-game.png"},
                     {"Dlog棋譜編集", "help-record-editor.png"}};
        for (const auto& s : shown) {
            help.document.GoToPage("", s.page);
            help.view.top = 1;
            help.Refresh();
            // Lets waiting window events be handled before the picture is taken.
            TestHooks::PumpEvents();
            EXPECT_TRUE(TestHooks::RenderToPng(help, testsupport::PicturePath(s.picture)));
        }
    });
}
