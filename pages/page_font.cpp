#include "page_font.h"

#include <QStringList>

namespace velmarsund {

QFont PageFont(LanguageNumber language)
{
    // Named explicitly: asked for "Arial", fontconfig may answer with a CJK face for every script.
    QStringList families{QStringLiteral("Liberation Sans")};
    // Chinese in a face whose characters extract from a PDF as they were written; the newer face,
    // which shares the glyphs of many characters with radicals (a PDF's text then gives the
    // radical), only where the first is missing.
    if (language == Language::Chinese)
        families << QStringLiteral("WenQuanYi Micro Hei") << QStringLiteral("Noto Sans CJK SC");
    // The few signs the Latin face lacks (the rouble sign, the narrow no-break space).
    families << QStringLiteral("DejaVu Sans");
    QFont font(families.first());
    font.setFamilies(families);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

} // namespace velmarsund
