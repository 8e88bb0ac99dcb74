<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>AddLabelDialog</name>
    <message>
        <source>Please enter label</source>
        <translation>ラベルを入力してください</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>ラベル</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>位置</translation>
    </message>
    <message>
        <source> hour</source>
        <translation> 時間</translation>
    </message>
    <message>
        <source> minute</source>
        <translation> 分</translation>
    </message>
    <message>
        <source> second</source>
        <translation> 秒</translation>
    </message>
    <message>
        <source>Edit label</source>
        <translation>ラベルを編集</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>名前を入力してください</translation>
    </message>
</context>
<context>
    <name>AnalysisParams</name>
    <message>
        <source>Stress</source>
        <translation>ストレス</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>エネルギー</translation>
    </message>
    <message>
        <source>Organs balance</source>
        <translation>器官バランス</translation>
    </message>
    <message>
        <source>Organs disbalance, %</source>
        <translation>器官アンバランス、%</translation>
    </message>
    <message>
        <source>Balance left</source>
        <translation>左側のバランス</translation>
    </message>
    <message>
        <source>Balance right</source>
        <translation>右側のバランス</translation>
    </message>
    <message>
        <source>Left disbalance organs count</source>
        <translation>左側のアンバランス器官数</translation>
    </message>
    <message>
        <source>Right disbalance organs count</source>
        <translation>右側のアンバランス器官数</translation>
    </message>
    <message>
        <source>Disbalance organs count power</source>
        <translation>アンバランス器官数の強さ</translation>
    </message>
    <message>
        <source>Left energy domination</source>
        <translation>左側エネルギー優位</translation>
    </message>
    <message>
        <source>Right energy domination</source>
        <translation>右側エネルギー優位</translation>
    </message>
    <message>
        <source>Number of organs in disbalance, N</source>
        <translation>アンバランス器官数、N</translation>
    </message>
    <message>
        <source>Averaged disbalance energy,</source>
        <translation>平均アンバランスエネルギー、</translation>
    </message>
</context>
<context>
    <name>AnalysisZonesList</name>
    <message>
        <source>Low</source>
        <comment>Stress</comment>
        <translation>低い</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Stress</comment>
        <translation>最適</translation>
    </message>
    <message>
        <source>Increased</source>
        <comment>Stress</comment>
        <translation>やや高い</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Stress</comment>
        <translation>高い</translation>
    </message>
    <message>
        <source>Very high</source>
        <comment>Stress</comment>
        <translation>非常に高い</translation>
    </message>
    <message>
        <source>Excessive</source>
        <comment>Stress</comment>
        <translation>過剰</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Energy</comment>
        <translation>低い</translation>
    </message>
    <message>
        <source>Lowered</source>
        <comment>Energy</comment>
        <translation>やや低い</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Energy</comment>
        <translation>最適</translation>
    </message>
    <message>
        <source>Heightened</source>
        <comment>Energy</comment>
        <translation>やや高い</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Energy</comment>
        <translation>高い</translation>
    </message>
    <message>
        <source>Very low</source>
        <comment>Balance</comment>
        <translation>非常に低い</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Balance</comment>
        <translation>低い</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Balance</comment>
        <translation>最適</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Balance</comment>
        <translation>高い</translation>
    </message>
    <message>
        <source>High dominance of left hand</source>
        <translation>左手の優位性が高い</translation>
    </message>
    <message>
        <source>Medium</source>
        <comment>Balance</comment>
        <translation>中程度</translation>
    </message>
    <message>
        <source>Medium dominance of left hand</source>
        <translation>左手の優位性が中程度</translation>
    </message>
    <message>
        <source>Medium dominance of right hand</source>
        <translation>右手の優位性が中程度</translation>
    </message>
    <message>
        <source>High dominance of right hand</source>
        <translation>右手の優位性が高い</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Number of organs in disbalance</comment>
        <translation>高い</translation>
    </message>
    <message>
        <source>Medium</source>
        <comment>Number of organs in disbalance</comment>
        <translation>中程度</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Number of organs in disbalance</comment>
        <translation>最適</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Disbalance energy</comment>
        <translation>高い</translation>
    </message>
    <message>
        <source>Medium</source>
        <comment>Disbalance energy</comment>
        <translation>中程度</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Disbalance energy</comment>
        <translation>最適</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>ドーシャ</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Doshas</comment>
        <translation>低い</translation>
    </message>
    <message>
        <source>Lowered</source>
        <comment>Doshas</comment>
        <translation>やや低い</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Doshas</comment>
        <translation>最適</translation>
    </message>
    <message>
        <source>Heightened</source>
        <comment>Doshas</comment>
        <translation>やや高い</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Doshas</comment>
        <translation>高い</translation>
    </message>
</context>
<context>
    <name>AppConfig</name>
    <message>
        <source>Can&apos;t write the settings file %1: %2</source>
        <translation>設定ファイル %1 に書き込めません：%2</translation>
    </message>
    <message>
        <source>the text came out incomplete; the disk may be full</source>
        <translation>書き込んだテキストが不完全です。ディスクがいっぱいの可能性があります</translation>
    </message>
</context>
<context>
    <name>AppEngine</name>
    <message>
        <source>Show debug information</source>
        <translation>デバッグ情報を表示</translation>
    </message>
    <message>
        <source>Session document to open</source>
        <translation>開く対象の測定ファイル</translation>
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
        <translation>データフォルダー %1 に書き込めません。設定、ログ、キャッシュ、保存されたログイン情報は保持されません。プログラムはこれらなしで続行します。</translation>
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
        <translation>変更はプログラムの終了まで有効です。ファイルに書き込めるようになると、次の変更時またはプログラムを閉じるときに保存されます。</translation>
    </message>
</context>
<context>
    <name>AuraDetailsWidget</name>
    <message>
        <source>Energy View Details</source>
        <translation>エネルギービューの詳細</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>面積</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>エネルギー</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>平均発光強度</translation>
    </message>
    <message>
        <source>Hover over each energy view image to select an organ or system to view.</source>
        <translation>各エネルギービュー画像にマウスを合わせると、表示する器官または系統を選択できます。</translation>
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
        <translation>エネルギー</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>画像として保存</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>比較</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>チャクラ</translation>
    </message>
    <message>
        <source>See balanced view</source>
        <translation>バランスビューを表示</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>説明</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>エネルギーフィールド</translation>
    </message>
    <message>
        <source>Hover over each Chakra to see description</source>
        <translation>各チャクラにマウスを合わせると説明が表示されます</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>前</translation>
    </message>
    <message>
        <source>Before - %1</source>
        <translation>前 - %1</translation>
    </message>
    <message>
        <source>After - %1</source>
        <translation>後 - %1</translation>
    </message>
    <message>
        <source>Save energy field</source>
        <translation>エネルギーフィールドを保存</translation>
    </message>
    <message>
        <source>(energy field)</source>
        <translation>（エネルギーフィールド）</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG ファイル (*.png)</translation>
    </message>
    <message>
        <source>(chakras)</source>
        <translation>（チャクラ）</translation>
    </message>
    <message>
        <source>Compare chakras</source>
        <translation>チャクラを比較</translation>
    </message>
    <message>
        <source>Compare fields</source>
        <translation>フィールドを比較</translation>
    </message>
</context>
<context>
    <name>BalanceWidget</name>
    <message>
        <source>All systems</source>
        <translation>すべての系統</translation>
    </message>
</context>
<context>
    <name>BiorhythmsForm</name>
    <message>
        <source>Physical cycle</source>
        <translation>身体のサイクル</translation>
    </message>
    <message>
        <source>Emotional cycle</source>
        <translation>感情のサイクル</translation>
    </message>
    <message>
        <source>Intellectual cycle</source>
        <translation>知性のサイクル</translation>
    </message>
    <message>
        <source>Biorhythms</source>
        <translation>バイオリズム</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>生年月日</translation>
    </message>
    <message>
        <source>Show from</source>
        <translation>表示期間：</translation>
    </message>
    <message>
        <source>to</source>
        <translation>～</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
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
        <translation>スクリプトエディター</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>出力</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>ソース</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>Type to search parameter...</source>
        <translation>パラメーターを検索...</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>ツールバー</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新規</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>実行</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>切り取り</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼り付け</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>やり直し</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>名前を付けて保存</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Run all</source>
        <translation>すべて実行</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Scripts (*.js)</source>
        <translation>スクリプト (*.js)</translation>
    </message>
    <message>
        <source>Insert</source>
        <extracomment>Tool button whose menu inserts script functions and parameters into the code</extracomment>
        <translation>挿入</translation>
    </message>
    <message>
        <source>The session document %1 could not be read; it is left out.</source>
        <translation>測定ファイル %1 を読み込めませんでした。このファイルは除外されます。</translation>
    </message>
    <message>
        <source>The output was cut after %1 lines.</source>
        <translation>出力は %1 行で打ち切られました。</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>%1[*] - %2</source>
        <translation>%1[*] - %2</translation>
    </message>
    <message>
        <source>The document has been modified.
Do you want to save your changes?</source>
        <translation>ドキュメントが変更されています。
変更を保存しますか？</translation>
    </message>
    <message>
        <source>Open script</source>
        <translation>スクリプトを開く</translation>
    </message>
    <message>
        <source>Save script</source>
        <translation>スクリプトを保存</translation>
    </message>
    <message>
        <source>Could not open &quot;%1&quot;</source>
        <translation>「%1」を開けませんでした</translation>
    </message>
    <message>
        <source>Could not write to file &quot;%1&quot;</source>
        <translation>ファイル「%1」に書き込めませんでした</translation>
    </message>
    <message>
        <source>Script stopped: it ran longer than %1 s.</source>
        <translation>スクリプトを停止しました：実行時間が %1 秒を超えました。</translation>
    </message>
    <message>
        <source>Script stopped.</source>
        <translation>スクリプトを停止しました。</translation>
    </message>
    <message>
        <source>Uncaught exception at line %1: %2</source>
        <translation>%1 行目でキャッチされない例外が発生しました：%2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Results for %1&lt;/b&gt;</source>
        <translation>&lt;b&gt;%1 の結果&lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>Calibrator</name>
    <message>
        <source>Error calculating data. Please try again.</source>
        <translation>データの計算中にエラーが発生しました。もう一度お試しください。</translation>
    </message>
    <message>
        <source>The camera did not answer in time. Please check its connection and try again.</source>
        <translation>カメラが時間内に応答しませんでした。接続を確認して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Wrong position of titanium cylinder.</source>
        <translation>チタンシリンダーの位置が正しくありません。</translation>
    </message>
    <message>
        <source>Can&apos;t calibrate device.</source>
        <translation>デバイスをキャリブレーションできません。</translation>
    </message>
    <message>
        <source>Calibration has failed. Please check the connection of the calibration cable and try again. If the problem persists - contact your local representative.</source>
        <translation>キャリブレーションに失敗しました。キャリブレーションケーブルの接続を確認して、もう一度お試しください。問題が解決しない場合は、お近くの代理店にお問い合わせください。</translation>
    </message>
    <message>
        <source>Can&apos;t write the calibration session %1: %2</source>
        <translation>キャリブレーションの測定 %1 に書き込めません：%2</translation>
    </message>
</context>
<context>
    <name>CaptureSettingsDialog</name>
    <message>
        <source>Capture settings</source>
        <translation>撮影設定</translation>
    </message>
    <message>
        <source>Ellipse position</source>
        <translation>楕円の位置</translation>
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
        <translation>セクターを表示</translation>
    </message>
    <message>
        <source>Reset ellipse position</source>
        <translation>楕円の位置をリセット</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>クリップボードにコピー</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>画像として保存</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>元の画像を表示</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>エネルギーパレット</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>コントラストパレット</translation>
    </message>
    <message>
        <source>Show contours</source>
        <translation>輪郭を表示</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>パラメーター</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>画像サイズ</translation>
    </message>
    <message>
        <source>Ellipse dimensions</source>
        <translation>楕円のサイズ</translation>
    </message>
    <message>
        <source>Inner circle radius</source>
        <translation>内円の半径</translation>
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
        <translation>エネルギー、10&lt;sup&gt;-2&lt;/sup&gt; ジュール</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>平均発光強度</translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation>内部ノイズ</translation>
    </message>
    <message>
        <source>Inner noise, %</source>
        <translation>内部ノイズ、%</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>内側輪郭の長さ</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>内側輪郭の半径</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>外側輪郭の長さ</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>外側輪郭の半径</translation>
    </message>
    <message>
        <source>Entropy coefficient</source>
        <translation>エントロピー係数</translation>
    </message>
    <message>
        <source>Form coefficient</source>
        <translation>形状係数</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>スペクトル</translation>
    </message>
    <message>
        <source>Spectrum parameters</source>
        <translation>スペクトルパラメーター</translation>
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
        <translation>ピーク強度：</translation>
    </message>
    <message>
        <source>Spectrum width:</source>
        <translation>スペクトル幅：</translation>
    </message>
    <message>
        <source>Histogram position</source>
        <translation>ヒストグラムの位置</translation>
    </message>
    <message>
        <source>Intensity:</source>
        <translation>強度：</translation>
    </message>
    <message>
        <source>Pixel count:</source>
        <translation>ピクセル数：</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>共通</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>チップ ID</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>シリアル番号</translation>
    </message>
    <message>
        <source>Radius of the analysis area</source>
        <translation>解析領域の半径</translation>
    </message>
    <message>
        <source>Get image</source>
        <translation>画像を取得</translation>
    </message>
    <message>
        <source>Device parameters</source>
        <translation>デバイスパラメーター</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>動的</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>間隔</translation>
    </message>
    <message>
        <source>Record video</source>
        <translation>ビデオを録画</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation type="vanished">デバイスが接続されていません</translation>
    </message>
    <message>
        <source>No</source>
        <extracomment>Value of the intensity and pixel count while no histogram level is selected: none</extracomment>
        <translation type="vanished">なし</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation type="vanished">PNG ファイル (*.png)</translation>
    </message>
</context>
<context>
    <name>CardListWidget</name>
    <message>
        <source>Card list</source>
        <translation>カード一覧</translation>
    </message>
    <message>
        <source>Type to search...</source>
        <translation>検索...</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Add card</source>
        <translation>カードを追加</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>ラベル</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>フィルター</translation>
    </message>
    <message>
        <source>Filter by label</source>
        <translation>ラベルで絞り込み</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼り付け</translation>
    </message>
    <message>
        <source>Paste experiment</source>
        <translation>測定を貼り付け</translation>
    </message>
    <message>
        <source>All</source>
        <translation>すべて</translation>
    </message>
    <message>
        <source>No label</source>
        <translation>ラベルなし</translation>
    </message>
    <message>
        <source>Empty label</source>
        <translation>空のラベル</translation>
    </message>
    <message>
        <source>Edit labels...</source>
        <translation>ラベルを編集...</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>Delete user &lt;b&gt;%1&lt;/b&gt; ?</source>
        <translation>ユーザー &lt;b&gt;%1&lt;/b&gt; を削除しますか？</translation>
    </message>
</context>
<context>
    <name>CardsJSONModel</name>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>性別</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>生年月日</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>ラベル</translation>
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
        <translation>チャクラの番号</translation>
    </message>
    <message>
        <source>Name of chakra</source>
        <translation>チャクラの名称</translation>
    </message>
    <message>
        <source>Name of center</source>
        <translation>センターの名称</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>色</translation>
    </message>
    <message>
        <source>Projection onto physical level</source>
        <translation>身体レベルへの投影</translation>
    </message>
    <message>
        <source>Key words</source>
        <translation>キーワード</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>エレメント</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>エネルギー</translation>
    </message>
    <message>
        <source>Controlled feeling</source>
        <extracomment>Caption of the sense a chakra governs (smell, taste, sight, touch, hearing), not an emotion</extracomment>
        <translation>対応する感覚</translation>
    </message>
    <message>
        <source>Psychological aspects</source>
        <translation>心理的側面</translation>
    </message>
    <message>
        <source>Physical aspects</source>
        <translation>身体的側面</translation>
    </message>
    <message>
        <source>Functional manifestations</source>
        <translation>機能的な現れ</translation>
    </message>
    <message>
        <source>An effect from working with chakra</source>
        <translation>チャクラへの働きかけによる効果</translation>
    </message>
    <message>
        <source>Alternative color</source>
        <translation>代替色</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>アライメント</translation>
    </message>
