// Every page kind in every language, in both unit systems, winter only and winter with summer,
// with an offer header and notes of a real project: no text over another or over a picture, none
// cut at its box or beyond the text edge, none touching its neighbour on a line.

#include "calculate_selection.h"
#include "chart_handover.h"
#include "chart_page.h"
#include "layout_projects.h"
#include "page_layout_check.h"
#include "sheet_job.h"
#include "text_table.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

namespace velmarsund {
namespace {

using namespace velmarsund::testing;
using Json = request::Json;

// The order of these values is load-bearing. Request's pages array and CaseName's kinds array are
// both indexed by static_cast<int>(kind), so a new kind needs an entry at the same position in
// both arrays.
enum class Kind { DataSheet, Mollier, Carrier, Leakage, Product, Controller, Annual };

// One case of the suite: a page kind, a project's texts and the unit and season switches. project
// points into kProjects and is not owned here.
struct LayoutCase {
    Kind kind;
    const ProjectTexts* project;
    bool ip;
    bool summer;
};

// gtest prints a failing parameter with this. The kind appears as its enumerator number and the
// project by its code.
void PrintTo(const LayoutCase& c, std::ostream* out)
{
    *out << static_cast<int>(c.kind) << ' ' << c.project->code << (c.ip ? " IP" : " SI") << (c.summer ? " summer" : "");
}

// Builds the JSON sheet request for one case. The size is fixed at 2000 by 2000, seasons are
// always on and the header is always printed, so only kind, language, units and summer vary.
Json Request(const LayoutCase& c)
{
    const ProjectTexts& p = *c.project;
    // Mollier and Carrier both ask for the "chart" page. They are told apart only by the "Mollier"
    // flag below, which is false just for Carrier.
    const char* pages[] = {"datasheet", "chart", "chart", "leakage", "product", "controller", "annual"};
    // The header alternates label and value: label 141 with the date, 139 with the offer, 140 with
    // the project and 142 with the position. The same three project notes go to both Notes and
    // ChartNotes.
    Json request{{"SeriesIndex", 1},
                 {"Height", 2000},
                 {"Width", 2000},
                 {"Language", p.code},
                 {"Units", c.ip ? "IP" : "SI"},
                 {"UseSeasons", true},
                 {"ShowSummer", c.summer},
                 {"PrintHeader", true},
                 {"Header",
                  {Label(141, p.language), p.date, Label(139, p.language), p.offer, Label(140, p.language), p.project,
                   Label(142, p.language), p.position}},
                 {"Notes", {p.notes[0], p.notes[1], p.notes[2]}},
                 {"ChartNotes", {p.notes[0], p.notes[1], p.notes[2]}},
                 {"Mollier", c.kind != Kind::Carrier},
                 {"Leakage", {{"Details", true}, {"PurgeSector", 1}}},
                 {"Pages", {pages[static_cast<int>(c.kind)]}}};
    // The Summer key is present only in summer cases, as an empty object.
    if (c.summer) request["Summer"] = Json::object();
    // Only the annual page gets a weather file and prices; the other kinds send no Annual key.
    if (c.kind == Kind::Annual)
        request["Annual"] = {{"Weather", WeatherPath()},
                             {"HeatPrice", 0.085},
                             {"ElectricityPrice", 0.315},
                             {"Investment", 14500},
                             {"Currency", "EUR"}};
    return request;
}

// Names each instance from kind, project code, units and season, e.g. "Leakage_" then the code
// then "_IP_WinterSummer". The kinds array must follow the Kind order.
std::string CaseName(const ::testing::TestParamInfo<LayoutCase>& info)
{
    const char* kinds[] = {"DataSheet", "MollierChart", "CarrierChart", "Leakage",
                           "Product",   "Controller",   "Annual"};
    const LayoutCase& c = info.param;
    return std::string(kinds[static_cast<int>(c.kind)]) + '_' + c.project->code + (c.ip ? "_IP" : "_SI") +
           (c.summer ? "_WinterSummer" : "_Winter");
}

// Seven kinds times every project times two unit systems times two season choices give 28 cases
// per project.
std::vector<LayoutCase> AllCases()
{
    std::vector<LayoutCase> cases;
    for (Kind kind : {Kind::DataSheet, Kind::Mollier, Kind::Carrier, Kind::Leakage, Kind::Product,
                      Kind::Controller, Kind::Annual})
        for (const ProjectTexts& p : kProjects)
            for (bool ip : {false, true})
                for (bool summer : {false, true}) cases.push_back({kind, &p, ip, summer});
    return cases;
}

class PageLayoutTest : public ::testing::TestWithParam<LayoutCase> {
protected:
    // Every case ends with the program's language back at English, whatever language its page was
    // drawn in.
    void TearDown() override { SetCurrentLanguage(Language::English); }
};

TEST_P(PageLayoutTest, EveryTextReadable)
{
    const LayoutCase& c = GetParam();
    const rotorsheet::PreparedSheet sheet = rotorsheet::PrepareSheet(rotorsheet::ReadSheetRequest(Request(c)));
    // Pages lists exactly one page, so exactly one prepared page is expected.
    ASSERT_EQ(sheet.pages.size(), 1u);
    RecordingCanvas page;
    page.SetPageNumber(2, 3); // as in a list: the footer says which page of how many
    // Draws page 0 onto the recording canvas, which keeps every text, picture and line for
    // LayoutFaults to inspect.
    sheet.pages[0](page, 0);
    const std::vector<LayoutFault> faults = LayoutFaults(page, c.project->language);
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults:\n" << Describe(faults);
    if (c.kind == Kind::Mollier || c.kind == Kind::Carrier) {
        // The chart's legend and the states' numbers are on the page and part of what is checked.
        // The seasons by their captions, as the main window names them.
        for (const TextId id : {667, 668})
            EXPECT_TRUE(page.FindText(LoadText(id, c.project->language))) << id;
        // The request is read a second time only to get the selection, whose captions are the ones
        // the page must show.
        const Selection selection = rotorsheet::ReadSheetRequest(Request(c)).selection;
        const QString winter = WinterCaptionOf(selection), summer = SummerCaptionOf(selection);
        EXPECT_TRUE(page.FindText(winter)) << winter.toStdString();
        // The summer caption must appear exactly when the case shows summer, and be absent
        // otherwise.
        EXPECT_EQ(page.FindText(summer).has_value(), c.summer) << summer.toStdString();
        // Each state number appears once per shown season: at least once in winter-only cases and
        // at least twice with summer.
        for (const char* number : {"11", "12", "21", "22"})
            EXPECT_GE(page.TextsEqualTo(QString::fromLatin1(number)).size(), c.summer ? 2u : 1u) << number;
    }
}

INSTANTIATE_TEST_SUITE_P(AllPages, PageLayoutTest, ::testing::ValuesIn(AllCases()), CaseName);

// Cold design points grow the chart downwards; its labels stay readable there too.
TEST(PageLayoutCold, ChartsOfColdDesignPoints) {
    // Uses the texts of the second project in kProjects.
    const ProjectTexts& p = kProjects[1];
    // Builds a two-point process line from (t1, x1) to (t2, x2), with one colour for both colour
    // fields of each point.
    const auto line = [](double t1, double x1, double t2, double x2, const QColor& colour) {
        return ProcessLine{{t1, x1, colour, colour, 0, {}}, {t2, x2, colour, colour, 0, {}}};
    };
    // Two cold temperatures, two unit systems and two chart types give eight sub-cases; the scoped
    // trace names which one failed.
    for (double t : {-30.0, -40.0})
        for (bool ip : {false, true})
            for (bool carrier : {false, true}) {
                SCOPED_TRACE(::testing::Message()
                             << t << (ip ? " IP " : " SI ") << (carrier ? "Carrier" : "Mollier"));
                ChartPageValues v;
                v.frame.language = p.language;
                v.frame.versionText = QStringLiteral("10/17");
                v.frame.printHeader = true;
                v.frame.header = {
                    QString::fromStdString(Label(141, p.language)), QString::fromUtf8(p.date),
                    QString::fromStdString(Label(139, p.language)), QString::fromUtf8(p.offer),
                    QString::fromStdString(Label(140, p.language)), QString::fromUtf8(p.project),
                    QString::fromStdString(Label(142, p.language)), QString::fromUtf8(p.position)};
                for (const char* note : p.notes)
                    v.frame.notes.push_back(QString::fromUtf8(note));
                v.settings.units = ip ? UnitSystem::IP : UnitSystem::SI;
                v.settings.carrier = carrier;
                v.settings.language = p.language;
                // The first separator is the decimal sign, so this chart writes decimal commas and
                // groups digits with points.
                v.settings.separators = {QLatin1Char(','), QLatin1Char('.')};
                // The exhaust line runs from 22 to -22. The supply line starts at the cold design
                // temperature t, which is what stretches the chart downwards.
                v.lines = {line(22, 7, -22, 0.4, kExhaustLineColour),
                           line(t, 0.1, 14, 3.2, kSupplyLineColour)};
                // Must run before DrawChartPage, so the chart's ranges are widened to hold both
                // lines before anything is drawn.
                GrowRanges(v.settings, v.lines);
                RecordingCanvas page;
                DrawChartPage(page, v, 0);
                const std::vector<LayoutFault> faults = LayoutFaults(page, p.language);
                EXPECT_TRUE(faults.empty()) << faults.size() << " faults:\n" << Describe(faults);
            }
}

// Guards the fixture rather than the pages: the layout suite only proves much if the project name
// and every note are long enough to fill a line.
TEST(PageLayoutTexts, HeaderAndNotesAreOfRealLength)
{
    for (const ProjectTexts& p : kProjects) {
        if (p.language == Language::Chinese) continue; // the same content in a third of the characters
        // QString size counts UTF-16 units, so 85 is a character count for these scripts rather
        // than a byte count.
        EXPECT_GE(QString::fromUtf8(p.project).size(), 85) << p.code;
        for (const char* note : p.notes) EXPECT_GE(QString::fromUtf8(note).size(), 85) << p.code << ' ' << note;
    }
}

} // namespace
} // namespace velmarsund
