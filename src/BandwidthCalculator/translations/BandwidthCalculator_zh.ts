<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AboutDialog</name>
    <message>
        <location filename="../ui/AboutDialog/AboutDialog.cpp" line="18"/>
        <source>User Help</source>
        <translation>用户帮助</translation>
    </message>
    <message>
        <location filename="../ui/AboutDialog/AboutDialog.cpp" line="19"/>
        <source>Update Scence</source>
        <translation>更新场景</translation>
    </message>
    <message>
        <location filename="../ui/AboutDialog/AboutDialog.cpp" line="20"/>
        <source>v3.0.0.1build</source>
        <translation>v3.0.0.1 构建号 </translation>
    </message>
    <message>
        <location filename="../ui/AboutDialog/AboutDialog.cpp" line="40"/>
        <source>/User Manual of Kestrow Bandwidth Calculator_V2.0_20160120.pdf</source>
        <translation>/User Manual of Kestrow Bandwidth Calculator_V2.0_20160120_zh.pdf</translation>
    </message>
    <message>
        <location filename="../ui/AboutDialog/AboutDialog.cpp" line="43"/>
        <source>No user manual found.</source>
        <translation>未找到用户手册。</translation>
    </message>
    <message>
        <location filename="../ui/AboutDialog/AboutDialog.cpp" line="48"/>
        <source>Open User&apos;s Manual fail.</source>
        <translation>打开用户手册失败。</translation>
    </message>
    <message>
        <location filename="../ui/AboutDialog/AboutDialog.cpp" line="55"/>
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
        <location filename="../ui/BandWidthPage/BandWidthPage.cpp" line="48"/>
        <source>Channel Counts</source>
        <translation>通道总数</translation>
    </message>
    <message>
        <location filename="../ui/BandWidthPage/BandWidthPage.cpp" line="53"/>
        <source>IPC Counts</source>
        <translation>IPC 通道数</translation>
    </message>
    <message>
        <location filename="../ui/BandWidthPage/BandWidthPage.cpp" line="58"/>
        <source>DVR Counts</source>
        <translation>DVR 通道数</translation>
    </message>
    <message>
        <location filename="../ui/BandWidthPage/BandWidthPage.cpp" line="63"/>
        <source>Total Band Width(%1)</source>
        <translation>总带宽（%1）</translation>
    </message>
</context>
<context>
    <name>BandwidthCalculator</name>
    <message>
        <location filename="../main.cpp" line="38"/>
        <source>BandwidthCalculator</source>
        <translation>带宽计算器</translation>
    </message>
    <message>
        <location filename="../ui/BandwidthCalculator/BandwidthCalculator.cpp" line="36"/>
        <source>Bandwidth Calculator</source>
        <translation>带宽计算器</translation>
    </message>
    <message>
        <location filename="../ui/BandwidthCalculator/BandwidthCalculator.cpp" line="156"/>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <location filename="../ui/BandwidthCalculator/BandwidthCalculator.cpp" line="156"/>
        <source>Exit the Bandwidth Calculator software?</source>
        <translation>确定要退出带宽计算器吗？</translation>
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
        <location filename="../ui/CapacityCalculation/CapacityCalculation.cpp" line="82"/>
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
        <location filename="../ui/CapacityCalculation/CapacityCalculation.cpp" line="82"/>
        <source>Clear all the channels?</source>
        <translation>确定要清空所有通道吗？</translation>
    </message>