</context>
<context>
    <name>ChakraInformation</name>
    <message>
        <source>Muladhara</source>
        <translation>ムーラダーラ</translation>
    </message>
    <message>
        <source>red</source>
        <translation>赤</translation>
    </message>
    <message>
        <source>Spine ending between anus and genitals, perineum area</source>
        <translation>肛門と性器の間の脊柱末端、会陰部</translation>
    </message>
    <message>
        <source>vital force, power, stamina</source>
        <translation>生命力、力、スタミナ</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>地</translation>
    </message>
    <message>
        <source>energy of Earth</source>
        <translation>大地のエネルギー</translation>
    </message>
    <message>
        <source>sense of smell</source>
        <translation>嗅覚</translation>
    </message>
    <message>
        <source>safety, prudence, patience</source>
        <translation>安全、慎重さ、忍耐</translation>
    </message>
    <message>
        <source>adrenal gland, skeleton, backbone</source>
        <translation>副腎、骨格、脊柱</translation>
    </message>
    <message>
        <source>movement functions, endurance</source>
        <translation>運動機能、持久力</translation>
    </message>
    <message>
        <source>strengthening of the immunity</source>
        <translation>免疫力の強化</translation>
    </message>
    <message>
        <source>reproductive systems, pelvis area</source>
        <translation>生殖器系、骨盤部</translation>
    </message>
    <message>
        <source>Svadhisthana</source>
        <translation>スヴァディシュターナ</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>オレンジ</translation>
    </message>
    <message>
        <source>4-6 cm below the navel, at pubic bone level</source>
        <translation>へその下 4～6 cm、恥骨の高さ</translation>
    </message>
    <message>
        <source>attractiveness, material creativity</source>
        <translation>魅力、物質的な創造性</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>水</translation>
    </message>
    <message>
        <source>energy of life</source>
        <translation>生命のエネルギー</translation>
    </message>
    <message>
        <source>taste</source>
        <translation>味覚</translation>
    </message>
    <message>
        <source>passion, self-appraisal, fear</source>
        <translation>情熱、自己評価、恐れ</translation>
    </message>
    <message>
        <source>digestive apparatus, bowels</source>
        <translation>消化器官、腸</translation>
    </message>
    <message>
        <source>sexual power, will of destruction</source>
        <translation>性的な力、破壊の意志</translation>
    </message>
    <message>
        <source>spiritual growth</source>
        <translation>霊的成長</translation>
    </message>
    <message>
        <source>adrenal gland, bones, teeth, nails</source>
        <translation>副腎、骨、歯、爪</translation>
    </message>
    <message>
        <source>Manipura</source>
        <translation>マニプーラ</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>黄</translation>
    </message>
    <message>
        <source>5-7 cm above the navel, solar plexus</source>
        <translation>へその上 5～7 cm、太陽神経叢</translation>
    </message>
    <message>
        <source>will, persistence, power, resolution</source>
        <translation>意志、粘り強さ、力、決断力</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>火</translation>
    </message>
    <message>
        <source>morality</source>
        <translation>道徳</translation>
    </message>
    <message>
        <source>vision</source>
        <translation>視覚</translation>
    </message>
    <message>
        <source>self-expression, self-affirmation</source>
        <translation>自己表現、自己肯定</translation>
    </message>
    <message>
        <source>stomach, pancreas, excretory glands</source>
        <translation>胃、膵臓、外分泌腺</translation>
    </message>
    <message>
        <source>coordination of movements</source>
        <translation>運動の協調</translation>
    </message>
    <message>
        <source>enhancement of viability</source>
        <translation>生命力の向上</translation>
    </message>
    <message>
        <source>pancreas, liver, digestive system</source>
        <translation>膵臓、肝臓、消化器系</translation>
    </message>
    <message>
        <source>Anahata</source>
        <translation>アナーハタ</translation>
    </message>
    <message>
        <source>green</source>
        <translation>緑</translation>
    </message>
    <message>
        <source>thorax centre</source>
        <translation>胸部の中心</translation>
    </message>
    <message>
        <source>love, kindness, compassion, harmony</source>
        <translation>愛、優しさ、思いやり、調和</translation>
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
        <translation>触覚器官</translation>
    </message>
    <message>
        <source>obligation, responsibility, empathy</source>
        <translation>義務、責任、共感</translation>
    </message>
    <message>
        <source>cardiovascular system, circulation of the blood</source>
        <translation>心血管系、血液循環</translation>
    </message>
    <message>
        <source>love to oneself and others</source>
        <translation>自分と他者への愛</translation>
    </message>
    <message>
        <source>feelings and emotions control</source>
        <translation>感情と情動のコントロール</translation>
    </message>
    <message>
        <source>Vishuddha</source>
        <translation>ヴィシュッダ</translation>
    </message>
    <message>
        <source>azure</source>
        <translation>空色</translation>
    </message>
    <message>
        <source>base of neck, thymus</source>
        <translation>首の付け根、胸腺</translation>
    </message>
    <message>
        <source>creativity, harmony, composure, self-actualization</source>
        <translation>創造性、調和、落ち着き、自己実現</translation>
    </message>
    <message>
        <source>Ether</source>
        <translation>空（エーテル）</translation>
    </message>
    <message>
        <source>creativity</source>
        <translation>創造性</translation>
    </message>
    <message>
        <source>hearing</source>
        <translation>聴覚</translation>
    </message>
    <message>
        <source>emotion, inspiration, creation</source>
        <translation>感情、インスピレーション、創造</translation>
    </message>
    <message>
        <source>spinal cord, throat, neck</source>
        <translation>脊髄、喉、首</translation>
    </message>
    <message>
        <source>breathing, sigh and utterance of sound</source>
        <translation>呼吸、ため息、発声</translation>
    </message>
    <message>
        <source>calmness, purity, clearness</source>
        <translation>穏やかさ、純粋さ、明晰さ</translation>
    </message>
    <message>
        <source>thyroid, neck, throat, voice</source>
        <translation>甲状腺、首、喉、声</translation>
    </message>
    <message>
        <source>Ajna</source>
        <translation>アージュニャー</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>青</translation>
    </message>
    <message>
        <source>the centre of brain, epiphysis</source>
        <translation>脳の中心、松果体</translation>
    </message>
    <message>
        <source>wisdom, will</source>
        <translation>叡智、意志</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>光</translation>
    </message>
    <message>
        <source>mind, intuition</source>
        <translation>心、直感</translation>
    </message>
    <message>
        <source>intuition</source>
        <translation>直感</translation>
    </message>
    <message>
        <source>reason, will, intellect, logic</source>
        <translation>理性、意志、知性、論理</translation>
    </message>
    <message>
        <source>brain, hypophysis, hypothalamus</source>
        <translation>脳、下垂体、視床下部</translation>
    </message>
    <message>
        <source>ability to create visions</source>
        <translation>ビジョンを生み出す能力</translation>
    </message>
    <message>
        <source>understanding the essence of things</source>
        <translation>物事の本質の理解</translation>
    </message>
    <message>
        <source>pituitary and Pineal glands</source>
        <translation>下垂体と松果体</translation>
    </message>
    <message>
        <source>Sahasrara</source>
        <translation>サハスラーラ</translation>
    </message>
    <message>
        <source>violet</source>
        <translation>紫</translation>
    </message>
    <message>
        <source>top of the head, vertex</source>
        <translation>頭頂部、頭のてっぺん</translation>
    </message>
    <message>
        <source>cosmic perception, super consciousness, unity</source>
        <translation>宇宙的知覚、超意識、一体性</translation>
    </message>
    <message>
        <source>will, consciousness, creativity</source>
        <translation>意志、意識、創造性</translation>
    </message>
    <message>
        <source>collective mind</source>
        <translation>集合意識</translation>
    </message>
    <message>
        <source>spirituality, wisdom, enlightenment</source>
        <translation>霊性、叡智、悟り</translation>
    </message>
    <message>
        <source>brain, pineal gland, skin</source>
        <translation>脳、松果体、皮膚</translation>
    </message>
    <message>
        <source>superior abstract and philosophical thinking</source>
        <translation>高度な抽象的・哲学的思考</translation>
    </message>
    <message>
        <source>acquisition of abilities to super-consciousness</source>
        <translation>超意識の能力の獲得</translation>
    </message>
    <message>
        <source>hypothalamus, cerebrum, right brain hemisphere</source>
        <translation>視床下部、大脳、右脳半球</translation>
    </message>
    <message>
        <source>Nervous system center %1</source>
        <translation>神経系センター %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Autonomic Nervous System Centers ANS Centers&lt;/b&gt;&lt;br&gt;&lt;span&gt;&amp;nbsp;&lt;/span&gt;&lt;br&gt;1. &lt;b&gt;Organs and Systems under control:&lt;/b&gt; reproductive systems, pelvis area, legs, large intestine, kidneys, bladder.&lt;br&gt;&lt;b&gt;Psychological aspects:&lt;/b&gt; safety, survival, stability, patience, material needs.&lt;br&gt;2. &lt;b&gt;Organs and Systems under control:&lt;/b&gt; adrenal gland, bones, teeth, nails, small intestine, lower back.&lt;br&gt;&lt;b&gt;Psychological aspects:&lt;/b&gt; passion, self-appraisal, fear, sexuality, relations with others.&lt;br&gt;3. &lt;b&gt;Organs and Systems under control:&lt;/b&gt; pancreas, liver, digestive system, stomach, gallbladder, spleen.&lt;br&gt;&lt;b&gt;Psychological aspects:&lt;/b&gt; self-expression, self-affirmation, will, personal power.&lt;br&gt;4. &lt;b&gt;Organs and Systems under control:&lt;/b&gt; cardiovascular system, circulation of the blood, lungs, thymus, arms.&lt;br&gt;&lt;b&gt;Physical aspects:&lt;/b&gt; heart rhythm, blood pressure, breathing.&lt;br&gt;5. &lt;b&gt;Organs and Systems under control:&lt;/b&gt; thyroid, neck, throat, voice, upper respiratory tract.&lt;br&gt;&lt;b&gt;Psychological aspects:&lt;/b&gt; emotion, inspiration, creation, communication.&lt;br&gt;6. &lt;b&gt;Organs and Systems under control:&lt;/b&gt; pituitary and pineal glands, eyes, ears, nose.&lt;br&gt;&lt;b&gt;Psychological aspects:&lt;/b&gt; reason, will, intellect, logic, intuition.&lt;br&gt;7. &lt;b&gt;Organs and Systems under control:&lt;/b&gt; hypothalamus, cerebrum, right brain hemisphere, central nervous system.&lt;br&gt;&lt;b&gt;Psychological aspects:&lt;/b&gt; spirituality, wisdom, integrity of the personality.</source>
        <translation>&lt;b&gt;自律神経系センター（ANS センター）&lt;/b&gt;&lt;br&gt;&lt;span&gt;&amp;nbsp;&lt;/span&gt;&lt;br&gt;1. &lt;b&gt;支配する器官と系統：&lt;/b&gt;生殖器系、骨盤部、脚、大腸、腎臓、膀胱。&lt;br&gt;&lt;b&gt;心理的側面：&lt;/b&gt;安全、生存、安定、忍耐、物質的欲求。&lt;br&gt;2. &lt;b&gt;支配する器官と系統：&lt;/b&gt;副腎、骨、歯、爪、小腸、腰部。&lt;br&gt;&lt;b&gt;心理的側面：&lt;/b&gt;情熱、自己評価、恐れ、性、他者との関係。&lt;br&gt;3. &lt;b&gt;支配する器官と系統：&lt;/b&gt;膵臓、肝臓、消化器系、胃、胆嚢、脾臓。&lt;br&gt;&lt;b&gt;心理的側面：&lt;/b&gt;自己表現、自己肯定、意志、個人の力。&lt;br&gt;4. &lt;b&gt;支配する器官と系統：&lt;/b&gt;心血管系、血液循環、肺、胸腺、腕。&lt;br&gt;&lt;b&gt;身体的側面：&lt;/b&gt;心拍リズム、血圧、呼吸。&lt;br&gt;5. &lt;b&gt;支配する器官と系統：&lt;/b&gt;甲状腺、首、喉、声、上気道。&lt;br&gt;&lt;b&gt;心理的側面：&lt;/b&gt;感情、インスピレーション、創造、コミュニケーション。&lt;br&gt;6. &lt;b&gt;支配する器官と系統：&lt;/b&gt;下垂体と松果体、目、耳、鼻。&lt;br&gt;&lt;b&gt;心理的側面：&lt;/b&gt;理性、意志、知性、論理、直感。&lt;br&gt;7. &lt;b&gt;支配する器官と系統：&lt;/b&gt;視床下部、大脳、右脳半球、中枢神経系。&lt;br&gt;&lt;b&gt;心理的側面：&lt;/b&gt;霊性、叡智、人格の統合。</translation>
    </message>
    <message>
        <source>Psychosomatic approach. Connection of energetic state of organs with psychological state.&lt;br&gt;The size of a centre on the chart shows its energy; the balance between its left and right parts shows how evenly that energy is spent.&lt;br&gt;The corridors of the chart: grey or green - norm; yellow - average deviation; red - high deviation.&lt;br&gt;The left side reflects social life (extraversion), the right side private life (introversion).&lt;br&gt;&lt;span&gt;&amp;nbsp;&lt;/span&gt;&lt;br&gt;&lt;font color=&quot;#d31145&quot;&gt;Chakra 1 - Red&lt;/font&gt;&lt;br&gt;Extreme introversion: fear of the future, insecurity.&lt;br&gt;Extreme extraversion: greed, striving for material security.&lt;br&gt;&lt;font color=&quot;#e87d1d&quot;&gt;Chakra 2 - Orange&lt;/font&gt;&lt;br&gt;Extreme introversion: guilt, low self-appraisal.&lt;br&gt;Extreme extraversion: dependence on pleasure and on others&apos; approval.&lt;br&gt;&lt;font color=&quot;#fff353&quot;&gt;Chakra 3 - Yellow&lt;/font&gt;&lt;br&gt;Extreme introversion: self-doubt, lack of will.&lt;br&gt;Extreme extraversion: striving for power and control.&lt;br&gt;&lt;font color=&quot;#00a14b&quot;&gt;Chakra 4 - Green&lt;/font&gt;&lt;br&gt;Extreme introversion: loneliness, closed feelings.&lt;br&gt;Extreme extraversion: self-sacrifice, dependence on relations.&lt;br&gt;&lt;font color=&quot;#0096d6&quot;&gt;Chakra 5 - Light blue&lt;/font&gt;&lt;br&gt;Extreme introversion: difficulty in expressing oneself.&lt;br&gt;Extreme extraversion: talkativeness, imposing one&apos;s opinion.&lt;br&gt;&lt;font color=&quot;#004693&quot;&gt;Chakra 6 - Blue&lt;/font&gt;&lt;br&gt;Extreme introversion: withdrawal into one&apos;s own ideas.&lt;br&gt;Extreme extraversion: excessive rationality, distrust of intuition.&lt;br&gt;&lt;font color=&quot;#4516a0&quot;&gt;Chakra 7 - Magenta&lt;/font&gt;&lt;br&gt;Extreme introversion: detachment from the world.&lt;br&gt;Extreme extraversion: fanaticism, loss of touch with reality.</source>
        <translation>心身医学的アプローチ。器官のエネルギー状態と心理状態の関係。&lt;br&gt;図上のセンターの大きさはそのエネルギーを示し、左右の部分のバランスはそのエネルギーがどれだけ均等に消費されているかを示します。&lt;br&gt;図の帯：灰色または緑 - 正常、黄 - 中程度の偏り、赤 - 大きな偏り。&lt;br&gt;左側は社会生活（外向性）、右側は私生活（内向性）を反映します。&lt;br&gt;&lt;span&gt;&amp;nbsp;&lt;/span&gt;&lt;br&gt;&lt;font color=&quot;#d31145&quot;&gt;チャクラ 1 - 赤&lt;/font&gt;&lt;br&gt;極端な内向性：将来への恐れ、不安感。&lt;br&gt;極端な外向性：貪欲、物質的な安定への執着。&lt;br&gt;&lt;font color=&quot;#e87d1d&quot;&gt;チャクラ 2 - オレンジ&lt;/font&gt;&lt;br&gt;極端な内向性：罪悪感、低い自己評価。&lt;br&gt;極端な外向性：快楽や他者の承認への依存。&lt;br&gt;&lt;font color=&quot;#fff353&quot;&gt;チャクラ 3 - 黄&lt;/font&gt;&lt;br&gt;極端な内向性：自信のなさ、意志の弱さ。&lt;br&gt;極端な外向性：権力と支配への執着。&lt;br&gt;&lt;font color=&quot;#00a14b&quot;&gt;チャクラ 4 - 緑&lt;/font&gt;&lt;br&gt;極端な内向性：孤独、感情を閉ざす。&lt;br&gt;極端な外向性：自己犠牲、人間関係への依存。&lt;br&gt;&lt;font color=&quot;#0096d6&quot;&gt;チャクラ 5 - 水色&lt;/font&gt;&lt;br&gt;極端な内向性：自分を表現することの難しさ。&lt;br&gt;極端な外向性：多弁、自分の意見の押し付け。&lt;br&gt;&lt;font color=&quot;#004693&quot;&gt;チャクラ 6 - 青&lt;/font&gt;&lt;br&gt;極端な内向性：自分の考えへの閉じこもり。&lt;br&gt;極端な外向性：過度の合理性、直感への不信。&lt;br&gt;&lt;font color=&quot;#4516a0&quot;&gt;チャクラ 7 - マゼンタ&lt;/font&gt;&lt;br&gt;極端な内向性：世界からの遊離。&lt;br&gt;極端な外向性：狂信、現実感の喪失。</translation>
    </message>
</context>
<context>
    <name>ChakraParam</name>
    <message>
        <source>Energy</source>
        <translation>エネルギー</translation>
    </message>
    <message>
        <source>Asymmetry</source>
        <translation>非対称性</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>アライメント</translation>
    </message>
</context>
<context>
    <name>ChakraParams</name>
    <message>
        <source>Alignment</source>
        <translation>アライメント</translation>
    </message>
    <message>
        <source>Average energy</source>
        <translation>平均エネルギー</translation>
    </message>
</context>
<context>
    <name>ChakraWidget</name>
    <message>
        <source>Nervous center info</source>
        <translation>神経センター情報</translation>
    </message>
    <message>
        <source>Chakra info</source>
        <translation>チャクラ情報</translation>
    </message>
</context>
<context>
    <name>ChakraWidgetPrivate</name>
    <message>
        <source>Alignment</source>
        <translation>アライメント</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>仕事</translation>
    </message>
    <message>
        <source>Toward others</source>
        <translation>他者に向けて</translation>
    </message>
    <message>
        <source>Social life</source>
        <translation>社会生活</translation>
    </message>
    <message>
        <source>Extravert</source>
        <translation>外向型</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>家庭</translation>
    </message>
    <message>
        <source>Toward oneself</source>
        <translation>自分に向けて</translation>
    </message>
    <message>
        <source>Inner emotions</source>
        <translation>内面の感情</translation>
    </message>
    <message>
        <source>Introvert</source>
        <translation>内向型</translation>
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
        <translation>チャクラ</translation>
    </message>
    <message>
        <source>No energy field</source>
        <translation>エネルギーフィールドなし</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>神経センター</translation>
    </message>
</context>
<context>
    <name>CompareModel</name>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Created (length)</source>
        <translation>作成日時（長さ）</translation>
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
        <translation>測定の種類</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>読み込み中...</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>すべてクリア</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>画像として保存</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>レポート</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>CSV にエクスポート</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>統計</translation>
    </message>
    <message>
        <source>Plots</source>
        <translation>プロット</translation>
    </message>
    <message>
        <source>Charts</source>
        <translation>チャート</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>クラウド</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;table align=&quot;center&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; style=&quot;background-color:#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;&amp;nbsp;Very low&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; style=&quot;background-color:#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td style=&quot;white-space:nowrap&quot;&gt;&amp;nbsp;Low&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; style=&quot;background-color:#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;&amp;nbsp;Optimal&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; style=&quot;background-color:#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;&amp;nbsp;High&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; style=&quot;background-color:#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;&amp;nbsp;Very High&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;table align=&quot;center&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; style=&quot;background-color:#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;&amp;nbsp;非常に低い&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; style=&quot;background-color:#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td style=&quot;white-space:nowrap&quot;&gt;&amp;nbsp;低い&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; style=&quot;background-color:#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;&amp;nbsp;最適&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; style=&quot;background-color:#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;&amp;nbsp;高い&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; style=&quot;background-color:#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;&amp;nbsp;非常に高い&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Neurodynamic characteristics</source>
        <translation>神経力学的特性</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>分析</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>エネルギーフィールド</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>チャクラ</translation>
    </message>
    <message>
        <source>Area diagram</source>
        <translation>面積ダイアグラム</translation>
    </message>
    <message>
        <source>Energy diagram</source>
        <translation>エネルギーダイアグラム</translation>
    </message>
    <message>
        <source>Graphs</source>
        <translation>グラフ</translation>
    </message>
    <message>
        <source>Fingers</source>
        <translation>指</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>印刷</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>バランス</translation>
    </message>
    <message>
        <source>Neurodynamic</source>
        <translation>神経力学</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>ドーシャ</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>Remove from compare ?</source>
        <translation>比較から削除しますか？</translation>
    </message>
    <message>
        <source>Loading... (%1/%2)</source>
        <translation>読み込み中... (%1/%2)</translation>
    </message>
    <message>
        <source>Compare %1</source>
        <translation>%1 を比較</translation>
    </message>
    <message>
        <source>Energy reserve</source>
        <translation type="vanished">エネルギー予備量</translation>
    </message>
    <message>
        <source>Compare %1 - plots</source>
        <translation>%1 を比較 - プロット</translation>
    </message>
    <message>
        <source>Compare %1 - charts</source>
        <translation>%1 を比較 - チャート</translation>
    </message>
    <message>
        <source>Compare %1 - cloud</source>
        <translation>%1 を比較 - クラウド</translation>
    </message>
    <message>
        <source>Compare energy field</source>
        <translation>エネルギーフィールドを比較</translation>
    </message>
    <message>
        <source>Compare diagram</source>
        <translation>比較ダイアグラム</translation>
    </message>
    <message>
        <source>Balance %1</source>
        <translation>バランス %1</translation>
    </message>
    <message>
        <source>Compare fields</source>
        <translation>フィールドを比較</translation>
    </message>
    <message>
        <source>Compare %1 Statistics</source>
        <translation>%1 の比較統計</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG ファイル (*.png)</translation>
    </message>
    <message>
        <source>Compare parameters</source>
        <translation>パラメーターを比較</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>画像全体</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>パラメーター</translation>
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
        <translation>中</translation>
    </message>
    <message>
        <source>Colored view</source>
        <translation>カラー表示</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>神経センター</translation>
    </message>
    <message>
        <source>Left energy</source>
        <translation>左側のエネルギー</translation>
    </message>
    <message>
        <source>Front energy</source>
        <translation>正面のエネルギー</translation>
    </message>
    <message>
        <source>Right energy</source>
        <translation>右側のエネルギー</translation>
    </message>
    <message>
        <source>Chakras alignment</source>
        <translation>チャクラのアライメント</translation>
    </message>
    <message>
        <source>Nervous centers alignment</source>
        <translation>神経センターのアライメント</translation>
    </message>
    <message>
        <source>Comparison report</source>
        <translation>比較レポート</translation>
    </message>
    <message>
        <source>%1 is not compared: its document has not been downloaded.</source>
        <translation>%1 は比較されません：ドキュメントがダウンロードされていません。</translation>
    </message>
    <message>
        <source>%1 is not compared: its document can&apos;t be read (%2).</source>
        <translation>%1 は比較されません：ドキュメントを読み取れません（%2）。</translation>
    </message>
    <message>
        <source>%1 is not compared: it holds no series.</source>
        <translation>%1 は比較されません：系列が含まれていません。</translation>
    </message>
    <message>
        <source>%1 is not compared: it was measured offline and has not been analysed.</source>
        <translation>%1 は比較されません：オフラインで測定され、解析されていません。</translation>
    </message>
    <message>
        <source>%1 is not compared: it has no results of an analysis.</source>
        <translation>%1 は比較されません：解析結果がありません。</translation>
    </message>
    <message>
        <source>%1 is compared without: %2.</source>
        <translation>%1 は次のものなしで比較されます：%2。</translation>
    </message>
    <message>
        <source>%1 holds no pictures.</source>
        <translation>%1 には画像がありません。</translation>
    </message>
    <message>
        <source>To compare sessions, choose two or more sessions of the same type in a session list and press &quot;Compare&quot; there. They are listed here, by type.</source>
        <translation>測定を比較するには、測定リストで同じ種類の測定を2つ以上選び、そこで「比較」を押してください。ここに種類別に表示されます。</translation>
    </message>
    <message>
        <source>Add at least one more session of this type to compare it with.</source>
        <translation>比較するには、この種類の測定をもう1つ以上追加してください。</translation>
    </message>
</context>
<context>
    <name>CustomMessageForm</name>
    <message>
        <source>Don&apos;t show this message again</source>
        <translation>今後このメッセージを表示しない</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>CustomPrintPreviewDialog</name>
    <message>
        <source>Print preview</source>
        <translation>印刷プレビュー</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>画像として保存</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>PDF として保存</translation>
    </message>
    <message>
        <source>Save as CSV</source>
        <translation>CSV として保存</translation>
    </message>
    <message>
        <source>Can&apos;t write %1: %2</source>
        <translation>%1 に書き込めません：%2</translation>
    </message>
    <message>
        <source>Can&apos;t write %1.</source>
        <translation>%1 に書き込めません。</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF ファイル (*.pdf)</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG ファイル (*.png)</translation>
    </message>
</context>
<context>
    <name>DataFile</name>
    <message>
        <source>%1 is no session document: it has no &quot;%2&quot; node.</source>
        <translation>%1 は測定ファイルではありません：「%2」ノードがありません。</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>パラメーター</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>エネルギーフィールド</translation>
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
        <translation>エネルギー</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>ドーシャ</translation>
    </message>
    <message>
        <source>Energy deviation</source>
        <translation>エネルギー偏差</translation>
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
        <translation>バランス</translation>
    </message>
    <message>
        <source>Organs and systems</source>
        <translation>器官と系統</translation>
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
        <translation>指とセクター</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>Finger</source>
        <translation>指</translation>
    </message>
    <message>
        <source>Sector</source>
        <translation>セクター</translation>
    </message>
    <message>
        <source>Energy L</source>
        <translation>エネルギー（左）</translation>
    </message>
    <message>
        <source>Energy R</source>
        <translation>エネルギー（右）</translation>
    </message>
    <message>
        <source>Form factor L</source>
        <translation>形状係数（左）</translation>
    </message>
    <message>
        <source>Form factor R</source>
        <translation>形状係数（右）</translation>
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
        <translation>データフォルダー %1 は、プロセス %2 として実行中のプログラムが使用しています。この起動はそのプログラムに引き渡されました。</translation>
    </message>
    <message>
        <source>The data folder %1 is in use by the program running as process %2 on %3. Only one program can work with a data folder: close that one first.</source>
        <translation>データフォルダー %1 は、%3 上でプロセス %2 として実行中のプログラムが使用しています。1 つのデータフォルダーを使用できるプログラムは 1 つだけです。先にそのプログラムを閉じてください。</translation>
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
        <translation>日付フィルター</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
</context>
<context>
    <name>DeviceConfigForm</name>
    <message>
        <source>Device config</source>
        <translation>デバイス設定</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>クリップボードにコピー</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>画像として保存</translation>
    </message>
    <message>
        <source>Non filtered image</source>
        <translation>フィルターなしの画像</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>元の画像を表示</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>エネルギーパレット</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>コントラストパレット</translation>
    </message>
    <message>
        <source>Show contours</source>
        <translation>輪郭を表示</translation>
    </message>
    <message>
        <source>Show image center</source>
        <translation>画像の中心を表示</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>パラメーター</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>画像サイズ</translation>
    </message>
    <message>
        <source>Ellipse dimensions</source>
        <translation>楕円のサイズ</translation>
    </message>
    <message>
        <source>Inner circle radius</source>
        <translation>内円の半径</translation>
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
        <translation>エネルギー、10&lt;sup&gt;-2&lt;/sup&gt; ジュール</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>平均発光強度</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>内側輪郭の長さ</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>内側輪郭の半径</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>外側輪郭の長さ</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>外側輪郭の半径</translation>
    </message>
    <message>
        <source>Entropy coefficient</source>
        <translation>エントロピー係数</translation>
    </message>
    <message>
        <source>Form coefficient</source>
        <translation>形状係数</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>スペクトル</translation>
    </message>
    <message>
        <source>Spectrum parameters</source>
        <translation>スペクトルパラメーター</translation>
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
        <translation>ピーク強度：</translation>
    </message>
    <message>
        <source>Spectrum width:</source>
        <translation>スペクトル幅：</translation>
    </message>
    <message>
        <source>Histogram position</source>
        <translation>ヒストグラムの位置</translation>
    </message>
    <message>
        <source>Intensity:</source>
        <translation>強度：</translation>
    </message>
    <message>
        <source>Pixel count:</source>
        <translation>ピクセル数：</translation>
    </message>
    <message>
        <source>Show filtered spectrum</source>
        <translation>フィルター後のスペクトルを表示</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>結果</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Connecting... Please wait.</source>
        <translation>接続中... お待ちください。</translation>
    </message>
    <message>
        <source>Device info</source>
        <translation>デバイス情報</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>チップ ID</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>シリアル番号</translation>
    </message>
    <message>
        <source>Noise filter</source>
        <translation>ノイズフィルター</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手動</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>レベル</translation>
    </message>
    <message>
        <source>Scan</source>
        <extracomment>Title of the group of scan settings (a noun)</extracomment>
        <translation>スキャン</translation>
    </message>
    <message>
        <source>Get image</source>
        <translation>画像を取得</translation>
    </message>
    <message>
        <source>Read parameters</source>
        <translation>パラメーターを読み込む</translation>
    </message>
    <message>
        <source>Scan serie</source>
        <extracomment>Heading of the settings of a series of scans (a noun)</extracomment>
        <translation>連続スキャン</translation>
    </message>
    <message>
        <source>Number of images</source>
        <translation>画像数</translation>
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
        <translation>デバイスパラメーター</translation>
    </message>
    <message>
        <source>%1 (not connected)</source>
        <translation>%1（未接続）</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation type="vanished">デバイスが接続されていません</translation>
    </message>
    <message>
        <source>No</source>
        <extracomment>Value of the intensity and pixel count while no histogram level is selected: none</extracomment>
        <translation type="vanished">なし</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation type="vanished">PNG ファイル (*.png)</translation>
    </message>
    <message>
        <source>Save as CSV</source>
        <translation>CSV として保存</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV ファイル (*.csv)</translation>
    </message>
</context>
<context>
    <name>DeviceInfoDialog</name>
    <message>
        <source>Device info</source>
        <translation>デバイス情報</translation>
    </message>
    <message>
        <source>Loading device info...</source>
        <translation>デバイス情報を読み込み中...</translation>
    </message>
    <message>
        <source>Error loading data</source>
        <translation>データの読み込みエラー</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>チップ ID</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>不明</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>シリアル番号</translation>
    </message>
    <message>
        <source>Initiation date</source>
        <translation>使用開始日</translation>
    </message>
    <message>
        <source>Last capture date</source>
        <translation>最終撮影日</translation>
    </message>
    <message>
        <source>Last calibration date</source>
        <translation>最終キャリブレーション日</translation>
    </message>
    <message>
        <source>Total amount of scans</source>
        <translation>総スキャン回数</translation>
    </message>
    <message>
        <source>Total amount of captures</source>
        <translation>総撮影回数</translation>
    </message>
