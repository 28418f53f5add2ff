<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AboutDialog</name>
    <message>
        <location filename="../ui/AboutDialog/AboutDialog.cpp" line="32"/>
        <source>User Help</source>
        <translation>用户帮助</translation>
    </message>
    <message>
        <location filename="../ui/AboutDialog/AboutDialog.cpp" line="33"/>
        <source>Update Scence</source>
        <translation>更新场景</translation>
    </message>
    <message>
        <location filename="../ui/AboutDialog/AboutDialog.cpp" line="34"/>
        <source>v3.0.0.1build</source>
        <translation>v3.0.0.1 构建号 </translation>
    </message>
    <message>
        <location filename="../ui/AboutDialog/AboutDialog.cpp" line="60"/>
        <source>/User Manual of Kestrow Bandwidth Calculator_V2.0_20160120.pdf</source>
        <translation>/User Manual of Kestrow Bandwidth Calculator_V2.0_20160120_zh.pdf</translation>
    </message>
    <message>
        <location filename="../ui/AboutDialog/AboutDialog.cpp" line="65"/>
        <source>No user manual found.</source>
        <translation>未找到用户手册。</translation>
    </message>
    <message>
        <location filename="../ui/AboutDialog/AboutDialog.cpp" line="77"/>
        <source>No program could open the user manual. It is %1.</source>
        <translation>没有程序能打开用户手册。手册位于 %1。</translation>
    </message>
    <message>
        <location filename="../ui/AboutDialog/AboutDialog.cpp" line="109"/>
        <source>The language changes at the next start of the program.</source>
        <translation>语言将在程序下次启动时更改。</translation>
    </message>
    <message>
        <location filename="../ui/AboutDialog/AboutDialog.cpp" line="113"/>
        <source>The language could not be saved.</source>
        <translation>无法保存语言设置。</translation>
    </message>
    <message>
        <location filename="../ui/AboutDialog/AboutDialog.cpp" line="114"/>
        <source>The language could not be saved: %1.</source>
        <translation>无法保存语言设置：%1。</translation>
    </message>
    <message>
        <location filename="../ui/AboutDialog/AboutDialog.cpp" line="126"/>
        <source>Hint</source>
        <translation>提示</translation>
    </message>
</context>
<context>
    <name>BandWidthPage</name>
    <message>
        <location filename="../ui/BandWidthPage/BandWidthPage.ui" line="10"/>
        <source>DataCalculatorPage</source>
        <translation>带宽统计页</translation>
    </message>
    <message>
        <location filename="../ui/BandWidthPage/BandWidthPage.ui" line="82"/>
        <source>Days kept</source>
        <translation>保留天数</translation>
    </message>
    <message>
        <location filename="../ui/BandWidthPage/BandWidthPage.ui" line="87"/>
        <source>Hours a day</source>
        <translation>每天小时数</translation>
    </message>
    <message>
        <location filename="../ui/BandWidthPage/BandWidthPage.cpp" line="65"/>
        <source>Open the network section</source>
        <translation>打开网络部分</translation>
    </message>
    <message>
        <location filename="../ui/BandWidthPage/BandWidthPage.cpp" line="78"/>
        <source>Channel Counts</source>
        <translation>通道总数</translation>
    </message>
    <message>
        <location filename="../ui/BandWidthPage/BandWidthPage.cpp" line="83"/>
        <source>IPC Counts</source>
        <translation>IPC 通道数</translation>
    </message>
    <message>
        <location filename="../ui/BandWidthPage/BandWidthPage.cpp" line="88"/>
        <source>DVR Counts</source>
        <translation>DVR 通道数</translation>
    </message>
    <message>
        <location filename="../ui/BandWidthPage/BandWidthPage.cpp" line="93"/>
        <source>Total Band Width(%1)</source>
        <translation>总带宽（%1）</translation>
    </message>
    <message>
        <location filename="../ui/BandWidthPage/BandWidthPage.cpp" line="99"/>
        <source>as each group records</source>
        <translation>按各设备组的录像方式计</translation>
    </message>
    <message>
        <location filename="../ui/BandWidthPage/BandWidthPage.cpp" line="100"/>
        <source>Recording storage</source>
        <translation>录像存储空间</translation>
    </message>
    <message>
        <location filename="../ui/BandWidthPage/BandWidthPage.cpp" line="99"/>
        <source>one recorded stream per channel</source>
        <translation>每通道按一路录像码流计</translation>
    </message>
    <message>
        <location filename="../ui/BandWidthPage/BandWidthPage.cpp" line="115"/>
        <source>The site needs %1 Gbps.</source>
        <translation>本站点需要 %1 Gbps。</translation>
    </message>
    <message numerus="yes">
        <location filename="../ui/BandWidthPage/BandWidthPage.cpp" line="120"/>
        <source>%n link(s) or recorder(s) over their limit</source>
        <translation>
            <numerusform>%n 条链路或台录像机超出限制</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BandwidthCalculator</name>
    <message>
        <location filename="../cli/BatchReport.cpp" line="85"/>
        <source>%1 is the site file itself; a report never replaces it.</source>
        <translation>%1 就是站点文件本身；报告绝不会替换它。</translation>
    </message>
    <message>
        <location filename="../main.cpp" line="76"/>
        <location filename="../cli/BatchReport.cpp" line="52"/>
        <source>BandwidthCalculator</source>
        <translation>带宽计算器</translation>
    </message>
    <message>
        <location filename="../main.cpp" line="82"/>
        <source>The site file %1 could not be handed to the copy of the program that is running.</source>
        <translation>无法将站点文件 %1 交给正在运行的程序。</translation>
    </message>
    <message>
        <location filename="../ui/BandwidthCalculator/BandwidthCalculator.cpp" line="55"/>
        <source>Site files (*.%1)</source>
        <translation>站点文件 (*.%1)</translation>
    </message>
    <message>
        <location filename="../ui/BandwidthCalculator/BandwidthCalculator.cpp" line="110"/>
        <location filename="../ui/BandwidthCalculator/BandwidthCalculator.cpp" line="273"/>
        <location filename="../report/SiteReport.cpp" line="17"/>
        <source>Bandwidth Calculator</source>
        <translation>带宽计算器</translation>
    </message>
    <message>
        <location filename="../ui/BandwidthCalculator/BandwidthCalculator.cpp" line="216"/>
        <source>New</source>
        <translation>新建</translation>
    </message>
    <message>
        <location filename="../ui/BandwidthCalculator/BandwidthCalculator.cpp" line="217"/>
        <source>Open...</source>
        <translation>打开...</translation>
    </message>
    <message>
        <location filename="../ui/BandwidthCalculator/BandwidthCalculator.cpp" line="218"/>
        <source>Open Recent</source>
        <translation>最近打开</translation>
    </message>
    <message>
        <location filename="../ui/BandwidthCalculator/BandwidthCalculator.cpp" line="220"/>
        <location filename="../ui/BandwidthCalculator/BandwidthCalculator.cpp" line="435"/>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <location filename="../ui/BandwidthCalculator/BandwidthCalculator.cpp" line="221"/>
        <location filename="../ui/BandwidthCalculator/BandwidthCalculator.cpp" line="391"/>
        <source>Save As...</source>
        <translation>另存为...</translation>
    </message>
    <message>
        <location filename="../ui/BandwidthCalculator/BandwidthCalculator.cpp" line="226"/>
        <source>Site Details...</source>
        <translation>站点信息...</translation>
    </message>
    <message>
        <location filename="../main.cpp" line="88"/>
        <location filename="../ui/BandwidthCalculator/BandwidthCalculator.cpp" line="315"/>
        <location filename="../ui/BandwidthCalculator/BandwidthCalculator.cpp" line="317"/>
        <location filename="../ui/BandwidthCalculator/BandwidthCalculator.cpp" line="323"/>
        <location filename="../ui/BandwidthCalculator/BandwidthCalculator.cpp" line="337"/>
        <location filename="../ui/BandwidthCalculator/BandwidthCalculator.cpp" line="344"/>
        <location filename="../ui/BandwidthCalculator/BandwidthCalculator.cpp" line="354"/>
        <location filename="../ui/BandwidthCalculator/BandwidthCalculator.cpp" line="366"/>
        <source>Open Site</source>
        <translation>打开站点</translation>
    </message>
    <message>
        <location filename="../ui/BandwidthCalculator/BandwidthCalculator.cpp" line="306"/>
        <source>New Site</source>
        <translation>新建站点</translation>
    </message>
    <message>
        <location filename="../ui/BandwidthCalculator/BandwidthCalculator.cpp" line="323"/>
        <location filename="../ui/BandwidthCalculator/BandwidthCalculator.cpp" line="337"/>
        <source>%1 could not be opened.
%2</source>
        <translation>无法打开 %1。
%2</translation>
    </message>
    <message>
        <location filename="../ui/BandwidthCalculator/BandwidthCalculator.cpp" line="389"/>
        <location filename="../ui/BandwidthCalculator/BandwidthCalculator.cpp" line="405"/>
        <location filename="../ui/BandwidthCalculator/BandwidthCalculator.cpp" line="419"/>
        <source>Save Site</source>
        <translation>保存站点</translation>
    </message>
    <message>
        <location filename="../ui/BandwidthCalculator/BandwidthCalculator.cpp" line="412"/>
        <source>Save Site As</source>
        <translation>站点另存为</translation>
    </message>
    <message>
        <location filename="../ui/BandwidthCalculator/BandwidthCalculator.cpp" line="431"/>
        <source>The site &quot;%1&quot; has unsaved changes. Do you want to save them?</source>
        <translation>站点“%1”有未保存的更改。是否保存？</translation>
    </message>
    <message>
        <location filename="../ui/BandwidthCalculator/BandwidthCalculator.cpp" line="435"/>
        <source>Don&apos;t Save</source>
        <translation>不保存</translation>
    </message>
    <message>
        <location filename="../ui/BandwidthCalculator/BandwidthCalculator.cpp" line="391"/>
        <location filename="../ui/BandwidthCalculator/BandwidthCalculator.cpp" line="435"/>
        <location filename="../ui/BandwidthCalculator/BandwidthCalculator.cpp" line="559"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location filename="../ui/BandwidthCalculator/BandwidthCalculator.cpp" line="86"/>
        <source>Undo %1</source>
        <translation>撤销 %1</translation>
    </message>
    <message>
        <location filename="../ui/BandwidthCalculator/BandwidthCalculator.cpp" line="86"/>
        <source>Redo %1</source>
        <translation>重做 %1</translation>
    </message>
    <message>
        <location filename="../ui/BandwidthCalculator/BandwidthCalculator.cpp" line="87"/>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <location filename="../ui/BandwidthCalculator/BandwidthCalculator.cpp" line="87"/>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <location filename="../ui/BandwidthCalculator/BandwidthCalculator.cpp" line="223"/>
        <source>Import Groups...</source>
        <translation>导入设备组...</translation>
    </message>
    <message>
        <location filename="../ui/BandwidthCalculator/BandwidthCalculator.cpp" line="224"/>
        <location filename="../ui/BandwidthCalculator/BandwidthCalculator.cpp" line="234"/>
        <source>Paste Groups</source>
        <translation>粘贴设备组</translation>
    </message>
    <message>
        <location filename="../ui/BandwidthCalculator/BandwidthCalculator.cpp" line="355"/>
        <source>Open %1? The site &quot;%2&quot; will be closed.</source>
        <translation>打开 %1？站点“%2”将被关闭。</translation>
    </message>
    <message>
        <location filename="../ui/BandwidthCalculator/BandwidthCalculator.cpp" line="356"/>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <location filename="../ui/BandwidthCalculator/BandwidthCalculator.cpp" line="356"/>
        <source>Skip</source>
        <translation>跳过</translation>
    </message>
    <message>
        <location filename="../ui/BandwidthCalculator/BandwidthCalculator.cpp" line="371"/>
        <source>Hint</source>
        <translation>提示</translation>
    </message>
    <message>
        <location filename="../ui/BandwidthCalculator/BandwidthCalculator.cpp" line="390"/>
        <source>%1 was changed by another program since it was opened.</source>
        <translation>自打开以来，%1 已被其他程序修改。</translation>
    </message>
    <message>
        <location filename="../ui/BandwidthCalculator/BandwidthCalculator.cpp" line="391"/>
        <source>Replace</source>
        <translation>替换</translation>
    </message>
    <message>
        <location filename="../ui/BandwidthCalculator/BandwidthCalculator.cpp" line="432"/>
        <source>The site &quot;%1&quot; has unsaved changes. Do you want to save them before %2 opens?</source>
        <translation>站点“%1”有未保存的更改。是否在打开 %2 之前保存？</translation>
    </message>
    <message>
        <location filename="../ui/BandwidthCalculator/BandwidthCalculator.cpp" line="491"/>
        <location filename="../ui/BandwidthCalculator/BandwidthCalculator.cpp" line="497"/>
        <location filename="../ui/BandwidthCalculator/BandwidthCalculator.cpp" line="512"/>
        <source>Unsaved Work</source>
        <translation>未保存的工作</translation>
    </message>
    <message>
        <location filename="../ui/BandwidthCalculator/BandwidthCalculator.cpp" line="491"/>
        <source>The copy of unsaved work from the last run cannot be read. It was kept as %1.
%2</source>
        <translation>上次运行留下的未保存工作副本无法读取，已保留为 %1。
