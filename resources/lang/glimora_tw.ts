<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>AddLabelDialog</name>
    <message>
        <source>Please enter label</source>
        <translation>請輸入標籤</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>標籤</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>位置</translation>
    </message>
    <message>
        <source> hour</source>
        <translation> 小時</translation>
    </message>
    <message>
        <source> minute</source>
        <translation> 分鐘</translation>
    </message>
    <message>
        <source> second</source>
        <translation> 秒</translation>
    </message>
    <message>
        <source>Edit label</source>
        <translation>編輯標籤</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>請輸入名稱</translation>
    </message>
</context>
<context>
    <name>AnalysisParams</name>
    <message>
        <source>Stress</source>
        <translation>壓力</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>能量</translation>
    </message>
    <message>
        <source>Organs balance</source>
        <translation>器官平衡</translation>
    </message>
    <message>
        <source>Organs disbalance, %</source>
        <translation>器官失衡，%</translation>
    </message>
    <message>
        <source>Balance left</source>
        <translation>左側平衡</translation>
    </message>
    <message>
        <source>Balance right</source>
        <translation>右側平衡</translation>
    </message>
    <message>
        <source>Left disbalance organs count</source>
        <translation>左側失衡器官數</translation>
    </message>
    <message>
        <source>Right disbalance organs count</source>
        <translation>右側失衡器官數</translation>
    </message>
    <message>
        <source>Disbalance organs count power</source>
        <translation>失衡器官數量強度</translation>
    </message>
    <message>
        <source>Left energy domination</source>
        <translation>左側能量占優</translation>
    </message>
    <message>
        <source>Right energy domination</source>
        <translation>右側能量占優</translation>
    </message>
    <message>
        <source>Number of organs in disbalance, N</source>
        <translation>失衡器官數，N</translation>
    </message>
    <message>
        <source>Averaged disbalance energy,</source>
        <translation>平均失衡能量，</translation>
    </message>
</context>
<context>
    <name>AnalysisZonesList</name>
    <message>
        <source>Low</source>
        <comment>Stress</comment>
        <translation>低</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Stress</comment>
        <translation>最佳</translation>
    </message>
    <message>
        <source>Increased</source>
        <comment>Stress</comment>
        <translation>偏高</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Stress</comment>
        <translation>高</translation>
    </message>
    <message>
        <source>Very high</source>
        <comment>Stress</comment>
        <translation>很高</translation>
    </message>
    <message>
        <source>Excessive</source>
        <comment>Stress</comment>
        <translation>過度</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Energy</comment>
        <translation>低</translation>
    </message>
    <message>
        <source>Lowered</source>
        <comment>Energy</comment>
        <translation>偏低</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Energy</comment>
        <translation>最佳</translation>
    </message>
    <message>
        <source>Heightened</source>
        <comment>Energy</comment>
        <translation>偏高</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Energy</comment>
        <translation>高</translation>
    </message>
    <message>
        <source>Very low</source>
        <comment>Balance</comment>
        <translation>很低</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Balance</comment>
        <translation>低</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Balance</comment>
        <translation>最佳</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Balance</comment>
        <translation>高</translation>
    </message>
    <message>
        <source>High dominance of left hand</source>
        <translation>左手明顯占優</translation>
    </message>
    <message>
        <source>Medium</source>
        <comment>Balance</comment>
        <translation>中等</translation>
    </message>
    <message>
        <source>Medium dominance of left hand</source>
        <translation>左手中度占優</translation>
    </message>
    <message>
        <source>Medium dominance of right hand</source>
        <translation>右手中度占優</translation>
    </message>
    <message>
        <source>High dominance of right hand</source>
        <translation>右手明顯占優</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Number of organs in disbalance</comment>
        <translation>高</translation>
    </message>
    <message>
        <source>Medium</source>
        <comment>Number of organs in disbalance</comment>
        <translation>中等</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Number of organs in disbalance</comment>
        <translation>最佳</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Disbalance energy</comment>
        <translation>高</translation>
    </message>
    <message>
        <source>Medium</source>
        <comment>Disbalance energy</comment>
        <translation>中等</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Disbalance energy</comment>
        <translation>最佳</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>督夏</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Doshas</comment>
        <translation>低</translation>
    </message>
    <message>
        <source>Lowered</source>
        <comment>Doshas</comment>
        <translation>偏低</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Doshas</comment>
        <translation>最佳</translation>
    </message>
    <message>
        <source>Heightened</source>
        <comment>Doshas</comment>
        <translation>偏高</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Doshas</comment>
        <translation>高</translation>
    </message>
</context>
<context>
    <name>AppConfig</name>
    <message>
        <source>Can&apos;t write the settings file %1: %2</source>
        <translation>無法寫入設定檔 %1：%2</translation>
    </message>
    <message>
        <source>the text came out incomplete; the disk may be full</source>
        <translation>寫入的文字不完整；磁碟可能已滿</translation>
    </message>
</context>
<context>
    <name>AppEngine</name>
    <message>
        <source>Show debug information</source>
        <translation>顯示偵錯資訊</translation>
    </message>
    <message>
        <source>Session document to open</source>
        <translation>要開啟的量測文件</translation>
    </message>
    <message>
        <source>DD</source>
        <translation>日</translation>
    </message>
    <message>
        <source>MM</source>
        <translation>月</translation>
    </message>
    <message>
        <source>YYYY</source>
        <translation>年</translation>
    </message>
    <message>
        <source>The data folder %1 can&apos;t be written. Settings, the log, the caches and the remembered login are not kept; the program goes on without them.</source>
        <translation>無法寫入資料資料夾 %1。設定、記錄檔、快取和已記住的登入資訊將不會保存；程式將在沒有這些資料的情況下繼續執行。</translation>
    </message>
</context>
<context>
    <name>AppEngineWidgets</name>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Your changes apply until the program ends. They are saved with the next change or when the program closes, once the file can be written.</source>
        <translation>您的變更在程式結束前持續有效。一旦檔案可以寫入，變更將在下一次變更或關閉程式時儲存。</translation>
    </message>
</context>
<context>
    <name>AuraDetailsWidget</name>
    <message>
        <source>Energy View Details</source>
        <translation>能量檢視詳細資訊</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>面積</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>能量</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>平均輝光強度</translation>
    </message>
    <message>
        <source>Hover over each energy view image to select an organ or system to view.</source>
        <translation>將滑鼠游標停在各能量檢視影像上，即可選擇要檢視的器官或系統。</translation>
    </message>
</context>
<context>
    <name>AuraWidgetPrivate</name>
    <message>
        <source>Left</source>
        <translation>左側</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>正面</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右側</translation>
    </message>
</context>
<context>
    <name>BAWindow</name>
    <message>
        <source>Energy</source>
        <translation>能量</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>另存為圖片</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>比較</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>脈輪</translation>
    </message>
    <message>
        <source>See balanced view</source>
        <translation>檢視平衡視圖</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>說明</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>能量場</translation>
    </message>
    <message>
        <source>Hover over each Chakra to see description</source>
        <translation>將滑鼠游標停在各脈輪上可檢視說明</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>之前</translation>
    </message>
    <message>
        <source>Before - %1</source>
        <translation>之前 - %1</translation>
    </message>
    <message>
        <source>After - %1</source>
        <translation>之後 - %1</translation>
    </message>
    <message>
        <source>Save energy field</source>
        <translation>儲存能量場</translation>
    </message>
    <message>
        <source>(energy field)</source>
        <translation>（能量場）</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG 檔案 (*.png)</translation>
    </message>
    <message>
        <source>(chakras)</source>
        <translation>（脈輪）</translation>
    </message>
    <message>
        <source>Compare chakras</source>
        <translation>比較脈輪</translation>
    </message>
    <message>
        <source>Compare fields</source>
        <translation>比較能量場</translation>
    </message>
</context>
<context>
    <name>BalanceWidget</name>
    <message>
        <source>All systems</source>
        <translation>所有系統</translation>
    </message>
</context>
<context>
    <name>BiorhythmsForm</name>
    <message>
        <source>Physical cycle</source>
        <translation>體力週期</translation>
    </message>
    <message>
        <source>Emotional cycle</source>
        <translation>情緒週期</translation>
    </message>
    <message>
        <source>Intellectual cycle</source>
        <translation>智力週期</translation>
    </message>
    <message>
        <source>Biorhythms</source>
        <translation>生物節律</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>出生日期</translation>
    </message>
    <message>
        <source>Show from</source>
        <translation>顯示範圍：從</translation>
    </message>
    <message>
        <source>to</source>
        <translation>至</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>日</translation>
    </message>
</context>
<context>
    <name>CalcScriptWindow</name>
    <message>
        <source>Script editor</source>
        <translation>指令碼編輯器</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>輸出</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>原始碼</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜尋</translation>
    </message>
    <message>
        <source>Type to search parameter...</source>
        <translation>輸入以搜尋參數...</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>工具列</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開啟</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>執行</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>剪下</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼上</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>復原</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>另存新檔</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>說明</translation>
    </message>
    <message>
        <source>Run all</source>
        <translation>全部執行</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Scripts (*.js)</source>
        <translation>指令碼 (*.js)</translation>
    </message>
    <message>
        <source>Insert</source>
        <extracomment>Tool button whose menu inserts script functions and parameters into the code</extracomment>
        <translation>插入</translation>
    </message>
    <message>
        <source>The session document %1 could not be read; it is left out.</source>
        <translation>無法讀取量測文件 %1，已將其略過。</translation>
    </message>
    <message>
        <source>The output was cut after %1 lines.</source>
        <translation>輸出在 %1 行之後被截斷。</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>影像</translation>
    </message>
    <message>
        <source>%1[*] - %2</source>
        <translation>%1[*] - %2</translation>
    </message>
    <message>
        <source>The document has been modified.
Do you want to save your changes?</source>
        <translation>文件已被修改。
是否要儲存變更？</translation>
    </message>
    <message>
        <source>Open script</source>
        <translation>開啟指令碼</translation>
    </message>
    <message>
        <source>Save script</source>
        <translation>儲存指令碼</translation>
    </message>
    <message>
        <source>Could not open &quot;%1&quot;</source>
        <translation>無法開啟「%1」</translation>
    </message>
    <message>
        <source>Could not write to file &quot;%1&quot;</source>
        <translation>無法寫入檔案「%1」</translation>
    </message>
    <message>
        <source>Script stopped: it ran longer than %1 s.</source>
        <translation>指令碼已停止：執行時間超過 %1 秒。</translation>
    </message>
    <message>
        <source>Script stopped.</source>
        <translation>指令碼已停止。</translation>
    </message>
    <message>
        <source>Uncaught exception at line %1: %2</source>
        <translation>第 %1 行發生未攔截的例外狀況：%2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Results for %1&lt;/b&gt;</source>
        <translation>&lt;b&gt;%1 的結果&lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>Calibrator</name>
    <message>
        <source>Error calculating data. Please try again.</source>
        <translation>資料計算發生錯誤。請再試一次。</translation>
    </message>
    <message>
        <source>The camera did not answer in time. Please check its connection and try again.</source>
        <translation>相機未及時回應。請檢查其連接後再試一次。</translation>
    </message>
    <message>
        <source>Wrong position of titanium cylinder.</source>
        <translation>鈦圓柱體位置不正確。</translation>
    </message>
    <message>
        <source>Can&apos;t calibrate device.</source>
        <translation>無法校正裝置。</translation>
    </message>
    <message>
        <source>Calibration has failed. Please check the connection of the calibration cable and try again. If the problem persists - contact your local representative.</source>
        <translation>校正失敗。請檢查校正纜線的連接後再試一次。如果問題仍然存在，請聯絡當地代理商。</translation>
    </message>
    <message>
        <source>Can&apos;t write the calibration session %1: %2</source>
        <translation>無法寫入校正量測 %1：%2</translation>
    </message>
</context>
<context>
    <name>CaptureSettingsDialog</name>
    <message>
        <source>Capture settings</source>
        <translation>擷取設定</translation>
    </message>
    <message>
        <source>Ellipse position</source>
        <translation>橢圓位置</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手動</translation>
    </message>
    <message>
        <source>Show sectors</source>
        <translation>顯示扇區</translation>
    </message>
    <message>
        <source>Reset ellipse position</source>
        <translation>重設橢圓位置</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>影像</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>複製到剪貼簿</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>另存為圖片</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>顯示原始影像</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>能量色盤</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>對比色盤</translation>
    </message>
    <message>
        <source>Show contours</source>
        <translation>顯示輪廓</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>參數</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>影像尺寸</translation>
    </message>
    <message>
        <source>Ellipse dimensions</source>
        <translation>橢圓尺寸</translation>
    </message>
    <message>
        <source>Inner circle radius</source>
        <translation>內圓半徑</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>面積</translation>
    </message>
    <message>
        <source>Normalized area</source>
        <translation>正規化面積</translation>
    </message>
    <message>
        <source>Energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>能量，10&lt;sup&gt;-2&lt;/sup&gt; 焦耳</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>平均輝光強度</translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation>內部雜訊</translation>
    </message>
    <message>
        <source>Inner noise, %</source>
        <translation>內部雜訊，%</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>內輪廓長度</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>內輪廓半徑</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>外輪廓長度</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>外輪廓半徑</translation>
    </message>
    <message>
        <source>Entropy coefficient</source>
        <translation>熵係數</translation>
    </message>
    <message>
        <source>Form coefficient</source>
        <translation>形狀係數</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>光譜</translation>
    </message>
    <message>
        <source>Spectrum parameters</source>
        <translation>光譜參數</translation>
    </message>
    <message>
        <source>Maximum intensity</source>
        <translation>最大強度</translation>
    </message>
    <message>
        <source>Minimum intensity:</source>
        <translation>最小強度：</translation>
    </message>
    <message>
        <source>Mean intensity:</source>
        <translation>平均強度：</translation>
    </message>
    <message>
        <source>Peak intensity:</source>
        <translation>峰值強度：</translation>
    </message>
    <message>
        <source>Spectrum width:</source>
        <translation>光譜寬度：</translation>
    </message>
    <message>
        <source>Histogram position</source>
        <translation>直方圖位置</translation>
    </message>
    <message>
        <source>Intensity:</source>
        <translation>強度：</translation>
    </message>
    <message>
        <source>Pixel count:</source>
        <translation>像素數：</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>晶片 ID</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>序號</translation>
    </message>
    <message>
        <source>Radius of the analysis area</source>
        <translation>分析區域半徑</translation>
    </message>
    <message>
        <source>Get image</source>
        <translation>取得影像</translation>
    </message>
    <message>
        <source>Device parameters</source>
        <translation>裝置參數</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>動態</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>間隔</translation>
    </message>
    <message>
        <source>Record video</source>
        <translation>錄製影片</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation type="vanished">裝置未連接</translation>
    </message>
    <message>
        <source>No</source>
        <extracomment>Value of the intensity and pixel count while no histogram level is selected: none</extracomment>
        <translation type="vanished">無</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation type="vanished">PNG 檔案 (*.png)</translation>
    </message>
</context>
<context>
    <name>CardListWidget</name>
    <message>
        <source>Card list</source>
        <translation>資料卡清單</translation>
    </message>
    <message>
        <source>Type to search...</source>
        <translation>輸入以搜尋...</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>Add card</source>
        <translation>新增資料卡</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編輯</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>標籤</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>篩選</translation>
    </message>
    <message>
        <source>Filter by label</source>
        <translation>依標籤篩選</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼上</translation>
    </message>
    <message>
        <source>Paste experiment</source>
        <translation>貼上量測</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>No label</source>
        <translation>無標籤</translation>
    </message>
    <message>
        <source>Empty label</source>
        <translation>空白標籤</translation>
    </message>
    <message>
        <source>Edit labels...</source>
        <translation>編輯標籤...</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>Delete user &lt;b&gt;%1&lt;/b&gt; ?</source>
        <translation>刪除使用者 &lt;b&gt;%1&lt;/b&gt;？</translation>
    </message>
</context>
<context>
    <name>CardsJSONModel</name>
    <message>
        <source>Name</source>
        <translation>姓名</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>性別</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>出生日期</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>標籤</translation>
    </message>
    <message>
        <source>M</source>
        <translation>男</translation>
    </message>
    <message>
        <source>F</source>
        <translation>女</translation>
    </message>
</context>
<context>
    <name>ChakraInfo</name>
    <message>
        <source>Number of chakra</source>
        <translation>脈輪序號</translation>
    </message>
    <message>
        <source>Name of chakra</source>
        <translation>脈輪名稱</translation>
    </message>
    <message>
        <source>Name of center</source>
        <translation>中樞名稱</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>顏色</translation>
    </message>
    <message>
        <source>Projection onto physical level</source>
        <translation>在身體層面的投射</translation>
    </message>
    <message>
        <source>Key words</source>
        <translation>關鍵字</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>元素</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>能量</translation>
    </message>
    <message>
        <source>Controlled feeling</source>
        <extracomment>Caption of the sense a chakra governs (smell, taste, sight, touch, hearing), not an emotion</extracomment>
        <translation>對應感官</translation>
    </message>
    <message>
        <source>Psychological aspects</source>
        <translation>心理層面</translation>
    </message>
    <message>
        <source>Physical aspects</source>
        <translation>生理層面</translation>
    </message>
    <message>
        <source>Functional manifestations</source>
        <translation>功能表現</translation>
    </message>
    <message>
        <source>An effect from working with chakra</source>
        <translation>調理脈輪的效果</translation>
    </message>
    <message>
        <source>Alternative color</source>
        <translation>替代顏色</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>對齊度</translation>
    </message>
