#pragma once

class QTextDocument;

// Keeps the shaped glyphs of every line of `document`, from its layout to
// its painting and on to the next. By default a document drops them after
// laying a line out and shapes the line again each time it is painted: at
// every step of an automatic run, that cost more than the layout itself.
void KeepShapedGlyphs(QTextDocument& document);
