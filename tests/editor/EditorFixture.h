#pragma once

#include "Pantile/widgets/BaseDialog/BaseDialog.h"
#include "support/DataFolder.h"
#include "ui/Section.h"
#include "ui/DeviceEditor/DeviceEditor.h"

#include <QApplication>
#include <QByteArray>
#include <QColor>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>
#include <QTest>
#include <QWidget>
#include <QtGlobal>

#include <memory>

// A program folder with the small tables the editor tests know by heart.
class EditorDataFolder : public DataFolder
{
public:
    void writePicture(const QString& name) const
    {
        QDir().mkpath(QFileInfo(path(name)).absolutePath());
        QImage picture(64, 48, QImage::Format_RGB32);
        picture.fill(QColor(0x5e, 0x6f, 0xec));
        if (!picture.save(path(name), "PNG"))
            qFatal("cannot write %s", qPrintable(path(name)));
    }

    // Small tables whose rows the tests know by heart:
    // - IPC H.264 1080P 4096 and 720P 2048; DVR H.264 1080P 1024 and D1 512.
    // - IPC encodings in folder-scan order (largest file first): "Smart H.264",
    //   "H.264+", "H.265", "H.264", so both language-bound names are present.
    // - PAL 50/25/15 and NTSC 60/30/15.
    // - Connection types "4G" (5, 10 Mbps), "Dial" (none), "Ethernet" (10, 100 Mbps)
    //   and "Fiber" (50, 100 Mbps); the settings page starts on the third, "Ethernet".
    // - Scenes Office (1080P H.264 3000 and H.265 1500, 720P H.264 1600, picture
    //   office.png present) and Street (4K H.265 9000, picture street.png missing).
    void writeTables() const
    {
        write(QStringLiteral("IPCBitrateConfig.xml"), bitrateXml());
        write(QStringLiteral("DVRBitrateConfig.xml"), bitrateXml());
        write(QStringLiteral("Frame.xml"),
              "<FrameRate><NTSC>" + choices({"60", "30", "15"}) + "</NTSC><PAL>" + choices({"50", "25", "15"}) + "</PAL></FrameRate>");
        write(QStringLiteral("NetworkConnection.xml"),
              "<NetworkConnection>" + connection("4G", {"5", "10"}) + connection("Dial", {}) + connection("Ethernet", {"10", "100"})
                  + connection("Fiber", {"50", "100"}) + "</NetworkConnection>");
        write(QStringLiteral("IPCBitrate/Smart H.264.csv"), "1080P,1111\n720P,555\nCIF,100\nQCIF,50\n");
        write(QStringLiteral("IPCBitrate/H.264+.csv"), "1080P,2222\n720P,1111\nCIF,100\n");
        write(QStringLiteral("IPCBitrate/H.265.csv"), "1080P,2048\n720P,1024\nCIF,64\n");
        write(QStringLiteral("IPCBitrate/H.264.csv"), "1080P,4096\n720P,2048\n");
        write(QStringLiteral("DVRBitrate/H.264.csv"), "1080P,1024\nD1,512\n");
        writeScenes(officeRows() + streetRows());
        writePicture(QStringLiteral("ScenePicture/office.png"));
    }

    void writeScenes(const QByteArray& rows) const
    {
        write(QStringLiteral("Scene.csv"), "Scene,Encoding,Resolution,Recommended Bitrate(kbps),Picture Path\n" + rows);
    }

    static QByteArray officeRows()
    {
        return "Office,H.264,1080P,3000,ScenePicture/office.png\n"
               "Office,H.265,1080P,1500,C:\\pictures\\office.png\n"
               "Office,H.264,720P,1600,office.png\n";
    }

    static QByteArray streetRows() { return "Street,H.265,4K,9000,ScenePicture/street.png\n"; }

private:
    static QByteArray bitrateXml()
    {
        return "<ConfigList><ConfigItem><Resolution>FromXml</Resolution><Bitrate>1</Bitrate></ConfigItem></ConfigList>";
    }

    static QByteArray choices(const QList<QByteArray>& values)
    {
        QByteArray xml;
        for (const QByteArray& value : values)
            xml += "<Item><Show>" + value + "</Show><Value>" + value + "</Value></Item>";
        return xml;
    }

    static QByteArray connection(const QByteArray& name, const QList<QByteArray>& mbps)
    {
        QByteArray xml = "<Connection><ConnectionType>" + name + "</ConnectionType>";
        for (const QByteArray& value : mbps)
            xml += "<Bandwidth><Show>" + value + " Mbps</Show><Value>" + value + "</Value></Bandwidth>";
        return xml + "</Connection>";
    }
};

// The named child; a missing one ends the test run, since every later check
// would only repeat that the form is wrong.
template <typename T>
T* child(const QObject* parent, const char* objectName)
{
    T* found = parent->findChild<T*>(QString::fromLatin1(objectName));
    if (!found)
        qFatal("no child %s", objectName);
    return found;
}

// The texts of a combo box's items, in order.
inline QStringList items(const QComboBox* combo)
{
    QStringList texts;
    for (int index = 0; index < combo->count(); ++index)
        texts.append(combo->itemText(index));
    return texts;
}

// One editor shown on the given page, as the main window shows it.
class ShownEditorPage
{
public:
    explicit ShownEditorPage(Section page)
    {
        editor.setCurrentPage(page);
        editor.resize(editor.width(), 720);
        editor.show();
        if (!QTest::qWaitForWindowExposed(&editor))
            qFatal("editor not exposed");
    }

    template <typename T>
    T* widget(const char* name) const { return child<T>(&editor, name); }

    DeviceEditor editor;
};

// Answers the next modal dialog with done(result) as soon as it is open, and
// remembers that one was open and the message it showed.
class ModalAnswer
{
public:
    explicit ModalAnswer(int result)
    {
        QTimer::singleShot(0, [seen = m_seen, text = m_text, result] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                *seen = true;
                if (auto* message = qobject_cast<aptui::BaseDialog*>(dialog))
                    *text = message->defaultText();
                dialog->done(result);
            }
        });
    }
    bool seen() const { return *m_seen; }
    QString text() const { return *m_text; }

private:
    std::shared_ptr<bool> m_seen = std::make_shared<bool>(false);
    std::shared_ptr<QString> m_text = std::make_shared<QString>();
};