</context>
<context>
    <name>ChakraInformation</name>
    <message>
        <source>Muladhara</source>
        <translation>海底輪</translation>
    </message>
    <message>
        <source>red</source>
        <translation>紅色</translation>
    </message>
    <message>
        <source>Spine ending between anus and genitals, perineum area</source>
        <translation>脊椎末端，肛門與生殖器之間的會陰區域</translation>
    </message>
    <message>
        <source>vital force, power, stamina</source>
        <translation>生命力、力量、耐力</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>土</translation>
    </message>
    <message>
        <source>energy of Earth</source>
        <translation>大地的能量</translation>
    </message>
    <message>
        <source>sense of smell</source>
        <translation>嗅覺</translation>
    </message>
    <message>
        <source>safety, prudence, patience</source>
        <translation>安全、審慎、耐心</translation>
    </message>
    <message>
        <source>adrenal gland, skeleton, backbone</source>
        <translation>腎上腺、骨骼系統、脊椎</translation>
    </message>
    <message>
        <source>movement functions, endurance</source>
        <translation>運動功能、耐力</translation>
    </message>
    <message>
        <source>strengthening of the immunity</source>
        <translation>增強免疫力</translation>
    </message>
    <message>
        <source>reproductive systems, pelvis area</source>
        <translation>生殖系統、骨盆區域</translation>
    </message>
    <message>
        <source>Svadhisthana</source>
        <translation>臍輪</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>橙色</translation>
    </message>
    <message>
        <source>4-6 cm below the navel, at pubic bone level</source>
        <translation>臍下 4-6 公分，恥骨高度</translation>
    </message>
    <message>
        <source>attractiveness, material creativity</source>
        <translation>吸引力、物質創造力</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>水</translation>
    </message>
    <message>
        <source>energy of life</source>
        <translation>生命的能量</translation>
    </message>
    <message>
        <source>taste</source>
        <translation>味覺</translation>
    </message>
    <message>
        <source>passion, self-appraisal, fear</source>
        <translation>熱情、自我評價、恐懼</translation>
    </message>
    <message>
        <source>digestive apparatus, bowels</source>
        <translation>消化器官、腸道</translation>
    </message>
    <message>
        <source>sexual power, will of destruction</source>
        <translation>性能力、破壞意志</translation>
    </message>
    <message>
        <source>spiritual growth</source>
        <translation>靈性成長</translation>
    </message>
    <message>
        <source>adrenal gland, bones, teeth, nails</source>
        <translation>腎上腺、骨骼、牙齒、指甲</translation>
    </message>
    <message>
        <source>Manipura</source>
        <translation>太陽神經叢輪</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>黃色</translation>
    </message>
    <message>
        <source>5-7 cm above the navel, solar plexus</source>
        <translation>臍上 5-7 公分，太陽神經叢</translation>
    </message>
    <message>
        <source>will, persistence, power, resolution</source>
        <translation>意志、毅力、力量、決心</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>火</translation>
    </message>
    <message>
        <source>morality</source>
        <translation>道德</translation>
    </message>
    <message>
        <source>vision</source>
        <translation>視覺</translation>
    </message>
    <message>
        <source>self-expression, self-affirmation</source>
        <translation>自我表達、自我肯定</translation>
    </message>
    <message>
        <source>stomach, pancreas, excretory glands</source>
        <translation>胃、胰臟、外分泌腺</translation>
    </message>
    <message>
        <source>coordination of movements</source>
        <translation>動作協調</translation>
    </message>
    <message>
        <source>enhancement of viability</source>
        <translation>增強生命力</translation>
    </message>
    <message>
        <source>pancreas, liver, digestive system</source>
        <translation>胰臟、肝臟、消化系統</translation>
    </message>
    <message>
        <source>Anahata</source>
        <translation>心輪</translation>
    </message>
    <message>
        <source>green</source>
        <translation>綠色</translation>
    </message>
    <message>
        <source>thorax centre</source>
        <translation>胸部中央</translation>
    </message>
    <message>
        <source>love, kindness, compassion, harmony</source>
        <translation>愛、善良、慈悲、和諧</translation>
    </message>
    <message>
        <source>Air</source>
        <translation>風</translation>
    </message>
    <message>
        <source>love</source>
        <translation>愛</translation>
    </message>
    <message>
        <source>tactile organs</source>
        <translation>觸覺器官</translation>
    </message>
    <message>
        <source>obligation, responsibility, empathy</source>
        <translation>義務、責任、同理心</translation>
    </message>
    <message>
        <source>cardiovascular system, circulation of the blood</source>
        <translation>心血管系統、血液循環</translation>
    </message>
    <message>
        <source>love to oneself and others</source>
        <translation>愛自己與愛他人</translation>
    </message>
    <message>
        <source>feelings and emotions control</source>
        <translation>控制情感與情緒</translation>
    </message>
    <message>
        <source>Vishuddha</source>
        <translation>喉輪</translation>
    </message>
    <message>
        <source>azure</source>
        <translation>天藍色</translation>
    </message>
    <message>
        <source>base of neck, thymus</source>
        <translation>頸根部、胸腺</translation>
    </message>
    <message>
        <source>creativity, harmony, composure, self-actualization</source>
        <translation>創造力、和諧、沉著、自我實現</translation>
    </message>
    <message>
        <source>Ether</source>
        <translation>乙太</translation>
    </message>
    <message>
        <source>creativity</source>
        <translation>創造力</translation>
    </message>
    <message>
        <source>hearing</source>
        <translation>聽覺</translation>
    </message>
    <message>
        <source>emotion, inspiration, creation</source>
        <translation>情感、靈感、創造</translation>
    </message>
    <message>
        <source>spinal cord, throat, neck</source>
        <translation>脊髓、咽喉、頸部</translation>
    </message>
    <message>
        <source>breathing, sigh and utterance of sound</source>
        <translation>呼吸、嘆息與發聲</translation>
    </message>
    <message>
        <source>calmness, purity, clearness</source>
        <translation>平靜、純淨、清晰</translation>
    </message>
    <message>
        <source>thyroid, neck, throat, voice</source>
        <translation>甲狀腺、頸部、咽喉、聲音</translation>
    </message>
    <message>
        <source>Ajna</source>
        <translation>眉心輪</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>藍色</translation>
    </message>
    <message>
        <source>the centre of brain, epiphysis</source>
        <translation>大腦中心、松果體</translation>
    </message>
    <message>
        <source>wisdom, will</source>
        <translation>智慧、意志</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>光</translation>
    </message>
    <message>
        <source>mind, intuition</source>
        <translation>心智、直覺</translation>
    </message>
    <message>
        <source>intuition</source>
        <translation>直覺</translation>
    </message>
    <message>
        <source>reason, will, intellect, logic</source>
        <translation>理性、意志、智力、邏輯</translation>
    </message>
    <message>
        <source>brain, hypophysis, hypothalamus</source>
        <translation>大腦、腦下垂體、下視丘</translation>
    </message>
    <message>
        <source>ability to create visions</source>
        <translation>創造願景的能力</translation>
    </message>
    <message>
        <source>understanding the essence of things</source>
        <translation>理解事物的本質</translation>
    </message>
    <message>
        <source>pituitary and Pineal glands</source>
        <translation>腦下垂體和松果體</translation>
    </message>
    <message>
        <source>Sahasrara</source>
        <translation>頂輪</translation>
    </message>
    <message>
        <source>violet</source>
        <translation>紫色</translation>
    </message>
    <message>
        <source>top of the head, vertex</source>
        <translation>頭頂、顱頂</translation>
    </message>
    <message>
        <source>cosmic perception, super consciousness, unity</source>
        <translation>宇宙感知、超意識、合一</translation>
    </message>
    <message>
        <source>will, consciousness, creativity</source>
        <translation>意志、意識、創造力</translation>
    </message>
    <message>
        <source>collective mind</source>
        <translation>集體意識</translation>
    </message>
    <message>
        <source>spirituality, wisdom, enlightenment</source>
        <translation>靈性、智慧、開悟</translation>
    </message>
    <message>
        <source>brain, pineal gland, skin</source>
        <translation>大腦、松果體、皮膚</translation>
    </message>
    <message>
        <source>superior abstract and philosophical thinking</source>
        <translation>高層次抽象思維與哲學思維</translation>
    </message>
    <message>
        <source>acquisition of abilities to super-consciousness</source>
        <translation>獲得超意識能力</translation>
    </message>
    <message>
        <source>hypothalamus, cerebrum, right brain hemisphere</source>
        <translation>下視丘、大腦、右腦半球</translation>
    </message>
    <message>
        <source>Nervous system center %1</source>
        <translation>神經系統中樞 %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Autonomic Nervous System Centers ANS Centers&lt;/b&gt;&lt;br&gt;&lt;span&gt;&amp;nbsp;&lt;/span&gt;&lt;br&gt;1. &lt;b&gt;Organs and Systems under control:&lt;/b&gt; reproductive systems, pelvis area, legs, large intestine, kidneys, bladder.&lt;br&gt;&lt;b&gt;Psychological aspects:&lt;/b&gt; safety, survival, stability, patience, material needs.&lt;br&gt;2. &lt;b&gt;Organs and Systems under control:&lt;/b&gt; adrenal gland, bones, teeth, nails, small intestine, lower back.&lt;br&gt;&lt;b&gt;Psychological aspects:&lt;/b&gt; passion, self-appraisal, fear, sexuality, relations with others.&lt;br&gt;3. &lt;b&gt;Organs and Systems under control:&lt;/b&gt; pancreas, liver, digestive system, stomach, gallbladder, spleen.&lt;br&gt;&lt;b&gt;Psychological aspects:&lt;/b&gt; self-expression, self-affirmation, will, personal power.&lt;br&gt;4. &lt;b&gt;Organs and Systems under control:&lt;/b&gt; cardiovascular system, circulation of the blood, lungs, thymus, arms.&lt;br&gt;&lt;b&gt;Physical aspects:&lt;/b&gt; heart rhythm, blood pressure, breathing.&lt;br&gt;5. &lt;b&gt;Organs and Systems under control:&lt;/b&gt; thyroid, neck, throat, voice, upper respiratory tract.&lt;br&gt;&lt;b&gt;Psychological aspects:&lt;/b&gt; emotion, inspiration, creation, communication.&lt;br&gt;6. &lt;b&gt;Organs and Systems under control:&lt;/b&gt; pituitary and pineal glands, eyes, ears, nose.&lt;br&gt;&lt;b&gt;Psychological aspects:&lt;/b&gt; reason, will, intellect, logic, intuition.&lt;br&gt;7. &lt;b&gt;Organs and Systems under control:&lt;/b&gt; hypothalamus, cerebrum, right brain hemisphere, central nervous system.&lt;br&gt;&lt;b&gt;Psychological aspects:&lt;/b&gt; spirituality, wisdom, integrity of the personality.</source>
        <translation>&lt;b&gt;自律神經系統中樞（ANS 中樞）&lt;/b&gt;&lt;br&gt;&lt;span&gt;&amp;nbsp;&lt;/span&gt;&lt;br&gt;1. &lt;b&gt;所控制的器官與系統：&lt;/b&gt;生殖系統、骨盆區域、腿部、大腸、腎臟、膀胱。&lt;br&gt;&lt;b&gt;心理層面：&lt;/b&gt;安全、生存、穩定、耐心、物質需求。&lt;br&gt;2. &lt;b&gt;所控制的器官與系統：&lt;/b&gt;腎上腺、骨骼、牙齒、指甲、小腸、下背部。&lt;br&gt;&lt;b&gt;心理層面：&lt;/b&gt;熱情、自我評價、恐懼、性、與他人的關係。&lt;br&gt;3. &lt;b&gt;所控制的器官與系統：&lt;/b&gt;胰臟、肝臟、消化系統、胃、膽囊、脾臟。&lt;br&gt;&lt;b&gt;心理層面：&lt;/b&gt;自我表達、自我肯定、意志、個人力量。&lt;br&gt;4. &lt;b&gt;所控制的器官與系統：&lt;/b&gt;心血管系統、血液循環、肺、胸腺、手臂。&lt;br&gt;&lt;b&gt;生理層面：&lt;/b&gt;心律、血壓、呼吸。&lt;br&gt;5. &lt;b&gt;所控制的器官與系統：&lt;/b&gt;甲狀腺、頸部、咽喉、聲音、上呼吸道。&lt;br&gt;&lt;b&gt;心理層面：&lt;/b&gt;情感、靈感、創造、溝通。&lt;br&gt;6. &lt;b&gt;所控制的器官與系統：&lt;/b&gt;腦下垂體和松果體、眼、耳、鼻。&lt;br&gt;&lt;b&gt;心理層面：&lt;/b&gt;理性、意志、智力、邏輯、直覺。&lt;br&gt;7. &lt;b&gt;所控制的器官與系統：&lt;/b&gt;下視丘、大腦、右腦半球、中樞神經系統。&lt;br&gt;&lt;b&gt;心理層面：&lt;/b&gt;靈性、智慧、人格的完整性。</translation>
    </message>
    <message>
        <source>Psychosomatic approach. Connection of energetic state of organs with psychological state.&lt;br&gt;The size of a centre on the chart shows its energy; the balance between its left and right parts shows how evenly that energy is spent.&lt;br&gt;The corridors of the chart: grey or green - norm; yellow - average deviation; red - high deviation.&lt;br&gt;The left side reflects social life (extraversion), the right side private life (introversion).&lt;br&gt;&lt;span&gt;&amp;nbsp;&lt;/span&gt;&lt;br&gt;&lt;font color=&quot;#d31145&quot;&gt;Chakra 1 - Red&lt;/font&gt;&lt;br&gt;Extreme introversion: fear of the future, insecurity.&lt;br&gt;Extreme extraversion: greed, striving for material security.&lt;br&gt;&lt;font color=&quot;#e87d1d&quot;&gt;Chakra 2 - Orange&lt;/font&gt;&lt;br&gt;Extreme introversion: guilt, low self-appraisal.&lt;br&gt;Extreme extraversion: dependence on pleasure and on others&apos; approval.&lt;br&gt;&lt;font color=&quot;#fff353&quot;&gt;Chakra 3 - Yellow&lt;/font&gt;&lt;br&gt;Extreme introversion: self-doubt, lack of will.&lt;br&gt;Extreme extraversion: striving for power and control.&lt;br&gt;&lt;font color=&quot;#00a14b&quot;&gt;Chakra 4 - Green&lt;/font&gt;&lt;br&gt;Extreme introversion: loneliness, closed feelings.&lt;br&gt;Extreme extraversion: self-sacrifice, dependence on relations.&lt;br&gt;&lt;font color=&quot;#0096d6&quot;&gt;Chakra 5 - Light blue&lt;/font&gt;&lt;br&gt;Extreme introversion: difficulty in expressing oneself.&lt;br&gt;Extreme extraversion: talkativeness, imposing one&apos;s opinion.&lt;br&gt;&lt;font color=&quot;#004693&quot;&gt;Chakra 6 - Blue&lt;/font&gt;&lt;br&gt;Extreme introversion: withdrawal into one&apos;s own ideas.&lt;br&gt;Extreme extraversion: excessive rationality, distrust of intuition.&lt;br&gt;&lt;font color=&quot;#4516a0&quot;&gt;Chakra 7 - Magenta&lt;/font&gt;&lt;br&gt;Extreme introversion: detachment from the world.&lt;br&gt;Extreme extraversion: fanaticism, loss of touch with reality.</source>
        <translation>身心醫學方法。器官的能量狀態與心理狀態之間的關聯。&lt;br&gt;圖中各中樞的大小表示其能量；其左右兩部分之間的平衡表示能量消耗的均衡程度。&lt;br&gt;圖中的區間：灰色或綠色 - 正常；黃色 - 中度偏離；紅色 - 高度偏離。&lt;br&gt;左側反映社會生活（外向），右側反映私人生活（內向）。&lt;br&gt;&lt;span&gt;&amp;nbsp;&lt;/span&gt;&lt;br&gt;&lt;font color=&quot;#d31145&quot;&gt;脈輪 1 - 紅色&lt;/font&gt;&lt;br&gt;極度內向：對未來的恐懼、不安全感。&lt;br&gt;極度外向：貪婪、追求物質保障。&lt;br&gt;&lt;font color=&quot;#e87d1d&quot;&gt;脈輪 2 - 橙色&lt;/font&gt;&lt;br&gt;極度內向：內疚、自我評價低。&lt;br&gt;極度外向：依賴享樂和他人的認可。&lt;br&gt;&lt;font color=&quot;#fff353&quot;&gt;脈輪 3 - 黃色&lt;/font&gt;&lt;br&gt;極度內向：自我懷疑、缺乏意志力。&lt;br&gt;極度外向：追求權力與控制。&lt;br&gt;&lt;font color=&quot;#00a14b&quot;&gt;脈輪 4 - 綠色&lt;/font&gt;&lt;br&gt;極度內向：孤獨、封閉情感。&lt;br&gt;極度外向：自我犧牲、依賴人際關係。&lt;br&gt;&lt;font color=&quot;#0096d6&quot;&gt;脈輪 5 - 淺藍色&lt;/font&gt;&lt;br&gt;極度內向：難以表達自己。&lt;br&gt;極度外向：多話、強加自己的觀點。&lt;br&gt;&lt;font color=&quot;#004693&quot;&gt;脈輪 6 - 藍色&lt;/font&gt;&lt;br&gt;極度內向：沉溺於自己的想法。&lt;br&gt;極度外向：過度理性、不信任直覺。&lt;br&gt;&lt;font color=&quot;#4516a0&quot;&gt;脈輪 7 - 紫紅色&lt;/font&gt;&lt;br&gt;極度內向：脫離外界。&lt;br&gt;極度外向：狂熱、脫離現實。</translation>
    </message>
</context>
<context>
    <name>ChakraParam</name>
    <message>
        <source>Energy</source>
        <translation>能量</translation>
    </message>
    <message>
        <source>Asymmetry</source>
        <translation>不對稱度</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>對齊度</translation>
    </message>
</context>
<context>
    <name>ChakraParams</name>
    <message>
        <source>Alignment</source>
        <translation>對齊度</translation>
    </message>
    <message>
        <source>Average energy</source>
        <translation>平均能量</translation>
    </message>
</context>
<context>
    <name>ChakraWidget</name>
    <message>
        <source>Nervous center info</source>
        <translation>神經中樞資訊</translation>
    </message>
    <message>
        <source>Chakra info</source>
        <translation>脈輪資訊</translation>
    </message>
</context>
<context>
    <name>ChakraWidgetPrivate</name>
    <message>
        <source>Alignment</source>
        <translation>對齊度</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>工作</translation>
    </message>
    <message>
        <source>Toward others</source>
        <translation>面向他人</translation>
    </message>
    <message>
        <source>Social life</source>
        <translation>社會生活</translation>
    </message>
    <message>
        <source>Extravert</source>
        <translation>外向</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>家庭</translation>
    </message>
    <message>
        <source>Toward oneself</source>
        <translation>面向自我</translation>
    </message>
    <message>
        <source>Inner emotions</source>
        <translation>內在情感</translation>
    </message>
    <message>
        <source>Introvert</source>
        <translation>內向</translation>
    </message>
</context>
<context>
    <name>CompareFieldsWidget</name>
    <message>
        <source>Left</source>
        <translation>左側</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>正面</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右側</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>脈輪</translation>
    </message>
    <message>
        <source>No energy field</source>
        <translation>無能量場</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>神經中樞</translation>
    </message>
</context>
<context>
    <name>CompareModel</name>
    <message>
        <source>Name</source>
        <translation>姓名</translation>
    </message>
    <message>
        <source>Created (length)</source>
        <translation>建立時間（時長）</translation>
    </message>
</context>
<context>
    <name>CompareWindow</name>
    <message>
        <source>Compare</source>
        <translation>比較</translation>
    </message>
    <message>
        <source>Experiment type</source>
        <translation>量測類型</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>正在載入...</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>全部清除</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>另存為圖片</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>報告</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>匯出為 CSV</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>統計</translation>
    </message>
    <message>
        <source>Plots</source>
        <translation>曲線圖</translation>
    </message>
    <message>
        <source>Charts</source>
        <translation>圖表</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>雲圖</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;table align=&quot;center&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; style=&quot;background-color:#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;&amp;nbsp;Very low&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; style=&quot;background-color:#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td style=&quot;white-space:nowrap&quot;&gt;&amp;nbsp;Low&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; style=&quot;background-color:#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;&amp;nbsp;Optimal&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; style=&quot;background-color:#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;&amp;nbsp;High&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; style=&quot;background-color:#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;&amp;nbsp;Very High&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;table align=&quot;center&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; style=&quot;background-color:#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;&amp;nbsp;很低&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; style=&quot;background-color:#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td style=&quot;white-space:nowrap&quot;&gt;&amp;nbsp;低&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; style=&quot;background-color:#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;&amp;nbsp;最佳&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; style=&quot;background-color:#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;&amp;nbsp;高&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; style=&quot;background-color:#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;&amp;nbsp;很高&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Neurodynamic characteristics</source>
        <translation>神經動力學特徵</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>分析</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>能量場</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>脈輪</translation>
    </message>
    <message>
        <source>Area diagram</source>
        <translation>面積圖</translation>
    </message>
    <message>
        <source>Energy diagram</source>
        <translation>能量圖</translation>
    </message>
    <message>
        <source>Graphs</source>
        <translation>圖形</translation>
    </message>
    <message>
        <source>Fingers</source>
        <translation>手指</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>列印</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>平衡</translation>
    </message>
    <message>
        <source>Neurodynamic</source>
        <translation>神經動力學</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>督夏</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>Remove from compare ?</source>
        <translation>從比較中移除？</translation>
    </message>
    <message>
        <source>Loading... (%1/%2)</source>
        <translation>正在載入... (%1/%2)</translation>
    </message>
    <message>
        <source>Compare %1</source>
        <translation>比較 %1</translation>
    </message>
    <message>
        <source>Energy reserve</source>
        <translation type="vanished">能量儲備</translation>
    </message>
    <message>
        <source>Compare %1 - plots</source>
        <translation>比較 %1 - 曲線圖</translation>
    </message>
    <message>
        <source>Compare %1 - charts</source>
        <translation>比較 %1 - 圖表</translation>
    </message>
    <message>
        <source>Compare %1 - cloud</source>
        <translation>比較 %1 - 雲圖</translation>
    </message>
    <message>
        <source>Compare energy field</source>
        <translation>比較能量場</translation>
    </message>
    <message>
        <source>Compare diagram</source>
        <translation>比較圖</translation>
    </message>
    <message>
        <source>Balance %1</source>
        <translation>平衡 %1</translation>
    </message>
    <message>
        <source>Compare fields</source>
        <translation>比較能量場</translation>
    </message>
    <message>
        <source>Compare %1 Statistics</source>
        <translation>比較 %1 統計</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG 檔案 (*.png)</translation>
    </message>
    <message>
        <source>Compare parameters</source>
        <translation>比較參數</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>整幅影像</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>參數</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>最小</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>最大</translation>
    </message>
    <message>
        <source>Mid</source>
        <translation>中值</translation>
    </message>
    <message>
        <source>Colored view</source>
        <translation>彩色視圖</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>神經中樞</translation>
    </message>
    <message>
        <source>Left energy</source>
        <translation>左側能量</translation>
    </message>
    <message>
        <source>Front energy</source>
        <translation>正面能量</translation>
    </message>
    <message>
        <source>Right energy</source>
        <translation>右側能量</translation>
    </message>
    <message>
        <source>Chakras alignment</source>
        <translation>脈輪對齊度</translation>
    </message>
    <message>
        <source>Nervous centers alignment</source>
        <translation>神經中樞對齊度</translation>
    </message>
    <message>
        <source>Comparison report</source>
        <translation>比較報告</translation>
    </message>
    <message>
        <source>%1 is not compared: its document has not been downloaded.</source>
        <translation>%1 未參與比較：其文件尚未下載。</translation>
    </message>
    <message>
        <source>%1 is not compared: its document can&apos;t be read (%2).</source>
        <translation>%1 未參與比較：無法讀取其文件（%2）。</translation>
    </message>
    <message>
        <source>%1 is not compared: it holds no series.</source>
        <translation>%1 未參與比較：其中沒有序列。</translation>
    </message>
    <message>
        <source>%1 is not compared: it was measured offline and has not been analysed.</source>
        <translation>%1 未參與比較：它是離線量測的，尚未分析。</translation>
    </message>
    <message>
        <source>%1 is not compared: it has no results of an analysis.</source>
        <translation>%1 未參與比較：它沒有分析結果。</translation>
    </message>
    <message>
        <source>%1 is compared without: %2.</source>
        <translation>%1 參與比較，但缺少：%2。</translation>
    </message>
    <message>
        <source>%1 holds no pictures.</source>
        <translation>%1 不含任何影像。</translation>
    </message>
    <message>
        <source>To compare sessions, choose two or more sessions of the same type in a session list and press &quot;Compare&quot; there. They are listed here, by type.</source>
        <translation>要比較量測，請在量測清單中選擇兩個或更多相同類型的量測，然後在那裡按「比較」。它們會依類型列在這裡。</translation>
    </message>
    <message>
        <source>Add at least one more session of this type to compare it with.</source>
        <translation>請再新增至少一個此類型的量測以進行比較。</translation>
    </message>
</context>
<context>
    <name>CustomMessageForm</name>
    <message>
        <source>Don&apos;t show this message again</source>
        <translation>不再顯示此訊息</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
</context>
<context>
    <name>CustomPrintPreviewDialog</name>
    <message>
        <source>Print preview</source>
        <translation>預覽列印</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>另存為圖片</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>另存為 PDF</translation>
    </message>
    <message>
        <source>Save as CSV</source>
        <translation>另存為 CSV</translation>
    </message>
    <message>
        <source>Can&apos;t write %1: %2</source>
        <translation>無法寫入 %1：%2</translation>
    </message>
    <message>
        <source>Can&apos;t write %1.</source>
        <translation>無法寫入 %1。</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF 檔案 (*.pdf)</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG 檔案 (*.png)</translation>
    </message>
</context>
<context>
    <name>DataFile</name>
    <message>
        <source>%1 is no session document: it has no &quot;%2&quot; node.</source>
        <translation>%1 不是量測文件：缺少「%2」節點。</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>參數</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>能量場</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>左側</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>正面</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右側</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>面積</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>能量</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>督夏</translation>
    </message>
    <message>
        <source>Energy deviation</source>
        <translation>能量偏差</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>偏差</translation>
    </message>
    <message>
        <source>Yin Yang</source>
        <translation>陰陽</translation>
    </message>
    <message>
        <source>Yin</source>
        <translation>陰</translation>
    </message>
    <message>
        <source>Yang</source>
        <translation>陽</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>平衡</translation>
    </message>
    <message>
        <source>Organs and systems</source>
        <translation>器官與系統</translation>
    </message>
    <message>
        <source>System</source>
        <translation>系統</translation>
    </message>
    <message>
        <source>Organ</source>
        <translation>器官</translation>
    </message>
    <message>
        <source>Fingers and sectors</source>
        <translation>手指與扇區</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>影像</translation>
    </message>
    <message>
        <source>Finger</source>
        <translation>手指</translation>
    </message>
    <message>
        <source>Sector</source>
        <translation>扇區</translation>
    </message>
    <message>
        <source>Energy L</source>
        <translation>能量（左）</translation>
    </message>
    <message>
        <source>Energy R</source>
        <translation>能量（右）</translation>
    </message>
    <message>
        <source>Form factor L</source>
        <translation>形狀係數（左）</translation>
    </message>
    <message>
        <source>Form factor R</source>
        <translation>形狀係數（右）</translation>
    </message>
    <message>
        <source>F</source>
        <translation>女</translation>
    </message>
    <message>
        <source>M</source>
        <translation>男</translation>
    </message>
</context>
<context>
    <name>DataFolderLock</name>
    <message>
        <source>The data folder %1 is in use by the program running as process %2. This start was handed over to it.</source>
        <translation>資料資料夾 %1 正被以處理程序 %2 執行的程式使用。本次啟動已轉交給該程式。</translation>
    </message>
    <message>
        <source>The data folder %1 is in use by the program running as process %2 on %3. Only one program can work with a data folder: close that one first.</source>
        <translation>資料資料夾 %1 正被 %3 上以處理程序 %2 執行的程式使用。一個資料資料夾只能由一個程式使用：請先關閉該程式。</translation>
    </message>
</context>
<context>
    <name>DateComboWidget</name>
    <message>
        <source>DD</source>
        <translation>日</translation>
    </message>
    <message>
        <source>MM</source>
        <translation>月</translation>
    </message>
    <message>
        <source>YYYY</source>
        <translation>年</translation>
    </message>
</context>
<context>
    <name>DatefilterPopup</name>
    <message>
        <source>Date filter</source>
        <translation>日期篩選</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>套用</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
</context>
<context>
    <name>DeviceConfigForm</name>
    <message>
        <source>Device config</source>
        <translation>裝置設定</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>影像</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>複製到剪貼簿</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>另存為圖片</translation>
    </message>
    <message>
        <source>Non filtered image</source>
        <translation>未濾波影像</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>顯示原始影像</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>能量色盤</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>對比色盤</translation>
    </message>
    <message>
        <source>Show contours</source>
        <translation>顯示輪廓</translation>
    </message>
    <message>
        <source>Show image center</source>
        <translation>顯示影像中心</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>參數</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>影像尺寸</translation>
    </message>
    <message>
        <source>Ellipse dimensions</source>
        <translation>橢圓尺寸</translation>
    </message>
    <message>
        <source>Inner circle radius</source>
        <translation>內圓半徑</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>面積</translation>
    </message>
    <message>
        <source>Normalized area</source>
        <translation>正規化面積</translation>
    </message>
    <message>
        <source>Energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>能量，10&lt;sup&gt;-2&lt;/sup&gt; 焦耳</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>平均輝光強度</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>內輪廓長度</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>內輪廓半徑</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>外輪廓長度</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>外輪廓半徑</translation>
    </message>
    <message>
        <source>Entropy coefficient</source>
        <translation>熵係數</translation>
    </message>
    <message>
        <source>Form coefficient</source>
        <translation>形狀係數</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>光譜</translation>
    </message>
    <message>
        <source>Spectrum parameters</source>
        <translation>光譜參數</translation>
    </message>
    <message>
        <source>Maximum intensity</source>
        <translation>最大強度</translation>
    </message>
    <message>
        <source>Minimum intensity:</source>
        <translation>最小強度：</translation>
    </message>
    <message>
        <source>Mean intensity:</source>
        <translation>平均強度：</translation>
    </message>
    <message>
        <source>Peak intensity:</source>
        <translation>峰值強度：</translation>
    </message>
    <message>
        <source>Spectrum width:</source>
        <translation>光譜寬度：</translation>
    </message>
    <message>
        <source>Histogram position</source>
        <translation>直方圖位置</translation>
    </message>
    <message>
        <source>Intensity:</source>
        <translation>強度：</translation>
    </message>
    <message>
        <source>Pixel count:</source>
        <translation>像素數：</translation>
    </message>
    <message>
        <source>Show filtered spectrum</source>
        <translation>顯示濾波後的光譜</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>結果</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>匯出</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Connecting... Please wait.</source>
        <translation>正在連線... 請稍候。</translation>
    </message>
    <message>
        <source>Device info</source>
        <translation>裝置資訊</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>晶片 ID</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>序號</translation>
    </message>
    <message>
        <source>Noise filter</source>
        <translation>雜訊濾波</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手動</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>等級</translation>
    </message>
    <message>
        <source>Scan</source>
        <extracomment>Title of the group of scan settings (a noun)</extracomment>
        <translation>掃描</translation>
    </message>
    <message>
        <source>Get image</source>
        <translation>取得影像</translation>
    </message>
    <message>
        <source>Read parameters</source>
        <translation>讀取參數</translation>
    </message>
    <message>
        <source>Scan serie</source>
        <extracomment>Heading of the settings of a series of scans (a noun)</extracomment>
        <translation>連續掃描</translation>
    </message>
    <message>
        <source>Number of images</source>
        <translation>影像數量</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>間隔</translation>
    </message>
    <message>
        <source> seconds</source>
        <translation> 秒</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Device parameters</source>
        <translation>裝置參數</translation>
    </message>
    <message>
        <source>%1 (not connected)</source>
        <translation>%1（未連接）</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation type="vanished">裝置未連接</translation>
    </message>
    <message>
        <source>No</source>
        <extracomment>Value of the intensity and pixel count while no histogram level is selected: none</extracomment>
        <translation type="vanished">無</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation type="vanished">PNG 檔案 (*.png)</translation>
    </message>
    <message>
        <source>Save as CSV</source>
        <translation>另存為 CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV 檔案 (*.csv)</translation>
    </message>
