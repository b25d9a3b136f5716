// The score an analysis gave a position, kept in a move's comment as "[%eval 0.35]" (RED's side, in
// pawns) or "[%eval #3]" / "[%eval #-2]" (mate in so many moves, won by RED / by BLACK), and how much a
// move lost by it: inaccuracy, mistake, blunder.
#pragma once

#include <optional>
#include <string>
#include <string_view>

struct CMoveScore {
  bool mate = false;
  // Centipawns from RED's side, when not a mate.
  int centipawns = 0;
  // Moves to mate (0: the side to move is mated now), and who mates.
  int mateMoves = 0;
  bool redMates = false;

  static CMoveScore Pawns(int centipawns) { return {false, centipawns, 0, false}; }
  static CMoveScore Mate(int moves, bool redMates) { return {true, 0, moves, redMates}; }
  // RED's score in pawns held to +-kScoreClip; a mate counts as the clip.
  double ClippedPawns() const;
  friend bool operator==(const CMoveScore&, const CMoveScore&) = default;
};

// The furthest a score goes on the graph and in the losses the marks are judged by, in pawns.
inline constexpr double kScoreClip = 10.0;
// What a move may lose, in pawns of its own side's score, before it is marked.
inline constexpr double kInaccuracyLoss = 0.5;
inline constexpr double kMistakeLoss = 1.0;
inline constexpr double kBlunderLoss = 2.0;

// The score as the comment's text: "[%eval 0.35]", "[%eval -1.20]", "[%eval #3]", "[%eval #-2]".
std::string ScoreComment(const CMoveScore& score);
// The score in a comment ("[%eval …]" anywhere in it); none when it has none or it cannot be read.
std::optional<CMoveScore> ScoreInComment(std::string_view comment);
// The comment with its score replaced by this one, or the score put in front of the rest.
std::string WithScore(std::string_view comment, const CMoveScore& score);

enum class MoveMark { kNone, kInaccuracy, kMistake, kBlunder };
// The mark of a move by the scores before and after it; moverIsRed: RED played it.
MoveMark MarkOfMove(const CMoveScore& before, const CMoveScore& after, bool moverIsRed);
// "?!", "?", "??" or "".
const char* MarkText(MoveMark mark);
