#pragma once
// A project's positions calculated as rotorsheet calculates every request, each position's pages
// drawn as its selection alone would print them, and the rows of its summary.

#include "annual_energy.h"
#include "project.h"
#include "project_summary.h"
#include "tender_document.h"

#include <filesystem>
#include <string>
#include <vector>

namespace velmarsund::rotorsheet {

struct PreparedTender {
    std::vector<TenderPosition> positions; // with their pages when asked for
    std::vector<std::string> errors;       // one line per refused position, naming it and the field
    std::vector<std::string> remarks;
};

// Calculates every position; with `pages` also draws its pages. Relative weather paths are taken
// from `folder` (the project file's).
PreparedTender PrepareTender(const Project& project, bool pages, const AnnualProgress& progress = {},
                             const std::filesystem::path& folder = {});

// The position's pages for rotorsheet without the descriptions, which a tender prints once.
std::vector<PositionPage> PagesWithoutDescriptions(const std::vector<PositionPage>& pages);

} // namespace velmarsund::rotorsheet
