#pragma once
// The tender of a project as one document: a cover with the project, client, offer number, date,
// author, the maker's address and the contents with page numbers; the summary table of all
// positions with the totals; each position's pages in order, with its number and name above the
// frame; and the product and controller descriptions once for each series and controller used,
// naming the positions they serve. Pages are counted over the whole document; the outline has one
// entry per part and, below a position, one per page.

#include "description_pages.h"
#include "page_documents.h"
#include "page_list.h"
#include "pdf_outline.h"
#include "project.h"
#include "project_summary.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

namespace velmarsund {

// One position as the tender takes it: its pages as the selection alone prints them, without the
// descriptions, which the tender prints once for all positions.
struct TenderPosition {
    ProjectPosition position;
    std::vector<PageKind> kinds; // of `pages`, in order
    PageList pages;
    SummaryRow row;
    std::optional<DescriptionValues> product;    // when the position asks for the product description
    std::optional<DescriptionValues> controller; // when it asks for the controller description
};

struct TenderDocument {
    PageList pages;
    std::vector<QString> headerLines; // per page: the line above the frame (none on cover and summary)
    std::vector<OutlineEntry> outline;
    QString title;
    int coverPages = 0;
    int summaryPages = 0;
};

// The line above the frame of a position's pages: "Position 4.2 – AHU 04.2 operating theatres".
QString PositionHeaderLine(const ProjectPosition& position, LanguageNumber language);

// The document; the cover and summary in `language` with `separators`.
TenderDocument MakeTenderDocument(const Project& project, const std::vector<TenderPosition>& positions,
                                  LanguageNumber language, const NumberSeparators& separators);

// The pages as drawn, each with its header line set on the canvas.
PageList TenderPages(const TenderDocument& tender);

// The PDF document with its outline; raises PdfOutlineError.
QByteArray TenderPdf(const TenderDocument& tender);

} // namespace velmarsund
