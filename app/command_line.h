// The desktop program's command line: the options, declared once in CCommandLine, read with
// QCommandLineParser; --help, --version and a bad command line are answered on the terminal.
#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <optional>

// What the command line asks for.
struct CCommandLineInfo {
  enum ShellCommand { FileNew, FileOpen, FilePrint, ShowHelp, ShowVersion, BadCommandLine };
  ShellCommand m_nShellCommand = FileNew;
  QString m_strFileName;
  QStringList m_fileNames;  // every game named, in order (m_strFileName is the last)
  QString m_enginePath;     // --engine: the opponent of this run's new games, as an absolute path
  QString m_level;          // --level: the level of this run's new games
  QString m_strError;       // why the command line was refused (BadCommandLine)

  // Whether the command line is answered on the terminal, without a window.
  bool AnswersOnTerminal() const {
    return m_nShellCommand == ShowHelp || m_nShellCommand == ShowVersion || m_nShellCommand == BadCommandLine;
  }
};

// The program's options. To add one: a member here, added to the parser in the constructor, read in
// Parse; --help then lists it.
class CCommandLine {
  Q_DECLARE_TR_FUNCTIONS(CCommandLine)

 public:
  CCommandLine();

  // Reads the command line without the program's name: no file name is a new game; a file name opens
  // that game; --print (-p, or /p) with a file name prints it and ends. "--" ends the options. With
  // several file names each is opened (the last one is printed). --engine names an engine program and
  // --level a level (their keys, as --help lists them) for the new games of this run. An option the program
  // does not know, or one without its value, is a bad command line.
  CCommandLineInfo Parse(const QStringList& arguments);

  // The text --help prints: the usage line, the options, the arguments.
  QString HelpText() const { return m_parser.helpText(); }

 private:
  QCommandLineParser m_parser;
  QCommandLineOption m_help;
  QCommandLineOption m_version;
  QCommandLineOption m_print;
  QCommandLineOption m_engine;
  QCommandLineOption m_level;
};

CCommandLineInfo ParseCommandLine(const QStringList& arguments);

// The line --version prints.
QString VersionText();

// Answers --help and --version on standard output and a bad command line, with the usage, on standard
// error. Returns the exit status (0, or 2 for a bad command line), or nothing when the program is to
// start.
std::optional<int> AnswerOnTerminal(const CCommandLineInfo& info);