</context>
<context>
    <name>DeviceAddPage</name>
    <message>
        <location filename="../ui/DeviceAddPage/DeviceAddPage.cpp" line="49"/>
        <location filename="../ui/DeviceAddPage/DeviceAddPage.cpp" line="50"/>
        <source>Gpbs</source>
        <translation>Gpbs</translation>
    </message>
    <message>
        <location filename="../ui/DeviceAddPage/DeviceAddPage.cpp" line="53"/>
        <source>Mpbs</source>
        <translation>Mpbs</translation>
    </message>
    <message>
        <location filename="../ui/DeviceAddPage/DeviceAddPage.cpp" line="54"/>
        <source>Kpbs</source>
        <translation>Kpbs</translation>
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
        <location filename="../ui/DeviceEditor/DeviceEditor.ui" line="509"/>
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
        <location filename="../ui/DeviceEditor/DeviceEditor.ui" line="629"/>
        <source>Encoding Type :</source>
        <translation>编码类型：</translation>
    </message>
    <message>
        <location filename="../ui/DeviceEditor/DeviceEditor.ui" line="391"/>
        <location filename="../ui/DeviceEditor/DeviceEditor.cpp" line="264"/>
        <source>Recommend Rate :</source>
        <translation>推荐码率：</translation>
    </message>
    <message>
        <location filename="../ui/DeviceEditor/DeviceEditor.ui" line="432"/>
        <source>+ Add</source>
        <translation>+ 添加</translation>
    </message>
    <message>
        <location filename="../ui/DeviceEditor/DeviceEditor.ui" line="482"/>
        <source>Setting Parameters :</source>
        <translation>参数设置：</translation>
    </message>
    <message>
        <location filename="../ui/DeviceEditor/DeviceEditor.ui" line="533"/>
        <source>Custom BandWidth (Mbps) :</source>
        <translation>自定义带宽（Mbps）：</translation>
    </message>
    <message>
        <location filename="../ui/DeviceEditor/DeviceEditor.ui" line="557"/>
        <source>Net Link :</source>
        <translation>网络链路：</translation>
    </message>
    <message>
        <location filename="../ui/DeviceEditor/DeviceEditor.ui" line="581"/>
        <source>Select BandWidth :</source>
        <translation>选择带宽：</translation>
    </message>
    <message>
        <location filename="../ui/DeviceEditor/DeviceEditor.ui" line="605"/>
        <source>Video Standard :</source>
        <translation>视频制式：</translation>
    </message>
    <message>
        <location filename="../ui/DeviceEditor/DeviceEditor.ui" line="653"/>
        <source>Stream Type :</source>
        <translation>码流类型：</translation>
    </message>
    <message>
        <location filename="../ui/DeviceEditor/DeviceEditor.ui" line="677"/>
        <source>Stream Count :</source>
        <translation>码流数量：</translation>
    </message>
    <message>
        <location filename="../ui/DeviceEditor/DeviceEditor.cpp" line="97"/>
        <source>Channel Name</source>
        <translation>通道名称</translation>
    </message>
    <message>
        <location filename="../ui/DeviceEditor/DeviceEditor.cpp" line="103"/>
        <location filename="../ui/DeviceEditor/DeviceEditor.cpp" line="140"/>
        <source>PAL</source>
        <translation>PAL</translation>
    </message>
    <message>
        <location filename="../ui/DeviceEditor/DeviceEditor.cpp" line="104"/>
        <location filename="../ui/DeviceEditor/DeviceEditor.cpp" line="140"/>
        <source>NTSC</source>
        <translation>NTSC</translation>
    </message>
    <message>
        <location filename="../ui/DeviceEditor/DeviceEditor.cpp" line="105"/>
        <location filename="../ui/DeviceEditor/DeviceEditor.cpp" line="127"/>
        <source>IPC</source>
        <translation>IPC</translation>
    </message>
    <message>
        <location filename="../ui/DeviceEditor/DeviceEditor.cpp" line="105"/>
        <location filename="../ui/DeviceEditor/DeviceEditor.cpp" line="127"/>
        <source>DVR</source>
        <translation>DVR</translation>
    </message>
    <message>
        <location filename="../ui/DeviceEditor/DeviceEditor.cpp" line="145"/>
        <source>Main stream</source>
        <translation>主码流</translation>
    </message>
    <message>
        <location filename="../ui/DeviceEditor/DeviceEditor.cpp" line="146"/>
        <source>Sub stream</source>
        <translation>子码流</translation>
    </message>
    <message>
        <location filename="../ui/DeviceEditor/DeviceEditor.cpp" line="421"/>
        <source>Hint</source>
        <translation>提示</translation>
    </message>
    <message>
        <location filename="../ui/DeviceEditor/DeviceEditor.cpp" line="409"/>
        <source>The rate field does not hold a whole number of kbps. Enter a rate from 0 to 204800.</source>
        <translation>码率栏中不是以 kbps 为单位的整数。请输入 0 到 204800 之间的码率。</translation>
    </message>
    <message>
        <location filename="../ui/DeviceEditor/DeviceEditor.cpp" line="411"/>
        <source>The scene has no recommended rate for this encoding and resolution. Enter a rate or choose another resolution.</source>
        <translation>该场景没有此编码类型和分辨率的推荐码率。请输入码率，或选择其他分辨率。</translation>
    </message>
    <message>
        <location filename="../ui/DeviceEditor/DeviceEditor.cpp" line="412"/>
        <source>The rate field is empty. Enter a rate in kbps before adding.</source>
        <translation>码率栏为空。请先输入以 kbps 为单位的码率，再添加。</translation>
    </message>
