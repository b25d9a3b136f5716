#!/usr/bin/env python3
"""Builds and checks NARDU's opening book, res/BOOK.DAT, with fairy-stockfish.

  tools/make_book.py            writes res/BOOK.DAT from the named openings below
  tools/make_book.py --check    checks every move of res/BOOK.DAT (or the file given with --book)

Each named opening is a seed: the moves that make the opening what it is. Building walks the seed and, at
every ply, asks the engine (fixed depth, one thread, hash cleared before every search, so every run gives
the same book) for its two best moves. A seed move that loses more than SEED_MARGIN_CP against the best
move is replaced by the best move and the rest of the seed is dropped (a warning says so). The seed
margin is a pawn because the engine's fixed-depth judgement of the first moves swings by more than half a
pawn from one depth to the next (it ranks the central cannon 20 to 80 centipawns below the third pawn),
and the named openings are established theory: the margin keeps them and still refuses a blunder. The line
then goes on with the engine's best moves up to its length. Branches: at the first plies after the seed,
the engine's second move, when within MARGIN_CP of the best, starts a line of its own. So every move of
the book is sound for the side that plays it, whichever colour that is in the game reading the book.
--check refuses an illegal move and any move that loses more than SEED_MARGIN_CP.

Lines that another line already holds (as a prefix, in any of the four board symmetries the book is read
in) are dropped. The file keeps the order of the openings below: the first matching line wins, so the main
line of each opening comes first and the central cannon, the most played opening, leads.

Book notation: a square is a file letter A-I from RED's left and a rank digit 0-9 counted from RED's side;
fairy-stockfish writes the same square with a lower-case letter and a rank 1-10 (H2E2 is h3e3).
"""

import argparse
import multiprocessing
import os
import re
import subprocess
import sys

ENGINE = os.environ.get("FAIRY_STOCKFISH", "/usr/games/fairy-stockfish")
DEPTH = 12
MARGIN_CP = 30
SEED_MARGIN_CP = 100
LINE_PLIES = 16
MAX_PLIES = 20
BRANCH_PLIES = 4
ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
BOOK_PATH = os.path.join(ROOT, "res", "BOOK.DAT")

