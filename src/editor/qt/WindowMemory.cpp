/*
 * Saves and restores the main window's geometry and its splitters' layouts through a
 * TEditorSession, as base64 text. The geometry goes into WindowGeometry, and the splitter states
 * go into Splitters, joined by commas in the order of the splitters vector. RestoreWindow reads
 * them back by the same index, so both calls must get their splitters in the same order. After a
 * geometry is restored, KeepOnScreen pulls the window back inside its screen's available area.
 */
#include "editor/qt/WindowMemory.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStringList>

#include <algorithm>

namespace editor {

namespace {

// Base64 has no comma in its alphabet, so the encoded states can be joined with commas and split
// apart again safely.
QByteArray Decode(const std::string& text) { return QByteArray::fromBase64(QByteArray::fromStdString(text)); }
std::string Encode(const QByteArray& data) { return data.toBase64().toStdString(); }

}  // namespace

void RestoreWindow(QMainWindow& window, const std::vector<QSplitter*>& splitters, const TEditorSession& session) {
  // The window is only kept on screen when a geometry was actually restored; if the restore fails,
  // the window keeps the size it was built with.
  if (!session.WindowGeometry.empty() && window.restoreGeometry(Decode(session.WindowGeometry))) KeepOnScreen(window);
  const QStringList states = QString::fromStdString(session.Splitters).split(',');
  // Only as many splitters as there are saved states are restored; any extra splitters keep their
  // built layout.
  for (size_t i = 0; i < splitters.size() && i < static_cast<size_t>(states.size()); ++i)
    splitters[i]->restoreState(Decode(states[static_cast<int>(i)].toStdString()));
}

void RememberWindow(const QMainWindow& window, const std::vector<QSplitter*>& splitters, TEditorSession& session) {
  session.WindowGeometry = Encode(window.saveGeometry());
  QStringList states;
  for (const QSplitter* splitter : splitters) states << QString::fromStdString(Encode(splitter->saveState()));
  session.Splitters = states.join(',').toStdString();
}

void KeepOnScreen(QWidget& window) {
  if (window.isMaximized() || window.isFullScreen()) return;
  const QScreen* screen = QGuiApplication::screenAt(window.geometry().center());
  if (!screen) screen = QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect area = screen->availableGeometry();
  // The frame (title bar, borders) is known only once the window has been shown; before that,
  // leave room for a usual one.
  const QRect client = window.geometry();
  QRect frame = window.frameGeometry();
  // For example, an 800x600 client at (100,100) with no frame yet is given the frame (96,70) to
  // (903,703), which yields margins of 4, 30, 4 and 4.
  if (frame == client) frame = client.marginsAdded(QMargins(4, 30, 4, 4));
  const QMargins margins(client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
                         frame.bottom() - client.bottom());
  // With a 1366x768 available area and margins of 4, 30, 4 and 4, the client may be at most
  // 1358x734.
  const QSize room = area.size().shrunkBy(margins);
  // boundedTo keeps the least size within room, so each std::clamp below has its low bound at or
  // under its high bound.
  const QSize least = UsableWindowSize.boundedTo(room);
  const QSize size(std::clamp(client.width(), least.width(), room.width()),
                   std::clamp(client.height(), least.height(), room.height()));
  if (size != client.size()) window.resize(size);
  // The highest allowed left puts the frame's right edge on the area's right edge; QRect::right is
  // left + width - 1, hence the + 1. std::max puts a frame wider than the area at the area's left.
  const int left = std::clamp(frame.left(), area.left(), std::max(area.left(), area.right() + 1 - size.width() - margins.left() - margins.right()));
  const int top = std::clamp(frame.top(), area.top(), std::max(area.top(), area.bottom() + 1 - size.height() - margins.top() - margins.bottom()));
  if (left != frame.left() || top != frame.top()) window.move(left, top);  // a window's position is its frame's
}

}  // namespace editor