</context>
<context>
    <name>DeviceInfoDialog</name>
    <message>
        <source>Device info</source>
        <translation>裝置資訊</translation>
    </message>
    <message>
        <source>Loading device info...</source>
        <translation>正在載入裝置資訊...</translation>
    </message>
    <message>
        <source>Error loading data</source>
        <translation>載入資料時發生錯誤</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>晶片 ID</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>序號</translation>
    </message>
    <message>
        <source>Initiation date</source>
        <translation>啟用日期</translation>
    </message>
    <message>
        <source>Last capture date</source>
        <translation>上次擷取日期</translation>
    </message>
    <message>
        <source>Last calibration date</source>
        <translation>上次校正日期</translation>
    </message>
    <message>
        <source>Total amount of scans</source>
        <translation>掃描總次數</translation>
    </message>
    <message>
        <source>Total amount of captures</source>
        <translation>擷取總次數</translation>
    </message>
</context>
<context>
    <name>DeviceParameter</name>
    <message>
        <source>Battery</source>
        <translation>電池</translation>
    </message>
    <message>
        <source>Fan on</source>
        <translation>風扇開啟</translation>
    </message>
    <message>
        <source>Fan timeout</source>
        <translation>風扇逾時</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>晶片 ID</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>寬度</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高度</translation>
    </message>
    <message>
        <source>Device type</source>
        <translation>裝置類型</translation>
    </message>
    <message>
        <source>Power level</source>
        <translation>功率等級</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>提前量</translation>
    </message>
    <message>
        <source>Black level</source>
        <translation>黑色位準</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>同步</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>頻率</translation>
    </message>
    <message>
        <source>Cable</source>
        <translation>纜線</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>Left cut</source>
        <translation>左側裁切</translation>
    </message>
</context>
<context>
    <name>DeviceParametersEditor</name>
    <message>
        <source>Apply changes</source>
        <translation>套用變更</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>預設組</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>載入</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>還原為預設值</translation>
    </message>
    <message>
        <source>The camera did not confirm the new parameters. Please try again.</source>
        <translation>相機未確認新參數。請再試一次。</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>請輸入名稱</translation>
    </message>
    <message>
        <source>Preset with this name already exists.</source>
        <translation>已存在同名的預設組。</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>Delete preset?</source>
        <translation>刪除預設組？</translation>
    </message>
    <message>
        <source>User defined</source>
        <translation>使用者自訂</translation>
    </message>
</context>
<context>
    <name>Diagram names</name>
    <message>
        <source>Heart</source>
        <translation>心臟</translation>
    </message>
    <message>
        <source>Heart (W)</source>
        <translation>心臟 (W)</translation>
    </message>
    <message>
        <source>Kidney</source>
        <translation>腎臟</translation>
    </message>
    <message>
        <source>Kidney (W)</source>
        <translation>腎臟 (W)</translation>
    </message>
    <message>
        <source>Liver</source>
        <translation>肝臟</translation>
    </message>
    <message>
        <source>Liver (W)</source>
        <translation>肝臟 (W)</translation>
    </message>
</context>
<context>
    <name>DiagramWidget</name>
    <message>
        <source>Show labels</source>
        <translation>顯示標籤</translation>
    </message>
    <message>
        <source>Show title</source>
        <translation>顯示標題</translation>
    </message>
</context>
<context>
    <name>DiagramWidgetPrivate</name>
    <message>
        <source>Left</source>
        <translation>左側</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右側</translation>
    </message>
    <message>
        <source>HS = %1</source>
        <translation>HS = %1</translation>
    </message>
</context>
<context>
    <name>DocumentPicture</name>
    <message>
        <source>The picture is no PNG picture.</source>
        <translation>此圖片不是 PNG 圖片。</translation>
    </message>
    <message>
        <source>The picture declares a size of %1 x %2 pixels, more than a camera picture can have.</source>
        <translation>圖片宣告的尺寸為 %1 x %2 像素，超出相機圖片可能的尺寸。</translation>
    </message>
    <message>
        <source>The picture is damaged: %1</source>
        <translation>圖片已損毀：%1</translation>
    </message>
    <message>
        <source>Can&apos;t open %1: %2</source>
        <translation>無法開啟 %1：%2</translation>
    </message>
</context>
<context>
    <name>DoshaInfo</name>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Associated with the elements</source>
        <translation>對應元素</translation>
    </message>
    <message>
        <source>Governs</source>
        <translation>主管功能</translation>
    </message>
    <message>
        <source>Connected with the following organs</source>
        <translation>相關器官</translation>
    </message>
    <message>
        <source>Characteristics of imbalance may include</source>
        <translation>失衡的表現可能包括</translation>
    </message>
    <message>
        <source>To balance, Ayurveda recommends</source>
        <translation>為恢復平衡，阿育吠陀建議</translation>
    </message>
    <message>
        <source>Energy deviation</source>
        <translation>能量偏差</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>偏差</translation>
    </message>
</context>
<context>
    <name>DoshaInformation</name>
    <message>
        <source>Vata</source>
        <translation>瓦塔</translation>
    </message>
    <message>
        <source>air and ether (space)</source>
        <translation>風與乙太（空）</translation>
    </message>
    <message>
        <source>movement, including breathing, circulation, and nerve impulses</source>
        <translation>運動，包括呼吸、循環和神經衝動</translation>
    </message>
    <message>
        <source>colon, brain, thighs, bones, kidney, urinary bladder, pancreas</source>
        <translation>結腸、大腦、大腿、骨骼、腎臟、膀胱、胰臟</translation>
    </message>
    <message>
        <source>anxiety, insomnia, dry skin, and digestive issues</source>
        <translation>焦慮、失眠、皮膚乾燥和消化問題</translation>
    </message>
    <message>
        <source>warm and nourishing foods, routine, and practices that promote grounding and relaxation</source>
        <translation>溫熱滋養的食物、規律作息，以及有助於穩定身心和放鬆的練習</translation>
    </message>
    <message>
        <source>Pitta</source>
        <translation>皮塔</translation>
    </message>
    <message>
        <source>fire and water</source>
        <translation>火與水</translation>
    </message>
    <message>
        <source>digestion, metabolism, and energy production</source>
        <translation>消化、新陳代謝和能量生成</translation>
    </message>
    <message>
        <source>small intestine, liver, spleen, gallbladder, kidney, heart, pancreas</source>
        <translation>小腸、肝臟、脾臟、膽囊、腎臟、心臟、胰臟</translation>
    </message>
    <message>
        <source>irritability, inflammation, acidity, and skin issues</source>
        <translation>易怒、發炎、胃酸過多和皮膚問題</translation>
    </message>
    <message>
        <source>cooling and soothing foods, mindfulness, and activities that promote a calm and composed state</source>
        <translation>清涼舒緩的食物、正念練習，以及有助於保持平靜沉著的活動</translation>
    </message>
    <message>
        <source>Kapha</source>
        <translation>卡法</translation>
    </message>
    <message>
        <source>earth and water</source>
        <translation>土與水</translation>
    </message>
    <message>
        <source>structure and lubrication in the body</source>
        <translation>身體的結構與潤滑</translation>
    </message>
    <message>
        <source>stomach, lungs, pericardium, triple warmer, urinary bladder, pancreas</source>
        <translation>胃、肺、心包、三焦、膀胱、胰臟</translation>
    </message>
    <message>
        <source>lethargy, weight gain, congestion, and respiratory issues</source>
        <translation>倦怠、體重增加、充血和呼吸系統問題</translation>
    </message>
    <message>
        <source>warm and light foods, regular exercise, and activities that promote stimulation and warmth</source>
        <translation>溫熱清淡的食物、規律運動，以及帶來刺激與溫暖的活動</translation>
    </message>
    <message>
        <source>Ayurveda, an ancient system of medicine that originated in India, recognizes three fundamental energies or doshas: Vata, Pitta and Kapha. Each dosha is a combination of two of the five elements and governs its own functions of body and mind. Every person is born with a unique proportion of the three doshas, the constitution called Prakriti. When the doshas move away from this natural balance, the imbalance is held to cause health issues.</source>
        <translation>阿育吠陀是起源於印度的古老醫學體系，它認為存在三種基本能量，即督夏：瓦塔、皮塔和卡法。每種督夏由五大元素中的兩種組合而成，主管身體和心智的特定功能。每個人生來都具有獨特的三種督夏比例，這種體質稱為 Prakriti（原始體質）。當督夏偏離這種自然平衡時，這種失衡被認為會引發健康問題。</translation>
    </message>
</context>
<context>
    <name>DoshasWidget</name>
    <message>
        <source>Energy deviation</source>
        <translation>能量偏差</translation>
    </message>
    <message>
        <source>Dosha info</source>
        <translation>督夏資訊</translation>
    </message>
</context>
<context>
    <name>DownloadSource</name>
    <message>
        <source>Can&apos;t write %1: %2</source>
        <translation>無法寫入 %1：%2</translation>
    </message>
    <message>
        <source>The service sent no valid data.</source>
        <translation>服務未傳回有效資料。</translation>
    </message>
</context>
<context>
    <name>EditDocumentWindow</name>
    <message>
        <source>Edit document</source>
        <translation>編輯文件</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>工具列</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>列印</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>剪下</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼上</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>復原</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>粗體</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>斜體</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>底線</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>靠左對齊</translation>
    </message>
    <message>
        <source>Align center</source>
        <translation>置中對齊</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>靠右對齊</translation>
    </message>
    <message>
        <source>Align justify</source>
        <translation>左右對齊</translation>
    </message>
    <message>
        <source>Font color</source>
        <translation>字型色彩</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>背景</translation>
    </message>
    <message>
        <source>Insert image</source>
        <translation>插入影像</translation>
    </message>
    <message>
        <source>Page setup</source>
        <translation>版面設定</translation>
    </message>
    <message>
        <source>Print Document</source>
        <translation>列印文件</translation>
    </message>
    <message>
        <source>Can&apos;t print the document.</source>
        <translation>無法列印文件。</translation>
    </message>
    <message>
        <source>Can&apos;t create the PDF document.</source>
        <translation>無法建立 PDF 文件。</translation>
    </message>
    <message>
        <source>Can&apos;t write %1: %2</source>
        <translation>無法寫入 %1：%2</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>另存為 PDF</translation>
    </message>
    <message>
        <source>The report has been edited.
Do you want to save it as PDF before closing?</source>
        <translation>報告已被編輯。
是否要在關閉前將其另存為 PDF？</translation>
    </message>
</context>
<context>
    <name>EditImageWindow</name>
    <message>
        <source>Edit finger image</source>
        <translation>編輯手指影像</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>復原</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>Brush size</source>
        <translation>筆刷大小</translation>
    </message>
    <message>
        <source>Edit ellipse</source>
        <translation>編輯橢圓</translation>
    </message>
    <message>
        <source>Reset ellipse</source>
        <translation>重設橢圓</translation>
    </message>
    <message>
        <source>Edit image</source>
        <translation>編輯影像</translation>
    </message>
    <message>
        <source>Fill color</source>
        <translation>填滿色彩</translation>
    </message>
    <message>
        <source>The picture has been edited.
Do you want to save your changes?</source>
        <translation>影像已被編輯。
是否要儲存變更？</translation>
    </message>
</context>
<context>
    <name>EditOfflineExpDialog</name>
    <message>
        <source>Edit offline experiment</source>
        <translation>編輯離線量測</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>儲存變更</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Can&apos;t write the finger picture %1. The picture stays as it was.</source>
        <translation>無法寫入手指影像 %1。影像維持不變。</translation>
    </message>
    <message>
        <source>The finger pictures you edited are not saved yet.
Do you want to save your changes?</source>
        <translation>您編輯的手指影像尚未儲存。
是否要儲存變更？</translation>
    </message>
    <message>
        <source>Can&apos;t write the session file %1: %2
The edited pictures are kept: save them again, or close without saving.</source>
        <translation>無法寫入量測檔案 %1：%2
已編輯的影像仍然保留：請再次儲存，或不儲存直接關閉。</translation>
    </message>
</context>
<context>
    <name>EditStyleForm</name>
    <message>
        <source>Apply style</source>
        <translation>套用樣式</translation>
    </message>
</context>
<context>
    <name>EnergyAnalysisPage</name>
    <message>
        <source>Energy Scan Analysis</source>
        <translation>能量掃描分析</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>另存為圖片</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>資訊</translation>
    </message>
</context>
<context>
    <name>EnergyAreaDiagramPage</name>
    <message>
        <source>Area diagram</source>
        <translation>面積圖</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>另存為圖片</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>資訊</translation>
    </message>
    <message>
        <source>See optimal area diagram</source>
        <translation>檢視最佳面積圖</translation>
    </message>
    <message>
        <source>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;Low&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;Lowered&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;Optimal&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;Increased&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;High&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;低&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;偏低&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;最佳&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;偏高&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;高&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</translation>
    </message>
</context>
<context>
    <name>EnergyBalancePage</name>
    <message>
        <source>Energy balance</source>
        <translation>能量平衡</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>另存為圖片</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>資訊</translation>
    </message>
    <message>
        <source>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;Low&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;Lowered&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;Optimal&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;Increased&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;High&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;低&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;偏低&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;最佳&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;偏高&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;高&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</translation>
    </message>
</context>
<context>
    <name>EnergyBalancePlot</name>
    <message>
        <source>Organ</source>
        <translation>器官</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>能量</translation>
    </message>
    <message>
        <source>J</source>
        <translation>J</translation>
    </message>
    <message>
        <source>Very low</source>
        <translation>很低</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>Organs</comment>
        <translation>正常</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Organs</comment>
        <translation>高</translation>
    </message>
    <message>
        <source>Very high</source>
        <comment>Organs</comment>
        <translation>很高</translation>
    </message>
    <message>
        <source>left</source>
        <translation>左</translation>
    </message>
    <message>
        <source>right</source>
        <translation>右</translation>
    </message>
</context>
<context>
    <name>EnergyBiorhythmsPage</name>
    <message>
        <source>Biorhythms</source>
        <translation>生物節律</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>另存為圖片</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>資訊</translation>
    </message>
</context>
<context>
    <name>EnergyChakrasPage</name>
    <message>
        <source>Chakras</source>
        <translation>脈輪</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>另存為圖片</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>資訊</translation>
    </message>
    <message>
        <source>To use individual music you need to have Tandrel</source>
        <translation>若要使用個人化音樂，您需要 Tandrel</translation>
    </message>
    <message>
        <source>See balanced view</source>
        <translation>檢視平衡視圖</translation>
    </message>
    <message>
        <source>Colored view</source>
        <translation>彩色視圖</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>神經中樞</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>說明</translation>
    </message>
</context>
<context>
    <name>EnergyDiagramPage</name>
    <message>
        <source>Energy diagram</source>
        <translation>能量圖</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>另存為圖片</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>資訊</translation>
    </message>
    <message>
        <source>See optimal energy diagram</source>
        <translation>檢視最佳能量圖</translation>
    </message>
    <message>
        <source>Show area diagram</source>
        <translation>顯示面積圖</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;Low&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;Lowered&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;Optimal&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;Increased&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;High&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;低&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;偏低&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;最佳&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;偏高&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;高&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</translation>
    </message>
</context>
<context>
    <name>EnergyDoshasPage</name>
    <message>
        <source>Doshas</source>
        <translation>督夏</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>另存為圖片</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>資訊</translation>
    </message>
</context>
<context>
    <name>EnergyFieldPage</name>
    <message>
        <source>Energy</source>
        <translation>能量</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>顯示原始影像</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>能量色盤</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>對比色盤</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>另存為圖片</translation>
    </message>
    <message>
        <source>Save all pictures</source>
        <translation>儲存所有圖片</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>資訊</translation>
    </message>
</context>
<context>
    <name>EnergyFingersPage</name>
    <message>
        <source>Fingers</source>
        <translation>手指</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>顯示原始影像</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>能量色盤</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>對比色盤</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>另存為圖片</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>資訊</translation>
    </message>
</context>
<context>
    <name>EnergyOrgansPage</name>
    <message>
        <source>Organs energy</source>
        <translation>器官能量</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>另存為圖片</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>資訊</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Left side</source>
        <translation>左側</translation>
    </message>
    <message>
        <source>Right side</source>
        <translation>右側</translation>
    </message>
    <message>
        <source>Organs and systems</source>
        <translation>器官與系統</translation>
    </message>
    <message>
        <source>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;Low&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;Lowered&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;Optimal&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;Increased&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;High&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;低&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;偏低&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;最佳&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;偏高&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;高&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</translation>
    </message>
</context>
<context>
    <name>EnergyProductsPage</name>
    <message>
        <source>Information</source>
        <translation>資訊</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>另存為 PDF</translation>
    </message>
</context>
<context>
    <name>EnergyVertebrasPage</name>
    <message>
        <source>Vertebras</source>
        <translation>椎骨</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>另存為圖片</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Left side</source>
        <translation>左側</translation>
    </message>
    <message>
        <source>Right side</source>
        <translation>右側</translation>
    </message>
    <message>
        <source>Levels of Energy</source>
        <translation>能量水準</translation>
    </message>
    <message>
        <source>Left - Right balance (sympathetic - parasympathetic)</source>
        <translation>左右平衡（交感 - 副交感）</translation>
    </message>
    <message>
        <source>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;Low&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;Lowered&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;Optimal&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;Increased&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;High&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;低&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;偏低&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;最佳&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;偏高&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;高&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</translation>
    </message>
</context>
<context>
    <name>EnergyWindow</name>
    <message>
        <source>Fingers</source>
        <translation>手指</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>顯示原始影像</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>能量色盤</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>對比色盤</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>另存為圖片</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>資訊</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>能量</translation>
    </message>
    <message>
        <source>Save all pictures</source>
        <translation>儲存所有圖片</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>脈輪</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>神經中樞</translation>
    </message>
    <message>
        <source>Left side</source>
        <translation>左側</translation>
    </message>
    <message>
        <source>Right side</source>
        <translation>右側</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>督夏</translation>
    </message>
    <message>
        <source>Vertebras</source>
        <translation>椎骨</translation>
    </message>
    <message>
        <source>Area diagram</source>
        <translation>面積圖</translation>
    </message>
    <message>
        <source>Energy diagram</source>
        <translation>能量圖</translation>
    </message>
    <message>
        <source>Organs energy</source>
        <translation>器官能量</translation>
    </message>
    <message>
        <source>Biorhythms</source>
        <translation>生物節律</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>另存為 PDF</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>能量場</translation>
    </message>
    <message>
        <source>Yin Yang</source>
        <translation>陰陽</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>平衡</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>分析</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>產品</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>報告</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>匯出為 CSV</translation>
    </message>
    <message>
        <source>Hover over to see description</source>
        <translation>將滑鼠游標停在上面可檢視說明</translation>
    </message>
    <message>
        <source>To use individual music you need to have Tandrel (&lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;)</source>
        <translation>若要使用個人化音樂，您需要 Tandrel（&lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;）</translation>
    </message>
    <message>
        <source>How to interprete?</source>
        <translation>如何解讀？</translation>
    </message>
    <message>
        <source>Energy reserve</source>
        <translation>能量儲備</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>正在載入...</translation>
    </message>
    <message>
        <source>(parameters)</source>
        <translation>（參數）</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG 檔案 (*.png)</translation>
    </message>
    <message>
        <source>Can&apos;t write %1.</source>
        <translation>無法寫入 %1。</translation>
    </message>
    <message>
        <source>Save energy field</source>
        <translation>儲存能量場</translation>
    </message>
    <message>
        <source>(energy field)</source>
        <translation>（能量場）</translation>
    </message>
    <message>
        <source>(area diagram)</source>
        <translation>（面積圖）</translation>
    </message>
    <message>
        <source>(energy diagram)</source>
        <translation>（能量圖）</translation>
    </message>
    <message>
        <source>(balance %1)</source>
        <translation>（平衡 %1）</translation>
    </message>
    <message>
        <source>(biorhythms)</source>
        <translation>（生物節律）</translation>
    </message>
    <message>
        <source>(fingers)</source>
        <translation>（手指）</translation>
    </message>
    <message>
        <source>(organs energy)</source>
        <translation>（器官能量）</translation>
    </message>
    <message>
        <source>(yin yang)</source>
        <translation>（陰陽）</translation>
    </message>
    <message>
        <source>Select a directory to save the pictures</source>
        <translation>選擇儲存圖片的資料夾</translation>
    </message>
    <message>
        <source>(organs balance)</source>
        <translation>（器官平衡）</translation>
    </message>
    <message>
        <source>These pictures could not be written:
%1</source>
        <translation>無法寫入下列圖片：
