#!/usr/bin/env python3
"""Builds and checks NARDU's opening book, res/BOOK.DAT, with fairy-stockfish.

  tools/make_book.py            writes res/BOOK.DAT (hours of engine time; --jobs engines at once)
  tools/make_book.py --check    checks res/BOOK.DAT (or the file given with --book) and prints its figures

The computer always plays BLACK, so the book is a tree of BLACK answers to the moves a human plays as RED.
It grows from the first moves of RED listed in FIRST_MOVES. BLACK answers each with the engine's best move
and, in a second tree, with another move that costs at most BLACK_MARGIN_CP against it; after that BLACK
always plays the engine's best move. RED plays the moves of NAMED_RED where they apply and otherwise the
engine's choices: its top move, and at the branch plies of the tree also its next choices within
RED_MARGIN_CP of the top (at RED_DEPTH: RED's moves are the moves people play, they need not be best).
Every line ends after a BLACK move, at ply MIN_PLIES or, when BLACK stands better there, at ply
MIN_PLIES + 2; a line that ends worse than END_FLOOR_CP for BLACK in both is dropped.

Every judgement of a book move or an end position is one search: fairy-stockfish at DEPTH, one thread,
HASH_MB of hash cleared before the search, one principal variation unless said otherwise. A search
repeats exactly, so a build writes the same file on a rerun and --check reproduces the build's figures. A
BLACK move that is not the best has as its margin the best variation's score less its own in a search of
MARGIN_PV variations (or, when it is not among them, less the score of a search restricted to it).

--check verifies the shipped file: every line a legal game by NARDU's own rules (through nardu-engine)
and by fairy-stockfish's, every line MIN_PLIES to MAX_PLIES plies and ending after BLACK's move, at least
MIN_LINES lines, every end score at least END_FLOOR_CP for BLACK and their median at least
END_MEDIAN_CP, every BLACK move within BLACK_MARGIN_CP of the best, and every first move of COVERAGE
answered (with its mirror image through the book's symmetry) by at least two BLACK replies; and the score
written after each line is the one its search gives now, so that a build's figures are seen to repeat.

The file keeps the order of FIRST_MOVES, and within a first move the best answer's lines come first: the
program plays the first line that matches the game, in any of the four board symmetries.

Book notation: a square is a file letter A-I from RED's left and a rank digit 0-9 counted from RED's side;
fairy-stockfish writes the same square with a lower-case letter and a rank 1-10 (H2E2 is h3e3), and
nardu-engine with a lower-case letter and the same digit (h2e2).
"""

import argparse
import json
import multiprocessing
import os
import re
import statistics
import subprocess
import sys
import time

ENGINE = os.environ.get("FAIRY_STOCKFISH", "/usr/games/fairy-stockfish")
ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
BOOK_PATH = os.path.join(ROOT, "res", "BOOK.DAT")
NARDU_ENGINE = os.path.join(ROOT, "build", "release", "engine", "nardu-engine")

DEPTH = 16
HASH_MB = 16
MARGIN_PV = 4
RED_DEPTH = 12
RED_CHOICES = 3
WIDE_CHOICES = 6
RED_MARGIN_CP = 100
BLACK_MARGIN_CP = 40
END_FLOOR_CP = -100
END_MEDIAN_CP = -40
MIN_PLIES = 16
MAX_PLIES = 24
MIN_LINES = 300
MATE_CP = 30000

# The plies (1 is RED's first move) at which RED branches into its next choices, and into how many moves.
MAIN_BRANCHES = {3: 2, 5: 2, 9: 2, 13: 2, 15: 2}
SECOND_BRANCHES = {11: 2, 13: 2, 15: 2}
SMALL_MAIN_BRANCHES = {5: 2, 11: 2, 13: 2, 15: 2}
SMALL_SECOND_BRANCHES = {13: 2, 15: 2}

# RED moves that players choose more often than the engine does, played at the branch ply they meet, before
# the engine's choices.
NAMED_RED = {
    "H2E2 B9C7": "H0G2",  # the central cannon's horse
}

