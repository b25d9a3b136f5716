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
    <message>
        <source>About NARDU</source>
        <translation>关于 NARDU</translation>
    </message>
    <message>
        <source>NARDU Version for Windows</source>
        <translation>NARDU Windows 版</translation>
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
    <name>CMDIChildWnd</name>
    <message>
        <source>Restore the window to normal size</source>
        <translation>将窗口恢复为正常大小</translation>
    </message>
    <message>
        <source>Change the window position</source>
        <translation>更改窗口位置</translation>
    </message>
    <message>
        <source>Change the window size</source>
        <translation>更改窗口大小</translation>
    </message>
    <message>
        <source>Reduce the window to an icon</source>
        <translation>将窗口缩小为图标</translation>
    </message>
    <message>
        <source>Enlarge the window to full size</source>
        <translation>将窗口放到最大</translation>
    </message>
    <message>
        <source>Close the active window and prompts to save the documents</source>
        <translation>关闭当前窗口并提示保存棋局</translation>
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
    <message>
        <source>NARDU</source>
        <translation>NARDU</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>新局(&amp;N)</translation>
    </message>
    <message>
        <source>Create a new document
New</source>
        <translation>开始新的一局
新局</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>打开(&amp;O)...</translation>
    </message>
    <message>
        <source>Open an existing document
Open</source>
        <translation>打开保存过的棋局
打开</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>关闭(&amp;C)</translation>
    </message>
    <message>
        <source>Close the active document
Close</source>
        <translation>关闭当前棋局
关闭</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>Save the active document
Save</source>
        <translation>保存当前棋局
保存</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>另存为(&amp;A)...</translation>
    </message>
    <message>
        <source>Save the active document with a new name
Save As</source>
        <translation>用新文件名保存当前棋局
另存为</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>打印(&amp;P)...</translation>
    </message>
    <message>
        <source>Print the active document
Print</source>
        <translation>打印当前棋局
打印</translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation>打印预览(&amp;V)</translation>
    </message>
    <message>
        <source>Display full pages
Print Preview</source>
        <translation>显示整页
打印预览</translation>
    </message>
    <message>
        <source>P&amp;rint Setup...</source>
        <translation>打印设置(&amp;R)...</translation>
    </message>
    <message>
        <source>Change the printer and printing options
Print Setup</source>
        <translation>更改打印机和打印选项
打印设置</translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation>最近的文件</translation>
    </message>
    <message>
        <source>Open this document</source>
        <translation>打开此棋局</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents
Exit</source>
        <translation>退出程序；提示保存棋局
退出</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>悔棋(&amp;U)</translation>
    </message>
    <message>
        <source>Undo the last action
Undo</source>
        <translation>撤销上一步棋
悔棋</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>剪切(&amp;T)</translation>
    </message>
    <message>
        <source>Cut the selection and put it on the Clipboard
Cut</source>
        <translation>剪切选定内容并放到剪贴板上
剪切</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>复制(&amp;C)</translation>
    </message>
    <message>
        <source>Copy the selection and put it on the Clipboard
Copy</source>
        <translation>复制选定内容并放到剪贴板上
复制</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>粘贴(&amp;P)</translation>
    </message>
    <message>
        <source>Insert Clipboard contents
Paste</source>
        <translation>插入剪贴板内容
粘贴</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>工具栏(&amp;T)</translation>
    </message>
    <message>
        <source>Show or hide the toolbar
Toggle ToolBar</source>
        <translation>显示或隐藏工具栏
切换工具栏</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>状态栏(&amp;S)</translation>
    </message>
    <message>
        <source>Show or hide the status bar
Toggle StatusBar</source>
        <translation>显示或隐藏状态栏
切换状态栏</translation>
    </message>
    <message>
        <source>&amp;New Window</source>
        <translation>新建窗口(&amp;N)</translation>
    </message>
    <message>
        <source>Open another window for the active document
New Window</source>
        <translation>为当前棋局再打开一个窗口
新建窗口</translation>
    </message>
    <message>
        <source>&amp;Cascade</source>
        <translation>层叠(&amp;C)</translation>
    </message>
    <message>
        <source>Arrange windows so they overlap
Cascade Windows</source>
        <translation>层叠排列窗口
层叠窗口</translation>
    </message>
    <message>
        <source>&amp;Tile</source>
        <translation>平铺(&amp;T)</translation>
    </message>
    <message>
        <source>Arrange windows as non-overlapping tiles
