/*
 * Turns on layout caching for a document's blocks, first for the whole text, then for the blocks
 * of each change.
 */
#include "ShapedGlyphs.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

namespace {

void KeepGlyphsOf(const QTextDocument& document, int from, int to)
{
    // A position past the text finds no block, which leaves `end` invalid, and the loop runs
    // through the last block.
    const QTextBlock end = document.findBlock(to).next();
    for (QTextBlock block = document.findBlock(from); block.isValid() && block != end; block = block.next())
        block.layout()->setCacheEnabled(true);
}

} // namespace

void KeepShapedGlyphs(QTextDocument& document)
{
    KeepGlyphsOf(document, 0, document.characterCount());
    // Before the layout of each change, which the document starts right after.
    QObject::connect(&document, &QTextDocument::contentsChange, &document,
                     [&document](int from, int, int added) { KeepGlyphsOf(document, from, from + added); });
}
