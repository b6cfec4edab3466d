#pragma once
// What every box with live spelling shares: its line caches follow the document's changes, and
// a marked word is underlined with the same zig-zag.
#include <QPainter>
#include <QTextCursor>
#include <functional>
#include <vector>

#include "spell/core/LiveSpeller.h"

class QTextDocument;

#include "common/CodePage.h"

namespace spell {

// Tells the speller which lines a change of the document replaced (the document's
// contentsChange); blockCount is the number of lines before the change, and is brought up to date.
void FollowDocumentChange(const QTextDocument& document, int position, int added, int& blockCount, TLiveSpeller* live);

// Makes the edits through the box's own cursor as one undo step, which gives back exactly what
// was there and puts the caret back; beforeEach runs before each word is changed.
void ApplyLiveEdits(QTextCursor cursor, std::vector<TLiveEdit> edits, const common::TCodePageTables& letters,
                    const std::function<void()>& beforeEach);

// A zig-zag two pixels high in steps of two pixels from left to right, its last point on the right.
void DrawLiveWave(QPainter& painter, qreal left, qreal right, qreal top);

}  // namespace spell