%1</translation>
    </message>
    <message>
        <source>Save music</source>
        <translation>儲存音樂</translation>
    </message>
    <message>
        <source>(music)</source>
        <translation>（音樂）</translation>
    </message>
    <message>
        <source>MP3 files (*.mp3)</source>
        <translation>MP3 檔案 (*.mp3)</translation>
    </message>
    <message>
        <source>Creating music based on of this center alignment</source>
        <translation>根據該中樞的對齊度創作音樂</translation>
    </message>
    <message>
        <source>Creating music based on of this chakra alignment</source>
        <translation>根據該脈輪的對齊度創作音樂</translation>
    </message>
    <message>
        <source>The music could not be written: %1</source>
        <translation>無法寫入音樂：%1</translation>
    </message>
    <message>
        <source>(Conclusions)</source>
        <translation type="vanished">（結論）</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>下載失敗：%1</translation>
    </message>
    <message>
        <source>(products)</source>
        <translation>（產品）</translation>
    </message>
    <message>
        <source>Here you can see the actual sectors distribution for each finger by clicking on any finger – pop-up window will appear.&lt;br&gt;&lt;br&gt;Click the pallet button (in the top left corner of the pop-up window) to see the raw image in a grey-scale mode.&lt;br&gt;This mode uses 256 grades, so it is much more informative in terms of visual analysis than colored mode with only 10 grades.</source>
        <translation>按一下任一手指會彈出視窗，顯示該手指實際的扇區分布。&lt;br&gt;&lt;br&gt;按一下彈出視窗左上角的色盤按鈕，即可以灰階模式檢視原始影像。&lt;br&gt;此模式使用 256 個灰階，因此在目視分析方面比僅有 10 個色階的彩色模式包含更多資訊。</translation>
    </message>
    <message>
        <source>This tab should be used for visual assessment of the glow in order to find abnormal emissions.&lt;br&gt;&lt;br&gt;The light around the body model is not a photograph: it is a projection of the sectors of all ten finger pictures onto the zones of the body that the sectors stand for, drawn in artificial colours. The left and right views show the two sides, the middle view the front.&lt;br&gt;&lt;br&gt;Look for places where the glow is much narrower or much wider than around the rest of the body, for gaps in the outline and for single bright spots. Hover over a part of the glow to see which finger sector it comes from; click it to open that finger.&lt;br&gt;&lt;br&gt;The number in the title is the energy of the front view in 10&lt;sup&gt;-2&lt;/sup&gt; Joules. The raw grey-scale pictures of the fingers are on the &quot;Fingers&quot; tab.</source>
        <translation>此分頁用於目視評估輝光，以發現異常發射。&lt;br&gt;&lt;br&gt;身體模型周圍的光並非照片：它是將全部十個手指影像的扇區投射到這些扇區所代表的身體區域上，並以人工色彩繪製而成。左右視圖顯示身體兩側，中間視圖顯示正面。&lt;br&gt;&lt;br&gt;請留意輝光比身體其他部位明顯更窄或更寬的位置、輪廓中的缺口以及孤立的亮點。將滑鼠游標停在輝光的某一部分上，可檢視其來自哪個手指扇區；按一下即可開啟該手指。&lt;br&gt;&lt;br&gt;標題中的數字是正面視圖的能量，單位為 10&lt;sup&gt;-2&lt;/sup&gt; 焦耳。手指的原始灰階影像位於「手指」分頁中。</translation>
    </message>
    <message>
        <source>&quot;Yin – Yang balance&quot; program is about 12 energy meridians based on the Traditional Chinese Medicine (TCM).&lt;br&gt;&lt;br&gt;Each meridian is fed by sectors of the finger pictures: the sectors of the left hand give the meridian&apos;s left side, those of the right hand its right side. Select a meridian in the list to see its course on the body, its finger sectors and its description.&lt;br&gt;&lt;br&gt;Two values are given for every meridian, in brackets after its name and as the two squares before it: the energy (the left square), the mean energy of its sectors in 10&lt;sup&gt;-2&lt;/sup&gt; Joules, and the balance (the right square), how close the energies of its left and right side are, 100% meaning equal.&lt;br&gt;&lt;br&gt;A meridian that has sectors on one hand only has no second side to compare, so it shows no balance and its right square stays empty.</source>
        <translation>「陰陽平衡」程式涉及基於傳統中醫（TCM）的 12 條能量經絡。&lt;br&gt;&lt;br&gt;每條經絡的資料來自手指影像的扇區：左手扇區構成經絡的左側，右手扇區構成其右側。在清單中選擇一條經絡，即可檢視其在身體上的循行路線、對應的手指扇區及說明。&lt;br&gt;&lt;br&gt;每條經絡提供兩個數值，顯示在其名稱後的括號中，以及名稱前的兩個方塊中：能量（左方塊），即其各扇區的平均能量，單位為 10&lt;sup&gt;-2&lt;/sup&gt; 焦耳；平衡（右方塊），即其左右兩側能量的接近程度，100% 表示完全相等。&lt;br&gt;&lt;br&gt;僅在一隻手上有扇區的經絡沒有可供比較的另一側，因此不顯示平衡，其右方塊保持空白。</translation>
    </message>
    <message>
        <source>In this tab you see integral parameters of the whole scan. They are available for full scans and for stress scans.&lt;br&gt;&lt;br&gt;&lt;b&gt;Stress&lt;/b&gt; – the tension of the nervous system: &quot;Calm&quot; 0.0 to 2.0, &quot;Optimal&quot; 2.0 to 3.0, &quot;Increased&quot; 3.0 to 4.0, &quot;High&quot; 4.0 to 6.0, &quot;Very high&quot; 6.0 to 8.0, &quot;Excessive&quot; 8.0 to 10.0.&lt;br&gt;&lt;br&gt;&lt;b&gt;Energy&lt;/b&gt; – the energy reserve of the whole body: &quot;Low&quot; below 20, &quot;Lowered&quot; 20 to 40, &quot;Optimal&quot; 40 to 60, &quot;Heightened&quot; 60 to 80, &quot;High&quot; above 80.&lt;br&gt;&lt;br&gt;&lt;b&gt;Organs balance&lt;/b&gt; – how evenly the energy of the paired organs is shared between the left and the right side: &quot;Very low&quot; below 40%, &quot;Low&quot; 40% to 70%, &quot;Optimal&quot; 70% to 100%.&lt;br&gt;&lt;br&gt;&lt;b&gt;Organs disbalance, %&lt;/b&gt; – which side dominates and how strongly; negative values mean the left hand, positive values the right hand: &quot;Optimal&quot; -5 to 5, &quot;Medium&quot; 5 to 10, &quot;High&quot; 10 to 15 either way.&lt;br&gt;&lt;br&gt;&lt;b&gt;Number of organs in disbalance&lt;/b&gt; – how many organs have more energy on the left (left bar) and on the right (right bar): &quot;Optimal&quot; up to 5, &quot;Medium&quot; 5 to 10, &quot;High&quot; above 10.&lt;br&gt;&lt;br&gt;&lt;b&gt;Averaged disbalance energy&lt;/b&gt; – how large the difference between the sides is, in 10&lt;sup&gt;-2&lt;/sup&gt; Joules: &quot;Optimal&quot; up to 1.5, &quot;Medium&quot; 1.5 to 2.3, &quot;High&quot; above 2.3.</source>
        <translation>此分頁顯示整個掃描的綜合參數。完整掃描和壓力掃描均提供這些參數。&lt;br&gt;&lt;br&gt;&lt;b&gt;壓力&lt;/b&gt; – 神經系統的緊張程度：「平靜」0.0 至 2.0，「最佳」2.0 至 3.0，「偏高」3.0 至 4.0，「高」4.0 至 6.0，「很高」6.0 至 8.0，「過度」8.0 至 10.0。&lt;br&gt;&lt;br&gt;&lt;b&gt;能量&lt;/b&gt; – 整個身體的能量儲備：「低」低於 20，「偏低」20 至 40，「最佳」40 至 60，「偏高」60 至 80，「高」高於 80。&lt;br&gt;&lt;br&gt;&lt;b&gt;器官平衡&lt;/b&gt; – 成對器官的能量在左右兩側之間分配的均衡程度：「很低」低於 40%，「低」40% 至 70%，「最佳」70% 至 100%。&lt;br&gt;&lt;br&gt;&lt;b&gt;器官失衡，%&lt;/b&gt; – 哪一側占優以及占優程度；負值表示左手，正值表示右手：「最佳」-5 至 5，「中等」5 至 10，「高」10 至 15（任一方向）。&lt;br&gt;&lt;br&gt;&lt;b&gt;失衡器官數&lt;/b&gt; – 左側能量較多（左條）和右側能量較多（右條）的器官數量：「最佳」不超過 5，「中等」5 至 10，「高」超過 10。&lt;br&gt;&lt;br&gt;&lt;b&gt;平均失衡能量&lt;/b&gt; – 兩側之間差異的大小，單位為 10&lt;sup&gt;-2&lt;/sup&gt; 焦耳：「最佳」不超過 1.5，「中等」1.5 至 2.3，「高」超過 2.3。</translation>
    </message>
    <message>
        <source>Value for each organ and system is based on Area parameter of glow: ratio between the calibration cylinder and finger glow.&lt;br&gt;&lt;br&gt;The left circle shows the sectors of the left hand, the right circle those of the right hand. The green ring is the optimal range from -1 to 1; points inside it are lowered (below -1) or low (below -2), points outside it heightened (above 1) or high (above 2). &quot;See optimal area diagram&quot; draws the optimal range as a reference.&lt;br&gt;&lt;br&gt;A sector that differs much between the left and the right diagram shows an imbalance of that organ or system: compare the two sides sector by sector. Differences that come back in several scans matter more than a single one. Click a sector to open its finger picture.</source>
        <translation>每個器官和系統的數值基於輝光的面積參數：手指輝光與校正圓柱體輝光之間的比值。&lt;br&gt;&lt;br&gt;左圓顯示左手的扇區，右圓顯示右手的扇區。綠色環為 -1 至 1 的最佳範圍；環內的點為偏低（低於 -1）或低（低於 -2），環外的點為偏高（高於 1）或高（高於 2）。「檢視最佳面積圖」會繪製最佳範圍作為參考。&lt;br&gt;&lt;br&gt;如果某個扇區在左右兩圖之間差異很大，則表示該器官或系統失衡：請逐一比較兩側的扇區。在多次掃描中反覆出現的差異比單次差異更重要。按一下扇區可開啟其手指影像。</translation>
    </message>
    <message>
        <source>Value for each organ and system is based on Energy parameter (Area * Intensity * Correction coefficient).&lt;br&gt;&lt;br&gt;The values are in 10&lt;sup&gt;-2&lt;/sup&gt; Joules: up to 2 low, 2 to 4 lowered, 4 to 6 optimal, 6 to 8 heightened, above 8 high. The energy reserve under the diagram tells how much energy the body has to spare.&lt;br&gt;&lt;br&gt;As on the area diagram, the left circle is the left hand and the right circle the right hand; a sector that differs much between the two shows an imbalance of that organ or system.&lt;br&gt;&lt;br&gt;&quot;Show area diagram&quot; lays the area values over the energy values. Sectors whose energy is well above what their area suggests are marked yellow, those well below it red, the others green.</source>
        <translation>每個器官和系統的數值基於能量參數（面積 * 強度 * 校正係數）。&lt;br&gt;&lt;br&gt;數值單位為 10&lt;sup&gt;-2&lt;/sup&gt; 焦耳：不超過 2 為低，2 至 4 為偏低，4 至 6 為最佳，6 至 8 為偏高，高於 8 為高。圖下方的能量儲備表示身體有多少富餘能量。&lt;br&gt;&lt;br&gt;與面積圖一樣，左圓為左手，右圓為右手；如果某個扇區在兩者之間差異很大，則表示該器官或系統失衡。&lt;br&gt;&lt;br&gt;「顯示面積圖」會將面積值疊加在能量值上。能量明顯高於其面積所對應水準的扇區標為黃色，明顯低於的標為紅色，其餘標為綠色。</translation>
    </message>
    <message>
        <source>List of organs and systems that have sectors on both hands. Pay attention to the highlighted columns and also the highest and lowest columns, even if they are not highlighted.&lt;br&gt;Dimmed columns – imbalance is below 20%, normal.&lt;br&gt;Highlighted columns – imbalanced state, significant (over 20%) difference of energy between left and right hands.&lt;br&gt;Temporary imbalance can happen almost for any organ or system – it can be a normal adaptation reaction of the organism to any internal or external processes/influences.&lt;br&gt;It is important for the interpretation to see results of several scans for the given person and find the columns that are frequently or constantly imbalanced.&lt;br&gt;For example, if some column is highlighted only in 1 scan from 4 – it is most probably some temporary adaptation. Nothing to worry about.&lt;br&gt;Imbalance higher than 40% is considered as significant even if captured only once. See the actual imbalance value on the &quot;Organs energy&quot; tab.&lt;br&gt;&lt;i&gt;&lt;b&gt;Hint&lt;/b&gt;: Find maximum 3 most imbalanced organs and concentrate on them.&lt;/i&gt;</source>
        <translation>在雙手上都有扇區的器官與系統清單。請注意醒目標示的長條，以及最高和最低的長條，即使它們沒有醒目標示。&lt;br&gt;暗色長條 – 失衡低於 20%，屬於正常。&lt;br&gt;醒目標示的長條 – 失衡狀態，左右手之間的能量差異顯著（超過 20%）。&lt;br&gt;幾乎任何器官或系統都可能出現暫時性失衡，這可能是機體對各種內部或外部過程/影響的正常適應反應。&lt;br&gt;解讀時，重要的是檢視該受測者多次掃描的結果，找出經常或持續失衡的長條。&lt;br&gt;例如，如果某個長條在 4 次掃描中只有 1 次醒目標示，那很可能只是暫時的適應，無需擔心。&lt;br&gt;失衡高於 40% 時，即使只出現一次也視為顯著。實際失衡值請檢視「器官能量」分頁。&lt;br&gt;&lt;i&gt;&lt;b&gt;提示&lt;/b&gt;：最多找出 3 個失衡最明顯的器官，並重點關注它們。&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Full list of organs and systems and corresponding Energy and Balance levels.&lt;br&gt;Values are the same as on the &quot;Balance&quot; tab and &quot;Energy reserve&quot; diagrams + average values for the whole system.&lt;br&gt;Here you can assess not only the Energy and Balance parameters, but also make a visual analysis of the glow and see which sectors are taken into consideration.&lt;br&gt;Left square represents Energy value, while right square represents Balance value. Actual values are given in the brackets right after the name of the organ or system in the same sequence.&lt;br&gt;In the Digestive system most of the organs have sectors only on one hand – henceforth they do not have the Balance parameter (as it can’t be calculated). For these organs you can see only the Energy parameter.</source>
        <translation>器官與系統的完整清單及其對應的能量和平衡水準。&lt;br&gt;數值與「平衡」分頁和「能量儲備」圖中的相同，另加整個系統的平均值。&lt;br&gt;在這裡不僅可以評估能量和平衡參數，還可以對輝光進行目視分析，並檢視納入計算的扇區。&lt;br&gt;左方塊表示能量值，右方塊表示平衡值。實際數值依相同順序列在器官或系統名稱後的括號中。&lt;br&gt;消化系統中的大多數器官僅在一隻手上有扇區，因此沒有平衡參數（無法計算）。對於這些器官，只能看到能量參數。</translation>
    </message>
    <message>
        <source>This graph is dependent on the date of birth as all 3 biorhythms – physical, emotional and intellectual, are calculated from this date. If there is no date of birth assigned to the Card – you will not see Biorhythms tab in the scan results.&lt;br&gt;&lt;br&gt;Each cycle has its own length (wavelength). You can select the months for which you want to see the forecast.&lt;br&gt;&lt;br&gt;Pay attention to the days when all 3 cycles are at the bottom (hypofunction). These days may represent difficult period for the person. Ask the person to be more careful on such days.</source>
        <translation>此圖取決於出生日期，因為體力、情緒和智力這 3 種生物節律都是根據該日期計算的。如果資料卡中未填寫出生日期，掃描結果中將不會顯示「生物節律」分頁。&lt;br&gt;&lt;br&gt;每個週期都有各自的長度（波長）。您可以選擇要檢視預測的月份。&lt;br&gt;&lt;br&gt;請注意 3 個週期同時處於低谷（功能低下）的日子。這些日子對該受測者而言可能是困難時期。請提醒其在這些日子裡多加小心。</translation>
    </message>
    <message>
        <source>(Energy report)</source>
        <translation>（能量報告）</translation>
    </message>
    <message>
        <source>The music could not be made: its sound %1 is missing.</source>
        <translation>無法產生音樂：缺少聲音 %1。</translation>
    </message>
    <message>
        <source>The music was saved to %1.</source>
        <translation>音樂已儲存至 %1。</translation>
    </message>
</context>
<context>
    <name>EnergyWindowLogic</name>
    <message>
        <source>Right side</source>
        <translation>右側</translation>
    </message>
    <message>
        <source>Left side</source>
        <translation>左側</translation>
    </message>
    <message>
        <source>L/R</source>
        <translation>左/右</translation>
    </message>
    <message>
        <source>Lowest energy</source>
        <translation>最低能量</translation>
    </message>
    <message>
        <source>No organ or system has an energy below the optimal zone.</source>
        <translation>沒有器官或系統的能量低於最佳區間。</translation>
    </message>
    <message>
        <source>Largest imbalance</source>
        <translation>最大失衡</translation>
    </message>
    <message>
        <source>No paired organ differs by more than %1% between the left and the right side.</source>
        <translation type="vanished">沒有成對器官的左右兩側差異超過 %1%。</translation>
    </message>
    <message>
        <source>No organ is in disbalance.</source>
        <translation>沒有失衡的器官。</translation>
    </message>
    <message>
        <source>Number of organs in disbalance: %1 on the left side, %2 on the right side.</source>
        <translation>失衡器官數：左側 %1 個，右側 %2 個。</translation>
    </message>
    <message>
        <source>No paired organ or system differs by more than %1% between the left and the right side.</source>
        <translation>沒有成對器官或系統的左右兩側差異超過 %1%。</translation>
    </message>
    <message>
        <source>This session was measured offline and has not been analysed: the service computes its results when the session is uploaded. Until then only its finger pictures are shown.</source>
        <translation>此工作階段為離線測量，尚未分析：工作階段上傳後由服務計算其結果。在此之前僅顯示手指影像。</translation>
    </message>
    <message>
        <source>This session has no results of an analysis: they are drawn from all ten fingers, and %1 of them were measured.</source>
        <translation>此工作階段沒有分析結果：結果需由全部十根手指得出，而只測量了其中 %1 根。</translation>
    </message>
    <message>
        <source>This session has no results of an analysis: the service has drawn none from its finger pictures.</source>
        <translation>此工作階段沒有分析結果：服務未能從其手指影像中得出任何結果。</translation>
    </message>
</context>
<context>
    <name>EnergyYinYangPage</name>
    <message>
        <source>Yin – Yang balance</source>
        <translation>陰陽平衡</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>另存為圖片</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>資訊</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Left side</source>
        <translation>左側</translation>
    </message>
    <message>
        <source>Right side</source>
        <translation>右側</translation>
    </message>
    <message>
        <source>Meridian</source>
        <translation>經絡</translation>
    </message>
    <message>
        <source>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;Low&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;Lowered&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;Optimal&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;Increased&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;High&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;低&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;偏低&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;最佳&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;偏高&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;高&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>說明</translation>
    </message>
</context>
<context>
    <name>EnvironmentCloudWidget</name>
    <message>
        <source>Deviation</source>
        <translation>偏差</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>r.u.</source>
        <translation>相對單位</translation>
    </message>
    <message>
        <source>10E-2 J</source>
        <translation type="vanished">10E-2 J</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>面積</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>強度</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>能量</translation>
    </message>
</context>
<context>
    <name>ExpLastModel</name>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Created (length)</source>
        <translation>建立時間（時長）</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>建立時間</translation>
    </message>
</context>
<context>
    <name>ExpLastWidget</name>
    <message>
        <source>Last scans</source>
        <translation>最近掃描</translation>
    </message>
</context>
<context>
    <name>ExpListContainer</name>
    <message>
        <source>Experiments</source>
        <translation>量測</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>比較</translation>
    </message>
    <message>
        <source>Send...</source>
        <translation>傳送...</translation>
    </message>
    <message>
        <source>Send to user</source>
        <translation>傳送給使用者</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>篩選</translation>
    </message>
    <message>
        <source>Filter by date</source>
        <translation>依日期篩選</translation>
    </message>
    <message>
        <source>Filter by type</source>
        <translation>依類型篩選</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>剪下</translation>
    </message>
    <message>
        <source>Cut to paste in other card</source>
        <translation>剪下以貼到其他資料卡</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼上</translation>
    </message>
    <message>
        <source>Paste experiment</source>
        <translation>貼上量測</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>標籤</translation>
    </message>
    <message>
        <source>Type to search...</source>
        <translation>輸入以搜尋...</translation>
    </message>
    <message>
        <source>Add a note</source>
        <translation>新增備註</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>儲存變更</translation>
    </message>
    <message>
        <source>Type to enter text...</source>
        <translation>在此輸入文字...</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>No label</source>
        <translation>無標籤</translation>
    </message>
    <message>
        <source>Empty label</source>
        <translation>空白標籤</translation>
    </message>
    <message>
        <source>Edit labels...</source>
        <translation>編輯標籤...</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>Delete experiment?</source>
        <translation>刪除量測？</translation>
    </message>
    <message>
        <source>Please enter LOGIN of the %1 user whom to send experiment to.</source>
        <translation>請輸入要接收量測的 %1 使用者的登入名稱。</translation>
    </message>
    <message>
        <source>Error sending experiment.</source>
        <translation>傳送量測時發生錯誤。</translation>
    </message>
    <message>
        <source> Invalid login.</source>
        <translation> 登入名稱無效。</translation>
    </message>
    <message>
        <source> Experiment already sent.</source>
        <translation> 量測已傳送過。</translation>
    </message>
    <message>
        <source>Experiment has been sent.</source>
        <translation>量測已傳送。</translation>
    </message>
    <message>
        <source>The note of the session of %1 is not saved.
Do you want to save it?</source>
        <translation>%1 量測的備註尚未儲存。
是否要儲存？</translation>
    </message>
    <message>
        <source>Can&apos;t save the note of the session of %1: %2</source>
        <translation>無法儲存 %1 量測的備註：%2</translation>
    </message>
</context>
<context>
    <name>ExpListModel</name>
    <message>
        <source>Created (length)</source>
        <translation>建立時間（時長）</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>建立時間</translation>
    </message>
</context>
<context>
    <name>ExpListView</name>
    <message>
        <source>Loading...</source>
        <translation>正在載入...</translation>
    </message>
    <message>
        <source>Error loading experiment file.</source>
        <translation>載入量測檔案時發生錯誤。</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>下載失敗：%1</translation>
    </message>
    <message>
        <source>the document did not arrive complete</source>
        <translation>文件未完整接收</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>錯誤</translation>
    </message>
</context>
<context>
    <name>ExpListWidget</name>
    <message>
        <source>Energy scans</source>
        <translation>能量掃描</translation>
    </message>
</context>
<context>
    <name>ExpRecvModel</name>
    <message>
        <source>From user</source>
        <translation>來自使用者</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Created (length)</source>
        <translation>建立時間（時長）</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>建立時間</translation>
    </message>
</context>
<context>
    <name>ExpRecvWidget</name>
    <message>
        <source>Received scans</source>
        <translation>收到的掃描</translation>
    </message>
</context>
<context>
    <name>ExpTypesModel</name>
    <message>
        <source>Full Scan</source>
        <translation>完整掃描</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>壓力掃描</translation>
    </message>
    <message>
        <source>One Finger Scan</source>
        <translation>單指掃描</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>環境</translation>
    </message>
    <message>
        <source>Before-After</source>
        <translation>前後對比</translation>
    </message>
    <message>
        <source>Meditation Scan</source>
        <translation>冥想掃描</translation>
    </message>
</context>
<context>
    <name>ExperimentPropertyModel</name>
    <message>
        <source>Invalid return value.</source>
        <translation>傳回值無效。</translation>
    </message>
</context>
<context>
    <name>ExperimentTempFile</name>
    <message>
        <source>The environment series of %1 started %2 was not uploaded: %3 It is kept and sent again at the next start.</source>
        <translation>%1 於 %2 開始的環境序列未上傳：%3 該序列已保留，將在下次啟動時重新傳送。</translation>
    </message>
    <message>
        <source>Its session type %1 is unknown.</source>
        <translation>量測類型 %1 不明。</translation>
    </message>
    <message>
        <source>The environment series of %1 started %2 was recorded under the login %3. It is kept and uploaded when %3 logs in.</source>
        <translation>%1 的環境序列（開始於 %2）是在登入名稱 %3 下記錄的。它會被保留，並在 %3 登入時上傳。</translation>
    </message>
</context>
<context>
    <name>ExportFingerParamsDialog</name>
    <message>
        <source>Export options</source>
        <translation>匯出選項</translation>
    </message>
    <message>
        <source>Sectors</source>
        <translation>扇區</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>全選</translation>
    </message>
    <message>
        <source>Unselect all</source>
        <translation>取消全選</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>參數</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>整幅影像</translation>
    </message>
    <message>
        <source>Please select at least one parameter and sector</source>
        <translation>請至少選擇一個參數和一個扇區</translation>
    </message>
</context>
<context>
    <name>ExtTextBrowser</name>
    <message>
        <source>Loading images...</source>
        <translation>正在載入影像...</translation>
    </message>
</context>
<context>
    <name>ExtTextEdit</name>
    <message>
        <source>Resize image...</source>
        <translation>調整影像大小...</translation>
    </message>
    <message>
        <source>Copy image to clipboard</source>
        <translation>複製影像到剪貼簿</translation>
    </message>
    <message>
        <source>Select an image</source>
        <translation>選擇影像</translation>
    </message>
    <message>
        <source>JPEG (*.jpg *jpeg)
PNG (*.png)</source>
        <translation>JPEG 影像 (*.jpg *jpeg)
PNG 影像 (*.png)</translation>
    </message>
    <message>
        <source>Can&apos;t insert %1: it is no picture, and larger than %2 as text.</source>
        <translation>無法插入 %1：它不是圖片，而作為文字又大於 %2。</translation>
    </message>
</context>
<context>
    <name>Finger names</name>
    <message>
        <source>Whole image</source>
        <translation>整幅影像</translation>
    </message>
    <message>
        <source>Bladder</source>
        <translation>膀胱</translation>
    </message>
    <message>
        <source>Bladder (W)</source>
        <translation>膀胱 (W)</translation>
    </message>
    <message>
        <source>Cervical spine</source>
        <translation>頸椎</translation>
    </message>
    <message>
        <source>Cervical spine (W)</source>
        <translation>頸椎 (W)</translation>
    </message>
    <message>
        <source>Coccyx</source>
        <translation>尾骨</translation>
    </message>
    <message>
        <source>Coccyx (W)</source>
        <translation>尾骨 (W)</translation>
    </message>
    <message>
        <source>Colon</source>
        <translation>結腸</translation>
    </message>
    <message>
        <source>Colon (W)</source>
        <translation>結腸 (W)</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>心臟</translation>
    </message>
    <message>
        <source>Heart (W)</source>
        <translation>心臟 (W)</translation>
    </message>
    <message>
        <source>Hormonal system</source>
        <translation>內分泌系統</translation>
    </message>
    <message>
        <source>Hormonal system (W)</source>
        <translation>內分泌系統 (W)</translation>
    </message>
    <message>
        <source>Immune system</source>
        <translation>免疫系統</translation>
    </message>
    <message>
        <source>Immune system (W)</source>
        <translation>免疫系統 (W)</translation>
    </message>
    <message>
        <source>Jaw</source>
        <translation>顎部</translation>
    </message>
    <message>
        <source>Jaw (W)</source>
        <translation>顎部 (W)</translation>
    </message>
    <message>
        <source>Kidney</source>
        <translation>腎臟</translation>
    </message>
    <message>
        <source>Kidney (W)</source>
        <translation>腎臟 (W)</translation>
    </message>
    <message>
        <source>Liver</source>
        <translation>肝臟</translation>
    </message>
    <message>
        <source>Liver (W)</source>
        <translation>肝臟 (W)</translation>
    </message>
    <message>
        <source>Lumbar spine</source>
        <translation>腰椎</translation>
    </message>
    <message>
        <source>Lumbar spine (W)</source>
        <translation>腰椎 (W)</translation>
    </message>
    <message>
        <source>Lungs</source>
        <translation>肺</translation>
    </message>
    <message>
        <source>Lungs (W)</source>
        <translation>肺 (W)</translation>
    </message>
    <message>
        <source>Nervous system</source>
        <translation>神經系統</translation>
    </message>
    <message>
        <source>Nervous system (W)</source>
        <translation>神經系統 (W)</translation>
    </message>
    <message>
        <source>Sacrum</source>
        <translation>薦骨</translation>
    </message>
    <message>
        <source>Sacrum (W)</source>
        <translation>薦骨 (W)</translation>
    </message>
    <message>
        <source>Stomach</source>
        <translation>胃</translation>
    </message>
    <message>
        <source>Stomach (W)</source>
        <translation>胃 (W)</translation>
    </message>
    <message>
        <source>Thoracic spine</source>
        <translation>胸椎</translation>
    </message>
    <message>
        <source>Thoracic spine (W)</source>
        <translation>胸椎 (W)</translation>
    </message>
</context>
<context>
    <name>FingerPanel</name>
    <message>
        <source>Edit image</source>
        <translation>編輯影像</translation>
    </message>
    <message>
        <source>Remove finger image</source>
        <translation>移除手指影像</translation>
    </message>
