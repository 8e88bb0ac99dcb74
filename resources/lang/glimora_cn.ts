<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AddLabelDialog</name>
    <message>
        <source>Please enter label</source>
        <translation>请输入标签</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>标签</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>位置</translation>
    </message>
    <message>
        <source> hour</source>
        <translation> 小时</translation>
    </message>
    <message>
        <source> minute</source>
        <translation> 分钟</translation>
    </message>
    <message>
        <source> second</source>
        <translation> 秒</translation>
    </message>
    <message>
        <source>Edit label</source>
        <translation>编辑标签</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>请输入名称</translation>
    </message>
</context>
<context>
    <name>AnalysisParams</name>
    <message>
        <source>Stress</source>
        <translation>压力</translation>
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
        <translation>左侧平衡</translation>
    </message>
    <message>
        <source>Balance right</source>
        <translation>右侧平衡</translation>
    </message>
    <message>
        <source>Left disbalance organs count</source>
        <translation>左侧失衡器官数</translation>
    </message>
    <message>
        <source>Right disbalance organs count</source>
        <translation>右侧失衡器官数</translation>
    </message>
    <message>
        <source>Disbalance organs count power</source>
        <translation>失衡器官数量强度</translation>
    </message>
    <message>
        <source>Left energy domination</source>
        <translation>左侧能量占优</translation>
    </message>
    <message>
        <source>Right energy domination</source>
        <translation>右侧能量占优</translation>
    </message>
    <message>
        <source>Number of organs in disbalance, N</source>
        <translation>失衡器官数，N</translation>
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
        <translation>过度</translation>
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
        <translation>左手明显占优</translation>
    </message>
    <message>
        <source>Medium</source>
        <comment>Balance</comment>
        <translation>中等</translation>
    </message>
    <message>
        <source>Medium dominance of left hand</source>
        <translation>左手中度占优</translation>
    </message>
    <message>
        <source>Medium dominance of right hand</source>
        <translation>右手中度占优</translation>
    </message>
    <message>
        <source>High dominance of right hand</source>
        <translation>右手明显占优</translation>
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
        <translation>无法写入设置文件 %1：%2</translation>
    </message>
    <message>
        <source>the text came out incomplete; the disk may be full</source>
        <translation>写入的文本不完整；磁盘可能已满</translation>
    </message>
</context>
<context>
    <name>AppEngine</name>
    <message>
        <source>Show debug information</source>
        <translation>显示调试信息</translation>
    </message>
    <message>
        <source>Session document to open</source>
        <translation>要打开的测量文件</translation>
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
        <translation>无法写入数据文件夹 %1。设置、日志、缓存和已记住的登录信息将不会保存；程序将在没有这些数据的情况下继续运行。</translation>
    </message>
</context>
<context>
    <name>AppEngineWidgets</name>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Your changes apply until the program ends. They are saved with the next change or when the program closes, once the file can be written.</source>
        <translation>您的更改在程序结束前一直有效。一旦文件可以写入，它们将在下一次更改或程序关闭时保存。</translation>
    </message>
</context>
<context>
    <name>AuraDetailsWidget</name>
    <message>
        <source>Energy View Details</source>
        <translation>能量视图详情</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>面积</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>能量</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>平均辉光强度</translation>
    </message>
    <message>
        <source>Hover over each energy view image to select an organ or system to view.</source>
        <translation>将鼠标悬停在各能量视图图像上，即可选择要查看的器官或系统。</translation>
    </message>
</context>
<context>
    <name>AuraWidgetPrivate</name>
    <message>
        <source>Left</source>
        <translation>左侧</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>正面</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右侧</translation>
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
        <translation>另存为图片</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>比较</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>脉轮</translation>
    </message>
    <message>
        <source>See balanced view</source>
        <translation>查看平衡视图</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>说明</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>能量场</translation>
    </message>
    <message>
        <source>Hover over each Chakra to see description</source>
        <translation>将鼠标悬停在各脉轮上可查看说明</translation>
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
        <translation>之后 - %1</translation>
    </message>
    <message>
        <source>Save energy field</source>
        <translation>保存能量场</translation>
    </message>
    <message>
        <source>(energy field)</source>
        <translation>（能量场）</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG 文件 (*.png)</translation>
    </message>
    <message>
        <source>(chakras)</source>
        <translation>（脉轮）</translation>
    </message>
    <message>
        <source>Compare chakras</source>
        <translation>比较脉轮</translation>
    </message>
    <message>
        <source>Compare fields</source>
        <translation>比较能量场</translation>
    </message>
</context>
<context>
    <name>BalanceWidget</name>
    <message>
        <source>All systems</source>
        <translation>所有系统</translation>
    </message>
</context>
<context>
    <name>BiorhythmsForm</name>
    <message>
        <source>Physical cycle</source>
        <translation>体力周期</translation>
    </message>
    <message>
        <source>Emotional cycle</source>
        <translation>情绪周期</translation>
    </message>
    <message>
        <source>Intellectual cycle</source>
        <translation>智力周期</translation>
    </message>
    <message>
        <source>Biorhythms</source>
        <translation>生物节律</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>出生日期</translation>
    </message>
    <message>
        <source>Show from</source>
        <translation>显示范围：从</translation>
    </message>
    <message>
        <source>to</source>
        <translation>至</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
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
        <translation>脚本编辑器</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>输出</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>源代码</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Type to search parameter...</source>
        <translation>输入以搜索参数...</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>工具栏</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新建</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>运行</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>剪切</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>另存为</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Run all</source>
        <translation>全部运行</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Scripts (*.js)</source>
        <translation>脚本 (*.js)</translation>
    </message>
    <message>
        <source>Insert</source>
        <extracomment>Tool button whose menu inserts script functions and parameters into the code</extracomment>
        <translation>插入</translation>
    </message>
    <message>
        <source>The session document %1 could not be read; it is left out.</source>
        <translation>无法读取测量文件 %1，已将其略过。</translation>
    </message>
    <message>
        <source>The output was cut after %1 lines.</source>
        <translation>输出在 %1 行之后被截断。</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>图像</translation>
    </message>
    <message>
        <source>%1[*] - %2</source>
        <translation>%1[*] - %2</translation>
    </message>
    <message>
        <source>The document has been modified.
Do you want to save your changes?</source>
        <translation>文档已被修改。
是否保存更改？</translation>
    </message>
    <message>
        <source>Open script</source>
        <translation>打开脚本</translation>
    </message>
    <message>
        <source>Save script</source>
        <translation>保存脚本</translation>
    </message>
    <message>
        <source>Could not open &quot;%1&quot;</source>
        <translation>无法打开“%1”</translation>
    </message>
    <message>
        <source>Could not write to file &quot;%1&quot;</source>
        <translation>无法写入文件“%1”</translation>
    </message>
    <message>
        <source>Script stopped: it ran longer than %1 s.</source>
        <translation>脚本已停止：运行时间超过 %1 秒。</translation>
    </message>
    <message>
        <source>Script stopped.</source>
        <translation>脚本已停止。</translation>
    </message>
    <message>
        <source>Uncaught exception at line %1: %2</source>
        <translation>第 %1 行出现未捕获的异常：%2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Results for %1&lt;/b&gt;</source>
        <translation>&lt;b&gt;%1 的结果&lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>Calibrator</name>
    <message>
        <source>Error calculating data. Please try again.</source>
        <translation>数据计算出错。请重试。</translation>
    </message>
    <message>
        <source>The camera did not answer in time. Please check its connection and try again.</source>
        <translation>相机未及时响应。请检查其连接后重试。</translation>
    </message>
    <message>
        <source>Wrong position of titanium cylinder.</source>
        <translation>钛圆柱体位置不正确。</translation>
    </message>
    <message>
        <source>Can&apos;t calibrate device.</source>
        <translation>无法校准设备。</translation>
    </message>
    <message>
        <source>Calibration has failed. Please check the connection of the calibration cable and try again. If the problem persists - contact your local representative.</source>
        <translation>校准失败。请检查校准线缆的连接后重试。如果问题仍然存在，请联系当地代理商。</translation>
    </message>
    <message>
        <source>Can&apos;t write the calibration session %1: %2</source>
        <translation>无法写入校准测量 %1：%2</translation>
    </message>
</context>
<context>
    <name>CaptureSettingsDialog</name>
    <message>
        <source>Capture settings</source>
        <translation>采集设置</translation>
    </message>
    <message>
        <source>Ellipse position</source>
        <translation>椭圆位置</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手动</translation>
    </message>
    <message>
        <source>Show sectors</source>
        <translation>显示扇区</translation>
    </message>
    <message>
        <source>Reset ellipse position</source>
        <translation>重置椭圆位置</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>图像</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>复制到剪贴板</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>另存为图片</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>显示原始图像</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>能量调色板</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>对比调色板</translation>
    </message>
    <message>
        <source>Show contours</source>
        <translation>显示轮廓</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>参数</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>图像尺寸</translation>
    </message>
    <message>
        <source>Ellipse dimensions</source>
        <translation>椭圆尺寸</translation>
    </message>
    <message>
        <source>Inner circle radius</source>
        <translation>内圆半径</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>面积</translation>
    </message>
    <message>
        <source>Normalized area</source>
        <translation>归一化面积</translation>
    </message>
    <message>
        <source>Energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>能量，10&lt;sup&gt;-2&lt;/sup&gt; 焦耳</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>平均辉光强度</translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation>内部噪声</translation>
    </message>
    <message>
        <source>Inner noise, %</source>
        <translation>内部噪声，%</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>内轮廓长度</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>内轮廓半径</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>外轮廓长度</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>外轮廓半径</translation>
    </message>
    <message>
        <source>Entropy coefficient</source>
        <translation>熵系数</translation>
    </message>
    <message>
        <source>Form coefficient</source>
        <translation>形状系数</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>光谱</translation>
    </message>
    <message>
        <source>Spectrum parameters</source>
        <translation>光谱参数</translation>
    </message>
    <message>
        <source>Maximum intensity</source>
        <translation>最大强度</translation>
    </message>
    <message>
        <source>Minimum intensity:</source>
        <translation>最小强度：</translation>
    </message>
    <message>
        <source>Mean intensity:</source>
        <translation>平均强度：</translation>
    </message>
    <message>
        <source>Peak intensity:</source>
        <translation>峰值强度：</translation>
    </message>
    <message>
        <source>Spectrum width:</source>
        <translation>光谱宽度：</translation>
    </message>
    <message>
        <source>Histogram position</source>
        <translation>直方图位置</translation>
    </message>
    <message>
        <source>Intensity:</source>
        <translation>强度：</translation>
    </message>
    <message>
        <source>Pixel count:</source>
        <translation>像素数：</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>芯片 ID</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>序列号</translation>
    </message>
    <message>
        <source>Radius of the analysis area</source>
        <translation>分析区域半径</translation>
    </message>
    <message>
        <source>Get image</source>
        <translation>获取图像</translation>
    </message>
    <message>
        <source>Device parameters</source>
        <translation>设备参数</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>动态</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>间隔</translation>
    </message>
    <message>
        <source>Record video</source>
        <translation>录制视频</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation type="vanished">设备未连接</translation>
    </message>
    <message>
        <source>No</source>
        <extracomment>Value of the intensity and pixel count while no histogram level is selected: none</extracomment>
        <translation type="vanished">无</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation type="vanished">PNG 文件 (*.png)</translation>
    </message>
</context>
<context>
    <name>CardListWidget</name>
    <message>
        <source>Card list</source>
        <translation>档案列表</translation>
    </message>
    <message>
        <source>Type to search...</source>
        <translation>输入以搜索...</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Add card</source>
        <translation>添加档案</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>标签</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>筛选</translation>
    </message>
    <message>
        <source>Filter by label</source>
        <translation>按标签筛选</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>Paste experiment</source>
        <translation>粘贴测量</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>No label</source>
        <translation>无标签</translation>
    </message>
    <message>
        <source>Empty label</source>
        <translation>空标签</translation>
    </message>
    <message>
        <source>Edit labels...</source>
        <translation>编辑标签...</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>Delete user &lt;b&gt;%1&lt;/b&gt; ?</source>
        <translation>删除用户 &lt;b&gt;%1&lt;/b&gt;？</translation>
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
        <translation>性别</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>出生日期</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>标签</translation>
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
        <translation>脉轮序号</translation>
    </message>
    <message>
        <source>Name of chakra</source>
        <translation>脉轮名称</translation>
    </message>
    <message>
        <source>Name of center</source>
        <translation>中枢名称</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>Projection onto physical level</source>
        <translation>在身体层面的投射</translation>
    </message>
    <message>
        <source>Key words</source>
        <translation>关键词</translation>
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
        <translation>对应感官</translation>
    </message>
    <message>
        <source>Psychological aspects</source>
        <translation>心理层面</translation>
    </message>
    <message>
        <source>Physical aspects</source>
        <translation>生理层面</translation>
    </message>
    <message>
        <source>Functional manifestations</source>
        <translation>功能表现</translation>
    </message>
    <message>
        <source>An effect from working with chakra</source>
        <translation>调理脉轮的效果</translation>
    </message>
    <message>
        <source>Alternative color</source>
        <translation>替代颜色</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>对齐度</translation>
    </message>
</context>
<context>
    <name>ChakraInformation</name>
    <message>
        <source>Muladhara</source>
        <translation>海底轮</translation>
    </message>
    <message>
        <source>red</source>
        <translation>红色</translation>
    </message>
    <message>
        <source>Spine ending between anus and genitals, perineum area</source>
        <translation>脊柱末端，肛门与生殖器之间的会阴区域</translation>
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
        <translation>嗅觉</translation>
    </message>
    <message>
        <source>safety, prudence, patience</source>
        <translation>安全、审慎、耐心</translation>
    </message>
    <message>
        <source>adrenal gland, skeleton, backbone</source>
        <translation>肾上腺、骨骼系统、脊柱</translation>
    </message>
    <message>
        <source>movement functions, endurance</source>
        <translation>运动功能、耐力</translation>
    </message>
    <message>
        <source>strengthening of the immunity</source>
        <translation>增强免疫力</translation>
    </message>
    <message>
        <source>reproductive systems, pelvis area</source>
        <translation>生殖系统、骨盆区域</translation>
    </message>
    <message>
        <source>Svadhisthana</source>
        <translation>脐轮</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>橙色</translation>
    </message>
    <message>
        <source>4-6 cm below the navel, at pubic bone level</source>
        <translation>脐下 4-6 厘米，耻骨水平</translation>
    </message>
    <message>
        <source>attractiveness, material creativity</source>
        <translation>吸引力、物质创造力</translation>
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
        <translation>味觉</translation>
    </message>
    <message>
        <source>passion, self-appraisal, fear</source>
        <translation>激情、自我评价、恐惧</translation>
    </message>
    <message>
        <source>digestive apparatus, bowels</source>
        <translation>消化器官、肠道</translation>
    </message>
    <message>
        <source>sexual power, will of destruction</source>
        <translation>性能力、破坏意志</translation>
    </message>
    <message>
        <source>spiritual growth</source>
        <translation>灵性成长</translation>
    </message>
    <message>
        <source>adrenal gland, bones, teeth, nails</source>
        <translation>肾上腺、骨骼、牙齿、指甲</translation>
    </message>
    <message>
        <source>Manipura</source>
        <translation>太阳神经丛轮</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>黄色</translation>
    </message>
    <message>
        <source>5-7 cm above the navel, solar plexus</source>
        <translation>脐上 5-7 厘米，太阳神经丛</translation>
    </message>
    <message>
        <source>will, persistence, power, resolution</source>
        <translation>意志、毅力、力量、决心</translation>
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
        <translation>视觉</translation>
    </message>
    <message>
        <source>self-expression, self-affirmation</source>
        <translation>自我表达、自我肯定</translation>
    </message>
    <message>
        <source>stomach, pancreas, excretory glands</source>
        <translation>胃、胰腺、外分泌腺</translation>
    </message>
    <message>
        <source>coordination of movements</source>
        <translation>动作协调</translation>
    </message>
    <message>
        <source>enhancement of viability</source>
        <translation>增强生命力</translation>
    </message>
    <message>
        <source>pancreas, liver, digestive system</source>
        <translation>胰腺、肝脏、消化系统</translation>
    </message>
    <message>
        <source>Anahata</source>
        <translation>心轮</translation>
    </message>
    <message>
        <source>green</source>
        <translation>绿色</translation>
    </message>
    <message>
        <source>thorax centre</source>
        <translation>胸部中央</translation>
    </message>
    <message>
        <source>love, kindness, compassion, harmony</source>
        <translation>爱、善良、慈悲、和谐</translation>
    </message>
    <message>
        <source>Air</source>
        <translation>风</translation>
    </message>
    <message>
        <source>love</source>
        <translation>爱</translation>
    </message>
    <message>
        <source>tactile organs</source>
        <translation>触觉器官</translation>
    </message>
    <message>
        <source>obligation, responsibility, empathy</source>
        <translation>义务、责任、同理心</translation>
    </message>
    <message>
        <source>cardiovascular system, circulation of the blood</source>
        <translation>心血管系统、血液循环</translation>
    </message>
    <message>
        <source>love to oneself and others</source>
        <translation>爱自己与爱他人</translation>
    </message>
    <message>
        <source>feelings and emotions control</source>
        <translation>控制情感与情绪</translation>
    </message>
    <message>
        <source>Vishuddha</source>
        <translation>喉轮</translation>
    </message>
    <message>
        <source>azure</source>
        <translation>天蓝色</translation>
    </message>
    <message>
        <source>base of neck, thymus</source>
        <translation>颈根部、胸腺</translation>
    </message>
    <message>
        <source>creativity, harmony, composure, self-actualization</source>
        <translation>创造力、和谐、沉着、自我实现</translation>
    </message>
    <message>
        <source>Ether</source>
        <translation>以太</translation>
    </message>
    <message>
        <source>creativity</source>
        <translation>创造力</translation>
    </message>
    <message>
        <source>hearing</source>
        <translation>听觉</translation>
    </message>
    <message>
        <source>emotion, inspiration, creation</source>
        <translation>情感、灵感、创造</translation>
    </message>
    <message>
        <source>spinal cord, throat, neck</source>
        <translation>脊髓、咽喉、颈部</translation>
    </message>
    <message>
        <source>breathing, sigh and utterance of sound</source>
        <translation>呼吸、叹息与发声</translation>
    </message>
    <message>
        <source>calmness, purity, clearness</source>
        <translation>平静、纯净、清晰</translation>
    </message>
    <message>
        <source>thyroid, neck, throat, voice</source>
        <translation>甲状腺、颈部、咽喉、声音</translation>
    </message>
    <message>
        <source>Ajna</source>
        <translation>眉心轮</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>蓝色</translation>
    </message>
    <message>
        <source>the centre of brain, epiphysis</source>
        <translation>大脑中心、松果体</translation>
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
        <translation>心智、直觉</translation>
    </message>
    <message>
        <source>intuition</source>
        <translation>直觉</translation>
    </message>
    <message>
        <source>reason, will, intellect, logic</source>
        <translation>理性、意志、智力、逻辑</translation>
    </message>
    <message>
        <source>brain, hypophysis, hypothalamus</source>
        <translation>大脑、垂体、下丘脑</translation>
    </message>
    <message>
        <source>ability to create visions</source>
        <translation>创造愿景的能力</translation>
    </message>
    <message>
        <source>understanding the essence of things</source>
        <translation>理解事物的本质</translation>
    </message>
    <message>
        <source>pituitary and Pineal glands</source>
        <translation>垂体和松果体</translation>
    </message>
    <message>
        <source>Sahasrara</source>
        <translation>顶轮</translation>
    </message>
    <message>
        <source>violet</source>
        <translation>紫色</translation>
    </message>
    <message>
        <source>top of the head, vertex</source>
        <translation>头顶、颅顶</translation>
    </message>
    <message>
        <source>cosmic perception, super consciousness, unity</source>
        <translation>宇宙感知、超意识、合一</translation>
    </message>
    <message>
        <source>will, consciousness, creativity</source>
        <translation>意志、意识、创造力</translation>
    </message>
    <message>
        <source>collective mind</source>
        <translation>集体意识</translation>
    </message>
    <message>
        <source>spirituality, wisdom, enlightenment</source>
        <translation>灵性、智慧、开悟</translation>
    </message>
    <message>
        <source>brain, pineal gland, skin</source>
        <translation>大脑、松果体、皮肤</translation>
    </message>
    <message>
        <source>superior abstract and philosophical thinking</source>
        <translation>高级抽象思维与哲学思维</translation>
    </message>
    <message>
        <source>acquisition of abilities to super-consciousness</source>
        <translation>获得超意识能力</translation>
    </message>
    <message>
        <source>hypothalamus, cerebrum, right brain hemisphere</source>
        <translation>下丘脑、大脑、右脑半球</translation>
    </message>
    <message>
        <source>Nervous system center %1</source>
        <translation>神经系统中枢 %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Autonomic Nervous System Centers ANS Centers&lt;/b&gt;&lt;br&gt;&lt;span&gt;&amp;nbsp;&lt;/span&gt;&lt;br&gt;1. &lt;b&gt;Organs and Systems under control:&lt;/b&gt; reproductive systems, pelvis area, legs, large intestine, kidneys, bladder.&lt;br&gt;&lt;b&gt;Psychological aspects:&lt;/b&gt; safety, survival, stability, patience, material needs.&lt;br&gt;2. &lt;b&gt;Organs and Systems under control:&lt;/b&gt; adrenal gland, bones, teeth, nails, small intestine, lower back.&lt;br&gt;&lt;b&gt;Psychological aspects:&lt;/b&gt; passion, self-appraisal, fear, sexuality, relations with others.&lt;br&gt;3. &lt;b&gt;Organs and Systems under control:&lt;/b&gt; pancreas, liver, digestive system, stomach, gallbladder, spleen.&lt;br&gt;&lt;b&gt;Psychological aspects:&lt;/b&gt; self-expression, self-affirmation, will, personal power.&lt;br&gt;4. &lt;b&gt;Organs and Systems under control:&lt;/b&gt; cardiovascular system, circulation of the blood, lungs, thymus, arms.&lt;br&gt;&lt;b&gt;Physical aspects:&lt;/b&gt; heart rhythm, blood pressure, breathing.&lt;br&gt;5. &lt;b&gt;Organs and Systems under control:&lt;/b&gt; thyroid, neck, throat, voice, upper respiratory tract.&lt;br&gt;&lt;b&gt;Psychological aspects:&lt;/b&gt; emotion, inspiration, creation, communication.&lt;br&gt;6. &lt;b&gt;Organs and Systems under control:&lt;/b&gt; pituitary and pineal glands, eyes, ears, nose.&lt;br&gt;&lt;b&gt;Psychological aspects:&lt;/b&gt; reason, will, intellect, logic, intuition.&lt;br&gt;7. &lt;b&gt;Organs and Systems under control:&lt;/b&gt; hypothalamus, cerebrum, right brain hemisphere, central nervous system.&lt;br&gt;&lt;b&gt;Psychological aspects:&lt;/b&gt; spirituality, wisdom, integrity of the personality.</source>
        <translation>&lt;b&gt;自主神经系统中枢（ANS 中枢）&lt;/b&gt;&lt;br&gt;&lt;span&gt;&amp;nbsp;&lt;/span&gt;&lt;br&gt;1. &lt;b&gt;所控制的器官与系统：&lt;/b&gt;生殖系统、骨盆区域、腿部、大肠、肾脏、膀胱。&lt;br&gt;&lt;b&gt;心理层面：&lt;/b&gt;安全、生存、稳定、耐心、物质需求。&lt;br&gt;2. &lt;b&gt;所控制的器官与系统：&lt;/b&gt;肾上腺、骨骼、牙齿、指甲、小肠、下背部。&lt;br&gt;&lt;b&gt;心理层面：&lt;/b&gt;激情、自我评价、恐惧、性、与他人的关系。&lt;br&gt;3. &lt;b&gt;所控制的器官与系统：&lt;/b&gt;胰腺、肝脏、消化系统、胃、胆囊、脾脏。&lt;br&gt;&lt;b&gt;心理层面：&lt;/b&gt;自我表达、自我肯定、意志、个人力量。&lt;br&gt;4. &lt;b&gt;所控制的器官与系统：&lt;/b&gt;心血管系统、血液循环、肺、胸腺、手臂。&lt;br&gt;&lt;b&gt;生理层面：&lt;/b&gt;心律、血压、呼吸。&lt;br&gt;5. &lt;b&gt;所控制的器官与系统：&lt;/b&gt;甲状腺、颈部、咽喉、声音、上呼吸道。&lt;br&gt;&lt;b&gt;心理层面：&lt;/b&gt;情感、灵感、创造、沟通。&lt;br&gt;6. &lt;b&gt;所控制的器官与系统：&lt;/b&gt;垂体和松果体、眼、耳、鼻。&lt;br&gt;&lt;b&gt;心理层面：&lt;/b&gt;理性、意志、智力、逻辑、直觉。&lt;br&gt;7. &lt;b&gt;所控制的器官与系统：&lt;/b&gt;下丘脑、大脑、右脑半球、中枢神经系统。&lt;br&gt;&lt;b&gt;心理层面：&lt;/b&gt;灵性、智慧、人格的完整性。</translation>
    </message>
    <message>
        <source>Psychosomatic approach. Connection of energetic state of organs with psychological state.&lt;br&gt;The size of a centre on the chart shows its energy; the balance between its left and right parts shows how evenly that energy is spent.&lt;br&gt;The corridors of the chart: grey or green - norm; yellow - average deviation; red - high deviation.&lt;br&gt;The left side reflects social life (extraversion), the right side private life (introversion).&lt;br&gt;&lt;span&gt;&amp;nbsp;&lt;/span&gt;&lt;br&gt;&lt;font color=&quot;#d31145&quot;&gt;Chakra 1 - Red&lt;/font&gt;&lt;br&gt;Extreme introversion: fear of the future, insecurity.&lt;br&gt;Extreme extraversion: greed, striving for material security.&lt;br&gt;&lt;font color=&quot;#e87d1d&quot;&gt;Chakra 2 - Orange&lt;/font&gt;&lt;br&gt;Extreme introversion: guilt, low self-appraisal.&lt;br&gt;Extreme extraversion: dependence on pleasure and on others&apos; approval.&lt;br&gt;&lt;font color=&quot;#fff353&quot;&gt;Chakra 3 - Yellow&lt;/font&gt;&lt;br&gt;Extreme introversion: self-doubt, lack of will.&lt;br&gt;Extreme extraversion: striving for power and control.&lt;br&gt;&lt;font color=&quot;#00a14b&quot;&gt;Chakra 4 - Green&lt;/font&gt;&lt;br&gt;Extreme introversion: loneliness, closed feelings.&lt;br&gt;Extreme extraversion: self-sacrifice, dependence on relations.&lt;br&gt;&lt;font color=&quot;#0096d6&quot;&gt;Chakra 5 - Light blue&lt;/font&gt;&lt;br&gt;Extreme introversion: difficulty in expressing oneself.&lt;br&gt;Extreme extraversion: talkativeness, imposing one&apos;s opinion.&lt;br&gt;&lt;font color=&quot;#004693&quot;&gt;Chakra 6 - Blue&lt;/font&gt;&lt;br&gt;Extreme introversion: withdrawal into one&apos;s own ideas.&lt;br&gt;Extreme extraversion: excessive rationality, distrust of intuition.&lt;br&gt;&lt;font color=&quot;#4516a0&quot;&gt;Chakra 7 - Magenta&lt;/font&gt;&lt;br&gt;Extreme introversion: detachment from the world.&lt;br&gt;Extreme extraversion: fanaticism, loss of touch with reality.</source>
        <translation>心身医学方法。器官的能量状态与心理状态之间的联系。&lt;br&gt;图中各中枢的大小表示其能量；其左右两部分之间的平衡表示能量消耗的均衡程度。&lt;br&gt;图中的区间：灰色或绿色 - 正常；黄色 - 中度偏离；红色 - 高度偏离。&lt;br&gt;左侧反映社会生活（外向），右侧反映私人生活（内向）。&lt;br&gt;&lt;span&gt;&amp;nbsp;&lt;/span&gt;&lt;br&gt;&lt;font color=&quot;#d31145&quot;&gt;脉轮 1 - 红色&lt;/font&gt;&lt;br&gt;极度内向：对未来的恐惧、不安全感。&lt;br&gt;极度外向：贪婪、追求物质保障。&lt;br&gt;&lt;font color=&quot;#e87d1d&quot;&gt;脉轮 2 - 橙色&lt;/font&gt;&lt;br&gt;极度内向：内疚、自我评价低。&lt;br&gt;极度外向：依赖享乐和他人的认可。&lt;br&gt;&lt;font color=&quot;#fff353&quot;&gt;脉轮 3 - 黄色&lt;/font&gt;&lt;br&gt;极度内向：自我怀疑、缺乏意志力。&lt;br&gt;极度外向：追求权力与控制。&lt;br&gt;&lt;font color=&quot;#00a14b&quot;&gt;脉轮 4 - 绿色&lt;/font&gt;&lt;br&gt;极度内向：孤独、封闭情感。&lt;br&gt;极度外向：自我牺牲、依赖人际关系。&lt;br&gt;&lt;font color=&quot;#0096d6&quot;&gt;脉轮 5 - 浅蓝色&lt;/font&gt;&lt;br&gt;极度内向：难以表达自己。&lt;br&gt;极度外向：多话、强加自己的观点。&lt;br&gt;&lt;font color=&quot;#004693&quot;&gt;脉轮 6 - 蓝色&lt;/font&gt;&lt;br&gt;极度内向：沉溺于自己的想法。&lt;br&gt;极度外向：过度理性、不信任直觉。&lt;br&gt;&lt;font color=&quot;#4516a0&quot;&gt;脉轮 7 - 紫红色&lt;/font&gt;&lt;br&gt;极度内向：脱离外界。&lt;br&gt;极度外向：狂热、脱离现实。</translation>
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
        <translation>不对称度</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>对齐度</translation>
    </message>