</context>
<context>
    <name>DeviceParameter</name>
    <message>
        <source>Battery</source>
        <translation>バッテリー</translation>
    </message>
    <message>
        <source>Fan on</source>
        <translation>ファン オン</translation>
    </message>
    <message>
        <source>Fan timeout</source>
        <translation>ファンのタイムアウト</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>チップ ID</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>幅</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高さ</translation>
    </message>
    <message>
        <source>Device type</source>
        <translation>デバイスの種類</translation>
    </message>
    <message>
        <source>Power level</source>
        <translation>出力レベル</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>アドバンス</translation>
    </message>
    <message>
        <source>Black level</source>
        <translation>黒レベル</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>同期</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>周波数</translation>
    </message>
    <message>
        <source>Cable</source>
        <translation>ケーブル</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>バージョン</translation>
    </message>
    <message>
        <source>Left cut</source>
        <translation>左カット</translation>
    </message>
</context>
<context>
    <name>DeviceParametersEditor</name>
    <message>
        <source>Apply changes</source>
        <translation>変更を適用</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>プリセット</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>読み込み</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>既定値に戻す</translation>
    </message>
    <message>
        <source>The camera did not confirm the new parameters. Please try again.</source>
        <translation>カメラが新しいパラメーターを確認しませんでした。もう一度お試しください。</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>名前を入力してください</translation>
    </message>
    <message>
        <source>Preset with this name already exists.</source>
        <translation>この名前のプリセットは既に存在します。</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>Delete preset?</source>
        <translation>プリセットを削除しますか？</translation>
    </message>
    <message>
        <source>User defined</source>
        <translation>ユーザー定義</translation>
    </message>
</context>
<context>
    <name>Diagram names</name>
    <message>
        <source>Heart</source>
        <translation>心臓</translation>
    </message>
    <message>
        <source>Heart (W)</source>
        <translation>心臓 (W)</translation>
    </message>
    <message>
        <source>Kidney</source>
        <translation>腎臓</translation>
    </message>
    <message>
        <source>Kidney (W)</source>
        <translation>腎臓 (W)</translation>
    </message>
    <message>
        <source>Liver</source>
        <translation>肝臓</translation>
    </message>
    <message>
        <source>Liver (W)</source>
        <translation>肝臓 (W)</translation>
    </message>
</context>
<context>
    <name>DiagramWidget</name>
    <message>
        <source>Show labels</source>
        <translation>ラベルを表示</translation>
    </message>
    <message>
        <source>Show title</source>
        <translation>タイトルを表示</translation>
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
        <translation>この画像は PNG 画像ではありません。</translation>
    </message>
    <message>
        <source>The picture declares a size of %1 x %2 pixels, more than a camera picture can have.</source>
        <translation>画像のサイズが %1 x %2 ピクセルと宣言されていますが、これはカメラ画像のサイズを超えています。</translation>
    </message>
    <message>
        <source>The picture is damaged: %1</source>
        <translation>画像が破損しています：%1</translation>
    </message>
    <message>
        <source>Can&apos;t open %1: %2</source>
        <translation>%1 を開けません：%2</translation>
    </message>
</context>
<context>
    <name>DoshaInfo</name>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Associated with the elements</source>
        <translation>関連するエレメント</translation>
    </message>
    <message>
        <source>Governs</source>
        <translation>つかさどる機能</translation>
    </message>
    <message>
        <source>Connected with the following organs</source>
        <translation>関連する器官</translation>
    </message>
    <message>
        <source>Characteristics of imbalance may include</source>
        <translation>アンバランスの特徴として考えられるもの</translation>
    </message>
    <message>
        <source>To balance, Ayurveda recommends</source>
        <translation>バランスを整えるためにアーユルヴェーダが推奨するもの</translation>
    </message>
    <message>
        <source>Energy deviation</source>
        <translation>エネルギー偏差</translation>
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
        <translation>ヴァータ</translation>
    </message>
    <message>
        <source>air and ether (space)</source>
        <translation>風と空（エーテル）</translation>
    </message>
    <message>
        <source>movement, including breathing, circulation, and nerve impulses</source>
        <translation>呼吸、循環、神経インパルスを含む動き</translation>
    </message>
    <message>
        <source>colon, brain, thighs, bones, kidney, urinary bladder, pancreas</source>
        <translation>結腸、脳、太もも、骨、腎臓、膀胱、膵臓</translation>
    </message>
    <message>
        <source>anxiety, insomnia, dry skin, and digestive issues</source>
        <translation>不安、不眠、乾燥肌、消化の問題</translation>
    </message>
    <message>
        <source>warm and nourishing foods, routine, and practices that promote grounding and relaxation</source>
        <translation>温かく栄養のある食べ物、規則正しい生活、グラウンディングとリラクゼーションを促す実践</translation>
    </message>
    <message>
        <source>Pitta</source>
        <translation>ピッタ</translation>
    </message>
    <message>
        <source>fire and water</source>
        <translation>火と水</translation>
    </message>
    <message>
        <source>digestion, metabolism, and energy production</source>
        <translation>消化、代謝、エネルギー産生</translation>
    </message>
    <message>
        <source>small intestine, liver, spleen, gallbladder, kidney, heart, pancreas</source>
        <translation>小腸、肝臓、脾臓、胆嚢、腎臓、心臓、膵臓</translation>
    </message>
    <message>
        <source>irritability, inflammation, acidity, and skin issues</source>
        <translation>イライラ、炎症、胃酸過多、肌の問題</translation>
    </message>
    <message>
        <source>cooling and soothing foods, mindfulness, and activities that promote a calm and composed state</source>
        <translation>体を冷やし落ち着かせる食べ物、マインドフルネス、穏やかで落ち着いた状態を促す活動</translation>
    </message>
    <message>
        <source>Kapha</source>
        <translation>カパ</translation>
    </message>
    <message>
        <source>earth and water</source>
        <translation>地と水</translation>
    </message>
    <message>
        <source>structure and lubrication in the body</source>
        <translation>体の構造と潤滑</translation>
    </message>
    <message>
        <source>stomach, lungs, pericardium, triple warmer, urinary bladder, pancreas</source>
        <translation>胃、肺、心包、三焦、膀胱、膵臓</translation>
    </message>
    <message>
        <source>lethargy, weight gain, congestion, and respiratory issues</source>
        <translation>倦怠感、体重増加、うっ血、呼吸器の問題</translation>
    </message>
    <message>
        <source>warm and light foods, regular exercise, and activities that promote stimulation and warmth</source>
        <translation>温かく軽い食べ物、定期的な運動、刺激と温かさをもたらす活動</translation>
    </message>
    <message>
        <source>Ayurveda, an ancient system of medicine that originated in India, recognizes three fundamental energies or doshas: Vata, Pitta and Kapha. Each dosha is a combination of two of the five elements and governs its own functions of body and mind. Every person is born with a unique proportion of the three doshas, the constitution called Prakriti. When the doshas move away from this natural balance, the imbalance is held to cause health issues.</source>
        <translation>アーユルヴェーダはインドで生まれた古代の医学体系で、ヴァータ、ピッタ、カパという3つの基本的なエネルギー、すなわちドーシャを認めています。各ドーシャは五大元素のうち2つの組み合わせであり、心身のそれぞれの機能をつかさどります。人は誰でも3つのドーシャの固有の比率、すなわちプラクリティと呼ばれる体質を持って生まれます。ドーシャがこの本来のバランスから外れると、そのアンバランスが健康上の問題を引き起こすと考えられています。</translation>
    </message>
</context>
<context>
    <name>DoshasWidget</name>
    <message>
        <source>Energy deviation</source>
        <translation>エネルギー偏差</translation>
    </message>
    <message>
        <source>Dosha info</source>
        <translation>ドーシャ情報</translation>
    </message>
</context>
<context>
    <name>DownloadSource</name>
    <message>
        <source>Can&apos;t write %1: %2</source>
        <translation>%1 に書き込めません：%2</translation>
    </message>
    <message>
        <source>The service sent no valid data.</source>
        <translation>サービスから有効なデータが送信されませんでした。</translation>
    </message>
</context>
<context>
    <name>EditDocumentWindow</name>
    <message>
        <source>Edit document</source>
        <translation>ドキュメントを編集</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>ツールバー</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>印刷</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>切り取り</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼り付け</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>やり直し</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>太字</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>斜体</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>下線</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>左揃え</translation>
    </message>
    <message>
        <source>Align center</source>
        <translation>中央揃え</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>右揃え</translation>
    </message>
    <message>
        <source>Align justify</source>
        <translation>両端揃え</translation>
    </message>
    <message>
        <source>Font color</source>
        <translation>フォントの色</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>背景</translation>
    </message>
    <message>
        <source>Insert image</source>
        <translation>画像を挿入</translation>
    </message>
    <message>
        <source>Page setup</source>
        <translation>ページ設定</translation>
    </message>
    <message>
        <source>Print Document</source>
        <translation>ドキュメントを印刷</translation>
    </message>
    <message>
        <source>Can&apos;t print the document.</source>
        <translation>ドキュメントを印刷できません。</translation>
    </message>
    <message>
        <source>Can&apos;t create the PDF document.</source>
        <translation>PDF ドキュメントを作成できません。</translation>
    </message>
    <message>
        <source>Can&apos;t write %1: %2</source>
        <translation>%1 に書き込めません：%2</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>PDF として保存</translation>
    </message>
    <message>
        <source>The report has been edited.
Do you want to save it as PDF before closing?</source>
        <translation>レポートが編集されています。
閉じる前に PDF として保存しますか？</translation>
    </message>
</context>
<context>
    <name>EditImageWindow</name>
    <message>
        <source>Edit finger image</source>
        <translation>指の画像を編集</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>やり直し</translation>
    </message>
    <message>
        <source>Brush size</source>
        <translation>ブラシのサイズ</translation>
    </message>
    <message>
        <source>Edit ellipse</source>
        <translation>楕円を編集</translation>
    </message>
    <message>
        <source>Reset ellipse</source>
        <translation>楕円をリセット</translation>
    </message>
    <message>
        <source>Edit image</source>
        <translation>画像を編集</translation>
    </message>
    <message>
        <source>Fill color</source>
        <translation>塗りつぶしの色</translation>
    </message>
    <message>
        <source>The picture has been edited.
Do you want to save your changes?</source>
        <translation>画像が編集されています。
変更を保存しますか？</translation>
    </message>
</context>
<context>
    <name>EditOfflineExpDialog</name>
    <message>
        <source>Edit offline experiment</source>
        <translation>オフライン測定を編集</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>変更を保存</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Can&apos;t write the finger picture %1. The picture stays as it was.</source>
        <translation>指の画像 %1 に書き込めません。画像は元のままです。</translation>
    </message>
    <message>
        <source>The finger pictures you edited are not saved yet.
Do you want to save your changes?</source>
        <translation>編集した指の画像はまだ保存されていません。
変更を保存しますか？</translation>
    </message>
    <message>
        <source>Can&apos;t write the session file %1: %2
The edited pictures are kept: save them again, or close without saving.</source>
        <translation>測定ファイル %1 に書き込めません: %2
編集した画像はそのまま残っています。もう一度保存するか、保存せずに閉じてください。</translation>
    </message>
</context>
<context>
    <name>EditStyleForm</name>
    <message>
        <source>Apply style</source>
        <translation>スタイルを適用</translation>
    </message>
</context>
<context>
    <name>EnergyAnalysisPage</name>
    <message>
        <source>Energy Scan Analysis</source>
        <translation>エネルギースキャン分析</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>画像として保存</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>情報</translation>
    </message>
</context>
<context>
    <name>EnergyAreaDiagramPage</name>
    <message>
        <source>Area diagram</source>
        <translation>面積ダイアグラム</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>画像として保存</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>See optimal area diagram</source>
        <translation>最適な面積ダイアグラムを表示</translation>
    </message>
    <message>
        <source>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;Low&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;Lowered&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;Optimal&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;Increased&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;High&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;低い&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;やや低い&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;最適&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;やや高い&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;高い&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</translation>
    </message>
</context>
<context>
    <name>EnergyBalancePage</name>
    <message>
        <source>Energy balance</source>
        <translation>エネルギーバランス</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>画像として保存</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;Low&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;Lowered&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;Optimal&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;Increased&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;High&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;低い&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;やや低い&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;最適&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;やや高い&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;高い&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</translation>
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
        <translation>エネルギー</translation>
    </message>
    <message>
        <source>J</source>
        <translation>J</translation>
    </message>
    <message>
        <source>Very low</source>
        <translation>非常に低い</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>低い</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>Organs</comment>
        <translation>正常</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Organs</comment>
        <translation>高い</translation>
    </message>
    <message>
        <source>Very high</source>
        <comment>Organs</comment>
        <translation>非常に高い</translation>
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
        <translation>バイオリズム</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>画像として保存</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>情報</translation>
    </message>
</context>
<context>
    <name>EnergyChakrasPage</name>
    <message>
        <source>Chakras</source>
        <translation>チャクラ</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>画像として保存</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>To use individual music you need to have Tandrel</source>
        <translation>個別の音楽を使用するには Tandrel が必要です</translation>
    </message>
    <message>
        <source>See balanced view</source>
        <translation>バランスビューを表示</translation>
    </message>
    <message>
        <source>Colored view</source>
        <translation>カラー表示</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>神経センター</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>説明</translation>
    </message>
</context>
<context>
    <name>EnergyDiagramPage</name>
    <message>
        <source>Energy diagram</source>
        <translation>エネルギーダイアグラム</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>画像として保存</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>See optimal energy diagram</source>
        <translation>最適なエネルギーダイアグラムを表示</translation>
    </message>
    <message>
        <source>Show area diagram</source>
        <translation>面積ダイアグラムを表示</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;Low&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;Lowered&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;Optimal&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;Increased&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;High&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;低い&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;やや低い&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;最適&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;やや高い&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;高い&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</translation>
    </message>
</context>
<context>
    <name>EnergyDoshasPage</name>
    <message>
        <source>Doshas</source>
        <translation>ドーシャ</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>画像として保存</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>情報</translation>
    </message>
</context>
<context>
    <name>EnergyFieldPage</name>
    <message>
        <source>Energy</source>
        <translation>エネルギー</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>元の画像を表示</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>エネルギーパレット</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>コントラストパレット</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>画像として保存</translation>
    </message>
    <message>
        <source>Save all pictures</source>
        <translation>すべての画像を保存</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>情報</translation>
    </message>
</context>
<context>
    <name>EnergyFingersPage</name>
    <message>
        <source>Fingers</source>
        <translation>指</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>元の画像を表示</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>エネルギーパレット</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>コントラストパレット</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>画像として保存</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>情報</translation>
    </message>
</context>
<context>
    <name>EnergyOrgansPage</name>
    <message>
        <source>Organs energy</source>
        <translation>器官エネルギー</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>画像として保存</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>情報</translation>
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
        <translation>器官と系統</translation>
    </message>
    <message>
        <source>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;Low&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;Lowered&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;Optimal&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;Increased&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;High&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;低い&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;やや低い&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;最適&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;やや高い&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;高い&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</translation>
    </message>
</context>
<context>
    <name>EnergyProductsPage</name>
    <message>
        <source>Information</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>PDF として保存</translation>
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
        <translation>画像として保存</translation>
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
        <translation>エネルギーレベル</translation>
    </message>
    <message>
        <source>Left - Right balance (sympathetic - parasympathetic)</source>
        <translation>左右バランス（交感神経 - 副交感神経）</translation>
    </message>
    <message>
        <source>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;Low&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;Lowered&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;Optimal&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;Increased&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;High&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;低い&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;やや低い&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;最適&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;やや高い&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;高い&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</translation>
    </message>
</context>
<context>
    <name>EnergyWindow</name>
    <message>
        <source>Fingers</source>
        <translation>指</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>元の画像を表示</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>エネルギーパレット</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>コントラストパレット</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>画像として保存</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>エネルギー</translation>
    </message>
    <message>
        <source>Save all pictures</source>
        <translation>すべての画像を保存</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>チャクラ</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>神経センター</translation>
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
        <translation>ドーシャ</translation>
    </message>
    <message>
        <source>Vertebras</source>
        <translation>椎骨</translation>
    </message>
    <message>
        <source>Area diagram</source>
        <translation>面積ダイアグラム</translation>
    </message>
    <message>
        <source>Energy diagram</source>
        <translation>エネルギーダイアグラム</translation>
    </message>
    <message>
        <source>Organs energy</source>
        <translation>器官エネルギー</translation>
    </message>
    <message>
        <source>Biorhythms</source>
        <translation>バイオリズム</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>PDF として保存</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>エネルギーフィールド</translation>
    </message>
    <message>
        <source>Yin Yang</source>
        <translation>陰陽</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>バランス</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>分析</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>製品</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>レポート</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>CSV にエクスポート</translation>
    </message>
    <message>
        <source>Hover over to see description</source>
        <translation>マウスを合わせると説明が表示されます</translation>
    </message>
    <message>
        <source>To use individual music you need to have Tandrel (&lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;)</source>
        <translation>個別の音楽を使用するには Tandrel（&lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;）が必要です</translation>
    </message>
    <message>
        <source>How to interprete?</source>
        <translation>解釈のしかた</translation>
    </message>
    <message>
        <source>Energy reserve</source>
        <translation>エネルギー予備量</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>読み込み中...</translation>
    </message>
    <message>
        <source>(parameters)</source>
        <translation>（パラメーター）</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG ファイル (*.png)</translation>
    </message>
    <message>
        <source>Can&apos;t write %1.</source>
        <translation>%1 に書き込めません。</translation>
    </message>
    <message>
        <source>Save energy field</source>
        <translation>エネルギーフィールドを保存</translation>
    </message>
    <message>
        <source>(energy field)</source>
        <translation>（エネルギーフィールド）</translation>
    </message>
    <message>
        <source>(area diagram)</source>
        <translation>（面積ダイアグラム）</translation>
    </message>
    <message>
        <source>(energy diagram)</source>
        <translation>（エネルギーダイアグラム）</translation>
    </message>
    <message>
        <source>(balance %1)</source>
        <translation>（バランス %1）</translation>
    </message>
    <message>
        <source>(biorhythms)</source>
        <translation>（バイオリズム）</translation>
    </message>
    <message>
        <source>(fingers)</source>
        <translation>（指）</translation>
    </message>
    <message>
        <source>(organs energy)</source>
        <translation>（器官エネルギー）</translation>
    </message>
    <message>
        <source>(yin yang)</source>
        <translation>（陰陽）</translation>
    </message>
    <message>
        <source>Select a directory to save the pictures</source>
        <translation>画像を保存するフォルダーを選択</translation>
    </message>
    <message>
        <source>(organs balance)</source>
        <translation>（器官バランス）</translation>
    </message>
    <message>
        <source>These pictures could not be written:
%1</source>
        <translation>次の画像を書き込めませんでした：
