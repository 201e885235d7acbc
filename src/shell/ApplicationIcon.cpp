/*
 * Collects the sumora.png of each size folder under the resource path :/icons into one QIcon.
 */
#include "shell/ApplicationIcon.h"

#include <QDir>

QIcon applicationIcon() {
    QIcon icon;
    const QDir folder(QStringLiteral(":/icons"));
    for (const QString& size : folder.entryList(QDir::Dirs))
        icon.addFile(folder.filePath(size + QStringLiteral("/sumora.png")));
    return icon;
}