</context>
<context>
    <name>ChakraParams</name>
    <message>
        <source>Alignment</source>
        <translation>对齐度</translation>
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
        <translation>神经中枢信息</translation>
    </message>
    <message>
        <source>Chakra info</source>
        <translation>脉轮信息</translation>
    </message>
</context>
<context>
    <name>ChakraWidgetPrivate</name>
    <message>
        <source>Alignment</source>
        <translation>对齐度</translation>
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
        <translation>社会生活</translation>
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
        <translation>内在情感</translation>
    </message>
    <message>
        <source>Introvert</source>
        <translation>内向</translation>
    </message>
</context>
<context>
    <name>CompareFieldsWidget</name>
    <message>
        <source>Left</source>
        <translation>左侧</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>正面</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右侧</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>脉轮</translation>
    </message>
    <message>
        <source>No energy field</source>
        <translation>无能量场</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>神经中枢</translation>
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
        <translation>创建时间（时长）</translation>
    </message>
</context>
<context>
    <name>CompareWindow</name>
    <message>
        <source>Compare</source>
        <translation>比较</translation>
    </message>
    <message>
        <source>Experiment type</source>
        <translation>测量类型</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>正在加载...</translation>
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
        <translation>另存为图片</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>报告</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>导出为 CSV</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>统计</translation>
    </message>
    <message>
        <source>Plots</source>
        <translation>曲线图</translation>
    </message>
    <message>
        <source>Charts</source>
        <translation>图表</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>云图</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;table align=&quot;center&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; style=&quot;background-color:#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;&amp;nbsp;Very low&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; style=&quot;background-color:#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td style=&quot;white-space:nowrap&quot;&gt;&amp;nbsp;Low&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; style=&quot;background-color:#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;&amp;nbsp;Optimal&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; style=&quot;background-color:#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;&amp;nbsp;High&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; style=&quot;background-color:#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;&amp;nbsp;Very High&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;table align=&quot;center&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; style=&quot;background-color:#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;&amp;nbsp;很低&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; style=&quot;background-color:#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td style=&quot;white-space:nowrap&quot;&gt;&amp;nbsp;低&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; style=&quot;background-color:#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;&amp;nbsp;最佳&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; style=&quot;background-color:#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;&amp;nbsp;高&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; style=&quot;background-color:#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;&amp;nbsp;很高&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Neurodynamic characteristics</source>
        <translation>神经动力学特征</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>分析</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>能量场</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>脉轮</translation>
    </message>
    <message>
        <source>Area diagram</source>
        <translation>面积图</translation>
    </message>
    <message>
        <source>Energy diagram</source>
        <translation>能量图</translation>
    </message>
    <message>
        <source>Graphs</source>
        <translation>图形</translation>
    </message>
    <message>
        <source>Fingers</source>
        <translation>手指</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>打印</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>平衡</translation>
    </message>
    <message>
        <source>Neurodynamic</source>
        <translation>神经动力学</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>督夏</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>Remove from compare ?</source>
        <translation>从比较中移除？</translation>
    </message>
    <message>
        <source>Loading... (%1/%2)</source>
        <translation>正在加载... (%1/%2)</translation>
    </message>
    <message>
        <source>Compare %1</source>
        <translation>比较 %1</translation>
    </message>
    <message>
        <source>Energy reserve</source>
        <translation type="vanished">能量储备</translation>
    </message>
    <message>
        <source>Compare %1 - plots</source>
        <translation>比较 %1 - 曲线图</translation>
    </message>
    <message>
        <source>Compare %1 - charts</source>
        <translation>比较 %1 - 图表</translation>
    </message>
    <message>
        <source>Compare %1 - cloud</source>
        <translation>比较 %1 - 云图</translation>
    </message>
    <message>
        <source>Compare energy field</source>
        <translation>比较能量场</translation>
    </message>
    <message>
        <source>Compare diagram</source>
        <translation>比较图</translation>
    </message>
    <message>
        <source>Balance %1</source>
        <translation>平衡 %1</translation>
    </message>
    <message>
        <source>Compare fields</source>
        <translation>比较能量场</translation>
    </message>
    <message>
        <source>Compare %1 Statistics</source>
        <translation>比较 %1 统计</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG 文件 (*.png)</translation>
    </message>
    <message>
        <source>Compare parameters</source>
        <translation>比较参数</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>整幅图像</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>参数</translation>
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
        <translation>彩色视图</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>神经中枢</translation>
    </message>
    <message>
        <source>Left energy</source>
        <translation>左侧能量</translation>
    </message>
    <message>
        <source>Front energy</source>
        <translation>正面能量</translation>
    </message>
    <message>
        <source>Right energy</source>
        <translation>右侧能量</translation>
    </message>
    <message>
        <source>Chakras alignment</source>
        <translation>脉轮对齐度</translation>
    </message>
    <message>
        <source>Nervous centers alignment</source>
        <translation>神经中枢对齐度</translation>
    </message>
    <message>
        <source>Comparison report</source>
        <translation>比较报告</translation>
    </message>
    <message>
        <source>%1 is not compared: its document has not been downloaded.</source>
        <translation>%1 未参与比较：其文档尚未下载。</translation>
    </message>
    <message>
        <source>%1 is not compared: its document can&apos;t be read (%2).</source>
        <translation>%1 未参与比较：无法读取其文档（%2）。</translation>
    </message>
    <message>
        <source>%1 is not compared: it holds no series.</source>
        <translation>%1 未参与比较：其中没有序列。</translation>
    </message>
    <message>
        <source>%1 is not compared: it was measured offline and has not been analysed.</source>
        <translation>%1 未参与比较：它是离线测量的，尚未分析。</translation>
    </message>
    <message>
        <source>%1 is not compared: it has no results of an analysis.</source>
        <translation>%1 未参与比较：它没有分析结果。</translation>
    </message>
    <message>
        <source>%1 is compared without: %2.</source>
        <translation>%1 参与比较，但缺少：%2。</translation>
    </message>
    <message>
        <source>%1 holds no pictures.</source>
        <translation>%1 不含任何图像。</translation>
    </message>
    <message>
        <source>To compare sessions, choose two or more sessions of the same type in a session list and press &quot;Compare&quot; there. They are listed here, by type.</source>
        <translation>要比较测量，请在测量列表中选择两个或更多同类型的测量，然后在那里点击“比较”。它们按类型列在这里。</translation>
    </message>
    <message>
        <source>Add at least one more session of this type to compare it with.</source>
        <translation>请再添加至少一个此类型的测量以进行比较。</translation>
    </message>
</context>
<context>
    <name>CustomMessageForm</name>
    <message>
        <source>Don&apos;t show this message again</source>
        <translation>不再显示此消息</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>CustomPrintPreviewDialog</name>
    <message>
        <source>Print preview</source>
        <translation>打印预览</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>另存为图片</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>另存为 PDF</translation>
    </message>
    <message>
        <source>Save as CSV</source>
        <translation>另存为 CSV</translation>
    </message>
    <message>
        <source>Can&apos;t write %1: %2</source>
        <translation>无法写入 %1：%2</translation>
    </message>
    <message>
        <source>Can&apos;t write %1.</source>
        <translation>无法写入 %1。</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF 文件 (*.pdf)</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG 文件 (*.png)</translation>
    </message>
</context>
<context>
    <name>DataFile</name>
    <message>
        <source>%1 is no session document: it has no &quot;%2&quot; node.</source>
        <translation>%1 不是测量文件：缺少“%2”节点。</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>参数</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>能量场</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>左侧</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>正面</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右侧</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>面积</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>能量</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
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
        <translation>阴阳</translation>
    </message>
    <message>
        <source>Yin</source>
        <translation>阴</translation>
    </message>
    <message>
        <source>Yang</source>
        <translation>阳</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>平衡</translation>
    </message>
    <message>
        <source>Organs and systems</source>
        <translation>器官与系统</translation>
    </message>
    <message>
        <source>System</source>
        <translation>系统</translation>
    </message>
    <message>
        <source>Organ</source>
        <translation>器官</translation>
    </message>
    <message>
        <source>Fingers and sectors</source>
        <translation>手指与扇区</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>图像</translation>
    </message>
    <message>
        <source>Finger</source>
        <translation>手指</translation>
    </message>
    <message>
        <source>Sector</source>
        <translation>扇区</translation>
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
        <translation>形状系数（左）</translation>
    </message>
    <message>
        <source>Form factor R</source>
        <translation>形状系数（右）</translation>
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
        <translation>数据文件夹 %1 正被进程 %2 中运行的程序使用。本次启动已转交给该程序。</translation>
    </message>
    <message>
        <source>The data folder %1 is in use by the program running as process %2 on %3. Only one program can work with a data folder: close that one first.</source>
        <translation>数据文件夹 %1 正被 %3 上进程 %2 中运行的程序使用。一个数据文件夹只能由一个程序使用：请先关闭该程序。</translation>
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
        <translation>日期筛选</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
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
        <translation>设备配置</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>图像</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>复制到剪贴板</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>另存为图片</translation>
    </message>
    <message>
        <source>Non filtered image</source>
        <translation>未滤波图像</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>显示原始图像</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>能量调色板</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>对比调色板</translation>
    </message>
    <message>
        <source>Show contours</source>
        <translation>显示轮廓</translation>
    </message>
    <message>
        <source>Show image center</source>
        <translation>显示图像中心</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>参数</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>图像尺寸</translation>
    </message>
    <message>
        <source>Ellipse dimensions</source>
        <translation>椭圆尺寸</translation>
    </message>
    <message>
        <source>Inner circle radius</source>
        <translation>内圆半径</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>面积</translation>
    </message>
    <message>
        <source>Normalized area</source>
        <translation>归一化面积</translation>
    </message>
    <message>
        <source>Energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>能量，10&lt;sup&gt;-2&lt;/sup&gt; 焦耳</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>平均辉光强度</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>内轮廓长度</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>内轮廓半径</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>外轮廓长度</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>外轮廓半径</translation>
    </message>
    <message>
        <source>Entropy coefficient</source>
        <translation>熵系数</translation>
    </message>
    <message>
        <source>Form coefficient</source>
        <translation>形状系数</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>光谱</translation>
    </message>
    <message>
        <source>Spectrum parameters</source>
        <translation>光谱参数</translation>
    </message>
    <message>
        <source>Maximum intensity</source>
        <translation>最大强度</translation>
    </message>
    <message>
        <source>Minimum intensity:</source>
        <translation>最小强度：</translation>
    </message>
    <message>
        <source>Mean intensity:</source>
        <translation>平均强度：</translation>
    </message>
    <message>
        <source>Peak intensity:</source>
        <translation>峰值强度：</translation>
    </message>
    <message>
        <source>Spectrum width:</source>
        <translation>光谱宽度：</translation>
    </message>
    <message>
        <source>Histogram position</source>
        <translation>直方图位置</translation>
    </message>
    <message>
        <source>Intensity:</source>
        <translation>强度：</translation>
    </message>
    <message>
        <source>Pixel count:</source>
        <translation>像素数：</translation>
    </message>
    <message>
        <source>Show filtered spectrum</source>
        <translation>显示滤波后的光谱</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>结果</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Connecting... Please wait.</source>
        <translation>正在连接... 请稍候。</translation>
    </message>
    <message>
        <source>Device info</source>
        <translation>设备信息</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>芯片 ID</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>序列号</translation>
    </message>
    <message>
        <source>Noise filter</source>
        <translation>噪声滤波</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手动</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>级别</translation>
    </message>
    <message>
        <source>Scan</source>
        <extracomment>Title of the group of scan settings (a noun)</extracomment>
        <translation>扫描</translation>
    </message>
    <message>
        <source>Get image</source>
        <translation>获取图像</translation>
    </message>
    <message>
        <source>Read parameters</source>
        <translation>读取参数</translation>
    </message>
    <message>
        <source>Scan serie</source>
        <extracomment>Heading of the settings of a series of scans (a noun)</extracomment>
        <translation>连续扫描</translation>
    </message>
    <message>
        <source>Number of images</source>
        <translation>图像数量</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>间隔</translation>
    </message>
    <message>
        <source> seconds</source>
        <translation> 秒</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Device parameters</source>
        <translation>设备参数</translation>
    </message>
    <message>
        <source>%1 (not connected)</source>
        <translation>%1（未连接）</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation type="vanished">设备未连接</translation>
    </message>
    <message>
        <source>No</source>
        <extracomment>Value of the intensity and pixel count while no histogram level is selected: none</extracomment>
        <translation type="vanished">无</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation type="vanished">PNG 文件 (*.png)</translation>
    </message>
    <message>
        <source>Save as CSV</source>
        <translation>另存为 CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV 文件 (*.csv)</translation>
    </message>
</context>
<context>
    <name>DeviceInfoDialog</name>
    <message>
        <source>Device info</source>
        <translation>设备信息</translation>
    </message>
    <message>
        <source>Loading device info...</source>
        <translation>正在加载设备信息...</translation>
    </message>
    <message>
        <source>Error loading data</source>
        <translation>加载数据出错</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>芯片 ID</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>序列号</translation>
    </message>
    <message>
        <source>Initiation date</source>
        <translation>启用日期</translation>
    </message>
    <message>
        <source>Last capture date</source>
        <translation>上次采集日期</translation>
    </message>
    <message>
        <source>Last calibration date</source>
        <translation>上次校准日期</translation>
    </message>
    <message>
        <source>Total amount of scans</source>
        <translation>扫描总次数</translation>
    </message>
    <message>
        <source>Total amount of captures</source>
        <translation>采集总次数</translation>
    </message>
