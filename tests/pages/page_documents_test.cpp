// Pages written as PDF and PNG: A4, the author set, every font embedded, the text searchable.

#include "file_size_limit.h"
#include "page_documents.h"
#include "page_frame.h"
#include "poppler_tools.h"
#include "recording_canvas.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstring>


namespace velmarsund {
namespace {

using testing::RunTool;

// Builds `count` pages, each a drawing function that captures its own page number and language by
// value, so any page can be drawn alone or in any order. The "page X of Y" footer does not come
// from this function: it appears only when the canvas was given a page number first.
PageList FramedPages(LanguageNumber language, int count) {
    PageList pages;
    for (int page = 1; page <= count; ++page)
        pages.push_back([page, language](PageCanvas& canvas, int exportFlag) {
            PageFrameValues frame;
            frame.language = language;
            frame.versionText = QStringLiteral("10/17");
            frame.calculationDate = QStringLiteral("2026-12-11");
            // The title block comes first, with a fixed version text and calculation date; the
            // footer test later finds that date at the bottom right of the page.
            DrawPageTitle(canvas, frame);
            canvas.Text(250, 800, QStringLiteral("page %1, export %2").arg(page).arg(exportFlag));
            // One line mixes Latin, Cyrillic, Chinese and Polish, so the PDF needs more than one
            // embedded face and text extraction must map every script back to its characters.
            canvas.Text(250, 900, QStringLiteral("Zuluft Приточный 送风 Powietrze nawiewane"));
            // Headings in bold, a money amount with the rouble sign and a narrow no-break space.
            canvas.SetFontStyle(FontStyle::Bold);
            canvas.Text(250, 950, QStringLiteral("Heading 送风"));
            canvas.SetFontStyle(FontStyle::Normal);
            // U+202F (narrow no-break space) and U+20BD (rouble sign) lie outside basic Latin; the
            // PDF test looks for the rouble sign in the extracted text.
            canvas.Text(250, 1000, QStringLiteral("18\u202f500 \u20bd"));
        });
    return pages;
}

PageList TwoPages(LanguageNumber language) {
    return FramedPages(language, 2);
}

TEST(PageDocuments, PdfIsA4WithTheAuthorEmbeddedFontsAndSearchableText)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("two.pdf"));
    // WritePdfFile draws every page with export flag 1, which is why the extracted text below
    // reads "export 1".
    ASSERT_TRUE(WritePdfFile(path, TwoPages(Language::Chinese)));

    const QString info = RunTool(QStringLiteral("pdfinfo"), {path});
    EXPECT_TRUE(info.contains(QStringLiteral("Pages:           2"))) << info.toStdString();
    // 595 x 842 points is A4: 210 x 297 mm at 72 points per inch.
    EXPECT_TRUE(info.contains(QStringLiteral("Page size:       595 x 842 pts (A4)"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QStringLiteral("Author:          Velmarsund GmbH"))) << info.toStdString();
    // Creator and Title must be present but empty, because the pattern allows only spaces between
    // the label and the line end.
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Creator: *\n")))) << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Title: *\n")))) << info.toStdString();

    const QString fonts = RunTool(QStringLiteral("pdffonts"), {path});
    EXPECT_TRUE(fonts.contains(QStringLiteral("LiberationSans"))) << fonts.toStdString();
    EXPECT_TRUE(fonts.contains(QStringLiteral("WenQuanYiMicroHei"))) << fonts.toStdString();
    EXPECT_TRUE(fonts.contains(QStringLiteral("LiberationSans-Bold"))) << fonts.toStdString();
    // Each helper lists the fonts that fail its check in the pdffonts listing, so equality with an
    // empty list means no font fails; the listing is printed if one does.
    EXPECT_EQ(testing::FontsNotEmbedded(fonts), QStringList()) << fonts.toStdString();
    EXPECT_EQ(testing::FontsNotDeclared(fonts), QStringList()) << fonts.toStdString();

    const QString text = RunTool(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
    EXPECT_TRUE(text.contains(QStringLiteral("page 1, export 1"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("page 2, export 1")));
    EXPECT_TRUE(text.contains(QStringLiteral("Zuluft Приточный 送风 Powietrze nawiewane")));
    EXPECT_TRUE(text.contains(QStringLiteral("Heading 送风"))) << "Chinese bold stays searchable";
    EXPECT_TRUE(text.contains(QChar(0x20bd))) << text.toStdString(); // the rouble sign
    // The author string also appears as page text, because the title block draws it in the
    // address.
    EXPECT_TRUE(text.contains(QStringLiteral("Velmarsund GmbH")));
}

TEST(PageDocuments, EveryPageOfAListSaysWhichOfHowManyItIs) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("three.pdf"));
    // Three German pages, so the footers must read "Seite 1 von 3" up to "Seite 3 von 3".
    ASSERT_TRUE(WritePdfFile(path, FramedPages(Language::German, 3)));
    const QString text = RunTool(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
    for (int page = 1; page <= 3; ++page)
        EXPECT_TRUE(text.contains(QStringLiteral("Seite %1 von 3").arg(page))) << text.toStdString();

    // The same on the pictures and the printer, which draw through the same list.
    RecordingCanvas alone;
    // Index 1 is the second page, drawn on a fresh canvas with no page number set.
    FramedPages(Language::German, 3)[1](alone, 0);
    EXPECT_FALSE(alone.FindText(QStringLiteral("Seite 2 von 3"))) << "a page drawn on its own has no number";
    RecordingCanvas second;
    // Setting page 2 of 3 on the canvas beforehand is what makes the same drawing function print
    // the footer.
    second.SetPageNumber(2, 3);
    FramedPages(Language::German, 3)[1](second, 0);
    const auto footer = second.FindText(QStringLiteral("Seite 2 von 3"));
    ASSERT_TRUE(footer);
    // The footer is right-aligned at x 1950, the right edge of the text area, and sits at y 2886,
    // the same footer line where the frame sets the version text.
    EXPECT_EQ(footer->at, QPointF(1950, 2886));
    EXPECT_EQ(footer->align, TextAlign::Right);
    // The date of the calculation before it, clear of it.
    const auto date = second.FindText(QStringLiteral("2026-12-11"));
    ASSERT_TRUE(date);
    EXPECT_EQ(date->at.y(), 2886);
    EXPECT_EQ(date->align, TextAlign::Right);
    // The date is right-aligned too, so its anchor is its right end. That end must lie left of the
    // footer's left end, which is 1950 minus the footer's width as measured on this canvas.
    EXPECT_LT(date->at.x(), 1950 - second.TextWidth(QStringLiteral("Seite 2 von 3")));
}

