<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>apt::ToolApplicationHull::ToolApplicationPrivate</name>
    <message>
        <location filename="../ToolApplicationPrivate.cpp" line="143"/>
        <location filename="../ToolApplicationPrivate.cpp" line="151"/>
        <source>Hint</source>
        <translation>提示</translation>
    </message>
    <message>
        <location filename="../ToolApplicationPrivate.cpp" line="143"/>
        <source> is already running.</source>
        <translation>已在运行。</translation>
    </message>
    <message>
        <location filename="../ToolApplicationPrivate.cpp" line="152"/>
        <source>Display resolution less than 1024*768,are you sure to start the program?</source>
        <translation>显示器分辨率低于1024*768，确定要启动程序吗？</translation>
    </message>
    <message>
        <location filename="../ToolApplicationHull.cpp" line="192"/>
        <source>Your setup file %1 is not used: %2. The program runs with the settings it was installed with.</source>
        <translation>您的设置文件 %1 未被使用：%2。程序以安装时的设置运行。</translation>
    </message>
</context>
</TS>
