// Saved games on disk, for both programs: reading a whole regular file without ever blocking on a FIFO
// or a device, and replacing a file so that a failed write never harms the old one.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "document/saved_game.h"
#include "rules/game.h"

// The largest saved game there is: the header, the board and a full history.
inline constexpr size_t kLongestSavedGame = 8 + 2 * kSquareCount + 8 * kMaxGameMoves;

// Reads the whole file into *bytes. Refused, with the reason in *error: a path that is not there or
// cannot be opened, a folder, a FIFO, a device or a socket (checked on the opened file, which is opened
// without waiting for a writer), and a file longer than maxBytes.
bool ReadRegularFile(const std::string& path, size_t maxBytes, std::vector<uint8_t>* bytes,
                     std::string* error);

// Replaces the file at path by the bytes, as an editor saves:
// 1. A symbolic link is followed: the file it names is replaced, and the link stays.
// 2. The bytes go to a new temporary file of a unique name in the target's folder (never one that is
//    there already), which is written, flushed to the disk and then renamed over the target.
// 3. The new file has the old one's permissions; a new target gets the usual ones for the user's umask.
// 4. A target that is not a regular file, or that the user may not write, is refused and left alone.
// 5. On any failure the temporary file is removed and the target is as it was; *error says why.
bool WriteFileReplacing(const std::string& path, const std::vector<uint8_t>& bytes, std::string* error);

// Reads a saved game from the bytes of a file into *game, as LoadGameFile does; bytes after the longest
// game there is are never read.
bool GameFromSavedBytes(const std::vector<uint8_t>& bytes, CGame* game, std::string* error,
                        CSavedGameRefusal* refusal = nullptr);
// Reads a saved game from the file into *game (a fresh game object is best: it is only changed when the
// file is accepted). On refusal *error says why and *refusal (if given) holds the saved-game reason.
bool LoadGameFile(const std::string& path, CGame* game, std::string* error,
                  CSavedGameRefusal* refusal = nullptr);
// Writes the game to the file through WriteFileReplacing; *bytesWritten (if given) is the file's size.
bool SaveGameFile(const std::string& path, CGame& game, std::string* error, size_t* bytesWritten = nullptr);