</context>
<context>
    <name>DeviceParameter</name>
    <message>
        <source>Battery</source>
        <translation>电池</translation>
    </message>
    <message>
        <source>Fan on</source>
        <translation>风扇开启</translation>
    </message>
    <message>
        <source>Fan timeout</source>
        <translation>风扇超时</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>芯片 ID</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>宽度</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高度</translation>
    </message>
    <message>
        <source>Device type</source>
        <translation>设备类型</translation>
    </message>
    <message>
        <source>Power level</source>
        <translation>功率级别</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>提前量</translation>
    </message>
    <message>
        <source>Black level</source>
        <translation>黑电平</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>同步</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>频率</translation>
    </message>
    <message>
        <source>Cable</source>
        <translation>线缆</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>Left cut</source>
        <translation>左侧裁切</translation>
    </message>
</context>
<context>
    <name>DeviceParametersEditor</name>
    <message>
        <source>Apply changes</source>
        <translation>应用更改</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>预设</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>加载</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>恢复默认值</translation>
    </message>
    <message>
        <source>The camera did not confirm the new parameters. Please try again.</source>
        <translation>相机未确认新参数。请重试。</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>请输入名称</translation>
    </message>
    <message>
        <source>Preset with this name already exists.</source>
        <translation>已存在同名预设。</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>Delete preset?</source>
        <translation>删除预设？</translation>
    </message>
    <message>
        <source>User defined</source>
        <translation>用户自定义</translation>
    </message>
</context>
<context>
    <name>Diagram names</name>
    <message>
        <source>Heart</source>
        <translation>心脏</translation>
    </message>
    <message>
        <source>Heart (W)</source>
        <translation>心脏 (W)</translation>
    </message>
    <message>
        <source>Kidney</source>
        <translation>肾脏</translation>
    </message>
    <message>
        <source>Kidney (W)</source>
        <translation>肾脏 (W)</translation>
    </message>
    <message>
        <source>Liver</source>
        <translation>肝脏</translation>
    </message>
    <message>
        <source>Liver (W)</source>
        <translation>肝脏 (W)</translation>
    </message>
</context>
<context>
    <name>DiagramWidget</name>
    <message>
        <source>Show labels</source>
        <translation>显示标签</translation>
    </message>
    <message>
        <source>Show title</source>
        <translation>显示标题</translation>
    </message>
</context>
<context>
    <name>DiagramWidgetPrivate</name>
    <message>
        <source>Left</source>
        <translation>左侧</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右侧</translation>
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
        <translation>该图片不是 PNG 图片。</translation>
    </message>
    <message>
        <source>The picture declares a size of %1 x %2 pixels, more than a camera picture can have.</source>
        <translation>图片声明的尺寸为 %1 x %2 像素，超出了相机图片可能的尺寸。</translation>
    </message>
    <message>
        <source>The picture is damaged: %1</source>
        <translation>图片已损坏：%1</translation>
    </message>
    <message>
        <source>Can&apos;t open %1: %2</source>
        <translation>无法打开 %1：%2</translation>
    </message>
</context>
<context>
    <name>DoshaInfo</name>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Associated with the elements</source>
        <translation>对应元素</translation>
    </message>
    <message>
        <source>Governs</source>
        <translation>主管功能</translation>
    </message>
    <message>
        <source>Connected with the following organs</source>
        <translation>相关器官</translation>
    </message>
    <message>
        <source>Characteristics of imbalance may include</source>
        <translation>失衡的表现可能包括</translation>
    </message>
    <message>
        <source>To balance, Ayurveda recommends</source>
        <translation>为恢复平衡，阿育吠陀建议</translation>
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
        <translation>风与以太（空）</translation>
    </message>
    <message>
        <source>movement, including breathing, circulation, and nerve impulses</source>
        <translation>运动，包括呼吸、循环和神经冲动</translation>
    </message>
    <message>
        <source>colon, brain, thighs, bones, kidney, urinary bladder, pancreas</source>
        <translation>结肠、大脑、大腿、骨骼、肾脏、膀胱、胰腺</translation>
    </message>
    <message>
        <source>anxiety, insomnia, dry skin, and digestive issues</source>
        <translation>焦虑、失眠、皮肤干燥和消化问题</translation>
    </message>
    <message>
        <source>warm and nourishing foods, routine, and practices that promote grounding and relaxation</source>
        <translation>温热滋养的食物、规律作息，以及有助于稳定身心和放松的练习</translation>
    </message>
    <message>
        <source>Pitta</source>
        <translation>皮塔</translation>
    </message>
    <message>
        <source>fire and water</source>
        <translation>火与水</translation>
    </message>
    <message>
        <source>digestion, metabolism, and energy production</source>
        <translation>消化、新陈代谢和能量生成</translation>
    </message>
    <message>
        <source>small intestine, liver, spleen, gallbladder, kidney, heart, pancreas</source>
        <translation>小肠、肝脏、脾脏、胆囊、肾脏、心脏、胰腺</translation>
    </message>
    <message>
        <source>irritability, inflammation, acidity, and skin issues</source>
        <translation>易怒、炎症、胃酸过多和皮肤问题</translation>
    </message>
    <message>
        <source>cooling and soothing foods, mindfulness, and activities that promote a calm and composed state</source>
        <translation>清凉舒缓的食物、正念练习，以及有助于保持平静沉着的活动</translation>
    </message>
    <message>
        <source>Kapha</source>
        <translation>卡法</translation>
    </message>
    <message>
        <source>earth and water</source>
        <translation>土与水</translation>
    </message>
    <message>
        <source>structure and lubrication in the body</source>
        <translation>身体的结构与润滑</translation>
    </message>
    <message>
        <source>stomach, lungs, pericardium, triple warmer, urinary bladder, pancreas</source>
        <translation>胃、肺、心包、三焦、膀胱、胰腺</translation>
    </message>
    <message>
        <source>lethargy, weight gain, congestion, and respiratory issues</source>
        <translation>倦怠、体重增加、充血和呼吸系统问题</translation>
    </message>
    <message>
        <source>warm and light foods, regular exercise, and activities that promote stimulation and warmth</source>
        <translation>温热清淡的食物、规律运动，以及带来刺激与温暖的活动</translation>
    </message>
    <message>
        <source>Ayurveda, an ancient system of medicine that originated in India, recognizes three fundamental energies or doshas: Vata, Pitta and Kapha. Each dosha is a combination of two of the five elements and governs its own functions of body and mind. Every person is born with a unique proportion of the three doshas, the constitution called Prakriti. When the doshas move away from this natural balance, the imbalance is held to cause health issues.</source>
        <translation>阿育吠陀是起源于印度的古老医学体系，它认为存在三种基本能量，即督夏：瓦塔、皮塔和卡法。每种督夏由五大元素中的两种组合而成，主管身体和心智的特定功能。每个人生来都具有独特的三种督夏比例，这种体质称为 Prakriti（原始体质）。当督夏偏离这种自然平衡时，这种失衡被认为会引发健康问题。</translation>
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
        <translation>督夏信息</translation>
    </message>
</context>
<context>
    <name>DownloadSource</name>
    <message>
        <source>Can&apos;t write %1: %2</source>
        <translation>无法写入 %1：%2</translation>
    </message>
    <message>
        <source>The service sent no valid data.</source>
        <translation>服务未返回有效数据。</translation>
    </message>
</context>
<context>
    <name>EditDocumentWindow</name>
    <message>
        <source>Edit document</source>
        <translation>编辑文档</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>工具栏</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>打印</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>剪切</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>粗体</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>斜体</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>下划线</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>左对齐</translation>
    </message>
    <message>
        <source>Align center</source>
        <translation>居中对齐</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>右对齐</translation>
    </message>
    <message>
        <source>Align justify</source>
        <translation>两端对齐</translation>
    </message>
    <message>
        <source>Font color</source>
        <translation>字体颜色</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>背景</translation>
    </message>
    <message>
        <source>Insert image</source>
        <translation>插入图像</translation>
    </message>
    <message>
        <source>Page setup</source>
        <translation>页面设置</translation>
    </message>
    <message>
        <source>Print Document</source>
        <translation>打印文档</translation>
    </message>
    <message>
        <source>Can&apos;t print the document.</source>
        <translation>无法打印文档。</translation>
    </message>
    <message>
        <source>Can&apos;t create the PDF document.</source>
        <translation>无法创建 PDF 文档。</translation>
    </message>
    <message>
        <source>Can&apos;t write %1: %2</source>
        <translation>无法写入 %1：%2</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>另存为 PDF</translation>
    </message>
    <message>
        <source>The report has been edited.
Do you want to save it as PDF before closing?</source>
        <translation>报告已被编辑。
是否在关闭前将其另存为 PDF？</translation>
    </message>
</context>
<context>
    <name>EditImageWindow</name>
    <message>
        <source>Edit finger image</source>
        <translation>编辑手指图像</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>Brush size</source>
        <translation>画笔大小</translation>
    </message>
    <message>
        <source>Edit ellipse</source>
        <translation>编辑椭圆</translation>
    </message>
    <message>
        <source>Reset ellipse</source>
        <translation>重置椭圆</translation>
    </message>
    <message>
        <source>Edit image</source>
        <translation>编辑图像</translation>
    </message>
    <message>
        <source>Fill color</source>
        <translation>填充颜色</translation>
    </message>
    <message>
        <source>The picture has been edited.
Do you want to save your changes?</source>
        <translation>图像已被编辑。
是否保存更改？</translation>
    </message>
</context>
<context>
    <name>EditOfflineExpDialog</name>
    <message>
        <source>Edit offline experiment</source>
        <translation>编辑离线测量</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>保存更改</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Can&apos;t write the finger picture %1. The picture stays as it was.</source>
        <translation>无法写入手指图像 %1。图像保持不变。</translation>
    </message>
    <message>
        <source>The finger pictures you edited are not saved yet.
Do you want to save your changes?</source>
        <translation>您编辑的手指图像尚未保存。
是否保存更改？</translation>
    </message>
    <message>
        <source>Can&apos;t write the session file %1: %2
The edited pictures are kept: save them again, or close without saving.</source>
        <translation>无法写入测量文件 %1：%2
已编辑的图像仍然保留：请重新保存，或关闭而不保存。</translation>
    </message>
</context>
<context>
    <name>EditStyleForm</name>
    <message>
        <source>Apply style</source>
        <translation>应用样式</translation>
    </message>
</context>
<context>
    <name>EnergyAnalysisPage</name>
    <message>
        <source>Energy Scan Analysis</source>
        <translation>能量扫描分析</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>另存为图片</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
</context>
<context>
    <name>EnergyAreaDiagramPage</name>
    <message>
        <source>Area diagram</source>
        <translation>面积图</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>另存为图片</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>See optimal area diagram</source>
        <translation>查看最佳面积图</translation>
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
        <translation>另存为图片</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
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
        <translation>生物节律</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>另存为图片</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
</context>
<context>
    <name>EnergyChakrasPage</name>
    <message>
        <source>Chakras</source>
        <translation>脉轮</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>另存为图片</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>To use individual music you need to have Tandrel</source>
        <translation>要使用个性化音乐，您需要 Tandrel</translation>
    </message>
    <message>
        <source>See balanced view</source>
        <translation>查看平衡视图</translation>
    </message>
    <message>
        <source>Colored view</source>
        <translation>彩色视图</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>神经中枢</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>说明</translation>
    </message>
</context>
<context>
    <name>EnergyDiagramPage</name>
    <message>
        <source>Energy diagram</source>
        <translation>能量图</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>另存为图片</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>See optimal energy diagram</source>
        <translation>查看最佳能量图</translation>
    </message>
    <message>
        <source>Show area diagram</source>
        <translation>显示面积图</translation>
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
        <translation>另存为图片</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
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
        <translation>显示原始图像</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>能量调色板</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>对比调色板</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>另存为图片</translation>
    </message>
    <message>
        <source>Save all pictures</source>
        <translation>保存所有图片</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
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
        <translation>显示原始图像</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>能量调色板</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>对比调色板</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>另存为图片</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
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
        <translation>另存为图片</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Left side</source>
        <translation>左侧</translation>
    </message>
    <message>
        <source>Right side</source>
        <translation>右侧</translation>
    </message>
    <message>
        <source>Organs and systems</source>
        <translation>器官与系统</translation>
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
        <translation>信息</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>另存为 PDF</translation>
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
        <translation>另存为图片</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Left side</source>
        <translation>左侧</translation>
    </message>
    <message>
        <source>Right side</source>
        <translation>右侧</translation>
    </message>
    <message>
        <source>Levels of Energy</source>
        <translation>能量水平</translation>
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
        <translation>显示原始图像</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>能量调色板</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>对比调色板</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>另存为图片</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>能量</translation>
    </message>
    <message>
        <source>Save all pictures</source>
        <translation>保存所有图片</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>脉轮</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>神经中枢</translation>
    </message>
    <message>
        <source>Left side</source>
        <translation>左侧</translation>
    </message>
    <message>
        <source>Right side</source>
        <translation>右侧</translation>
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
        <translation>面积图</translation>
    </message>
    <message>
        <source>Energy diagram</source>
        <translation>能量图</translation>
    </message>
    <message>
        <source>Organs energy</source>
        <translation>器官能量</translation>
    </message>
    <message>
        <source>Biorhythms</source>
        <translation>生物节律</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>另存为 PDF</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>能量场</translation>
    </message>
    <message>
        <source>Yin Yang</source>
        <translation>阴阳</translation>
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
        <translation>产品</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>报告</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>导出为 CSV</translation>
    </message>
    <message>
        <source>Hover over to see description</source>
        <translation>将鼠标悬停在上面可查看说明</translation>
    </message>
    <message>
        <source>To use individual music you need to have Tandrel (&lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;)</source>
        <translation>要使用个性化音乐，您需要 Tandrel（&lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;）</translation>
    </message>
    <message>
        <source>How to interprete?</source>
        <translation>如何解读？</translation>
    </message>
    <message>
        <source>Energy reserve</source>
        <translation>能量储备</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>正在加载...</translation>
    </message>
    <message>
        <source>(parameters)</source>
        <translation>（参数）</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG 文件 (*.png)</translation>
    </message>
    <message>
        <source>Can&apos;t write %1.</source>
        <translation>无法写入 %1。</translation>
    </message>
    <message>
        <source>Save energy field</source>
        <translation>保存能量场</translation>
    </message>
    <message>
        <source>(energy field)</source>
        <translation>（能量场）</translation>
    </message>
    <message>
        <source>(area diagram)</source>
        <translation>（面积图）</translation>
    </message>
    <message>
        <source>(energy diagram)</source>
        <translation>（能量图）</translation>
    </message>
    <message>
        <source>(balance %1)</source>
        <translation>（平衡 %1）</translation>
    </message>
    <message>
        <source>(biorhythms)</source>
        <translation>（生物节律）</translation>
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
        <translation>（阴阳）</translation>
    </message>
    <message>
        <source>Select a directory to save the pictures</source>
        <translation>选择保存图片的文件夹</translation>
    </message>
    <message>
        <source>(organs balance)</source>
        <translation>（器官平衡）</translation>
    </message>
    <message>
        <source>These pictures could not be written:
%1</source>
        <translation>无法写入以下图片：