%2</translation>
    </message>
    <message>
        <location filename="../ui/BandwidthCalculator/BandwidthCalculator.cpp" line="498"/>
        <source>The program ended last time without saving the site. A copy of the unsaved work was kept on %1 (groups: %2). Restore it?</source>
        <translation>上次程序结束时站点未保存。未保存工作的副本已于 %1 保留（设备组：%2）。是否恢复？</translation>
    </message>
    <message>
        <location filename="../ui/BandwidthCalculator/BandwidthCalculator.cpp" line="502"/>
        <source>Restore</source>
        <translation>恢复</translation>
    </message>
    <message>
        <location filename="../ui/BandwidthCalculator/BandwidthCalculator.cpp" line="502"/>
        <source>Discard</source>
        <translation>丢弃</translation>
    </message>
    <message>
        <location filename="../ui/BandwidthCalculator/BandwidthCalculator.cpp" line="542"/>
        <source>Save Screenshot</source>
        <translation>保存截图</translation>
    </message>
    <message>
        <location filename="../ui/BandwidthCalculator/BandwidthCalculator.cpp" line="542"/>
        <source>PNG pictures (*.png)</source>
        <translation>PNG 图片 (*.png)</translation>
    </message>
    <message>
        <location filename="../ui/BandwidthCalculator/BandwidthCalculator.cpp" line="544"/>
        <source>Save PDF Report</source>
        <translation>保存 PDF 报告</translation>
    </message>
    <message>
        <location filename="../ui/BandwidthCalculator/BandwidthCalculator.cpp" line="544"/>
        <source>PDF documents (*.pdf)</source>
        <translation>PDF 文档 (*.pdf)</translation>
    </message>
    <message>
        <location filename="../ui/BandwidthCalculator/BandwidthCalculator.cpp" line="546"/>
        <source>Export Groups as CSV</source>
        <translation>将设备组导出为 CSV</translation>
    </message>
    <message>
        <location filename="../ui/BandwidthCalculator/BandwidthCalculator.cpp" line="546"/>
        <source>CSV files (*.csv)</source>
        <translation>CSV 文件 (*.csv)</translation>
    </message>
    <message>
        <location filename="../ui/BandwidthCalculator/BandwidthCalculator.cpp" line="550"/>
        <source>Save Excel Workbook</source>
        <translation>保存 Excel 工作簿</translation>
    </message>
    <message>
        <location filename="../ui/BandwidthCalculator/BandwidthCalculator.cpp" line="550"/>
        <source>Excel workbooks (*.xlsx)</source>
        <translation>Excel 工作簿 (*.xlsx)</translation>
    </message>
    <message>
        <location filename="../ui/BandwidthCalculator/BandwidthCalculator.cpp" line="559"/>
        <source>Writing %1</source>
        <translation>正在写入 %1</translation>
    </message>
    <message>
        <location filename="../ui/BandwidthCalculator/BandwidthCalculator.cpp" line="603"/>
        <source>%1 already exists. Replace it?</source>
        <translation>%1 已存在。要替换它吗？</translation>
    </message>
    <message>
        <location filename="../ui/BandwidthCalculator/BandwidthCalculator.cpp" line="572"/>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <location filename="../ui/BandwidthCalculator/BandwidthCalculator.cpp" line="572"/>
        <source>Saved to %1.</source>
        <translation>已保存到 %1。</translation>
    </message>
    <message>
        <location filename="../ui/BandwidthCalculator/BandwidthCalculator.cpp" line="634"/>
        <source>Import Groups</source>
        <translation>导入设备组</translation>
    </message>
    <message>
        <location filename="../ui/BandwidthCalculator/BandwidthCalculator.cpp" line="634"/>
        <source>Camera schedules (*.csv)</source>
        <translation>摄像机清单 (*.csv)</translation>
    </message>
    <message>
        <location filename="../ui/BandwidthCalculator/BandwidthCalculator.cpp" line="745"/>
        <location filename="../ui/BandwidthCalculator/BandwidthCalculator.cpp" line="748"/>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <location filename="../ui/BandwidthCalculator/BandwidthCalculator.cpp" line="748"/>
        <source>Exit the Bandwidth Calculator software?</source>
        <translation>确定要退出带宽计算器吗？</translation>
    </message>
</context>
<context>
    <name>CameraSchedule</name>
    <message>
        <location filename="../data/CameraSchedule.cpp" line="34"/>
        <source>Number</source>
        <translation>编号</translation>
    </message>
    <message>
        <location filename="../data/CameraSchedule.cpp" line="35"/>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <location filename="../data/CameraSchedule.cpp" line="36"/>
        <source>Device type</source>
        <translation>设备类型</translation>
    </message>
    <message>
        <location filename="../data/CameraSchedule.cpp" line="37"/>
        <source>Channels</source>
        <translation>通道数</translation>
    </message>
    <message>
        <location filename="../data/CameraSchedule.cpp" line="38"/>
        <source>Streams</source>
        <translation>码流数</translation>
    </message>
    <message>
        <location filename="../data/CameraSchedule.cpp" line="39"/>
        <source>Rate mode</source>
        <translation>码率模式</translation>
    </message>
    <message>
        <location filename="../data/CameraSchedule.cpp" line="40"/>
        <source>Resolution</source>
        <translation>分辨率</translation>
    </message>
    <message>
        <location filename="../data/CameraSchedule.cpp" line="41"/>
        <source>Frame rate</source>
        <translation>帧率</translation>
    </message>
    <message>
        <location filename="../data/CameraSchedule.cpp" line="42"/>
        <source>Encoding</source>
        <translation>编码</translation>
    </message>
    <message>
        <location filename="../data/CameraSchedule.cpp" line="43"/>
        <source>Bit rate</source>
        <translation>码率</translation>
    </message>
    <message>
        <location filename="../data/CameraSchedule.cpp" line="45"/>
        <source>Scene</source>
        <translation>场景</translation>
    </message>
    <message>
        <location filename="../data/CameraSchedule.cpp" line="46"/>
        <source>Switch</source>
        <translation>交换机</translation>
    </message>
    <message>
        <location filename="../data/CameraSchedule.cpp" line="47"/>
        <source>Recorder</source>
        <translation>录像机</translation>
    </message>
    <message>
        <location filename="../data/CameraSchedule.cpp" line="48"/>
        <source>PoE class</source>
        <translation>PoE等级</translation>
    </message>
    <message>
        <location filename="../data/CameraSchedule.cpp" line="49"/>
        <source>Recording mode</source>
        <translation>录像方式</translation>
    </message>
    <message>
        <location filename="../data/CameraSchedule.cpp" line="51"/>
        <source>Event share</source>
        <translation>事件占比</translation>
    </message>
    <message>
        <location filename="../data/CameraSchedule.cpp" line="53"/>
        <source>Recorded streams</source>
        <translation>录像码流数</translation>
    </message>
    <message>
        <location filename="../data/CameraSchedule.cpp" line="55"/>
        <source>Retention</source>
        <translation>保存天数</translation>
    </message>
    <message>
        <location filename="../data/CameraSchedule.cpp" line="222"/>
        <source>Row %1: %2</source>
        <translation>第 %1 行：%2</translation>
    </message>
    <message>
        <location filename="../data/CameraSchedule.cpp" line="223"/>
        <source>Row %1, %2: %3</source>
        <translation>第 %1 行，%2：%3</translation>
    </message>
    <message>
        <location filename="../data/CameraSchedule.cpp" line="230"/>
        <source>&quot;%1&quot; is not a whole number</source>
        <translation>“%1”不是整数</translation>
    </message>
    <message>
        <location filename="../data/CameraSchedule.cpp" line="240"/>
        <source>&quot;%1&quot; is not a whole number from 1 to %2</source>
        <translation>“%1”不是 1 到 %2 之间的整数</translation>
    </message>
    <message>
        <location filename="../data/CameraSchedule.cpp" line="251"/>
        <source>&quot;%1&quot; is longer than %2 characters</source>
        <translation>“%1”超过 %2 个字符</translation>
    </message>
    <message>
        <location filename="../data/CameraSchedule.cpp" line="255"/>
        <source>the name holds control characters such as line breaks</source>
        <translation>名称中含有换行等控制字符</translation>
    </message>
    <message>
        <location filename="../data/CameraSchedule.cpp" line="266"/>
        <source>&quot;%1&quot; is not IPC or DVR</source>
        <translation>“%1”不是 IPC 或 DVR</translation>
    </message>
    <message>
        <location filename="../data/CameraSchedule.cpp" line="280"/>
        <source>%1 is not between 1 and %2</source>
        <translation>%1 不在 1 到 %2 之间</translation>
    </message>
    <message>
        <location filename="../data/CameraSchedule.cpp" line="302"/>
        <source>&quot;%1&quot; is not %2 or %3</source>
        <translation>“%1”不是 %2 或 %3</translation>
    </message>
    <message>
        <location filename="../data/CameraSchedule.cpp" line="311"/>
        <source>the text is longer than %1 characters</source>
        <translation>文本超过 %1 个字符</translation>
    </message>
    <message>
        <location filename="../data/CameraSchedule.cpp" line="313"/>
        <source>the text holds control characters such as line breaks</source>
        <translation>文本中含有换行等控制字符</translation>
    </message>
    <message>
        <location filename="../data/CameraSchedule.cpp" line="330"/>
        <source>a scene-rated group must name its scene</source>
        <translation>按场景码率的设备组必须给出场景</translation>
    </message>
    <message>
        <location filename="../data/CameraSchedule.cpp" line="345"/>
        <source>&quot;%1&quot; is not a number of kbps from 0 to %2</source>
        <translation>“%1”不是 0 到 %2 之间的 kbps 数</translation>
    </message>
    <message>
        <location filename="../data/CameraSchedule.cpp" line="356"/>
        <source>the bit-rate tables give no rate for this device type, resolution, encoding and frame rate; give a bit rate</source>
        <translation>码率表中没有该设备类型、分辨率、编码和帧率的码率；请给出码率</translation>
    </message>
    <message>
        <location filename="../data/CameraSchedule.cpp" line="358"/>
        <source>the scene table recommends no rate for this scene, encoding and resolution; give a bit rate</source>
        <translation>场景表中没有该场景、编码和分辨率的推荐码率；请给出码率</translation>
    </message>
    <message>
        <location filename="../data/CameraSchedule.cpp" line="394"/>
        <source>&quot;%1&quot; is not a whole number from 0 to %2</source>
        <translation>“%1”不是 0 到 %2 之间的整数</translation>
    </message>
    <message>
        <location filename="../data/CameraSchedule.cpp" line="398"/>
        <source>only a group of IP cameras has a PoE class</source>
        <translation>只有网络摄像机（IPC）设备组才有 PoE 等级</translation>
    </message>
    <message>
        <location filename="../data/CameraSchedule.cpp" line="406"/>
        <source>the site has no switch &quot;%1&quot;</source>
        <translation>站点没有交换机“%1”</translation>
    </message>
    <message>
        <location filename="../data/CameraSchedule.cpp" line="408"/>
        <source>the site has no recorder &quot;%1&quot;</source>
        <translation>站点没有录像机“%1”</translation>
    </message>
    <message>
        <location filename="../data/CameraSchedule.cpp" line="431"/>
        <source>%1 is not between %2 and %3</source>
        <translation>%1 不在 %2 到 %3 之间</translation>
    </message>
    <message>
        <location filename="../data/CameraSchedule.cpp" line="452"/>
        <source>%1 is not between 1 and the group&apos;s %2 streams</source>
        <translation>%1 不在 1 到该设备组的 %2 路码流之间</translation>
    </message>
    <message>
        <location filename="../data/CameraSchedule.cpp" line="470"/>
        <source>&quot;%1&quot; is not %2 or a whole number of days from %3 to %4</source>
        <translation>“%1”不是 %2，也不是 %3 到 %4 之间的整数天</translation>
    </message>
    <message>
        <location filename="../data/CameraSchedule.cpp" line="549"/>
        <source>(not read)</source>
        <translation>（不读取）</translation>
    </message>
    <message>
        <location filename="../data/CameraSchedule.cpp" line="613"/>
        <source>The schedule cannot be read: %1.</source>
        <translation>无法读取该清单：%1。</translation>
    </message>
    <message>
        <location filename="../data/CameraSchedule.cpp" line="642"/>
        <source>Columns %1 and %2 are both read as %3; read one of them as another column or not at all.</source>
        <translation>第 %1 列和第 %2 列都读作%3；请把其中一列读作其他列或不读取。</translation>
    </message>
    <message>
        <location filename="../data/CameraSchedule.cpp" line="650"/>
        <source>No column is read as %1: every group needs its number of channels.</source>
        <translation>没有读作%1的列：每个设备组都需要通道数。</translation>
    </message>
    <message>
        <location filename="../data/CameraSchedule.cpp" line="704"/>
        <source>The site holds %1 groups and the schedule adds %2; a site holds at most %3 groups.</source>
        <translation>站点已有 %1 个设备组，清单要添加 %2 个；一个站点最多容纳 %3 个设备组。</translation>
    </message>
    <message>
        <location filename="../data/CameraSchedule.cpp" line="726"/>
        <source>The camera schedule could not be saved to %1: %2.</source>
        <translation>无法将摄像机清单保存到 %1：%2。</translation>
    </message>
</context>
<context>
    <name>CapacityCalculation</name>
    <message>
        <location filename="../ui/CapacityCalculation/CapacityCalculation.ui" line="44"/>
        <source>Capacity Calculation :</source>
        <translation>容量计算：</translation>
    </message>
    <message>
        <location filename="../ui/CapacityCalculation/CapacityCalculation.ui" line="56"/>
        <location filename="../ui/CapacityCalculation/CapacityCalculation.cpp" line="139"/>
        <source>Clear</source>
        <translation>清空</translation>
    </message>
    <message>
        <location filename="../ui/CapacityCalculation/CapacityCalculation.ui" line="125"/>
        <source>Calculate Net Parameter:</source>
        <translation>网络参数计算：</translation>
    </message>
    <message>
        <location filename="../ui/CapacityCalculation/CapacityCalculation.cpp" line="24"/>
        <source>Frame Rate</source>
        <translation>帧率</translation>
    </message>
    <message>
        <location filename="../ui/CapacityCalculation/CapacityCalculation.cpp" line="25"/>
        <source>Resolution</source>
        <translation>分辨率</translation>
    </message>
    <message>
        <location filename="../ui/CapacityCalculation/CapacityCalculation.cpp" line="139"/>
        <source>Clear all the channels?</source>
        <translation>确定要清空所有通道吗？</translation>
    </message>