TEST(PageDocuments, ThePdfIsTitledByItsPageKindAndTheDesignationInThePagesLanguage) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("titled.pdf"));
    // The title is the page kind's text in the page language, a space, then the designation; the
    // German case below shows that an empty designation gives the kind text alone, with no
    // trailing space.
    const QString title = DocumentTitle(PageKindText(PageKind::DataSheet, Language::Russian),
                                        QStringLiteral("HXG-E-E18-2000/2000-1880"));
    EXPECT_EQ(title, QStringLiteral("Технический лист HXG-E-E18-2000/2000-1880"));
    // The third argument is the error out-parameter and may be null; the fourth sets the document
    // title.
    ASSERT_TRUE(WritePdfFile(path, TwoPages(Language::Russian), nullptr, title));
    const QString info = RunTool(QStringLiteral("pdfinfo"), {path});
    // Matching up to the newline shows that the whole Cyrillic title comes back intact, with
    // nothing appended after it.
    EXPECT_TRUE(info.contains(QStringLiteral("Title:           Технический лист HXG-E-E18-2000/2000-1880\n")))
        << info.toStdString();
    // The author is added after the title is written and keeps it.
    EXPECT_TRUE(info.contains(QStringLiteral("Author:          Velmarsund GmbH"))) << info.toStdString();
    EXPECT_EQ(DocumentTitle(PageKindText(PageKind::ControllerDescription, Language::German), QString()),
              QStringLiteral("Reglerbeschreibung"));
}

TEST(PageDocuments, TheProposedFileNameIsTheDesignationProjectAndPositionAsAFileSystemTakesThem) {
    const struct {
        const char* designation;
        const char* project;
        const char* position;
        const char* name;
    } cases[] = {
        {"HXG-E-E18-2000/2000-1880", "Klinikum Nord", "4.1", "HXG-E-E18-2000 2000-1880 Klinikum Nord 4.1"},
        {"HXG-E-E18-2000/2000-1880", "", "", "HXG-E-E18-2000 2000-1880"},
        {"HXL", "A:B*C?\"D<E>F|G\\H", "\t1\n", "HXL A B C D E F G H 1"},
        {"HXL", "...hidden", "pos. ", "HXL hidden pos"},
        {"", "  ", "..", "Velmarsund"},
        {"HXV", "Больница №2", "Поз. 3", "HXV Больница №2 Поз. 3"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ProposedFileName(QString::fromUtf8(c.designation), QString::fromUtf8(c.project),
                                   QString::fromUtf8(c.position)),
                  QString::fromUtf8(c.name))
            << c.project;
    // A project as long as a hospital's still leaves room for the extension in one name.
    EXPECT_LE(ProposedFileName(QStringLiteral("HXG"), QString(300, QChar(0x0416)), QStringLiteral("1")).toUtf8().size(),
              200);
}

TEST(PageDocuments, AWriteReplacesTheFileWholeOrReportsWhyNot)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("kept.pdf"));
    {
        // A file with other content already stands at the path, so the write must replace it
        // rather than create it.
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old contents");
    }
    ASSERT_TRUE(WritePdfFile(path, TwoPages(Language::English)));
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_TRUE(written.readAll().startsWith("%PDF-"));
    // Only the target remains in the folder: no temporary or partial file is left beside it.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("kept.pdf")}); // no leftovers

    QString error;
    // The parent folder does not exist, so the write must fail and fill the error text.
    EXPECT_FALSE(WritePdfFile(dir.filePath(QStringLiteral("no/such/folder.pdf")), TwoPages(Language::English), &error));
    EXPECT_FALSE(error.isEmpty());
}