</context>
<context>
    <name>DeviceItemWidget</name>
    <message>
        <location filename="../ui/DeviceItemWidget/DeviceItemWidget.cpp" line="69"/>
        <source>Stream Counts : %1 x %2</source>
        <translation>码流数量：%1 x %2</translation>
    </message>
    <message>
        <location filename="../ui/DeviceItemWidget/DeviceItemWidget.cpp" line="70"/>
        <source>Stream Counts : %1</source>
        <translation>码流数量：%1</translation>
    </message>
    <message>
        <location filename="../ui/DeviceItemWidget/DeviceItemWidget.cpp" line="83"/>
        <location filename="../ui/DeviceItemWidget/DeviceItemWidget.cpp" line="111"/>
        <source>Frame Rate : %1</source>
        <translation>帧率：%1</translation>
    </message>
    <message>
        <location filename="../ui/DeviceItemWidget/DeviceItemWidget.cpp" line="85"/>
        <location filename="../ui/DeviceItemWidget/DeviceItemWidget.cpp" line="110"/>
        <source>Fixted Rate : %1 kbps</source>
        <translation>固定码率：%1 kbps</translation>
    </message>
    <message>
        <location filename="../ui/DeviceItemWidget/DeviceItemWidget.cpp" line="112"/>
        <location filename="../ui/DeviceItemWidget/DeviceItemWidget.cpp" line="119"/>
        <source>Resolution : %1</source>
        <translation>分辨率：%1</translation>
    </message>
    <message>
        <location filename="../ui/DeviceItemWidget/DeviceItemWidget.cpp" line="113"/>
        <location filename="../ui/DeviceItemWidget/DeviceItemWidget.cpp" line="121"/>
        <source>Encode Type : %1</source>
        <translation>编码类型：%1</translation>
    </message>
    <message>
        <location filename="../ui/DeviceItemWidget/DeviceItemWidget.cpp" line="118"/>
        <source>Variable Rate : %1 kbps</source>
        <translation>可变码率：%1 kbps</translation>
    </message>
    <message>
        <location filename="../ui/DeviceItemWidget/DeviceItemWidget.cpp" line="122"/>
        <source>Scene Type : %1</source>
        <translation>场景类型：%1</translation>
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
        <location filename="../ui/EncodeingPage/EncodeingPage.cpp" line="123"/>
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
        <location filename="../ui/ScenceSelector/ScenceSelector.cpp" line="130"/>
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
</context>
<context>
    <name>SiteReport</name>
    <message>
        <location filename="../report/PdfReport.cpp" line="82"/>
        <source>The report cannot be written: %1</source>
        <translation>无法写入报告：%1</translation>
    </message>
    <message>
        <location filename="../report/PdfReport.cpp" line="97"/>
        <source>the PDF could not be made.</source>
        <translation>无法生成 PDF。</translation>
    </message>
    <message>
        <location filename="../report/PdfReport.cpp" line="107"/>
        <source>it is open for reading only.</source>
        <translation>它以只读方式打开。</translation>
    </message>
    <message>
        <location filename="../report/PdfReportLayout.cpp" line="122"/>
        <source>Device groups</source>
        <translation>设备组</translation>
    </message>
    <message>
        <location filename="../report/PdfReportLayout.cpp" line="124"/>
        <location filename="../report/PdfReportLayout.cpp" line="175"/>
        <source>The site has no groups.</source>
        <translation>该站点没有设备组。</translation>
    </message>
    <message>
        <location filename="../report/PdfReportLayout.cpp" line="148"/>
        <location filename="../report/SiteWorkbook.cpp" line="266"/>
        <source>Totals</source>
        <translation>合计</translation>
    </message>
    <message>
        <location filename="../report/PdfReportLayout.cpp" line="149"/>
        <source>Groups</source>
        <translation>设备组数</translation>
    </message>
    <message>
        <location filename="../report/PdfReportLayout.cpp" line="163"/>
        <source>Storage estimate</source>
        <translation>存储估算</translation>
    </message>
    <message>
        <location filename="../report/PdfReportLayout.cpp" line="173"/>
        <source>Bandwidth by group</source>
        <translation>各设备组带宽</translation>
    </message>
    <message>
        <location filename="../report/PdfReportLayout.cpp" line="185"/>
        <source>The %1 groups of the largest bandwidth, and the other groups together in the hatched bar.</source>
        <translation>带宽最大的 %1 个设备组，其余设备组合计为斜线条。</translation>
    </message>
    <message>
        <location filename="../report/PdfReportLayout.cpp" line="194"/>
        <location filename="../report/SiteWorkbook.cpp" line="386"/>
        <source>Encoding proposal</source>
        <translation>编码建议</translation>
    </message>
    <message>
        <location filename="../report/PdfReportLayout.cpp" line="369"/>
        <source>Page %1 of %2</source>
        <translation>第 %1 页，共 %2 页</translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="19"/>
        <source>Site bandwidth report</source>
        <translation>站点带宽报告</translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="26"/>
        <source>No.</source>
        <translation>序号</translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="28"/>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="30"/>
        <location filename="../report/ReportTexts.cpp" line="194"/>
        <source>Device type</source>
        <translation>设备类型</translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="32"/>
        <location filename="../report/ReportTexts.cpp" line="140"/>
        <source>Channels</source>
        <translation>通道数</translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="34"/>
        <source>Streams</source>
        <translation>码流数</translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="36"/>
        <source>Rate mode</source>
        <translation>码率方式</translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="38"/>
        <location filename="../report/ReportTexts.cpp" line="251"/>
        <source>Resolution</source>
        <translation>分辨率</translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="40"/>
        <location filename="../report/ReportTexts.cpp" line="256"/>
        <source>Frame rate</source>
        <translation>帧率</translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="42"/>
        <location filename="../report/ReportTexts.cpp" line="226"/>
        <source>Encoding</source>
        <translation>编码类型</translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="44"/>
        <location filename="../report/ReportTexts.cpp" line="261"/>
        <source>Bit rate (kbps)</source>
        <translation>码率（kbps）</translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="48"/>
        <source>Bandwidth (kbps)</source>
        <translation>带宽（kbps）</translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="68"/>
        <source>Fixed</source>
        <translation>固定码率</translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="100"/>
        <source>Other groups (%1)</source>
        <translation>其他设备组（%1）</translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="105"/>
        <source>Site</source>
        <translation>站点</translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="110"/>
        <source>Customer</source>
        <translation>客户</translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="115"/>
        <source>Address</source>
        <translation>地址</translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="120"/>
        <source>Planner</source>
        <translation>规划人员</translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="125"/>
        <source>Notes</source>
        <translation>备注</translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="130"/>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="135"/>
        <source>Prepared with</source>
        <translation>生成工具</translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="145"/>
        <source>IPC channels</source>
        <translation>IPC 通道数</translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="150"/>
        <source>DVR channels</source>
        <translation>DVR 通道数</translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="155"/>
        <source>Bandwidth of the groups</source>
        <translation>设备组带宽合计</translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="160"/>
        <source>Required link bandwidth</source>
        <translation>所需链路带宽</translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="165"/>
        <source>The link is planned for 70 % load: the required bandwidth is the groups&apos; bandwidth × 10 ÷ 7, rounded up. As in the calculator&apos;s window, 1 Mbps counts 1024 kbps and 1 Gbps counts 1024 Mbps.</source>
        <translation>链路按 70% 负载规划：所需带宽为设备组带宽 × 10 ÷ 7，向上取整。与计算器窗口相同，1 Mbps 按 1024 kbps 计，1 Gbps 按 1024 Mbps 计。</translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="172"/>
        <source>Retention (days)</source>
        <translation>保存天数</translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="177"/>
        <source>Recording (hours a day)</source>
        <translation>每天录像小时数</translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="182"/>
        <source>Storage needed</source>
        <translation>所需存储空间</translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="187"/>
        <source>The estimate records one stream per channel at its group&apos;s bit rate: the channels&apos; bit rates × 3600 seconds × hours a day × days of retention, in decimal units (1 GB = 1,000,000,000 bytes, 1 TB = 1,000 GB).</source>
        <translation>估算按每个通道录制一路码流、使用其设备组的码率计算：各通道码率 × 3600 秒 × 每天录像小时数 × 保存天数，采用十进制单位（1 GB = 1,000,000,000 字节，1 TB = 1,000 GB）。</translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="199"/>
        <source>Network link</source>
        <translation>网络链路</translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="204"/>
        <source>Link bandwidth</source>
        <translation>链路带宽</translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="210"/>
        <source>%1 Mbps (custom)</source>
        <translation>%1 Mbps（自定义）</translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="216"/>
        <source>Video standard</source>
        <translation>视频制式</translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="231"/>
        <source>Stream type</source>
        <translation>码流类型</translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="236"/>
        <source>Main stream</source>
        <translation>主码流</translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="236"/>
        <source>Sub stream</source>
        <translation>子码流</translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="241"/>
        <source>Stream count</source>
        <translation>码流数量</translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="246"/>
        <source>Proposal</source>
        <translation>建议</translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="266"/>
        <source>Resolution priority</source>
        <translation>分辨率优先</translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="271"/>
        <source>Frame-rate priority</source>
        <translation>帧率优先</translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="276"/>
        <source>No setting fits the link.</source>
        <translation>没有适合此链路的设置。</translation>
    </message>
    <message>
        <location filename="../report/SiteWorkbook.cpp" line="108"/>
        <location filename="../report/SiteWorkbook.cpp" line="115"/>
        <source>the workbook could not be made.</source>
        <translation>无法生成工作簿。</translation>
    </message>
    <message>
        <location filename="../report/SiteWorkbook.cpp" line="113"/>
        <source>Details</source>
        <translation>详情</translation>
    </message>
    <message>
        <location filename="../report/SiteWorkbook.cpp" line="276"/>
        <location filename="../report/SiteWorkbook.cpp" line="279"/>
        <location filename="../report/SiteWorkbook.cpp" line="369"/>
        <source>%1 (kbps)</source>
        <translation>%1（kbps）</translation>
    </message>
    <message>
        <location filename="../report/SiteWorkbook.cpp" line="281"/>
        <location filename="../report/SiteWorkbook.cpp" line="370"/>
        <source>%1 (TB)</source>
        <translation>%1（TB）</translation>
    </message>
    <message>
        <location filename="../report/StagedFile.cpp" line="48"/>
        <source>no free name for a file beside it.</source>
        <translation>其所在文件夹中没有可用的文件名。</translation>
    </message>
    <message>
        <location filename="../report/WorkbookReport.cpp" line="12"/>
        <source>The workbook %1 cannot be written: %2</source>
        <translation>无法写入工作簿 %1：%2</translation>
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
        <location filename="../ui/UpdateDialog/UpdateDialog.cpp" line="156"/>
        <source>Update Data</source>
        <translation>更新数据</translation>
    </message>
    <message>
        <location filename="../ui/UpdateDialog/UpdateDialog.cpp" line="179"/>
        <source>Scene,Encoding,Resolution,Recommended Bitrate(kbps),Picture Path