%1</translation>
    </message>
    <message>
        <source>Save music</source>
        <translation>音楽を保存</translation>
    </message>
    <message>
        <source>(music)</source>
        <translation>（音楽）</translation>
    </message>
    <message>
        <source>MP3 files (*.mp3)</source>
        <translation>MP3 ファイル (*.mp3)</translation>
    </message>
    <message>
        <source>Creating music based on of this center alignment</source>
        <translation>このセンターのアライメントに基づいて音楽を作成</translation>
    </message>
    <message>
        <source>Creating music based on of this chakra alignment</source>
        <translation>このチャクラのアライメントに基づいて音楽を作成</translation>
    </message>
    <message>
        <source>The music could not be written: %1</source>
        <translation>音楽を書き込めませんでした：%1</translation>
    </message>
    <message>
        <source>(Conclusions)</source>
        <translation type="vanished">（結論）</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>ダウンロードに失敗しました：%1</translation>
    </message>
    <message>
        <source>(products)</source>
        <translation>（製品）</translation>
    </message>
    <message>
        <source>Here you can see the actual sectors distribution for each finger by clicking on any finger – pop-up window will appear.&lt;br&gt;&lt;br&gt;Click the pallet button (in the top left corner of the pop-up window) to see the raw image in a grey-scale mode.&lt;br&gt;This mode uses 256 grades, so it is much more informative in terms of visual analysis than colored mode with only 10 grades.</source>
        <translation>指をクリックするとポップアップウィンドウが表示され、各指の実際のセクター配置を確認できます。&lt;br&gt;&lt;br&gt;ポップアップウィンドウ左上のパレットボタンをクリックすると、元の画像をグレースケールで表示できます。&lt;br&gt;このモードは256階調を使用するため、10階調しかないカラーモードよりも視覚的な分析においてはるかに多くの情報が得られます。</translation>
    </message>
    <message>
        <source>This tab should be used for visual assessment of the glow in order to find abnormal emissions.&lt;br&gt;&lt;br&gt;The light around the body model is not a photograph: it is a projection of the sectors of all ten finger pictures onto the zones of the body that the sectors stand for, drawn in artificial colours. The left and right views show the two sides, the middle view the front.&lt;br&gt;&lt;br&gt;Look for places where the glow is much narrower or much wider than around the rest of the body, for gaps in the outline and for single bright spots. Hover over a part of the glow to see which finger sector it comes from; click it to open that finger.&lt;br&gt;&lt;br&gt;The number in the title is the energy of the front view in 10&lt;sup&gt;-2&lt;/sup&gt; Joules. The raw grey-scale pictures of the fingers are on the &quot;Fingers&quot; tab.</source>
        <translation>このタブは、異常な放射を見つけるために発光を視覚的に評価するためのものです。&lt;br&gt;&lt;br&gt;人体モデルの周囲の光は写真ではありません。10本すべての指の画像のセクターを、それぞれのセクターが表す体の領域に投影し、人工的な色で描いたものです。左右のビューは両側面を、中央のビューは正面を示します。&lt;br&gt;&lt;br&gt;発光が体の他の部分より著しく狭い、または広い箇所、輪郭の途切れ、孤立した明るい点を探してください。発光の一部にマウスを合わせると、それがどの指のセクターに由来するかが表示され、クリックするとその指が開きます。&lt;br&gt;&lt;br&gt;タイトルの数値は正面ビューのエネルギー（単位 10&lt;sup&gt;-2&lt;/sup&gt; ジュール）です。指の元のグレースケール画像は「指」タブにあります。</translation>
    </message>
    <message>
        <source>&quot;Yin – Yang balance&quot; program is about 12 energy meridians based on the Traditional Chinese Medicine (TCM).&lt;br&gt;&lt;br&gt;Each meridian is fed by sectors of the finger pictures: the sectors of the left hand give the meridian&apos;s left side, those of the right hand its right side. Select a meridian in the list to see its course on the body, its finger sectors and its description.&lt;br&gt;&lt;br&gt;Two values are given for every meridian, in brackets after its name and as the two squares before it: the energy (the left square), the mean energy of its sectors in 10&lt;sup&gt;-2&lt;/sup&gt; Joules, and the balance (the right square), how close the energies of its left and right side are, 100% meaning equal.&lt;br&gt;&lt;br&gt;A meridian that has sectors on one hand only has no second side to compare, so it shows no balance and its right square stays empty.</source>
        <translation>「陰陽バランス」プログラムは、伝統中国医学（TCM）に基づく12本のエネルギー経絡を扱います。&lt;br&gt;&lt;br&gt;各経絡には指の画像のセクターからデータが供給されます。左手のセクターが経絡の左側を、右手のセクターが右側を構成します。一覧で経絡を選択すると、体表での走行、対応する指のセクター、説明が表示されます。&lt;br&gt;&lt;br&gt;各経絡には2つの値が、名前の後の括弧内と名前の前にある2つの四角で示されます。エネルギー（左の四角）はそのセクターの平均エネルギーで単位は 10&lt;sup&gt;-2&lt;/sup&gt; ジュール、バランス（右の四角）は左右のエネルギーがどれだけ近いかを示し、100% は等しいことを意味します。&lt;br&gt;&lt;br&gt;片手にしかセクターがない経絡には比較する反対側がないため、バランスは表示されず、右の四角は空のままです。</translation>
    </message>
    <message>
        <source>In this tab you see integral parameters of the whole scan. They are available for full scans and for stress scans.&lt;br&gt;&lt;br&gt;&lt;b&gt;Stress&lt;/b&gt; – the tension of the nervous system: &quot;Calm&quot; 0.0 to 2.0, &quot;Optimal&quot; 2.0 to 3.0, &quot;Increased&quot; 3.0 to 4.0, &quot;High&quot; 4.0 to 6.0, &quot;Very high&quot; 6.0 to 8.0, &quot;Excessive&quot; 8.0 to 10.0.&lt;br&gt;&lt;br&gt;&lt;b&gt;Energy&lt;/b&gt; – the energy reserve of the whole body: &quot;Low&quot; below 20, &quot;Lowered&quot; 20 to 40, &quot;Optimal&quot; 40 to 60, &quot;Heightened&quot; 60 to 80, &quot;High&quot; above 80.&lt;br&gt;&lt;br&gt;&lt;b&gt;Organs balance&lt;/b&gt; – how evenly the energy of the paired organs is shared between the left and the right side: &quot;Very low&quot; below 40%, &quot;Low&quot; 40% to 70%, &quot;Optimal&quot; 70% to 100%.&lt;br&gt;&lt;br&gt;&lt;b&gt;Organs disbalance, %&lt;/b&gt; – which side dominates and how strongly; negative values mean the left hand, positive values the right hand: &quot;Optimal&quot; -5 to 5, &quot;Medium&quot; 5 to 10, &quot;High&quot; 10 to 15 either way.&lt;br&gt;&lt;br&gt;&lt;b&gt;Number of organs in disbalance&lt;/b&gt; – how many organs have more energy on the left (left bar) and on the right (right bar): &quot;Optimal&quot; up to 5, &quot;Medium&quot; 5 to 10, &quot;High&quot; above 10.&lt;br&gt;&lt;br&gt;&lt;b&gt;Averaged disbalance energy&lt;/b&gt; – how large the difference between the sides is, in 10&lt;sup&gt;-2&lt;/sup&gt; Joules: &quot;Optimal&quot; up to 1.5, &quot;Medium&quot; 1.5 to 2.3, &quot;High&quot; above 2.3.</source>
        <translation>このタブには、スキャン全体の統合パラメーターが表示されます。フルスキャンとストレススキャンで利用できます。&lt;br&gt;&lt;br&gt;&lt;b&gt;ストレス&lt;/b&gt; – 神経系の緊張度：「穏やか」0.0～2.0、「最適」2.0～3.0、「やや高い」3.0～4.0、「高い」4.0～6.0、「非常に高い」6.0～8.0、「過剰」8.0～10.0。&lt;br&gt;&lt;br&gt;&lt;b&gt;エネルギー&lt;/b&gt; – 体全体のエネルギー予備量：「低い」20 未満、「やや低い」20～40、「最適」40～60、「やや高い」60～80、「高い」80 超。&lt;br&gt;&lt;br&gt;&lt;b&gt;器官バランス&lt;/b&gt; – 対になった器官のエネルギーが左右でどれだけ均等に分かれているか：「非常に低い」40% 未満、「低い」40%～70%、「最適」70%～100%。&lt;br&gt;&lt;br&gt;&lt;b&gt;器官アンバランス、%&lt;/b&gt; – どちら側がどの程度優位か。負の値は左手、正の値は右手を意味します：「最適」-5～5、「中程度」5～10、「高い」いずれの方向も 10～15。&lt;br&gt;&lt;br&gt;&lt;b&gt;アンバランス器官数&lt;/b&gt; – 左側のエネルギーが多い器官（左のバー）と右側のエネルギーが多い器官（右のバー）の数：「最適」5 まで、「中程度」5～10、「高い」10 超。&lt;br&gt;&lt;br&gt;&lt;b&gt;平均アンバランスエネルギー&lt;/b&gt; – 左右の差の大きさ（単位 10&lt;sup&gt;-2&lt;/sup&gt; ジュール）：「最適」1.5 まで、「中程度」1.5～2.3、「高い」2.3 超。</translation>
    </message>
    <message>
        <source>Value for each organ and system is based on Area parameter of glow: ratio between the calibration cylinder and finger glow.&lt;br&gt;&lt;br&gt;The left circle shows the sectors of the left hand, the right circle those of the right hand. The green ring is the optimal range from -1 to 1; points inside it are lowered (below -1) or low (below -2), points outside it heightened (above 1) or high (above 2). &quot;See optimal area diagram&quot; draws the optimal range as a reference.&lt;br&gt;&lt;br&gt;A sector that differs much between the left and the right diagram shows an imbalance of that organ or system: compare the two sides sector by sector. Differences that come back in several scans matter more than a single one. Click a sector to open its finger picture.</source>
        <translation>各器官と系統の値は、発光の面積パラメーター、すなわち指の発光とキャリブレーションシリンダーの発光との比に基づいています。&lt;br&gt;&lt;br&gt;左の円は左手のセクター、右の円は右手のセクターを示します。緑のリングは -1～1 の最適範囲です。リングの内側の点はやや低い（-1 未満）または低い（-2 未満）、外側の点はやや高い（1 超）または高い（2 超）ことを示します。「最適な面積ダイアグラムを表示」を使うと、最適範囲が参照用に描かれます。&lt;br&gt;&lt;br&gt;左右のダイアグラムで大きく異なるセクターは、その器官または系統のアンバランスを示します。セクターごとに左右を比較してください。複数回のスキャンで繰り返し現れる差は、1回限りの差よりも重要です。セクターをクリックすると、その指の画像が開きます。</translation>
    </message>
    <message>
        <source>Value for each organ and system is based on Energy parameter (Area * Intensity * Correction coefficient).&lt;br&gt;&lt;br&gt;The values are in 10&lt;sup&gt;-2&lt;/sup&gt; Joules: up to 2 low, 2 to 4 lowered, 4 to 6 optimal, 6 to 8 heightened, above 8 high. The energy reserve under the diagram tells how much energy the body has to spare.&lt;br&gt;&lt;br&gt;As on the area diagram, the left circle is the left hand and the right circle the right hand; a sector that differs much between the two shows an imbalance of that organ or system.&lt;br&gt;&lt;br&gt;&quot;Show area diagram&quot; lays the area values over the energy values. Sectors whose energy is well above what their area suggests are marked yellow, those well below it red, the others green.</source>
        <translation>各器官と系統の値は、エネルギーパラメーター（面積 * 強度 * 補正係数）に基づいています。&lt;br&gt;&lt;br&gt;値の単位は 10&lt;sup&gt;-2&lt;/sup&gt; ジュールです：2 までは低い、2～4 はやや低い、4～6 は最適、6～8 はやや高い、8 超は高い。ダイアグラムの下のエネルギー予備量は、体にどれだけエネルギーの余裕があるかを示します。&lt;br&gt;&lt;br&gt;面積ダイアグラムと同様に、左の円は左手、右の円は右手です。両者で大きく異なるセクターは、その器官または系統のアンバランスを示します。&lt;br&gt;&lt;br&gt;「面積ダイアグラムを表示」を使うと、面積の値がエネルギーの値に重ねて表示されます。面積から想定されるよりもエネルギーが大きく上回るセクターは黄、大きく下回るセクターは赤、その他は緑で示されます。</translation>
    </message>
    <message>
        <source>List of organs and systems that have sectors on both hands. Pay attention to the highlighted columns and also the highest and lowest columns, even if they are not highlighted.&lt;br&gt;Dimmed columns – imbalance is below 20%, normal.&lt;br&gt;Highlighted columns – imbalanced state, significant (over 20%) difference of energy between left and right hands.&lt;br&gt;Temporary imbalance can happen almost for any organ or system – it can be a normal adaptation reaction of the organism to any internal or external processes/influences.&lt;br&gt;It is important for the interpretation to see results of several scans for the given person and find the columns that are frequently or constantly imbalanced.&lt;br&gt;For example, if some column is highlighted only in 1 scan from 4 – it is most probably some temporary adaptation. Nothing to worry about.&lt;br&gt;Imbalance higher than 40% is considered as significant even if captured only once. See the actual imbalance value on the &quot;Organs energy&quot; tab.&lt;br&gt;&lt;i&gt;&lt;b&gt;Hint&lt;/b&gt;: Find maximum 3 most imbalanced organs and concentrate on them.&lt;/i&gt;</source>
        <translation>両手にセクターを持つ器官と系統の一覧です。強調表示された棒と、強調表示されていなくても最も高い棒と最も低い棒に注目してください。&lt;br&gt;薄く表示された棒 – アンバランスが 20% 未満で、正常です。&lt;br&gt;強調表示された棒 – アンバランスな状態で、左右の手のエネルギー差が大きい（20% 超）ことを示します。&lt;br&gt;一時的なアンバランスはほぼすべての器官や系統で起こり得ます。これは内外のさまざまなプロセスや影響に対する生体の正常な適応反応である場合があります。&lt;br&gt;解釈にあたっては、同じ人物の複数回のスキャン結果を確認し、頻繁にまたは常にアンバランスになっている棒を見つけることが重要です。&lt;br&gt;たとえば、ある棒が4回のスキャンのうち1回だけ強調表示されている場合、それはおそらく一時的な適応であり、心配はいりません。&lt;br&gt;40% を超えるアンバランスは、1回だけでも重要とみなされます。実際のアンバランス値は「器官エネルギー」タブで確認してください。&lt;br&gt;&lt;i&gt;&lt;b&gt;ヒント&lt;/b&gt;：最もアンバランスな器官を最大3つ見つけ、それらに集中してください。&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Full list of organs and systems and corresponding Energy and Balance levels.&lt;br&gt;Values are the same as on the &quot;Balance&quot; tab and &quot;Energy reserve&quot; diagrams + average values for the whole system.&lt;br&gt;Here you can assess not only the Energy and Balance parameters, but also make a visual analysis of the glow and see which sectors are taken into consideration.&lt;br&gt;Left square represents Energy value, while right square represents Balance value. Actual values are given in the brackets right after the name of the organ or system in the same sequence.&lt;br&gt;In the Digestive system most of the organs have sectors only on one hand – henceforth they do not have the Balance parameter (as it can’t be calculated). For these organs you can see only the Energy parameter.</source>
        <translation>すべての器官と系統、およびそれぞれのエネルギーとバランスのレベルの一覧です。&lt;br&gt;値は「バランス」タブと「エネルギー予備量」ダイアグラムと同じで、系統全体の平均値が加わります。&lt;br&gt;ここではエネルギーとバランスのパラメーターを評価できるだけでなく、発光を視覚的に分析し、どのセクターが考慮されているかを確認できます。&lt;br&gt;左の四角はエネルギー値、右の四角はバランス値を表します。実際の値は、器官または系統の名前のすぐ後の括弧内に同じ順序で示されます。&lt;br&gt;消化器系では大半の器官が片手にしかセクターを持たないため、バランスのパラメーターはありません（計算できないため）。これらの器官ではエネルギーのパラメーターのみ確認できます。</translation>
    </message>
    <message>
        <source>This graph is dependent on the date of birth as all 3 biorhythms – physical, emotional and intellectual, are calculated from this date. If there is no date of birth assigned to the Card – you will not see Biorhythms tab in the scan results.&lt;br&gt;&lt;br&gt;Each cycle has its own length (wavelength). You can select the months for which you want to see the forecast.&lt;br&gt;&lt;br&gt;Pay attention to the days when all 3 cycles are at the bottom (hypofunction). These days may represent difficult period for the person. Ask the person to be more careful on such days.</source>
        <translation>このグラフは生年月日に依存します。身体・感情・知性の3つのバイオリズムはすべてこの日付から計算されるためです。カードに生年月日が登録されていない場合、スキャン結果に「バイオリズム」タブは表示されません。&lt;br&gt;&lt;br&gt;各サイクルには固有の長さ（波長）があります。予測を表示する月を選択できます。&lt;br&gt;&lt;br&gt;3つのサイクルがすべて底（機能低下）にある日に注意してください。その日はその人にとって困難な時期となる可能性があります。そのような日はより注意して過ごすよう伝えてください。</translation>
    </message>
    <message>
        <source>(Energy report)</source>
        <translation>（エネルギーレポート）</translation>
    </message>
    <message>
        <source>The music could not be made: its sound %1 is missing.</source>
        <translation>音楽を作成できませんでした：サウンド %1 がありません。</translation>
    </message>
    <message>
        <source>The music was saved to %1.</source>
        <translation>音楽を %1 に保存しました。</translation>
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
        <translation>最低エネルギー</translation>
    </message>
    <message>
        <source>No organ or system has an energy below the optimal zone.</source>
        <translation>最適ゾーンを下回るエネルギーの器官または系統はありません。</translation>
    </message>
    <message>
        <source>Largest imbalance</source>
        <translation>最大のアンバランス</translation>
    </message>
    <message>
        <source>No paired organ differs by more than %1% between the left and the right side.</source>
        <translation type="vanished">左右で %1% を超えて異なる対の器官はありません。</translation>
    </message>
    <message>
        <source>No organ is in disbalance.</source>
        <translation>アンバランスな器官はありません。</translation>
    </message>
    <message>
        <source>Number of organs in disbalance: %1 on the left side, %2 on the right side.</source>
        <translation>アンバランス器官数：左側 %1、右側 %2。</translation>
    </message>
    <message>
        <source>No paired organ or system differs by more than %1% between the left and the right side.</source>
        <translation>左右で %1% を超えて異なる対の器官または系統はありません。</translation>
    </message>
    <message>
        <source>This session was measured offline and has not been analysed: the service computes its results when the session is uploaded. Until then only its finger pictures are shown.</source>
        <translation>このセッションはオフラインで測定され、まだ分析されていません。セッションをアップロードすると、サービスが結果を計算します。それまでは指の画像のみが表示されます。</translation>
    </message>
    <message>
        <source>This session has no results of an analysis: they are drawn from all ten fingers, and %1 of them were measured.</source>
        <translation>このセッションには分析結果がありません。結果は10本すべての指から求められますが、測定されたのはそのうち%1本です。</translation>
    </message>
    <message>
        <source>This session has no results of an analysis: the service has drawn none from its finger pictures.</source>
        <translation>このセッションには分析結果がありません。サービスは指の画像から結果を得られませんでした。</translation>
    </message>
</context>
<context>
    <name>EnergyYinYangPage</name>
    <message>
        <source>Yin – Yang balance</source>
        <translation>陰陽バランス</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>画像として保存</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>情報</translation>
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
        <translation>経絡</translation>
    </message>
    <message>
        <source>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;Low&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;Lowered&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;Optimal&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;Increased&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;High&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;低い&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;やや低い&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;最適&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;やや高い&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;高い&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>説明</translation>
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
        <translation>相対単位</translation>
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
        <translation>エネルギー</translation>
    </message>
</context>
<context>
    <name>ExpLastModel</name>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Created (length)</source>
        <translation>作成日時（長さ）</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>作成日時</translation>
    </message>
</context>
<context>
    <name>ExpLastWidget</name>
    <message>
        <source>Last scans</source>
        <translation>最近のスキャン</translation>
    </message>
</context>
<context>
    <name>ExpListContainer</name>
    <message>
        <source>Experiments</source>
        <translation>測定</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>比較</translation>
    </message>
    <message>
        <source>Send...</source>
        <translation>送信...</translation>
    </message>
    <message>
        <source>Send to user</source>
        <translation>ユーザーに送信</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>フィルター</translation>
    </message>
    <message>
        <source>Filter by date</source>
        <translation>日付で絞り込み</translation>
    </message>
    <message>
        <source>Filter by type</source>
        <translation>種類で絞り込み</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>切り取り</translation>
    </message>
    <message>
        <source>Cut to paste in other card</source>
        <translation>切り取って別のカードに貼り付け</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼り付け</translation>
    </message>
    <message>
        <source>Paste experiment</source>
        <translation>測定を貼り付け</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>ラベル</translation>
    </message>
    <message>
        <source>Type to search...</source>
        <translation>検索...</translation>
    </message>
    <message>
        <source>Add a note</source>
        <translation>メモを追加</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>変更を保存</translation>
    </message>
    <message>
        <source>Type to enter text...</source>
        <translation>テキストを入力...</translation>
    </message>
    <message>
        <source>All</source>
        <translation>すべて</translation>
    </message>
    <message>
        <source>No label</source>
        <translation>ラベルなし</translation>
    </message>
    <message>
        <source>Empty label</source>
        <translation>空のラベル</translation>
    </message>
    <message>
        <source>Edit labels...</source>
        <translation>ラベルを編集...</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>Delete experiment?</source>
        <translation>測定を削除しますか？</translation>
    </message>
    <message>
        <source>Please enter LOGIN of the %1 user whom to send experiment to.</source>
        <translation>測定の送信先となる %1 ユーザーのログイン名を入力してください。</translation>
    </message>
    <message>
        <source>Error sending experiment.</source>
        <translation>測定の送信中にエラーが発生しました。</translation>
    </message>
    <message>
        <source> Invalid login.</source>
        <translation> ログイン名が無効です。</translation>
    </message>
    <message>
        <source> Experiment already sent.</source>
        <translation> 測定は既に送信されています。</translation>
    </message>
    <message>
        <source>Experiment has been sent.</source>
        <translation>測定を送信しました。</translation>
    </message>
    <message>
        <source>The note of the session of %1 is not saved.
Do you want to save it?</source>
        <translation>%1 の測定のメモは保存されていません。
保存しますか？</translation>
    </message>
    <message>
        <source>Can&apos;t save the note of the session of %1: %2</source>
        <translation>%1 の測定のメモを保存できません: %2</translation>
    </message>
</context>
<context>
    <name>ExpListModel</name>
    <message>
        <source>Created (length)</source>
        <translation>作成日時（長さ）</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>作成日時</translation>
    </message>
</context>
<context>
    <name>ExpListView</name>
    <message>
        <source>Loading...</source>
        <translation>読み込み中...</translation>
    </message>
    <message>
        <source>Error loading experiment file.</source>
        <translation>測定ファイルの読み込みエラー。</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>ダウンロードに失敗しました：%1</translation>
    </message>
    <message>
        <source>the document did not arrive complete</source>
        <translation>ドキュメントを完全に受信できませんでした</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
</context>
<context>
    <name>ExpListWidget</name>
    <message>
        <source>Energy scans</source>
        <translation>エネルギースキャン</translation>
    </message>
</context>
<context>
    <name>ExpRecvModel</name>
    <message>
        <source>From user</source>
        <translation>送信元ユーザー</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Created (length)</source>
        <translation>作成日時（長さ）</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>作成日時</translation>
    </message>
</context>
<context>
    <name>ExpRecvWidget</name>
    <message>
        <source>Received scans</source>
        <translation>受信したスキャン</translation>
    </message>
</context>
<context>
    <name>ExpTypesModel</name>
    <message>
        <source>Full Scan</source>
        <translation>フルスキャン</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>ストレススキャン</translation>
    </message>
    <message>
        <source>One Finger Scan</source>
        <translation>1本指スキャン</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>環境</translation>
    </message>
    <message>
        <source>Before-After</source>
        <translation>ビフォー・アフター</translation>
    </message>
    <message>
        <source>Meditation Scan</source>
        <translation>瞑想スキャン</translation>
    </message>
</context>
<context>
    <name>ExperimentPropertyModel</name>
    <message>
        <source>Invalid return value.</source>
        <translation>無効な戻り値です。</translation>
    </message>
</context>
<context>
    <name>ExperimentTempFile</name>
    <message>
        <source>The environment series of %1 started %2 was not uploaded: %3 It is kept and sent again at the next start.</source>
        <translation>%1 の環境シリーズ（%2 開始）はアップロードされませんでした: %3 保持され、次回起動時に再送信されます。</translation>
    </message>
    <message>
        <source>Its session type %1 is unknown.</source>
        <translation>測定の種類 %1 は不明です。</translation>
    </message>
    <message>
        <source>The environment series of %1 started %2 was recorded under the login %3. It is kept and uploaded when %3 logs in.</source>
        <translation>%1 の環境シリーズ（開始 %2）は、ログイン %3 で記録されました。保持され、%3 がログインしたときにアップロードされます。</translation>
    </message>
</context>
<context>
    <name>ExportFingerParamsDialog</name>
    <message>
        <source>Export options</source>
        <translation>エクスポートオプション</translation>
    </message>
    <message>
        <source>Sectors</source>
        <translation>セクター</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>すべて選択</translation>
    </message>
    <message>
        <source>Unselect all</source>
        <translation>すべて選択解除</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>パラメーター</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>画像全体</translation>
    </message>
    <message>
        <source>Please select at least one parameter and sector</source>
        <translation>パラメーターとセクターをそれぞれ1つ以上選択してください</translation>
    </message>
</context>
<context>
    <name>ExtTextBrowser</name>
    <message>
        <source>Loading images...</source>
        <translation>画像を読み込み中...</translation>
    </message>
</context>
<context>
    <name>ExtTextEdit</name>
    <message>
        <source>Resize image...</source>
        <translation>画像のサイズを変更...</translation>
    </message>
    <message>
        <source>Copy image to clipboard</source>
        <translation>画像をクリップボードにコピー</translation>
    </message>
    <message>
        <source>Select an image</source>
        <translation>画像を選択</translation>
    </message>
    <message>
        <source>JPEG (*.jpg *jpeg)
PNG (*.png)</source>
        <translation>JPEG 画像 (*.jpg *jpeg)
PNG 画像 (*.png)</translation>
    </message>
    <message>
        <source>Can&apos;t insert %1: it is no picture, and larger than %2 as text.</source>
        <translation>%1 を挿入できません：画像ではなく、テキストとしては %2 より大きいためです。</translation>
    </message>
</context>
<context>
    <name>Finger names</name>
    <message>
        <source>Whole image</source>
        <translation>画像全体</translation>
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
        <translation>心臓</translation>
    </message>
    <message>
        <source>Heart (W)</source>
        <translation>心臓 (W)</translation>
    </message>
    <message>
        <source>Hormonal system</source>
        <translation>内分泌系</translation>
    </message>
    <message>
        <source>Hormonal system (W)</source>
        <translation>内分泌系 (W)</translation>
    </message>
    <message>
        <source>Immune system</source>
        <translation>免疫系</translation>
    </message>
    <message>
        <source>Immune system (W)</source>
        <translation>免疫系 (W)</translation>
    </message>
    <message>
        <source>Jaw</source>
        <translation>顎</translation>
    </message>
    <message>
        <source>Jaw (W)</source>
        <translation>顎 (W)</translation>
    </message>
    <message>
        <source>Kidney</source>
        <translation>腎臓</translation>
    </message>
    <message>
        <source>Kidney (W)</source>
        <translation>腎臓 (W)</translation>
    </message>
    <message>
        <source>Liver</source>
        <translation>肝臓</translation>
    </message>
    <message>
        <source>Liver (W)</source>
        <translation>肝臓 (W)</translation>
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
        <translation>神経系</translation>
    </message>
    <message>
        <source>Nervous system (W)</source>
        <translation>神経系 (W)</translation>
    </message>
    <message>
        <source>Sacrum</source>
        <translation>仙骨</translation>
    </message>
    <message>
        <source>Sacrum (W)</source>
        <translation>仙骨 (W)</translation>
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
        <translation>画像を編集</translation>
    </message>
    <message>
        <source>Remove finger image</source>
        <translation>指の画像を削除</translation>
    </message>
</context>
<context>
    <name>FingerParam</name>
    <message>
        <source>Sector</source>
        <translation>セクター</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Finger</source>
        <translation>指</translation>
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
        <translation>内部面積</translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation>内部ノイズ</translation>
    </message>
    <message>
        <source>Inner noise (%)</source>
        <translation>内部ノイズ (%)</translation>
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
        <translation>内側輪郭の長さ</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>外側輪郭の長さ</translation>
    </message>
    <message>
        <source>Outer contour area</source>
        <translation>外側輪郭の面積</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>内側輪郭の半径</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>外側輪郭の半径</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>エネルギー</translation>
    </message>
    <message>
        <source>Energy (C)</source>
        <translation>エネルギー (C)</translation>
    </message>
    <message>
        <source>Noise level</source>
        <translation>ノイズレベル</translation>
    </message>
