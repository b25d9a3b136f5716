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
    <message>
        <source>About NARDU</source>
        <translation>關於 NARDU</translation>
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
    <name>CMDIChildWnd</name>
    <message>
        <source>Restore the window to normal size</source>
        <translation>將視窗還原為正常大小</translation>
    </message>
    <message>
        <source>Change the window position</source>
        <translation>變更視窗位置</translation>
    </message>
    <message>
        <source>Change the window size</source>
        <translation>變更視窗大小</translation>
    </message>
    <message>
        <source>Reduce the window to an icon</source>
        <translation>將視窗縮小為圖示</translation>
    </message>
    <message>
        <source>Enlarge the window to full size</source>
        <translation>將視窗放到最大</translation>
    </message>
    <message>
        <source>Close the active window and prompts to save the documents</source>
        <translation>關閉目前的視窗並提示儲存棋局</translation>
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
        <translation>開始新的一局
新局</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>開啟(&amp;O)...</translation>
    </message>
    <message>
        <source>Open an existing document
Open</source>
        <translation>開啟儲存過的棋局
開啟</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>關閉(&amp;C)</translation>
    </message>
    <message>
        <source>Close the active document
Close</source>
        <translation>關閉目前的棋局
關閉</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>儲存(&amp;S)</translation>
    </message>
    <message>
        <source>Save the active document
Save</source>
        <translation>儲存目前的棋局
儲存</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>另存新檔(&amp;A)...</translation>
    </message>
    <message>
        <source>Save the active document with a new name
Save As</source>
        <translation>以新檔名儲存目前的棋局
另存新檔</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>列印(&amp;P)...</translation>
    </message>
    <message>
        <source>Print the active document
Print</source>
        <translation>列印目前的棋局
列印</translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation>預覽列印(&amp;V)</translation>
    </message>
    <message>
        <source>Display full pages
Print Preview</source>
        <translation>顯示整頁
預覽列印</translation>
    </message>
    <message>
        <source>P&amp;rint Setup...</source>
        <translation>列印設定(&amp;R)...</translation>
    </message>
    <message>
        <source>Change the printer and printing options
Print Setup</source>
        <translation>變更印表機與列印選項
列印設定</translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation>最近的檔案</translation>
    </message>
    <message>
        <source>Open this document</source>
        <translation>開啟此棋局</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>結束(&amp;X)</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents
Exit</source>
        <translation>結束程式；提示儲存棋局
結束</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>悔棋(&amp;U)</translation>
    </message>
    <message>
        <source>Undo the last action
Undo</source>
        <translation>收回上一步棋
悔棋</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>剪下(&amp;T)</translation>
    </message>
    <message>
        <source>Cut the selection and put it on the Clipboard
Cut</source>
        <translation>剪下選取的內容並放到剪貼簿上
剪下</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>複製(&amp;C)</translation>
    </message>
    <message>
        <source>Copy the selection and put it on the Clipboard
Copy</source>
        <translation>複製選取的內容並放到剪貼簿上
複製</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>貼上(&amp;P)</translation>
    </message>
    <message>
        <source>Insert Clipboard contents
Paste</source>
        <translation>插入剪貼簿的內容
貼上</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>工具列(&amp;T)</translation>
    </message>
    <message>
        <source>Show or hide the toolbar
Toggle ToolBar</source>
        <translation>顯示或隱藏工具列
切換工具列</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>狀態列(&amp;S)</translation>
    </message>
    <message>
        <source>Show or hide the status bar
Toggle StatusBar</source>
        <translation>顯示或隱藏狀態列
切換狀態列</translation>
    </message>
    <message>
        <source>&amp;New Window</source>
        <translation>開新視窗(&amp;N)</translation>
    </message>
    <message>
        <source>Open another window for the active document
New Window</source>
        <translation>為目前的棋局開啟另一個視窗
開新視窗</translation>
    </message>
    <message>
        <source>&amp;Cascade</source>
        <translation>重疊顯示(&amp;C)</translation>
    </message>
    <message>
        <source>Arrange windows so they overlap
Cascade Windows</source>
        <translation>重疊排列視窗
重疊視窗</translation>
    </message>
    <message>
        <source>&amp;Tile</source>
        <translation>並排顯示(&amp;T)</translation>
    </message>
    <message>
        <source>Arrange windows as non-overlapping tiles