</source>
        <translation>Scene,Encoding,Resolution,Recommended Bitrate(kbps),Picture Path
</translation>
    </message>
    <message>
        <location filename="../ui/UpdateDialog/UpdateDialog.cpp" line="180"/>
        <source>Hospital,H.265,720P,1204,D:\scene\hospital1.png
</source>
        <translation>Hospital,H.265,720P,1204,D:\scene\hospital1.png
</translation>
    </message>
    <message>
        <location filename="../ui/UpdateDialog/UpdateDialog.cpp" line="181"/>
        <source>Hospital,H.264,1080P,2048,D:\scene\hospital2.png
</source>
        <translation>Hospital,H.264,1080P,2048,D:\scene\hospital2.png
</translation>
    </message>
    <message>
        <location filename="../ui/UpdateDialog/UpdateDialog.cpp" line="212"/>
        <source>Save File</source>
        <translation>保存文件</translation>
    </message>
    <message>
        <location filename="../ui/UpdateDialog/UpdateDialog.cpp" line="224"/>
        <source>Open File</source>
        <translation>打开文件</translation>
    </message>
    <message>
        <location filename="../ui/UpdateDialog/UpdateDialog.cpp" line="238"/>
        <source>Export Success.</source>
        <translation>导出成功。</translation>
    </message>
    <message>
        <location filename="../ui/UpdateDialog/UpdateDialog.cpp" line="238"/>
        <source>Export Failure.</source>
        <translation>导出失败。</translation>
    </message>
    <message>
        <location filename="../ui/UpdateDialog/UpdateDialog.cpp" line="240"/>
        <source>Import Success, Restart Software to Work.</source>
        <translation>导入成功，重启软件后生效。</translation>
    </message>
    <message>
        <location filename="../ui/UpdateDialog/UpdateDialog.cpp" line="240"/>
        <source>Import Failure.</source>
        <translation>导入失败。</translation>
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
