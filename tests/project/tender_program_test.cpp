// rotorsheet with a project file: the tender PDF checked by poppler and qpdf (pages, outline,
// page numbers over the whole document, each description once), the summary read back by a reader
// that is not ours, refused projects leaving no file and a full disk leaving the old tender whole.

#include "poppler_tools.h"
#include "program_run.h"
#include "project_fixture.h"
#include "summary_export.h"
#include "tender_job.h"
#include "text_table.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace velmarsund {
namespace {

using request::Json;

// Runs the rotorsheet program as a separate process on project files written into temporary
// folders and checks what it produces with outside tools. pdfinfo, qpdf and pdftotext check the
// tender PDF, and Python's openpyxl and csv modules read the summary. Expected values come from
// the library itself: PositionHeaderLine, PageKindText, PrepareTender and SummaryTableOf. Refused
// projects are checked through the exit code, the error text and the absence of an output file. A
// failed write must leave an existing output file untouched. The program path comes from the build
// through ROTORSHEET_PATH.
const std::string kRotorsheet = ROTORSHEET_PATH;

// Returns empty bytes when the file cannot be opened.
QByteArray Read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The QFile closes when the function returns, so the bytes are on disk before the program is
    // started.
    file.write(bytes);
}

// Eight positions in English: three of one series, two of another, one with every page kind.
Project EightPositions() {
    // Every position is switched to English and SI units, so the English titles and texts expected
    // below apply to all of them.
    Project project = testing::VariedProject(8);
    for (std::size_t i = 0; i < project.positions.size(); ++i) {
        ProjectPosition& p = project.positions[i];
        p.selection.language = Language::English;
        p.selection.units = UnitSystem::SI;
        p.pages = {PositionPage::DataSheet, PositionPage::Product};
    }
    // Only the first position gets the chart, leakage and controller pages. The page count and
    // outline checks below rely on this.
    project.positions[0].pages = {PositionPage::DataSheet, PositionPage::Chart, PositionPage::Leakage,
                                  PositionPage::Product, PositionPage::Controller};
    return project;
}

