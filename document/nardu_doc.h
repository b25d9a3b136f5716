// The document of one game: the CGame it owns for its whole life.
#pragma once

#include <QObject>
#include <QString>

#include "framework/document.h"
#include "rules/game.h"

class CArchive;
struct CFileProblem;
struct CSavedGameRefusal;

// The command that makes the computer move, posted to a view.
inline constexpr int ID_COMPUTER_MOVE = 32771;

class CNARDUDoc : public CDocument {
  Q_OBJECT

 public:
  explicit CNARDUDoc(QObject* parent = nullptr);
  ~CNARDUDoc() override;

  // A new game: RED, the human, to move.
  bool OnNewDocument() override;
  // Writes or reads the game. After reading a game in which the computer is to move, ID_COMPUTER_MOVE is
  // posted to the first view (or to the first view added later), so that it moves once the game shows.
  // A game that cannot be read is refused with the reason in *error (if given) and leaves the document
  // as it was.
  bool Serialize(CArchive& archive, QString* error);
  // Why a saved game was refused, in the user's language.
  static QString RefusalText(const CSavedGameRefusal& refusal);

  // The saved-game file, through Serialize.
  bool SaveToBytes(QByteArray* bytes, QString* error) override;
  bool LoadFromBytes(const QByteArray& bytes, QString* error) override;
  // The saved-game files, read and replaced through the game core's file code, as the engine does.
  bool ReadFileBytes(const QString& path, qint64 maxBytes, QByteArray* bytes, QString* reason,
                     bool* tooLarge) override;
  bool WriteFileBytes(const QString& path, const QByteArray& bytes, QString* reason) override;
  // Why the core's file code refused a file, in the user's language.
  static QString FileProblemText(const CFileProblem& problem);

  // Called by the views after every change of the game (a move, a take-back); emits gameChanged.
  void NotifyGameChanged() { emit gameChanged(); }

  CGame m_game;

 signals:
  // The game changed: a new game, a game read, a move played or taken back.
  void gameChanged();

 private:
  void PostComputerMove();

  bool m_computerMovePending = false;
};