%1</translation>
    </message>
    <message>
        <source>Save music</source>
        <translation>保存音乐</translation>
    </message>
    <message>
        <source>(music)</source>
        <translation>（音乐）</translation>
    </message>
    <message>
        <source>MP3 files (*.mp3)</source>
        <translation>MP3 文件 (*.mp3)</translation>
    </message>
    <message>
        <source>Creating music based on of this center alignment</source>
        <translation>根据该中枢的对齐度创作音乐</translation>
    </message>
    <message>
        <source>Creating music based on of this chakra alignment</source>
        <translation>根据该脉轮的对齐度创作音乐</translation>
    </message>
    <message>
        <source>The music could not be written: %1</source>
        <translation>无法写入音乐：%1</translation>
    </message>
    <message>
        <source>(Conclusions)</source>
        <translation type="vanished">（结论）</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>下载失败：%1</translation>
    </message>
    <message>
        <source>(products)</source>
        <translation>（产品）</translation>
    </message>
    <message>
        <source>Here you can see the actual sectors distribution for each finger by clicking on any finger – pop-up window will appear.&lt;br&gt;&lt;br&gt;Click the pallet button (in the top left corner of the pop-up window) to see the raw image in a grey-scale mode.&lt;br&gt;This mode uses 256 grades, so it is much more informative in terms of visual analysis than colored mode with only 10 grades.</source>
        <translation>单击任一手指会弹出窗口，显示该手指实际的扇区分布。&lt;br&gt;&lt;br&gt;单击弹出窗口左上角的调色板按钮，可以灰度模式查看原始图像。&lt;br&gt;该模式使用 256 个灰阶，因此在直观分析方面比仅有 10 个色阶的彩色模式包含更多信息。</translation>
    </message>
    <message>
        <source>This tab should be used for visual assessment of the glow in order to find abnormal emissions.&lt;br&gt;&lt;br&gt;The light around the body model is not a photograph: it is a projection of the sectors of all ten finger pictures onto the zones of the body that the sectors stand for, drawn in artificial colours. The left and right views show the two sides, the middle view the front.&lt;br&gt;&lt;br&gt;Look for places where the glow is much narrower or much wider than around the rest of the body, for gaps in the outline and for single bright spots. Hover over a part of the glow to see which finger sector it comes from; click it to open that finger.&lt;br&gt;&lt;br&gt;The number in the title is the energy of the front view in 10&lt;sup&gt;-2&lt;/sup&gt; Joules. The raw grey-scale pictures of the fingers are on the &quot;Fingers&quot; tab.</source>
        <translation>此选项卡用于直观评估辉光，以发现异常发射。&lt;br&gt;&lt;br&gt;身体模型周围的光并非照片：它是将全部十个手指图像的扇区投射到这些扇区所代表的身体区域上，并以人工色彩绘制而成。左右视图显示身体两侧，中间视图显示正面。&lt;br&gt;&lt;br&gt;请留意辉光比身体其他部位明显更窄或更宽的位置、轮廓中的缺口以及孤立的亮点。将鼠标悬停在辉光的某一部分上，可查看其来自哪个手指扇区；单击即可打开该手指。&lt;br&gt;&lt;br&gt;标题中的数字是正面视图的能量，单位为 10&lt;sup&gt;-2&lt;/sup&gt; 焦耳。手指的原始灰度图像位于“手指”选项卡中。</translation>
    </message>
    <message>
        <source>&quot;Yin – Yang balance&quot; program is about 12 energy meridians based on the Traditional Chinese Medicine (TCM).&lt;br&gt;&lt;br&gt;Each meridian is fed by sectors of the finger pictures: the sectors of the left hand give the meridian&apos;s left side, those of the right hand its right side. Select a meridian in the list to see its course on the body, its finger sectors and its description.&lt;br&gt;&lt;br&gt;Two values are given for every meridian, in brackets after its name and as the two squares before it: the energy (the left square), the mean energy of its sectors in 10&lt;sup&gt;-2&lt;/sup&gt; Joules, and the balance (the right square), how close the energies of its left and right side are, 100% meaning equal.&lt;br&gt;&lt;br&gt;A meridian that has sectors on one hand only has no second side to compare, so it shows no balance and its right square stays empty.</source>
        <translation>“阴阳平衡”程序涉及基于传统中医（TCM）的 12 条能量经络。&lt;br&gt;&lt;br&gt;每条经络的数据来自手指图像的扇区：左手扇区构成经络的左侧，右手扇区构成其右侧。在列表中选择一条经络，即可查看其在身体上的循行路线、对应的手指扇区及说明。&lt;br&gt;&lt;br&gt;每条经络给出两个数值，显示在其名称后的括号中，以及名称前的两个方块中：能量（左方块），即其各扇区的平均能量，单位为 10&lt;sup&gt;-2&lt;/sup&gt; 焦耳；平衡（右方块），即其左右两侧能量的接近程度，100% 表示完全相等。&lt;br&gt;&lt;br&gt;仅在一只手上有扇区的经络没有可供比较的另一侧，因此不显示平衡，其右方块保持空白。</translation>
    </message>
    <message>
        <source>In this tab you see integral parameters of the whole scan. They are available for full scans and for stress scans.&lt;br&gt;&lt;br&gt;&lt;b&gt;Stress&lt;/b&gt; – the tension of the nervous system: &quot;Calm&quot; 0.0 to 2.0, &quot;Optimal&quot; 2.0 to 3.0, &quot;Increased&quot; 3.0 to 4.0, &quot;High&quot; 4.0 to 6.0, &quot;Very high&quot; 6.0 to 8.0, &quot;Excessive&quot; 8.0 to 10.0.&lt;br&gt;&lt;br&gt;&lt;b&gt;Energy&lt;/b&gt; – the energy reserve of the whole body: &quot;Low&quot; below 20, &quot;Lowered&quot; 20 to 40, &quot;Optimal&quot; 40 to 60, &quot;Heightened&quot; 60 to 80, &quot;High&quot; above 80.&lt;br&gt;&lt;br&gt;&lt;b&gt;Organs balance&lt;/b&gt; – how evenly the energy of the paired organs is shared between the left and the right side: &quot;Very low&quot; below 40%, &quot;Low&quot; 40% to 70%, &quot;Optimal&quot; 70% to 100%.&lt;br&gt;&lt;br&gt;&lt;b&gt;Organs disbalance, %&lt;/b&gt; – which side dominates and how strongly; negative values mean the left hand, positive values the right hand: &quot;Optimal&quot; -5 to 5, &quot;Medium&quot; 5 to 10, &quot;High&quot; 10 to 15 either way.&lt;br&gt;&lt;br&gt;&lt;b&gt;Number of organs in disbalance&lt;/b&gt; – how many organs have more energy on the left (left bar) and on the right (right bar): &quot;Optimal&quot; up to 5, &quot;Medium&quot; 5 to 10, &quot;High&quot; above 10.&lt;br&gt;&lt;br&gt;&lt;b&gt;Averaged disbalance energy&lt;/b&gt; – how large the difference between the sides is, in 10&lt;sup&gt;-2&lt;/sup&gt; Joules: &quot;Optimal&quot; up to 1.5, &quot;Medium&quot; 1.5 to 2.3, &quot;High&quot; above 2.3.</source>
        <translation>此选项卡显示整个扫描的综合参数。完整扫描和压力扫描均提供这些参数。&lt;br&gt;&lt;br&gt;&lt;b&gt;压力&lt;/b&gt; – 神经系统的紧张程度：“平静”0.0 至 2.0，“最佳”2.0 至 3.0，“偏高”3.0 至 4.0，“高”4.0 至 6.0，“很高”6.0 至 8.0，“过度”8.0 至 10.0。&lt;br&gt;&lt;br&gt;&lt;b&gt;能量&lt;/b&gt; – 整个身体的能量储备：“低”低于 20，“偏低”20 至 40，“最佳”40 至 60，“偏高”60 至 80，“高”高于 80。&lt;br&gt;&lt;br&gt;&lt;b&gt;器官平衡&lt;/b&gt; – 成对器官的能量在左右两侧之间分配的均衡程度：“很低”低于 40%，“低”40% 至 70%，“最佳”70% 至 100%。&lt;br&gt;&lt;br&gt;&lt;b&gt;器官失衡，%&lt;/b&gt; – 哪一侧占优以及占优程度；负值表示左手，正值表示右手：“最佳”-5 至 5，“中等”5 至 10，“高”10 至 15（任一方向）。&lt;br&gt;&lt;br&gt;&lt;b&gt;失衡器官数&lt;/b&gt; – 左侧能量较多（左条）和右侧能量较多（右条）的器官数量：“最佳”不超过 5，“中等”5 至 10，“高”超过 10。&lt;br&gt;&lt;br&gt;&lt;b&gt;平均失衡能量&lt;/b&gt; – 两侧之间差异的大小，单位为 10&lt;sup&gt;-2&lt;/sup&gt; 焦耳：“最佳”不超过 1.5，“中等”1.5 至 2.3，“高”超过 2.3。</translation>
    </message>
    <message>
        <source>Value for each organ and system is based on Area parameter of glow: ratio between the calibration cylinder and finger glow.&lt;br&gt;&lt;br&gt;The left circle shows the sectors of the left hand, the right circle those of the right hand. The green ring is the optimal range from -1 to 1; points inside it are lowered (below -1) or low (below -2), points outside it heightened (above 1) or high (above 2). &quot;See optimal area diagram&quot; draws the optimal range as a reference.&lt;br&gt;&lt;br&gt;A sector that differs much between the left and the right diagram shows an imbalance of that organ or system: compare the two sides sector by sector. Differences that come back in several scans matter more than a single one. Click a sector to open its finger picture.</source>
        <translation>每个器官和系统的数值基于辉光的面积参数：手指辉光与校准圆柱体辉光之间的比值。&lt;br&gt;&lt;br&gt;左圆显示左手的扇区，右圆显示右手的扇区。绿色环为 -1 至 1 的最佳范围；环内的点为偏低（低于 -1）或低（低于 -2），环外的点为偏高（高于 1）或高（高于 2）。“查看最佳面积图”会绘制最佳范围作为参考。&lt;br&gt;&lt;br&gt;如果某个扇区在左右两图之间差异很大，则表示该器官或系统失衡：请逐个扇区比较两侧。在多次扫描中反复出现的差异比单次差异更重要。单击扇区可打开其手指图像。</translation>
    </message>
    <message>
        <source>Value for each organ and system is based on Energy parameter (Area * Intensity * Correction coefficient).&lt;br&gt;&lt;br&gt;The values are in 10&lt;sup&gt;-2&lt;/sup&gt; Joules: up to 2 low, 2 to 4 lowered, 4 to 6 optimal, 6 to 8 heightened, above 8 high. The energy reserve under the diagram tells how much energy the body has to spare.&lt;br&gt;&lt;br&gt;As on the area diagram, the left circle is the left hand and the right circle the right hand; a sector that differs much between the two shows an imbalance of that organ or system.&lt;br&gt;&lt;br&gt;&quot;Show area diagram&quot; lays the area values over the energy values. Sectors whose energy is well above what their area suggests are marked yellow, those well below it red, the others green.</source>
        <translation>每个器官和系统的数值基于能量参数（面积 * 强度 * 校正系数）。&lt;br&gt;&lt;br&gt;数值单位为 10&lt;sup&gt;-2&lt;/sup&gt; 焦耳：不超过 2 为低，2 至 4 为偏低，4 至 6 为最佳，6 至 8 为偏高，高于 8 为高。图下方的能量储备表示身体有多少富余能量。&lt;br&gt;&lt;br&gt;与面积图一样，左圆为左手，右圆为右手；如果某个扇区在两者之间差异很大，则表示该器官或系统失衡。&lt;br&gt;&lt;br&gt;“显示面积图”会将面积值叠加在能量值上。能量明显高于其面积所对应水平的扇区标为黄色，明显低于的标为红色，其余标为绿色。</translation>
    </message>
    <message>
        <source>List of organs and systems that have sectors on both hands. Pay attention to the highlighted columns and also the highest and lowest columns, even if they are not highlighted.&lt;br&gt;Dimmed columns – imbalance is below 20%, normal.&lt;br&gt;Highlighted columns – imbalanced state, significant (over 20%) difference of energy between left and right hands.&lt;br&gt;Temporary imbalance can happen almost for any organ or system – it can be a normal adaptation reaction of the organism to any internal or external processes/influences.&lt;br&gt;It is important for the interpretation to see results of several scans for the given person and find the columns that are frequently or constantly imbalanced.&lt;br&gt;For example, if some column is highlighted only in 1 scan from 4 – it is most probably some temporary adaptation. Nothing to worry about.&lt;br&gt;Imbalance higher than 40% is considered as significant even if captured only once. See the actual imbalance value on the &quot;Organs energy&quot; tab.&lt;br&gt;&lt;i&gt;&lt;b&gt;Hint&lt;/b&gt;: Find maximum 3 most imbalanced organs and concentrate on them.&lt;/i&gt;</source>
        <translation>在双手上都有扇区的器官与系统列表。请注意突出显示的柱形，以及最高和最低的柱形，即使它们没有突出显示。&lt;br&gt;暗色柱形 – 失衡低于 20%，属于正常。&lt;br&gt;突出显示的柱形 – 失衡状态，左右手之间的能量差异显著（超过 20%）。&lt;br&gt;几乎任何器官或系统都可能出现暂时性失衡，这可能是机体对各种内部或外部过程/影响的正常适应反应。&lt;br&gt;解读时，重要的是查看该受测者多次扫描的结果，找出经常或持续失衡的柱形。&lt;br&gt;例如，如果某个柱形在 4 次扫描中只有 1 次突出显示，那很可能只是暂时的适应，无需担心。&lt;br&gt;失衡高于 40% 时，即使只出现一次也视为显著。实际失衡值请查看“器官能量”选项卡。&lt;br&gt;&lt;i&gt;&lt;b&gt;提示&lt;/b&gt;：最多找出 3 个失衡最明显的器官，并重点关注它们。&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Full list of organs and systems and corresponding Energy and Balance levels.&lt;br&gt;Values are the same as on the &quot;Balance&quot; tab and &quot;Energy reserve&quot; diagrams + average values for the whole system.&lt;br&gt;Here you can assess not only the Energy and Balance parameters, but also make a visual analysis of the glow and see which sectors are taken into consideration.&lt;br&gt;Left square represents Energy value, while right square represents Balance value. Actual values are given in the brackets right after the name of the organ or system in the same sequence.&lt;br&gt;In the Digestive system most of the organs have sectors only on one hand – henceforth they do not have the Balance parameter (as it can’t be calculated). For these organs you can see only the Energy parameter.</source>
        <translation>器官与系统的完整列表及其对应的能量和平衡水平。&lt;br&gt;数值与“平衡”选项卡和“能量储备”图中的相同，另加整个系统的平均值。&lt;br&gt;在这里不仅可以评估能量和平衡参数，还可以对辉光进行直观分析，并查看纳入计算的扇区。&lt;br&gt;左方块表示能量值，右方块表示平衡值。实际数值按相同顺序列在器官或系统名称后的括号中。&lt;br&gt;消化系统中的大多数器官仅在一只手上有扇区，因此没有平衡参数（无法计算）。对于这些器官，只能看到能量参数。</translation>
    </message>
    <message>
        <source>This graph is dependent on the date of birth as all 3 biorhythms – physical, emotional and intellectual, are calculated from this date. If there is no date of birth assigned to the Card – you will not see Biorhythms tab in the scan results.&lt;br&gt;&lt;br&gt;Each cycle has its own length (wavelength). You can select the months for which you want to see the forecast.&lt;br&gt;&lt;br&gt;Pay attention to the days when all 3 cycles are at the bottom (hypofunction). These days may represent difficult period for the person. Ask the person to be more careful on such days.</source>
        <translation>此图依赖于出生日期，因为体力、情绪和智力这 3 种生物节律都是根据该日期计算的。如果档案中未填写出生日期，扫描结果中将不会显示“生物节律”选项卡。&lt;br&gt;&lt;br&gt;每个周期都有各自的长度（波长）。您可以选择要查看预测的月份。&lt;br&gt;&lt;br&gt;请注意 3 个周期同时处于低谷（功能低下）的日子。这些日子对该受测者而言可能是困难时期。请提醒其在这些日子里多加小心。</translation>
    </message>
    <message>
        <source>(Energy report)</source>
        <translation>（能量报告）</translation>
    </message>
    <message>
        <source>The music could not be made: its sound %1 is missing.</source>
        <translation>无法生成音乐：缺少声音 %1。</translation>
    </message>
    <message>
        <source>The music was saved to %1.</source>
        <translation>音乐已保存到 %1。</translation>
    </message>
</context>
<context>
    <name>EnergyWindowLogic</name>
    <message>
        <source>Right side</source>
        <translation>右侧</translation>
    </message>
    <message>
        <source>Left side</source>
        <translation>左侧</translation>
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
        <translation>没有器官或系统的能量低于最佳区间。</translation>
    </message>
    <message>
        <source>Largest imbalance</source>
        <translation>最大失衡</translation>
    </message>
    <message>
        <source>No paired organ differs by more than %1% between the left and the right side.</source>
        <translation type="vanished">没有成对器官的左右两侧差异超过 %1%。</translation>
    </message>
    <message>
        <source>No organ is in disbalance.</source>
        <translation>没有失衡的器官。</translation>
    </message>
    <message>
        <source>Number of organs in disbalance: %1 on the left side, %2 on the right side.</source>
        <translation>失衡器官数：左侧 %1 个，右侧 %2 个。</translation>
    </message>
    <message>
        <source>No paired organ or system differs by more than %1% between the left and the right side.</source>
        <translation>没有成对器官或系统的左右两侧差异超过 %1%。</translation>
    </message>
    <message>
        <source>This session was measured offline and has not been analysed: the service computes its results when the session is uploaded. Until then only its finger pictures are shown.</source>
        <translation>此会话为离线测量，尚未分析：会话上传后由服务计算其结果。在此之前仅显示手指图像。</translation>
    </message>
    <message>
        <source>This session has no results of an analysis: they are drawn from all ten fingers, and %1 of them were measured.</source>
        <translation>此会话没有分析结果：结果需由全部十个手指得出，而只测量了其中 %1 个。</translation>
    </message>
    <message>
        <source>This session has no results of an analysis: the service has drawn none from its finger pictures.</source>
        <translation>此会话没有分析结果：服务未能从其手指图像中得出任何结果。</translation>
    </message>
</context>
<context>
    <name>EnergyYinYangPage</name>
    <message>
        <source>Yin – Yang balance</source>
        <translation>阴阳平衡</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>另存为图片</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Left side</source>
        <translation>左侧</translation>
    </message>
    <message>
        <source>Right side</source>
        <translation>右侧</translation>
    </message>
    <message>
        <source>Meridian</source>
        <translation>经络</translation>
    </message>
    <message>
        <source>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;Low&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;Lowered&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;Optimal&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;Increased&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;High&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;低&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;偏低&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;最佳&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;偏高&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;高&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>说明</translation>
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
        <translation>相对单位</translation>
    </message>
    <message>
        <source>10E-2 J</source>
        <translation type="vanished">10E-2 J</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>面积</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>强度</translation>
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
        <translation>名称</translation>
    </message>
    <message>
        <source>Created (length)</source>
        <translation>创建时间（时长）</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>创建时间</translation>
    </message>
</context>
<context>
    <name>ExpLastWidget</name>
    <message>
        <source>Last scans</source>
        <translation>最近扫描</translation>
    </message>
</context>
<context>
    <name>ExpListContainer</name>
    <message>
        <source>Experiments</source>
        <translation>测量</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>比较</translation>
    </message>
    <message>
        <source>Send...</source>
        <translation>发送...</translation>
    </message>
    <message>
        <source>Send to user</source>
        <translation>发送给用户</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>筛选</translation>
    </message>
    <message>
        <source>Filter by date</source>
        <translation>按日期筛选</translation>
    </message>
    <message>
        <source>Filter by type</source>
        <translation>按类型筛选</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>剪切</translation>
    </message>
    <message>
        <source>Cut to paste in other card</source>
        <translation>剪切以粘贴到其他档案</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>Paste experiment</source>
        <translation>粘贴测量</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>标签</translation>
    </message>
    <message>
        <source>Type to search...</source>
        <translation>输入以搜索...</translation>
    </message>
    <message>
        <source>Add a note</source>
        <translation>添加备注</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>保存更改</translation>
    </message>
    <message>
        <source>Type to enter text...</source>
        <translation>在此输入文本...</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>No label</source>
        <translation>无标签</translation>
    </message>
    <message>
        <source>Empty label</source>
        <translation>空标签</translation>
    </message>
    <message>
        <source>Edit labels...</source>
        <translation>编辑标签...</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>Delete experiment?</source>
        <translation>删除测量？</translation>
    </message>
    <message>
        <source>Please enter LOGIN of the %1 user whom to send experiment to.</source>
        <translation>请输入要接收测量的 %1 用户的登录名。</translation>
    </message>
    <message>
        <source>Error sending experiment.</source>
        <translation>发送测量出错。</translation>
    </message>
    <message>
        <source> Invalid login.</source>
        <translation> 登录名无效。</translation>
    </message>
    <message>
        <source> Experiment already sent.</source>
        <translation> 测量已发送过。</translation>
    </message>
    <message>
        <source>Experiment has been sent.</source>
        <translation>测量已发送。</translation>
    </message>
    <message>
        <source>The note of the session of %1 is not saved.
Do you want to save it?</source>
        <translation>%1 的测量备注尚未保存。
是否保存？</translation>
    </message>
    <message>
        <source>Can&apos;t save the note of the session of %1: %2</source>
        <translation>无法保存 %1 的测量备注：%2</translation>
    </message>
</context>
<context>
    <name>ExpListModel</name>
    <message>
        <source>Created (length)</source>
        <translation>创建时间（时长）</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>创建时间</translation>
    </message>
</context>
<context>
    <name>ExpListView</name>
    <message>
        <source>Loading...</source>
        <translation>正在加载...</translation>
    </message>
    <message>
        <source>Error loading experiment file.</source>
        <translation>加载测量文件出错。</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>下载失败：%1</translation>
    </message>
    <message>
        <source>the document did not arrive complete</source>
        <translation>文档未完整接收</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
</context>
<context>
    <name>ExpListWidget</name>
    <message>
        <source>Energy scans</source>
        <translation>能量扫描</translation>
    </message>
</context>
<context>
    <name>ExpRecvModel</name>
    <message>
        <source>From user</source>
        <translation>来自用户</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Created (length)</source>
        <translation>创建时间（时长）</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>创建时间</translation>
    </message>
</context>
<context>
    <name>ExpRecvWidget</name>
    <message>
        <source>Received scans</source>
        <translation>收到的扫描</translation>
    </message>
</context>
<context>
    <name>ExpTypesModel</name>
    <message>
        <source>Full Scan</source>
        <translation>完整扫描</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>压力扫描</translation>
    </message>
    <message>
        <source>One Finger Scan</source>
        <translation>单指扫描</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>环境</translation>
    </message>
    <message>
        <source>Before-After</source>
        <translation>前后对比</translation>
    </message>
    <message>
        <source>Meditation Scan</source>
        <translation>冥想扫描</translation>
    </message>
</context>
<context>
    <name>ExperimentPropertyModel</name>
    <message>
        <source>Invalid return value.</source>
        <translation>返回值无效。</translation>
    </message>
</context>
<context>
    <name>ExperimentTempFile</name>
    <message>
        <source>The environment series of %1 started %2 was not uploaded: %3 It is kept and sent again at the next start.</source>
        <translation>%1 于 %2 开始的环境序列未上传：%3 该序列已保留，将在下次启动时重新发送。</translation>
    </message>
    <message>
        <source>Its session type %1 is unknown.</source>
        <translation>测量类型 %1 未知。</translation>
    </message>
    <message>
        <source>The environment series of %1 started %2 was recorded under the login %3. It is kept and uploaded when %3 logs in.</source>
        <translation>%1 的环境序列（开始于 %2）是在登录名 %3 下记录的。它将被保留，并在 %3 登录时上传。</translation>
    </message>
</context>
<context>
    <name>ExportFingerParamsDialog</name>
    <message>
        <source>Export options</source>
        <translation>导出选项</translation>
    </message>
    <message>
        <source>Sectors</source>
        <translation>扇区</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>Unselect all</source>
        <translation>取消全选</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>参数</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>整幅图像</translation>
    </message>
    <message>
        <source>Please select at least one parameter and sector</source>
        <translation>请至少选择一个参数和一个扇区</translation>
    </message>
</context>
<context>
    <name>ExtTextBrowser</name>
    <message>
        <source>Loading images...</source>
        <translation>正在加载图像...</translation>
    </message>
</context>
<context>
    <name>ExtTextEdit</name>
    <message>
        <source>Resize image...</source>
        <translation>调整图像大小...</translation>
    </message>
    <message>
        <source>Copy image to clipboard</source>
        <translation>复制图像到剪贴板</translation>
    </message>
    <message>
        <source>Select an image</source>
        <translation>选择图像</translation>
    </message>
    <message>
        <source>JPEG (*.jpg *jpeg)
PNG (*.png)</source>
        <translation>JPEG 图像 (*.jpg *jpeg)
PNG 图像 (*.png)</translation>
    </message>
    <message>
        <source>Can&apos;t insert %1: it is no picture, and larger than %2 as text.</source>
        <translation>无法插入 %1：它不是图片，而作为文本又大于 %2。</translation>
    </message>
</context>
<context>
    <name>Finger names</name>
    <message>
        <source>Whole image</source>
        <translation>整幅图像</translation>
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
        <translation>颈椎</translation>
    </message>
    <message>
        <source>Cervical spine (W)</source>
        <translation>颈椎 (W)</translation>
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
        <translation>结肠</translation>
    </message>
    <message>
        <source>Colon (W)</source>
        <translation>结肠 (W)</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>心脏</translation>
    </message>
    <message>
        <source>Heart (W)</source>
        <translation>心脏 (W)</translation>
    </message>
    <message>
        <source>Hormonal system</source>
        <translation>内分泌系统</translation>
    </message>
    <message>
        <source>Hormonal system (W)</source>
        <translation>内分泌系统 (W)</translation>
    </message>
    <message>
        <source>Immune system</source>
        <translation>免疫系统</translation>
    </message>
    <message>
        <source>Immune system (W)</source>
        <translation>免疫系统 (W)</translation>
    </message>
    <message>
        <source>Jaw</source>
        <translation>颌部</translation>
    </message>
    <message>
        <source>Jaw (W)</source>
        <translation>颌部 (W)</translation>
    </message>
    <message>
        <source>Kidney</source>
        <translation>肾脏</translation>
    </message>
    <message>
        <source>Kidney (W)</source>
        <translation>肾脏 (W)</translation>
    </message>
    <message>
        <source>Liver</source>
        <translation>肝脏</translation>
    </message>
    <message>
        <source>Liver (W)</source>
        <translation>肝脏 (W)</translation>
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
        <translation>神经系统</translation>
    </message>
    <message>
        <source>Nervous system (W)</source>
        <translation>神经系统 (W)</translation>
    </message>
    <message>
        <source>Sacrum</source>
        <translation>骶骨</translation>
    </message>
    <message>
        <source>Sacrum (W)</source>
        <translation>骶骨 (W)</translation>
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
        <translation>编辑图像</translation>
    </message>
    <message>
        <source>Remove finger image</source>
        <translation>移除手指图像</translation>
    </message>
