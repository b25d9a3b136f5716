// Writes tests/data/wxf_reference.txt, the independent reference of the WXF notation tests: positions of
// random games (a fixed seed) played by fairy-stockfish's library ffish, each with every legal move in
// coordinates (ranks 0-9) and in ffish's WXF. Run once after `npm install ffish` in a scratch folder:
//   NODE_PATH=<scratch>/node_modules node tools/make_wxf_reference.js > tests/data/wxf_reference.txt
globalThis.fetch = undefined;  // ffish loads its WebAssembly from the file system, not through fetch
const ffish = require('ffish');

let seed = 20261219;
function random(n) {
  seed = (seed * 1103515245 + 12345) % 2147483648;
  return seed % n;
}

// ffish counts ranks 1-10; the program's coordinates 0-9.
const toZeroBased = (text) => text.replace(/([a-i])(10|[1-9])/g, (_, file, rank) => file + (Number(rank) - 1));

ffish.onRuntimeInitialized = () => {
  console.log('# FEN (ranks as in FEN) | move in coordinates 0-9, a space, ffish WXF | ...');
  for (let game = 0; game < 30; ++game) {
    const board = new ffish.Board('xiangqi');
    for (let ply = 0; ply < 120; ++ply) {
      const moves = board.legalMoves().split(' ').filter((m) => m.length > 0);
      if (moves.length === 0) break;
      if (ply % 6 === 5) {
        const fields = moves.map((m) => toZeroBased(m) + ' ' + board.sanMove(m, ffish.Notation.XIANGQI_WXF));
        console.log(board.fen() + ' | ' + fields.join(' | '));
      }
      board.push(moves[random(moves.length)]);
    }
    board.delete();
  }
};
