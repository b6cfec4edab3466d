#pragma once
// The arithmetic of the main window's layout, apart from any widgets.
#include <optional>

namespace editor {

struct TSize {
  int Width = 0, Height = 0;
  bool operator==(const TSize&) const = default;
};

struct TBounds {
  int Left = 0, Top = 0, Width = 0, Height = 0;
  bool operator==(const TBounds&) const = default;
};

// The reduced size of a W x H picture: height 150 for portrait pictures, width 200 for all others.
// Nothing sensible exists for an empty picture: it gets 0 x 0.
TSize ThumbnailSize(int width, int height);

struct TWindowPlacement {
  TBounds Bounds;
  bool Maximised = false;
};

// 800 x 600 centred on screens wider than 800 pixels; otherwise the work area, or maximised when
// the work area is unknown.
TWindowPlacement PlaceWindow(int screenWidth, int screenHeight, std::optional<TBounds> workArea);

// The edit page's top panel gets half of what the tool bar and the status bar leave.
int TopPanelHeight(int clientHeight, int toolBarHeight, int statusBarHeight);

// Left edges and widths of the tool bar buttons for an "m" of the given width. A caption wider
// than its button's place (in another language) widens the button and moves those after it.
struct TToolButtons {
  TBounds Open, Save, New, Edit, Update, Cancel, Html;  // Top and Height are 0: the bar places them
  int Separator = 105;                                   // the line between the file and the edit buttons
};
struct TToolCaptionWidths {
  int Open = 0, Save = 0, New = 0, Edit = 0, Update = 0, Cancel = 0, Html = 0;
};
TToolButtons ToolButtonLayout(int mWidth, const TToolCaptionWidths& captions = {});

}  // namespace editor