</context>
<context>
    <name>FingerParam</name>
    <message>
        <source>Sector</source>
        <translation>扇区</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Finger</source>
        <translation>手指</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>面积</translation>
    </message>
    <message>
        <source>Area (C)</source>
        <translation>面积 (C)</translation>
    </message>
    <message>
        <source>Inner area</source>
        <translation>内部面积</translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation>内部噪声</translation>
    </message>
    <message>
        <source>Inner noise (%)</source>
        <translation>内部噪声 (%)</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>强度</translation>
    </message>
    <message>
        <source>Norm area</source>
        <translation>归一化面积</translation>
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
        <translation>内轮廓长度</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>外轮廓长度</translation>
    </message>
    <message>
        <source>Outer contour area</source>
        <translation>外轮廓面积</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>内轮廓半径</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>外轮廓半径</translation>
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
        <translation>噪声水平</translation>
    </message>
</context>
<context>
    <name>FingerSector</name>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Start angle</source>
        <translation>起始角度</translation>
    </message>
    <message>
        <source>End angle</source>
        <translation>终止角度</translation>
    </message>
    <message>
        <source>Area (C)</source>
        <translation>面积 (C)</translation>
    </message>
    <message>
        <source>Start contour index</source>
        <translation>起始轮廓索引</translation>
    </message>
    <message>
        <source>End contour index</source>
        <translation>终止轮廓索引</translation>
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
        <translation>右无名指</translation>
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
        <translation>左无名指</translation>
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
        <translation>右手无名指</translation>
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
        <translation>左手无名指</translation>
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
        <translation>无图像</translation>
    </message>
</context>
<context>
    <name>FrameReadoutView</name>
    <message>
        <source>Device not connected</source>
        <translation>设备未连接</translation>
    </message>
    <message>
        <source>No</source>
        <extracomment>Value of the intensity and pixel count while no histogram level is selected: none</extracomment>
        <translation>无</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>另存为图片</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG 文件 (*.png)</translation>
    </message>
</context>
<context>
    <name>FullReportOptionsDialog</name>
    <message>
        <source>Report options</source>
        <translation>报告选项</translation>
    </message>
    <message>
        <source>About Glimora</source>
        <translation>关于 Glimora</translation>
    </message>
    <message>
        <source>Energy Field</source>
        <translation>能量场</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>分析</translation>
    </message>
    <message>
        <source>Area diagram</source>
        <translation>面积图</translation>
    </message>
    <message>
        <source>Energy diagram</source>
        <translation>能量图</translation>
    </message>
    <message>
        <source>Energy balance</source>
        <translation>能量平衡</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>脉轮</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>说明</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>督夏</translation>
    </message>
    <message>
        <source>Biorhythms</source>
        <translation>生物节律</translation>
    </message>
    <message>
        <source>Yin - Yang meridians</source>
        <translation>阴阳经络</translation>
    </message>
    <message>
        <source>Functional condition of organs and systems</source>
        <translation>器官与系统的功能状态</translation>
    </message>
    <message>
        <source>Conclusions and Recommendations</source>
        <translation>结论与建议</translation>
    </message>
</context>
<context>
    <name>GMDDocument</name>
    <message>
        <source>Can&apos;t open %1: %2</source>
        <translation>无法打开 %1：%2</translation>
    </message>
    <message>
        <source>Can&apos;t read %1: %2</source>
        <translation>无法读取 %1：%2</translation>
    </message>
    <message>
        <source>Nesting deeper than %1 levels.</source>
        <translation>嵌套深度超过 %1 层。</translation>
    </message>
    <message>
        <source>The top element %1 is a value, not a node.</source>
        <translation>顶层元素 %1 是一个值，而不是节点。</translation>
    </message>
</context>
<context>
    <name>GMDDocumentModel</name>
    <message>
        <source>Parameter</source>
        <translation>参数</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>数值</translation>
    </message>
</context>
<context>
    <name>GrabImagePreviewWidget</name>
    <message>
        <source>Image preview</source>
        <translation>图像预览</translation>
    </message>
    <message>
        <source>No image</source>
        <translation>无图像</translation>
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
        <translation>像素数</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>强度</translation>
    </message>
</context>
<context>
    <name>InterruptedSessionPrompt</name>
    <message>
        <source>Interrupted session</source>
        <translation>中断的测量</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>保留</translation>
    </message>
    <message>
        <source>The interrupted session of %1 could not be kept: %2. It stays and is offered again at the next start.</source>
        <translation>无法保留 %1 的中断测量：%2。它将保留原样，并在下次启动时再次提供。</translation>
    </message>
</context>
<context>
    <name>InterruptedSessions</name>
    <message>
        <source>An interrupted environment series of %1 was found (started %2, samples recorded: %3). Keep it as an offline session for a later upload, or discard it?</source>
        <translation>发现 %1 的一个中断的环境序列（开始于 %2，已记录的数值：%3）。将其保留为离线测量以便稍后上传，还是丢弃？</translation>
    </message>
    <message>
        <source>An interrupted session of %1 was found (started %2, fingers taken: %3). Keep it as an offline session for a later upload, or discard it?</source>
        <translation>发现 %1 的一个中断的测量（开始于 %2，已采集的手指：%3）。将其保留为离线测量以便稍后上传，还是丢弃？</translation>
    </message>
</context>
<context>
    <name>JSONModel</name>
    <message>
        <source>Invalid return value</source>
        <translation>返回值无效</translation>
    </message>
</context>
<context>
    <name>JSONTableView</name>
    <message>
        <source>Please wait...</source>
        <translation>请稍候...</translation>
    </message>
</context>
<context>
    <name>JSONTableWidget</name>
    <message>
        <source>Previous</source>
        <translation>上一个</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一个</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
</context>
<context>
    <name>LabelJSONModel</name>
    <message>
        <source>Color</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
</context>
<context>
    <name>LabelsDialog</name>
    <message>
        <source>Labels [*]</source>
        <translation>标签 [*]</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文本</translation>
    </message>
    <message>
        <source>Add labels</source>
        <translation>添加多个标签</translation>
    </message>
    <message>
        <source>Add label</source>
        <translation>添加标签</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Go to</source>
        <translation>转到</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>标签</translation>
    </message>
    <message>
        <source>Please enter label</source>
        <translation>请输入标签</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>Delete label ?</source>
        <translation>删除标签？</translation>
    </message>
    <message>
        <source>The series is shorter than the interval: no label was added.</source>
        <translation>序列短于间隔：未添加任何标签。</translation>
    </message>
</context>
<context>
    <name>LabelsIntervalDialog</name>
    <message>
        <source>Labels interval</source>
        <translation>标签间隔</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>间隔</translation>
    </message>
    <message>
        <source> minutes</source>
        <translation> 分钟</translation>
    </message>
    <message>
        <source>Suffix</source>
        <translation>后缀</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>标签</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>Langname</source>
        <translation>简体中文</translation>
    </message>
</context>
<context>
    <name>LegendWidget</name>
    <message>
        <source>Legend</source>
        <translation>图例</translation>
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
        <translation type="vanished">登录</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>记住我</translation>
    </message>
    <message>
        <source>Don&apos;t need to connect?</source>
        <translation>无需连接？</translation>
    </message>
    <message>
        <source>Work offline</source>
        <translation>离线工作</translation>
    </message>
    <message>
        <source>Delete my account</source>
        <translation>删除我的账户</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>忘记密码？</translation>
    </message>
    <message>
        <source>Please enter password</source>
        <translation>请输入密码</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Login</source>
        <comment>caption of the user name field</comment>
        <extracomment>The name the user logs in with (a noun, not the action)</extracomment>
        <translation>登录名</translation>
    </message>
    <message>
        <source>Login</source>
        <comment>button</comment>
        <extracomment>Button that logs the user in (the action)</extracomment>
        <translation>登录</translation>
    </message>
</context>
<context>
    <name>LoginManager</name>
    <message>
        <source>You are using old version of %1 software. Please update your %1.</source>
        <translation>您正在使用旧版本的 %1 软件。请更新 %1。</translation>
    </message>
    <message>
        <source>The service refused the login (error %1).</source>
        <translation>服务拒绝了登录（错误 %1）。</translation>
    </message>
    <message>
        <source>Can&apos;t init data source: the service address &quot;%1&quot; is not valid (setting %2).</source>
        <translation>无法初始化数据源：服务地址“%1”无效（设置 %2）。</translation>
    </message>
    <message>
        <source>The login was cancelled.</source>
        <translation>登录已取消。</translation>
    </message>
    <message>
        <source>The service did not answer in time. Please try again later.</source>
        <translation>服务未及时响应。请稍后重试。</translation>
    </message>
</context>
<context>
    <name>LonePlotScaleDialog</name>
    <message>
        <source>Y Axis</source>
        <translation>Y 轴</translation>
    </message>
    <message>
        <source>Manual scale</source>
        <translation>手动刻度</translation>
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
        <translation>退出登录</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="vanished">退出</translation>
    </message>
    <message>
        <source>File</source>
        <translation type="vanished">文件</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Can&apos;t open %1: %2</source>
        <translation type="vanished">无法打开 %1：%2</translation>
    </message>
    <message>
        <source>Full Scan</source>
        <translation>完整扫描</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>环境</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>压力扫描</translation>
    </message>
    <message>
        <source>My Account</source>
        <translation>我的账户</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>打开文件</translation>
    </message>
    <message>
        <source>Save debug information...</source>
        <translation>保存调试信息...</translation>
    </message>
    <message>
        <source>One Finger</source>
        <translation>单指</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>数据库</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>最近</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>比较</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>已接收</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>上传</translation>
    </message>
    <message>
        <source>Upload offline experiments</source>
        <translation>上传离线测量</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>校准</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>视频</translation>
    </message>
    <message>
        <source>Recorded videos</source>
        <translation>已录制的视频</translation>
    </message>
    <message>
        <source>Tracker</source>
        <translation>追踪器</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>账户</translation>
    </message>
    <message>
        <source>View debug information...</source>
        <translation>查看调试信息...</translation>
    </message>
    <message>
        <source>Tune device</source>
        <translation>调整设备</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>设置...</translation>
    </message>
    <message>
        <source>Please stop the experiment.</source>
        <translation>请先停止测量。</translation>
    </message>
    <message>
        <source>Can&apos;t close while uploading.</source>
        <translation>正在上传，无法关闭。</translation>
    </message>
    <message>
        <source>Open File...</source>
        <translation>打开文件...</translation>
    </message>
    <message>
        <source>%1 files (*.gmd);;All Files (*)</source>
        <translation>%1 文件 (*.gmd);;所有文件 (*)</translation>
    </message>
    <message>
        <source>Save debug information</source>
        <translation>保存调试信息</translation>
    </message>
    <message>
        <source>Zip files (*.zip)</source>
        <translation>ZIP 文件 (*.zip)</translation>
    </message>
    <message>
        <source>Saving debug information</source>
        <translation>正在保存调试信息</translation>
    </message>
    <message>
        <source>Please be patient. This may take a few moments.</source>
        <translation>请耐心等待。这可能需要一些时间。</translation>
    </message>
    <message>
        <source>Can&apos;t write the debug information to %1.</source>
        <translation>无法将调试信息写入 %1。</translation>
    </message>
    <message>
        <source>Please enter password</source>
        <translation>请输入密码</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>软件更新</translation>
    </message>
    <message>
        <source>New version of %1 is available (&lt;b&gt;%2&lt;/b&gt;). Would you like to download and install now?</source>
        <translation>%1 有新版本可用（&lt;b&gt;%2&lt;/b&gt;）。是否立即下载并安装？</translation>
    </message>
    <message>
        <source>The update program could not be started. %1 goes on with this version.</source>
        <translation>无法启动更新程序。%1 将继续使用当前版本。</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Can&apos;t open %1</source>
        <translation>无法打开 %1</translation>
    </message>
    <message>
        <source>The debug information was saved to %1.</source>
        <translation>调试信息已保存到 %1。</translation>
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
        <translation>另存为图片</translation>
    </message>
    <message>
        <source>Edit labels</source>
        <translation>编辑标签</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>剪切</translation>
    </message>
    <message>
        <source>Print all</source>
        <translation>全部打印</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>Increase X scale</source>
        <translation>放大 X 轴比例</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>缩小</translation>
    </message>
    <message>
        <source>Decrease X scale</source>
        <translation>缩小 X 轴比例</translation>
    </message>
    <message>
        <source>To begin</source>
        <translation>到开头</translation>
    </message>
    <message>
        <source>To end</source>
        <translation>到结尾</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>上一个</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一个</translation>
    </message>
    <message>
        <source>Save to CSV</source>
        <translation>保存为 CSV</translation>
    </message>
    <message>
        <source>Save selected</source>
        <translation>保存所选</translation>
    </message>
    <message>
        <source>Save selected to new file</source>
        <translation>将所选保存为新文件</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Increase Y scale</source>
        <translation>放大 Y 轴比例</translation>
    </message>
    <message>
        <source>Decrease Y scale</source>
        <translation>缩小 Y 轴比例</translation>
    </message>
    <message>
        <source>Print selected</source>
        <translation>打印所选</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>统计</translation>
    </message>
</context>
<context>
    <name>MonStatwindow</name>
    <message>
        <source>Statistics</source>
        <translation>统计</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>工具栏</translation>
    </message>
    <message>
        <source>Put labels at the beginning and at the end of the areas of influence and background areas. As a result of calculation statistical difference between mentioned areas will be evaluated. Use right mouse button to add label.</source>
        <translation>在影响区域和背景区域的开始和结束处放置标签。计算后将评估上述区域之间的统计学差异。使用鼠标右键添加标签。</translation>
    </message>
    <message>
        <source>Edit labels</source>
        <translation>编辑标签</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>Increase X scale</source>
        <translation>放大 X 轴比例</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>缩小</translation>
    </message>
    <message>
        <source>Decrease X scale</source>
        <translation>缩小 X 轴比例</translation>
    </message>
    <message>
        <source>To begin</source>
        <translation>到开头</translation>
    </message>
    <message>
        <source>To end</source>
        <translation>到结尾</translation>
    </message>
    <message>
        <source>End</source>
        <translation>结束</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>上一个</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一个</translation>
    </message>
    <message>
        <source>Increase Y scale</source>
        <translation>放大 Y 轴比例</translation>
    </message>
    <message>
        <source>Decrease Y scale</source>
        <translation>缩小 Y 轴比例</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>计算</translation>
    </message>
    <message>
        <source>View</source>
        <translation>查看</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>标签</translation>
    </message>
    <message>
        <source>Please enter label</source>
        <translation>请输入标签</translation>
    </message>
    <message>
        <source>Hypoactive / geopatogenic stress</source>
        <translation>活性低下 / 地质病理性压力</translation>
    </message>
    <message>
        <source>No use</source>
        <extracomment>In the column Use: an environment that should not be used</extracomment>
        <translation>不使用</translation>
    </message>
    <message>
        <source>Slows down drastically, sucks the energy</source>
        <translation>急剧减缓，吸走能量</translation>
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
        <translation>减缓新陈代谢、使人平静</translation>
    </message>
    <message>
        <source>Normal activity</source>
        <translation>正常活性</translation>
    </message>
    <message>
        <source>Sleep, restoring the energy, leisure</source>
        <translation>睡眠、恢复能量、休闲</translation>
    </message>
    <message>
        <source>Maintaining normal functional activity</source>
        <translation>维持正常功能活动</translation>
    </message>
    <message>
        <source>High activity</source>
        <translation>高活性</translation>
    </message>
    <message>
        <source>Work, sport activities</source>
        <translation>工作、体育活动</translation>
    </message>
    <message>
        <source>Activation of metabolism</source>
        <translation>激活新陈代谢</translation>
    </message>
    <message>
        <source>Hyperactive</source>
        <translation>过度活跃</translation>
    </message>
    <message>
        <source>Hyperactivation, fast exhaustion</source>
        <translation>过度激活，快速耗竭</translation>
    </message>
    <message>
        <source>Abnormal</source>
        <translation>异常</translation>
    </message>
    <message>
        <source>Chaotic changes of stress level</source>
        <translation>压力水平的无序变化</translation>
    </message>
    <message>
        <source>Begin</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Number of points</source>
        <translation>点数</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>长度</translation>
    </message>
    <message>
        <source>Deviation S</source>
        <translation>偏差 S</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>数值</translation>
    </message>
    <message>
        <source>Student&apos;s t-test</source>
        <translation>Student t 检验</translation>
    </message>
    <message>
        <source>Mann-Whitney U-test</source>
        <translation>Mann-Whitney U 检验</translation>
    </message>
    <message>
        <source>Activity Level of Environment</source>
        <translation>环境活性水平</translation>
    </message>
    <message>
        <source>rel. units</source>
        <translation>相对单位</translation>
    </message>
    <message>
        <source>Type of the environment</source>
        <translation>环境类型</translation>
    </message>
    <message>
        <source>Use</source>
        <extracomment>Heads the column of what an environment is good for (a noun)</extracomment>
        <translation>用途</translation>
    </message>
    <message>
        <source>Influence on a person</source>
        <translation>对人的影响</translation>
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
        <translation>另存为图片</translation>
    </message>
    <message>
        <source>Edit labels</source>
        <translation>编辑标签</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>剪切</translation>
    </message>
    <message>
        <source>Print all</source>
        <translation>全部打印</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>Increase X scale</source>
        <translation>放大 X 轴比例</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>缩小</translation>
    </message>
    <message>
        <source>Decrease X scale</source>
        <translation>缩小 X 轴比例</translation>
    </message>
    <message>
        <source>To begin</source>
        <translation>到开头</translation>
    </message>
    <message>
        <source>To end</source>
        <translation>到结尾</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>上一个</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一个</translation>
    </message>
    <message>
        <source>Save to CSV</source>
        <translation>保存为 CSV</translation>
    </message>
    <message>
        <source>Save selected</source>
        <translation>保存所选</translation>
    </message>
    <message>
        <source>Save selected to new file</source>
        <translation>将所选保存为新文件</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Increase Y scale</source>
        <translation>放大 Y 轴比例</translation>
    </message>
    <message>
        <source>Decrease Y scale</source>
        <translation>缩小 Y 轴比例</translation>
    </message>
    <message>
        <source>Print selected</source>
        <translation>打印所选</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>统计</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>分析</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>云图</translation>
    </message>
    <message>
        <source>Play video</source>
        <translation>播放视频</translation>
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
        <translation>面积</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>强度</translation>
    </message>
    <message>
        <source>r.u.</source>
        <translation>相对单位</translation>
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
        <translation>面积偏差</translation>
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
        <translation>平均面积</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>标签</translation>
    </message>
