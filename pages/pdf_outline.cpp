/*
 * Adds bookmarks to a finished PDF held in memory. qpdf parses the bytes, and AddLevel builds the
 * outline tree recursively under a new /Outlines dictionary. The catalogue is then pointed at that
 * tree and set to open with the outline shown, and the whole document is written anew into memory.
 * Page indexes are checked against the parsed pages, and any qpdf failure becomes a
 * PdfOutlineError.
 */
#include "pdf_outline.h"

#define POINTERHOLDER_TRANSITION 4
#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <exception>

namespace velmarsund {
namespace {

// The entries of one level below `parent`, linked to each other; returns how many entries are open
// below it (all are: every level shows).
int AddLevel(QPDF& pdf, QPDFObjectHandle parent, const std::vector<OutlineEntry>& entries,
             const std::vector<QPDFPageObjectHelper>& pages) {
    std::vector<QPDFObjectHandle> items;
    int count = 0;
    for (const OutlineEntry& entry : entries) {
        // A page outside 0..pages-1 is refused. The message counts pages from 1, so index 5 in a
        // 3-page document reads "names page 6 of 3".
        if (entry.page < 0 || static_cast<std::size_t>(entry.page) >= pages.size())
            throw PdfOutlineError("the outline entry \"" + entry.title.toStdString() + "\" names page " +
                                  std::to_string(entry.page + 1) + " of " + std::to_string(pages.size()));
        // Made indirect so that its siblings and children can refer to it through /Prev, /Next and
        // /Parent.
        QPDFObjectHandle item = pdf.makeIndirectObject(QPDFObjectHandle::newDictionary());
        item.replaceKey("/Title", QPDFObjectHandle::newUnicodeString(entry.title.toStdString()));
        item.replaceKey("/Parent", parent);
        QPDFObjectHandle destination = QPDFObjectHandle::newArray();
        destination.appendItem(pages[static_cast<std::size_t>(entry.page)].getObjectHandle());
        destination.appendItem(QPDFObjectHandle::newName("/Fit"));
        item.replaceKey("/Dest", destination);
        const int below = AddLevel(pdf, item, entry.children, pages);
        // A positive /Count marks the entry as open, and a leaf gets none. Two top entries, the
        // first with two leaves, give the first entry /Count 2 and the root (1+2)+(1+0) = 4.
        if (below > 0) item.replaceKey("/Count", QPDFObjectHandle::newInteger(below));
        count += 1 + below;
        items.push_back(item);
    }
    // Links the siblings in entry order; the first has no /Prev and the last has no /Next.
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) items[i].replaceKey("/Prev", items[i - 1]);
        if (i + 1 < items.size()) items[i].replaceKey("/Next", items[i + 1]);
    }
    if (!items.empty()) {
        parent.replaceKey("/First", items.front());
        parent.replaceKey("/Last", items.back());
    }
    return count;
}

} // namespace

QByteArray WithPdfOutline(const QByteArray& bytes, const std::vector<OutlineEntry>& outline) {
    try {
        QPDF pdf;
        pdf.setSuppressWarnings(true);
        pdf.processMemoryFile("document", bytes.constData(), static_cast<std::size_t>(bytes.size()));
        const std::vector<QPDFPageObjectHelper> pages = QPDFPageDocumentHelper(pdf).getAllPages();
        QPDFObjectHandle outlines = pdf.makeIndirectObject(QPDFObjectHandle::newDictionary());
        outlines.replaceKey("/Type", QPDFObjectHandle::newName("/Outlines"));
        const int count = AddLevel(pdf, outlines, outline, pages);
        outlines.replaceKey("/Count", QPDFObjectHandle::newInteger(count));
        QPDFObjectHandle root = pdf.getRoot();
        root.replaceKey("/Outlines", outlines);
        root.replaceKey("/PageMode", QPDFObjectHandle::newName("/UseOutlines"));

        QPDFWriter writer(pdf);
        writer.setOutputMemory();
        // The same document gives the same bytes: the file identifier follows from the content.
        writer.setDeterministicID(true);
        writer.write();
        const std::shared_ptr<Buffer> buffer = writer.getBufferSharedPointer();
        return QByteArray(reinterpret_cast<const char*>(buffer->getBuffer()), static_cast<qsizetype>(buffer->getSize()));
    } catch (const PdfOutlineError&) {
        throw;
    } catch (const std::exception& e) {
        throw PdfOutlineError(std::string("the document cannot be read for its outline: ") + e.what());
    }
}

} // namespace velmarsund
