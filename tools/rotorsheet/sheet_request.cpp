/*
 * Reads a sheet request from JSON: the selection through SelectionFromJson, then the optional
 * Pages array, whose names are looked up one by one in a fixed table of SheetPage values. An error
 * raised while reading names the field at fault, such as "Pages[2]".
 */
#include "sheet_request.h"

#include "selection_json.h"

#include <algorithm>
#include <iterator>
#include <string>

namespace velmarsund::rotorsheet {
namespace {

using request::FieldError;
using request::RequestProblem;
using request::RequestReader;

struct PageName {
    std::string_view name;
    SheetPage page;
};
// Names match only exactly, with case counting.
constexpr PageName kPages[] = {{"datasheet", SheetPage::DataSheet},   {"product", SheetPage::Product},
                               {"controller", SheetPage::Controller}, {"leakage", SheetPage::Leakage},
                               {"chart", SheetPage::Chart},           {"annual", SheetPage::Annual},
                               {"comparison", SheetPage::Comparison}};

std::vector<SheetPage> ReadPages(const RequestReader& r)
{
    const Json* array = r.OptArray("Pages");
    // An absent Pages field asks for the data sheet alone, while a present but empty array is
    // refused.
    if (!array) return {SheetPage::DataSheet};
    if (array->empty()) throw FieldError(RequestProblem::Invalid, "Pages", "names no page");
    std::vector<SheetPage> pages;
    for (std::size_t i = 0; i < array->size(); ++i) {
        const Json& page = (*array)[i];
        const std::string field = "Pages[" + std::to_string(i) + "]";
        if (!page.is_string() || request::IsMarkedNonFinite(page))
            throw FieldError(RequestProblem::Invalid, field, "must be a page name");
        const std::string name = page.get<std::string>();
        const auto known =
            std::find_if(std::begin(kPages), std::end(kPages), [&](const PageName& p) { return p.name == name; });
        // A repeated name is kept, so the page is written once for each time it is named.
        if (known != std::end(kPages)) {
            pages.push_back(known->page);
            continue;
        }
        // An unknown name is reported as NotOffered with the list of known names; the name itself
        // is shortened by CutForMessage.
        throw RequestError(
            RequestProblem::NotOffered, field,
            "field '" + field + "': unknown page \"" + request::CutForMessage(name) +
                "\" (known: \"datasheet\", \"product\", \"controller\", \"leakage\", \"chart\", \"annual\", \"comparison\")",
            {"datasheet", "product", "controller", "leakage", "chart", "annual", "comparison"});
    }
    return pages;
}

} // namespace

SheetRequest ReadSheetRequest(const Json& json)
{
    SheetRequest s;
    // The selection is read first, so its errors are reported before any error in Pages.
    s.selection = SelectionFromJson(json);
    s.pages = ReadPages(RequestReader(json));
    return s;
}

} // namespace velmarsund::rotorsheet
