/*
 * Follows a MarkupDocument from raw lines to the page it shows: the lines are cleaned, the head is
 * read, a page is picked and entered in the history, and links lead on to other pages and files.
 * The first tests load lines directly and then ask for a page with an empty file name, which
 * searches what is already loaded. The fixture tests write two small help files and go through a
 * real folder. Results are compared as short strings, built by Joined for lines and by PageText
 * for pages.
 */
#include <fstream>
#include <initializer_list>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "MarkupTestSupport.h"
#include "markup/DesktopLinkOpener.h"
#include "markup/MarkupCodes.h"
#include "markup/MarkupDocument.h"
#include "support/TestSupport.h"

namespace {

using markuptest::Lines;

// The bar after each line keeps an emptied line visible: abc, an empty line and def read as
// abc||def|.
std::string Joined(const StringArray& lines)
{
    std::string out;
    for (const std::string& line : lines) {
        out += line + "|";
    }
    return out;
}

// The text of a page's elements: text runs as written, other elements as "<code>".
std::string PageText(const MarkupElementList& page)
{
    std::string out;
    for (const MarkupElement& element : page) {
        if (element.code == MarkupTagCode::kText) {
            out += element.attributes.Text(MarkupAttrCode::kValue);
        } else {
            // The tag code is written as its number, so expected texts hold <14> for a br and <15>
            // for a jump.
            out += "<" + std::to_string(element.code) + ">";
        }
    }
    return out;
}

// Binary mode keeps the CRLF endings as written. The stream closes on return, so the file is
// complete before a document reads it.
void WriteFile(const std::string& path, std::initializer_list<const char*> lines)
{
    std::ofstream out(path, std::ios::binary);
    for (const char* line : lines) {
        out << line << "\r\n";
    }
}

// Takes the place of the desktop opener and notes the calls instead of opening anything. Both
// kinds go into one list with a prefix, so a single comparison checks targets, kinds and order.
class RecordingOpener : public LinkOpener {
public:
    void OpenUrl(const std::string& url) override { opened.push_back("url " + url); }
    void OpenFile(const std::string& path) override { opened.push_back("file " + path); }
    std::vector<std::string> opened;
};

}  // namespace

