<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>FileAccess</name>
    <message>
        <location filename="../core/FileAccess.cpp" line="36"/>
        <source>it is a folder</source>
        <translation>它是文件夹</translation>
    </message>
    <message>
        <location filename="../core/FileAccess.cpp" line="38"/>
        <source>it is a named pipe (FIFO), not a file</source>
        <translation>它是命名管道（FIFO），不是文件</translation>
    </message>
    <message>
        <location filename="../core/FileAccess.cpp" line="40"/>
        <source>it is a socket, not a file</source>
        <translation>它是套接字，不是文件</translation>
    </message>
    <message>
        <location filename="../core/FileAccess.cpp" line="42"/>
        <source>it is a device, not a file</source>
        <translation>它是设备，不是文件</translation>
    </message>
    <message>
        <location filename="../core/FileAccess.cpp" line="43"/>
        <source>it is not a regular file</source>
        <translation>它不是普通文件</translation>
    </message>
    <message>
        <location filename="../core/FileAccess.cpp" line="133"/>
        <source>it does not exist</source>
        <translation>它不存在</translation>
    </message>
    <message>
        <location filename="../core/FileAccess.cpp" line="190"/>
        <source>it is too large</source>
        <translation>文件过大</translation>
    </message>
</context>
<context>
    <name>GenericDS</name>
    <message>
        <location filename="../core/GenericDS.cpp" line="54"/>
        <source>its elements are nested too deeply</source>
        <translation>其元素嵌套过深</translation>
    </message>
    <message>
        <location filename="../core/GenericDS.cpp" line="56"/>
        <source>it is not well-formed XML (line %1: %2)</source>
        <translation>不是格式正确的 XML（第 %1 行：%2）</translation>
    </message>
</context>
<context>
    <name>aptui::BaseDialog</name>
    <message>
        <location filename="../widgets/BaseDialog/BaseDialog.cpp" line="28"/>
        <source>Minimize</source>
        <translation>最小化</translation>
    </message>
    <message>
        <location filename="../widgets/BaseDialog/BaseDialog.cpp" line="29"/>
        <source>Maximize</source>
        <translation>最大化</translation>
    </message>
    <message>
        <location filename="../widgets/BaseDialog/BaseDialog.cpp" line="30"/>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <location filename="../widgets/BaseDialog/BaseDialog.cpp" line="31"/>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <location filename="../widgets/BaseDialog/BaseDialog.cpp" line="32"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>aptui::DialogAbout</name>
    <message>
        <location filename="../widgets/DialogAbout/DialogAbout.cpp" line="14"/>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>aptui::ToolMainWindow</name>
    <message>
        <location filename="../widgets/ToolMainWindow/ToolMainWindow.cpp" line="118"/>
        <source>About</source>
        <translation>关于</translation>
    </message>
</context>
<context>
    <name>aptui::WindowTitle</name>
    <message>
        <location filename="../widgets/WindowTitle/WindowTitle.cpp" line="19"/>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <location filename="../widgets/WindowTitle/WindowTitle.cpp" line="20"/>
        <source>Minimize</source>
        <translation>最小化</translation>
    </message>
    <message>
        <location filename="../widgets/WindowTitle/WindowTitle.cpp" line="21"/>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <location filename="../widgets/WindowTitle/WindowTitle.cpp" line="71"/>
        <source>Restore</source>
        <translation>还原</translation>
    </message>
    <message>
        <location filename="../widgets/WindowTitle/WindowTitle.cpp" line="71"/>
        <source>Maximize</source>
        <translation>最大化</translation>
    </message>
</context>
</TS>
