#!/usr/bin/env python3
"""Prints reference perft counts from fairy-stockfish as C++ table rows.

Reads FENs from the files named on the command line (or standard input): a plain line is one FEN, and
in a row of the table itself, {"<fen>", <count>}, the quoted string is the FEN; other lines are skipped.
Asks fairy-stockfish for `go perft DEPTH` on each and prints `{"<fen>", <count>},` per position, the rows
of the reference table in tests/perft_test.cpp. To check or renew the table:

    tools/perft_reference.py tests/perft_test.cpp
    tools/perft_reference.py [--depth 3] [--engine /usr/games/fairy-stockfish] [files...]
"""
import argparse
import fileinput
import re
import subprocess
import sys

TABLE_ROW = re.compile(r'\{"([^"]+)",')
PLAIN_FEN = re.compile(r"^\s*([1-9a-zA-Z]+(?:/[1-9a-zA-Z]+){9} [wrb].*?)\s*$")


def perft(engine, fen, depth):
    commands = (
        "uci\n"
        "setoption name UCI_Variant value xiangqi\n"
        f"position fen {fen}\n"
        f"go perft {depth}\n"
        "isready\n"
        "quit\n"
    )
    result = subprocess.run([engine], input=commands, capture_output=True, text=True, check=True)
    for line in result.stdout.splitlines():
        if line.startswith("Nodes searched:"):
            return int(line.split(":")[1])
    raise RuntimeError(f"no perft result for {fen}:\n{result.stdout}")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--depth", type=int, default=3)
    parser.add_argument("--engine", default="/usr/games/fairy-stockfish")
    parser.add_argument("files", nargs="*")
    args = parser.parse_args()
    for line in fileinput.input(args.files):
        found = TABLE_ROW.search(line) or PLAIN_FEN.match(line)
        if not found:
            continue
        fen = found.group(1)
        # fairy-stockfish writes elephants as b and knights as n.
        board, _, rest = fen.partition(" ")
        board = board.replace("e", "b").replace("E", "B").replace("h", "n").replace("H", "N")
        fen = f"{board} {rest}".strip()
        print(f'    {{"{fen}", {perft(args.engine, fen, args.depth)}}},')
    sys.stdout.flush()


if __name__ == "__main__":
    main()
