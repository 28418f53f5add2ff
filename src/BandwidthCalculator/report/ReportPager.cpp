/*
 * Collects blocks, breaks them into pages and paints them. Blocks are added first, then paginate
 * places each by its index and its distance from the top of the body, and paint only replays those
 * placements. Blocks added after paginate are not painted until it runs again, which starts over
 * from an empty first page.
 */
#include "report/ReportPager.h"

#include <QPainter>

#include <utility>

ReportPager::ReportPager(const QSizeF& body)
    : m_body(body)
{
}

void ReportPager::add(ReportBlock block)
{
    // A block taller than a page is cut at the page's foot rather than
    // pushing everything after it off the paper.
    if (block.height > m_body.height()) {
        block.height = m_body.height();
        block.cut = true;
    }
    m_blocks.append(std::move(block));
}

int ReportPager::blockCount() const
{
    return m_blocks.size();
}

qreal ReportPager::heightWithNext(int index) const
{
    // A heading kept with a chart that is kept with its caption moves with
    // both: the chain is followed as far as one page holds it.
    qreal height = m_blocks.at(index).height;
    // With a body of 100, a heading of 10 and a chart of 60 with 5 above it need 75; a caption of
    // 40 would pass 100, so the chain ends at 75.
    for (int next = index + 1; next < m_blocks.size() && m_blocks.at(next - 1).keepWithNext; ++next) {
        const qreal longer = height + m_blocks.at(next).spaceAbove + m_blocks.at(next).height;
        if (longer > m_body.height())
            break;
        height = longer;
    }
    return height;
}

void ReportPager::paginate()
{
    // There is one page even without blocks, so the frame is still painted once.
    m_pages = {Page()};
    qreal y = 0.0;
    for (int index = 0; index < m_blocks.size(); ++index) {
        const ReportBlock& block = m_blocks.at(index);
        const qreal above = m_pages.last().isEmpty() ? 0.0 : block.spaceAbove;
        // The test for an empty page keeps a block from being moved on forever: whatever comes
        // first on a page stays there.
        if (!m_pages.last().isEmpty() && y + above + heightWithNext(index) > m_body.height()) {
            m_pages.append(Page());
            y = 0.0;
        }
        Placement placement {index, m_pages.last().isEmpty() ? 0.0 : y + above, false};
        // A row that would no longer fit below the head goes without it. Otherwise, with a head of
        // 10 and a row of 20, the row starts at 10 and the next block follows from 30.
        if (m_pages.last().isEmpty() && block.repeatedHead && block.height + block.repeatedHeadHeight <= m_body.height()) {
            placement.withHead = true;
            placement.top = block.repeatedHeadHeight;
        }
        m_pages.last().append(placement);
        y = placement.top + block.height;
    }
}

int ReportPager::pageCount() const
{
    return m_pages.size();
}

bool ReportPager::paint(QPainter& painter, const QPointF& bodyTopLeft, const NewPage& newPage, const PaintFrame& frame,
                        const BlockPainted& blockPainted) const
{
    const QRectF body(bodyTopLeft, m_body);
    for (int page = 0; page < m_pages.size(); ++page) {
        // The first page is taken to be open already, so newPage is called only between pages.
        if (page > 0)
            newPage();
        frame(painter, page, m_pages.size());
        for (const Placement& placement : m_pages.at(page)) {
            const ReportBlock& block = m_blocks.at(placement.block);
            if (placement.withHead)
                block.repeatedHead(painter, bodyTopLeft);
            if (block.cut) {
                painter.save();
                painter.setClipRect(body);
            }
            block.paint(painter, bodyTopLeft + QPointF(0.0, placement.top));
            if (block.cut)
                painter.restore();
            if (!blockPainted())
                return false;
        }
    }
    return true;
}
