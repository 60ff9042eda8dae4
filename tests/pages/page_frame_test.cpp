// The page frame through the recording canvas: rules, header boxes, notes, footer and title.

#include "page_frame.h"
#include "recording_canvas.h"
#include "text_table.h"

#include <gtest/gtest.h>

#include <vector>

namespace velmarsund {
namespace {

// Frame values in English with the header lines "H0" to "H7" and notes switched on; the header
// lines are drawn only when printHeader is true.
PageFrameValues Frame(bool printHeader)
{
    PageFrameValues f;
    f.language = Language::English;
    f.versionText = QStringLiteral("10/17");
    f.printHeader = printHeader;
    for (int i = 0; i < 8; ++i) f.header[static_cast<std::size_t>(i)] = QStringLiteral("H%1").arg(i);
    f.showNotes = true;
    return f;
}

// Both ends and the pen width must match exactly, so a rule that is slightly off or drawn with
// another pen does not count.
bool HasLine(const RecordingCanvas& c, QPointF from, QPointF to, int width)
{
    for (const RecordedLine& l : c.Lines())
        if (l.from == from && l.to == to && l.width == width) return true;
    return false;
}

TEST(PageFrame, WithoutHeaderTheRulesReachTheFrameAndNoHeaderLineIsPrinted)
{
    RecordingCanvas c;
    DrawPageFrame(c, Frame(false));
    // Without a header, the top rule lies at 247 and the right vertical rule starts 30 lower, at
    // 277; with a header, these move up to 121 and 151.
    EXPECT_TRUE(HasLine(c, {250, 247}, {1980, 247}, 3)) << c.Dump().toStdString();
    EXPECT_TRUE(HasLine(c, {1980, 277}, {1980, 2798}, 3));
    EXPECT_TRUE(HasLine(c, {250, 331}, {1950, 331}, 3));
    EXPECT_TRUE(HasLine(c, {250, 541}, {1950, 541}, 3));
    EXPECT_TRUE(HasLine(c, {250, 2828}, {1980, 2828}, 3));
    EXPECT_TRUE(HasLine(c, {250, 2872}, {550, 2872}, 0)); // footer, thinnest pen
    EXPECT_FALSE(HasLine(c, {250, 121}, {1980, 121}, 3));
    // No text may start with "H", as every header line does.
    for (const RecordedText& t : c.Texts()) EXPECT_FALSE(t.text.startsWith(QLatin1Char('H'))) << t.text.toStdString();

    const auto version = c.FindText(QStringLiteral("Version 10/17"));
    ASSERT_TRUE(version);
    EXPECT_EQ(version->at, QPointF(250, 2886));
    // The version text is set at height 28, below the 34 of normal text.
    EXPECT_EQ(version->height, 28);
}

TEST(PageFrame, WithHeaderTheEightLinesStandInTheirBoxesBetween121And247)
{
    RecordingCanvas c;
    DrawPageFrame(c, Frame(true));
    EXPECT_TRUE(HasLine(c, {250, 247}, {1950, 247}, 3));
    EXPECT_TRUE(HasLine(c, {250, 121}, {1980, 121}, 3));
    EXPECT_TRUE(HasLine(c, {1980, 151}, {1980, 2798}, 3));
    struct Expected {
        int line;
        double x, y, right;
    };
    // Each entry gives the header index, its anchor and the right end of its box. The eight lines
    // fill four columns of two rows, at y 142 and y 184, holding the indices 2/4, 3/5, 0/6 and 1/7
    // from left to right.
    const Expected boxes[] = {{2, 250, 142, 480},   {4, 250, 184, 480},   {3, 500, 142, 1460}, {5, 500, 184, 1460},
                              {0, 1480, 142, 1630}, {6, 1480, 184, 1630}, {1, 1650, 142, 1950}, {7, 1650, 184, 1950}};
    for (const Expected& e : boxes) {
        const auto t = c.FindText(QStringLiteral("H%1").arg(e.line));
        ASSERT_TRUE(t) << "header line " << e.line;
        EXPECT_EQ(t->at, QPointF(e.x, e.y)) << "header line " << e.line;
        ASSERT_TRUE(t->clip);
        // Both rows of a column share one clip rectangle from 142 to 226, so a line may run into
        // the other row's space but never past its column.
        EXPECT_EQ(*t->clip, QRectF(QPointF(e.x, 142), QPointF(e.right, 226))) << "header line " << e.line;
        EXPECT_EQ(t->height, 34);
    }
}

TEST(PageFrame, NotesShowAtMostThreeLinesInTheirBox)
{
    PageFrameValues f = Frame(false);
    f.notes = {QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("three"), QStringLiteral("four")};
    RecordingCanvas c;
    DrawPageFrame(c, f);
    // The label is LoadText entry 135 in the frame's language, followed by a colon.
    const auto label = c.FindText(LoadText(135, Language::English) + QLatin1Char(':'));
    ASSERT_TRUE(label);
    EXPECT_EQ(label->at, QPointF(250, 562));
    // The box holds three lines spaced 42 apart: 604 + 3 × 42 = 730, so a fourth note has no room
    // and is dropped.
    const QRectF box(QPointF(500, 604), QPointF(1950, 730));
    int shown = 0;
    for (const char* note : {"one", "two", "three"}) {
        const auto t = c.FindText(QLatin1String(note));
        ASSERT_TRUE(t) << note;
        EXPECT_EQ(t->at, QPointF(500, 604 + 42 * shown));
        EXPECT_EQ(t->clip, box);
        ++shown;
    }
    EXPECT_FALSE(c.FindText(QStringLiteral("four")));
    // The rule under the notes box lies at 751.
    EXPECT_TRUE(HasLine(c, {250, 751}, {1950, 751}, 3));

    // Without notes shown there is neither the label nor the rule at line 15.
    f.showNotes = false;
    RecordingCanvas plain;
    DrawPageFrame(plain, f);
    EXPECT_FALSE(plain.FindText(QStringLiteral("one")));
    EXPECT_FALSE(HasLine(plain, {250, 751}, {1950, 751}, 3));
}

// A project too long for its box takes two smaller lines above the rule under the header; only
// what even two lines cannot hold is shortened. A long note is set smaller on its line.
TEST(PageFrame, ALongProjectTakesTwoLinesAndALongNoteItsLineSmaller)
{
    const QString project = QStringLiteral(
        "Extension of the county hospital, building C, ventilation of operating theatres and the ICU");
    struct Case {
        QString project;
        bool whole; // both lines together give the project
    };
    // The second case doubles the project text, so that even two lines cannot hold it.
    const Case cases[] = {{project, true}, {project + QLatin1Char(' ') + project, false}};
    for (const Case& k : cases) {
        PageFrameValues f = Frame(true);
        f.header[5] = k.project;
        f.notes = {QStringLiteral("Condensation in winter operation is possible; a drain pan is to be provided on "
                                  "the exhaust side of the unit.")};
        RecordingCanvas c;
        DrawPageFrame(c, f);
        std::vector<RecordedText> lines;
        for (const RecordedText& t : c.Texts())
            if (t.at.x() == 500 && t.at.y() >= 180 && t.at.y() < 247) lines.push_back(t);
        ASSERT_EQ(lines.size(), 2u) << c.Dump().toStdString();
        for (const RecordedText& t : lines) {
            ASSERT_TRUE(t.clip);
            EXPECT_LE(t.clip->bottom(), 247); // above the rule
            EXPECT_LE(t.at.y() + t.height, 247);
            EXPECT_LT(t.height, 34);
        }
        const QString joined = lines[0].text + QLatin1Char(' ') + lines[1].text;
        EXPECT_EQ(joined == k.project, k.whole) << joined.toStdString();
        // U+2026 is the ellipsis, and only the shortened case ends with one.
        EXPECT_EQ(lines[1].text.endsWith(QChar(0x2026)), !k.whole) << lines[1].text.toStdString();

        const auto note = c.FindText(f.notes[0]);
        ASSERT_TRUE(note) << c.Dump().toStdString();
        EXPECT_LT(note->height, 34);
        // The canvas font height is set to the note's height so that TextWidth measures the note
        // as drawn; 1450 is the box width from 500 to 1950.
        c.SetFontHeight(note->height);
        EXPECT_LE(c.TextWidth(f.notes[0]), 1450); // whole in its box
    }
}

TEST(PageFrame, AddressBlockAndTitle)
{
    RecordingCanvas c;
    DrawPageTitle(c, Frame(false));
    ASSERT_EQ(c.Pictures().size(), 1u);
    EXPECT_EQ(c.Pictures()[0].id, 101);
    // The picture fills a 156 x 156 square: 441 − 285 = 514 − 358 = 156.
    EXPECT_EQ(c.Pictures()[0].rect, QRectF(QPointF(285, 358), QPointF(441, 514)));
    const auto name = c.FindText(QStringLiteral("Velmarsund GmbH"));
    ASSERT_TRUE(name);
    EXPECT_EQ(name->at, QPointF(500, 352));
    EXPECT_EQ(name->style, FontStyle::Bold);
    // Three texts share the baseline at y 478.
    EXPECT_EQ(c.TextsAt(478).size(), 3u); // the last address line, the web label and its value
    const auto title = c.FindText(QStringLiteral("Velmarsund Regenerative Rotating Heat Exchanger"));
    ASSERT_TRUE(title);
    // x 1100 is the midpoint of the text span from 250 to 1950, the anchor for a centred title.
    EXPECT_EQ(title->at, QPointF(1100, 268));
    EXPECT_EQ(title->align, TextAlign::Centre);
    EXPECT_EQ(title->height, 41);
    EXPECT_EQ(title->style, FontStyle::Bold);
    // The frame leaves the page at the normal text.
    EXPECT_EQ(c.State().fontHeight, 34);
    EXPECT_EQ(c.State().fontStyle, FontStyle::Normal);
    EXPECT_EQ(c.State().align, TextAlign::Left);
}

} // namespace
} // namespace velmarsund
