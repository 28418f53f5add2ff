<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>apt::ToolApplicationHull::ToolApplicationPrivate</name>
    <message>
        <location filename="../ToolApplicationPrivate.cpp" line="143"/>
        <location filename="../ToolApplicationPrivate.cpp" line="151"/>
        <source>Hint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ToolApplicationPrivate.cpp" line="143"/>
        <source> is already running.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ToolApplicationPrivate.cpp" line="152"/>
        <source>Display resolution less than 1024*768,are you sure to start the program?</source>
        <translation>The display is smaller than 1024 × 768. Start the program anyway?</translation>
    </message>
    <message>
        <location filename="../ToolApplicationHull.cpp" line="192"/>
        <source>Your setup file %1 is not used: %2. The program runs with the settings it was installed with.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
