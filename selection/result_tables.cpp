/*
 * Fills the four result grids (inlet, velocity, outlet and process) of a selection with texts.
 * Each grid gets its labels in column 0 and its units in the view's unit column. Then every season
 * drawn gets a supply column and an exhaust column of values. GridTexts keeps its cells row by row
 * in one vector and ignores, or answers empty for, any position outside its size, so WriteColumn
 * can write whole arrays without checking bounds. A value column stays empty when its inlet state
 * is out of range, and outlet and process values are written only when the results are valid.
 */
#include "result_tables.h"

#include "plausibility_check.h"

#include "daten_rwt.h"
#include "text_table.h"

namespace velmarsund {
namespace {

// Cell returns this for out-of-range positions, so it can hand back a reference without storing
// anything new; it lives for the whole program.
const QString kNoText;

// Writes texts[0] to texts[N-1] down one column, one row each; SetCell drops any row beyond the
// grid's height.
template <std::size_t N>
void WriteColumn(GridTexts& grid, int column, const std::array<QString, N>& texts)
{
    for (std::size_t row = 0; row < N; ++row) grid.SetCell(column, static_cast<int>(row), texts[row]);
}

} // namespace

// The cell vector holds columns × rows default QStrings; 5 columns and 8 rows give 40 cells.
GridTexts::GridTexts(int columns, int rows)
    : columns_(columns), rows_(rows), cells_(static_cast<std::size_t>(columns * rows))
{
}

const QString& GridTexts::Cell(int col, int row) const
{
    if (col < 0 || col >= columns_ || row < 0 || row >= rows_) return kNoText;
    // Cells are stored row by row: with 5 columns, cell (2, 3) sits at index 3 × 5 + 2 = 17.
    return cells_[static_cast<std::size_t>(row * columns_ + col)];
}

void GridTexts::SetCell(int col, int row, const QString& text)
{
    if (col < 0 || col >= columns_ || row < 0 || row >= rows_) return;
    cells_[static_cast<std::size_t>(row * columns_ + col)] = text;
}

ResultTables BuildResultTables(const ResultTablesInput& in)
{
    const int columns = ResultColumnCount(in.view);
    const int unit = UnitColumn(in.view);
    // All four grids share the view's column count; each takes its row count from its row enum's
    // Count.
    ResultTables t{GridTexts(columns, InletRow::Count), GridTexts(columns, VelocityRow::Count),
                   GridTexts(columns, OutletRow::Count), GridTexts(columns, ProcessRow::Count)};

    WriteColumn(t.inlet, 0, InletLabels());
    WriteColumn(t.velocity, 0, VelocityLabels());
    WriteColumn(t.outlet, 0, OutletLabels());
    WriteColumn(t.process, 0, ProcessLabels(in.effectiveness));
    WriteColumn(t.inlet, unit, InletUnits(in.units));
    WriteColumn(t.velocity, unit, VelocityUnits(in.units));
    WriteColumn(t.outlet, unit, OutletUnits(in.units));
    WriteColumn(t.process, unit, ProcessUnits(in.units, in.effectiveness));

    // Supply takes State11 and State12 and the side-1 velocity figures; exhaust takes State21 and
    // State22 and the side-2 figures.
    const auto season = [&](Season s, const TDatenRWT& r) {
        for (Stream stream : {Stream::Supply, Stream::Exhaust}) {
            const bool supply = stream == Stream::Supply;
            const int column = ValueColumn(s, stream);
            const AirStreamState& state = supply ? r.State11 : r.State21;
            // An entry outside its range derives nothing worth showing: the column stays empty
            // until the entry is mended (the check names it at Calculate).
            if (!InletStateInRange(state)) continue;
            InletTexts inlet = InletValues(state, in.units);
            // In a value column the heading rows stay blank, and only the label column's texts
            // show there.
            inlet[InletRow::StreamHeadings].clear();
            inlet[InletRow::Heading].clear();
            WriteColumn(t.inlet, column, inlet);
            WriteColumn(t.velocity, column,
                        supply ? VelocityValues(r.FaceVelocity1, r.DeltaP1, r.DeltaP1Std, in.pressureDropLimit,
                                                in.units)
                               : VelocityValues(r.FaceVelocity2, r.DeltaP2, r.DeltaP2Std, in.pressureDropLimit,
                                                in.units));
            // Without valid results only the inlet and velocity columns are filled; outlet and
            // process stay empty.
            if (!in.resultsValid) continue;
            OutletTexts outlet = OutletValues(supply ? r.State12 : r.State22, in.units);
            outlet[OutletRow::Heading].clear();
            WriteColumn(t.outlet, column, outlet);
            WriteColumn(t.process, column, ProcessValues(r, stream, in.units, in.effectiveness));
        }
    };
    if (in.winter) season(Season::Winter, *in.winter);
    // Summer is written only when the view shows both seasons, even when a summer record is
    // passed.
    if (in.summer && in.view == SeasonView::WinterAndSummer) season(Season::Summer, *in.summer);
    return t;
}

std::array<QString, 2> StreamHeadings()
{
    // The entries below the supply-side heading are those of the outside air entering the rotor.
    return {LoadText(5), LoadText(4)};
}

QString FrostHint(const TDatenRWT& winter, const TDatenRWT* summer)
{
    // A frost risk in either season gives the hint; a null summer counts as no risk.
    const bool frost = winter.FrostRisk || (summer && summer->FrostRisk);
    return frost ? LoadText(43) : QString();
}

} // namespace velmarsund