</context>
<context>
    <name>CsvText</name>
    <message>
        <location filename="../data/CsvText.cpp" line="238"/>
        <source>The schedule is larger than %1 MiB.</source>
        <translation>该清单大于 %1 MiB。</translation>
    </message>
    <message>
        <location filename="../data/CsvText.cpp" line="119"/>
        <source>Row %1 has more than %2 columns.</source>
        <translation>第 %1 行超过 %2 列。</translation>
    </message>
    <message>
        <location filename="../data/CsvText.cpp" line="125"/>
        <source>Row %1 has a field longer than %2 characters.</source>
        <translation>第 %1 行有超过 %2 个字符的字段。</translation>
    </message>
    <message>
        <location filename="../data/CsvText.cpp" line="153"/>
        <source>The schedule has more than %1 rows of groups; a site holds at most %1 groups.</source>
        <translation>该清单有超过 %1 行设备组；一个站点最多容纳 %1 个设备组。</translation>
    </message>
    <message>
        <location filename="../data/CsvText.cpp" line="170"/>
        <source>There is not enough memory to read the schedule.</source>
        <translation>内存不足，无法读取该清单。</translation>
    </message>
    <message>
        <location filename="../data/CsvText.cpp" line="182"/>
        <source>Row %1 has a quote inside a field that does not begin with one, or text after the closing quote of a field.</source>
        <translation>第 %1 行在不以引号开头的字段中含有引号，或在字段的结束引号之后还有文字。</translation>
    </message>
    <message>
        <location filename="../data/CsvText.cpp" line="189"/>
        <source>Row %1 opens a quote that is not closed before the end of the schedule.</source>
        <translation>第 %1 行的引号直到清单结尾都没有闭合。</translation>
    </message>
    <message>
        <location filename="../data/CsvText.cpp" line="202"/>
        <source>The schedule is empty.</source>
        <translation>该清单是空的。</translation>
    </message>
    <message>
        <location filename="../data/CsvText.cpp" line="212"/>
        <source>The schedule is not text: it holds NUL characters.</source>
        <translation>该清单不是文本：其中含有 NUL 字符。</translation>
    </message>
</context>
<context>
    <name>DeviceAddPage</name>
    <message>
        <location filename="../ui/DeviceAddPage/DeviceAddPage.cpp" line="25"/>
        <source>Gpbs</source>
        <translation>Gpbs</translation>
    </message>
    <message>
        <location filename="../ui/DeviceAddPage/DeviceAddPage.cpp" line="27"/>
        <source>Mpbs</source>
        <translation>Mpbs</translation>
    </message>
    <message>
        <location filename="../ui/DeviceAddPage/DeviceAddPage.cpp" line="31"/>
        <source>Kpbs</source>
        <translation>Kpbs</translation>
    </message>
    <message>
        <location filename="../ui/DeviceAddPage/DeviceAddPage.cpp" line="41"/>
        <source>Device groups</source>
        <translation>设备组列表</translation>
    </message>
    <message>
        <location filename="../ui/DeviceAddPage/DeviceAddPage.cpp" line="42"/>
        <source>Enter or F2 changes the group, Delete deletes it</source>
        <translation>回车或 F2 修改设备组，Delete 删除设备组</translation>
    </message>
    <message>
        <location filename="../ui/DeviceAddPage/DeviceAddPage.cpp" line="130"/>
        <source>Change...</source>
        <translation>更改...</translation>
    </message>
    <message>
        <location filename="../ui/DeviceAddPage/DeviceAddPage.cpp" line="131"/>
        <source>Split...</source>
        <translation>拆分...</translation>
    </message>
    <message>
        <location filename="../ui/DeviceAddPage/DeviceAddPage.cpp" line="139"/>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
</context>
<context>
    <name>DeviceEditor</name>
    <message>
        <location filename="../ui/DeviceEditor/DeviceEditor.ui" line="14"/>
        <source>DeviceEditor</source>
        <translation>设备编辑器</translation>
    </message>
    <message>
        <location filename="../ui/DeviceEditor/DeviceEditor.ui" line="89"/>
        <location filename="../ui/DeviceEditor/DeviceEditor.cpp" line="270"/>
        <source>Add Device</source>
        <translation>添加设备</translation>
    </message>
    <message>
        <location filename="../ui/DeviceEditor/DeviceEditor.ui" line="132"/>
        <source>Channel Name :</source>
        <translation>通道名称：</translation>
    </message>
    <message>
        <location filename="../ui/DeviceEditor/DeviceEditor.ui" line="165"/>
        <source>Channel Counts :</source>
        <translation>通道数量：</translation>
    </message>
    <message>
        <location filename="../ui/DeviceEditor/DeviceEditor.ui" line="195"/>
        <location filename="../ui/DeviceEditor/DeviceEditor.ui" line="565"/>
        <source>Device Type :</source>
        <translation>设备类型：</translation>
    </message>
    <message>
        <location filename="../ui/DeviceEditor/DeviceEditor.ui" line="219"/>
        <source>Stream Counts:</source>
        <translation>码流数量：</translation>
    </message>
    <message>
        <location filename="../ui/DeviceEditor/DeviceEditor.ui" line="249"/>
        <source>Encode Section :        </source>
        <translation>码率方式：        </translation>
    </message>
    <message>
        <location filename="../ui/DeviceEditor/DeviceEditor.ui" line="261"/>
        <source>Fixed Rate</source>
        <translation>固定码率</translation>
    </message>
    <message>
        <location filename="../ui/DeviceEditor/DeviceEditor.ui" line="271"/>
        <source>VarRate</source>
        <translation>可变码率</translation>
    </message>
    <message>
        <location filename="../ui/DeviceEditor/DeviceEditor.ui" line="300"/>
        <source>Device Resolution :</source>
        <translation>设备分辨率：</translation>
    </message>
    <message>
        <location filename="../ui/DeviceEditor/DeviceEditor.ui" line="333"/>
        <source>Frame Rate :     </source>
        <translation>帧率：     </translation>
    </message>
    <message>
        <location filename="../ui/DeviceEditor/DeviceEditor.ui" line="357"/>
        <location filename="../ui/DeviceEditor/DeviceEditor.ui" line="685"/>
        <source>Encoding Type :</source>
        <translation>编码类型：</translation>
    </message>
    <message>
        <location filename="../ui/DeviceEditor/DeviceEditor.ui" line="399"/>
        <location filename="../ui/DeviceEditor/DeviceEditor.cpp" line="486"/>
        <source>Recommend Rate :</source>
        <translation>推荐码率：</translation>
    </message>
    <message>
        <location filename="../ui/DeviceEditor/DeviceEditor.ui" line="416"/>
        <source>Recording:</source>
        <translation>录像：</translation>
    </message>
    <message>
        <location filename="../ui/DeviceEditor/DeviceEditor.ui" line="475"/>
        <location filename="../ui/DeviceEditor/DeviceEditor.cpp" line="271"/>
        <source>+ Add</source>
        <translation>+ 添加</translation>
    </message>
    <message>
        <location filename="../ui/DeviceEditor/DeviceEditor.ui" line="488"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location filename="../ui/DeviceEditor/DeviceEditor.ui" line="538"/>
        <source>Setting Parameters :</source>
        <translation>参数设置：</translation>
    </message>
    <message>
        <location filename="../ui/DeviceEditor/DeviceEditor.ui" line="589"/>
        <source>Custom BandWidth (Mbps) :</source>
        <translation>自定义带宽（Mbps）：</translation>
    </message>
    <message>
        <location filename="../ui/DeviceEditor/DeviceEditor.ui" line="613"/>
        <source>Net Link :</source>
        <translation>网络链路：</translation>
    </message>
    <message>
        <location filename="../ui/DeviceEditor/DeviceEditor.ui" line="637"/>
        <source>Select BandWidth :</source>
        <translation>选择带宽：</translation>
    </message>
    <message>
        <location filename="../ui/DeviceEditor/DeviceEditor.ui" line="661"/>
        <source>Video Standard :</source>
        <translation>视频制式：</translation>
    </message>
    <message>
        <location filename="../ui/DeviceEditor/DeviceEditor.ui" line="709"/>
        <source>Stream Type :</source>
        <translation>码流类型：</translation>
    </message>
    <message>
        <location filename="../ui/DeviceEditor/DeviceEditor.ui" line="733"/>
        <source>Stream Count :</source>
        <translation>码流数量：</translation>
    </message>
    <message>
        <location filename="../ui/DeviceEditor/DeviceEditor.cpp" line="315"/>
        <source>Channel Name</source>
        <translation>通道名称</translation>
    </message>
    <message>
        <location filename="../ui/DeviceEditor/DeviceEditor.cpp" line="321"/>
        <location filename="../ui/DeviceEditor/DeviceEditor.cpp" line="356"/>
        <source>PAL</source>
        <translation>PAL</translation>
    </message>
    <message>
        <location filename="../ui/DeviceEditor/DeviceEditor.cpp" line="322"/>
        <location filename="../ui/DeviceEditor/DeviceEditor.cpp" line="356"/>
        <source>NTSC</source>
        <translation>NTSC</translation>
    </message>
    <message>
        <location filename="../ui/DeviceEditor/DeviceEditor.cpp" line="323"/>
        <location filename="../ui/DeviceEditor/DeviceEditor.cpp" line="345"/>
        <source>IPC</source>
        <translation>IPC</translation>
    </message>
    <message>
        <location filename="../ui/DeviceEditor/DeviceEditor.cpp" line="323"/>
        <location filename="../ui/DeviceEditor/DeviceEditor.cpp" line="345"/>
        <source>DVR</source>
        <translation>DVR</translation>
    </message>
    <message>
        <location filename="../ui/DeviceEditor/DeviceEditor.cpp" line="361"/>
        <source>Main stream</source>
        <translation>主码流</translation>
    </message>
    <message>
        <location filename="../ui/DeviceEditor/DeviceEditor.cpp" line="362"/>
        <source>Sub stream</source>
        <translation>子码流</translation>
    </message>
    <message>
        <location filename="../ui/DeviceEditor/DeviceEditor.cpp" line="602"/>
        <source>Hint</source>
        <translation>提示</translation>
    </message>
    <message>
        <location filename="../ui/DeviceEditor/DeviceEditor.cpp" line="271"/>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <location filename="../ui/DeviceEditor/DeviceEditor.cpp" line="111"/>
        <source>Stop changing the group</source>
        <translation>停止修改该设备组</translation>
    </message>
    <message>
        <location filename="../ui/DeviceEditor/DeviceEditor.cpp" line="141"/>
        <source>Custom bandwidth in Mbps</source>
        <translation>自定义带宽（Mbps）</translation>
    </message>
    <message>
        <location filename="../ui/DeviceEditor/DeviceEditor.cpp" line="142"/>
        <source>Video standard</source>
        <translation>视频制式</translation>
    </message>
    <message>
        <location filename="../ui/DeviceEditor/DeviceEditor.cpp" line="143"/>
        <source>On for PAL, off for NTSC</source>
        <translation>开为 PAL，关为 NTSC</translation>
    </message>
    <message>
        <location filename="../ui/DeviceEditor/DeviceEditor.cpp" line="144"/>
        <source>Editor panel</source>
        <translation>编辑面板</translation>
    </message>
    <message>
        <location filename="../ui/DeviceEditor/DeviceEditor.cpp" line="145"/>
        <source>Hides or shows the editor</source>
        <translation>隐藏或显示编辑面板</translation>
    </message>
    <message>
        <location filename="../ui/DeviceEditor/DeviceEditor.cpp" line="270"/>
        <source>Change %1</source>
        <translation>修改 %1</translation>
    </message>
    <message>
        <location filename="../ui/DeviceEditor/DeviceEditor.cpp" line="602"/>
        <source>The site holds %1 groups, as many as a site can hold.</source>
        <translation>站点已有 %1 个设备组，已达上限。</translation>
    </message>
    <message>
        <location filename="../ui/DeviceEditor/DeviceEditor.cpp" line="682"/>
        <source>Recording: %1</source>
        <translation>录像：%1</translation>
    </message>
    <message>
        <location filename="../ui/DeviceEditor/DeviceEditor.cpp" line="705"/>
        <source>%1 kbps is not a rate from 0 to 204800 kbps.</source>
        <translation>%1 kbps 不在 0 到 204800 kbps 之间。</translation>
    </message>
    <message>
        <location filename="../ui/DeviceEditor/DeviceEditor.cpp" line="707"/>
        <source>&quot;%1&quot; is not a number. Enter a rate from 0 to 204800 kbps.</source>
        <translation>“%1”不是数字。请输入 0 到 204800 kbps 之间的码率。</translation>
    </message>
    <message>
        <location filename="../ui/DeviceEditor/DeviceEditor.cpp" line="709"/>
        <source>The scene has no recommended rate for this encoding and resolution. Enter a rate or choose another resolution.</source>
        <translation>该场景没有此编码类型和分辨率的推荐码率。请输入码率，或选择其他分辨率。</translation>
    </message>
    <message>
        <location filename="../ui/DeviceEditor/DeviceEditor.cpp" line="711"/>
        <source>The rate field is empty. Enter a rate in kbps before updating.</source>
        <translation>码率为空。更新前请输入码率（kbps）。</translation>
    </message>
    <message>
        <location filename="../ui/DeviceEditor/DeviceEditor.cpp" line="712"/>
        <source>The rate field is empty. Enter a rate in kbps before adding.</source>
        <translation>码率栏为空。请先输入以 kbps 为单位的码率，再添加。</translation>
    </message>
