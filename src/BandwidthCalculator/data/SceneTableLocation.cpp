/*
 * Decides which of two folders supplies the scene table and builds the paths of the table and its
 * pictures from it. current() takes the user's data folder when a table file lies there and falls
 * back to the program folder otherwise. A location holds nothing but its folder text, empty for
 * null, so hasTable() looks at the disk anew on each call.
 */
#include "data/SceneTableLocation.h"

#include "Pantile/core/TargetPath.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStandardPaths>

namespace {
const QString kTableName = QStringLiteral("Scene.csv");
const QString kPictureFolderName = QStringLiteral("ScenePicture");
} // namespace

// An empty folder stays empty, because isNull() tests for that and a lone slash would name the
// root folder.
SceneTableLocation::SceneTableLocation(const QString& folder)
    : m_folder(folder.isEmpty() || folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/'))
{
}

SceneTableLocation SceneTableLocation::current()
{
    const SceneTableLocation own = user();
    return own.hasTable() ? own : shipped();
}

SceneTableLocation SceneTableLocation::shipped()
{
    return SceneTableLocation(aptui::GetTargetPath());
}

// Without an application name the data location is the one that every
// program of the user shares, where a "Scene.csv" is none of ours.
SceneTableLocation SceneTableLocation::user()
{
    if (QCoreApplication::applicationName().isEmpty())
        return SceneTableLocation(QString());
    return SceneTableLocation(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
}

bool SceneTableLocation::isNull() const
{
    return m_folder.isEmpty();
}

QString SceneTableLocation::folder() const
{
    return m_folder;
}

QString SceneTableLocation::tablePath() const
{
    return isNull() ? QString() : m_folder + kTableName;
}

QString SceneTableLocation::pictureFolder() const
{
    return isNull() ? QString() : m_folder + kPictureFolderName;
}

QString SceneTableLocation::picturePath(const QString& fileName) const
{
    return pictureFolder() + QLatin1Char('/') + fileName;
}

bool SceneTableLocation::hasTable() const
{
    return !isNull() && QFileInfo(tablePath()).isFile();
}

QString SceneTableLocation::relativePicturePath(const QString& fileName)
{
    return kPictureFolderName + QLatin1Char('/') + fileName;
}

QString SceneTableLocation::pictureFileName(const QStringRef& picturePath)
{
    // lastIndexOf gives -1 for a separator that is absent, so a bare "hall.jpg" is kept whole from
    // position 0, and "Pics\hall.jpg" gives "hall.jpg".
    const int separator = qMax(picturePath.lastIndexOf(QLatin1Char('/')), picturePath.lastIndexOf(QLatin1Char('\\')));
    return picturePath.mid(separator + 1).toString();
}
