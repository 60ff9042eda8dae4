// The tender of a project drawn on the recording canvas: each position's pages are the pages its
// selection alone prints, apart from the line above the frame; the descriptions come once per
// series and controller; the contents name the pages the parts start on; the summary's totals.

#include "project_fixture.h"
#include "recording_canvas.h"
#include "selection_json.h"
#include "sheet_job.h"
#include "tender_job.h"
#include "text_table.h"

#include <gtest/gtest.h>

#include <map>

namespace velmarsund {
namespace {

// Draws one page procedure on a fresh recording canvas that is numbered as page `number` of
// `count`, passes 1 as the page's second argument, and returns every operation drawn, so two pages
// can be compared operation by operation.
std::vector<RecordedOperation> Recorded(const PageProcedure& page, int number, int count) {
    RecordingCanvas canvas;
    canvas.SetPageNumber(number, count);
    page(canvas, 1);
    return canvas.Operations();
}

// Fails the test with the first error if preparation reports any. It builds the document in the
// language and separators of the first position's selection, so the project must have at least one
// position.
TenderDocument Tender(const Project& project) {
    const rotorsheet::PreparedTender prepared = rotorsheet::PrepareTender(project, true);
    EXPECT_TRUE(prepared.errors.empty()) << (prepared.errors.empty() ? "" : prepared.errors.front());
    return MakeTenderDocument(project, prepared.positions, project.positions.front().selection.language,
                              project.positions.front().selection.separators);
}

TEST(Tender, EachPositionsPagesAreItsSelectionsOwnApartFromTheLineAboveTheFrame) {
    Project project = testing::VariedProject(6);
    project.positions[1].pages = {PositionPage::Leakage, PositionPage::DataSheet, PositionPage::Chart,
                                  PositionPage::Product};
    const TenderDocument tender = Tender(project);
    const PageList pages = TenderPages(tender);
    const int count = static_cast<int>(pages.size());
    // Position pages follow the cover and summary pages; `at` is the zero-based index into the
    // whole tender and runs on across all positions.
    int at = tender.coverPages + tender.summaryPages;
    for (const ProjectPosition& position : project.positions) {
        // The position's selection file with its pages, as rotorsheet takes it alone.
        request::Json file = SelectionJson(position.selection);
        // Replaces the page list so that the lone sheet asks only for the position's own pages,
        // without descriptions, which the tender prints once at its end instead.
        file["Pages"] = request::Json::array();
        for (PositionPage page : rotorsheet::PagesWithoutDescriptions(position.pages))
            file["Pages"].push_back(std::string(PositionPageName(page)));
        const rotorsheet::SheetRequest alone = rotorsheet::ReadSheetRequest(file);
        const rotorsheet::PreparedSheet sheet = rotorsheet::PrepareSheet(alone);
        const QString line = PositionHeaderLine(position, project.positions.front().selection.language);
        for (std::size_t i = 0; i < sheet.pages.size(); ++i, ++at) {
            ASSERT_LT(at, count);
            EXPECT_EQ(tender.headerLines[static_cast<std::size_t>(at)], line);
            // The same place in a document: the same page number, so that the footers match too.
            std::vector<RecordedOperation> inTender = Recorded(pages[static_cast<std::size_t>(at)], at + 1, count);
            const std::vector<RecordedOperation> own = Recorded(sheet.pages[i], at + 1, count);
            // Looks for the drawn text equal to the header line. Once it is erased, what is left
            // must match the lone sheet's operations exactly, in order.
            const auto header = std::find_if(inTender.begin(), inTender.end(), [&](const RecordedOperation& op) {
                const auto* text = std::get_if<RecordedText>(&op);
                return text && text->text == line;
            });
            ASSERT_NE(header, inTender.end()) << position.position.toStdString() << " page " << i;
            // A y below `PageGrid::Top` places the text above the frame.
            EXPECT_LT(std::get<RecordedText>(*header).at.y(), PageGrid::Top) << "above the frame";
            inTender.erase(header);
            EXPECT_TRUE(inTender == own) << position.position.toStdString() << " page " << i;
        }
    }
    // The outline holds the cover, the summary, one entry per position and then the descriptions.
    // Subtracting the first two and the positions leaves the description entries, so each
    // description is expected to fill exactly one page.
    EXPECT_EQ(count - at, static_cast<int>(tender.outline.size()) - 2 - static_cast<int>(project.positions.size()))
        << "after the positions only the descriptions follow";
}

TEST(Tender, DescriptionsComeOncePerSeriesAndControllerNamingThePositionsTheyServe) {
    Project project = testing::VariedProject(5);
    // Positions 1.1, 1.2 and 1.4 are of one series, 1.3 of another, 1.5 asks for none.
    const int series[] = {0, 0, 1, 0, 2};
    for (std::size_t i = 0; i < 5; ++i) {
        ProjectPosition& p = project.positions[i];
        p.selection.language = Language::English;
        p.selection.seriesIndex = series[i];
        p.pages = i == 4 ? std::vector{PositionPage::DataSheet}
                         : std::vector{PositionPage::DataSheet, PositionPage::Product, PositionPage::Controller};
    }
    const TenderDocument tender = Tender(project);
    std::vector<QString> descriptionLines;
    // The last three pages are the descriptions, and their header lines name the positions they
    // serve.
    for (std::size_t i = tender.headerLines.size() - 3; i < tender.headerLines.size(); ++i)
        descriptionLines.push_back(tender.headerLines[i]);
    // Series 0 serves 1.1, 1.2 and 1.4, and the controller serves every position asking for it
    // (1.1 to 1.4). Series 1 serves only 1.3, which makes the singular "Position" appear.
    EXPECT_EQ(descriptionLines, (std::vector<QString>{QStringLiteral("Positions 1.1, 1.2, 1.4"),
                                                      QStringLiteral("Positions 1.1, 1.2, 1.3, 1.4"),
                                                      QStringLiteral("Position 1.3")}));
    std::vector<QString> titles;
    for (std::size_t i = tender.outline.size() - 3; i < tender.outline.size(); ++i)
        titles.push_back(tender.outline[i].title);
    EXPECT_EQ(titles, (std::vector<QString>{QStringLiteral("Product description HXL"),
                                            QStringLiteral("Controller description"),
                                            QStringLiteral("Product description HXG")}));
    // The positions themselves print no description.
    for (std::size_t i = 0; i + 3 < tender.outline.size(); ++i)
        for (const OutlineEntry& child : tender.outline[i].children)
            EXPECT_EQ(child.title, LoadText(159, Language::English)) << tender.outline[i].title.toStdString();
}

TEST(Tender, TheContentsNameThePagesThePartsStartOnOverTwoCoverPages) {
    Project project = testing::VariedProject(40);
    for (ProjectPosition& p : project.positions) p.pages = {PositionPage::DataSheet, PositionPage::Product};
    const TenderDocument tender = Tender(project);
    ASSERT_EQ(tender.coverPages, 2) << "1 + 40 + 3 entries do not fit the first cover page";
    const PageList pages = TenderPages(tender);
    const int count = static_cast<int>(pages.size());
    std::map<QString, QString> contents; // entry -> page number as printed
    for (int sheet = 0; sheet < tender.coverPages; ++sheet) {
        RecordingCanvas canvas;
        canvas.SetPageNumber(sheet + 1, count);
        pages[static_cast<std::size_t>(sheet)](canvas, 1);
        const std::vector<RecordedText> texts = canvas.Texts();
        for (const RecordedText& number : texts) {
            // A page number is a right-aligned text at the grid's right edge with y below 2800.
            // Every left-aligned text on the same y is taken as the entry it numbers.
            if (number.align != TextAlign::Right || number.at.x() != PageGrid::Right || number.at.y() >= 2800) continue;
            for (const RecordedText& entry : texts)
                if (entry.at.y() == number.at.y() && entry.align == TextAlign::Left) contents[entry.text] = number.text;
        }
    }
    ASSERT_EQ(contents.size(), tender.outline.size() - 1) << "every part but the cover";
    for (const OutlineEntry& part : tender.outline) {
        // Page 0 is the cover, which the contents does not list.
        if (part.page == 0) continue;
        // `part.page` is zero-based and the printed number is one-based.
        EXPECT_EQ(contents[part.title], QString::number(part.page + 1)) << part.title.toStdString();
    }
    // Position 1.7 starts where its line above the frame first appears.
    const QString line = PositionHeaderLine(project.positions[6], Language::German);
    const auto first = std::find(tender.headerLines.begin(), tender.headerLines.end(), line);
    ASSERT_NE(first, tender.headerLines.end());
    // A position's contents entry is its number, two spaces and its name. Since header lines are
    // indexed by page, the first match's index plus one is the printed start page.
    EXPECT_EQ(contents[QStringLiteral("1.7  ") + project.positions[6].name],
              QString::number(first - tender.headerLines.begin() + 1));
}

TEST(Tender, TotalsAddUpEveryUnitAndNeverMoneyOfTwoCurrencies) {
    const auto row = [](int quantity, int weight, std::optional<double> saving, const char* currency) {
        SummaryRow r;
        r.quantity = quantity;
        r.weightKg = weight;
        r.annualSaving = saving;
        r.currency = QString::fromUtf8(currency);
        return r;
    };
    struct Case {
        std::vector<SummaryRow> rows;
        int quantity;
        double weight;
        std::optional<double> saving;
    };
    // In the first case the quantity is 2+3+1=6, the weight is 2·300+3·100+1·50=950 and the saving
    // is 2·1000+1·200=2200; the row without a saving adds none. In the second case, mixing EUR and
    // CHF gives no saving, while the weight 300+100=400 still adds up. In the third case, 4·250
    // gives 1000. No rows give zeros and no saving.
    const Case cases[] = {
        {{row(2, 300, 1000, "EUR"), row(3, 100, std::nullopt, ""), row(1, 50, 200, "EUR")}, 6, 950, 2200},
        {{row(1, 300, 1000, "EUR"), row(1, 100, 500, "CHF")}, 2, 400, std::nullopt},
        {{row(4, 250, std::nullopt, "")}, 4, 1000, std::nullopt},
        {{}, 0, 0, std::nullopt},
    };
    for (const Case& c : cases) {
        const SummaryTotals t = TotalsOf(c.rows);
        EXPECT_EQ(t.quantity, c.quantity);
        // The expected weight is a double, so the total is the quantity-weighted sum compared
        // exactly.
        EXPECT_EQ(t.weightKg, c.weight);
        EXPECT_EQ(t.annualSaving, c.saving);
    }
}

} // namespace
} // namespace velmarsund