</context>
<context>
    <name>DeviceItemWidget</name>
    <message>
        <location filename="../ui/DeviceItemWidget/DeviceItemWidget.cpp" line="55"/>
        <source>Delete group</source>
        <translation>删除设备组</translation>
    </message>
    <message>
        <location filename="../ui/DeviceItemWidget/DeviceItemWidget.cpp" line="56"/>
        <source>Delete the group (Delete)</source>
        <translation>删除该设备组（Delete）</translation>
    </message>
    <message>
        <location filename="../ui/DeviceItemWidget/DeviceItemWidget.cpp" line="76"/>
        <source>%1, group %2, %3, %4, %5 kbps</source>
        <translation>%1，设备组 %2，%3，%4，%5 kbps</translation>
    </message>
    <message numerus="yes">
        <location filename="../ui/DeviceItemWidget/DeviceItemWidget.cpp" line="79"/>
        <source>%n channel(s)</source>
        <translation>
            <numerusform>%n 路通道</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../ui/DeviceItemWidget/DeviceItemWidget.cpp" line="80"/>
        <source>%n stream(s)</source>
        <translation>
            <numerusform>%n 路码流</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../ui/DeviceItemWidget/DeviceItemWidget.cpp" line="85"/>
        <source>%1, being edited</source>
        <translation>%1，正在修改</translation>
    </message>
    <message>
        <location filename="../ui/DeviceItemWidget/DeviceItemWidget.cpp" line="94"/>
        <source>Switch: %1</source>
        <translation>交换机：%1</translation>
    </message>
    <message>
        <location filename="../ui/DeviceItemWidget/DeviceItemWidget.cpp" line="96"/>
        <source>Recorder: %1</source>
        <translation>录像机：%1</translation>
    </message>
    <message>
        <location filename="../ui/DeviceItemWidget/DeviceItemWidget.cpp" line="97"/>
        <source>Recording: %1</source>
        <translation>录像：%1</translation>
    </message>
    <message>
        <location filename="../ui/DeviceItemWidget/DeviceItemWidget.cpp" line="116"/>
        <source>Stream Counts : %1 x %2</source>
        <translation>码流数量：%1 x %2</translation>
    </message>
    <message>
        <location filename="../ui/DeviceItemWidget/DeviceItemWidget.cpp" line="117"/>
        <source>Stream Counts : %1</source>
        <translation>码流数量：%1</translation>
    </message>
    <message>
        <location filename="../ui/DeviceItemWidget/DeviceItemWidget.cpp" line="136"/>
        <location filename="../ui/DeviceItemWidget/DeviceItemWidget.cpp" line="212"/>
        <source>Frame Rate : %1</source>
        <translation>帧率：%1</translation>
    </message>
    <message>
        <location filename="../ui/DeviceItemWidget/DeviceItemWidget.cpp" line="137"/>
        <location filename="../ui/DeviceItemWidget/DeviceItemWidget.cpp" line="211"/>
        <source>Fixted Rate : %1 kbps</source>
        <translation>固定码率：%1 kbps</translation>
    </message>
    <message>
        <location filename="../ui/DeviceItemWidget/DeviceItemWidget.cpp" line="213"/>
        <location filename="../ui/DeviceItemWidget/DeviceItemWidget.cpp" line="220"/>
        <source>Resolution : %1</source>
        <translation>分辨率：%1</translation>
    </message>
    <message>
        <location filename="../ui/DeviceItemWidget/DeviceItemWidget.cpp" line="214"/>
        <location filename="../ui/DeviceItemWidget/DeviceItemWidget.cpp" line="221"/>
        <source>Encode Type : %1</source>
        <translation>编码类型：%1</translation>
    </message>
    <message>
        <location filename="../ui/DeviceItemWidget/DeviceItemWidget.cpp" line="219"/>
        <source>Variable Rate : %1 kbps</source>
        <translation>可变码率：%1 kbps</translation>
    </message>
    <message>
        <location filename="../ui/DeviceItemWidget/DeviceItemWidget.cpp" line="222"/>
        <source>Scene Type : %1</source>
        <translation>场景类型：%1</translation>
    </message>
    <message>
        <location filename="../ui/DeviceItemWidget/DeviceItemWidget.ui" line="41"/>
        <source>Editing</source>
        <translation>修改中</translation>
    </message>
</context>
<context>
    <name>EncodeingPage</name>
    <message>
        <location filename="../ui/EncodeingPage/EncodeingPage.ui" line="8"/>
        <source>EncodeingPage</source>
        <translation>编码参数页</translation>
    </message>
    <message>
        <location filename="../ui/EncodeingPage/EncodeingPage.ui" line="22"/>
        <source>No setting fits this link.</source>
        <translation>没有适合此链路的设置。</translation>
    </message>
    <message>
        <location filename="../ui/EncodeingPage/EncodeingPage.cpp" line="158"/>
        <source>Frame Rate</source>
        <translation>帧率</translation>
    </message>
    <message>
        <location filename="../ui/EncodeingPage/EncodeingPage.cpp" line="123"/>
        <source> Priority Calculate Result 1</source>
        <translation> 优先计算结果 1</translation>
    </message>
    <message>
        <location filename="../ui/EncodeingPage/EncodeingPage.cpp" line="123"/>
        <source> Priority Calculate Result 2</source>
        <translation> 优先计算结果 2</translation>
    </message>
    <message>
        <location filename="../ui/EncodeingPage/EncodeingPage.cpp" line="147"/>
        <location filename="../ui/EncodeingPage/EncodeingPage.cpp" line="149"/>
        <source>Resolution</source>
        <translation>分辨率</translation>
    </message>
    <message>
        <location filename="../ui/EncodeingPage/EncodeingPage.cpp" line="165"/>
        <source>Bit Rate (kbps)</source>
        <translation>码率（kbps）</translation>
    </message>
</context>
<context>
    <name>ExportMenuAction</name>
    <message>
        <location filename="../ui/ExportMenuAction/ExportMenuAction.ui" line="11"/>
        <source>ExportMenu</source>
        <translation>导出菜单</translation>
    </message>
    <message>
        <location filename="../ui/ExportMenuAction/ExportMenuAction.ui" line="22"/>
        <source>   Screenshot</source>
        <translation>   截图</translation>
    </message>
    <message>
        <location filename="../ui/ExportMenuAction/ExportMenuAction.ui" line="28"/>
        <source>   PDF</source>
        <translation>   PDF</translation>
    </message>
    <message>
        <location filename="../ui/ExportMenuAction/ExportMenuAction.ui" line="34"/>
        <source>   EXCEL</source>
        <translation>   EXCEL</translation>
    </message>
    <message>
        <location filename="../ui/ExportMenuAction/ExportMenuAction.ui" line="40"/>
        <source>   Groups as CSV...</source>
        <translation>   设备组 CSV...</translation>
    </message>
    <message>
        <location filename="../ui/ExportMenuAction/ExportMenuAction.ui" line="46"/>
        <source>   Site Details...</source>
        <translation>   站点信息...</translation>
    </message>
</context>
<context>
    <name>GroupImport</name>
    <message>
        <location filename="../ui/GroupImport.cpp" line="19"/>
        <location filename="../ui/GroupImport.cpp" line="52"/>
        <source>Import Groups</source>
        <translation>导入设备组</translation>
    </message>
    <message>
        <location filename="../ui/GroupImport.cpp" line="20"/>
        <source>%1 cannot be imported: %2</source>
        <translation>无法导入 %1：%2</translation>
    </message>
    <message>
        <location filename="../ui/GroupImport.cpp" line="31"/>
        <source>Paste Groups</source>
        <translation>粘贴设备组</translation>
    </message>
    <message>
        <location filename="../ui/GroupImport.cpp" line="31"/>
        <source>The clipboard holds no groups: %1</source>
        <translation>剪贴板中没有设备组：%1</translation>
    </message>
    <message>
        <location filename="../ui/GroupImport.cpp" line="35"/>
        <source>The clipboard</source>
        <translation>剪贴板</translation>
    </message>
    <message numerus="yes">
        <location filename="../ui/GroupImport.cpp" line="49"/>
        <source>%n group(s) added</source>
        <translation>
            <numerusform>已添加 %n 个设备组</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../ui/GroupImport.cpp" line="51"/>
        <source>, %n row(s) left out</source>
        <translation>
            <numerusform>，%n 行未导入</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../ui/GroupImport.cpp" line="52"/>
        <source>%1.</source>
        <comment>the end of a sentence</comment>
        <translation>%1。</translation>
    </message>
</context>
<context>
    <name>GroupImportDialog</name>
    <message>
        <location filename="../ui/GroupImportDialog/GroupImportDialog.ui" line="27"/>
        <source>Columns read as:</source>
        <translation>各列读作：</translation>
    </message>
    <message>
        <location filename="../ui/GroupImportDialog/GroupImportDialog.ui" line="49"/>
        <source>Rows:</source>
        <translation>各行：</translation>
    </message>
    <message>
        <location filename="../ui/GroupImportDialog/GroupImportDialog.cpp" line="70"/>
        <source>Row</source>
        <translation>行</translation>
    </message>
    <message>
        <location filename="../ui/GroupImportDialog/GroupImportDialog.cpp" line="70"/>
        <source>Outcome</source>
        <translation>结果</translation>
    </message>
    <message>
        <location filename="../ui/GroupImportDialog/GroupImportDialog.cpp" line="100"/>
        <source>Import Groups</source>
        <translation>导入设备组</translation>
    </message>
    <message>
        <location filename="../ui/GroupImportDialog/GroupImportDialog.cpp" line="107"/>
        <source>Rows and what they give</source>
        <translation>各行及其结果</translation>
    </message>
    <message>
        <location filename="../ui/GroupImportDialog/GroupImportDialog.cpp" line="112"/>
        <source>Columns read as</source>
        <translation>各列读作</translation>
    </message>
    <message numerus="yes">
        <location filename="../ui/GroupImportDialog/GroupImportDialog.cpp" line="138"/>
        <source>%1: %n row(s) after the header.</source>
        <translation>
            <numerusform>%1：表头之后有 %n 行。</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../ui/GroupImportDialog/GroupImportDialog.cpp" line="140"/>
        <source>The file is not UTF-8; it was read as GB18030, as Chinese spreadsheets write it.</source>
        <translation>该文件不是 UTF-8 编码，已按中文电子表格所用的 GB18030 编码读取。</translation>
    </message>
    <message>
        <location filename="../ui/GroupImportDialog/GroupImportDialog.cpp" line="166"/>
        <source>Column %1</source>
        <translation>第 %1 列</translation>
    </message>
    <message>
        <location filename="../ui/GroupImportDialog/GroupImportDialog.cpp" line="168"/>
        <source>Column %1, %2, read as</source>
        <translation>第 %1 列（%2）读作</translation>
    </message>
    <message>
        <location filename="../ui/GroupImportDialog/GroupImportDialog.cpp" line="212"/>
        <source>%1.</source>
        <comment>the end of a sentence</comment>
        <translation>%1。</translation>
    </message>
    <message>
        <location filename="../ui/GroupImportDialog/GroupImportDialog.cpp" line="76"/>
        <source>adds %1: %2, %3 × %4, %5 kbps</source>
        <translation>添加 %1：%2，%3 × %4，%5 kbps</translation>
    </message>
    <message numerus="yes">
        <location filename="../ui/GroupImportDialog/GroupImportDialog.cpp" line="209"/>
        <source>%n group(s) will be added</source>
        <translation>
            <numerusform>将添加 %n 个设备组</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../ui/GroupImportDialog/GroupImportDialog.cpp" line="211"/>
        <source>; %n row(s) left out</source>
        <translation>
            <numerusform>；%n 行不导入</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GroupRecording</name>
    <message>
        <location filename="../data/GroupRecording.cpp" line="52"/>
        <source>Events %1 %</source>
        <translation>事件 %1 %</translation>
    </message>
    <message numerus="yes">
        <location filename="../data/GroupRecording.cpp" line="54"/>
        <source>%n stream(s)</source>
        <translation>
            <numerusform>%n 路码流</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../data/GroupRecording.cpp" line="56"/>
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n 天</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../data/GroupRecording.cpp" line="63"/>
        <source>On events %1 %</source>
        <translation>事件录像 %1 %</translation>
    </message>
    <message>
        <location filename="../data/GroupRecording.cpp" line="64"/>
        <source>Continuous</source>
        <translation>连续</translation>
    </message>
    <message numerus="yes">
        <location filename="../data/GroupRecording.cpp" line="75"/>
        <source>%n recorded stream(s)</source>
        <translation>
            <numerusform>录制 %n 路码流</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../data/GroupRecording.cpp" line="76"/>
        <source>kept %n day(s)</source>
        <translation>
            <numerusform>保存 %n 天</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../data/GroupRecording.cpp" line="77"/>
        <source>kept for the site&apos;s retention</source>
        <translation>按站点保留天数保存</translation>
    </message>
    <message>
        <location filename="../data/GroupRecording.cpp" line="78"/>
        <source>%1, %2, %3</source>
        <translation>%1，%2，%3</translation>
    </message>
</context>
<context>
    <name>GroupRules</name>
    <message>
        <location filename="../data/GroupRules.cpp" line="36"/>
        <source>the channel count must be a whole number from 1 to 512.</source>
        <translation>通道数必须是 1 到 512 之间的整数。</translation>
    </message>
    <message>
        <location filename="../data/GroupRules.cpp" line="41"/>
        <source>the stream count must be a whole number from 1 to 512.</source>
        <translation>码流数必须是 1 到 512 之间的整数。</translation>
    </message>
    <message>
        <location filename="../data/GroupRules.cpp" line="46"/>
        <source>the bit rate must be a number of kbps from 0 to 204800.</source>
        <translation>码率必须是 0 到 204800 之间的 kbps 数值。</translation>
    </message>
    <message>
        <location filename="../data/GroupRules.cpp" line="51"/>
        <source>the number must be a whole number of 1 or more.</source>
        <translation>编号必须是大于等于 1 的整数。</translation>
    </message>
    <message>
        <location filename="../data/GroupRules.cpp" line="57"/>
        <source>the name is longer than 20 characters.</source>
        <translation>名称超过 20 个字符。</translation>
    </message>
    <message>
        <location filename="../data/GroupRules.cpp" line="59"/>
        <source>the name holds control characters.</source>
        <translation>名称中含有控制字符。</translation>
    </message>
    <message>
        <location filename="../data/GroupRules.cpp" line="70"/>
        <source>the resolution, frame rate, scene and encoding must be texts of at most 64 characters.</source>
        <translation>分辨率、帧率、场景和编码必须是不超过 64 个字符的文本。</translation>
    </message>
    <message>
        <location filename="../data/GroupRules.cpp" line="74"/>
        <source>a scene-rated group must name its scene.</source>
        <translation>按场景定码率的设备组必须指明场景。</translation>
    </message>
</context>
<context>
    <name>NetworkCheck</name>
    <message>
        <location filename="../cli/NetworkCheck.cpp" line="15"/>
        <source>Switch %1: uplink %2 of %3 (%4), %5</source>
        <translation>交换机 %1：上行链路 %2 / %3（%4），%5</translation>
    </message>
    <message>
        <location filename="../cli/NetworkCheck.cpp" line="20"/>
        <source>Switch %1: PoE %2 W of %3 W, %4</source>
        <translation>交换机 %1：PoE %2 W / %3 W，%4</translation>
    </message>
    <message>
        <location filename="../cli/NetworkCheck.cpp" line="32"/>
        <source>Recorder %1: incoming %2 of %3 (%4), %5</source>
        <translation>录像机 %1：接入 %2 / %3（%4），%5</translation>
    </message>
    <message>
        <location filename="../cli/NetworkCheck.cpp" line="38"/>
        <source>Recorder %1: storage %2 of %3 usable</source>
        <translation>录像机 %1：存储 %2 / 可用 %3</translation>
    </message>
    <message>
        <location filename="../cli/NetworkCheck.cpp" line="42"/>
        <source>%1, %2 short, %3</source>
        <translation>%1，缺少 %2，%3</translation>
    </message>
    <message>
        <location filename="../cli/NetworkCheck.cpp" line="46"/>
        <source>%1, %2 of %3 days fit, %4</source>
        <translation>%1，可保存 %2 / %3 天，%4</translation>
    </message>
