/*
 * Checks the tagged text format that records are stored in, from writing single fields to reading
 * damaged texts. A field is a type byte, a key byte and a value: "i" and "d" put one length digit
 * before the value, "b" takes a single byte, and "_" gives the number of length digits, then the
 * length, then the value. The Put calls append fields, the Get calls look a key up, Next walks the
 * fields in order, and the Io calls do either under a flag. ReadsToEnd and TaggedTextWatch judge
 * whether a text is whole, while the reading calls stay lenient and fall back to defaults or
 * clipped values.
 */
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/text/StrUtil.h"
#include "foundation/text/TaggedFields.h"
#include "support/TestSupport.h"

namespace {

using testsupport::Readable;

TEST(TaggedFields, WritesEachFieldType)
{
    struct Case {
        const char* name;
        void (*write)(TaggedFields&);
        std::string expected;
    };
    // The calls ending in Field write zero and empty values too, whereas PutInt, PutDouble,
    // PutBool and PutString leave them out. A number of more than nine bytes cannot state its
    // length in one digit and becomes a text field: -123456789 has ten bytes with its sign, hence
    // "_k210-123456789". PutText uses "_" as its key as well, so "ab" becomes "__12ab".
    const Case cases[] = {
        {"text", [](TaggedFields& f) { f.PutStringField('s', "abc"); }, "_s13abc"},
        {"empty text", [](TaggedFields& f) { f.PutStringField('s', ""); }, "_s10"},
        {"12-byte text", [](TaggedFields& f) { f.PutString('m', "0123456789ab"); },
         "_m2120123456789ab"},
        {"integer", [](TaggedFields& f) { f.PutIntField('n', 1005); }, "in41005"},
        {"digit", [](TaggedFields& f) { f.PutIntField('h', 3); }, "ih13"},
        {"zero field", [](TaggedFields& f) { f.PutIntField('h', 0); }, "ih10"},
        {"negative", [](TaggedFields& f) { f.PutIntField('k', -5); }, "ik2-5"},
        {"nine digits", [](TaggedFields& f) { f.PutIntField('k', 123456789); }, "ik9123456789"},
        {"ten digits", [](TaggedFields& f) { f.PutIntField('k', 1234567890); }, "_k2101234567890"},
        {"negative nine digits", [](TaggedFields& f) { f.PutIntField('k', -123456789); },
         "_k210-123456789"},
        {"real", [](TaggedFields& f) { f.PutDoubleField('k', 6.5); }, "dk36.5"},
        {"whole real", [](TaggedFields& f) { f.PutDoubleField('k', 3.0); }, "dk13"},
        {"small real", [](TaggedFields& f) { f.PutDoubleField('k', 0.1); }, "dk30.1"},
        {"long real", [](TaggedFields& f) { f.PutDoubleField('k', 12345.678901); },
         "_k21212345.678901"},
        {"flag", [](TaggedFields& f) { f.PutBoolField('E', 7); }, "bE1"},
        {"cleared flag field", [](TaggedFields& f) { f.PutBoolField('E', 0); }, "bE0"},
        {"cleared flag", [](TaggedFields& f) { f.PutBool('E', 0); }, ""},
        {"flag other than 1", [](TaggedFields& f) { f.PutBool('E', 2); }, ""},
        {"zero", [](TaggedFields& f) { f.PutInt('n', 0); }, ""},
        {"zero real", [](TaggedFields& f) { f.PutDouble('n', 0.0); }, ""},
        {"not a number", [](TaggedFields& f) { f.PutDouble('n', std::nan("")); }, ""},
        {"empty string", [](TaggedFields& f) { f.PutString('s', ""); }, ""},
        {"list", [](TaggedFields& f) { f.PutText("ab"), f.PutText(""); }, "__12ab__10"},
        {"chars", [](TaggedFields& f) { f.PutChars('c', "xyz", 2); }, "_c12xy"},
        {"short chars", [](TaggedFields& f) { f.PutChars('c', "x", 5); }, "_c11x"},
        {"node",
         [](TaggedFields& f) { f.PutInt('n', 1005), f.PutString('p', "cd"), f.PutInt('h', 3); },
         "in41005_p12cdih13"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TaggedFields writer;
        c.write(writer);
        EXPECT_EQ(c.expected, writer.GetBuffer());
    }
}

TEST(TaggedFields, FirstFieldWithTheKeyWinsWhateverItsType)
{
    EXPECT_EQ(1, TaggedFields("ia11ia12").GetInt('a', 9));
    // The text field counts as found, so the default 9 is not used; "ab" is no number and reads as
    // 0.
    EXPECT_EQ(0, TaggedFields("_k12abik17").GetInt('k', 9));  // the text field hides the int
    int value = 5;
    TaggedFields("bk1ik17").IoInt(false, 'k', value);
    EXPECT_EQ(1, value);
    EXPECT_SJIS_EQ("ab", TaggedFields("_k12abik17").GetText('k'));
}

TEST(TaggedFields, UnknownTypeEndsTheScan)
{
    // Without knowing the type, a reader cannot tell how long the field is or where the next one
    // starts, so "ib12" behind it stays out of reach.
    TaggedFields reader("xa1ib12");
    EXPECT_EQ((FieldSpan{0, 0}), reader.Find('b'));
    EXPECT_EQ(7, reader.GetInt('b', 7));
    EXPECT_EQ(3, TaggedFields("ia11xb1ib13").GetInt('b', 3));
}

TEST(TaggedFields, MissingKeysYieldDefaults)
{
    TaggedFields empty("");
    EXPECT_FALSE(empty.HasMore());
    EXPECT_EQ(4, empty.GetInt('a', 4));
    EXPECT_TRUE(empty.GetBool('a', true));
    EXPECT_DOUBLE_EQ(2.5, empty.GetDouble('a', 2.5));
    EXPECT_EQ("none", empty.GetString('a', "none"));
    EXPECT_EQ("dflt", empty.GetStringOr('a', std::string("dflt")));
    EXPECT_EQ("", empty.GetText('a'));

    bool flag = true;
    int number = 3;
    long big = 3;
    double real = 3.0;
    std::string text = "x";
    // The text holds only key "b", so the reads below find nothing. Unlike the Get calls, which
    // return the caller's default, the Io calls overwrite the variable with false, zero or empty
    // text. An old value in a reused record therefore does not survive a load.
    TaggedFields reader("ib15");
    reader.IoBool(false, 'a', flag);
    reader.IoInt(false, 'a', number);
    reader.IoLong(false, 'a', big);
    reader.IoDouble(false, 'a', real);
    reader.IoString(false, 'a', text);
    EXPECT_FALSE(flag);
    EXPECT_EQ(0, number);
    EXPECT_EQ(0, big);
    EXPECT_EQ(0.0, real);
    EXPECT_EQ("", text);
}

TEST(TaggedFields, ExchangeRoundTripsARecord)
{
    struct Record {
        bool flag = false;
        int flagInt = 0;
        int number = 0;
        long big = 0;
        double real = 0.0;
        std::string name;
        std::string comment;

        // One method serves both directions, so the keys used for saving and loading cannot drift
        // apart; write picks the direction.
        void Io(TaggedFields& f, bool write)
        {
            f.IoBool(write, 'F', flag);
            f.IoBool(write, 'G', flagInt);
            f.IoInt(write, 'n', number);
            f.IoLong(write, 'L', big);
            f.IoDouble(write, 'r', real);
            f.IoString(write, 's', name);
            f.IoString(write, 'c', comment);
        }
    };
    Record original;
    original.flag = true;
    original.flagInt = 1;
    // Written as a subtraction because 2147483648 does not fit a 32-bit int, so negating that
    // literal would start from a wider type.
    original.number = -2147483647 - 1;  // eleven bytes: a text field
    original.big = 9876543210L;
    original.real = -0.125;
    original.name = "表ソ×_i9ib1";  // trail bytes and field-like bytes inside a value
    original.comment = "黒番\r\n白番";

    TaggedFields writer;
    original.Io(writer, true);
    std::string text = writer.GetBuffer();

    Record copy;
    TaggedFields reader(text);
    copy.Io(reader, false);
    EXPECT_TRUE(copy.flag);
    EXPECT_EQ(1, copy.flagInt);
    EXPECT_EQ(original.number, copy.number);
    EXPECT_EQ(original.big, copy.big);
    EXPECT_DOUBLE_EQ(original.real, copy.real);
    EXPECT_SJIS_EQ(original.name, copy.name);
    EXPECT_SJIS_EQ(original.comment, copy.comment);

    // The collection writer keeps a record on one line with the tilde escape.
    std::string line = StrUtil::EscapeTilde(text);
    // The text contains a line break inside the comment field, so this holds only if the escape
    // replaces both of its bytes.
    EXPECT_EQ(std::string::npos, line.find_first_of("\r\n"));
    EXPECT_SJIS_EQ(text, StrUtil::UnescapeTilde(line));
}

TEST(TaggedFields, NestsRecordsAndIteratesLists)
{
    TaggedFields inner;
    inner.PutInt('x', 3);
    inner.PutString('t', "ソ");
    TaggedFields list;
    list.PutText(inner.GetBuffer());
    list.PutText("");
    list.PutText("plain");
    TaggedFields outer;
    // The whole list becomes the value of one text field. Its length lets a reader step over it,
    // which is why "z" is found at the outer level without looking at the fields nested inside.
    outer.PutString('L', list.GetBuffer());
    outer.PutInt('z', 42);

    const std::string text = outer.GetBuffer();
    TaggedFields reader(text);
    EXPECT_EQ(42, reader.GetInt('z'));
    std::string listText = reader.GetText('L');
    TaggedFields items(listText);
    std::vector<std::string> seen;
    // The loop has to ask HasMore, because an empty text from Next can be a real element, as the
    // second one here is.
    while (items.HasMore()) {
        seen.push_back(items.Next());
    }
    ASSERT_EQ(3u, seen.size());
    EXPECT_EQ("", seen[1]);
    EXPECT_EQ("plain", seen[2]);
    TaggedFields first(seen[0]);
    EXPECT_EQ(3, first.GetInt('x'));
    EXPECT_SJIS_EQ("ソ", first.GetText('t'));

    TaggedFields twoItems("__12ab__10");
    EXPECT_EQ("ab", twoItems.Next());
    EXPECT_TRUE(twoItems.HasMore());
    EXPECT_EQ("", twoItems.Next());
    EXPECT_FALSE(twoItems.HasMore());
}

TEST(TaggedFields, DamagedTextsEndTheScanWithinTheText)
{
    struct Case {
        const char* name;
        std::string text;
        int valueOfA;                    // GetInt('a', -1) after the damaged field
        std::vector<std::string> items;  // what the iterator yields
    };
    // A length that is not made of digits ends the scan, and Next hands out one empty text for it.
    // A length that runs past the end is clipped instead: in "_k9999999999abc" nine digits ask for
    // 999999999 bytes and the value is the remaining "abc". A count of 0 length digits means an
    // empty value, and the scan goes on behind it. A flag without its value, or a type without a
    // length, yields no item.
    const Case cases[] = {
        {"negative length", "_k2-5ia11", -1, {""}},
        {"blank in length", "_k2 5ia11", -1, {""}},
        {"non-digit count", "_kx5ia11", -1, {""}},
        {"length past the end", "ia11_k9999999999abc", 1, {"1", "abc"}},
        {"count past the end", "ia11_k5123", 1, {"1", ""}},
        {"integer past the end", "ia11ib9123", 1, {"1", "123"}},
        {"flag without value", "ia11bE", 1, {"1"}},
        {"type and key only", "ia11i", 1, {"1"}},
        {"lone type byte", "i", -1, {}},
        {"unknown type", "ia11Qa11ia12", 1, {"1", ""}},
        {"zero count", "_k0ia11", 1, {"", "1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TaggedFields reader(c.text);
        EXPECT_EQ(c.valueOfA, reader.GetInt('a', -1));
        std::vector<std::string> items;
        // The guard turns a Next that fails to move forward into a failed comparison instead of an
        // endless loop.
        for (int guard = 0; reader.HasMore() && guard < 100; ++guard) {
            items.push_back(reader.Next());
        }
        EXPECT_EQ(c.items, items);
        FieldSpan k = reader.Find('k');
        // Positions start at 1, so position + length - 1 is the last byte of the value. A missing
        // key gives {0, 0}, which comes to -1 and passes as well.
        EXPECT_LE(k.position + k.length - 1, static_cast<int>(c.text.size()));
    }
}

TEST(TaggedFields, FieldAtGivesValueSpans)
{
    // FieldAt takes an offset counted from 0 but returns a position counted from 1. The field
    // "_p12cd" starts at offset 7 and has four bytes before its value, so the value lies at offset
    // 11, which is position 12, with length 2.
    TaggedFields reader("in41005_p12cdih13bE1");
    EXPECT_EQ((FieldSpan{4, 4}), reader.FieldAt(0));
    EXPECT_EQ((FieldSpan{12, 2}), reader.FieldAt(7));
    EXPECT_EQ((FieldSpan{17, 1}), reader.FieldAt(13));
    EXPECT_EQ((FieldSpan{20, 1}), reader.FieldAt(17));
    EXPECT_EQ((FieldSpan{0, 0}), reader.FieldAt(1));  // "n" is no type
    EXPECT_EQ((FieldSpan{0, 0}), reader.FieldAt(-1));
    EXPECT_EQ((FieldSpan{0, 0}), reader.FieldAt(99));
    EXPECT_TRUE(reader.GetBool('E'));
    EXPECT_EQ(1005, reader.GetInt('n'));
    EXPECT_DOUBLE_EQ(6.5, TaggedFields("dk36.5").GetDouble('k'));
    // Type "c" is laid out like "i": key "k", length 2, value "12".
    EXPECT_EQ(12, TaggedFields("ck212").GetInt('k'));
}

}  // namespace

namespace {

TEST(TaggedFields, ScansOfScrambledTextsEndInsideTheText)
{
    // Texts built from the bytes that matter to the layout, in every order a simple generator
    // gives: each scan ends, and every span lies inside the text.
    const std::string alphabet = "_bidcx0123456789-+ ka";
    // The seed is fixed, so a failing round comes back on the next run. Unsigned arithmetic wraps
    // by definition, which the generator relies on.
    uint32_t state = 12345;
    for (int round = 0; round < 3000; ++round) {
        std::string text;
        // Lengths run from 0 to 23; the first round gives 12345 % 24 = 9 bytes.
        int length = static_cast<int>(state % 24);
        for (int i = 0; i < length; ++i) {
            state = state * 1103515245u + 12345u;
            // The upper bits pick the character, since the low bits of such a generator repeat
            // after short cycles.
            text += alphabet[(state >> 16) % alphabet.size()];
        }
        // This step is needed even though the loop above advances the state. A round of length 0
        // skips that loop, and without a step here the state would stay the same and the remaining
        // rounds would all test the empty text.
        state = state * 1103515245u + 12345u;
        SCOPED_TRACE(text);
        TaggedFields reader(text);
        for (char key : {'a', 'k', '_'}) {
            FieldSpan span = reader.Find(key);
            ASSERT_LE(span.position + span.length - 1, static_cast<int>(text.size()));
            ASSERT_GE(span.length, 0);
            // The results are ignored; the three calls only have to return on whatever the span
            // holds.
            reader.GetInt(key);
            reader.GetDouble(key);
            reader.GetBool(key);
        }
        int steps = 0;
        while (reader.HasMore()) {
            int before = reader.Cursor();
            reader.Next();
            // A cursor that rises on every call is what guarantees an end: with at most 23 bytes
            // the walk stays far below the limit of 100 steps checked next.
            ASSERT_GT(reader.Cursor(), before);
            ASSERT_LT(++steps, 100);
        }
    }
}

}  // namespace

namespace {

TEST(TaggedFields, LookupsInAnyOrderAgreeWithAFreshReader)
{
    // One reader asked for keys in many orders (repeats, keys out of order, missing keys)
    // answers every lookup as a reader that was asked nothing before.
    const std::string texts[] = {
        "in41005_p12cdih13bE1",
        "ia11ia12_a13xyzib13",
        "_k12abik17ia10",
        "ia11ib12ic13Qd14id15",
        "_c13ib1_b12xyib13id212_e10",
        "",
        "ia11_k9999999999abc",
        "bE1bE0ia12ia13",
    };
    // The letters of an order are looked up one after the other on the same reader. "edcba" asks
    // for keys backwards, "aabbkk" repeats them, and keys that a text lacks are mixed in, so an
    // answer that depends on earlier lookups shows up as a difference from the fresh reader.
    const std::string orders[] = {"abcde", "edcba", "aabbkk", "pnhEz", "dbadcEka", "kEkaia"};
    for (const std::string& text : texts) {
        for (const std::string& order : orders) {
            SCOPED_TRACE(text + " / " + order);
            TaggedFields reader(text);
            for (char key : order) {
                EXPECT_EQ(TaggedFields(text).Find(key), reader.Find(key)) << key;
            }
        }
    }
    TaggedFields reader("ia11ib12");
    EXPECT_EQ(2, reader.GetInt('b'));
    // The new text holds the same keys in the other order with other values, so positions kept
    // from the old text would give wrong numbers.
    reader.Bind("ib17ia15");  // a new text is walked anew
    EXPECT_EQ(5, reader.GetInt('a'));
    EXPECT_EQ(7, reader.GetInt('b'));

    TaggedFields writer;
    writer.PutInt('a', 1);
    // The miss must not be remembered: once "b" is appended below, the same lookup has to find it.
    EXPECT_EQ(0, writer.GetInt('b', 0));
    writer.PutInt('b', 4);  // a writer's own text grows between lookups
    EXPECT_EQ(4, writer.GetInt('b', 0));
    EXPECT_EQ("ia11ib14", writer.TakeBuffer());
    EXPECT_EQ("", writer.GetBuffer());  // taken, not copied: the writer starts afresh
    writer.PutInt('c', 2);
    EXPECT_EQ("ic12", writer.TakeBuffer());
}

}  // namespace

namespace {

// What every writer makes reads to its end; a damaged field (its type, its key, its length or
// its value), a value cut by the text's end or bytes after the last field do not. With a
// record's keys, a field of another key, or a second field of one, does not either: no reader
// of the record reads it.
TEST(TaggedFields, ReadsToEndOnlyWhatEveryFieldReadsWhole)
{
    // Covers the text, integer, real and flag fields and list elements, including numbers that
    // turn into text fields, so the check cannot reject what the writer itself produces.
    TaggedFields writer;
    writer.PutStringField('s', "abc");
    writer.PutStringField('e', "");
    writer.PutIntField('n', 1005);
    writer.PutIntField('k', -5);
    writer.PutIntField('w', 1234567890);  // a text field
    writer.PutDoubleField('d', 6.5);
    writer.PutDoubleField('D', -0.25);
    writer.PutDoubleField('f', 12345.678901);  // a text field
    // Infinity is written as a field too, and whatever text it gets has to pass as a real.
    writer.PutDoubleField('I', INFINITY);
    writer.PutBoolField('b', 1);
    writer.PutBoolField('B', 0);
    writer.PutText("an element");
    writer.PutText("");
    const std::string written = writer.GetBuffer();
    struct Case {
        const char* what;
        std::string text;
        // The keys a record may use, each at most once. An empty string lifts both limits, though
        // a key such as "#" is still refused.
        std::string keys;
        bool whole;
    };
    // Text values are not looked into: the nine bytes "in41005x#" pass although they would not
    // read as fields. A wrong length shows up in what follows it. In "_k14abcia11" the value takes
    // "abci" and leaves "a11", which starts with no known type; in "ia11_k12abc" a "c" is left
    // over. The NUL case passes its size of 11 explicitly, because a plain literal would end at
    // the NUL, and splits the literal so that "\0" and "13" do not merge into one octal escape.
    const Case cases[] = {
        {"empty", "", "", true},
        {"every field a writer makes", written, "", true},
        {"a nested record's bytes inside a text value", "_s19in41005x#", "", true},
        {"a read-only type", "ck212", "", true},
        {"its record's keys", "_s13abcin41005bE1", "snE", true},
        {"a list's elements under a record's key", "_s14__10", "s", true},
        {"a type no writer uses", "ia11#a11", "", false},
        {"a key no writer uses", "ia11_#13abc", "", false},
        {"a NUL key",
         std::string("ia11_\0"
                     "13abc",
                     11),
         "", false},
        {"a length digit that is none", "_k1#abcia11", "", false},
        {"a digit count that is none", "_k#3abcia11", "", false},
        {"a length one too long", "_k14abcia11", "", false},
        {"a length past the end", "ia11_k14abc", "", false},
        {"a length one too short, at the end", "ia11_k12abc", "", false},
        {"an integer that is no number", "ia1#", "", false},
        {"an integer of no digits", "ia0_k10", "", false},
        {"a real that is no number", "dk36.#", "", false},
        {"a real of two points", "dk36..5", "", false},
        {"a flag neither 0 nor 1", "bE2", "", false},
        {"a flag without its value", "ia11bE", "", false},
        {"a type and a key alone", "ia11i", "", false},
        {"a byte after the last field", "ia11x", "", false},
        {"a key the record does not have", "_s13abcin41005", "s", false},
        {"a key twice", "_s13abc_s10", "s", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.what << ": " << Readable(c.text));
        EXPECT_EQ(c.whole, TaggedFields::ReadsToEnd(c.text, c.keys));
    }
}

// A watch is told of every damaged text a reader is bound to while it lives, whether the text
// is a record or one nested in it, and only while it lives; the innermost watch is told.
TEST(TaggedFields, AWatchIsToldOfEveryDamagedTextAReaderIsBoundTo)
{
    const std::string nestedWhole = "_n18ia11ib12";
    // The length 8 is still right, so the outer record is whole and only the nested text is
    // damaged, by its key "#".
    const std::string nestedDamaged = "_n18ia11i#12";
    // Binds one reader to the record and a second one to the value nested in it, each with the
    // keys it allows. Damage at either level can thus reach the watch, while the returned number
    // shows what a lenient read still gets.
    auto load = [](const std::string& text) {
        TaggedFields outer(text, "n");
        TaggedFields inner(outer.GetView('n'), "ab");
        return inner.GetInt('a', 0);
    };
    {
        TaggedTextWatch watch;
        EXPECT_EQ(1, load(nestedWhole));
        EXPECT_FALSE(watch.Damaged());
        // The value of "a" comes before the damage and is still read, so only the watch reveals
        // that something is wrong.
        EXPECT_EQ(1, load(nestedDamaged));
        EXPECT_TRUE(watch.Damaged());
        watch.Clear();
        EXPECT_FALSE(watch.Damaged());
        // Binding is enough to report damage; no field has been asked for.
        TaggedFields cut("ia11_k14abc");
        EXPECT_TRUE(watch.Damaged());
        watch.Clear();
        // Reports damage without any reader, for code that finds a fault by its own means.
        TaggedTextWatch::NoteDamage();
        EXPECT_TRUE(watch.Damaged());
    }
    TaggedTextWatch outer;
    {
        TaggedTextWatch inner;
        load(nestedDamaged);
        EXPECT_TRUE(inner.Damaged());
    }
    // Damage seen by the inner watch is not passed on when that watch ends.
    EXPECT_FALSE(outer.Damaged());
    // A writer's own text is never looked at.
    TaggedFields writer;
    writer.PutStringField('#', "x");
    EXPECT_FALSE(outer.Damaged());
    // With the inner watch gone, the outer one is the innermost again and receives the report.
    load(nestedDamaged);
    EXPECT_TRUE(outer.Damaged());
}

}  // namespace
