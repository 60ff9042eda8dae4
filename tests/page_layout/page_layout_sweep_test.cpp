// Pages at the edges of what the program takes, as a tender reviewer would try them: every series
// at its smallest and largest size with the lowest and highest flow its face-velocity limits
// allow, every switch that chooses rows, charts grown to hot humid summers and cold design points,
// thin and dense air; every page kind in every language and unit system. The dimensions are
// covered one by one, not in their full product: each case takes the next value of every
// dimension from a list shuffled once with a fixed seed, so the set is the same on every run.

#include "calculate_selection.h"
#include "chart_handover.h"
#include "data_sheet_page.h"
#include "layout_projects.h"
#include "page_frame.h"
#include "page_layout_check.h"
#include "size_tables.h"
#include "sheet_job.h"
#include "text_table.h"

#include <QLineF>
#include <QRegularExpression>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace velmarsund {
namespace {

using namespace velmarsund::testing;
using Json = request::Json;

enum class Kind { DataSheet, Mollier, Carrier, Leakage, Product, Controller, Annual };
constexpr const char* kKindNames[] = {"DataSheet", "MollierChart", "CarrierChart", "Leakage",
                                      "Product",   "Controller",   "Annual"};

// The air of a project: temperate, a cold design point, a hot humid summer.
enum class Climate { Temperate, Cold, HotHumid };
constexpr const char* kClimateNames[] = {"Temperate", "Cold", "HotHumid"};

// The face velocities a selection may reach: just inside the limits the check refuses beyond.
constexpr double kLowestVelocity = 0.35;  // m/s
constexpr double kHighestVelocity = 5.4;  // m/s

struct SweepCase {
    Kind kind;
    const ProjectTexts* project;
    bool ip;
    int series;     // 0 HXL .. 3 HXK
    bool largest;   // the largest size of the series, else its smallest
    bool highFlow;  // the highest flow, else the lowest
    Climate climate;
    int pressure;   // mbar
    bool ahri, total, energyClass, wetBulb, summer, header;
};

std::string CaseName(const ::testing::TestParamInfo<SweepCase>& info)
{
    const SweepCase& c = info.param;
    std::string name = std::to_string(info.index) + '_' + kKindNames[static_cast<int>(c.kind)] + '_' + c.project->code +
                       (c.ip ? "_IP" : "_SI") + "_S" + std::to_string(c.series) + (c.largest ? "Large" : "Small") +
                       (c.highFlow ? "High" : "Low") + '_' + kClimateNames[static_cast<int>(c.climate)] + '_' +
                       std::to_string(c.pressure);
    if (c.ahri) name += "_Ahri";
    if (c.total) name += "_Total";
    if (!c.energyClass) name += "_NoClass";
    if (c.wetBulb) name += "_WetBulb";
    if (c.summer) name += "_Summer";
    if (!c.header) name += "_NoHeader";
    return name;
}

void PrintTo(const SweepCase& c, std::ostream* out) { *out << CaseName({c, 0}); }

// The values of one dimension in an order shuffled by a fixed seed (the engine's output is the
// same everywhere; the shuffle is written out so that no library's choice changes it).
template <typename T>
std::vector<T> Shuffled(std::vector<T> values, std::mt19937& random)
{
    for (std::size_t i = values.size(); i > 1; --i) std::swap(values[i - 1], values[random() % i]);
    return values;
}

// Takes the values of a dimension in turn, from a shuffled start.
template <typename T>
class Cycle {
public:
    Cycle(std::vector<T> values, std::mt19937& random) : values_(Shuffled(std::move(values), random)) {}
    T Next() { return values_[next_++ % values_.size()]; }

private:
    std::vector<T> values_;
    std::size_t next_ = 0;
};

struct Sizes {
    int series;
    bool largest;
    bool highFlow;
};

std::vector<SweepCase> SweepCases()
{
    std::mt19937 random(20261212u);
    std::vector<Sizes> sizes;
    for (int series = 0; series < 4; ++series)
        for (bool largest : {false, true})
            for (bool high : {false, true}) sizes.push_back({series, largest, high});
    Cycle<Sizes> size(sizes, random);
    Cycle<Climate> climate({Climate::Temperate, Climate::Cold, Climate::HotHumid}, random);
    Cycle<int> pressure({600, 850, 1013, 1100}, random);
    // The switches that choose rows, every combination of the effectiveness rows and the wet bulb.
    std::vector<int> rowSwitches;
    for (int bits = 0; bits < 16; ++bits) rowSwitches.push_back(bits);
    Cycle<int> rows(rowSwitches, random);
    Cycle<int> frame({0, 1, 2, 3}, random); // summer shown, header printed

    std::vector<SweepCase> cases;
    const auto add = [&](Kind kind, const ProjectTexts& project, bool ip, const Sizes& s, int air = -1) {
        const int r = rows.Next();
        const int f = frame.Next();
        const Climate taken = climate.Next();
        const Climate chosen = air < 0 ? taken : static_cast<Climate>(air);
        // A hot humid summer shows on a chart.
        const bool summer = (f & 1) != 0 || (air >= 0 && chosen == Climate::HotHumid);
        cases.push_back({kind, &project, ip, s.series, s.largest, s.highFlow, chosen, pressure.Next(), (r & 1) != 0,
                         (r & 2) != 0, (r & 4) == 0, (r & 8) != 0, summer, (f & 2) == 0});
    };
    // Every page kind in every language and unit system.
    for (Kind kind : {Kind::DataSheet, Kind::Mollier, Kind::Carrier, Kind::Leakage, Kind::Product,
                      Kind::Controller, Kind::Annual})
        for (int language = 0; language < 6; ++language)
            for (bool ip : {false, true}) {
                // A chart takes every climate in both unit systems.
                const bool chart = kind == Kind::Mollier || kind == Kind::Carrier;
                add(kind, kProjects[language], ip, size.Next(), chart ? (language * 2 + ip) % 3 : -1);
            }
    // Every size and flow on the data sheet, in the languages with the longest labels first.
    const int order[] = {3, 4, 1, 2, 0, 5};
    for (std::size_t i = 0; i < sizes.size(); ++i)
        add(Kind::DataSheet, kProjects[order[i % 6]], i % 2 == 1, sizes[i]);
    return cases;
}

struct Air {
    double t1, phi1, t2, phi2;
};

Json State(double flow, double t, double phi) { return {{"SVol", flow}, {"Temp", t}, {"Humidity", phi}}; }

Json Request(const SweepCase& c, double flow)
{
    const ProjectTexts& p = *c.project;
    const char* pages[] = {"datasheet", "chart", "chart", "leakage", "product", "controller", "annual"};
    const std::vector<std::string> row = LoadSizeTable(c.series);
    const SizeRow size = *ParseSizeRow(c.largest ? row.back() : row.front());
    const Air winter = c.climate == Climate::Cold ? Air{-30, 90, 22, 40} : Air{-12, 90, 22, 40};
    const Air summer = c.climate == Climate::HotHumid ? Air{45, 60, 22, 35} : Air{32, 40, 22, 50};
    Json request{{"SeriesIndex", c.series},
                 {"Height", size.Height},
                 {"Width", size.Width},
                 {"Diameter", size.Diameter},
                 {"AirPressure", c.pressure},
                 {"State11", State(flow, winter.t1, winter.phi1)},
                 {"State21", State(flow, winter.t2, winter.phi2)},
                 {"Language", p.code},
                 {"Units", c.ip ? "IP" : "SI"},
                 {"UseSeasons", true},
                 {"ShowSummer", c.summer},
                 {"Summer", {{"State11", State(flow, summer.t1, summer.phi1)},
                             {"State21", State(flow, summer.t2, summer.phi2)}}},
                 {"UseAhriEffectiveness", c.ahri},
                 {"TotalEffectiveness", c.total},
                 {"EnergyEfficiencyClass", c.energyClass},
                 {"WetBulbOnDataSheet", c.wetBulb},
                 {"PrintHeader", c.header},
                 {"Header",
                  {Label(141, p.language), p.date, Label(139, p.language), p.offer, Label(140, p.language), p.project,
                   Label(142, p.language), p.position}},
                 {"Notes", {p.notes[0], p.notes[1], p.notes[2]}},
                 {"ChartNotes", {p.notes[0], p.notes[1], p.notes[2]}},
                 {"Mollier", c.kind != Kind::Carrier},
                 {"Leakage", {{"Details", true}, {"PurgeSector", 1}}},
                 {"Pages", {pages[static_cast<int>(c.kind)]}}};
    if (c.kind == Kind::Annual)
        request["Annual"] = {{"Weather", WeatherPath()},
                             {"HeatPrice", 0.085},
                             {"ElectricityPrice", 0.315},
                             {"Investment", 14500},
                             {"Currency", "EUR"}};
    return request;
}

// The flow (m³/h, the same on both sides) at the case's end of the face-velocity range: the
// velocity is proportional to the flow, so one probe gives it.
double FlowOf(const SweepCase& c)
{
    constexpr double kProbe = 10000;
    const Selection s = rotorsheet::ReadSheetRequest(Request(c, kProbe)).selection;
    double fastest = 0;
    for (const SeasonInlets* inlets : {&s.winter, s.summerShown ? &*s.summer : nullptr}) {
        if (!inlets) continue;
        TDatenRWT r = SeasonRecordOf(s, *inlets);
        r.Update();
        fastest = std::max({fastest, r.FaceVelocity1, r.FaceVelocity2});
    }
    double slowest = fastest;
    for (const SeasonInlets* inlets : {&s.winter, s.summerShown ? &*s.summer : nullptr}) {
        if (!inlets) continue;
        TDatenRWT r = SeasonRecordOf(s, *inlets);
        r.Update();
        slowest = std::min({slowest, r.FaceVelocity1, r.FaceVelocity2});
    }
    return c.highFlow ? std::floor(kProbe * kHighestVelocity / fastest / 100) * 100
                      : std::ceil(kProbe * kLowestVelocity / slowest / 100) * 100;
}

// The case's sheet: at its flow, or, where the pressure drop refuses that flow, at the highest
// flow below it that the check lets through.
rotorsheet::PreparedSheet Sheet(const SweepCase& c, double& flow)
{
    flow = FlowOf(c);
    for (int attempt = 0;; ++attempt) {
        try {
            return rotorsheet::PrepareSheet(rotorsheet::ReadSheetRequest(Request(c, flow)));
        } catch (const rotorsheet::SheetRefused&) {
            if (!c.highFlow || attempt == 12) throw;
            flow = std::floor(flow * 0.9 / 100) * 100;
        }
    }
}

// Every unit cell of the data sheet's tables stands on a row with a label and a value.
std::vector<LayoutFault> UnitsWithoutRows(const RecordingCanvas& page, bool summer)
{
    const DataSheetColumns columns = DataSheetColumnsFor(summer ? SeasonView::WinterAndSummer : SeasonView::WinterOnly);
    const std::vector<RecordedText> texts = page.Texts();
    const auto onRow = [&](const RecordedText& unit, auto&& kind) {
        for (const RecordedText& t : texts)
            if (&t != &unit && !t.text.trimmed().isEmpty() && std::abs(t.at.y() - unit.at.y()) < 12 && kind(t))
                return true;
        return false;
    };
    const auto isUnit = [&](const RecordedText& t) {
        return std::abs(t.at.x() - columns.unit) <= 0.5 && t.align == TextAlign::Left && !t.text.trimmed().isEmpty() &&
               t.at.y() > 898 && t.at.y() < 2137;
    };
    const auto labelled = [&](const RecordedText& unit) {
        return onRow(unit, [](const RecordedText& u) { return u.align == TextAlign::Left && u.at.x() <= 515; });
    };
    std::vector<LayoutFault> faults;
    for (const RecordedText& t : texts) {
        if (!isUnit(t)) continue;
        // A row may continue the one above it (a second unit of the same quantity).
        const bool label = labelled(t) || std::any_of(texts.begin(), texts.end(), [&](const RecordedText& above) {
                               return isUnit(above) && std::abs(t.at.y() - PageGrid::LineHeight - above.at.y()) < 12 &&
                                      labelled(above);
                           });
        const bool value = onRow(t, [&](const RecordedText& u) {
            return u.align == TextAlign::Right && u.at.x() >= columns.winterSupply && u.at.x() < columns.unit;
        });
        if (!label || !value)
            faults.push_back({QStringLiteral("unit \"%1\" at %2 on a row without %3")
                                  .arg(t.text)
                                  .arg(t.at.y())
                                  .arg(label ? QStringLiteral("a value") : QStringLiteral("a label"))});
    }
    return faults;
}

// The enthalpy title of a chart crosses no process line and no process point.
std::vector<LayoutFault> TitleOverProcesses(const RecordingCanvas& page, LanguageNumber language)
{
    const QString title = LoadText(210, language);
    const auto process = [](const QColor& c) { return c == kSupplyLineColour || c == kExhaustLineColour; };
    std::vector<LayoutFault> faults;
    for (const RecordedText& t : page.Texts()) {
        if (!t.text.startsWith(title)) continue;
        const QPolygonF outline = Outline(t, language);
        const auto crosses = [&](const QPointF& a, const QPointF& b) {
            if (outline.containsPoint(a, Qt::OddEvenFill) || outline.containsPoint(b, Qt::OddEvenFill)) return true;
            for (qsizetype i = 0; i < outline.size(); ++i)
                if (QLineF(a, b).intersects(QLineF(outline[i], outline[(i + 1) % outline.size()]), nullptr) ==
                    QLineF::BoundedIntersection)
                    return true;
            return false;
        };
        bool line = false;
        for (const RecordedPolyline& p : page.Polylines())
            if (process(p.colour))
                for (qsizetype i = 1; i < p.points.size(); ++i) line = line || crosses(p.points[i - 1], p.points[i]);
        for (const RecordedLine& l : page.Lines())
            if (process(l.colour)) line = line || crosses(l.from, l.to);
        bool point = false;
        for (const RecordedShape& e : page.Shapes())
            if (e.kind == RecordedShape::Kind::Ellipse && !outline.intersected(QPolygonF(e.rect)).isEmpty()) point = true;
        if (line) faults.push_back({QStringLiteral("the enthalpy title crosses a process line")});
        if (point) faults.push_back({QStringLiteral("the enthalpy title covers a process point")});
    }
    return faults;
}

QString WithoutBlanks(QString text)
{
    text.remove(QRegularExpression(QStringLiteral("\\s")));
    return text;
}

// The header's project and the notes print whole: every letter of them is on the page, in order,
// over however many lines they take.
std::vector<LayoutFault> CutProjectTexts(const RecordingCanvas& page, const ProjectTexts& p, bool header)
{
    QString all;
    for (const RecordedText& t : page.Texts()) all += t.text;
    all = WithoutBlanks(all);
    std::vector<LayoutFault> faults;
    std::vector<const char*> whole(p.notes.begin(), p.notes.end());
    if (header) whole.push_back(p.project);
    for (const char* text : whole)
        if (!all.contains(WithoutBlanks(QString::fromUtf8(text))))
            faults.push_back({QStringLiteral("not printed whole: \"%1\"").arg(QString::fromUtf8(text))});
    return faults;
}

class PageLayoutSweep : public ::testing::TestWithParam<SweepCase> {
protected:
    void TearDown() override { SetCurrentLanguage(Language::English); }
};

TEST_P(PageLayoutSweep, EveryTextReadableAndEveryUnitOnItsRow)
{
    const SweepCase& c = GetParam();
    double flow = 0;
    const rotorsheet::PreparedSheet sheet = Sheet(c, flow);
    SCOPED_TRACE(::testing::Message() << "flow " << flow << " m3/h");
    ASSERT_EQ(sheet.pages.size(), 1u);
    RecordingCanvas page;
    page.SetPageNumber(2, 3);
    sheet.pages[0](page, 0);
    std::vector<LayoutFault> faults = LayoutFaults(page, c.project->language);
    if (c.kind == Kind::DataSheet) {
        for (LayoutFault& f : UnitsWithoutRows(page, c.summer)) faults.push_back(f);
        for (LayoutFault& f : CutProjectTexts(page, *c.project, c.header)) faults.push_back(f);
    }
    if (c.kind == Kind::Mollier || c.kind == Kind::Carrier)
        for (LayoutFault& f : TitleOverProcesses(page, c.project->language)) faults.push_back(f);
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults:\n" << Describe(faults);
}

INSTANTIATE_TEST_SUITE_P(Extremes, PageLayoutSweep, ::testing::ValuesIn(SweepCases()), CaseName);

// The sweep reaches every value of every dimension.
TEST(PageLayoutSweepCases, CoverEveryValueOfEveryDimension)
{
    const std::vector<SweepCase> cases = SweepCases();
    std::set<std::string> seen;
    for (const SweepCase& c : cases) {
        seen.insert("kind" + std::to_string(static_cast<int>(c.kind)));
        seen.insert(std::string("lang") + c.project->code + (c.ip ? "IP" : "SI"));
        seen.insert("size" + std::to_string(c.series) + (c.largest ? "L" : "S") + (c.highFlow ? "H" : "L"));
        seen.insert("climate" + std::to_string(static_cast<int>(c.climate)));
        seen.insert("pressure" + std::to_string(c.pressure));
        seen.insert("rows" + std::to_string(c.ahri) + std::to_string(c.total) + std::to_string(c.energyClass) +
                    std::to_string(c.wetBulb));
        seen.insert("frame" + std::to_string(c.summer) + std::to_string(c.header));
        if (c.kind == Kind::DataSheet)
            seen.insert("sheet" + std::to_string(c.series) + (c.largest ? "L" : "S") + (c.highFlow ? "H" : "L"));
        if (c.kind == Kind::Mollier || c.kind == Kind::Carrier)
            seen.insert("chart" + std::to_string(static_cast<int>(c.kind)) + (c.ip ? "IP" : "SI") +
                        std::to_string(static_cast<int>(c.climate)));
    }
    // 7 kinds, 12 languages and unit systems, 16 sizes and flows, 3 climates, 4 pressures,
    // 16 row switches, 4 frames, 16 sizes and flows on the data sheet, 12 charts.
    EXPECT_EQ(seen.size(), 7u + 12 + 16 + 3 + 4 + 16 + 4 + 16 + 12);
    EXPECT_LE(cases.size(), 120u) << "the sweep covers dimensions, not their product";
}

} // namespace
} // namespace velmarsund
