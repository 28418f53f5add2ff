// A start of the shell and the about box as the program makes it, printing what
// the start chose: the language, the language the about box shows as chosen and
// texts of the program, of Qt, of the toolkit and of the shell.
//   language_probe <program folder>
// It reads the user's setup file of the program's own name, as the program does.
#include "Brindle/ToolApplicationHull.h"
#include "Pantile/core/TargetPath.h"
#include "ui/AboutDialog/AboutDialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTextStream>

int main(int argc, char** argv)
{
    if (argc != 2)
        return 2;
    QCoreApplication::setOrganizationName(QStringLiteral("Kestrow"));
    QCoreApplication::setApplicationName(QStringLiteral("BandwidthCalculator"));
    aptui::SetTargetPath(QString::fromLocal8Bit(argv[1]));
    apt::ToolApplicationHull* hull = apt::ToolApplicationHull::instance();
    hull->initialize(argc, argv, QStringLiteral("setup.xml"), QStringLiteral("BandwidthCalculator"));
    hull->setAppName(QCoreApplication::translate("BandwidthCalculator", "BandwidthCalculator"));

    QWidget owner;
    AboutDialog about(&owner);
    QTextStream out(stdout);
    out.setCodec("UTF-8");
    out << "language: " << hull->language() << '\n'
        << "shown as chosen: " << about.languageChoice() << '\n'
        << "name: " << about.nameValue() << '\n'
        << "help: " << about.findChild<QAbstractButton*>(QStringLiteral("m_btn1"))->text() << '\n'
        << "update: " << about.findChild<QAbstractButton*>(QStringLiteral("m_btn2"))->text() << '\n'
        << "manual: " << AboutDialog::tr("/User Manual of Kestrow Bandwidth Calculator_V2.0_20160120.pdf") << '\n'
        << "toolkit: " << about.findChild<QAbstractButton*>(QStringLiteral("m_btnCorner"))->toolTip() << '\n'
        << "Qt: " << QCoreApplication::translate("QFileDialog", "Open") << '\n'
        << "shell: " << QCoreApplication::translate("apt::ToolApplicationHull::ToolApplicationPrivate", "Hint") << '\n';
    return 0;
}
