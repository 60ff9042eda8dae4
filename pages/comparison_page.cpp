/*
 * Builds and draws the page that compares chosen rotors side by side. ComparisonPageValuesOf turns
 * the searched selection and the chosen found rotors into texts: requirement lines, air lines, row
 * labels, one cell per candidate and row, and the best marks. DrawComparisonPage then lays these
 * out top to bottom below the page title. The air lines and the choice of year rows come from the
 * first chosen rotor alone. Every other candidate is shown with the same rows.
 */
#include "comparison_page.h"

#include "calculate_selection.h"
#include "convert_unit.h"
#include "housing_series.h"
#include "matrix_types.h"
#include "number_format.h"
#include "page_canvas.h"
#include "selection_pages.h"
#include "text_table.h"

namespace velmarsund {
namespace {

constexpr TextId kTitle = 1027;
constexpr TextId kRequirements = 1002;
constexpr TextId kAir = 1048;
constexpr TextId kBest = 1029;
constexpr TextId kAny = 1018;

QString Number(double value, int digits) { return FormatNumber(value, digits); }

// Writes the selection's states 11 and 21 on one line. Temperature gets one decimal and turns into
// °F under IP. Flow has no decimals, in m³/h or cfm. Humidity is printed as a plain percent, with
// no conversion.
QString AirLine(const QString& caption, const TDatenRWT& r, UnitSystem units)
{
    using namespace Unit;
    const auto temp = [&](double t) {
        return FormatFixed(ConvertUnit(Quantity::Temperature, Celsius, UnitChoice(units, Celsius, Fahrenheit), t), 1) +
               UnitChoice(units, QStringLiteral(" °C"), QStringLiteral(" °F"));
    };
    const auto flow = [&](double v) {
        return Number(ConvertUnit(Quantity::AirVolumeFlow, CubicMetrePerHour, UnitChoice(units, CubicMetrePerHour, Cfm), v), 0) +
               UnitChoice(units, QStringLiteral(" m³/h"), QStringLiteral(" cfm"));
    };
    const auto humidity = [](double h) { return FormatFixed(h, 0) + QStringLiteral(" %"); };
    return caption + QStringLiteral(": t11 = ") + temp(r.State11.Temp) + QStringLiteral(", φ11 = ") +
           humidity(r.State11.Humidity) + QStringLiteral(", V11 = ") + flow(r.State11.SVol) + QStringLiteral(";  t21 = ") +
           temp(r.State21.Temp) + QStringLiteral(", φ21 = ") + humidity(r.State21.Humidity) + QStringLiteral(", V21 = ") +
           flow(r.State21.SVol);
}

} // namespace

// Gives the found-rotors columns with their first entry dropped, so the table has one row per
// remaining column.
std::vector<FoundColumn> ComparisonRows(bool withYear)
{
    std::vector<FoundColumn> rows = FoundColumnsShown(withYear);
    rows.erase(rows.begin());
    return rows;
}

// Gives one line per requirement that is set, in a fixed order; requirements left unset give no
// line. Each line is a label, a colon and the value. Heights and widths stay in mm even under IP.
// Pressure drop, face velocity and cooling power follow the unit system.
QStringList RequirementLines(const RotorRequirements& q, UnitSystem units)
{
    using namespace Unit;
    QStringList lines;
    const QString colon = QStringLiteral(": ");
    // Joins the names of a list's entries with commas. Each entry is passed to the given function,
    // so series and matrix types can each name their own.
    const auto list = [](const std::vector<int>& values, auto name) {
        QStringList names;
        for (int v : values) names << name(v);
        return names.join(QStringLiteral(", "));
    };
    if (!q.series.empty())
        lines << RequirementLabel("Series") + colon + list(q.series, [](int i) {
                     // An index with no known housing series falls back to the bare number.
                     const HousingSeries* series = HousingSeriesByIndex(i);
                     return series ? QString::fromLatin1(series->Name.data(), static_cast<qsizetype>(series->Name.size()))
                                   : QString::number(i);
                 });
    if (!q.matrixTypes.empty())
        lines << RequirementLabel("MatrixTypes") + colon + list(q.matrixTypes, [](int code) {
                     const MatrixTypeEntry* type = MatrixTypeByCode(code);
                     // A matrix type is named by its letter; an unknown code falls back to the
                     // number.
                     return type ? QString(QLatin1Char(type->Letter)) : QString::number(code);
                 });
    if (q.maxHeight) lines << RequirementLabel("MaxHeight") + colon + Number(static_cast<double>(*q.maxHeight), 0) + QStringLiteral(" mm");
    if (q.maxWidth) lines << RequirementLabel("MaxWidth") + colon + Number(static_cast<double>(*q.maxWidth), 0) + QStringLiteral(" mm");
    if (q.minTempEff) lines << RequirementLabel("MinTempEff") + colon + FormatGeneral(*q.minTempEff, 6) + QStringLiteral(" %");
    if (q.minHumEff) lines << RequirementLabel("MinHumEff") + colon + FormatGeneral(*q.minHumEff, 6) + QStringLiteral(" %");
    // A flag requirement has no value, so its line is the label alone.
    if (q.erp2018) lines << RequirementLabel("Erp2018");
    // The class number gets an "H" in front, so 3 reads "H3".
    if (q.worstClass) lines << RequirementLabel("WorstClass") + colon + QStringLiteral("H%1").arg(*q.worstClass);
    if (q.maxPressureDrop)
        lines << RequirementLabel("MaxPressureDrop") + colon +
                     FormatGeneral(ConvertUnit(Quantity::PressureDrop, Pascal, UnitChoice(units, Pascal, InchWaterGauge),
                                               *q.maxPressureDrop),
                                   4) +
                     UnitChoice(units, QStringLiteral(" Pa"), QStringLiteral(" in. WG"));
    if (q.maxFaceVelocity)
        lines << RequirementLabel("MaxFaceVelocity") + colon +
                     FormatGeneral(ConvertUnit(Quantity::AirVelocity, MetrePerSecond,
                                               UnitChoice(units, MetrePerSecond, FeetPerMinute), *q.maxFaceVelocity),
                                   4) +
                     UnitChoice(units, QStringLiteral(" m/s"), QStringLiteral(" fpm"));
    if (q.noFrost) lines << RequirementLabel("NoFrost");
    if (q.minCoolingRecovered)
        lines << RequirementLabel("MinCoolingRecovered") + colon +
                     FormatGeneral(ConvertUnit(Quantity::HeatFlow, Kilowatt, UnitChoice(units, Kilowatt, BtuPerHour),
                                               *q.minCoolingRecovered),
                                   6) +
                     UnitChoice(units, QStringLiteral(" kW"), QStringLiteral(" Btu/h"));
    return lines;
}

ComparisonPageValues ComparisonPageValuesOf(const Selection& searched, const std::vector<const FoundRotor*>& chosen)
{
    ComparisonPageValues v;
    // The notes are always shown on this page, whatever the frame's own setting.
    v.frame = PageFrameOf(searched, searched.notes);
    v.frame.showNotes = true;
    const UnitSystem units = searched.units;
    if (searched.requirements) v.requirements = RequirementLines(*searched.requirements, units);
    // The placeholder line appears both when no requirements object exists and when it has nothing
    // set.
    if (v.requirements.isEmpty()) v.requirements << LoadText(kAny);
    // The year rows depend on the first chosen rotor having a year result. With no candidates
    // there are no year rows.
    const bool withYear = !chosen.empty() && chosen.front()->year.has_value();
    // Without annual inputs, the default inputs are used for units and cells, for example the
    // currency.
    const AnnualInputs inputs = searched.annual.value_or(AnnualInputs{});
    if (!chosen.empty() && chosen.front()->calculated) {
        const CalculatedSelection& c = *chosen.front()->calculated;
        v.air << AirLine(WinterCaptionOf(searched), c.winter, units);
        if (c.summer) v.air << AirLine(SummerCaptionOf(searched), *c.summer, units);
    }
    const std::vector<FoundColumn> rows = ComparisonRows(withYear);
    for (const FoundRotor* f : chosen) v.candidates << QString::fromStdString(f->designation);
    for (FoundColumn r : rows) {
        const QString unit = FoundUnit(r, units, inputs);
        // The unit follows the heading after a space, and only when it is non-empty.
        v.labels << (unit.isEmpty() ? FoundHeading(r) : FoundHeading(r) + QLatin1Char(' ') + unit);
        QStringList cells;
        for (const FoundRotor* f : chosen) cells << FoundCell(*f, r, units, inputs);
        v.cells.push_back(cells);
    }
    // BestMarks gives one flag per row and candidate; DrawComparisonPage prints flagged cells in
    // bold.
    v.best = BestMarks(chosen, rows, inputs);
    return v;
}

void DrawComparisonPage(PageCanvas& c, const ComparisonPageValues& v)
{
    using namespace PageGrid;
    const LanguageNumber language = v.frame.language;
    DrawPageTitle(c, v.frame);
    // The start height depends on showNotes, which is always set here, so the value is 800.
    double y = v.frame.showNotes ? 800 : 604;
    c.SetFontStyle(FontStyle::Bold);
    c.SetFontHeight(LargeFontHeight);
    c.SetTextAlign(TextAlign::Left);
    c.Text(Left, y, LoadText(kTitle, language));
    y += 70;

    // The requirements in two columns, then the air.
    c.SetFontHeight(FontHeight);
    c.Text(Left, y, LoadText(kRequirements, language) + LabelColon(language));
    c.SetFontStyle(FontStyle::Normal);
    c.SetFontHeight(SmallFontHeight);
    y += LineHeight;
    const double half = (Right - Left) / 2.0;
    for (int i = 0; i < v.requirements.size(); ++i) {
        // Requirement i goes to column i % 2 and row i / 2. The rows are 36 units apart.
        const double x = Left + (i % 2) * half;
        c.Text(x, y + (i / 2) * 36, FittedText(c, v.requirements[i], half - 20));
    }
    // The rows are rounded up; for example, 5 requirements give (5+1)/2 = 3 rows, so 108 units
    // plus a gap of 24.
    y += ((v.requirements.size() + 1) / 2) * 36 + 24;
    c.SetFontStyle(FontStyle::Bold);
    c.SetFontHeight(FontHeight);
    c.Text(Left, y, LoadText(kAir, language) + LabelColon(language));
    c.SetFontStyle(FontStyle::Normal);
    c.SetFontHeight(SmallFontHeight);
    y += LineHeight;
    for (const QString& line : v.air) {
        c.Text(Left, y, FittedText(c, line, Right - Left));
        y += 36;
    }
    y += 30;

    // The table: the figures' labels left, one column per candidate.
    const double labelRight = 760;
    // n is at least 1, so the column width stays finite when there are no candidates.
    const int n = std::max<int>(1, static_cast<int>(v.candidates.size()));
    const double width = (Right - labelRight) / n;
    c.SetFontHeight(SmallFontHeight);
    c.SetFontStyle(FontStyle::Bold);
    c.SetTextAlign(TextAlign::Right);
    // The designation in two lines: series, matrix and profile above the housing and wheel.
    for (int k = 0; k < v.candidates.size(); ++k) {
        const QString& d = v.candidates[k];
        // cut is the index of the third dash. "A-B-C-D-E" shows "A-B-C" over "D-E". With fewer
        // than three dashes, the whole designation goes on one line.
        int cut = -1;
        for (int dashes = 0, i = 0; i < d.size() && cut < 0; ++i)
            if (d[i] == QLatin1Char('-') && ++dashes == 3) cut = i;
        // The heading is right-aligned 8 units inside its column's right edge, the same x the row
        // cells use below.
        const double x = labelRight + width * (k + 1) - 8;
        c.Text(x, y, FittedText(c, cut < 0 ? d : d.left(cut), width - 16));
        if (cut >= 0) c.Text(x, y + 36, FittedText(c, d.mid(cut + 1), width - 16));
    }
    // y moves only one line here, although a second heading line may sit at y + 36. The rule at y
    // + 40 keeps clear of it.
    y += 36;
    c.SetPen(2);
    c.Line(QPointF(Left, y + 40), QPointF(Right, y + 40));
    c.SetPen(0);
    y += 56;
    // Each row takes 44 units. The label is fitted to the label column; the cells are drawn
    // unfitted, right-aligned in each candidate's column. A thin rule follows each row.
    for (std::size_t r = 0; r < v.labels.size(); ++r) {
        c.SetFontStyle(FontStyle::Normal);
        c.SetTextAlign(TextAlign::Left);
        c.Text(Left, y, FittedText(c, v.labels[static_cast<int>(r)], labelRight - Left - 10));
        c.SetTextAlign(TextAlign::Right);
        for (int k = 0; k < v.cells[r].size(); ++k) {
            // The font is set per cell, because the best marks differ between candidates in one
            // row.
            c.SetFontStyle(v.best[r][static_cast<std::size_t>(k)] ? FontStyle::Bold : FontStyle::Normal);
            c.Text(labelRight + width * (k + 1) - 8, y, v.cells[r][k]);
        }
        c.Line(QPointF(Left, y + 38), QPointF(Right, y + 38));
        y += 44;
    }
    c.SetFontStyle(FontStyle::Italic);
    c.SetTextAlign(TextAlign::Left);
    c.SetFontHeight(SmallFontHeight);
    // The footnote joins two texts with a full stop and fits them to the page width.
    c.Text(Left, y + 10, FittedText(c, LoadText(kBest, language) + QStringLiteral(". ") + LoadText(1046, language), Right - Left));
    c.SetFontStyle(FontStyle::Normal);
}

} // namespace velmarsund
