#include "selection_file_writer.h"

#include "selection_json.h"

#include "file_access.h"

#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>

#include <unistd.h>

namespace velmarsund {

QByteArray SelectionFileBytes(const Selection& selection) {
    const std::string text = SelectionJson(selection).dump(2) + "\n";
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

bool WriteSelectionFile(const QString& path, const Selection& selection, QString* error) {
    // The system's own reason first, where it can be told before writing: "Read-only file
    // system", "Permission denied", "No such file or directory" for a folder that is not there.
    const QByteArray name = QFile::encodeName(path);
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    if (::access(name.constData(), F_OK) == 0 ? ::access(name.constData(), W_OK) != 0
                                               : ::access(folder.constData(), W_OK) != 0) {
        if (error) *error = QString::fromStdString(SystemReason(errno));
        return false;
    }
    QSaveFile file(path);
    const QByteArray bytes = SelectionFileBytes(selection);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush() ||
        !file.commit()) {
        if (error) *error = file.errorString();
        file.cancelWriting();
        return false;
    }
    return true;
}

} // namespace velmarsund
