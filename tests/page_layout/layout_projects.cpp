/*
 * Builds the header labels the project pages print, and writes a generated temperate-year weather
 * file once per run, whose path the annual pages read.
 */
#include "layout_projects.h"

#include "generated_epw.h"
#include "page_frame.h"
#include "test_files.h"
#include "text_table.h"

#include <QTemporaryDir>

namespace velmarsund::testing {

std::string Label(TextId id, LanguageNumber language)
{
    return (LoadText(id, language) + LabelColon(language)).toStdString();
}

const std::string& WeatherPath()
{
    static const std::string path = [] {
        // Kept static so the folder, and the file in it, outlive the call.
        static QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("temperate.epw"));
        WriteBytes(file, QByteArray::fromStdString(GeneratedEpw(TemperateHour)));
        return file.toStdString();
    }();
    return path;
}

} // namespace velmarsund::testing
