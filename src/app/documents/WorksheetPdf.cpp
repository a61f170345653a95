/*
 * Lays out two PDFs on A4 pages: a worksheet, with or without its answers, and a booklet of answer
 * keys behind a table of contents. Pages owns the painter and a cursor that moves down the page;
 * the drawing functions put their content at that cursor and then move it past what they drew.
 * Both documents state their page count before drawing, for the progress and for the page numbers
 * in the contents, so a change in what starts a new page must be matched in those sums. The
 * painter has to be ended before the bytes are taken.
 */
#include "WorksheetPdf.h"

#include "DocumentParts.h"
#include "FormGeometry.h"
#include "GraphPicture.h"
#include "MomentPicture.h"
#include "StepWording.h"
#include "Worksheet.h"
#include "WorkProgress.h"

#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <numeric>

namespace {

// Points on an A4 page; the writer works at 72 dots per inch.
constexpr int Margin = 48;
constexpr int FooterHeight = 24;
constexpr int TableGap = 24;
// A page of contents holds this many lines, with room above them on the
// first page for the booklet's title.
constexpr int ContentsLineHeight = 15;
// 38 lines of 15 points take 570 of the 722 points between the margins and above the footer, which
// leaves about 150 for the title and description.
constexpr int ContentsLinesPerPage = 38;

// An empty list gives an empty string; callers that may have one put their own words in its place.
QString Numbers(const std::vector<int>& numbers, const QString& separator)
{
    QStringList items;
    for (int number : numbers)
        items << QString::number(number);
    return items.join(separator);
}

// The check for empty text comes first because text[0] needs a character to exist.
QString Capitalised(QString text)
{
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text;
}

// The page being written and the cursor on it. y_ is where the next item goes, and number_ matches
// the page the writer is on, as long as pages are added through newPage() alone. The font is
// shared painter state that each drawing method changes, the footer included, so code that draws
// sets its own size first.
class Pages {
public:
    // The painter opens the first page by itself, so the constructor draws that page's footer and
    // newPage() is called only from the second page on.
    Pages(QPdfWriter& writer, QString footer, WorkProgress* progress)
        : writer_(writer)
        , painter_(&writer)
        , footer_(std::move(footer))
        , progress_(progress)
    {
        // No ligatures: "ﬁ" in "file" would be copied and searched as one
        // letter. Every font of the sheet starts from this one.
        QFont font = painter_.font();
        font.setStyleStrategy(QFont::PreferNoShaping);
        painter_.setFont(font);
        // The footer's height is taken off the bottom here, so content that stays within page_
        // does not reach the footer.
        page_ = painter_.viewport().adjusted(Margin, Margin, -Margin, -Margin - FooterHeight);
        y_ = page_.top();
        drawFooter();
    }

    QPainter& painter() { return painter_; }
    QRect page() const { return page_; }
    int y() const { return y_; }
    int number() const { return number_; }
    void moveDown(int by) { y_ += by; }

    void newPage()
    {
        // Counts the page being left, and stops before another is begun. The exception passes
        // through the document being written, so no bytes are returned.
        if (progress_ && !progress_->advance())
            throw WorkCancelled{};
        writer_.newPage();
        ++number_;
        y_ = page_.top();
        drawFooter();
    }

    // A paragraph across the page, word-wrapped.
    void text(const QString& text, int pointSize = 10, bool bold = false)
    {
        // Only size and weight change; the style strategy set in the constructor is carried along.
        QFont font = painter_.font();
        font.setPointSize(pointSize);
        font.setBold(bold);
        painter_.setFont(font);
        const QRect room(page_.left(), y_, page_.width(), page_.bottom() - y_);
        const QRect used = painter_.boundingRect(room, Qt::TextWordWrap, text);
        // A paragraph that does not fit moves whole to a new page and is measured again there. At
        // the top of a page it is drawn whatever its height, which ends the recursion after one
        // step.
        if (used.bottom() > page_.bottom() && y_ > page_.top()) {
            newPage();
            this->text(text, pointSize, bold);
            return;
        }
        painter_.drawText(room, Qt::TextWordWrap, text);
        // The gap after a paragraph is half its point size: 5 points after text of size 10, 8
        // after a title of 16.
        y_ += used.height() + pointSize / 2;
    }

