#pragma once

#include "QtSingleApplication.h"
#include "ToolApplicationHull.h"

namespace apt {

// The application object. Every event of the process passes its notify().
class Q_DECL_HIDDEN ToolApplicationHull::ToolApplicationPrivate : public QtSingleApplication
{
    Q_OBJECT
public:
    ToolApplicationPrivate(const QString& appKey, int& argc, char** argv, bool holdsLock = true);

    bool notify(QObject* receiver, QEvent* event) override;

    // The four appearance steps of the start, in this order; applyAppearance
    // runs them all.
    void applyAppearance();
    void setBaseFont();
    void loadSkin();
    void loadStyle();
    void setLocale();

    // Removes the blanks from the application key, for file and resource names.
    void compactAppKey();
    QIcon applicationIcon() const;
    // Shows the notice that another copy runs.
    void showAlreadyRunning();
    // Asks whether to start on a display below 1024 x 768; true to start.
    bool confirmSmallDisplay();

    QString m_appKey;
    QString m_configFileName;
    QString m_displayName;
};

} // namespace apt