# RED's first moves, the most played first: (name, move, branches after BLACK's best answer, branches after
# its second answer).
FIRST_MOVES = [
    ("Central cannon", "H2E2", MAIN_BRANCHES, SECOND_BRANCHES),
    ("Elephant opening", "G0E2", MAIN_BRANCHES, SECOND_BRANCHES),
    ("Pawn opening", "C3C4", MAIN_BRANCHES, SECOND_BRANCHES),
    ("Horse opening", "H0G2", MAIN_BRANCHES, SECOND_BRANCHES),
    ("Cross-palace cannon", "H2D2", MAIN_BRANCHES, SECOND_BRANCHES),
    ("Advisor-corner cannon", "H2F2", MAIN_BRANCHES, SECOND_BRANCHES),
    ("Advisor opening", "F0E1", MAIN_BRANCHES, SECOND_BRANCHES),
    ("Edge cannon", "H2I2", MAIN_BRANCHES, SECOND_BRANCHES),
    ("Central pawn", "E3E4", SMALL_MAIN_BRANCHES, SMALL_SECOND_BRANCHES),
    ("Edge horse", "H0I2", SMALL_MAIN_BRANCHES, SMALL_SECOND_BRANCHES),
]

# The first moves the book must answer, each with two replies at least; the mirror images are served by
# the book's left-right symmetry.
COVERAGE = [
    ("central cannon", "H2E2"), ("central cannon, left", "B2E2"),
    ("cross-palace cannon", "H2D2"), ("cross-palace cannon, left", "B2F2"),
    ("advisor-corner cannon", "H2F2"), ("advisor-corner cannon, left", "B2D2"),
    ("edge cannon", "H2I2"), ("edge cannon, left", "B2A2"),
    ("elephant", "G0E2"), ("elephant, left", "C0E2"),
    ("pawn on the seventh file", "C3C4"), ("pawn on the third file", "G3G4"),
    ("horse", "H0G2"), ("horse, left", "B0C2"),
    ("advisor", "F0E1"), ("advisor, left", "D0E1"),
    ("central pawn", "E3E4"),
    ("edge horse", "H0I2"), ("edge horse, left", "B0A2"),
]


def to_engine(move):
    """H2E2 -> h3e3."""
    return f"{move[0].lower()}{int(move[1]) + 1}{move[2].lower()}{int(move[3]) + 1}"


def from_engine(move):
    """h3e3 -> H2E2; a10a9 -> A9A8."""
    m = re.fullmatch(r"([a-i])(\d+)([a-i])(\d+)", move)
    if not m:
        raise ValueError(f"not a move: {move}")
    return f"{m[1].upper()}{int(m[2]) - 1}{m[3].upper()}{int(m[4]) - 1}"


def square_index(text):
    """A book square (A0) as the program's square number: row 0 is BLACK's back rank."""
    return (9 - int(text[1])) * 9 + ord(text[0]) - ord("A")