Tile Windows</source>
        <translation>並排排列視窗，互不重疊
並排視窗</translation>
    </message>
    <message>
        <source>&amp;Arrange Icons</source>
        <translation>排列圖示(&amp;A)</translation>
    </message>
    <message>
        <source>Arrange icons at the bottom of the window
Arrange Icons</source>
        <translation>在視窗底部排列圖示
排列圖示</translation>
    </message>
    <message>
        <source>&amp;Help Topics</source>
        <translation>說明主題(&amp;H)</translation>
    </message>
    <message>
        <source>List Help topics
Help Topics</source>
        <translation>列出說明主題
說明主題</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>說明</translation>
    </message>
    <message>
        <source>Display help for current task or command
Help</source>
        <translation>顯示目前工作或命令的說明
說明</translation>
    </message>
    <message>
        <source>Display help for clicked on buttons, menus and windows
Help</source>
        <translation>顯示所按的按鈕、功能表與視窗的說明
說明</translation>
    </message>
    <message>
        <source>&amp;About NARDU...</source>
        <translation>關於 NARDU(&amp;A)...</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright
About</source>
        <translation>顯示程式資訊、版本編號與著作權
關於</translation>
    </message>
    <message>
        <source>Next Pane</source>
        <translation>下一個窗格</translation>
    </message>
    <message>
        <source>Switch to the next window pane
Next Pane</source>
        <translation>切換到下一個窗格
下一個窗格</translation>
    </message>
    <message>
        <source>Previous Pane</source>
        <translation>上一個窗格</translation>
    </message>
    <message>
        <source>Switch back to the previous window pane
Previous Pane</source>
        <translation>切換回上一個窗格
上一個窗格</translation>
    </message>
    <message>
        <source>For Help, press F1</source>
        <translation>按 F1 取得說明</translation>
    </message>
    <message>
        <source>CAP</source>
        <translation>大寫</translation>
    </message>
    <message>
        <source>NUM</source>
        <translation>數字</translation>
    </message>
    <message>
        <source>SCRL</source>
        <translation>捲動</translation>
    </message>
    <message>
        <source>Activate this window</source>
        <translation>切換到此視窗</translation>
    </message>
    <message>
        <source>Print Setup</source>
        <translation>列印設定</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Select an object on which to get Help</source>
        <translation>請選取要取得說明的物件</translation>
    </message>
</context>
<context>
    <name>CMultiDocTemplate</name>
    <message>
        <source>%1 could not be read: %2.</source>
        <translation>無法讀取 %1：%2。</translation>
    </message>
    <message>
        <source>Unexpected file format.

%1 is not a %2 saved game: %3.</source>
        <translation>檔案格式不正確。

%1 不是 %2 儲存的棋局：%3。</translation>
    </message>
    <message>
        <source>Failed to save document.

%1 could not be written: %2.</source>
        <translation>儲存棋局失敗。

無法寫入 %1：%2。</translation>
    </message>
    <message>
        <source>Failed to create empty document.</source>
        <translation>無法建立新棋局。</translation>
    </message>
    <message>
        <source>%1 was not found.</source>
        <translation>找不到 %1。</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>它是一個資料夾</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>它不是一般檔案</translation>
    </message>
    <message>
        <source>it is far too large</source>
        <translation>檔案太大</translation>
    </message>
    <message>
        <source>It has been removed from the recent file list.</source>
        <translation>已將它從最近的檔案清單中移除。</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>是否儲存對 %1 的變更？</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>所有檔案 (*)</translation>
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
NARDU 棋局檔案 (*.nrd)
.nrd
NARDU.Document
NARDU 棋局</translation>
    </message>
</context>
<context>
    <name>CNARDUDoc</name>
    <message>
        <source>there is no such file</source>
        <translation>沒有這個檔案</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>它是一個資料夾</translation>
    </message>
    <message>
        <source>it is a FIFO, not a regular file</source>
        <translation>它是一個具名管道，不是一般檔案</translation>
    </message>
    <message>
        <source>it is a device, not a regular file</source>
        <translation>它是一個裝置，不是一般檔案</translation>
    </message>
    <message>
        <source>it is a socket, not a regular file</source>
        <translation>它是一個通訊端，不是一般檔案</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>它不是一般檔案</translation>
    </message>
    <message>
        <source>it is far too large</source>
        <translation>檔案太大</translation>
    </message>
    <message>
        <source>it is read-only</source>
        <translation>它是唯讀的</translation>
    </message>
    <message>
        <source>its symbolic links form a loop</source>
        <translation>它的符號連結構成迴圈</translation>
    </message>
    <message>
        <source>it has no name</source>
        <translation>它沒有名稱</translation>
    </message>
    <message>
        <source>no temporary file can be made beside it: %1</source>
        <translation>無法在它旁邊建立暫存檔案：%1</translation>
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
    <message>
        <source>The game is drawn: it has reached %1 moves.</source>
        <translation>和棋：本局已走滿 %1 步。</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>和棋</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Close print preview mode