</context>
<context>
    <name>NetworkPlanPage</name>
    <message>
        <location filename="../ui/NetworkPlanPage/NetworkPlanPage.ui" line="12"/>
        <source>Network plan:</source>
        <translation>网络规划：</translation>
    </message>
    <message>
        <location filename="../ui/NetworkPlanPage/NetworkPlanPage.ui" line="12"/>
        <source>Link speeds are decimal: 1 Mbps is 1000 kbps.</source>
        <translation>链路速率按十进制计算：1 Mbps 为 1000 kbps。</translation>
    </message>
    <message>
        <location filename="../ui/NetworkPlanPage/NetworkPlanPage.ui" line="12"/>
        <location filename="../ui/NetworkPlanPage/NetworkPlanPage.cpp" line="134"/>
        <source>Switches</source>
        <translation>交换机</translation>
    </message>
    <message>
        <location filename="../ui/NetworkPlanPage/NetworkPlanPage.ui" line="12"/>
        <source>Add Switch...</source>
        <translation>添加交换机...</translation>
    </message>
    <message>
        <location filename="../ui/NetworkPlanPage/NetworkPlanPage.ui" line="12"/>
        <location filename="../ui/NetworkPlanPage/NetworkPlanPage.ui" line="19"/>
        <source>Change...</source>
        <translation>更改...</translation>
    </message>
    <message>
        <location filename="../ui/NetworkPlanPage/NetworkPlanPage.ui" line="12"/>
        <location filename="../ui/NetworkPlanPage/NetworkPlanPage.ui" line="19"/>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <location filename="../ui/NetworkPlanPage/NetworkPlanPage.ui" line="12"/>
        <source>Propose Encoding</source>
        <translation>推荐编码</translation>
    </message>
    <message>
        <location filename="../ui/NetworkPlanPage/NetworkPlanPage.ui" line="19"/>
        <location filename="../ui/NetworkPlanPage/NetworkPlanPage.cpp" line="136"/>
        <source>Recorders</source>
        <translation>录像机</translation>
    </message>
    <message>
        <location filename="../ui/NetworkPlanPage/NetworkPlanPage.ui" line="19"/>
        <source>Add Recorder...</source>
        <translation>添加录像机...</translation>
    </message>
    <message>
        <location filename="../ui/NetworkPlanPage/NetworkPlanPage.ui" line="19"/>
        <source>Place Groups...</source>
        <translation>分配设备组...</translation>
    </message>
    <message>
        <location filename="../ui/NetworkPlanPage/NetworkPlanPage.ui" line="26"/>
        <location filename="../ui/NetworkPlanPage/NetworkPlanPage.cpp" line="138"/>
        <source>Groups</source>
        <translation>设备组</translation>
    </message>
    <message>
        <location filename="../ui/NetworkPlanPage/NetworkPlanPage.ui" line="26"/>
        <source>Split...</source>
        <translation>拆分...</translation>
    </message>
    <message>
        <location filename="../ui/NetworkPlanPage/NetworkPlanPage.ui" line="26"/>
        <source>Recording...</source>
        <translation>录像...</translation>
    </message>
    <message>
        <location filename="../ui/NetworkPlanPage/NetworkPlanPage.ui" line="33"/>
        <source>Switch:</source>
        <translation>交换机：</translation>
    </message>
    <message>
        <location filename="../ui/NetworkPlanPage/NetworkPlanPage.ui" line="33"/>
        <source>Put on Switch</source>
        <translation>接到交换机</translation>
    </message>
    <message>
        <location filename="../ui/NetworkPlanPage/NetworkPlanPage.ui" line="33"/>
        <source>Recorder:</source>
        <translation>录像机：</translation>
    </message>
    <message>
        <location filename="../ui/NetworkPlanPage/NetworkPlanPage.ui" line="33"/>
        <source>Put on Recorder</source>
        <translation>接到录像机</translation>
    </message>
    <message>
        <location filename="../ui/NetworkPlanPage/NetworkPlanPage.ui" line="26"/>
        <source>PoE class:</source>
        <translation>PoE 等级：</translation>
    </message>
    <message>
        <location filename="../ui/NetworkPlanPage/NetworkPlanPage.ui" line="26"/>
        <source>Set</source>
        <translation>设置</translation>
    </message>
    <message>
        <location filename="../ui/NetworkPlanPage/NetworkPlanPage.cpp" line="72"/>
        <location filename="../ui/NetworkPlanPage/NetworkPlanPage.cpp" line="307"/>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <location filename="../ui/NetworkPlanPage/NetworkPlanPage.cpp" line="73"/>
        <source>Class %1 (%2 W)</source>
        <translation>等级 %1（%2 W）</translation>
    </message>
    <message>
        <location filename="../ui/NetworkPlanPage/NetworkPlanPage.cpp" line="110"/>
        <location filename="../ui/NetworkPlanPage/NetworkPlanPage.cpp" line="114"/>
        <source>Switch</source>
        <translation>交换机</translation>
    </message>
    <message>
        <location filename="../ui/NetworkPlanPage/NetworkPlanPage.cpp" line="110"/>
        <source>Uplink</source>
        <translation>上行链路</translation>
    </message>
    <message>
        <location filename="../ui/NetworkPlanPage/NetworkPlanPage.cpp" line="110"/>
        <source>Load</source>
        <translation>负载</translation>
    </message>
    <message>
        <location filename="../ui/NetworkPlanPage/NetworkPlanPage.cpp" line="110"/>
        <location filename="../ui/NetworkPlanPage/NetworkPlanPage.cpp" line="111"/>
        <source>Use</source>
        <translation>占用</translation>
    </message>
    <message>
        <location filename="../ui/NetworkPlanPage/NetworkPlanPage.cpp" line="110"/>
        <source>PoE</source>
        <translation>PoE</translation>
    </message>
    <message>
        <location filename="../ui/NetworkPlanPage/NetworkPlanPage.cpp" line="110"/>
        <location filename="../ui/NetworkPlanPage/NetworkPlanPage.cpp" line="112"/>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <location filename="../ui/NetworkPlanPage/NetworkPlanPage.cpp" line="111"/>
        <location filename="../ui/NetworkPlanPage/NetworkPlanPage.cpp" line="114"/>
        <source>Recorder</source>
        <translation>录像机</translation>
    </message>
    <message>
        <location filename="../ui/NetworkPlanPage/NetworkPlanPage.cpp" line="111"/>
        <source>Limit</source>
        <translation>上限</translation>
    </message>
    <message>
        <location filename="../ui/NetworkPlanPage/NetworkPlanPage.cpp" line="111"/>
        <source>Incoming</source>
        <translation>接入</translation>
    </message>
    <message>
        <location filename="../ui/NetworkPlanPage/NetworkPlanPage.cpp" line="111"/>
        <source>Usable</source>
        <translation>可用</translation>
    </message>
    <message>
        <location filename="../ui/NetworkPlanPage/NetworkPlanPage.cpp" line="112"/>
        <source>Needed</source>
        <translation>所需</translation>
    </message>
    <message>
        <location filename="../ui/NetworkPlanPage/NetworkPlanPage.cpp" line="112"/>
        <source>Days that fit</source>
        <translation>可保存天数</translation>
    </message>
    <message>
        <location filename="../ui/NetworkPlanPage/NetworkPlanPage.cpp" line="114"/>
        <source>Group</source>
        <translation>设备组</translation>
    </message>
    <message>
        <location filename="../ui/NetworkPlanPage/NetworkPlanPage.cpp" line="114"/>
        <source>Channels</source>
        <translation>通道数</translation>
    </message>
    <message>
        <location filename="../ui/NetworkPlanPage/NetworkPlanPage.cpp" line="114"/>
        <source>Bandwidth</source>
        <translation>带宽</translation>
    </message>
    <message>
        <location filename="../ui/NetworkPlanPage/NetworkPlanPage.cpp" line="114"/>
        <source>PoE class</source>
        <translation>PoE 等级</translation>
    </message>
    <message>
        <location filename="../ui/NetworkPlanPage/NetworkPlanPage.cpp" line="115"/>
        <source>Recording</source>
        <translation>录像</translation>
    </message>
    <message>
        <location filename="../ui/NetworkPlanPage/NetworkPlanPage.cpp" line="135"/>
        <source>Enter changes the switch, Delete removes it</source>
        <translation>Enter 键更改交换机，Delete 键移除交换机</translation>
    </message>
    <message>
        <location filename="../ui/NetworkPlanPage/NetworkPlanPage.cpp" line="137"/>
        <source>Enter changes the recorder, Delete removes it</source>
        <translation>Enter 键更改录像机，Delete 键移除录像机</translation>
    </message>
    <message>
        <location filename="../ui/NetworkPlanPage/NetworkPlanPage.cpp" line="139"/>
        <source>Choose several groups to put them on a switch or a recorder at once</source>
        <translation>可同时选择多个设备组，一次接到同一台交换机或录像机</translation>
    </message>
    <message>
        <location filename="../ui/NetworkPlanPage/NetworkPlanPage.cpp" line="143"/>
        <source>Set the PoE class</source>
        <translation>设置 PoE 等级</translation>
    </message>
    <message>
        <location filename="../ui/NetworkPlanPage/NetworkPlanPage.cpp" line="144"/>
        <source>Proposes the encoding that fits the switch&apos;s uplink</source>
        <translation>推荐适合该交换机上行链路的编码参数</translation>
    </message>
    <message>
        <location filename="../ui/NetworkPlanPage/NetworkPlanPage.cpp" line="145"/>
        <source>How the chosen groups are recorded, and for how long</source>
        <translation>选中设备组的录像方式和保存时间</translation>
    </message>
    <message>
        <location filename="../ui/NetworkPlanPage/NetworkPlanPage.cpp" line="146"/>
        <source>Puts every group without a recorder on a recorder with room</source>
        <translation>把每个尚无录像机的设备组分配到有余量的录像机</translation>
    </message>
    <message>
        <location filename="../ui/NetworkPlanPage/NetworkPlanPage.cpp" line="238"/>
        <source>%1 of %2 W</source>
        <translation>%1 / %2 W</translation>
    </message>
    <message>
        <location filename="../ui/NetworkPlanPage/NetworkPlanPage.cpp" line="239"/>
        <source>%1 W, not checked</source>
        <translation>%1 W，不检查</translation>
    </message>
    <message>
        <location filename="../ui/NetworkPlanPage/NetworkPlanPage.cpp" line="243"/>
        <source>The cameras draw more power than the PoE budget.</source>
        <translation>摄像机的功耗超过了 PoE 预算。</translation>
    </message>
    <message>
        <location filename="../ui/NetworkPlanPage/NetworkPlanPage.cpp" line="244"/>
        <source>The uplink needs %1.</source>
        <translation>上行链路需要 %1。</translation>
    </message>
    <message>
        <location filename="../ui/NetworkPlanPage/NetworkPlanPage.cpp" line="265"/>
        <source>Its groups keep their recordings for days of their own.</source>
        <translation>其设备组按各自的天数保存录像。</translation>
    </message>
    <message>
        <location filename="../ui/NetworkPlanPage/NetworkPlanPage.cpp" line="266"/>
        <source>The recorder keeps %1 days.</source>
        <translation>录像机可保存 %1 天。</translation>
    </message>
    <message>
        <location filename="../ui/NetworkPlanPage/NetworkPlanPage.cpp" line="268"/>
        <source>The groups send more than the recorder takes in.</source>
        <translation>设备组发送的码流超过了录像机的接入带宽。</translation>
    </message>
    <message>
        <location filename="../ui/NetworkPlanPage/NetworkPlanPage.cpp" line="270"/>
        <source>The disks do not hold what its groups keep.</source>
        <translation>硬盘保存不了其设备组要保存的录像。</translation>
    </message>
    <message>
        <location filename="../ui/NetworkPlanPage/NetworkPlanPage.cpp" line="272"/>
        <source>The disks do not hold %1 days.</source>
        <translation>硬盘容量不足以保存 %1 天。</translation>
    </message>
    <message>
        <location filename="../ui/NetworkPlanPage/NetworkPlanPage.cpp" line="350"/>
        <source>Load %1%</source>
        <translation>负载 %1%</translation>
    </message>
    <message>
        <location filename="../ui/NetworkPlanPage/NetworkPlanPage.cpp" line="383"/>
        <source>Switch %1</source>
        <translation>交换机 %1</translation>
    </message>
    <message numerus="yes">
        <location filename="../ui/NetworkPlanPage/NetworkPlanPage.cpp" line="460"/>
        <source>%n new recorder(s) opened.</source>
        <translation>
            <numerusform>新增了 %n 台录像机。</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../ui/NetworkPlanPage/NetworkPlanPage.cpp" line="462"/>
        <source>Left without a recorder:</source>
        <translation>未分配录像机：</translation>
    </message>
    <message>
        <location filename="../ui/NetworkPlanPage/NetworkPlanPage.cpp" line="463"/>
        <source>Place Groups</source>
        <translation>分配设备组</translation>
    </message>
</context>
<context>
    <name>NetworkPlanner</name>
    <message>
        <location filename="../data/NetworkPlan.cpp" line="168"/>
        <source>fits</source>
        <translation>正常</translation>
    </message>
    <message>
        <location filename="../data/NetworkPlan.cpp" line="170"/>
        <source>busy</source>
        <translation>繁忙</translation>
    </message>
    <message>
        <location filename="../data/NetworkPlan.cpp" line="172"/>
        <source>over</source>
        <translation>超出</translation>
    </message>
    <message>
        <location filename="../data/NetworkPlan.cpp" line="205"/>
        <source>RAID 1 takes exactly 2 bays.</source>
        <translation>RAID 1 需要正好 2 个盘位。</translation>
    </message>
    <message>
        <location filename="../data/NetworkPlan.cpp" line="207"/>
        <source>RAID 5 takes at least 3 bays.</source>
        <translation>RAID 5 至少需要 3 个盘位。</translation>
    </message>
    <message>
        <location filename="../data/NetworkPlan.cpp" line="209"/>
        <source>RAID 6 takes at least 4 bays.</source>
        <translation>RAID 6 至少需要 4 个盘位。</translation>
    </message>
    <message>
        <location filename="../data/NetworkPlan.cpp" line="213"/>
        <source>RAID 10 takes an even number of at least 4 bays.</source>
        <translation>RAID 10 需要至少 4 个且为偶数的盘位。</translation>
    </message>
    <message>
        <location filename="../data/NetworkPlan.cpp" line="248"/>
        <source>Recorder %1</source>
        <translation>录像机 %1</translation>
    </message>
    <message>
        <location filename="../data/NetworkPlan.cpp" line="312"/>
        <source>%1 needs %2; a recorder takes %3</source>
        <translation>%1 需要 %2；一台录像机只能接入 %3</translation>
    </message>
    <message>
        <location filename="../data/NetworkPlan.cpp" line="315"/>
        <source>%1 needs %2 TB for the retention; a recorder holds %3 TB</source>
        <translation>%1 在保留天数内需要 %2 TB；一台录像机只能容纳 %3 TB</translation>
    </message>
    <message>
        <location filename="../data/NetworkPlan.cpp" line="347"/>
        <source>A name has 1 to 40 characters.</source>
        <translation>名称为 1 到 40 个字符。</translation>
    </message>
    <message>
        <location filename="../data/NetworkPlan.cpp" line="350"/>
        <source>The name %1 is taken.</source>
        <translation>名称 %1 已被使用。</translation>
    </message>