</context>
<context>
    <name>FingerSector</name>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Start angle</source>
        <translation>開始角度</translation>
    </message>
    <message>
        <source>End angle</source>
        <translation>終了角度</translation>
    </message>
    <message>
        <source>Area (C)</source>
        <translation>面積 (C)</translation>
    </message>
    <message>
        <source>Start contour index</source>
        <translation>開始輪郭インデックス</translation>
    </message>
    <message>
        <source>End contour index</source>
        <translation>終了輪郭インデックス</translation>
    </message>
</context>
<context>
    <name>FingerType</name>
    <message>
        <source>Right thumb</source>
        <translation>右親指</translation>
    </message>
    <message>
        <source>Right fore</source>
        <translation>右人差し指</translation>
    </message>
    <message>
        <source>Right middle</source>
        <translation>右中指</translation>
    </message>
    <message>
        <source>Right ring</source>
        <translation>右薬指</translation>
    </message>
    <message>
        <source>Right little</source>
        <translation>右小指</translation>
    </message>
    <message>
        <source>Left thumb</source>
        <translation>左親指</translation>
    </message>
    <message>
        <source>Left fore</source>
        <translation>左人差し指</translation>
    </message>
    <message>
        <source>Left middle</source>
        <translation>左中指</translation>
    </message>
    <message>
        <source>Left ring</source>
        <translation>左薬指</translation>
    </message>
    <message>
        <source>Left little</source>
        <translation>左小指</translation>
    </message>
    <message>
        <source>Right thumb finger</source>
        <translation>右手の親指</translation>
    </message>
    <message>
        <source>Right fore finger</source>
        <translation>右手の人差し指</translation>
    </message>
    <message>
        <source>Right middle finger</source>
        <translation>右手の中指</translation>
    </message>
    <message>
        <source>Right ring finger</source>
        <translation>右手の薬指</translation>
    </message>
    <message>
        <source>Right little finger</source>
        <translation>右手の小指</translation>
    </message>
    <message>
        <source>Left thumb finger</source>
        <translation>左手の親指</translation>
    </message>
    <message>
        <source>Left fore finger</source>
        <translation>左手の人差し指</translation>
    </message>
    <message>
        <source>Left middle finger</source>
        <translation>左手の中指</translation>
    </message>
    <message>
        <source>Left ring finger</source>
        <translation>左手の薬指</translation>
    </message>
    <message>
        <source>Left little finger</source>
        <translation>左手の小指</translation>
    </message>
</context>
<context>
    <name>FingersGridWidget</name>
    <message>
        <source>No image</source>
        <translation>画像なし</translation>
    </message>
</context>
<context>
    <name>FrameReadoutView</name>
    <message>
        <source>Device not connected</source>
        <translation>デバイスが接続されていません</translation>
    </message>
    <message>
        <source>No</source>
        <extracomment>Value of the intensity and pixel count while no histogram level is selected: none</extracomment>
        <translation>なし</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>画像として保存</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG ファイル (*.png)</translation>
    </message>
</context>
<context>
    <name>FullReportOptionsDialog</name>
    <message>
        <source>Report options</source>
        <translation>レポートオプション</translation>
    </message>
    <message>
        <source>About Glimora</source>
        <translation>Glimora について</translation>
    </message>
    <message>
        <source>Energy Field</source>
        <translation>エネルギーフィールド</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>分析</translation>
    </message>
    <message>
        <source>Area diagram</source>
        <translation>面積ダイアグラム</translation>
    </message>
    <message>
        <source>Energy diagram</source>
        <translation>エネルギーダイアグラム</translation>
    </message>
    <message>
        <source>Energy balance</source>
        <translation>エネルギーバランス</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>チャクラ</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>説明</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>ドーシャ</translation>
    </message>
    <message>
        <source>Biorhythms</source>
        <translation>バイオリズム</translation>
    </message>
    <message>
        <source>Yin - Yang meridians</source>
        <translation>陰陽の経絡</translation>
    </message>
    <message>
        <source>Functional condition of organs and systems</source>
        <translation>器官と系統の機能状態</translation>
    </message>
    <message>
        <source>Conclusions and Recommendations</source>
        <translation>結論と推奨事項</translation>
    </message>
</context>
<context>
    <name>GMDDocument</name>
    <message>
        <source>Can&apos;t open %1: %2</source>
        <translation>%1 を開けません：%2</translation>
    </message>
    <message>
        <source>Can&apos;t read %1: %2</source>
        <translation>%1 を読み込めません：%2</translation>
    </message>
    <message>
        <source>Nesting deeper than %1 levels.</source>
        <translation>ネストが %1 レベルを超えています。</translation>
    </message>
    <message>
        <source>The top element %1 is a value, not a node.</source>
        <translation>最上位要素 %1 はノードではなく値です。</translation>
    </message>
</context>
<context>
    <name>GMDDocumentModel</name>
    <message>
        <source>Parameter</source>
        <translation>パラメーター</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>値</translation>
    </message>
</context>
<context>
    <name>GrabImagePreviewWidget</name>
    <message>
        <source>Image preview</source>
        <translation>画像プレビュー</translation>
    </message>
    <message>
        <source>No image</source>
        <translation>画像なし</translation>
    </message>
</context>
<context>
    <name>GraphsForm</name>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
</context>
<context>
    <name>ImageHistogramWidgetPrivate</name>
    <message>
        <source>Pixel count</source>
        <translation>ピクセル数</translation>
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
        <translation>中断された測定</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>保持</translation>
    </message>
    <message>
        <source>The interrupted session of %1 could not be kept: %2. It stays and is offered again at the next start.</source>
        <translation>%1 の中断された測定を保持できませんでした: %2。そのまま残り、次回の起動時に再度提示されます。</translation>
    </message>
</context>
<context>
    <name>InterruptedSessions</name>
    <message>
        <source>An interrupted environment series of %1 was found (started %2, samples recorded: %3). Keep it as an offline session for a later upload, or discard it?</source>
        <translation>%1 の中断された環境シリーズが見つかりました（開始 %2、記録された値: %3）。後でアップロードするためにオフライン測定として保持しますか、それとも破棄しますか?</translation>
    </message>
    <message>
        <source>An interrupted session of %1 was found (started %2, fingers taken: %3). Keep it as an offline session for a later upload, or discard it?</source>
        <translation>%1 の中断された測定が見つかりました（開始 %2、取得した指: %3）。後でアップロードするためにオフライン測定として保持しますか、それとも破棄しますか?</translation>
    </message>
</context>
<context>
    <name>JSONModel</name>
    <message>
        <source>Invalid return value</source>
        <translation>無効な戻り値</translation>
    </message>
</context>
<context>
    <name>JSONTableView</name>
    <message>
        <source>Please wait...</source>
        <translation>お待ちください...</translation>
    </message>
</context>
<context>
    <name>JSONTableWidget</name>
    <message>
        <source>Previous</source>
        <translation>前へ</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>更新</translation>
    </message>
</context>
<context>
    <name>LabelJSONModel</name>
    <message>
        <source>Color</source>
        <translation>色</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
</context>
<context>
    <name>LabelsDialog</name>
    <message>
        <source>Labels [*]</source>
        <translation>ラベル [*]</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <source>Add labels</source>
        <translation>複数のラベルを追加</translation>
    </message>
    <message>
        <source>Add label</source>
        <translation>ラベルを追加</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Go to</source>
        <translation>移動</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>ラベル</translation>
    </message>
    <message>
        <source>Please enter label</source>
        <translation>ラベルを入力してください</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>Delete label ?</source>
        <translation>ラベルを削除しますか？</translation>
    </message>
    <message>
        <source>The series is shorter than the interval: no label was added.</source>
        <translation>系列が間隔より短いため、ラベルは追加されませんでした。</translation>
    </message>
</context>
<context>
    <name>LabelsIntervalDialog</name>
    <message>
        <source>Labels interval</source>
        <translation>ラベルの間隔</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>間隔</translation>
    </message>
    <message>
        <source> minutes</source>
        <translation> 分</translation>
    </message>
    <message>
        <source>Suffix</source>
        <translation>接尾辞</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>ラベル</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>Langname</source>
        <translation>日本語</translation>
    </message>
</context>
<context>
    <name>LegendWidget</name>
    <message>
        <source>Legend</source>
        <translation>凡例</translation>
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
        <translation>中</translation>
    </message>
</context>
<context>
    <name>LoginDialog</name>
    <message>
        <source>Login</source>
        <translation type="vanished">ログイン</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>ログイン情報を保存</translation>
    </message>
    <message>
        <source>Don&apos;t need to connect?</source>
        <translation>接続の必要はありませんか？</translation>
    </message>
    <message>
        <source>Work offline</source>
        <translation>オフラインで作業</translation>
    </message>
    <message>
        <source>Delete my account</source>
        <translation>アカウントを削除</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>パスワードをお忘れですか？</translation>
    </message>
    <message>
        <source>Please enter password</source>
        <translation>パスワードを入力してください</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Login</source>
        <comment>caption of the user name field</comment>
        <extracomment>The name the user logs in with (a noun, not the action)</extracomment>
        <translation>ログイン名</translation>
    </message>
    <message>
        <source>Login</source>
        <comment>button</comment>
        <extracomment>Button that logs the user in (the action)</extracomment>
        <translation>ログイン</translation>
    </message>
</context>
<context>
    <name>LoginManager</name>
    <message>
        <source>You are using old version of %1 software. Please update your %1.</source>
        <translation>古いバージョンの %1 ソフトウェアを使用しています。%1 を更新してください。</translation>
    </message>
    <message>
        <source>The service refused the login (error %1).</source>
        <translation>サービスがログインを拒否しました（エラー %1）。</translation>
    </message>
    <message>
        <source>Can&apos;t init data source: the service address &quot;%1&quot; is not valid (setting %2).</source>
        <translation>データソースを初期化できません：サービスのアドレス「%1」が無効です（設定 %2）。</translation>
    </message>
    <message>
        <source>The login was cancelled.</source>
        <translation>ログインがキャンセルされました。</translation>
    </message>
    <message>
        <source>The service did not answer in time. Please try again later.</source>
        <translation>サービスが時間内に応答しませんでした。しばらくしてからもう一度お試しください。</translation>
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
        <translation>手動スケール</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>最小</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>最大</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Log out</source>
        <translation>ログアウト</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="vanished">終了</translation>
    </message>
    <message>
        <source>File</source>
        <translation type="vanished">ファイル</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Can&apos;t open %1: %2</source>
        <translation type="vanished">%1 を開けません：%2</translation>
    </message>
    <message>
        <source>Full Scan</source>
        <translation>フルスキャン</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>環境</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>インポート</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>ストレススキャン</translation>
    </message>
    <message>
        <source>My Account</source>
        <translation>マイアカウント</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>ファイルを開く</translation>
    </message>
    <message>
        <source>Save debug information...</source>
        <translation>デバッグ情報を保存...</translation>
    </message>
    <message>
        <source>One Finger</source>
        <translation>1本指</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>データベース</translation>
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
        <translation>受信</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>アップロード</translation>
    </message>
    <message>
        <source>Upload offline experiments</source>
        <translation>オフライン測定をアップロード</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>キャリブレーション</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>ビデオ</translation>
    </message>
    <message>
        <source>Recorded videos</source>
        <translation>録画したビデオ</translation>
    </message>
    <message>
        <source>Tracker</source>
        <translation>トラッカー</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>アカウント</translation>
    </message>
    <message>
        <source>View debug information...</source>
        <translation>デバッグ情報を表示...</translation>
    </message>
    <message>
        <source>Tune device</source>
        <translation>デバイスを調整</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>設定...</translation>
    </message>
    <message>
        <source>Please stop the experiment.</source>
        <translation>測定を停止してください。</translation>
    </message>
    <message>
        <source>Can&apos;t close while uploading.</source>
        <translation>アップロード中は閉じられません。</translation>
    </message>
    <message>
        <source>Open File...</source>
        <translation>ファイルを開く...</translation>
    </message>
    <message>
        <source>%1 files (*.gmd);;All Files (*)</source>
        <translation>%1 ファイル (*.gmd);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Save debug information</source>
        <translation>デバッグ情報を保存</translation>
    </message>
    <message>
        <source>Zip files (*.zip)</source>
        <translation>ZIP ファイル (*.zip)</translation>
    </message>
    <message>
        <source>Saving debug information</source>
        <translation>デバッグ情報を保存中</translation>
    </message>
    <message>
        <source>Please be patient. This may take a few moments.</source>
        <translation>しばらくお待ちください。少し時間がかかる場合があります。</translation>
    </message>
    <message>
        <source>Can&apos;t write the debug information to %1.</source>
        <translation>デバッグ情報を %1 に書き込めません。</translation>
    </message>
    <message>
        <source>Please enter password</source>
        <translation>パスワードを入力してください</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>ソフトウェア更新</translation>
    </message>
    <message>
        <source>New version of %1 is available (&lt;b&gt;%2&lt;/b&gt;). Would you like to download and install now?</source>
        <translation>%1 の新しいバージョン（&lt;b&gt;%2&lt;/b&gt;）が利用可能です。今すぐダウンロードしてインストールしますか？</translation>
    </message>
    <message>
        <source>The update program could not be started. %1 goes on with this version.</source>
        <translation>更新プログラムを起動できませんでした。%1 は現在のバージョンで続行します。</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Can&apos;t open %1</source>
        <translation>%1 を開けません</translation>
    </message>
    <message>
        <source>The debug information was saved to %1.</source>
        <translation>デバッグ情報を %1 に保存しました。</translation>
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
        <translation>画像として保存</translation>
    </message>
    <message>
        <source>Edit labels</source>
        <translation>ラベルを編集</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>切り取り</translation>
    </message>
    <message>
        <source>Print all</source>
        <translation>すべて印刷</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>拡大</translation>
    </message>
    <message>
        <source>Increase X scale</source>
        <translation>X スケールを拡大</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>縮小</translation>
    </message>
    <message>
        <source>Decrease X scale</source>
        <translation>X スケールを縮小</translation>
    </message>
    <message>
        <source>To begin</source>
        <translation>先頭へ</translation>
    </message>
    <message>
        <source>To end</source>
        <translation>末尾へ</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>前へ</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>Save to CSV</source>
        <translation>CSV に保存</translation>
    </message>
    <message>
        <source>Save selected</source>
        <translation>選択範囲を保存</translation>
    </message>
    <message>
        <source>Save selected to new file</source>
        <translation>選択範囲を新しいファイルに保存</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Increase Y scale</source>
        <translation>Y スケールを拡大</translation>
    </message>
    <message>
        <source>Decrease Y scale</source>
        <translation>Y スケールを縮小</translation>
    </message>
    <message>
        <source>Print selected</source>
        <translation>選択範囲を印刷</translation>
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
        <translation>ツールバー</translation>
    </message>
    <message>
        <source>Put labels at the beginning and at the end of the areas of influence and background areas. As a result of calculation statistical difference between mentioned areas will be evaluated. Use right mouse button to add label.</source>
        <translation>影響区間と背景区間の始まりと終わりにラベルを置いてください。計算により、これらの区間の間の統計的な差が評価されます。ラベルを追加するにはマウスの右ボタンを使用します。</translation>
    </message>
    <message>
        <source>Edit labels</source>
        <translation>ラベルを編集</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>拡大</translation>
    </message>
    <message>
        <source>Increase X scale</source>
        <translation>X スケールを拡大</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>縮小</translation>
    </message>
    <message>
        <source>Decrease X scale</source>
        <translation>X スケールを縮小</translation>
    </message>
    <message>
        <source>To begin</source>
        <translation>先頭へ</translation>
    </message>
    <message>
        <source>To end</source>
        <translation>末尾へ</translation>
    </message>
    <message>
        <source>End</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>前へ</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>Increase Y scale</source>
        <translation>Y スケールを拡大</translation>
    </message>
    <message>
        <source>Decrease Y scale</source>
        <translation>Y スケールを縮小</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>計算</translation>
    </message>
    <message>
        <source>View</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>ラベル</translation>
    </message>
    <message>
        <source>Please enter label</source>
        <translation>ラベルを入力してください</translation>
    </message>
    <message>
        <source>Hypoactive / geopatogenic stress</source>
        <translation>低活動 / ジオパシックストレス</translation>
    </message>
    <message>
        <source>No use</source>
        <extracomment>In the column Use: an environment that should not be used</extracomment>
        <translation>使用しない</translation>
    </message>
    <message>
        <source>Slows down drastically, sucks the energy</source>
        <translation>急激に低下させ、エネルギーを奪う</translation>
    </message>
    <message>
        <source>Low activity</source>
        <translation>低い活性</translation>
    </message>
    <message>
        <source>Meditation</source>
        <translation>瞑想</translation>
    </message>
    <message>
        <source>Slowing down the metabolism, calming down</source>
        <translation>代謝の低下、鎮静</translation>
    </message>
    <message>
        <source>Normal activity</source>
        <translation>通常の活性</translation>
    </message>
    <message>
        <source>Sleep, restoring the energy, leisure</source>
        <translation>睡眠、エネルギーの回復、休息</translation>
    </message>
    <message>
        <source>Maintaining normal functional activity</source>
        <translation>正常な機能活動の維持</translation>
    </message>
    <message>
        <source>High activity</source>
        <translation>高い活性</translation>
    </message>
    <message>
        <source>Work, sport activities</source>
        <translation>仕事、スポーツ活動</translation>
    </message>
    <message>
        <source>Activation of metabolism</source>
        <translation>代謝の活性化</translation>
    </message>
    <message>
        <source>Hyperactive</source>
        <translation>過活動</translation>
    </message>
    <message>
        <source>Hyperactivation, fast exhaustion</source>
        <translation>過剰な活性化、急速な消耗</translation>
    </message>
    <message>
        <source>Abnormal</source>
        <translation>異常</translation>
    </message>
    <message>
        <source>Chaotic changes of stress level</source>
        <translation>ストレスレベルの無秩序な変化</translation>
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
        <translation>名前</translation>
    </message>
    <message>
        <source>Number of points</source>
        <translation>点数</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>長さ</translation>
    </message>
    <message>
        <source>Deviation S</source>
        <translation>偏差 S</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>値</translation>
    </message>
    <message>
        <source>Student&apos;s t-test</source>
        <translation>スチューデントの t 検定</translation>
    </message>
    <message>
        <source>Mann-Whitney U-test</source>
        <translation>マン・ホイットニーの U 検定</translation>
    </message>
    <message>
        <source>Activity Level of Environment</source>
        <translation>環境の活性レベル</translation>
    </message>
    <message>
        <source>rel. units</source>
        <translation>相対単位</translation>
    </message>
    <message>
        <source>Type of the environment</source>
        <translation>環境の種類</translation>
    </message>
    <message>
        <source>Use</source>
        <extracomment>Heads the column of what an environment is good for (a noun)</extracomment>
        <translation>用途</translation>
    </message>
    <message>
        <source>Influence on a person</source>
        <translation>人への影響</translation>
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
        <translation>画像として保存</translation>
    </message>
    <message>
        <source>Edit labels</source>
        <translation>ラベルを編集</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>切り取り</translation>
    </message>
    <message>
        <source>Print all</source>
        <translation>すべて印刷</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>拡大</translation>
    </message>
    <message>
        <source>Increase X scale</source>
        <translation>X スケールを拡大</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>縮小</translation>
    </message>
    <message>
        <source>Decrease X scale</source>
        <translation>X スケールを縮小</translation>
    </message>
    <message>
        <source>To begin</source>
        <translation>先頭へ</translation>
    </message>
    <message>
        <source>To end</source>
        <translation>末尾へ</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>前へ</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>Save to CSV</source>
        <translation>CSV に保存</translation>
    </message>
    <message>
        <source>Save selected</source>
        <translation>選択範囲を保存</translation>
    </message>
    <message>
        <source>Save selected to new file</source>
        <translation>選択範囲を新しいファイルに保存</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Increase Y scale</source>
        <translation>Y スケールを拡大</translation>
    </message>
    <message>
        <source>Decrease Y scale</source>
        <translation>Y スケールを縮小</translation>
    </message>
    <message>
        <source>Print selected</source>
        <translation>選択範囲を印刷</translation>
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
        <translation>クラウド</translation>
    </message>
    <message>
        <source>Play video</source>
        <translation>ビデオを再生</translation>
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
        <translation>相対単位</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>エネルギー</translation>
    </message>
    <message>
        <source>10E-2 J</source>
        <translation type="vanished">10E-2 J</translation>
    </message>
    <message>
        <source>Area deviation</source>
        <translation>面積の偏差</translation>
    </message>
    <message>
        <source>Entropy</source>
        <translation>エントロピー</translation>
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
        <translation>ラベル</translation>
    </message>
