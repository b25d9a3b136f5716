<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>CAboutBox</name>
    <message>
        <source>Version %1</source>
        <translation>版本 %1</translation>
    </message>
    <message>
        <source>Xiangqi against the computer</source>
        <translation>與電腦對弈象棋</translation>
    </message>
    <message>
        <source>You play RED.</source>
        <translation>您執紅方。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
</context>
<context>
    <name>CChildFrame</name>
    <message>
        <source>The board of this game. Click one of your pieces, then the point it should go to.</source>
        <translation>本局的棋盤。先按一下您的一個棋子，再按一下它要走到的點。</translation>
    </message>
</context>
<context>
    <name>CHelpDialog</name>
    <message>
        <source>NARDU Help</source>
        <translation>NARDU 說明</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Playing NARDU&lt;/h2&gt;&lt;p&gt;NARDU plays Xiangqi, Chinese chess. You play &lt;b&gt;RED&lt;/b&gt;, the side at the bottom, and move first; the computer answers for BLACK as soon as your move is on the board.&lt;/p&gt;&lt;h3&gt;Making a move&lt;/h3&gt;&lt;p&gt;Click one of your pieces: a frame shows that it is picked up. Then click the point it should go to. A move the rules do not allow is simply not played and the piece stays picked up; click another of your pieces to pick that one instead.&lt;/p&gt;&lt;h3&gt;The rules the program keeps&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;The two kings may never face each other on an open file.&lt;/li&gt;&lt;li&gt;No move may leave your own king attacked.&lt;/li&gt;&lt;li&gt;A move that closes a cycle of repeated moves is barred, unless it takes an attacked piece to safety.&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;The game ends when a king is taken or the side to move has no legal move; a message names the winner.&lt;/p&gt;&lt;h3&gt;The commands&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;File New&lt;/b&gt; (Ctrl+N) starts a further game in its own window; &lt;b&gt;File Open&lt;/b&gt; (Ctrl+O) continues a saved game (*.nrd); &lt;b&gt;Save&lt;/b&gt; (Ctrl+S) and &lt;b&gt;Save As&lt;/b&gt; keep the game to finish later. The last four games are listed in the File menu.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Edit Undo&lt;/b&gt; (Ctrl+Z or Alt+Backspace) takes back one move. Take back two to try another move yourself; take back one and you play the other colour.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Print&lt;/b&gt; (Ctrl+P) and &lt;b&gt;Print Preview&lt;/b&gt; put the board on a page.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Window New Window&lt;/b&gt; opens a second window on the same game.&lt;/li&gt;&lt;li&gt;Shift+F1, or the arrow with the question mark, then a click on a button or menu item tells what it does.&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;While you think there is no clock. While the computer thinks the window does not react; it uses its opening book first and then looks four moves ahead.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;NARDU 玩法&lt;/h2&gt;&lt;p&gt;NARDU 下的是象棋。您執&lt;b&gt;紅方&lt;/b&gt;，在棋盤下方，先走；您的棋一落到棋盤上，電腦就替黑方應著。&lt;/p&gt;&lt;h3&gt;走棋&lt;/h3&gt;&lt;p&gt;按一下您的一個棋子，棋子四周出現框，表示已經拿起。再按一下它要走到的點。規則不允許的著法不會走出，棋子仍然拿在手上；按一下您的另一個棋子，就改拿那一個。&lt;/p&gt;&lt;h3&gt;程式遵守的規則&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;雙方的將帥不得在同一條直線上中間無子而對面。&lt;/li&gt;&lt;li&gt;任何著法都不能讓自己的將（帥）受到攻擊。&lt;/li&gt;&lt;li&gt;不允許走出造成循環重複的著法，除非是受到攻擊的棋子逃到安全的地方。&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;一方的將（帥）被吃掉，或者輪到走棋的一方無棋可走時，對局結束，並顯示勝方。&lt;/p&gt;&lt;h3&gt;命令&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;檔案 新局&lt;/b&gt;（Ctrl+N）在新的視窗裡再開一局；&lt;b&gt;檔案 開啟&lt;/b&gt;（Ctrl+O）繼續下一盤儲存過的棋局（*.nrd）；&lt;b&gt;儲存&lt;/b&gt;（Ctrl+S）和&lt;b&gt;另存新檔&lt;/b&gt;把棋局儲存起來，以後再下完。檔案功能表裡列出最近的四盤棋。&lt;/li&gt;&lt;li&gt;&lt;b&gt;編輯 悔棋&lt;/b&gt;（Ctrl+Z 或 Alt+Backspace）收回一步棋。收回兩步，可以自己換一種走法；收回一步，您就改執另一方。&lt;/li&gt;&lt;li&gt;&lt;b&gt;列印&lt;/b&gt;（Ctrl+P）和&lt;b&gt;預覽列印&lt;/b&gt;把棋盤印到紙上。&lt;/li&gt;&lt;li&gt;&lt;b&gt;視窗 開新視窗&lt;/b&gt;為同一盤棋再開啟一個視窗。&lt;/li&gt;&lt;li&gt;按 Shift+F1，或者按一下帶問號的箭頭，再按一下一個按鈕或功能表項目，就能看到它的作用。&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;您思考時沒有時間限制。電腦思考時視窗不回應；它先查開局庫，然後向前算四步。&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>Toolbar</source>
        <translation>工具列</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>檔案(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>編輯(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>檢視(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>說明(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>視窗(&amp;W)</translation>
    </message>
</context>
<context>
    <name>CNARDUView</name>
    <message>
        <source>Congturation! Human Won</source>
        <translation>恭喜！您贏了</translation>
    </message>
    <message>
        <source>Human Victory</source>
        <translation>您獲勝</translation>
    </message>
    <message>
        <source>Computer Won</source>
        <translation>電腦贏了</translation>
    </message>
    <message>
        <source>Computer is Victorious</source>
        <translation>電腦獲勝</translation>
    </message>
</context>
</TS>