# (name, seed moves). The central cannon first, then the other first moves of RED.
OPENINGS = [
    ("Central cannon against screen horses, seven pawn",
     "H2E2 H9G7 H0G2 B9C7 I0H0 I9H9 C3C4 G6G5"),
    ("Central cannon, rook across the river, against screen horses",
     "H2E2 H9G7 H0G2 B9C7 I0H0 I9H9 H0H6 C6C5"),
    ("Central cannon against screen horses, cannon to the edge to offer the rooks",
     "H2E2 H9G7 H0G2 B9C7 I0H0 I9H9 H0H6 H7I7"),
    ("Central cannon, five-seven cannons, against screen horses",
     "H2E2 H9G7 H0G2 B9C7 I0H0 I9H9 C3C4 G6G5 B0A2 C9E7 B2C2"),
    ("Central cannon, third pawn, against screen horses",
     "H2E2 H9G7 H0G2 B9C7 G3G4 C6C5"),
    ("Central cannon, both horses up, against screen horses",
     "H2E2 H9G7 H0G2 B9C7 B0C2 I9H9 I0H0"),
    ("Central cannon against counter-palace horses",
     "H2E2 B9C7 H0G2 H7F7 I0H0 H9G7"),
    ("Central cannon against same-direction cannons",
     "H2E2 H7E7 H0G2 H9G7 I0H0 I9H9"),
    ("Central cannon against same-direction cannons, straight rook",
     "H2E2 H7E7 H0G2 H9G7 I0H0 I9I8"),
    ("Central cannon against opposite-direction cannons",
     "H2E2 B7E7 H0G2 B9C7 I0H0 A9B9"),
    ("Central cannon against opposite-direction cannons, left horse",
     "H2E2 B7E7 B0C2 B9C7"),
    ("Central cannon against the single horse",
     "H2E2 H9G7 H0G2 B9A7"),
    ("Central cannon against the three-step tiger",
     "H2E2 H9G7 H0G2 H7I7 I0H0 I9H9"),
    ("Central cannon against the advisor-corner cannon",
     "H2E2 H9G7 H0G2 B7D7"),
    ("Central cannon against the elephant",
     "H2E2 C9E7 H0G2 H9G7"),
    ("Central cannon against the seven pawn",
     "H2E2 G6G5 H0G2 H9G7"),
    ("Central cannon, left horse first, against screen horses",
     "H2E2 H9G7 B0C2 B9C7"),
    ("Elephant opening against the central cannon",
     "G0E2 H7E7 H0G2 H9G7"),
    ("Elephant opening against the cross-palace cannon",
     "G0E2 B7F7"),
    ("Elephant opening against the advisor-corner cannon",
     "G0E2 B7D7"),
    ("Elephant opening against the third pawn",
     "G0E2 C6C5"),
    ("Elephant opening against the seven pawn",
     "G0E2 G6G5"),
    ("Elephant opening against the elephant",
     "G0E2 C9E7"),
    ("Elephant opening against the horse",
     "G0E2 H9G7"),
    ("Elephant opening against the left horse",
     "G0E2 B9C7"),
    ("Pawn opening against the pawn",
     "C3C4 G6G5"),
    ("Pawn opening against the cannon under the pawn",
     "C3C4 B7C7"),
    ("Pawn opening against the elephant",
     "C3C4 C9E7"),
    ("Pawn opening against the horse",
     "C3C4 B9C7"),
    ("Pawn opening against the central cannon",
     "C3C4 H7E7"),
    ("Horse opening against the seven pawn",
     "H0G2 G6G5"),
    ("Horse opening against the horse",
     "H0G2 H9G7"),
    ("Horse opening against the third pawn",
     "H0G2 C6C5"),
    ("Horse opening against the left horse",
     "H0G2 B9C7"),
    ("Horse opening against the central cannon",
     "H0G2 H7E7"),
    ("Edge cannon against the horse",
     "H2I2 H9G7"),
    ("Edge cannon against the central cannon",
     "H2I2 H7E7"),
    ("Cross-palace cannon against the horse",
     "H2D2 H9G7"),
    ("Cross-palace cannon against the central cannon",
     "H2D2 B7E7"),
    ("Advisor-corner cannon against the horse",
     "H2F2 H9G7"),
    ("Advisor-corner cannon against the central cannon",
     "H2F2 B7E7"),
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


class Engine:
    def __init__(self):
        self.proc = subprocess.Popen([ENGINE], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                     stderr=subprocess.DEVNULL, text=True, bufsize=1)
        self.send("uci")
        self.read_until("uciok")
        for option in ("UCI_Variant value xiangqi", "Threads value 1", "Hash value 16", "MultiPV value 2"):
            self.send(f"setoption name {option}")
        self.ready()
        self.cache = {}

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
        self.ready()
        self.send("position startpos moves " + " ".join(to_engine(m) for m in moves))

    def legal_moves(self, moves):
        key = ("legal", tuple(moves))
        if key not in self.cache:
            self.position(moves)
            self.send("go perft 1")
            out = self.read_until("Nodes searched")
            self.cache[key] = {from_engine(l.split(":")[0]) for l in out if re.match(r"[a-i]\d+[a-i]\d+:", l)}
        return self.cache[key]

    def search(self, moves, only=None):
        """The engine's best moves (at most two, best first) as (move, score for the side to move)."""
        key = ("search", tuple(moves), only)
        if key in self.cache:
            return self.cache[key]
        self.position(moves)
        self.send(f"go depth {DEPTH}" + (f" searchmoves {to_engine(only)}" if only else ""))
        out = self.read_until("bestmove")
        best = {}
        for line in out:
            m = re.match(rf"info depth {DEPTH} .*multipv (\d+) score (cp|mate) (-?\d+).* pv (\S+)", line)
            if m:
                score = int(m[3]) if m[2] == "cp" else (30000 if int(m[3]) > 0 else -30000)
                best[int(m[1])] = (from_engine(m[4]), score)
        result = [best[k] for k in sorted(best)]
        if not result:  # no legal move, or the search ended before the depth
            bm = out[-1].split()[1]
            result = [] if bm == "(none)" else [(from_engine(bm), 0)]
        self.cache[key] = result
        return result

    def move_loss(self, moves, move):
        """How many centipawns the move gives away against the engine's best; None if it is illegal."""
        if move not in self.legal_moves(moves):
            return None
        best = self.search(moves)
        if best[0][0] == move:
            return 0
        for candidate, score in best:
            if candidate == move:
                return best[0][1] - score
        return best[0][1] - self.search(moves, only=move)[0][1]


_engine = None


def worker_engine():
    global _engine
    if _engine is None:
        _engine = Engine()
    return _engine


def extend(engine, moves, length):
    moves = list(moves)
    while len(moves) < length:
        best = engine.search(moves)
        if not best:
            break
        moves.append(best[0][0])
    return moves


def build_opening(opening):
    name, seed_text = opening
    engine = worker_engine()
    seed = seed_text.split()
    warnings = []
    moves = []
    for move in seed:
        loss = engine.move_loss(moves, move)
        if loss is None:
            raise SystemExit(f"{name}: {move} is not a legal move after {' '.join(moves) or 'the start'}")
        if loss > SEED_MARGIN_CP:
            best = engine.search(moves)[0][0]
            warnings.append(f"{name}: {move} after '{' '.join(moves)}' loses {loss} cp; {best} instead")
            moves.append(best)
            break
        moves.append(move)
    length = min(max(LINE_PLIES, len(moves) + 8), MAX_PLIES)
    main = extend(engine, moves, length)
    lines = [main]
    for ply in range(len(moves), min(len(moves) + BRANCH_PLIES, len(main))):
        best = engine.search(main[:ply])
        if len(best) > 1 and best[0][1] - best[1][1] <= MARGIN_CP:
            lines.append(extend(engine, main[:ply] + [best[1][0]], length))
    return name, lines, warnings


def check_line(engine, moves):
    problems = []
    for ply, move in enumerate(moves):
        loss = engine.move_loss(moves[:ply], move)
        if loss is None:
            problems.append(f"ply {ply + 1}: {move} is not legal")
            break
        if loss > SEED_MARGIN_CP:
            problems.append(f"ply {ply + 1}: {move} loses {loss} cp")
    return problems


def check_task(task):
    number, moves = task
    return number, moves, check_line(worker_engine(), moves)


def read_book(path):
    """The lines of a book file as lists of moves, with their line numbers."""
    lines = []
    with open(path, encoding="ascii") as f:
        for number, text in enumerate(f, 1):
            squares = re.findall(r"[A-I][0-9]", text.split(";")[0])
            if squares:
                if len(squares) % 2:
                    raise SystemExit(f"line {number}: a square without its pair")
                lines.append((number, [squares[i] + squares[i + 1] for i in range(0, len(squares), 2)]))
    return lines


def covered(line, others):
    """Whether one of the other lines holds this line as a prefix in some symmetry."""
    forms = [line_bytes(line, s) for s in range(4)]
    return any(other.startswith(form) for other in others for form in forms)


def build(jobs):
    with multiprocessing.Pool(jobs) as pool:
        results = pool.map(build_opening, OPENINGS, chunksize=1)
    kept = []  # (name, moves)
    for name, lines, warnings in results:
        for w in warnings:
            print("warning:", w, file=sys.stderr)
        for moves in lines:
            kept.append((name, moves))
    # Drop lines that another line already serves: a prefix (in any symmetry) of an earlier line, or of
    # any longer line.
    final = []
    all_bytes = [line_bytes(m) for _, m in kept]
    for i, (name, moves) in enumerate(kept):
        others = [b for j, b in enumerate(all_bytes) if j < i or len(b) > len(all_bytes[i])]
        if covered(moves, others):
            continue
        final.append((name, moves))
    with open(BOOK_PATH, "w", encoding="ascii", newline="\n") as f:
        f.write("; NARDU's opening book, written by tools/make_book.py: every move checked with fairy-stockfish\n")
        f.write(f"; at depth {DEPTH}. The named opening moves are within {SEED_MARGIN_CP} centipawns of the engine's\n")
        f.write(f"; best move, the engine's own moves are its best or within {MARGIN_CP} centipawns of it.\n")
        f.write("; A square is a file letter A-I from RED's left and a rank digit 0-9 from RED's side;\n")
        f.write("; a move is two squares, from and to. The first line that matches the game wins.\n")
        current = None
        for name, moves in final:
            if name != current:
                f.write(f"\n; {name}\n")
                current = name
            f.write(" ".join(moves) + "\n")
    print(f"{len(final)} lines written to {BOOK_PATH}")


def check(path, jobs):
    lines = read_book(path)
    with multiprocessing.Pool(jobs) as pool:
        results = pool.map(check_task, lines, chunksize=1)
    bad = 0
    for number, moves, problems in results:
        for p in problems:
            print(f"{path}:{number}: {p}")
            bad += 1
    print(f"{len(lines)} lines checked, {bad} problems")
    return 1 if bad else 0


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true", help="check the book instead of writing it")
    parser.add_argument("--book", default=BOOK_PATH, help="the book file to check")
    parser.add_argument("--jobs", type=int, default=max(1, (os.cpu_count() or 2) - 1))
    args = parser.parse_args()
    if args.check:
        sys.exit(check(args.book, args.jobs))
    build(args.jobs)


if __name__ == "__main__":
    main()
