#pragma once
// An edit in progress, as far as it can be written down and taken up again: the working copy, the
// page's controls and what was typed that a question file cannot hold yet.
#include <cstdint>
#include <filesystem>
#include <string>

#include "questions/MechQuestion.h"

namespace editor {

enum TEditMode { emBrowse, emNew, emEdit };

inline constexpr int TextTabCount = 6;  // "Question text" and "Answer A" to "Answer E"

struct TEditState {
  TEditMode Mode = emNew;
  int ItemIndex = -1;                 // the entry edited (emEdit)
  questions::TMechQuestion Work;      // the working copy, the current tab's text not yet stored
  questions::TMechQuestion WorkStart; // the working copy as the edit began, controls applied
  size_t WorkSlots = questions::DefaultAnswerSlots;  // answer slots the question had
  int TabIndex = 0;
  std::string EditText;               // the text box, as record text
  int AnswerIndex = -1;
  uint16_t TopicTicks = 0;
  std::filesystem::path PictureSource;  // a picture chosen but not yet copied to the images folder
  bool ReplacePicture = false;          // it replaces the images folder's file of the same name
  bool ThumbnailTicked = true;
};

}  // namespace editor