</context>
<context>
    <name>NetworkSwitchDialog</name>
    <message>
        <location filename="../ui/NetworkSwitchDialog/NetworkSwitchDialog.ui" line="18"/>
        <source>Name:</source>
        <translation>名称：</translation>
    </message>
    <message>
        <location filename="../ui/NetworkSwitchDialog/NetworkSwitchDialog.ui" line="28"/>
        <source>Uplink:</source>
        <translation>上行链路：</translation>
    </message>
    <message>
        <location filename="../ui/NetworkSwitchDialog/NetworkSwitchDialog.ui" line="34"/>
        <source> Mbps</source>
        <translation> Mbps</translation>
    </message>
    <message>
        <location filename="../ui/NetworkSwitchDialog/NetworkSwitchDialog.ui" line="42"/>
        <source>PoE budget:</source>
        <translation>PoE 预算：</translation>
    </message>
    <message>
        <location filename="../ui/NetworkSwitchDialog/NetworkSwitchDialog.ui" line="48"/>
        <source> W</source>
        <translation> W</translation>
    </message>
    <message>
        <location filename="../ui/NetworkSwitchDialog/NetworkSwitchDialog.cpp" line="14"/>
        <source>Add Switch</source>
        <translation>添加交换机</translation>
    </message>
    <message>
        <location filename="../ui/NetworkSwitchDialog/NetworkSwitchDialog.cpp" line="14"/>
        <source>Change Switch</source>
        <translation>更改交换机</translation>
    </message>
    <message>
        <location filename="../ui/NetworkSwitchDialog/NetworkSwitchDialog.cpp" line="22"/>
        <source>Usual uplinks: 100, 1000 or 10000 Mbps</source>
        <translation>常用上行链路：100、1000 或 10000 Mbps</translation>
    </message>
    <message>
        <location filename="../ui/NetworkSwitchDialog/NetworkSwitchDialog.cpp" line="24"/>
        <source>Not checked</source>
        <translation>不检查</translation>
    </message>
</context>
<context>
    <name>RecorderDialog</name>
    <message>
        <location filename="../ui/RecorderDialog/RecorderDialog.ui" line="18"/>
        <source>Name:</source>
        <translation>名称：</translation>
    </message>
    <message>
        <location filename="../ui/RecorderDialog/RecorderDialog.ui" line="28"/>
        <source>Incoming limit:</source>
        <translation>接入带宽上限：</translation>
    </message>
    <message>
        <location filename="../ui/RecorderDialog/RecorderDialog.ui" line="34"/>
        <source> Mbps</source>
        <translation> Mbps</translation>
    </message>
    <message>
        <location filename="../ui/RecorderDialog/RecorderDialog.ui" line="39"/>
        <source>Disk bays:</source>
        <translation>盘位数：</translation>
    </message>
    <message>
        <location filename="../ui/RecorderDialog/RecorderDialog.ui" line="49"/>
        <source>Disk size:</source>
        <translation>硬盘容量：</translation>
    </message>
    <message>
        <location filename="../ui/RecorderDialog/RecorderDialog.ui" line="55"/>
        <source> TB</source>
        <translation> TB</translation>
    </message>
    <message>
        <location filename="../ui/RecorderDialog/RecorderDialog.ui" line="61"/>
        <source>RAID:</source>
        <translation>RAID：</translation>
    </message>
    <message>
        <location filename="../ui/RecorderDialog/RecorderDialog.cpp" line="18"/>
        <source>Add Recorder</source>
        <translation>添加录像机</translation>
    </message>
    <message>
        <location filename="../ui/RecorderDialog/RecorderDialog.cpp" line="20"/>
        <source>Change Recorder</source>
        <translation>更改录像机</translation>
    </message>
    <message>
        <location filename="../ui/RecorderDialog/RecorderDialog.cpp" line="22"/>
        <source>Place Groups on Recorders</source>
        <translation>把设备组分配到录像机</translation>
    </message>
    <message>
        <location filename="../ui/RecorderDialog/RecorderDialog.cpp" line="49"/>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <location filename="../ui/RecorderDialog/RecorderDialog.cpp" line="49"/>
        <source>RAID 1</source>
        <translation>RAID 1</translation>
    </message>
    <message>
        <location filename="../ui/RecorderDialog/RecorderDialog.cpp" line="49"/>
        <source>RAID 5</source>
        <translation>RAID 5</translation>
    </message>
    <message>
        <location filename="../ui/RecorderDialog/RecorderDialog.cpp" line="49"/>
        <source>RAID 6</source>
        <translation>RAID 6</translation>
    </message>
    <message>
        <location filename="../ui/RecorderDialog/RecorderDialog.cpp" line="49"/>
        <source>RAID 10</source>
        <translation>RAID 10</translation>
    </message>
    <message>
        <location filename="../ui/RecorderDialog/RecorderDialog.cpp" line="95"/>
        <source>Usable: %1 TB</source>
        <translation>可用：%1 TB</translation>
    </message>
</context>
<context>
    <name>RecordingDialog</name>
    <message>
        <location filename="../ui/RecordingDialog/RecordingDialog.ui" line="18"/>
        <source>Records:</source>
        <translation>录像方式：</translation>
    </message>
    <message>
        <location filename="../ui/RecordingDialog/RecordingDialog.ui" line="28"/>
        <source>Events fill:</source>
        <translation>事件占比：</translation>
    </message>
    <message>
        <location filename="../ui/RecordingDialog/RecordingDialog.ui" line="38"/>
        <source>Recorded streams:</source>
        <translation>录制码流数：</translation>
    </message>
    <message>
        <location filename="../ui/RecordingDialog/RecordingDialog.ui" line="48"/>
        <source>Kept for:</source>
        <translation>保存天数：</translation>
    </message>
    <message>
        <location filename="../ui/RecordingDialog/RecordingDialog.cpp" line="17"/>
        <source>Recording</source>
        <translation>录像</translation>
    </message>
    <message>
        <location filename="../ui/RecordingDialog/RecordingDialog.cpp" line="24"/>
        <source>Continuously</source>
        <translation>连续录像</translation>
    </message>
    <message>
        <location filename="../ui/RecordingDialog/RecordingDialog.cpp" line="24"/>
        <source>On events</source>
        <translation>事件录像</translation>
    </message>
    <message>
        <location filename="../ui/RecordingDialog/RecordingDialog.cpp" line="26"/>
        <source> % of the time</source>
        <translation> % 的时间</translation>
    </message>
    <message>
        <location filename="../ui/RecordingDialog/RecordingDialog.cpp" line="28"/>
        <source>How many streams of each channel the recorder stores</source>
        <translation>录像机保存每个通道的几路码流</translation>
    </message>
    <message numerus="yes">
        <location filename="../ui/RecordingDialog/RecordingDialog.cpp" line="30"/>
        <source>The site&apos;s %n day(s)</source>
        <translation>
            <numerusform>按站点的 %n 天</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../ui/RecordingDialog/RecordingDialog.cpp" line="70"/>
        <source> day(s)</source>
        <translation>
            <numerusform> 天</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../ui/RecordingDialog/RecordingDialog.cpp" line="34"/>
        <source>A recorder takes in the recorded streams all the time; on events it stores only the share events fill.</source>
        <translation>录像机始终接收要录制的码流；事件录像时只保存事件所占的那部分时间。</translation>
    </message>
</context>
<context>
    <name>ReportFiles</name>
    <message>
        <location filename="../report/ReportFiles.cpp" line="14"/>
        <source>%1 could not be written: %2</source>
        <translation>无法写入 %1：%2</translation>
    </message>
    <message>
        <location filename="../report/ReportFiles.cpp" line="67"/>
        <source>the picture could not be made.</source>
        <translation>无法生成图片。</translation>
    </message>
</context>
<context>
    <name>ScenceSelector</name>
    <message>
        <location filename="../ui/ScenceSelector/ScenceSelector.ui" line="9"/>
        <source>ScenceSelector</source>
        <translation>场景选择器</translation>
    </message>
    <message>
        <location filename="../ui/ScenceSelector/ScenceSelector.ui" line="20"/>
        <source>Scence:</source>
        <translation>场景：</translation>
    </message>
    <message>
        <location filename="../ui/ScenceSelector/ScenceSelector.ui" line="50"/>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-weight:600; color:#acacac;&quot;&gt;Get Picture Failure&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-weight:600; color:#acacac;&quot;&gt;获取图片失败&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location filename="../ui/ScenceSelector/ScenceSelector.cpp" line="38"/>
        <source>Scene</source>
        <translation>场景</translation>
    </message>
    <message>
        <location filename="../ui/ScenceSelector/ScenceSelector.cpp" line="161"/>
        <source>Get Picture Failure</source>
        <translation>获取图片失败</translation>
    </message>
</context>
<context>
    <name>SectionBar</name>
    <message>
        <location filename="../ui/SectionBar/SectionBar.ui" line="9"/>
        <source>SectionBar</source>
        <translation>功能栏</translation>
    </message>
    <message>
        <location filename="../ui/SectionBar/SectionBar.ui" line="31"/>
        <source>Bandwidth</source>
        <translation>带宽</translation>
    </message>
    <message>
        <location filename="../ui/SectionBar/SectionBar.ui" line="47"/>
        <source>Encoidng</source>
        <translation>编码</translation>
    </message>
    <message>
        <location filename="../ui/SectionBar/SectionBar.ui" line="63"/>
        <source>Network</source>
        <translation>网络</translation>
    </message>
    <message>
        <location filename="../ui/SectionBar/SectionBar.cpp" line="29"/>
        <location filename="../ui/SectionBar/SectionBar.cpp" line="31"/>
        <source>Export a report</source>
        <translation>导出报告</translation>
    </message>
    <message>
        <location filename="../ui/SectionBar/SectionBar.cpp" line="30"/>
        <source>Export</source>
        <translation>导出</translation>
    </message>
</context>
<context>
    <name>SiteDetailsDialog</name>
    <message>
        <location filename="../ui/SiteDetailsDialog/SiteDetailsDialog.ui" line="18"/>
        <source>Site name :</source>
        <translation>站点名称：</translation>
    </message>
    <message>
        <location filename="../ui/SiteDetailsDialog/SiteDetailsDialog.ui" line="28"/>
        <source>Customer :</source>
        <translation>客户：</translation>
    </message>
    <message>
        <location filename="../ui/SiteDetailsDialog/SiteDetailsDialog.ui" line="38"/>
        <source>Address :</source>
        <translation>地址：</translation>
    </message>
    <message>
        <location filename="../ui/SiteDetailsDialog/SiteDetailsDialog.ui" line="48"/>
        <source>Planner :</source>
        <translation>规划人员：</translation>
    </message>
    <message>
        <location filename="../ui/SiteDetailsDialog/SiteDetailsDialog.ui" line="58"/>
        <source>Notes :</source>
        <translation>备注：</translation>
    </message>
    <message>
        <location filename="../ui/SiteDetailsDialog/SiteDetailsDialog.cpp" line="13"/>
        <source>Site Details</source>
        <translation>站点信息</translation>
    </message>
</context>
<context>
    <name>SiteDocument</name>
    <message>
        <location filename="../site/SiteDocument.cpp" line="53"/>
        <source>Untitled</source>
        <translation>未命名</translation>
    </message>
