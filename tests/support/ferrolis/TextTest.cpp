/*
 * Checks StringUtils and printf: cutting, changing, counting and comparing text, then writing
 * sizes, durations, numbers and dates. Most cases are rows of a result and the text it should be.
 * Text is UTF-8, and some rows hold multibyte or broken characters to show that lengths count
 * characters and not bytes.
 */
#include "Rows.h"
#include "support/ferrolis/helpers/Printf.h"
#include "support/ferrolis/utils/StringUtils.h"

namespace voidhop {
namespace {

using S = StringUtils;
using testing::ElementsAre;

TEST(StringUtils, FindsPieces) {
    // The joined row must be empty: a missing delimiter gives no text, and neither does an opening
    // bracket that is never closed.
    expectRows<std::string>({
        {S::afterFirst("a--b--c", "--"), "b--c"},
        {S::afterLast("a--b--c", "--"), "c"},
        {S::beforeFirst("a--b--c", "--"), "a"},
        {S::beforeLast("a--b--c", "--"), "a--b"},
        {S::afterFirst("abc", "-") + S::beforeLast("abc", "-") + S::between("(a", "(", ")"), ""},
        {S::between(") (a) (b)", "(", ")"), "a"},
    });
    // The 10 characters after Two. hold no full stop, so they are shortened to fit dots within the
    // same 10.
    EXPECT_THAT(S::block("One. Two. A long one.", 10),
                ElementsAre("One. Two.", " A long...", "", "e."));
    // A piece with no whole delimiter still ends at the last of its characters.
    EXPECT_THAT(S::block("ab.cd!ef.!", 4, ".!"), ElementsAre("...", "ab.", "f.!"));
    EXPECT_THAT(S::block("no delimiter", 5), ElementsAre());
}

TEST(StringUtils, ChangesCopies) {
    // The limit of truncate includes the dots, and the cut falls between words: The quick... has
    // 12 characters, so a limit of 10 leaves only The... A limit of 2, too short for the dots
    // themselves, leaves the text whole.
    expectRows<std::string>({
        {S::addSlashes(R"(a"b^c-d)", "\"^"), R"(a\"b\^c-d)"},
        {S::stripSlashes(R"(a\"b\c\)"), R"(a"b\c\)"},
        {S::quote("a\\\"\r\n"), R"("a\\\"\r\n")"},
        {S::stripTags("<b>a</b> <> 1 < 2"), "a <> 1 < 2"},
        {S::remove("a.B.b", ".b", false), "a"},
        {S::capitalize("  two words"), "Two words"},
        {S::capitalize("two-way words", true), "Two-Way Words"},
        {S::capitalize("'tis"), "'tis"},
        {S::properCase("'SO I THINK. IT IS I."), "'So I think. it is i."},
        {S::swapCase("hello") + S::swapCase(" HELLO"), "Hello hELLO"},
        {S::trim(" \t\fa b\r\n") + S::trim("  "), "a b"},
        {S::padLeft("a", "xy", 4) + S::padRight("b", ".", 3), "xyxyab.."},
        {S::truncate("The quick brown fox", 10), "The..."},
        {S::truncate("The quick brown fox", 12), "The quick..."},
        {S::truncate("The quick", 2), "The quick"},
        {S::reverseWords(" one\ttwo  three"), "three two one"},
        {S::arrayList({1, "a", true}), "1, a, true"},
    });
}

TEST(StringUtils, CountsAndCompares) {
    // Matches don't overlap, so aaaA holds aa once, or twice when case is ignored. The apostrophe
    // splits it's into two words, while a_b is one.
    expectRows<size_t>({
        {S::countOf("^.^.a", "^."), 2},
        {S::countOf("aaaA", "aa"), 1},
        {S::countOf("aaaA", "aa", false), 2},
        {S::countOf("a", ""), 0},
        {S::wordCount(" it's a_b, 3"), 4},
        {S::editDistance("kitten", "sitting"), 3},
        {S::editDistance("", "ab"), 2},
    });
    EXPECT_EQ(S::similarity("", ""), 100);
    // One edit against the longer length of 4 leaves 75 percent.
    EXPECT_EQ(S::similarity("abcd", "abc"), 75);
    for (const char* yes : {".5", "-1.25e-3", "+7"}) EXPECT_TRUE(S::isNumeric(yes)) << yes;
    for (const char* no : {"", "5.", "1e", "e1", " 1", "1.2.3"})
        EXPECT_FALSE(S::isNumeric(no)) << no;
}

TEST(StringUtils, NeverCutsACharacterInTwo) {
    // Bytes that form no character are reversed one by one. The expected literal is split before
    // the a, which would otherwise be read as another hex digit of \xC5.
    expectRows<std::string>({
        {S::reverse("až€🚀"), "🚀€ža"},
        {S::reverse("a\xC5\xFF\x80\xE2\x82"),
         "\x82\xE2\x80\xFF\xC5"
         "a"},
        {S::truncate("日本語のテキスト", 4, "…"), "日本語…"},
        {S::padLeft("ž", "·", 3), "··ž"},
        {S::addSlashes("žš", "ž"), "\\žš"},
        {S::remove("ŽLUŤ žluť", "žl", false), "UŤ uť"},
        {S::block("žž.žž.", 4).at(1), "žž."},
        {printf("%3s", "ž"), "  ž"},
    });
    EXPECT_EQ(S::editDistance("ž", "€"), 1);
}

TEST(StringUtils, RefusesWorkThatWouldNeverEnd) {
    EXPECT_THROW(S::padLeft("a", "", 2), std::invalid_argument);
    EXPECT_THROW(S::padRight("a", "", 2), std::invalid_argument);
    EXPECT_THROW(S::block("a.", 0), std::invalid_argument);
}

TEST(StringUtils, WritesSizesAndDurations) {
    // Kilobytes start above 8192 bytes and are cut, not rounded. Durations stop at two units and
    // skip empty ones: 3725 seconds drop the last 5, and 3601 give just 1 hour.
    expectRows<std::string>({
        {S::convertBytesString(8192), "8192 B"},
        {S::convertBytesString(8193), "8 kB"},
        {S::convertBytesString(0xFFFFFFFF), "4194303 kB"},
        {S::convertCounterString("|:1=one", 2), "|:1=one"},
        {S::convertCounterString("|:1=one|:?=%d", 1), "1"},
        {S::humanizeTime(0), "0 seconds"},
        {S::humanizeTime(61), "1 minute, jednu second"},
        {S::humanizeTime(3601), "1 hour"},
        {S::humanizeTime(3725), "1 hour, 2 minutes"},
        {S::humanizeTime(180'000), "2 days, 2 hours"},
    });
}

TEST(Printf, ConvertsAndPads) {
    // The month counts from 0 here, so 2 is March, and %m writes it as 3.
    const Date night = Date::fromLocal({2012, 2, 5, 0, 7, 2});
    // %d wraps to a signed 32-bit number, so 4294967295 becomes -1. %123d and %.f stay as written
    // and use up no argument, while %a uses up the 2 and writes nothing, which leaves the 3 for
    // %s. The last row shows the limit on conversions: of 10,002 one stays as text.
    expectRows<std::string>({
        {printf("%d|%s|%d"), "0||0"},
        {printf("%5s|%s|%12s", "ab", 1.5, std::string("c")), "   ab|1.5|           c"},
        {printf("%05d %05d %4d", 42, -42, "-7.9"), "00042 -0042   -7"},
        {printf("%d", 4'294'967'295.0), "-1"},
        {printf("%.2f %.0f %.2f %f %.1f", 3.14159, 2.5, 0.125, 0.5, "x"), "3.14 3 0.13 0.5 NaN"},
        {printf("%x %x %5o", 255, -255, 8), "0xff 0x-ff 010"},
        {printf("100% %%d %123d %.f %a|%s", 1, 2, 3), "100% %1 %123d %.f |3"},
        {printf("%(who)s has %(n1)03d%s", Json{{"who", "Al"}, {"n1", 7}}, "x"), "Al has 007"},
        {printf("%(on)D.%(on)m.%(on)y %(on)I:%(on)M %(on)p", Json{{"on", night}}),
         "5.3.12 12:7 a.m"},
        {printf("%Y %H %S", night, night, night), "2012 0 2"},
        {printf(S::repeat(10'002, "%s")), "%s"},
    });
}

}  // namespace
}  // namespace voidhop