</context>
<context>
    <name>NeuroReport</name>
    <message>
        <source>The level of psychodynamics</source>
        <translation>心理动力水平</translation>
    </message>
    <message>
        <source>Neurodynamic characteristics</source>
        <translation>神经动力学特征</translation>
    </message>
    <message>
        <source>Dominance of arousal processes</source>
        <translation>兴奋过程占优势</translation>
    </message>
    <message>
        <source>Dominance of inhibition processes</source>
        <translation>抑制过程占优势</translation>
    </message>
    <message>
        <source>Stable psychodynamics. The nervous system is strong: the state is harmonious and steady, and most likely the person is content with life.&lt;br&gt;- Attention rests on one task and one goal.</source>
        <translation>稳定的心理动力。神经系统强健：状态和谐而稳定，此人很可能对生活感到满意。&lt;br&gt;- 注意力集中在一项任务和一个目标上。</translation>
    </message>
    <message>
        <source>Mobile psychodynamics. The person is busy with several tasks at once that cost energy, with too many of them, or with a few significant tasks that pull attention in different directions.&lt;br&gt;- Mental or physical fatigue may also keep the person from concentrating for long.</source>
        <translation>灵活的心理动力。此人同时忙于多项耗费精力的任务、任务过多，或少数几项重要任务将注意力引向不同方向。&lt;br&gt;- 精神或身体疲劳也可能使其无法长时间集中注意力。</translation>
    </message>
    <message>
        <source>Unstable psychodynamics. Lability is high and the nervous system is weak: the person is very nervous, goals and thoughts jump from one to another.&lt;br&gt;- Anxiety is high; deconcentration or panic is possible.</source>
        <translation>不稳定的心理动力。情绪波动大，神经系统较弱：此人非常紧张，目标和想法不断跳跃。&lt;br&gt;- 焦虑程度高；可能出现注意力分散或恐慌。</translation>
    </message>
    <message>
        <source>The level of self-actualization of the individual.</source>
        <translation>个人的自我实现水平。</translation>
    </message>
    <message>
        <source>Stability of social self-perception, the comfort of the social environment.</source>
        <translation>社会自我认知的稳定性，社会环境的舒适度。</translation>
    </message>
    <message>
        <source>Situational control.</source>
        <translation>情境掌控。</translation>
    </message>
    <message>
        <source>Emotional lability.</source>
        <translation>情绪不稳定。</translation>
    </message>
    <message>
        <source>Communication readiness.</source>
        <translation>交流准备度。</translation>
    </message>
    <message>
        <source>Conscious-subconscious balance.</source>
        <translation>意识与潜意识的平衡。</translation>
    </message>
    <message>
        <source>The level of intellectual concentration.</source>
        <translation>智力专注水平。</translation>
    </message>
    <message>
        <source>A confident person with a definite goal.</source>
        <translation>自信，有明确的目标。</translation>
    </message>
    <message>
        <source>A need to show or prove oneself to too many people or in too many things.</source>
        <translation>需要向太多人或在太多事情上展现或证明自己。</translation>
    </message>
    <message>
        <source>Very insecure: worried about how others see the person, or in a panic over changes in life.</source>
        <translation>非常缺乏安全感：担心他人如何看待自己，或因生活变化而恐慌。</translation>
    </message>
    <message>
        <source>Relaxed and trusting; comfortable in the surroundings, with a definite goal.</source>
        <translation>放松且信任他人；在周围环境中感到舒适，有明确的目标。</translation>
    </message>
    <message>
        <source>Several equally essential tasks keep changing the person&apos;s plans.</source>
        <translation>多项同等重要的任务不断改变此人的计划。</translation>
    </message>
    <message>
        <source>Stress from a lost sense of security or from global changes in life.</source>
        <translation>因失去安全感或生活中的重大变化而产生的压力。</translation>
    </message>
    <message>
        <source>At peace: no control is needed, or only the control of one definite situation.</source>
        <translation>内心平静：不需要掌控，或只需掌控某一特定情况。</translation>
    </message>
    <message>
        <source>Too many changes at once, or random events weigh heavily.</source>
        <translation>同时发生太多变化，或偶然事件造成沉重负担。</translation>
    </message>
    <message>
        <source>Panic from an irrational fear or from adverse events beyond control.</source>
        <translation>因非理性恐惧或无法控制的不利事件而恐慌。</translation>
    </message>
    <message>
        <source>Satisfied with emotional contact; attention is on definite people.</source>
        <translation>对情感交流感到满足；注意力集中在特定的人身上。</translation>
    </message>
    <message>
        <source>A mobile temperament, or several objects of emotion at once.</source>
        <translation>气质灵活多变，或同时有多个情感对象。</translation>
    </message>
    <message>
        <source>Severe stress, panic or an unstable psycho-emotional state.</source>
        <translation>严重压力、恐慌或心理情绪状态不稳定。</translation>
    </message>
    <message>
        <source>Harmonious: no need to communicate, but no unwillingness either.</source>
        <translation>和谐：没有交流的需求，但也不排斥交流。</translation>
    </message>
    <message>
        <source>A conflict between the need to communicate and not being ready for it.</source>
        <translation>交流需求与尚未做好交流准备之间存在冲突。</translation>
    </message>
    <message>
        <source>A strong conflict between the need to communicate and not being ready for it, to the point of panic.</source>
        <translation>交流需求与尚未做好交流准备之间存在强烈冲突，甚至达到恐慌的程度。</translation>
    </message>
    <message>
        <source>Harmony and calm; no decisions that call for intuition.</source>
        <translation>和谐平静；没有需要凭直觉做出的决定。</translation>
    </message>
    <message>
        <source>Anxiety from a danger that is sensed but cannot be located, or from too many disturbing things.</source>
        <translation>因感觉到却无法确定来源的危险，或因太多令人不安的事情而焦虑。</translation>
    </message>
    <message>
        <source>Prone to panic attacks; an unstable, anxious state.</source>
        <translation>易发生惊恐发作；状态不稳定、焦虑。</translation>
    </message>
    <message>
        <source>Full of strength; intellectual tasks are either absent or clearly defined.</source>
        <translation>精力充沛；没有智力任务，或任务已明确界定。</translation>
    </message>
    <message>
        <source>A mobile nature, or several equally important intellectual tasks.</source>
        <translation>性格灵活多变，或同时有多项同等重要的智力任务。</translation>
    </message>
    <message>
        <source>Deconcentration and absent-mindedness caused by stress, illness or substances.</source>
        <translation>由压力、疾病或药物等物质引起的注意力分散和心不在焉。</translation>
    </message>
    <message>
        <source>Depressed, or so tired that the opinion of others no longer matters.</source>
        <translation>情绪低落，或疲惫到不再在意他人的看法。</translation>
    </message>
    <message>
        <source>Exhausted: no strength left to improve comfort or relations.</source>
        <translation>精疲力竭：已无力改善舒适度或人际关系。</translation>
    </message>
    <message>
        <source>Exhausted: situational control is not possible.</source>
        <translation>精疲力竭：无法掌控局面。</translation>
    </message>
    <message>
        <source>Tired, perhaps depressed; emotions are not shown.</source>
        <translation>疲惫，可能情绪低落；不表露情绪。</translation>
    </message>
    <message>
        <source>Very tired and not ready to communicate.</source>
        <translation>非常疲惫，尚未准备好交流。</translation>
    </message>
    <message>
        <source>An irrational fear of a definite object, or fixation on a decision taken without data.</source>
        <translation>对特定对象的非理性恐惧，或固守在缺乏依据的情况下做出的决定。</translation>
    </message>
    <message>
        <source>Very tired and unable to do intellectual work.</source>
        <translation>非常疲惫，无法从事智力工作。</translation>
    </message>
    <message>
        <source>A need to prove something to oneself or to close people.</source>
        <translation>需要向自己或亲近的人证明某些东西。</translation>
    </message>
    <message>
        <source>A need for comfort for oneself and loved ones, for solitude or for tactile contact.</source>
        <translation>需要为自己和亲人营造舒适感，需要独处或身体接触。</translation>
    </message>
    <message>
        <source>A need to manage and control within the family.</source>
        <translation>需要在家庭中进行管理和掌控。</translation>
    </message>
    <message>
        <source>Feelings go out to definite close people.</source>
        <translation>情感指向特定的亲近之人。</translation>
    </message>
    <message>
        <source>A need to communicate only with close people or on a definite subject.</source>
        <translation>只需要与亲近的人交流，或只就特定话题交流。</translation>
    </message>
    <message>
        <source>Anticipating events or deciding under uncertainty in personal matters; intuitively feeling a close person.</source>
        <translation>在个人事务中预判事件，或在不确定的情况下做决定；凭直觉感知亲近的人。</translation>
    </message>
    <message>
        <source>Intellectual concentration for personal purposes.</source>
        <translation>为个人目的而集中智力。</translation>
    </message>
    <message>
        <source>A need to show oneself as a specialist or a leader in society.</source>
        <translation>需要在社会中展现自己作为专家或领导者的一面。</translation>
    </message>
    <message>
        <source>A need for an active, friendly atmosphere outside, or for a change of surroundings.</source>
        <translation>需要外部活跃友好的氛围，或需要换个环境。</translation>
    </message>
    <message>
        <source>A need to manage and control in society.</source>
        <translation>需要在社会中进行管理和掌控。</translation>
    </message>
    <message>
        <source>Work or a life goal devoted to care and love for people.</source>
        <translation>工作或人生目标致力于关爱他人。</translation>
    </message>
    <message>
        <source>A need to communicate with society.</source>
        <translation>需要与社会交流。</translation>
    </message>
    <message>
        <source>Anticipating events or deciding under uncertainty at work or in society.</source>
        <translation>在工作或社会中预判事件，或在不确定的情况下做决定。</translation>
    </message>
    <message>
        <source>Intellectual concentration for business or socially essential purposes.</source>
        <translation>为工作或具有社会意义的目的而集中智力。</translation>
    </message>
    <message>
        <source>Hyperactivity and strong emotional excitement.&lt;br&gt;- Monotonous, concentrated work is not possible now.&lt;br&gt;- Intense physical activity is needed to calm down.</source>
        <translation>过度活跃，情绪高度兴奋。&lt;br&gt;- 目前无法进行单调、需要专注的工作。&lt;br&gt;- 需要进行剧烈的体力活动才能平静下来。</translation>
    </message>
    <message>
        <source>Starts acting easily and quickly and suits active tasks.&lt;br&gt;- Concentrated intellectual work needs a calm setting.</source>
        <translation>能轻松快速地开始行动，适合活跃型任务。&lt;br&gt;- 需要专注的智力工作需要安静的环境。</translation>
    </message>
    <message>
        <source>A strongly inhibited state: meditation or deep concentration, or severe fatigue.&lt;br&gt;- Fast, active work is not possible now.</source>
        <translation>强烈抑制状态：冥想或深度专注，或严重疲劳。&lt;br&gt;- 目前无法进行快速、活跃的工作。</translation>
    </message>
    <message>
        <source>Inclined to sedentary, concentrated and diligent work.&lt;br&gt;- Works best in silence with few people around.</source>
        <translation>倾向于久坐、专注和勤勉的工作。&lt;br&gt;- 在安静且周围人少的环境中工作效果最好。</translation>
    </message>
    <message>
        <source>A balanced state.&lt;br&gt;- Copes with any familiar task, active or concentrated.</source>
        <translation>平衡状态。&lt;br&gt;- 能胜任任何熟悉的任务，无论是需要活跃还是需要专注的任务。</translation>
    </message>
</context>
<context>
    <name>NewExpWidget</name>
    <message>
        <source>Experiment</source>
        <translation>测量</translation>
    </message>
    <message>
        <source>Calibration data doesn&apos;t exist or is obsolete. Please proceed to calibration.</source>
        <translation>校准数据不存在或已过期。请进行校准。</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>环境</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>设置...</translation>
    </message>
    <message>
        <source>Add label</source>
        <translation>添加标签</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>全屏</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>&lt;b&gt;Please wait. Background evaluation.&lt;/b&gt;</source>
        <translation>&lt;b&gt;请稍候。正在评估背景。&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Full Scan</source>
        <translation>完整扫描</translation>
    </message>
    <message>
        <source>Fan</source>
        <translation>风扇</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>扫描</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>请稍候...</translation>
    </message>
    <message>
        <source>Auto clean</source>
        <translation>自动清洁</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>清洁</translation>
    </message>
    <message>
        <source>Ellipse up</source>
        <translation>椭圆上移</translation>
    </message>
    <message>
        <source>Analyze</source>
        <translation>分析</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>压力扫描</translation>
    </message>
    <message>
        <source>One Finger Scan</source>
        <translation>单指扫描</translation>
    </message>
    <message>
        <source>Please select finger to scan</source>
        <translation>请选择要扫描的手指</translation>
    </message>
    <message>
        <source>Place your finger on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>将手指放在设备镜头上，然后按空格键或单击&lt;b&gt;扫描&lt;/b&gt;。</translation>
    </message>
    <message>
        <source>Scan serie</source>
        <translation>连续扫描</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>图像</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>间隔</translation>
    </message>
    <message>
        <source> seconds</source>
        <translation> 秒</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>校准</translation>
    </message>
    <message>
        <source>Device info</source>
        <translation>设备信息</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Insert the metal cylinder to the lens window of the device and click &lt;b&gt;Start&lt;/b&gt;. Before calibration clean glass surfaces with dry cloth.</source>
        <translation>将金属圆柱体放入设备的镜头窗口，然后单击&lt;b&gt;开始&lt;/b&gt;。校准前请用干布擦拭玻璃表面。</translation>
    </message>
    <message>
        <source>Image preview</source>
        <translation>图像预览</translation>
    </message>
    <message>
        <source>Add a note</source>
        <translation>添加备注</translation>
    </message>
    <message>
        <source>Select device</source>
        <translation>选择设备</translation>
    </message>
    <message>
        <source>Unable to find your %1 device!</source>
        <translation>找不到您的 %1 设备！</translation>
    </message>
    <message>
        <source>Please connect the device to your computer now.</source>
        <translation>现在请将设备连接到计算机。</translation>
    </message>
    <message>
        <source>Calibration failed!</source>
        <translation>校准失败！</translation>
    </message>
    <message>
        <source>Please check the position of the metal cylinder and both contact ends of the calibration wire and try again. If this message will appear again - please contact your dealer.</source>
        <translation>请检查金属圆柱体的位置以及校准线两端的接触情况，然后重试。如果再次出现此消息，请联系您的经销商。</translation>
    </message>
    <message>
        <source>Please take out the metal cylinder insert, ventilate the area around the glass electrode and put the metal cylinder insert back.</source>
        <translation>请取出金属圆柱体插件，对玻璃电极周围区域进行通风，然后将金属圆柱体插件放回。</translation>
    </message>
    <message numerus="yes">
        <source>Next cycle will start in %n second(s)</source>
        <translation>
            <numerusform>下一个周期将在 %n 秒后开始</numerusform>
        </translation>
    </message>
    <message>
        <source>Preparing your results</source>
        <translation>正在准备结果</translation>
    </message>
    <message>
        <source>Please be patient. This may take a few moments.</source>
        <translation>请耐心等待。这可能需要一些时间。</translation>
    </message>
    <message>
        <source>Recalculating fingers</source>
        <translation>正在重新计算手指</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>校准</translation>
    </message>
    <message>
        <source>New</source>
        <extracomment>Legend name of the series being measured now (the new data), not the command &quot;New&quot;</extracomment>
        <translation>新数据</translation>
    </message>
    <message>
        <source>View</source>
        <translation>查看</translation>
    </message>
    <message>
        <source>Place item on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>将物品放在设备镜头上，然后按空格键或单击&lt;b&gt;扫描&lt;/b&gt;。</translation>
    </message>
    <message>
        <source>Calculation and visualization not available in offline mode. Conduct Corvane scan offline and log into the %1 software to view results.</source>
        <translation>离线模式下无法进行计算和可视化。请离线进行 Corvane 扫描，然后登录 %1 软件查看结果。</translation>
    </message>
    <message>
        <source>Select directory containing finger images</source>
        <translation>选择包含手指图像的文件夹</translation>
    </message>
    <message>
        <source>Scan complete. Please click &lt;b&gt;Analyze&lt;/b&gt; to submit.</source>
        <translation>扫描完成。请单击&lt;b&gt;分析&lt;/b&gt;进行提交。</translation>
    </message>
    <message>
        <source>Please wait %1 seconds...</source>
        <translation>请等待 %1 秒...</translation>
    </message>
    <message>
        <source>Place your &lt;b&gt;%1&lt;/b&gt; on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>将您的&lt;b&gt;%1&lt;/b&gt;放在设备镜头上，然后按空格键或单击&lt;b&gt;扫描&lt;/b&gt;。</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>图像</translation>
    </message>
    <message>
        <source>Error calculating data. Please try again.</source>
        <translation>数据计算出错。请重试。</translation>
    </message>
    <message>
        <source>Stop experiment ?</source>
        <translation>停止测量？</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>标签</translation>
    </message>
    <message>
        <source>Please enter label</source>
        <translation>请输入标签</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>Change current finger and recalculate?</source>
        <translation>更改当前手指并重新计算？</translation>
    </message>
    <message>
        <source>Remove finger image?</source>
        <translation>移除手指图像？</translation>
    </message>
    <message>
        <source>Fan (%1)</source>
        <translation>风扇 (%1)</translation>
    </message>
    <message>
        <source>No image</source>
        <translation>无图像</translation>
    </message>
    <message>
        <source>Calibration complete.</source>
        <translation>校准完成。</translation>
    </message>
    <message>
        <source>The camera emulator cannot be calibrated: its glow does not follow the power. A run only checks its pictures against the calibration values the service gives for it.</source>
        <translation>相机模拟器无法校准：其辉光不随功率变化。运行时只会将其图像与服务为其提供的校准值进行核对。</translation>
    </message>
    <message>
        <source>The fingers captured in this session are not saved yet.
Do you want to analyze the session before leaving?</source>
        <translation>本次测量中采集的手指尚未保存。
是否在离开前分析本次测量？</translation>
    </message>
    <message>
        <source>The session is not complete yet, so it can&apos;t be analyzed: the fingers captured so far are lost when you leave.
Discard them and leave the session?</source>
        <translation>测量尚未完成，因此无法分析：离开后，目前已采集的手指将会丢失。
是否放弃这些手指并离开测量？</translation>
    </message>
    <message>
        <source>The series is still being recorded and is not saved yet.
Do you want to stop it and save what it recorded?</source>
        <translation>序列仍在记录中，尚未保存。
是否停止序列并保存已记录的内容？</translation>
    </message>
    <message>
        <source>The series is still taking pictures, and they are not saved yet.
Do you want to stop it and keep the pictures taken so far?</source>
        <translation>序列仍在拍摄图像，这些图像尚未保存。
是否停止序列并保留目前已拍摄的图像？</translation>
    </message>
    <message>
        <source>The fingers captured in this session are not saved yet.
Do you want to keep the session for a later upload before leaving?</source>
        <translation>本次测量中采集的手指尚未保存。
是否在离开前保留本次测量以便稍后上传？</translation>
    </message>
    <message>
        <source>The session is not complete yet, and the fingers captured so far are not saved.
Do you want to keep them as an offline session for a later upload?</source>
        <translation>本次测量尚未完成，目前采集的手指尚未保存。
是否将其保留为离线测量以便稍后上传？</translation>
    </message>
    <message>
        <source>The series stopped before it recorded anything, so nothing was saved.</source>
        <translation>该系列在记录任何数据之前就已停止，因此没有保存任何内容。</translation>
    </message>
    <message>
        <source>The series has not recorded anything yet, so there is nothing to save.
Do you want to stop it and leave?</source>
        <translation>该系列尚未记录任何数据，因此没有可保存的内容。
是否要停止并离开？</translation>
    </message>
    <message>
        <source>The series has ended, so the label was not added.</source>
        <translation>该系列已结束，因此未添加标签。</translation>
    </message>
    <message>
        <source>Analyze (%1/%2)</source>
        <translation>分析 (%1/%2)</translation>
    </message>
    <message numerus="yes">
        <source>Pictures taken: %1 of the %n that Analyze needs.</source>
        <translation>
            <numerusform>已拍摄图像：%1 / 分析所需 %n 张。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NewExperimentWindow</name>
    <message>
        <source>New experiment</source>
        <translation>新建测量</translation>
    </message>
    <message>
        <source>Offline mode</source>
        <translation>离线模式</translation>
    </message>
    <message>
        <source>1. Enter person or environment name:</source>
        <translation>1. 输入人员或环境名称：</translation>
    </message>
    <message>
        <source>Enter name, birthdate and gender of existing user exactly as the information appears in your account. If information is entered into &quot;Work Offline&quot; fields for a new user, a new profile will automatically be created upon next log-in.</source>
        <translation>请完全按照账户中显示的信息输入现有用户的姓名、出生日期和性别。如果在“离线工作”字段中为新用户输入信息，下次登录时将自动创建新的个人资料。</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>姓名</translation>
    </message>
    <message>
        <source>Start typing text...</source>
        <translation>开始输入文本...</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>出生日期</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>性别</translation>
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
        <translation>2. 选择扫描类型：</translation>
    </message>
    <message>
        <source>Full Scan</source>
        <translation>完整扫描</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>压力扫描</translation>
    </message>
    <message>
        <source>One Finger Scan</source>
        <translation>单指扫描</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>环境</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>校准</translation>
    </message>
    <message>
        <source>Import old</source>
        <translation>导入旧数据</translation>
    </message>
    <message>
        <source>Additional info</source>
        <translation>附加信息</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>请输入姓名</translation>
    </message>
    <message>
        <source>Scan has been saved. To see the results, log into the software and click &lt;b&gt;Upload&lt;/b&gt;.</source>
        <translation>扫描已保存。要查看结果，请登录软件并单击&lt;b&gt;上传&lt;/b&gt;。</translation>
    </message>
    <message>
        <source>Please stop the experiment.</source>
        <translation>请先停止测量。</translation>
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
        <translation>另存为图片</translation>
    </message>
    <message>
        <source>Save all pictures</source>
        <translation>保存所有图片</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>统计</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>导出为 CSV</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>图像</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>整幅图像</translation>
    </message>
    <message>
        <source>Image %1</source>
        <translation>图像 %1</translation>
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
        <translation>PNG 文件 (*.png)</translation>
    </message>
    <message>
        <source>Select a directory to save the pictures</source>
        <translation>选择保存图片的文件夹</translation>
    </message>
    <message>
        <source>(statistics)</source>
        <translation>（统计）</translation>
    </message>
    <message>
        <source>%1 already exists. Replace?</source>
        <translation>%1 已存在。是否替换？</translation>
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
        <translation>（参数）</translation>
    </message>