    // One line of a table of contents: the text on the left, the page on
    // the right.
    void contentsLine(const QString& text, int page)
    {
        QFont font = painter_.font();
        font.setPointSize(10);
        font.setBold(false);
        painter_.setFont(font);
        const QRect line(page_.left(), y_, page_.width(), ContentsLineHeight);
        painter_.drawText(line, Qt::AlignLeft | Qt::AlignVCenter, text);
        painter_.drawText(line, Qt::AlignRight | Qt::AlignVCenter, WorksheetPdf::tr("стр. %1").arg(page));
        // Lines advance by a fixed height and do not check for the end of the page; the caller
        // breaks the page after ContentsLinesPerPage lines.
        y_ += ContentsLineHeight;
    }

private:
    void drawFooter()
    {
        QFont font = painter_.font();
        font.setPointSize(8);
        font.setBold(false);
        painter_.setFont(font);
        // The footer starts 12 points under the content and is 24 high, so it reaches 12 points
        // into the bottom margin.
        const QRect footer(page_.left(), page_.bottom() + FooterHeight / 2, page_.width(), FooterHeight);
        painter_.drawText(footer, Qt::AlignLeft | Qt::AlignVCenter, footer_);
        painter_.drawText(footer, Qt::AlignRight | Qt::AlignVCenter, WorksheetPdf::tr("стр. %1").arg(number_));
    }

