// The process-wide opening book: the lines of BOOK.DAT, read once per run and shared by every game.
#pragma once

#include <string>
#include <vector>

// The book's lines in file order; one byte per square, two bytes per move.
extern std::vector<std::string> g_openingBook;
// Set by the first LoadBook, whatever its outcome.
extern bool g_bookLoadTried;
// Set as soon as one line has been stored; while false the book proposes nothing.
extern bool g_bookLoaded;

// Reads the book the first time it is called in the run; returns g_bookLoaded.
bool LoadBook();

// Where LoadBook looks for BOOK.DAT when the working directory has none: the program's data folder.
void SetBookDataFolder(const std::string& folder);

// Makes the next LoadBook read this file, forgetting any book read before (the engine's BookFile option).
// A relative path is looked for as BOOK.DAT is: in the working directory, then in the data folder. An
// empty path means BOOK.DAT.
void SetBookFile(const std::string& path);
