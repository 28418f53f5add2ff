// Renders SVG drawings to PNG files: SvgToPng <input.svg> <output.png> [width height]
// Without a size the drawing's own size is used.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTextStream>

// Exit status is 2 for a wrong argument count, 1 when reading, sizing or writing fails, and 0 once
// the PNG is saved.
int main(int argc, char** argv)
{
    // Must precede the QGuiApplication constructor, which picks the platform plugin; offscreen
    // needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    QTextStream err(stderr);
    // The count includes the program name, so a width without a height (4) is rejected.
    if (arguments.size() != 3 && arguments.size() != 5) {
        err << "usage: SvgToPng <input.svg> <output.png> [width height]\n";
        return 2;
    }

    QSvgRenderer renderer(arguments.at(1));
    if (!renderer.isValid()) {
        err << "cannot read " << arguments.at(1) << "\n";
        return 1;
    }
    QSize size = renderer.defaultSize();
    if (arguments.size() == 5)
        size = QSize(arguments.at(3).toInt(), arguments.at(4).toInt());
    // toInt() yields 0 for text that is not a number, so "abc 100" becomes 0x100 and stops here,
    // as do negative sizes.
    if (size.isEmpty()) {
        err << "no size for " << arguments.at(1) << "\n";
        return 1;
    }

    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels, which would show wherever the drawing paints
    // nothing.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
    renderer.render(&painter);
    painter.end();
    if (!image.save(arguments.at(2), "PNG")) {
        err << "cannot write " << arguments.at(2) << "\n";
        return 1;
    }
    return 0;
}
