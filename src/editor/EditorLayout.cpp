/*
 * Does the layout arithmetic from numbers alone: thumbnail sizes, the window's first placement,
 * the top panel's height and the tool bar buttons' left edges and widths.
 */
#include "editor/EditorLayout.h"

#include <algorithm>

#include "common/MulDiv.h"

namespace editor {

TSize ThumbnailSize(int width, int height) {
  if (width <= 0 || height <= 0) return {};
  // A 300 x 600 portrait gives 75 x 150. An 800 x 400 picture gives 200 x 100. A square picture
  // takes the landscape case: 200 x 200.
  if (height > width) return {common::MulDiv(150, width, height), 150};
  return {200, common::MulDiv(200, height, width)};
}

TWindowPlacement PlaceWindow(int screenWidth, int screenHeight, std::optional<TBounds> workArea) {
  if (screenWidth > 800) return {{screenWidth / 2 - 400, screenHeight / 2 - 300, 800, 600}, false};
  if (workArea) return {*workArea, false};
  return {{}, true};
}

int TopPanelHeight(int clientHeight, int toolBarHeight, int statusBarHeight) {
  return (clientHeight - toolBarHeight - statusBarHeight) / 2;
}

TToolButtons ToolButtonLayout(int mWidth, const TToolCaptionWidths& captions) {
  constexpr int FirstEditButton = 120, NarrowButton = 46, CaptionMargin = 8, SeparatorGap = 7;
  const auto width = [](int designed, int caption) { return std::max(designed, caption + CaptionMargin); };
  TToolButtons b;
  b.Open = {1, 0, width(4 * mWidth, captions.Open), 0};
  // Each button after Open starts where the one before it ends, except two. Save starts no earlier
  // than 49, and New no earlier than 120 or two separator gaps past Save's end.
  b.Save = {std::max(49, b.Open.Left + b.Open.Width), 0, width(4 * mWidth, captions.Save), 0};
  const int saveEnd = b.Save.Left + b.Save.Width;
  b.New = {std::max(FirstEditButton, saveEnd + 2 * SeparatorGap), 0, width(NarrowButton, captions.New), 0};
  // The separator stays at 105 unless Save ends beyond it; Save ending at 120 moves it to 126.
  b.Separator = std::max(b.Separator, saveEnd + SeparatorGap - 1);
  b.Edit = {b.New.Left + b.New.Width, 0, width(NarrowButton, captions.Edit), 0};
  b.Update = {b.Edit.Left + b.Edit.Width, 0, width(6 * mWidth, captions.Update), 0};
  b.Cancel = {b.Update.Left + b.Update.Width, 0, width(6 * mWidth, captions.Cancel), 0};
  b.Html = {b.Cancel.Left + b.Cancel.Width, 0, width(NarrowButton, captions.Html), 0};
  return b;
}

}  // namespace editor
