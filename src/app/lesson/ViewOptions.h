#pragma once

#include <QObject>

#include <algorithm>

class Lesson;

// How the lesson is shown, beside where it stands: the panel, the marks
// over the pictures, and the edge mode with its picked vertex. A new graph
// lets go of the picked vertex.
class ViewOptions : public QObject {
    Q_OBJECT

public:
    explicit ViewOptions(Lesson& lesson, QObject* parent = nullptr);

    bool panelShown() const { return panelShown_; }
    bool hintsShown() const { return hintsShown_; }
    // The palette that every student can tell apart, instead of the original.
    bool distinctColours() const { return distinctColours_; }
    // How much larger than the form's own size the student wants the form,
    // the pictures and the panel, from MinZoom to MaxZoom: what is remembered.
    qreal zoom() const { return zoom_; }
    // The zoom shown: the one wanted, or less where the screen has no more
    // room (see setZoomCap).
    qreal shownZoom() const { return std::min(zoom_, zoomCap_); }
    static constexpr qreal MinZoom = 0.5;
    static constexpr qreal MaxZoom = 4;
    // Full screen, the picture as large as the screen allows.
    bool presenting() const { return presenting_; }
    bool edgeMode() const { return edgeMode_; }
    // The vertex picked in edge mode, 0 for none.
    int picked() const { return picked_; }
    // The vertex whose path from the source is shown (or said to be
    // unreachable), 0 for none.
    int pathTarget() const { return pathTarget_; }

    void setPanelShown(bool shown);
    void setHintsShown(bool shown);
    void setDistinctColours(bool on);
    // Any value outside the range is brought into it; one that is not a
    // number gives the form's own size.
    void setZoom(qreal zoom);
    // The next step up or down from the zoom shown.
    void zoomIn();
    void zoomOut();
    // The largest zoom the screen has room for; the wanted zoom stays.
    void setZoomCap(qreal cap);
    void setPresenting(bool on);
    // Either way the picked vertex is let go.
    void setEdgeMode(bool on);
    void pick(int vertex);
    void showPathTo(int vertex);

signals:
    void changed();

private:
    template <typename T>
    void set(T& field, T value);

    bool panelShown_ = true;
    bool hintsShown_ = false;
    bool distinctColours_ = false;
    qreal zoom_ = 1;
    qreal zoomCap_ = MaxZoom;
    bool presenting_ = false;
    bool edgeMode_ = false;
    int picked_ = 0;
    int pathTarget_ = 0;
};
