#pragma once
// The summary of a project: one row per position with the figures a tender's summary table and the
// spreadsheet carry, in the units the headings name (SI), rounded as the table shows them, and the
// totals of quantity, weight and annual savings.

#include "calculate_selection.h"
#include "project.h"

#include <QString>

#include <optional>
#include <vector>

namespace velmarsund {

struct SummaryRow {
    QString position;
    QString name;
    int quantity = 1;
    QString designation;
    double supplyFlow = 0;         // m³/h, outside air at standard density (winter)
    double extractFlow = 0;        // m³/h, extract air
    double tempEfficiency = 0;     // %, EN 308, supply side, one decimal
    double humidityEfficiency = 0; // %
    QString energyClass;           // "H1" .. "H6"; empty when not calculated
    double pressureDrop1 = 0;      // Pa, supply side
    double pressureDrop2 = 0;      // Pa, exhaust side
    int weightKg = 0;              // of one unit
    std::optional<double> annualSaving; // money per year and unit, when the year and both prices are known
    QString currency;

    bool operator==(const SummaryRow&) const = default;
};

struct SummaryTotals {
    int quantity = 0;
    double weightKg = 0;                // all units
    std::optional<double> annualSaving; // of the positions that know theirs, all units; none when their currencies differ
    int savingsKnown = 0;               // positions that know theirs
    QString currency;                   // when all positions that know theirs share one
};

// The row of a calculated position; `annualSaving` as the annual calculation gave it.
SummaryRow SummaryRowOf(const ProjectPosition& position, const CalculatedSelection& calculated,
                        std::optional<double> annualSaving = {});

SummaryTotals TotalsOf(const std::vector<SummaryRow>& rows);

} // namespace velmarsund
