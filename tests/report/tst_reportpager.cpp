/*
 * Checks on which page ReportPager puts blocks that keep with the next one. pagesOf turns a list
 * of shapes into blocks whose paint callback notes the current page, paginates and paints them,
 * and returns the notes. A data row pairs the shapes with the pages expected.
 */
#include "report/ReportPager.h"

#include <QImage>
#include <QPainter>
#include <QtTest>

// Blocks given by their height, space above and whether they keep with the
// next; the test reads back the page each block is painted on.
class TestReportPager : public QObject
{
    Q_OBJECT

private slots:
    void blocksKeptTogetherShareAPage_data();
    void blocksKeptTogetherShareAPage();
};

namespace {

struct BlockShape
{
    qreal height;
    bool keepWithNext;
};

QVector<int> pagesOf(const QVector<BlockShape>& shapes, qreal bodyHeight)
{
    ReportPager pager(QSizeF(100.0, bodyHeight));
    // -1 stays for a block that is not painted, so a lost block fails the comparison.
    QVector<int> pages(shapes.size(), -1);
    int page = 0;
    for (int index = 0; index < shapes.size(); ++index) {
        ReportBlock block;
        block.height = shapes.at(index).height;
        block.spaceAbove = 2.0;
        block.keepWithNext = shapes.at(index).keepWithNext;
        // The index is copied, as the loop moves on; the page is taken by reference, because the
        // callback runs later, in paint(), after page changes have raised it.
        block.paint = [&pages, &page, index](QPainter&, const QPointF&) { pages[index] = page; };
        pager.add(std::move(block));
    }
    pager.paginate();
    QImage image(100, qRound(bodyHeight), QImage::Format_ARGB32);
    QPainter painter(&image);
    pager.paint(painter, QPointF(), [&page] { ++page; }, [](QPainter&, int, int) {}, [] { return true; });
    return pages;
}

} // namespace

Q_DECLARE_METATYPE(QVector<BlockShape>)

void TestReportPager::blocksKeptTogetherShareAPage_data()
{
    QTest::addColumn<QVector<BlockShape>>("shapes");
    QTest::addColumn<QVector<int>>("pages");

    // Body 100 high; the first block fills 50 of it.
    QTest::newRow("heading, chart and caption fit")
        << QVector<BlockShape> {{50, false}, {5, true}, {30, true}, {5, false}} << QVector<int> {0, 0, 0, 0};
    // With 2 above each block the three need 7 + 37 + 12 = 56 and 50 at most are left.
    QTest::newRow("heading and chart fit, the caption does not: all three move")
        << QVector<BlockShape> {{50, false}, {5, true}, {35, true}, {10, false}} << QVector<int> {0, 1, 1, 1};
    // Heading and chart take 7 + 37 = 44 and fit; the caption is no longer tied to them and moves
    // alone.
    QTest::newRow("a chart without caption stays")
        << QVector<BlockShape> {{50, false}, {5, true}, {35, false}, {10, false}} << QVector<int> {0, 0, 0, 1};
    // The heights alone make 115, more than a page holds, so the caption goes on to the third
    // page.
    QTest::newRow("a chain taller than a page starts a page and runs on")
        << QVector<BlockShape> {{50, false}, {5, true}, {80, true}, {30, false}} << QVector<int> {0, 1, 1, 2};
}

void TestReportPager::blocksKeptTogetherShareAPage()
{
    QFETCH(QVector<BlockShape>, shapes);
    QFETCH(QVector<int>, pages);
    QCOMPARE(pagesOf(shapes, 100.0), pages);
}

QTEST_MAIN(TestReportPager)
#include "tst_reportpager.moc"
