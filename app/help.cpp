#include "app/help.h"

#include <QDialogButtonBox>
#include <QTextBrowser>
#include <QVBoxLayout>

CHelpDialog::CHelpDialog(QWidget* parent) : QDialog(parent) {
  setWindowTitle(tr("NARDU Help"));
  auto* browser = new QTextBrowser(this);
  browser->setOpenExternalLinks(false);
  browser->setHtml(PageHtml());
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(browser);
  layout->addWidget(buttons);
  resize(560, 520);
}

QString CHelpDialog::PageHtml() {
  return tr(
      "<h2>Playing NARDU</h2>"
      "<p>NARDU plays Xiangqi, Chinese chess. You play <b>RED</b>, the side at the bottom, and move first; "
      "the computer answers for BLACK as soon as your move is on the board.</p>"
      "<h3>Making a move</h3>"
      "<p>Click one of your pieces: a frame shows that it is picked up. Then click the point it should go "
      "to. A move the rules do not allow is simply not played and the piece stays picked up; click another "
      "of your pieces to pick that one instead.</p>"
      "<h3>The rules the program keeps</h3>"
      "<ul>"
      "<li>The two kings may never face each other on an open file.</li>"
      "<li>No move may leave your own king attacked.</li>"
      "<li>A move that closes a cycle of repeated moves is barred, unless it takes an attacked piece to "
      "safety.</li>"
      "</ul>"
      "<p>The game ends when a king is taken or the side to move has no legal move; a message names the "
      "winner.</p>"
      "<h3>The commands</h3>"
      "<ul>"
      "<li><b>File New</b> (Ctrl+N) starts a further game in its own window; <b>File Open</b> (Ctrl+O) "
      "continues a saved game (*.nrd); <b>Save</b> (Ctrl+S) and <b>Save As</b> keep the game to finish "
      "later. The last four games are listed in the File menu.</li>"
      "<li><b>Edit Undo</b> (Ctrl+Z or Alt+Backspace) takes back one move. Take back two to try another "
      "move yourself; take back one and you play the other colour.</li>"
      "<li><b>Print</b> (Ctrl+P) and <b>Print Preview</b> put the board on a page.</li>"
      "<li><b>Window New Window</b> opens a second window on the same game.</li>"
      "<li>Shift+F1, or the arrow with the question mark, then a click on a button or menu item tells what "
      "it does.</li>"
      "</ul>"
      "<p>While you think there is no clock. While the computer thinks the window does not react; it uses "
      "its opening book first and then looks four moves ahead.</p>");
}
