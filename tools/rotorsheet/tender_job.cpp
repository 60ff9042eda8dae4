/*
 * Prepares every position of a project for a tender: optionally its pages through PrepareSheet,
 * always a summary row with its yearly money saving, and the product and controller descriptions
 * once per position rather than as pages. Positions are handled one at a time; a SheetRefused or
 * SelectionNotCalculated becomes an error line naming the position and its fields, and that
 * position is left out while the rest go on. Remarks from the sheet and from the saving
 * calculation are prefixed with the position's name.
 */
#include "tender_job.h"

#include "annual_request.h"
#include "annual_selection.h"
#include "calculate_selection.h"
#include "selection_pages.h"
#include "sheet_job.h"
#include "text_table.h"

#include <algorithm>

namespace velmarsund::rotorsheet {
namespace {

// PositionPage has no comparison page; the last return is reached only for a value outside the
// enum.
SheetPage SheetPageOf(PositionPage page) {
    switch (page) {
    case PositionPage::DataSheet: return SheetPage::DataSheet;
    case PositionPage::Product: return SheetPage::Product;
    case PositionPage::Controller: return SheetPage::Controller;
    case PositionPage::Leakage: return SheetPage::Leakage;
    case PositionPage::Chart: return SheetPage::Chart;
    case PositionPage::Annual: return SheetPage::Annual;
    }
    return SheetPage::DataSheet;
}

PageKind KindOf(PositionPage page) {
    switch (page) {
    case PositionPage::DataSheet: return PageKind::DataSheet;
    case PositionPage::Product: return PageKind::ProductDescription;
    case PositionPage::Controller: return PageKind::ControllerDescription;
    case PositionPage::Leakage: return PageKind::Leakage;
    case PositionPage::Chart: return PageKind::Chart;
    case PositionPage::Annual: return PageKind::Annual;
    }
    return PageKind::DataSheet;
}

// Looks through the position's own page list, not the filtered one.
bool Asks(const ProjectPosition& p, PositionPage page) {
    return std::find(p.pages.begin(), p.pages.end(), page) != p.pages.end();
}

// The money a unit saves in a year, when the selection's annual block has a readable weather file
// and both prices.
std::optional<double> AnnualSaving(const CalculatedSelection& calculated, const std::filesystem::path& folder,
                                   const AnnualProgress& progress, std::string& remark) {
    const std::optional<AnnualInputs>& annual = calculated.selection.annual;
    // Without an annual block or weather name there is no saving and no remark.
    if (!annual || annual->weather.empty()) return std::nullopt;
    try {
        const WeatherYear weather = request::ReadWeatherFile(request::WeatherPathOf(annual->weather, folder));
        const AnnualResults results = CalculateAnnualEnergy(calculated, *annual, weather,
                                                            progress ? DelayedProgress(progress) : AnnualProgress{});
        return MoneySaved(results.year, *annual);
    } catch (const WeatherFileError& e) {
        // An unreadable weather file does not refuse the position as AnnualPage does; the row just
        // has no saving and a remark says why.
        remark = std::string("the annual savings are not known: ") + e.what();
        return std::nullopt;
    }
}

} // namespace

// Drops Product and Controller, keeping the order; {DataSheet, Product, Chart} gives {DataSheet,
// Chart}.
std::vector<PositionPage> PagesWithoutDescriptions(const std::vector<PositionPage>& pages) {
    std::vector<PositionPage> kept;
    for (PositionPage page : pages)
        if (page != PositionPage::Product && page != PositionPage::Controller) kept.push_back(page);
    return kept;
}

PreparedTender PrepareTender(const Project& project, bool pages, const AnnualProgress& progress,
                             const std::filesystem::path& folder) {
    PreparedTender prepared;
    for (std::size_t i = 0; i < project.positions.size(); ++i) {
        const ProjectPosition& p = project.positions[i];
        // For example "Positions[2] (A-12)", which prefixes every error and remark of this
        // position.
        const std::string name = "Positions[" + std::to_string(i) + "] (" + p.position.toStdString() + ")";
        TenderPosition t;
        t.position = p;
        try {
            if (pages) {
                SheetRequest request;
                request.selection = p.selection;
                // Clears the default DataSheet, so a position asking only for descriptions gets a
                // sheet with no pages.
                request.pages.clear();
                for (PositionPage page : PagesWithoutDescriptions(p.pages)) {
                    request.pages.push_back(SheetPageOf(page));
                    // One kind per page, in the same order as the pages PrepareSheet will produce.
                    t.kinds.push_back(KindOf(page));
                }
                PreparedSheet sheet = PrepareSheet(request, progress, folder);
                t.pages = std::move(sheet.pages);
                for (const std::string& remark : sheet.remarks) prepared.remarks.push_back(name + ": " + remark);
            }
            // Set again here because PrepareSheet, which also sets them, runs only when pages are
            // asked for.
            SetCurrentLanguage(p.selection.language);
            SetProgramSeparators(p.selection.separators);
            // Calculated again even after PrepareSheet, which keeps its own calculation to itself.
            const CalculatedSelection calculated = CalculateSelection(p.selection);
            std::string remark;
            t.row = SummaryRowOf(p, calculated, AnnualSaving(calculated, folder, progress, remark));
            if (!remark.empty()) prepared.remarks.push_back(name + ": " + remark);
            if (Asks(p, PositionPage::Product)) t.product = ProductDescriptionOf(calculated.selection);
            if (Asks(p, PositionPage::Controller)) t.controller = ControllerDescriptionOf(calculated.selection);
        } catch (const SheetRefused& e) {
            prepared.errors.push_back(name + " (Positions[" + std::to_string(i) + "].Selection: " + e.Fields() +
                                      "): " + e.what());
            continue;
        } catch (const SelectionNotCalculated& e) {
            prepared.errors.push_back(name + " (Positions[" + std::to_string(i) + "].Selection: " + e.Fields() +
                                      "): " + e.Message().toStdString());
            continue;
        }
        // Only positions that passed every step reach the result.
        prepared.positions.push_back(std::move(t));
    }
    return prepared;
}

} // namespace velmarsund::rotorsheet