Cancel Preview</source>
        <translation>關閉預覽列印
取消預覽</translation>
    </message>
</context>
<context>
    <name>CSavedGameRefusal</name>
    <message>
        <source>the file is empty</source>
        <translation>檔案是空的</translation>
    </message>
    <message>
        <source>the file is too short for a saved game: %1 bytes, at least %2 needed</source>
        <translation>檔案太短：只有 %1 位元組，至少需要 %2 位元組</translation>
    </message>
    <message>
        <source>the game state %1 is not 0, 1 or 2</source>
        <translation>棋局狀態 %1 不是 0、1 或 2</translation>
    </message>
    <message>
        <source>the sides %1 and %2 are not one RED (1) and one BLACK (0)</source>
        <translation>雙方 %1 和 %2 不是一紅（1）一黑（0）</translation>
    </message>
    <message>
        <source>the move count %1 is outside 0 to %2</source>
        <translation>步數 %1 不在 0 到 %2 之間</translation>
    </message>
    <message>
        <source>the file ends before its %1 moves</source>
        <translation>檔案在記完 %1 步棋之前就結束了</translation>
    </message>
    <message>
        <source>the file ends too early</source>
        <translation>檔案提前結束了</translation>
    </message>
    <message>
        <source>square %1 holds the piece code %2</source>
        <translation>第 %1 格的棋子代碼是 %2</translation>
    </message>
    <message>
        <source>square %1 holds a piece of colour %2</source>
        <translation>第 %1 格的棋子顏色是 %2</translation>
    </message>
    <message>
        <source>square %1 is empty but has the colour %2</source>
        <translation>第 %1 格沒有棋子，卻有顏色 %2</translation>
    </message>
    <message>
        <source>square %1 holds the piece code %2 without a colour</source>
        <translation>第 %1 格有棋子代碼 %2，卻沒有顏色</translation>
    </message>
    <message>
        <source>the %1 king stands outside its palace, on square %2</source>
        <translation>%1的老將不在九宮內，而在第 %2 格</translation>
    </message>
    <message>
        <source>the board has %1 %2 kings</source>
        <translation>棋盤上%2有 %1 個老將</translation>
    </message>
    <message>
        <source>the board has no %1 king</source>
        <translation>棋盤上沒有%1的老將</translation>
    </message>
    <message>
        <source>move %1 (%2 to %3) names a square outside 0 to 89</source>
        <translation>第 %1 步（%2 到 %3）的格子不在 0 到 89 之間</translation>
    </message>
    <message>
        <source>move %1 (%2 to %3) does not leave its square</source>
        <translation>第 %1 步（%2 到 %3）沒有離開原來的格子</translation>
    </message>
    <message>
        <source>move %1 (%2 to %3) captured the piece code %4</source>
        <translation>第 %1 步（%2 到 %3）吃掉的棋子代碼是 %4</translation>
    </message>
    <message>
        <source>move %1 (%2 to %3) does not fit the board: square %4 holds no %5 piece</source>
        <translation>第 %1 步（%2 到 %3）與棋盤不符：第 %4 格沒有%5的棋子</translation>
    </message>
    <message>
        <source>move %1 (%2 to %3) does not fit the board: square %4 is not empty</source>
        <translation>第 %1 步（%2 到 %3）與棋盤不符：第 %4 格不是空的</translation>
    </message>
    <message>
        <source>before move %1 (%2 to %3) %4</source>
        <translation>在第 %1 步（%2 到 %3）之前，%4</translation>
    </message>
    <message>
        <source>RED</source>
        <translation>紅方</translation>
    </message>
    <message>
        <source>BLACK</source>
        <translation>黑方</translation>
    </message>
</context>
</TS>
