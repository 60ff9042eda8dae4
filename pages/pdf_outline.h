#pragma once
// The outline (bookmarks) of a PDF document: entries with a title and the page they open, each
// with entries of its own below it. Qt's PDF writer writes none; the outline is added to the
// written document by the qpdf library, which writes the document anew around it.

#include <QByteArray>
#include <QString>

#include <stdexcept>
#include <vector>

namespace velmarsund {

struct OutlineEntry {
    QString title;
    int page = 0; // 0-based
    std::vector<OutlineEntry> children;

    bool operator==(const OutlineEntry&) const = default;
};

class PdfOutlineError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The document with `outline` as its outline, opened with the outline shown; the document
// information (title, author) stays. Raises PdfOutlineError when the document cannot be read or an
// entry names a page the document does not have.
QByteArray WithPdfOutline(const QByteArray& pdf, const std::vector<OutlineEntry>& outline);

} // namespace velmarsund