</context>
<context>
    <name>Organs and systems names</name>
    <message>
        <source>Yin of Heart</source>
        <translation>心经（阴）</translation>
    </message>
    <message>
        <source>Yin of Lungs</source>
        <translation>肺经（阴）</translation>
    </message>
    <message>
        <source>Yin of Liver</source>
        <translation>肝经（阴）</translation>
    </message>
    <message>
        <source>Yin of Spleen</source>
        <translation>脾经（阴）</translation>
    </message>
    <message>
        <source>Yin of Kidneys</source>
        <translation>肾经（阴）</translation>
    </message>
    <message>
        <source>Yin of Pericardium</source>
        <translation>心包经（阴）</translation>
    </message>
    <message>
        <source>Yang of Small intestine</source>
        <translation>小肠经（阳）</translation>
    </message>
    <message>
        <source>Yang of Large intestine</source>
        <translation>大肠经（阳）</translation>
    </message>
    <message>
        <source>Yang of Gallbladder</source>
        <translation>胆经（阳）</translation>
    </message>
    <message>
        <source>Yang of Stomach</source>
        <translation>胃经（阳）</translation>
    </message>
    <message>
        <source>Yang of Triple warmer</source>
        <translation>三焦经（阳）</translation>
    </message>
    <message>
        <source>Yang of Bladder</source>
        <translation>膀胱经（阳）</translation>
    </message>
    <message>
        <source>C1</source>
        <translation>C1</translation>
    </message>
    <message>
        <source>Cardiovascular system</source>
        <translation>心血管系统</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>心脏</translation>
    </message>
    <message>
        <source>Heart (W)</source>
        <translation>心脏 (W)</translation>
    </message>
    <message>
        <source>Kapha</source>
        <translation>卡法</translation>
    </message>
    <message>
        <source>Kidney</source>
        <translation>肾脏</translation>
    </message>
    <message>
        <source>Kidney (W)</source>
        <translation>肾脏 (W)</translation>
    </message>
    <message>
        <source>L3</source>
        <translation>L3</translation>
    </message>
    <message>
        <source>Liver</source>
        <translation>肝脏</translation>
    </message>
    <message>
        <source>Liver (W)</source>
        <translation>肝脏 (W)</translation>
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
        <translation>泌尿系统</translation>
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
        <translation>五行：火&lt;br /&gt;主管：&lt;br /&gt;- 心血管系统&lt;br /&gt;- 大脑皮层&lt;br /&gt;- 下丘脑与垂体&lt;br /&gt;- 内脏器官&lt;br /&gt;- 出汗、嗅觉&lt;br /&gt;- 最旺 – 11-13 时；最弱 – 23-1 时&lt;!-- sep --&gt;其所主：血液循环、血管与神志。失衡表现为心悸、睡眠不安、焦虑和易激动。平衡时带来喜悦、清晰的思维与平静。</translation>
    </message>
    <message>
        <source>Element: Metal&lt;br /&gt;Control:&lt;br /&gt;- Respiratory system&lt;br /&gt;- Skin and body hair&lt;br /&gt;- Nose and throat&lt;br /&gt;- Max – 3-5 h; min – 15-17 h&lt;!-- sep --&gt;Physical Imbalances: cough, shortness of breath, frequent colds, dry skin. Emotional Imbalances: sadness, grief, withdrawal. Balanced: deep breathing, openness and the ability to let go.</source>
        <translation>五行：金&lt;br /&gt;主管：&lt;br /&gt;- 呼吸系统&lt;br /&gt;- 皮肤与体毛&lt;br /&gt;- 鼻与咽喉&lt;br /&gt;- 最旺 – 3-5 时；最弱 – 15-17 时&lt;!-- sep --&gt;身体失衡：咳嗽、气短、经常感冒、皮肤干燥。情绪失衡：悲伤、哀痛、退缩。平衡时：呼吸深长、开放、懂得放下。</translation>
    </message>
    <message>
        <source>Element: Wood&lt;br /&gt;Control:&lt;br /&gt;- Liver and bile production&lt;br /&gt;- Muscles and tendons&lt;br /&gt;- Eyes and vision&lt;br /&gt;- Max – 1-3 h; min – 13-15 h&lt;!-- sep --&gt;Physical Imbalances: tension of muscles, headaches, problems of digestion and vision. Emotional Imbalances: anger, irritability, frustration. Balanced: flexibility, planning and decisiveness.</source>
        <translation>五行：木&lt;br /&gt;主管：&lt;br /&gt;- 肝脏与胆汁生成&lt;br /&gt;- 肌肉与肌腱&lt;br /&gt;- 眼睛与视力&lt;br /&gt;- 最旺 – 1-3 时；最弱 – 13-15 时&lt;!-- sep --&gt;身体失衡：肌肉紧张、头痛、消化和视力问题。情绪失衡：愤怒、易怒、挫败感。平衡时：灵活、善于规划、果断。</translation>
    </message>
    <message>
        <source>Element: Earth&lt;br /&gt;Control:&lt;br /&gt;- Spleen and pancreas&lt;br /&gt;- Digestion and assimilation&lt;br /&gt;- Connective tissue&lt;br /&gt;- Max – 9-11 h; min – 21-23 h&lt;!-- sep --&gt;Physical Imbalances: weak digestion, fatigue, heaviness, swelling. Emotional Imbalances: worry, overthinking. Balanced: stability, concentration and care.</source>
        <translation>五行：土&lt;br /&gt;主管：&lt;br /&gt;- 脾与胰&lt;br /&gt;- 消化与吸收&lt;br /&gt;- 结缔组织&lt;br /&gt;- 最旺 – 9-11 时；最弱 – 21-23 时&lt;!-- sep --&gt;身体失衡：消化不良、疲劳、沉重感、浮肿。情绪失衡：忧虑、思虑过度。平衡时：稳定、专注与关怀。</translation>
    </message>
    <message>
        <source>Element: Water&lt;br /&gt;Control:&lt;br /&gt;- Kidneys and urinary system&lt;br /&gt;- Bones, teeth and hearing&lt;br /&gt;- Reproductive system&lt;br /&gt;- Max – 17-19 h; min – 5-7 h&lt;!-- sep --&gt;Physical Imbalances: lower back pain, cold limbs, tiredness, problems of hearing. Emotional Imbalances: fear, insecurity. Balanced: endurance, will and vitality.</source>
        <translation>五行：水&lt;br /&gt;主管：&lt;br /&gt;- 肾与泌尿系统&lt;br /&gt;- 骨骼、牙齿与听力&lt;br /&gt;- 生殖系统&lt;br /&gt;- 最旺 – 17-19 时；最弱 – 5-7 时&lt;!-- sep --&gt;身体失衡：腰痛、四肢冰冷、疲倦、听力问题。情绪失衡：恐惧、不安全感。平衡时：耐力、意志与活力。</translation>
    </message>
    <message>
        <source>Element: Fire&lt;br /&gt;Control:&lt;br /&gt;- Protection of the heart&lt;br /&gt;- Circulation and sexual function&lt;br /&gt;- Emotional relations&lt;br /&gt;- Max – 19-21 h; min – 7-9 h&lt;!-- sep --&gt;Physical Imbalances: chest tightness, disturbed circulation. Emotional Imbalances: vulnerability, difficulty in relations. Balanced: warmth, openness and trust.</source>
        <translation>五行：火&lt;br /&gt;主管：&lt;br /&gt;- 保护心脏&lt;br /&gt;- 循环与性功能&lt;br /&gt;- 情感关系&lt;br /&gt;- 最旺 – 19-21 时；最弱 – 7-9 时&lt;!-- sep --&gt;身体失衡：胸闷、循环障碍。情绪失衡：脆弱、人际关系困难。平衡时：温暖、开放与信任。</translation>
    </message>
    <message>
        <source>Element: Fire&lt;br /&gt;Control:&lt;br /&gt;- Small intestine&lt;br /&gt;- Separation of the pure from the impure&lt;br /&gt;- Shoulders and neck&lt;br /&gt;- Max – 13-15 h; min – 1-3 h&lt;!-- sep --&gt;Physical Imbalances: bloating, poor absorption, pain of shoulders and neck. Emotional Imbalances: confusion, indecision. Balanced: clear judgement and discernment.</source>
        <translation>五行：火&lt;br /&gt;主管：&lt;br /&gt;- 小肠&lt;br /&gt;- 分清泌浊&lt;br /&gt;- 肩颈&lt;br /&gt;- 最旺 – 13-15 时；最弱 – 1-3 时&lt;!-- sep --&gt;身体失衡：腹胀、吸收不良、肩颈疼痛。情绪失衡：困惑、优柔寡断。平衡时：判断清晰、明辨是非。</translation>
    </message>
    <message>
        <source>Element: Metal&lt;br /&gt;Control:&lt;br /&gt;- Large intestine&lt;br /&gt;- Elimination&lt;br /&gt;- Skin, nose and teeth&lt;br /&gt;- Max – 5-7 h; min – 17-19 h&lt;!-- sep --&gt;Physical Imbalances: constipation or diarrhoea, skin problems, sinus trouble. Emotional Imbalances: holding on, stubbornness. Balanced: release and renewal.</source>
        <translation>五行：金&lt;br /&gt;主管：&lt;br /&gt;- 大肠&lt;br /&gt;- 排泄&lt;br /&gt;- 皮肤、鼻与牙齿&lt;br /&gt;- 最旺 – 5-7 时；最弱 – 17-19 时&lt;!-- sep --&gt;身体失衡：便秘或腹泻、皮肤问题、鼻窦不适。情绪失衡：执着不放、固执。平衡时：释放与更新。</translation>
    </message>
    <message>
        <source>Element: Wood&lt;br /&gt;Control:&lt;br /&gt;- Gallbladder and bile&lt;br /&gt;- Sides of the body and joints&lt;br /&gt;- Sleep&lt;br /&gt;- Max – 23-1 h; min – 11-13 h&lt;!-- sep --&gt;Physical Imbalances: digestion of fats, headaches at the temples, stiff joints. Emotional Imbalances: indecision, resentment. Balanced: courage and good judgement.</source>
        <translation>五行：木&lt;br /&gt;主管：&lt;br /&gt;- 胆囊与胆汁&lt;br /&gt;- 身体两侧与关节&lt;br /&gt;- 睡眠&lt;br /&gt;- 最旺 – 23-1 时；最弱 – 11-13 时&lt;!-- sep --&gt;身体失衡：脂肪消化不良、太阳穴处头痛、关节僵硬。情绪失衡：优柔寡断、怨恨。平衡时：勇气与良好的判断力。</translation>
    </message>
    <message>
        <source>Element: Earth&lt;br /&gt;Control:&lt;br /&gt;- Stomach&lt;br /&gt;- Appetite and digestion&lt;br /&gt;- Front of the body&lt;br /&gt;- Max – 7-9 h; min – 19-21 h&lt;!-- sep --&gt;Physical Imbalances: heartburn, nausea, disturbed appetite. Emotional Imbalances: anxiety, dissatisfaction. Balanced: groundedness and contentment.</source>
        <translation>五行：土&lt;br /&gt;主管：&lt;br /&gt;- 胃&lt;br /&gt;- 食欲与消化&lt;br /&gt;- 身体前部&lt;br /&gt;- 最旺 – 7-9 时；最弱 – 19-21 时&lt;!-- sep --&gt;身体失衡：烧心、恶心、食欲紊乱。情绪失衡：焦虑、不满。平衡时：踏实与知足。</translation>
    </message>
    <message>
        <source>Element: Fire&lt;br /&gt;Control:&lt;br /&gt;- Body temperature&lt;br /&gt;- Water metabolism&lt;br /&gt;- Endocrine balance&lt;br /&gt;- Max – 21-23 h; min – 9-11 h&lt;!-- sep --&gt;Physical Imbalances: chills or heat, swelling, hormonal disturbances. Emotional Imbalances: overwhelm, lack of harmony. Balanced: adaptability and inner harmony.</source>
        <translation>五行：火&lt;br /&gt;主管：&lt;br /&gt;- 体温&lt;br /&gt;- 水液代谢&lt;br /&gt;- 内分泌平衡&lt;br /&gt;- 最旺 – 21-23 时；最弱 – 9-11 时&lt;!-- sep --&gt;身体失衡：畏寒或燥热、浮肿、激素紊乱。情绪失衡：不堪重负、缺乏和谐。平衡时：适应力强，内在和谐。</translation>
    </message>
    <message>
        <source>Element: Water&lt;br /&gt;Control:&lt;br /&gt;- Bladder&lt;br /&gt;- Back and spine&lt;br /&gt;- Autonomic nervous system&lt;br /&gt;- Max – 3pm – 5pm&lt;!-- sep --&gt;Physical Imbalances: back pain, frequent urination, tension along the spine. Emotional Imbalances: restlessness, jealousy. Balanced: perseverance and calm.</source>
        <translation>五行：水&lt;br /&gt;主管：&lt;br /&gt;- 膀胱&lt;br /&gt;- 背部与脊柱&lt;br /&gt;- 自主神经系统&lt;br /&gt;- 最旺 – 15-17 时&lt;!-- sep --&gt;身体失衡：背痛、尿频、脊柱周围紧张。情绪失衡：烦躁不安、嫉妒。平衡时：坚韧与平静。</translation>
    </message>
</context>
<context>
    <name>PageOptionsDialog</name>
    <message>
        <source>Page setup</source>
        <translation>页面设置</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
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
        <translation>页面大小</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>页边距</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>左侧</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>顶部</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右侧</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>底部</translation>
    </message>
    <message>
        <source>Page numbers</source>
        <translation>页码</translation>
    </message>
    <message>
        <source>Show page numbers</source>
        <translation>显示页码</translation>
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
        <translation>居中</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>字号</translation>
    </message>
    <message>
        <source> pt</source>
        <translation> pt</translation>
    </message>
    <message>
        <source>Header and footer</source>
        <translation>页眉和页脚</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>页眉</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>图片</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>加载</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>宽度</translation>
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
        <translation>页脚</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>空</translation>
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
        <translation>选择图像</translation>
    </message>
    <message>
        <source>JPEG (*.jpg *jpeg)
PNG (*.png)</source>
        <translation>JPEG 图像 (*.jpg *jpeg)
PNG 图像 (*.png)</translation>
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
        <translation>显示原始图像</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>能量调色板</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>对比调色板</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>另存为图片</translation>
    </message>
    <message>
        <source>Energy Scan Analysis</source>
        <translation>能量扫描分析</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>参数</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>导出为 CSV</translation>
    </message>
    <message>
        <source>(parameters)</source>
        <translation>（参数）</translation>
    </message>
    <message>
        <source>(fingers)</source>
        <translation>（手指）</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG 文件 (*.png)</translation>
    </message>
    <message>
        <source>(energy scan analysis)</source>
        <translation>（能量扫描分析）</translation>
    </message>
</context>
<context>
    <name>ParamsExportDialog</name>
    <message>
        <source>Options</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>参数</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>脉轮</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>督夏</translation>
    </message>
    <message>
        <source>Yin Yang</source>
        <translation>阴阳</translation>
    </message>
    <message>
        <source>Organs and systems</source>
        <translation>器官与系统</translation>
    </message>
    <message>
        <source>Fingers and sectors</source>
        <translation>手指与扇区</translation>
    </message>
    <message>
        <source>Please check at least one option</source>
        <translation>请至少勾选一个选项</translation>
    </message>
</context>
<context>
    <name>ParamsReport</name>
    <message>
        <source>Parameters</source>
        <translation>参数</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>督夏</translation>
    </message>
    <message>
        <source>Yin Yang</source>
        <translation>阴阳</translation>
    </message>
    <message>
        <source>Organs and systems</source>
        <translation>器官与系统</translation>
    </message>
    <message>
        <source>Fingers and sectors</source>
        <translation>手指与扇区</translation>
    </message>
</context>
<context>
    <name>PictureFile</name>
    <message>
        <source>Can&apos;t open the picture %1: %2</source>
        <translation>无法打开图片 %1：%2</translation>
    </message>
    <message>
        <source>The picture declares %1 x %2 pixels, more than the %3 million pixels a picture may have.</source>
        <translation>该图片声明的尺寸为 %1 x %2 像素，超过了图片允许的 %3 百万像素。</translation>
    </message>
    <message>
        <source>The picture is damaged or cut short.</source>
        <translation>图片已损坏或不完整。</translation>
    </message>
</context>
<context>
    <name>PropertiesDialog</name>
    <message>
        <source>Properties</source>
        <translation>属性</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;General&lt;/font&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;常规&lt;/font&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;File name&lt;/b&gt;</source>
        <translation>&lt;b&gt;文件名&lt;/b&gt;</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>&lt;b&gt;Created&lt;/b&gt;</source>
        <translation>&lt;b&gt;创建时间&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Modified&lt;/b&gt;</source>
        <translation>&lt;b&gt;修改时间&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;User info&lt;/font&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;用户信息&lt;/font&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>&lt;b&gt;Name&lt;/b&gt;</source>
        <translation>&lt;b&gt;姓名&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Sex&lt;/b&gt;</source>
        <translation>&lt;b&gt;性别&lt;/b&gt;</translation>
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
        <translation>&lt;b&gt;添加备注&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>请输入姓名</translation>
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
        <translation>列表为空</translation>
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
        <translation>磁盘可用空间不足</translation>
    </message>
    <message>
        <source>%1 requires additional free space. Please free up more disk space by deleting old or unnecessary files.

Free space %2 (%3)</source>
        <translation>%1 需要更多可用空间。请删除旧的或不需要的文件以释放磁盘空间。

可用空间 %2 (%3)</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>导出为 CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV 文件 (*.csv)</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>另存为 PDF</translation>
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
        <translation>字节</translation>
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
        <translation>错误</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <extracomment>Standard button: confirms a dialog</extracomment>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Standard button: closes a dialog without doing anything</extracomment>
        <translation>取消</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Standard button: closes a window or message</extracomment>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Save</source>
        <extracomment>Standard button: saves the changes (verb)</extracomment>
        <translation>保存</translation>
    </message>
    <message>
        <source>Discard</source>
        <extracomment>Standard button: throws the changes away without saving them</extracomment>
        <translation>不保存</translation>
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
        <translation>中止</translation>
    </message>
    <message>
        <source>Ignore</source>
        <extracomment>Standard button: goes on despite the problem (verb)</extracomment>
        <translation>忽略</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <extracomment>Standard button: sets the settings of the page back to their default values</extracomment>
        <translation>恢复默认值</translation>
    </message>
</context>
<context>
    <name>QPrintPreviewDialog</name>
    <message>
        <source>Print</source>
        <translation>打印</translation>
    </message>
</context>
<context>
    <name>QuickInfoWidget</name>
    <message>
        <source>Description</source>
        <translation>说明</translation>
    </message>
</context>
<context>
    <name>RColorPicker</name>
    <message>
        <source>Select...</source>
        <translation>选择...</translation>
    </message>
</context>
<context>
    <name>RColorPickerPopup</name>
    <message>
        <source>Standard</source>
        <translation>标准</translation>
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
        <translation>设备已连接</translation>
    </message>
    <message>
        <source>Device disconnected</source>
        <translation>设备已断开</translation>
    </message>
    <message>
        <source>Connecting to host</source>
        <translation>正在连接主机</translation>
    </message>
    <message>
        <source>Remote connection established</source>
        <translation>远程连接已建立</translation>
    </message>
    <message>
        <source>Remote connection closed</source>
        <translation>远程连接已关闭</translation>
    </message>
    <message>
        <source>Connection error: %1</source>
        <translation>连接错误：%1</translation>
    </message>
    <message>
        <source>Set image process parameters...</source>
        <translation>设置图像处理参数...</translation>
    </message>
    <message>
        <source>Read bytes... %1</source>
        <translation>读取字节... %1</translation>
    </message>
    <message>
        <source>Write bytes... %1</source>
        <translation>写入字节... %1</translation>
    </message>
    <message>
        <source>The relay service at %1 could not be reached (%2). Check the internet connection and that no firewall or proxy blocks %3; new attempts follow.</source>
        <translation>无法连接到位于 %1 的中继服务（%2）。请检查网络连接，并确认没有防火墙或代理阻止 %3；稍后将继续尝试。</translation>
    </message>
    <message>
        <source>the connection closed</source>
        <translation>连接已关闭</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>Can&apos;t create the PDF document.</source>
        <translation>无法创建 PDF 文档。</translation>
    </message>
    <message>
        <source>Can&apos;t write %1: %2</source>
        <translation>无法写入 %1：%2</translation>
    </message>
    <message>
        <source>Can&apos;t create the page pictures.</source>
        <translation>无法创建页面图片。</translation>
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
        <translation>图像宽度</translation>
    </message>
    <message>
        <source>Image height</source>
        <translation>图像高度</translation>
    </message>
    <message>
        <source>Keep ratio</source>
        <translation>保持比例</translation>
    </message>
    <message>
        <source>Resize image</source>
        <translation>调整图像大小</translation>
    </message>
</context>
<context>
    <name>ResultWindows</name>
    <message>
        <source>Can&apos;t write %1.</source>
        <translation>无法写入 %1。</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>导出为 CSV</translation>
    </message>
    <message>
        <source>The CSV file could not be written.</source>
        <translation>无法写入 CSV 文件。</translation>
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
        <translation>无法在服务器上创建测量，请联系管理员。</translation>
    </message>
    <message>
        <source>The server refused to create the experiment (error %1).</source>
        <translation>服务器拒绝创建测量（错误 %1）。</translation>
    </message>
    <message>
        <source>Error connect to server.
Please check internet connection.</source>
        <translation>连接服务器出错。
请检查网络连接。</translation>
    </message>
    <message>
        <source>The server did not accept the finger image (error %1). Please scan the finger again.</source>
        <translation>服务器未接受手指图像（错误 %1）。请重新扫描该手指。</translation>
    </message>
    <message>
        <source>Can&apos;t store the finger image in the cache folder.</source>
        <translation type="vanished">无法将手指图像存入缓存文件夹。</translation>
    </message>
    <message>
        <source>Can&apos;t create the series journal %1.</source>
        <translation type="vanished">无法创建序列日志 %1。</translation>
    </message>
    <message>
        <source>Video recording stopped: %1</source>
        <translation>视频录制已停止：%1</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>动态</translation>
    </message>
    <message>
        <source>Can&apos;t start video recording: %1</source>
        <translation>无法开始录制视频：%1</translation>
    </message>
    <message>
        <source>Can&apos;t finish the video: %1</source>
        <translation>无法完成视频：%1</translation>
    </message>
    <message>
        <source>Can&apos;t write the experiment to %1.</source>
        <translation type="vanished">无法将测量写入 %1。</translation>
    </message>
    <message>
        <source>Can&apos;t write the finger picture %1: %2. The finger was not taken; scan it again when there is room on the disk.</source>
        <translation>无法写入手指图像 %1：%2。该手指未被采集；磁盘有空间后请重新扫描。</translation>
    </message>
    <message>
        <source>Can&apos;t write the series journal %1: %2. The series did not start.</source>
        <translation>无法写入序列日志 %1：%2。序列未开始。</translation>
    </message>
    <message>
        <source>Can&apos;t write the series journal %1: %2. The series stopped; the rows recorded before are kept.</source>
        <translation>无法写入序列日志 %1：%2。序列已停止；之前记录的行已保留。</translation>
    </message>
    <message>
        <source>Can&apos;t write the experiment to %1: %2</source>
        <translation>无法将测量写入 %1：%2</translation>
    </message>
    <message>
        <source>The series was not uploaded: %1 It is kept with the offline experiments for a later upload.</source>
        <translation>序列未上传：%1 它已保留在离线测量中，可稍后上传。</translation>
    </message>
    <message>
        <source>The picture from the camera could not be analysed, so nothing was captured. Check the camera&apos;s connection and scan again.</source>
        <translation>无法分析来自相机的图像，因此未采集任何内容。请检查相机连接后重新扫描。</translation>
    </message>
    <message>
        <source>Can&apos;t write the session journal %1. The session did not start.</source>
        <translation>无法写入测量日志 %1。测量未开始。</translation>
    </message>
    <message>
        <source>The folder %1 holds no pictures this session can import.</source>
        <translation>文件夹 %1 中没有本次测量可以导入的图片。</translation>
    </message>
    <message>
        <source>The session journal could not be set right either: after a crash, the session offered may differ from this one.</source>
        <translation type="vanished">测量日志也无法修正：程序崩溃后，提供的测量可能与本次不同。</translation>
    </message>
    <message>
        <source>Can&apos;t write the session journal %1. The finger was not taken; scan it again when there is room on the disk.</source>
        <translation>无法写入测量日志 %1。该手指未被采集；磁盘有空间后请重新扫描。</translation>
    </message>
    <message>
        <source>The session journal %1 could not be set right either, so nothing more is written to it and no finger is taken until it can be written anew. Save the session to keep the fingers taken.</source>
        <translation>测量日志 %1 也无法修正，因此不再向其写入任何内容，在能够重新写入之前不会采集任何手指。请保存测量以保留已采集的手指。</translation>
    </message>