</context>
<context>
    <name>FingerParam</name>
    <message>
        <source>Sector</source>
        <translation>扇區</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Finger</source>
        <translation>手指</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>面積</translation>
    </message>
    <message>
        <source>Area (C)</source>
        <translation>面積 (C)</translation>
    </message>
    <message>
        <source>Inner area</source>
        <translation>內部面積</translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation>內部雜訊</translation>
    </message>
    <message>
        <source>Inner noise (%)</source>
        <translation>內部雜訊 (%)</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>強度</translation>
    </message>
    <message>
        <source>Norm area</source>
        <translation>正規化面積</translation>
    </message>
    <message>
        <source>EC</source>
        <translation>EC</translation>
    </message>
    <message>
        <source>FC</source>
        <translation>FC</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>內輪廓長度</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>外輪廓長度</translation>
    </message>
    <message>
        <source>Outer contour area</source>
        <translation>外輪廓面積</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>內輪廓半徑</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>外輪廓半徑</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>能量</translation>
    </message>
    <message>
        <source>Energy (C)</source>
        <translation>能量 (C)</translation>
    </message>
    <message>
        <source>Noise level</source>
        <translation>雜訊水準</translation>
    </message>
</context>
<context>
    <name>FingerSector</name>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Start angle</source>
        <translation>起始角度</translation>
    </message>
    <message>
        <source>End angle</source>
        <translation>結束角度</translation>
    </message>
    <message>
        <source>Area (C)</source>
        <translation>面積 (C)</translation>
    </message>
    <message>
        <source>Start contour index</source>
        <translation>起始輪廓索引</translation>
    </message>
    <message>
        <source>End contour index</source>
        <translation>結束輪廓索引</translation>
    </message>
</context>
<context>
    <name>FingerType</name>
    <message>
        <source>Right thumb</source>
        <translation>右拇指</translation>
    </message>
    <message>
        <source>Right fore</source>
        <translation>右食指</translation>
    </message>
    <message>
        <source>Right middle</source>
        <translation>右中指</translation>
    </message>
    <message>
        <source>Right ring</source>
        <translation>右無名指</translation>
    </message>
    <message>
        <source>Right little</source>
        <translation>右小指</translation>
    </message>
    <message>
        <source>Left thumb</source>
        <translation>左拇指</translation>
    </message>
    <message>
        <source>Left fore</source>
        <translation>左食指</translation>
    </message>
    <message>
        <source>Left middle</source>
        <translation>左中指</translation>
    </message>
    <message>
        <source>Left ring</source>
        <translation>左無名指</translation>
    </message>
    <message>
        <source>Left little</source>
        <translation>左小指</translation>
    </message>
    <message>
        <source>Right thumb finger</source>
        <translation>右手拇指</translation>
    </message>
    <message>
        <source>Right fore finger</source>
        <translation>右手食指</translation>
    </message>
    <message>
        <source>Right middle finger</source>
        <translation>右手中指</translation>
    </message>
    <message>
        <source>Right ring finger</source>
        <translation>右手無名指</translation>
    </message>
    <message>
        <source>Right little finger</source>
        <translation>右手小指</translation>
    </message>
    <message>
        <source>Left thumb finger</source>
        <translation>左手拇指</translation>
    </message>
    <message>
        <source>Left fore finger</source>
        <translation>左手食指</translation>
    </message>
    <message>
        <source>Left middle finger</source>
        <translation>左手中指</translation>
    </message>
    <message>
        <source>Left ring finger</source>
        <translation>左手無名指</translation>
    </message>
    <message>
        <source>Left little finger</source>
        <translation>左手小指</translation>
    </message>
</context>
<context>
    <name>FingersGridWidget</name>
    <message>
        <source>No image</source>
        <translation>無影像</translation>
    </message>
</context>
<context>
    <name>FrameReadoutView</name>
    <message>
        <source>Device not connected</source>
        <translation>裝置未連接</translation>
    </message>
    <message>
        <source>No</source>
        <extracomment>Value of the intensity and pixel count while no histogram level is selected: none</extracomment>
        <translation>無</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>另存為圖片</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG 檔案 (*.png)</translation>
    </message>
</context>
<context>
    <name>FullReportOptionsDialog</name>
    <message>
        <source>Report options</source>
        <translation>報告選項</translation>
    </message>
    <message>
        <source>About Glimora</source>
        <translation>關於 Glimora</translation>
    </message>
    <message>
        <source>Energy Field</source>
        <translation>能量場</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>分析</translation>
    </message>
    <message>
        <source>Area diagram</source>
        <translation>面積圖</translation>
    </message>
    <message>
        <source>Energy diagram</source>
        <translation>能量圖</translation>
    </message>
    <message>
        <source>Energy balance</source>
        <translation>能量平衡</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>脈輪</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>說明</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>督夏</translation>
    </message>
    <message>
        <source>Biorhythms</source>
        <translation>生物節律</translation>
    </message>
    <message>
        <source>Yin - Yang meridians</source>
        <translation>陰陽經絡</translation>
    </message>
    <message>
        <source>Functional condition of organs and systems</source>
        <translation>器官與系統的功能狀態</translation>
    </message>
    <message>
        <source>Conclusions and Recommendations</source>
        <translation>結論與建議</translation>
    </message>
</context>
<context>
    <name>GMDDocument</name>
    <message>
        <source>Can&apos;t open %1: %2</source>
        <translation>無法開啟 %1：%2</translation>
    </message>
    <message>
        <source>Can&apos;t read %1: %2</source>
        <translation>無法讀取 %1：%2</translation>
    </message>
    <message>
        <source>Nesting deeper than %1 levels.</source>
        <translation>巢狀深度超過 %1 層。</translation>
    </message>
    <message>
        <source>The top element %1 is a value, not a node.</source>
        <translation>最上層元素 %1 是值，而不是節點。</translation>
    </message>
</context>
<context>
    <name>GMDDocumentModel</name>
    <message>
        <source>Parameter</source>
        <translation>參數</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>數值</translation>
    </message>
</context>
<context>
    <name>GrabImagePreviewWidget</name>
    <message>
        <source>Image preview</source>
        <translation>影像預覽</translation>
    </message>
    <message>
        <source>No image</source>
        <translation>無影像</translation>
    </message>
</context>
<context>
    <name>GraphsForm</name>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
</context>
<context>
    <name>ImageHistogramWidgetPrivate</name>
    <message>
        <source>Pixel count</source>
        <translation>像素數</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>強度</translation>
    </message>
</context>
<context>
    <name>InterruptedSessionPrompt</name>
    <message>
        <source>Interrupted session</source>
        <translation>中斷的測量</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>保留</translation>
    </message>
    <message>
        <source>The interrupted session of %1 could not be kept: %2. It stays and is offered again at the next start.</source>
        <translation>無法保留 %1 的中斷測量：%2。它將保持原樣，並在下次啟動時再次提供。</translation>
    </message>
</context>
<context>
    <name>InterruptedSessions</name>
    <message>
        <source>An interrupted environment series of %1 was found (started %2, samples recorded: %3). Keep it as an offline session for a later upload, or discard it?</source>
        <translation>發現 %1 的一個中斷的環境序列（開始於 %2，已記錄的數值：%3）。要將其保留為離線測量以便稍後上傳，還是捨棄？</translation>
    </message>
    <message>
        <source>An interrupted session of %1 was found (started %2, fingers taken: %3). Keep it as an offline session for a later upload, or discard it?</source>
        <translation>發現 %1 的一個中斷的測量（開始於 %2，已擷取的手指：%3）。要將其保留為離線測量以便稍後上傳，還是捨棄？</translation>
    </message>
</context>
<context>
    <name>JSONModel</name>
    <message>
        <source>Invalid return value</source>
        <translation>傳回值無效</translation>
    </message>
</context>
<context>
    <name>JSONTableView</name>
    <message>
        <source>Please wait...</source>
        <translation>請稍候...</translation>
    </message>
</context>
<context>
    <name>JSONTableWidget</name>
    <message>
        <source>Previous</source>
        <translation>上一個</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一個</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>重新整理</translation>
    </message>
</context>
<context>
    <name>LabelJSONModel</name>
    <message>
        <source>Color</source>
        <translation>顏色</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
</context>
<context>
    <name>LabelsDialog</name>
    <message>
        <source>Labels [*]</source>
        <translation>標籤 [*]</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文字</translation>
    </message>
    <message>
        <source>Add labels</source>
        <translation>新增多個標籤</translation>
    </message>
    <message>
        <source>Add label</source>
        <translation>新增標籤</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編輯</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Go to</source>
        <translation>移至</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>標籤</translation>
    </message>
    <message>
        <source>Please enter label</source>
        <translation>請輸入標籤</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>Delete label ?</source>
        <translation>刪除標籤？</translation>
    </message>
    <message>
        <source>The series is shorter than the interval: no label was added.</source>
        <translation>序列短於間隔：未新增任何標籤。</translation>
    </message>
</context>
<context>
    <name>LabelsIntervalDialog</name>
    <message>
        <source>Labels interval</source>
        <translation>標籤間隔</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>間隔</translation>
    </message>
    <message>
        <source> minutes</source>
        <translation> 分鐘</translation>
    </message>
    <message>
        <source>Suffix</source>
        <translation>後綴</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>標籤</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>Langname</source>
        <translation>繁體中文</translation>
    </message>
</context>
<context>
    <name>LegendWidget</name>
    <message>
        <source>Legend</source>
        <translation>圖例</translation>
    </message>
</context>
<context>
    <name>LinePlotWidgetPrivate</name>
    <message>
        <source>Min</source>
        <translation>最小</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>最大</translation>
    </message>
    <message>
        <source>Mid</source>
        <translation>中值</translation>
    </message>
</context>
<context>
    <name>LoginDialog</name>
    <message>
        <source>Login</source>
        <translation type="vanished">登入</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密碼</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>記住我</translation>
    </message>
    <message>
        <source>Don&apos;t need to connect?</source>
        <translation>不需要連線？</translation>
    </message>
    <message>
        <source>Work offline</source>
        <translation>離線工作</translation>
    </message>
    <message>
        <source>Delete my account</source>
        <translation>刪除我的帳戶</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>忘記密碼？</translation>
    </message>
    <message>
        <source>Please enter password</source>
        <translation>請輸入密碼</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Login</source>
        <comment>caption of the user name field</comment>
        <extracomment>The name the user logs in with (a noun, not the action)</extracomment>
        <translation>登入名稱</translation>
    </message>
    <message>
        <source>Login</source>
        <comment>button</comment>
        <extracomment>Button that logs the user in (the action)</extracomment>
        <translation>登入</translation>
    </message>
</context>
<context>
    <name>LoginManager</name>
    <message>
        <source>You are using old version of %1 software. Please update your %1.</source>
        <translation>您正在使用舊版的 %1 軟體。請更新 %1。</translation>
    </message>
    <message>
        <source>The service refused the login (error %1).</source>
        <translation>服務拒絕了登入（錯誤 %1）。</translation>
    </message>
    <message>
        <source>Can&apos;t init data source: the service address &quot;%1&quot; is not valid (setting %2).</source>
        <translation>無法初始化資料來源：服務位址「%1」無效（設定 %2）。</translation>
    </message>
    <message>
        <source>The login was cancelled.</source>
        <translation>登入已取消。</translation>
    </message>
    <message>
        <source>The service did not answer in time. Please try again later.</source>
        <translation>服務未及時回應。請稍後再試。</translation>
    </message>
</context>
<context>
    <name>LonePlotScaleDialog</name>
    <message>
        <source>Y Axis</source>
        <translation>Y 軸</translation>
    </message>
    <message>
        <source>Manual scale</source>
        <translation>手動刻度</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>最小值</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>最大值</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Log out</source>
        <translation>登出</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="vanished">結束</translation>
    </message>
    <message>
        <source>File</source>
        <translation type="vanished">檔案</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開啟</translation>
    </message>
    <message>
        <source>Can&apos;t open %1: %2</source>
        <translation type="vanished">無法開啟 %1：%2</translation>
    </message>
    <message>
        <source>Full Scan</source>
        <translation>完整掃描</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>環境</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>匯入</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>壓力掃描</translation>
    </message>
    <message>
        <source>My Account</source>
        <translation>我的帳戶</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>開啟檔案</translation>
    </message>
    <message>
        <source>Save debug information...</source>
        <translation>儲存偵錯資訊...</translation>
    </message>
    <message>
        <source>One Finger</source>
        <translation>單指</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>資料庫</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>最近</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>比較</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>已接收</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>上傳</translation>
    </message>
    <message>
        <source>Upload offline experiments</source>
        <translation>上傳離線量測</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>校正</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>影片</translation>
    </message>
    <message>
        <source>Recorded videos</source>
        <translation>已錄製的影片</translation>
    </message>
    <message>
        <source>Tracker</source>
        <translation>追蹤器</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>說明</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>帳戶</translation>
    </message>
    <message>
        <source>View debug information...</source>
        <translation>檢視偵錯資訊...</translation>
    </message>
    <message>
        <source>Tune device</source>
        <translation>調整裝置</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>設定...</translation>
    </message>
    <message>
        <source>Please stop the experiment.</source>
        <translation>請先停止量測。</translation>
    </message>
    <message>
        <source>Can&apos;t close while uploading.</source>
        <translation>正在上傳，無法關閉。</translation>
    </message>
    <message>
        <source>Open File...</source>
        <translation>開啟檔案...</translation>
    </message>
    <message>
        <source>%1 files (*.gmd);;All Files (*)</source>
        <translation>%1 檔案 (*.gmd);;所有檔案 (*)</translation>
    </message>
    <message>
        <source>Save debug information</source>
        <translation>儲存偵錯資訊</translation>
    </message>
    <message>
        <source>Zip files (*.zip)</source>
        <translation>ZIP 檔案 (*.zip)</translation>
    </message>
    <message>
        <source>Saving debug information</source>
        <translation>正在儲存偵錯資訊</translation>
    </message>
    <message>
        <source>Please be patient. This may take a few moments.</source>
        <translation>請耐心等候。這可能需要一些時間。</translation>
    </message>
    <message>
        <source>Can&apos;t write the debug information to %1.</source>
        <translation>無法將偵錯資訊寫入 %1。</translation>
    </message>
    <message>
        <source>Please enter password</source>
        <translation>請輸入密碼</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>軟體更新</translation>
    </message>
    <message>
        <source>New version of %1 is available (&lt;b&gt;%2&lt;/b&gt;). Would you like to download and install now?</source>
        <translation>%1 有新版本可用（&lt;b&gt;%2&lt;/b&gt;）。是否要立即下載並安裝？</translation>
    </message>
    <message>
        <source>The update program could not be started. %1 goes on with this version.</source>
        <translation>無法啟動更新程式。%1 將繼續使用目前的版本。</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Can&apos;t open %1</source>
        <translation>無法開啟 %1</translation>
    </message>
    <message>
        <source>The debug information was saved to %1.</source>
        <translation>偵錯資訊已儲存至 %1。</translation>
    </message>
</context>
<context>
    <name>MedWindow</name>
    <message>
        <source>[*]</source>
        <translation>[*]</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>另存為圖片</translation>
    </message>
    <message>
        <source>Edit labels</source>
        <translation>編輯標籤</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>剪下</translation>
    </message>
    <message>
        <source>Print all</source>
        <translation>全部列印</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>Increase X scale</source>
        <translation>放大 X 軸比例</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>縮小</translation>
    </message>
    <message>
        <source>Decrease X scale</source>
        <translation>縮小 X 軸比例</translation>
    </message>
    <message>
        <source>To begin</source>
        <translation>到開頭</translation>
    </message>
    <message>
        <source>To end</source>
        <translation>到結尾</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>上一個</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一個</translation>
    </message>
    <message>
        <source>Save to CSV</source>
        <translation>儲存為 CSV</translation>
    </message>
    <message>
        <source>Save selected</source>
        <translation>儲存所選項目</translation>
    </message>
    <message>
        <source>Save selected to new file</source>
        <translation>將所選項目儲存為新檔案</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>復原</translation>
    </message>
    <message>
        <source>Increase Y scale</source>
        <translation>放大 Y 軸比例</translation>
    </message>
    <message>
        <source>Decrease Y scale</source>
        <translation>縮小 Y 軸比例</translation>
    </message>
    <message>
        <source>Print selected</source>
        <translation>列印所選項目</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>統計</translation>
    </message>
</context>
<context>
    <name>MonStatwindow</name>
    <message>
        <source>Statistics</source>
        <translation>統計</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>工具列</translation>
    </message>
    <message>
        <source>Put labels at the beginning and at the end of the areas of influence and background areas. As a result of calculation statistical difference between mentioned areas will be evaluated. Use right mouse button to add label.</source>
        <translation>在影響區域和背景區域的開始和結束處放置標籤。計算後將評估上述區域之間的統計差異。使用滑鼠右鍵新增標籤。</translation>
    </message>
    <message>
        <source>Edit labels</source>
        <translation>編輯標籤</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>Increase X scale</source>
        <translation>放大 X 軸比例</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>縮小</translation>
    </message>
    <message>
        <source>Decrease X scale</source>
        <translation>縮小 X 軸比例</translation>
    </message>
    <message>
        <source>To begin</source>
        <translation>到開頭</translation>
    </message>
    <message>
        <source>To end</source>
        <translation>到結尾</translation>
    </message>
    <message>
        <source>End</source>
        <translation>結束</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>上一個</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一個</translation>
    </message>
    <message>
        <source>Increase Y scale</source>
        <translation>放大 Y 軸比例</translation>
    </message>
    <message>
        <source>Decrease Y scale</source>
        <translation>縮小 Y 軸比例</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>計算</translation>
    </message>
    <message>
        <source>View</source>
        <translation>檢視</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>標籤</translation>
    </message>
    <message>
        <source>Please enter label</source>
        <translation>請輸入標籤</translation>
    </message>
    <message>
        <source>Hypoactive / geopatogenic stress</source>
        <translation>活性低下 / 地質病理性壓力</translation>
    </message>
    <message>
        <source>No use</source>
        <extracomment>In the column Use: an environment that should not be used</extracomment>
        <translation>不使用</translation>
    </message>
    <message>
        <source>Slows down drastically, sucks the energy</source>
        <translation>急劇減緩，吸走能量</translation>
    </message>
    <message>
        <source>Low activity</source>
        <translation>低活性</translation>
    </message>
    <message>
        <source>Meditation</source>
        <translation>冥想</translation>
    </message>
    <message>
        <source>Slowing down the metabolism, calming down</source>
        <translation>減緩新陳代謝、使人平靜</translation>
    </message>
    <message>
        <source>Normal activity</source>
        <translation>正常活性</translation>
    </message>
    <message>
        <source>Sleep, restoring the energy, leisure</source>
        <translation>睡眠、恢復能量、休閒</translation>
    </message>
    <message>
        <source>Maintaining normal functional activity</source>
        <translation>維持正常功能活動</translation>
    </message>
    <message>
        <source>High activity</source>
        <translation>高活性</translation>
    </message>
    <message>
        <source>Work, sport activities</source>
        <translation>工作、體育活動</translation>
    </message>
    <message>
        <source>Activation of metabolism</source>
        <translation>活化新陳代謝</translation>
    </message>
    <message>
        <source>Hyperactive</source>
        <translation>過度活躍</translation>
    </message>
    <message>
        <source>Hyperactivation, fast exhaustion</source>
        <translation>過度活化，快速耗竭</translation>
    </message>
    <message>
        <source>Abnormal</source>
        <translation>異常</translation>
    </message>
    <message>
        <source>Chaotic changes of stress level</source>
        <translation>壓力水準的無序變化</translation>
    </message>
    <message>
        <source>Begin</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Number of points</source>
        <translation>點數</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>長度</translation>
    </message>
    <message>
        <source>Deviation S</source>
        <translation>偏差 S</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>數值</translation>
    </message>
    <message>
        <source>Student&apos;s t-test</source>
        <translation>Student t 檢定</translation>
    </message>
    <message>
        <source>Mann-Whitney U-test</source>
        <translation>Mann-Whitney U 檢定</translation>
    </message>
    <message>
        <source>Activity Level of Environment</source>
        <translation>環境活性水準</translation>
    </message>
    <message>
        <source>rel. units</source>
        <translation>相對單位</translation>
    </message>
    <message>
        <source>Type of the environment</source>
        <translation>環境類型</translation>
    </message>
    <message>
        <source>Use</source>
        <extracomment>Heads the column of what an environment is good for (a noun)</extracomment>
        <translation>用途</translation>
    </message>
    <message>
        <source>Influence on a person</source>
        <translation>對人的影響</translation>
    </message>
</context>
<context>
    <name>MonWindow</name>
    <message>
        <source>[*]</source>
        <translation>[*]</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>另存為圖片</translation>
    </message>
    <message>
        <source>Edit labels</source>
        <translation>編輯標籤</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>剪下</translation>
    </message>
    <message>
        <source>Print all</source>
        <translation>全部列印</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>Increase X scale</source>
        <translation>放大 X 軸比例</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>縮小</translation>
    </message>
    <message>
        <source>Decrease X scale</source>
        <translation>縮小 X 軸比例</translation>
    </message>
    <message>
        <source>To begin</source>
        <translation>到開頭</translation>
    </message>
    <message>
        <source>To end</source>
        <translation>到結尾</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>上一個</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一個</translation>
    </message>
    <message>
        <source>Save to CSV</source>
        <translation>儲存為 CSV</translation>
    </message>
    <message>
        <source>Save selected</source>
        <translation>儲存所選項目</translation>
    </message>
    <message>
        <source>Save selected to new file</source>
        <translation>將所選項目儲存為新檔案</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>復原</translation>
    </message>
    <message>
        <source>Increase Y scale</source>
        <translation>放大 Y 軸比例</translation>
    </message>
    <message>
        <source>Decrease Y scale</source>
        <translation>縮小 Y 軸比例</translation>
    </message>
    <message>
        <source>Print selected</source>
        <translation>列印所選項目</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>統計</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>分析</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>雲圖</translation>
    </message>
    <message>
        <source>Play video</source>
        <translation>播放影片</translation>
    </message>
</context>
<context>
    <name>MonthNames</name>
    <message>
        <source>Jan</source>
        <translation>1月</translation>
    </message>
    <message>
        <source>Feb</source>
        <translation>2月</translation>
    </message>
    <message>
        <source>Mar</source>
        <translation>3月</translation>
    </message>
    <message>
        <source>Apr</source>
        <translation>4月</translation>
    </message>
    <message>
        <source>May</source>
        <translation>5月</translation>
    </message>
    <message>
        <source>Jun</source>
        <translation>6月</translation>
    </message>
    <message>
        <source>Jul</source>
        <translation>7月</translation>
    </message>
    <message>
        <source>Aug</source>
        <translation>8月</translation>
    </message>
    <message>
        <source>Sep</source>
        <translation>9月</translation>
    </message>
    <message>
        <source>Oct</source>
        <translation>10月</translation>
    </message>
    <message>
        <source>Nov</source>
        <translation>11月</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>12月</translation>
    </message>
</context>
<context>
    <name>MultiPlotWidget</name>
    <message>
        <source>Area</source>
        <translation>面積</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>強度</translation>
    </message>
    <message>
        <source>r.u.</source>
        <translation>相對單位</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>能量</translation>
    </message>
    <message>
        <source>10E-2 J</source>
        <translation type="vanished">10E-2 J</translation>
    </message>
    <message>
        <source>Area deviation</source>
        <translation>面積偏差</translation>
    </message>
    <message>
        <source>Entropy</source>
        <translation>熵</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Mid area</source>
        <translation>平均面積</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>標籤</translation>
    </message>