TEST(TenderProgram, APdfWithAnOutlineAndPagesCountedOverTheWholeDocument) {
    QTemporaryDir dir;
    const Project project = EightPositions();
    const QString input = dir.filePath(QStringLiteral("hospital.vrproj"));
    Write(input, ProjectFileBytes(project));
    const QString output = dir.filePath(QStringLiteral("tender.pdf"));
    const testing::ProgramResult run =
        testing::RunProgram(kRotorsheet, {input.toStdString(), "-o", output.toStdString()});
    ASSERT_EQ(run.exitCode, 0) << run.err;

    // Cover, summary, 8 data sheets, a chart and a leakage page, the product description of each of
    // the three series used and the controller description.
    constexpr int kPages = 1 + 1 + 8 + 2 + 3 + 1;
    const QString info = testing::RunTool(QStringLiteral("pdfinfo"), {output});
    // pdfinfo pads its labels to a fixed column, so the expected text includes those spaces.
    EXPECT_TRUE(info.contains(QStringLiteral("Pages:           %1\n").arg(kPages))) << info.toStdString();
    EXPECT_TRUE(info.contains(QStringLiteral("Author:          Velmarsund GmbH"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QStringLiteral("Title:           Tender documents Klinikum Nord, Haus B")))
        << info.toStdString();

    QProcess check;
    check.start(QStringLiteral("qpdf"), {QStringLiteral("--check"), output});
    // qpdf --check exits with 0 only when it finds no structural problems. The wait is capped at
    // 60 seconds.
    ASSERT_TRUE(check.waitForFinished(60000));
    EXPECT_EQ(check.exitCode(), 0) << check.readAllStandardOutput().toStdString();

    // The outline as qpdf lists it: cover, summary, one entry per position with one per page below
    // it, one per description.
    const QString listed = testing::RunTool(
        QStringLiteral("qpdf"), {QStringLiteral("--json"), QStringLiteral("--json-key=outlines"), output});
    const Json outlines = Json::parse(listed.toStdString()).at("outlines");
    // 2 + 8 + 4 = 14 top-level entries: cover, summary, eight positions, and four descriptions
    // (three product, one controller).
    ASSERT_EQ(outlines.size(), 2u + 8u + 4u) << listed.toStdString();
    EXPECT_EQ(outlines[0]["title"], "Tender documents");
    EXPECT_EQ(outlines[1]["title"], "Summary of positions");
    EXPECT_EQ(outlines[1]["destpageposfrom1"], 2);
    for (std::size_t i = 0; i < 8; ++i) {
        const Json& entry = outlines[2 + i];
        EXPECT_EQ(entry["title"], (project.positions[i].position + QStringLiteral("  ") + project.positions[i].name)
                                      .toStdString());
        // The first position has three child entries (data sheet, chart, leakage), and every other
        // position has only its data sheet. Product and controller pages are listed as separate
        // top-level descriptions instead.
        EXPECT_EQ(entry["kids"].size(), i == 0 ? 3u : 1u);
        EXPECT_EQ(entry["kids"][0]["title"], "Data sheet");
        // A position's entry and its data sheet entry point to the same page, so the position
        // opens on its data sheet.
        EXPECT_EQ(entry["kids"][0]["destpageposfrom1"], entry["destpageposfrom1"]);
    }
    EXPECT_EQ(outlines[2]["kids"][1]["title"], PageKindText(PageKind::Chart, Language::English).toStdString());
    std::vector<std::string> descriptions;
    // Entries 0 and 1 are the cover and summary and 2 to 9 are the positions, so the descriptions
    // start at index 10.
    for (std::size_t i = 10; i < outlines.size(); ++i) descriptions.push_back(outlines[i]["title"]);
    EXPECT_EQ(descriptions, (std::vector<std::string>{"Product description HXL", "Controller description",
                                                      "Product description HXG", "Product description HXV"}));

    // Every page says where it stands in the whole document; a position's pages carry its line.
    const QStringList pages =
        testing::RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), output, QStringLiteral("-")})
            .split(QLatin1Char('\f'));
    ASSERT_GE(pages.size(), kPages);
    for (int k = 1; k <= kPages; ++k)
        EXPECT_TRUE(pages[k - 1].contains(QStringLiteral("Page %1 of %2").arg(k).arg(kPages))) << "page " << k;
    for (std::size_t i = 0; i < 8; ++i) {
        // The position's first page comes from its outline entry and must carry that position's
        // header line.
        const int first = outlines[2 + i]["destpageposfrom1"];
        EXPECT_TRUE(pages[first - 1].contains(PositionHeaderLine(project.positions[i], Language::English)))
            << pages[first - 1].left(300).toStdString();
    }
    // The series' product descriptions once each: the tender text's example designations.
    for (const char* example : {"HXL - P - E16", "HXG - P - E16", "HXV - P - E16"}) {
        int found = 0;
        // Counting from page 11 onward, each example designation must appear on exactly one page
        // that is also a product description, so no series is described twice.
        for (int k = 11; k <= kPages; ++k)
            found += pages[k - 1].contains(QLatin1String("Product description")) && pages[k - 1].contains(QLatin1String(example));
        EXPECT_EQ(found, 1) << example;
    }
}

TEST(TenderProgram, TheSummaryReadBackByAnotherReaderHoldsTheTablesNumbers) {
    QTemporaryDir dir;
    const Project project = EightPositions();
    const QString input = dir.filePath(QStringLiteral("hospital.vrproj"));
    Write(input, ProjectFileBytes(project));
    std::vector<SummaryRow> rows;
    // The expected rows come from the same tender preparation the program uses, so the test
    // compares the export with the table and not with recomputed values.
    for (const TenderPosition& p : rotorsheet::PrepareTender(project, false).positions) rows.push_back(p.row);
    int headingRow = 0;
    // SummaryTableOf also reports the heading row. Rows above it hold header texts, and rows below
    // it hold positions and numbers.
    const SummaryTable table = SummaryTableOf(project, rows, Language::English, &headingRow);

    // The output file's extension selects the format, so the same run is checked as a workbook and
    // as a CSV.
    for (const char* kind : {"xlsx", "csv"}) {
        const QString output = dir.filePath(QStringLiteral("summary.") + QLatin1String(kind));
        const testing::ProgramResult run =
            testing::RunProgram(kRotorsheet, {input.toStdString(), "--summary", output.toStdString()});
        ASSERT_EQ(run.exitCode, 0) << run.err;
        // openpyxl reads the workbook; Python's csv module the CSV. Both give every cell as JSON.
        const QString script = QLatin1String(kind) == QLatin1String("xlsx")
                                   ? QStringLiteral("import json,sys,openpyxl\n"
                                                    "ws=openpyxl.load_workbook(sys.argv[1]).active\n"
                                                    "print(json.dumps([[c.value for c in r] for r in ws.iter_rows()]))\n")
                                   : QStringLiteral("import json,sys,csv\n"
                                                    "print(json.dumps(list(csv.reader(open(sys.argv[1],encoding='utf-8')))))\n");
        const Json cells = Json::parse(
            testing::RunTool(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), script, output}).toStdString());
        // Both readers must see exactly as many rows as the table has.
        ASSERT_EQ(cells.size(), table.size()) << kind;
        EXPECT_EQ(cells[0][1], "Klinikum Nord, Haus B");
        EXPECT_EQ(cells[static_cast<std::size_t>(headingRow)][4], "Outside air flow (m\u00b3/h)");
        for (std::size_t r = static_cast<std::size_t>(headingRow) + 1; r < table.size(); ++r) {
            for (std::size_t c = 0; c < table[r].size(); ++c) {
                const SummaryCell& cell = table[r][c];
                const Json& read = cells[r][c];
                // Text cells are compared only when they have text, so an empty cell may read back
                // as null or as an empty string.
                if (!cell.number) {
                    if (!cell.text.isEmpty()) EXPECT_EQ(read, cell.text.toStdString()) << kind << " " << r << "," << c;
                    continue;
                }
                // A number as a number in the workbook, as its text in the CSV.
                const double value = read.is_number() ? read.get<double>() : std::stod(read.get<std::string>());
                // In the workbook a number must be stored as a number and not as text that looks
                // like one.
                EXPECT_TRUE(std::string(kind) == "csv" || read.is_number()) << r << "," << c;
                EXPECT_DOUBLE_EQ(value, *cell.number) << kind << " " << r << "," << c;
            }
        }
        // The numbers equal the summary rows: the first position's flow, the totals' weight.
        EXPECT_DOUBLE_EQ(cells[static_cast<std::size_t>(headingRow) + 1][4].is_number()
                             ? cells[static_cast<std::size_t>(headingRow) + 1][4].get<double>()
                             : std::stod(cells[static_cast<std::size_t>(headingRow) + 1][4].get<std::string>()),
                         rows[0].supplyFlow);
    }
}

