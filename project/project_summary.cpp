/*
 * Builds the rounded figures of one summary row from a position and its calculated selection, all
 * taken from the winter calculation. It then adds rows up into totals that weigh each row by its
 * quantity.
 */
#include "project_summary.h"

#include <cmath>

namespace velmarsund {
namespace {

double Rounded(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    // std::round rounds halves away from zero: 1234.5 with 0 decimals gives 1235, and 78.46 with 1
    // decimal gives 78.5.
    return std::round(value * scale) / scale;
}

} // namespace

SummaryRow SummaryRowOf(const ProjectPosition& position, const CalculatedSelection& calculated,
                        std::optional<double> annualSaving) {
    const TDatenRWT& r = calculated.winter;
    SummaryRow row;
    row.position = position.position;
    row.name = position.name;
    row.quantity = position.quantity;
    row.designation = QString::fromStdString(calculated.designation.ModelDesignation);
    row.supplyFlow = Rounded(r.State11.SVol, 0);
    row.extractFlow = Rounded(r.State21.SVol, 0);
    row.tempEfficiency = Rounded(r.TempEff1, 1);
    row.humidityEfficiency = Rounded(r.HumEff1, 1);
    row.energyClass = QString::fromStdString(r.HClassText);
    row.pressureDrop1 = Rounded(r.DeltaP1, 0);
    row.pressureDrop2 = Rounded(r.DeltaP2, 0);
    row.weightKg = calculated.weightKg;
    if (annualSaving) {
        row.annualSaving = Rounded(*annualSaving, 0);
        // The currency is set only when a saving is given and the selection has annual data;
        // otherwise it stays empty.
        if (calculated.selection.annual) row.currency = QString::fromStdString(calculated.selection.annual->currency);
    }
    return row;
}

SummaryTotals TotalsOf(const std::vector<SummaryRow>& rows) {
    SummaryTotals t;
    bool firstCurrency = true;
    for (const SummaryRow& row : rows) {
        t.quantity += row.quantity;
        t.weightKg += static_cast<double>(row.weightKg) * row.quantity;
        if (!row.annualSaving) continue;
        // Only rows with a saving add to this total, so savingsKnown tells how many rows it
        // covers; the currency is the first such row's.
        t.annualSaving = t.annualSaving.value_or(0) + *row.annualSaving * row.quantity;
        ++t.savingsKnown;
        if (firstCurrency) t.currency = row.currency;
        firstCurrency = false;
    }
    // Sums of different currencies are no sum.
    bool mixed = false;
    for (const SummaryRow& row : rows)
        mixed = mixed || (row.annualSaving && row.currency != t.currency);
    // For example, 100 EUR × 2 and 50 EUR × 1 total 250, but one further row in another currency
    // drops the total while currency and savingsKnown stay.
    if (mixed) t.annualSaving.reset();
    return t;
}

} // namespace velmarsund