</context>
<context>
    <name>NeuroReport</name>
    <message>
        <source>The level of psychodynamics</source>
        <translation>精神力動のレベル</translation>
    </message>
    <message>
        <source>Neurodynamic characteristics</source>
        <translation>神経力学的特性</translation>
    </message>
    <message>
        <source>Dominance of arousal processes</source>
        <translation>興奮過程の優位</translation>
    </message>
    <message>
        <source>Dominance of inhibition processes</source>
        <translation>抑制過程の優位</translation>
    </message>
    <message>
        <source>Stable psychodynamics. The nervous system is strong: the state is harmonious and steady, and most likely the person is content with life.&lt;br&gt;- Attention rests on one task and one goal.</source>
        <translation>安定した精神力動。神経系が強く、調和の取れた安定した状態で、おそらく人生に満足しています。&lt;br&gt;- 注意は1つの課題と1つの目標に向けられています。</translation>
    </message>
    <message>
        <source>Mobile psychodynamics. The person is busy with several tasks at once that cost energy, with too many of them, or with a few significant tasks that pull attention in different directions.&lt;br&gt;- Mental or physical fatigue may also keep the person from concentrating for long.</source>
        <translation>流動的な精神力動。エネルギーを要する複数の課題に同時に取り組んでいる、課題が多すぎる、または少数の重要な課題が注意を異なる方向に引っ張っている状態です。&lt;br&gt;- 精神的・身体的な疲労のために、長時間集中できないこともあります。</translation>
    </message>
    <message>
        <source>Unstable psychodynamics. Lability is high and the nervous system is weak: the person is very nervous, goals and thoughts jump from one to another.&lt;br&gt;- Anxiety is high; deconcentration or panic is possible.</source>
        <translation>不安定な精神力動。情緒の不安定さが大きく、神経系が弱い状態です。非常に神経質で、目標や考えが次々と移り変わります。&lt;br&gt;- 不安が強く、集中力の低下やパニックが起こり得ます。</translation>
    </message>
    <message>
        <source>The level of self-actualization of the individual.</source>
        <translation>個人の自己実現のレベル。</translation>
    </message>
    <message>
        <source>Stability of social self-perception, the comfort of the social environment.</source>
        <translation>社会的な自己認識の安定性、社会環境の快適さ。</translation>
    </message>
    <message>
        <source>Situational control.</source>
        <translation>状況のコントロール。</translation>
    </message>
    <message>
        <source>Emotional lability.</source>
        <translation>情緒不安定。</translation>
    </message>
    <message>
        <source>Communication readiness.</source>
        <translation>コミュニケーションの準備度。</translation>
    </message>
    <message>
        <source>Conscious-subconscious balance.</source>
        <translation>意識と潜在意識のバランス。</translation>
    </message>
    <message>
        <source>The level of intellectual concentration.</source>
        <translation>知的集中のレベル。</translation>
    </message>
    <message>
        <source>A confident person with a definite goal.</source>
        <translation>明確な目標を持つ自信のある人。</translation>
    </message>
    <message>
        <source>A need to show or prove oneself to too many people or in too many things.</source>
        <translation>あまりにも多くの人に、あまりにも多くの点で自分を示したり証明したりしたいという欲求。</translation>
    </message>
    <message>
        <source>Very insecure: worried about how others see the person, or in a panic over changes in life.</source>
        <translation>非常に不安定：他人からどう見られるかを気にしている、または人生の変化にパニックを起こしている。</translation>
    </message>
    <message>
        <source>Relaxed and trusting; comfortable in the surroundings, with a definite goal.</source>
        <translation>リラックスして信頼している。環境に満足しており、明確な目標がある。</translation>
    </message>
    <message>
        <source>Several equally essential tasks keep changing the person&apos;s plans.</source>
        <translation>同等に重要な複数の課題が、その人の予定を絶えず変えている。</translation>
    </message>
    <message>
        <source>Stress from a lost sense of security or from global changes in life.</source>
        <translation>安心感の喪失、または人生における大きな変化によるストレス。</translation>
    </message>
    <message>
        <source>At peace: no control is needed, or only the control of one definite situation.</source>
        <translation>安らいでいる：コントロールの必要がない、または特定の1つの状況のみをコントロールしている。</translation>
    </message>
    <message>
        <source>Too many changes at once, or random events weigh heavily.</source>
        <translation>一度に多くの変化がある、または偶発的な出来事が重くのしかかっている。</translation>
    </message>
    <message>
        <source>Panic from an irrational fear or from adverse events beyond control.</source>
        <translation>不合理な恐れ、またはコントロールできない不利な出来事によるパニック。</translation>
    </message>
    <message>
        <source>Satisfied with emotional contact; attention is on definite people.</source>
        <translation>感情的なつながりに満足している。注意は特定の人に向いている。</translation>
    </message>
    <message>
        <source>A mobile temperament, or several objects of emotion at once.</source>
        <translation>移り気な気質、または同時に複数の感情の対象。</translation>
    </message>
    <message>
        <source>Severe stress, panic or an unstable psycho-emotional state.</source>
        <translation>強いストレス、パニック、または不安定な心理的・感情的状態。</translation>
    </message>
    <message>
        <source>Harmonious: no need to communicate, but no unwillingness either.</source>
        <translation>調和している：コミュニケーションの必要はないが、嫌がってもいない。</translation>
    </message>
    <message>
        <source>A conflict between the need to communicate and not being ready for it.</source>
        <translation>コミュニケーションの欲求と、その準備ができていないこととの葛藤。</translation>
    </message>
    <message>
        <source>A strong conflict between the need to communicate and not being ready for it, to the point of panic.</source>
        <translation>コミュニケーションの欲求と、その準備ができていないこととの強い葛藤。パニックに至るほど。</translation>
    </message>
    <message>
        <source>Harmony and calm; no decisions that call for intuition.</source>
        <translation>調和と落ち着き。直感を要する決断はない。</translation>
    </message>
    <message>
        <source>Anxiety from a danger that is sensed but cannot be located, or from too many disturbing things.</source>
        <translation>感じられるが所在のわからない危険、または多すぎる気がかりな事柄による不安。</translation>
    </message>
    <message>
        <source>Prone to panic attacks; an unstable, anxious state.</source>
        <translation>パニック発作を起こしやすい。不安定で不安な状態。</translation>
    </message>
    <message>
        <source>Full of strength; intellectual tasks are either absent or clearly defined.</source>
        <translation>力に満ちている。知的課題はないか、明確に定まっている。</translation>
    </message>
    <message>
        <source>A mobile nature, or several equally important intellectual tasks.</source>
        <translation>柔軟な性質、または同等に重要な複数の知的課題。</translation>
    </message>
    <message>
        <source>Deconcentration and absent-mindedness caused by stress, illness or substances.</source>
        <translation>ストレス、病気、または薬物などの物質による集中力の低下と注意散漫。</translation>
    </message>
    <message>
        <source>Depressed, or so tired that the opinion of others no longer matters.</source>
        <translation>落ち込んでいる、または他人の意見が気にならなくなるほど疲れている。</translation>
    </message>
    <message>
        <source>Exhausted: no strength left to improve comfort or relations.</source>
        <translation>疲弊している：快適さや人間関係を改善する力が残っていない。</translation>
    </message>
    <message>
        <source>Exhausted: situational control is not possible.</source>
        <translation>疲弊している：状況をコントロールすることができない。</translation>
    </message>
    <message>
        <source>Tired, perhaps depressed; emotions are not shown.</source>
        <translation>疲れており、おそらく落ち込んでいる。感情を表に出さない。</translation>
    </message>
    <message>
        <source>Very tired and not ready to communicate.</source>
        <translation>非常に疲れており、コミュニケーションの準備ができていない。</translation>
    </message>
    <message>
        <source>An irrational fear of a definite object, or fixation on a decision taken without data.</source>
        <translation>特定の対象に対する不合理な恐れ、または根拠なく下した決定への固執。</translation>
    </message>
    <message>
        <source>Very tired and unable to do intellectual work.</source>
        <translation>非常に疲れており、知的作業ができない。</translation>
    </message>
    <message>
        <source>A need to prove something to oneself or to close people.</source>
        <translation>自分自身や親しい人に何かを証明したいという欲求。</translation>
    </message>
    <message>
        <source>A need for comfort for oneself and loved ones, for solitude or for tactile contact.</source>
        <translation>自分と大切な人の快適さ、孤独、またはスキンシップを求めている。</translation>
    </message>
    <message>
        <source>A need to manage and control within the family.</source>
        <translation>家庭の中で管理し、コントロールしたいという欲求。</translation>
    </message>
    <message>
        <source>Feelings go out to definite close people.</source>
        <translation>感情が特定の親しい人に向けられている。</translation>
    </message>
    <message>
        <source>A need to communicate only with close people or on a definite subject.</source>
        <translation>親しい人とだけ、または特定のテーマについてだけコミュニケーションを求めている。</translation>
    </message>
    <message>
        <source>Anticipating events or deciding under uncertainty in personal matters; intuitively feeling a close person.</source>
        <translation>個人的な事柄における出来事の予測、または不確実な状況での決断。親しい人を直感的に感じ取る。</translation>
    </message>
    <message>
        <source>Intellectual concentration for personal purposes.</source>
        <translation>個人的な目的のための知的集中。</translation>
    </message>
    <message>
        <source>A need to show oneself as a specialist or a leader in society.</source>
        <translation>社会の中で専門家やリーダーとして自分を示したいという欲求。</translation>
    </message>
    <message>
        <source>A need for an active, friendly atmosphere outside, or for a change of surroundings.</source>
        <translation>外部に活発で友好的な雰囲気を求めている、または環境の変化を求めている。</translation>
    </message>
    <message>
        <source>A need to manage and control in society.</source>
        <translation>社会の中で管理し、コントロールしたいという欲求。</translation>
    </message>
    <message>
        <source>Work or a life goal devoted to care and love for people.</source>
        <translation>人々への思いやりと愛に捧げられた仕事や人生の目標。</translation>
    </message>
    <message>
        <source>A need to communicate with society.</source>
        <translation>社会とのコミュニケーションを求めている。</translation>
    </message>
    <message>
        <source>Anticipating events or deciding under uncertainty at work or in society.</source>
        <translation>仕事や社会における出来事の予測、または不確実な状況での決断。</translation>
    </message>
    <message>
        <source>Intellectual concentration for business or socially essential purposes.</source>
        <translation>仕事や社会的に重要な目的のための知的集中。</translation>
    </message>
    <message>
        <source>Hyperactivity and strong emotional excitement.&lt;br&gt;- Monotonous, concentrated work is not possible now.&lt;br&gt;- Intense physical activity is needed to calm down.</source>
        <translation>過活動と強い感情的興奮。&lt;br&gt;- 現在、単調で集中を要する作業はできません。&lt;br&gt;- 落ち着くには激しい身体活動が必要です。</translation>
    </message>
    <message>
        <source>Starts acting easily and quickly and suits active tasks.&lt;br&gt;- Concentrated intellectual work needs a calm setting.</source>
        <translation>簡単かつ素早く行動を始められ、活動的な課題に向いています。&lt;br&gt;- 集中を要する知的作業には落ち着いた環境が必要です。</translation>
    </message>
    <message>
        <source>A strongly inhibited state: meditation or deep concentration, or severe fatigue.&lt;br&gt;- Fast, active work is not possible now.</source>
        <translation>強く抑制された状態：瞑想や深い集中、または強い疲労。&lt;br&gt;- 現在、速く活発な作業はできません。</translation>
    </message>
    <message>
        <source>Inclined to sedentary, concentrated and diligent work.&lt;br&gt;- Works best in silence with few people around.</source>
        <translation>座って行う、集中力と根気を要する作業に向いています。&lt;br&gt;- 周囲に人が少ない静かな環境で最もよく働けます。</translation>
    </message>
    <message>
        <source>A balanced state.&lt;br&gt;- Copes with any familiar task, active or concentrated.</source>
        <translation>バランスの取れた状態。&lt;br&gt;- 活動的な作業でも集中を要する作業でも、慣れた作業ならこなせます。</translation>
    </message>
</context>
<context>
    <name>NewExpWidget</name>
    <message>
        <source>Experiment</source>
        <translation>測定</translation>
    </message>
    <message>
        <source>Calibration data doesn&apos;t exist or is obsolete. Please proceed to calibration.</source>
        <translation>キャリブレーションデータが存在しないか、古くなっています。キャリブレーションを行ってください。</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>環境</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>インポート</translation>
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
        <translation>ラベルを追加</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>全画面表示</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>&lt;b&gt;Please wait. Background evaluation.&lt;/b&gt;</source>
        <translation>&lt;b&gt;お待ちください。バックグラウンドを評価しています。&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Full Scan</source>
        <translation>フルスキャン</translation>
    </message>
    <message>
        <source>Fan</source>
        <translation>ファン</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>スキャン</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>お待ちください...</translation>
    </message>
    <message>
        <source>Auto clean</source>
        <translation>自動クリーニング</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>クリーニング</translation>
    </message>
    <message>
        <source>Ellipse up</source>
        <translation>楕円を上へ</translation>
    </message>
    <message>
        <source>Analyze</source>
        <translation>分析</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>ストレススキャン</translation>
    </message>
    <message>
        <source>One Finger Scan</source>
        <translation>1本指スキャン</translation>
    </message>
    <message>
        <source>Please select finger to scan</source>
        <translation>スキャンする指を選択してください</translation>
    </message>
    <message>
        <source>Place your finger on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>指をデバイスのレンズに置き、スペースキーを押すか&lt;b&gt;スキャン&lt;/b&gt;をクリックしてください。</translation>
    </message>
    <message>
        <source>Scan serie</source>
        <translation>連続スキャン</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>画像</translation>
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
        <translation>リセット</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>キャリブレーション</translation>
    </message>
    <message>
        <source>Device info</source>
        <translation>デバイス情報</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Insert the metal cylinder to the lens window of the device and click &lt;b&gt;Start&lt;/b&gt;. Before calibration clean glass surfaces with dry cloth.</source>
        <translation>金属シリンダーをデバイスのレンズ窓に挿入し、&lt;b&gt;開始&lt;/b&gt;をクリックしてください。キャリブレーションの前に、ガラス面を乾いた布で拭いてください。</translation>
    </message>
    <message>
        <source>Image preview</source>
        <translation>画像プレビュー</translation>
    </message>
    <message>
        <source>Add a note</source>
        <translation>メモを追加</translation>
    </message>
    <message>
        <source>Select device</source>
        <translation>デバイスを選択</translation>
    </message>
    <message>
        <source>Unable to find your %1 device!</source>
        <translation>%1 デバイスが見つかりません！</translation>
    </message>
    <message>
        <source>Please connect the device to your computer now.</source>
        <translation>デバイスをコンピューターに接続してください。</translation>
    </message>
    <message>
        <source>Calibration failed!</source>
        <translation>キャリブレーションに失敗しました！</translation>
    </message>
    <message>
        <source>Please check the position of the metal cylinder and both contact ends of the calibration wire and try again. If this message will appear again - please contact your dealer.</source>
        <translation>金属シリンダーの位置とキャリブレーションワイヤーの両端の接触を確認して、もう一度お試しください。このメッセージが再度表示される場合は、販売店にお問い合わせください。</translation>
    </message>
    <message>
        <source>Please take out the metal cylinder insert, ventilate the area around the glass electrode and put the metal cylinder insert back.</source>
        <translation>金属シリンダーインサートを取り外し、ガラス電極の周囲を換気してから、金属シリンダーインサートを元に戻してください。</translation>
    </message>
    <message numerus="yes">
        <source>Next cycle will start in %n second(s)</source>
        <translation>
            <numerusform>次のサイクルは %n 秒後に開始します</numerusform>
        </translation>
    </message>
    <message>
        <source>Preparing your results</source>
        <translation>結果を準備しています</translation>
    </message>
    <message>
        <source>Please be patient. This may take a few moments.</source>
        <translation>しばらくお待ちください。少し時間がかかる場合があります。</translation>
    </message>
    <message>
        <source>Recalculating fingers</source>
        <translation>指を再計算しています</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>キャリブレーション実行</translation>
    </message>
    <message>
        <source>New</source>
        <extracomment>Legend name of the series being measured now (the new data), not the command &quot;New&quot;</extracomment>
        <translation>新規</translation>
    </message>
    <message>
        <source>View</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>Place item on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>デバイスのレンズに物を置き、スペースキーを押すか&lt;b&gt;スキャン&lt;/b&gt;をクリックしてください。</translation>
    </message>
    <message>
        <source>Calculation and visualization not available in offline mode. Conduct Corvane scan offline and log into the %1 software to view results.</source>
        <translation>オフラインモードでは計算と可視化は利用できません。Corvane スキャンをオフラインで行い、%1 ソフトウェアにログインして結果を確認してください。</translation>
    </message>
    <message>
        <source>Select directory containing finger images</source>
        <translation>指の画像が含まれるフォルダーを選択</translation>
    </message>
    <message>
        <source>Scan complete. Please click &lt;b&gt;Analyze&lt;/b&gt; to submit.</source>
        <translation>スキャンが完了しました。&lt;b&gt;分析&lt;/b&gt;をクリックして送信してください。</translation>
    </message>
    <message>
        <source>Please wait %1 seconds...</source>
        <translation>%1 秒お待ちください...</translation>
    </message>
    <message>
        <source>Place your &lt;b&gt;%1&lt;/b&gt; on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>&lt;b&gt;%1&lt;/b&gt;をデバイスのレンズに置き、スペースキーを押すか&lt;b&gt;スキャン&lt;/b&gt;をクリックしてください。</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>Error calculating data. Please try again.</source>
        <translation>データの計算中にエラーが発生しました。もう一度お試しください。</translation>
    </message>
    <message>
        <source>Stop experiment ?</source>
        <translation>測定を停止しますか？</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>ラベル</translation>
    </message>
    <message>
        <source>Please enter label</source>
        <translation>ラベルを入力してください</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>Change current finger and recalculate?</source>
        <translation>現在の指を変更して再計算しますか？</translation>
    </message>
    <message>
        <source>Remove finger image?</source>
        <translation>指の画像を削除しますか？</translation>
    </message>
    <message>
        <source>Fan (%1)</source>
        <translation>ファン (%1)</translation>
    </message>
    <message>
        <source>No image</source>
        <translation>画像なし</translation>
    </message>
    <message>
        <source>Calibration complete.</source>
        <translation>キャリブレーションが完了しました。</translation>
    </message>
    <message>
        <source>The camera emulator cannot be calibrated: its glow does not follow the power. A run only checks its pictures against the calibration values the service gives for it.</source>
        <translation>カメラエミュレーターはキャリブレーションできません。その発光は出力に追従しません。実行しても、サービスが提供するキャリブレーション値とその画像を照合するだけです。</translation>
    </message>
    <message>
        <source>The fingers captured in this session are not saved yet.
Do you want to analyze the session before leaving?</source>
        <translation>この測定で撮影した指はまだ保存されていません。
終了する前に測定を分析しますか？</translation>
    </message>
    <message>
        <source>The session is not complete yet, so it can&apos;t be analyzed: the fingers captured so far are lost when you leave.
Discard them and leave the session?</source>
        <translation>測定がまだ完了していないため、分析できません。ここまでに撮影した指は終了すると失われます。
破棄して測定を終了しますか？</translation>
    </message>
    <message>
        <source>The series is still being recorded and is not saved yet.
Do you want to stop it and save what it recorded?</source>
        <translation>シリーズはまだ記録中で、保存されていません。
シリーズを停止して、記録した内容を保存しますか？</translation>
    </message>
    <message>
        <source>The series is still taking pictures, and they are not saved yet.
Do you want to stop it and keep the pictures taken so far?</source>
        <translation>シリーズはまだ画像を撮影中で、画像は保存されていません。
シリーズを停止して、これまでに撮影した画像を残しますか？</translation>
    </message>
    <message>
        <source>The fingers captured in this session are not saved yet.
Do you want to keep the session for a later upload before leaving?</source>
        <translation>この測定で撮影した指はまだ保存されていません。
終了する前に、後でアップロードできるよう測定を残しますか？</translation>
    </message>
    <message>
        <source>The session is not complete yet, and the fingers captured so far are not saved.
Do you want to keep them as an offline session for a later upload?</source>
        <translation>測定はまだ完了しておらず、これまでに撮影した指は保存されていません。
後でアップロードできるよう、オフライン測定として残しますか？</translation>
    </message>
    <message>
        <source>The series stopped before it recorded anything, so nothing was saved.</source>
        <translation>シリーズは何も記録しないうちに停止したため、何も保存されませんでした。</translation>
    </message>
    <message>
        <source>The series has not recorded anything yet, so there is nothing to save.
Do you want to stop it and leave?</source>
        <translation>シリーズはまだ何も記録していないため、保存するものはありません。
停止して終了しますか？</translation>
    </message>
    <message>
        <source>The series has ended, so the label was not added.</source>
        <translation>シリーズは終了しているため、ラベルは追加されませんでした。</translation>
    </message>
    <message>
        <source>Analyze (%1/%2)</source>
        <translation>分析 (%1/%2)</translation>
    </message>
    <message numerus="yes">
        <source>Pictures taken: %1 of the %n that Analyze needs.</source>
        <translation>
            <numerusform>撮影済みの画像：%1 / 分析に必要な %n 枚。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NewExperimentWindow</name>
    <message>
        <source>New experiment</source>
        <translation>新規測定</translation>
    </message>
    <message>
        <source>Offline mode</source>
        <translation>オフラインモード</translation>
    </message>
    <message>
        <source>1. Enter person or environment name:</source>
        <translation>1. 人物名または環境名を入力：</translation>
    </message>
    <message>
        <source>Enter name, birthdate and gender of existing user exactly as the information appears in your account. If information is entered into &quot;Work Offline&quot; fields for a new user, a new profile will automatically be created upon next log-in.</source>
        <translation>既存ユーザーの名前、生年月日、性別は、アカウントに表示されているとおりに正確に入力してください。新しいユーザーの情報を「オフラインで作業」の欄に入力した場合は、次回ログイン時に新しいプロファイルが自動的に作成されます。</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Start typing text...</source>
        <translation>テキストを入力...</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>生年月日</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>性別</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>男性</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>女性</translation>
    </message>
    <message>
        <source>2. Choose scan type:</source>
        <translation>2. スキャンの種類を選択：</translation>
    </message>
    <message>
        <source>Full Scan</source>
        <translation>フルスキャン</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>ストレススキャン</translation>
    </message>
    <message>
        <source>One Finger Scan</source>
        <translation>1本指スキャン</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>環境</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>キャリブレーション</translation>
    </message>
    <message>
        <source>Import old</source>
        <translation>旧データをインポート</translation>
    </message>
    <message>
        <source>Additional info</source>
        <translation>追加情報</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>名前を入力してください</translation>
    </message>
    <message>
        <source>Scan has been saved. To see the results, log into the software and click &lt;b&gt;Upload&lt;/b&gt;.</source>
        <translation>スキャンを保存しました。結果を確認するには、ソフトウェアにログインして&lt;b&gt;アップロード&lt;/b&gt;をクリックしてください。</translation>
    </message>
    <message>
        <source>Please stop the experiment.</source>
        <translation>測定を停止してください。</translation>
    </message>
</context>
<context>
    <name>OfWindow</name>
    <message>
        <source>Fingers</source>
        <translation>指</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>画像として保存</translation>
    </message>
    <message>
        <source>Save all pictures</source>
        <translation>すべての画像を保存</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>統計</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>CSV にエクスポート</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>画像全体</translation>
    </message>
    <message>
        <source>Image %1</source>
        <translation>画像 %1</translation>
    </message>
    <message>
        <source>finger</source>
        <translation>指</translation>
    </message>
    <message>
        <source>(fingers)</source>
        <translation>（指）</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG ファイル (*.png)</translation>
    </message>
    <message>
        <source>Select a directory to save the pictures</source>
        <translation>画像を保存するフォルダーを選択</translation>
    </message>
    <message>
        <source>(statistics)</source>
        <translation>（統計）</translation>
    </message>
    <message>
        <source>%1 already exists. Replace?</source>
        <translation>%1 は既に存在します。置き換えますか？</translation>
    </message>
    <message>
        <source>Very low</source>
        <translation>非常に低い</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>低い</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>Organs</comment>
        <translation>正常</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Organs</comment>
        <translation>高い</translation>
    </message>
    <message>
        <source>Very high</source>
        <comment>Organs</comment>
        <translation>非常に高い</translation>
    </message>
    <message>
        <source>(parameters)</source>
        <translation>（パラメーター）</translation>
    </message>
</context>
<context>
    <name>Organs and systems names</name>
    <message>
        <source>Yin of Heart</source>
        <translation>心経（陰）</translation>
    </message>
    <message>
        <source>Yin of Lungs</source>
        <translation>肺経（陰）</translation>
    </message>
    <message>
        <source>Yin of Liver</source>
        <translation>肝経（陰）</translation>
    </message>
    <message>
        <source>Yin of Spleen</source>
        <translation>脾経（陰）</translation>
    </message>
    <message>
        <source>Yin of Kidneys</source>
        <translation>腎経（陰）</translation>
    </message>
    <message>
        <source>Yin of Pericardium</source>
        <translation>心包経（陰）</translation>
    </message>
    <message>
        <source>Yang of Small intestine</source>
        <translation>小腸経（陽）</translation>
    </message>
    <message>
        <source>Yang of Large intestine</source>
        <translation>大腸経（陽）</translation>
    </message>
    <message>
        <source>Yang of Gallbladder</source>
        <translation>胆経（陽）</translation>
    </message>
    <message>
        <source>Yang of Stomach</source>
        <translation>胃経（陽）</translation>
    </message>
    <message>
        <source>Yang of Triple warmer</source>
        <translation>三焦経（陽）</translation>
    </message>
    <message>
        <source>Yang of Bladder</source>
        <translation>膀胱経（陽）</translation>
    </message>
    <message>
        <source>C1</source>
        <translation>C1</translation>
    </message>
    <message>
        <source>Cardiovascular system</source>
        <translation>心血管系</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>心臓</translation>
    </message>
    <message>
        <source>Heart (W)</source>
        <translation>心臓 (W)</translation>
    </message>
    <message>
        <source>Kapha</source>
        <translation>カパ</translation>
    </message>
    <message>
        <source>Kidney</source>
        <translation>腎臓</translation>
    </message>
    <message>
        <source>Kidney (W)</source>
        <translation>腎臓 (W)</translation>
    </message>
    <message>
        <source>L3</source>
        <translation>L3</translation>
    </message>
    <message>
        <source>Liver</source>
        <translation>肝臓</translation>
    </message>
    <message>
        <source>Liver (W)</source>
        <translation>肝臓 (W)</translation>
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
        <translation>ピッタ</translation>
    </message>
    <message>
        <source>Th5</source>
        <translation>Th5</translation>
    </message>
    <message>
        <source>Urinary system</source>
        <translation>泌尿器系</translation>
    </message>
    <message>
        <source>Vata</source>
        <translation>ヴァータ</translation>
    </message>