</context>
<context>
    <name>NeuroReport</name>
    <message>
        <source>The level of psychodynamics</source>
        <translation>心理動力水準</translation>
    </message>
    <message>
        <source>Neurodynamic characteristics</source>
        <translation>神經動力學特徵</translation>
    </message>
    <message>
        <source>Dominance of arousal processes</source>
        <translation>興奮過程占優勢</translation>
    </message>
    <message>
        <source>Dominance of inhibition processes</source>
        <translation>抑制過程占優勢</translation>
    </message>
    <message>
        <source>Stable psychodynamics. The nervous system is strong: the state is harmonious and steady, and most likely the person is content with life.&lt;br&gt;- Attention rests on one task and one goal.</source>
        <translation>穩定的心理動力。神經系統強健：狀態和諧而穩定，此人很可能對生活感到滿意。&lt;br&gt;- 注意力集中在一項任務和一個目標上。</translation>
    </message>
    <message>
        <source>Mobile psychodynamics. The person is busy with several tasks at once that cost energy, with too many of them, or with a few significant tasks that pull attention in different directions.&lt;br&gt;- Mental or physical fatigue may also keep the person from concentrating for long.</source>
        <translation>靈活的心理動力。此人同時忙於多項耗費精力的任務、任務過多，或少數幾項重要任務將注意力引向不同方向。&lt;br&gt;- 精神或身體疲勞也可能使其無法長時間集中注意力。</translation>
    </message>
    <message>
        <source>Unstable psychodynamics. Lability is high and the nervous system is weak: the person is very nervous, goals and thoughts jump from one to another.&lt;br&gt;- Anxiety is high; deconcentration or panic is possible.</source>
        <translation>不穩定的心理動力。情緒波動大，神經系統較弱：此人非常緊張，目標和想法不斷跳躍。&lt;br&gt;- 焦慮程度高；可能出現注意力分散或恐慌。</translation>
    </message>
    <message>
        <source>The level of self-actualization of the individual.</source>
        <translation>個人的自我實現水準。</translation>
    </message>
    <message>
        <source>Stability of social self-perception, the comfort of the social environment.</source>
        <translation>社會自我認知的穩定性，社會環境的舒適度。</translation>
    </message>
    <message>
        <source>Situational control.</source>
        <translation>情境掌控。</translation>
    </message>
    <message>
        <source>Emotional lability.</source>
        <translation>情緒不穩定。</translation>
    </message>
    <message>
        <source>Communication readiness.</source>
        <translation>溝通準備度。</translation>
    </message>
    <message>
        <source>Conscious-subconscious balance.</source>
        <translation>意識與潛意識的平衡。</translation>
    </message>
    <message>
        <source>The level of intellectual concentration.</source>
        <translation>智力專注水準。</translation>
    </message>
    <message>
        <source>A confident person with a definite goal.</source>
        <translation>自信，有明確的目標。</translation>
    </message>
    <message>
        <source>A need to show or prove oneself to too many people or in too many things.</source>
        <translation>需要向太多人或在太多事情上展現或證明自己。</translation>
    </message>
    <message>
        <source>Very insecure: worried about how others see the person, or in a panic over changes in life.</source>
        <translation>非常缺乏安全感：擔心他人如何看待自己，或因生活變化而恐慌。</translation>
    </message>
    <message>
        <source>Relaxed and trusting; comfortable in the surroundings, with a definite goal.</source>
        <translation>放鬆且信任他人；在周圍環境中感到舒適，有明確的目標。</translation>
    </message>
    <message>
        <source>Several equally essential tasks keep changing the person&apos;s plans.</source>
        <translation>多項同等重要的任務不斷改變此人的計畫。</translation>
    </message>
    <message>
        <source>Stress from a lost sense of security or from global changes in life.</source>
        <translation>因失去安全感或生活中的重大變化而產生的壓力。</translation>
    </message>
    <message>
        <source>At peace: no control is needed, or only the control of one definite situation.</source>
        <translation>內心平靜：不需要掌控，或只需掌控某一特定情況。</translation>
    </message>
    <message>
        <source>Too many changes at once, or random events weigh heavily.</source>
        <translation>同時發生太多變化，或偶然事件造成沉重負擔。</translation>
    </message>
    <message>
        <source>Panic from an irrational fear or from adverse events beyond control.</source>
        <translation>因非理性恐懼或無法控制的不利事件而恐慌。</translation>
    </message>
    <message>
        <source>Satisfied with emotional contact; attention is on definite people.</source>
        <translation>對情感交流感到滿足；注意力集中在特定的人身上。</translation>
    </message>
    <message>
        <source>A mobile temperament, or several objects of emotion at once.</source>
        <translation>氣質靈活多變，或同時有多個情感對象。</translation>
    </message>
    <message>
        <source>Severe stress, panic or an unstable psycho-emotional state.</source>
        <translation>嚴重壓力、恐慌或心理情緒狀態不穩定。</translation>
    </message>
    <message>
        <source>Harmonious: no need to communicate, but no unwillingness either.</source>
        <translation>和諧：沒有溝通的需求，但也不排斥溝通。</translation>
    </message>
    <message>
        <source>A conflict between the need to communicate and not being ready for it.</source>
        <translation>溝通需求與尚未做好溝通準備之間存在衝突。</translation>
    </message>
    <message>
        <source>A strong conflict between the need to communicate and not being ready for it, to the point of panic.</source>
        <translation>溝通需求與尚未做好溝通準備之間存在強烈衝突，甚至達到恐慌的程度。</translation>
    </message>
    <message>
        <source>Harmony and calm; no decisions that call for intuition.</source>
        <translation>和諧平靜；沒有需要憑直覺做出的決定。</translation>
    </message>
    <message>
        <source>Anxiety from a danger that is sensed but cannot be located, or from too many disturbing things.</source>
        <translation>因感覺到卻無法確定來源的危險，或因太多令人不安的事情而焦慮。</translation>
    </message>
    <message>
        <source>Prone to panic attacks; an unstable, anxious state.</source>
        <translation>容易發生恐慌發作；狀態不穩定、焦慮。</translation>
    </message>
    <message>
        <source>Full of strength; intellectual tasks are either absent or clearly defined.</source>
        <translation>精力充沛；沒有智力任務，或任務已明確界定。</translation>
    </message>
    <message>
        <source>A mobile nature, or several equally important intellectual tasks.</source>
        <translation>性格靈活多變，或同時有多項同等重要的智力任務。</translation>
    </message>
    <message>
        <source>Deconcentration and absent-mindedness caused by stress, illness or substances.</source>
        <translation>由壓力、疾病或藥物等物質引起的注意力分散和心不在焉。</translation>
    </message>
    <message>
        <source>Depressed, or so tired that the opinion of others no longer matters.</source>
        <translation>情緒低落，或疲憊到不再在意他人的看法。</translation>
    </message>
    <message>
        <source>Exhausted: no strength left to improve comfort or relations.</source>
        <translation>精疲力竭：已無力改善舒適度或人際關係。</translation>
    </message>
    <message>
        <source>Exhausted: situational control is not possible.</source>
        <translation>精疲力竭：無法掌控局面。</translation>
    </message>
    <message>
        <source>Tired, perhaps depressed; emotions are not shown.</source>
        <translation>疲憊，可能情緒低落；不表露情緒。</translation>
    </message>
    <message>
        <source>Very tired and not ready to communicate.</source>
        <translation>非常疲憊，尚未準備好溝通。</translation>
    </message>
    <message>
        <source>An irrational fear of a definite object, or fixation on a decision taken without data.</source>
        <translation>對特定對象的非理性恐懼，或固守在缺乏依據的情況下做出的決定。</translation>
    </message>
    <message>
        <source>Very tired and unable to do intellectual work.</source>
        <translation>非常疲憊，無法從事智力工作。</translation>
    </message>
    <message>
        <source>A need to prove something to oneself or to close people.</source>
        <translation>需要向自己或親近的人證明某些事情。</translation>
    </message>
    <message>
        <source>A need for comfort for oneself and loved ones, for solitude or for tactile contact.</source>
        <translation>需要為自己和親人營造舒適感，需要獨處或肢體接觸。</translation>
    </message>
    <message>
        <source>A need to manage and control within the family.</source>
        <translation>需要在家庭中進行管理和掌控。</translation>
    </message>
    <message>
        <source>Feelings go out to definite close people.</source>
        <translation>情感指向特定的親近之人。</translation>
    </message>
    <message>
        <source>A need to communicate only with close people or on a definite subject.</source>
        <translation>只需要與親近的人溝通，或只就特定話題溝通。</translation>
    </message>
    <message>
        <source>Anticipating events or deciding under uncertainty in personal matters; intuitively feeling a close person.</source>
        <translation>在個人事務中預判事件，或在不確定的情況下做決定；憑直覺感知親近的人。</translation>
    </message>
    <message>
        <source>Intellectual concentration for personal purposes.</source>
        <translation>為個人目的而集中智力。</translation>
    </message>
    <message>
        <source>A need to show oneself as a specialist or a leader in society.</source>
        <translation>需要在社會中展現自己作為專家或領導者的一面。</translation>
    </message>
    <message>
        <source>A need for an active, friendly atmosphere outside, or for a change of surroundings.</source>
        <translation>需要外部活躍友善的氛圍，或需要換個環境。</translation>
    </message>
    <message>
        <source>A need to manage and control in society.</source>
        <translation>需要在社會中進行管理和掌控。</translation>
    </message>
    <message>
        <source>Work or a life goal devoted to care and love for people.</source>
        <translation>工作或人生目標致力於關愛他人。</translation>
    </message>
    <message>
        <source>A need to communicate with society.</source>
        <translation>需要與社會溝通。</translation>
    </message>
    <message>
        <source>Anticipating events or deciding under uncertainty at work or in society.</source>
        <translation>在工作或社會中預判事件，或在不確定的情況下做決定。</translation>
    </message>
    <message>
        <source>Intellectual concentration for business or socially essential purposes.</source>
        <translation>為工作或具有社會意義的目的而集中智力。</translation>
    </message>
    <message>
        <source>Hyperactivity and strong emotional excitement.&lt;br&gt;- Monotonous, concentrated work is not possible now.&lt;br&gt;- Intense physical activity is needed to calm down.</source>
        <translation>過度活躍，情緒高度興奮。&lt;br&gt;- 目前無法進行單調、需要專注的工作。&lt;br&gt;- 需要進行劇烈的體能活動才能平靜下來。</translation>
    </message>
    <message>
        <source>Starts acting easily and quickly and suits active tasks.&lt;br&gt;- Concentrated intellectual work needs a calm setting.</source>
        <translation>能輕鬆快速地開始行動，適合活躍型任務。&lt;br&gt;- 需要專注的智力工作需要安靜的環境。</translation>
    </message>
    <message>
        <source>A strongly inhibited state: meditation or deep concentration, or severe fatigue.&lt;br&gt;- Fast, active work is not possible now.</source>
        <translation>強烈抑制狀態：冥想或深度專注，或嚴重疲勞。&lt;br&gt;- 目前無法進行快速、活躍的工作。</translation>
    </message>
    <message>
        <source>Inclined to sedentary, concentrated and diligent work.&lt;br&gt;- Works best in silence with few people around.</source>
        <translation>傾向於久坐、專注和勤奮的工作。&lt;br&gt;- 在安靜且周圍人少的環境中工作效果最好。</translation>
    </message>
    <message>
        <source>A balanced state.&lt;br&gt;- Copes with any familiar task, active or concentrated.</source>
        <translation>平衡狀態。&lt;br&gt;- 能勝任任何熟悉的任務，無論是需要活躍還是需要專注的任務。</translation>
    </message>
</context>
<context>
    <name>NewExpWidget</name>
    <message>
        <source>Experiment</source>
        <translation>量測</translation>
    </message>
    <message>
        <source>Calibration data doesn&apos;t exist or is obsolete. Please proceed to calibration.</source>
        <translation>校正資料不存在或已過期。請進行校正。</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>環境</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>匯入</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>設定...</translation>
    </message>
    <message>
        <source>Add label</source>
        <translation>新增標籤</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>全螢幕</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>&lt;b&gt;Please wait. Background evaluation.&lt;/b&gt;</source>
        <translation>&lt;b&gt;請稍候。正在評估背景。&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Full Scan</source>
        <translation>完整掃描</translation>
    </message>
    <message>
        <source>Fan</source>
        <translation>風扇</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>掃描</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>請稍候...</translation>
    </message>
    <message>
        <source>Auto clean</source>
        <translation>自動清潔</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>清潔</translation>
    </message>
    <message>
        <source>Ellipse up</source>
        <translation>橢圓上移</translation>
    </message>
    <message>
        <source>Analyze</source>
        <translation>分析</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>壓力掃描</translation>
    </message>
    <message>
        <source>One Finger Scan</source>
        <translation>單指掃描</translation>
    </message>
    <message>
        <source>Please select finger to scan</source>
        <translation>請選擇要掃描的手指</translation>
    </message>
    <message>
        <source>Place your finger on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>將手指放在裝置鏡頭上，然後按空白鍵或按一下&lt;b&gt;掃描&lt;/b&gt;。</translation>
    </message>
    <message>
        <source>Scan serie</source>
        <translation>連續掃描</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>影像</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>間隔</translation>
    </message>
    <message>
        <source> seconds</source>
        <translation> 秒</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重設</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>校正</translation>
    </message>
    <message>
        <source>Device info</source>
        <translation>裝置資訊</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Insert the metal cylinder to the lens window of the device and click &lt;b&gt;Start&lt;/b&gt;. Before calibration clean glass surfaces with dry cloth.</source>
        <translation>將金屬圓柱體放入裝置的鏡頭窗口，然後按一下&lt;b&gt;開始&lt;/b&gt;。校正前請用乾布擦拭玻璃表面。</translation>
    </message>
    <message>
        <source>Image preview</source>
        <translation>影像預覽</translation>
    </message>
    <message>
        <source>Add a note</source>
        <translation>新增備註</translation>
    </message>
    <message>
        <source>Select device</source>
        <translation>選擇裝置</translation>
    </message>
    <message>
        <source>Unable to find your %1 device!</source>
        <translation>找不到您的 %1 裝置！</translation>
    </message>
    <message>
        <source>Please connect the device to your computer now.</source>
        <translation>現在請將裝置連接到電腦。</translation>
    </message>
    <message>
        <source>Calibration failed!</source>
        <translation>校正失敗！</translation>
    </message>
    <message>
        <source>Please check the position of the metal cylinder and both contact ends of the calibration wire and try again. If this message will appear again - please contact your dealer.</source>
        <translation>請檢查金屬圓柱體的位置以及校正線兩端的接觸情況，然後再試一次。如果再次出現此訊息，請聯絡您的經銷商。</translation>
    </message>
    <message>
        <source>Please take out the metal cylinder insert, ventilate the area around the glass electrode and put the metal cylinder insert back.</source>
        <translation>請取出金屬圓柱體插件，讓玻璃電極周圍區域通風，然後將金屬圓柱體插件放回。</translation>
    </message>
    <message numerus="yes">
        <source>Next cycle will start in %n second(s)</source>
        <translation>
            <numerusform>下一個週期將在 %n 秒後開始</numerusform>
        </translation>
    </message>
    <message>
        <source>Preparing your results</source>
        <translation>正在準備結果</translation>
    </message>
    <message>
        <source>Please be patient. This may take a few moments.</source>
        <translation>請耐心等候。這可能需要一些時間。</translation>
    </message>
    <message>
        <source>Recalculating fingers</source>
        <translation>正在重新計算手指</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>校正</translation>
    </message>
    <message>
        <source>New</source>
        <extracomment>Legend name of the series being measured now (the new data), not the command &quot;New&quot;</extracomment>
        <translation>新資料</translation>
    </message>
    <message>
        <source>View</source>
        <translation>檢視</translation>
    </message>
    <message>
        <source>Place item on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>將物品放在裝置鏡頭上，然後按空白鍵或按一下&lt;b&gt;掃描&lt;/b&gt;。</translation>
    </message>
    <message>
        <source>Calculation and visualization not available in offline mode. Conduct Corvane scan offline and log into the %1 software to view results.</source>
        <translation>離線模式下無法進行計算和視覺化。請離線進行 Corvane 掃描，然後登入 %1 軟體檢視結果。</translation>
    </message>
    <message>
        <source>Select directory containing finger images</source>
        <translation>選擇包含手指影像的資料夾</translation>
    </message>
    <message>
        <source>Scan complete. Please click &lt;b&gt;Analyze&lt;/b&gt; to submit.</source>
        <translation>掃描完成。請按一下&lt;b&gt;分析&lt;/b&gt;以提交。</translation>
    </message>
    <message>
        <source>Please wait %1 seconds...</source>
        <translation>請等候 %1 秒...</translation>
    </message>
    <message>
        <source>Place your &lt;b&gt;%1&lt;/b&gt; on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>將您的&lt;b&gt;%1&lt;/b&gt;放在裝置鏡頭上，然後按空白鍵或按一下&lt;b&gt;掃描&lt;/b&gt;。</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>影像</translation>
    </message>
    <message>
        <source>Error calculating data. Please try again.</source>
        <translation>資料計算發生錯誤。請再試一次。</translation>
    </message>
    <message>
        <source>Stop experiment ?</source>
        <translation>停止量測？</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>標籤</translation>
    </message>
    <message>
        <source>Please enter label</source>
        <translation>請輸入標籤</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>Change current finger and recalculate?</source>
        <translation>變更目前的手指並重新計算？</translation>
    </message>
    <message>
        <source>Remove finger image?</source>
        <translation>移除手指影像？</translation>
    </message>
    <message>
        <source>Fan (%1)</source>
        <translation>風扇 (%1)</translation>
    </message>
    <message>
        <source>No image</source>
        <translation>無影像</translation>
    </message>
    <message>
        <source>Calibration complete.</source>
        <translation>校正完成。</translation>
    </message>
    <message>
        <source>The camera emulator cannot be calibrated: its glow does not follow the power. A run only checks its pictures against the calibration values the service gives for it.</source>
        <translation>相機模擬器無法校正：其輝光不隨功率變化。執行時只會將其影像與服務為其提供的校正值進行核對。</translation>
    </message>
    <message>
        <source>The fingers captured in this session are not saved yet.
Do you want to analyze the session before leaving?</source>
        <translation>本次量測中擷取的手指尚未儲存。
是否要在離開前分析本次量測？</translation>
    </message>
    <message>
        <source>The session is not complete yet, so it can&apos;t be analyzed: the fingers captured so far are lost when you leave.
Discard them and leave the session?</source>
        <translation>量測尚未完成，因此無法分析：離開後，目前已擷取的手指將會遺失。
是否要捨棄這些手指並離開量測？</translation>
    </message>
    <message>
        <source>The series is still being recorded and is not saved yet.
Do you want to stop it and save what it recorded?</source>
        <translation>序列仍在記錄中，尚未儲存。
是否要停止序列並儲存已記錄的內容？</translation>
    </message>
    <message>
        <source>The series is still taking pictures, and they are not saved yet.
Do you want to stop it and keep the pictures taken so far?</source>
        <translation>序列仍在拍攝影像，這些影像尚未儲存。
是否要停止序列並保留目前已拍攝的影像？</translation>
    </message>
    <message>
        <source>The fingers captured in this session are not saved yet.
Do you want to keep the session for a later upload before leaving?</source>
        <translation>本次量測中擷取的手指尚未儲存。
是否要在離開前保留本次量測以便稍後上傳？</translation>
    </message>
    <message>
        <source>The session is not complete yet, and the fingers captured so far are not saved.
Do you want to keep them as an offline session for a later upload?</source>
        <translation>本次量測尚未完成，目前擷取的手指尚未儲存。
是否要將其保留為離線量測以便稍後上傳？</translation>
    </message>
    <message>
        <source>The series stopped before it recorded anything, so nothing was saved.</source>
        <translation>該系列在記錄任何資料之前就已停止，因此沒有儲存任何內容。</translation>
    </message>
    <message>
        <source>The series has not recorded anything yet, so there is nothing to save.
Do you want to stop it and leave?</source>
        <translation>該系列尚未記錄任何資料，因此沒有可儲存的內容。
是否要停止並離開？</translation>
    </message>
    <message>
        <source>The series has ended, so the label was not added.</source>
        <translation>該系列已結束，因此未新增標籤。</translation>
    </message>
    <message>
        <source>Analyze (%1/%2)</source>
        <translation>分析 (%1/%2)</translation>
    </message>
    <message numerus="yes">
        <source>Pictures taken: %1 of the %n that Analyze needs.</source>
        <translation>
            <numerusform>已拍攝影像：%1 / 分析所需 %n 張。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NewExperimentWindow</name>
    <message>
        <source>New experiment</source>
        <translation>新增量測</translation>
    </message>
    <message>
        <source>Offline mode</source>
        <translation>離線模式</translation>
    </message>
    <message>
        <source>1. Enter person or environment name:</source>
        <translation>1. 輸入人員或環境名稱：</translation>
    </message>
    <message>
        <source>Enter name, birthdate and gender of existing user exactly as the information appears in your account. If information is entered into &quot;Work Offline&quot; fields for a new user, a new profile will automatically be created upon next log-in.</source>
        <translation>請完全依照帳戶中顯示的資訊輸入現有使用者的姓名、出生日期和性別。如果在「離線工作」欄位中為新使用者輸入資訊，下次登入時將自動建立新的個人檔案。</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>姓名</translation>
    </message>
    <message>
        <source>Start typing text...</source>
        <translation>開始輸入文字...</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>出生日期</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>性別</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>男</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>女</translation>
    </message>
    <message>
        <source>2. Choose scan type:</source>
        <translation>2. 選擇掃描類型：</translation>
    </message>
    <message>
        <source>Full Scan</source>
        <translation>完整掃描</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>壓力掃描</translation>
    </message>
    <message>
        <source>One Finger Scan</source>
        <translation>單指掃描</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>環境</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>校正</translation>
    </message>
    <message>
        <source>Import old</source>
        <translation>匯入舊資料</translation>
    </message>
    <message>
        <source>Additional info</source>
        <translation>其他資訊</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>請輸入姓名</translation>
    </message>
    <message>
        <source>Scan has been saved. To see the results, log into the software and click &lt;b&gt;Upload&lt;/b&gt;.</source>
        <translation>掃描已儲存。若要檢視結果，請登入軟體並按一下&lt;b&gt;上傳&lt;/b&gt;。</translation>
    </message>
    <message>
        <source>Please stop the experiment.</source>
        <translation>請先停止量測。</translation>
    </message>
</context>
<context>
    <name>OfWindow</name>
    <message>
        <source>Fingers</source>
        <translation>手指</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>另存為圖片</translation>
    </message>
    <message>
        <source>Save all pictures</source>
        <translation>儲存所有圖片</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>統計</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>匯出為 CSV</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>影像</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>整幅影像</translation>
    </message>
    <message>
        <source>Image %1</source>
        <translation>影像 %1</translation>
    </message>
    <message>
        <source>finger</source>
        <translation>手指</translation>
    </message>
    <message>
        <source>(fingers)</source>
        <translation>（手指）</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG 檔案 (*.png)</translation>
    </message>
    <message>
        <source>Select a directory to save the pictures</source>
        <translation>選擇儲存圖片的資料夾</translation>
    </message>
    <message>
        <source>(statistics)</source>
        <translation>（統計）</translation>
    </message>
    <message>
        <source>%1 already exists. Replace?</source>
        <translation>%1 已存在。是否取代？</translation>
    </message>
    <message>
        <source>Very low</source>
        <translation>很低</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>Organs</comment>
        <translation>正常</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Organs</comment>
        <translation>高</translation>
    </message>
    <message>
        <source>Very high</source>
        <comment>Organs</comment>
        <translation>很高</translation>
    </message>
    <message>
        <source>(parameters)</source>
        <translation>（參數）</translation>
    </message>
</context>
<context>
    <name>Organs and systems names</name>
    <message>
        <source>Yin of Heart</source>
        <translation>心經（陰）</translation>
    </message>
    <message>
        <source>Yin of Lungs</source>
        <translation>肺經（陰）</translation>
    </message>
    <message>
        <source>Yin of Liver</source>
        <translation>肝經（陰）</translation>
    </message>
    <message>
        <source>Yin of Spleen</source>
        <translation>脾經（陰）</translation>
    </message>
    <message>
        <source>Yin of Kidneys</source>
        <translation>腎經（陰）</translation>
    </message>
    <message>
        <source>Yin of Pericardium</source>
        <translation>心包經（陰）</translation>
    </message>
    <message>
        <source>Yang of Small intestine</source>
        <translation>小腸經（陽）</translation>
    </message>
    <message>
        <source>Yang of Large intestine</source>
        <translation>大腸經（陽）</translation>
    </message>
    <message>
        <source>Yang of Gallbladder</source>
        <translation>膽經（陽）</translation>
    </message>
    <message>
        <source>Yang of Stomach</source>
        <translation>胃經（陽）</translation>
    </message>
    <message>
        <source>Yang of Triple warmer</source>
        <translation>三焦經（陽）</translation>
    </message>
    <message>
        <source>Yang of Bladder</source>
        <translation>膀胱經（陽）</translation>
    </message>
    <message>
        <source>C1</source>
        <translation>C1</translation>
    </message>
    <message>
        <source>Cardiovascular system</source>
        <translation>心血管系統</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>心臟</translation>
    </message>
    <message>
        <source>Heart (W)</source>
        <translation>心臟 (W)</translation>
    </message>
    <message>
        <source>Kapha</source>
        <translation>卡法</translation>
    </message>
    <message>
        <source>Kidney</source>
        <translation>腎臟</translation>
    </message>
    <message>
        <source>Kidney (W)</source>
        <translation>腎臟 (W)</translation>
    </message>
    <message>
        <source>L3</source>
        <translation>L3</translation>
    </message>
    <message>
        <source>Liver</source>
        <translation>肝臟</translation>
    </message>
    <message>
        <source>Liver (W)</source>
        <translation>肝臟 (W)</translation>
    </message>
    <message>
        <source>Lungs</source>
        <translation>肺</translation>
    </message>
    <message>
        <source>Lungs (W)</source>
        <translation>肺 (W)</translation>
    </message>
    <message>
        <source>Pitta</source>
        <translation>皮塔</translation>
    </message>
    <message>
        <source>Th5</source>
        <translation>Th5</translation>
    </message>
    <message>
        <source>Urinary system</source>
        <translation>泌尿系統</translation>
    </message>
    <message>
        <source>Vata</source>
        <translation>瓦塔</translation>
    </message>
