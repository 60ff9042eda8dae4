/*
 * Installs Qt's own qtbase translation for the program's language in place of any installed
 * before. Only one translator is kept, owned by gTranslator. It is removed before each new
 * attempt, so a failed load, or English, leaves none installed.
 */
#include "qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

namespace velmarsund {
namespace {

QString gFolder;
std::unique_ptr<QTranslator> gTranslator;

// The name of Qt's translation file of a language, without "qtbase_" and ".qm".
QString QtLanguageCode(LanguageNumber language)
{
    switch (language) {
    case Language::German: return QStringLiteral("de");
    case Language::French: return QStringLiteral("fr");
    case Language::Polish: return QStringLiteral("pl");
    case Language::Russian: return QStringLiteral("ru");
    case Language::Chinese: return QStringLiteral("zh_CN");
    case Language::Spanish: return QStringLiteral("es");
    case Language::Czech: return QStringLiteral("cs");
    // English, and any language without a case here, yields an empty code, which
    // InstallQtTranslations takes as nothing to install.
    default: return QString();
    }
}

} // namespace

QString QtTranslationsFolder()
{
    return gFolder.isEmpty() ? QLibraryInfo::path(QLibraryInfo::TranslationsPath) : gFolder;
}

void SetQtTranslationsFolder(const QString& folder) { gFolder = folder; }

bool InstallQtTranslations(LanguageNumber language)
{
    if (gTranslator) {
        QCoreApplication::removeTranslator(gTranslator.get());
        gTranslator.reset();
    }
    const QString code = QtLanguageCode(language);
    if (code.isEmpty()) return false;
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QStringLiteral("qtbase_") + code, QtTranslationsFolder())) return false;
    // It is installed before being moved into gTranslator. The unique_ptr then keeps the
    // translator alive while Qt uses it.
    QCoreApplication::installTranslator(translator.get());
    gTranslator = std::move(translator);
    return true;
}

} // namespace velmarsund
