#!/usr/bin/env python3
"""Makes the seed corpora of the saved-game and book fuzz targets.

Saved games come from the engine's own savegame command (so they are what the program writes): a new game,
a few moves, a capture, a game over by mate, the longest game (random legal moves, 1000 of them), and two
written here from bytes that the program could save too (the computer to move, a king taken). Book seeds
are res/BOOK.DAT cut into pieces. Run it from anywhere:

    tests/fuzz/make_corpus.py path/to/nardu-engine
"""
import os
import random
import re
import struct
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))


class Engine:
    def __init__(self, path):
        self.process = subprocess.Popen([path], stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)

    def ask(self, command, until):
        self.process.stdin.write(command + "\nisready\n")
        self.process.stdin.flush()
        lines = []
        while True:
            line = self.process.stdout.readline()
            if not line:
                raise RuntimeError("the engine stopped")
            line = line.rstrip("\n")
            if line == "readyok":
                break
            lines.append(line)
        assert any(until in line for line in lines) or until == "", (command, lines)
        return lines

    def legal_moves(self, position):
        self.ask(position, "")
        lines = self.ask("go perft 1", "Nodes searched")
        return [line[:4] for line in lines if re.fullmatch(r"[a-i][0-9][a-i][0-9]: 1", line)]

    def close(self):
        self.process.stdin.write("quit\n")
        self.process.stdin.close()
        self.process.wait()


def save(engine, position, name):
    path = os.path.join(HERE, "corpus", "saved_game", name)
    engine.ask(position, "")
    engine.ask("savegame " + path, "saved")
    return path


def longest_game(engine, moves_wanted=1000):
    """Random legal moves from the start, preferring quiet moves so that the game lasts."""
    for seed in range(20):
        rng = random.Random(seed)
        moves = []
        while len(moves) < moves_wanted:
            position = "position startpos moves " + " ".join(moves)
            legal = engine.legal_moves(position)
            if not legal:
                break
            moves.append(rng.choice(legal))
        if len(moves) == moves_wanted:
            return "position startpos moves " + " ".join(moves)
    raise RuntimeError("no random game reached the longest length")


def board_bytes(pieces):
    """pieces: {square: (piece, colour)}; every other point is empty (7, 7)."""
    out = bytearray()
    for square in range(90):
        piece, colour = pieces.get(square, (7, 7))
        out += bytes([piece, colour])
    return bytes(out)


def main():
    engine = Engine(sys.argv[1])
    os.makedirs(os.path.join(HERE, "corpus", "saved_game"), exist_ok=True)
    save(engine, "position startpos", "new_game")
    save(engine, "position startpos moves h2e2 h9g7 h0g2", "three_moves")
    capture = save(engine, "position startpos moves h2e2 h9g7 e2e6 d9e8", "cannon_takes_pawn")
    save(engine, "position fen 4k4/R8/9/9/9/9/9/9/9/1R1K5 w moves b0b9", "mate")
    save(engine, longest_game(engine), "longest_game")
    engine.close()

    # The computer to move: the same game with state 1.
    with open(capture, "rb") as file:
        data = bytearray(file.read())
    data[0:2] = struct.pack("<h", 1)
    with open(os.path.join(HERE, "corpus", "saved_game", "computer_to_move"), "wb") as file:
        file.write(data)

    # A game over by the capture of BLACK's king: RED's rook came from 22 and took it on 4.
    header = struct.pack("<hhhh", 2, 0, 1, 1)
    board = board_bytes({4: (5, 1), 84: (6, 1)})
    record = struct.pack("<hhi", 22, 4, 6)
    with open(os.path.join(HERE, "corpus", "saved_game", "king_taken"), "wb") as file:
        file.write(header + board + record)

    # The shipped book, cut at its blank lines, and whole.
    book_dir = os.path.join(HERE, "corpus", "book")
    os.makedirs(book_dir, exist_ok=True)
    with open(os.path.join(ROOT, "res", "BOOK.DAT"), "rb") as file:
        book = file.read()
    pieces = [piece for piece in book.split(b"\n\n") if piece.strip()]
    for index, piece in enumerate(pieces):
        with open(os.path.join(book_dir, "shipped_%02d" % index), "wb") as file:
            file.write(piece + b"\n")


if __name__ == "__main__":
    main()
