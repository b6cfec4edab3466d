#include "editor/EditorLayout.h"

#include "common/MulDiv.h"

namespace editor {

TSize ThumbnailSize(int width, int height) {
  if (width <= 0 || height <= 0) return {};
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

TToolButtons ToolButtonLayout(int mWidth) {
  constexpr int FirstEditButton = 120, NarrowButton = 46;
  TToolButtons b;
  b.Open = {1, 0, 4 * mWidth, 0};
  b.Save = {49, 0, 4 * mWidth, 0};
  b.New = {FirstEditButton, 0, NarrowButton, 0};
  b.Edit = {b.New.Left + b.New.Width, 0, NarrowButton, 0};
  b.Update = {b.Edit.Left + b.Edit.Width, 0, 6 * mWidth, 0};
  b.Cancel = {b.Update.Left + b.Update.Width, 0, 6 * mWidth, 0};
  b.Html = {b.Cancel.Left + b.Cancel.Width, 0, NarrowButton, 0};
  return b;
}

}  // namespace editor
