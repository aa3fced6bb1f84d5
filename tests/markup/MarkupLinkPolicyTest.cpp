/*
 * Runs a table of link addresses through the policy and compares the kind and target it decides
 * on. Web and mail addresses pass through, relative document names are joined to the help folder,
 * and the rest is refused with an empty target.
 */
#include <gtest/gtest.h>

#include "markup/MarkupLinkPolicy.h"

TEST(MarkupLinkPolicy, OpensAddressesAndDocumentsInsideTheHelpFolder)
{
    using Kind = MarkupLinkPolicy::Kind;
    // Surrounding blanks are dropped and case is ignored when matching a scheme or an extension,
    // but the target keeps its spelling. The last extension decides, so "notes.txt.sh" is refused
    // although "readme.txt" opens. A scheme without a host, a name without an extension and a line
    // break are refused too.
    const struct {
        const char* href;
        Kind kind;
        const char* target;
    } cases[] = {
        {"http://example.com/", Kind::kUrl, "http://example.com/"},
        {" HTTPS://example.com/x?a=1 ", Kind::kUrl, "HTTPS://example.com/x?a=1"},
        {"mailto:someone@example.com", Kind::kUrl, "mailto:someone@example.com"},
        {"http://", Kind::kRefused, ""},
        {"readme.txt", Kind::kFile, "/help/readme.txt"},
        {"sub/page.html", Kind::kFile, "/help/sub/page.html"},
        {"image.BMP", Kind::kFile, "/help/image.BMP"},
        {"/etc/passwd", Kind::kRefused, ""},
        {"../secret.txt", Kind::kRefused, ""},
        {"sub/../../x.txt", Kind::kRefused, ""},
        {"~/notes.txt", Kind::kRefused, ""},
        {"sub/", Kind::kRefused, ""},
        {"file:///etc/passwd", Kind::kRefused, ""},
        {"javascript:alert(1)", Kind::kRefused, ""},
        {"ftp://example.com/", Kind::kRefused, ""},
        {"C:/Windows/notepad.exe", Kind::kRefused, ""},
        {"setup.exe", Kind::kRefused, ""},
        {"start.SH", Kind::kRefused, ""},
        {"app.desktop", Kind::kRefused, ""},
        {"tool", Kind::kRefused, ""},
        {"notes.txt.sh", Kind::kRefused, ""},
        {"game.SGF", Kind::kFile, "/help/game.SGF"},
        {"", Kind::kRefused, ""},
        {"a\nb.txt", Kind::kRefused, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.href);
        MarkupLinkPolicy::Decision decision = MarkupLinkPolicy::Decide(c.href, "/help/");
        EXPECT_EQ(c.kind, decision.kind);
        EXPECT_EQ(c.target, decision.target);
    }
    // Without a help folder no file opens.
    EXPECT_EQ(Kind::kRefused, MarkupLinkPolicy::Decide("readme.txt", "").kind);
}
