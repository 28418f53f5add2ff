#pragma once

#include <QString>

// Where a scene table and its pictures lie: "Scene.csv" and the folder
// "ScenePicture" side by side in one folder. The table shipped with the program
// lies in the program folder, which an installed program cannot write; an
// imported table lies in the user's data folder and, while it is there, is the
// one that the program reads.
class SceneTableLocation
{
public:
    // The table that the program reads now: the user's when there is one.
    static SceneTableLocation current();
    static SceneTableLocation shipped();
    // The user's data folder, where imported tables go. Null when the system
    // names no such folder or the application has no name to give it one.
    static SceneTableLocation user();

    bool isNull() const;
    // The folder, ending with a slash.
    QString folder() const;
    QString tablePath() const;
    QString pictureFolder() const;
    // The full path of a picture in the picture folder.
    QString picturePath(const QString& fileName) const;
    bool hasTable() const;

    // How a table in the folder names one of its pictures.
    static QString relativePicturePath(const QString& fileName);
    // The file name that a picture path of a table ends with. Scene tables are
    // often written on Windows, so either separator counts; only the name does.
    static QString pictureFileName(const QStringRef& picturePath);

private:
    explicit SceneTableLocation(const QString& folder);

    QString m_folder;
};
