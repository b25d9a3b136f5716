// Where a program of NARDU finds its data (BOOK.DAT) when the working folder does not hold it.
#pragma once

#include <string>

// The data folder of a program started from programFolder: programFolder itself when it holds BOOK.DAT
// (a build tree), else programFolder/../share/nardu when that holds it (an installed tree moved as a
// whole), else the data folder the program was configured to be installed with.
std::string ProgramDataFolder(const std::string& programFolder);
