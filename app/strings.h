// The texts of the desktop program: window titles, the document type, every command's status-bar
// prompt and tool tip (prompt, a line feed, then the tip), the status bar panes and the framework's
// messages.
#pragma once

#include <QCoreApplication>
#include <QString>

namespace Strings {

inline constexpr const char* kMainTitle = "NARDU";
inline constexpr const char* kAppTitle = "NARDU";

// The document type: window title (none), document name, file-new name, filter name, filter extension,
// shell type id and shell type name, separated by line feeds.
inline constexpr const char* kDocumentType =
    "\nNARDU\nNARDU\nNARDU Files (*.nrd)\n.nrd\nNARDU.Document\nNARDU Document";

inline constexpr const char* kIdleMessage = "For Help, press F1";
inline constexpr const char* kContextHelpMessage = "Select an object on which to get Help";

inline constexpr const char* kFileNew = "Create a new document\nNew";
inline constexpr const char* kFileOpen = "Open an existing document\nOpen";
inline constexpr const char* kFileClose = "Close the active document\nClose";
inline constexpr const char* kFileSave = "Save the active document\nSave";
inline constexpr const char* kFileSaveAs = "Save the active document with a new name\nSave As";
inline constexpr const char* kFilePrintSetup = "Change the printer and printing options\nPrint Setup";
inline constexpr const char* kFilePrint = "Print the active document\nPrint";
inline constexpr const char* kFilePrintPreview = "Display full pages\nPrint Preview";
inline constexpr const char* kFileRecent = "Open this document";
inline constexpr const char* kEditCopy = "Copy the selection and put it on the Clipboard\nCopy";
inline constexpr const char* kEditCut = "Cut the selection and put it on the Clipboard\nCut";
inline constexpr const char* kEditPaste = "Insert Clipboard contents\nPaste";
inline constexpr const char* kEditUndo = "Undo the last action\nUndo";
inline constexpr const char* kWindowNew = "Open another window for the active document\nNew Window";
inline constexpr const char* kWindowArrange = "Arrange icons at the bottom of the window\nArrange Icons";
inline constexpr const char* kWindowCascade = "Arrange windows so they overlap\nCascade Windows";
inline constexpr const char* kWindowTile = "Arrange windows as non-overlapping tiles\nTile Windows";
inline constexpr const char* kAppAbout = "Display program information, version number and copyright\nAbout";
inline constexpr const char* kAppExit = "Quit the application; prompts to save documents\nExit";
inline constexpr const char* kHelpFinder = "List Help topics\nHelp Topics";
inline constexpr const char* kContextHelp = "Display help for clicked on buttons, menus and windows\nHelp";
inline constexpr const char* kHelp = "Display help for current task or command\nHelp";
inline constexpr const char* kNextPane = "Switch to the next window pane\nNext Pane";
inline constexpr const char* kPrevPane = "Switch back to the previous window pane\nPrevious Pane";
inline constexpr const char* kViewToolbar = "Show or hide the toolbar\nToggle ToolBar";
inline constexpr const char* kViewStatusBar = "Show or hide the status bar\nToggle StatusBar";
inline constexpr const char* kPreviewClose = "Close print preview mode\nCancel Preview";

inline constexpr const char* kIndicatorCaps = "CAP";
inline constexpr const char* kIndicatorNum = "NUM";
inline constexpr const char* kIndicatorScroll = "SCRL";

// The prompts of a game window's system menu.
inline constexpr const char* kScSize = "Change the window size";
inline constexpr const char* kScMove = "Change the window position";
inline constexpr const char* kScMinimize = "Reduce the window to an icon";
inline constexpr const char* kScMaximize = "Enlarge the window to full size";
inline constexpr const char* kScNextWindow = "Switch to the next document window";
inline constexpr const char* kScPrevWindow = "Switch to the previous document window";
inline constexpr const char* kScClose = "Close the active window and prompts to save the documents";
inline constexpr const char* kScRestore = "Restore the window to normal size";
inline constexpr const char* kScTaskList = "Activate Task List";
inline constexpr const char* kScActivate = "Activate this window";

// The framework's document messages; %1 is a file name or a document title, %2 a reason.
inline constexpr const char* kAskToSave = "Save changes to %1?";
inline constexpr const char* kFileNotFound = "%1 was not found.";
inline constexpr const char* kFileNotReadable = "%1 could not be read: %2.";
inline constexpr const char* kBadFormat = "Unexpected file format.\n\n%1 is not a NARDU saved game: %2.";
inline constexpr const char* kFailedToSave = "Failed to save document.\n\n%1 could not be written: %2.";
inline constexpr const char* kRecentDropped = "It has been removed from the recent file list.";
inline constexpr const char* kFailedToCreate = "Failed to create empty document.";
inline constexpr const char* kReasonFolder = "it is a folder";
inline constexpr const char* kReasonNotAFile = "it is not a regular file";
inline constexpr const char* kReasonTooLarge = "it is far too large";

// The About box.
inline constexpr const char* kAboutCaption = "About NARDU";
inline constexpr const char* kAboutVersionLine = "NARDU Version for Windows";

// The text of a string-table entry in the user's language.
inline QString Text(const char* text) {
  return QCoreApplication::translate("Strings", text);
}

// The part before the line feed: the status-bar prompt.
inline QString PromptOf(const char* text) {
  return Text(text).section(QLatin1Char('\n'), 0, 0);
}

// The part after the line feed: the tool tip (the prompt when there is none).
inline QString TipOf(const char* text) {
  const QString full = Text(text);
  return full.contains(QLatin1Char('\n')) ? full.section(QLatin1Char('\n'), 1) : full;
}

// Field `index` (0..6) of the document type string.
inline QString DocumentTypeField(int index) {
  return Text(kDocumentType).section(QLatin1Char('\n'), index, index);
}

}  // namespace Strings