</context>
<context>
    <name>OrgansParams</name>
    <message>
        <source>Element: Fire&lt;br /&gt;Control:&lt;br /&gt;- Cardiovascular system&lt;br /&gt;- Cerebral cortex&lt;br /&gt;- Hypothalamus and hypophysis&lt;br /&gt;- Vegetative organs&lt;br /&gt;- Perspiration, smell perception&lt;br /&gt;- Max – 11-13 h; min – 23-1 h&lt;!-- sep --&gt;It rules: blood circulation, the vessels and the mind. Imbalances show as palpitations, restless sleep, anxiety and excitability. Balanced, it gives joy, clear thinking and calm.</source>
        <translation>五行：火&lt;br /&gt;主管：&lt;br /&gt;- 心血管系統&lt;br /&gt;- 大腦皮質&lt;br /&gt;- 下視丘與腦下垂體&lt;br /&gt;- 內臟器官&lt;br /&gt;- 出汗、嗅覺&lt;br /&gt;- 最旺 – 11-13 時；最弱 – 23-1 時&lt;!-- sep --&gt;其所主：血液循環、血管與神志。失衡表現為心悸、睡眠不安、焦慮和易激動。平衡時帶來喜悅、清晰的思維與平靜。</translation>
    </message>
    <message>
        <source>Element: Metal&lt;br /&gt;Control:&lt;br /&gt;- Respiratory system&lt;br /&gt;- Skin and body hair&lt;br /&gt;- Nose and throat&lt;br /&gt;- Max – 3-5 h; min – 15-17 h&lt;!-- sep --&gt;Physical Imbalances: cough, shortness of breath, frequent colds, dry skin. Emotional Imbalances: sadness, grief, withdrawal. Balanced: deep breathing, openness and the ability to let go.</source>
        <translation>五行：金&lt;br /&gt;主管：&lt;br /&gt;- 呼吸系統&lt;br /&gt;- 皮膚與體毛&lt;br /&gt;- 鼻與咽喉&lt;br /&gt;- 最旺 – 3-5 時；最弱 – 15-17 時&lt;!-- sep --&gt;身體失衡：咳嗽、呼吸急促、經常感冒、皮膚乾燥。情緒失衡：悲傷、哀痛、退縮。平衡時：呼吸深長、開放、懂得放下。</translation>
    </message>
    <message>
        <source>Element: Wood&lt;br /&gt;Control:&lt;br /&gt;- Liver and bile production&lt;br /&gt;- Muscles and tendons&lt;br /&gt;- Eyes and vision&lt;br /&gt;- Max – 1-3 h; min – 13-15 h&lt;!-- sep --&gt;Physical Imbalances: tension of muscles, headaches, problems of digestion and vision. Emotional Imbalances: anger, irritability, frustration. Balanced: flexibility, planning and decisiveness.</source>
        <translation>五行：木&lt;br /&gt;主管：&lt;br /&gt;- 肝臟與膽汁生成&lt;br /&gt;- 肌肉與肌腱&lt;br /&gt;- 眼睛與視力&lt;br /&gt;- 最旺 – 1-3 時；最弱 – 13-15 時&lt;!-- sep --&gt;身體失衡：肌肉緊繃、頭痛、消化和視力問題。情緒失衡：憤怒、易怒、挫折感。平衡時：靈活、善於規劃、果斷。</translation>
    </message>
    <message>
        <source>Element: Earth&lt;br /&gt;Control:&lt;br /&gt;- Spleen and pancreas&lt;br /&gt;- Digestion and assimilation&lt;br /&gt;- Connective tissue&lt;br /&gt;- Max – 9-11 h; min – 21-23 h&lt;!-- sep --&gt;Physical Imbalances: weak digestion, fatigue, heaviness, swelling. Emotional Imbalances: worry, overthinking. Balanced: stability, concentration and care.</source>
        <translation>五行：土&lt;br /&gt;主管：&lt;br /&gt;- 脾與胰&lt;br /&gt;- 消化與吸收&lt;br /&gt;- 結締組織&lt;br /&gt;- 最旺 – 9-11 時；最弱 – 21-23 時&lt;!-- sep --&gt;身體失衡：消化不良、疲勞、沉重感、浮腫。情緒失衡：憂慮、思慮過度。平衡時：穩定、專注與關懷。</translation>
    </message>
    <message>
        <source>Element: Water&lt;br /&gt;Control:&lt;br /&gt;- Kidneys and urinary system&lt;br /&gt;- Bones, teeth and hearing&lt;br /&gt;- Reproductive system&lt;br /&gt;- Max – 17-19 h; min – 5-7 h&lt;!-- sep --&gt;Physical Imbalances: lower back pain, cold limbs, tiredness, problems of hearing. Emotional Imbalances: fear, insecurity. Balanced: endurance, will and vitality.</source>
        <translation>五行：水&lt;br /&gt;主管：&lt;br /&gt;- 腎與泌尿系統&lt;br /&gt;- 骨骼、牙齒與聽力&lt;br /&gt;- 生殖系統&lt;br /&gt;- 最旺 – 17-19 時；最弱 – 5-7 時&lt;!-- sep --&gt;身體失衡：腰痛、四肢冰冷、疲倦、聽力問題。情緒失衡：恐懼、不安全感。平衡時：耐力、意志與活力。</translation>
    </message>
    <message>
        <source>Element: Fire&lt;br /&gt;Control:&lt;br /&gt;- Protection of the heart&lt;br /&gt;- Circulation and sexual function&lt;br /&gt;- Emotional relations&lt;br /&gt;- Max – 19-21 h; min – 7-9 h&lt;!-- sep --&gt;Physical Imbalances: chest tightness, disturbed circulation. Emotional Imbalances: vulnerability, difficulty in relations. Balanced: warmth, openness and trust.</source>
        <translation>五行：火&lt;br /&gt;主管：&lt;br /&gt;- 保護心臟&lt;br /&gt;- 循環與性功能&lt;br /&gt;- 情感關係&lt;br /&gt;- 最旺 – 19-21 時；最弱 – 7-9 時&lt;!-- sep --&gt;身體失衡：胸悶、循環障礙。情緒失衡：脆弱、人際關係困難。平衡時：溫暖、開放與信任。</translation>
    </message>
    <message>
        <source>Element: Fire&lt;br /&gt;Control:&lt;br /&gt;- Small intestine&lt;br /&gt;- Separation of the pure from the impure&lt;br /&gt;- Shoulders and neck&lt;br /&gt;- Max – 13-15 h; min – 1-3 h&lt;!-- sep --&gt;Physical Imbalances: bloating, poor absorption, pain of shoulders and neck. Emotional Imbalances: confusion, indecision. Balanced: clear judgement and discernment.</source>
        <translation>五行：火&lt;br /&gt;主管：&lt;br /&gt;- 小腸&lt;br /&gt;- 分清泌濁&lt;br /&gt;- 肩頸&lt;br /&gt;- 最旺 – 13-15 時；最弱 – 1-3 時&lt;!-- sep --&gt;身體失衡：腹脹、吸收不良、肩頸疼痛。情緒失衡：困惑、優柔寡斷。平衡時：判斷清晰、明辨是非。</translation>
    </message>
    <message>
        <source>Element: Metal&lt;br /&gt;Control:&lt;br /&gt;- Large intestine&lt;br /&gt;- Elimination&lt;br /&gt;- Skin, nose and teeth&lt;br /&gt;- Max – 5-7 h; min – 17-19 h&lt;!-- sep --&gt;Physical Imbalances: constipation or diarrhoea, skin problems, sinus trouble. Emotional Imbalances: holding on, stubbornness. Balanced: release and renewal.</source>
        <translation>五行：金&lt;br /&gt;主管：&lt;br /&gt;- 大腸&lt;br /&gt;- 排泄&lt;br /&gt;- 皮膚、鼻與牙齒&lt;br /&gt;- 最旺 – 5-7 時；最弱 – 17-19 時&lt;!-- sep --&gt;身體失衡：便秘或腹瀉、皮膚問題、鼻竇不適。情緒失衡：執著不放、固執。平衡時：釋放與更新。</translation>
    </message>
    <message>
        <source>Element: Wood&lt;br /&gt;Control:&lt;br /&gt;- Gallbladder and bile&lt;br /&gt;- Sides of the body and joints&lt;br /&gt;- Sleep&lt;br /&gt;- Max – 23-1 h; min – 11-13 h&lt;!-- sep --&gt;Physical Imbalances: digestion of fats, headaches at the temples, stiff joints. Emotional Imbalances: indecision, resentment. Balanced: courage and good judgement.</source>
        <translation>五行：木&lt;br /&gt;主管：&lt;br /&gt;- 膽囊與膽汁&lt;br /&gt;- 身體兩側與關節&lt;br /&gt;- 睡眠&lt;br /&gt;- 最旺 – 23-1 時；最弱 – 11-13 時&lt;!-- sep --&gt;身體失衡：脂肪消化不良、太陽穴處頭痛、關節僵硬。情緒失衡：優柔寡斷、怨恨。平衡時：勇氣與良好的判斷力。</translation>
    </message>
    <message>
        <source>Element: Earth&lt;br /&gt;Control:&lt;br /&gt;- Stomach&lt;br /&gt;- Appetite and digestion&lt;br /&gt;- Front of the body&lt;br /&gt;- Max – 7-9 h; min – 19-21 h&lt;!-- sep --&gt;Physical Imbalances: heartburn, nausea, disturbed appetite. Emotional Imbalances: anxiety, dissatisfaction. Balanced: groundedness and contentment.</source>
        <translation>五行：土&lt;br /&gt;主管：&lt;br /&gt;- 胃&lt;br /&gt;- 食慾與消化&lt;br /&gt;- 身體前部&lt;br /&gt;- 最旺 – 7-9 時；最弱 – 19-21 時&lt;!-- sep --&gt;身體失衡：胃灼熱、噁心、食慾紊亂。情緒失衡：焦慮、不滿。平衡時：踏實與知足。</translation>
    </message>
    <message>
        <source>Element: Fire&lt;br /&gt;Control:&lt;br /&gt;- Body temperature&lt;br /&gt;- Water metabolism&lt;br /&gt;- Endocrine balance&lt;br /&gt;- Max – 21-23 h; min – 9-11 h&lt;!-- sep --&gt;Physical Imbalances: chills or heat, swelling, hormonal disturbances. Emotional Imbalances: overwhelm, lack of harmony. Balanced: adaptability and inner harmony.</source>
        <translation>五行：火&lt;br /&gt;主管：&lt;br /&gt;- 體溫&lt;br /&gt;- 水液代謝&lt;br /&gt;- 內分泌平衡&lt;br /&gt;- 最旺 – 21-23 時；最弱 – 9-11 時&lt;!-- sep --&gt;身體失衡：畏寒或燥熱、浮腫、荷爾蒙失調。情緒失衡：不堪負荷、缺乏和諧。平衡時：適應力強，內在和諧。</translation>
    </message>
    <message>
        <source>Element: Water&lt;br /&gt;Control:&lt;br /&gt;- Bladder&lt;br /&gt;- Back and spine&lt;br /&gt;- Autonomic nervous system&lt;br /&gt;- Max – 3pm – 5pm&lt;!-- sep --&gt;Physical Imbalances: back pain, frequent urination, tension along the spine. Emotional Imbalances: restlessness, jealousy. Balanced: perseverance and calm.</source>
        <translation>五行：水&lt;br /&gt;主管：&lt;br /&gt;- 膀胱&lt;br /&gt;- 背部與脊椎&lt;br /&gt;- 自律神經系統&lt;br /&gt;- 最旺 – 15-17 時&lt;!-- sep --&gt;身體失衡：背痛、頻尿、脊椎周圍緊繃。情緒失衡：煩躁不安、嫉妒。平衡時：堅毅與平靜。</translation>
    </message>
</context>
<context>
    <name>PageOptionsDialog</name>
    <message>
        <source>Page setup</source>
        <translation>版面設定</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>資訊</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>格式</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Page size</source>
        <translation>頁面大小</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>邊界</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>左側</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>頂端</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右側</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>底部</translation>
    </message>
    <message>
        <source>Page numbers</source>
        <translation>頁碼</translation>
    </message>
    <message>
        <source>Show page numbers</source>
        <translation>顯示頁碼</translation>
    </message>
    <message>
        <source>Vertical position</source>
        <translation>垂直位置</translation>
    </message>
    <message>
        <source>Horizontal position</source>
        <translation>水平位置</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>置中</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>字型大小</translation>
    </message>
    <message>
        <source> pt</source>
        <translation> pt</translation>
    </message>
    <message>
        <source>Header and footer</source>
        <translation>頁首和頁尾</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>頁首</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>圖片</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>載入</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>寬度</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高度</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Footer</source>
        <translation>頁尾</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>空白</translation>
    </message>
    <message>
        <source>%1x%2 mm (%3x%4 inches)</source>
        <translation>%1x%2 mm（%3x%4 英寸）</translation>
    </message>
    <message>
        <source>%1 inches</source>
        <translation>%1 英寸</translation>
    </message>
    <message>
        <source>Select an image</source>
        <translation>選擇影像</translation>
    </message>
    <message>
        <source>JPEG (*.jpg *jpeg)
PNG (*.png)</source>
        <translation>JPEG 影像 (*.jpg *jpeg)
PNG 影像 (*.png)</translation>
    </message>
</context>
<context>
    <name>ParametersWindow</name>
    <message>
        <source>Fingers</source>
        <translation>手指</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>顯示原始影像</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>能量色盤</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>對比色盤</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>另存為圖片</translation>
    </message>
    <message>
        <source>Energy Scan Analysis</source>
        <translation>能量掃描分析</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>參數</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>匯出為 CSV</translation>
    </message>
    <message>
        <source>(parameters)</source>
        <translation>（參數）</translation>
    </message>
    <message>
        <source>(fingers)</source>
        <translation>（手指）</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG 檔案 (*.png)</translation>
    </message>
    <message>
        <source>(energy scan analysis)</source>
        <translation>（能量掃描分析）</translation>
    </message>
</context>
<context>
    <name>ParamsExportDialog</name>
    <message>
        <source>Options</source>
        <translation>選項</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>參數</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>脈輪</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>督夏</translation>
    </message>
    <message>
        <source>Yin Yang</source>
        <translation>陰陽</translation>
    </message>
    <message>
        <source>Organs and systems</source>
        <translation>器官與系統</translation>
    </message>
    <message>
        <source>Fingers and sectors</source>
        <translation>手指與扇區</translation>
    </message>
    <message>
        <source>Please check at least one option</source>
        <translation>請至少勾選一個選項</translation>
    </message>
</context>
<context>
    <name>ParamsReport</name>
    <message>
        <source>Parameters</source>
        <translation>參數</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>督夏</translation>
    </message>
    <message>
        <source>Yin Yang</source>
        <translation>陰陽</translation>
    </message>
    <message>
        <source>Organs and systems</source>
        <translation>器官與系統</translation>
    </message>
    <message>
        <source>Fingers and sectors</source>
        <translation>手指與扇區</translation>
    </message>
</context>
<context>
    <name>PictureFile</name>
    <message>
        <source>Can&apos;t open the picture %1: %2</source>
        <translation>無法開啟圖片 %1：%2</translation>
    </message>
    <message>
        <source>The picture declares %1 x %2 pixels, more than the %3 million pixels a picture may have.</source>
        <translation>該圖片宣告的尺寸為 %1 x %2 像素，超過了圖片允許的 %3 百萬像素。</translation>
    </message>
    <message>
        <source>The picture is damaged or cut short.</source>
        <translation>圖片已損壞或不完整。</translation>
    </message>
</context>
<context>
    <name>PropertiesDialog</name>
    <message>
        <source>Properties</source>
        <translation>內容</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;General&lt;/font&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;一般&lt;/font&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;File name&lt;/b&gt;</source>
        <translation>&lt;b&gt;檔案名稱&lt;/b&gt;</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>&lt;b&gt;Created&lt;/b&gt;</source>
        <translation>&lt;b&gt;建立時間&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Modified&lt;/b&gt;</source>
        <translation>&lt;b&gt;修改時間&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;User info&lt;/font&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;使用者資訊&lt;/font&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編輯</translation>
    </message>
    <message>
        <source>&lt;b&gt;Name&lt;/b&gt;</source>
        <translation>&lt;b&gt;姓名&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Sex&lt;/b&gt;</source>
        <translation>&lt;b&gt;性別&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>男</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>女</translation>
    </message>
    <message>
        <source>&lt;b&gt;Birthday&lt;/b&gt;</source>
        <translation>&lt;b&gt;出生日期&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Add a Note&lt;/b&gt;</source>
        <translation>&lt;b&gt;新增備註&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>請輸入姓名</translation>
    </message>
</context>
<context>
    <name>PvFullReport</name>
    <message>
        <source>Energy distribution</source>
        <translation>能量分布</translation>
    </message>
    <message>
        <source>Energy centres</source>
        <translation>能量中心</translation>
    </message>
</context>
<context>
    <name>PvReport</name>
    <message>
        <source>List empty</source>
        <translation>清單為空</translation>
    </message>
</context>
<context>
    <name>QApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation>LTR</translation>
    </message>
    <message>
        <source>Not enough free disk space</source>
        <translation>磁碟可用空間不足</translation>
    </message>
    <message>
        <source>%1 requires additional free space. Please free up more disk space by deleting old or unnecessary files.

Free space %2 (%3)</source>
        <translation>%1 需要更多可用空間。請刪除舊的或不需要的檔案以釋放磁碟空間。

可用空間 %2 (%3)</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>匯出為 CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV 檔案 (*.csv)</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>另存為 PDF</translation>
    </message>