Tile Windows</source>
        <translation>平铺排列窗口，互不重叠
平铺窗口</translation>
    </message>
    <message>
        <source>&amp;Arrange Icons</source>
        <translation>排列图标(&amp;A)</translation>
    </message>
    <message>
        <source>Arrange icons at the bottom of the window
Arrange Icons</source>
        <translation>在窗口底部排列图标
排列图标</translation>
    </message>
    <message>
        <source>&amp;Help Topics</source>
        <translation>帮助主题(&amp;H)</translation>
    </message>
    <message>
        <source>List Help topics
Help Topics</source>
        <translation>列出帮助主题
帮助主题</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Display help for current task or command
Help</source>
        <translation>显示当前任务或命令的帮助
帮助</translation>
    </message>
    <message>
        <source>Display help for clicked on buttons, menus and windows
Help</source>
        <translation>显示所单击的按钮、菜单和窗口的帮助
帮助</translation>
    </message>
    <message>
        <source>&amp;About NARDU...</source>
        <translation>关于 NARDU(&amp;A)...</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright
About</source>
        <translation>显示程序信息、版本号和版权
关于</translation>
    </message>
    <message>
        <source>Next Pane</source>
        <translation>下一窗格</translation>
    </message>
    <message>
        <source>Switch to the next window pane
Next Pane</source>
        <translation>切换到下一个窗格
下一窗格</translation>
    </message>
    <message>
        <source>Previous Pane</source>
        <translation>上一窗格</translation>
    </message>
    <message>
        <source>Switch back to the previous window pane
Previous Pane</source>
        <translation>切换回上一个窗格
上一窗格</translation>
    </message>
    <message>
        <source>For Help, press F1</source>
        <translation>按 F1 获取帮助</translation>
    </message>
    <message>
        <source>CAP</source>
        <translation>大写</translation>
    </message>
    <message>
        <source>NUM</source>
        <translation>数字</translation>
    </message>
    <message>
        <source>SCRL</source>
        <translation>滚动</translation>
    </message>
    <message>
        <source>Activate this window</source>
        <translation>激活此窗口</translation>
    </message>
    <message>
        <source>Print Setup</source>
        <translation>打印设置</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Select an object on which to get Help</source>
        <translation>请选择要获取帮助的对象</translation>
    </message>
</context>
<context>
    <name>CMultiDocTemplate</name>
    <message>
        <source>%1 could not be read: %2.</source>
        <translation>无法读取 %1：%2。</translation>
    </message>
    <message>
        <source>Unexpected file format.

%1 is not a %2 saved game: %3.</source>
        <translation>文件格式不正确。

%1 不是 %2 保存的棋局：%3。</translation>
    </message>
    <message>
        <source>Failed to save document.

%1 could not be written: %2.</source>
        <translation>保存棋局失败。

无法写入 %1：%2。</translation>
    </message>
    <message>
        <source>Failed to create empty document.</source>
        <translation>无法新建棋局。</translation>
    </message>
    <message>
        <source>%1 was not found.</source>
        <translation>找不到 %1。</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>它是一个文件夹</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>它不是普通文件</translation>
    </message>
    <message>
        <source>it is far too large</source>
        <translation>文件太大</translation>
    </message>
    <message>
        <source>It has been removed from the recent file list.</source>
        <translation>已将它从最近的文件列表中删除。</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>是否保存对 %1 的更改？</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>所有文件 (*)</translation>
    </message>
</context>
<context>
    <name>CNARDUApp</name>
    <message>
        <source>
NARDU
NARDU
NARDU Files (*.nrd)
.nrd
NARDU.Document
NARDU Document</source>
        <extracomment>The document type&apos;s seven fields, one a line: window title (none), document name, file-new name, file dialog filter, file extension, desktop type id, desktop type name.</extracomment>
        <translation>
NARDU
NARDU
NARDU 棋局文件 (*.nrd)
.nrd
NARDU.Document
NARDU 棋局</translation>
    </message>
