// The pure pieces of the page check: lines of a page, folding of blocks inside tags, value types,
// quotation rules, the order of findings and the command line's reading.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/mapguard.h"
#include "validator/app/commandline.h"
#include "validator/app/resultsfile.h"
#include "validator/app/resultswriter.h"
#include "validator/core/findings.h"
#include "validator/core/pagetext.h"
#include "validator/core/scanner.h"
#include "validator/core/valuetypes.h"

namespace {

using namespace validator;

// Each case gives the raw bytes, the line count and the text of each line. CR, LF and CR LF each
// end one line, and LF followed by CR is two breaks. A break at the very end opens no further
// line, so "a\r\n" has one line while "a\rb\nc\r\n\r\n" has four, the last one empty.
TEST(PageLines, BreaksAndNulsAreReadAsSpecified) {
    const struct {
        std::string bytes;
        int lines;
        std::vector<std::string> texts;
    } cases[] = {
        {"", 0, {}},
        {"a", 1, {"a"}},
        {"a\r\n", 1, {"a"}},
        {"a\r\nb", 2, {"a", "b"}},
        {"a\n\rb", 3, {"a", "", "b"}},  // LF then CR: two breaks
        {"a\rb\nc\r\n\r\n", 4, {"a", "b", "c", ""}},
        {std::string("x\0y\nz", 5), 2, {"x", "z"}},  // a NUL ends the line's text
    };
    for (const auto& c : cases) {
        const PageText page(c.bytes);
        EXPECT_EQ(page.lineCount(), c.lines) << c.bytes;
        LineWalker walker(page);
        for (std::size_t k = 0; k < c.texts.size(); ++k) EXPECT_EQ(walker.text(int(k) + 1), c.texts[k]);
    }
}

// A large page read in place is the same page as a copy, followed by zeros that bytes added to
// the file later do not reach; a file cut short while read in place leaves zeros where its bytes
// were, and says so, instead of ending the program.
TEST(PageReading, LargePagesReadInPlaceAreTheSamePageAndSurviveBeingCutShort) {
    // The process id in the folder name keeps concurrent runs of this test from sharing files.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("tramelle-page-reading-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    // Each in-place page is kept here past its loop, so that its file can be cut short later while
    // the page still reads from it.
    struct Read {
        std::string path;
        std::size_t size;
        PageText inPlace;
    };
    std::vector<Read> reads;
    // One size is exactly 1 MiB, a whole number of 4096-byte memory pages. The other ends 100
    // bytes into a further memory page, so both a full and a partial last page are covered.
    for (const std::size_t size : {std::size_t(1) << 20, (std::size_t(1) << 20) + 100}) {
        SCOPED_TRACE(size);
        const std::string path = (folder / ("page" + std::to_string(size) + ".htm")).string();
        std::string bytes;
        while (bytes.size() < size) bytes += "<p class=\"x\">une ligne</p>\r\n";
        // The repeated line is cut to the exact size, so the last line may stop in the middle of a
        // tag.
        bytes.resize(size);
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before it is read.
        std::ofstream(path, std::ios::binary) << bytes;

        PageText copied, inPlace;
        ASSERT_EQ(readPage(path, &copied), ReadFailure::None);
        ASSERT_EQ(readPage(path, &inPlace, PageReading::InPlaceWhenLarge), ReadFailure::None);
        // Both readings must give the same bytes and the same line count; only the second one may
        // read the file in place.
        ASSERT_EQ(std::string_view(inPlace.data(), inPlace.size()),
                  std::string_view(copied.data(), copied.size()));
        EXPECT_EQ(inPlace.lineCount(), copied.lineCount());

        // Bytes appended after the read must not show in the in-place page: the kPadding bytes
        // past its end must still read as zero.
        std::ofstream(path, std::ios::binary | std::ios::app) << std::string(8192, '<');
        for (std::size_t k = 0; k < PageBytes::kPadding; ++k) ASSERT_EQ(inPlace.data()[size + k], '\0') << k;
        // Moving the page into the list keeps it alive until the folder is cleaned up.
        reads.push_back({path, size, std::move(inPlace)});
    }
    // Growing the files must not count as a cut.
    EXPECT_FALSE(platform::mappedFileWasCut());

    for (const Read& read : reads) {
        SCOPED_TRACE(read.size);
        // The file shrinks to 100 bytes while its in-place page is still held.
        std::filesystem::resize_file(read.path, 100);
        std::size_t nonZero = 0;
        // Reading every byte of the old length touches the part that vanished, which must read as
        // zeros.
        for (std::size_t k = 0; k < read.size; ++k) nonZero += read.inPlace.data()[k] != '\0';
        EXPECT_LE(nonZero, 4096u);  // what stays is at most the memory page the file still fills
        // After those reads, the cut must be reported.
        EXPECT_TRUE(platform::mappedFileWasCut());
    }
    // The pages are released before their folder is removed.
    reads.clear();
    std::filesystem::remove_all(folder);
}

// The page is searched many bytes at a time: breaks, CR LF pairs and NULs at every place of a
// block and across blocks, on pages long enough for every count to be carried over, against a
// byte-by-byte reading of the rules.
TEST(PageLines, BreaksAreFoundAtEveryPlaceOfLongPages) {
    // This is a byte-at-a-time reference splitter. A line runs to the next CR or LF, its text
    // stops at the first NUL, and a CR directly followed by LF is passed over as one break. For
    // "a\r\nb" the first break moves start to 3, giving the lines "a" and "b".
    auto expectedLines = [](const std::string& bytes) {
        std::vector<std::string> lines;
        std::size_t start = 0;
        // The loop ends once start reaches the size, which is why a final break adds no empty
        // line.
        while (start < bytes.size()) {
            std::size_t end = start;
            while (end < bytes.size() && bytes[end] != '\r' && bytes[end] != '\n') ++end;
            const std::string line = bytes.substr(start, end - start);
            lines.push_back(line.substr(0, line.find('\0')));
            start = end + (end + 1 < bytes.size() && bytes[end] == '\r' && bytes[end + 1] == '\n' ? 2 : 1);
        }
        return lines;
    };
    unsigned seed = 12345;
    // A linear congruential generator with a fixed seed builds the same pages on every run, so a
    // failure can be repeated. The low 16 bits are dropped.
    auto next = [&seed] { return (seed = seed * 1103515245u + 12345u) >> 16; };
    // The sizes sit on either side of several block edges and reach 20000 bytes. This puts breaks
    // at every offset and carries counts across many blocks.
    for (const std::size_t size : {1, 15, 16, 17, 31, 33, 4079, 4080, 4081, 4096, 20000}) {
        for (const unsigned lineLength : {1u, 3u, 40u}) {
            std::string bytes;
            while (bytes.size() < size) {
                // r runs from 0 to lineLength + 4. Values 0 to 3 give CR, LF, NUL and '<', 4 gives
                // 'a' plus a CR LF pair, and anything else gives 'a'. With lineLength 40 about one
                // byte in nine is special; with 1, five in six are.
                const unsigned r = next() % (lineLength + 5);
                bytes += r == 0 ? '\r' : r == 1 ? '\n' : r == 2 ? '\0' : r == 3 ? '<' : 'a';
                if (r == 4)
                    bytes += "\r\n";
            }
            // Cutting to size can split a CR LF pair and leave a lone CR at the end, which the
            // reference still counts as one break.
            bytes.resize(size);
            SCOPED_TRACE(testing::Message() << size << " bytes, lines of about " << lineLength);
            const std::vector<std::string> expected = expectedLines(bytes);
            const PageText page(bytes);
            // ASSERT stops the test at the first mismatch instead of reporting every following
            // line.
            ASSERT_EQ(page.lineCount(), int(expected.size()));
            LineWalker walker(page);
            for (std::size_t k = 0; k < expected.size(); ++k) ASSERT_EQ(walker.text(int(k) + 1), expected[k]) << k;
        }
    }
}

// Each case folds the text of one tag in place and counts its server blocks. With collapse on, a
// <% %> block becomes ASP; with it off, the block is removed. In the shown cases <? ?> becomes PHP
// and &[...] becomes MIVA in either mode. Only <% openings are counted, closed or not, so "a
// b=<%x%> c=<%y" folds the first and counts 2.
TEST(Folding, BlocksInsideTagsBecomePlaceholders) {
    const struct {
        const char* text;
        bool collapse;
        const char* folded;
        int serverBlocks;
    } cases[] = {
        {"a href=\"<%= x %>\"", true, "a href=\"ASP\"", 1},
        {"a href=\"<%= x %>\"", false, "a href=\"\"", 1},
        {"a b=<%x%> c=<%y", true, "a b=ASP c=<%y", 2},  // the unclosed block is counted, not folded
        {"a t=\"<? echo ?>\" m=&[v]", true, "a t=\"PHP\" m=MIVA", 0},
        {"a m=&[] n=&[w]", true, "a m=&[] n=MIVA", 0},  // too short for its placeholder
        {"<<%x%>%", false, "<%", 1},                    // what folding leaves is not searched again
        {"<<%x%>?a?>", false, "PHP", 1},                // ... by the same kind; the next kind sees it
        {"&<%x%>[abcd]", false, "MIVA", 1},
        {"a href=\"p.php?a=1&amp;b=2\" x=<", true, "a href=\"p.php?a=1&amp;b=2\" x=<", 0},
    };
    for (const auto& c : cases) {
        std::string text = c.text;
        const FoldResult result = foldNestedBlocks(text, true, c.collapse);
        EXPECT_EQ(text, c.folded) << c.text;
        EXPECT_EQ(result.serverBlocks, c.serverBlocks) << c.text;
    }
}

// Each row gives a type number, a value and whether it is accepted, with the second argument true.
// For example, type 7 takes 0% to 100% with leading zeros allowed, so "0100%" passes but "101%"
// and a bare "%" do not. Type 21 refuses even a plain "x".
TEST(ValueTypes, EachTypeAcceptsWhatItDescribes) {
    const struct {
        int type;
        const char* value;
        bool accepted;
    } cases[] = {
        {1, "12", true},       {1, "000", false},    {1, "-1", false},       {2, "-4", true},
        {2, "-0", false},      {3, "00", true},      {3, "01", false},       {4, "x", true},
        {4, "", false},        {5, "#A0b1C2", true}, {5, "#A0b1C", false},   {6, "+3", true},
        {6, "3", false},       {7, "100%", true},    {7, "0100%", true},     {7, "101%", false},
        {7, "%", false},       {7, "0%", true},      {9, "", true},          {10, "", true},
        {10, " ", false},      {11, "a-1.b", true},  {11, "a b", false},     {12, "Teal", true},
        {12, "orange", false}, {13, "Orange", true}, {14, "7", true},        {14, "8", false},
        {15, "-06", true},     {15, "+7", false},    {16, "##00ff00", true}, {16, "#00ff00", false},
        {17, "#a.b_1#", true}, {17, "#1a#", false},  {18, "x", true},        {18, "xy", false},
        {19, "-", true},       {19, "_", false},     {20, "*", true},        {20, "3*", true},
        {20, "0*", false},     {21, "x", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(valueTypeAccepts(c.type, true, c.value), c.accepted) << c.type << " " << c.value;
    // The second argument changes the result only for some types. Type 8 accepts an empty value
    // when it is false and refuses it when true, while type 4 refuses the empty value either way.
    EXPECT_TRUE(valueTypeAccepts(8, false, ""));
    EXPECT_FALSE(valueTypeAccepts(8, true, ""));
    EXPECT_FALSE(valueTypeAccepts(4, false, ""));
}

// Each row gives a rule number, how the value was quoted, the equivalent flag and the expected
// finding, if any. The flag relaxes rule 0 to accept single quotes and to report a bare value as
// ValueNotQuoted instead. It also lets rule 8 take double quotes. An unknown rule such as 42
// reports nothing.
TEST(QuotationRules, EachRuleFailsWithItsError) {
    const QuoteKind none = QuoteKind::None, single = QuoteKind::Single, dbl = QuoteKind::Double;
    // An empty optional means the quoting is accepted.
    const std::optional<Finding> kept;
    const Finding needsDouble = Finding::ValueNotInDoubleQuotes, inSingle = Finding::ValueInSingleQuotes,
                  inQuotes = Finding::ValueInQuotes, needsSingle = Finding::ValueNotInSingleQuotes,
                  needsQuotes = Finding::ValueNotQuoted;
    const struct {
        int rule;
        QuoteKind quote;
        bool equivalent;
        std::optional<Finding> error;
    } cases[] = {
        {0, dbl, false, kept},        {0, single, false, needsDouble}, {0, none, false, needsDouble},
        {1, single, false, inSingle}, {1, none, false, kept},          {2, dbl, false, inQuotes},
        {2, none, false, kept},       {7, none, false, kept},          {8, dbl, false, needsSingle},
        {8, single, false, kept},     {9, none, false, needsQuotes},   {9, single, false, kept},
        {0, single, true, kept},      {0, none, true, needsQuotes},    {1, single, true, kept},
        {8, dbl, true, kept},         {42, none, false, kept},
    };
    for (const auto& c : cases)
        EXPECT_EQ(quotationError(c.rule, c.quote, c.equivalent), c.error) << c.rule << " " << int(c.quote);
}

TEST(FindingsOrder, ByLineThenMessagesThenComments) {
    FindingsList list;
    list.add(FindingType::ErrorForTag, 9, "e9");
    list.add(FindingType::Comment, -1, "c1");
    list.add(FindingType::Message, 3, "m3");
    list.add(FindingType::WarningAtLine, 3, "w3");
    list.add(FindingType::ErrorAtLine, 1, "e1");
    list.add(FindingType::ErrorAtLine, 3, "e3");
    list.add(FindingType::Comment, -1, "c2");
    std::vector<std::string> order;
    for (const ReportedFinding& f : list.ordered()) order.push_back(f.text + ":" + std::to_string(f.ordinal));
    EXPECT_EQ(order, (std::vector<std::string>{"e1:2", "w3:1", "e3:3", "m3:1", "e9:1", "c1:1", "c2:2"}));
    // e1 was added after e9, yet it gives the first error line.
    EXPECT_EQ(list.firstErrorLine(), 1);
    EXPECT_EQ(list.firstWarningLine(), 3);
}

// The switch letter chooses the action, and the rest after spaces or tabs is kept as it stands,
// quotes included. In the -e form the comma-separated words are passed over, and the argument
// starts after the space that follows them. An unknown letter still keeps its argument. Text
// without a switch letter, even a lone dash, is NotASwitch.
TEST(CommandLine, SwitchWordAndArgumentAsTheyStand) {
    const struct {
        const char* text;
        Action action;
        const char* argument;
    } cases[] = {
        {"", Action::None, ""},
        {"-e,TForm1,80, C:\\Mes pages\\a.htm", Action::Check, "C:\\Mes pages\\a.htm"},
        {"-H \t \"/tmp/a b.htm\"", Action::Check, "\"/tmp/a b.htm\""},
        {"-l page", Action::Lowercase, "page"},
        {"-C x", Action::ConvertLineEnds, "x"},
        {"-1", Action::OptionsDialog, ""},
        {"-q page", Action::Unknown, "page"},
        {"page.htm", Action::NotASwitch, ""},
        {"-", Action::NotASwitch, ""},
    };
    for (const auto& c : cases) {
        const CommandLine line = parseCommandLine(c.text);
        EXPECT_EQ(line.action, c.action) << c.text;
        // A line that is not a switch has no argument to compare.
        if (c.action != Action::NotASwitch) {
            EXPECT_EQ(line.argument, std::string(c.argument)) << c.text;
        }
    }
}

// The percentage keeps one decimal and pads values under 10 with a leading space, so 5 of 100
// prints " 5.0". Values of 100 or more simply grow wider, and a part larger than the whole is
// allowed: 3 of 2 gives 150.0.
TEST(ResultsFile, PercentagesAreSinglePrecisionWithOneDecimal) {
    EXPECT_EQ(percentText(1, 3), "33.3");
    EXPECT_EQ(percentText(5, 100), " 5.0");
    EXPECT_EQ(percentText(7, 7), "100.0");
    EXPECT_EQ(percentText(3, 2), "150.0");
    EXPECT_EQ(percentText(0, 4), " 0.0");
}

}  // namespace

// The results file gets the mode of any new file of the user, and a file left under the first
// temporary name (a check that was stopped) neither stops the next one nor is touched by it.
TEST(ResultsWriter, ResultsTakeTheUsersModeWhateverWasLeftBeside) {
    // mkdtemp makes a new, uniquely named folder from the XXXXXX template, so nothing but the
    // leftover stands beside the results.
    char folderTemplate[] = "/tmp/results-writer-XXXXXX";
    const std::string folder = ::mkdtemp(folderTemplate);
    const std::string path = folder + "/page.val";
    // The leftover takes the name the test's comment gives as the first temporary name, as a
    // stopped check would leave it.
    const std::string leftOver = path + ".tmp" + std::to_string(::getpid()) + "-0";
    std::ofstream(leftOver) << "left";
    // Under mask 022 the file must come out 0644; under 077 it must come out 0600.
    for (const mode_t mask : {mode_t(022), mode_t(077)}) {
        // The mask is changed only around open and is restored before the asserts, so a failed
        // assert cannot leave the process with the test's mask.
        const mode_t before = ::umask(mask);
        ResultsWriter writer;
        const bool opened = writer.open(path);
        ::umask(before);
        ASSERT_TRUE(opened);
        ASSERT_TRUE(writer.commit("results\r\n"));
        struct stat info {};
        ASSERT_EQ(::stat(path.c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 0777, 0666 & ~mask);
    }
    std::ifstream in(leftOver);
    // The leftover must still hold exactly what was written to it.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "left");
    std::filesystem::remove_all(folder);
}

// The results file replaces the old one whole, whatever stood there, and leaves nothing beside it.
TEST(ResultsWriter, ReplacesTheOldResultsWholeAndLeavesNothingElse) {
    char folderTemplate[] = "/tmp/results-writer-XXXXXX";
    const std::string folder = ::mkdtemp(folderTemplate);
    const std::string path = folder + "/page.val";
    auto entries = [&folder] {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            names.push_back(entry.path().filename().string());
        return names;
    };
    auto contents = [&path] {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    // The last, empty results must also replace the longer file before them whole, leaving zero
    // bytes.
    for (const char* results : {"first\r\n", "second, longer\r\n", ""}) {
        ResultsWriter writer;
        ASSERT_TRUE(writer.open(path));
        ASSERT_TRUE(writer.commit(results));
        EXPECT_EQ(contents(), results);
        // Only the results file may remain; no temporary file is left beside it.
        EXPECT_EQ(entries(), std::vector<std::string>{"page.val"});
    }
    // A folder in the way cannot be opened as the results file, and is left as it is.
    std::filesystem::remove(path);
    // A folder with a file inside now stands where the results go.
    std::filesystem::create_directory(path);
    std::ofstream(path + "/keep.txt") << "x";
    ResultsWriter writer;
    EXPECT_FALSE(writer.open(path));
    // A commit after a failed open fails too.
    EXPECT_FALSE(writer.commit("results\r\n"));
    EXPECT_TRUE(std::filesystem::is_regular_file(path + "/keep.txt"));
    // The folder under the results name must still be the only entry, with no temporary file
    // beside it.
    EXPECT_EQ(entries(), std::vector<std::string>{"page.val"});
    std::filesystem::remove_all(folder);
}