TEST(MarkupDocument, PreprocessesLinesForAutomaticBreaks)
{
    // With autobr a line gets <br> unless it or the next line starts with '<'. In the first case
    // abc is followed by def and gets one, while def is followed by a tag and gets none. A last
    // line has no next one to hold it back. The test is on the first character, so a tab before a
    // tag makes the line count as text; the tab itself turns into four blanks.
    const struct {
        const char* name;
        bool autobr;
        std::initializer_list<const char*> lines;
        // The cleaned lines as Joined writes them. In Shift-JIS 表 and ソ end in the byte 0x5C, the
        // code of a backslash, so the cleaning has to go by characters: of ソ followed by a
        // backslash, just the backslash is dropped.
        const char* expected;
    } cases[] = {
        {"break unless this or the next line is a tag",
         true,
         {"abc", "def", "<br>"},
         "abc<br>|def|<br>|"},
        {"a trailing backslash joins without break", true, {"x\\", "y"}, "x|y<br>|"},
        {"several trailing backslashes all go", true, {"x\\\\\\", "y"}, "x|y<br>|"},
        {"a comment line goes with its break", true, {"abc", "//note", "def"}, "abc<br>||def<br>|"},
        {"a TAB is not a tag", true, {"\t<b>x</b>"}, "    <b>x</b><br>|"},
        {"an empty line is a break", true, {"", "x"}, "<br>|x<br>|"},
        {"the next line is read before its own change",
         true,
         {"a", "\t<br>", "<br>"},
         "a<br>|    <br>|<br>|"},
        {"a backslash trail byte is part of its character",
         true,
         {"表", "ソ\\", "x"},
         "表<br>|ソ|x<br>|"},
        {"without autobr only the cleaning",
         false,
         {"abc", "\tq", "//c", "a\\", "表"},
         "abc|    q||a|表|"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Preprocess changes the array in place, so each case needs its own.
        StringArray lines = Lines(c.lines);
        MarkupDocument::Preprocess(lines, c.autobr);
        EXPECT_SJIS_EQ(c.expected, Joined(lines));
    }
}

TEST(MarkupDocument, ReadsTheHeadBeforePreprocessing)
{
    MarkupDocument document;
    document.LoadFromLines(
        Lines({"<head><autobr value=TRUE><window width=600 height=500>",
               "<fontbase size=10,20 bold=1><title>入門</title></head>",
               "<page name=Main lineheight=22>", "line one", "line two", "</page>"}));
    EXPECT_TRUE(document.AutoBr());
    EXPECT_EQ(600, document.headElements.FindByCode(MarkupTagCode::kWindow)
                       .attributes.Int(MarkupAttrCode::kWidth, 0));
    EXPECT_SJIS_EQ("入門", document.headElements.FindByCode(MarkupTagCode::kTitle).inner);
    // The base font mixes what fontbase gives, size and weight, with the built-in face and colour.
    // No colour is written in the head, so 80, 80, 150 remains.
    FontStyle font = document.BaseFont();
    EXPECT_EQ(700, font.weight);
    EXPECT_EQ(10, font.width);
    EXPECT_EQ(20, font.height);
    EXPECT_EQ("System", font.face);
    Color expected;
    expected.Set(80, 80, 150);
    EXPECT_EQ(expected, font.color);

    document.GoToPage("", "Main");
    // One break comes out of four lines: the page line is a tag itself, line one is followed by
    // text and gets it, and line two is followed by the closing tag.
    EXPECT_EQ("line one<14>line two", PageText(document.currentPage));
    EXPECT_EQ(22, document.currentPage.pageElement.attributes.Int(MarkupAttrCode::kLineHeight, 0));
}

TEST(MarkupDocument, WithoutAHeadKeepsTheDefaults)
{
    MarkupDocument document;
    // Both settings stand outside a head here and have no effect: autobr stays off and the base
    // font keeps its own size and weight.
    document.LoadFromLines(
        Lines({"<autobr value=true><fontbase color=#ff0000>", "<page name=Main>a", "b</page>"}));
    EXPECT_EQ(0, document.headElements.GetCount());
    EXPECT_FALSE(document.AutoBr());
    EXPECT_EQ(&DesktopLinkOpener::Shared(), document.linkOpener);
    FontStyle font = document.BaseFont();
    EXPECT_EQ(8, font.width);
    EXPECT_EQ(16, font.height);
    EXPECT_EQ(0, font.weight);
    // A file name of one blank works like an empty one and stays with the loaded lines.
    document.GoToPage(" ", "Main");
    EXPECT_EQ("ab", PageText(document.currentPage));
}

TEST(MarkupDocument, AMissingPageIsAnEntryWithAMessage)
{
    MarkupDocument document;
    document.LoadFromLines(Lines({"<page name=Main>x</page>"}));
    // Page names are matched with their case, so main misses Main. The miss still becomes the
    // current page, with a page element of code 0 and the message as its text.
    document.GoToPage("", "main");
    EXPECT_SJIS_EQ("指定のページが見つかりません", PageText(document.currentPage));
    EXPECT_EQ(0, document.currentPage.pageElement.code);
    document.GoToPage("", "Main");
    // The miss took a place in the history, so going back from Main lands on the message again.
    EXPECT_TRUE(document.history.CanGoBack());
    document.GoBack();
    EXPECT_SJIS_EQ("指定のページが見つかりません", PageText(document.currentPage));
}

TEST(MarkupDocument, NewPageAfterBackDropsTheForwardEntries)
{
    MarkupDocument document;
    EXPECT_FALSE(document.history.CanGoBack());
    EXPECT_FALSE(document.history.CanGoForward());
    // With an empty history both moves do nothing, and position stays at 0, which stands for no
    // entry.
    document.GoBack();
    document.GoForward();
    EXPECT_EQ(0, document.history.position);
    EXPECT_EQ(0, document.currentPage.GetCount());

    document.LoadFromLines(Lines(
        {"<page name=A>a</page><page name=B>b</page><page name=C>c</page><page name=D>d</page>"}));
    for (const char* page : {"A", "B", "C"}) {
        document.GoToPage("", page);
    }
    // Positions start at 1: after A, B and C the position is 3, and two steps back make it 1.
    // Going to D then drops entries 2 and 3 and adds D as the new entry 2.
    document.GoBack();
    document.GoBack();
    EXPECT_EQ("a", PageText(document.currentPage));
    EXPECT_TRUE(document.history.CanGoForward());
    document.GoToPage("", "D");
    ASSERT_EQ(2, document.history.entries.GetCount());
    EXPECT_EQ(2, document.history.position);
    EXPECT_EQ("a", PageText(document.history.entries[1].elements));
    EXPECT_EQ("d", PageText(document.history.entries[2].elements));
    EXPECT_FALSE(document.history.CanGoForward());
    document.GoToPage("", "D");  // the same page again is a further entry
    EXPECT_EQ(3, document.history.entries.GetCount());
    document.GoBack();
    document.GoForward();
    EXPECT_EQ("d", PageText(document.currentPage));
    document.OpenStartPage();  // no start page set: a missing page, history restarted
    EXPECT_EQ(1, document.history.entries.GetCount());
}

// Both files have a page named Top with different text, so a jump that changed the page but not
// the file would show. Only a.txt has a head, which makes the weight of the base font tell whose
// head is in force.
class MarkupDocumentFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The tests append file names directly to folder, so it has to end in a slash.
        folder = temp.Path() + "/";
        WriteFile(folder + "a.txt", {"<head><fontbase bold=1></head>",
                                     "<page name=Top>A top <jump fname=b.txt jname=Top></page>",
                                     "<page name=Two>A two</page>"});
        WriteFile(folder + "b.txt", {"<page name=Top>B top</page>"});
        document.baseFolder = folder;
        document.startFile = "a.txt";
        document.startPage = "Top";
    }

    testsupport::TempFolder temp;
    std::string folder;
    MarkupDocument document;
};