    QPdfWriter& writer_;
    QPainter painter_;
    QString footer_;
    WorkProgress* progress_;
    QRect page_;
    int y_ = 0;
    int number_ = 1;
};

// A ruled table of `rows` rows under its header, at the top left `at`;
// cells[r][c] may be missing (an empty cell). Returns its height.
int DrawTable(QPainter& painter, QPoint at, const std::vector<int>& widths, const QStringList& header,
              const std::vector<QStringList>& cells, int rows, int rowHeight)
{
    QFont font = painter.font();
    // The font follows the row height up to 9 points: rows of 10 get 6, rows of 18 get 9.
    font.setPointSize(std::min(9, rowHeight * 2 / 3));
    painter.setFont(font);
    painter.setPen(QPen(Qt::black, 0.5));
    int x = at.x();
    for (std::size_t c = 0; c < widths.size(); ++c) {
        // Row 0 is the header, so row r shows cells[r - 1] and the table has one row more than
        // `rows`.
        for (int r = 0; r <= rows; ++r) {
            const QRect cell(x, at.y() + r * rowHeight, widths[c], rowHeight);
            painter.drawRect(cell);
            // value() gives an empty string for a column that is not there, so short rows and
            // missing rows are still ruled, only without text.
            const QString text = r == 0 ? header.value(int(c))
                                        : (std::size_t(r - 1) < cells.size() ? cells[r - 1].value(int(c)) : QString());
            QFont cellFont = font;
            cellFont.setBold(r == 0);
            // A long queue gets a smaller font: every cell of the key is read whole.
            const QRect room = cell.adjusted(4, 0, -4, 0);
            // Text 180 wide in a room of 100 is scaled by 90 / 180, so 9 points become 4.5.
            const int width = QFontMetrics(cellFont, painter.device()).horizontalAdvance(text);
            // (Measured on screen fonts' metrics: a tenth is kept spare.)
            if (width > room.width() * 9 / 10)
                cellFont.setPointSizeF(cellFont.pointSizeF() * room.width() * 9 / 10 / width);
            painter.setFont(cellFont);
            painter.drawText(room, Qt::AlignVCenter | Qt::AlignLeft, text);
        }
        x += widths[c];
    }
    return (rows + 1) * rowHeight;
}

// The two tables of one traversal, side by side; with `key`, filled in.
void DrawTraversalTables(Pages& pages, int vertexCount, const TraversalKey& traversal, bool filled)
{
    const int discoveryRows = vertexCount;
    // Each vertex enters the queue once and leaves it once at most, so 10 vertices need no more
    // than 20 steps. The rows are counted from the whole graph, not from this traversal: a blank
    // sheet does not give away how many vertices are reached, and a key may end in empty rows.
    const int queueRows = 2 * vertexCount;
    // Room is left under the tables for the line of the radius.
    constexpr int RadiusLine = 32;
    // The queue table is the taller one, so it sets the row height for both. With 668 points left,
    // 20 vertices make 41 rows of 16 points; 10 vertices make 21 rows that could have 31 and are
    // held to 18. The lower bound of 10 wins over the fit.
    const int rowHeight = std::clamp((pages.page().bottom() - pages.y() - RadiusLine) / (queueRows + 1), 10, 18);
    std::vector<QStringList> found;
    std::vector<QStringList> queues;
    if (filled) {
        for (std::size_t i = 0; i < traversal.Found.size(); ++i) {
            const FoundVertex& v = traversal.Found[i];
            // A Parent of 0 means there is none, as for the start of the traversal, and is shown
            // as a dash.
            found.push_back({QString::number(i + 1), QString::number(v.Vertex), QString::number(v.Level),
                             v.Parent ? QString::number(v.Parent) : QStringLiteral("—")});
        }
        for (std::size_t i = 0; i < traversal.QueueAfterStep.size(); ++i) {
            const std::vector<int>& queue = traversal.QueueAfterStep[i];
            queues.push_back({QString::number(i + 1), queue.empty() ? WorksheetPdf::tr("пусто")
                                                                     : Numbers(queue, QStringLiteral(", "))});
        }
    } else {
        // Blank tables carry only the row numbers; DrawTable leaves the other columns empty for
        // the pupil to fill in.
        for (int i = 1; i <= discoveryRows; ++i)
            found.push_back({QString::number(i)});
        for (int i = 1; i <= queueRows; ++i)
            queues.push_back({QString::number(i)});
    }
    const int left = pages.page().left();
    const std::vector<int> foundWidths = {30, 56, 56, 60};
    DrawTable(pages.painter(), {left, pages.y()}, foundWidths,
              StepWording::foundColumns(),
              found, discoveryRows, rowHeight);
    // The first table is 30 + 56 + 56 + 60 = 202 points wide, so the second starts 226 points from
    // the left edge and takes the rest of the page's width.
    const int queueLeft = left + std::accumulate(foundWidths.begin(), foundWidths.end(), 0) + TableGap;
    const int height = DrawTable(pages.painter(), {queueLeft, pages.y()}, {40, pages.page().right() - queueLeft - 40},
                                 {WorksheetPdf::tr("Шаг"), WorksheetPdf::tr("Очередь после шага")}, queues,
                                 queueRows, rowHeight);
    // Both tables start at the same y, so the cursor moves once, by the height of the longer one.
    pages.moveDown(height + TableGap);
}

// The graph as the window lays it out, drawn for paper: lines and text in
// the PDF (sharp at any size, searchable), black on white so that a
// black-and-white printer prints it whole, numbers large enough to write
// beside, and each source of the sheet marked by a second ring, not a colour.
void DrawPaperGraph(QPainter& painter, const QRectF& area, const GraphState& graph, const std::vector<int>& sources)
{
    const QSize picture = FormGeometry::PictureSize;
    // The scale comes from the width alone; the area's height is not looked at, so the caller must
    // leave enough room below.
    const qreal scale = area.width() / picture.width();
    const auto at = [&](int v) {
        return area.topLeft() + QPointF(VertexPosition(v, graph.VertexCount, picture)) * scale;
    };
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 0.8));
    // Edges are numbered from 1. They are drawn before the vertices so that the white discs cover
    // the line ends and keep the numbers readable.
    for (int e = 1; e <= graph.EdgeCount; ++e)
        painter.drawLine(at(graph.Edges[e].U), at(graph.Edges[e].V));
    constexpr qreal Radius = 9.5; // points: room for "20" at 10 points
    QFont font = painter.font();
    font.setPointSize(10);
    font.setBold(false);
    painter.setFont(font);
    for (int v = 1; v <= graph.VertexCount; ++v) {
        const QPointF centre = at(v);
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(Qt::white);
        painter.drawEllipse(centre, Radius, Radius);
        if (std::find(sources.begin(), sources.end(), v) != sources.end()) {
            // Without a brush the outer ring, 3 points wider, leaves the disc inside it visible;
            // the white brush set above would fill it over.
            painter.setBrush(Qt::NoBrush);
            painter.drawEllipse(centre, Radius + 3, Radius + 3);
        }
        painter.drawText(QRectF(centre - QPointF(Radius, Radius), QSizeF(2 * Radius, 2 * Radius)), Qt::AlignCenter,
                         QString::number(v));
    }
    // Puts back the pen, brush, font and antialiasing, so that the tables and text that follow are
    // not affected.
    painter.restore();
}

