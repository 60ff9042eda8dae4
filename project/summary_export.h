#pragma once
// The summary of a project for a spreadsheet: the project header above (project, client, offer
// number, date, author), then a heading row with the units in the headings, one row per position
// and the totals. As an .xlsx workbook with real cells (numbers as numbers), written by
// libxlsxwriter, or as CSV (comma, decimal point, UTF-8). Files are written whole or not at all.

#include "language.h"
#include "project.h"
#include "project_summary.h"

#include <QByteArray>
#include <QString>

#include <vector>

namespace velmarsund {

// The cells of the summary: texts, and numbers where the cell holds one.
struct SummaryCell {
    QString text;
    std::optional<double> number;
    int decimals = 0;
};
using SummaryTable = std::vector<std::vector<SummaryCell>>;

// The rows as the spreadsheet gets them, headings in `language`. The first rows hold the project
// header as label and value; `headingRow` is the index of the heading row.
SummaryTable SummaryTableOf(const Project& project, const std::vector<SummaryRow>& rows, LanguageNumber language,
                            int* headingRow = nullptr);

QByteArray SummaryCsv(const SummaryTable& table);

// Writes the CSV or the workbook; false with the reason when it cannot be written, and an
// existing file is left as it was.
bool WriteSummaryCsv(const QString& path, const SummaryTable& table, QString* error);
bool WriteSummaryXlsx(const QString& path, const SummaryTable& table, int headingRow, QString* error);

} // namespace velmarsund