</context>
<context>
    <name>SiteFile</name>
    <message>
        <location filename="../data/SiteFile.cpp" line="76"/>
        <source>the name is not a text.</source>
        <translation>名称不是文本。</translation>
    </message>
    <message>
        <location filename="../data/SiteFile.cpp" line="83"/>
        <source>the device type must be IPC or DVR.</source>
        <translation>设备类型必须是 IPC 或 DVR。</translation>
    </message>
    <message>
        <location filename="../data/SiteFile.cpp" line="95"/>
        <source>the rate mode must be fixed or scene.</source>
        <translation>码率方式必须是 fixed 或 scene。</translation>
    </message>
    <message>
        <location filename="../data/SiteFile.cpp" line="103"/>
        <source>the resolution, frame rate, scene and encoding must be texts.</source>
        <translation>分辨率、帧率、场景和编码必须是文本。</translation>
    </message>
    <message>
        <location filename="../data/SiteFile.cpp" line="133"/>
        <source>The file holds no list of groups.</source>
        <translation>文件中没有设备组列表。</translation>
    </message>
    <message>
        <location filename="../data/SiteFile.cpp" line="138"/>
        <source>The file holds %1 groups; a site holds at most 100000.</source>
        <translation>该文件包含 %1 个设备组；一个站点最多 100000 个设备组。</translation>
    </message>
    <message>
        <location filename="../data/SiteFile.cpp" line="151"/>
        <source>the group is not a JSON object.</source>
        <translation>该设备组不是 JSON 对象。</translation>
    </message>
    <message>
        <location filename="../data/SiteFile.cpp" line="153"/>
        <source>the number %1 is used by an earlier group.</source>
        <translation>编号 %1 已被前面的设备组使用。</translation>
    </message>
    <message>
        <location filename="../data/SiteFile.cpp" line="155"/>
        <location filename="../data/SiteFile.cpp" line="363"/>
        <source>Group %1 (&quot;%2&quot;): %3</source>
        <translation>第 %1 个设备组（“%2”）：%3</translation>
    </message>
    <message>
        <location filename="../data/SiteFile.cpp" line="163"/>
        <source>Control characters in the texts of its groups were replaced by spaces.</source>
        <translation>设备组文本中的控制字符已替换为空格。</translation>
    </message>
    <message>
        <location filename="../data/SiteFile.cpp" line="173"/>
        <source>the name must be a text of 1 to 40 characters.</source>
        <translation>名称必须是 1 到 40 个字符的文本。</translation>
    </message>
    <message>
        <location filename="../data/SiteFile.cpp" line="175"/>
        <source>the name is used by an earlier one.</source>
        <translation>该名称已被前面的一项使用。</translation>
    </message>
    <message>
        <location filename="../data/SiteFile.cpp" line="192"/>
        <source>the uplink must be a whole number of Mbps from 1 to 400000.</source>
        <translation>上行链路必须是 1 到 400000 之间的整数 Mbps。</translation>
    </message>
    <message>
        <location filename="../data/SiteFile.cpp" line="198"/>
        <source>the PoE budget must be a whole number of W from 0 to 10000.</source>
        <translation>PoE 预算必须是 0 到 10000 之间的整数 W。</translation>
    </message>
    <message>
        <location filename="../data/SiteFile.cpp" line="209"/>
        <source>the incoming bandwidth must be a whole number of Mbps from 1 to 100000.</source>
        <translation>接入带宽必须是 1 到 100000 之间的整数 Mbps。</translation>
    </message>
    <message>
        <location filename="../data/SiteFile.cpp" line="212"/>
        <source>the disk bays must be a whole number from 1 to 128.</source>
        <translation>盘位数必须是 1 到 128 之间的整数。</translation>
    </message>
    <message>
        <location filename="../data/SiteFile.cpp" line="216"/>
        <source>the disk size must be a number of TB from 0.5 to 100.</source>
        <translation>硬盘容量必须是 0.5 到 100 之间的 TB 数。</translation>
    </message>
    <message>
        <location filename="../data/SiteFile.cpp" line="219"/>
        <source>the RAID level must be none, raid1, raid5, raid6 or raid10.</source>
        <translation>RAID 级别必须是 none、raid1、raid5、raid6 或 raid10。</translation>
    </message>
    <message>
        <location filename="../data/SiteFile.cpp" line="255"/>
        <source>it is not a JSON object.</source>
        <translation>它不是 JSON 对象。</translation>
    </message>
    <message>
        <location filename="../data/SiteFile.cpp" line="259"/>
        <source>%1 %2 (&quot;%3&quot;): %4</source>
        <translation>第 %2 台%1（“%3”）：%4</translation>
    </message>
    <message>
        <location filename="../data/SiteFile.cpp" line="294"/>
        <source>the switch &quot;%1&quot; is not one of the site&apos;s switches.</source>
        <translation>交换机“%1”不是本站点的交换机。</translation>
    </message>
    <message>
        <location filename="../data/SiteFile.cpp" line="297"/>
        <source>the recorder &quot;%1&quot; is not one of the site&apos;s recorders.</source>
        <translation>录像机“%1”不是本站点的录像机。</translation>
    </message>
    <message>
        <location filename="../data/SiteFile.cpp" line="302"/>
        <source>the PoE class must be a whole number from 0 to 8.</source>
        <translation>PoE 等级必须是 0 到 8 之间的整数。</translation>
    </message>
    <message>
        <location filename="../data/SiteFile.cpp" line="304"/>
        <source>only a group of IP cameras has a PoE class.</source>
        <translation>只有网络摄像机（IPC）设备组才有 PoE 等级。</translation>
    </message>
    <message>
        <location filename="../data/SiteFile.cpp" line="328"/>
        <source>the recording is not a JSON object.</source>
        <translation>录像设置不是 JSON 对象。</translation>
    </message>
    <message>
        <location filename="../data/SiteFile.cpp" line="335"/>
        <source>the recording mode must be &quot;continuous&quot; or &quot;events&quot;.</source>
        <translation>录像方式必须是“continuous”或“events”。</translation>
    </message>
    <message>
        <location filename="../data/SiteFile.cpp" line="340"/>
        <source>the event share must be a whole percent from 1 to 100.</source>
        <translation>事件占比必须是 1 到 100 之间的整数百分比。</translation>
    </message>
    <message>
        <location filename="../data/SiteFile.cpp" line="342"/>
        <source>the recorded streams must be a whole number from 1 to the group&apos;s %1 streams.</source>
        <translation>录制码流数必须是 1 到该设备组的 %1 路码流之间的整数。</translation>
    </message>
    <message>
        <location filename="../data/SiteFile.cpp" line="347"/>
        <source>the retention must be null or a whole number of days from 1 to 3650.</source>
        <translation>保存天数必须为 null 或 1 到 3650 之间的整数天。</translation>
    </message>
    <message>
        <location filename="../data/SiteFile.cpp" line="375"/>
        <source>The site details are not a JSON object.</source>
        <translation>站点信息不是 JSON 对象。</translation>
    </message>
    <message>
        <location filename="../data/SiteFile.cpp" line="385"/>
        <source>The site detail &quot;%1&quot; must be a text of at most 2000 characters.</source>
        <translation>站点信息“%1”必须是不超过 2000 个字符的文本。</translation>
    </message>
    <message>
        <location filename="../data/SiteFile.cpp" line="398"/>
        <source>The retention must be a whole number of days from 1 to 3650.</source>
        <translation>保留天数必须是 1 到 3650 之间的整数。</translation>
    </message>
    <message>
        <location filename="../data/SiteFile.cpp" line="407"/>
        <source>The recording time must be a whole number of hours from 1 to 24 a day.</source>
        <translation>每天录像时间必须是 1 到 24 之间的整数小时。</translation>
    </message>
    <message>
        <location filename="../data/SiteFile.cpp" line="452"/>
        <source>The file is not a site file of this program: its &quot;format&quot; is not &quot;kestrow-bandwidth-site&quot;.</source>
        <translation>该文件不是本程序的站点文件：其 &quot;format&quot; 不是 &quot;kestrow-bandwidth-site&quot;。</translation>
    </message>
    <message>
        <location filename="../data/SiteFile.cpp" line="457"/>
        <source>The file gives no valid site file version.</source>
        <translation>该文件没有有效的站点文件版本号。</translation>
    </message>
    <message>
        <location filename="../data/SiteFile.cpp" line="461"/>
        <source>The file is a site file of version %1; this program reads versions 1 and 2 only. Open it with a newer version of the program.</source>
        <translation>该文件是第 %1 版站点文件；本程序只能读取第 1 版和第 2 版。请用较新版本的程序打开。</translation>
    </message>
    <message>
        <location filename="../data/SiteFile.cpp" line="561"/>
        <source>The file is empty.</source>
        <translation>文件为空。</translation>
    </message>
    <message>
        <location filename="../data/SiteFile.cpp" line="567"/>
        <source>The file is not a site file: %1 at character %2.</source>
        <translation>该文件不是站点文件：第 %2 个字符处%1。</translation>
    </message>
    <message>
        <location filename="../data/SiteFile.cpp" line="571"/>
        <source>The file is not a site file: it holds no JSON object.</source>
        <translation>该文件不是站点文件：其中没有 JSON 对象。</translation>
    </message>
    <message>
        <location filename="../data/SiteFile.cpp" line="581"/>
        <source>The site name must be a text of at most 2000 characters.</source>
        <translation>站点名称必须是不超过 2000 个字符的文本。</translation>
    </message>
    <message>
        <location filename="../data/SiteFile.cpp" line="587"/>
        <source>The video standard must be PAL or NTSC.</source>
        <translation>视频制式必须是 PAL 或 NTSC。</translation>
    </message>
    <message>
        <location filename="../data/SiteFile.cpp" line="596"/>
        <source>The switches are not a list.</source>
        <translation>交换机不是列表。</translation>
    </message>
    <message>
        <location filename="../data/SiteFile.cpp" line="597"/>
        <source>Switch</source>
        <translation>交换机</translation>
    </message>
    <message>
        <location filename="../data/SiteFile.cpp" line="599"/>
        <source>The recorders are not a list.</source>
        <translation>录像机不是列表。</translation>
    </message>
    <message>
        <location filename="../data/SiteFile.cpp" line="600"/>
        <source>Recorder</source>
        <translation>录像机</translation>
    </message>
    <message>
        <location filename="../data/SiteFile.cpp" line="615"/>
        <source>The file is larger than %1 MB; no site file is that large.</source>
        <translation>文件大于 %1 MB；站点文件不会这么大。</translation>
    </message>
    <message>
        <location filename="../data/SiteFile.cpp" line="619"/>
        <source>The file cannot be read: %1.</source>
        <translation>无法读取文件：%1。</translation>
    </message>
    <message>
        <location filename="../data/SiteFile.cpp" line="670"/>
        <source>The site could not be saved to %1: %2.</source>
        <translation>无法将站点保存到 %1：%2。</translation>
    </message>
</context>
<context>
    <name>SiteHistory</name>
    <message>
        <location filename="../site/SiteHistory.cpp" line="23"/>
        <source>add %1</source>
        <translation>添加 %1</translation>
    </message>
    <message>
        <location filename="../site/SiteHistory.cpp" line="43"/>
        <source>delete %1</source>
        <translation>删除 %1</translation>
    </message>
    <message>
        <location filename="../site/SiteHistory.cpp" line="63"/>
        <source>update %1</source>
        <translation>更新 %1</translation>
    </message>
    <message>
        <location filename="../site/SiteHistory.cpp" line="85"/>
        <source>clear</source>
        <translation>清空</translation>
    </message>
    <message>
        <location filename="../site/SiteHistory.cpp" line="105"/>
        <source>switch to %1</source>
        <translation>切换到 %1</translation>
    </message>
    <message>
        <location filename="../site/SiteHistory.cpp" line="147"/>
        <source>change the storage values</source>
        <translation>更改存储参数</translation>
    </message>
    <message>
        <location filename="../site/SiteHistory.cpp" line="180"/>
        <source>change the site details</source>
        <translation>更改站点信息</translation>
    </message>
    <message>
        <location filename="../site/SiteHistory.cpp" line="297"/>
        <source>add switch %1</source>
        <translation>添加交换机 %1</translation>
    </message>
    <message>
        <location filename="../site/SiteHistory.cpp" line="303"/>
        <source>change switch %1</source>
        <translation>更改交换机 %1</translation>
    </message>
    <message>
        <location filename="../site/SiteHistory.cpp" line="309"/>
        <source>remove switch %1</source>
        <translation>移除交换机 %1</translation>
    </message>
    <message>
        <location filename="../site/SiteHistory.cpp" line="315"/>
        <source>add recorder %1</source>
        <translation>添加录像机 %1</translation>
    </message>
    <message>
        <location filename="../site/SiteHistory.cpp" line="321"/>
        <source>change recorder %1</source>
        <translation>更改录像机 %1</translation>
    </message>
    <message>
        <location filename="../site/SiteHistory.cpp" line="327"/>
        <source>remove recorder %1</source>
        <translation>移除录像机 %1</translation>
    </message>
    <message>
        <location filename="../site/SiteHistory.cpp" line="333"/>
        <source>put groups on a switch</source>
        <translation>把设备组接到交换机</translation>
    </message>
    <message>
        <location filename="../site/SiteHistory.cpp" line="339"/>
        <source>put groups on a recorder</source>
        <translation>把设备组接到录像机</translation>
    </message>
    <message>
        <location filename="../site/SiteHistory.cpp" line="345"/>
        <source>set the PoE class</source>
        <translation>设置 PoE 等级</translation>
    </message>
    <message>
        <location filename="../site/SiteHistory.cpp" line="351"/>
        <source>change the recording</source>
        <translation>更改录像方式</translation>
    </message>
    <message>
        <location filename="../site/SiteHistory.cpp" line="358"/>
        <source>import groups</source>
        <translation>导入设备组</translation>
    </message>
    <message>
        <location filename="../site/SiteHistory.cpp" line="365"/>
        <source>place groups on recorders</source>
        <translation>把设备组分配到录像机</translation>
    </message>
    <message>
        <location filename="../site/SiteHistory.cpp" line="373"/>
        <source>split %1</source>
        <translation>拆分 %1</translation>
    </message>
