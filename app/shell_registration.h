// The saved-game type's registration with the desktop: a shared-mime-info type for *.nrd and a desktop
// entry with Open and Print actions, written for the current user at every start.
#pragma once

#include <QIcon>
#include <QString>
#include <QStringList>
#include <optional>

// The program's icon and the saved-game icon, each with every size bundled in the resources, so that a
// window or label takes the one that fits its size and the screen's pixel ratio.
QIcon ProgramIcon();
QIcon DocumentIcon();

// The user's data folder: XDG_DATA_HOME when it is set to an absolute path, else ~/.local/share.
QString UserDataHome();

// One argument of a desktop entry's Exec key, quoted and escaped so that every launcher hands exactly
// this text to the program: double quotes around it, a backslash before '"', '`', '$' and '\', '%'
// doubled, then the escapes of a string value (a backslash doubled again). Returns nothing for text
// that a desktop entry cannot carry safely (control characters such as a line feed).
std::optional<QString> QuoteExecArgument(const QString& argument);

// The shared-mime-info package of the saved-game type (mime/packages/nardu.xml), as the resources hold it.
QString MimePackageXml();

// The desktop entry (applications/nardu.desktop) that starts the program at `programPath`: the resources'
// template with the quoted path in its Exec lines; nothing when the path cannot be written into one
// safely.
std::optional<QString> DesktopEntry(const QString& programPath);

struct CShellRegistrationResult {
  bool changed = false;  // some file was written because it was missing or different
  QStringList errors;    // what could not be written, and why
};

// Writes the MIME package, the desktop entry and the icons under `dataHome` where they are missing or
// differ; when something changed and `runTools` is set, starts update-mime-database and
// update-desktop-database (if installed) without waiting for them. Never fails the caller: problems are
// collected in the result.
CShellRegistrationResult RegisterShellFileTypes(const QString& programPath, const QString& dataHome,
                                                bool runTools);
