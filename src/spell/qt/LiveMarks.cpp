/*
 * Keeps a live speller's line caches in step with a QTextDocument, applies the speller's word
 * edits through one text cursor, and draws the zig-zag underline. FollowDocumentChange turns one
 * contentsChange into counts of old and new lines for LinesReplaced. ApplyLiveEdits sorts the
 * edits end-first and makes them inside a single edit block. DrawLiveWave needs only a painter and
 * three coordinates.
 */
#include "spell/qt/LiveMarks.h"

#include <QPolygonF>
#include <QTextBlock>
#include <QTextDocument>
#include <algorithm>

#include "spell/qt/BoxText.h"

namespace spell {
namespace {

// Caps the polyline at this many points, two pixels apart, however wide the span is.
constexpr int MaxWavePoints = 1024;

}  // namespace

// The first changed line keeps its marks, which are worked out again only where its text differs.
void FollowDocumentChange(const QTextDocument& document, int position, int added, int& blockCount, TLiveSpeller* live) {
  const int count = document.blockCount();
  const int first = document.findBlock(position).blockNumber();
  const int lastNew = document.findBlock(position + added).blockNumber();
  // newLines counts the blocks from the change's first block to the end of the inserted text, and
  // the growth in block count gives oldLines. Example: Enter typed in block 3 of 10 gives first 3,
  // lastNew 4, newLines 2, count 11, oldLines 2 - 1 = 1. Both counts are at least 1.
  const int newLines = std::max(lastNew - first + 1, 1);
  const int oldLines = std::max(newLines - (count - blockCount), 1);
  blockCount = count;
  if (live && first >= 0) live->LinesReplaced(first, oldLines, newLines);
}

void ApplyLiveEdits(QTextCursor cursor, std::vector<TLiveEdit> edits, const common::TCodePageTables& letters,
                    const std::function<void()>& beforeEach) {
  // From the end backwards, so that the columns of the edits still to make stay right.
  std::sort(edits.begin(), edits.end(), [](const TLiveEdit& a, const TLiveEdit& b) {
    return a.line != b.line ? a.line > b.line : a.startColumn > b.startColumn;
  });
  const QTextDocument& document = *cursor.document();
  cursor.beginEditBlock();
  for (const TLiveEdit& edit : edits) {
    const QTextBlock block = document.findBlockByNumber(edit.line);
    if (!block.isValid()) continue;
    if (beforeEach) beforeEach();
    // Columns are clamped to block.length() - 1, which leaves out the block separator, so a column
    // past a line's end cannot reach into the next line.
    cursor.setPosition(block.position() + std::min(edit.startColumn, block.length() - 1));
    cursor.setPosition(block.position() + std::min(edit.endColumn, block.length() - 1), QTextCursor::KeepAnchor);
    cursor.insertText(BytesToBox(edit.replacement, letters));
  }
  cursor.endEditBlock();
}

void DrawLiveWave(QPainter& painter, qreal left, qreal right, qreal top) {
  QPolygonF wave;
  bool up = true;
  for (qreal x = left; x < right && wave.size() < MaxWavePoints; x += 2, up = !up) wave << QPointF(x, up ? top : top + 2);
  if (wave.isEmpty()) return;
  // The last point is moved to right, so the wave ends exactly at the word's end even when a step
  // overshot it or the point cap stopped it.
  wave.back().setX(right);
  painter.drawPolyline(wave);
}

}  // namespace spell
