/*
 * Turns a project's summary rows into a table of text and number cells, then writes that table as
 * CSV or as an .xlsx workbook. SummaryTableOf builds the rows in this order: five label and value
 * header rows, an empty row, the heading row, one row per position and a totals row of 13 cells.
 * It reports the heading row's index so WriteSummaryXlsx can bold and freeze the rows up to it.
 * Both writers end in Save, which hands the finished bytes to WriteFilesAtomically. The workbook
 * is first made in a temporary folder and read back, so it too is written in one step.
 */
#include "summary_export.h"

#include "file_access.h"
#include "page_frame.h"
#include "text_table.h"

#include <QFile>
#include <QTemporaryDir>

#include <xlsxwriter.h>

#include <cmath>

namespace velmarsund {
namespace {

constexpr TextId kClient = 1101;
constexpr TextId kAuthor = 1102;
constexpr TextId kTotal = 1112;
constexpr TextId kOutsideAir = 1114;
constexpr TextId kExtractAir = 1115;
constexpr TextId kTempEfficiency = 1116;
constexpr TextId kHumidityEfficiency = 1117;
constexpr TextId kEnergyClass = 1118;
constexpr TextId kPressureDropSupply = 1119;
constexpr TextId kPressureDropExhaust = 1120;
constexpr TextId kAnnualSavings = 1121;
constexpr TextId kWeightPerUnit = 1122;
constexpr TextId kName = 1106;
constexpr TextId kQuantity = 1107;
constexpr TextId kDesignation = 1108;
constexpr TextId kOfferNumber = 139;
constexpr TextId kProject = 140;
constexpr TextId kDate = 141;
constexpr TextId kPosition = 142;

// Falls back to the English text when `language` has none for `id`, so a missing translation does
// not leave a heading blank.
QString Text(TextId id, LanguageNumber language) {
    const QString text = LoadText(id, language);
    return text.isEmpty() ? LoadText(id, Language::English) : text;
}

// Label cells carry no number and Number cells leave the text empty. Both writers check `number`
// first to choose how to write a cell.
SummaryCell Label(const QString& text) { return {text, std::nullopt, 0}; }
SummaryCell Number(double value, int decimals) { return {QString(), value, decimals}; }

// An empty unit leaves the heading bare, as with the savings heading when the totals carry no
// single currency. Otherwise "Heading" and "Pa" become "Heading (Pa)".
QString WithUnit(const QString& heading, const QString& unit) {
    return unit.isEmpty() ? heading : heading + QStringLiteral(" (") + unit + QLatin1Char(')');
}

// Writes one file through WriteFilesAtomically. On failure its reason, in the local 8-bit
// encoding, goes to `error` when one is given.
bool Save(const QString& path, const QByteArray& bytes, QString* error) {
    std::string reason;
    if (WriteFilesAtomically({{QFile::encodeName(path).toStdString(), bytes.toStdString()}}, reason)) return true;
    if (error) *error = QString::fromLocal8Bit(reason.c_str());
    return false;
}

// Quotes a field only when it holds a comma, a double quote or a line break, doubling each quote
// inside, so a"b becomes "a""b". Other texts, the empty one included, pass unchanged.
QString CsvField(const QString& text) {
    if (!text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"')) && !text.contains(QLatin1Char('\n')) &&
        !text.contains(QLatin1Char('\r')))
        return text;
    QString quoted = text;
    quoted.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

} // namespace

// Rows 0 to 4 hold label and value pairs and row 5 is empty, so `headingRow` comes out as 6. Each
// position row then has 13 cells in heading order, and the totals row keeps that order, so its
// filled cells fall under position, quantity, weight and annual savings.
SummaryTable SummaryTableOf(const Project& project, const std::vector<SummaryRow>& rows, LanguageNumber language,
                            int* headingRow) {
    SummaryTable table;
    const QString colon = LabelColon(language);
    table.push_back({Label(Text(kProject, language) + colon), Label(ProjectName(project))});
    table.push_back({Label(Text(kClient, language) + colon), Label(project.client)});
    table.push_back({Label(Text(kOfferNumber, language) + colon), Label(ProjectOfferNumber(project))});
    table.push_back({Label(Text(kDate, language) + colon), Label(ProjectDate(project))});
    table.push_back({Label(Text(kAuthor, language) + colon), Label(project.author)});
    table.push_back({});
    // The totals are needed before the heading, because the savings heading takes their currency
    // as its unit. When the positions share no single currency, that unit is empty and the heading
    // shows none.
    const SummaryTotals totals = TotalsOf(rows);
    if (headingRow) *headingRow = static_cast<int>(table.size());
    table.push_back({Label(Text(kPosition, language)), Label(Text(kName, language)), Label(Text(kQuantity, language)),
                     Label(Text(kDesignation, language)),
                     Label(WithUnit(Text(kOutsideAir, language), QStringLiteral("m\u00b3/h"))),
                     Label(WithUnit(Text(kExtractAir, language), QStringLiteral("m\u00b3/h"))),
                     Label(WithUnit(Text(kTempEfficiency, language), QStringLiteral("%"))),
                     Label(WithUnit(Text(kHumidityEfficiency, language), QStringLiteral("%"))),
                     Label(Text(kEnergyClass, language)),
                     Label(WithUnit(Text(kPressureDropSupply, language), QStringLiteral("Pa"))),
                     Label(WithUnit(Text(kPressureDropExhaust, language), QStringLiteral("Pa"))),
                     Label(WithUnit(Text(kWeightPerUnit, language), QStringLiteral("kg"))),
                     Label(WithUnit(Text(kAnnualSavings, language), totals.currency))});
    for (const SummaryRow& r : rows) {
        std::vector<SummaryCell> row = {Label(r.position),           Label(r.name),
                                        Number(r.quantity, 0),       Label(r.designation),
                                        Number(r.supplyFlow, 0),     Number(r.extractFlow, 0),
                                        Number(r.tempEfficiency, 1), Number(r.humidityEfficiency, 1),
                                        Label(r.energyClass),        Number(r.pressureDrop1, 0),
                                        Number(r.pressureDrop2, 0),  Number(r.weightKg, 0)};
        // A position without a known saving gets an empty text cell, not a zero.
        row.push_back(r.annualSaving ? Number(*r.annualSaving, 0) : Label(QString()));
        table.push_back(std::move(row));
    }
    // The totals: all units of all positions.
    std::vector<SummaryCell> total(13);
    // Cells left at their default keep empty text and no number, so columns 1 and 3 to 10 stay
    // blank.
    total[0] = Label(Text(kTotal, language));
    total[2] = Number(totals.quantity, 0);
    total[11] = Number(totals.weightKg, 0);
    // When TotalsOf gives no total saving, for example for differing currencies, the savings cell
    // stays blank.
    if (totals.annualSaving) total[12] = Number(*totals.annualSaving, 0);
    table.push_back(std::move(total));
    return table;
}

// Numbers go through QString::number in fixed notation, so they use a decimal point whatever the
// locale, with the cell's decimals: 12.345 at one decimal becomes 12.3. Rows keep their own
// length, so the empty row after the header becomes an empty line. Lines end in CRLF and the text
// is UTF-8.
QByteArray SummaryCsv(const SummaryTable& table) {
    QString text;
    for (const auto& row : table) {
        QStringList fields;
        for (const SummaryCell& cell : row)
            fields << (cell.number ? QString::number(*cell.number, 'f', cell.decimals) : CsvField(cell.text));
        text += fields.join(QLatin1Char(',')) + QStringLiteral("\r\n");
    }
    return text.toUtf8();
}

bool WriteSummaryCsv(const QString& path, const SummaryTable& table, QString* error) {
    return Save(path, SummaryCsv(table), error);
}

bool WriteSummaryXlsx(const QString& path, const SummaryTable& table, int headingRow, QString* error) {
    // The workbook is made in a folder of its own, then put in place whole.
    QTemporaryDir folder;
    if (!folder.isValid()) {
        if (error) *error = folder.errorString();
        return false;
    }
    const QByteArray made = QFile::encodeName(folder.filePath(QStringLiteral("summary.xlsx")));
    lxw_workbook_options options{};
    // With constant_memory off the whole sheet is held in memory, so cells may be written in any
    // order. A null tmpdir leaves libxlsxwriter's own temporary files in its default place.
    options.constant_memory = LXW_FALSE;
    options.tmpdir = nullptr;
    lxw_workbook* workbook = workbook_new_opt(made.constData(), &options);
    if (!workbook) {
        if (error) *error = QStringLiteral("cannot make the workbook");
        return false;
    }
    lxw_worksheet* sheet = workbook_add_worksheet(workbook, "Summary");
    lxw_format* bold = workbook_add_format(workbook);
    format_set_bold(bold);
    format_set_text_wrap(bold);
    lxw_format* whole = workbook_add_format(workbook);
    format_set_num_format(whole, "0");
    lxw_format* tenths = workbook_add_format(workbook);
    format_set_num_format(tenths, "0.0");
    // The last row is the totals row as SummaryTableOf builds it. With an empty table this is -1
    // and matches no row.
    const int totalsRow = static_cast<int>(table.size()) - 1;
    lxw_format* totalWhole = workbook_add_format(workbook);
    format_set_num_format(totalWhole, "0");
    format_set_bold(totalWhole);
    format_set_top(totalWhole, LXW_BORDER_THIN);
    lxw_format* totalText = workbook_add_format(workbook);
    format_set_bold(totalText);
    format_set_top(totalText, LXW_BORDER_THIN);
    for (std::size_t r = 0; r < table.size(); ++r) {
        // Rows up to and including the heading row count as heading rows.
        const bool heading = static_cast<int>(r) == headingRow || static_cast<int>(r) < headingRow;
        const bool totals = static_cast<int>(r) == totalsRow;
        for (std::size_t c = 0; c < table[r].size(); ++c) {
            const SummaryCell& cell = table[r][c];
            const auto row = static_cast<lxw_row_t>(r);
            const auto col = static_cast<lxw_col_t>(c);
            // Numbers on the totals row are always whole, even in a cell with one decimal.
            // Elsewhere one decimal picks "0.0" and any other count picks "0".
            if (cell.number)
                worksheet_write_number(sheet, row, col, *cell.number,
                                       totals ? totalWhole : cell.decimals == 1 ? tenths : whole);
            else if (!cell.text.isEmpty() || totals)
                worksheet_write_string(sheet, row, col, cell.text.toUtf8().constData(),
                                       totals ? totalText : heading && (static_cast<int>(r) == headingRow || c == 0) ? bold : nullptr);
        }
    }
    // Widths are in character units for position, name, quantity and designation; columns 4 to 12
    // share one width.
    worksheet_set_column(sheet, 0, 0, 14, nullptr);
    worksheet_set_column(sheet, 1, 1, 32, nullptr);
    worksheet_set_column(sheet, 2, 2, 9, nullptr);
    worksheet_set_column(sheet, 3, 3, 28, nullptr);
    worksheet_set_column(sheet, 4, 12, 14, nullptr);
    // Freezes the rows through the heading row, so the project header and the headings stay in
    // view while scrolling.
    worksheet_freeze_panes(sheet, static_cast<lxw_row_t>(headingRow + 1), 0);
    // workbook_close writes the file and frees the workbook, so the workbook is not used after
    // this. Its error code is turned into text.
    const lxw_error closed = workbook_close(workbook);
    if (closed != LXW_NO_ERROR) {
        if (error) *error = QString::fromUtf8(lxw_strerror(closed));
        return false;
    }
    // The made file is read back whole and written to `path` through Save, in the same way as the
    // CSV.
    QFile file(QFile::decodeName(made));
    if (!file.open(QIODevice::ReadOnly)) {
        if (error) *error = file.errorString();
        return false;
    }
    return Save(path, file.readAll(), error);
}

} // namespace velmarsund
