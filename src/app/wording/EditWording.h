#pragma once

#include <QCoreApplication>
#include <QString>

// What an edit of the graph did, or why it was refused: reported by the
// editor as a fact, shown for a moment in the status bar.
struct EditNotice {
    enum class Kind {
        EdgeModeOn,
        VertexAdded,   // a: the new vertex
        VertexRemoved, // a: the vertex removed
        EdgeAdded,     // a, b: its ends
        EdgeRemoved,   // a, b: its ends
        EdgeRefused,   // a, b: its ends
        EdgeMoved,     // a, b: its ends; c: its new place in the list, from 1
        TooManyVertices,
        LastVertex,
    };
    Kind kind = Kind::EdgeModeOn;
    int a = 0;
    int b = 0;
    int c = 0;
};

class EditWording {
    Q_DECLARE_TR_FUNCTIONS(EditWording)

public:
    static QString text(const EditNotice& notice);
};