</context>
<context>
    <name>SelectDeviceDialog</name>
    <message>
        <source>Select device</source>
        <translation>选择设备</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Select from list:</source>
        <translation>从列表中选择：</translation>
    </message>
    <message>
        <source>Device type</source>
        <translation>设备类型</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>设备名称</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>说明</translation>
    </message>
    <message>
        <source>Selected device:
%1 (%2)</source>
        <translation>所选设备：
%1 (%2)</translation>
    </message>
    <message>
        <source>The device is not connected at the moment.</source>
        <translation>设备当前未连接。</translation>
    </message>
    <message>
        <source>Please select suitable device</source>
        <translation>请选择合适的设备</translation>
    </message>
    <message>
        <source>The first device that this connection finds is opened.</source>
        <translation>将打开此连接找到的第一个设备。</translation>
    </message>
    <message>
        <source>Any device</source>
        <translation>任意设备</translation>
    </message>
</context>
<context>
    <name>SelectDirDialog</name>
    <message>
        <source>New folder</source>
        <translation>新建文件夹</translation>
    </message>
    <message>
        <source>Enter folder name</source>
        <translation>输入文件夹名称</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Please select valid directory</source>
        <translation>请选择有效的文件夹</translation>
    </message>
</context>
<context>
    <name>SeriesWindow</name>
    <message>
        <source>View</source>
        <translation>查看</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>打印</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>The file has been modified.
Do you want to save your changes?</source>
        <translation>文件已被修改。
是否保存更改？</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>The session could not be saved; the window stays open.
%1</source>
        <translation>无法保存测量，窗口将保持打开。
%1</translation>
    </message>
    <message>
        <source>Cut selected ?</source>
        <translation>剪切所选内容？</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>另存为图片</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG 文件 (*.png)</translation>
    </message>
</context>
<context>
    <name>ServiceCode</name>
    <message>
        <source>The server refused the experiment (code %1).</source>
        <translation>服务器拒绝了该测量（代码 %1）。</translation>
    </message>
    <message>
        <source>The server&apos;s answer could not be read.</source>
        <translation>无法读取服务器的答复。</translation>
    </message>
</context>
<context>
    <name>ServiceMessages</name>
    <message>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>连接服务器出错。请检查网络连接。</translation>
    </message>
    <message>
        <source>Invalid login or password. Please try again.</source>
        <translation>登录名或密码无效。请重试。</translation>
    </message>
    <message>
        <source>Incorrect password, please try again.</source>
        <translation>密码错误，请重试。</translation>
    </message>
    <message>
        <source>Access denied.</source>
        <translation>访问被拒绝。</translation>
    </message>
    <message>
        <source>Please check internet connection.</source>
        <translation>请检查网络连接。</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>主题</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手动</translation>
    </message>
    <message>
        <source>Light</source>
        <extracomment>Theme name: the bright colour scheme, the opposite of Dark</extracomment>
        <translation>浅色</translation>
    </message>
    <message>
        <source>Dark</source>
        <extracomment>Theme name: the dark colour scheme, the opposite of Light</extracomment>
        <translation>深色</translation>
    </message>
    <message>
        <source>Large toolbar icons</source>
        <translation>大工具栏图标</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>脉轮</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>神经中枢</translation>
    </message>
    <message>
        <source>Colored view</source>
        <translation>彩色视图</translation>
    </message>
    <message>
        <source>Simple view</source>
        <translation>简洁视图</translation>
    </message>
    <message>
        <source>Plots</source>
        <translation>曲线图</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>Plot parameters</source>
        <translation>曲线图参数</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>字号</translation>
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
        <translation>精度</translation>
    </message>
    <message>
        <source>Show seconds</source>
        <translation>显示秒</translation>
    </message>
    <message>
        <source>Show points</source>
        <translation>显示数据点</translation>
    </message>
    <message>
        <source>Labels color</source>
        <translation>标签颜色</translation>
    </message>
    <message>
        <source>Selected color</source>
        <translation>选中项颜色</translation>
    </message>
</context>
<context>
    <name>ShareButton</name>
    <message>
        <source>Share picture</source>
        <translation>分享图片</translation>
    </message>
    <message>
        <source>E-Mail</source>
        <translation>电子邮件</translation>
    </message>
    <message>
        <source>Error sharing.</source>
        <translation>分享出错。</translation>
    </message>
    <message>
        <source>Message sent.</source>
        <translation>消息已发送。</translation>
    </message>
    <message>
        <source>Please enter email address</source>
        <translation>请输入电子邮件地址</translation>
    </message>
    <message>
        <source>Please enter recipient email address.</source>
        <translation>请输入收件人电子邮件地址。</translation>
    </message>
    <message>
        <source>Invalid email address.</source>
        <translation>电子邮件地址无效。</translation>
    </message>
</context>
<context>
    <name>SingleExperimentWindow</name>
    <message>
        <source>toolBar</source>
        <translation>工具栏</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>the session can&apos;t be shown</source>
        <translation>无法显示该测量</translation>
    </message>
</context>
<context>
    <name>SmallTextEditorWidget</name>
    <message>
        <source>Bold</source>
        <translation>粗体</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>斜体</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>左对齐</translation>
    </message>
    <message>
        <source>Align center</source>
        <translation>居中对齐</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>右对齐</translation>
    </message>
    <message>
        <source>Font color</source>
        <translation>字体颜色</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>背景</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>字体</translation>
    </message>
    <message>
        <source>Select font</source>
        <translation>选择字体</translation>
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
        <translation>日期范围：</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>参数</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>能量</translation>
    </message>
    <message>
        <source>Stress</source>
        <translation>压力</translation>
    </message>
    <message>
        <source>Biorhythms</source>
        <translation>生物节律</translation>
    </message>
    <message>
        <source>Physical cycle</source>
        <translation>体力周期</translation>
    </message>
    <message>
        <source>Emotional cycle</source>
        <translation>情绪周期</translation>
    </message>
    <message>
        <source>Intellectual cycle</source>
        <translation>智力周期</translation>
    </message>
    <message>
        <source>This person also has sessions outside this range: the first on %1, the last on %2.</source>
        <translation type="vanished">此人在此范围之外还有测量：第一次在 %1，最后一次在 %2。</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>全部显示</translation>
    </message>
    <message numerus="yes">
        <source>Sessions before this range: %n, on %1.</source>
        <translation>
            <numerusform>此范围之前的测量：%n 次，在 %1。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Sessions before this range: %n, from %1 to %2.</source>
        <translation>
            <numerusform>此范围之前的测量：%n 次，从 %1 到 %2。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Sessions after this range: %n, on %1.</source>
        <translation>
            <numerusform>此范围之后的测量：%n 次，在 %1。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Sessions after this range: %n, from %1 to %2.</source>
        <translation>
            <numerusform>此范围之后的测量：%n 次，从 %1 到 %2。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TuneDeviceDialog</name>
    <message>
        <source>Tune device</source>
        <translation>调整设备</translation>
    </message>
</context>
<context>
    <name>UploadModel</name>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Error loading file %1</source>
        <translation>加载文件 %1 出错</translation>
    </message>
    <message>
        <source>Not uploaded</source>
        <translation>未上传</translation>
    </message>
    <message>
        <source>Uploaded</source>
        <translation>已上传</translation>
    </message>
    <message>
        <source>Uploading...</source>
        <translation>正在上传...</translation>
    </message>
</context>
<context>
    <name>UploadTableWidget</name>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
</context>
<context>
    <name>UploadWidget</name>
    <message>
        <source>Offline experiments</source>
        <translation>离线测量</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>上传</translation>
    </message>
    <message>
        <source>Experiment data was wrong and can not be calculated.</source>
        <translation>测量数据有误，无法计算。</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>Delete experiment?</source>
        <translation>删除测量？</translation>
    </message>
    <message>
        <source>Error saving file %1</source>
        <translation type="vanished">保存文件 %1 出错</translation>
    </message>
    <message>
        <source>Can&apos;t write the finger picture %1. The session stays as it is.</source>
        <translation>无法写入手指图像 %1。测量保持不变。</translation>
    </message>
    <message>
        <source>No session was waiting to be uploaded.</source>
        <translation>没有等待上传的测量。</translation>
    </message>
    <message>
        <source>%1 of %2 sessions uploaded.</source>
        <translation>已上传 %1 / %2 个测量。</translation>
    </message>
</context>
<context>
    <name>User option names</name>
    <message>
        <source>Dynamic</source>
        <translation>动态</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>环境</translation>
    </message>
    <message>
        <source>Full Scan</source>
        <translation>完整扫描</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>图像</translation>
    </message>
    <message>
        <source>One Finger</source>
        <translation>单指</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>压力扫描</translation>
    </message>
    <message>
        <source>Tension mode</source>
        <translation>紧张模式</translation>
    </message>
</context>
<context>
    <name>VideoListWindow</name>
    <message>
        <source>Videos</source>
        <translation>视频</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Export frames</source>
        <translation>导出帧</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Please wait while exporting frames</source>
        <translation>正在导出帧，请稍候</translation>
    </message>
    <message>
        <source>Total number of files: &lt;b&gt;%1&lt;/b&gt; (&lt;b&gt;%2&lt;/b&gt;)</source>
        <translation>文件总数：&lt;b&gt;%1&lt;/b&gt;（&lt;b&gt;%2&lt;/b&gt;）</translation>
    </message>
    <message>
        <source>Free space: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>可用空间：&lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Select a directory to save the video</source>
        <translation>选择保存视频的文件夹</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Error exporting frames for file &quot;%1&quot;</source>
        <translation>导出文件“%1”的帧时出错</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>Delete file?</source>
        <translation>删除文件？</translation>
    </message>
    <message>
        <source>The frames were saved in the folder %1</source>
        <translation>帧已保存到文件夹 %1</translation>
    </message>
    <message>
        <source>Select a directory to save the frames</source>
        <translation>选择保存帧的文件夹</translation>
    </message>
</context>
<context>
    <name>ViewExpWidget</name>
    <message>
        <source>Full screen</source>
        <translation>全屏</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>%1 files (*.gmd);;All Files (*)</source>
        <translation>%1 文件 (*.gmd);;所有文件 (*)</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>另存为</translation>
    </message>
    <message>
        <source>Can&apos;t write %1.</source>
        <translation>无法写入 %1。</translation>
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
        <translation>查看手指</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>复制到剪贴板</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>另存为图片</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>打印</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>显示原始图像</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>能量调色板</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>对比调色板</translation>
    </message>
    <message>
        <source>Show sectors</source>
        <translation>显示扇区</translation>
    </message>
    <message>
        <source>Show contours</source>
        <translation>显示轮廓</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>参数</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>图像尺寸</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Ellipse dimensions</source>
        <translation>椭圆尺寸</translation>
    </message>
    <message>
        <source>Inner circle radius</source>
        <translation>内圆半径</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>面积</translation>
    </message>
    <message>
        <source>Area (C)</source>
        <translation>面积 (C)</translation>
    </message>
    <message>
        <source>Energy (C), ×10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>能量 (C)，×10&lt;sup&gt;-2&lt;/sup&gt; 焦耳</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>平均辉光强度</translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation>内部噪声</translation>
    </message>
    <message>
        <source>Inner noise, %</source>
        <translation>内部噪声，%</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>内轮廓长度</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>内轮廓半径</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>外轮廓长度</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>外轮廓半径</translation>
    </message>
    <message>
        <source>Entropy coefficient</source>
        <translation>熵系数</translation>
    </message>
    <message>
        <source>Form coefficient</source>
        <translation>形状系数</translation>
    </message>
    <message>
        <source>Spectrum parameters</source>
        <translation>光谱参数</translation>
    </message>
    <message>
        <source>Maximum intensity</source>
        <translation>最大强度</translation>
    </message>
    <message>
        <source>Minimum intensity:</source>
        <translation>最小强度：</translation>
    </message>
    <message>
        <source>Mean intensity:</source>
        <translation>平均强度：</translation>
    </message>
    <message>
        <source>Peak intensity:</source>
        <translation>峰值强度：</translation>
    </message>
    <message>
        <source>Spectrum width:</source>
        <translation>光谱宽度：</translation>
    </message>
    <message>
        <source>&lt;b&gt;Histogram position&lt;/b&gt;</source>
        <translation>&lt;b&gt;直方图位置&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Intensity:</source>
        <translation>强度：</translation>
    </message>
    <message>
        <source>No</source>
        <extracomment>Value shown while no histogram level is selected: none</extracomment>
        <translation>无</translation>
    </message>
    <message>
        <source>Pixel count:</source>
        <translation>像素数：</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>导出为 CSV</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>说明</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>芯片 ID</translation>
    </message>
    <message>
        <source>Black level</source>
        <translation>黑电平</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>增益</translation>
    </message>
    <message>
        <source>Discharge energy</source>
        <translation>放电能量</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>频率</translation>
    </message>
    <message>
        <source>Power level</source>
        <translation>功率级别</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>主要</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>光谱</translation>
    </message>
    <message>
        <source>Isoline</source>
        <translation>等值线</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Device information</source>
        <translation>设备信息</translation>
    </message>
    <message>
        <source>Angle (degree)</source>
        <translation>角度（度）</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>距离</translation>
    </message>
    <message>
        <source>finger</source>
        <translation>手指</translation>
    </message>
    <message>
        <source>All sectors</source>
        <translation>所有扇区</translation>
    </message>
    <message>
        <source>Inner contour</source>
        <translation>内轮廓</translation>
    </message>
    <message>
        <source>Outer contour</source>
        <translation>外轮廓</translation>
    </message>
    <message>
        <source>Glow width</source>
        <translation>辉光宽度</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>整幅图像</translation>
    </message>
    <message>
        <source>Save finger picture</source>
        <translation>保存手指图片</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG 文件 (*.png)</translation>
    </message>
    <message>
        <source>Can&apos;t write %1.</source>
        <translation>无法写入 %1。</translation>
    </message>
    <message>
        <source>The CSV file could not be written.</source>
        <translation>无法写入 CSV 文件。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Area&lt;/b&gt; - Amount of light quanta generated by the subject in computer units - pixels.</source>
        <translation>&lt;b&gt;面积&lt;/b&gt; - 受测对象产生的光量子数量，以计算机单位（像素）表示。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Area (C)&lt;/b&gt; - ratio of Area or ORA-gram glow to the Area of glow of calibration cylinder (for sector or whole image).</source>
        <translation>&lt;b&gt;面积 (C)&lt;/b&gt; - ORA图辉光面积与校准圆柱体辉光面积之比（针对扇区或整幅图像）。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Normalized area &lt;/b&gt;- the ratio of ORA-gram area to the area of the inner oval.</source>
        <translation>&lt;b&gt;归一化面积&lt;/b&gt; - ORA图面积与内椭圆面积之比。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Intensity&lt;/b&gt; - Averaged Energy of light emission in computer units.</source>
        <translation>&lt;b&gt;强度&lt;/b&gt; - 光发射的平均能量，以计算机单位表示。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Inner noise&lt;/b&gt; - Amount of light in the inner contour of the ORA-gram – characteristic of the organism activity.</source>
        <translation>&lt;b&gt;内部噪声&lt;/b&gt; - ORA图内轮廓中的光量，反映机体的活动状态。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Energy&lt;/b&gt; - Energy of light in 10&lt;sup&gt;-2&lt;/sup&gt; Joules.</source>
        <translation>&lt;b&gt;能量&lt;/b&gt; - 光的能量，单位为 10&lt;sup&gt;-2&lt;/sup&gt; 焦耳。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Energy (C)&lt;/b&gt; - energy corrected to sectors angular size.</source>
        <translation>&lt;b&gt;能量 (C)&lt;/b&gt; - 按扇区角度大小校正后的能量。</translation>
    </message>
    <message>
        <source>&lt;b&gt;EC (Entropy coefficient)&lt;/b&gt; - the ratio of ORA-gram external contour to the internal contour.</source>
        <translation>&lt;b&gt;EC（熵系数）&lt;/b&gt; - ORA图外轮廓与内轮廓之比。</translation>
    </message>
    <message>
        <source>&lt;b&gt;FC (Form Coefficient)&lt;/b&gt; - is calculated according to the formula: FC = aL&lt;sup&gt;2&lt;/sup&gt;/S, where L is the length of the ORA-gram external contour and S is the ORA-gram area.</source>
        <translation>&lt;b&gt;FC（形状系数）&lt;/b&gt; - 按以下公式计算：FC = aL&lt;sup&gt;2&lt;/sup&gt;/S，其中 L 为 ORA图外轮廓的长度，S 为 ORA图的面积。</translation>
    </message>
    <message>
        <source>Norms of the calculated parameters for sector or whole image.</source>
        <translation>扇区或整幅图像计算参数的正常值。</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>数值</translation>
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
        <translation>查看日志</translation>
    </message>
    <message>
        <source>Type to search...</source>
        <translation>输入以搜索...</translation>
    </message>
    <message>
        <source>Search forward</source>
        <translation>向下搜索</translation>
    </message>
    <message>
        <source>Search backwards</source>
        <translation>向上搜索</translation>
    </message>
    <message>
        <source>Case sensitive</source>
        <translation>区分大小写</translation>
    </message>
    <message>
        <source>Whole words</source>
        <translation>全字匹配</translation>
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
        <translation>黑电平 [0..255]</translation>
    </message>
    <message>
        <source>Gain [0..255]</source>
        <translation>增益 [0..255]</translation>
    </message>
    <message>
        <source>Discharge energy [0..255]</source>
        <translation>放电能量 [0..255]</translation>
    </message>
    <message>
        <source>Frequency, x100 Hz</source>
        <translation>频率，x100 Hz</translation>
    </message>
</context>
<context>
    <name>ZelGlimora2</name>
    <message>
        <source>Power level [0..100]</source>
        <translation>功率级别 [0..100]</translation>
    </message>
</context>
<context>
    <name>cardEditDialog</name>
    <message>
        <source>Add Person</source>
        <translation>添加人员</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>姓名</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>性别</translation>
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
        <translation>添加备注</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Edit Person</source>
        <translation>编辑人员</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>请输入姓名</translation>
    </message>
</context>
<context>
    <name>cardLabelsDialog</name>
    <message>
        <source>Labels</source>
        <translation>标签</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>Delete label ?</source>
        <translation>删除标签？</translation>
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
        <translation>没有浏览器能够打开该页面。请自行打开以下地址：</translation>
    </message>
    <message>
        <source>The birthday %1 is after today.</source>
        <translation>出生日期 %1 晚于今天。</translation>
    </message>
    <message>
        <source>No video player could open the video. Please open this file yourself:</source>
        <translation>没有视频播放器能够打开该视频。请自行打开此文件：</translation>
    </message>
</context>
<context>
    <name>editCardLabelDialog</name>
    <message>
        <source>Edit label</source>
        <translation>编辑标签</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>请输入名称</translation>
    </message>
</context>
<context>
    <name>fingercheck</name>
    <message>
        <source>Please verify that both fingers are positioned correctly - sizes of the images are too different.</source>
        <translation>请确认两根手指的位置均正确——图像大小差异过大。</translation>
    </message>
    <message>
        <source>Please verify that %1 and %2 fingers are pressed with equal force and in correct position - sizes of the images are too different.</source>
        <translation>请确认%1和%2以相同力度按压且位置正确——两者图像大小差异过大。</translation>
    </message>
    <message>
        <source>Please check the pressure and correct positioning of the %1 fingers on the electrode. Inscribed ellipse size of the thumb should not be smaller than of the other fingers.</source>
        <translation>请检查%1手各手指在电极上的按压力度和位置是否正确。拇指的内切椭圆不应小于其他手指的内切椭圆。</translation>
    </message>
    <message>
        <source>Please check the pressure and correct positioning of the %1 fore, middle and ring fingers on the electrode. Sizes of the inscribed ellipse should be almost equal.</source>
        <translation>请检查%1手食指、中指和无名指在电极上的按压力度和位置是否正确。各内切椭圆的大小应大致相同。</translation>
    </message>
    <message>
        <source>Please check the pressure and correct positioning of the %1 fingers on the electrode. Inscribed ellipse size of the little finger should not be bigger than of the other fingers.</source>
        <translation>请检查%1手各手指在电极上的按压力度和位置是否正确。小指的内切椭圆不应大于其他手指的内切椭圆。</translation>
    </message>
    <message>
        <source>Please check the vertical position of the blue line of %1 finger(s).</source>
        <translation>请检查%1的蓝线垂直位置。</translation>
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
