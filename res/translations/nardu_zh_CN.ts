<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>CAboutBox</name>
    <message>
        <source>Version %1</source>
        <translation>版本 %1</translation>
    </message>
    <message>
        <source>Xiangqi against the computer</source>
        <translation>与电脑对弈中国象棋</translation>
    </message>
    <message>
        <source>You play RED.</source>
        <translation>您执红方。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>CChildFrame</name>
    <message>
        <source>The board of this game. Click one of your pieces, then the point it should go to.</source>
        <translation>本局的棋盘。先单击您的一个棋子，再单击它要走到的点。</translation>
    </message>
</context>
<context>
    <name>CHelpDialog</name>
    <message>
        <source>NARDU Help</source>
        <translation>NARDU 帮助</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Playing NARDU&lt;/h2&gt;&lt;p&gt;NARDU plays Xiangqi, Chinese chess. You play &lt;b&gt;RED&lt;/b&gt;, the side at the bottom, and move first; the computer answers for BLACK as soon as your move is on the board.&lt;/p&gt;&lt;h3&gt;Making a move&lt;/h3&gt;&lt;p&gt;Click one of your pieces: a frame shows that it is picked up. Then click the point it should go to. A move the rules do not allow is simply not played and the piece stays picked up; click another of your pieces to pick that one instead.&lt;/p&gt;&lt;h3&gt;The rules the program keeps&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;The two kings may never face each other on an open file.&lt;/li&gt;&lt;li&gt;No move may leave your own king attacked.&lt;/li&gt;&lt;li&gt;A move that closes a cycle of repeated moves is barred, unless it takes an attacked piece to safety.&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;The game ends when a king is taken or the side to move has no legal move; a message names the winner.&lt;/p&gt;&lt;h3&gt;The commands&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;File New&lt;/b&gt; (Ctrl+N) starts a further game in its own window; &lt;b&gt;File Open&lt;/b&gt; (Ctrl+O) continues a saved game (*.nrd); &lt;b&gt;Save&lt;/b&gt; (Ctrl+S) and &lt;b&gt;Save As&lt;/b&gt; keep the game to finish later. The last four games are listed in the File menu.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Edit Undo&lt;/b&gt; (Ctrl+Z or Alt+Backspace) takes back one move. Take back two to try another move yourself; take back one and you play the other colour.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Print&lt;/b&gt; (Ctrl+P) and &lt;b&gt;Print Preview&lt;/b&gt; put the board on a page.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Window New Window&lt;/b&gt; opens a second window on the same game.&lt;/li&gt;&lt;li&gt;Shift+F1, or the arrow with the question mark, then a click on a button or menu item tells what it does.&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;While you think there is no clock. While the computer thinks the window does not react; it uses its opening book first and then looks four moves ahead.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;NARDU 玩法&lt;/h2&gt;&lt;p&gt;NARDU 下的是象棋，也就是中国象棋。您执&lt;b&gt;红方&lt;/b&gt;，在棋盘下方，先走；您的棋一落到棋盘上，电脑就替黑方应着。&lt;/p&gt;&lt;h3&gt;走棋&lt;/h3&gt;&lt;p&gt;单击您的一个棋子，棋子四周出现框，表示已经拿起。再单击它要走到的点。规则不允许的着法不会走出，棋子仍然拿在手里；单击您的另一个棋子，就改拿那一个。&lt;/p&gt;&lt;h3&gt;程序遵守的规则&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;双方的将帅不得在同一条直线上中间无子而对面。&lt;/li&gt;&lt;li&gt;任何着法都不能让自己的将（帅）受到攻击。&lt;/li&gt;&lt;li&gt;不允许走出造成循环重复的着法，除非是受到攻击的棋子逃到安全的地方。&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;一方的将（帅）被吃掉，或者轮到走棋的一方无棋可走时，对局结束，并显示胜方。&lt;/p&gt;&lt;h3&gt;命令&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;文件 新局&lt;/b&gt;（Ctrl+N）在新的窗口里再开一局；&lt;b&gt;文件 打开&lt;/b&gt;（Ctrl+O）继续下一盘保存过的棋局（*.nrd）；&lt;b&gt;保存&lt;/b&gt;（Ctrl+S）和&lt;b&gt;另存为&lt;/b&gt;把棋局保存起来，以后再下完。文件菜单里列出最近的四盘棋。&lt;/li&gt;&lt;li&gt;&lt;b&gt;编辑 悔棋&lt;/b&gt;（Ctrl+Z 或 Alt+Backspace）退回一步棋。退回两步，可以自己换一种走法；退回一步，您就改执另一方。&lt;/li&gt;&lt;li&gt;&lt;b&gt;打印&lt;/b&gt;（Ctrl+P）和&lt;b&gt;打印预览&lt;/b&gt;把棋盘印到纸上。&lt;/li&gt;&lt;li&gt;&lt;b&gt;窗口 新建窗口&lt;/b&gt;为同一盘棋再打开一个窗口。&lt;/li&gt;&lt;li&gt;按 Shift+F1，或者单击带问号的箭头，再单击一个按钮或菜单项，就能看到它的作用。&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;您思考时没有时间限制。电脑思考时窗口不响应；它先查开局库，然后向前算四步。&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>Toolbar</source>
        <translation>工具栏</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>编辑(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>查看(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>窗口(&amp;W)</translation>
    </message>
</context>
<context>
    <name>CNARDUView</name>
    <message>
        <source>Congturation! Human Won</source>
        <translation>恭喜！您赢了</translation>
    </message>
    <message>
        <source>Human Victory</source>
        <translation>您获胜</translation>
    </message>
    <message>
        <source>Computer Won</source>
        <translation>电脑赢了</translation>
    </message>
    <message>
        <source>Computer is Victorious</source>
        <translation>电脑获胜</translation>
    </message>
</context>
</TS>