</context>
<context>
    <name>CNARDUDoc</name>
    <message>
        <source>there is no such file</source>
        <translation>没有这个文件</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>它是一个文件夹</translation>
    </message>
    <message>
        <source>it is a FIFO, not a regular file</source>
        <translation>它是一个命名管道，不是普通文件</translation>
    </message>
    <message>
        <source>it is a device, not a regular file</source>
        <translation>它是一个设备，不是普通文件</translation>
    </message>
    <message>
        <source>it is a socket, not a regular file</source>
        <translation>它是一个套接字，不是普通文件</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>它不是普通文件</translation>
    </message>
    <message>
        <source>it is far too large</source>
        <translation>文件太大</translation>
    </message>
    <message>
        <source>it is read-only</source>
        <translation>它是只读的</translation>
    </message>
    <message>
        <source>its symbolic links form a loop</source>
        <translation>它的符号链接构成循环</translation>
    </message>
    <message>
        <source>it has no name</source>
        <translation>它没有名称</translation>
    </message>
    <message>
        <source>no temporary file can be made beside it: %1</source>
        <translation>无法在它旁边创建临时文件：%1</translation>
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
    <message>
        <source>The game is drawn: it has reached %1 moves.</source>
        <translation>和棋：本局已走满 %1 步。</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>和棋</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Close print preview mode
Cancel Preview</source>
        <translation>关闭打印预览
取消预览</translation>
    </message>
</context>
<context>
    <name>CSavedGameRefusal</name>
    <message>
        <source>the file is empty</source>
        <translation>文件是空的</translation>
    </message>
    <message>
        <source>the file is too short for a saved game: %1 bytes, at least %2 needed</source>
        <translation>文件太短：只有 %1 字节，至少需要 %2 字节</translation>
    </message>
    <message>
        <source>the game state %1 is not 0, 1 or 2</source>
        <translation>棋局状态 %1 不是 0、1 或 2</translation>
    </message>
    <message>
        <source>the sides %1 and %2 are not one RED (1) and one BLACK (0)</source>
        <translation>双方 %1 和 %2 不是一红（1）一黑（0）</translation>
    </message>
    <message>
        <source>the move count %1 is outside 0 to %2</source>
        <translation>步数 %1 不在 0 到 %2 之间</translation>
    </message>
    <message>
        <source>the file ends before its %1 moves</source>
        <translation>文件在记完 %1 步棋之前就结束了</translation>
    </message>
    <message>
        <source>the file ends too early</source>
        <translation>文件提前结束了</translation>
    </message>
    <message>
        <source>square %1 holds the piece code %2</source>
        <translation>第 %1 格的棋子代码是 %2</translation>
    </message>
    <message>
        <source>square %1 holds a piece of colour %2</source>
        <translation>第 %1 格的棋子颜色是 %2</translation>
    </message>
    <message>
        <source>square %1 is empty but has the colour %2</source>
        <translation>第 %1 格没有棋子，却有颜色 %2</translation>
    </message>
    <message>
        <source>square %1 holds the piece code %2 without a colour</source>
        <translation>第 %1 格有棋子代码 %2，却没有颜色</translation>
    </message>
    <message>
        <source>the %1 king stands outside its palace, on square %2</source>
        <translation>%1的老将不在九宫内，而在第 %2 格</translation>
    </message>
    <message>
        <source>the board has %1 %2 kings</source>
        <translation>棋盘上%2有 %1 个老将</translation>
    </message>
    <message>
        <source>the board has no %1 king</source>
        <translation>棋盘上没有%1的老将</translation>
    </message>
    <message>
        <source>move %1 (%2 to %3) names a square outside 0 to 89</source>
        <translation>第 %1 步（%2 到 %3）的格子不在 0 到 89 之间</translation>
    </message>
    <message>
        <source>move %1 (%2 to %3) does not leave its square</source>
        <translation>第 %1 步（%2 到 %3）没有离开原来的格子</translation>
    </message>
    <message>
        <source>move %1 (%2 to %3) captured the piece code %4</source>
        <translation>第 %1 步（%2 到 %3）吃掉的棋子代码是 %4</translation>
    </message>
    <message>
        <source>move %1 (%2 to %3) does not fit the board: square %4 holds no %5 piece</source>
        <translation>第 %1 步（%2 到 %3）与棋盘不符：第 %4 格没有%5的棋子</translation>
    </message>
    <message>
        <source>move %1 (%2 to %3) does not fit the board: square %4 is not empty</source>
        <translation>第 %1 步（%2 到 %3）与棋盘不符：第 %4 格不是空的</translation>
    </message>
    <message>
        <source>before move %1 (%2 to %3) %4</source>
        <translation>在第 %1 步（%2 到 %3）之前，%4</translation>
    </message>
    <message>
        <source>RED</source>
        <translation>红方</translation>
    </message>
    <message>
        <source>BLACK</source>
        <translation>黑方</translation>
    </message>
</context>
</TS>