TEST_F(MarkupDocumentFiles, JumpsBetweenFilesAndBack)
{
    document.OpenStartPage();
    EXPECT_EQ(folder + "a.txt", document.fileElements.sourcePath);
    EXPECT_EQ("A top <15>", PageText(document.currentPage));
    // Element 1 is the text in front and element 2 the jump, whose fname and jname give the file
    // and page to go to.
    document.FollowLink(document.currentPage[2]);
    EXPECT_EQ(folder + "b.txt", document.fileElements.sourcePath);
    EXPECT_EQ("B top", PageText(document.currentPage));
    // Without a head in b.txt the weight falls back to 0; the 700 of a.txt must not linger.
    EXPECT_EQ(0, document.BaseFont().weight);

    // Back to a page of the first file brings back that file's head and pages.
    document.GoBack();
    EXPECT_EQ("A top <15>", PageText(document.currentPage));
    EXPECT_EQ(folder + "a.txt", document.fileElements.sourcePath);
    EXPECT_EQ(700, document.BaseFont().weight);
    // Page Two is in a.txt alone, so finding it with an empty file name shows that going back
    // changed the loaded file and not just the page on view.
    document.GoToPage("", "Two");
    EXPECT_EQ("A two", PageText(document.currentPage));
    EXPECT_EQ(folder + "a.txt", document.history.Current().file);
}

TEST_F(MarkupDocumentFiles, AMissingFileShowsTheMessageAndCanBeLeft)
{
    document.OpenStartPage();
    document.GoToPage("missing.txt", "Top");
    EXPECT_SJIS_EQ("指定のページが見つかりません", PageText(document.currentPage));
    // Nothing of a.txt may be left over: the element list is empty after the missing file is asked
    // for.
    EXPECT_EQ(0, document.fileElements.GetCount());
    ASSERT_EQ(0, mkdir((folder + "sub").c_str(), 0755));
    document.GoToPage("sub", "Top");  // a folder reads as a missing file
    EXPECT_SJIS_EQ("指定のページが見つかりません", PageText(document.currentPage));
    // The history holds Top, the missing file and the folder, so two steps back reach Top, and
    // a.txt has to be brought back for it.
    document.GoBack();
    document.GoBack();
    EXPECT_EQ("A top <15>", PageText(document.currentPage));
}

TEST_F(MarkupDocumentFiles, LinksOpenOnlyAddressesAndDocumentsOfTheHelpFolder)
{
    RecordingOpener opener;
    document.linkOpener = &opener;
    document.OpenStartPage();
    // Three of the seven are opened: the http address, and the two relative paths ending in .txt
    // and .html, which get the base folder in front. The absolute path, the path through .., the
    // .sh file and the file: address reach neither method of the opener.
    const char* hrefs[] = {
        "http://example.com/a", "readme.txt",    "/etc/passwd", "../x.txt", "run.sh",
        "file:///etc/passwd",   "sub/guide.html"};
    for (const char* href : hrefs) {
        MarkupElementList link;
        link.ParseText(std::string("<a href=\"") + href + "\">x</a>");
        // Each link is parsed on its own, so it is element 1 of its list.
        document.FollowLink(link[1]);
    }
    std::vector<std::string> expected = {"url http://example.com/a",
                                         "file " + folder + "readme.txt",
                                         "file " + folder + "sub/guide.html"};
    EXPECT_EQ(expected, opener.opened);
    EXPECT_EQ(1, document.history.entries.GetCount());  // an a link is no page change
}