TEST(PageDocuments, AFullDiskIsReportedWithTheSystemsReasonAndKeepsTheOldFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("kept.pdf"));
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old contents");
    }
    // Writes beyond 4 KB of one file fail as on a disk that is full.
    QString pdfError;
    QString pngError;
    bool pdf = false;
    bool png = false;
    {
        // The limit holds only inside this block, so the reads and the folder listing afterwards
        // run without it; if the limit cannot be set, the test stops here.
        const testing::FileSizeLimit limit(4096);
        ASSERT_TRUE(limit.Active());
        pdf = WritePdfFile(path, TwoPages(Language::English), &pdfError);
        // 150 is the resolution in dots per inch, the same value the PNG test below gets by
        // default.
        png = WritePngFiles(dir.filePath(QStringLiteral("kept.png")), TwoPages(Language::English), 150,
                            &pngError);
    }

    EXPECT_FALSE(pdf);
    EXPECT_FALSE(png);
    // The system's words, not those of a writer that gave up.
    EXPECT_EQ(pdfError, QString::fromLocal8Bit(std::strerror(EFBIG)));
    EXPECT_EQ(pngError, QString::fromLocal8Bit(std::strerror(EFBIG)));
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), QByteArray("old contents"));
    // Hidden files are listed as well, so a hidden temporary file would count as a leftover, and
    // no PNG file may survive the failed write.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("kept.pdf")});
}

TEST(PageDocuments, OnePngPerPageAt150Dpi) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("sheet.png"));
    // No resolution is passed, so the default of 150 dpi applies.
    ASSERT_TRUE(WritePngFiles(path, TwoPages(Language::English)));
    // The page files take the given name with "-n" inserted before the extension, with n counting
    // from 1.
    EXPECT_EQ(PngFileNames(path, 2),
              (QStringList{dir.filePath(QStringLiteral("sheet-1.png")), dir.filePath(QStringLiteral("sheet-2.png"))}));
    for (const QString& name : PngFileNames(path, 2)) {
        const QImage image(name);
        ASSERT_FALSE(image.isNull()) << name.toStdString();
        // At 150 dpi, A4 (8.27 x 11.69 inches) comes to 1240 x 1754 pixels.
        EXPECT_EQ(image.size(), QSize(1240, 1754));
        // 150 dots per inch divided by 0.0254 metres per inch is 5905.5, stored rounded as 5906
        // dots per metre.
        EXPECT_EQ(image.dotsPerMeterX(), 5906);
    }
    // The given path serves only as a pattern for the page names; no file is written under it.
    EXPECT_FALSE(QFile::exists(path));
}

TEST(PageDocuments, AuthorByAnIncrementalUpdate)
{
    // A minimal PDF: an Info object 1 with an empty title, a catalogue object 21, an xref table
    // and a trailer. The startxref value 62 is the offset of "xref": the header takes 9 bytes,
    // object 1 takes 31 and object 21 takes 22, and 9 + 31 + 22 = 62.
    const QByteArray pdf = "%PDF-1.4\n1 0 obj\n<<\n/Title ()\n>>\nendobj\n21 0 obj\n<< >>\nendobj\n"
                           "xref\n0 3\n0000000000 65535 f \n0000000009 00000 n \n0000000043 00000 n \n"
                           "trailer\n<<\n/Size 3\n/Info 1 0 R\n/Root 21 0 R\n>>\nstartxref\n62\n%%EOF\n";
    const QByteArray out = WithPdfAuthor(pdf, QStringLiteral("Velmarsund GmbH"));
    // The author is added as an incremental update appended after the old bytes, so the input must
    // be an exact prefix of the output.
    ASSERT_TRUE(out.startsWith(pdf)); // the document before stays as it was
    const QByteArray update = out.mid(pdf.size());
    // The update redefines object 1 with the author first, as a hex string starting with FEFF, the
    // UTF-16BE byte order mark that PDF text strings use for Unicode.
    EXPECT_TRUE(update.startsWith("1 0 obj\n<<\n/Author <FEFF0056"));
    EXPECT_TRUE(update.contains("/Title ()"));
    // /Prev 62 chains the new trailer to the old xref table, and /Root keeps the same catalogue,
    // so readers see both parts as one document.
    EXPECT_TRUE(update.contains("/Prev 62\n"));
    EXPECT_TRUE(update.contains("/Root 21 0 R\n"));
    // The cross-reference entry points at the new object.
    const qsizetype xref = update.indexOf("xref\n1 1\n");
    ASSERT_GE(xref, 0);
    // "xref\n1 1\n" is 9 bytes long, so the next 10 bytes are the offset of the new object 1,
    // which starts right after the old file, at pdf.size().
    EXPECT_EQ(update.mid(xref + 9, 10).toLongLong(), pdf.size());
    EXPECT_TRUE(out.endsWith("%%EOF\n"));
    // No trailer: unchanged.
    EXPECT_EQ(WithPdfAuthor("not a pdf", QStringLiteral("x")), QByteArray("not a pdf"));
}

} // namespace
} // namespace velmarsund