</context>
<context>
    <name>OrgansParams</name>
    <message>
        <source>Element: Fire&lt;br /&gt;Control:&lt;br /&gt;- Cardiovascular system&lt;br /&gt;- Cerebral cortex&lt;br /&gt;- Hypothalamus and hypophysis&lt;br /&gt;- Vegetative organs&lt;br /&gt;- Perspiration, smell perception&lt;br /&gt;- Max – 11-13 h; min – 23-1 h&lt;!-- sep --&gt;It rules: blood circulation, the vessels and the mind. Imbalances show as palpitations, restless sleep, anxiety and excitability. Balanced, it gives joy, clear thinking and calm.</source>
        <translation>五行：火&lt;br /&gt;つかさどるもの：&lt;br /&gt;- 心血管系&lt;br /&gt;- 大脳皮質&lt;br /&gt;- 視床下部と下垂体&lt;br /&gt;- 自律神経系の器官&lt;br /&gt;- 発汗、嗅覚&lt;br /&gt;- 最大 – 11～13 時、最小 – 23～1 時&lt;!-- sep --&gt;血液循環、血管、精神をつかさどります。アンバランスは動悸、眠りの浅さ、不安、興奮しやすさとして現れます。バランスが取れていると、喜び、明晰な思考、落ち着きをもたらします。</translation>
    </message>
    <message>
        <source>Element: Metal&lt;br /&gt;Control:&lt;br /&gt;- Respiratory system&lt;br /&gt;- Skin and body hair&lt;br /&gt;- Nose and throat&lt;br /&gt;- Max – 3-5 h; min – 15-17 h&lt;!-- sep --&gt;Physical Imbalances: cough, shortness of breath, frequent colds, dry skin. Emotional Imbalances: sadness, grief, withdrawal. Balanced: deep breathing, openness and the ability to let go.</source>
        <translation>五行：金&lt;br /&gt;つかさどるもの：&lt;br /&gt;- 呼吸器系&lt;br /&gt;- 皮膚と体毛&lt;br /&gt;- 鼻と喉&lt;br /&gt;- 最大 – 3～5 時、最小 – 15～17 時&lt;!-- sep --&gt;身体的アンバランス：咳、息切れ、頻繁な風邪、乾燥肌。感情的アンバランス：悲しみ、嘆き、引きこもり。バランスが取れているとき：深い呼吸、開放性、手放す力。</translation>
    </message>
    <message>
        <source>Element: Wood&lt;br /&gt;Control:&lt;br /&gt;- Liver and bile production&lt;br /&gt;- Muscles and tendons&lt;br /&gt;- Eyes and vision&lt;br /&gt;- Max – 1-3 h; min – 13-15 h&lt;!-- sep --&gt;Physical Imbalances: tension of muscles, headaches, problems of digestion and vision. Emotional Imbalances: anger, irritability, frustration. Balanced: flexibility, planning and decisiveness.</source>
        <translation>五行：木&lt;br /&gt;つかさどるもの：&lt;br /&gt;- 肝臓と胆汁の生成&lt;br /&gt;- 筋肉と腱&lt;br /&gt;- 目と視力&lt;br /&gt;- 最大 – 1～3 時、最小 – 13～15 時&lt;!-- sep --&gt;身体的アンバランス：筋肉の緊張、頭痛、消化や視力の問題。感情的アンバランス：怒り、イライラ、欲求不満。バランスが取れているとき：柔軟性、計画性、決断力。</translation>
    </message>
    <message>
        <source>Element: Earth&lt;br /&gt;Control:&lt;br /&gt;- Spleen and pancreas&lt;br /&gt;- Digestion and assimilation&lt;br /&gt;- Connective tissue&lt;br /&gt;- Max – 9-11 h; min – 21-23 h&lt;!-- sep --&gt;Physical Imbalances: weak digestion, fatigue, heaviness, swelling. Emotional Imbalances: worry, overthinking. Balanced: stability, concentration and care.</source>
        <translation>五行：土&lt;br /&gt;つかさどるもの：&lt;br /&gt;- 脾臓と膵臓&lt;br /&gt;- 消化と吸収&lt;br /&gt;- 結合組織&lt;br /&gt;- 最大 – 9～11 時、最小 – 21～23 時&lt;!-- sep --&gt;身体的アンバランス：消化力の低下、疲労、重だるさ、むくみ。感情的アンバランス：心配、考えすぎ。バランスが取れているとき：安定、集中、思いやり。</translation>
    </message>
    <message>
        <source>Element: Water&lt;br /&gt;Control:&lt;br /&gt;- Kidneys and urinary system&lt;br /&gt;- Bones, teeth and hearing&lt;br /&gt;- Reproductive system&lt;br /&gt;- Max – 17-19 h; min – 5-7 h&lt;!-- sep --&gt;Physical Imbalances: lower back pain, cold limbs, tiredness, problems of hearing. Emotional Imbalances: fear, insecurity. Balanced: endurance, will and vitality.</source>
        <translation>五行：水&lt;br /&gt;つかさどるもの：&lt;br /&gt;- 腎臓と泌尿器系&lt;br /&gt;- 骨、歯、聴覚&lt;br /&gt;- 生殖器系&lt;br /&gt;- 最大 – 17～19 時、最小 – 5～7 時&lt;!-- sep --&gt;身体的アンバランス：腰痛、手足の冷え、疲れ、聴覚の問題。感情的アンバランス：恐れ、不安感。バランスが取れているとき：持久力、意志、活力。</translation>
    </message>
    <message>
        <source>Element: Fire&lt;br /&gt;Control:&lt;br /&gt;- Protection of the heart&lt;br /&gt;- Circulation and sexual function&lt;br /&gt;- Emotional relations&lt;br /&gt;- Max – 19-21 h; min – 7-9 h&lt;!-- sep --&gt;Physical Imbalances: chest tightness, disturbed circulation. Emotional Imbalances: vulnerability, difficulty in relations. Balanced: warmth, openness and trust.</source>
        <translation>五行：火&lt;br /&gt;つかさどるもの：&lt;br /&gt;- 心臓の保護&lt;br /&gt;- 循環と性機能&lt;br /&gt;- 感情的な関係&lt;br /&gt;- 最大 – 19～21 時、最小 – 7～9 時&lt;!-- sep --&gt;身体的アンバランス：胸の圧迫感、循環の乱れ。感情的アンバランス：傷つきやすさ、人間関係の難しさ。バランスが取れているとき：温かさ、開放性、信頼。</translation>
    </message>
    <message>
        <source>Element: Fire&lt;br /&gt;Control:&lt;br /&gt;- Small intestine&lt;br /&gt;- Separation of the pure from the impure&lt;br /&gt;- Shoulders and neck&lt;br /&gt;- Max – 13-15 h; min – 1-3 h&lt;!-- sep --&gt;Physical Imbalances: bloating, poor absorption, pain of shoulders and neck. Emotional Imbalances: confusion, indecision. Balanced: clear judgement and discernment.</source>
        <translation>五行：火&lt;br /&gt;つかさどるもの：&lt;br /&gt;- 小腸&lt;br /&gt;- 清濁の分別&lt;br /&gt;- 肩と首&lt;br /&gt;- 最大 – 13～15 時、最小 – 1～3 時&lt;!-- sep --&gt;身体的アンバランス：腹部膨満、吸収不良、肩や首の痛み。感情的アンバランス：混乱、優柔不断。バランスが取れているとき：明確な判断力と識別力。</translation>
    </message>
    <message>
        <source>Element: Metal&lt;br /&gt;Control:&lt;br /&gt;- Large intestine&lt;br /&gt;- Elimination&lt;br /&gt;- Skin, nose and teeth&lt;br /&gt;- Max – 5-7 h; min – 17-19 h&lt;!-- sep --&gt;Physical Imbalances: constipation or diarrhoea, skin problems, sinus trouble. Emotional Imbalances: holding on, stubbornness. Balanced: release and renewal.</source>
        <translation>五行：金&lt;br /&gt;つかさどるもの：&lt;br /&gt;- 大腸&lt;br /&gt;- 排泄&lt;br /&gt;- 皮膚、鼻、歯&lt;br /&gt;- 最大 – 5～7 時、最小 – 17～19 時&lt;!-- sep --&gt;身体的アンバランス：便秘または下痢、肌のトラブル、副鼻腔の不調。感情的アンバランス：執着、頑固さ。バランスが取れているとき：手放しと再生。</translation>
    </message>
    <message>
        <source>Element: Wood&lt;br /&gt;Control:&lt;br /&gt;- Gallbladder and bile&lt;br /&gt;- Sides of the body and joints&lt;br /&gt;- Sleep&lt;br /&gt;- Max – 23-1 h; min – 11-13 h&lt;!-- sep --&gt;Physical Imbalances: digestion of fats, headaches at the temples, stiff joints. Emotional Imbalances: indecision, resentment. Balanced: courage and good judgement.</source>
        <translation>五行：木&lt;br /&gt;つかさどるもの：&lt;br /&gt;- 胆嚢と胆汁&lt;br /&gt;- 体の側面と関節&lt;br /&gt;- 睡眠&lt;br /&gt;- 最大 – 23～1 時、最小 – 11～13 時&lt;!-- sep --&gt;身体的アンバランス：脂肪の消化不良、こめかみの頭痛、関節のこわばり。感情的アンバランス：優柔不断、恨み。バランスが取れているとき：勇気と的確な判断力。</translation>
    </message>
    <message>
        <source>Element: Earth&lt;br /&gt;Control:&lt;br /&gt;- Stomach&lt;br /&gt;- Appetite and digestion&lt;br /&gt;- Front of the body&lt;br /&gt;- Max – 7-9 h; min – 19-21 h&lt;!-- sep --&gt;Physical Imbalances: heartburn, nausea, disturbed appetite. Emotional Imbalances: anxiety, dissatisfaction. Balanced: groundedness and contentment.</source>
        <translation>五行：土&lt;br /&gt;つかさどるもの：&lt;br /&gt;- 胃&lt;br /&gt;- 食欲と消化&lt;br /&gt;- 体の前面&lt;br /&gt;- 最大 – 7～9 時、最小 – 19～21 時&lt;!-- sep --&gt;身体的アンバランス：胸やけ、吐き気、食欲の乱れ。感情的アンバランス：不安、不満。バランスが取れているとき：地に足のついた状態と満足感。</translation>
    </message>
    <message>
        <source>Element: Fire&lt;br /&gt;Control:&lt;br /&gt;- Body temperature&lt;br /&gt;- Water metabolism&lt;br /&gt;- Endocrine balance&lt;br /&gt;- Max – 21-23 h; min – 9-11 h&lt;!-- sep --&gt;Physical Imbalances: chills or heat, swelling, hormonal disturbances. Emotional Imbalances: overwhelm, lack of harmony. Balanced: adaptability and inner harmony.</source>
        <translation>五行：火&lt;br /&gt;つかさどるもの：&lt;br /&gt;- 体温&lt;br /&gt;- 水分代謝&lt;br /&gt;- 内分泌のバランス&lt;br /&gt;- 最大 – 21～23 時、最小 – 9～11 時&lt;!-- sep --&gt;身体的アンバランス：冷えやほてり、むくみ、ホルモンの乱れ。感情的アンバランス：いっぱいいっぱいの感覚、調和の欠如。バランスが取れているとき：適応力と内なる調和。</translation>
    </message>
    <message>
        <source>Element: Water&lt;br /&gt;Control:&lt;br /&gt;- Bladder&lt;br /&gt;- Back and spine&lt;br /&gt;- Autonomic nervous system&lt;br /&gt;- Max – 3pm – 5pm&lt;!-- sep --&gt;Physical Imbalances: back pain, frequent urination, tension along the spine. Emotional Imbalances: restlessness, jealousy. Balanced: perseverance and calm.</source>
        <translation>五行：水&lt;br /&gt;つかさどるもの：&lt;br /&gt;- 膀胱&lt;br /&gt;- 背中と脊柱&lt;br /&gt;- 自律神経系&lt;br /&gt;- 最大 – 15～17 時&lt;!-- sep --&gt;身体的アンバランス：背中の痛み、頻尿、脊柱に沿った緊張。感情的アンバランス：落ち着きのなさ、嫉妬。バランスが取れているとき：粘り強さと落ち着き。</translation>
    </message>
</context>
<context>
    <name>PageOptionsDialog</name>
    <message>
        <source>Page setup</source>
        <translation>ページ設定</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>共通</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>形式</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Page size</source>
        <translation>ページサイズ</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>余白</translation>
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
        <translation>上</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右側</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>下</translation>
    </message>
    <message>
        <source>Page numbers</source>
        <translation>ページ番号</translation>
    </message>
    <message>
        <source>Show page numbers</source>
        <translation>ページ番号を表示</translation>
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
        <translation>中央</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>フォントサイズ</translation>
    </message>
    <message>
        <source> pt</source>
        <translation> pt</translation>
    </message>
    <message>
        <source>Header and footer</source>
        <translation>ヘッダーとフッター</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>ヘッダー</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>読み込み</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>幅</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高さ</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Footer</source>
        <translation>フッター</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>空</translation>
    </message>
    <message>
        <source>%1x%2 mm (%3x%4 inches)</source>
        <translation>%1x%2 mm（%3x%4 インチ）</translation>
    </message>
    <message>
        <source>%1 inches</source>
        <translation>%1 インチ</translation>
    </message>
    <message>
        <source>Select an image</source>
        <translation>画像を選択</translation>
    </message>
    <message>
        <source>JPEG (*.jpg *jpeg)
PNG (*.png)</source>
        <translation>JPEG 画像 (*.jpg *jpeg)
PNG 画像 (*.png)</translation>
    </message>
</context>
<context>
    <name>ParametersWindow</name>
    <message>
        <source>Fingers</source>
        <translation>指</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>元の画像を表示</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>エネルギーパレット</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>コントラストパレット</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>画像として保存</translation>
    </message>
    <message>
        <source>Energy Scan Analysis</source>
        <translation>エネルギースキャン分析</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>パラメーター</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>CSV にエクスポート</translation>
    </message>
    <message>
        <source>(parameters)</source>
        <translation>（パラメーター）</translation>
    </message>
    <message>
        <source>(fingers)</source>
        <translation>（指）</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG ファイル (*.png)</translation>
    </message>
    <message>
        <source>(energy scan analysis)</source>
        <translation>（エネルギースキャン分析）</translation>
    </message>
</context>
<context>
    <name>ParamsExportDialog</name>
    <message>
        <source>Options</source>
        <translation>オプション</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>パラメーター</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>チャクラ</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>ドーシャ</translation>
    </message>
    <message>
        <source>Yin Yang</source>
        <translation>陰陽</translation>
    </message>
    <message>
        <source>Organs and systems</source>
        <translation>器官と系統</translation>
    </message>
    <message>
        <source>Fingers and sectors</source>
        <translation>指とセクター</translation>
    </message>
    <message>
        <source>Please check at least one option</source>
        <translation>オプションを1つ以上選択してください</translation>
    </message>
</context>
<context>
    <name>ParamsReport</name>
    <message>
        <source>Parameters</source>
        <translation>パラメーター</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>ドーシャ</translation>
    </message>
    <message>
        <source>Yin Yang</source>
        <translation>陰陽</translation>
    </message>
    <message>
        <source>Organs and systems</source>
        <translation>器官と系統</translation>
    </message>
    <message>
        <source>Fingers and sectors</source>
        <translation>指とセクター</translation>
    </message>
</context>
<context>
    <name>PictureFile</name>
    <message>
        <source>Can&apos;t open the picture %1: %2</source>
        <translation>画像 %1 を開けません：%2</translation>
    </message>
    <message>
        <source>The picture declares %1 x %2 pixels, more than the %3 million pixels a picture may have.</source>
        <translation>この画像は %1 x %2 ピクセルと宣言しており、画像に許される %3 百万ピクセルを超えています。</translation>
    </message>
    <message>
        <source>The picture is damaged or cut short.</source>
        <translation>画像が破損しているか、途中で切れています。</translation>
    </message>
</context>
<context>
    <name>PropertiesDialog</name>
    <message>
        <source>Properties</source>
        <translation>プロパティ</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;General&lt;/font&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;全般&lt;/font&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;File name&lt;/b&gt;</source>
        <translation>&lt;b&gt;ファイル名&lt;/b&gt;</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>&lt;b&gt;Created&lt;/b&gt;</source>
        <translation>&lt;b&gt;作成日時&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Modified&lt;/b&gt;</source>
        <translation>&lt;b&gt;更新日時&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;User info&lt;/font&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;ユーザー情報&lt;/font&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>&lt;b&gt;Name&lt;/b&gt;</source>
        <translation>&lt;b&gt;名前&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Sex&lt;/b&gt;</source>
        <translation>&lt;b&gt;性別&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>男性</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>女性</translation>
    </message>
    <message>
        <source>&lt;b&gt;Birthday&lt;/b&gt;</source>
        <translation>&lt;b&gt;生年月日&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Add a Note&lt;/b&gt;</source>
        <translation>&lt;b&gt;メモを追加&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>名前を入力してください</translation>
    </message>
</context>
<context>
    <name>PvFullReport</name>
    <message>
        <source>Energy distribution</source>
        <translation>エネルギー分布</translation>
    </message>
    <message>
        <source>Energy centres</source>
        <translation>エネルギーセンター</translation>
    </message>
</context>
<context>
    <name>PvReport</name>
    <message>
        <source>List empty</source>
        <translation>一覧は空です</translation>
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
        <translation>ディスクの空き容量が不足しています</translation>
    </message>
    <message>
        <source>%1 requires additional free space. Please free up more disk space by deleting old or unnecessary files.

Free space %2 (%3)</source>
        <translation>%1 には追加の空き容量が必要です。古いファイルや不要なファイルを削除して、ディスクの空き容量を増やしてください。

