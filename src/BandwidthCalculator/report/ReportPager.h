#pragma once

#include <QPointF>
#include <QSizeF>
#include <QVector>

#include <functional>

class QPainter;

// One piece of a report that goes onto a page whole: a heading, a paragraph,
// a table row, a chart. Lengths are in device pixels.
struct ReportBlock
{
    using Paint = std::function<void(QPainter&, const QPointF& topLeft)>;

    qreal height = 0.0;
    // Room above the block, dropped at the top of a page.
    qreal spaceAbove = 0.0;
    // A heading stays on the page of the block after it (and a chart on the
    // page of its caption).
    bool keepWithNext = false;
    Paint paint;
    // The head of the table the block is a row of: painted first on every
    // page the table goes on to.
    Paint repeatedHead;
    qreal repeatedHeadHeight = 0.0;
    // Set by the pager for a block cut to the height of a page.
    bool cut = false;
};

// Lays report blocks out on pages of one body size and paints them page by page.
class ReportPager
{
public:
    explicit ReportPager(const QSizeF& body);

    void add(ReportBlock block);
    int blockCount() const;
    // Breaks the blocks into pages; the page count is known from here on.
    void paginate();
    int pageCount() const;

    // Paints every page: the frame (running head, footer) and then its blocks,
    // told of each block painted; stops when that returns false.
    using PaintFrame = std::function<void(QPainter&, int page, int pageCount)>;
    using NewPage = std::function<void()>;
    using BlockPainted = std::function<bool()>;
    bool paint(QPainter& painter, const QPointF& bodyTopLeft, const NewPage& newPage, const PaintFrame& frame,
               const BlockPainted& blockPainted) const;

private:
    struct Placement
    {
        int block = 0;
        qreal top = 0.0;
        bool withHead = false;
    };
    using Page = QVector<Placement>;

    qreal heightWithNext(int index) const;

    QSizeF m_body;
    QVector<ReportBlock> m_blocks;
    QVector<Page> m_pages;
};
