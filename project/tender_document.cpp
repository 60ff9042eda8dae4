/*
 * Assembles the tender PDF from a project's positions. It has cover pages with the project fields,
 * notes and a contents list, then the summary table, then each position's own pages, then the
 * product and controller descriptions once per distinct page. MakeTenderDocument first merges the
 * descriptions, then counts cover and summary pages, so every later part knows its page number
 * before anything is drawn. Pages are stored as closures with a parallel list of header lines and
 * an outline entry per part; the cover closures share a CoverValues that is filled only at the
 * end, once the contents are complete. TenderPages wraps each closure to set its header line, and
 * TenderPdf renders them and adds the outline.
 */
#include "tender_document.h"

#include "number_format.h"
#include "page_canvas.h"
#include "page_frame.h"
#include "text_table.h"
#include "version_text.h"

#include <algorithm>
#include <map>

namespace velmarsund {
namespace {

using namespace PageGrid;

constexpr TextId kTenderTitle = 1100;
constexpr TextId kClient = 1101;
constexpr TextId kAuthor = 1102;
constexpr TextId kContents = 1103;
constexpr TextId kSummaryTitle = 1104;
constexpr TextId kPos = 1105;
constexpr TextId kName = 1106;
constexpr TextId kQuantity = 1107;
constexpr TextId kDesignation = 1108;
constexpr TextId kClass = 1109;
constexpr TextId kWeight = 1110;
constexpr TextId kSavings = 1111;
constexpr TextId kTotal = 1112;
constexpr TextId kPositions = 1113;
constexpr TextId kNotes = 135;
constexpr TextId kOfferNumber = 139;
constexpr TextId kProject = 140;
constexpr TextId kDate = 141;
constexpr TextId kPosition = 142;

// The contents on the cover: from line 32 of the first page, from line 11 of the pages after it,
// down to line 64.
constexpr int kFirstContentsLine = 32;
constexpr int kNextContentsLine = 11;
constexpr int kLastContentsLine = 64;
constexpr int kContentsOnFirst = kLastContentsLine - kFirstContentsLine + 1;
constexpr int kContentsOnNext = kLastContentsLine - kNextContentsLine + 1;
// The summary table: rows from y 720 in steps of 40 down to 2780.
constexpr double kTableTop = 720;
constexpr double kRowHeight = 40;
// MakeTenderDocument also sizes the summary by this count, so both must agree on how many rows a
// sheet holds.
constexpr int kRowsPerPage = 51;
constexpr int kTableFont = 24;

// Falls back to English when `language` has no text for `id`.
QString Text(TextId id, LanguageNumber language) {
    const QString text = LoadText(id, language);
    return text.isEmpty() ? LoadText(id, Language::English) : text;
}

// Series indexes outside 0 to 3 give the first code.
const char* SeriesCode(int seriesIndex) {
    static const char* codes[] = {"HXL", "HXG", "HXV", "HXK"};
    return seriesIndex >= 0 && seriesIndex < 4 ? codes[seriesIndex] : "HXL";
}

// The cover and summary share this frame: the tender's language, the program's short version text
// and the calculation date.
PageFrameValues FrameOf(LanguageNumber language) {
    PageFrameValues frame;
    frame.language = language;
    frame.versionText = ProgramVersionText().shortForm;
    frame.calculationDate = CalculationDate();
    return frame;
}

struct ContentsLine {
    QString text;
    int page = 0; // 1-based
};

struct CoverValues {
    PageFrameValues frame;
    QString title;
    std::vector<std::pair<QString, QString>> fields;
    QString notesLabel;
    std::vector<QString> notes;
    QString contentsTitle;
    std::vector<ContentsLine> contents;
};

void DrawCover(PageCanvas& canvas, const CoverValues& v, int sheet) {
    DrawPageTitle(canvas, v.frame);
    int line = kNextContentsLine;
    std::size_t first = 0;
    if (sheet == 0) {
        canvas.SetFontStyle(FontStyle::Bold);
        canvas.SetTextAlign(TextAlign::Centre);
        canvas.SetFontHeight(62);
        canvas.Text((Left + Right) / 2, LineTop(12), FittedText(canvas, v.title, Right - Left));
        canvas.SetTextAlign(TextAlign::Left);
        canvas.SetFontHeight(FontHeight);
        double labelWidth = 0;
        for (const auto& field : v.fields) labelWidth = std::max(labelWidth, canvas.TextWidth(field.first));
        // Values start 40 past the widest label but no further right than x 900, so long labels
        // are cut to fit before the value column.
        const double valueX = std::min(Left + labelWidth + 40, 900.0);
        for (std::size_t i = 0; i < v.fields.size(); ++i) {
            const double y = LineTop(16 + static_cast<int>(i));
            canvas.SetFontStyle(FontStyle::Bold);
            canvas.Text(Left, y, FittedText(canvas, v.fields[i].first, valueX - Left - 20));
            canvas.SetFontStyle(FontStyle::Normal);
            canvas.Text(valueX, y, FittedText(canvas, v.fields[i].second, Right - valueX));
        }
        if (!v.notes.empty()) {
            canvas.SetFontStyle(FontStyle::Bold);
            canvas.Text(Left, LineTop(22), v.notesLabel);
            canvas.SetFontStyle(FontStyle::Normal);
            // Six lines of notes at most on the cover.
            for (std::size_t i = 0; i < v.notes.size() && i < 6; ++i)
                canvas.Text(valueX, LineTop(22 + static_cast<int>(i)), FittedText(canvas, v.notes[i], Right - valueX));
        }
        line = kFirstContentsLine;
        canvas.SetFontStyle(FontStyle::Bold);
        canvas.SetFontHeight(LargeFontHeight);
        // The contents heading sits two lines above the first contents line, moved down by 10.
        canvas.Text(Left, LineTop(line - 2) + 10, v.contentsTitle);
        canvas.SetFontHeight(FontHeight);
        canvas.SetFontStyle(FontStyle::Normal);
    } else {
        first = static_cast<std::size_t>(kContentsOnFirst + (sheet - 1) * kContentsOnNext);
    }
    const std::size_t count = static_cast<std::size_t>(sheet == 0 ? kContentsOnFirst : kContentsOnNext);
    // Each entry has its page number right-aligned at the right edge and its text cut 150 short of
    // that edge, so the two do not meet.
    for (std::size_t i = first; i < v.contents.size() && i < first + count; ++i, ++line) {
        const QString page = QString::number(v.contents[i].page);
        canvas.SetTextAlign(TextAlign::Right);
        canvas.Text(Right, LineTop(line), page);
        canvas.SetTextAlign(TextAlign::Left);
        canvas.Text(Left, LineTop(line), FittedText(canvas, v.contents[i].text, Right - Left - 150));
    }
}

// One column of the summary table: its heading (two lines), where it stands and how it aligns.
struct Column {
    QString heading;
    QString unit;
    double x = 0;     // left edge, or right edge when right-aligned
    double width = 0; // the room of its texts
    bool right = true;
};

struct SummaryValues {
    PageFrameValues frame;
    QString title;
    std::vector<Column> columns;
    std::vector<std::vector<QString>> rows; // cells per column
    std::vector<QString> totals;            // cells per column, empty ones left out
};

// Each sheet draws the two-line headings and a thick rule, then its rows from index `sheet` × 51,
// each followed by a thin rule. Only the last sheet adds a thick rule and the bold totals below
// its last row.
void DrawSummary(PageCanvas& canvas, const SummaryValues& v, int sheet, int sheets) {
    DrawPageTitle(canvas, v.frame);
    canvas.SetFontStyle(FontStyle::Bold);
    canvas.SetTextAlign(TextAlign::Centre);
    canvas.SetFontHeight(LargeFontHeight);
    canvas.Text((Left + Right) / 2, LineTop(11), v.title);
    canvas.SetFontHeight(kTableFont);
    const auto cell = [&](const Column& c, double y, const QString& text) {
        canvas.SetTextAlign(c.right ? TextAlign::Right : TextAlign::Left);
        canvas.Text(c.x, y, FittedText(canvas, text, c.width));
    };
    for (const Column& c : v.columns) {
        cell(c, kTableTop - 80, c.heading);
        cell(c, kTableTop - 46, c.unit);
    }
    canvas.SetFontStyle(FontStyle::Normal);
    canvas.SetPen(3);
    canvas.MoveTo(Left, kTableTop - 8);
    canvas.LineTo(Right, kTableTop - 8);
    canvas.SetPen(0);
    // With 60 positions, sheet 0 draws rows 0 to 50, and sheet 1 draws rows 51 to 59 and then the
    // totals.
    const std::size_t first = static_cast<std::size_t>(sheet * kRowsPerPage);
    double y = kTableTop;
    for (std::size_t r = first; r < v.rows.size() && r < first + kRowsPerPage; ++r, y += kRowHeight) {
        for (std::size_t c = 0; c < v.columns.size(); ++c) cell(v.columns[c], y, v.rows[r][c]);
        canvas.MoveTo(Left, y + kRowHeight - 6);
        canvas.LineTo(Right, y + kRowHeight - 6);
    }
    // y has moved one row past the last drawn row, so the totals take the next row's place. When
    // the rows exactly fill the previous sheet, the last sheet has no rows and the totals stand at
    // the table top.
    if (sheet == sheets - 1) {
        canvas.SetPen(3);
        canvas.MoveTo(Left, y - 4);
        canvas.LineTo(Right, y - 4);
        canvas.SetPen(0);
        canvas.SetFontStyle(FontStyle::Bold);
        for (std::size_t c = 0; c < v.columns.size(); ++c)
            if (!v.totals[c].isEmpty()) cell(v.columns[c], y + 4, v.totals[c]);
        canvas.SetFontStyle(FontStyle::Normal);
    }
    // Alignment and font height are reset for whatever is drawn next.
    canvas.SetTextAlign(TextAlign::Left);
    canvas.SetFontHeight(FontHeight);
}

// A description page shared by several positions.
struct SharedDescription {
    DescriptionValues values;
    PageKind kind;
    QString title;
    // These are the position numbers served, in the order they first asked; `title` is the one
    // given by the first position to ask.
    std::vector<QString> positions;
};

// Two descriptions print the same page when they differ in nothing but the full designation: the
// series picks the example.
bool SamePage(const DescriptionValues& a, const DescriptionValues& b) {
    return a.frame == b.frame && a.lines == b.lines &&
           ExampleDesignation(a.designation) == ExampleDesignation(b.designation);
}

} // namespace

// The name is trimmed, and when it is blank it is left out together with its dash, leaving only
// the label and the position number.
QString PositionHeaderLine(const ProjectPosition& position, LanguageNumber language) {
    QString line = Text(kPosition, language) + QLatin1Char(' ') + position.position;
    if (!position.name.trimmed().isEmpty()) line += QStringLiteral(" \u2013 ") + position.name.trimmed();
    return line;
}

TenderDocument MakeTenderDocument(const Project& project, const std::vector<TenderPosition>& positions,
                                  LanguageNumber language, const NumberSeparators& separators) {
    TenderDocument tender;

    // The descriptions, once for each page they print, in the order the positions first ask for them.
    std::vector<SharedDescription> descriptions;
    // A page already held under the same kind adds the position to its list. Otherwise a new
    // shared page is added with this title, so the first position to ask names it.
    const auto share = [&](const DescriptionValues& values, PageKind kind, const ProjectPosition& position,
                           const QString& title) {
        for (SharedDescription& d : descriptions)
            if (d.kind == kind && SamePage(d.values, values)) {
                d.positions.push_back(position.position);
                return;
            }
        descriptions.push_back({values, kind, title, {position.position}});
    };
    // A description in another language than the tender's says which.
    const auto inLanguage = [&](const QString& title, const DescriptionValues& values) {
        // A language not among OfferedLanguages leaves the title as it is.
        if (values.frame.language == language) return title;
        for (const LanguageInfo& info : OfferedLanguages())
            if (info.number == values.frame.language)
                return title + QStringLiteral(" (") + QString::fromUtf8(info.caption) + QLatin1Char(')');
        return title;
    };
    for (const TenderPosition& p : positions) {
        // The product title is text 160 followed by the series code of the position's selection.
        if (p.product)
            share(*p.product, PageKind::ProductDescription, p.position,
                  inLanguage(Text(160, language) + QLatin1Char(' ') + SeriesCode(p.position.selection.seriesIndex),
                             *p.product));
        if (p.controller)
            share(*p.controller, PageKind::ControllerDescription, p.position, inLanguage(Text(663, language), *p.controller));
    }

    // How many pages each part takes, so that the contents can name them before they are drawn.
    const int summaryRows = static_cast<int>(positions.size()) + 1; // with the totals
    tender.summaryPages = std::max(1, (summaryRows + kRowsPerPage - 1) / kRowsPerPage);
    // There is one contents line for the summary plus one per position and one per shared
    // description. The cover needs a further page for each 54 lines beyond the first 33, so 44
    // lines give 1 + (44 − 33 + 53) / 54 = 2 pages.
    const int contentsLines = 1 + static_cast<int>(positions.size() + descriptions.size());
    tender.coverPages = 1 + std::max(0, (contentsLines - kContentsOnFirst + kContentsOnNext - 1) / kContentsOnNext);

    CoverValues cover;
    cover.frame = FrameOf(language);
    cover.title = Text(kTenderTitle, language);
    const QString colon = LabelColon(language);
    cover.fields = {{Text(kProject, language) + colon, ProjectName(project)},
                    {Text(kClient, language) + colon, project.client},
                    {Text(kOfferNumber, language) + colon, ProjectOfferNumber(project)},
                    {Text(kDate, language) + colon, ProjectDate(project)},
                    {Text(kAuthor, language) + colon, project.author}};
    cover.notesLabel = Text(kNotes, language) + colon;
    cover.notes = project.notes;
    cover.contentsTitle = Text(kContents, language);

    // `next` counts pages from 0. The contents show next + 1, while the outline keeps next.
    int next = tender.coverPages; // 0-based page of the next part
    const auto place = [&](PageProcedure page, const QString& headerLine) {
        tender.pages.push_back(std::move(page));
        tender.headerLines.push_back(headerLine);
    };
    // The cover pages draw the contents, which are complete only below: they take it by pointer.
    auto coverShared = std::make_shared<CoverValues>();
    // The closures copy the shared pointer, so the CoverValues live as long as any cover page
    // does, and the cover pages get no header line.
    for (int sheet = 0; sheet < tender.coverPages; ++sheet)
        place([coverShared, sheet](PageCanvas& canvas, int) { DrawCover(canvas, *coverShared, sheet); }, {});
    // The cover's outline entry points at page 0, however many cover sheets there are.
    tender.outline.push_back({cover.title, 0, {}});

    const QString summaryTitle = Text(kSummaryTitle, language);
    cover.contents.push_back({summaryTitle, next + 1});
    tender.outline.push_back({summaryTitle, next, {}});
    auto summary = std::make_shared<SummaryValues>();
    summary->frame = FrameOf(language);
    summary->title = summaryTitle;
    const auto number = [&](double value, int decimals) { return FormatNumber(value, decimals, 10, separators); };
    // The order must match the row cells and totals below, whose indexes 0, 2, 11 and 12 are
    // position, quantity, weight and savings. The savings column ends at the right margin.
    summary->columns = {{Text(kPos, language), {}, Left, 80, false},
                        {Text(kName, language), {}, 335, 265, false},
                        {Text(kQuantity, language), {}, 665, 60, true},
                        {Text(kDesignation, language), {}, 680, 345, false},
                        {QStringLiteral("V\u0307 11"), QStringLiteral("m\u00b3/h"), 1130, 95, true},
                        {QStringLiteral("V\u0307 21"), QStringLiteral("m\u00b3/h"), 1230, 95, true},
                        {QStringLiteral("\u03b7t"), QStringLiteral("%"), 1295, 60, true},
                        {QStringLiteral("\u03b7x"), QStringLiteral("%"), 1360, 60, true},
                        {Text(kClass, language), {}, 1440, 75, true},
                        {QStringLiteral("\u0394p 11"), QStringLiteral("Pa"), 1525, 80, true},
                        {QStringLiteral("\u0394p 21"), QStringLiteral("Pa"), 1610, 80, true},
                        {Text(kWeight, language), QStringLiteral("kg"), 1715, 100, true},
                        {Text(kSavings, language), {}, Right, 230, true}};
    std::vector<SummaryRow> rows;
    for (const TenderPosition& p : positions) {
        const SummaryRow& r = p.row;
        // The positions' own rows are collected so that TotalsOf sums them.
        rows.push_back(r);
        summary->rows.push_back({r.position, r.name, QString::number(r.quantity), r.designation,
                                 number(r.supplyFlow, 0), number(r.extractFlow, 0), number(r.tempEfficiency, 1),
                                 number(r.humidityEfficiency, 1), r.energyClass, number(r.pressureDrop1, 0),
                                 number(r.pressureDrop2, 0), number(r.weightKg, 0),
                                 r.annualSaving ? number(*r.annualSaving, 0) + (r.currency.isEmpty() ? QString() : QLatin1Char(' ') + r.currency)
                                                : QString()});
    }
    const SummaryTotals totals = TotalsOf(rows);
    summary->totals = std::vector<QString>(summary->columns.size());
    summary->totals[0] = Text(kTotal, language);
    summary->totals[2] = QString::number(totals.quantity);
    summary->totals[11] = number(totals.weightKg, 0);
    if (totals.annualSaving)
        summary->totals[12] = number(*totals.annualSaving, 0) +
                              (totals.currency.isEmpty() ? QString() : QLatin1Char(' ') + totals.currency);
    // Each summary sheet shares the one SummaryValues and knows the sheet count, so only the last
    // sheet draws the totals.
    for (int sheet = 0; sheet < tender.summaryPages; ++sheet)
        place([summary, sheet, sheets = tender.summaryPages](PageCanvas& canvas, int) {
            DrawSummary(canvas, *summary, sheet, sheets);
        }, {});
    next += tender.summaryPages;

    // Each position's pages follow in order under its header line. Its outline entry points at its
    // first page and has one child per page, named by the page kind.
    for (const TenderPosition& p : positions) {
        const QString headerLine = PositionHeaderLine(p.position, language);
        QString entry = p.position.position;
        // Contents and outline join number and name with two spaces, not with the dash of the
        // header line.
        if (!p.position.name.trimmed().isEmpty()) entry += QStringLiteral("  ") + p.position.name.trimmed();
        OutlineEntry outline{entry, next, {}};
        cover.contents.push_back({entry, next + 1});
        for (std::size_t i = 0; i < p.pages.size(); ++i) {
            place(p.pages[i], headerLine);
            outline.children.push_back({PageKindText(p.kinds[i], language), next, {}});
            ++next;
        }
        tender.outline.push_back(std::move(outline));
    }

    // Descriptions come last, one page each. The header line lists the positions served, using the
    // singular label when there is only one.
    for (const SharedDescription& d : descriptions) {
        QString served;
        for (const QString& position : d.positions) served += (served.isEmpty() ? QString() : QStringLiteral(", ")) + position;
        const QString headerLine = Text(d.positions.size() == 1 ? kPosition : kPositions, language) + QLatin1Char(' ') + served;
        const DescriptionValues values = d.values;
        if (d.kind == PageKind::ProductDescription)
            place([values](PageCanvas& canvas, int) { DrawProductDescription(canvas, values); }, headerLine);
        else
            place([values](PageCanvas& canvas, int) { DrawControllerDescription(canvas, values); }, headerLine);
        cover.contents.push_back({d.title, next + 1});
        tender.outline.push_back({d.title, next, {}});
        ++next;
    }
    *coverShared = std::move(cover);

    tender.title = Text(kTenderTitle, language);
    // The PDF title adds the trimmed project name when there is one.
    if (!ProjectName(project).trimmed().isEmpty()) tender.title += QLatin1Char(' ') + ProjectName(project).trimmed();
    return tender;
}

// The header line is set before each page is drawn and cleared after it, so it never carries over
// to the next page. `headerLines` must hold one entry per page, as `place` keeps them.
PageList TenderPages(const TenderDocument& tender) {
    PageList pages;
    for (std::size_t i = 0; i < tender.pages.size(); ++i)
        pages.push_back([page = tender.pages[i], line = tender.headerLines[i]](PageCanvas& canvas, int exportFlag) {
            canvas.SetHeaderLine(line);
            page(canvas, exportFlag);
            canvas.SetHeaderLine({});
        });
    return pages;
}

// Renders the wrapped pages into one PDF titled after the tender, then adds the outline, whose
// page indexes are the 0-based ones counted while building it.
QByteArray TenderPdf(const TenderDocument& tender) {
    return WithPdfOutline(PdfDocument(TenderPages(tender), tender.title), tender.outline);
}

} // namespace velmarsund
