/*
 * Turns a sheet request into a PreparedSheet: a title, remarks, and one drawing procedure per
 * requested page. PrepareSheet sets the selection's language and separators, calculates the
 * selection once, and turns each adjustment into a remark. It then walks the requested pages in
 * order, computing each page's values up front and capturing them in a lambda that draws them on a
 * canvas later. A page that cannot be produced throws SheetRefused naming the fields at fault, so
 * one failing page refuses the whole sheet. The annual and comparison pages read their weather
 * file through a path built from the given folder.
 */
#include "sheet_job.h"

#include "annual_request.h"
#include "annual_selection.h"
#include "calculate_selection.h"
#include "comparison_page.h"
#include "data_sheet_page.h"
#include "selection_chart.h"
#include "selection_pages.h"
#include "text_table.h"

namespace velmarsund::rotorsheet {
namespace {

constexpr TextId kCalculationFailed = 578;
constexpr TextId kPressureTooHigh = 542;

// Refuses the page when the leakage calculation did not run or reports a pressure too high, naming
// the fields that caused it.
PageProcedure LeakagePage(const CalculatedSelection& calculated)
{
    if (!calculated.leakage.calculated) throw SheetRefused("Leakage", LoadText(kCalculationFailed));
    if (calculated.leakage.pressureTooHigh)
        throw SheetRefused("Leakage.Pressure1, Leakage.Pressure2", LoadText(kPressureTooHigh));
    // The page values are computed now and owned by the lambda, so drawing later needs nothing
    // from `calculated`; the int argument is ignored.
    return [page = LeakagePageValuesOf(calculated)](PageCanvas& canvas, int) { DrawLeakagePage(canvas, page); };
}

constexpr TextId kNoAnnualBlock = 750;

// The annual page: the selection's annual block with its weather file, read and calculated.
PageProcedure AnnualPage(const CalculatedSelection& calculated, const AnnualProgress& progress,
                         const std::filesystem::path& folder) {
    const std::optional<AnnualInputs>& annual = calculated.selection.annual;
    // A missing annual block and an empty weather name are refused alike, both naming
    // Annual.Weather.
    if (!annual || annual->weather.empty()) throw SheetRefused("Annual.Weather", LoadText(kNoAnnualBlock));
    WeatherYear weather;
    const std::filesystem::path file = request::WeatherPathOf(annual->weather, folder);
    try {
        weather = request::ReadWeatherFile(file);
    } catch (const WeatherFileError& e) {
        // The file where it was looked for: a relative path with the folder it was taken from.
        throw SheetRefused("Annual.Weather", WeatherFileMessage(file.string(), e, CurrentLanguage()));
    }
    const AnnualResults results = CalculateAnnualEnergy(
        calculated, *annual, weather, progress ? DelayedProgress(progress) : AnnualProgress{});
    return [page = AnnualPageValuesOf(calculated, weather, results)](PageCanvas& canvas, int) {
        DrawAnnualPage(canvas, page);
    };
}

constexpr TextId kNoCandidate = 1053;
// The most candidates a comparison shows side by side.
constexpr std::size_t kComparedMost = 4;

// The comparison page: the search for the selection's requirements, the years with an annual
// block, and the leading passing candidates side by side.
PageProcedure ComparisonPage(const Selection& selection, const std::filesystem::path& folder)
{
    std::vector<FoundRotor> found = FindRotors(selection);
    // Unlike AnnualPage, a selection without weather is not refused here; its candidates are just
    // ranked without years.
    if (selection.annual && !selection.annual->weather.empty()) {
        const std::filesystem::path file = request::WeatherPathOf(selection.annual->weather, folder);
        try {
            AddYears(found, selection, request::ReadWeatherFile(file));
        } catch (const WeatherFileError& e) {
            throw SheetRefused("Annual.Weather", WeatherFileMessage(file.string(), e, CurrentLanguage()));
        }
    }
    // Without an annual block the ranking gets a default-constructed AnnualInputs.
    RankFound(found, selection.annual.value_or(AnnualInputs{}));
    // Pointers into `found`, which stays alive until ComparisonPageValuesOf has built the page
    // values from them.
    std::vector<const FoundRotor*> chosen;
    for (const FoundRotor& f : found)
        if (f.passes && chosen.size() < kComparedMost) chosen.push_back(&f);
    if (chosen.empty()) throw SheetRefused("Requirements", LoadText(kNoCandidate));
    return [page = ComparisonPageValuesOf(selection, chosen)](PageCanvas& canvas, int) {
        DrawComparisonPage(canvas, page);
    };
}

// Gives the PageKind that DocumentTitleOf uses to title the document.
PageKind PageKindOf(SheetPage page)
{
    switch (page) {
    case SheetPage::DataSheet: return PageKind::DataSheet;
    case SheetPage::Product: return PageKind::ProductDescription;
    case SheetPage::Leakage: return PageKind::Leakage;
    case SheetPage::Chart: return PageKind::Chart;
    case SheetPage::Controller: return PageKind::ControllerDescription;
    case SheetPage::Annual:
        return PageKind::Annual;
    case SheetPage::Comparison: return PageKind::Comparison;
    }
    // Reached only for a value outside the enum.
    return PageKind::DataSheet;
}

} // namespace

PreparedSheet PrepareSheet(const SheetRequest& request, const AnnualProgress& progress,
                           const std::filesystem::path& folder) {
    const Selection& selection = request.selection;
    // Set before calculating, so the texts loaded and numbers formatted from here on follow this
    // selection.
    SetCurrentLanguage(selection.language);
    SetProgramSeparators(selection.separators);
    PreparedSheet prepared;
    CalculatedSelection calculated;
    try {
        // A calculation failure refuses the sheet with the same fields and message.
        calculated = CalculateSelection(selection);
    } catch (const SelectionNotCalculated& e) {
        throw SheetRefused(e.Fields(), e.Message());
    }
    // For example a given value of 1500 shown as 1400 gives "field 'X': 1500 mm is above the
    // largest wheel of this housing; the data sheet shows 1400 mm".
    for (const SelectionAdjustment& a : calculated.adjustments)
        prepared.remarks.push_back("field '" + a.field + "': " + a.given +
                                   " mm is above the largest wheel of this housing; the data sheet shows " + a.shown +
                                   " mm");

    // Pages are prepared in request order and a repeated page is prepared twice; with no pages,
    // the result has neither pages nor a title.
    for (SheetPage page : request.pages) {
        // The title comes from the first page whose kind gives a non-empty title.
        if (prepared.title.isEmpty()) prepared.title = DocumentTitleOf(PageKindOf(page), calculated.selection);
        switch (page) {
        case SheetPage::DataSheet:
            prepared.pages.push_back(
                [values = DataSheetValuesOf(calculated)](PageCanvas& canvas, int) { DrawDataSheet(canvas, values); });
            break;
        case SheetPage::Product:
            prepared.pages.push_back([description = ProductDescriptionOf(calculated.selection)](
                                         PageCanvas& canvas, int) { DrawProductDescription(canvas, description); });
            break;
        case SheetPage::Leakage:
            prepared.pages.push_back(LeakagePage(calculated));
            break;
        case SheetPage::Chart:
            // The chart is the only page that passes the int argument on to its drawing, as its
            // export flag.
            prepared.pages.push_back([chart = ChartPageValuesOf(calculated)](PageCanvas& canvas, int exportFlag) {
                DrawChartPage(canvas, chart, exportFlag);
            });
            break;
        case SheetPage::Annual:
            prepared.pages.push_back(AnnualPage(calculated, progress, folder));
            break;
        case SheetPage::Comparison:
            prepared.pages.push_back(ComparisonPage(calculated.selection, folder));
            break;
        case SheetPage::Controller:
            prepared.pages.push_back([description = ControllerDescriptionOf(calculated.selection)](
                                         PageCanvas& canvas, int) { DrawControllerDescription(canvas, description); });
            break;
        }
    }
    return prepared;
}

} // namespace velmarsund::rotorsheet
