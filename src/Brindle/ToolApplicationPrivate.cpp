/*
 * Gives the application its look, filters its events and shows the two dialogs of the start.
 * applyAppearance() sets the base font, skin, style and locale from the settings and the language
 * that were loaded before it. notify() then sees each event before its receiver does and handles
 * font changes and some tool tips itself. The resource paths for style sheets and icon are built
 * from m_appKey, so its blanks must be gone before they are used.
 */
#include "ToolApplicationPrivate.h"

#include "Appearance.h"
#include "ConfigureManager.h"
#include "LanaguageManager.h"
#include "Pantile/core/TargetPath.h"
#include "Pantile/widgets/BaseDialog/BaseDialog.h"
#include "Pantile/widgets/PlainText/PlainText.h"

#include <QHelpEvent>
#include <QLabel>
#include <QStyle>
#include <QStyleFactory>
#include <QTextCodec>
#include <QToolTip>

namespace apt {

namespace {
const char* const kToolkitStyleSheets = ":/Pantile/Qss/Pantile/";

// A label that shows rich text shows it so in its tool tip; the texts of plain
// labels, buttons and combo boxes are shown as written, however much they look
// like markup.
QString toolTipOf(const QObject* receiver, const QString& text)
{
    // Only labels set to Qt::PlainText are converted; with the default AutoText the text goes on
    // unchanged and the tool tip decides whether it is markup.
    const auto* label = qobject_cast<const QLabel*>(receiver);
    if (label && label->textFormat() != Qt::PlainText)
        return text;
    return ShareTools::plainTextToolTip(text);
}

// A tool tip of its own, other than the widget's text, is left to Qt to show.
bool showOwnTextAsToolTip(QObject* receiver, QEvent* event)
{
    // A receiver without the property gives a null value and is left to Qt, as are line edits.
    const QVariant toolTip = receiver->property("toolTip");
    if (toolTip.isNull() || receiver->inherits("QLineEdit"))
        return false;
    const QPoint position = static_cast<QHelpEvent*>(event)->globalPos();
    // The order matters little for most widgets, which have one of the two: a label or button
    // answers to "text", a combo box to "currentText".
    for (const char* name : {"text", "currentText"}) {
        const QVariant text = receiver->property(name);
        if (text.isNull())
            continue;
        // With the text "Open", an empty tool tip or the tool tip "Open" shows "Open" here, while
        // "Opens a file" returns false and Qt shows it.
        if (!toolTip.toString().isEmpty() && toolTip.toString() != text.toString())
            return false;
        QToolTip::showText(position, toolTipOf(receiver, text.toString()));
        return true;
    }
    return false;
}

void prepareStartDialog(aptui::BaseDialog& dialog, const QString& title, const QString& text, const QIcon& icon)
{
    dialog.setFixedSize(400, 256);
    dialog.setTitle(title);
    dialog.setObjectName(QStringLiteral("APP_WARNINGDLG"));
    dialog.setWindowIcon(icon);
    dialog.setDefaultText(text);
}
} // namespace

// The key goes to the base class only; createApplication() fills m_appKey and m_configFileName
// afterwards. argc is kept by reference, so it must outlive this object.
ToolApplicationHull::ToolApplicationPrivate::ToolApplicationPrivate(const QString& appKey, int& argc, char** argv,
                                                                     bool holdsLock)
    : QtSingleApplication(appKey, argc, argv, holdsLock)
{
}

// The base font has to come before setLocale(), which may replace it with the font of the
// language.
void ToolApplicationHull::ToolApplicationPrivate::applyAppearance()
{
    setBaseFont();
    loadSkin();
    loadStyle();
    setLocale();
}

bool ToolApplicationHull::ToolApplicationPrivate::notify(QObject* receiver, QEvent* event)
{
    // Returning true reports the event as handled, so its receiver never gets to react to the new
    // application font.
    if (event->type() == QEvent::ApplicationFontChange)
        return true;
    if (event->type() == QEvent::ToolTip && receiver && showOwnTextAsToolTip(receiver, event))
        return true;
    // Qt's event loop is not made for exceptions to pass through it, so one thrown by a handler
    // ends here and the event counts as not handled.
    try {
        return QtSingleApplication::notify(receiver, event);
    } catch (...) {
        return false;
    }
}

void ToolApplicationHull::ToolApplicationPrivate::setBaseFont()
{
    installFontSubstitutes();
    QApplication::setFont(applicationFont(QString::fromUtf8("Microsoft YaHei")));
}

void ToolApplicationHull::ToolApplicationPrivate::loadSkin()
{
    QString skinName = QStringLiteral("CommonSkin");
    // The default name stays in use when the setup has no skin entry.
    if (const Configure* skin = ConfigureManager::instance()->find(ConfigureManager::Skin))
        skinName = skin->value();
    const QString folder = aptui::GetTargetPath() + QStringLiteral("plugins/skins/");
    // An empty result means that no skin was loaded; this is only logged and the start goes on.
    const bool found = !loadSkinPlugin(skinName, folder).isEmpty();
    // The string has to live in a variable, because c_str() points into it while the message is
    // written.
    const std::string name = skinName.toStdString();
    if (found)
        qWarning("[Tool]LoadSkin = %s Success", name.c_str());
    else
        qWarning("[Tool]LoadSkin = %s failed", name.c_str());
}

void ToolApplicationHull::ToolApplicationPrivate::loadStyle()
{
    QStyle* style = QStyleFactory::create(QStringLiteral("CommonStyle"));
    if (!style)
        qDebug("[ToolsApplication::loadStyle]The CommonStyle does not exist.");
    // QApplication takes ownership of the style, so it is not deleted here.
    QApplication::setStyle(style);

    // The key becomes part of a resource path: "My Tool" must give ":/AppSkin/Qss/MyTool/".
    compactAppKey();
    const QString programSheets = QStringLiteral(":/AppSkin/Qss/") + m_appKey + QLatin1Char('/');
    setStyleSheet(applicationStyleSheet(QString::fromLatin1(kToolkitStyleSheets), programSheets));
}

void ToolApplicationHull::ToolApplicationPrivate::setLocale()
{
    aptui::InitGuiTextCodec(QTextCodec::codecForLocale());
    const QString family = languageFontFamily(LanaguageManager::instance()->language());
    // An empty family means that the language has no font of its own, and the one from
    // setBaseFont() stays.
    if (!family.isEmpty())
        QApplication::setFont(applicationFont(family));
    aptui::InitGuiLocale(LanaguageManager::instance()->locale());
}

// Several steps of the start call this; once the blanks are gone, a further call changes nothing.
void ToolApplicationHull::ToolApplicationPrivate::compactAppKey()
{
    m_appKey.remove(QLatin1Char(' '));
}

QIcon ToolApplicationHull::ToolApplicationPrivate::applicationIcon() const
{
    // The one argument fills all three places: "MyTool" gives
    // ":/CommonSkin/MyTool/Images/MyTool/MyTool.png".
    return QIcon(QStringLiteral(":/CommonSkin/%1/Images/%1/%1.png").arg(m_appKey));
}

void ToolApplicationHull::ToolApplicationPrivate::showAlreadyRunning()
{
    aptui::BaseDialog notice(false, false, false, false, true, false, false);
    // The sentence starts with m_displayName, so setAppName() must have run before startApp().
    prepareStartDialog(notice, tr("Hint"), m_displayName + tr(" is already running."), applicationIcon());
    notice.setBottomVisible(false);
    notice.exec();
}

bool ToolApplicationHull::ToolApplicationPrivate::confirmSmallDisplay()
{
    aptui::BaseDialog question(false, false, false, false, true, true, true);
    prepareStartDialog(question, tr("Hint"),
                       tr("Display resolution less than 1024*768,are you sure to start the program?"),
                       applicationIcon());
    question.setBottomVisible(true);
    // Only Accepted starts the program; closing the dialog in another way counts as a no.
    return question.exec() == QDialog::Accepted;
}

} // namespace apt
