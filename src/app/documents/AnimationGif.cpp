#include "AnimationGif.h"

#include "DocumentParts.h"
#include "IoError.h"
#include "MomentImage.h"
#include "WorkProgress.h"

#include <QHash>
#include <QImage>

#include <algorithm>
#include <vector>

#ifdef BFS_TUTOR_GIF
#include <gif_lib.h>
#endif

bool AnimationAvailable()
{
#ifdef BFS_TUTOR_GIF
    return true;
#else
    return false;
#endif
}

#ifdef BFS_TUTOR_GIF

namespace {

// The rectangle round every pixel where two frames of one size differ;
// empty when none does.
QRect Changed(const QImage& before, const QImage& after)
{
    int top = after.height(), bottom = -1, left = after.width(), right = -1;
    for (int y = 0; y < after.height(); ++y) {
        const auto* a = reinterpret_cast<const QRgb*>(before.constScanLine(y));
        const auto* b = reinterpret_cast<const QRgb*>(after.constScanLine(y));
        int first = 0;
        while (first < after.width() && a[first] == b[first])
            ++first;
        if (first == after.width())
            continue;
        int last = after.width() - 1;
        while (a[last] == b[last])
            --last;
        top = std::min(top, y);
        bottom = y;
        left = std::min(left, first);
        right = std::max(right, last);
    }
    return bottom < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

// A part of a frame as colour indices and their colour map.
struct Indexed {
    std::vector<GifByteType> pixels;
    std::vector<GifColorType> colours;
    int transparent = NO_TRANSPARENT_COLOR;
};

// The part's colours, each with how many pixels have it; a pixel that stays
// as it was in `before` counts for none.
QHash<QRgb, int> CountColours(const QImage& frame, const QRect& part, const QImage* before)
{
    QHash<QRgb, int> counts;
    for (int y = part.top(); y <= part.bottom(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(frame.constScanLine(y));
        const auto* old = before ? reinterpret_cast<const QRgb*>(before->constScanLine(y)) : nullptr;
        for (int x = part.left(); x <= part.right(); ++x)
            if (!old || old[x] != line[x])
                ++counts[line[x] | 0xff000000u];
    }
    return counts;
}

int Distance(QRgb a, QRgb b)
{
    const int r = qRed(a) - qRed(b), g = qGreen(a) - qGreen(b), bl = qBlue(a) - qBlue(b);
    return r * r + g * g + bl * bl;
}

// The part as indices into its own colour map: every colour, while they fit
// in the map; else the most frequent ones exactly (the background, the
// edges, the disks) and each rarer one (a smoothed edge's shade) as the
// nearest of them. With the frame shown before, a pixel that stays as it
// was is left transparent, which costs next to nothing to store.
Indexed IndexPart(const QImage& frame, const QRect& part, const QImage* before)
{
    const int room = before ? 255 : 256;
    const QHash<QRgb, int> counts = CountColours(frame, part, before);
    std::vector<std::pair<int, QRgb>> byCount;
    for (auto it = counts.begin(); it != counts.end(); ++it)
        byCount.push_back({it.value(), it.key()});
    std::sort(byCount.begin(), byCount.end(), [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first > b.first : a.second < b.second;
    });
    // The most frequent colours first; then, one at a time, the colour that
    // the kept ones show worst (its pixels times its distance to the nearest).
    std::vector<QRgb> kept;
    const std::size_t frequent = byCount.size() <= std::size_t(room) ? byCount.size() : std::size_t(room) * 3 / 4;
    for (std::size_t i = 0; i < frequent; ++i)
        kept.push_back(byCount[i].second);
    std::vector<int> away(byCount.size(), 0);
    for (std::size_t i = frequent; i < byCount.size(); ++i) {
        away[i] = Distance(byCount[i].second, kept.front());
        for (QRgb colour : kept)
            away[i] = std::min(away[i], Distance(byCount[i].second, colour));
    }
    while (kept.size() < std::size_t(room) && kept.size() < byCount.size()) {
        std::size_t worst = frequent;
        for (std::size_t i = frequent; i < byCount.size(); ++i)
            if (qint64(away[i]) * byCount[i].first > qint64(away[worst]) * byCount[worst].first)
                worst = i;
        kept.push_back(byCount[worst].second);
        for (std::size_t i = frequent; i < byCount.size(); ++i)
            away[i] = std::min(away[i], Distance(byCount[i].second, kept.back()));
    }
    Indexed indexed;
    QHash<QRgb, int> index;
    for (QRgb colour : kept) {
        index.insert(colour, int(indexed.colours.size()));
        indexed.colours.push_back({GifByteType(qRed(colour)), GifByteType(qGreen(colour)), GifByteType(qBlue(colour))});
    }
    const auto nearest = [&](QRgb colour) {
        std::size_t best = 0;
        for (std::size_t i = 1; i < kept.size(); ++i)
            if (Distance(colour, kept[i]) < Distance(colour, kept[best]))
                best = i;
        return int(best);
    };
    indexed.pixels.reserve(std::size_t(part.width()) * std::size_t(part.height()));
    for (int y = part.top(); y <= part.bottom(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(frame.constScanLine(y));
        const auto* old = before ? reinterpret_cast<const QRgb*>(before->constScanLine(y)) : nullptr;
        for (int x = part.left(); x <= part.right(); ++x) {
            if (old && old[x] == line[x]) {
                indexed.pixels.push_back(GifByteType(room));
                continue;
            }
            const QRgb colour = line[x] | 0xff000000u;
            auto it = index.find(colour);
            if (it == index.end())
                it = index.insert(colour, nearest(colour));
            indexed.pixels.push_back(GifByteType(*it));
        }
    }
    if (before) {
        indexed.transparent = room;
        indexed.colours.resize(256, GifColorType{});
    }
    if (indexed.colours.empty())
        indexed.colours.push_back({});
    return indexed;
}

int AppendBytes(GifFileType* gif, const GifByteType* data, int length)
{
    static_cast<QByteArray*>(gif->UserData)->append(reinterpret_cast<const char*>(data), length);
    return length;
}

class GifWriter {
public:
    explicit GifWriter(QByteArray& out)
    {
        int error = 0;
        gif_ = EGifOpen(&out, AppendBytes, &error);
        if (!gif_)
            fail();
        EGifSetGifVersion(gif_, true);
    }
    ~GifWriter()
    {
        if (gif_)
            EGifCloseFile(gif_, nullptr);
    }

    void start(QSize size)
    {
        check(EGifPutScreenDesc(gif_, size.width(), size.height(), 8, 0, nullptr));
        // Played round and round.
        static const GifByteType netscape[] = "NETSCAPE2.0";
        static const GifByteType loopForever[] = {1, 0, 0};
        check(EGifPutExtensionLeader(gif_, APPLICATION_EXT_FUNC_CODE));
        check(EGifPutExtensionBlock(gif_, 11, netscape));
        check(EGifPutExtensionBlock(gif_, 3, loopForever));
        check(EGifPutExtensionTrailer(gif_));
    }

    // A part of the frame over `before`, the frame shown until now (none
    // for the first), shown for `delay` hundredths of a second.
    void put(const QImage& frame, const QRect& part, const QImage* before, int delay)
    {
        Indexed indexed = IndexPart(frame, part, before);
        GraphicsControlBlock control{};
        control.DisposalMode = DISPOSE_DO_NOT;
        control.DelayTime = delay;
        control.TransparentColor = indexed.transparent;
        GifByteType extension[4];
        const std::size_t length = EGifGCBToExtension(&control, extension);
        check(EGifPutExtension(gif_, GRAPHICS_EXT_FUNC_CODE, int(length), extension));
        int bits = 1;
        while ((1 << bits) < int(indexed.colours.size()))
            ++bits;
        indexed.colours.resize(std::size_t(1) << bits, GifColorType{});
        ColorMapObject* map = GifMakeMapObject(1 << bits, indexed.colours.data());
        if (!map)
            fail();
        const int put = EGifPutImageDesc(gif_, part.x(), part.y(), part.width(), part.height(), false, map);
        GifFreeMapObject(map);
        check(put);
        for (int y = 0; y < part.height(); ++y)
            check(EGifPutLine(gif_, indexed.pixels.data() + std::size_t(y) * std::size_t(part.width()), part.width()));
    }

    void finish()
    {
        int error = 0;
        GifFileType* gif = std::exchange(gif_, nullptr);
        if (EGifCloseFile(gif, &error) == GIF_ERROR)
            fail();
    }

private:
    void check(int result)
    {
        if (result == GIF_ERROR)
            fail();
    }
    [[noreturn]] static void fail()
    {
        throw IoError(DiskWriteError, QT_TRANSLATE_NOOP("IoError", "не удалось записать анимацию"));
    }

    GifFileType* gif_ = nullptr;
};

} // namespace

QByteArray AnimationGif::write(const AnimationRequest& request)
{
    StepsToShow steps = RunSteps(request.history, request.from, request.to, request.progress);
    // A GIF counts in hundredths of a second.
    const int delay = std::max(1, (request.delayMs + 5) / 10);

    QByteArray gif;
    GifWriter writer(gif);
    QImage shown;
    for (int step = steps.from; step <= steps.to; ++step) {
        steps.run.goTo(step);
        QImage frame = MomentImage(steps.run, PictureMarks{}, true, request.zoom);
        frame.setDevicePixelRatio(1);
        if (shown.isNull()) {
            writer.start(frame.size());
            writer.put(frame, frame.rect(), nullptr, delay);
        } else {
            const QRect changed = Changed(shown, frame);
            // A step that changes nothing still shows for its time.
            writer.put(frame, changed.isEmpty() ? QRect(0, 0, 1, 1) : changed, &shown, delay);
        }
        shown = std::move(frame);
        if (request.progress && !request.progress->advance())
            throw WorkCancelled{};
    }
    writer.finish();
    return gif;
}

#else

QByteArray AnimationGif::write(const AnimationRequest&)
{
    throw IoError(DiskWriteError, QT_TRANSLATE_NOOP("IoError", "эта сборка программы не записывает анимации"));
}

#endif