</context>
<context>
    <name>QCoreApplication</name>
    <message>
        <source>GB</source>
        <translation>GB</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>Bytes</source>
        <translation>位元組</translation>
    </message>
    <message>
        <source>KB</source>
        <translation>KB</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Error</source>
        <translation>錯誤</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <extracomment>Standard button: confirms a dialog</extracomment>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Standard button: closes a dialog without doing anything</extracomment>
        <translation>取消</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Standard button: closes a window or message</extracomment>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Save</source>
        <extracomment>Standard button: saves the changes (verb)</extracomment>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Discard</source>
        <extracomment>Standard button: throws the changes away without saving them</extracomment>
        <translation>不儲存</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <extracomment>Standard button: answer to a question; &amp; marks the keyboard shortcut</extracomment>
        <translation>是(&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <extracomment>Standard button: answer to a question; &amp; marks the keyboard shortcut</extracomment>
        <translation>否(&amp;N)</translation>
    </message>
    <message>
        <source>Abort</source>
        <extracomment>Standard button: stops the operation or the program (verb)</extracomment>
        <translation>結束</translation>
    </message>
    <message>
        <source>Ignore</source>
        <extracomment>Standard button: goes on despite the problem (verb)</extracomment>
        <translation>忽略</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <extracomment>Standard button: sets the settings of the page back to their default values</extracomment>
        <translation>還原預設值</translation>
    </message>
</context>
<context>
    <name>QPrintPreviewDialog</name>
    <message>
        <source>Print</source>
        <translation>列印</translation>
    </message>
</context>
<context>
    <name>QuickInfoWidget</name>
    <message>
        <source>Description</source>
        <translation>說明</translation>
    </message>
</context>
<context>
    <name>RColorPicker</name>
    <message>
        <source>Select...</source>
        <translation>選擇...</translation>
    </message>
</context>
<context>
    <name>RColorPickerPopup</name>
    <message>
        <source>Standard</source>
        <translation>標準</translation>
    </message>
    <message>
        <source>More...</source>
        <translation>更多...</translation>
    </message>
</context>
<context>
    <name>RemoteDeviceTuner</name>
    <message>
        <source>Device connected</source>
        <translation>裝置已連接</translation>
    </message>
    <message>
        <source>Device disconnected</source>
        <translation>裝置已中斷連接</translation>
    </message>
    <message>
        <source>Connecting to host</source>
        <translation>正在連線至主機</translation>
    </message>
    <message>
        <source>Remote connection established</source>
        <translation>遠端連線已建立</translation>
    </message>
    <message>
        <source>Remote connection closed</source>
        <translation>遠端連線已關閉</translation>
    </message>
    <message>
        <source>Connection error: %1</source>
        <translation>連線錯誤：%1</translation>
    </message>
    <message>
        <source>Set image process parameters...</source>
        <translation>設定影像處理參數...</translation>
    </message>
    <message>
        <source>Read bytes... %1</source>
        <translation>讀取位元組... %1</translation>
    </message>
    <message>
        <source>Write bytes... %1</source>
        <translation>寫入位元組... %1</translation>
    </message>
    <message>
        <source>The relay service at %1 could not be reached (%2). Check the internet connection and that no firewall or proxy blocks %3; new attempts follow.</source>
        <translation>無法連線到位於 %1 的中繼服務（%2）。請檢查網路連線，並確認沒有防火牆或代理伺服器封鎖 %3；稍後將繼續嘗試。</translation>
    </message>
    <message>
        <source>the connection closed</source>
        <translation>連線已關閉</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>Can&apos;t create the PDF document.</source>
        <translation>無法建立 PDF 文件。</translation>
    </message>
    <message>
        <source>Can&apos;t write %1: %2</source>
        <translation>無法寫入 %1：%2</translation>
    </message>
    <message>
        <source>Can&apos;t create the page pictures.</source>
        <translation>無法建立頁面圖片。</translation>
    </message>
</context>
<context>
    <name>Report names</name>
    <message>
        <source>params.html</source>
        <translation>params.html</translation>
    </message>
    <message>
        <source>pv_report.html</source>
        <translation>pv_report.html</translation>
    </message>
    <message>
        <source>pv_energy_full.html</source>
        <translation>pv_energy_full.html</translation>
    </message>
    <message>
        <source>pv_compare.html</source>
        <translation>pv_compare.html</translation>
    </message>
</context>
<context>
    <name>ResizeImageDialog</name>
    <message>
        <source>Image width</source>
        <translation>影像寬度</translation>
    </message>
    <message>
        <source>Image height</source>
        <translation>影像高度</translation>
    </message>
    <message>
        <source>Keep ratio</source>
        <translation>保持比例</translation>
    </message>
    <message>
        <source>Resize image</source>
        <translation>調整影像大小</translation>
    </message>
</context>
<context>
    <name>ResultWindows</name>
    <message>
        <source>Can&apos;t write %1.</source>
        <translation>無法寫入 %1。</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>匯出為 CSV</translation>
    </message>
    <message>
        <source>The CSV file could not be written.</source>
        <translation>無法寫入 CSV 檔案。</translation>
    </message>
</context>
<context>
    <name>SEBContainerWidget</name>
    <message>
        <source>L</source>
        <comment>Side</comment>
        <translation>左</translation>
    </message>
    <message>
        <source>R</source>
        <comment>Side</comment>
        <translation>右</translation>
    </message>
</context>
<context>
    <name>Scanner</name>
    <message>
        <source>Every 1 second</source>
        <translation>每 1 秒</translation>
    </message>
    <message>
        <source>Every %1 seconds</source>
        <translation>每 %1 秒</translation>
    </message>
    <message>
        <source>Can&apos;t create experiment on server, please contact administrator.</source>
        <translation>無法在伺服器上建立量測，請聯絡管理員。</translation>
    </message>
    <message>
        <source>The server refused to create the experiment (error %1).</source>
        <translation>伺服器拒絕建立量測（錯誤 %1）。</translation>
    </message>
    <message>
        <source>Error connect to server.
Please check internet connection.</source>
        <translation>連線至伺服器時發生錯誤。
請檢查網路連線。</translation>
    </message>
    <message>
        <source>The server did not accept the finger image (error %1). Please scan the finger again.</source>
        <translation>伺服器未接受手指影像（錯誤 %1）。請重新掃描該手指。</translation>
    </message>
    <message>
        <source>Can&apos;t store the finger image in the cache folder.</source>
        <translation type="vanished">無法將手指影像存入快取資料夾。</translation>
    </message>
    <message>
        <source>Can&apos;t create the series journal %1.</source>
        <translation type="vanished">無法建立序列日誌 %1。</translation>
    </message>
    <message>
        <source>Video recording stopped: %1</source>
        <translation>影片錄製已停止：%1</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>動態</translation>
    </message>
    <message>
        <source>Can&apos;t start video recording: %1</source>
        <translation>無法開始錄製影片：%1</translation>
    </message>
    <message>
        <source>Can&apos;t finish the video: %1</source>
        <translation>無法完成影片：%1</translation>
    </message>
    <message>
        <source>Can&apos;t write the experiment to %1.</source>
        <translation type="vanished">無法將量測寫入 %1。</translation>
    </message>
    <message>
        <source>Can&apos;t write the finger picture %1: %2. The finger was not taken; scan it again when there is room on the disk.</source>
        <translation>無法寫入手指影像 %1：%2。此手指未被擷取；磁碟有空間後請重新掃描。</translation>
    </message>
    <message>
        <source>Can&apos;t write the series journal %1: %2. The series did not start.</source>
        <translation>無法寫入序列日誌 %1：%2。序列未開始。</translation>
    </message>
    <message>
        <source>Can&apos;t write the series journal %1: %2. The series stopped; the rows recorded before are kept.</source>
        <translation>無法寫入序列日誌 %1：%2。序列已停止；先前記錄的資料列會保留。</translation>
    </message>
    <message>
        <source>Can&apos;t write the experiment to %1: %2</source>
        <translation>無法將量測寫入 %1：%2</translation>
    </message>
    <message>
        <source>The series was not uploaded: %1 It is kept with the offline experiments for a later upload.</source>
        <translation>序列未上傳：%1 它已保留在離線量測中，可稍後上傳。</translation>
    </message>
    <message>
        <source>The picture from the camera could not be analysed, so nothing was captured. Check the camera&apos;s connection and scan again.</source>
        <translation>無法分析來自相機的影像，因此未擷取任何內容。請檢查相機連線後重新掃描。</translation>
    </message>
    <message>
        <source>Can&apos;t write the session journal %1. The session did not start.</source>
        <translation>無法寫入測量日誌 %1。測量未開始。</translation>
    </message>
    <message>
        <source>The folder %1 holds no pictures this session can import.</source>
        <translation>資料夾 %1 中沒有本次測量可以匯入的圖片。</translation>
    </message>
    <message>
        <source>The session journal could not be set right either: after a crash, the session offered may differ from this one.</source>
        <translation type="vanished">測量日誌也無法修正：程式當機後，提供的測量可能與本次不同。</translation>
    </message>
    <message>
        <source>Can&apos;t write the session journal %1. The finger was not taken; scan it again when there is room on the disk.</source>
        <translation>無法寫入測量日誌 %1。此手指未被擷取；磁碟有空間後請重新掃描。</translation>
    </message>
    <message>
        <source>The session journal %1 could not be set right either, so nothing more is written to it and no finger is taken until it can be written anew. Save the session to keep the fingers taken.</source>
        <translation>測量日誌 %1 也無法修正，因此不再寫入任何內容，在能夠重新寫入之前不會擷取任何手指。請儲存測量以保留已擷取的手指。</translation>
    </message>
</context>
<context>
    <name>SelectDeviceDialog</name>
    <message>
        <source>Select device</source>
        <translation>選擇裝置</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Select from list:</source>
        <translation>從清單中選擇：</translation>
    </message>
    <message>
        <source>Device type</source>
        <translation>裝置類型</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>裝置名稱</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>說明</translation>
    </message>
    <message>
        <source>Selected device:
%1 (%2)</source>
        <translation>所選裝置：
%1 (%2)</translation>
    </message>
    <message>
        <source>The device is not connected at the moment.</source>
        <translation>裝置目前未連接。</translation>
    </message>
    <message>
        <source>Please select suitable device</source>
        <translation>請選擇合適的裝置</translation>
    </message>
    <message>
        <source>The first device that this connection finds is opened.</source>
        <translation>將開啟此連線找到的第一個裝置。</translation>
    </message>
    <message>
        <source>Any device</source>
        <translation>任意裝置</translation>
    </message>
</context>
<context>
    <name>SelectDirDialog</name>
    <message>
        <source>New folder</source>
        <translation>新增資料夾</translation>
    </message>
    <message>
        <source>Enter folder name</source>
        <translation>輸入資料夾名稱</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Please select valid directory</source>
        <translation>請選擇有效的資料夾</translation>
    </message>
</context>
<context>
    <name>SeriesWindow</name>
    <message>
        <source>View</source>
        <translation>檢視</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>列印</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>The file has been modified.
Do you want to save your changes?</source>
        <translation>檔案已被修改。
是否要儲存變更？</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <source>The session could not be saved; the window stays open.
%1</source>
        <translation>無法儲存量測，視窗將保持開啟。
%1</translation>
    </message>
    <message>
        <source>Cut selected ?</source>
        <translation>剪下所選項目？</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>另存為圖片</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG 檔案 (*.png)</translation>
    </message>
</context>
<context>
    <name>ServiceCode</name>
    <message>
        <source>The server refused the experiment (code %1).</source>
        <translation>伺服器拒絕了此量測（代碼 %1）。</translation>
    </message>
    <message>
        <source>The server&apos;s answer could not be read.</source>
        <translation>無法讀取伺服器的回覆。</translation>
    </message>
</context>
<context>
    <name>ServiceMessages</name>
    <message>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>連線至伺服器時發生錯誤。請檢查網路連線。</translation>
    </message>
    <message>
        <source>Invalid login or password. Please try again.</source>
        <translation>登入名稱或密碼無效。請再試一次。</translation>
    </message>
    <message>
        <source>Incorrect password, please try again.</source>
        <translation>密碼錯誤，請再試一次。</translation>
    </message>
    <message>
        <source>Access denied.</source>
        <translation>存取遭拒。</translation>
    </message>
    <message>
        <source>Please check internet connection.</source>
        <translation>請檢查網路連線。</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>主題</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手動</translation>
    </message>
    <message>
        <source>Light</source>
        <extracomment>Theme name: the bright colour scheme, the opposite of Dark</extracomment>
        <translation>淺色</translation>
    </message>
    <message>
        <source>Dark</source>
        <extracomment>Theme name: the dark colour scheme, the opposite of Light</extracomment>
        <translation>深色</translation>
    </message>
    <message>
        <source>Large toolbar icons</source>
        <translation>大型工具列圖示</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>脈輪</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>神經中樞</translation>
    </message>
    <message>
        <source>Colored view</source>
        <translation>彩色視圖</translation>
    </message>
    <message>
        <source>Simple view</source>
        <translation>簡易檢視</translation>
    </message>
    <message>
        <source>Plots</source>
        <translation>曲線圖</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>顏色</translation>
    </message>
    <message>
        <source>Plot parameters</source>
        <translation>曲線圖參數</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>字型大小</translation>
    </message>
    <message>
        <source> pt</source>
        <translation> pt</translation>
    </message>
    <message>
        <source>Graduation</source>
        <translation>刻度</translation>
    </message>
    <message>
        <source>Precission</source>
        <translation>精確度</translation>
    </message>
    <message>
        <source>Show seconds</source>
        <translation>顯示秒數</translation>
    </message>
    <message>
        <source>Show points</source>
        <translation>顯示資料點</translation>
    </message>
    <message>
        <source>Labels color</source>
        <translation>標籤顏色</translation>
    </message>
    <message>
        <source>Selected color</source>
        <translation>選取項目顏色</translation>
    </message>
</context>
<context>
    <name>ShareButton</name>
    <message>
        <source>Share picture</source>
        <translation>分享圖片</translation>
    </message>
    <message>
        <source>E-Mail</source>
        <translation>電子郵件</translation>
    </message>
    <message>
        <source>Error sharing.</source>
        <translation>分享時發生錯誤。</translation>
    </message>
    <message>
        <source>Message sent.</source>
        <translation>訊息已傳送。</translation>
    </message>
    <message>
        <source>Please enter email address</source>
        <translation>請輸入電子郵件地址</translation>
    </message>
    <message>
        <source>Please enter recipient email address.</source>
        <translation>請輸入收件者的電子郵件地址。</translation>
    </message>
    <message>
        <source>Invalid email address.</source>
        <translation>電子郵件地址無效。</translation>
    </message>
</context>
<context>
    <name>SingleExperimentWindow</name>
    <message>
        <source>toolBar</source>
        <translation>工具列</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>資訊</translation>
    </message>
    <message>
        <source>the session can&apos;t be shown</source>
        <translation>無法顯示該量測</translation>
    </message>
</context>
<context>
    <name>SmallTextEditorWidget</name>
    <message>
        <source>Bold</source>
        <translation>粗體</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>斜體</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>靠左對齊</translation>
    </message>
    <message>
        <source>Align center</source>
        <translation>置中對齊</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>靠右對齊</translation>
    </message>
    <message>
        <source>Font color</source>
        <translation>字型色彩</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>背景</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>字型</translation>
    </message>
    <message>
        <source>Select font</source>
        <translation>選擇字型</translation>
    </message>
</context>
<context>
    <name>ThemeProxyStyle</name>
    <message>
        <source>More</source>
        <translation>更多</translation>
    </message>
</context>
<context>
    <name>TrackerWidget</name>
    <message>
        <source>Birthday</source>
        <translation>出生日期</translation>
    </message>
    <message>
        <source>Date range:</source>
        <translation>日期範圍：</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>參數</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>能量</translation>
    </message>
    <message>
        <source>Stress</source>
        <translation>壓力</translation>
    </message>
    <message>
        <source>Biorhythms</source>
        <translation>生物節律</translation>
    </message>
    <message>
        <source>Physical cycle</source>
        <translation>體力週期</translation>
    </message>
    <message>
        <source>Emotional cycle</source>
        <translation>情緒週期</translation>
    </message>
    <message>
        <source>Intellectual cycle</source>
        <translation>智力週期</translation>
    </message>
    <message>
        <source>This person also has sessions outside this range: the first on %1, the last on %2.</source>
        <translation type="vanished">此人在此範圍之外還有量測：第一次在 %1，最後一次在 %2。</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>全部顯示</translation>
    </message>
    <message numerus="yes">
        <source>Sessions before this range: %n, on %1.</source>
        <translation>
            <numerusform>此範圍之前的量測：%n 次，在 %1。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Sessions before this range: %n, from %1 to %2.</source>
        <translation>
            <numerusform>此範圍之前的量測：%n 次，從 %1 到 %2。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Sessions after this range: %n, on %1.</source>
        <translation>
            <numerusform>此範圍之後的量測：%n 次，在 %1。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Sessions after this range: %n, from %1 to %2.</source>
        <translation>
            <numerusform>此範圍之後的量測：%n 次，從 %1 到 %2。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TuneDeviceDialog</name>
    <message>
        <source>Tune device</source>
        <translation>調整裝置</translation>
    </message>
</context>
<context>
    <name>UploadModel</name>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>狀態</translation>
    </message>
    <message>
        <source>Error loading file %1</source>
        <translation>載入檔案 %1 時發生錯誤</translation>
    </message>
    <message>
        <source>Not uploaded</source>
        <translation>未上傳</translation>
    </message>
    <message>
        <source>Uploaded</source>
        <translation>已上傳</translation>
    </message>
    <message>
        <source>Uploading...</source>
        <translation>正在上傳...</translation>
    </message>
</context>
<context>
    <name>UploadTableWidget</name>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編輯</translation>
    </message>
</context>
<context>
    <name>UploadWidget</name>
    <message>
        <source>Offline experiments</source>
        <translation>離線量測</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>上傳</translation>
    </message>
    <message>
        <source>Experiment data was wrong and can not be calculated.</source>
        <translation>量測資料有誤，無法計算。</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>Delete experiment?</source>
        <translation>刪除量測？</translation>
    </message>
    <message>
        <source>Error saving file %1</source>
        <translation type="vanished">儲存檔案 %1 時發生錯誤</translation>
    </message>
    <message>
        <source>Can&apos;t write the finger picture %1. The session stays as it is.</source>
        <translation>無法寫入手指影像 %1。量測維持不變。</translation>
    </message>
    <message>
        <source>No session was waiting to be uploaded.</source>
        <translation>沒有等待上傳的量測。</translation>
    </message>
    <message>
        <source>%1 of %2 sessions uploaded.</source>
        <translation>已上傳 %1 / %2 筆量測。</translation>
    </message>
</context>
<context>
    <name>User option names</name>
    <message>
        <source>Dynamic</source>
        <translation>動態</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>環境</translation>
    </message>
    <message>
        <source>Full Scan</source>
        <translation>完整掃描</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>影像</translation>
    </message>
    <message>
        <source>One Finger</source>
        <translation>單指</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>壓力掃描</translation>
    </message>
    <message>
        <source>Tension mode</source>
        <translation>緊張模式</translation>
    </message>
</context>
<context>
    <name>VideoListWindow</name>
    <message>
        <source>Videos</source>
        <translation>影片</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Export frames</source>
        <translation>匯出影格</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Please wait while exporting frames</source>
        <translation>正在匯出影格，請稍候</translation>
    </message>
    <message>
        <source>Total number of files: &lt;b&gt;%1&lt;/b&gt; (&lt;b&gt;%2&lt;/b&gt;)</source>
        <translation>檔案總數：&lt;b&gt;%1&lt;/b&gt;（&lt;b&gt;%2&lt;/b&gt;）</translation>
    </message>
    <message>
        <source>Free space: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>可用空間：&lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Select a directory to save the video</source>
        <translation>選擇儲存影片的資料夾</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <source>Error exporting frames for file &quot;%1&quot;</source>
        <translation>匯出檔案「%1」的影格時發生錯誤</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>Delete file?</source>
        <translation>刪除檔案？</translation>
    </message>
    <message>
        <source>The frames were saved in the folder %1</source>
        <translation>影格已儲存至資料夾 %1</translation>
    </message>
    <message>
        <source>Select a directory to save the frames</source>
        <translation>選擇儲存影格的資料夾</translation>
    </message>
</context>
<context>
    <name>ViewExpWidget</name>
    <message>
        <source>Full screen</source>
        <translation>全螢幕</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>匯出</translation>
    </message>
    <message>
        <source>%1 files (*.gmd);;All Files (*)</source>
        <translation>%1 檔案 (*.gmd);;所有檔案 (*)</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>另存新檔</translation>
    </message>
    <message>
        <source>Can&apos;t write %1.</source>
        <translation>無法寫入 %1。</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
</context>
<context>
    <name>ViewFingerWindow</name>
    <message>
        <source>View finger</source>
        <translation>檢視手指</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>複製到剪貼簿</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>另存為圖片</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>列印</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>顯示原始影像</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>能量色盤</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>對比色盤</translation>
    </message>
    <message>
        <source>Show sectors</source>
        <translation>顯示扇區</translation>
    </message>
    <message>
        <source>Show contours</source>
        <translation>顯示輪廓</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>參數</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>影像尺寸</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Ellipse dimensions</source>
        <translation>橢圓尺寸</translation>
    </message>
    <message>
        <source>Inner circle radius</source>
        <translation>內圓半徑</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>面積</translation>
    </message>
    <message>
        <source>Area (C)</source>
        <translation>面積 (C)</translation>
    </message>
    <message>
        <source>Energy (C), ×10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>能量 (C)，×10&lt;sup&gt;-2&lt;/sup&gt; 焦耳</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>平均輝光強度</translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation>內部雜訊</translation>
    </message>
    <message>
        <source>Inner noise, %</source>
        <translation>內部雜訊，%</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>內輪廓長度</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>內輪廓半徑</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>外輪廓長度</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>外輪廓半徑</translation>
    </message>
    <message>
        <source>Entropy coefficient</source>
        <translation>熵係數</translation>
    </message>
    <message>
        <source>Form coefficient</source>
        <translation>形狀係數</translation>
    </message>
    <message>
        <source>Spectrum parameters</source>
        <translation>光譜參數</translation>
    </message>
    <message>
        <source>Maximum intensity</source>
        <translation>最大強度</translation>
    </message>
    <message>
        <source>Minimum intensity:</source>
        <translation>最小強度：</translation>
    </message>
    <message>
        <source>Mean intensity:</source>
        <translation>平均強度：</translation>
    </message>
    <message>
        <source>Peak intensity:</source>
        <translation>峰值強度：</translation>
    </message>
    <message>
        <source>Spectrum width:</source>
        <translation>光譜寬度：</translation>
    </message>
    <message>
        <source>&lt;b&gt;Histogram position&lt;/b&gt;</source>
        <translation>&lt;b&gt;直方圖位置&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Intensity:</source>
        <translation>強度：</translation>
    </message>
    <message>
        <source>No</source>
        <extracomment>Value shown while no histogram level is selected: none</extracomment>
        <translation>無</translation>
    </message>
    <message>
        <source>Pixel count:</source>
        <translation>像素數：</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>匯出為 CSV</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>說明</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>裝置</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>晶片 ID</translation>
    </message>
    <message>
        <source>Black level</source>
        <translation>黑色位準</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>增益</translation>
    </message>
    <message>
        <source>Discharge energy</source>
        <translation>放電能量</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>頻率</translation>
    </message>
    <message>
        <source>Power level</source>
        <translation>功率等級</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>主要</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>光譜</translation>
    </message>
    <message>
        <source>Isoline</source>
        <translation>等值線</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>資訊</translation>
    </message>
    <message>
        <source>Device information</source>
        <translation>裝置資訊</translation>
    </message>
    <message>
        <source>Angle (degree)</source>
        <translation>角度（度）</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>距離</translation>
    </message>
    <message>
        <source>finger</source>
        <translation>手指</translation>
    </message>
    <message>
        <source>All sectors</source>
        <translation>所有扇區</translation>
    </message>
    <message>
        <source>Inner contour</source>
        <translation>內輪廓</translation>
    </message>
    <message>
        <source>Outer contour</source>
        <translation>外輪廓</translation>
    </message>
    <message>
        <source>Glow width</source>
        <translation>輝光寬度</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>整幅影像</translation>
    </message>
    <message>
        <source>Save finger picture</source>
        <translation>儲存手指圖片</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG 檔案 (*.png)</translation>
    </message>
    <message>
        <source>Can&apos;t write %1.</source>
        <translation>無法寫入 %1。</translation>
    </message>
    <message>
        <source>The CSV file could not be written.</source>
        <translation>無法寫入 CSV 檔案。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Area&lt;/b&gt; - Amount of light quanta generated by the subject in computer units - pixels.</source>
        <translation>&lt;b&gt;面積&lt;/b&gt; - 受測對象產生的光量子數量，以電腦單位（像素）表示。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Area (C)&lt;/b&gt; - ratio of Area or ORA-gram glow to the Area of glow of calibration cylinder (for sector or whole image).</source>
        <translation>&lt;b&gt;面積 (C)&lt;/b&gt; - ORA圖輝光面積與校正圓柱體輝光面積之比（針對扇區或整幅影像）。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Normalized area &lt;/b&gt;- the ratio of ORA-gram area to the area of the inner oval.</source>
        <translation>&lt;b&gt;正規化面積&lt;/b&gt; - ORA圖面積與內橢圓面積之比。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Intensity&lt;/b&gt; - Averaged Energy of light emission in computer units.</source>
        <translation>&lt;b&gt;強度&lt;/b&gt; - 光發射的平均能量，以電腦單位表示。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Inner noise&lt;/b&gt; - Amount of light in the inner contour of the ORA-gram – characteristic of the organism activity.</source>
        <translation>&lt;b&gt;內部雜訊&lt;/b&gt; - ORA圖內輪廓中的光量，反映機體的活動狀態。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Energy&lt;/b&gt; - Energy of light in 10&lt;sup&gt;-2&lt;/sup&gt; Joules.</source>
        <translation>&lt;b&gt;能量&lt;/b&gt; - 光的能量，單位為 10&lt;sup&gt;-2&lt;/sup&gt; 焦耳。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Energy (C)&lt;/b&gt; - energy corrected to sectors angular size.</source>
        <translation>&lt;b&gt;能量 (C)&lt;/b&gt; - 依扇區角度大小校正後的能量。</translation>
    </message>
    <message>
        <source>&lt;b&gt;EC (Entropy coefficient)&lt;/b&gt; - the ratio of ORA-gram external contour to the internal contour.</source>
        <translation>&lt;b&gt;EC（熵係數）&lt;/b&gt; - ORA圖外輪廓與內輪廓之比。</translation>
    </message>
    <message>
        <source>&lt;b&gt;FC (Form Coefficient)&lt;/b&gt; - is calculated according to the formula: FC = aL&lt;sup&gt;2&lt;/sup&gt;/S, where L is the length of the ORA-gram external contour and S is the ORA-gram area.</source>
        <translation>&lt;b&gt;FC（形狀係數）&lt;/b&gt; - 依下列公式計算：FC = aL&lt;sup&gt;2&lt;/sup&gt;/S，其中 L 為 ORA圖外輪廓的長度，S 為 ORA圖的面積。</translation>
    </message>
    <message>
        <source>Norms of the calculated parameters for sector or whole image.</source>
        <translation>扇區或整幅影像計算參數的正常值。</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>數值</translation>
    </message>
    <message>
        <source>Energy (C)</source>
        <translation>能量 (C)</translation>
    </message>
    <message>
        <source>Very low</source>
        <translation>很低</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message>
        <source>Optimal</source>
        <translation>最佳</translation>
    </message>
    <message>
        <source>Hightened</source>
        <translation>偏高</translation>
    </message>
    <message>
        <source>High</source>
        <translation>高</translation>
    </message>
</context>
<context>
    <name>ViewLogsWindow</name>
    <message>
        <source>View logs</source>
        <translation>檢視記錄</translation>
    </message>
    <message>
        <source>Type to search...</source>
        <translation>輸入以搜尋...</translation>
    </message>
    <message>
        <source>Search forward</source>
        <translation>向下搜尋</translation>
    </message>
    <message>
        <source>Search backwards</source>
        <translation>向上搜尋</translation>
    </message>
    <message>
        <source>Case sensitive</source>
        <translation>區分大小寫</translation>
    </message>
    <message>
        <source>Whole words</source>
        <translation>全字拼寫須相符</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>全部清除</translation>
    </message>
</context>
<context>
    <name>ZelGlimora</name>
    <message>
        <source>Black level [0..255]</source>
        <translation>黑色位準 [0..255]</translation>
    </message>
    <message>
        <source>Gain [0..255]</source>
        <translation>增益 [0..255]</translation>
    </message>
    <message>
        <source>Discharge energy [0..255]</source>
        <translation>放電能量 [0..255]</translation>
    </message>
    <message>
        <source>Frequency, x100 Hz</source>
        <translation>頻率，x100 Hz</translation>
    </message>
</context>
<context>
    <name>ZelGlimora2</name>
    <message>
        <source>Power level [0..100]</source>
        <translation>功率等級 [0..100]</translation>
    </message>
</context>
<context>
    <name>cardEditDialog</name>
    <message>
        <source>Add Person</source>
        <translation>新增人員</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>姓名</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>性別</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>男</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>女</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>出生日期</translation>
    </message>
    <message>
        <source>Add a Note</source>
        <translation>新增備註</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編輯</translation>
    </message>
    <message>
        <source>Edit Person</source>
        <translation>編輯人員</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>請輸入姓名</translation>
    </message>
</context>
<context>
    <name>cardLabelsDialog</name>
    <message>
        <source>Labels</source>
        <translation>標籤</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編輯</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>Delete label ?</source>
        <translation>刪除標籤？</translation>
    </message>
</context>
<context>
    <name>common</name>
    <message>
        <source>×10&lt;sup&gt;-2&lt;/sup&gt;</source>
        <translation>×10&lt;sup&gt;-2&lt;/sup&gt;</translation>
    </message>
    <message>
        <source>×10ˉ²</source>
        <translation>×10ˉ²</translation>
    </message>
    <message>
        <source>Joules</source>
        <translation>焦耳</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>能量</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>平衡</translation>
    </message>
    <message>
        <source>No web browser could open the page. Please open this address yourself:</source>
        <translation>沒有任何瀏覽器能開啟此頁面。請自行開啟以下網址：</translation>
    </message>
    <message>
        <source>The birthday %1 is after today.</source>
        <translation>出生日期 %1 晚於今天。</translation>
    </message>
    <message>
        <source>No video player could open the video. Please open this file yourself:</source>
        <translation>沒有影片播放器能夠開啟該影片。請自行開啟此檔案：</translation>
    </message>
</context>
<context>
    <name>editCardLabelDialog</name>
    <message>
        <source>Edit label</source>
        <translation>編輯標籤</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>顏色</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>請輸入名稱</translation>
    </message>
</context>
<context>
    <name>fingercheck</name>
    <message>
        <source>Please verify that both fingers are positioned correctly - sizes of the images are too different.</source>
        <translation>請確認兩根手指的位置均正確——影像大小差異過大。</translation>
    </message>
    <message>
        <source>Please verify that %1 and %2 fingers are pressed with equal force and in correct position - sizes of the images are too different.</source>
        <translation>請確認%1和%2以相同力道按壓且位置正確——兩者影像大小差異過大。</translation>
    </message>
    <message>
        <source>Please check the pressure and correct positioning of the %1 fingers on the electrode. Inscribed ellipse size of the thumb should not be smaller than of the other fingers.</source>
        <translation>請檢查%1手各手指在電極上的按壓力道和位置是否正確。拇指的內切橢圓不應小於其他手指的內切橢圓。</translation>
    </message>
    <message>
        <source>Please check the pressure and correct positioning of the %1 fore, middle and ring fingers on the electrode. Sizes of the inscribed ellipse should be almost equal.</source>
        <translation>請檢查%1手食指、中指和無名指在電極上的按壓力道和位置是否正確。各內切橢圓的大小應大致相同。</translation>
    </message>
    <message>
        <source>Please check the pressure and correct positioning of the %1 fingers on the electrode. Inscribed ellipse size of the little finger should not be bigger than of the other fingers.</source>
        <translation>請檢查%1手各手指在電極上的按壓力道和位置是否正確。小指的內切橢圓不應大於其他手指的內切橢圓。</translation>
    </message>
    <message>
        <source>Please check the vertical position of the blue line of %1 finger(s).</source>
        <translation>請檢查%1的藍線垂直位置。</translation>
    </message>
    <message>
        <source>left and right</source>
        <translation>左右</translation>
    </message>
    <message>
        <source>left</source>
        <translation>左</translation>
    </message>
    <message>
        <source>right</source>
        <translation>右</translation>
    </message>
</context>
</TS>