空き容量 %2 (%3)</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>CSV にエクスポート</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV ファイル (*.csv)</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>PDF として保存</translation>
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
        <translation>バイト</translation>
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
        <translation>エラー</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <extracomment>Standard button: confirms a dialog</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Standard button: closes a dialog without doing anything</extracomment>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Standard button: closes a window or message</extracomment>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Save</source>
        <extracomment>Standard button: saves the changes (verb)</extracomment>
        <translation>保存</translation>
    </message>
    <message>
        <source>Discard</source>
        <extracomment>Standard button: throws the changes away without saving them</extracomment>
        <translation>保存しない</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <extracomment>Standard button: answer to a question; &amp; marks the keyboard shortcut</extracomment>
        <translation>はい(&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <extracomment>Standard button: answer to a question; &amp; marks the keyboard shortcut</extracomment>
        <translation>いいえ(&amp;N)</translation>
    </message>
    <message>
        <source>Abort</source>
        <extracomment>Standard button: stops the operation or the program (verb)</extracomment>
        <translation>終了</translation>
    </message>
    <message>
        <source>Ignore</source>
        <extracomment>Standard button: goes on despite the problem (verb)</extracomment>
        <translation>無視</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <extracomment>Standard button: sets the settings of the page back to their default values</extracomment>
        <translation>既定値に戻す</translation>
    </message>
</context>
<context>
    <name>QPrintPreviewDialog</name>
    <message>
        <source>Print</source>
        <translation>印刷</translation>
    </message>
</context>
<context>
    <name>QuickInfoWidget</name>
    <message>
        <source>Description</source>
        <translation>説明</translation>
    </message>
</context>
<context>
    <name>RColorPicker</name>
    <message>
        <source>Select...</source>
        <translation>選択...</translation>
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
        <translation>その他...</translation>
    </message>
</context>
<context>
    <name>RemoteDeviceTuner</name>
    <message>
        <source>Device connected</source>
        <translation>デバイスが接続されました</translation>
    </message>
    <message>
        <source>Device disconnected</source>
        <translation>デバイスが切断されました</translation>
    </message>
    <message>
        <source>Connecting to host</source>
        <translation>ホストに接続中</translation>
    </message>
    <message>
        <source>Remote connection established</source>
        <translation>リモート接続が確立されました</translation>
    </message>
    <message>
        <source>Remote connection closed</source>
        <translation>リモート接続が閉じられました</translation>
    </message>
    <message>
        <source>Connection error: %1</source>
        <translation>接続エラー：%1</translation>
    </message>
    <message>
        <source>Set image process parameters...</source>
        <translation>画像処理パラメーターを設定中...</translation>
    </message>
    <message>
        <source>Read bytes... %1</source>
        <translation>バイトを読み込み中... %1</translation>
    </message>
    <message>
        <source>Write bytes... %1</source>
        <translation>バイトを書き込み中... %1</translation>
    </message>
    <message>
        <source>The relay service at %1 could not be reached (%2). Check the internet connection and that no firewall or proxy blocks %3; new attempts follow.</source>
        <translation>%1 の中継サービスに接続できませんでした（%2）。インターネット接続を確認し、ファイアウォールやプロキシが %3 をブロックしていないか確認してください。引き続き再試行します。</translation>
    </message>
    <message>
        <source>the connection closed</source>
        <translation>接続が閉じられました</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>Can&apos;t create the PDF document.</source>
        <translation>PDF ドキュメントを作成できません。</translation>
    </message>
    <message>
        <source>Can&apos;t write %1: %2</source>
        <translation>%1 に書き込めません：%2</translation>
    </message>
    <message>
        <source>Can&apos;t create the page pictures.</source>
        <translation>ページの画像を作成できません。</translation>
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
        <translation>画像の幅</translation>
    </message>
    <message>
        <source>Image height</source>
        <translation>画像の高さ</translation>
    </message>
    <message>
        <source>Keep ratio</source>
        <translation>縦横比を保持</translation>
    </message>
    <message>
        <source>Resize image</source>
        <translation>画像のサイズを変更</translation>
    </message>
</context>
<context>
    <name>ResultWindows</name>
    <message>
        <source>Can&apos;t write %1.</source>
        <translation>%1 に書き込めません。</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>CSV にエクスポート</translation>
    </message>
    <message>
        <source>The CSV file could not be written.</source>
        <translation>CSV ファイルを書き込めませんでした。</translation>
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
        <translation>1 秒ごと</translation>
    </message>
    <message>
        <source>Every %1 seconds</source>
        <translation>%1 秒ごと</translation>
    </message>
    <message>
        <source>Can&apos;t create experiment on server, please contact administrator.</source>
        <translation>サーバー上に測定を作成できません。管理者にお問い合わせください。</translation>
    </message>
    <message>
        <source>The server refused to create the experiment (error %1).</source>
        <translation>サーバーが測定の作成を拒否しました（エラー %1）。</translation>
    </message>
    <message>
        <source>Error connect to server.
Please check internet connection.</source>
        <translation>サーバーへの接続エラー。
インターネット接続を確認してください。</translation>
    </message>
    <message>
        <source>The server did not accept the finger image (error %1). Please scan the finger again.</source>
        <translation>サーバーが指の画像を受け付けませんでした（エラー %1）。指をもう一度スキャンしてください。</translation>
    </message>
    <message>
        <source>Can&apos;t store the finger image in the cache folder.</source>
        <translation type="vanished">指の画像をキャッシュフォルダーに保存できません。</translation>
    </message>
    <message>
        <source>Can&apos;t create the series journal %1.</source>
        <translation type="vanished">シリーズのジャーナル %1 を作成できません。</translation>
    </message>
    <message>
        <source>Video recording stopped: %1</source>
        <translation>ビデオの録画が停止しました：%1</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>動的</translation>
    </message>
    <message>
        <source>Can&apos;t start video recording: %1</source>
        <translation>ビデオの録画を開始できません：%1</translation>
    </message>
    <message>
        <source>Can&apos;t finish the video: %1</source>
        <translation>ビデオを完了できません：%1</translation>
    </message>
    <message>
        <source>Can&apos;t write the experiment to %1.</source>
        <translation type="vanished">測定を %1 に書き込めません。</translation>
    </message>
    <message>
        <source>Can&apos;t write the finger picture %1: %2. The finger was not taken; scan it again when there is room on the disk.</source>
        <translation>指の画像 %1 に書き込めません：%2。この指は取り込まれていません。ディスクに空きができたら、もう一度スキャンしてください。</translation>
    </message>
    <message>
        <source>Can&apos;t write the series journal %1: %2. The series did not start.</source>
        <translation>シリーズのジャーナル %1 に書き込めません：%2。シリーズは開始されませんでした。</translation>
    </message>
    <message>
        <source>Can&apos;t write the series journal %1: %2. The series stopped; the rows recorded before are kept.</source>
        <translation>シリーズのジャーナル %1 に書き込めません：%2。シリーズは停止しました。それまでに記録された行は保持されます。</translation>
    </message>
    <message>
        <source>Can&apos;t write the experiment to %1: %2</source>
        <translation>測定を %1 に書き込めません：%2</translation>
    </message>
    <message>
        <source>The series was not uploaded: %1 It is kept with the offline experiments for a later upload.</source>
        <translation>シリーズはアップロードされませんでした: %1 後でアップロードできるよう、オフライン測定に保持されています。</translation>
    </message>
    <message>
        <source>The picture from the camera could not be analysed, so nothing was captured. Check the camera&apos;s connection and scan again.</source>
        <translation>カメラの画像を解析できなかったため、何も取り込まれませんでした。カメラの接続を確認して、もう一度スキャンしてください。</translation>
    </message>
    <message>
        <source>Can&apos;t write the session journal %1. The session did not start.</source>
        <translation>測定ジャーナル %1 に書き込めません。測定は開始されませんでした。</translation>
    </message>
    <message>
        <source>The folder %1 holds no pictures this session can import.</source>
        <translation>フォルダー %1 には、このセッションで取り込める画像がありません。</translation>
    </message>
    <message>
        <source>The session journal could not be set right either: after a crash, the session offered may differ from this one.</source>
        <translation type="vanished">測定ジャーナルも修正できませんでした。異常終了した場合、提示される測定がこの測定と異なる可能性があります。</translation>
    </message>
    <message>
        <source>Can&apos;t write the session journal %1. The finger was not taken; scan it again when there is room on the disk.</source>
        <translation>測定ジャーナル %1 に書き込めません。この指は取り込まれていません。ディスクに空きができたら、もう一度スキャンしてください。</translation>
    </message>
    <message>
        <source>The session journal %1 could not be set right either, so nothing more is written to it and no finger is taken until it can be written anew. Save the session to keep the fingers taken.</source>
        <translation>測定ジャーナル %1 も修正できませんでした。再び書き直せるまで何も書き込まれず、指も取り込まれません。取り込んだ指を残すには測定を保存してください。</translation>
    </message>
</context>
<context>
    <name>SelectDeviceDialog</name>
    <message>
        <source>Select device</source>
        <translation>デバイスを選択</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Select from list:</source>
        <translation>一覧から選択：</translation>
    </message>
    <message>
        <source>Device type</source>
        <translation>デバイスの種類</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>デバイス名</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>説明</translation>
    </message>
    <message>
        <source>Selected device:
%1 (%2)</source>
        <translation>選択したデバイス：
%1 (%2)</translation>
    </message>
    <message>
        <source>The device is not connected at the moment.</source>
        <translation>デバイスは現在接続されていません。</translation>
    </message>
    <message>
        <source>Please select suitable device</source>
        <translation>適切なデバイスを選択してください</translation>
    </message>
    <message>
        <source>The first device that this connection finds is opened.</source>
        <translation>この接続で最初に見つかったデバイスが開かれます。</translation>
    </message>
    <message>
        <source>Any device</source>
        <translation>任意のデバイス</translation>
    </message>
</context>
<context>
    <name>SelectDirDialog</name>
    <message>
        <source>New folder</source>
        <translation>新しいフォルダー</translation>
    </message>
    <message>
        <source>Enter folder name</source>
        <translation>フォルダー名を入力</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Please select valid directory</source>
        <translation>有効なフォルダーを選択してください</translation>
    </message>
</context>
<context>
    <name>SeriesWindow</name>
    <message>
        <source>View</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>印刷</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>The file has been modified.
Do you want to save your changes?</source>
        <translation>ファイルが変更されています。
変更を保存しますか？</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>The session could not be saved; the window stays open.
%1</source>
        <translation>測定を保存できませんでした。ウィンドウは開いたままになります。
%1</translation>
    </message>
    <message>
        <source>Cut selected ?</source>
        <translation>選択範囲を切り取りますか？</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>画像として保存</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG ファイル (*.png)</translation>
    </message>
</context>
<context>
    <name>ServiceCode</name>
    <message>
        <source>The server refused the experiment (code %1).</source>
        <translation>サーバーが測定を拒否しました（コード %1）。</translation>
    </message>
    <message>
        <source>The server&apos;s answer could not be read.</source>
        <translation>サーバーの応答を読み取れませんでした。</translation>
    </message>
</context>
<context>
    <name>ServiceMessages</name>
    <message>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>サーバーへの接続エラー。インターネット接続を確認してください。</translation>
    </message>
    <message>
        <source>Invalid login or password. Please try again.</source>
        <translation>ログイン名またはパスワードが無効です。もう一度お試しください。</translation>
    </message>
    <message>
        <source>Incorrect password, please try again.</source>
        <translation>パスワードが正しくありません。もう一度お試しください。</translation>
    </message>
    <message>
        <source>Access denied.</source>
        <translation>アクセスが拒否されました。</translation>
    </message>
    <message>
        <source>Please check internet connection.</source>
        <translation>インターネット接続を確認してください。</translation>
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
        <translation>テーマ</translation>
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
        <translation>ライト</translation>
    </message>
    <message>
        <source>Dark</source>
        <extracomment>Theme name: the dark colour scheme, the opposite of Light</extracomment>
        <translation>ダーク</translation>
    </message>
    <message>
        <source>Large toolbar icons</source>
        <translation>ツールバーの大きいアイコン</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>チャクラ</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>神経センター</translation>
    </message>
    <message>
        <source>Colored view</source>
        <translation>カラー表示</translation>
    </message>
    <message>
        <source>Simple view</source>
        <translation>シンプル表示</translation>
    </message>
    <message>
        <source>Plots</source>
        <translation>プロット</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>色</translation>
    </message>
    <message>
        <source>Plot parameters</source>
        <translation>プロットのパラメーター</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>フォントサイズ</translation>
    </message>
    <message>
        <source> pt</source>
        <translation> pt</translation>
    </message>
    <message>
        <source>Graduation</source>
        <translation>目盛り</translation>
    </message>
    <message>
        <source>Precission</source>
        <translation>精度</translation>
    </message>
    <message>
        <source>Show seconds</source>
        <translation>秒を表示</translation>
    </message>
    <message>
        <source>Show points</source>
        <translation>ポイントを表示</translation>
    </message>
    <message>
        <source>Labels color</source>
        <translation>ラベルの色</translation>
    </message>
    <message>
        <source>Selected color</source>
        <translation>選択色</translation>
    </message>
</context>
<context>
    <name>ShareButton</name>
    <message>
        <source>Share picture</source>
        <translation>画像を共有</translation>
    </message>
    <message>
        <source>E-Mail</source>
        <translation>メール</translation>
    </message>
    <message>
        <source>Error sharing.</source>
        <translation>共有中にエラーが発生しました。</translation>
    </message>
    <message>
        <source>Message sent.</source>
        <translation>メッセージを送信しました。</translation>
    </message>
    <message>
        <source>Please enter email address</source>
        <translation>メールアドレスを入力してください</translation>
    </message>
    <message>
        <source>Please enter recipient email address.</source>
        <translation>受信者のメールアドレスを入力してください。</translation>
    </message>
    <message>
        <source>Invalid email address.</source>
        <translation>メールアドレスが無効です。</translation>
    </message>
</context>
<context>
    <name>SingleExperimentWindow</name>
    <message>
        <source>toolBar</source>
        <translation>ツールバー</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>the session can&apos;t be shown</source>
        <translation>測定を表示できません</translation>
    </message>
</context>
<context>
    <name>SmallTextEditorWidget</name>
    <message>
        <source>Bold</source>
        <translation>太字</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>斜体</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>左揃え</translation>
    </message>
    <message>
        <source>Align center</source>
        <translation>中央揃え</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>右揃え</translation>
    </message>
    <message>
        <source>Font color</source>
        <translation>フォントの色</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>背景</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>フォント</translation>
    </message>
    <message>
        <source>Select font</source>
        <translation>フォントを選択</translation>
    </message>
</context>
<context>
    <name>ThemeProxyStyle</name>
    <message>
        <source>More</source>
        <translation>その他</translation>
    </message>
</context>
<context>
    <name>TrackerWidget</name>
    <message>
        <source>Birthday</source>
        <translation>生年月日</translation>
    </message>
    <message>
        <source>Date range:</source>
        <translation>期間：</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>パラメーター</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>エネルギー</translation>
    </message>
    <message>
        <source>Stress</source>
        <translation>ストレス</translation>
    </message>
    <message>
        <source>Biorhythms</source>
        <translation>バイオリズム</translation>
    </message>
    <message>
        <source>Physical cycle</source>
        <translation>身体のサイクル</translation>
    </message>
    <message>
        <source>Emotional cycle</source>
        <translation>感情のサイクル</translation>
    </message>
    <message>
        <source>Intellectual cycle</source>
        <translation>知性のサイクル</translation>
    </message>
    <message>
        <source>This person also has sessions outside this range: the first on %1, the last on %2.</source>
        <translation type="vanished">この人にはこの範囲外にも測定があります：最初は %1、最後は %2。</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>すべて表示</translation>
    </message>
    <message numerus="yes">
        <source>Sessions before this range: %n, on %1.</source>
        <translation>
            <numerusform>この範囲より前の測定：%n 件、%1。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Sessions before this range: %n, from %1 to %2.</source>
        <translation>
            <numerusform>この範囲より前の測定：%n 件、%1 から %2 まで。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Sessions after this range: %n, on %1.</source>
        <translation>
            <numerusform>この範囲より後の測定：%n 件、%1。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Sessions after this range: %n, from %1 to %2.</source>
        <translation>
            <numerusform>この範囲より後の測定：%n 件、%1 から %2 まで。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TuneDeviceDialog</name>
    <message>
        <source>Tune device</source>
        <translation>デバイスを調整</translation>
    </message>
</context>
<context>
    <name>UploadModel</name>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>Error loading file %1</source>
        <translation>ファイル %1 の読み込みエラー</translation>
    </message>
    <message>
        <source>Not uploaded</source>
        <translation>未アップロード</translation>
    </message>
    <message>
        <source>Uploaded</source>
        <translation>アップロード済み</translation>
    </message>
    <message>
        <source>Uploading...</source>
        <translation>アップロード中...</translation>
    </message>
</context>
<context>
    <name>UploadTableWidget</name>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
</context>
<context>
    <name>UploadWidget</name>
    <message>
        <source>Offline experiments</source>
        <translation>オフライン測定</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>アップロード</translation>
    </message>
    <message>
        <source>Experiment data was wrong and can not be calculated.</source>
        <translation>測定データが正しくないため、計算できません。</translation>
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
        <translation>測定を削除しますか？</translation>
    </message>
    <message>
        <source>Error saving file %1</source>
        <translation type="vanished">ファイル %1 の保存エラー</translation>
    </message>
    <message>
        <source>Can&apos;t write the finger picture %1. The session stays as it is.</source>
        <translation>指の画像 %1 に書き込めません。測定は元のままです。</translation>
    </message>
    <message>
        <source>No session was waiting to be uploaded.</source>
        <translation>アップロードを待つ測定はありませんでした。</translation>
    </message>
    <message>
        <source>%1 of %2 sessions uploaded.</source>
        <translation>%2 件中 %1 件の測定をアップロードしました。</translation>
    </message>
</context>
<context>
    <name>User option names</name>
    <message>
        <source>Dynamic</source>
        <translation>動的</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>環境</translation>
    </message>
    <message>
        <source>Full Scan</source>
        <translation>フルスキャン</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>One Finger</source>
        <translation>1本指</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>ストレススキャン</translation>
    </message>
    <message>
        <source>Tension mode</source>
        <translation>緊張モード</translation>
    </message>
</context>
<context>
    <name>VideoListWindow</name>
    <message>
        <source>Videos</source>
        <translation>ビデオ</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Export frames</source>
        <translation>フレームをエクスポート</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Please wait while exporting frames</source>
        <translation>フレームをエクスポートしています。お待ちください</translation>
    </message>
    <message>
        <source>Total number of files: &lt;b&gt;%1&lt;/b&gt; (&lt;b&gt;%2&lt;/b&gt;)</source>
        <translation>ファイル総数：&lt;b&gt;%1&lt;/b&gt;（&lt;b&gt;%2&lt;/b&gt;）</translation>
    </message>
    <message>
        <source>Free space: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>空き容量：&lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Select a directory to save the video</source>
        <translation>ビデオを保存するフォルダーを選択</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Error exporting frames for file &quot;%1&quot;</source>
        <translation>ファイル「%1」のフレームのエクスポート中にエラーが発生しました</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>Delete file?</source>
        <translation>ファイルを削除しますか？</translation>
    </message>
    <message>
        <source>The frames were saved in the folder %1</source>
        <translation>フレームはフォルダー %1 に保存されました</translation>
    </message>
    <message>
        <source>Select a directory to save the frames</source>
        <translation>フレームを保存するフォルダーを選択</translation>
    </message>
</context>
<context>
    <name>ViewExpWidget</name>
    <message>
        <source>Full screen</source>
        <translation>全画面表示</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>%1 files (*.gmd);;All Files (*)</source>
        <translation>%1 ファイル (*.gmd);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>名前を付けて保存</translation>
    </message>
    <message>
        <source>Can&apos;t write %1.</source>
        <translation>%1 に書き込めません。</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
</context>
<context>
    <name>ViewFingerWindow</name>
    <message>
        <source>View finger</source>
        <translation>指を表示</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>クリップボードにコピー</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>画像として保存</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>印刷</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>元の画像を表示</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>エネルギーパレット</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>コントラストパレット</translation>
    </message>
    <message>
        <source>Show sectors</source>
        <translation>セクターを表示</translation>
    </message>
    <message>
        <source>Show contours</source>
        <translation>輪郭を表示</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>パラメーター</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>画像サイズ</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Ellipse dimensions</source>
        <translation>楕円のサイズ</translation>
    </message>
    <message>
        <source>Inner circle radius</source>
        <translation>内円の半径</translation>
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
        <translation>エネルギー (C)、×10&lt;sup&gt;-2&lt;/sup&gt; ジュール</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>平均発光強度</translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation>内部ノイズ</translation>
    </message>
    <message>
        <source>Inner noise, %</source>
        <translation>内部ノイズ、%</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>内側輪郭の長さ</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>内側輪郭の半径</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>外側輪郭の長さ</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>外側輪郭の半径</translation>
    </message>
    <message>
        <source>Entropy coefficient</source>
        <translation>エントロピー係数</translation>
    </message>
    <message>
        <source>Form coefficient</source>
        <translation>形状係数</translation>
    </message>
    <message>
        <source>Spectrum parameters</source>
        <translation>スペクトルパラメーター</translation>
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
        <translation>ピーク強度：</translation>
    </message>
    <message>
        <source>Spectrum width:</source>
        <translation>スペクトル幅：</translation>
    </message>
    <message>
        <source>&lt;b&gt;Histogram position&lt;/b&gt;</source>
        <translation>&lt;b&gt;ヒストグラムの位置&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Intensity:</source>
        <translation>強度：</translation>
    </message>
    <message>
        <source>No</source>
        <extracomment>Value shown while no histogram level is selected: none</extracomment>
        <translation>なし</translation>
    </message>
    <message>
        <source>Pixel count:</source>
        <translation>ピクセル数：</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>CSV にエクスポート</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>説明</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>デバイス</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>チップ ID</translation>
    </message>
    <message>
        <source>Black level</source>
        <translation>黒レベル</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>ゲイン</translation>
    </message>
    <message>
        <source>Discharge energy</source>
        <translation>放電エネルギー</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>周波数</translation>
    </message>
    <message>
        <source>Power level</source>
        <translation>出力レベル</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>メイン</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>スペクトル</translation>
    </message>
    <message>
        <source>Isoline</source>
        <translation>等値線</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Device information</source>
        <translation>デバイス情報</translation>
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
        <translation>指</translation>
    </message>
    <message>
        <source>All sectors</source>
        <translation>すべてのセクター</translation>
    </message>
    <message>
        <source>Inner contour</source>
        <translation>内側輪郭</translation>
    </message>
    <message>
        <source>Outer contour</source>
        <translation>外側輪郭</translation>
    </message>
    <message>
        <source>Glow width</source>
        <translation>発光の幅</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>画像全体</translation>
    </message>
    <message>
        <source>Save finger picture</source>
        <translation>指の画像を保存</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG ファイル (*.png)</translation>
    </message>
    <message>
        <source>Can&apos;t write %1.</source>
        <translation>%1 に書き込めません。</translation>
    </message>
    <message>
        <source>The CSV file could not be written.</source>
        <translation>CSV ファイルを書き込めませんでした。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Area&lt;/b&gt; - Amount of light quanta generated by the subject in computer units - pixels.</source>
        <translation>&lt;b&gt;面積&lt;/b&gt; - 被写体が発生させた光量子の量をコンピューター単位（ピクセル）で表したもの。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Area (C)&lt;/b&gt; - ratio of Area or ORA-gram glow to the Area of glow of calibration cylinder (for sector or whole image).</source>
        <translation>&lt;b&gt;面積 (C)&lt;/b&gt; - ORAグラムの発光面積とキャリブレーションシリンダーの発光面積の比（セクターまたは画像全体）。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Normalized area &lt;/b&gt;- the ratio of ORA-gram area to the area of the inner oval.</source>
        <translation>&lt;b&gt;正規化面積&lt;/b&gt; - ORAグラムの面積と内側の楕円の面積の比。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Intensity&lt;/b&gt; - Averaged Energy of light emission in computer units.</source>
        <translation>&lt;b&gt;強度&lt;/b&gt; - 発光の平均エネルギーをコンピューター単位で表したもの。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Inner noise&lt;/b&gt; - Amount of light in the inner contour of the ORA-gram – characteristic of the organism activity.</source>
        <translation>&lt;b&gt;内部ノイズ&lt;/b&gt; - ORAグラムの内側輪郭内の光の量。生体の活動性を特徴づけます。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Energy&lt;/b&gt; - Energy of light in 10&lt;sup&gt;-2&lt;/sup&gt; Joules.</source>
        <translation>&lt;b&gt;エネルギー&lt;/b&gt; - 光のエネルギー（単位 10&lt;sup&gt;-2&lt;/sup&gt; ジュール）。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Energy (C)&lt;/b&gt; - energy corrected to sectors angular size.</source>
        <translation>&lt;b&gt;エネルギー (C)&lt;/b&gt; - セクターの角度の大きさで補正したエネルギー。</translation>
    </message>
    <message>
        <source>&lt;b&gt;EC (Entropy coefficient)&lt;/b&gt; - the ratio of ORA-gram external contour to the internal contour.</source>
        <translation>&lt;b&gt;EC（エントロピー係数）&lt;/b&gt; - ORAグラムの外側輪郭と内側輪郭の比。</translation>
    </message>
    <message>
        <source>&lt;b&gt;FC (Form Coefficient)&lt;/b&gt; - is calculated according to the formula: FC = aL&lt;sup&gt;2&lt;/sup&gt;/S, where L is the length of the ORA-gram external contour and S is the ORA-gram area.</source>
        <translation>&lt;b&gt;FC（形状係数）&lt;/b&gt; - 次の式で計算されます：FC = aL&lt;sup&gt;2&lt;/sup&gt;/S（L は ORAグラムの外側輪郭の長さ、S は ORAグラムの面積）。</translation>
    </message>
    <message>
        <source>Norms of the calculated parameters for sector or whole image.</source>
        <translation>セクターまたは画像全体について計算されたパラメーターの基準値。</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>値</translation>
    </message>
    <message>
        <source>Energy (C)</source>
        <translation>エネルギー (C)</translation>
    </message>
    <message>
        <source>Very low</source>
        <translation>非常に低い</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>低い</translation>
    </message>
    <message>
        <source>Optimal</source>
        <translation>最適</translation>
    </message>
    <message>
        <source>Hightened</source>
        <translation>やや高い</translation>
    </message>
    <message>
        <source>High</source>
        <translation>高い</translation>
    </message>
</context>
<context>
    <name>ViewLogsWindow</name>
    <message>
        <source>View logs</source>
        <translation>ログを表示</translation>
    </message>
    <message>
        <source>Type to search...</source>
        <translation>検索...</translation>
    </message>
    <message>
        <source>Search forward</source>
        <translation>下へ検索</translation>
    </message>
    <message>
        <source>Search backwards</source>
        <translation>上へ検索</translation>
    </message>
    <message>
        <source>Case sensitive</source>
        <translation>大文字と小文字を区別</translation>
    </message>
    <message>
        <source>Whole words</source>
        <translation>単語単位</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>すべてクリア</translation>
    </message>
</context>
<context>
    <name>ZelGlimora</name>
    <message>
        <source>Black level [0..255]</source>
        <translation>黒レベル [0..255]</translation>
    </message>
    <message>
        <source>Gain [0..255]</source>
        <translation>ゲイン [0..255]</translation>
    </message>
    <message>
        <source>Discharge energy [0..255]</source>
        <translation>放電エネルギー [0..255]</translation>
    </message>
    <message>
        <source>Frequency, x100 Hz</source>
        <translation>周波数、x100 Hz</translation>
    </message>
</context>
<context>
    <name>ZelGlimora2</name>
    <message>
        <source>Power level [0..100]</source>
        <translation>出力レベル [0..100]</translation>
    </message>
</context>
<context>
    <name>cardEditDialog</name>
    <message>
        <source>Add Person</source>
        <translation>人物を追加</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>性別</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>男性</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>女性</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>生年月日</translation>
    </message>
    <message>
        <source>Add a Note</source>
        <translation>メモを追加</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Edit Person</source>
        <translation>人物を編集</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>名前を入力してください</translation>
    </message>
</context>
<context>
    <name>cardLabelsDialog</name>
    <message>
        <source>Labels</source>
        <translation>ラベル</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>Delete label ?</source>
        <translation>ラベルを削除しますか？</translation>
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
        <translation>ジュール</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>エネルギー</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>バランス</translation>
    </message>
    <message>
        <source>No web browser could open the page. Please open this address yourself:</source>
        <translation>ページを開けるウェブブラウザーがありませんでした。次のアドレスをご自身で開いてください：</translation>
    </message>
    <message>
        <source>The birthday %1 is after today.</source>
        <translation>生年月日 %1 は今日より後の日付です。</translation>
    </message>
    <message>
        <source>No video player could open the video. Please open this file yourself:</source>
        <translation>ビデオを開けるビデオプレーヤーがありません。このファイルをご自身で開いてください:</translation>
    </message>
</context>
<context>
    <name>editCardLabelDialog</name>
    <message>
        <source>Edit label</source>
        <translation>ラベルを編集</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>色</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>名前を入力してください</translation>
    </message>
</context>
<context>
    <name>fingercheck</name>
    <message>
        <source>Please verify that both fingers are positioned correctly - sizes of the images are too different.</source>
        <translation>両方の指が正しい位置にあるか確認してください。画像の大きさが大きく異なります。</translation>
    </message>
    <message>
        <source>Please verify that %1 and %2 fingers are pressed with equal force and in correct position - sizes of the images are too different.</source>
        <translation>%1と%2の指が同じ力で正しい位置に押し付けられているか確認してください。画像の大きさが大きく異なります。</translation>
    </message>
    <message>
        <source>Please check the pressure and correct positioning of the %1 fingers on the electrode. Inscribed ellipse size of the thumb should not be smaller than of the other fingers.</source>
        <translation>%1の指の電極への押し付け具合と位置を確認してください。親指の内接楕円は、他の指より小さくならないようにしてください。</translation>
    </message>
    <message>
        <source>Please check the pressure and correct positioning of the %1 fore, middle and ring fingers on the electrode. Sizes of the inscribed ellipse should be almost equal.</source>
        <translation>%1の人差し指、中指、薬指の電極への押し付け具合と位置を確認してください。内接楕円の大きさはほぼ同じになるはずです。</translation>
    </message>
    <message>
        <source>Please check the pressure and correct positioning of the %1 fingers on the electrode. Inscribed ellipse size of the little finger should not be bigger than of the other fingers.</source>
        <translation>%1の指の電極への押し付け具合と位置を確認してください。小指の内接楕円は、他の指より大きくならないようにしてください。</translation>
    </message>
    <message>
        <source>Please check the vertical position of the blue line of %1 finger(s).</source>
        <translation>%1の指の青い線の垂直位置を確認してください。</translation>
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