TEST(TenderProgram, RefusedProjectsNameThePlaceAndLeaveNoFile) {
    QTemporaryDir dir;
    Json json = ProjectJson(testing::VariedProject(4));
    const std::string whole = json.dump(2);
    Json tooSmall = json;
    // A height of 100 is well-formed JSON, but the program refuses the project on it. The message
    // names the index and the position number 1.3.
    tooSmall["Positions"][2]["Selection"]["Height"] = 100;
    Json wrongType = json;
    wrongType["Positions"][1]["Selection"]["State11"]["Temp"] = "warm";
    struct Case {
        std::string bytes;
        int exitCode;
        std::string named;
    };
    // Expected exit codes: 2 for a file that is not JSON, 1 for a refused field. The error must
    // name the quoted path or the position.
    const Case cases[] = {
        {whole.substr(0, whole.size() / 3), 2, "not JSON"},
        {wrongType.dump(), 1, "'Positions[1].Selection.State11.Temp'"},
        {tooSmall.dump(), 1, "Positions[2] (1.3)"},
    };
    for (const Case& c : cases) {
        const QString input = dir.filePath(QStringLiteral("bad.vrproj"));
        Write(input, QByteArray::fromStdString(c.bytes));
        const QString output = dir.filePath(QStringLiteral("tender.pdf"));
        const testing::ProgramResult run =
            testing::RunProgram(kRotorsheet, {input.toStdString(), "-o", output.toStdString()});
        EXPECT_EQ(run.exitCode, c.exitCode) << run.err;
        EXPECT_NE(run.err.find(c.named), std::string::npos) << run.err;
        // No case may leave a tender.pdf behind, not even a partial one.
        EXPECT_FALSE(QFile::exists(output));
    }
}

TEST(TenderProgram, AFullDiskLeavesTheOldTenderWhole) {
    QTemporaryDir dir;
    const QString input = dir.filePath(QStringLiteral("hospital.vrproj"));
    Write(input, ProjectFileBytes(testing::VariedProject(3)));
    const QString output = dir.filePath(QStringLiteral("tender.pdf"));
    // Stands for a previously delivered tender, and its bytes must survive the failed run.
    Write(output, QByteArrayLiteral("the tender sent last week"));
    const testing::ProgramResult run =
        testing::RunProgram(kRotorsheet, {input.toStdString(), "-o", output.toStdString()}, "/dev/null", 20000);
    // Exit code 3 with "cannot write" marks a failure while writing the output, not a refused
    // project.
    EXPECT_EQ(run.exitCode, 3) << run.err;
    EXPECT_NE(run.err.find("cannot write"), std::string::npos) << run.err;
    EXPECT_EQ(Read(output), QByteArrayLiteral("the tender sent last week"));
    // Only the input and the old tender remain, so no temporary file was left next to them.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 2) << "no temporary file left";
}

} // namespace
} // namespace velmarsund
