#pragma once
// Why a word is replaced or passed over: the states the replace and skip notices carry.

namespace spell {

// Why a word is replaced or passed over, as the replace and skip events report it.
enum TWordEditState {
  wsChange = 0,
  wsChangeAll = 1,
  wsAutomatic = 2,  // an automatic correction, or Auto-Correct
  wsUndoChange = 3,
  wsUndoChangeAll = 4,
  wsUndoAutoCorrect = 5,
  wsIgnore = 10,
  wsIgnoreAll = 11,
  wsAdd = 12,
};

}  // namespace spell