// The answer key under its title: each traversal's radius and what the
// run says of the graph, then each traversal's tables filled in, a page each.
void DrawAnswers(Pages& pages, int vertexCount, const WorksheetKey& key, const QString& title)
{
    // Expects to start on a fresh page. It takes one page for the title, radii and facts and one
    // for each traversal, and the page sums of both documents rely on that.
    pages.text(title, 16, true);
    for (const TraversalKey& traversal : key.Traversals)
        pages.text(WorksheetPdf::tr("Радиус (эксцентриситет) вершины %1: %2.").arg(traversal.Source).arg(traversal.Radius));
    for (const QString& fact : StepWording::finishSummary(key.Summary))
        pages.text(fact, 9);
    for (const TraversalKey& traversal : key.Traversals) {
        pages.newPage();
        pages.text(WorksheetPdf::tr("%1: обход из вершины %2").arg(title).arg(traversal.Source), 12, true);
        DrawTraversalTables(pages, vertexCount, traversal, true);
    }
}

void DrawGraphPage(Pages& pages, const WorksheetRequest& request)
{
    const StepHistory& history = request.history;
    const GraphState& graph = history.state();
    // A4 less the margins is 499 points wide, so three fifths, 299, decides here; 320 is the cap
    // for wider pages.
    const int side = std::min(pages.page().width() * 3 / 5, 320);
    DrawPaperGraph(pages.painter(), QRectF(pages.page().left(), pages.y(), side, side), graph, request.sources);

    QStringList edges;
    for (int e = 1; e <= graph.EdgeCount; ++e)
        edges << QStringLiteral("%1–%2").arg(graph.Edges[e].U).arg(graph.Edges[e].V);
    QStringList lists;
    for (int v = 1; v <= graph.VertexCount; ++v) {
        std::vector<int> neighbours;
        // A vertex's neighbours end at the first slot that is not positive, or at the last slot
        // when the row is full; the bound is tested first so that a full row is not read past its
        // end.
        for (int slot = 0; slot < AdjacencySlots && graph.Adjacency[v][slot] > 0; ++slot)
            neighbours.push_back(graph.Adjacency[v][slot]);
        // Worded as the panel words it: an isolated vertex's list says so.
        lists << QStringLiteral("%1: %2").arg(v).arg(neighbours.empty() ? StepWording::tr("нет соседей")
                                                                        : Numbers(neighbours, QStringLiteral(", ")));
    }
    QPainter& painter = pages.painter();
    QFont font = painter.font();
    font.setPointSize(8);
    font.setBold(false);
    // The font must be set before the lists are measured: the choice of place below holds only for
    // the size they are then drawn in, 8 points in both places.
    painter.setFont(font);
    const QString listText = WorksheetPdf::tr("Списки смежности (соседи по порядку):") + QLatin1Char('\n')
                             + lists.join(QLatin1Char('\n'));
    // Beside the picture while they fit there; a dense graph's lists go
    // under it, across the page, so that none is cut off.
    const QRect listRoom(pages.page().left() + side + 12, pages.y(), pages.page().width() - side - 12, side);
    const bool beside = painter.boundingRect(listRoom, Qt::TextWordWrap, listText).height() <= side;
    if (beside)
        painter.drawText(listRoom, Qt::TextWordWrap, listText);
    // The cursor passes the whole picture even when the lists stand beside it, since they are no
    // taller than its side.
    pages.moveDown(side + 8);
    if (!request.sources.empty())
        pages.text(WorksheetPdf::tr("Двойной круг — вершина, из которой начинается обход."), 8);
    // Under the picture the lists go through text(), which can move them to a new page when too
    // little room is left.
    if (!beside)
        pages.text(listText, 8);
    pages.text(WorksheetPdf::tr("Рёбра в порядке файла: %1.")
                   .arg(edges.isEmpty() ? WorksheetPdf::tr("нет") : edges.join(QStringLiteral(", "))),
               9);
}

} // namespace

