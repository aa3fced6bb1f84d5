/*
 * Parses small pieces of markup into a MarkupElementList and checks the flat list that results:
 * where each element ends, how one is found by name or code, and which one a point on the screen
 * hits. Positions start at 1, and 0 means not found. Closing tags stand in the list as elements of
 * code 0, so they take up positions that the index checks have to count.
 */
#include <initializer_list>
#include <string>

#include <gtest/gtest.h>

#include "MarkupTestSupport.h"
#include "markup/MarkupCodes.h"
#include "markup/MarkupElementList.h"
#include "support/TestSupport.h"

namespace {

using markuptest::Lines;

// The elements as "code[text]" joined by blanks: the text of a text run is its value, of any
// other element its inner text.
std::string Describe(const MarkupElementList& list)
{
    std::string out;
    for (const MarkupElement& element : list) {
        if (!out.empty()) {
            out += " ";
        }
        const std::string& text = element.code == MarkupTagCode::kText
                                      ? element.attributes.Text(MarkupAttrCode::kValue)
                                      : element.inner;
        out += std::to_string(element.code) + "[" + text + "]";
    }
    return out;
}

// The expected text has the form Describe writes: 17[abc] is a font holding abc, 12 a text run, 14
// a br, 15 a jump, and 0[] a closing or unknown tag.
struct ParseCase {
    const char* name;
    // Lines are joined with nothing between them. A tag broken after <page therefore reads as
    // <pagename=Main>, an unknown name, and gives 0[] instead of a page.
    std::initializer_list<const char*> lines;
    const char* expected;
};

}  // namespace

TEST(MarkupElementList, ParsesElementsByTheExtentRule)
{
    // A text run takes in an unknown tag up to its '>', and a new run starts behind it. Elements
    // such as font, b and title hold everything up to their closing tag, across line ends, but an
    // unclosed font stops at a page tag and an unclosed link at a head. A head keeps the tags
    // inside it as inner text. A quote left open counts to the end of its line: the <b> behind it
    // is text, while the </b> on the next line is a tag again.
    const ParseCase cases[] = {
        {"unknown tag after text stays in the text run",
         {"Hello <xyz> world"},
         "12[Hello <xyz>] 12[ world]"},
        {"unknown tag after a tag lands in its inner text", {"<br><xyz>abc"}, "14[<xyz>] 12[abc]"},
        {"font reaches its closing tag",
         {"<font color=#555599 bold=1>棋戦名:</font> 本因坊戦<br>"},
         "17[棋戦名:] 0[] 12[ 本因坊戦] 14[]"},
        {"jump holds no text",
         {"<jump fname=rules.txt jname=Top>ルール</jump>"},
         "15[] 12[ルール] 0[]"},
        {"text without tags is one run over all lines", {"abc", "def"}, "12[abcdef]"},
        {"no lines give no elements", {}, ""},
        {"one empty line gives no elements", {""}, ""},
        {"empty line between tags gives an empty run", {"<br>", "", "<br>"}, "14[] 12[] 14[]"},
        {"a '<' without '>' stops tag scanning", {"x<y>z<w"}, "12[x<y>] 12[z<w]"},
        {"an unclosed font ends at the next page tag",
         {"<font color=1>abc<page name=X>def</page>"},
         "17[abc] 3[def] 0[]"},
        {"a nesting element spans lines", {"<b>one", "two</b>"}, "18[onetwo] 0[]"},
        {"title reaches its closing tag", {"<title>入門</title>"}, "6[入門] 0[]"},
        {"head ends every element",
         {"<a href=x>link<head><autobr value=true></head>"},
         "10[link] 2[<autobr value=true>] 0[]"},
        {"tag over two lines reads joined", {"<page", "name=Main>x"}, "0[] 12[x]"},
        {"quoted '>' does not end a tag", {"<a href=\"x>y\">link</a>"}, "10[link] 0[]"},
        {"a quote hides a later '<' on its line only",
         {"a \" <b>x", "y</b>"},
         "12[a \" <b>xy] 0[]"},
    };
    for (const ParseCase& c : cases) {
        SCOPED_TRACE(c.name);
        MarkupElementList list;
        list.Parse(Lines(c.lines));
        EXPECT_SJIS_EQ(c.expected, Describe(list));
    }
}

TEST(MarkupElementList, ReadsTagNamesAndAttributesWhateverTheirCase)
{
    MarkupElementList list;
    list.ParseText("<Page Name=Main LineHeight=20>x</PAGE><page name=main>y</page>");
    // Page, closing tag, page, closing tag: the second page is therefore at 3. Tag and attribute
    // names match in whatever case, but a page's name has to match exactly, so MAIN finds neither.
    ASSERT_EQ(4, list.GetCount());
    EXPECT_EQ(MarkupTagCode::kPage, list[1].code);
    EXPECT_EQ(20, list[1].attributes.Int(MarkupAttrCode::kLineHeight, 0));
    EXPECT_EQ(1, list.IndexOfName("Main"));
    EXPECT_EQ(3, list.IndexOfName("main"));
    EXPECT_EQ("x", list.FindPage("Main").inner);
    EXPECT_EQ(0, list.IndexOfName("MAIN"));
    // A search without a match still gives an element, recognised by its code 0.
    EXPECT_EQ(0, list.FindPage("MAIN").code);
    EXPECT_EQ(1, list.IndexOfCode(MarkupTagCode::kPage));
    EXPECT_EQ(0, list.IndexOfCode(MarkupTagCode::kBr));
}

TEST(MarkupElementList, KeepsTheHrefOfALinkWithAQuotedBracket)
{
    MarkupElementList list;
    list.ParseText("<a href=\"a>b.txt\" >説明</a>");
    // The link and its closing tag. The '>' inside the quotes belongs to the address, and the
    // blank before the real one does not.
    ASSERT_EQ(2, list.GetCount());
    EXPECT_EQ(MarkupTagCode::kLink, list[1].code);
    EXPECT_EQ("a>b.txt", list[1].attributes.Text(MarkupAttrCode::kHref));
    EXPECT_SJIS_EQ("説明", list[1].inner);
}

TEST(MarkupElementList, HitTestFindsDrawnLinksOnly)
{
    MarkupElementList list;
    list.ParseText("<a href=x>a</a>text<jump value=j><br>");
    // a, closing tag, text run, jump, br
    ASSERT_EQ(5, list.GetCount());
    list[1].rect.Set(10, 10, 30, 25);
    list[3].rect.Set(0, 0, 100, 100);  // a text run: not a link
    list[4].rect.Set(40, 10, 60, 25);
    // The edges belong to the rectangle on all four sides: (10, 25) is its lower left corner and
    // (30, 10) its upper right one.
    EXPECT_EQ(1, list.HitTest(10, 25, false));
    EXPECT_EQ(1, list.HitTest(30, 10, false));
    // The text run at 3 comes earlier and covers this point too, but without the flag it is passed
    // over for the jump at 4.
    EXPECT_EQ(4, list.HitTest(50, 20, false));
    // Between the link, which ends at 30, and the jump, which starts at 40, lies the text run
    // alone. It is found when the last argument is true.
    EXPECT_EQ(0, list.HitTest(35, 20, false));
    EXPECT_EQ(3, list.HitTest(35, 20, true));
    // A link that was not drawn keeps the all-zero rectangle and is nowhere on the screen.
    MarkupElementList links;
    links.ParseText("<a href=x>a</a>");
    // As edges count, an all-zero rectangle would hold the point (0, 0), so elements that were not
    // drawn have to be ruled out separately, even with the flag set.
    EXPECT_EQ(0, links.HitTest(0, 0, true));
}