</context>
<context>
    <name>SiteReport</name>
    <message>
        <location filename="../report/PdfReport.cpp" line="82"/>
        <source>The report cannot be written: %1</source>
        <translation>无法写入报告：%1</translation>
    </message>
    <message>
        <location filename="../report/PdfReport.cpp" line="96"/>
        <source>the PDF could not be made.</source>
        <translation>无法生成 PDF。</translation>
    </message>
    <message>
        <location filename="../report/PdfReport.cpp" line="103"/>
        <source>it is open for reading only.</source>
        <translation>它以只读方式打开。</translation>
    </message>
    <message>
        <location filename="../report/PdfReportLayout.cpp" line="293"/>
        <source>Device groups</source>
        <translation>设备组</translation>
    </message>
    <message>
        <location filename="../report/PdfReportLayout.cpp" line="295"/>
        <location filename="../report/PdfReportLayout.cpp" line="350"/>
        <source>The site has no groups.</source>
        <translation>该站点没有设备组。</translation>
    </message>
    <message>
        <location filename="../report/PdfReportLayout.cpp" line="305"/>
        <location filename="../report/SiteWorkbook.cpp" line="409"/>
        <source>Totals</source>
        <translation>合计</translation>
    </message>
    <message>
        <location filename="../report/PdfReportLayout.cpp" line="306"/>
        <source>Groups</source>
        <translation>设备组数</translation>
    </message>
    <message>
        <location filename="../report/PdfReportLayout.cpp" line="320"/>
        <source>Storage estimate</source>
        <translation>存储估算</translation>
    </message>
    <message>
        <location filename="../report/PdfReportLayout.cpp" line="348"/>
        <source>Bandwidth by group</source>
        <translation>各设备组带宽</translation>
    </message>
    <message>
        <location filename="../report/PdfReportLayout.cpp" line="361"/>
        <source>The %1 groups of the largest bandwidth, and the other groups together in the hatched bar.</source>
        <translation>带宽最大的 %1 个设备组，其余设备组合计为斜线条。</translation>
    </message>
    <message>
        <location filename="../report/PdfReportLayout.cpp" line="370"/>
        <location filename="../report/SiteWorkbook.cpp" line="533"/>
        <source>Encoding proposal</source>
        <translation>编码建议</translation>
    </message>
    <message>
        <location filename="../report/PdfReportLayout.cpp" line="567"/>
        <source>Page %1 of %2</source>
        <translation>第 %1 页，共 %2 页</translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="21"/>
        <source>Site bandwidth report</source>
        <translation>站点带宽报告</translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="34"/>
        <source>en</source>
        <comment>the code of the language of this translation</comment>
        <translation>zh</translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="41"/>
        <source>No.</source>
        <translation>序号</translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="43"/>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="45"/>
        <location filename="../report/ReportTexts.cpp" line="243"/>
        <source>Device type</source>
        <translation>设备类型</translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="47"/>
        <location filename="../report/ReportTexts.cpp" line="169"/>
        <source>Channels</source>
        <translation>通道数</translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="49"/>
        <source>Streams</source>
        <translation>码流数</translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="51"/>
        <source>Rate mode</source>
        <translation>码率方式</translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="53"/>
        <location filename="../report/ReportTexts.cpp" line="300"/>
        <source>Resolution</source>
        <translation>分辨率</translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="55"/>
        <location filename="../report/ReportTexts.cpp" line="305"/>
        <source>Frame rate</source>
        <translation>帧率</translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="57"/>
        <location filename="../report/ReportTexts.cpp" line="275"/>
        <source>Encoding</source>
        <translation>编码类型</translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="59"/>
        <location filename="../report/ReportTexts.cpp" line="310"/>
        <source>Bit rate (kbps)</source>
        <translation>码率（kbps）</translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="61"/>
        <source>Bandwidth (kbps)</source>
        <translation>带宽（kbps）</translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="99"/>
        <source>Fixed</source>
        <translation>固定码率</translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="129"/>
        <source>Other groups (%1)</source>
        <translation>其他设备组（%1）</translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="134"/>
        <source>Site</source>
        <translation>站点</translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="139"/>
        <source>Customer</source>
        <translation>客户</translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="144"/>
        <source>Address</source>
        <translation>地址</translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="149"/>
        <source>Planner</source>
        <translation>规划人员</translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="154"/>
        <source>Notes</source>
        <translation>备注</translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="159"/>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="164"/>
        <source>Prepared with</source>
        <translation>生成工具</translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="174"/>
        <source>IPC channels</source>
        <translation>IPC 通道数</translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="179"/>
        <source>DVR channels</source>
        <translation>DVR 通道数</translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="184"/>
        <source>Bandwidth of the groups</source>
        <translation>设备组带宽合计</translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="189"/>
        <source>Required link bandwidth</source>
        <translation>所需链路带宽</translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="194"/>
        <source>The link is planned for 70 % load: the required bandwidth is the groups&apos; bandwidth × 10 ÷ 7, rounded up. As in the calculator&apos;s window, 1 Mbps counts 1024 kbps and 1 Gbps counts 1024 Mbps.</source>
        <translation>链路按 70% 负载规划：所需带宽为设备组带宽 × 10 ÷ 7，向上取整。与计算器窗口相同，1 Mbps 按 1024 kbps 计，1 Gbps 按 1024 Mbps 计。</translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="201"/>
        <source>Retention (days)</source>
        <translation>保留天数</translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="206"/>
        <source>Recording (hours a day)</source>
        <translation>每天录像小时数</translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="211"/>
        <source>Storage needed</source>
        <translation>所需存储空间</translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="217"/>
        <source>Each group&apos;s storage: its channels&apos; bit rates × recorded streams × 3600 seconds × hours a day × the share of the time it records (the event share, or all of it) × its days of retention, in decimal units (1 GB = 1,000,000,000 bytes, 1 TB = 1,000 GB).</source>
        <translation>每个设备组的存储空间：各通道码率 × 录制码流数 × 3600 秒 × 每天录像小时数 × 录像时间占比（事件占比，或全部时间）× 该组的保留天数，采用十进制单位（1 GB = 1,000,000,000 字节，1 TB = 1,000 GB）。</translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="221"/>
        <source>The estimate records one stream per channel at its group&apos;s bit rate: the channels&apos; bit rates × 3600 seconds × hours a day × days of retention, in decimal units (1 GB = 1,000,000,000 bytes, 1 TB = 1,000 GB).</source>
        <translation>估算按每个通道录制一路码流、使用其设备组的码率计算：各通道码率 × 3600 秒 × 每天录像小时数 × 保留天数，采用十进制单位（1 GB = 1,000,000,000 字节，1 TB = 1,000 GB）。</translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="228"/>
        <source>Recording</source>
        <translation>录像方式</translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="233"/>
        <source>Recorded streams</source>
        <translation>录制码流数</translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="238"/>
        <source>Share of the time recorded</source>
        <translation>录像时间占比</translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="248"/>
        <source>Network link</source>
        <translation>网络链路</translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="253"/>
        <source>Link bandwidth</source>
        <translation>链路带宽</translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="259"/>
        <source>%1 Mbps (custom)</source>
        <translation>%1 Mbps（自定义）</translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="265"/>
        <source>Video standard</source>
        <translation>视频制式</translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="280"/>
        <source>Stream type</source>
        <translation>码流类型</translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="285"/>
        <source>Main stream</source>
        <translation>主码流</translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="285"/>
        <source>Sub stream</source>
        <translation>子码流</translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="290"/>
        <source>Stream count</source>
        <translation>码流数量</translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="295"/>
        <source>Proposal</source>
        <translation>建议</translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="315"/>
        <source>Resolution priority</source>
        <translation>分辨率优先</translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="320"/>
        <source>Frame-rate priority</source>
        <translation>帧率优先</translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="325"/>
        <source>No setting fits the link.</source>
        <translation>没有适合此链路的设置。</translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="330"/>
        <source>Network</source>
        <translation>网络</translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="335"/>
        <source>Switch</source>
        <translation>交换机</translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="340"/>
        <source>Recorder</source>
        <translation>录像机</translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="345"/>
        <source>Uplink</source>
        <translation>上行链路</translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="350"/>
        <source>Load</source>
        <translation>负载</translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="355"/>
        <source>% of uplink</source>
        <translation>占上行链路 %</translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="360"/>
        <source>PoE</source>
        <translation>PoE</translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="365"/>
        <source>PoE budget</source>
        <translation>PoE 预算</translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="370"/>
        <source>PoE per camera (W)</source>
        <translation>每台摄像机 PoE（W）</translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="375"/>
        <source>not checked</source>
        <translation>不检查</translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="380"/>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="385"/>
        <source>Incoming limit</source>
        <translation>接入上限</translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="390"/>
        <source>Incoming</source>
        <translation>接入</translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="395"/>
        <source>% of limit</source>
        <translation>占上限 %</translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="400"/>
        <source>Usable</source>
        <translation>可用</translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="405"/>
        <source>Needed</source>
        <translation>所需</translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="410"/>
        <source>Days that fit</source>
        <translation>可保存天数</translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="415"/>
        <source>Link speeds are decimal: 1 Mbps is 1000 kbps.</source>
        <translation>链路速率采用十进制：1 Mbps 按 1000 kbps 计。</translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="420"/>
        <source>A switch is busy when its load passes 70 % of its uplink. A switch or recorder is over when a load passes its limit, its PoE budget or its usable storage.</source>
        <translation>交换机负载超过上行链路的 70% 时为繁忙。交换机或录像机的负载超过其上限、PoE 预算或可用存储时为超出。</translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="426"/>
        <source>%1 (Mbps)</source>
        <translation>%1（Mbps）</translation>
    </message>
    <message>
        <location filename="../report/SiteWorkbook.cpp" line="165"/>
        <location filename="../report/SiteWorkbook.cpp" line="174"/>
        <source>the workbook could not be made.</source>
        <translation>无法生成工作簿。</translation>
    </message>
    <message>
        <location filename="../report/SiteWorkbook.cpp" line="169"/>
        <source>Details</source>
        <translation>详情</translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="431"/>
        <location filename="../report/SiteWorkbook.cpp" line="419"/>
        <location filename="../report/SiteWorkbook.cpp" line="422"/>
        <location filename="../report/SiteWorkbook.cpp" line="516"/>
        <source>%1 (kbps)</source>
        <translation>%1（kbps）</translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="436"/>
        <source>%1 (W)</source>
        <translation>%1（W）</translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="441"/>
        <location filename="../report/SiteWorkbook.cpp" line="424"/>
        <location filename="../report/SiteWorkbook.cpp" line="517"/>
        <source>%1 (TB)</source>
        <translation>%1（TB）</translation>
    </message>
    <message>
        <location filename="../report/WorkbookReport.cpp" line="12"/>
        <source>The workbook %1 cannot be written: %2</source>
        <translation>无法写入工作簿 %1：%2</translation>
    </message>
</context>
<context>
    <name>SiteToolBar</name>
    <message>
        <location filename="../ui/SiteToolBar/SiteToolBar.ui" line="9"/>
        <source>SiteToolBar</source>
        <translation>SiteToolBar</translation>
    </message>
    <message>
        <location filename="../ui/SiteToolBar/SiteToolBar.ui" line="25"/>
        <location filename="../ui/SiteToolBar/SiteToolBar.cpp" line="19"/>
        <source>Site</source>
        <translation>站点</translation>
    </message>
    <message>
        <location filename="../ui/SiteToolBar/SiteToolBar.cpp" line="20"/>
        <source>New, open and save sites</source>
        <translation>新建、打开和保存站点</translation>
    </message>
    <message>
        <location filename="../ui/SiteToolBar/SiteToolBar.cpp" line="21"/>
        <source>Site menu</source>
        <translation>站点菜单</translation>
    </message>
</context>
<context>
    <name>SplitGroupQuestion</name>
    <message>
        <location filename="../ui/SplitGroupQuestion.cpp" line="12"/>
        <source>Split Group</source>
        <translation>拆分设备组</translation>
    </message>
    <message>
        <location filename="../ui/SplitGroupQuestion.cpp" line="13"/>
        <source>Channels that stay in %1 (the rest make a new group):</source>
        <translation>保留在 %1 中的通道数（其余通道组成新的设备组）：</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <location filename="../ui/UpdateDialog/UpdateDialog.ui" line="52"/>
        <source>Export Data</source>
        <translation>导出数据</translation>
    </message>
    <message>
        <location filename="../ui/UpdateDialog/UpdateDialog.ui" line="59"/>
        <source>Import Templete</source>
        <translation>导入模板</translation>
    </message>
    <message>
        <location filename="../ui/UpdateDialog/UpdateDialog.ui" line="66"/>
        <location filename="../ui/UpdateDialog/UpdateDialog.cpp" line="455"/>
        <source>Use the Shipped Scenes</source>
        <translation>使用自带场景</translation>
    </message>
    <message>
        <location filename="../ui/UpdateDialog/UpdateDialog.cpp" line="354"/>
        <source>Update Data</source>
        <translation>更新数据</translation>
    </message>
    <message>
        <location filename="../ui/UpdateDialog/UpdateDialog.cpp" line="376"/>
        <source>Scene,Encoding,Resolution,Recommended Bitrate(kbps),Picture Path
</source>
        <translation>Scene,Encoding,Resolution,Recommended Bitrate(kbps),Picture Path
</translation>
    </message>
    <message>
        <location filename="../ui/UpdateDialog/UpdateDialog.cpp" line="377"/>
        <source>Hospital,H.265,720P,1204,D:\scene\hospital1.png
</source>
        <translation>Hospital,H.265,720P,1204,D:\scene\hospital1.png
</translation>
    </message>
    <message>
        <location filename="../ui/UpdateDialog/UpdateDialog.cpp" line="378"/>
        <source>Hospital,H.264,1080P,2048,D:\scene\hospital2.png
</source>
        <translation>Hospital,H.264,1080P,2048,D:\scene\hospital2.png
</translation>
    </message>
    <message>
        <location filename="../ui/UpdateDialog/UpdateDialog.cpp" line="428"/>
        <source>Save File</source>
        <translation>保存文件</translation>
    </message>
    <message>
        <location filename="../ui/UpdateDialog/UpdateDialog.cpp" line="441"/>
        <source>Open File</source>
        <translation>打开文件</translation>
    </message>
    <message>
        <location filename="../ui/UpdateDialog/UpdateDialog.cpp" line="453"/>
        <source>Remove the imported scene table and its pictures? The scenes shipped with the program are used again from the next start.</source>
        <translation>删除导入的场景表及其图片吗？程序下次启动时将重新使用自带的场景。</translation>
    </message>
    <message>
        <location filename="../ui/UpdateDialog/UpdateDialog.cpp" line="473"/>
        <source>Export Success.</source>
        <translation>导出成功。</translation>
    </message>
    <message>
        <location filename="../ui/UpdateDialog/UpdateDialog.cpp" line="473"/>
        <source>Export Failure.</source>
        <translation>导出失败。</translation>
    </message>
    <message>
        <location filename="../ui/UpdateDialog/UpdateDialog.cpp" line="476"/>
        <source>Import Success, Restart Software to Work.</source>
        <translation>导入成功，重启软件后生效。</translation>
    </message>
    <message>
        <location filename="../ui/UpdateDialog/UpdateDialog.cpp" line="476"/>
        <source>Import Failure.</source>
        <translation>导入失败。</translation>
    </message>
    <message>
        <location filename="../ui/UpdateDialog/UpdateDialog.cpp" line="479"/>
        <source>The shipped scenes apply after a restart.</source>
        <translation>重启软件后使用自带场景。</translation>
    </message>
    <message>
        <location filename="../ui/UpdateDialog/UpdateDialog.cpp" line="480"/>
        <source>The imported scenes could not be removed.</source>
        <translation>无法删除导入的场景。</translation>
    </message>
</context>
<context>
    <name>WidgetDeviceListBorder</name>
    <message>
        <location filename="../ui/WidgetDeviceListBorder/WidgetDeviceListBorder.ui" line="32"/>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:18pt; color:#D9DaDb;&quot;&gt;NO DEVICE, &lt;/span&gt;&lt;span style=&quot; font-size:18pt; font-weight:600; color:#D9dadb;&quot;&gt;Please Add Device!&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:18pt; color:#D9DaDb;&quot;&gt;暂无设备，&lt;/span&gt;&lt;span style=&quot; font-size:18pt; font-weight:600; color:#D9dadb;&quot;&gt;请添加设备！&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
</TS>