QByteArray WorksheetPdf::write(const WorksheetRequest& request)
{
    const StepHistory& history = request.history;
    const GraphState& graph = history.state();
    // Made once and used for both the blank tables and the answers, so they list the same
    // traversals in the same order.
    const WorksheetKey key = MakeWorksheetKey(history, request.sources);

    PdfBytes pdf(QPageLayout::Portrait, tr("Обход в ширину — рабочий лист: %1").arg(request.graphName));
    // Stays empty for a graph that is not a numbered random one, and the lines that include it
    // then simply lack this part.
    const QString numbered = request.randomGraph
                                 ? tr(" (случайный граф № %1: %n вершин, плотность %2 %)", nullptr,
                                      request.randomGraph->VertexCount)
                                       .arg(request.randomGraph->Number)
                                       .arg(request.randomGraph->Density)
                                 : QString();
    // The front page and one page for each source; the answers add a page of radii and again one
    // for each source. Two sources make 3 pages without answers and 6 with them.
    if (request.progress)
        request.progress->total = request.withAnswers ? 2 + 2 * int(request.sources.size())
                                                      : 1 + int(request.sources.size());
    // The four values are filled in by a single arg() call, so a "%1" within a graph's name is not
    // taken for a placeholder.
    Pages pages(pdf.writer(),
                tr("bfs-tutor %1 · %2%3 · %4")
                    .arg(QStringLiteral(BFS_TUTOR_VERSION), request.graphName, numbered,
                         QLocale().toString(request.date, QLocale::ShortFormat)),
                request.progress);

    pages.text(tr("Обход в ширину — рабочий лист"), 16, true);
    pages.text(tr("Граф: %1%2 — вершин: %3, рёбер: %4.")
                   .arg(request.graphName, numbered)
                   .arg(graph.VertexCount)
                   .arg(graph.EdgeCount));
    DrawGraphPage(pages, request);
    pages.text(tr("Сделайте обход в ширину из каждой указанной вершины. Соседей берите в порядке списков смежности. "
                  "Запишите вершины в порядке обнаружения (с уровнем и родителем) и очередь после каждого шага: "
                  "шаг — это постановка вершины в очередь или уход головы из очереди."),
               9);
    for (const TraversalKey& traversal : key.Traversals) {
        pages.newPage();
        pages.text(tr("Обход из вершины %1").arg(traversal.Source), 12, true);
        // With false only the row numbers are written, although the traversal passed in holds the
        // answers.
        DrawTraversalTables(pages, graph.VertexCount, traversal, false);
        pages.text(tr("Радиус (эксцентриситет) вершины %1: ______").arg(traversal.Source));
    }

    if (request.withAnswers) {
        pages.newPage();
        DrawAnswers(pages, graph.VertexCount, key, tr("Ответы"));
    }
    // Ending the painter completes the PDF; before that the byte array does not hold the whole
    // document.
    pages.painter().end();
    return pdf.bytes();
}

QByteArray WorksheetPdf::writeAnswerBooklet(const AnswerBookletRequest& request)
{
    const int sheets = int(request.sheets.size());
    // Rounded up: 38 sheets take one page of contents, 39 take two. An empty set still has its
    // title page.
    const int contentsPages = std::max(1, (sheets + ContentsLinesPerPage - 1) / ContentsLinesPerPage);
    // A key's radii and facts fit on its first page, and each traversal's
    // tables on one more.
    const int keyPages = 1 + int(request.sources.size());
    if (request.progress)
        request.progress->total = contentsPages + sheets * keyPages;
    PdfBytes pdf(QPageLayout::Portrait, request.title);
    Pages pages(pdf.writer(),
                tr("bfs-tutor %1 · %2 · %3")
                    .arg(QStringLiteral(BFS_TUTOR_VERSION), request.title,
                         QLocale().toString(request.date, QLocale::ShortFormat)),
                request.progress);
    pages.text(request.title, 16, true);
    pages.text(request.description);
    pages.text(tr("У каждого листа свой граф. Ниже — с какой страницы начинаются ответы к каждому листу."));
    for (int i = 0; i < sheets; ++i) {
        // Breaks after every 38 lines, the same division that gave contentsPages; if the two
        // differed, the page numbers listed would be wrong.
        if (i > 0 && i % ContentsLinesPerPage == 0)
            pages.newPage();
        const BookletSheet& sheet = request.sheets[std::size_t(i)];
        // With one page of contents and two sources a key takes 3 pages, so the first sheet's
        // answers start on page 2 and the second's on page 5.
        pages.contentsLine(tr("%1 — файл %2, случайный граф № %3")
                               .arg(Capitalised(sheet.name), sheet.fileName)
                               .arg(sheet.graph.Number),
                           contentsPages + 1 + i * keyPages);
    }
    // The keys must follow in the order of the contents, each on a new page, for the listed
    // numbers to hold.
    for (const BookletSheet& sheet : request.sheets) {
        pages.newPage();
        DrawAnswers(pages, sheet.vertexCount, sheet.key, tr("%1 — ответы").arg(Capitalised(sheet.name)));
    }
    pages.painter().end();
    return pdf.bytes();
}