def transform(square, symmetry):
    if symmetry == 1:
        return square - 2 * (square % 9) + 8
    if symmetry == 2:
        return square - 18 * (square // 9) + 81
    if symmetry == 3:
        return 89 - square
    return square


def line_bytes(moves, symmetry=0):
    return bytes(transform(square_index(m[i:i + 2]), symmetry) for m in moves for i in (0, 2))


def square_name(square):
    return f"{chr(ord('A') + square % 9)}{9 - square // 9}"


def mirror_move(move):
    """The move mirrored left to right."""
    return "".join(square_name(transform(square_index(move[i:i + 2]), 1)) for i in (0, 2))


def clear_line(moves):
    return " ".join(moves) if moves else "the start"


class Engine:
    """One fairy-stockfish process."""

    def __init__(self):
        try:
            self.proc = subprocess.Popen([ENGINE], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                         stderr=subprocess.DEVNULL, text=True, bufsize=1)
        except OSError as error:
            raise SystemExit(f"cannot start fairy-stockfish ({ENGINE}): {error}")
        self.send("uci")
        self.read_until("uciok")
        for option in ("UCI_Variant value xiangqi", "Threads value 1", f"Hash value {HASH_MB}"):
            self.send(f"setoption name {option}")
        self.ready()

    def send(self, text):
        self.proc.stdin.write(text + "\n")
        self.proc.stdin.flush()

    def read_until(self, prefix):
        lines = []
        while True:
            line = self.proc.stdout.readline()
            if not line:
                raise RuntimeError("fairy-stockfish ended unexpectedly")
            lines.append(line.strip())
            if line.startswith(prefix):
                return lines

    def ready(self):
        self.send("isready")
        self.read_until("readyok")

    def position(self, moves):
        self.send("ucinewgame")
        self.send("setoption name Clear Hash")
        self.ready()
        self.send("position startpos" + (" moves " + " ".join(to_engine(m) for m in moves) if moves else ""))

    def legal_moves(self, moves):
        self.position(moves)
        self.send("go perft 1")
        out = self.read_until("Nodes searched")
        return sorted(from_engine(l.split(":")[0]) for l in out if re.match(r"[a-i]\d+[a-i]\d+:", l))

    def search(self, moves, depth, multipv=1, only=None):
        """The engine's best moves, best first, as [move, score in centipawns for the side to move]."""
        self.send(f"setoption name MultiPV value {multipv}")
        self.position(moves)
        self.send(f"go depth {depth}" + (f" searchmoves {to_engine(only)}" if only else ""))
        out = self.read_until("bestmove")
        best = {}
        for line in out:
            m = re.match(r"info depth (\d+) .*?multipv (\d+) score (cp|mate) (-?\d+)( lowerbound| upperbound)?"
                         r" .*? pv (\S+)", line)
            if m and not m[5]:
                score = int(m[4]) if m[3] == "cp" else (MATE_CP if int(m[4]) > 0 else -MATE_CP)
                best[int(m[2])] = [from_engine(m[6]), score]
        result = [best[k] for k in sorted(best)]
        if not result:  # no legal move
            bm = out[-1].split()[1]
            result = [] if bm == "(none)" else [[from_engine(bm), 0]]
        return result


_engine = None


def run_task(task):
    """One question for this process's engine: ("legal", moves), ("best", moves), ("multi", moves),
    ("only", moves, move), ("choices", moves) or ("wide", moves)."""
    global _engine
    if _engine is None:
        _engine = Engine()
    kind, moves = task[0], list(task[1])
    if kind == "legal":
        return task, _engine.legal_moves(moves)
    if kind == "best":
        return task, _engine.search(moves, DEPTH)
    if kind == "multi":
        return task, _engine.search(moves, DEPTH, multipv=MARGIN_PV)
    if kind == "only":
        return task, _engine.search(moves, DEPTH, only=task[2])
    if kind == "choices":
        return task, _engine.search(moves, RED_DEPTH, multipv=RED_CHOICES)
    if kind == "wide":
        return task, _engine.search(moves, RED_DEPTH, multipv=WIDE_CHOICES)
    raise ValueError(kind)


class Oracle:
    """Answers engine questions in parallel, remembering every answer (and, with a cache file, keeping
    them across runs)."""

    def __init__(self, jobs, cache_path=None):
        self.pool = multiprocessing.Pool(jobs)
        self.answers = {}
        self.cache_file = None
        self.searches = 0
        if cache_path:
            if os.path.exists(cache_path):
                with open(cache_path, encoding="ascii") as f:
                    for text in f:
                        key, value = json.loads(text)
                        self.answers[self.key(key)] = value
            self.cache_file = open(cache_path, "a", encoding="ascii")

    @staticmethod
    def key(task):
        return (task[0], tuple(task[1])) + tuple(task[2:])

    def ask(self, tasks):
        """Answers all the tasks, the new ones in parallel."""
        todo = list(dict.fromkeys(key for key in map(self.key, tasks) if key not in self.answers))
        for key, answer in self.pool.imap_unordered(run_task, todo):
            self.answers[key] = answer
            if key[0] != "legal":
                self.searches += 1
            if self.cache_file:
                self.cache_file.write(json.dumps([[key[0], list(key[1])] + list(key[2:]), answer]) + "\n")
                self.cache_file.flush()
        return [self.answers[self.key(task)] for task in tasks]

    def one(self, task):
        return self.ask([task])[0]

    def close(self):
        self.pool.close()
        self.pool.join()
        if self.cache_file:
            self.cache_file.close()


def margins(oracle, nodes):
    """For each (moves, move) with BLACK to move: how many centipawns the move gives away against the
    engine's best move. A move that is not the best is measured in one search of MARGIN_PV variations
    beside the best one, or, when it is not among them, alone (searchmoves) against the best."""
    best = oracle.ask([("best", moves) for moves, _ in nodes])
    others = [(moves, move) for (moves, move), b in zip(nodes, best) if b[0][0] != move]
    multi = dict(zip((tuple(moves) for moves, _ in others), oracle.ask([("multi", moves) for moves, _ in others])))
    alone = [("only", moves, move) for moves, move in others if move not in dict(multi[tuple(moves)])]
    oracle.ask(alone)
    result = []
    for (moves, move), b in zip(nodes, best):
        if b[0][0] == move:
            result.append(0)
            continue
        variations = multi[tuple(moves)]
        if move in dict(variations):
            result.append(variations[0][1] - dict(variations)[move])
        else:
            result.append(b[0][1] - oracle.one(("only", moves, move))[0][1])
    return result


def end_scores(oracle, lines):
    """The engine's score of each line's last position (RED to move), from BLACK's side."""
    return [-answer[0][1] for answer in oracle.ask([("best", moves) for moves in lines])]


def grow(oracle, roots):
    """Grows each root (its moves so far, its branch plies) to MIN_PLIES plies, BLACK playing its best move
    and RED its top choices; returns, for each root, its lines in order (RED's top choice first)."""
    pending = [[(list(moves), branches)] for moves, branches in roots]
    while any(len(moves) < MIN_PLIES for group in pending for moves, _ in group):
        tasks = []
        for group in pending:
            for moves, _ in group:
                if len(moves) < MIN_PLIES:
                    tasks.append(("best", moves) if len(moves) % 2 else ("choices", moves))
        oracle.ask(tasks)
        grown = []
        for group in pending:
            new_group = []
            for moves, branches in group:
                if len(moves) >= MIN_PLIES:
                    new_group.append((moves, branches))
                elif len(moves) % 2:
                    answer = oracle.one(("best", moves))
                    if answer:
                        new_group.append((moves + [answer[0][0]], branches))
                else:
                    for move in red_choices(oracle.one(("choices", moves)), moves, branches.get(len(moves) + 1, 1)):
                        new_group.append((moves + [move], branches))
            grown.append(new_group)
        pending = grown
    return [[moves for moves, _ in group] for group in pending]


def red_choices(answer, moves, count):
    """RED's named move, if any, and its top choices within RED_MARGIN_CP of its best, leaving out a move
    whose line is the mirror image of one already chosen (the book's symmetry serves it)."""
    named = NAMED_RED.get(" ".join(moves))
    chosen = [named] if named else []
    for move, score in answer:
        if len(chosen) == count or score < answer[0][1] - RED_MARGIN_CP:
            break
        if move in chosen:
            continue
        mirrored = line_bytes(moves + [move], 1)
        if any(line_bytes(moves + [other]) == mirrored for other in chosen):
            continue
        chosen.append(move)
    return chosen


def finish(oracle, lines):
    """Ends each line at MIN_PLIES, or two plies later when BLACK stands better there; drops a line that
    ends below END_FLOOR_CP for BLACK either way. Returns (moves, end score) or None for each line."""
    short = end_scores(oracle, lines)
    longer = [moves for moves, score in zip(lines, short) if score < END_MEDIAN_CP]
    # RED's top choice, then BLACK's best move.
    reds = oracle.ask([("choices", moves) for moves in longer])
    longer = [moves + [red[0][0]] for moves, red in zip(longer, reds) if red]
    blacks = oracle.ask([("best", moves) for moves in longer])
    longer = [moves + [black[0][0]] for moves, black in zip(longer, blacks) if black]
    longer_scores = dict(zip((tuple(m[:MIN_PLIES]) for m in longer), zip(longer, end_scores(oracle, longer))))
    result = []
    for moves, score in zip(lines, short):
        best = (moves, score)
        extended = longer_scores.get(tuple(moves))
        if extended and extended[1] > score:
            best = extended
        result.append(best if best[1] >= END_FLOOR_CP else None)
    return result


def second_answers(oracle, firsts):
    """BLACK's second answer to each first move: the engine's next choice that costs at most
    BLACK_MARGIN_CP against its best (its top choices first, then a wider search), or None."""
    answers = {}
    for kind in ("choices", "wide"):
        nodes = []
        for first in firsts:
            if first in answers:
                continue
            best = oracle.one(("best", [first]))[0][0]
            for move, _ in oracle.one((kind, [first])):
                # On a first move that is its own mirror image, the mirror of the best answer is the
                # same answer.
                if move != best and line_bytes([first, move], 1) != line_bytes([first, best]):
                    nodes.append(([first], move))
        for (moves, move), margin in zip(nodes, margins(oracle, nodes)):
            if margin <= BLACK_MARGIN_CP and moves[0] not in answers:
                answers[moves[0]] = move
    return [answers.get(first) for first in firsts]


def build(jobs, cache_path, out_path):
    started = time.time()
    oracle = Oracle(jobs, cache_path)
    oracle.ask([("best", [move]) for _, move, _, _ in FIRST_MOVES] + [("choices", [move]) for _, move, _, _ in FIRST_MOVES])
    roots, names = [], []
    seconds = second_answers(oracle, [move for _, move, _, _ in FIRST_MOVES])
    for (name, move, main_branches, second_branches), second in zip(FIRST_MOVES, seconds):
        best = oracle.one(("best", [move]))[0][0]
        roots.append(([move, best], main_branches))
        names.append(f"{name} {move}, {best}")
        if second is None:
            print(f"warning: {name} {move}: BLACK has one sound answer only", file=sys.stderr)
            continue
        roots.append(([move, second], second_branches))
        names.append(f"{name} {move}, {second}")
    trees = grow(oracle, roots)
    flat = [moves for tree in trees for moves in tree]
    finished = iter(finish(oracle, flat))
    sections = [(name, [line for line in (next(finished) for _ in tree) if line]) for name, tree in zip(names, trees)]
    # The file is written only when the whole book is known.
    count = sum(len(lines) for _, lines in sections)
    scores = [score for _, lines in sections for _, score in lines]
    with open(out_path, "w", encoding="ascii", newline="\n") as f:
        f.write("; NARDU's opening book, written by tools/make_book.py. The computer plays BLACK: its moves are\n")
        f.write(f"; fairy-stockfish's best at depth {DEPTH}, or within {BLACK_MARGIN_CP} centipawns of it, and every line\n")
        f.write(f"; ends where BLACK stands at {END_FLOOR_CP} centipawns or better; the score after each line is BLACK's.\n")
        f.write("; A square is a file letter A-I from RED's left and a rank digit 0-9 from RED's side;\n")
        f.write("; a move is two squares, from and to. The first line that matches the game wins.\n")
        for name, lines in sections:
            f.write(f"\n; {name}\n")
            for moves, score in lines:
                f.write(f"{' '.join(moves)} ; {score}\n")
    oracle.close()
    print(f"{count} lines written to {out_path}; end scores for BLACK: median {statistics.median(scores)}, "
          f"worst {min(scores)}; {oracle.searches} new searches in {time.time() - started:.0f} s")


def read_book(path):
    """The lines of a book file as lists of moves, with their line numbers; and the end scores written
    after the lines, by line number."""
    lines, written = [], {}
    try:
        with open(path, encoding="ascii") as f:
            for number, text in enumerate(f, 1):
                useful, _, comment = text.partition(";")
                words = useful.split()
                if not words:
                    continue
                for word in words:
                    if not re.fullmatch(r"[A-I][0-9][A-I][0-9]", word):
                        raise SystemExit(f"{path}:{number}: '{word}' is not a move")
                lines.append((number, words))
                if re.fullmatch(r"-?\d+", comment.strip()):
                    written[number] = int(comment)
    except (OSError, UnicodeDecodeError) as error:
        raise SystemExit(f"cannot read {path}: {error}")
    return lines, written


def nardu_problems(path, lines, nardu):
    """Plays every line through nardu-engine; returns the problems found."""
    if not os.access(nardu, os.X_OK):
        raise SystemExit(f"{nardu} not found: build NARDU first (or name it with --nardu-engine)")
    commands = [f"setoption name BookFile value {os.path.abspath(path)}"]
    for _, moves in lines:
        commands += ["position startpos moves " + " ".join(m.lower() for m in moves), "d"]
    commands.append("quit")
    out = subprocess.run([nardu], input="\n".join(commands) + "\n", capture_output=True, text=True, timeout=600)
    problems = []
    m = re.search(r"info string book .*: (\d+) lines", out.stdout)
    if not m or int(m[1]) != len(lines):
        problems.append(f"NARDU reads {m[1] if m else 'no'} lines from the book, not {len(lines)}")
    reports = re.split(r"^Moves played: ", out.stdout, flags=re.M)
    # Each 'd' ends with the move count; an error before it belongs to that line.
    for (number, moves), report, count in zip(lines, reports, reports[1:]):
        error = re.search(r"info string error: (.*)", report)
        if error or int(count.split()[0]) != len(moves):
            problems.append(f"{path}:{number}: not a legal game for NARDU: {error[1] if error else 'moves lost'}")
    if len(reports) != len(lines) + 1:
        problems.append(f"nardu-engine answered {len(reports) - 1} of {len(lines)} lines")
    return problems


def book_move(lines, game):
    """The move the program plays after the game (a list of moves): the first line that holds the game
    in a symmetry, and its next move mapped back; None when no line does."""
    for _, moves in lines:
        if len(moves) <= len(game):
            continue
        for symmetry in range(4):
            if line_bytes(moves[:len(game)]) == line_bytes(game, symmetry):
                b = line_bytes([moves[len(game)]])
                return "".join(square_name(transform(s, symmetry)) for s in b)
    return None


def check(path, jobs, nardu):
    started = time.time()
    lines, written = read_book(path)
    problems = nardu_problems(path, lines, nardu)
    for number, moves in lines:
        if not MIN_PLIES <= len(moves) <= MAX_PLIES or len(moves) % 2:
            problems.append(f"{path}:{number}: {len(moves)} plies, not an even number from {MIN_PLIES} to {MAX_PLIES}")
    if len(lines) < MIN_LINES:
        problems.append(f"{len(lines)} lines, fewer than {MIN_LINES}")
    seen = {}
    for number, moves in lines:
        key = tuple(moves)
        if key in seen:
            problems.append(f"{path}:{number}: the same line as line {seen[key]}")
        seen.setdefault(key, number)

    oracle = Oracle(jobs)
    # Legal for fairy-stockfish: every move of every distinct beginning.
    prefixes = sorted({tuple(moves[:ply]) for _, moves in lines for ply in range(len(moves))})
    legal = dict(zip(prefixes, oracle.ask([("legal", list(p)) for p in prefixes])))
    illegal = set()
    for number, moves in lines:
        for ply, move in enumerate(moves):
            if move not in legal[tuple(moves[:ply])]:
                problems.append(f"{path}:{number}: ply {ply + 1}, {move} is not legal for fairy-stockfish")
                illegal.add(number)
                break
    sound = [(number, moves) for number, moves in lines if number not in illegal]

    # BLACK's moves: each distinct one once.
    nodes = sorted({(tuple(moves[:ply]), moves[ply]) for _, moves in sound for ply in range(1, len(moves), 2)})
    node_margin = dict(zip(nodes, margins(oracle, [(list(p), m) for p, m in nodes])))
    worst_margin = max(node_margin.items(), key=lambda item: item[1])
    for number, moves in sound:
        for ply in range(1, len(moves), 2):
            margin = node_margin[(tuple(moves[:ply]), moves[ply])]
            if margin > BLACK_MARGIN_CP:
                problems.append(f"{path}:{number}: ply {ply + 1}, {moves[ply]} loses {margin} cp against the best move")
    scores = end_scores(oracle, [moves for _, moves in sound])
    for (number, moves), score in zip(sound, scores):
        if score < END_FLOOR_CP:
            problems.append(f"{path}:{number}: ends at {score} cp for BLACK")
        if written.get(number, score) != score:
            problems.append(f"{path}:{number}: the end score written is {written[number]}, the search gives {score}")
    median = statistics.median(scores) if scores else None
    if median is None or median < END_MEDIAN_CP:
        problems.append(f"the median end score is {median} cp for BLACK, below {END_MEDIAN_CP}")
    oracle.close()

    # Coverage: the book's answer to each first move, and the replies its lines hold.
    print(f"{'first move':32} answer  replies")
    covered = 0
    for name, first in COVERAGE:
        # A first move that is its own mirror image has mirrored replies that are the same reply.
        fixing = [s for s in (0, 1) if line_bytes([first], s) == line_bytes([first])]
        replies, kinds = [], set()
        for _, moves in lines:
            for symmetry in (0, 1):
                if line_bytes(moves[:1], symmetry) == line_bytes([first]):
                    reply = moves[1] if symmetry == 0 else mirror_move(moves[1])
                    kind = min(line_bytes([first, reply], s) for s in fixing)
                    if kind not in kinds:
                        kinds.add(kind)
                        replies.append(reply)
                    break
        answer = book_move(lines, [first])
        print(f"{name + ' ' + first:32} {answer or '-':6}  {' '.join(replies)}")
        if answer and len(replies) >= 2:
            covered += 1
        else:
            problems.append(f"{first} ({name}): {len(replies)} BLACK replies in the book")

    for problem in problems:
        print(problem)
    plies = [len(moves) for _, moves in lines]
    print(f"{len(lines)} lines of {min(plies)} to {max(plies)} plies; {covered} of {len(COVERAGE)} first moves "
          f"answered with two replies or more")
    if scores:
        print(f"end scores for BLACK at depth {DEPTH}: median {median} cp, worst {min(scores)} cp, "
              f"{sum(s < END_MEDIAN_CP for s in scores)} below {END_MEDIAN_CP} cp")
        (prefix, move), margin = worst_margin
        print(f"BLACK moves: {len(nodes)} distinct, the largest margin {margin} cp ({move} after {clear_line(prefix)})")
    print(f"{len(problems)} problems; {oracle.searches} searches in {time.time() - started:.0f} s")
    return 1 if problems else 0


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true", help="check the book instead of writing it")
    parser.add_argument("--book", default=BOOK_PATH, help="the book file to write or check")
    parser.add_argument("--jobs", type=int, default=min(6, os.cpu_count() or 1),
                        help="fairy-stockfish processes at once")
    parser.add_argument("--cache", help="a file that keeps the build's searches across runs")
    parser.add_argument("--nardu-engine", default=NARDU_ENGINE, help="the built nardu-engine for --check")
    args = parser.parse_args()
    if args.check:
        sys.exit(check(args.book, args.jobs, args.nardu_engine))
    build(args.jobs, args.cache, args.book)


if __name__ == "__main__":
    main()
