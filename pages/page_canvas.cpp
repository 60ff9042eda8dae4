#include "page_canvas.h"

#include <QFontMetricsF>
#include <QStringList>

#include <algorithm>

namespace velmarsund {

void PageCanvas::SetPen(double width, PenStyle style, const QColor& colour)
{
    state_.penWidth = width;
    state_.penStyle = style;
    state_.penColour = colour;
}

void PageCanvas::SetBrush(BrushStyle style, const QColor& colour)
{
    state_.brushStyle = style;
    state_.brushColour = colour;
}

QFont PageCanvas::CurrentFont() const
{
    QFont font = state_.font;
    const bool bold = state_.fontStyle == FontStyle::Bold;
    // Chinese bold from the face that has a bold of its own, not one made up from regular letters
    // (which smears them at the preview's small sizes); that face stays behind for the regular.
    const QString boldChinese = QStringLiteral("Noto Sans CJK SC");
    if (bold && font.families().contains(boldChinese)) {
        QStringList families = font.families();
        families.removeAll(boldChinese);
        families.insert(1, boldChinese);
        font.setFamilies(families);
    }
    font.setPixelSize(std::max(1, state_.fontHeight));
    font.setBold(bold);
    font.setItalic(state_.fontStyle == FontStyle::Italic);
    // Widths in logical units, the same on every device: no hinting to device pixels.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

double PageCanvas::TextWidth(const QString& text) const
{
    return QFontMetricsF(CurrentFont()).horizontalAdvance(text);
}

void PageCanvas::LineTo(double x, double y)
{
    const QPointF to(x, y);
    Line(position_, to);
    position_ = to;
}

} // namespace velmarsund
